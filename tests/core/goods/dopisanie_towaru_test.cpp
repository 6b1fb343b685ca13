/*
 * Tests adding a good by hand: the price calculator behind the form, filling the form from a line
 * of the goods list, and the save. The fields travel as texts in a PolaTowaru that the calculator
 * and the save change in place, while messages go to scripted dialogs that the tests read back.
 * The save runs its checks first, then appends a record to the chosen goods file and returns the
 * matching grid row.
 */
#include "core/goods/dopisanie_towaru.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// The firm F on 15-06-2021 with the usual VAT rates.
struct FirmaF : SrodowiskoTestowe {
    FirmaF() : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("15-06-2021")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
    }
};

// A form that passes the checks, with prices that agree: 10 plus 23 % is 12,3 gross bought, 10
// plus 15 % is 11,50 net sold, and 11,50 x 1,23 = 14,145 rounds to 14,15 gross. The quotes in the
// name and the remarks matter to the save test.
PolaTowaru Pelne() {
    PolaTowaru p;
    p.nazwa = QStringLiteral("kawa \"Złota\"");
    p.ilosc = QStringLiteral("12");
    p.nettoZakupu = QStringLiteral("10");
    p.bruttoZakupu = QStringLiteral("12,3");
    p.marza = QStringLiteral("15");
    p.vat = QStringLiteral("23");
    p.nettoSprzedazy = QStringLiteral("11,50");
    p.bruttoSprzedazy = QStringLiteral("14,15");
    p.grupa = QStringLiteral("NAPOJE");
    p.kodGrupy = QStringLiteral("3");
    p.kod = QStringLiteral("KT9");
    p.uwagi = QStringLiteral("na \"półce\"");
    return p;
}
}  // namespace

TEST(KalkulatorDopisania, PrzykladyCen) {
    FirmaF s;
    KalkulatorDopisania k(s.stan.parametry.StawkiVat);
    PolaTowaru p;
    p.nettoZakupu = QStringLiteral("10");
    p.ilosc = QStringLiteral("1");
    p.vat = QStringLiteral("23");
    EXPECT_EQ(k.EnterNettoZakupu(p, s.dialogi), Fokus::Marza);
    EXPECT_EQ(p.bruttoZakupu, QStringLiteral("12,3"));
    // A margin of 15 typed in the margin-driven mode.
    p.marza = QStringLiteral("15");
    // Besides the sale prices, this call rewrites the gross purchase price, so the 12,3 left by
    // Enter becomes 12,30.
    k.ZmianaMarzy(p, s.dialogi);
    EXPECT_EQ(p.nettoSprzedazy, QStringLiteral("11,50"));
    EXPECT_EQ(p.bruttoSprzedazy, QStringLiteral("14,15"));
    EXPECT_EQ(p.bruttoZakupu, QStringLiteral("12,30"));
    // "Br": gross 123 gives net 100 and, over a purchase price of 80, a margin of 25.
    p.nettoZakupu = QStringLiteral("80");
    p.bruttoSprzedazy = QStringLiteral("123");
    k.Br(p, s.dialogi);
    EXPECT_EQ(p.nettoSprzedazy, QStringLiteral("100,00"));
    EXPECT_EQ(p.marza, QStringLiteral("25"));
    EXPECT_EQ(k.TrybCeny, 2);
    // "Ne": net 100 at 23 % gives gross 123.
    p.nettoSprzedazy = QStringLiteral("100");
    k.Ne(p, s.dialogi);
    EXPECT_EQ(p.bruttoSprzedazy, QStringLiteral("123"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // A sale rate outside the table empties the rate and the margin.
    p.vat = QStringLiteral("22");
    // TrybCeny is kept between calls and Br has set it to 2 above, so it is put to 0 before the
    // margin change is tried again.
    k.TrybCeny = 0;
    k.ZmianaMarzy(p, s.dialogi);
    EXPECT_TRUE(p.vat.isEmpty());
    EXPECT_TRUE(p.marza.isEmpty());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Vat z poza ustalonego w Instalacyjne>stawki>Vat, zakresu!!")));
}

TEST(KalkulatorDopisania, WzorzecZListy) {
    Towar t;
    t.Nr = Item::Liczba(7);
    t.Nazwa = Item::Tekst(QStringLiteral("KAWA"));
    t.KodTowaru = Item::Tekst(QStringLiteral("KT1"));
    t.CenaNettoZakupu = Item::Tekst(QStringLiteral("10,00"));
    t.StawkaVat = Item::Tekst(QStringLiteral("8"));
    t.Ilosc = Item::Tekst(QStringLiteral("5,00"));
    t.CenaBruttoSprzedazy = Item::Tekst(QStringLiteral("12,50"));
    t.JednostkaMiary = Item::Tekst(QStringLiteral("szt"));
    t.Grupa = Item::Tekst(QStringLiteral("NAPOJE        3"));
    // The list line has columns of fixed width, so a change in one width moves the columns after
    // it. Prices lose their trailing zeros and are right-aligned to 8 characters: 12,50 becomes
    // four blanks and 12,5.
    const QString w = PozycjaListyTowarow(t);
    EXPECT_EQ(w.size(), 111);
    EXPECT_EQ(w.mid(57, 8), QStringLiteral("      10"));
    EXPECT_EQ(w.mid(78, 8), QStringLiteral("    12,5"));
    PolaTowaru p;
    WezWzorzec(w, p);
    EXPECT_EQ(p.nazwa, QStringLiteral("KAWA").leftJustified(40));
    EXPECT_EQ(p.vat, QStringLiteral("8 "));  // refused by the rate check until the blank goes
    EXPECT_EQ(p.ilosc, QStringLiteral("5,00"));
    EXPECT_EQ(p.grupa, QStringLiteral("NAPOJE        3"));
}

TEST(DopiszTowar, KontroleWKolejnosci) {
    struct P {
        void (*zmien)(PolaTowaru&);
        const char16_t* komunikat;
    };
    // Each entry spoils one field of a good form. The way a zero is written decides the message: 0
    // and 0,00 get different texts, both as gross sale price and as net purchase price. Likewise
    // abc counts as a missing quantity, but 5 szt as a wrong one.
    const P przypadki[] = {
        {[](PolaTowaru& p) { p.nazwa.clear(); }, u"Uzupełnij Nazwę wpisywanego towaru"},
        {[](PolaTowaru& p) { p.ilosc = QStringLiteral("abc"); }, u"Uzupełnij Ilość wpisywanego towaru"},
        {[](PolaTowaru& p) { p.ilosc = QStringLiteral("5 szt"); }, u"Błąd wpisania ilości - nie moze być 0 lub litery "},
        {[](PolaTowaru& p) { p.nettoZakupu = QStringLiteral("0"); }, u"Bład wpisania ceny netto zakupu "},
        {[](PolaTowaru& p) { p.bruttoZakupu = QStringLiteral("x"); }, u"Bład wpisania ceny brutto zakupu "},
        {[](PolaTowaru& p) { p.bruttoSprzedazy = QStringLiteral("0"); }, u"Uzupełnij lub popraw cene brutto sprzedaży towaru"},
        {[](PolaTowaru& p) { p.nettoSprzedazy.clear(); }, u"Uzupełnij Cene netto sprzedazy towaru"},
        {[](PolaTowaru& p) { p.vat.clear(); }, u"Uzupełnij Vat wpisywanego towaru"},
        {[](PolaTowaru& p) { p.vat = QStringLiteral("ZW"); }, u" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "},
        {[](PolaTowaru& p) { p.bruttoSprzedazy = QStringLiteral("0,00"); }, u"Wylicz lub uzupełnij cene brutto sprzedaży wpisywanego towaru"},
        {[](PolaTowaru& p) { p.marza.clear(); }, u"Ustal Marże sprzedaży wpisywanego towaru"},
        {[](PolaTowaru& p) { p.grupa = QStringLiteral("Wybierz"); }, u"Przyporządkuj towar do określonej grupy wpisywanego towaru"},
        {[](PolaTowaru& p) { p.nettoZakupu = QStringLiteral("0,00"); }, u"Brak wpisu niezbędnych danych ! "},
    };
    for (const P& c : przypadki) {
        FirmaF s;
        s.folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), QString());
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        KalkulatorDopisania k(s.stan.parametry.StawkiVat);
        PolaTowaru p = Pelne();
        c.zmien(p);
        EXPECT_FALSE(DopiszTowar(s.stan, PlikTowarowy::Towary, p, k, s.dialogi).zapisano);
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
        EXPECT_EQ(s.dialogi.komunikaty()[0], QString::fromUtf16(c.komunikat));
        EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")).isEmpty())
            << s.dialogi.komunikaty()[0].toStdString();
    }
}

