/*
 * Checks a product's norm card and the settlement of a raw material against real files in a test
 * folder. A test builds card text with Karta and Wiersz, stores it under kNormy, opens it as a
 * model, changes the model, then saves or prints it and compares the outcome. Answers to dialogs
 * are queued in s.dialogi before the call that asks for them, so a wpisz has to stand ahead of its
 * edit. Expected texts use the decimal comma and CRLF line ends. The last test compares the
 * settlement with a record by record reading of the same bytes.
 */
#include "core/production/norma.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/records/karta_normy.h"
#include "core/production/rozliczenie_surowcow.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
const QString kNormy = QStringLiteral("FIRMA\\normy\\normy.dta");
// The 032024 in the name has to agree with the fixture's list date 20-03-2024 and with okres {3,
// 2024}; change one and the saves below look for another month's list.
const QString kLista = QStringLiteral("FIRMA\\Produkcja\\APR032024.dat");

// A card as a save writes it: 17 header lines, then its rows.
QString Karta(const QString& nazwa, const QString& sztuki, const QStringList& wiersze, const QString& data = "01-01-2024") {
    // The first arg fills %1 to %3 in one pass, the second takes the marker left, %4. The row
    // count therefore follows the list passed in; a test that wants a different form of count
    // edits the finished text.
    QString k = QStringLiteral("1\n\"%1\"\n%2\n1.5\n\"%3\"\n\"01-01-2024\"\n0\n0\n0\n\"23\"\n\"2\"\n\"2\"\n0\n\"\"\n\"\"\n\n%4\n")
                    .arg(nazwa, sztuki, data)
                    .arg(wiersze.size());
    for (const QString& w : wiersze) k += w + u'\n';
    return k;
}
// Seven quoted items: name, amount, time, an empty place, value and two more empty ones. The empty
// fourth is where the grid shows amount times time, as EdycjaISumy checks.
QString Wiersz(const QString& nazwa, const QString& ilosc, const QString& czas = "1", const QString& wart = "2") {
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"\",\"%4\",\"\",\"\"").arg(nazwa, ilosc, czas, wart);
}

