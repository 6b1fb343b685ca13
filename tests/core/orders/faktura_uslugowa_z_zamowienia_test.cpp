/*
 * Checks that handing an order over to a service invoice books its lines in the day's takings,
 * cancels them there with one reversal line and lowers the stock. The fixture lays out a goods
 * file and a takings file in a test folder and builds an on-screen order of three lines; its
 * readers parse both files back after the call. A completed hand-over returns the order's number
 * and deposit, while a refused question or a failed write must return nothing and leave the files
 * as they were.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/orders/faktura_uslugowa_z_zamowienia.h"
#include "core/orders/zamowienie.h"
#include "support/zamowienie_testowe.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
namespace K = KolumnaPozycji;

struct Przekazanie : SrodowiskoZamowienia {
    Przekazanie() {
        // A goods file numbered 3, 7, 9: the numbers stay and only the lines' goods fall.
        folder.zapisz("FIRMA\\bazy\\Towary.dta",
                      "3,\"KAWA\",\"HURTPOL\",\"10\",\"23\",\"10,50\",\"12,30\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"\",\"3\",\"\",\"\",\"1\",\"FV 1\",\"A12\",\"Zam_0017/03/002\",\"\"\r\n"
                      "7,\"KAWA\",\"HURTPOL\",\"10\",\"23\",\"4,00\",\"12,30\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"\",\"\",\"\",\"\",\"2\",\"FV 1\",\"A13\",\"\",\"\"\r\n"
                      "9,\"SÓL\",\"KOPALNIA\",\"1\",\"8\",\"5,00\",\"2,00\",\"kg\",\"01-02-2024\",\"SPOZYWCZE    01\",\"\",\"\",\"\",\"\",\"4\",\"FV 3\",\"X1\",\"\",\"\"\r\n");
        QStringList dzien;
        // Ten lines are there beforehand, so the order's three become 11 to 13 and the reversal
        // 14, which the indexes 10 to 13 in the first test rely on.
        for (int i = 1; i <= 10; ++i)
            dzien << QString("\"%1\",\"TOWAR\",\"10\",\"23\",\"1\",\"12,30\",\"8\",\"\",\"\",\"\",\"\",\"\",\"szt\",\"\",\"0\"").arg(i);
        folder.zapisz("FIRMA\\utarg\\UD05-03-2024.dta", dzien.join("\r\n") + "\r\n");
    }
    // An empty nr makes a line that belongs to no goods record: it enters the takings but moves no
    // stock.
    static WierszPozycji W(const QString& nazwa, const QString& ilosc, const QString& brutto, const QString& nr) {
        WierszPozycji w;
        w[K::Nazwa] = nazwa;
        w[K::CenaNetto] = "10,00";
        w[K::Ilosc] = ilosc;
        w[K::Vat] = "23";
        w[K::CBrSprzed] = brutto;
        w[K::CNettoZak] = "10";
        w[K::NrTowaru] = nr;
        return w;
    }
    ZamowienieNaEkranie zamowienie() const {
        ZamowienieNaEkranie z;
        // The leading blank must not come through; the first test expects the number back as 17.
        z.txtNumerKolejnyZamowienia = " 17";
        z.txtZaliczkaKL = "50,00";
        z.pozycje = {W("KAWA", "3", "12,33", "7"), W("SÓL", "1,5", "2,01", "9"), W("USŁUGA", "1", "100,00", "")};
        return z;
    }
    std::optional<ZamowienieDoFaktury> przekaz(const ZapisWieluPlikow::PunktKroku& punkt = {}) {
        // The answer has to be queued before the call, which asks its question while it runs.
        dialogi.odpowiedz(Odpowiedz::Tak);
        return PrzekazZamowienieDoFakturyUslugowej(stan, zamowienie(), dialogi, punkt);
    }
    std::vector<PozycjaUtargu> utarg(const QString& dzien = "05-03-2024") const {
        return CzytajUtarg(folder.plik("FIRMA\\utarg\\UD" + dzien + ".dta"));
    }
    std::vector<Towar> towary() const { return CzytajRekordy<Towar>(folder.czytajBajty("FIRMA\\bazy\\Towary.dta")).rekordy; }
};

}  // namespace

TEST(PrzekazZamowienieDoFakturyUslugowej, UtargStornoITowary) {
    Przekazanie s;
    const std::optional<ZamowienieDoFaktury> z = s.przekaz();
    ASSERT_TRUE(z) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(z->numer, "17");
    EXPECT_EQ(z->zaliczka, "50,00");
    EXPECT_TRUE(s.dialogi.pokazano(" Towary wpisane do utargu dziennego "));
    const std::vector<PozycjaUtargu> u = s.utarg();
    ASSERT_EQ(u.size(), 14u);
    EXPECT_EQ(u[10].Nazwa.tekst(), "KAWA");
    EXPECT_EQ(u[12].Nazwa.tekst(), "USŁUGA");
    EXPECT_EQ(u[13].NrTowaru.tekst(), "Z");
    // The range takes in the reversal's own line: 11 to 13 are the goods and 14 is the reversal
    // itself.
    EXPECT_EQ(u[13].Nazwa.tekst(), "Storno utargu poz.od 11 do 14 z zamówienia Nr 17");
    // 3 × 12,33 = 36,99; 1,5 × 2,01 = 3,015 counts 3,02; 100: the reversal cancels 140,01 exactly.
    EXPECT_EQ(QString::fromLatin1(u[13].CenaBrutto.wartoscBajty().toByteArray()), "-140.01");
    EXPECT_TRUE(u[13].Grupa.jestPusty());
    EXPECT_TRUE(u[13].Rabat.jestPusty());
    const std::vector<Towar> t = s.towary();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Nr.tekst(), "3");
    EXPECT_EQ(t[0].Ilosc.tekst(), "10,50");  // the namesake of KAWA keeps its stock
    EXPECT_EQ(t[0].Uwagi.tekst(), "Zam_0017/03/002");
    EXPECT_EQ(t[1].Nr.tekst(), "7");
    // 4,00 in stock less 3 sold leaves 1,00; record 9 goes from 5,00 by 1,5 to 3,50.
    EXPECT_EQ(t[1].Ilosc.tekst(), "1,00");
    EXPECT_EQ(t[1].DataOstatniejSprzedazy.tekst(), "05-03-2024");
    EXPECT_EQ(t[2].Nr.tekst(), "9");
    EXPECT_EQ(t[2].Ilosc.tekst(), "3,50");
}

TEST(PrzekazZamowienieDoFakturyUslugowej, NowyDzienNieITakBledy) {
    Przekazanie s;
    // The constructor writes no takings for this day, so the file holds just what the hand-over
    // puts there.
    s.stan.data.DataListy = "06-03-2024";
    ASSERT_TRUE(s.przekaz());
    const std::vector<PozycjaUtargu> u = s.utarg("06-03-2024");
    ASSERT_EQ(u.size(), 5u);  // the carry-over line first, counted in the range
    EXPECT_EQ(u.back().Nazwa.tekst(), "Storno utargu poz.od 2 do 5 z zamówienia Nr 17");

    Przekazanie n;
    const auto przed = n.folder.pliki();
    n.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(PrzekazZamowienieDoFakturyUslugowej(n.stan, n.zamowienie(), n.dialogi));
    EXPECT_EQ(n.folder.pliki(), przed);

    for (const char* przeszkoda : {"FIRMA/bazy/Tymcz.dta/x", "FIRMA/utarg/UD05-03-2024T.dta/x"}) {
        Przekazanie b;
        // A folder standing where a temporary file must be written makes that write fail. The
        // listing is taken after it, so the comparison shows only what the hand-over changed.
        QDir().mkpath(b.folder.sciezka() + u'/' + przeszkoda);
        const auto pliki = b.folder.pliki();
        EXPECT_FALSE(b.przekaz()) << przeszkoda;
        EXPECT_EQ(b.folder.pliki(), pliki) << przeszkoda;
        EXPECT_TRUE(b.dialogi.pokazano("Bład nr")) << przeszkoda;
        EXPECT_FALSE(b.dialogi.pokazano(" Towary wpisane do utargu dziennego ")) << przeszkoda;
    }
}
