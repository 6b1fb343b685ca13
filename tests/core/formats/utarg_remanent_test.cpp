/*
 * Tests how sales lines and stocktaking records are read, valued and written. Text goes in through
 * a file or a byte array and becomes records whose fields keep their stored form; these are then
 * valued in whole grosze or written back for a byte comparison. The stocktaking tests also hold
 * the write-once rule, with eight threads after one path. The last test sets two ways of working
 * out a line's value against each other.
 */
#include "core/common/bledy.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/remanent.h"
#include "support/folder_testowy.h"

#include <QDir>
#include <algorithm>
#include <random>
#include <gtest/gtest.h>
#include <thread>

TEST(PozycjaUtargu, ZapisIOdczytLiniiZachowujaPostac) {
    FolderTestowy f;
    // The first line mixes quoted and bare fields: the quantity 1.5 is bare, the price is quoted
    // with a comma, and one empty field has no quotes while the last two have them. The second
    // line is a card payment entered as quantity 1 at -18,75.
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
    EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(odczyt[0].Ilosc, Przecinek::JakKropka), 1.5);
    // 1.5 x 12,50 = 18,75, so 1875 grosze; the card line gives 1 x -18,75 = -1875. Together they
    // leave the 0 expected below as the day's cash.
    EXPECT_EQ(WartoscPozycjiWGroszach(odczyt[0]), 1875);
    EXPECT_EQ(WartoscPozycjiWGroszach(odczyt[1]), -1875);
    EXPECT_EQ(GotowkaDniaWGroszach(odczyt), 0);

    // Appended back unchanged, the lines are the same bytes.
    const Sciezka kopia = f.plik(QStringLiteral("FIRMA\\utarg\\UD06-03-2024.dta"));
    // Equal bytes need records that remember how a field was written: the bare 1.5 must not come
    // back as "1,5", nor the bare empty field as "".
    DopiszDoUtargu(kopia, odczyt);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD06-03-2024.dta")),
              f.czytajBajty(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta")));
}

TEST(PozycjaUtargu, LiczbyWObuPostaciach) {
    // Both records hold quantity 1.5 and price 12.5, but the quoted comma form and the bare point
    // form change places between the two fields.
    const auto l = CzytajPozycjeUtargu(QByteArray("1,\"a\",,,\"1,5\",12.5,,,,,,,,,\r\n2,\"b\",,,1.5,\"12,50\",,,,,,,,,\r\n"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(l[0].Ilosc, Przecinek::JakKropka), LiczbaNaPoczatku(l[1].Ilosc, Przecinek::JakKropka));
    EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(l[0].CenaBrutto, Przecinek::JakKropka), LiczbaNaPoczatku(l[1].CenaBrutto, Przecinek::JakKropka));
    EXPECT_TRUE(l[0].CenaNetto.pusty());
}

