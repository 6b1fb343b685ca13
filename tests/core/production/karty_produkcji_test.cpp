/*
 * Exercises the monthly production cards from creation to deletion: a card file is built from the
 * workers, the month's product list and the norm cards, then shown as a grid, filled in, saved,
 * printed and removed. Each test starts its own Karty fixture, which holds the program state,
 * scripted dialogs, a recorded printout and a test folder. Most later steps need a card file, so
 * they follow tworz() or write one by hand. Outcomes are checked three ways: by the returned flag,
 * by the messages the dialogs collected, and by the bytes or lines left behind.
 */
#include "core/production/karty_produkcji.h"

#include "core/common/bledy.h"
#include "core/records/plik_kart_produkcji.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {
const QString kLudzie = QStringLiteral("FIRMA\\normy\\Ludzie.dta");
const QString kNormy = QStringLiteral("FIRMA\\normy\\normy.dta");
const QString kLista = QStringLiteral("FIRMA\\Produkcja\\APR032024.dat");
const QString kKarty = QStringLiteral("FIRMA\\Produkcja\\AKR032024.dta");

// One worker record: the number bare, the rest quoted, and a comma at the end that leaves an empty
// last field. The first arg() takes %1 and the four-string one then fills %2 to %5 in a single
// pass.
QString Osoba(int nr, const QString& nazwisko, const QString& imie, const QString& pesel, const QString& data = "01-02-2024") {
    return QStringLiteral("%1,\"%2\",\"%3\",\"%4\",\"%5\",\"uw\",\n").arg(nr).arg(nazwisko, imie, pesel, data);
}
// One of the list's lines, 14 quoted fields. Time and value are per piece and the number of
// operations is what the list claims; the norm card may hold a different number of rows.
QString Towar(const QString& nazwa, const QString& szt, const QString& operacji, const QString& czas, const QString& wart) {
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"\",\"%5\",\"\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\n")
        .arg(nazwa, szt, operacji, czas, wart);
}
// A norm card as its save writes it: 17 header lines, then its rows.
QString Norma(const QString& nazwa, const QStringList& wiersze) {
    // The seventeenth line is the row count, taken from the list itself, so a card built here
    // always agrees with its own rows. Any mismatch a test wants has to come from the product list
    // line.
    QString k = QStringLiteral("1\n\"%1\"\n20\n\"1,5\"\n\"01-01-2024\"\n\"01-01-2024\"\n0\n0\n0\n\"23\"\n\"2\"\n\"2\"\n0\n\"\"\n\"\"\n\n%2\n")
                    .arg(nazwa)
                    .arg(wiersze.size());
    for (const QString& w : wiersze) k += w + u'\n';
    return k;
}
// The 7 and the 9s are fillers that show which columns are carried over. Creation blanks the 7,
// the performed count, but copies the 9s, so a new card holds "Klejenie","","1","9","3,5","9"
// until a save works the figures out.
QString Operacja(const QString& nazwa, const QString& czas, const QString& wart, const QString& uwagi = "") {
    return QStringLiteral("\"%1\",\"7\",\"%2\",\"9\",\"%3\",\"9\",\"%4\"").arg(nazwa, czas, wart, uwagi);
}