// The list date given here is what a saved card carries as its DataZapisu and what the printouts
// show after the town. The town and the issuer's names are set because the expected printouts
// contain them.
struct Norma : SrodowiskoTestowe {
    Norma() : SrodowiskoTestowe({.dataListy = QStringLiteral("20-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Łódź");
        stan.parametry.WystawiajacyImie = QStringLiteral("Jan");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalski");
    }
    // The product as the month's list hands it over. LicznikPozycji is the planned number of
    // operations, which decides how many rows an existing card is shown with; the other values go
    // into the header of a card created from nothing.
    WyrobNormy wyrob(const QString& nazwa = QStringLiteral("Stół"), float planowane = 3) const {
        WyrobNormy w;
        w.NazwaWyrobu = nazwa;
        w.CenaWyrobu = QStringLiteral("30");
        w.NormaCzasuWyrobu = QStringLiteral("1,5");
        w.NormaWartosciWyrobu = QStringLiteral("12,40");
        w.IloscSztukWyrobu = 20;
        w.LicznikPozycji = planowane;
        w.LicznikWierszy = 1;
        w.okres = OkresMiesiaca{3, 2024};
        return w;
    }
};

// A product with no card makes OtworzNorme ask for a number of rows. Cancel must leave no file
// behind, while a valid number writes the new card at once, before any ZapiszNorme.
TEST(KartaNormy, WyrobBezKarty) {
    {
        Norma s;
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        const ModelNormy m = OtworzNorme(s.stan, s.dialogi, s.wyrob());
        EXPECT_TRUE(m.wiersze.empty());
        EXPECT_FALSE(s.folder.plik(kNormy).istniejePlik());
    }
    {
        Norma s;
        s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("3");
        const ModelNormy m = OtworzNorme(s.stan, s.dialogi, s.wyrob());
        EXPECT_EQ(m.wiersze.size(), 3u);
        // The header comes from wyrob(): 20 pieces, norm 1,5, and 12,40 in two places. Both dates
        // are the list date, and the three rows asked for are written as bare commas, seven empty
        // items each.
        EXPECT_EQ(s.folder.czytaj(kNormy),
                  QStringLiteral("1\r\n\"Stół\"\r\n20\r\n\"1,5\"\r\n\"20-03-2024\"\r\n\"20-03-2024\"\r\n0\r\n0\r\n0\r\n\r\n"
                                 "\"12,40\"\r\n\"12,40\"\r\n0\r\n\"\"\r\n\"\"\r\n\r\n3\r\n,,,,,,\r\n,,,,,,\r\n,,,,,,\r\n"));
        // karty holds positions of the product's cards in the file, counted from 0, so the first
        // card of a new file is 0.
        EXPECT_EQ(m.karty, std::vector<int>{0});
    }
    // Zero, an empty text, letters and 40000 are all refused as a row count, with the same outcome
    // as Cancel: an empty model and no file.
    for (const char* odp : {"0", "", "abc", "40000"}) {
        Norma s;
        s.dialogi.odpowiedz(Odpowiedz::OK).wpisz(odp);
        EXPECT_TRUE(OtworzNorme(s.stan, s.dialogi, s.wyrob()).wiersze.empty()) << odp;
        EXPECT_FALSE(s.folder.plik(kNormy).istniejePlik()) << odp;
    }
}

// Saving writes the rows as the grid shows them, whatever number the file held. The planned count
// pads 3 rows to 5 or cuts 5 to 3, and two cards of one product, equal but for letter case, become
// one card with the rows of both. Cards of other products must come through unchanged.
TEST(KartaNormy, ZapisKartyJakPokazana) {
    struct Przypadek {
        const char* opis;
        QString plik;
        float planowane;
        QString wyrob;
        int wierszy;       // rows saved
        QStringList inne;  // the cards that stay as they were
    };
    const QString inna = Karta("Szafa", "5", {Wiersz("Deska", "4")}, "02-02-2024");
    const Przypadek przypadki[] = {
        {"3 rows planned 5", Karta("Stół", "20", {Wiersz("A", "1"), Wiersz("B", "2"), Wiersz("C", "3")}) + inna, 5, "Stół", 5, {inna}},
        {"5 rows planned 3", Karta("Stół", "20", {Wiersz("A", "1"), Wiersz("B", "2"), Wiersz("C", "3"), Wiersz("D", "4"), Wiersz("E", "5")}) + inna, 3, "Stół", 3, {inna}},
        {"other letter case", inna + Karta("STÓŁ", "20", {Wiersz("A", "1")}), 1, "Stół", 1, {inna}},
        {"two cards", Karta("Stół", "20", {Wiersz("A", "1")}) + inna + Karta("stół", "20", {Wiersz("B", "1")}), 1, "Stół", 2, {inna}},
        {"a card of 0 rows", Karta("Stół", "20", {}) + inna, 2, "Stół", 2, {inna}},
    };
    for (const Przypadek& p : przypadki) {
        Norma s;
        s.folder.zapisz(kNormy, p.plik);
        ModelNormy m = OtworzNorme(s.stan, s.dialogi, s.wyrob(p.wyrob, p.planowane));
        ASSERT_FALSE(m.wiersze.empty()) << p.opis;
        s.dialogi.wpisz("Klej");
        ASSERT_TRUE(EdytujKomorkeNormy(m, s.dialogi, 1, 1)) << p.opis;
        // The row count is a text field of the model, set here to the number expected in the file.
        // In the case of two cards it is 2 although the plan says 1, since each card brings one
        // row.
        m.txtIloscPozycjiNormy = QString::number(p.wierszy);
        ASSERT_TRUE(ZapiszNorme(s.stan, s.dialogi, m)) << p.opis;
        const OdczytKartNormy k = CzytajKartyNormy(s.folder.czytajBajty(kNormy));
        ASSERT_TRUE(k.caly()) << p.opis;
        // Each case ends with two cards, the product's and the Szafa one. The case that starts
        // with three cards proves the merge, because a second card of the product left behind
        // would make three.
        ASSERT_EQ(k.karty.size(), 2u) << p.opis;
        const auto zapisana = ZnajdzKartyWyrobu(k.karty, "Stół");
        ASSERT_EQ(zapisana.size(), 1u) << p.opis;
        const KartaNormy& z = k.karty[static_cast<std::size_t>(zapisana[0])];
        EXPECT_EQ(z.pozycje.size(), static_cast<std::size_t>(p.wierszy)) << p.opis;
        EXPECT_EQ(z.naglowek.IloscPozycji.surowe(), QByteArray::number(p.wierszy)) << p.opis;
        EXPECT_EQ(z.pozycje[0].NazwaSurowca.tekst(), "Klej") << p.opis;
        // The amount is 1 in the case of a card of 0 rows too, although that file held no row to
        // take it from.
        EXPECT_EQ(z.pozycje[0].IloscOp.tekst(), "1") << p.opis;
        // The save stamps the list date over the old 01-01-2024, but the rate 23 is carried over
        // from the card that was read.
        EXPECT_EQ(z.naglowek.DataZapisu.tekst(), "20-03-2024") << p.opis;
        EXPECT_EQ(z.naglowek.Stawka.tekst(), "23") << p.opis;
        // Karta builds its text with bare line feeds while the file on disk has CRLF, so the text
        // is converted before it is searched for.
        for (const QString& i : p.inne) EXPECT_TRUE(s.folder.czytaj(kNormy).contains(QString(i).replace("\n", "\r\n"))) << p.opis;
    }
}

TEST(KartaNormy, EdycjaISumy) {
    Norma s;
    // Both amounts are empty, so the sums start at "0" for the time and at an empty text for the
    // value.
    s.folder.zapisz(kNormy, Karta("Stół", "20", {Wiersz("A", ""), Wiersz("B", "")}));
    ModelNormy m = OtworzNorme(s.stan, s.dialogi, s.wyrob("Stół", 2));
    EXPECT_EQ(m.lbRazemNorma, "0");
    EXPECT_EQ(m.lbRazemWartosc, "");
    s.dialogi.wpisz("2");
    ASSERT_TRUE(EdytujKomorkeNormy(m, s.dialogi, 1, 2));
    s.dialogi.wpisz("1,5");
    ASSERT_TRUE(EdytujKomorkeNormy(m, s.dialogi, 1, 3));
    // Column 4 is amount times time, 2 * 1,5 = 3. Row B has no amount and adds nothing, so the
    // time sum is 3 as well and the value sum is 2 * 2 = 4.
    EXPECT_EQ(m.wiersze[0][4], "3");
    EXPECT_EQ(m.lbRazemNorma, "3");
    EXPECT_EQ(m.lbRazemWartosc, "4");
    EXPECT_EQ(m.lbIloscOperacji, "2");
    // The prompt quotes the value before the edit, 1, together with the row number and the
    // material's name.
    EXPECT_EQ(s.dialogi.zapis().back().tekst, "1.A  NormaCzasu = 1");
    EXPECT_EQ(s.dialogi.zapis().back().tytul, "Nowa wartość ! pozycja 1");
    s.dialogi.anuluj();
    // A cancelled prompt returns false and leaves the cell as it was. Row 0 below means that no
    // row is chosen and is refused too.
    EXPECT_FALSE(EdytujKomorkeNormy(m, s.dialogi, 2, 1));
    EXPECT_EQ(m.wiersze[1][2], "");
    EXPECT_FALSE(EdytujKomorkeNormy(m, s.dialogi, 0, 1));
}

// Saving a card also updates the product's line in the month's list, and the two files have to
// change together or not at all.
TEST(KartaNormy, ZapisZmieniaLinieListyMiesiaca) {
    Norma s;
    s.folder.zapisz(kNormy, Karta("Stół", "20", {Wiersz("A", "2", "1,5", "3")}));
    const QString szafa = "\"Szafa\",\"5\",\"2\",\"1\",\"5\",\"3\",\"15\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\n";
    s.folder.zapisz(kLista, szafa + "\"Stół\",\"20\",\"9\",\"9\",\"\",\"9\",\"\",\"8\",\"P\",\"\",\"\",\"\",\"\",\"\"\n");
    ModelNormy m = OtworzNorme(s.stan, s.dialogi, s.wyrob("Stół", 1));
    std::optional<ZapisanaNorma> z = ZapiszNorme(s.stan, s.dialogi, m);
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->listaZmieniona);
    // The card's one row gives 1 operation, time 2 * 1,5 = 3 and value 2 * 3 = 6, which replace
    // the three nines. Pieces, the rate 8 and the two empty totals stay, and so does the Szafa
    // line.
    EXPECT_EQ(s.folder.czytaj(kLista), QString(szafa).replace("\n", "\r\n") +
                                           "\"Stół\",\"20\",\"1\",\"3\",\"\",\"6\",\"\",\"8\",\"P\",\"\",\"\",\"\",\"\",\"\"\r\n");
    // The grid's row takes the card and its values; an unsaved edit of another row stays.
    ListaProdukcji l;
    l.okres = OkresMiesiaca{3, 2024};
    l.wiersze = {{"1", "Stół", "20", "9", "9", "", "9", "", "8", "P"}, {"2", "Szafa", "7", "2", "1", "", "3", "", "23", "P"}};
    ASSERT_TRUE(UstawNormeTowaru(l, *z));
    // In the grid the totals are worked out from the 20 pieces: 20 * 3 = 60 and 20 * 6 = 120.
    EXPECT_EQ(l.wiersze[0], (WierszProdukcji{"1", "Stół", "20", "1", "3", "60", "6", "120", "8", "P"}));
    EXPECT_EQ(l.wiersze[1][2], "7");
    // 120 for Stół plus 7 * 3 = 21 for Szafa. The 7 is the unsaved edit; the 5 in the file would
    // have given 135.
    EXPECT_EQ(l.lbWartoscProdukcji, "141");

