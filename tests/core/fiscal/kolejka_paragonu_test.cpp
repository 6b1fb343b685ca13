/*
 * Follows the queue of receipt lines in F\paragon\Paragon.tym from its loading into the window
 * OknoParagonu to the removal of its lines, and checks the purchase confirmations printed beside
 * it. A test writes files with Linia and RekordTowaru, loads the window, clicks cells that mark a
 * line or change it in memory, and then calls an operation that writes the queue back, along with
 * the takings or goods file when a line moves there. Answers to dialogs have to be queued before
 * the call that asks for them.
 */
#include "core/common/bledy.h"
#include "core/fiscal/kolejka_paragonu.h"
#include "core/fiscal/paragon_kolejki.h"
#include "core/fiscal/potwierdzenia.h"
#include "core/records/towar.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

namespace K = KolumnaParagonu;

QString Linia(int nr, const QString& nazwa, const QString& vat, const QString& ilosc, const QString& brutto,
              const QString& netto = QStringLiteral("10,00"), const QString& nettoZakupu = QStringLiteral("2,00")) {
    // The quantity goes in without quotes, so it needs a decimal point: a comma would split it
    // into two items. The number is put in first, at both %1 places, and the texts in one call, so
    // that a % in a name is not taken for a marker.
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",%5,\"%6\",\"%7\",\"01-03-2024\",\"FZ 1\",\"HURT\","
                          "\"Ogolna       00\",0,\"szt\",\"K%1\",\"\"\n")
        .arg(nr)
        .arg(nazwa, netto, vat, ilosc, brutto, nettoZakupu);
}

QString RekordTowaru(int nr, const QString& ilosc, const QString& sprzedana) {
    // The sixth item is the stock, the twelfth the quantity sold and the fourteenth the date of
    // the last sale, the three that the return of a line is checked against.
    return QStringLiteral("%1,\"Towar %1\",\"HURT\",\"2,00\",\"23\",\"%2\",\"12,30\",\"szt\",\"01-02-2024\","
                          "\"Ogolna       00\",\"2,46\",\"%3\",\"\",\"01-03-2024\",\"1\",\"FZ 1\",\"KT%1\",\"\",\"\"\n")
        .arg(nr)
        .arg(ilosc, sprzedana);
}

struct Okno : SrodowiskoTestowe {
    Okno() : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("05-03-2024")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        folder.zapisz(QStringLiteral("F\\utarg\\.keep"), QString());
    }
    void kolejka(const QString& linie) { folder.zapisz(QStringLiteral("F\\paragon\\Paragon.tym"), linie); }
    // Reads the queue file anew on each call, so a later call shows what was saved, without the
    // marks and unsaved changes of an earlier window.
    OknoParagonu okno() {
        OknoParagonu o;
        WczytajKolejkeParagonu(o, stan, dialogi);
        return o;
    }
    std::vector<PozycjaUtargu> plik(const QString& nazwa) {
        return CzytajPozycjeUtargu(folder.czytajBajty(QStringLiteral("F\\") + nazwa));
    }
    std::vector<PozycjaUtargu> kolejkaPliku() { return plik(QStringLiteral("paragon\\Paragon.tym")); }
};

