/*
 * Turns marked takings rows into a cash voucher of kind KP or KW and checks how it is saved,
 * listed with its parties and printed. Rows built by Wiersz go through DokumentZZaznaczonych,
 * which gives the kind, the offered number and the two sides of each line; that document and the
 * typed fields then go to ZapiszKPKW or LinieKPKW. The Kasa fixture keeps the numbers to offer in
 * its state and the last used ones in counter files, one behind.
 */
#include "core/fiscal/dokument_kasowy.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "support/klienci_testowi.h"
#include "support/srodowisko_testowe.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A marked takings row of a name, gross price and value.
WierszRaportuDziennego Wiersz(int nr, const char* nazwa, const char* cena, const char* ilosc, const char* wartosc) {
    WierszRaportuDziennego w;
    w.k = KomorkiUtargu{QString::number(nr), QString::fromUtf8(nazwa), QString(), QString(), QString::fromUtf8(cena),
                        QString::fromUtf8(ilosc), QString::fromUtf8(wartosc)};
    w.zaznaczony = true;
    w.wartoscGrosze = std::llround(QString::fromUtf8(wartosc).replace(u',', u'.').toDouble() * 100);
    return w;
}

// The counter of a kind for 2021: March's last number `ostatni`.
QString Licznik(int ostatni) {
    QString t;
    // A line holds month, flag, last number and a fixed text. With 11 the March line is 3,1,11,"m"
    // and the other months carry 0,0.
    for (int m = 1; m <= 12; ++m)
        t += QStringLiteral("%1,%2,%3,\"m\"\n").arg(m).arg(m == 3 && ostatni ? 1 : 0).arg(m == 3 ? ostatni : 0);
    return t;
}

struct Kasa : SrodowiskoTestowe {
    Kasa() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2021")}) {
        // The state holds the number to offer, the files the last one given: 12 against 11 for KP,
        // 7 against 6 for KW. Change them in pairs.
        stan.kasa.NumerKP = 12;
        stan.kasa.NumerKPKW = 7;
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\LicznikKP21.dat"), Licznik(11));
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\LicznikKW21.dat"), Licznik(6));
    }
    PolaKPKW pola(const DokumentKPKW& d) const {
        return {d.txtNrKPKW(), QStringLiteral("15-03-2021"), QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                QStringLiteral("90-001 Łódź Łódź 12 3"), QStringLiteral("201-4")};
    }
    // Index 2 is March. The split wants CR LF though Licznik builds its text with LF, so it relies
    // on the folder helper giving CR LF back; with too few lines value returns an empty text.
    QString licznik(const char* rodzaj) const {
        return folder.czytaj(QStringLiteral("FIRMA\\Parametry\\Licznik%1.dat").arg(QString::fromLatin1(rodzaj)))
            .split(QStringLiteral("\r\n"))
            .value(2);
    }
};

}  // namespace

TEST(DokumentKasowy, RodzajIStronyZZaznaczonych) {
    // The kind goes with the total: 50,00 and -20,00 leave 30,00 and a KP numbered 12, while
    // -20,00 or a plain 0,00 gives a KW numbered 7. With no rows no number is offered.
    const struct {
        const char* opis;
        std::vector<WierszRaportuDziennego> wiersze;
        const char* caption;
        const char* numer;
        std::vector<std::pair<const char*, const char*>> winienMa;
        const char* razem;
    } przypadki[] = {
        {"50 and -20", {Wiersz(2, "Chleb", "5,00", "10", "50,00"), Wiersz(4, "Zwrot", "-20,00", "1", "-20,00")},
         " Dokument KP - Kasa Przyjmie", "12", {{"50,00", "0,00"}, {"0,00", "20,00"}}, "30,00"},
        {"-20 alone", {Wiersz(4, "Zwrot", "-20,00", "1", "-20,00")}, " Dokument KW - Kasa Wypłaci", "7",
         {{"0,00", "20,00"}}, "-20,00"},
        {"a price of 0", {Wiersz(3, "Gratis", "0,00", "1", "0,00")}, " Dokument KW - Kasa Wypłaci", "7", {{"0,00", "0,00"}},
         "0,00"},
        {"no marked row", {}, "Kp lub KW ", "", {}, "0,00"},
    };
    for (const auto& p : przypadki) {
        Kasa s;
        const DokumentKPKW d = DokumentZZaznaczonych(p.wiersze, s.stan);
        EXPECT_EQ(d.caption(), QString::fromUtf8(p.caption)) << p.opis;
        EXPECT_EQ(d.txtNrKPKW(), QString::fromUtf8(p.numer)) << p.opis;
        EXPECT_EQ(d.LbKwotaRazem(), QString::fromUtf8(p.razem)) << p.opis;
        // Asserted before the loop, which indexes winienMa by the document's lines and would read
        // past its end if there were more.
        ASSERT_EQ(d.linie.size(), p.winienMa.size()) << p.opis;
        for (std::size_t i = 0; i < d.linie.size(); ++i) {
            // Cells 5 and 6 are the Winien and Ma amounts, without a sign: -20,00 shows as 0,00
            // and 20,00.
            const QStringList c = DokumentKPKW::Komorki(d.linie[i]);
            EXPECT_EQ(c[5], QString::fromUtf8(p.winienMa[i].first)) << p.opis;
            EXPECT_EQ(c[6], QString::fromUtf8(p.winienMa[i].second)) << p.opis;
        }
    }
    // A price of 0 takes the Winien side: in a KP it stands beside a sale.
    Kasa s;
    const DokumentKPKW d = DokumentZZaznaczonych({Wiersz(2, "Chleb", "5,00", "1", "5,00"), Wiersz(3, "Gratis", "0,00", "1", "0,00")}, s.stan);
    EXPECT_EQ(d.Label4(), "Winien");
    EXPECT_EQ(d.linie[1].ma, 0);
}