TEST(PozycjaUtargu, UcietaLiniaToKoniecPliku) {
    try {
        // The first record is whole; the second has three of its fifteen fields, so the input ends
        // inside it. The call must throw then, rather than return the first record alone.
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
    // 3,49 x 3 = 10,47, so 1047 grosze whether the quantity is the text "3,00" or the bare number
    // 3.
    EXPECT_EQ(WartoscRemanentuWGroszach(linie[0]), 1047);
    EXPECT_EQ(WartoscRemanentuWGroszach(linie[1]), 1047);
    EXPECT_DOUBLE_EQ(IloscRemanentu(linie[2]), 3.5);
    EXPECT_EQ(linie[0].Grupa.tekst(), QStringLiteral("SPOŻYWCZE     01"));

    const QByteArray przed = f.czytajBajty(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM"));
    ZapiszRemanent(plik, linie);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM")), przed);
    // Only the stocktaking file is left in the folder: its temporary file (its own, named after it) is gone.
    EXPECT_EQ(QDir(plik.folder()).entryList(QDir::Files), QStringList{QStringLiteral("Re01-03-2024.REM")});
}

TEST(Remanent, ZapisRazNigdyNieNadpisujeNawetGdyPiszaDwaNaRaz) {
    FolderTestowy f;
    QDir(f.sciezka()).mkpath(QStringLiteral("FIRMA/Remanenty"));
    const QString katalog = f.sciezka() + QStringLiteral("/FIRMA");
    const Sciezka plik = SciezkaRemanentu(katalog, QStringLiteral("01-03-2024"));
    // The number of records and the first field both depend on n, so a file cut short or mixed
    // from two writers cannot equal the bytes expected for one n.
    const auto linie = [](int n) {
        std::vector<Remanent> l(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            l[static_cast<std::size_t>(i)] = Remanent{Item::Tekst(QString::number(n)), Item::Tekst(QStringLiteral("CUKIER")),
                                                      Item::Tekst(QStringLiteral("3,49")), Item::Tekst(QStringLiteral("3,00")),
                                                      Item::Tekst(QStringLiteral("01-02-2024")), Item::Tekst(QString())};
        return l;
    };
    // Writers at once, each with a file of its own length: one of them writes, the file is that one whole.
    std::vector<ZapisRemanentu> wyniki(8);
    {
        std::vector<std::thread> watki;
        // i is captured by value because the loop goes on changing it while the threads run. Each
        // thread stores into its own element of wyniki, sized beforehand, so the results need no
        // lock.
        for (int i = 0; i < 8; ++i)
            watki.emplace_back([&, i] { wyniki[static_cast<std::size_t>(i)] = ZapiszRemanentRaz(plik, linie(200 + i)); });
        // The joins must come before the results are read and before the vector is destroyed:
        // destroying a joinable std::thread ends the program.
        for (auto& w : watki) w.join();
    }
    EXPECT_EQ(std::count(wyniki.begin(), wyniki.end(), ZapisRemanentu::Zapisany), 1);
    EXPECT_EQ(std::count(wyniki.begin(), wyniki.end(), ZapisRemanentu::JuzByl), 7);
    // The winner's index gives its record count: if element 3 is Zapisany, the file must hold the
    // 203 records of that writer.
    const int zwyciezca = 200 + static_cast<int>(std::find(wyniki.begin(), wyniki.end(), ZapisRemanentu::Zapisany) - wyniki.begin());
    const QByteArray tresc = f.czytajBajty(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM"));
    EXPECT_EQ(tresc, ZapiszRekordy(linie(zwyciezca), Ksztalt::WierszNaRekord));
    // Only the date's file stays in the folder.
    EXPECT_EQ(QDir(katalog + QStringLiteral("/Remanenty")).entryList(QDir::Files), QStringList{QStringLiteral("Re01-03-2024.REM")});

    EXPECT_EQ(ZapiszRemanentRaz(plik, linie(1)), ZapisRemanentu::JuzByl);
    EXPECT_EQ(f.czytajBajty(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2024.REM")), tresc);
    EXPECT_EQ(ZapiszRemanentRaz(SciezkaRemanentu(f.sciezka(), QStringLiteral("01-03-2024")), linie(1)),
              ZapisRemanentu::Niemozliwy);  // no Remanenty folder
}

// The value of a line in whole grosze off the digits of its quantity and price, against the rounding of the product
// of their numbers, on quantities and prices of every length, sign and number of decimals, the largest values the
// whole numbers take among them; where it gives nothing, the pair lies outside what it takes.
TEST(PozycjaUtargu, WartoscProstaJakZaokraglenieIloczynu) {
    std::mt19937_64 los(20241218);
    const auto czesci = [](QByteArray tekst) {
        CzesciKwotyProstej k;
        const char* koniec = tekst.constData() + tekst.size();
        EXPECT_EQ(RozlozKwoteProstaOd(tekst.constData(), koniec, k, true), koniec) << tekst.constData();
        return k;
    };
    // miejsc picks the ending: -1 gives "12" without a separator, 0 gives "12," with nothing after
    // it, and 2 gives "12,34". The first digit is random too, so leading zeros occur.
    const auto liczba = [&](int calych, int miejsc) {
        QByteArray t = los() % 4 == 0 ? "-" : "";
        for (int i = 0; i < calych; ++i) t += static_cast<char>('0' + los() % 10);
        if (miejsc >= 0) t += los() % 2 ? ',' : '.';
        for (int i = 0; i < miejsc; ++i) t += static_cast<char>('0' + los() % 10);
        return t;
    };
    int prostych = 0;
    const auto sprawdz = [&](const QByteArray& ilosc, const QByteArray& cena) {
        const std::optional<std::int64_t> prosta = WartoscProstejPozycjiWGroszach(czesci(ilosc), czesci(cena));
        // A pair without a result is passed over, not failed. The count checked at the end keeps
        // the comparison from passing when hardly any pair has given a value.
        if (!prosta) return;
        ++prostych;
        EXPECT_EQ(*prosta, GroszeKwoty(LiczbaNaPoczatku(QByteArrayView(ilosc), Przecinek::JakKropka) * LiczbaNaPoczatku(QByteArrayView(cena), Przecinek::JakKropka)))
            << ilosc.constData() << " x " << cena.constData();
    };
    for (int i = 0; i < 200000; ++i)
        sprawdz(liczba(1 + static_cast<int>(los() % 6), los() % 5 == 0 ? 0 : -1),
                liczba(1 + static_cast<int>(los() % 12), static_cast<int>(los() % 4) - 1));
    // At the edge of what the whole numbers take, and past it.
    const char* brzegowe[][2] = {{"100", "99999999,99"}, {"1", "9999999999,99"}, {"-1", "9999999999,99"},
                                 {"3", "3333333333,33"}, {"7", "1428571428,57"}, {"1000", "999999999"},
                                 {"999999", "99999,99"},  {"0", "123,45"},        {"-0", "5"},
                                 {"1", "10000000000"},    {"2", "5000000000,00"}, {"123456789012345", "1"}};
    // Several of these products end just below the limit tried next: 3 x 3333333333,33 and 7 x
    // 1428571428,57 both make 9999999999,99.
    for (const auto& p : brzegowe) sprawdz(p[0], p[1]);
    // Three separate reasons for giving no value: a price too large, a quantity with a fraction,
    // and a price with three decimals.
    EXPECT_FALSE(WartoscProstejPozycjiWGroszach(czesci("1"), czesci("10000000000")));
    EXPECT_FALSE(WartoscProstejPozycjiWGroszach(czesci("1,5"), czesci("2")));
    EXPECT_FALSE(WartoscProstejPozycjiWGroszach(czesci("2"), czesci("0,125")));
    EXPECT_GT(prostych, 100000);
}
