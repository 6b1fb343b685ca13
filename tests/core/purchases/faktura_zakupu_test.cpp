/*
 * Checks the steps behind entering a purchase invoice: picking the document kind, number and
 * payment term, filling a line from the goods dictionary, correcting the supplier's record,
 * editing the year's number table and summing a supplier's month. Tests of pure functions run
 * tables of cases. The others build a Zakupy environment, act on its s.stan and then read the
 * files back through s.folder. Dialog answers are queued in s.dialogi before the call that
 * consumes them, in the order in which the questions come.
 */
#include "core/common/app_state.h"
#include "core/records/kontrahent.h"
#include "core/formats/plik_danych.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/numeracja_zakupu.h"
#include "core/purchases/obroty_kontrahenta.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// The working date fixes which year's table and which change date the tests expect, so moving it
// means changing the expected values too.
struct Zakupy : SrodowiskoTestowe {
    Zakupy() : SrodowiskoTestowe({.dataListy = "15-03-2024", .fixture = "zakupy"}) {}
};
}  // namespace

TEST(RodzajDokumentu, ZRodzajuKontrahenta) {
    struct Przypadek {
        QString rodzaj, typ, tytul;
        bool rr;
    };
    // Matching is case-sensitive: "r" does not count as "R" and falls, like the empty kind, to the
    // default FZV. That default shares its code with "V" but has another title, so the two cannot
    // be merged. The blank in "MK " keeps the code three characters long.
    const Przypadek przypadki[] = {
        {"R", "VRR", "Faktura zakupu od rolnika", true},
        {"S", "MPP", "Mechanizm platnosci podzielonej", false},
        {"V", "FZV", "Faktura VAT zakupu w kraju ", false},
        {"I", "IMP", "Faktura VAT zakupu z importu ", false},
        {"K", "MK ", "Faktura VAT zakupu metoda kasowa ", false},
        {"r", "FZV", "Faktura  zakupu VAT krajowa", false},
        {"", "FZV", "Faktura  zakupu VAT krajowa", false},
    };
    for (const auto& p : przypadki) {
        const RodzajDokumentuZakupu r = RodzajDokumentu(p.rodzaj);
        EXPECT_EQ(r.typ, p.typ) << p.rodzaj.toStdString();
        EXPECT_EQ(r.tytul, p.tytul) << p.rodzaj.toStdString();
        EXPECT_EQ(r.drukRR, p.rr) << p.rodzaj.toStdString();
    }
}

TEST(ProponowanyNumerZakupu, ZLicznikaLubNowego) {
    Zakupy s;
    // The proposed number comes as text with a leading space, which callers comparing or joining
    // it must expect.
    EXPECT_EQ(ProponowanyNumerZakupu(s.stan, "15-03-2024"), " 42");
    // A missing table of the year is made with every month 0, 0 and proposes 1.
    EXPECT_EQ(ProponowanyNumerZakupu(s.stan, "02-06-2025"), " 1");
    // Merely proposing a number writes the file. Its name carries the last two digits of the year,
    // so 02-06-2025 leads to NumZ25.dat.
    const QString nowa = s.folder.czytaj("FIRMA\\Parametry\\NumZ25.dat");
    EXPECT_TRUE(nowa.startsWith("1,0,0\r\n2,0,0\r\n"));
    EXPECT_TRUE(nowa.endsWith("12,0,0\r\n"));
}

TEST(TerminPlatnosciZakupu, DniZFormyPlatnosci) {
    struct Przypadek {
        QString sposob, termin, dni;
    };
    // The days are the number found in the payment text, with or without a space before it, and
    // trailing blanks do not matter. From 25-12-2023, 14 days cross the year end to 08-01-2024,
    // and 120 days pass 29 February 2024 to reach 23-04-2024. Without digits the term is 0 days,
    // the invoice date itself.
    const Przypadek przypadki[] = {
        {"Przelew 14 dni", "08-01-2024", " 14"},
        {"przelew 45 dni", "08-02-2024", " 45"},
        {"Przelew 120 dni", "23-04-2024", " 120"},
        {"Przelew 3 dni   ", "28-12-2023", " 3"},
        {"Przelew7", "01-01-2024", " 7"},
        {"Przelew", "25-12-2023", " 0"},
        {"Gotowka         ", "25-12-2023", " 0"},
        {"Kompensata", "25-12-2023", " 0"},
    };
    for (const auto& p : przypadki) {
        const auto t = TerminPlatnosciZakupu("25-12-2023", p.sposob);
        ASSERT_TRUE(t) << p.sposob.toStdString();
        EXPECT_EQ(t->termin, p.termin) << p.sposob.toStdString();
        EXPECT_EQ(t->dni, p.dni) << p.sposob.toStdString();
    }
    // A date that does not exist gives no result at all, so callers must test the optional before
    // using it.
    EXPECT_FALSE(TerminPlatnosciZakupu("32-12-2023", "Przelew 14 dni"));
}