    // No line of the product: the card is saved and the message names the month.
    s.folder.zapisz(kLista, szafa);
    s.dialogi.wyczysc();
    z = ZapiszNorme(s.stan, s.dialogi, m);
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->listaZmieniona);
    EXPECT_TRUE(s.dialogi.pokazano("03-2024"));

    // A failure at either file leaves both whole: its temporary name taken by a folder, or a stop before the
    // save's journal stands.
    for (const char* zajety : {"FIRMA/normy/normyT.dta", "FIRMA/Produkcja/APR032024T.dat", ""}) {
        // The list gets its Stół line back on each pass, since the step above stored a list
        // without it and a save would then have nothing to change there.
        s.folder.zapisz(kLista, szafa + "\"Stół\",\"20\",\"9\",\"9\",\"\",\"9\",\"\",\"8\",\"P\",\"\",\"\",\"\",\"\",\"\"\n");
        if (*zajety) QDir(s.folder.sciezka()).mkpath(QString::fromUtf8(zajety));
        const auto przed = s.folder.pliki();
        m.wiersze[0][1] = QStringLiteral("Zmieniony");
        // The callback receives a step number and throws at step 0. The pass with the empty name
        // depends on it, as no folder blocks that save.
        EXPECT_FALSE(ZapiszNorme(s.stan, s.dialogi, m, [](int k) {
            if (k == 0) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
        })) << zajety;
        EXPECT_EQ(s.folder.pliki(), przed) << zajety;
        // The blocking folder is removed so that the next pass fails for its own reason and not
        // for this one.
        if (*zajety) QDir(s.folder.sciezka()).rmdir(QString::fromUtf8(zajety));
    }
}

