/*
 * Exercises the entry of purchase invoice lines, from adding through reading back and saving to
 * deleting, and the handlers that work out net price, gross price and margin from one another.
 * Pola() supplies an accepted line, from which the line tests start. Linie keeps the grid, the VAT
 * rates and the scripted dialogs together, so rows, totals and the selected row carry over between
 * calls within one test. A line has to be added before WczytajPozycje can read the selected row
 * and ZapiszPozycje can write it back. The price tests use no grid and work on the fields alone.
 */
#include "core/purchases/ceny_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "support/dialogi_skryptowe.h"
#include "support/program_testowy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace K = KolumnaZakupu;

// A line every check accepts: 3 at 10 net, bought at 23 %, sold at 8 %.
PolaPozycjiZakupu Pola() {
    // The figures agree with each other: 10 at 23 % is 12,30 gross, a margin of 25 % on 10 gives
    // 12,5, and 8 % on that gives 13,5. Change one of them and the totals expected further down
    // (30 net, 36,9 gross, 6,90 VAT) have to be worked out again.
    PolaPozycjiZakupu p;
    // The double quotes are there on purpose: the stored row has the name in capitals with two
    // apostrophes for each quote.
    p.nazwa = "kawa \"ziarnista\"";
    p.ilosc = "3";
    p.cenaNettoZakupu = "10";
    p.vatZakupu = "23";
    p.cenaBruttoZakupu = "12,30";
    p.vatSprzedazy = "8";
    p.marza = "25";
    p.cenaNettoSprzedazy = "12,5";
    p.cenaBruttoSprzedazy = "13,5";
    p.zapas = "4";
    return p;
}
const NaglowekPozycji kNaglowek{"15-03-2024", "FV 1/03", "HURTPOL"};

struct Linie {
    LiniePozycji linie;
    DialogiSkryptowe dialogi;
    StawkiVat stawki = ZwykleStawkiVat();
    // The fields are taken by value, because DodajPozycje clears the ones it is given after a
    // successful add. The caller's copy stays filled and can be used for another line.
    bool dodaj(PolaPozycjiZakupu p = Pola()) { return DodajPozycje(linie, p, kNaglowek, stawki, dialogi).wykonano; }
};

}  // namespace

