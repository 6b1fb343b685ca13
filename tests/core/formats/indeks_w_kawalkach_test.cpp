// The index of records found a piece at a time against the reader's index of the whole bytes
// (CzytnikPozycji::indeksRekordow): every fixture file, the fuzz corpus and generated files of odd forms, cut in
// every place, with pieces from a byte on and every way of scanning. The records, where each starts, the cut
// record, the end of the whole records and the record of a byte must agree, and the pieces must cover the bytes.
#include "core/formats/indeks_w_kawalkach.h"
#include "support/folder_testowy.h"
#include "support/pliki_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

#include <mutex>
#include <random>
#include <string>

namespace {

// The index against the reader's, the index made of `czytnik` (over the same bytes) by `indeksuj`.
template <class Indeksuj>
void PorownajIndeks(const QByteArray& bajty, int pol, const CzytnikPozycji& czytnik, Indeksuj&& indeksuj) {
    CzytnikPozycji wzor(bajty);
    std::vector<std::uint32_t> starty;
    const int urwany = wzor.indeksRekordow(pol, starty);
    qsizetype koniec = 0;
    if (!starty.empty()) {
        CzytnikPozycji ostatni = wzor.odPozycji(starty.back());
        ostatni.pominPola(pol);
        koniec = ostatni.pozycja();
    }

    const IndeksWKawalkach indeks = indeksuj(czytnik);
    ASSERT_EQ(indeks.rekordow(), static_cast<int>(starty.size()));
    // Every start at once, and the runs of them handed on: each record once.
    std::vector<std::uint32_t> wszystkie;
    std::vector<int> podane(starty.size());
    std::mutex m;
    indeks.startyRekordow(wszystkie, [&](std::size_t od, std::size_t do_) {
        const std::lock_guard l(m);
        for (std::size_t r = od; r < do_; ++r) ++podane[r];
    });
    EXPECT_EQ(wszystkie, starty);
    EXPECT_EQ(podane, std::vector<int>(starty.size(), 1));
    EXPECT_EQ(indeks.urwany(), urwany);
    EXPECT_EQ(indeks.koniecRekordow(), koniec);
    for (int r = 0; r < indeks.rekordow(); ++r) {
        const qsizetype start = starty[static_cast<std::size_t>(r)];
        ASSERT_EQ(indeks.start(r), start) << "rekord " << r;
        const qsizetype nastepny = r + 1 < indeks.rekordow() ? starty[static_cast<std::size_t>(r) + 1] : koniec;
        for (const qsizetype p : {start, (start + nastepny) / 2, nastepny - 1})
            if (p >= start && p < nastepny) {
                ASSERT_EQ(indeks.rekordZ(p), r) << "bajt " << p;
            }
    }
}

void Porownaj(const QByteArray& bajty, int pol, qsizetype kawalek, const std::string& opis) {
    SCOPED_TRACE(opis + " pol " + std::to_string(pol) + " kawalek " + std::to_string(kawalek));
    PorownajIndeks(bajty, pol, CzytnikPozycji(bajty), [&](const CzytnikPozycji& c) { return IndeksWKawalkach(c, pol, kawalek); });
}

// The same index of a file made while the file is read, each piece by the thread that indexes it.
void PorownajCzytany(const Sciezka& plik, const QByteArray& bajty, int pol, qsizetype kawalek, const std::string& opis) {
    SCOPED_TRACE(opis + " z pliku, pol " + std::to_string(pol) + " kawalek " + std::to_string(kawalek));
    CzytaniePoKawalku czytanie(plik);
    PorownajIndeks(bajty, pol, CzytnikPozycji(czytanie.bufor()),
                   [&](const CzytnikPozycji& c) { return IndeksWKawalkach(c, pol, czytanie, kawalek); });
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
        if (k > 0) {
            EXPECT_EQ(bajty[kawalki[k].first - 1], '\n') << "kawalek " << k;
        }
        dalej = kawalki[k].second;
    }
    EXPECT_EQ(dalej, bajty.size());
    if (kawalek > 0) {
        EXPECT_LE(indeks.kawalkow(), static_cast<std::size_t>((bajty.size() + kawalek - 1) / kawalek));
    }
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
    const FolderTestowy folder;
    const Sciezka plik = folder.zapiszBajty(QStringLiteral("indeks.dta"), bajty);
    for (const int pol : pola)
        for (const qsizetype kawalek : {qsizetype{1}, qsizetype{5}, qsizetype{64}, qsizetype{0}})
            PorownajCzytany(plik, bajty, pol, kawalek, opis);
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

namespace {
struct Rekord3 {
    Item a, b, c;
    TORVAN_POLA(a, b, c)
};
// Checks of item 1 as the families have them: of a view, of a view with a sure start of digits, of an Item.
struct BezX {
    bool operator()(WidokPozycji w) const { return w.surowe() != "x"; }
};
struct BezXPewna : BezX {
    static bool Pewna(const char* od, const char* koniec) { return od < koniec && *od >= '1' && *od <= '9'; }
};
struct BezXItemu {
    bool operator()(const Item& i) const { return i.surowe() != "x"; }
};

template <class Sprawdzenie>
void PorownajZbior(const Sciezka& plik, const QByteArray& bajty, qsizetype kawalek, const std::string& opis) {
    SCOPED_TRACE(opis + " kawalek " + std::to_string(kawalek));
    const RekordyNaZadanie<Rekord3> wzor = CzytajZbiorNaZadanie<Rekord3>(bajty, Sprawdzenie{});
    CzytaniePoKawalku czytanie(plik);
    const RekordyNaZadanie<Rekord3> wynik = CzytajZbiorNaZadanieWKawalkach<Rekord3>(czytanie, Sprawdzenie{}, kawalek);
    ASSERT_EQ(wynik.size(), wzor.size());
    EXPECT_EQ(wynik.rekordPrzerwania, wzor.rekordPrzerwania);
    for (std::size_t r = 0; r < wzor.size(); ++r)
        for (int k = 1; k <= 3; ++k) ASSERT_EQ(wynik.pozycja(r, k).surowe(), wzor.pozycja(r, k).surowe()) << "rekord " << r;
    EXPECT_EQ(wynik.zapisz(Ksztalt::WierszNaRekord), wzor.zapisz(Ksztalt::WierszNaRekord));
}
}  // namespace

// The records of a file read and indexed a piece at a time on the threads are those of its bytes read whole: the
// same records from the same starts, stopped at the same record, whether the end cuts one or the family's check
// (of a view, with a sure start, of an Item) refuses one, in the first piece, in the middle or in the last.
TEST(IndeksWKawalkach, ZbiorCzytanyWKawalkachJakZBajtow) {
    std::vector<std::pair<std::string, QByteArray>> pliki = {
        {"empty", {}},
        {"whole", "1,2,3\r\n4,5,6\r\n7,8,9\r\n"},
        {"first refused", "x,2,3\r\n4,5,6\r\n"},
        {"middle refused", "1,2,3\r\n4,5,6\r\nx,8,9\r\n1,2,3\r\n"},
        {"refused after blank lines", "1,2,3\r\n\r\n\r\n\r\nx,5\r\n6,7\r\n"},
        {"refused and cut", "1,2,3\r\nx,5,6\r\n7,8"},
        {"cut", "1,2,3\r\n4,5,6\r\n7,8"},
        {"a quoted first item", "\"1\",2,3\r\n\"x\",5,6\r\n7,8,9\r\n"},
    };
    std::mt19937 los(2207);
    for (int i = 0; i < 12; ++i) {
        QByteArray b = LosowyPlik(los, 40 + i * 11);
        // Some items made the one the checks refuse.
        for (qsizetype p = 0; (p = b.indexOf("-3", p)) >= 0; p += 1)
            if (los() % 3 == 0) b.replace(p, 2, "x");
        pliki.emplace_back("plik " + std::to_string(i), b);
        pliki.emplace_back("plik " + std::to_string(i) + " cut", b.left(b.size() * 3 / 5));
    }
    const FolderTestowy folder;
    for (const auto& [opis, bajty] : pliki) {
        const Sciezka plik = folder.zapiszBajty(QStringLiteral("zbior.dta"), bajty);
        for (const qsizetype kawalek : {qsizetype{1}, qsizetype{9}, qsizetype{100}, qsizetype{0}}) {
            PorownajZbior<BezSprawdzenia>(plik, bajty, kawalek, opis);
            PorownajZbior<BezX>(plik, bajty, kawalek, opis);
            PorownajZbior<BezXPewna>(plik, bajty, kawalek, opis);
            PorownajZbior<BezXItemu>(plik, bajty, kawalek, opis);
        }
    }
}

// A file cut shorter after it was opened: the index made while it is read says so.
TEST(IndeksWKawalkach, CzytanyPlikKrotszyNizPrzyOtwarciu) {
    const FolderTestowy f;
    QByteArray bajty;
    while (bajty.size() < (3 << 20)) bajty += "1,\"Kowalski\",3\r\n";
    const Sciezka plik = f.zapiszBajty(QStringLiteral("krotszy.dta"), bajty);
    CzytaniePoKawalku czytanie(plik);
    ASSERT_TRUE(QFile::resize(plik.pelna(), 1 << 20));
    EXPECT_THROW(IndeksujCzytajac(czytanie, 3, qsizetype{1} << 16), CzytaniePoKawalku::Krotszy);
}