TEST(KartaNormy, Wydruk) {
    Norma s;
    // One character more than the 60 of the name column; the expected line shows the name cut to
    // 60 so that the columns stay aligned.
    const QString dluga = QString(61, u'N');
    s.folder.zapisz(kNormy, Karta("Stół", "20", {Wiersz(dluga, "123456", "2", "1")}));
    ModelNormy m = OtworzNorme(s.stan, s.dialogi, s.wyrob("Stół", 1));
    s.dialogi.wpisz("2");
    // The amount 123456 becomes 2 before printing, so the row shows 2, the time 2 and their
    // product 4, and the Razem line repeats that 4 one column to the left.
    EdytujKomorkeNormy(m, s.dialogi, 1, 2);
    ASSERT_TRUE(DrukujKarteNormy(s.stan, s.uslugi, m));
    const QString M = "    ";
    PorownajWydruk(s.wydruk.linie,
                   {"", "", "", "", "", M + QString(14, u' ') + " Norma zakładowa ",
                    QString(52, u' ') + "Łódź 20, 03, 2024r.", "", M + "Nazwa wyrobu :Stół", M + "Data sporządzenia :20-03-2024",
                    M + "|====|============================================================|=====|=========|==========|===============|",
                    M + "|L.p.| Nazwa surowca                                              |Jmiar|Norma/szt|Norma/wsad| Uwagi         |",
                    M + "|====|============================================================|=====|=========|==========|===============|",
                    M + "|   1|" + QString(60, u'N') + "|    2|        2|         4|               |",
                    M + "|----|------------------------------------------------------------|-----|---------|----------|---------------|",
                    M + "|====|============================================================|=====|=========|==========|===============|",
                    M + "|    | Razem                                                      |  x  |        4|          |               |",
                    M + "|====|============================================================|=====|=========|==========|===============|",
                    "", M + " Kalkulacje sporządził :Jan Kowalski"});
    for (const QString& l : s.wydruk.linie)
        if (l.startsWith(M + u'|')) {
            // Four characters of margin plus 110 of table. size() counts UTF-16 units, so a Polish
            // letter counts as one.
            EXPECT_EQ(l.size(), 114) << l.toStdString();
        }
    // A card with no rows; a printer that does not take the document is named.
    Norma pusta;
    // The model is filled by hand instead of being opened, so no norm file and no question about
    // rows come into play before the printer refuses.
    ModelNormy p;
    p.wyrob = pusta.wyrob();
    p.lbRazemNorma = "0";
    pusta.wydruk.odmowa = true;
    EXPECT_FALSE(DrukujKarteNormy(pusta.stan, pusta.uslugi, p));
    EXPECT_TRUE(pusta.dialogi.pokazano(QStringLiteral("482")));
}