TEST(DopiszTowar, RekordIWierszSiatki) {
    FirmaF s;
    // The file starts with a placeholder record that has no number of its own, and the added good
    // still gets number 2.
    s.folder.zapisz(QStringLiteral("F\\bazy\\Pozostale.dta"),
                    QStringLiteral(",\"Brak wpisanych danych\",,\"1\",\"23\",\"1\",\"2\",\"szt\",,,,,,,,,,,\n"));
    KalkulatorDopisania k(s.stan.parametry.StawkiVat);
    PolaTowaru p = Pelne();
    const WynikDopisania w = DopiszTowar(s.stan, PlikTowarowy::Pozostale, p, k, s.dialogi);
    ASSERT_TRUE(w.zapisano);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // The name is stored in capitals and the remarks in their own case, but in both a double quote
    // becomes two apostrophes, since double quotes delimit the fields. Quantity 12 becomes 12,00,
    // while the prices 10 and 12,3 stay as typed. The group and its code are joined into one
    // padded text.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\bazy\\Pozostale.dta"))
                    .endsWith(QStringLiteral(
                        "2,\"KAWA ''ZŁOTA''\",\"NNNN\",\"10\",\"23\",\"12,00\",\"14,15\",\"szt\",\"15-06-2021\","
                        "\"NAPOJE        3\",\"12,3\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT9\","
                        "\"na ''półce''\",\"\"\r\n")));
    EXPECT_EQ(w.wiersz.komorka(KolumnaTowaru::NrKol), QStringLiteral("2"));
    EXPECT_EQ(w.wiersz.komorka(KolumnaTowaru::Marza), QStringLiteral("15"));
    EXPECT_EQ(w.wiersz.komorka(KolumnaTowaru::NettoSprz), QStringLiteral("11,50"));
    // The sort key is the gross price filled with zeros to 8 characters, then the first 10
    // characters of the name. The zeros let texts sort like numbers: 00014,15 comes before
    // 00100,00.
    EXPECT_EQ(w.wiersz.komorka(KolumnaTowaru::SortowanieWg), QStringLiteral("00014,15KAWA ''ZŁO"));
    EXPECT_EQ(k.TrybCeny, 3);
    // The save empties the name for the next good, with the rate at 23 and the group at Wybierz.
    // The checks refuse Wybierz, so a group has to be picked again.
    EXPECT_TRUE(p.nazwa.isEmpty());
    EXPECT_EQ(p.vat, QStringLiteral("23"));
    EXPECT_EQ(p.grupa, QStringLiteral("Wybierz"));
}
