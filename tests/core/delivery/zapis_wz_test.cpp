/*
 * Saves a delivery note from the on-screen form and then checks the files it leaves on disk. A
 * case builds a fresh ZapisWz environment, fills the form through Wz, alters it, calls ZapiszWz
 * and reads the note, goods, debts or numbering table back. Several refused and failed saves are
 * checked by comparing the folder's contents before and after. The form must be opened before it
 * is changed, since opening it proposes the note number that the save then checks or replaces.
 */
#include "core/common/app_state.h"
#include "core/records/dlug.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_wz.h"
#include "core/records/towar.h"
#include "core/delivery/zapis_wz.h"
#include "support/wz_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

namespace {
namespace K = KolumnaPozycji;

struct ZapisWz : SrodowiskoWz {
    // Both readers parse the files afresh from disk, so a check sees what the save wrote and not
    // what the form still holds in memory.
    std::vector<Dlug> dlugi() const { return CzytajDlugi(CzytajPlik(folder.plik("FIRMA\\dlug\\Dlugi.dta"))).rekordy; }
    OdczytWz wz(const QString& nazwa = QStringLiteral("Wz250300012.dat")) const {
        return CzytajWz(folder.plik("FIRMA\\WZ\\" + nazwa));
    }
};

// The note of NOWAK with one line of goods 1, as the window proposed it.
WzNaEkranie Wz(ZapisWz& s) {
    WzNaEkranie wz = s.otworz();
    wz.pozycje = {LiniaWz("1", "2,5", "23", "25,00", "30,75")};
    return wz;
}
}  // namespace

TEST(ZapiszWz, MacierzZapisu) {
    struct Przypadek {
        const char* opis;
        std::function<void(WzNaEkranie&)> zmiana;
        std::function<void(const ZapisWz&, const WynikZapisuWz&)> sprawdz;
    };
    const auto bezDlugu = [](const ZapisWz& s, const WynikZapisuWz&) { EXPECT_TRUE(s.dlugi().empty()); };
    const Przypadek przypadki[] = {
        {"Gotowka writes no debt", [](WzNaEkranie&) {}, bezDlugu},
        {"Gotówka writes no debt", [](WzNaEkranie& wz) { wz.CmbSposobPlatnosci = "Gotówka"; }, bezDlugu},
        {"a transfer writes one debt line with the lines' gross sum",
         [](WzNaEkranie& wz) {
             wz.CmbSposobPlatnosci = "Przelew 14 dni";
             // The debt is the sum of the gross values, 1230,00 + 4,56 = 1234,56.
             wz.pozycje = {LiniaWz("1", "1", "23", "1000,00", "1230,00"), LiniaWz("2", "1", "8", "4,22", "4,56")};
         },
         [](const ZapisWz& s, const WynikZapisuWz&) {
             const auto d = s.dlugi();
             ASSERT_EQ(d.size(), 1u);
             EXPECT_EQ(d[0].KwotaDlugu.tekst(), "1234,56");
             // The decimal comma is also the item separator, so the amount has to be stored as
             // quoted text.
             EXPECT_TRUE(d[0].KwotaDlugu.jestTekstem());
             EXPECT_EQ(d[0].NrFaktury.tekst(), "00012");
             EXPECT_EQ(d[0].DataZakupu.tekst(), "14-03-2025");
             EXPECT_EQ(d[0].Skrot.tekst(), "NOWAK");
             EXPECT_EQ(d[0].Nip.tekst(), "6761234567");
             EXPECT_EQ(s.czytaj("dlug\\Dlugi.dta").count('\n'), 1);  // one line
         }},
        {"a card writes a debt", [](WzNaEkranie& wz) { wz.CmbSposobPlatnosci = "Karta"; },
         [](const ZapisWz& s, const WynikZapisuWz&) { EXPECT_EQ(s.dlugi().size(), 1u); }},
        {"stock 10 less 2,5", [](WzNaEkranie&) {},
         [](const ZapisWz& s, const WynikZapisuWz&) {
             const auto t = s.towary();
             EXPECT_EQ(t[0].Ilosc.tekst(), "7,50");
             EXPECT_EQ(t[0].DataOstatniejSprzedazy.tekst(), "14-03-2025");
             // The sold quantity is a running total: 3,00 is more than the 2,5 sold here.
             EXPECT_EQ(t[0].IloscSprzedana.tekst(), "3,00");
             EXPECT_EQ(t[1].Ilosc.tekst(), "2,00");
         }},
        {"two lines of one goods lower it twice",
         [](WzNaEkranie& wz) { wz.pozycje = {LiniaWz("1", "2"), LiniaWz("1", "3")}; },
         [](const ZapisWz& s, const WynikZapisuWz&) { EXPECT_EQ(s.towary()[0].Ilosc.tekst(), "5,00"); }},
        {"a goods number that is not its position",
         [](WzNaEkranie& wz) { wz.pozycje = {LiniaWz("21", "1")}; },
         [](const ZapisWz& s, const WynikZapisuWz&) {
             const auto t = s.towary();
             // Goods 21 stands at index 4, so the save has to find the record by its number; index
             // 1 stays at 2,00.
             EXPECT_EQ(t[4].Ilosc.tekst(), "6,00");
             EXPECT_EQ(t[1].Ilosc.tekst(), "2,00");
         }},
        {"a name with a double quote",
         [](WzNaEkranie& wz) { wz.txtNazwisko = "FIRMA \"ZŁOTA\""; wz.pozycje[0][K::Nazwa] = "KAWA \"MOCNA\", 1 kg"; },
         [](const ZapisWz& s, const WynikZapisuWz&) {
             // A double quote inside an item would end it early, and the comma after MOCNA would
             // then split the name, so the save writes two apostrophes in its place.
             const OdczytWz o = s.wz();
             EXPECT_FALSE(o.urwany);
             ASSERT_EQ(o.faktura.pozycje.size(), 1u);
             EXPECT_EQ(o.faktura.naglowek.Nazwisko.tekst(), "FIRMA ''ZŁOTA''");
             EXPECT_EQ(o.faktura.pozycje[0].Nazwa.tekst(), "KAWA ''MOCNA'', 1 kg");
         }},
    };
    for (const auto& p : przypadki) {
        ZapisWz s;
        WzNaEkranie wz = Wz(s);
        p.zmiana(wz);
        const WynikZapisuWz w = ZapiszWz(s.stan, wz, s.dialogi);
        ASSERT_TRUE(w.zapisano) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        // The number is shown with a leading blank, while the file name pads it to five digits
        // after year and month: 25, 03, 00012.
        EXPECT_EQ(w.numer, " 12") << p.opis;
        EXPECT_EQ(w.plik, "Wz250300012.dat") << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano("Wz zapisana ")) << p.opis;
        // The row holds month, first number and last number, so the last one for March has moved
        // from 11 to 12.
        EXPECT_TRUE(s.czytaj("Parametry\\NumW25.dat").contains("3,1,12,\"m\"")) << p.opis;
        // A successful save stamps the lines of the form itself; the failure test below expects
        // the old value to remain.
        for (const auto& l : wz.pozycje) EXPECT_EQ(l[K::Marza], "WZ") << p.opis;
        p.sprawdz(s, w);
    }
}

