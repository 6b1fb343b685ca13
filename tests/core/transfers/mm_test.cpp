/*
 * Tests the making of a new MM transfer: the goods list, the opening with its proposed number,
 * picking goods, editing a line and removing one. A pick or an edit works on two things at once,
 * the lines of the MM and the stock shown in the goods list, and the tests check that they stay in
 * step. The position counter and the clicked line live in the shared application state rather than
 * in the MM. Answers to questions are queued in the scripted dialogs before the call that asks.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/transfers/mm.h"
#include "support/mm_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// The list row of goods `nr` (its Nr) in the opening's list.
int Wiersz(const std::vector<WierszTowaru>& lista, const QString& nr) {
    // Callers use the result as an index without checking it, so nr must be one of the test goods;
    // -1 means it is not in the list.
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].rekord.Nr.tekst() == nr) return static_cast<int>(i);
    return -1;
}

// The MM with `ilosc` of the list row `wiersz` taken.
struct MMZLinia {
    // Members are built in the order written, so the environment exists before the list is read
    // from it and the MM is opened.
    SrodowiskoMM s;
    std::vector<WierszTowaru> lista = s.lista();
    MMNaEkranie mm = s.otworz();
    void pobierz(int wiersz, const QString& ilosc) {
        s.dialogi.wpisz(ilosc);
        PobierzTowarDoMM(s.stan, mm, lista, wiersz, L::Ilosc, false, s.dialogi);
    }
};
}  // namespace

TEST(ListaMM, KolumnyIGrupy) {
    SrodowiskoMM s;
    const auto lista = s.lista();
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(KomorkaListyMM(lista[0], L::NettoSpr), "100");  // 123,00 at 23
    EXPECT_EQ(KomorkaListyMM(lista[0], L::BruttoS), "123");
    EXPECT_EQ(KomorkaListyMM(lista[3], L::BruttoS), "12,3");
    EXPECT_EQ(KomorkaListyMM(lista[2], L::NrKol), "3");  // the position, not Nr 10
    // "Tylko Grupa" with the initial "Ogólna" lists every goods; a group lists its own.
    const QByteArray bajty = CzytajPlik(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
    EXPECT_EQ(FiltrujGrupeWz(bajty, "Ogólna").wiersze.size(), 4u);
    EXPECT_EQ(FiltrujGrupeWz(bajty, "SPOZYWCZE    01").wiersze.size(), 2u);
    EXPECT_EQ(ListaMagazynowMM(s.stan).value(1), MagazynW());
}

TEST(OtworzMM, PropozycjaINaglowek) {
    SrodowiskoMM s;
    MMNaEkranie mm = OtworzMM(s.stan);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdPrzesuniecieMM);
    // The number is a text with a leading space, and the space counts in the comparison. It is
    // proposed from the numbering table of the working year, here NumM24.dat.
    EXPECT_EQ(mm.txtNumerKolejnyMM, " 8");
    EXPECT_EQ(mm.txtDataMM, "05-03-2024");
    EXPECT_EQ(TytulMM(s.stan, mm), "FIRMA Przesuniecie miedzymagazynowe MM dla ");
    mm.cmbMagazyny = MagazynW();
    EXPECT_EQ(TytulMM(s.stan, mm), "FIRMA - MM dla " + MagazynW());
    // A missing table is made and proposes 1.
    SrodowiskoMM t;
    QFile::remove(t.folder.plik("FIRMA\\Parametry\\NumM24.dat").pelna());
    EXPECT_EQ(OtworzMM(t.stan).txtNumerKolejnyMM, " 1");
    EXPECT_TRUE(t.folder.plik("FIRMA\\Parametry\\NumM24.dat").istniejePlik());
}

TEST(PobierzTowarDoMM, LiniaZWierszaTowaru) {
    struct Przypadek {
        const char* opis;
        const char* nr;
        const char* ilosc;
        const char* netto, *brutto, *vat, *stan;
    };
    // For 3 of goods 11 net is 3 x 10 = 30, gross 3 x 12,30 = 36,9, VAT the difference 6,9, and
    // the list falls from 5 to 2. The stock sets no limit: 7,5 out of 5 leaves -2,5. A quantity of
    // -1 gives negative values and raises the stock from 10 to 11.
    const Przypadek przypadki[] = {
        {"3 of 12,30 at 23", "11", "3", "30", "36,9", "6,9", "2"},
        {"more than the stock turns the row negative", "11", "7,5", "75", "92,25", "17,25", "-2,5"},
        {"zw keeps net = gross", "10", "2", "8,4", "8,4", "0", "18"},
        {"a negative quantity takes back", "1", "-1", "-100", "-123", "-23", "11"},
    };
    for (const auto& p : przypadki) {
        MMZLinia t;
        const int w = Wiersz(t.lista, p.nr);
        t.pobierz(w, p.ilosc);
        ASSERT_EQ(t.mm.pozycje.size(), 1u) << p.opis;
        const WierszPozycji& l = t.mm.pozycje[0];
        EXPECT_EQ(l[P::WartNetto], p.netto) << p.opis;
        EXPECT_EQ(l[P::WartBrutto], p.brutto) << p.opis;
        EXPECT_EQ(t.mm.lbNetto(), p.netto) << p.opis;
        EXPECT_EQ(t.mm.lbVAT(), p.vat) << p.opis;
        EXPECT_EQ(t.mm.LbWartoscBrSprz(), p.brutto) << p.opis;
        EXPECT_EQ(KomorkaListyMM(t.lista[w], L::Ilosc), p.stan) << p.opis;
        EXPECT_EQ(l[P::NrTowaru], p.nr) << p.opis;
        EXPECT_EQ(l[P::DataSprzed], "05-03-2024") << p.opis;
        EXPECT_EQ(l[P::NrKol], "1") << p.opis;
        EXPECT_EQ(t.s.stan.pozycje.LicznikPozycji, 1) << p.opis;
    }
    MMZLinia t;
    t.pobierz(Wiersz(t.lista, "2"), "1");  // no purchase price: no margin
    EXPECT_EQ(t.mm.pozycje[0][P::Marza], "");
    EXPECT_EQ(t.s.dialogi.zapis()[0].tytul, "Przesuniecie towaru ! pozycja 2");
    // The question writes the stock with a point, 2.5, whereas the list cells use a comma.
    EXPECT_TRUE(t.s.dialogi.zapis()[0].tekst.startsWith("Wpisz ilość towaru do MM !\n2.HERBATA\nAktualna ilość towaru = 2.5"));
    // "0", Cancel, the title row and an empty list take nothing.
    for (const char* nic : {"0", ""}) t.pobierz(0, nic);
    PobierzTowarDoMM(t.s.stan, t.mm, t.lista, -1, L::Ilosc, true, t.s.dialogi);
    std::vector<WierszTowaru> pusta;
    PobierzTowarDoMM(t.s.stan, t.mm, pusta, 0, L::Ilosc, true, t.s.dialogi);
    // The four refused picks must leave both the lines and LicznikPozycji at 1, since the two are
    // kept apart and could drift.
    EXPECT_EQ(t.mm.pozycje.size(), 1u);
    EXPECT_EQ(t.s.stan.pozycje.LicznikPozycji, 1);
}

TEST(PoprawPozycjeMM, EdycjeLinii) {
    // Goods 1 to 19, goods 1 with a stock of 20: a line of 5 of it.
    SrodowiskoMM s;
    QByteArray towary;
    // Nineteen goods are made because the numbers 10 to 19 begin with 1. An edit that found goods
    // 1 by part of its number would alter their stock too, and the loop over rows 9 to 18 below
    // would show it.
    for (int i = 1; i <= 19; ++i)
        towary += QByteArray::number(i) + ",\"T" + QByteArray::number(i) +
                  "\",\"D\",\"8,00\",\"23\",\"20,00\",\"12,30\",\"szt\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
    s.folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", towary);
    struct Przypadek {
        int kolumna;
        const char* odpowiedz;
        const char* komorka;  // the edited cell after
        const char* stan1;    // goods 1 in the list after
        const char* brutto;   // the gross total after
    };
    // The line starts as 5 x 12,30 = 61,5 with 20 - 5 = 15 left. A quantity answer is a
    // difference: 2 gives 7 on the line, 13 in the list and 7 x 12,30 = 86,1. The rate zw makes
    // gross equal to net, 5 x 10 = 50, and 8 gives 50 x 1,08 = 54. A decimal point is accepted and
    // shown as a comma.
    const Przypadek przypadki[] = {
        {P::Ilosc, "2", "7", "13", "86,1"},
        {P::Ilosc, "-2", "3", "17", "36,9"},
        {P::Vat, "ZW", "zw", "15", "50"},
        {P::Vat, " 8 ", "8", "15", "54"},
        {P::Vat, "5,5", "23", "15", "61,5"},  // refused: no rate of the table
        {P::WartBrutto, "100.5", "100,5", "15", "100,5"},
        {P::CBrSprzed, "24,6", "24,6", "15", "123"},
        {P::Nazwa, "KAWA MIELONA", "KAWA MIELONA", "15", "61,5"},
        {P::NrKol, "", "1", "15", "61,5"},  // a click on another column only refreshes the totals
    };
    for (const auto& p : przypadki) {
        std::vector<WierszTowaru> lista = s.lista();
        MMNaEkranie mm = s.otworz();
        // The cases share one application state, so the counter is reset by hand while the list
        // and the MM are taken anew.
        s.stan.pozycje.LicznikPozycji = 0;
        s.dialogi.wpisz("5");
        PobierzTowarDoMM(s.stan, mm, lista, 0, L::Ilosc, false, s.dialogi);
        mm.netto = mm.vat = mm.brutto = 0;  // what the labels showed is never read back
        if (p.kolumna != P::NrKol) s.dialogi.wpisz(p.odpowiedz);
        PoprawPozycjeMM(s.stan, mm, lista, 1, p.kolumna, s.dialogi);
        const WierszPozycji& l = mm.pozycje[0];
        EXPECT_EQ(l[p.kolumna], p.komorka) << p.odpowiedz;
        EXPECT_EQ(KomorkaListyMM(lista[0], L::Ilosc), p.stan1) << p.odpowiedz;
        for (int r = 9; r < 19; ++r) EXPECT_EQ(KomorkaListyMM(lista[r], L::Ilosc), "20,00") << p.odpowiedz << r;
        EXPECT_EQ(mm.LbWartoscBrSprz(), p.brutto) << p.odpowiedz;
        // The totals were set to 0 before the edit, so a value here proves that they were summed
        // again from the lines.
        EXPECT_NE(mm.lbNetto(), "0") << p.odpowiedz;
    }
}

TEST(UsunPozycjeMM, IloscWracaDoTowaru) {
    MMZLinia t;
    t.pobierz(Wiersz(t.lista, "11"), "3");
    t.pobierz(Wiersz(t.lista, "1"), "2");
    // The line to remove is read from the shared state and counted from 1; here it is the line of
    // goods 11.
    t.s.stan.pozycje.WierszPozycji = 1;
    UsunPozycjeMM(t.s.stan, t.mm, t.lista, t.s.dialogi);
    ASSERT_EQ(t.mm.pozycje.size(), 1u);
    // The names run parallel to the lines and must lose the same entry. The 3 taken return to the
    // list as 2 + 3 = 5, and the total falls to 2 x 123 = 246.
    EXPECT_EQ(t.mm.nazwyTowarow, std::vector<QString>{"KAWA"});
    EXPECT_EQ(KomorkaListyMM(t.lista[3], L::Ilosc), "5");
    EXPECT_EQ(t.mm.LbWartoscBrSprz(), "246");
    // No line clicked since removes nothing; no lines at all says so.
    UsunPozycjeMM(t.s.stan, t.mm, t.lista, t.s.dialogi);
    EXPECT_EQ(t.mm.pozycje.size(), 1u);
    // The first removal cleared the clicked line, so it is set again to empty the document; the
    // call after that finds no line and says so.
    t.s.stan.pozycje.WierszPozycji = 1;
    UsunPozycjeMM(t.s.stan, t.mm, t.lista, t.s.dialogi);
    UsunPozycjeMM(t.s.stan, t.mm, t.lista, t.s.dialogi);
    EXPECT_TRUE(t.s.dialogi.pokazano("Nie ma juz co usuwać"));
}
