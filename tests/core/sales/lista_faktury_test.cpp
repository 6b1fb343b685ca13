#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/sales/lista_faktury.h"
#include "core/sales/pozycje_faktury.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyFaktury;

// Four goods: a loss-making one, one at "zw", one without a purchase price and one of another group.
const QString kTowary = QStringLiteral(
    "1,\"KAWA ZIARNISTA\",\"HURTPOL\",\"9,00\",\"23\",\"4,00\",\"10,00\",\"szt\",\"01-02-2020\",\"Ogólna       01\","
    "\"11,07\",\"\",\"10.83.11\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"Mrożona kawa\",\"HURTPOL\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\","
    "\"\",\"\",\"\",\"2\",\"FV 112/2021\",\"KT002\",\"\",\"\"\n"
    "7,\"HERBATA\",\"NNNN\",\"0,00\",\"8\",\"1,00\",\"0,00\",\"szt\",\"\",\"HERBATY      03\",\"\",\"\",\"\",\"\","
    "\"brak\",\"wpis ręczny\",\"KT003\",\"\",\"\"\n"
    "9,\"CUKIER\",\"HURTPOL\",\"2,00\",\"5\",\"9,00\",\"3,00\",\"kg\",\"\",\"SYPKIE       04\",\"2,10\",\"\",\"\",\"\","
    "\"3\",\"\",\"KT004\",\"\",\"\"\n");

QStringList Nazwy(const ListaTowarow& l) {
    QStringList n;
    for (const WierszTowaru& w : l.wiersze) n << KomorkaListyFaktury(w, L::Nazwa);
    return n;
}
}  // namespace

TEST(ListaFaktury, WczytanieCenyMarzaIOznaczenie) {
    const ListaTowarow l = WczytajListeFaktury(DoWindows1250(kTowary));
    ASSERT_EQ(l.wiersze.size(), 4u);
    EXPECT_FALSE(l.blad.has_value());
    const struct {
        int wiersz;
        QString nr, bruttoZa, marza, bruttoS, kodTow;
        bool oznaczony;
    } przypadki[] = {
        {0, "1", "11,07", "-9,67", "10,00", "11,07", true},  // 10,00 sells below 11,07
        {1, "2", "8,00", "18,75", "9,50", "8,00", false},    // "zw": gross purchase = net purchase
        {2, "3", "0,00", "0,00", "0,00", "", false},         // no purchase price, nothing marked
        {3, "4", "2,10", "43,00", "3,00", "2,10", false},
    };
    for (const auto& p : przypadki) {
        const WierszTowaru& w = l.wiersze[static_cast<std::size_t>(p.wiersz)];
        EXPECT_EQ(KomorkaListyFaktury(w, L::NrKol), p.nr) << p.wiersz;  // the position, not field 1
        EXPECT_EQ(KomorkaListyFaktury(w, L::BruttoZa), p.bruttoZa) << p.wiersz;
        EXPECT_EQ(KomorkaListyFaktury(w, L::Marza), p.marza) << p.wiersz;
        EXPECT_EQ(KomorkaListyFaktury(w, L::BruttoS), p.bruttoS) << p.wiersz;
        EXPECT_EQ(KomorkaListyFaktury(w, L::KodTow), p.kodTow) << p.wiersz;
        EXPECT_EQ(w.zakupPowyzejSprzedazy, p.oznaczony) << p.wiersz;
    }
    EXPECT_EQ(l.wiersze[1].cenaNettoSprzedazy, 9.5);  // "zw": net sale price = gross
    EXPECT_EQ(KomorkaListyFaktury(l.wiersze[0], L::Kontrahent), QStringLiteral("HURTPOL"));
    EXPECT_EQ(KomorkiListyFaktury(l.wiersze[0]).size(), L::Liczba);

    // A net purchase price that is no number ends the load at that record; a cut record ends it too.
    QString zly = kTowary;
    zly.replace(QStringLiteral("\"8,00\",\"zw\""), QStringLiteral("\"osiem\",\"zw\""));
    const ListaTowarow z = WczytajListeFaktury(DoWindows1250(zly));
    EXPECT_EQ(z.wiersze.size(), 1u);
    ASSERT_TRUE(z.blad.has_value());
    EXPECT_EQ(z.blad->blad.numer(), 13);
    const QByteArray caly = DoWindows1250(kTowary);
    const ListaTowarow u = WczytajListeFaktury(caly.left(caly.size() - 20));
    EXPECT_EQ(u.wiersze.size(), 3u);
    ASSERT_TRUE(u.blad.has_value());
    EXPECT_EQ(u.blad->blad.numer(), 62);
    EXPECT_TRUE(WczytajListeFaktury(QByteArray()).wiersze.empty());
}