// The lines come to 1 x 12,30, 2 x 4,00 and 10 x 0,80, a total of 28,30. The last has a purchase
// price of 0, which leaves no base to reckon a margin from.
const QString kTrzy = Linia(1, QStringLiteral("Kawa"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("12,30")) +
                      Linia(2, QStringLiteral("Ryż"), QStringLiteral("zw"), QStringLiteral("2"), QStringLiteral("4,00")) +
                      Linia(3, QStringLiteral("Jaja"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0,80"),
                            QStringLiteral("0,80"), QStringLiteral("0"));

}  // namespace

TEST(OknoParagonu, WczytanieKolumnyIOznaczenia) {
    Okno s;
    s.kolejka(kTrzy);
    const OknoParagonu o = s.okno();
    ASSERT_EQ(o.wiersze.size(), 3u);
    const auto& kawa = o.wiersze[0].k;
    EXPECT_EQ(kawa[K::NrKol], QStringLiteral("1"));
    EXPECT_EQ(kawa[K::BruttoZakupu], QStringLiteral("2,46"));
    // The margin is reckoned on net prices: (10,00 - 2,00) / 2,00 is 400%.
    EXPECT_EQ(kawa[K::Marza], QStringLiteral("400"));
    // The gross price loses its trailing zero in the window: 12,30 is shown as 12,3.
    EXPECT_EQ(kawa[K::BruttoSprz], QStringLiteral("12,3"));
    // A "zw" line: the gross purchase price equals the net one, no mark.
    EXPECT_EQ(o.wiersze[1].k[K::BruttoZakupu], QStringLiteral("2,00"));
    EXPECT_FALSE(o.wiersze[1].oznaczony);
    // A 0% line with no purchase price: the mark, margin 0, no gross purchase price.
    EXPECT_TRUE(o.wiersze[2].oznaczony);
    EXPECT_EQ(o.wiersze[2].k[K::Marza], QStringLiteral("0"));
    EXPECT_TRUE(o.wiersze[2].k[K::BruttoZakupu].isEmpty());
    EXPECT_EQ(o.wiersze[2].k[K::Ilosc], QStringLiteral("10"));
    EXPECT_EQ(o.lbRazemBrutto, QStringLiteral("28,3"));

    // No queue file is written here, which is a state of its own with its own message; a file that
    // exists but is empty still gives a window to print from.
    Okno brak;
    OknoParagonu pusty;
    EXPECT_EQ(WczytajKolejkeParagonu(pusty, brak.stan, brak.dialogi), StanWczytania::BrakPliku);
    EXPECT_EQ(brak.dialogi.komunikaty(), QStringList{QStringLiteral("Brak wykonanego paragonu sprzedazy")});
}

TEST(OknoParagonu, ZaznaczenieWlaczaPrzyciski) {
    Okno s;
    s.kolejka(kTrzy);
    OknoParagonu o = s.okno();
    EXPECT_FALSE(o.przyciskiWybranych());
    // Rows count from 1 in a click and from 0 in wiersze, so 3 marks wiersze[2]. A second click on
    // the same cell takes the mark off, while KliknietyWiersz goes on holding 3.
    KliknijKomorkeParagonu(o, 3, K::NrKol, s.dialogi);
    EXPECT_TRUE(o.wiersze[2].wybrany);
    EXPECT_TRUE(o.przyciskiWybranych());
    KliknijKomorkeParagonu(o, 3, K::NrKol, s.dialogi);
    EXPECT_EQ(o.LbIloscPozycjiDoKasy, 0);
    EXPECT_FALSE(o.przyciskiWybranych());
    EXPECT_EQ(o.KliknietyWiersz, 3);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(OknoParagonu, ZmianyKomorek) {
    struct Zmiana {
        int kolumna;
        const char* odpowiedz;
    };
    // Changes are made in order on one window and the expected cells read after the last. Gross
    // and net follow each other through the rate: net 10,00 at 23 gives 12,3, and gross 12,30
    // gives 10, with a value of 6,15 for half a unit. GrRabatowa keeps the price from before the
    // first gross change, 5 and not 8; a net change then puts the gross shown, 9, in its place.
    struct Przypadek {
        const char* opis;
        const char* vat;
        const char* ilosc;
        std::vector<Zmiana> zmiany;
        std::vector<std::pair<int, const char*>> oczekiwane;
    } przypadki[] = {
        {"net 10,00 at 23", "23", "1", {{K::NettoSpr, "10,00"}}, {{K::BruttoSprz, "12,3"}, {K::GrRabatowa, "5"}}},
        {"net at np", "np", "1", {{K::NettoSpr, "7,50"}}, {{K::BruttoSprz, "7,5"}}},
        {"gross 12,30 at 23, half a unit", "23", "0,5", {{K::BruttoSprz, "12,30"}},
         {{K::NettoSpr, "10"}, {K::WartBruttoSp, "6,15"}, {K::Marza, "400"}, {K::GrRabatowa, "5"}}},
        {"two gross changes keep the first price", "23", "1", {{K::BruttoSprz, "8"}, {K::BruttoSprz, "9"}},
         {{K::GrRabatowa, "5"}, {K::BruttoSprz, "9"}}},
        {"a net change after them takes the gross shown", "23", "1",
         {{K::BruttoSprz, "8"}, {K::BruttoSprz, "9"}, {K::NettoSpr, "1"}}, {{K::GrRabatowa, "9"}, {K::BruttoSprz, "1,23"}}},
        {"name 0 changes nothing", "23", "1", {{K::Nazwa, "0"}}, {{K::Nazwa, "Kawa"}}},
        {"a name of 50 characters whole", "23", "1", {{K::Nazwa, "Kawa mielona z dodatkiem cykorii w paczce 50 znakow"}},
         {{K::Nazwa, "Kawa mielona z dodatkiem cykorii w paczce 50 znakow"}}},
    };
    for (const Przypadek& p : przypadki) {
        Okno s;
        // The comma of "0,5" becomes a point because Linia puts the quantity in without quotes.
        s.kolejka(Linia(1, QStringLiteral("Kawa"), QString::fromLatin1(p.vat), QString::fromLatin1(p.ilosc).replace(u',', u'.'),
                        QStringLiteral("5,00")));
        OknoParagonu o = s.okno();
        for (const Zmiana& z : p.zmiany) {
            s.dialogi.wpisz(QString::fromUtf8(z.odpowiedz));
            KliknijKomorkeParagonu(o, 1, z.kolumna, s.dialogi);
        }
        for (const auto& [kolumna, tekst] : p.oczekiwane)
            EXPECT_EQ(o.wiersze[0].k[kolumna].toStdString(), tekst) << p.opis << " column " << kolumna;
    }
    // The quantity cannot be changed here.
    Okno s;
    s.kolejka(kTrzy);
    OknoParagonu o = s.okno();
    EXPECT_FALSE(KliknijKomorkeParagonu(o, 1, K::Ilosc, s.dialogi));
    EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Zmiana ilości "));
}

TEST(OknoParagonu, UsuniecieDrugiejZTrzech) {
    Okno s;
    s.kolejka(kTrzy);
    OknoParagonu o = s.okno();
    s.dialogi.wpisz(QStringLiteral("Kawa ziarnista"));
    // The new name is in the window alone until the removal below, which writes the remaining
    // lines as the window holds them; that is how it gets into the file.
    KliknijKomorkeParagonu(o, 1, K::Nazwa, s.dialogi);
    // Row 0 stands for no chosen row and is refused, leaving all three lines for the next call.
    EXPECT_FALSE(UsunPozycjeKolejki(s.stan, s.dialogi, o, 0));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie wybrana pozycja ?")));
    ASSERT_TRUE(UsunPozycjeKolejki(s.stan, s.dialogi, o, 2));
    const auto linie = s.kolejkaPliku();
    ASSERT_EQ(linie.size(), 2u);
    EXPECT_EQ(linie[0].Nazwa.tekst(), QStringLiteral("Kawa ziarnista"));
    EXPECT_EQ(linie[1].Nazwa.tekst(), QStringLiteral("Jaja"));
    EXPECT_EQ(s.okno().wiersze.size(), 2u);
    EXPECT_FALSE(QDir(s.folder.sciezka() + QStringLiteral("/F/paragon")).exists(QStringLiteral("Paragon1.tym")));
}

TEST(OknoParagonu, WybraneDoUtarguPoCenachOkna) {
    Okno s;
    s.kolejka(Linia(1, QStringLiteral("Kawa"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("12,30")) +
              Linia(2, QStringLiteral("Ryż"), QStringLiteral("zw"), QStringLiteral("1"), QStringLiteral("20,00")) +
              Linia(3, QStringLiteral("Mąka"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("3,00")));
    QString dzien;
    // Five earlier lines make the moved ones positions 6 and 7, the numbers the storno text has to
    // name.
    for (int i = 0; i < 5; ++i) dzien += Linia(9, QStringLiteral("Rano"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("1,00"));
    s.folder.zapisz(QStringLiteral("F\\utarg\\UD05-03-2024.dta"), dzien);
    OknoParagonu o = s.okno();
    s.dialogi.wpisz(QStringLiteral("9,84"));
    KliknijKomorkeParagonu(o, 1, K::BruttoSprz, s.dialogi);
    s.dialogi.wpisz(QStringLiteral("2,50"));
    KliknijKomorkeParagonu(o, 3, K::BruttoSprz, s.dialogi);  // stays queued
    KliknijKomorkeParagonu(o, 1, K::NrKol, s.dialogi);
    KliknijKomorkeParagonu(o, 2, K::NrKol, s.dialogi);
    o.Option1 = true;
    // Drops the record of the price dialogs, so that entry 0 below is the question asked by the
    // move.
    s.dialogi.wyczysc();
    ASSERT_TRUE(PrzeniesWybraneDoUtargu(s.stan, s.dialogi, o, 2));
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Czy napewno usuwasz wybrane pozycje z paragonu do Utargu ?2"));
    const auto utarg = s.plik(QStringLiteral("utarg\\UD05-03-2024.dta"));
    ASSERT_EQ(utarg.size(), 8u);
    EXPECT_EQ(utarg[5].CenaBrutto.tekst(), QStringLiteral("9,84"));
    // The net price follows the changed gross one: 9,84 / 1,23 = 8,00, not the 10,00 of the queue
    // file.
    EXPECT_EQ(utarg[5].CenaNetto.tekst(), QStringLiteral("8,00"));
    EXPECT_EQ(utarg[6].CenaBrutto.tekst(), QStringLiteral("20"));
    EXPECT_EQ(utarg[7].Nazwa.tekst(), QStringLiteral("Storno utargu płatne Kartą za poz. od 6 do 7"));
    // The storno takes back both moved lines, 9,84 + 20,00, and carries the catalogue number of
    // the second.
    EXPECT_EQ(utarg[7].CenaBrutto.tekst(), QStringLiteral("-29,84"));
    EXPECT_EQ(utarg[7].NrKatalogowy.tekst(), QStringLiteral("K2"));
    // The line that stays keeps its shown price and its first price.
    const auto kolejka = s.kolejkaPliku();
    ASSERT_EQ(kolejka.size(), 1u);
    EXPECT_EQ(kolejka[0].CenaBrutto.tekst(), QStringLiteral("2,50"));
    // The first price is the 3,00 the line was loaded with, kept beside the 2,50 typed over it.
    EXPECT_EQ(kolejka[0].CenaBruttoPierwotna.tekst(), QStringLiteral("3"));

    // No leaves both files as they were.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(PrzeniesWybraneDoUtargu(s.stan, s.dialogi, s.okno(), 1));
    EXPECT_EQ(s.plik(QStringLiteral("utarg\\UD05-03-2024.dta")).size(), 8u);
}

TEST(OknoParagonu, ZwrotPozycjiDoMagazynu) {
    struct Przypadek {
        const char* opis;
        int nrTowaru;
        bool wrocono;
        const char* ilosc;
        const char* sprzedana;
    } przypadki[] = {
        {"a known number", 2, true, "5,00", "3,00"},
        {"a number no record has", 7, false, "3,00", "5,00"},
    };
    for (const Przypadek& p : przypadki) {
        Okno s;
        // With two records the return has to find the one whose number the line carries; the
        // checks look at record 2, index 1.
        s.folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), RekordTowaru(1, "1,00", "") + RekordTowaru(2, "3,00", "5,00"));
        s.kolejka(Linia(p.nrTowaru, QStringLiteral("Towar"), QStringLiteral("23"), QStringLiteral("2"), QStringLiteral("12,30")) +
                  Linia(1, QStringLiteral("Inny"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("12,30")));
        const OknoParagonu o = s.okno();
        // A quantity of 2 goes back: the stock rises from 3,00 to 5,00 and the sold amount falls
        // from 5,00 to 3,00. With number 7, which no record has, both amounts stay and the line
        // remains in the queue.
        EXPECT_EQ(WrocPozycjeDoMagazynu(s.stan, s.dialogi, o, 1), p.wrocono) << p.opis;
        const std::vector<::Towar> towary = CzytajTowary(s.folder.plik(QStringLiteral("F\\bazy\\Towary.dta")));
        EXPECT_EQ(towary[1].Ilosc.tekst().toStdString(), p.ilosc) << p.opis;
        EXPECT_EQ(towary[1].IloscSprzedana.tekst().toStdString(), p.sprzedana) << p.opis;
        EXPECT_EQ(towary[1].DataOstatniejSprzedazy.tekst(), QStringLiteral("01-03-2024")) << p.opis;
        EXPECT_EQ(s.kolejkaPliku().size(), p.wrocono ? 1u : 2u) << p.opis;
    }
}

TEST(OknoParagonu, NieudanyZwrotZostawiaObaPliki) {
    Okno s;
    // Record 1 matches the first queued line, so the return is not refused for an unknown number
    // and gets as far as the step that fails.
    const QString towary = RekordTowaru(1, "3,00", "5,00");
    s.folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), towary);
    s.kolejka(kTrzy);
    const QByteArray kolejka = s.folder.czytajBajty(QStringLiteral("F\\paragon\\Paragon.tym"));
    const QByteArray goods = s.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta"));
    // Step 0 fails with an access error. Both files are compared byte by byte afterwards, since a
    // stock raised without the line leaving the queue, or the reverse, would count the goods
    // wrongly.
    const auto punkt = [](int krok) {
        if (krok == 0) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    };
    EXPECT_FALSE(WrocPozycjeDoMagazynu(s.stan, s.dialogi, s.okno(), 1, punkt));
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("F\\paragon\\Paragon.tym")), kolejka);
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta")), goods);
    EXPECT_TRUE(s.dialogi.komunikaty().back().startsWith(QStringLiteral("Błąd nr 75 w lini ")));
}