// The environment for one test. The constructor writes no source files, so a test can choose which
// of them exist before it calls tworz().
struct Karty : SrodowiskoTestowe {
    // The list date and the issuer's name come back in the footer of a filled card's printout, so
    // changing them here changes the expected lines there.
    Karty() : SrodowiskoTestowe({.dataListy = QStringLiteral("20-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.parametry.WystawiajacyImie = QStringLiteral("Jan");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Nowak");
    }
    // Two namesakes, four products: one with a card of as many rows, one without a card, one whose card has
    // fewer rows than its list line says, one with two cards differing in letter case.
    void zrodla() {
        // The two workers share surname and first name and differ in number, PESEL and date, so a
        // lookup by name alone would pick the wrong card.
        folder.zapisz(kLudzie, Osoba(1, "Kowalski", "Jan", "111") + Osoba(2, "Kowalski", "Jan", "222", "05-02-2024"));
        // With the norms below, the products get 2, 2, 1 and 3 operation rows. Szafa has no card
        // and gets as many blank rows as its list line says; Krzesło's line says 3 but its card
        // has 1; Ława takes 2 rows from one card and 1 from the other.
        folder.zapisz(kLista, Towar("Stół", "2", "2", "1,5", "10") + Towar("Szafa", "1", "2", "3", "20") +
                                  Towar("Krzesło", "4", "3", "0,5", "5") + Towar("Ława", "1", "3", "2", "8"));
        folder.zapisz(kNormy, Norma("Stół", {Operacja("Cięcie", "0,5", "2"), Operacja("Klejenie", "1", "3,5")}) +
                                  Norma("Krzesło", {Operacja("Toczenie", "0,5", "5")}) +
                                  Norma("Ława", {Operacja("Heblowanie", "1", "4"), Operacja("Szlif", "1", "2")}) +
                                  Norma("ŁAWA", {Operacja("Lakier", "0", "2")}));
    }
    bool tworz(const QString& mm = "03", const QString& rrrr = "2024") {
        return TworzKartyProdukcji(stan, dialogi, mm, rrrr);
    }
    // Fills just the four fields set here. The number defaults to 1 even for the second namesake,
    // so tests that pass PESEL 222 also prove that the number does not decide which card is found.
    Pracownik osoba(const QString& nazwisko, const QString& pesel, int nr = 1) const {
        Pracownik p;
        p.Nr = Item::Liczba(nr);
        p.Nazwisko = Item::Tekst(nazwisko);
        p.Imie = Item::Tekst("Jan");
        p.PESEL = Item::Tekst(pesel);
        return p;
    }
    // Column 1 stands for a click that opens a card; column 0 shows none. The year is fixed at
    // 2024, the same as in the file names above.
    KartaNaEkranie pokaz(const QString& pesel, int kolumna = 1, const QString& mm = "03") {
        return PokazKartePracownika(stan, dialogi, mm, "2024", osoba("Kowalski", pesel), kolumna);
    }
};

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. If the file
// does not open, the result is empty bytes and the caller's comparison fails as well.
QByteArray Wzor(const QString& nazwa) {
    QFile f(SciezkaFixture(QStringLiteral("produkcja/") + nazwa));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa.toStdString();
    return f.readAll();
}

TEST(KartyProdukcji, TworzenieJakWzor) {
    Karty s;
    s.zrodla();
    ASSERT_TRUE(s.tworz());
    // Compared as bytes, so the encoding, the line ends and the quoting of the card file are fixed
    // along with its contents.
    EXPECT_EQ(s.folder.czytajBajty(kKarty), Wzor("AKR032024.dta"));
    EXPECT_TRUE(s.dialogi.pokazano(" Karty pracownicze dla produkcji na miesiąc 03 zostały utworzone !"));
    // Every count equals the records that follow.
    const OdczytKartProdukcji k = CzytajKartyProdukcji(s.folder.czytajBajty(kKarty));
    // An ASSERT, since the counts and indexes below mean nothing if the file was read as cut
    // short.
    ASSERT_TRUE(k.caly());
    ASSERT_EQ(k.karty.size(), 2u);
    // Rows expected for Stół, Szafa, Krzesło and Ława, in list order. The stored count must be the
    // number of rows really written: Krzesło's is 1, not the 3 of its list line.
    const std::vector<std::size_t> operacji{2, 2, 1, 3};
    for (const KartaProdukcji& karta : k.karty) {
        EXPECT_EQ(karta.naglowek.LiczbaTowarow.tekst(), "4");
        for (std::size_t i = 0; i < karta.towary.size(); ++i) {
            EXPECT_EQ(karta.towary[i].operacje.size(), operacji[i]) << i;
            EXPECT_EQ(karta.towary[i].towar.IloscOperacji.tekst(), QString::number(operacji[i])) << i;
            // Each product record repeats the date of its worker. The namesakes have different
            // dates, so a date taken from the wrong worker shows up here.
            EXPECT_EQ(karta.towary[i].towar.DataPracownika.tekst(), karta.naglowek.DataPracownika.tekst());
        }
    }
    // A second creation is refused and leaves the file.
    const auto przed = s.folder.pliki();
    // The snapshot covers the folder, not just the card file, so a refused creation may not leave
    // any extra file either.
    EXPECT_FALSE(s.tworz());
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(s.dialogi.pokazano("Zbiór kart na 03 miesiąc został już wczesniej utworzony"));
}

TEST(KartyProdukcji, TworzeniePrzypadkiBrzegowe) {
    struct Przypadek {
        const char* opis;
        // An empty string and no value are different cases: the first writes a file with nothing
        // in it, which is accepted, the second writes no file, which stops the creation.
        std::optional<QString> ludzie, lista;  // none: the file missing
        bool normy;
        QString mm;
        bool tworzy;
        QString plik;  // the card file expected
        QString tresc;
    };
    const QString jeden = Osoba(1, "Kowalski", "Jan", "111");
    // A worker with no products still gets a header line, with a product count of 0 and three
    // empty fields. It ends in CR LF although the source files are written here with a bare LF.
    const Przypadek przypadki[] = {
        {"an empty worker file", QString(), Towar("Stół", "2", "2", "1,5", "10"), true, "03", true, kKarty, ""},
        {"an empty product list", jeden, QString(), true, "03", true, kKarty,
         "1,\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"uw\",0,,,\r\n"},
        {"a missing product list", jeden, std::nullopt, true, "03", false, kKarty, {}},
        {"missing workers", std::nullopt, Towar("Stół", "2", "2", "1,5", "10"), true, "03", false, kKarty, {}},
        {"a missing norm file", jeden, Towar("Stół", "2", "2", "1,5", "10"), false, "03", false, kKarty, {}},
        {"boxes on another month", jeden, QString(), true, "05", true, "FIRMA\\Produkcja\\AKR052024.dta",
         "1,\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"uw\",0,,,\r\n"},
    };
    for (const Przypadek& p : przypadki) {
        // A new fixture for each row, so neither files nor messages of one case can satisfy the
        // checks of the next.
        Karty s;
        if (p.ludzie) s.folder.zapisz(kLudzie, *p.ludzie);
        // The list's name follows the month in the boxes, so the 05 case reads APR052024.dat and
        // must produce AKR052024.dta.
        const QString lista = QStringLiteral("FIRMA\\Produkcja\\APR") + p.mm + QStringLiteral("2024.dat");
        if (p.lista) s.folder.zapisz(lista, *p.lista);
        if (p.normy) s.folder.zapisz(kNormy, Norma("Stół", {Operacja("Cięcie", "0,5", "2")}));
        EXPECT_EQ(s.tworz(p.mm), p.tworzy) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        // A failed creation must leave no card file: an existing one would make the next attempt
        // refuse with "already created", and the retry below would fail.
        EXPECT_EQ(s.folder.plik(p.plik).istniejePlik(), p.tworzy) << p.opis;
        if (p.tworzy) {
            EXPECT_EQ(s.folder.czytaj(p.plik), p.tresc) << p.opis;
            EXPECT_TRUE(s.dialogi.pokazano("na miesiąc " + p.mm + " zostały utworzone")) << p.opis;
        }
        // Choosing another month, as the 05 case does, must not alter the list date kept in the
        // program state.
        EXPECT_EQ(s.stan.data.DataListy, "20-03-2024") << p.opis;
        if (!p.tworzy) {
            EXPECT_TRUE(s.dialogi.pokazano("Błąd nr 53")) << p.opis;
            // A creation once the missing file is there works.
            if (!p.ludzie) s.folder.zapisz(kLudzie, jeden);
            if (!p.lista) s.folder.zapisz(lista, Towar("Stół", "2", "2", "1,5", "10"));
            // An empty norm file is enough for the retry: what stopped the creation was the
            // missing file, not a missing norm.
            if (!p.normy) s.folder.zapisz(kNormy, QString());
            EXPECT_TRUE(s.tworz(p.mm)) << p.opis;
        }
    }
}

TEST(KartyProdukcji, PokazanieWpisanieIZapis) {
    Karty s;
    s.zrodla();
    ASSERT_TRUE(s.tworz());
    KartaNaEkranie k = s.pokaz("222");
    ASSERT_TRUE(k.pokazana());
    // The index counts from 0 in file order, so the second namesake is 1 although osoba() passed
    // the number 1.
    EXPECT_EQ(k.karta, 1);
    // The number in the label is that of the worker passed in, 1 by default, and not the 2 stored
    // in the file.
    EXPECT_EQ(k.lbKartaDlaOsoby, "Karta dla 1.Kowalski Jan");
    // 4 product rows plus 2 + 2 + 1 + 3 operation rows, each product followed by its own
    // operations.
    ASSERT_EQ(k.wiersze.size(), 12u);
    EXPECT_TRUE(k.wiersze[0].towar);
    EXPECT_EQ(k.wiersze[0].k[1], "Stół");
    EXPECT_EQ(k.wiersze[0].k[4], "3");      // 1,5 x 2 pieces
    EXPECT_EQ(k.wiersze[0].k[6], "20,00");  // 10 x 2
    EXPECT_EQ(k.wiersze[1].k[1], "Cięcie");
    // A card without any performed operations opens with an empty total; it reads "0" once the
    // entry prompts below have run.
    EXPECT_EQ(k.LbRazemIloscOP, "");
    // "2,5", "0", Cancel and an empty answer change nothing; "2" works time and value out by the row's norms.
    const QString przed = k.wiersze[2].k[2];
    for (const char* odp : {"2,5", "0", ""}) {
        s.dialogi.wpisz(odp);
        // Rows are given from 1, so row 3 is wiersze[2], Klejenie; column 2 is the performed
        // count. The call returns true even when the answer is rejected, so the cell has to be
        // checked separately.
        EXPECT_TRUE(WpiszWykonaneOperacje(k, s.dialogi, 3, 2)) << odp;
        EXPECT_EQ(k.wiersze[2].k[2], przed) << odp;
    }
    s.dialogi.anuluj();
    WpiszWykonaneOperacje(k, s.dialogi, 3, 2);
    EXPECT_EQ(k.wiersze[2].k[2], przed);
    EXPECT_EQ(k.LbRazemIloscOP, "0");
    s.dialogi.wpisz("2");
    ASSERT_TRUE(WpiszWykonaneOperacje(k, s.dialogi, 3, 2));
    EXPECT_EQ(k.wiersze[2].k[2], "2");
    EXPECT_EQ(k.wiersze[2].k[4], "2");  // 2 x 1
    EXPECT_EQ(k.wiersze[2].k[6], "7");  // 2 x 3,5
    s.dialogi.wpisz("3");
    // Row 8 is Toczenie: Stół takes rows 1 to 3, Szafa 4 to 6 and Krzesło 7.
    WpiszWykonaneOperacje(k, s.dialogi, 8, 2);  // Toczenie, 0,5 and 5
    // Totals over both entries: count 2 + 3 = 5, time 2 x 1 + 3 x 0,5 = 3,5, value 2 x 3,5 + 3 x 5
    // = 22.
    EXPECT_EQ(k.LbRazemIloscOP, "5");
    EXPECT_EQ(k.lbRazemCzas, "3,5");
    EXPECT_EQ(k.LbRazemWartosc, "22");

    // The save changes only the chosen namesake's rows.
    const QByteArray stare = s.folder.czytajBajty(kKarty);
    ASSERT_TRUE(ZapiszKartePracownika(s.stan, s.dialogi, k, "03", "2024"));
    EXPECT_TRUE(s.dialogi.pokazano(" Karta dla pracownika dla produkcji na miesiąc 03-2024  zostały zmieniona !"));
    const QByteArray nowe = s.folder.czytajBajty(kKarty);
    // Its operation rows take columns 1 to 6 of the grid: a value of 0 where nothing was performed.
    const qsizetype druga = stare.indexOf("2,\"Kowalski\"");
    // Everything before the second worker's header has to stay the same byte for byte, the first
    // namesake's card included.
    EXPECT_EQ(nowe.first(druga), stare.first(druga));
    QByteArray oczekiwane = stare.sliced(druga);
    // Each pair turns an old row ending into the saved one. Rows without an entry keep the 9 in
    // the time column and get 0 as value; Klejenie becomes 2, time 2, value 7. replace() changes
    // every match in the slice, so the third pair covers both blank rows of Szafa.
    for (const auto& [z, na] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"\"0,5\",\"9\",\"2\",\"9\"", "\"0,5\",\"9\",\"2\",\"0\""},
             {"\"Klejenie\",\"\",\"1\",\"9\",\"3,5\",\"9\"", "\"Klejenie\",\"2\",\"1\",\"2\",\"3,5\",\"7\""},
             {"\"\",\"\",\"\",\"\",\"\",\"\",\"\"", "\"\",\"\",\"\",\"\",\"\",\"0\",\"\""},
             {"\"Toczenie\",\"\",\"0,5\",\"9\",\"5\",\"9\"", "\"Toczenie\",\"3\",\"0,5\",\"1,5\",\"5\",\"15\""},
             {"\"1\",\"9\",\"4\",\"9\"", "\"1\",\"9\",\"4\",\"0\""},
             {"\"1\",\"9\",\"2\",\"9\"", "\"1\",\"9\",\"2\",\"0\""},
             {"\"0\",\"9\",\"2\",\"9\"", "\"0\",\"9\",\"2\",\"0\""}})
        oczekiwane.replace(z, na);
    EXPECT_EQ(nowe.sliced(druga), oczekiwane);
    EXPECT_EQ(k.LbRazemIloscOP, "5");
    EXPECT_EQ(k.LbRazemWartosc, "22");
    // The first namesake's card is still empty.
    const KartaNaEkranie pierwszy = s.pokaz("111");
    EXPECT_EQ(pierwszy.karta, 0);
    EXPECT_EQ(pierwszy.wiersze[2].k[2], "");
    const KartaNaEkranie drugi = s.pokaz("222");
    // Read back from the file, not from the grid that was edited; the totals are worked out again
    // when a saved card is shown.
    EXPECT_EQ(drugi.wiersze[2].k[2], "2");
    EXPECT_EQ(drugi.LbRazemIloscOP, "5");
}