TEST(DokumentKasowy, ZapisNumerILicznik) {
    const auto awaria = [](int numer) {
        // Captured by value, because the returned function outlives this call and a reference
        // would point at a dead parameter.
        return [numer](int krok) {
            if (krok == numer) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
        };
    };
    // awaria(1) stops the save at the voucher, awaria(2) at the counter. In the second case the
    // voucher's step has already been let through, yet no new file may remain and the counter must
    // still read 11.
    const struct {
        const char* opis;
        const char* numer;  // null: the offer
        const char* data;
        const char* plik;   // the voucher written; null: nothing written
        const char* licznik;
        ZapisWieluPlikow::PunktKroku punkt;
        const char* komunikat;
    } przypadki[] = {
        {"the offer as the commit gives it", nullptr, "15-03-2021", "FIRMA\\KP\\Kp0001215-03-2021.dta", "3,1,12,\"m\"", {},
         "zapisany w rejestrze"},
        {"a typed 15", "15", "15-03-2021", "FIRMA\\KP\\Kp0001515-03-2021.dta", "3,1,15,\"m\"", {}, "zapisany w rejestrze"},
        {"a typed number of an existing voucher", "3", "20-03-2021", nullptr, "3,1,11,\"m\"", {}, "jest już w rejestrze"},
        {"a date not of its form", nullptr, "15-3-2021", nullptr, "3,1,11,\"m\"", {}, "nie jest datą"},
        {"a number of letters", "1a", "15-03-2021", nullptr, "3,1,11,\"m\"", {}, "nie jest liczbą"},
        {"a failure at the voucher", nullptr, "15-03-2021", nullptr, "3,1,11,\"m\"", awaria(1), "bez zmian"},
        {"a failure at the counter", nullptr, "15-03-2021", nullptr, "3,1,11,\"m\"", awaria(2), "bez zmian"},
    };
    for (const auto& p : przypadki) {
        Kasa s;
        // Voucher 3 exists under 01-03-2021, while the case that types 3 dates it 20-03-2021. The
        // file names would differ, so the refusal has to come from the number and not from a clash
        // of names.
        s.folder.zapisz(QStringLiteral("FIRMA\\KP\\Kp0000301-03-2021.dta"), QStringLiteral("\"00003\"\n"));
        const DokumentKPKW d = DokumentZZaznaczonych({Wiersz(2, "Chleb", "5,00", "10", "50,00")}, s.stan);
        PolaKPKW pola = s.pola(d);
        if (p.numer) pola.txtNrKPKW = QString::fromLatin1(p.numer);
        pola.txtdataKPKW = QString::fromLatin1(p.data);
        const auto przed = s.folder.pliki();
        const auto z = ZapiszKPKW(s.stan, d, pola, {}, s.dialogi, p.punkt);
        EXPECT_EQ(z.has_value(), p.plik != nullptr) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        EXPECT_EQ(s.licznik("KP21"), QString::fromLatin1(p.licznik)) << p.opis;
        if (!p.plik) {
            EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
            continue;
        }
        EXPECT_TRUE(s.folder.plik(QString::fromLatin1(p.plik)).istniejePlik()) << p.opis;
        EXPECT_EQ(pola.txtNrKPKW, QString::number(z->numer)) << p.opis;
    }
}