TEST(ZapiszWz, PlikNotyPolePoPolu) {
    ZapisWz s;
    WzNaEkranie wz = Wz(s);
    wz.Option1 = true;
    wz.txtZaliczkaKL = "10,50";
    wz.TxtNrSamochodu = "KR 12345";
    wz.LbMagazyn = "M";
    ASSERT_TRUE(ZapiszWz(s.stan, wz, s.dialogi).zapisano);
    const PlikWz f = s.wz().faktura;
    const NaglowekFaktury& h = f.naglowek;
    EXPECT_EQ(h.NrRekorduKlienta.tekst(), "2");
    EXPECT_TRUE(h.NrRekorduKlienta.jestLiczba());
    EXPECT_TRUE(WzZVat(h));
    EXPECT_TRUE(h.RodzajDokumentu.jestLiczba());
    EXPECT_EQ(h.WplataCzesciowa.tekst(), "10,50");
    EXPECT_TRUE(h.ZnacznikiFaktury.jestPusty());
    EXPECT_EQ(h.PlatnoscITermin.tekst(), "Gotowka         14-03-2025");
    EXPECT_EQ(h.NumerFaktury.tekst(), "00012");
    EXPECT_EQ(h.BlokOdbiorcy.tekst(), "Jan Odbiorca");
    EXPECT_EQ(h.KodyJpk.tekst(), "KR 12345");
    EXPECT_EQ(h.MagazynFaktury.tekst(), "M");
    EXPECT_EQ(f.pozycje[0].ZnacznikPozycji.tekst(), "WZ");
    EXPECT_EQ(f.pozycje[0].NrTowaru.tekst(), "1");
    // Read and written back unchanged, the file keeps its bytes.
    EXPECT_EQ(ZapiszPlikWz(f), s.folder.czytajBajty("FIRMA\\WZ\\Wz250300012.dat"));
}