TEST(KartyProdukcji, ZapisOdmowyIAwaria) {
    Karty s;
    s.zrodla();
    ASSERT_TRUE(s.tworz());
    const auto przed = s.folder.pliki();
    // A click on column 0 shows no card: the save writes nothing and says so.
    KartaNaEkranie zero = s.pokaz("111", 0);
    EXPECT_FALSE(zero.pokazana());
    EXPECT_TRUE(zero.wiersze.empty());
    // An empty card carries no rows, so writing it out could wipe a worker's records; the save has
    // to stop before it touches the file.
    EXPECT_FALSE(ZapiszKartePracownika(s.stan, s.dialogi, zero, "03", "2024"));
    EXPECT_TRUE(s.dialogi.pokazano("karta nie została zapisana"));
    // The boxes moved to another month after the card was shown.
    KartaNaEkranie k = s.pokaz("111");
    s.dialogi.wpisz("4");
    WpiszWykonaneOperacje(k, s.dialogi, 2, 2);
    // The shown card remembers its own month, and the save compares it with the boxes. Otherwise
    // March's entries would land in April's file.
    EXPECT_FALSE(ZapiszKartePracownika(s.stan, s.dialogi, k, "04", "2024"));
    EXPECT_TRUE(s.dialogi.pokazano("Pokazana karta jest kartą miesiąca 03-2024, nie 04-2024"));
    // A failure at the rename leaves the old card file.
    const PunktPrzepisania awaria = [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, QStringLiteral("awaria")); };
    // The last argument is called at the moment of the rewrite and throws there. The save must
    // catch the error and return false rather than let it out.
    EXPECT_FALSE(ZapiszKartePracownika(s.stan, s.dialogi, k, "03", "2024", awaria));
    // Compared with the snapshot taken before the three refused saves, so it covers them together
    // and also shows that no temporary file remains.
    EXPECT_EQ(s.folder.pliki(), przed);
    // A month without cards shows none.
    const KartaNaEkranie brak = s.pokaz("111", 1, "04");
    EXPECT_FALSE(brak.pokazana());
    EXPECT_TRUE(s.dialogi.pokazano(" Brak założonych normowych kart miesięcznych dla osób"));
    // The result is a grid row counted from 1, as WpiszWykonaneOperacje expects: Stół and its two
    // operations fill rows 1 to 3, so Szafa is in row 4. An unknown product gives -1.
    EXPECT_EQ(WierszProduktuWKarcie(k, "Szafa"), 4);
    EXPECT_EQ(WierszProduktuWKarcie(k, "Brak"), -1);
}

