// The index of records found a piece at a time against the reader's index of the whole bytes
// (CzytnikPozycji::indeksRekordow): every fixture file, the fuzz corpus and generated files of odd forms, cut in
// every place, with pieces from a byte on and every way of scanning. The records, where each starts, the cut
// record, the end of the whole records and the record of a byte must agree, and the pieces must cover the bytes.
#include "core/formats/indeks_w_kawalkach.h"
#include "support/pliki_testowe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

void Porownaj(const QByteArray& bajty, int pol, qsizetype kawalek, const std::string& opis) {
    SCOPED_TRACE(opis + " pol " + std::to_string(pol) + " kawalek " + std::to_string(kawalek));
    CzytnikPozycji wzor(bajty);
    std::vector<std::uint32_t> starty;
    const int urwany = wzor.indeksRekordow(pol, starty);
    qsizetype koniec = 0;
    if (!starty.empty()) {
        CzytnikPozycji ostatni = wzor.odPozycji(starty.back());
        ostatni.pominPola(pol);
        koniec = ostatni.pozycja();
    }

    const CzytnikPozycji czytnik(bajty);
    const IndeksWKawalkach indeks(czytnik, pol, kawalek);
    ASSERT_EQ(indeks.rekordow(), static_cast<int>(starty.size()));
    EXPECT_EQ(indeks.urwany(), urwany);
    EXPECT_EQ(indeks.koniecRekordow(), koniec);
    for (int r = 0; r < indeks.rekordow(); ++r) {
        const qsizetype start = starty[static_cast<std::size_t>(r)];
        ASSERT_EQ(indeks.start(r), start) << "rekord " << r;
        const qsizetype nastepny = r + 1 < indeks.rekordow() ? starty[static_cast<std::size_t>(r) + 1] : koniec;
        for (const qsizetype p : {start, (start + nastepny) / 2, nastepny - 1})
            if (p >= start && p < nastepny) ASSERT_EQ(indeks.rekordZ(p), r) << "bajt " << p;
    }
}

// The pieces given to the work: in order, each once, together the whole bytes, each after the first starting
// right after an LF, and no more of them than the size allows.
void PorownajKawalki(const QByteArray& bajty, qsizetype kawalek) {
    const CzytnikPozycji czytnik(bajty);
    std::vector<std::pair<qsizetype, qsizetype>> kawalki(static_cast<std::size_t>(bajty.size()) + 1, {-1, -1});
    const IndeksWKawalkach indeks(czytnik, 3, kawalek, [&](std::size_t k, qsizetype od, qsizetype do_) {
        kawalki[k] = {od, do_};
    });
    qsizetype dalej = 0;
    for (std::size_t k = 0; k < indeks.kawalkow(); ++k) {
        EXPECT_EQ(kawalki[k].first, dalej) << "kawalek " << k;
        EXPECT_GT(kawalki[k].second, kawalki[k].first) << "kawalek " << k;
        if (k > 0) EXPECT_EQ(bajty[kawalki[k].first - 1], '\n') << "kawalek " << k;
        dalej = kawalki[k].second;
    }
    EXPECT_EQ(dalej, bajty.size());
    if (kawalek > 0) EXPECT_LE(indeks.kawalkow(), static_cast<std::size_t>((bajty.size() + kawalek - 1) / kawalek));
}

void PorownajWszystkimiSposobami(const QByteArray& bajty, const std::string& opis, std::initializer_list<int> pola = {1, 3, 38}) {
    struct Przywroc {
        Skanowanie s;
        ~Przywroc() { UstawSkanowanie(s); }
    };
    for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
        const Przywroc przywroc{UstawSkanowanie(s)};
        for (const int pol : pola)
            for (const qsizetype kawalek : {qsizetype{1}, qsizetype{5}, qsizetype{64}, qsizetype{0}})
                Porownaj(bajty, pol, kawalek, opis + " skanowanie " + std::to_string(static_cast<int>(s)));
    }
    for (const qsizetype kawalek : {qsizetype{1}, qsizetype{7}, qsizetype{0}}) PorownajKawalki(bajty, kawalek);
}

// Records of items of every form: quoted texts with commas, Polish letters and doubled quotes, texts left open
// to their line end, text after a closing quote, a quote inside a bare item, bare numbers with blanks, empty items
// and empty texts; joined by commas and every kind of line end, with blank lines and end marks between them.
QByteArray LosowyPlik(std::mt19937& los, int pozycji) {
    static const char* const formy[] = {
        "\"Kowalski, Jan\"", "\"\xa3\xf3" "d\x9f\"", "\"Mąka \"\"Lux\"\"\"", "\"otwarty", "\"x\" y", "ab\"c", "12.5",
        "  7 ", "", "\"\"", "\t\"z\"", "\"a,b,c\"", "-3", "\"\x1a\"", " "};
    static const char* const separatory[] = {",", ",", ",", "\r\n", "\n", "\r", "\r\n\r\n", "\n\n", "\r\r\n", ",\r\n"};
    QByteArray wynik;
    for (int i = 0; i < pozycji; ++i) {
        wynik += formy[los() % std::size(formy)];
        wynik += separatory[los() % std::size(separatory)];
        if (los() % 97 == 0) wynik += "\x1a";
        if (los() % 89 == 0) wynik += " \r\n  \n";
    }
    return wynik;
}

}  // namespace

TEST(IndeksWKawalkach, PlikiTestoweIKorpus) {
    KazdyPlikTestowy([](const QByteArray& bajty, const std::string& nazwa) { PorownajWszystkimiSposobami(bajty, nazwa); });
}