TEST(DokumentKasowy, PlikDokumentuIPonownyZapis) {
    Kasa s;
    const DokumentKPKW d =
        DokumentZZaznaczonych({Wiersz(2, "Chleb", "5,00", "10", "50,00"), Wiersz(4, "Zwrot", "-20,00", "1", "-20,00")}, s.stan);
    PolaKPKW pola = s.pola(d);
    const auto z = ZapiszKPKW(s.stan, d, pola, {}, s.dialogi);
    ASSERT_TRUE(z);
    const QString nazwa = QStringLiteral("FIRMA\\KP\\Kp0001215-03-2021.dta");
    // The first record has the number padded to five digits, the party, address, account and date,
    // then three bare empty items. A row has nine quoted items, the sixth and seventh being its
    // two sides.
    EXPECT_EQ(s.folder.czytaj(nazwa),
              "\"00012\",\"Kowalski\",\"Jan\",\"90-001 Łódź Łódź 12 3\",\"201-4\",\"15-03-2021\",,,\r\n"
              "\"2\",\"Chleb\",\"5,00\",\"10\",\"50,00\",\"50,00\",\"0,00\",\"\",\"\"\r\n"
              "\"4\",\"Zwrot\",\"-20,00\",\"1\",\"-20,00\",\"0,00\",\"20,00\",\"\",\"\"\r\n");
    // A second save rewrites the voucher and takes no number.
    pola.txtNazwisko = QStringLiteral("Nowak");
    // Passing z tells this call from a first save, which passes an empty result in its place; the
    // voucher keeps number 12 and its file name, and the changed surname goes into it.
    ASSERT_TRUE(ZapiszKPKW(s.stan, d, pola, z, s.dialogi));
    EXPECT_TRUE(s.folder.czytaj(nazwa).startsWith("\"00012\",\"Nowak\""));
    EXPECT_EQ(s.licznik("KP21"), "3,1,12,\"m\"");

    // The two refusals write nothing.
    Kasa t;
    PolaKPKW puste;
    // The fields are blank as well as the document, and the message expected is the one about the
    // document.
    EXPECT_FALSE(ZapiszKPKW(t.stan, DokumentZZaznaczonych({}, t.stan), puste, {}, t.dialogi));
    EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral("Dokument jest pusty")));
    PolaKPKW bezNazwiska = t.pola(d);
    bezNazwiska.txtNazwisko.clear();
    EXPECT_FALSE(ZapiszKPKW(t.stan, d, bezNazwiska, {}, t.dialogi));
    EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral("Brak dla kogo")));
}

TEST(DokumentKasowy, RokBezLicznikow) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2021")});
    s.stan.kasa.NumerKP = 1;
    const DokumentKPKW d = DokumentZZaznaczonych({Wiersz(2, "Chleb", "5,00", "10", "50,00")}, s.stan);
    // The voucher is dated 2022 while the program date is in 2021: the year of the counters
    // follows the voucher. The blank first name, address and account do not stop the save, as a
    // blank surname would.
    PolaKPKW pola{QStringLiteral("1"), QStringLiteral("15-03-2022"), QStringLiteral("Kowalski"), {}, {}, {}};
    const auto z = ZapiszKPKW(s.stan, d, pola, {}, s.dialogi);
    ASSERT_TRUE(z) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\LicznikKP22.dat")).istniejePlik());
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\LicznikKW22.dat")).istniejePlik());
    // The number is padded in a call of its own and then joined to the date. In a single pattern
    // the marker would run into the date as "%115-03-2022", and arg would take 11 as its number.
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\KP\\Kp%1.dta").arg(QStringLiteral("%1").arg(z->numer, 5, 10, QChar(u'0')) +
                                                                     QStringLiteral("15-03-2022")))
                    .istniejePlik());
}

TEST(DokumentKasowy, StronyBezZmianyZmiennych) {
    Kasa s;
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"),
                         BajtyKlientow({{.nazwisko = "Euro", .imie = "GmbH", .skrot = "EURO", .vat = "V"}}));
    s.stan.klient.Waluta = QStringLiteral("PLN");
    const DokumentKPKW d = DokumentZZaznaczonych({Wiersz(2, "Chleb", "5,00", "10", "50,00")}, s.stan);
    const ListaStronKPKW l = CzytajStronyKPKW(s.stan, d);
    ASSERT_EQ(l.strony.size(), 1u) << l.komunikat.toStdString();
    EXPECT_EQ(l.strony[0].wpis, "Euro GmbH");
    // The currency was set before the list was read, so a read that loaded the listed customer
    // into the state would show here.
    EXPECT_EQ(s.stan.klient.Waluta, "PLN");
    // No supplier file: an empty list and a message naming it.
    const ListaStronKPKW dostawcy = CzytajStronyKPKW(s.stan, DokumentZZaznaczonych({}, s.stan));
    EXPECT_TRUE(dostawcy.strony.empty());
    EXPECT_TRUE(dostawcy.komunikat.contains(QStringLiteral("kontrah.dta"))) << dostawcy.komunikat.toStdString();
}

