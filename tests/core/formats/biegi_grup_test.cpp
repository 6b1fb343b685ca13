// The pass over groups of records in runs against the plain pass of one group after another: generated files of
// groups (a head of a count and a name, then as many records of three items) with damaged groups, groups longer
// than a run, blank lines and lines a run takes wrongly for a group's start, cut in every place; runs from a byte
// on; the bytes in memory and in a file read by the runs themselves. The groups handed on, where each starts, the
// first that does not read whole and the exception must agree.
#include "core/formats/biegi_grup.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct Grupa {
    qsizetype start;
    QByteArray nazwa;
    int rekordow;
    bool operator==(const Grupa&) const = default;
};
struct Wyjatek {};

// One group as the plain pass reads it; false when it does not read whole. A name "!" throws.
bool CzytajGrupe(std::vector<Grupa>& grupy, CzytnikPozycji& c, qsizetype przesuniecie) {
    const qsizetype start = c.pozycja() + przesuniecie;
    Item liczba, nazwa;
    Item* const glowa[] = {&liczba, &nazwa};
    if (c.czytajPola(glowa, 2) != 2 || c.ostatniaUrwana()) return false;
    if (nazwa.wartoscBajty() == "!") throw Wyjatek{};
    bool ok = false;
    const int n = QByteArray(liczba.wartoscBajty().toByteArray()).toInt(&ok);
    if (!ok || n < 0) return false;
    Item a, b, d;
    Item* const pola[] = {&a, &b, &d};
    for (int i = 0; i < n; ++i)
        if (c.koniec() || c.czytajPola(pola, 3) != 3 || c.ostatniaUrwana()) return false;
    grupy.push_back({start, nazwa.wartoscBajty().toByteArray(), n});
    return true;
}

// A line of two items, as a group's head is.
bool Glowa(QByteArrayView bajty, qsizetype p) {
    if (p < 1 || bajty[p - 1] != '\n') return false;
    qsizetype przecinkow = 0;
    for (qsizetype q = p; q < bajty.size() && bajty[q] != '\n' && bajty[q] != '\r'; ++q) przecinkow += bajty[q] == ',';
    return przecinkow == 1;
}