TEST(IndeksWKawalkach, LosowePlikiIIchUciecia) {
    std::mt19937 los(4438);
    for (int plik = 0; plik < 40; ++plik) {
        const QByteArray bajty = LosowyPlik(los, 20 + plik * 5);
        PorownajWszystkimiSposobami(bajty, "plik " + std::to_string(plik));
        // Cut in places that are hard for a piece: at each line end and next to it.
        if (plik % 8 == 0)
            for (qsizetype n = 0; n <= bajty.size(); ++n)
                if (n == bajty.size() || bajty[n] == '\n' || bajty[n] == '\r' || (n > 0 && bajty[n - 1] == '\n'))
                    PorownajWszystkimiSposobami(bajty.left(n), "plik " + std::to_string(plik) + " do " + std::to_string(n), {3});
    }
}

// The ends of the bytes the reader of the whole bytes decides on its own: nothing but blanks, line ends and end
// marks; more empty lines at the end than a record has items; a record cut after its last separator.
TEST(IndeksWKawalkach, KonceBajtow) {
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {
        {"empty", {}},
        {"blanks and marks only", " \r\n\x1a\n \t\r"},
        {"records then blank lines", "1,2,3\r\n4,5,6\r\n\r\n\r\n\r\n\r\n\r\n\r\n \x1a"},
        {"blank lines in the middle", "1,2,3\r\n\r\n\r\n\r\n4,5\r\n6,7\r\n"},
        {"a final comma", "1,2,3\r\n4,5,"},
        {"a final comma ends a record", "1,2,3\r\n4,"},
        {"an open text at the end", "1,2,\"3"},
        {"one item a line, no last line end", "1\n2\n3\n4\n5\n6"},
        {"lines of a CR alone", "1,2\r3\r4,5\r6\r"},
    };
    for (const auto& p : przypadki) PorownajWszystkimiSposobami(p.bajty, p.opis, {1, 2, 3, 5});
}

namespace {
// What a pass hands on: each record's start and the bytes of its chosen items, and whether it ended cut.
struct Przejscie {
    std::vector<std::pair<qsizetype, std::vector<QByteArray>>> rekordy;
    bool urwany = false;
};

void PorownajPrzejscie(const QByteArray& bajty, const std::vector<int>& pozycje, int pol, qsizetype kawalek,
                       RekordUrwany co, const std::string& opis) {
    SCOPED_TRACE(opis + " pol " + std::to_string(pol) + " kawalek " + std::to_string(kawalek));
    const auto zapisz = [&](std::vector<std::pair<qsizetype, std::vector<QByteArray>>>& r, qsizetype start,
                            const WidokPozycji* p) {
        std::vector<QByteArray> pola;
        for (std::size_t k = 0; k < pozycje.size(); ++k) pola.emplace_back(p[k].surowe().toByteArray());
        r.emplace_back(start, std::move(pola));
    };
    Przejscie wzor;
    CzytnikPozycji caly(bajty);
    wzor.urwany = PrzejdzWybranePola(caly, pozycje, pol, co, [&](qsizetype s, const WidokPozycji* p) { zapisz(wzor.rekordy, s, p); });

    for (const BajtyBiegow b : {BajtyBiegow::Widok, BajtyBiegow::Kopia}) {
        Przejscie wynik;
        wynik.urwany = PrzejdzWybranePolaPoIndeksie<std::vector<std::pair<qsizetype, std::vector<QByteArray>>>>(
            bajty, pozycje, pol, co, kawalek, b, [&](auto& bieg, qsizetype s, const WidokPozycji* p) { zapisz(bieg, s, p); },
            [&](const auto& bieg) { wynik.rekordy.insert(wynik.rekordy.end(), bieg.begin(), bieg.end()); });
        EXPECT_EQ(wynik.urwany, wzor.urwany);
        ASSERT_EQ(wynik.rekordy.size(), wzor.rekordy.size());
        for (std::size_t r = 0; r < wzor.rekordy.size(); ++r) ASSERT_EQ(wynik.rekordy[r], wzor.rekordy[r]) << "rekord " << r;
    }
}
}  // namespace

// The pass over the records in runs that start where the index found them hands on exactly what the plain pass
// over the whole bytes does: the same records from the same starts with the same items, cut where it is cut
// (a last item left open in the middle of the bytes too), whether the cut record is kept or not.
TEST(IndeksWKawalkach, PrzejscieWybranychPolJakPrzezCalosc) {
    std::mt19937 los(917);
    std::vector<QByteArray> pliki = {{}, "1,2,3\r\n4,5,6\r\n\r\n\r\n \x1a", "1,2,\"3", "1\n2\n3\n4\n5\n6",
                                     "\"a\"\r\n\"b\"\r\n\"c\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n"};
    for (int plik = 0; plik < 24; ++plik) {
        const QByteArray bajty = LosowyPlik(los, 30 + plik * 7);
        pliki.push_back(bajty);
        pliki.push_back(bajty.left(bajty.size() * 2 / 3));
    }
    for (std::size_t i = 0; i < pliki.size(); ++i)
        for (const int pol : {1, 3, 6})
            for (const qsizetype kawalek : {qsizetype{1}, qsizetype{16}, qsizetype{0}})
                for (const RekordUrwany co : {RekordUrwany::Odrzuc, RekordUrwany::Zostaw}) {
                    std::vector<int> pozycje = {1};
                    if (pol > 2) pozycje.push_back(pol);
                    PorownajPrzejscie(pliki[i], pozycje, pol, kawalek, co, "plik " + std::to_string(i));
                }
}