TEST(DokumentKasowy, Wydruk) {
    Kasa s;
    s.stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    const DokumentKPKW kp = DokumentZZaznaczonych({Wiersz(2, "Chleb", "5,00", "10", "50,00")}, s.stan);
    PolaKPKW pola = s.pola(kp);
    // Differs from the program date of 15-03-2021, to show that the heading prints the field.
    pola.txtdataKPKW = QStringLiteral("16-03-2021");
    const QStringList l = LinieKPKW(kp, pola, s.stan, QStringLiteral("     Oryginał"));
    const QStringList oczekiwane = {
        "", "", "        Oryginał", "",
        "       Dokument  KP przyjęcia gotówki  nr 00012  kasa FIRMA z dnia  16-03-2021", "", "",
        "    Od  :   Kowalski Jan 90-001 Łódź Łódź 12 3",
        "    Nr Konta rozliczeniowego Wn / MA = 201-4",
        "   |====|=============================================|=========|=========|=========|",
        "   |NrPo| Tytuł                                       |  Kwota  |   Wn    |   Ma    |",
        "   |====|=============================================|=========|=========|=========|",
        "   |   1|Chleb                                        |    50,00|    50,00|     0,00|",
        "   |----|---------------------------------------------|---------|---------|---------|",
        "   |====|=============================================|=========|=========|=========|",
        "   |  x | Razem                                       |    50,00|    50,00|     0,00|",
        "   |====|=============================================|=========|=========|=========|", "",
        "       Potwierdzenie  KP przyjęcia gotówki  w kwocie 50,00 zł"};
    for (int i = 0; i < oczekiwane.size(); ++i) EXPECT_EQ(l.value(i), oczekiwane[i]) << i;
    EXPECT_TRUE(l.value(24).endsWith(QStringLiteral(" wpłacający gotówkę")));

    // A KW: " Dla :", the amount without its sign and its words in złoty whatever the customer's currency.
    s.stan.klient.Waluta = QStringLiteral("EUR");
    const DokumentKPKW kw = DokumentZZaznaczonych({Wiersz(4, "Wypłata", "-150,00", "1", "-150,00")}, s.stan);
    const QStringList w = LinieKPKW(kw, s.pola(kw), s.stan, QStringLiteral("     Kopia   "));
    EXPECT_TRUE(w[7].startsWith(QStringLiteral("    Dla :   Kowalski")));
    // The amount column keeps its sign in the total row; the Ma column and the confirmation three
    // lines lower show 150,00 without it.
    EXPECT_EQ(w[15], "   |  x | Razem                                       |  -150,00|     0,00|   150,00|");
    EXPECT_EQ(w[18], "       Potwierdzenie  KW wypłacenia gotówki  w kwocie 150,00 zł");
    EXPECT_TRUE(w[20].contains(QStringLiteral("sto pięćdziesiąt"))) << w[20].toStdString();
    EXPECT_TRUE(w[20].contains(QStringLiteral("zł"))) << w[20].toStdString();
    EXPECT_FALSE(w[20].contains(QStringLiteral("EUR")));
    EXPECT_TRUE(w[24].endsWith(QStringLiteral(" odbierający gotówkę ")));

    // Two passes in one job after Yes; No prints nothing.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(DrukujKPKW(kp, pola, s.stan, s.uslugi));
    ASSERT_NE(s.drukarka, nullptr);
    EXPECT_EQ(s.wydruk.zadania, 1);
    // count compares whole lines, so blanks matter: eight before the label, and three after Kopia.
    EXPECT_EQ(s.wydruk.linie.count(QStringLiteral("        Oryginał")), 1);
    EXPECT_EQ(s.wydruk.linie.count(QStringLiteral("        Kopia   ")), 1);
    // A fresh environment is needed because the first one already holds a printer; here drukarka
    // must stay null, so the refusal has to come before one is made.
    Kasa t;
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujKPKW(kp, pola, t.stan, t.uslugi));
    EXPECT_EQ(t.drukarka, nullptr);
}