TEST(KartyProdukcji, WydrukPustychKart) {
    Karty s;
    // One character more than the 37 the name column holds, to show that the printout cuts the
    // name instead of pushing the frame out.
    const QString dluga = QString(38, u'N');
    s.folder.zapisz(kLudzie, Osoba(1, "Kowalski", "Jan", "111") + Osoba(2, "Bez", "Towarow", "2"));
    s.folder.zapisz(kKarty, QStringLiteral("1,\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"uw\",2,,,\n"
                                           "1,\"%1\",\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"1234567\",\"1\",\"1\",\"1\",\"P\"\n"
                                           "2,\"Pusty\",\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"0\",\"1\",\"1\",\"1\",\"P\"\n"
                                           "2,\"Bez\",\"Towarow\",\"2\",\"01-02-2024\",\"\",0,,,\n")
                                .arg(dluga));
    // The count of the first product's record says 1234567 rows: the file reads as cut.
    EXPECT_FALSE(DrukujKartyProdukcji(s.stan, s.uslugi, "03", "2024"));
    // The same card with a count that matches its three rows. "0000003" still reads as 3 but is
    // seven characters in a column of six, and its last six are printed, while a long name keeps
    // its beginning.
    s.folder.zapisz(kKarty, QStringLiteral("1,\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"uw\",2,,,\n"
                                           "1,\"%1\",\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"0000003\",\"1\",\"1\",\"1\",\"P\"\n"
                                           "\"Cięcie\",\"\",\"1\",\"\",\"1\",\"\",\"\"\n\"Klejenie\",\"\",\"1\",\"\",\"1\",\"\",\"\"\n"
                                           "\"Szlif\",\"\",\"1\",\"\",\"1\",\"\",\"\"\n"
                                           "2,\"Pusty\",\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"0\",\"1\",\"1\",\"1\",\"P\"\n"
                                           "2,\"Bez\",\"Towarow\",\"2\",\"01-02-2024\",\"\",0,,,\n")
                                .arg(dluga));
    ASSERT_TRUE(DrukujKartyProdukcji(s.stan, s.uslugi, "03", "2024"));
    // One print job for each worker. The refused print above added none, so the file is read and
    // checked before printing starts.
    EXPECT_EQ(s.wydruk.zadania, 2);
    EXPECT_EQ(s.dialogi.komunikaty().filter("Następny pracownik !").size(), 2);
    EXPECT_TRUE(s.dialogi.pokazano(" Karty dla pracowników dla produkcji na miesiąc 03-2024  wydrukowane !"));
    const QString M = "   ";
    // The sheet has two halves. Product lines repeat the same product in both, while operations
    // run across them, two to a line.
    const QString ramka = M + "|===|=====================================|======|===|=====================================|======|";
    const QString towary = M + "|NrT|Nazwa przedmiotu produkcji           |SZtPRr|NrT|Nazwa przedmiotu produkcji           |SZtPRr|";
    const QString operacje = M + "|NrO|Nazwa operacji                       |IlOper|NrO|Nazwa operacji                       |IlOper|";
    const QString kreska = M + "|---|-------------------------------------|------|---|-------------------------------------|------|";
    const QString razem = "| x | Razem operacje towaru lub usługi    |      ";
    const QString koniec = " Pieczatka firmy i podpis      ........................                podpis pracownika   .....................";
    const QString d37 = QString(37, u'N');
    // Three operations take two lines, and the free half still gets its number, 4. A product
    // without operations keeps its totals line; a worker without products gets just the operations
    // heading and the footer. The footer gives the month, "03 2024r.", not the list date.
    PorownajWydruk(s.wydruk.linie,
                   {"", "", M + "    Karta produkcji dla Kowalski Jan na miesiąc 03/2024",
                    ramka, towary, ramka,
                    M + "|  1|" + d37 + "|000003|  1|" + d37 + "|000003|",
                    ramka, operacje, ramka,
                    M + "|  1|Cięcie                               |      |  2|Klejenie                             |      |", kreska,
                    M + "|  3|Szlif                                |      |  4|                                     |      |", kreska,
                    M + razem + razem + "|",
                    ramka, towary, ramka,
                    M + "|  2|Pusty                                |     0|  2|Pusty                                |     0|",
                    ramka, operacje, ramka, M + razem + razem + "|",
                    ramka, operacje, ramka, "", "", "", "",
                    M + " Nowak Jan  03 2024r." + QString(34, u' ') + "Kowalski Jan", "", M + koniec,
                    "", "", M + "    Karta produkcji dla Bez Towarow na miesiąc 03/2024",
                    ramka, operacje, ramka, "", "", "", "",
                    M + " Nowak Jan  03 2024r." + QString(34, u' ') + "Bez Towarow", "", M + koniec});
}