TEST(ListaFaktury, FiltryGrupyIFaktury) {
    const QByteArray b = DoWindows1250(kTowary);
    const struct {
        const char* opis;
        bool grupa;
        QString tekst;
        QStringList nazwy;
    } przypadki[] = {
        {"general group with its code", true, "Ogolna       00", {"KAWA ZIARNISTA", "Mrożona kawa", "HERBATA", "CUKIER"}},
        {"the combo's starting text", true, "OGÓLNA", {"KAWA ZIARNISTA", "Mrożona kawa", "HERBATA", "CUKIER"}},
        {"a group of the list", true, "HERBATY      03", {"HERBATA"}},
        {"a name typed shorter", true, "syp", {"CUKIER"}},
        {"invoice number containing 12", false, "12", {"KAWA ZIARNISTA", "Mrożona kawa"}},
        {"invoice letters ignore case", false, "wpis", {"HERBATA"}},
        {"empty text: goods with an invoice number", false, "", {"KAWA ZIARNISTA", "Mrożona kawa", "HERBATA"}},
    };
    for (const auto& p : przypadki) {
        const ListaTowarow l = p.grupa ? FiltrujGrupeFaktury(b, p.tekst) : FiltrujFaktureZakupu(b, p.tekst);
        EXPECT_EQ(Nazwy(l), p.nazwy) << p.opis;
    }
    // Filter rows show the record's own number and the prices in their patterns; a goods without a
    // purchase price shows 0 and no margin carried over from the row above.
    const ListaTowarow f = FiltrujFaktureZakupu(b, QString());
    EXPECT_EQ(KomorkaListyFaktury(f.wiersze[2], L::NrKol), QStringLiteral("7"));
    EXPECT_EQ(KomorkaListyFaktury(f.wiersze[2], L::BruttoZa), QStringLiteral("0,00"));
    EXPECT_EQ(KomorkaListyFaktury(f.wiersze[2], L::Marza), QStringLiteral("0,00"));
    EXPECT_EQ(KomorkaListyFaktury(f.wiersze[1], L::BruttoS), QStringLiteral("9,50"));
    EXPECT_EQ(KomorkaListyFaktury(f.wiersze[0], L::Marza), QStringLiteral("-9,67"));
}

TEST(ListaFaktury, SzukanieISortowanie) {
    ListaTowarow l = WczytajListeFaktury(DoWindows1250(kTowary));
    EXPECT_EQ(SzukajWKolumnie(l.wiersze, L::Nazwa, QStringLiteral("kawa")), (std::vector<int>{0, 1}));
    EXPECT_EQ(SzukajWKolumnie(l.wiersze, L::NrKatalog, QStringLiteral("kt003")), (std::vector<int>{2}));
    SortujListeFaktury(l.wiersze, false);
    EXPECT_EQ(Nazwy(l), (QStringList{"HERBATA", "CUKIER", "Mrożona kawa", "KAWA ZIARNISTA"}));  // 9,50 before 10,00
    // A price the grid changed sorts by the changed cell.
    l.wiersze[0].zmien(L::BruttoS, QStringLiteral("12.30"));
    SortujListeFaktury(l.wiersze, false);
    EXPECT_EQ(Nazwy(l).last(), QStringLiteral("HERBATA"));
    SortujListeFaktury(l.wiersze, true);
    EXPECT_EQ(Nazwy(l), (QStringList{"CUKIER", "HERBATA", "KAWA ZIARNISTA", "Mrożona kawa"}));
    EXPECT_EQ(BrakSlowaDoSzukania(L::Nazwa, false), QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"));
}

// With the other-sales file chosen, the filters read that file, so a row sold from a filtered list carries
// the number of a record of Pozostale.dta with the marks of the second goods file.
TEST(ListaFaktury, FiltrCzytaPlikWybranegoZrodla) {
    SrodowiskoTestowe s;
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"),
                    QStringLiteral("1,\"SKRZYNKA\",\"NNNN\",\"2,00\",\"23\",\"5,00\",\"6,15\",\"szt\",\"\",\"Ogolna       00\","
                                   "\"2,46\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"OP1\",\"\",\"\"\n"));
    s.stan.tryby.TrybWyboru = 5;
    const ListaTowarow l = FiltrujZrodlo(s.stan, PlikZrodla(5), FiltrListyFaktury::Grupa, QStringLiteral("OGÓLNA"), s.dialogi);
    ASSERT_EQ(Nazwy(l), QStringList{QStringLiteral("SKRZYNKA")});
    PozycjeNaEkranie f;
    s.dialogi.wpisz(QStringLiteral("2"));
    ASSERT_TRUE(KliknijListeTowarow(s.stan, f, {KomorkiListyFaktury(l.wiersze[0]), 1, L::Ilosc}, s.dialogi).dodano);
    EXPECT_EQ(f.pozycje[0][KolumnaPozycji::NrFaktZakupu], QStringLiteral("PozSprzedaz"));
    EXPECT_EQ(f.pozycje[0][KolumnaPozycji::Dostawca], QStringLiteral("wlasne"));
    EXPECT_EQ(f.pozycje[0][KolumnaPozycji::NrTowaru], QStringLiteral("1"));

    // A missing goods file is reported at the reading step and lists nothing.
    s.folder.plik(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"));
    QFile::remove(s.folder.plik(QStringLiteral("FIRMA\\bazy\\Pozostale.dta")).pelna());
    EXPECT_TRUE(WczytajZrodlo(s.stan, PlikTowarowy::Pozostale, s.dialogi).wiersze.empty());
    EXPECT_EQ(s.dialogi.komunikaty().value(0), QStringLiteral("Błąd nr 53 w lini 4 ") + OpisBledu(53));
    // The purchase invoice filter says nothing.
    s.dialogi.wyczysc();
    EXPECT_TRUE(FiltrujZrodlo(s.stan, PlikTowarowy::Pozostale, FiltrListyFaktury::Faktura, {}, s.dialogi).wiersze.empty());
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}