TEST(ZapiszWz, NumerWpisanyIZajetyWMiedzyczasie) {
    {
        ZapisWz s;
        WzNaEkranie wz = Wz(s);
        // A number typed by hand may jump ahead: the last used is 11, 15 is accepted, and the
        // counter goes straight to 15.
        wz.txtNumerKolejnyFakturySprzedazy = "15";
        const WynikZapisuWz w = ZapiszWz(s.stan, wz, s.dialogi);
        EXPECT_EQ(w.plik, "Wz250300015.dat");
        EXPECT_TRUE(s.czytaj("Parametry\\NumW25.dat").contains("3,1,15,\"m\""));
    }
    {
        ZapisWz s;
        s.folder.zapisz("FIRMA\\WZ\\Wz250300007.dat", "\"istniejaca\"\n");
        const auto przed = s.folder.pliki();
        WzNaEkranie wz = Wz(s);
        wz.txtNumerKolejnyFakturySprzedazy = "7";
        EXPECT_FALSE(ZapiszWz(s.stan, wz, s.dialogi).zapisano);
        EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_FALSE(s.dialogi.pokazano("Wz zapisana "));
    }
    {
        ZapisWz s;
        WzNaEkranie wz = Wz(s);  // the window proposed 12; another note takes it before the save
        // Only the counter is raised and no file 12 is written, so the save has to read the table
        // again instead of relying on the number proposed earlier.
        s.folder.zapisz("FIRMA\\Parametry\\NumW25.dat", s.czytaj("Parametry\\NumW25.dat").replace("3,1,11,", "3,1,12,"));
        const WynikZapisuWz w = ZapiszWz(s.stan, wz, s.dialogi);
        EXPECT_EQ(w.numer, " 13");
        EXPECT_EQ(wz.txtNumerKolejnyFakturySprzedazy, " 13");
        EXPECT_EQ(w.plik, "Wz250300013.dat");
    }
    // A number has to start from 1 and fit the five digits of the file name, so 0 and 100000 fall
    // just outside the range.
    for (const char* zly : {"", "abc", "0", "100000"}) {
        ZapisWz s;
        const auto przed = s.folder.pliki();
        WzNaEkranie wz = Wz(s);
        wz.txtNumerKolejnyFakturySprzedazy = zly;
        EXPECT_FALSE(ZapiszWz(s.stan, wz, s.dialogi).zapisano) << zly;
        EXPECT_EQ(s.folder.pliki(), przed) << zly;
    }
    // The first has an impossible day; the second is a real date in the wrong order, as dd-mm-yyyy
    // is required.
    for (const char* data : {"32-03-2025", "2025-03-14"}) {
        ZapisWz s;
        WzNaEkranie wz = Wz(s);
        wz.txtDataSprzedazy = data;
        EXPECT_FALSE(ZapiszWz(s.stan, wz, s.dialogi).zapisano) << data;
        EXPECT_TRUE(s.dialogi.pokazano("Brak ustalonej daty! ")) << data;
    }
    ZapisWz s;
    WzNaEkranie wz = Wz(s);
    wz.txtTelefon.clear();
    EXPECT_FALSE(ZapiszWz(s.stan, wz, s.dialogi).zapisano);
    EXPECT_TRUE(s.dialogi.pokazano(" telefon do klienta napewno sie przyda !"));
}

TEST(ZapiszWz, BladKazdegoKrokuZostawiaWszystkiePliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"the note", "FIRMA/WZ/Wz250300012T.dat/x", "Błąd nr. 75 w lini 1 "},
        {"the numbering table", "FIRMA/Parametry/NumWT25.dat/x", "Błąd nr. 75 w lini 10 "},
        {"the goods file", "FIRMA/bazy/Tymcz.dta/x", "Błąd nr. 75 w lini 50 "},
        {"the debts register", "FIRMA/dlug/DlugiT.dta/x", "Błąd nr. 75 w lini 222 "},
    };
    for (const auto& p : przypadki) {
        ZapisWz s;
        // The path goes one level below the temporary file's name, which leaves a non-empty folder
        // there that can be neither opened as a file nor simply deleted.
        QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        const auto przed = s.folder.pliki();
        WzNaEkranie wz = Wz(s);
        // Cash writes no debt, so without a transfer the debts step would not be reached and its
        // obstacle would go unnoticed.
        wz.CmbSposobPlatnosci = "Przelew";
        EXPECT_FALSE(ZapiszWz(s.stan, wz, s.dialogi).zapisano) << p.opis;
        // The whole folder must match, so whatever earlier steps had replaced has to be put back
        // and no temporary file may remain.
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        ASSERT_FALSE(s.dialogi.zapis().empty()) << p.opis;
        // The number after "w lini" differs from step to step, which shows that the save stopped
        // at the intended obstacle and not at another.
        EXPECT_TRUE(s.dialogi.zapis().back().tekst.startsWith(p.komunikat))
            << p.opis << s.dialogi.zapis().back().tekst.toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("Wz zapisana ")) << p.opis;
        EXPECT_EQ(wz.pozycje[0][K::Marza], "25") << p.opis;
    }
    ZapisWz s;
    const auto przed = s.folder.pliki();
    {
        BlokadaZapisu inna(s.folder.plik("FIRMA\\bazy\\Towary.dta"));  // another workstation holds it
        WzNaEkranie wz = Wz(s);
        EXPECT_FALSE(ZapiszWz(s.stan, wz, s.dialogi).zapisano);
    }
    // The lock object lives only in the block above, so both snapshots are taken while it does not
    // exist.
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano("Sprzedaż nie zrealizowana !"));
    EXPECT_FALSE(s.dialogi.pokazano("Wz zapisana "));
}