// The twelve checks in their order: the ones that stop leave the grid as it was, the others warn and go on.
TEST(DodajPozycje, SprawdzeniaWKolejnosci) {
    // The message list is compared as a whole and in order, so an extra warning fails a case just
    // as a lacking one does. An empty list means that the line went in silently.
    struct Przypadek {
        const char* opis;
        std::function<void(PolaPozycjiZakupu&, NaglowekPozycji&)> zmiana;
        QStringList komunikaty;
        bool dodano;
        PolePozycji fokus;
    };
    // The first case leaves out two things and expects one message, which proves that the invoice
    // number is checked before the name and that the check stops there. The net purchase price is
    // refused as "0" but passes as "0,00". An accepted line sends the focus back to the name,
    // while some refusals name no field at all.
    const Przypadek przypadki[] = {
        {"no invoice number and no name", [](auto& p, auto& n) { n.numerFaktury.clear(); p.nazwa.clear(); },
         {"Zapomniałes wpisac nr Faktury - to ważne!! "}, false, PolePozycji::Brak},
        {"no name", [](auto& p, auto&) { p.nazwa.clear(); }, {"Uzupełnij Nazwę wpisywanego towaru"}, false, PolePozycji::Brak},
        {"quantity no number", [](auto& p, auto&) { p.ilosc = "3a"; }, {"Uzupełnij Ilość wpisywanego towaru"}, false,
         PolePozycji::Ilosc},
        {"net purchase 0", [](auto& p, auto&) { p.cenaNettoZakupu = "0"; },
         {"Uzupełnij Cene netto zakupu wpisywanego towaru"}, false, PolePozycji::CenaNettoZakupu},
        {"net purchase 0,00 passes", [](auto& p, auto&) { p.cenaNettoZakupu = "0,00"; }, {}, true, PolePozycji::Nazwa},
        {"gross purchase empty goes on", [](auto& p, auto&) { p.cenaBruttoZakupu.clear(); },
         {"Popraw Cenę brutto zakupu towaru"}, true, PolePozycji::Nazwa},
        {"net sale 0", [](auto& p, auto&) { p.cenaNettoSprzedazy = "0"; },
         {"Wylicz lub uzupełnij cene netto sprzedaży wpisywanego towaru"}, false, PolePozycji::CenaNettoSprzedazy},
        {"gross sale 0 goes on", [](auto& p, auto&) { p.cenaBruttoSprzedazy = "0"; },
         {"Popraw Cene brutto sprzedazy towaru"}, true, PolePozycji::Nazwa},
        {"no sale rate", [](auto& p, auto&) { p.vatSprzedazy.clear(); },
         {"Uzupełnij Vat wpisywanego towaru(może być 0,zw,np,5,8,23)"}, false, PolePozycji::Brak},
        {"sale rate ZW", [](auto& p, auto&) { p.vatSprzedazy = "ZW"; },
         {" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek "}, false, PolePozycji::Brak},
        {"sale rate 23 with a blank", [](auto& p, auto&) { p.vatSprzedazy = " 23"; }, {}, true, PolePozycji::Nazwa},
        {"purchase rate 7 warned and taken", [](auto& p, auto&) { p.vatZakupu = "7"; },
         {" Wpisana stawka VAT zakupu jest poza zakresu obowiązujących stawek "}, true, PolePozycji::Nazwa},
        {"no margin", [](auto& p, auto&) { p.marza.clear(); }, {"Ustal marże sprzedaży wpisywanego towaru"}, false,
         PolePozycji::Brak},
        {"no group", [](auto& p, auto&) { p.grupa = "Wybierz"; },
         {"Przyporządkuj towar do określonej grupy wpisywanego towaru"}, false, PolePozycji::Brak},
    };
    for (const auto& p : przypadki) {
        // A new grid for each case, so the row count after the call is either 0 or 1 and owes
        // nothing to the case before.
        Linie l;
        PolaPozycjiZakupu pola = Pola();
        NaglowekPozycji n = kNaglowek;
        p.zmiana(pola, n);
        const WynikPozycji w = DodajPozycje(l.linie, pola, n, l.stawki, l.dialogi);
        EXPECT_EQ(w.wykonano, p.dodano) << p.opis;
        // A refused line must not leave a half-filled row behind, whatever the message was.
        EXPECT_EQ(l.linie.wiersze.size(), p.dodano ? 1u : 0u) << p.opis;
        EXPECT_EQ(l.dialogi.komunikaty(), p.komunikaty) << p.opis;
        EXPECT_EQ(w.fokus, p.fokus) << p.opis;
    }
}

TEST(DodajPozycje, WierszISumy) {
    Linie l;
    PolaPozycjiZakupu p = Pola();
    // Called directly and not through dodaj, since the cleared fields of p are looked at below and
    // dodaj would clear its own copy.
    ASSERT_TRUE(DodajPozycje(l.linie, p, kNaglowek, l.stawki, l.dialogi).wykonano);
    const WierszZakupu& r = l.linie.wiersze[0];
    EXPECT_EQ(r[K::Lp], "1");
    EXPECT_EQ(r[K::Nazwa], "KAWA ''ZIARNISTA''");
    // Quantity and sale price are stored with two decimals, but the line values drop trailing
    // zeros: 3 x 10 is "30" and 3 x 12,30 is "36,9".
    EXPECT_EQ(r[K::Ilosc], "3,00");
    EXPECT_EQ(r[K::WartoscNetto], "30");
    EXPECT_EQ(r[K::WartoscBrutto], "36,9");
    EXPECT_EQ(r[K::CenaBruttoSprzedazy], "13,50");
    EXPECT_EQ(r[K::NumerFaktury], "FV 1/03");
    EXPECT_EQ(r[K::Kontrahent], "HURTPOL");
    // The sale rate goes into the packed column marked for the goods record.
    EXPECT_EQ(r[K::Rozszerzenie], " 1 81          4" + QString(50, u' '));
    EXPECT_EQ(l.linie.sumy.brutto, "36,9");
    EXPECT_EQ(l.linie.sumy.netto, "30");
    // 36,9 gross less 30 net leaves 6,9, here written with two decimals unlike the other two
    // totals.
    EXPECT_EQ(l.linie.sumy.vat, "6,90");
    // The selected row counts from 1, while the vector of rows counts from 0: selection 1 is
    // wiersze[0].
    EXPECT_EQ(l.linie.wybrany, 1);
    // The fields are cleared for the next line: the purchase rate back at 23, no sale rate.
    EXPECT_TRUE(p.nazwa.isEmpty());
    EXPECT_TRUE(p.vatSprzedazy.isEmpty());
    EXPECT_EQ(p.vatZakupu, "23");
    EXPECT_EQ(p.jednostka, "szt");

    // The second add starts from fresh fields and the same figures, so each total has to double:
    // 73,8 gross, 60 net and 13,80 VAT.
    ASSERT_TRUE(l.dodaj());
    EXPECT_EQ(l.linie.sumy.brutto, "73,8");
    EXPECT_EQ(l.linie.sumy.netto, "60");
    EXPECT_EQ(l.linie.sumy.vat, "13,80");
}