TEST(Potwierdzenia, WpisanaLiniaPustaKolejkaLiniaRaportu) {
    const QString podwojna = QStringLiteral("|===|=======================================|===========|=========|==============|");
    const QString naglowek = QStringLiteral("|NR.| Nazwa towaru                          |Cena brutto|Ilość szt|Wartość razem |");
    {
        Okno s;
        // With an empty window the line is typed in, and the answers are used in this order: date,
        // name, price, quantity. The price 12,5 is printed as 12.5, and 12,5 x 2 gives the 25 of
        // the row and of the total.
        s.dialogi.wpisz(QStringLiteral("05-03-2024")).wpisz(QStringLiteral("Rower")).wpisz(QStringLiteral("12,5")).wpisz(QStringLiteral("2"));
        ASSERT_TRUE(DrukujPotwierdzenieWybranych(s.stan, s.uslugi, OknoParagonu{}));
        EXPECT_EQ(s.wydruk.linie,
                  (QStringList{QString(), QString(), QStringLiteral("    Potwierdzenie zakupu towarów  z dnia 05-03-2024"),
                               podwojna, naglowek, podwojna,
                               QStringLiteral("| 1.|Rower                                  |       12.5|        2|            25|"),
                               podwojna,
                               QStringLiteral("                                      Wartość zakupu brutto ogółem =  25  PLN"),
                               QString(), QString(), QString(), QString(),
                               QStringLiteral(" ....................................."),
                               QStringLiteral(" Pieczątka sklepu i podpis sprzedawcy ")}));
        EXPECT_EQ(s.wydruk.czcionki, QStringList{QStringLiteral("Courier New 10")});
        EXPECT_TRUE(s.wydruk.zakonczony);
    }
    {
        Okno s;
        // The margin goes before the lines that have text; the blank ones are expected to stay
        // empty.
        s.stan.druk.MarginesWydruku = QStringLiteral("  ");
        // The file exists but holds no lines, so the table goes from its heading straight to a
        // total of 0.
        s.kolejka(QString());
        ASSERT_TRUE(DrukujPotwierdzenieWszystkich(s.stan, s.uslugi, s.okno()));
        EXPECT_EQ(s.wydruk.linie,
                  (QStringList{QString(), QString(), QStringLiteral("      Potwierdzenie zakupu towarów    z dnia 05-03-2024"),
                               QStringLiteral("  ") + podwojna, QStringLiteral("  ") + naglowek, QStringLiteral("  ") + podwojna,
                               QStringLiteral("  | X | Razem                                 |     x     |     x   |             0|"),
                               QStringLiteral("  ") + podwojna, QString(), QString(), QString(), QString(),
                               QStringLiteral("   ....................................."),
                               QStringLiteral("   Pieczatka sklepu i podpis sprzedawcy ")}));
    }
    {
        Okno s;
        s.stan.wlasna.NazwaFirmy = QStringLiteral("Sklep");
        s.stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        s.stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        s.stan.wlasna.NipFirmy = QStringLiteral("1234563218");
        s.stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalska");
        s.stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("05-03-2024")).wpisz(QString());
        ASSERT_TRUE(DrukujPotwierdzenieRaportu(s.stan, s.uslugi, 7,
                                               WierszRaportu{QStringLiteral("Kawa"), QStringLiteral("12,30"), QStringLiteral("2"),
                                                             QStringLiteral("24,60")}));
        // The row number is kept in the state, and with the day and month of the typed date it
        // makes the printed number 7 /05/03.
        EXPECT_EQ(s.stan.klient.WybranyWiersz, 7);
        EXPECT_EQ(s.dialogi.zapis()[2].tekst, QStringLiteral("7.Kawa\n   szt.2  Kwota 24,60 zł"));
        // The row's cells are printed as the texts they came in, so 12,30 and 24,60 keep their
        // commas and zeros, unlike the typed line in the first block.
        EXPECT_EQ(s.wydruk.linie,
                  (QStringList{QString(), QString(), QStringLiteral(" Sklep Nowak Jan Nip 1234563218"),
                               QStringLiteral("    Potwierdzenie zakupu towarów nr  7 /05/03"),
                               QStringLiteral(" z dnia 05-03-2024"), podwojna, naglowek, podwojna,
                               QStringLiteral("| 1.|Kawa                                   |      12,30|        2|         24,60|"),
                               podwojna, QString(), QString(), QString(), QString(), QStringLiteral("Kowalska Anna"),
                               QStringLiteral(" ....................................."),
                               QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy ")}));
    }
}