TEST(WpisSlownikaTowarow, PolaNaSwoichMiejscach) {
    Towar t;
    // The entry is one line of fixed-width columns parted by tabs: 40 for the name, 15 for the
    // code, 8 for the net price, 2 for the rate, 8 for the quantity, 8 for the gross price, 3 for
    // the unit and 15 for the group, with 4 left after the last tab. With the 8 tabs that makes
    // 111.
    t.Nr = Item::Liczba(12);
    t.Nazwa = Item::Tekst(QString(50, u'N'));
    t.KodTowaru = Item::Tekst("K-1");
    t.CenaNettoZakupu = Item::Tekst("8,00");
    t.StawkaVat = Item::Tekst("8");
    t.Ilosc = Item::Tekst("12,00");
    t.CenaBruttoSprzedazy = Item::Tekst("12,96");
    t.JednostkaMiary = Item::Tekst("szt");
    t.Grupa = Item::Tekst("SPOZYWCZE    01");
    const QString w = WpisSlownikaTowarow(t);
    ASSERT_EQ(w.size(), 111);
    // The positions are counted from 1, hence the minus one.
    for (int tab : {41, 57, 66, 69, 78, 87, 91, 107}) EXPECT_EQ(w[tab - 1], u'\t') << tab;
    PolaPozycjiZakupu p;
    // Reading back cuts the line by those same columns, so writer and reader must change together.
    // Name, code and prices keep their padding, while the quantity comes back without it.
    WybierzZeSlownika(w, p);
    EXPECT_EQ(p.nazwa, QString(40, u'N'));
    EXPECT_EQ(p.kodTowaru, "K-1" + QString(12, u' '));
    EXPECT_EQ(p.cenaNettoZakupu, "    8,00");
    EXPECT_EQ(p.vatSprzedazy, "8 ");
    EXPECT_EQ(p.ilosc, "12,00");
    EXPECT_EQ(p.cenaBruttoSprzedazy, "   12,96");
    EXPECT_EQ(p.jednostka, "szt");
    EXPECT_EQ(p.grupa, "SPOZYWCZE    01");
    // Polish letters stand as themselves; a long right-aligned field keeps its last characters.
    t.Nazwa = Item::Tekst(QStringLiteral("Łódź żółta"));
    t.CenaNettoZakupu = Item::Tekst("1234567,89");
    WybierzZeSlownika(WpisSlownikaTowarow(t), p);
    // Width is counted in characters, not bytes: ten letters and 30 blanks fill the 40 columns.
    EXPECT_EQ(p.nazwa, QStringLiteral("Łódź żółta") + QString(30, u' '));
    // Ten characters do not fit in eight columns, so the leading "12" is lost.
    EXPECT_EQ(p.cenaNettoZakupu, "34567,89");
    // A short typed text: the name only, the other fields empty.
    WybierzZeSlownika("CUKIER", p);
    EXPECT_EQ(p.nazwa, "CUKIER");
    // p still held the price and group of the previous entry, so these checks prove that a short
    // text clears the old values.
    EXPECT_TRUE(p.cenaNettoZakupu.isEmpty());
    EXPECT_TRUE(p.grupa.isEmpty());
}

TEST(TabelaGrup, PozniejszaGrupaTejSamejNazwy) {
    Zakupy s;
    const TabelaGrup t = CzytajTabeleGrup(s.stan);
    ASSERT_EQ(t.size(), 4u);
    // The key is the group name padded to 13 characters; the bare "CHEMIA" below is not found.
    EXPECT_EQ(KodGrupyZTabeli(t, "SPOZYWCZE    "), "07");
    EXPECT_EQ(KodGrupyZTabeli(t, "CHEMIA       "), "02");
    EXPECT_FALSE(KodGrupyZTabeli(t, "CHEMIA"));
}