// A quantity added through the two-decimal pattern, written back as typed; the sale rate stays the line's own.
TEST(ZapiszPozycje, IloscWpisanaIStawkaSprzedazy) {
    Linie l;
    PolaPozycjiZakupu p = Pola();
    // Three decimals show where the rounding happens: 2,006 is stored as 2,01, and the net value
    // is 2,01 x 10 = 20,1, so it follows the rounded quantity and not the typed one.
    p.ilosc = "2,006";
    ASSERT_TRUE(l.dodaj(p));
    EXPECT_EQ(l.linie.wiersze[0][K::Ilosc], "2,01");
    EXPECT_EQ(l.linie.wiersze[0][K::WartoscNetto], "20,1");

    PolaPozycjiZakupu wczytane;
    NaglowekPozycji n;
    // Reads the row that the add left selected and fills both the fields and the invoice header
    // from it.
    WczytajPozycje(l.linie, wczytane, n);
    EXPECT_EQ(wczytane.vatZakupu, "23");
    EXPECT_EQ(wczytane.vatSprzedazy, "8");
    EXPECT_EQ(wczytane.cenaBruttoZakupu, "12,3");
    // The stock comes back with the padding it has in the packed column, right-aligned to ten
    // characters.
    EXPECT_EQ(wczytane.zapas, "         4");
    EXPECT_EQ(n.numerFaktury, "FV 1/03");
    // A decimal point is typed here and a comma is stored. Saving keeps the three decimals, so the
    // net value becomes 2,006 x 10 = 20,06 where the add had 20,1.
    wczytane.ilosc = "2.006";
    ASSERT_TRUE(ZapiszPozycje(l.linie, wczytane, n, l.stawki, l.dialogi).wykonano);
    const WierszZakupu& r = l.linie.wiersze[0];
    EXPECT_EQ(r[K::Ilosc], "2,006");
    EXPECT_EQ(r[K::WartoscNetto], "20,06");
    // These three characters carry the sale rate. Saving must leave them as the add wrote them,
    // although the rest of the line is calculated anew.
    EXPECT_EQ(r[K::Rozszerzenie].mid(2, 3), " 81");
    EXPECT_EQ(l.linie.sumy.netto, "20,06");
    // 23 % of 20,06 is 4,6138, rounded to 4,61, and 20,06 + 4,61 gives the 24,67 gross.
    EXPECT_EQ(l.linie.sumy.vat, "4,61");
    EXPECT_EQ(l.linie.sumy.brutto, "24,67");
}

TEST(ZapiszPozycje, SumaVatZeStawekLinii) {
    Linie l;
    PolaPozycjiZakupu p = Pola();
    ASSERT_TRUE(l.dodaj());
    // Just the rate changes and the gross price stays at 12,30. Gross less net over both lines
    // would still be 73,80 - 60 = 13,80, so the 9,30 expected below can only come from the rates:
    // 6,90 + 2,40.
    p.vatZakupu = "8";
    ASSERT_TRUE(l.dodaj(p));
    // Row 1 is picked and saved unchanged, which is enough to have the totals worked out again
    // over both lines.
    l.linie.wybrany = 1;
    PolaPozycjiZakupu w;
    NaglowekPozycji n;
    WczytajPozycje(l.linie, w, n);
    ASSERT_TRUE(ZapiszPozycje(l.linie, w, n, l.stawki, l.dialogi).wykonano);
    EXPECT_EQ(l.linie.sumy.vat, "9,30");  // 23 % of 30 and 8 % of 30
    EXPECT_EQ(l.linie.sumy.netto, "60,00");
}