// The pass from the line start `od` on (the bytes before it a line of no group, as a file's head is).
void Porownaj(const QByteArray& bajty, qsizetype bajtowBiegu, const std::string& opis, qsizetype od = 0) {
    SCOPED_TRACE(opis + " bieg " + std::to_string(bajtowBiegu) + " od " + std::to_string(od));
    std::vector<Grupa> wzor;
    int przerwanieWzoru = 0;
    bool bladWzoru = false;
    {
        CzytnikPozycji c = CzytnikPozycji(bajty).odPozycji(od);
        int numer = 0;
        try {
            while (!c.koniec()) {
                ++numer;
                if (!CzytajGrupe(wzor, c, 0)) {
                    przerwanieWzoru = numer;
                    break;
                }
            }
        } catch (const Wyjatek&) {
            bladWzoru = true;
        }
    }
    // The pass over the bytes in memory, and over the same bytes in a file read while the runs go through them.
    QTemporaryDir katalog;
    const Sciezka plik(katalog.path() + QStringLiteral("/grupy.dta"));
    {
        QFile f(plik.pelna());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
    for (const bool czytany : {false, true}) {
        SCOPED_TRACE(czytany ? "czytany" : "w pamieci");
        std::vector<Grupa> wynik;
        int przerwanie = 0;
        bool blad = false;
        CzytaniePoKawalku czytanie(plik);
        // (the file read from the reader's place on: the bytes before it read here)
        if (czytany) czytanie.czytaj(0, od);
        const CzytnikPozycji czytnik = CzytnikPozycji(czytany ? czytanie.bufor() : bajty).odPozycji(od);
        const auto grupa = [&](std::vector<Grupa>& bieg, CzytnikPozycji& c) {
            // the run's reader starts where its first group does: its places are the whole bytes' less that
            const qsizetype przesuniecie = c.bajty().data() - czytnik.bajty().data();
            return CzytajGrupe(bieg, c, przesuniecie);
        };
        const auto zbierz = [&](const std::vector<Grupa>& bieg) { wynik.insert(wynik.end(), bieg.begin(), bieg.end()); };
        try {
            przerwanie = czytany ? PrzejdzGrupyCzytanychWBiegach<std::vector<Grupa>>(czytanie, czytnik, bajtowBiegu, Glowa, grupa, zbierz)
                                 : PrzejdzGrupyWBiegach<std::vector<Grupa>>(czytnik, bajtowBiegu, Glowa, grupa, zbierz);
        } catch (const Wyjatek&) {
            blad = true;
        }
        EXPECT_EQ(blad, bladWzoru);
        if (!blad) {
            EXPECT_EQ(przerwanie, przerwanieWzoru);
        }
        ASSERT_EQ(wynik.size(), wzor.size());
        for (std::size_t g = 0; g < wzor.size(); ++g) ASSERT_EQ(wynik[g], wzor[g]) << "grupa " << g;
    }
}

QByteArray LosowyPlik(std::mt19937& los, int grup) {
    QByteArray wynik;
    for (int g = 0; g < grup; ++g) {
        const int n = static_cast<int>(los() % 6) + (los() % 17 == 0 ? 40 : 0);
        const unsigned uszkodzenie = los() % 40;
        wynik += QByteArray::number(uszkodzenie == 0 ? n + 1 : n) + ",\"G" + QByteArray::number(g) + "\"\r\n";
        for (int i = 0; i < n; ++i) {
            // now and then a record that looks like a head, or one spread over two lines
            if (los() % 23 == 0) wynik += "1,\"x\"\r\n2\r\n";
            else if (los() % 29 == 0) wynik += "\"a,b\",7\n\"c\"\n";
            else wynik += "\"a\",\"1,5\",3\r\n";
        }
        if (uszkodzenie == 1) wynik += "\r\n\r\n";
        if (uszkodzenie == 2) wynik += "\"otwarty\r\n";
    }
    return wynik;
}

}  // namespace

TEST(BiegiGrup, JakPrzejscieGrupaPoGrupie) {
    std::mt19937 los(2671);
    for (int plik = 0; plik < 30; ++plik) {
        const QByteArray bajty = LosowyPlik(los, 5 + plik * 4);
        for (const qsizetype bieg : {qsizetype{1}, qsizetype{16}, qsizetype{200}, qsizetype{0}})
            Porownaj(bajty, bieg, "plik " + std::to_string(plik));
        if (plik % 6 == 0)
            for (qsizetype n = 0; n <= bajty.size(); n += 3) Porownaj(bajty.left(n), 32, "plik " + std::to_string(plik) + " do " + std::to_string(n));
    }
    // after a head line, as a ledger's reports follow its head
    for (int plik = 0; plik < 8; ++plik) {
        const QByteArray glowa = "\"glowa\",\"a\",\"b\"\r\n";
        const QByteArray bajty = glowa + LosowyPlik(los, 5 + plik * 6);
        for (const qsizetype bieg : {qsizetype{1}, qsizetype{16}, qsizetype{200}, qsizetype{0}})
            Porownaj(bajty, bieg, "po glowie " + std::to_string(plik), glowa.size());
    }
    const QByteArray konce[] = {{}, "\r\n\r\n \x1a", "0,\"a\"\r\n0,\"b\"\r\n\r\n", "0,\"a\"\r\n0,\"!\"\r\n0,\"c\"\r\n",
                                "2,\"a\"\r\n1,2,3\r\n"};
    for (const QByteArray& b : konce)
        for (const qsizetype bieg : {qsizetype{1}, qsizetype{4}, qsizetype{0}}) Porownaj(b, bieg, "koniec");
}