TEST(KartyProdukcji, WydrukWypelnionejKarty) {
    Karty s;
    s.zrodla();
    ASSERT_TRUE(s.tworz());
    // May's card differs from March's: printed while the grid shows March it takes May's figures.
    s.folder.zapisz("FIRMA\\Produkcja\\AKR052024.dta",
                    QStringLiteral("1,\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"uw\",2,,,\n"
                                   "1,\"%1\",\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"2\",\"1,5\",\"4\",\"2,5\",\"P\"\n"
                                   "\"%2\",\"3\",\"0,5\",\"1,5\",\"2,25\",\"6,75\",\"%3\"\n"
                                   "\"Nic\",\"\",\"1\",\"\",\"1\",\"\",\"\"\n"
                                   "2,\"Pusty\",\"Kowalski\",\"Jan\",\"111\",\"01-02-2024\",\"1\",\"1\",\"1\",\"1\",\"P\"\n"
                                   "\"Zero\",\"0\",\"1\",\"\",\"1\",\"\",\"\"\n")
                        .arg(QString(38, u'N'), QString(38, u'O'), QString(15, u'U')));
    // Shown just to have March on the screen; the print below receives the month and the worker,
    // not this grid.
    const KartaNaEkranie marzec = s.pokaz("111");
    ASSERT_TRUE(marzec.pokazana());
    ASSERT_TRUE(DrukujWypelnionaKarte(s.stan, s.uslugi, "05", "2024", s.osoba("Kowalski", "111", 1)));
    EXPECT_TRUE(s.dialogi.pokazano(" Karta dla pracownika dla produkcji na miesiąc 05 wydrukowana !"));
    const QString M = "  ";
    // Four figure columns and the remarks for a product. The operations heading below has five
    // figure columns and narrower remarks within the same overall width, so one rule serves both.
    const QString rt = M + "|===|=====================================|==========|==========|==========|==========|=========================|";
    const QString tt = M + "|NrT|Nazwa przedmiotu produkcji           |IloscSztPr|IloscOper.|CzasProduk|WartośćPro|         Uwagi           |";
    // The operations' heading and the card's end are ruled with the products' double line.
    const QString ro = rt;
    const QString to = M + "|NrO|Nazwa operacji                       |IloscOpera|NormaCzasu|CzasOperac|NormaOpera|WartOperac|    Uwagi     |";
    const QString koniec = M + " Pieczatka firmy i podpis      ........................                podpis pracownika   .....................";
    const QString pusto = QString(25, u' ');
    // The first product has 4 pieces: time 1,5 x 4 = 6 and value 2,5 x 4 = 10,00. Operations with
    // an empty or zero count, Nic and Zero, are left out, yet their products keep a heading and
    // totals. Names are cut to 37 characters and remarks to 14. The grand total adds up the
    // product totals.
    PorownajWydruk(
        s.wydruk.linie,
        {"", "", M + "    Karta produkcji dla Karta dla 1.Kowalski Jan na miesiąc 05/2024", rt, tt, rt,
         M + "|  1|" + QString(37, u'N') + "|         4|         2|         6|     10,00|" + pusto + "|", ro, to, ro,
         M + "|  1|" + QString(37, u'O') + "|         3|       0,5|       1,5|      2,25|      6,75|" + QString(14, u'U') + "|",
         M + "| x | Razem operacje towaru lub usługi    |         3|     x    |       1,5|     x    |      6,75|              |",
         rt, tt, rt, M + "|  2|Pusty                                |         1|         1|         1|      1,00|" + pusto + "|", ro, to, ro,
         M + "| x | Razem operacje towaru lub usługi    |         0|     x    |         0|     x    |         0|              |",
         ro, to, ro,
         M + "| X | Ogólem                              |         3|     x    |       1,5|     x    |      6,75|              |", ro,
         "", "", "", M + " Nowak Jan  20-03-2024r." + QString(34, u' ') + "Kowalski Jan", "", koniec});
    // A worker without records prints the totals of zeros.
    s.wydruk.linie.clear();
    // A worker not found in the month's file is no error here: the call succeeds and prints the
    // heading, the zero totals and the footer.
    ASSERT_TRUE(DrukujWypelnionaKarte(s.stan, s.uslugi, "05", "2024", s.osoba("Inny", "9", 3)));
    PorownajWydruk(s.wydruk.linie,
                   {"", "", M + "    Karta produkcji dla Karta dla 3.Inny Jan na miesiąc 05/2024", ro, to, ro,
                    M + "| X | Ogólem                              |         0|     x    |         0|     x    |         0|              |",
                    ro, "", "", "", M + " Nowak Jan  20-03-2024r." + QString(34, u' ') + "Inny Jan", "", koniec});
}