TEST(UsunPozycje, JedynaZostajeNumeryNie) {
    Linie l;
    ASSERT_TRUE(l.dodaj());
    // The last remaining line can't be deleted: the call returns false, the row stays and a dialog
    // with its own title is shown.
    EXPECT_FALSE(UsunPozycje(l.linie, l.dialogi));
    EXPECT_EQ(l.linie.wiersze.size(), 1u);
    EXPECT_EQ(l.dialogi.zapis().back().tytul, "Zastanów sie co robisz!");
    ASSERT_TRUE(l.dodaj());
    ASSERT_TRUE(l.dodaj());
    // The middle one of three is removed, so that a line after the gap exists whose number could
    // have moved.
    l.linie.wybrany = 2;
    ASSERT_TRUE(UsunPozycje(l.linie, l.dialogi));
    ASSERT_EQ(l.linie.wiersze.size(), 2u);
    // Line numbers are not closed up after a deletion: the rows now read 1 and 3.
    EXPECT_EQ(l.linie.wiersze[1][K::Lp], "3");
    EXPECT_EQ(l.linie.sumy.brutto, "73,80");
    EXPECT_EQ(l.linie.sumy.vat, "13,80");
    ASSERT_TRUE(l.dodaj());
    EXPECT_EQ(l.linie.wiersze[2][K::Lp], "3");  // the row count: two lines show 3
}

