/*
 * Saves invoices with ZapiszFakture in a firm folder on disk and checks the files one save changes
 * together: invoice, numbering table, goods stock, receipt queue, takings and debts. Faktura() and
 * Linia() give an invoice that can be saved as it stands; a case alters it, saves it through
 * Sprzedaz and reads the files back. Further tests block a step, hold a lock, end the process or
 * cut the power, and expect the whole save or none of it, where needed after the two start-up
 * recovery calls. The stock rewrite is also run on generated files against StanyRekordPoRekordzie,
 * a plain copy made record by record.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/records/dlug.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/goods/pliki_towarowe.h"
#include "core/sales/zapis_faktury.h"
#include "support/dysk_po_awarii.h"
#include "support/proces_testowy.h"
#include "support/pliki_towarowe_testowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QThread>
#include <chrono>
#include <csignal>
#include <map>
#include <random>

namespace {
namespace K = KolumnaPozycji;

// A line of goods `nr` of the goods file: quantity and gross price as the grid holds them.
WierszPozycji Linia(const QString& nr, const QString& nazwa, const QString& ilosc, const QString& cenaBrutto,
                    const QString& nrFaktury = QStringLiteral("FV 1/2024")) {
    // The net and gross values are fixed and do not follow the quantity. Amounts the tests expect
    // in the takings and debts come from quantity times CBrSprzed, so a case that changes either
    // must work out its own total.
    WierszPozycji w;
    w[K::NrKol] = QStringLiteral("1");
    w[K::Nazwa] = nazwa;
    w[K::CenaNetto] = QStringLiteral("10,00");
    w[K::Ilosc] = ilosc;
    w[K::WartNetto] = QStringLiteral("50,00");
    w[K::Vat] = QStringLiteral("23");
    w[K::WartBrutto] = QStringLiteral("61,50");
    w[K::JMiary] = QStringLiteral("szt");
    w[K::CNettoZak] = QStringLiteral("8,00");
    w[K::Marza] = QStringLiteral("25,00");
    w[K::CBrSprzed] = cenaBrutto;
    w[K::DataZakupu] = QStringLiteral("01-02-2024");
    w[K::KodTowaru] = QStringLiteral("K") + nr;
    w[K::PKWiU] = QString();
    w[K::DataSprzed] = QStringLiteral("05-03-2024");
    // This text also chooses the goods file: with "PozSprzedaz" here the line lowers Pozostale
    // instead of Towary.
    w[K::NrFaktZakupu] = nrFaktury;
    w[K::NrKatalogowy] = QString();
    w[K::Dostawca] = QStringLiteral("HURTPOL");
    // The number ties the line to its goods record; the name is not what finds it.
    w[K::NrTowaru] = nr;
    w[K::GrTowaru] = QStringLiteral("SPOZYWCZE    01");
    return w;
}

// The goods invoice of a customer from Kraków, numbered 12 as the window proposed it, sold on the working date.
DaneFaktury Faktura() {
    DaneFaktury f;
    // Number and proposed number are equal, as when the user accepts the proposal. A case that
    // changes one of them alone stands for a number typed by hand.
    f.numer = QStringLiteral(" 12");
    f.numerProponowany = QStringLiteral(" 12");
    f.numerRekorduKlienta = QStringLiteral(" 3");
    f.nazwisko = QStringLiteral("NOWAK SP. Z O.O.");
    f.imie = QStringLiteral("HURTOWNIA");
    f.nip = QStringLiteral("6761234567");
    f.pesel = QStringLiteral("80010112345");
    f.skrot = QStringLiteral("NOWAK");
    f.telefon = QStringLiteral("123456789");
    f.kod = QStringLiteral("30-001");
    f.poczta = QStringLiteral("Kraków");
    f.miejscowosc = QStringLiteral("Kraków");
    f.ulica = QStringLiteral("Długa");
    f.nrDomu = QStringLiteral("5");
    f.typ = QStringLiteral("FSV   ");
    f.rabat = QStringLiteral("0");
    // Nothing paid in advance, so a transfer leaves the full sum owed.
    f.zadatek = QStringLiteral("0");
    f.platnosc = QStringLiteral("Gotowka");
    f.termin = QStringLiteral("05-03-2024");
    f.dataSprzedazy = QStringLiteral("05-03-2024");
    f.dataWystawienia = QStringLiteral("05-03-2024");
    f.waluta = QStringLiteral("PLN");
    f.kodNadaniaNip = f.kodSiedziby = QStringLiteral("PL");
    f.procedura = QStringLiteral("Nie dotyczy   ");
    f.kodGrupy = QStringLiteral("00 - NIE PODLEGA");
    // Two pieces at 150,00 make 300,00, the sum behind the -300 reversals and the 300,00 debts
    // below.
    f.pozycje = {Linia(QStringLiteral("1"), QStringLiteral("KAWA"), QStringLiteral("2"), QStringLiteral("150,00"))};
    return f;
}

struct Sprzedaz : SrodowiskoTestowe {
    // Each object has a firm folder and state of its own, so cases do not see each other's sales.
    Sprzedaz() : SrodowiskoTestowe({.dataListy = "05-03-2024", .fixture = "sprzedaz"}) {
        // "0" stands for no fiscal printer. A case that expects a receipt queue sets "1".
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("0");
    }
    QString czytaj(const QString& p) const { return folder.czytaj("FIRMA\\" + p); }
    WynikZapisuFaktury zapisz(const DaneFaktury& f, RodzajZapisu r = RodzajZapisu::Towarowa) {
        return ZapiszFakture(stan, f, r, dialogi);
    }
    std::vector<PozycjaUtargu> utarg(const QString& dzien = QStringLiteral("05-03-2024")) const {
        // A takings file belongs to one day, and the day is part of its name.
        return CzytajUtarg(folder.plik("FIRMA\\utarg\\UD" + dzien + ".dta"));
    }
    std::vector<Towar> towary(const QString& plik = QStringLiteral("Towary")) const {
        return CzytajTowary(folder.plik("FIRMA\\bazy\\" + plik + ".dta"));
    }
    std::vector<Dlug> dlugi() const {
        const Sciezka p = folder.plik("FIRMA\\dlug\\Dlugi.dta");
        // The fixture has no debts register, so a missing file means no debts here, not an error.
        return p.istniejePlik() ? CzytajDlugi(CzytajPlik(p)).rekordy : std::vector<Dlug>{};
    }
    // Every file of the firm with its bytes.
    std::map<QString, QByteArray> pliki() const { return folder.pliki(); }
};

// Gives the value without its quotes. Where the form in the file matters as well, a test compares
// surowe() instead, which tells "300,00" in quotes from a bare number.
QString Pole(const Item& i) { return i.tekst(); }

}  // namespace

TEST(ZapiszFakture, ZapisujeFaktureNumeracjeStanUtargIDlug) {
    struct Przypadek {
        const char* opis;
        std::function<void(DaneFaktury&, AppState&)> zmiana;
        QString storno;       // item 6 of the reversal line; empty: no reversal
        QString koniecStorna;  // how its name ends
        QString dlug;          // item 11 of the debt; empty: no debt
        bool kolejka;
    };
    // Takings first get the full sale, then a reversal for what did not come in as cash. With 100
    // paid on 300 by transfer the reversal is -200 and the debt 200,00; a card payment is reversed
    // in full but leaves no debt.
    const Przypadek przypadki[] = {
        {"cash", [](DaneFaktury&, AppState&) {}, {}, {}, {}, false},
        {"transfer, nothing paid",
         [](DaneFaktury& f, AppState&) {
             f.platnosc = "Przelew 14 dni";
             f.termin = "19-03-2024";
         },
         "-300", "-przelewem", "300,00", false},
        {"transfer, 100 paid",
         [](DaneFaktury& f, AppState&) {
             f.platnosc = "Przelew 14 dni";
             f.zadatek = "100";
         },
         "-200", "-przelewem", "200,00", false},
        {"card", [](DaneFaktury& f, AppState&) { f.platnosc = "Karta"; }, "-300", "- zapłacono kartą płatniczą", {}, false},
        {"advance payment", [](DaneFaktury& f, AppState&) { f.platnosc = "Przedpłata"; }, "-300", "-przelewem", "300,00",
         false},
        {"FP with a fiscal printer",
         [](DaneFaktury& f, AppState& s) {
             // Both conditions are needed for the queue: this type and a printer port. The last
             // case has the type without the port and must leave no queue file.
             f.typ = "FP      ";
             s.wlasna.PortKasyFiskalnej = "1";
         },
         {}, {}, {}, true},
        {"FP without a fiscal printer", [](DaneFaktury& f, AppState&) { f.typ = "FP      "; }, {}, {}, {}, false},
    };
    for (const auto& p : przypadki) {
        Sprzedaz s;
        DaneFaktury f = Faktura();
        p.zmiana(f, s.stan);
        const WynikZapisuFaktury w = s.zapisz(f);
        // The messages shown are added to the failure text, since a refused save tells its reason
        // there.
        ASSERT_TRUE(w.zapisano) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        // The name is built from the sale's year and month and the number in five digits: 24, 03
        // and 00012.
        EXPECT_EQ(w.plik, "Fs240300012.dat") << p.opis;
        EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Fs240300012.dat") << p.opis;
        EXPECT_EQ(s.stan.klient.PeselKlienta, "80010112345") << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().last(), "Faktura zapisana ") << p.opis;
        // March stood at 11, and the save moves its last number to 12.
        EXPECT_TRUE(s.czytaj("Parametry\\NumS24.dat").contains("3,1,12,\"m\"")) << p.opis;

        const OdczytFaktury faktura = CzytajFakture(s.folder.plik("FIRMA\\Rachunki\\Fs240300012.dat"));
        ASSERT_FALSE(faktura.urwany) << p.opis;
        EXPECT_EQ(Pole(faktura.faktura.naglowek.NumerFaktury), "00012") << p.opis;
        // The number typed with a leading blank, " 3", is stored as a bare number.
        EXPECT_EQ(faktura.faktura.naglowek.NrRekorduKlienta.surowe(), "3") << p.opis;
        ASSERT_EQ(faktura.faktura.pozycje.size(), 1u) << p.opis;

        const auto utarg = s.utarg();
        // The day already holds one line, so a cash sale makes two and a reversal three.
        ASSERT_EQ(utarg.size(), p.storno.isEmpty() ? 2u : 3u) << p.opis;
        // The sold line carries the invoice number with the month after a slash, while the
        // reversal below carries the number alone.
        EXPECT_EQ(Pole(utarg[1].NrKatalogowy), "00012/03") << p.opis;
        // 300,00 zł counted in grosze.
        EXPECT_EQ(WartoscPozycjiWGroszach(utarg[1]), 30000) << p.opis;
        if (!p.storno.isEmpty()) {
            EXPECT_EQ(Pole(utarg[2].NrTowaru), "F") << p.opis;
            EXPECT_EQ(Pole(utarg[2].CenaBrutto), p.storno) << p.opis;
            EXPECT_TRUE(Pole(utarg[2].Nazwa).endsWith(p.koniecStorna)) << p.opis;
            EXPECT_EQ(Pole(utarg[2].NrKatalogowy), "00012") << p.opis;
        }
        const auto dlugi = s.dlugi();
        ASSERT_EQ(dlugi.size(), p.dlug.isEmpty() ? 0u : 1u) << p.opis;
        if (!p.dlug.isEmpty()) {
            EXPECT_EQ(dlugi[0].NrKolejny.surowe(), "1") << p.opis;  // no Dlugi.dta: record 1
            EXPECT_EQ(Pole(dlugi[0].KwotaDlugu), p.dlug) << p.opis;
            // The debt keeps the name of the invoice file, and through it the debt can be traced
            // to its invoice.
            EXPECT_EQ(Pole(dlugi[0].Uwagi), "Fs240300012.dat") << p.opis;
            EXPECT_EQ(Pole(dlugi[0].NrFaktury), "00012") << p.opis;
        }
        const QString kolejka = s.czytaj("paragon\\PF240300012.FAK");
        EXPECT_EQ(!kolejka.isEmpty(), p.kolejka) << p.opis;
        // The queue holds the goods line alone, without the day's opening line or a reversal.
        if (p.kolejka) {
            EXPECT_EQ(CzytajPozycjeUtargu(kolejka.toUtf8()).size(), 1u) << p.opis;
        }
    }
}

TEST(ZapiszFakture, StanTowarowPoSprzedazy) {
    struct Przypadek {
        const char* opis;
        std::vector<WierszPozycji> linie;
        QString plik;
        // Counted from 0: goods number 2 is the record at index 1.
        int rekord;           // the record of that file changed
        QString ilosc;
    };
    // Stock may fall below zero: 2 less 5 is stored as -3,00, not refused. Two lines of the same
    // goods must both count, so 20 less 1,5 and 2 leaves 16,50; working each line out from the old
    // stock would lose one of them.
    const Przypadek przypadki[] = {
        {"stock 2 sold 5", {Linia("2", "HERBATA", "5", "5,40")}, "Towary", 1, "-3,00"},
        {"two lines of one goods lower it twice",
         {Linia("3", "CUKIER", "1,5", "4,20"), Linia("3", "CUKIER", "2", "4,20")}, "Towary", 2, "16,50"},
        {"a PozSprzedaz line lowers the second goods file",
         {Linia("1", "STARY STOL", "1", "123,00", "PozSprzedaz")}, "Pozostale", 0, "3,00"},
    };
    for (const auto& p : przypadki) {
        Sprzedaz s;
        // Both goods files are read before the sale, to have something to compare with after it.
        const auto towaryPrzed = s.towary(), pozostalePrzed = s.towary("Pozostale");
        DaneFaktury f = Faktura();
        f.pozycje = p.linie;
        ASSERT_TRUE(s.zapisz(f).zapisano) << p.opis;
        const auto po = s.towary(p.plik);
        EXPECT_EQ(Pole(po[p.rekord].Ilosc), p.ilosc) << p.opis;
        EXPECT_EQ(Pole(po[p.rekord].DataOstatniejSprzedazy), "05-03-2024") << p.opis;
        // The sale lowers the quantity and sets the date, but this counter in the record has to
        // keep its old raw form.
        EXPECT_EQ(po[p.rekord].IloscSprzedana.surowe(),
                  (p.plik == "Towary" ? towaryPrzed : pozostalePrzed)[p.rekord].IloscSprzedana.surowe())
            << p.opis;
        // The other goods file is not touched.
        if (p.plik == "Towary") EXPECT_EQ(s.czytaj("bazy\\Pozostale.dta").size() > 0, true);
        else EXPECT_EQ(s.towary()[0].Ilosc.surowe(), towaryPrzed[0].Ilosc.surowe()) << p.opis;
    }
}

TEST(ZapiszFakture, DataSprzedazyInnegoMiesiaca) {
    Sprzedaz s;
    // A row is the month, its first number, its last number and a mark. February stands at 3, so 4
    // is the next number there, while March at 11 must not move.
    s.folder.zapisz("FIRMA\\Parametry\\NumS24.dat", "1,1,20,\"m\"\n2,1,3,\"m\"\n3,1,11,\"m\"\n4,0,0,\n5,0,0,\n6,0,0,\n"
                                                    "7,0,0,\n8,0,0,\n9,0,0,\n10,0,0,\n11,0,0,\n12,0,0,\n");
    DaneFaktury f = Faktura();
    f.dataSprzedazy = f.dataWystawienia = "28-02-2024";
    f.numer = f.numerProponowany = " 4";
    ASSERT_TRUE(s.zapisz(f).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    // The file and the counter by the sale date; the takings, their item 14 and the last sale by DataListy.
    EXPECT_TRUE(s.folder.plik("FIRMA\\Rachunki\\Fs240200004.dat").istniejePlik());
    EXPECT_TRUE(s.czytaj("Parametry\\NumS24.dat").contains("2,1,4,\"m\""));
    EXPECT_TRUE(s.czytaj("Parametry\\NumS24.dat").contains("3,1,11,\"m\""));
    const auto utarg = s.utarg();
    ASSERT_EQ(utarg.size(), 2u);
    // Number 4 comes from February's row, yet the month after the slash is 03, that of the working
    // date.
    EXPECT_EQ(Pole(utarg[1].NrKatalogowy), "00004/03");
    EXPECT_EQ(Pole(s.towary()[0].DataOstatniejSprzedazy), "05-03-2024");
}

TEST(ZapiszFakture, BrakUtarguOtwieraDzien) {
    Sprzedaz s;
    // The working date moves on while the invoice keeps the 5th, so the takings file must be
    // chosen by the state and not by the invoice.
    s.stan.data.DataListy = "06-03-2024";
    DaneFaktury f = Faktura();
    ASSERT_TRUE(s.zapisz(f).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
    const auto utarg = s.utarg("06-03-2024");
    ASSERT_EQ(utarg.size(), 2u);
    // The day has no file yet. The save has to start it with the carried-over cash before adding
    // its own line; a file with the sale alone would lack the opening line.
    EXPECT_EQ(Pole(utarg[0].Nazwa), "Kasa dnia poprzedniego");
    EXPECT_EQ(Pole(utarg[1].Nazwa), "KAWA");
}

TEST(ZapiszFakture, NumerWpisany) {
    struct Przypadek {
        const char* opis;
        QString numer;
        bool zapisano;
        QString plik, linia;
    };
    // A typed number may run ahead of the counter, which then jumps from 11 to 15. It may not
    // repeat an existing invoice, exceed five digits or contain a letter, and a refusal leaves the
    // counter at 11.
    const Przypadek przypadki[] = {
        {"15 typed with the counter at 11", "15", true, "Fs240300015.dat", "3,1,15,\"m\""},
        {"a typed number whose invoice exists", "7", false, {}, "3,1,11,\"m\""},
        {"a number above five digits", "100000", false, {}, "3,1,11,\"m\""},
        {"not a number", "12a", false, {}, "3,1,11,\"m\""},
    };
    for (const auto& p : przypadki) {
        Sprzedaz s;
        // Stands for an invoice already issued under number 7. It is written before the snapshot
        // below, so the comparison covers its content too.
        s.folder.zapisz("FIRMA\\Rachunki\\Fs240300007.dat", "\"istniejaca\"\n");
        const auto przed = s.pliki();
        DaneFaktury f = Faktura();
        f.numer = p.numer;
        const WynikZapisuFaktury w = s.zapisz(f);
        EXPECT_EQ(w.zapisano, p.zapisano) << p.opis;
        EXPECT_TRUE(s.czytaj("Parametry\\NumS24.dat").contains(p.linia)) << p.opis;
        if (p.zapisano) {
            EXPECT_EQ(w.plik, p.plik) << p.opis;
            EXPECT_EQ(w.numer, "15") << p.opis;
        } else {
            // The whole folder is compared, so a refusal that had already touched some other file
            // would show.
            EXPECT_EQ(s.pliki(), przed) << p.opis;
            EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana")) << p.opis;
        }
    }
}

TEST(ZapiszFakture, BladKazdegoKrokuZostawiaWszystkiePliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
        QString platnosc;
        QString port;
        QString komunikat;
    };
    // The path ends in /x so that the folder in the way is not empty: it can neither be opened as
    // a file nor be removed or replaced like an empty one. The number after "w lini" differs from
    // step to step, which shows that the intended step failed and not an earlier one.
    const Przypadek przypadki[] = {
        {"the invoice", "FIRMA/Rachunki/Fs240300012T.dat/x", "Gotowka", "0", "Błąd nr 75 w lini 1 "},
        {"the numbering table", "FIRMA/Parametry/NumST24.dat/x", "Gotowka", "0", "Błąd nr 75 w lini 10 "},
        {"the goods file", "FIRMA/bazy/Tymcz.dta/x", "Gotowka", "0", "Błąd nr 75 w lini 50 "},
        {"the receipt queue", "FIRMA/paragon/PF240300012T.FAK/x", "Gotowka", "1", "Błąd nr 75 w lini 6 "},
        {"the receipt queue's file", "FIRMA/paragon/PF240300012.FAK/x", "Gotowka", "1", "Błąd nr 75 w lini 5 "},
        {"the takings", "FIRMA/utarg/UD05-03-2024T.dta/x", "Gotowka", "0", "Błąd nr 75 w lini 72 "},
        {"the debts register", "FIRMA/dlug/DlugiT.dta/x", "Przelew", "0", "Błąd nr 75 w lini 222 "},
    };
    for (const auto& p : przypadki) {
        Sprzedaz s;
        s.stan.wlasna.PortKasyFiskalnej = p.port;
        QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        const auto przed = s.pliki();
        DaneFaktury f = Faktura();
        // The type needed for the receipt queue, used in all cases. The queue steps are reached
        // only where the port is "1", and the debts step only with a transfer.
        f.typ = "FP";
        f.platnosc = p.platnosc;
        EXPECT_FALSE(s.zapisz(f).zapisano) << p.opis;
        // Steps that had succeeded before the failing one must have left no trace either.
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        ASSERT_FALSE(s.dialogi.zapis().empty()) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis().back().tekst.startsWith(p.komunikat)) << p.opis << s.dialogi.zapis().back().tekst.toStdString();
        EXPECT_EQ(s.dialogi.zapis().back().tytul, " Sprawdź prawidłowość zapisu faktury i długów!") << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana")) << p.opis;
        // The state must not name an invoice that was never written.
        EXPECT_TRUE(s.stan.dokument.PlikDokumentu.isEmpty()) << p.opis;
    }
}

TEST(ZapiszFakture, ZajetyPlikTowarowNicNieZapisuje) {
    Sprzedaz s;
    const auto przed = s.pliki();
    {
        BlokadaZapisu inna(s.folder.plik("FIRMA\\bazy\\Towary.dta"));  // another workstation holds it
        EXPECT_FALSE(s.zapisz(Faktura()).zapisano);
    }
    // The lock has ended with its block, so the folder is compared without it.
    EXPECT_EQ(s.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano("jest zajęty do zapisu"));
    EXPECT_FALSE(s.dialogi.pokazano("Faktura zapisana"));
}

TEST(ZapiszFakture, AwariaPoDziennikuKonczySiePrzyStarcie) {
    // The two runs end the process on either side of the journal. Before it, recovery has nothing
    // to finish and the old files stand; after it, recovery must carry the save through to the
    // end.
    for (const bool poDzienniku : {false, true}) {
        Sprzedaz s;
        const auto przed = s.pliki();
        ASSERT_EQ(WProcesie([&] {
                      // The program ends where a crash could end it: before or after the save's journal.
                      Sprzedaz& t = s;
                      DaneFaktury f = Faktura();
                      f.platnosc = "Przelew";
                      // The save calls this function with a step number. _exit leaves at once
                      // without running destructors, so no clean-up of the save gets its turn, as
                      // in a crash. The code 7 tells this end from the normal return of 0.
                      ZapiszFakture(t.stan, f, RodzajZapisu::Towarowa, t.dialogi, [&](int k) {
                          if (k == (poDzienniku ? 3 : 0)) _exit(7);
                      });
                      return 0;
                  }),
                  7);
        DokonczZapisyWieluPlikow(s.folder.sciezka() + "/FIRMA");
        if (!poDzienniku) {
            EXPECT_EQ(s.pliki(), przed);
            continue;
        }
        EXPECT_TRUE(s.folder.plik("FIRMA\\Rachunki\\Fs240300012.dat").istniejePlik());
        EXPECT_TRUE(s.czytaj("Parametry\\NumS24.dat").contains("3,1,12,\"m\""));
        // 10,00 less the 2 sold. The subtraction must appear once: a recovery that worked it out
        // again on a file already replaced would give 6,00.
        EXPECT_EQ(Pole(s.towary()[0].Ilosc), "8,00");
        // The opening line, the goods and the reversal that goes with a transfer.
        EXPECT_EQ(s.utarg().size(), 3u);
        EXPECT_EQ(s.dlugi().size(), 1u);
        // The journal must go once its save is finished, or the next start would find it again.
        EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/DziennikZapisu.dta"));
    }
}

TEST(ZapiszFakture, ZabityWPierwszejFazieNieZostawiaPustychPlikow) {
    // A receipt invoice on credit waits for the debts register another workstation holds, and is killed
    // there: the empty file that held its invoice's name goes at the next start, and nothing else changed.
    Sprzedaz s;
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    const auto przed = s.pliki();
    const QString plikFaktury = s.folder.sciezka() + QStringLiteral("/FIRMA/Rachunki/Fs240300012.dat");
    {
        BlokadaZapisu inna(s.folder.plik("FIRMA\\dlug\\Dlugi.dta"));
        const pid_t pid = fork();
        if (pid == 0) {
            // The child must still be waiting when it is killed. The loop below gives up after
            // 1000 pauses of 10 ms, about ten seconds, well within this minute.
            UstawCzasOczekiwaniaNaPlik(std::chrono::minutes(1));
            DaneFaktury f = Faktura();
            f.typ = "FP";
            f.platnosc = "Przelew";
            ZapiszFakture(s.stan, f, RodzajZapisu::Towarowa, s.dialogi);
            _exit(0);
        }
        // The invoice's name appearing on the disk is the sign that the child has got as far as
        // its first phase.
        for (int i = 0; i < 1000 && !QFile::exists(plikFaktury); ++i) QThread::msleep(10);
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Had the child given up waiting and exited by itself, its own clean-up might have run and
        // the test would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was still waiting";
    }
    ASSERT_TRUE(QFile::exists(plikFaktury));
    // An empty file merely reserves the name; content is not to be there before the save is
    // certain.
    EXPECT_EQ(QFileInfo(plikFaktury).size(), 0);
    // The start-up's recovery of the firm folder.
    DokonczZapisyWieluPlikow(s.folder.sciezka() + "/FIRMA");
    UsunPustePlikiPrzerwanychFaktur(s.folder.sciezka() + "/FIRMA");
    EXPECT_EQ(s.pliki(), przed);
    // The next save takes the same number.
    DaneFaktury f = Faktura();
    // Were the empty file still there, the same number would look taken and this save would be
    // refused.
    f.platnosc = "Przelew";
    ASSERT_TRUE(s.zapisz(f).zapisano);
    EXPECT_TRUE(s.czytaj("Parametry\\NumS24.dat").contains("3,1,12,\"m\""));
}

TEST(ZapiszFakture, PorzadekPoPrzerwanymZapisieUsuwaTylkoPusteNiewydane) {
    // March holds the numbers 1 to 11, February 1 to 57; the table of 2023 is missing.
    const struct {
        const char* plik;
        QByteArray tresc;
        bool zostaje;
    } przypadki[] = {
        {"Rachunki/Fs240300012.dat", {}, false},
        {"Rachunki/fs240300099.DAT", {}, false},
        {"paragon/PF240300012.FAK", {}, false},
        {"Rachunki/Fs230500001.dat", {}, false},
        {"Rachunki/Fs240300011.dat", {}, true},
        {"Rachunki/Fs240200057.dat", {}, true},
        {"Rachunki/Fs240300013.dat", "1,\"x\"\r\n", true},
        {"paragon/PF240300012.RAH", {}, true},
        {"Rachunki/Fs241300012.dat", {}, true},
        {"Rachunki/Ks240300012.dat", {}, true},
    };
    // The files are put down together and cleared by one call, so the ones to keep lie beside the
    // ones to remove.
    Sprzedaz s;
    for (const auto& p : przypadki)
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\") + QString::fromLatin1(p.plik).replace(u'/', u'\\'), p.tresc);
    UsunPustePlikiPrzerwanychFaktur(s.folder.sciezka() + "/FIRMA");
    for (const auto& p : przypadki)
        EXPECT_EQ(QFile::exists(s.folder.sciezka() + QStringLiteral("/FIRMA/") + p.plik), p.zostaje) << p.plik;
}

TEST(ZapiszFakture, FakturaUslugowa) {
    struct Przypadek {
        const char* opis;
        std::function<void(DaneFaktury&)> zmiana;
        std::function<void(const Sprzedaz&)> sprawdz;
    };
    // Turns the goods invoice into a service: one line without a goods number, one piece at
    // 300,00. Without that number no stock record is looked for, and the stock stays at 10,00.
    const auto uslugowa = [] {
        DaneFaktury f = Faktura();
        // This prefix is joined to the tax number in the stored header: PL and 6761234567.
        f.nipSeu = "PL";
        f.typ = "V ";
        f.platnosc = "Gotówka";
        // Empty, not "0" as in the goods invoice, so the cases without an advance also cover a
        // field left blank.
        f.zadatek = QString();
        WierszPozycji l = Linia(QString(), "USŁUGA WG. ZAMÓWIENIA NR 7", "1", "300,00");
        l[K::WartNetto] = "243,90";
        l[K::Marza] = "0";
        l[K::KodTowaru] = QString();
        l[K::GrTowaru] = "Usługi";
        f.pozycje = {l};
        return f;
    };
    // Reads the whole invoice file again, lines included, so the checks see what was stored and
    // not what was passed in.
    const auto naglowek = [](const Sprzedaz& s) {
        return CzytajFakture(s.folder.plik("FIRMA\\Rachunki\\Fs240300012.dat")).faktura;
    };
    const Przypadek przypadki[] = {
        {"PLN keeps the net value in line item 4", [](DaneFaktury&) {},
         [&](const Sprzedaz& s) {
             const PlikFaktury f = naglowek(s);
             EXPECT_EQ(Pole(f.pozycje[0].BlokWaluty), "243,90");
             EXPECT_EQ(Pole(f.naglowek.Nip), "PL6761234567");
             EXPECT_EQ(Pole(f.naglowek.RodzajDokumentu), "1");
             EXPECT_EQ(Pole(f.naglowek.Ulica), "Długa");  // as typed
             EXPECT_EQ(s.utarg().size(), 2u);
             EXPECT_EQ(Pole(s.towary()[0].Ilosc), "10,00");  // no stock
         }},
        {"EUR with VAT in PLN",
         [](DaneFaktury& f) {
             f.waluta = "EUR";
             f.kurs = "4,321";
             f.dataKursu = "04-03-2024";
             // The block is the currency, the rate's date, the rate with four decimals and two
             // digits: EUR, 04-03-2024, 4,3210, 01. With this flag the digits are 01; the next
             // case leaves it off and gets 02.
             f.vatPln = true;
         },
         [&](const Sprzedaz& s) { EXPECT_EQ(Pole(naglowek(s).pozycje[0].BlokWaluty), "EUR04-03-20244,321001"); }},
        {"EUR with VAT in EUR",
         [](DaneFaktury& f) {
             f.waluta = "EUR";
             // Typed with a dot, and stored with a comma.
             f.kurs = "4.3215";
             f.dataKursu = "04-03-2024";
         },
         [&](const Sprzedaz& s) { EXPECT_EQ(Pole(naglowek(s).pozycje[0].BlokWaluty), "EUR04-03-20244,321502"); }},
        {"cash with an advance of 100 on 300", [](DaneFaktury& f) { f.zadatek = "100"; },
         [&](const Sprzedaz& s) {
             // In a cash sale the advance is taken off the takings, 300 less 100, and nothing is
             // owed. With a transfer, in the next case, the reversal is the unpaid 200 and that
             // sum becomes a debt.
             const auto u = s.utarg();
             ASSERT_EQ(u.size(), 3u);
             EXPECT_EQ(Pole(u[2].Nazwa), "Minus wpłacona zadatek ");
             EXPECT_EQ(u[2].CenaBrutto.surowe(), "-100");
             EXPECT_EQ(u[2].Ilosc.surowe(), "1");
             EXPECT_EQ(Pole(u[2].NrTowaru), "U");
             EXPECT_TRUE(s.dlugi().empty());
         }},
        {"transfer with an advance of 100 on 300",
         [](DaneFaktury& f) {
             f.zadatek = "100";
             f.platnosc = "Przelew";
         },
         [&](const Sprzedaz& s) {
             const auto u = s.utarg();
             ASSERT_EQ(u.size(), 3u);
             EXPECT_EQ(u[2].CenaBrutto.surowe(), "-200");
             EXPECT_TRUE(u[2].NrKatalogowy.jestPusty());
             ASSERT_EQ(s.dlugi().size(), 1u);
             // The form depends on the advance: the difference of 300 and 100 is stored as a bare
             // number, while a debt without an advance keeps the quoted text "300,00".
             EXPECT_EQ(s.dlugi()[0].KwotaDlugu.surowe(), "200");  // a number
         }},
        {"transfer without an advance",
         [](DaneFaktury& f) { f.platnosc = "Przelew"; },
         [&](const Sprzedaz& s) {
             ASSERT_EQ(s.dlugi().size(), 1u);
             EXPECT_EQ(s.dlugi()[0].KwotaDlugu.surowe(), "\"300,00\"");
         }},
        {"\"S \" is split payment", [](DaneFaktury& f) { f.typ = "S "; },
         [&](const Sprzedaz& s) { EXPECT_EQ(naglowek(s).naglowek.RodzajDokumentu.surowe(), "6"); }},
        {"\"VK\" is a VAT correction", [](DaneFaktury& f) { f.typ = "VK"; },
         [&](const Sprzedaz& s) { EXPECT_EQ(naglowek(s).naglowek.RodzajDokumentu.surowe(), "8"); }},
        {"a quote in the street", [](DaneFaktury& f) { f.ulica = "3 \"Maja\""; },
         [&](const Sprzedaz& s) { EXPECT_EQ(Pole(naglowek(s).naglowek.Ulica), "3 ''Maja''"); }},
    };
    for (const auto& p : przypadki) {
        // The check functions do not know which case they serve; this adds its name to the
        // failures they report.
        SCOPED_TRACE(p.opis);
        Sprzedaz s;
        DaneFaktury f = uslugowa();
        p.zmiana(f);
        ASSERT_TRUE(s.zapisz(f, RodzajZapisu::Uslugowa).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
        p.sprawdz(s);
    }
}

TEST(ZapiszFakture, KursWalutyFaktury) {
    struct Przypadek {
        const char* opis;
        QString waluta, kurs, data, platnosc;
        bool zapisano;
        QString blok;
    };
    // A foreign rate needs at most four decimals, a value below 10 and a real date, whatever the
    // form of payment; 31-02-2024 is well formed but no day of the calendar. For PLN the typed 4,5
    // is ignored: the block gets 1,0000 and the working date, so a blank rate date is accepted.
    const Przypadek przypadki[] = {
        {"4,321 is stored with four decimals", "EUR", "4,321", "04-03-2024", "Gotowka", true, "EUR04-03-20244,321002"},
        {"a rate of five decimals", "EUR", "4,32155", "04-03-2024", "Gotowka", false, {}},
        {"a rate of 10", "EUR", "10,5", "04-03-2024", "Karta", false, {}},
        {"no rate date, card", "EUR", "4,3215", "", "Karta", false, {}},
        {"a rate date that is no date", "EUR", "4,3215", "31-02-2024", "Gotowka", false, {}},
        {"PLN keeps 1,0000 and takes the working date", "PLN", "4,5", "", "Gotowka", true, "PLN05-03-20241,000002"},
    };
    for (const auto& p : przypadki) {
        Sprzedaz s;
        DaneFaktury f = Faktura();
        f.waluta = p.waluta;
        f.kurs = p.kurs;
        f.dataKursu = p.data;
        f.platnosc = p.platnosc;
        f.telefon = "12";
        const WynikZapisuFaktury w = s.zapisz(f);
        EXPECT_EQ(w.zapisano, p.zapisano) << p.opis;
        // A refusal has to come with its message; a save that failed for another reason would not
        // show this one.
        if (!p.zapisano) {
            EXPECT_TRUE(s.dialogi.pokazano("Faktura w EURO")) << p.opis;
            continue;
        }
        EXPECT_EQ(Pole(CzytajFakture(s.folder.plik("FIRMA\\Rachunki\\Fs240300012.dat")).faktura.pozycje[0].BlokWaluty), p.blok)
            << p.opis;
    }
}

namespace {
// The goods rewrite of a sale as a record-by-record copy: every record read whole in turn, those of goods sold
// written anew, the bytes between them copied. Nothing when the file is cut inside a record.
std::optional<QByteArray> StanyRekordPoRekordzie(const QByteArray& bajty, const std::vector<RuchTowaru>& ruchy,
                                                 const QString& data) {
    // Everything before skopiowane is already in the result, as it was or rewritten. With records
    // at bytes 0, 100 and 200 and the second one sold, the first 100 bytes are copied, the new
    // record is written, skopiowane becomes 200 and the tail follows after the loop.
    QByteArray wynik;
    CzytnikPozycji czytnik(bajty);
    qsizetype skopiowane = 0;
    while (!czytnik.koniec()) {
        const qsizetype od = czytnik.pozycja();
        Towar t;
        // A file that breaks off gives no result at all, even if the goods sold stood before the
        // break.
        if (!RekordCaly<Towar>(CzytajRekord(czytnik, t), czytnik)) return std::nullopt;
        // The moves of one record are gathered first, so that the record is written once however
        // many lines sold it.
        std::vector<const RuchTowaru*> swoje;
        for (const RuchTowaru& r : ruchy)
            if (NumerTowaru(t) == r.nrTowaru) swoje.push_back(&r);
        // Nothing is copied yet: the record stays in the gap that the next rewritten record or the
        // tail takes over byte for byte, odd forms included.
        if (swoje.empty()) continue;
        double ilosc = LiczbaZPozycji(t.Ilosc);
        bool zData = false;
        for (const RuchTowaru* r : swoje) {
            // Rounded after each move and not once at the end, because the order of rounding can
            // decide the last digit. A negative move raises the stock.
            ilosc = KwotaZaokraglona(ilosc - r->ilosc);
            // One move that sets the date is enough, whatever the others say.
            zData = zData || r->dataSprzedazy;
        }
        t.Ilosc = Item::Tekst(FormatujLiczbe(ilosc, u"####0.00"));
        if (zData) t.DataOstatniejSprzedazy = Item::Tekst(data);
        // The gap has to go in before the new record, or the records would change places.
        wynik.append(bajty.constData() + skopiowane, od - skopiowane);
        ZapiszRekord(wynik, t, Ksztalt::WierszNaRekord);
        skopiowane = czytnik.pozycja();
    }
    // Takes in whatever follows the last rewritten record. When none of the goods was found this
    // is the whole input, unchanged.
    wynik.append(bajty.constData() + skopiowane, bajty.size() - skopiowane);
    return wynik;
}

}  // namespace

TEST(StanyTowarowZapisu, KawalkiJakPrzepisanieRekordPoRekordzie) {
    // Generated files, whole and cut at every kind of place, against the record-by-record copy: the same
    // bytes, and the same refusal of a cut record.
    std::mt19937 los(20261219);
    // The fixed seed gives the same 60 files in each run, so a failing case number can be
    // repeated.
    for (int przypadek = 0; przypadek < 60; ++przypadek) {
        QByteArray bajty = PlikTowarowWOsobliwychFormach(los, 1 + static_cast<int>(los() % 12));
        // Every fourth case, 15 in all, is cut to a random length from 0 to one byte less than the
        // whole.
        if (przypadek % 4 == 3) bajty.truncate(static_cast<qsizetype>(los() % static_cast<unsigned>(bajty.size())));
        // One to four moves with numbers from 1 to 14, while a file has at most 12 records: some
        // moves find no goods, and some may hit the same goods twice. Even r gives -0.25, which
        // adds to the stock, and r = 2 does not set the date.
        std::vector<RuchTowaru> ruchy;
        for (int r = 1 + static_cast<int>(los() % 4); r > 0; --r)
            ruchy.push_back({PlikTowarowy::Towary, static_cast<double>(1 + los() % 14), r % 2 ? 1.0 : -0.25, r != 2});
        SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
        s.folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", bajty);
        const std::optional<QByteArray> wzor = StanyRekordPoRekordzie(bajty, ruchy, s.stan.data.DataListy);
        // The bytes go into the failure text in hex, since the file cannot be judged from the case
        // number alone.
        const std::string opis = "case " + std::to_string(przypadek) + ": " + bajty.toHex(' ').toStdString();
        ZapisWieluPlikow zapis;
        try {
            const auto pliki = PrzygotujStanyTowarow(zapis, s.stan, ruchy, s.dialogi);
            ASSERT_TRUE(pliki) << opis;
            // The two ways must agree on refusal too: getting here without a reference result
            // means that a cut record was accepted, and the catch below checks the opposite case.
            ASSERT_TRUE(wzor) << opis;
            const TrescZapisu& t = pliki->at(PlikTowarowy::Towary).tresc;
            EXPECT_EQ(t.razem(), *wzor) << opis;
            // The size is given apart from the joined content, so it has to be checked apart from
            // it.
            EXPECT_EQ(t.rozmiar(), wzor->size()) << opis;
        } catch (const Blad& b) {
            EXPECT_FALSE(wzor) << opis;
            EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku) << opis;
        }
    }
}

TEST(StanyTowarowZapisu, DuzePlikiJakPrzepisanieRekordPoRekordzie) {
    // Files of many records, whose numbers are read in runs on several threads (the largest read by another
    // thread while it is scanned), made of small files in odd forms that read whole, each numbering its records
    // from 1: the goods sold stand in every part of the file, at the edges of the runs too. Whole files, and
    // files cut inside a text of the last record, against the record-by-record copy.
    struct Przypadek {
        const char* opis;
        int rekordow;
        std::vector<double> numery;
        bool uciety;
    };
    // Parts have at most 12 records, numbered anew from 1, so one number turns up all through the
    // file and a case rewrites many records at once. 250 and 1000 therefore match nothing, and the
    // file has to come back as it was.
    const Przypadek przypadki[] = {
        {"one good of every part", 9000, {3}, false},
        {"several goods, one twice", 13000, {1, 5, 5, 12}, false},
        {"numbers no record has", 10000, {250, 1000}, false},
        {"a file read by another thread while it is scanned", 40000, {2, 7}, false},
        {"cut in the last record", 30000, {4, 11}, true},
    };
    std::mt19937 los(20261220);
    const QString data = QStringLiteral("15-03-2024");
    // A part is taken when its items make whole records, with none left over that only the end of a file
    // would drop (blank items), and each of its records whose number a case sells can be sold: its quantity
    // stands where a record has it.
    std::vector<RuchTowaru> kazdy;
    // A part is tested with the numbers of all the cases together, so the same test serves
    // whichever case is being built.
    for (const Przypadek& p : przypadki)
        for (const double nr : p.numery) kazdy.push_back({PlikTowarowy::Towary, nr, 1.0, true});
    const auto cala = [&](const QByteArray& czesc) {
        CzytnikPozycji c(czesc);
        int pozycji = 0;
        // Counts the items by skipping them, without reading records. A count that is not a
        // multiple of the record's length would shift the records of each part joined after this
        // one.
        for (; !c.wyczerpany(); ++pozycji) c.pomin();
        if (pozycji % LiczbaPol<Towar>() != 0) return false;
        try {
            // A trial run of the reference: a quantity it cannot read throws, and the part is
            // turned down here instead of failing in the middle of a large file.
            return StanyRekordPoRekordzie(czesc, kazdy, data).has_value();
        } catch (const Blad&) {
            return false;
        }
    };
    for (const Przypadek& p : przypadki) {
        QByteArray bajty;
        // A part that is turned down does not count. The file may end up to 11 records above the
        // number asked for, as the last part is taken whole.
        for (int rekordow = 0; rekordow < p.rekordow;) {
            const int n = 1 + static_cast<int>(los() % 12);
            QByteArray czesc = PlikTowarowWOsobliwychFormach(los, n);
            while (czesc.endsWith('\r') || czesc.endsWith('\n') || czesc.endsWith('\x1a')) czesc.chop(1);
            // The part's own ending has been stripped, and one line end is put back, so the next
            // part starts a new record and no blank item comes between them.
            czesc += los() % 2 ? "\r\n" : "\n";
            if (!cala(czesc)) continue;
            bajty += czesc;
            rekordow += n;
        }
        // Keeps the last comma, the opening quote and one character after it, so the bytes end
        // inside a quoted text. About half of the whole files get an end-of-file mark instead,
        // which must not be taken for another record.
        if (p.uciety) bajty.truncate(bajty.lastIndexOf(",\"") + 3);
        else if (los() % 2) bajty += '\x1a';
        std::vector<RuchTowaru> ruchy;
        // For the numbers 1, 5, 5, 12 the amounts are -0.25, 1, -0.25 and 1. Goods 5 thus falls by
        // 0.75 in two steps, and its date comes from the first of them alone, as the move at index
        // 2 does not set it.
        for (std::size_t r = 0; r < p.numery.size(); ++r)
            ruchy.push_back({PlikTowarowy::Towary, p.numery[r], r % 2 ? 1.0 : -0.25, r % 3 != 2});
        SrodowiskoTestowe s({.dataListy = data});
        s.folder.zapiszBajty("FIRMA\\bazy\\Towary.dta", bajty);
        const std::optional<QByteArray> wzor = StanyRekordPoRekordzie(bajty, ruchy, data);
        // Checks the reference itself first: if the cut had missed its place, both ways could
        // agree and the refusal would go untested.
        ASSERT_EQ(wzor.has_value(), !p.uciety) << p.opis;
        ZapisWieluPlikow zapis;
        try {
            const auto pliki = PrzygotujStanyTowarow(zapis, s.stan, ruchy, s.dialogi);
            ASSERT_TRUE(pliki) << p.opis;
            ASSERT_TRUE(wzor) << p.opis;
            const PrzepisanyPlikTowarow& pt = pliki->at(PlikTowarowy::Towary);
            // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both files in full on a
            // failure.
            EXPECT_TRUE(pt.tresc.razem() == *wzor) << p.opis;
            EXPECT_EQ(pt.tresc.rozmiar(), wzor->size()) << p.opis;
        } catch (const Blad& b) {
            EXPECT_FALSE(wzor) << p.opis;
            EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku) << p.opis;
        }
    }
}

TEST(ZapiszFakture, PoZanikuZasilaniaZapisCalyStaryLubCalyNowy) {
    // Eight goods invoices (cash, transfer with its debt, card in turn), the power cut after every call of the file
    // system they make: what the disk keeps, put right by the start-up's recovery, is every invoice with its
    // numbering, receipt queue, takings, debt and stock, or none of them; never one that reported success lost.
    Sprzedaz s;
    // The folder before the first invoice is the state at index 0; after i invoices it is the one
    // at index i, nine in all. A cut has to leave one of these and nothing in between.
    std::vector<std::map<QString, QByteArray>> stany{DrzewoPlikow(s.folder.sciezka())};
    // Set up after the first snapshot and before the first save, so the calls of all eight saves
    // are seen.
    DyskPoAwarii dysk(s.folder.sciezka());
    const char* const platnosci[] = {"Gotowka", "Przelew 14 dni", "Karta"};
    for (int i = 0; i < 8; ++i) {
        DaneFaktury f = Faktura();
        // Numbers 12 to 19, one after another, so each save relies on the numbering table left by
        // the one before.
        f.numer = f.numerProponowany = QStringLiteral(" %1").arg(12 + i);
        f.platnosc = QString::fromUtf8(platnosci[i % 3]);
        ASSERT_TRUE(s.zapisz(f).zapisano) << s.dialogi.komunikaty().join("|").toStdString();
        // Marks the point at which this save had reported success. It has to come before the next
        // save begins: from here on a cut may no longer lose the invoice.
        dysk.potwierdzono();
        stany.push_back(DrzewoPlikow(s.folder.sciezka()));
    }
    EXPECT_TRUE(dysk.nieutrwalone().isEmpty()) << dysk.nieutrwalone().join(u'\n').toStdString();
    int ciec = 0;
    // The recovery is run on the root of each disk rebuilt after a cut, with the same two calls in
    // the same order as at start-up.
    const QStringList bledy = SprawdzAwarie(
        dysk, stany,
        [](const QString& korzen) {
            DokonczZapisyWieluPlikow(korzen + QStringLiteral("/FIRMA"));
            UsunPustePlikiPrzerwanychFaktur(korzen + QStringLiteral("/FIRMA"));
        },
        &ciec);
    // More than 30 cuts for each of the eight saves on average. Without this check a run that saw
    // no file system calls would find no errors and pass.
    EXPECT_GT(ciec, 240);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.size() << " cuts:\n" << bledy.mid(0, 10).join(u'\n').toStdString();
}