TEST(KartyProdukcji, UsuniecieZbioru) {
    Karty s;
    s.zrodla();
    // A month without a file says so.
    EXPECT_FALSE(UsunKartyProdukcji(s.stan, s.dialogi, "03", "2024"));
    EXPECT_TRUE(s.dialogi.pokazano(" Brak zbioru kart produkcji na miesiąc 03-2024"));
    EXPECT_FALSE(s.dialogi.pokazano("Usunieto"));
    ASSERT_TRUE(s.tworz());
    {
        // The lock lasts until the end of this block, which is why the braces are needed: the
        // deletion after them must find the file free.
        BlokadaZapisu inna(s.folder.plik(kKarty));  // another workstation holds the file
        // Shortens the wait for a locked file so the refusal comes quickly. The setting is not
        // tied to the fixture, so it is put back below; an ASSERT between the two calls could
        // leave the test early and keep the 50 ms for later tests.
        UstawCzasOczekiwaniaNaPlik(std::chrono::milliseconds(50));
        EXPECT_FALSE(UsunKartyProdukcji(s.stan, s.dialogi, "03", "2024"));
        UstawCzasOczekiwaniaNaPlik(std::chrono::seconds(5));
        EXPECT_TRUE(s.folder.plik(kKarty).istniejePlik());
        EXPECT_FALSE(s.dialogi.pokazano("Usunieto"));
    }
    // The same call succeeds now that the lock is gone, so the earlier refusal came from the lock
    // alone.
    EXPECT_TRUE(UsunKartyProdukcji(s.stan, s.dialogi, "03", "2024"));
    EXPECT_FALSE(s.folder.plik(kKarty).istniejePlik());
    EXPECT_TRUE(s.dialogi.pokazano("Usunieto"));
}
}  // namespace
