#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/pozycja_utargu.h"
#include "core/formats/remanent.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

TEST(PozycjaUtargu, ZapisIOdczytLiniiZachowujaPostac) {
    FolderTestowy f;
    const QString linie = QStringLiteral(
        "17,\"MĄKA ŻYTNIA TYP 720 W WORKACH PAPIEROWYCH PO 25 KG\",\"8,13\",\"5\",1.5,\"12,50\",\"6,10\",\"01-02-2024\","
        "\"FZ 1/2024\",\"HURTPOL\",\"SPOŻYWCZE     01\",,\"kg\",\"\",\"\"\r\n"
        "\"K\",\"Storno utargu płatne Kartą za poz. od 1 do 1\",\"\",\"\",\"1\",\"-18,75\",\"\",\"05-03-2024\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"\"\r\n");
    const Sciezka plik = f.zapisz(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta"), linie);
    EXPECT_EQ(SciezkaUtargu(f.sciezka() + QStringLiteral("/FIRMA"), QStringLiteral("05-03-2024")), plik);

    const auto odczyt = CzytajUtarg(plik);
    ASSERT_EQ(odczyt.size(), 2u);
    EXPECT_GT(odczyt[0].Nazwa.tekst().size(), 40);  // longer than a receipt line, kept whole
    EXPECT_TRUE(odczyt[0].Rabat.pusty());
    EXPECT_TRUE(odczyt[0].NrKatalogowy.pusty());
    EXPECT_DOUBLE_EQ(LiczbaPolaUtargu(odczyt[0].Ilosc), 1.5);
    EXPECT_EQ(WartoscPozycjiWGroszach(odczyt[0]), 1875);
    EXPECT_EQ(WartoscPozycjiWGroszach(odczyt[1]), -1875);
    EXPECT_EQ(GotowkaDniaWGroszach(odczyt), 0);

    // Appended back unchanged, the lines are the same bytes.
    const Sciezka kopia = f.plik(QStringLiteral("FIRMA\\utarg\\UD06-03-2024.dta"));
    DopiszDoUtargu(kopia, odczyt);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD06-03-2024.dta")),
              f.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta")));
}

TEST(PozycjaUtargu, LiczbyWObuPostaciach) {
    const auto l = CzytajPozycjeUtargu(QByteArray("1,\"a\",,,\"1,5\",12.5,,,,,,,,,\r\n2,\"b\",,,1.5,\"12,50\",,,,,,,,,\r\n"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(LiczbaPolaUtargu(l[0].Ilosc), LiczbaPolaUtargu(l[1].Ilosc));
    EXPECT_DOUBLE_EQ(LiczbaPolaUtargu(l[0].CenaBrutto), LiczbaPolaUtargu(l[1].CenaBrutto));
    EXPECT_TRUE(l[0].CenaNetto.pusty());
}

TEST(PozycjaUtargu, UcietaLiniaToKoniecPliku) {
    try {
        CzytajPozycjeUtargu(QByteArray("1,\"a\",,,\"1\",\"2\",,,,,,,,,\r\n\"U\",\"Kasa dnia poprzedniego\",\"\"\r\n"));
        FAIL();
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
    }
}

TEST(Remanent, IloscWObuPostaciachDajeTeSamaWartosc) {
    FolderTestowy f;
    // The day opening copies "3,00" from the goods file; the stock window writes the bare 3.
    const Sciezka plik = f.zapisz(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM"),
                                  QStringLiteral("\"HURTPOL\",\"CUKIER\",\"3,49\",\"3,00\",\"01-02-2024\",\"SPOŻYWCZE     01\"\n"
                                                 "\"HURTPOL\",\"CUKIER\",\"3,49\",3,\"01-02-2024\",\"SPOŻYWCZE     01\"\n"
                                                 "\"HURTPOL\",\"SÓL\",\"1,20\",3.5,\"01-02-2024\",\"SPOŻYWCZE     01\"\n"));
    EXPECT_EQ(SciezkaRemanentu(f.sciezka() + QStringLiteral("/FIRMA"), QStringLiteral("01-03-2024")), plik);
    const auto linie = CzytajRemanent(plik);
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(WartoscRemanentuWGroszach(linie[0]), 1047);
    EXPECT_EQ(WartoscRemanentuWGroszach(linie[1]), 1047);
    EXPECT_DOUBLE_EQ(IloscRemanentu(linie[2]), 3.5);
    EXPECT_EQ(linie[0].Grupa.tekst(), QStringLiteral("SPOŻYWCZE     01"));

    const QByteArray przed = f.czytajBajty(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM"));
    ZapiszRemanent(plik, linie);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM")), przed);
    EXPECT_FALSE(f.plik(QStringLiteral("FIRMA\\Remanenty\\ReT.REM")).istniejePlik());
}