// Settlement columns from 0: number, product, unit, pieces, norm per piece, consumption, losses,
// total. Consumption is pieces times norm, and the total is consumption less losses.
TEST(RozliczenieSurowcow, WierszePrzeliczenieIStan) {
    Norma s;
    s.folder.zapisz(kNormy, Karta("Stół", "10", {Wiersz("Klej", "0,3"), Wiersz("Klej", "0,5")}) +
                                Karta("Szafa", "7", {Wiersz("Deska", "4")}));
    ModelRozliczenia m = OtworzRozliczenie(s.stan, s.dialogi, "Klej");
    ASSERT_EQ(m.wiersze.size(), 2u);
    // When a card names the material twice, the later row counts: the norm is 0,5, not 0,3 and not
    // the sum 0,8, so consumption is 10 * 0,5 = 5. A card without the material still gets a row,
    // with zeros.
    EXPECT_EQ(m.wiersze[0], (WierszRozliczeniaSurowca{"1", "Stół", "", "10", "0,5", "5", "0", "5"}));
    EXPECT_EQ(m.wiersze[1], (WierszRozliczeniaSurowca{"2", "Szafa", "", "7", "0", "0", "0", "0"}));
    s.dialogi.wpisz("0,2");
    ASSERT_TRUE(ZmienKomorkeRozliczenia(m, s.dialogi, 1, 6));
    s.dialogi.wpisz("3");
    ZmienKomorkeRozliczenia(m, s.dialogi, 2, 6);
    PrzeliczRozliczenie(m);
    EXPECT_EQ(m.wiersze[0], (WierszRozliczeniaSurowca{"1", "Stół", "", "10", "0,5", "5", "0,2", "4,8"}));
    EXPECT_EQ(m.wiersze[1][6], "3");  // skipped: no consumption and no norm
    s.dialogi.wpisz("20");
    ZmienKomorkeRozliczenia(m, s.dialogi, 1, 3);
    PrzeliczRozliczenie(m);
    // Losses keep their share of the consumption when the pieces change: 0,2 of 5 becomes 0,4 of
    // 10, which leaves 9,6.
    EXPECT_EQ(m.wiersze[0], (WierszRozliczeniaSurowca{"1", "Stół", "", "20", "0,5", "10", "0,4", "9,6"}));
    EXPECT_EQ(m.lbOgolemZuzycie, "9,6");
    // With the other fields still blank the closing stock is just minus the consumption, so it may
    // go below zero.
    EXPECT_EQ(m.txtRemanentKoncowy, "-9,6");
    m.txtRemanentPoczatkowy = "100";
    m.txtZakupy = "50";
    m.txtInneUbytki = "1";
    m.wiersze[0][3] = "10";
    m.wiersze[0][5] = "5";
    m.wiersze[0][6] = "0,2";
    PrzeliczRozliczenie(m);
    // 100 + 50 - 1 - 4,8 = 144,2: opening stock plus purchases, less other losses and the total of
    // the first row. The row is put back to 10 pieces beforehand, which makes its total 5 - 0,2.
    EXPECT_EQ(m.txtRemanentKoncowy, "144,2");
    // A loss on a zero consumption with a norm gives the ratio 0.
    m.wiersze[1] = {"2", "Szafa", "", "7", "1", "0", "2", "0"};
    PrzeliczRozliczenie(m);
    EXPECT_EQ(m.wiersze[1][5], "7");
    EXPECT_EQ(m.wiersze[1][6], "0");
}