TEST(PoprawKontrahenta, TylkoRekordONazwieINipie) {
    Zakupy s;
    // The whole file is kept as bytes, so that a refused correction is shown to leave it
    // unchanged.
    const QByteArray przed = s.folder.czytajBajty("FIRMA\\kontrah\\kontrah.dta");
    DaneKontrahentaZakupu d{"Hurtpol S.A.", "", "00-950", "Warszawa", "WARSZAWA", "Nowa", "1", "", "5260250995", "PL", "hp",
                            "", "PLN"};
    EXPECT_FALSE(PoprawKontrahenta(s.stan, d, s.dialogi));  // the name was edited: no record matches
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\kontrah\\kontrah.dta"), przed);
    EXPECT_FALSE(s.dialogi.pokazano("Poprawiono"));

    // With the stored name back, the same data finds its record, and the new street and change
    // date are written.
    d.nazwa = "Hurtpol";
    EXPECT_TRUE(PoprawKontrahenta(s.stan, d, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Poprawiono ");
    // The short name was given as "hp" and reaches the state in capitals.
    EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, "HP");
    const auto k = CzytajKontrahentow(s.folder.plik("FIRMA\\kontrah\\kontrah.dta")).rekordy;
    EXPECT_EQ(k[0].Ulica.tekst(), "Nowa");
    EXPECT_EQ(k[0].DataZmiany.tekst(), "15-03-2024");
    EXPECT_EQ(k[1].Nazwa.tekst(), "Kowalski");  // the other record as it was
}

TEST(NumeracjaFakturZakupu, NowaTabelaWpisyIZapis) {
    Zakupy s;
    // The editor takes its year from this date, so it must be set before opening; opening then
    // creates the table of 2025.
    s.stan.data.DataListy = "10-01-2025";
    SiatkaNumeracji g = OtworzEdytorNumeracji(s.stan, OpisNumeracjiFakturZakupu(), s.dialogi);
    ASSERT_TRUE(g.wczytana);
    EXPECT_EQ(TytulEdytoraNumeracji(OpisNumeracjiFakturZakupu(), g), "Numeracja faktur zakupu w 2025r.");
    EXPECT_EQ(g.wiersze[9].nazwa, "Pazdziernik");
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZ25.dat").startsWith("1,0,0\r\n"));
    // Row and column of the cell count from 1 while wiersze counts from 0, so cell 3, 3 is the
    // last number of March, in wiersze[2].
    s.dialogi.wpisz("12abc");
    EXPECT_FALSE(ZmienKomorkeNumeracji(g, OpisNumeracjiFakturZakupu(), 3, 3, s.dialogi));
    EXPECT_EQ(g.wiersze[2].koniec, "0");
    s.dialogi.wpisz("99");
    EXPECT_TRUE(ZmienKomorkeNumeracji(g, OpisNumeracjiFakturZakupu(), 3, 3, s.dialogi));
    // A purchase saved meanwhile took March's number 1: the save asks, and No keeps it.
    s.folder.zapisz("FIRMA\\Parametry\\NumZ25.dat", QString(s.folder.czytaj("FIRMA\\Parametry\\NumZ25.dat")).replace("3,0,0", "3,1,1"));
    s.dialogi.wyczysc();
    // The first answer confirms the save, the second refuses to overwrite the number taken
    // meanwhile.
    s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, OpisNumeracjiFakturZakupu(), s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty().value(0), "Czy chcesz dokonać zmian w numeracji faktur zakupu ?");
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZ25.dat").contains("3,1,1\r\n"));
    s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(ZapiszEdytorNumeracji(g, OpisNumeracjiFakturZakupu(), s.dialogi));
    // The refused save left the grid intact. Agreeing now writes its March row, first number 0 as
    // opened and last number 99 as typed, over the 1,1 in the file.
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZ25.dat").contains("3,0,99\r\n"));
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Zmiany zapisane");
}

TEST(ObrotyKontrahenta, SumaMiesiacaDostawcy) {
    Zakupy s;
    // The row 2,1,4 says that February's invoices run from 1 to 4, which bounds the files to be
    // read.
    s.folder.zapisz("FIRMA\\Parametry\\NumZ24.dat",
                    "1,0,0\n2,1,4\n3,0,0\n4,0,0\n5,0,0\n6,0,0\n7,0,0\n8,0,0\n9,0,0\n10,0,0\n11,0,0\n12,0,0\n");
    // Writes one invoice of February 2024: the tenth header field is the supplier's short name, by
    // which invoices are chosen, and the sixth field of a line is the gross value that is summed.
    const auto faktura = [&](int nr, const QString& skrot, const QStringList& brutto) {
        QString t = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"" + skrot + "\",\"V\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
        for (const QString& b : brutto)
            t += "\"X\",\"1\",\"1\",\"1\",\"23\",\"" + b + "\",\"Towar\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
        s.folder.zapisz("FIRMA\\Faktury\\Fz2402" + QString::number(nr).rightJustified(5, u'0') + ".dat", t);
    };
    faktura(1, "HURTPOL", {"100000,00", "23456,78"});
    faktura(2, "INNY", {"5"});
    faktura(4, "HURTPOL", {"0,5"});  // number 3 is missing
    // 100000,00 + 23456,78 + 0,5 = 123457,28; the gap at number 3 is passed over and INNY's
    // invoice is left out.
    EXPECT_EQ(ObrotyKontrahenta(s.stan, "02", "2024", "HURTPOL"), "123457,28");
    EXPECT_EQ(ObrotyKontrahenta(s.stan, "2", "2024", "HURTPOL"), "123457,28");
    EXPECT_EQ(ObrotyKontrahenta(s.stan, " 2 ", "24", "INNY"), "5");
    // A month without invoices is a valid "0", unlike the bad periods below, which give no result.
    EXPECT_EQ(ObrotyKontrahenta(s.stan, "03", "2024", "HURTPOL"), "0");
    for (const auto& [m, r] : {std::pair{"13", "2024"}, {"2a", "2024"}, {"02", "20x4"}, {"02", "2023"}})
        EXPECT_FALSE(ObrotyKontrahenta(s.stan, m, r, "HURTPOL")) << m << ' ' << r;
    // One gross value that is no number voids the whole sum instead of counting as 0.
    faktura(2, "HURTPOL", {"abc"});
    EXPECT_FALSE(ObrotyKontrahenta(s.stan, "02", "2024", "HURTPOL"));
}
