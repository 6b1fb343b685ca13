/*
 * Covers the daily purchase report: loading one day's file, checking a typed date, deleting a
 * position and printing two reports. The Raport fixture writes the file of 15-03-2024, whose name
 * is made of the date, and the tests read it back through WczytajDzienZakupow. Its rows and total
 * are what the printing functions take, so a day has to be loaded before it is printed. Deletion
 * works on the file itself, which is why the day is loaded again to see the result.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/purchases/raport_dzienny_zakupu.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
namespace K = KolumnaRaportu;

// A register line: name, rate, quantity, net purchase price, gross sale price.
QString Linia(const QString& nazwa, const QString& vat, const QString& ilosc, const QString& netto, const QString& brutto) {
    // The order in the file differs from the parameters: the gross sale price stands before the
    // net purchase price, and the net price is repeated in the last field. The first field is 66
    // blanks.
    return "\"" + QString(66, u' ') + "\",\"" + nazwa + "\",\"1\",\"" + vat + "\",\"" + ilosc + "\",\"" + brutto + "\",\"" +
           netto + "\",\"01-03-2024\",\"FV 1\",\"HURTPOL\",\"SPOZYWCZE    01\",\"K1\",\"szt\",\"10.11\",\"" + netto + "\"\n";
}

struct Raport : SrodowiskoTestowe {
    Raport() : SrodowiskoTestowe({.dataListy = "15-03-2024", .fixture = "zakupy"}) {
        folder.zapisz("FIRMA\\zk\\ZK15032024.dta", Linia("MĄKA", "Zw", "2,5", "10", "10") +
                                                     Linia("KAWA ZIARNISTA PALONA Z DALEKICH KRAJÓW ŚWIATA", "23", "3", "10", "15,5") +
                                                     Linia("CUKIER", "8", "1", "3,33", "4,2"));
    }
};

QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture("wydruki/" + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

}  // namespace

TEST(WczytajDzienZakupow, CenyBruttoWartosciISuma) {
    Raport s;
    const DzienZakupow d = WczytajDzienZakupow(s.stan, QDate(2024, 3, 15));
    // Worked through: 10 without VAT x 2,5 = 25, then 10 x 1,23 = 12,3 and x 3 = 36,9, then 3,33 x
    // 1,08 = 3,5964, rounded to 3,6. Together that is 65,50.
    ASSERT_EQ(d.wiersze.size(), 3u);
    EXPECT_EQ(d.wiersze[0][K::Brutto], "10");  // "Zw" adds no VAT
    EXPECT_EQ(d.wiersze[0][K::WartoscBrutto], "25");
    EXPECT_EQ(d.wiersze[1][K::Brutto], "12,3");
    EXPECT_EQ(d.wiersze[1][K::WartoscBrutto], "36,9");
    EXPECT_EQ(d.wiersze[2][K::Brutto], "3,6");
    EXPECT_EQ(d.wiersze[2][K::Rodzaj], "10.11");
    EXPECT_EQ(d.razem, "65,50");

    EXPECT_TRUE(WczytajDzienZakupow(s.stan, QDate(2024, 3, 16)).brakPliku);
    EXPECT_TRUE(WczytajDzienZakupow(s.stan, QDate()).brakPliku);  // 31-02: no such day, no file
    // The quantity "x" in the second line stops the load. The first row is kept, the total stays
    // empty, and bladTowaru holds the first field of the bad line, hence the 66 blanks.
    s.folder.zapisz("FIRMA\\zk\\ZK16032024.dta", Linia("A", "23", "1", "2", "3") + Linia("B", "23", "x", "2", "3"));
    const DzienZakupow z = WczytajDzienZakupow(s.stan, QDate(2024, 3, 16));
    EXPECT_EQ(z.wiersze.size(), 1u);
    EXPECT_EQ(z.bladTowaru, QString(66, u' '));
    EXPECT_TRUE(z.razem.isEmpty());
}

TEST(SprawdzDzienZakupow, DatyJakoTeksty) {
    // The result has three forms: the typed text when it is accepted, the given default when the
    // text is one character short, and nothing when a part is out of range. Day, month and year
    // are checked separately, so 31-02-2020 passes. The years 2005 and 2050 are the outermost
    // accepted ones.
    struct Przypadek {
        QString tekst;
        std::optional<QString> wynik;
        QStringList komunikaty;
    };
    const Przypadek przypadki[] = {
        {"31-02-2020", "31-02-2020", {}},
        {"1-03-2024", "15-03-2024", {"źle wpisana data "}},
        {"01-03-2004", std::nullopt, {"źle wpisana data - rok"}},
        {"01-03-2051", std::nullopt, {"źle wpisana data - rok"}},
        {"01-03-2005", "01-03-2005", {}},
        {"01-03-2050", "01-03-2050", {}},
        {"00-03-2024", std::nullopt, {"źle wpisana data - dzień"}},
        {"32-03-2024", std::nullopt, {"źle wpisana data - dzień"}},
        {"3a-03-2024", std::nullopt, {"źle wpisana data - dzień"}},
        {"01-00-2024", std::nullopt, {"źle wpisana data - miesiac"}},
        {"01-13-2024", std::nullopt, {"źle wpisana data - miesiac"}},
    };
    for (const auto& p : przypadki) {
        DialogiSkryptowe d;
        EXPECT_EQ(SprawdzDzienZakupow(p.tekst, "15-03-2024", d), p.wynik) << p.tekst.toStdString();
        EXPECT_EQ(d.komunikaty(), p.komunikaty) << p.tekst.toStdString();
    }
}

TEST(UsunPozycjeZakupu, PytaIUsuwaZDniaWczytanego) {
    Raport s;
    const QDate dzien(2024, 3, 15);
    // One refusal is scripted. The second call below finds no scripted answer and goes ahead with
    // the deletion.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(UsunPozycjeZakupu(s.stan, dzien, 2, "KAWA", s.dialogi));
    EXPECT_EQ(WczytajDzienZakupow(s.stan, dzien).wiersze.size(), 3u);
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Czy usunąć pozycję nr 2 KAWA z zakupów dnia 15-03-2024 ?");
    EXPECT_TRUE(UsunPozycjeZakupu(s.stan, dzien, 2, "KAWA", s.dialogi));
    const DzienZakupow d = WczytajDzienZakupow(s.stan, dzien);
    ASSERT_EQ(d.wiersze.size(), 2u);
    EXPECT_EQ(d.wiersze[1][K::Nazwa], "CUKIER");
    // The working copy used for the deletion must not stay behind beside the day's file.
    EXPECT_FALSE(s.folder.plik("FIRMA\\zk\\ZKT15032024.dta").istniejePlik());
    EXPECT_FALSE(UsunPozycjeZakupu(s.stan, dzien, 0, "", s.dialogi));  // the heading row: nothing
    s.dialogi.wyczysc();
    // A day without a file gives a message, and the attempt must not create the file.
    EXPECT_FALSE(UsunPozycjeZakupu(s.stan, QDate(2024, 3, 16), 1, "A", s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Brak zakupów z dnia 16-03-2024"});
    EXPECT_FALSE(s.folder.plik("FIRMA\\zk\\ZK16032024.dta").istniejePlik());
}

TEST(DrukujZakupDzienny, RaportyNZiBS) {
    Raport s;
    s.stan.druk.MarginesWydruku = "  ";
    const DzienZakupow d = WczytajDzienZakupow(s.stan, QDate(2024, 3, 15));
    ASSERT_TRUE(DrukujZakupDzienny(s.stan, d.wiersze, d.razem, "15-03-2024", s.uslugi));
    EXPECT_EQ(s.wydruk.linie.join(u'\n') + u'\n', Oczekiwany("zakup_dzienny_nz.txt"));
    EXPECT_TRUE(s.wydruk.zakonczony);
    // The test printer keeps adding to its list, so the lines of the first report are dropped
    // before the second is compared.
    s.wydruk.linie.clear();
    ASSERT_TRUE(DrukujRaportPrzyjeciaBS(s.stan, d.wiersze, "15-03-2024", s.uslugi));
    EXPECT_EQ(s.wydruk.linie.join(u'\n') + u'\n', Oczekiwany("zakup_dzienny_bs.txt"));
    // Declining the printer has to stop the report before its first line.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    s.wydruk.linie.clear();
    EXPECT_FALSE(DrukujZakupDzienny(s.stan, d.wiersze, d.razem, "15-03-2024", s.uslugi));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
}