// The price block: each handler's example, with the sale rate where it plays a part.
TEST(CenyZakupu, PrzykladyObliczen) {
    // An empty expected value means that the field is not compared in that case. The net purchase
    // price is the exception and is compared each time.
    struct Przypadek {
        const char* opis;
        std::function<void(PolaPozycjiZakupu&)> ustaw;
        std::function<void(PolaPozycjiZakupu&, Dialogs&)> akcja;
        QString netSprz, brSprz, marza, brZak, netZak;
    };
    // Binds the price mode to EnterMarza, so the margin cases can share the signature of the other
    // handlers.
    const auto marza = [](TrybCeny tryb) {
        return [tryb](PolaPozycjiZakupu& p, Dialogs& d) { EnterMarza(p, tryb, ZwykleStawkiVat(), d); };
    };
    // Worked through: 10 + 25 % = 12,5, and x 1,23 = 15,375, shown as 15,38. With the gross price
    // given, 24,6 / 1,23 = 20 and the typed margin of 99 is left alone. The two buttons go the
    // other way: a net sale price of 100 over a purchase price of 80 gives a margin of 25,00. In
    // the case with the sale at 8, purchase gross uses 23 % (123) and sale gross 8 % (110 x 1,08 =
    // 118,80).
    const Przypadek przypadki[] = {
        {"margin 25 on 10 at 23", [](auto& p) { p.cenaNettoZakupu = "10"; p.vatSprzedazy = "23"; p.marza = "25"; },
         marza(TrybCeny::tcMarza), "12,5", "15,38", "25", {}, "10"},
        {"margin 12,5 acts as typed", [](auto& p) { p.cenaNettoZakupu = "100"; p.vatSprzedazy = "zw"; p.marza = "12,5"; },
         marza(TrybCeny::tcMarza), "112,5", "112,50", "12,5", {}, "100"},
        {"gross given keeps it", [](auto& p) { p.cenaNettoZakupu = "10"; p.vatSprzedazy = "23"; p.marza = "99"; p.cenaBruttoSprzedazy = "24,6"; },
         marza(TrybCeny::tcBrutto), "20", "24,60", "99", {}, "10"},
        {"Enter in the net purchase price",
         [](auto& p) { p.cenaNettoZakupu = "100"; p.vatZakupu = "23"; p.vatSprzedazy.clear(); },
         [](auto& p, Dialogs& d) { EnterCenaNettoZakupu(p, d); }, {}, {}, {}, "123,00", "100"},
        {"Ne", [](auto& p) { p.cenaNettoZakupu = "80"; p.vatSprzedazy = "23"; p.cenaNettoSprzedazy = "100"; },
         [](auto& p, Dialogs& d) { TrybCeny t{}; PrzyciskNetto(p, t, d); }, "100", "123,00", "25,00", {}, "80"},
        {"Br", [](auto& p) { p.cenaNettoZakupu = "80"; p.vatSprzedazy = "23"; p.cenaBruttoSprzedazy = "123"; },
         [](auto& p, Dialogs& d) { TrybCeny t{}; PrzyciskBrutto(p, t, d); }, "100,00", "123", "25,00", {}, "80"},
        {"Ceny Netto Zakup, sale at 8",
         [](auto& p) { p.ilosc = "1"; p.cenaNettoZakupu = "100"; p.vatZakupu = "23"; p.vatSprzedazy = "8"; p.marza = "10"; },
         [](auto& p, Dialogs& d) { PrzeliczWgCenZakupu(p, false, d); }, "110", "118,80", "10", "123", "100"},
        {"Ceny Brutto Zakup",
         [](auto& p) { p.ilosc = "1"; p.cenaBruttoZakupu = "123"; p.vatZakupu = "23"; p.vatSprzedazy = "23"; p.marza = "20"; },
         [](auto& p, Dialogs& d) { PrzeliczWgCenZakupu(p, true, d); }, "120", "147,60", "20", "123", "100"},
    };
    for (const auto& p : przypadki) {
        PolaPozycjiZakupu pola;
        // Both prices are emptied before the case sets its own fields, so what is found in them
        // afterwards came from the case or from the handler.
        pola.cenaNettoSprzedazy.clear();
        pola.cenaBruttoZakupu.clear();
        p.ustaw(pola);
        DialogiSkryptowe d;
        p.akcja(pola, d);
        if (!p.netSprz.isEmpty()) {
            EXPECT_EQ(pola.cenaNettoSprzedazy, p.netSprz) << p.opis;
        }
        if (!p.brSprz.isEmpty()) {
            EXPECT_EQ(pola.cenaBruttoSprzedazy, p.brSprz) << p.opis;
        }
        if (!p.marza.isEmpty()) {
            EXPECT_EQ(pola.marza, p.marza) << p.opis;
        }
        if (!p.brZak.isEmpty()) {
            EXPECT_EQ(pola.cenaBruttoZakupu, p.brZak) << p.opis;
        }
        EXPECT_EQ(pola.cenaNettoZakupu, p.netZak) << p.opis;
    }
}

TEST(CenyZakupu, PrzeliczenieTylkoGdyUdane) {
    PolaPozycjiZakupu p;
    p.ilosc = "1";
    p.cenaNettoZakupu = "100";
    // "zw" stands where the purchase rate is needed as a number. The recalculation gives up,
    // leaves the gross price of 5 untouched and must not report success.
    p.vatZakupu = "zw";
    p.cenaBruttoZakupu = "5";
    DialogiSkryptowe d;
    EXPECT_FALSE(PrzeliczWgCenZakupu(p, false, d));
    EXPECT_EQ(p.cenaBruttoZakupu, "5");
    EXPECT_FALSE(d.pokazano("Przeliczono"));
    EXPECT_TRUE(d.pokazano("Błąd nr  13"));

    // A sale rate the table does not hold empties the margin and asks for the rate.
    PolaPozycjiZakupu q;
    // "ZW" in capitals is not in the table of rates, although "zw" is accepted in the price cases
    // above. The margin is emptied and the focus goes to the sale rate.
    q.cenaNettoZakupu = "10";
    q.vatSprzedazy = "ZW";
    q.marza = "25";
    DialogiSkryptowe d2;
    EXPECT_EQ(EnterMarza(q, TrybCeny::tcMarza, ZwykleStawkiVat(), d2).fokus, PolePozycji::VatSprzedazy);
    EXPECT_TRUE(q.marza.isEmpty());
    EXPECT_EQ(d2.zapis().back().tytul, "Zmień stawkę VAT");
}