TEST(RozliczenieSurowcow, Wydruk) {
    Norma s;
    s.stan.druk.MarginesWydruku = "  ";
    s.folder.zapisz(kNormy, Karta("Stół", "10", {Wiersz("Klej", "0,5")}));
    ModelRozliczenia m = OtworzRozliczenie(s.stan, s.dialogi, "Klej");
    PrzeliczRozliczenie(m);
    s.dialogi.odpowiedz(Odpowiedz::OK);
    ASSERT_TRUE(DrukujRozliczenie(s.stan, s.uslugi, m));
    const QString M = "  ";
    // The first four lines are left out of the comparison. The period is blank because neither
    // date was filled in, and that does not stop the printing.
    PorownajWydruk(s.wydruk.linie.mid(4, 12),
                   {QString(69, u' ') + "Łódź 20, 03, 2024r.", "", M + QString(14, u' ') + " Rozliczenie surowca Klej",
                    "           za okres od     do ", "",
                    M + "|====|=====================|====|========|========|===========|========|===========|",
                    M + "|L.p.| Nazwa produktu      |JedM|IloscSzt|NormaSzt|  Zuzycie  | Ubytki |RazemZużyci|",
                    M + "|====|=====================|====|========|========|===========|========|===========|",
                    M + "|   1|Stół                 |    |      10|     0,5|          5|       0|          5|",
                    M + "|----|---------------------|----|--------|--------|-----------|--------|-----------|",
                    M + "|====|=====================|====|========|========|===========|========|===========|",
                    M + "| Razem zuzycie Klej                              |          5|       0|          5|"});
    s.dialogi.wyczysc();
    // February has no 31st day, so the period is refused and nothing is reported as printed.
    m.txtDataPoczatkowa = "31-02-2024";
    EXPECT_FALSE(DrukujRozliczenie(s.stan, s.uslugi, m));
}
}  // namespace

namespace {
// Cards of every form a norm file holds: saved cards, a card with no product's name after one of the same pieces
// and amount, a new card of empty rows, a count quoted or with leading zeros, a raw material's name holding a
// comma, rows spread one item a line, a card without the raw material.
QString KartyWszelkichPostaci(int powtorzen) {
    // Each pass adds six cards, numbered by i so that names differ between passes, apart from the
    // card whose name is empty.
    QString t;
    for (int i = 0; i < powtorzen; ++i) {
        const QString n = QString::number(i);
        t += Karta("Stół " + n, "10", {Wiersz("Klej", "0,3"), Wiersz("Deska", "2"), Wiersz("Klej", "0,5")});
        t += Karta("", "10", {Wiersz("Klej", "0,5")});
        t += QStringLiteral("2\n\"Nowy %1\"\n4\n\"1,5\"\n\"01-03-2024\"\n\"01-03-2024\"\n0\n0\n0\n\n\"2\"\n\"2\"\n0\n\"\"\n\"\"\n\n2\n"
                            ",,,,,,\n,,,,,,\n").arg(n);
        QString k = Karta("Szafa " + n, "7", {Wiersz("Klej", "1.25"), Wiersz("Klej, biały", "9")});
        // The pattern includes the first row's "Klej" so that it can match just the count line;
        // the quoted "2" lines of the header stay as they are.
        t += k.replace(QStringLiteral("\n2\n\"Klej\""), QStringLiteral("\n\"02\"\n\"Klej\""));
        t += QStringLiteral("3\n\"Regał %1\"\n\"3\"\n1.5\n\"01-03-2024\"\n\"01-02-2024\"\n0\n0\n0\n\"23\"\n\"2\"\n\"2\"\n0\n\"\"\n\"\"\n\n1\n"
                            "\"Klej\"\n\"0,75\"\n\"1\"\n\"\"\n\"2\"\n\"\"\n\"\"\n").arg(n);
        t += Karta("Krzesło " + n, "5", {Wiersz("Deska", "1")});
    }
    return t;
}

// The settlement's rows (number, product, pieces, amount per piece) as the cards read record by record give them.
std::vector<std::array<QString, 4>> WierszeKart(const QByteArray& bajty, const QString& surowiec, int& przerwanie) {
    std::vector<std::array<QString, 4>> w;
    przerwanie = PrzejdzKartyNormy(bajty, [&](const KartaNormy& k) {
        double ilosc = 0;
        for (const PozycjaKartyNormy& p : k.pozycje)
            if (p.NazwaSurowca.tekst() == surowiec) ilosc = LiczbaNaPoczatku(p.IloscOp.tekst(), Przecinek::JakKropka);
        w.push_back({QString::number(w.size() + 1), k.naglowek.NazwaWyrobu.tekst(),
                     TekstLiczby(LiczbaNaPoczatku(k.naglowek.IloscSztukWyrobu.tekst(), Przecinek::JakKropka)), TekstLiczby(ilosc)});
    });
    return w;
}
std::vector<std::array<QString, 4>> WierszeModelu(const ModelRozliczenia& m) {
    std::vector<std::array<QString, 4>> w;
    for (const WierszRozliczeniaSurowca& r : m.wiersze) w.push_back({r[0], r[1], r[3], r[4]});
    return w;
}
}  // namespace

TEST(RozliczenieSurowcow, KartyWszelkichPostaciJakCzytaneRekordami) {
    // a small file cut at every byte, and a file of several runs of the pass whole, cut inside its last card and
    // stopped in the middle by a card whose count is no number
    const QByteArray male = KartyWszelkichPostaci(1).toUtf8();
    const QByteArray duze = KartyWszelkichPostaci(3000).toUtf8();
    ASSERT_GT(duze.size(), 3 << 19);
    QByteArray zepsute = duze;
    // An empty line followed by 3 is the end of a three-row card's header. The search runs on the
    // second half, so the half's offset is added back, and 2 more skips the line feeds to reach
    // the digit itself.
    zepsute.replace(duze.size() / 2 + zepsute.mid(duze.size() / 2).indexOf("\n\n3\n") + 2, 1, "x");
    std::vector<QByteArray> pliki = {duze, duze.left(duze.size() - 40), zepsute};
    // Runs from the empty file to the whole one, both ends included. Some cuts fall between the
    // two bytes of a Polish letter.
    for (qsizetype n = 0; n <= male.size(); ++n) pliki.push_back(male.left(n));
    for (const QByteArray& bajty : pliki) {
        Norma s;
        s.folder.zapiszBajty(kNormy, bajty);
        int przerwanie = 0;
        const auto oczekiwane = WierszeKart(bajty, "Klej", przerwanie);
        const ModelRozliczenia m = OtworzRozliczenie(s.stan, s.dialogi, "Klej");
        ASSERT_EQ(WierszeModelu(m), oczekiwane) << bajty.size();
        // The user must see an error exactly when the reference reading stopped early, and none
        // for a file read to its end.
        EXPECT_EQ(s.dialogi.pokazano("Błąd"), przerwanie != 0) << bajty.size();
    }
}
