/*
 * Sells goods from the list, changes a price in the grid and moves a good to the left-over file,
 * working on data files in a test folder. A test takes a row of the list, queues the answer a
 * dialog will give, makes the call, then compares the result, the messages and the files on disk.
 * A sale spans three files: the goods file loses stock, Paragon.tym gains a line and Numerator.dta
 * is marked as having an open receipt; a refused sale must leave no trace in them. Rows are
 * snapshots, tied to the file by the record number they hold, not by their place in the grid.
 */
#include "core/formats/plik_danych.h"
#include "core/goods/sprzedaz.h"
#include "core/goods/towary.h"
#include "core/goods/edycja_towaru.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaTowaru;

// Builds one goods record of 19 items. Item 6 is the stock, item 7 the gross sale price, item 10
// the packed group and item 11 the gross purchase price. The number goes in twice, as item 1 and
// after KT in item 17, so a renumbered record still shows its old number there. The text ends in
// LF, but the files are read back with CR LF, hence the replacements in the expectations below.
QString Linia(int nr, const QString& nazwa, const QString& grupa, const QString& bruttoZakupu = QStringLiteral("12,30")) {
    return QStringLiteral("%1,\"%2\",\"HURTPOL\",\"10,00\",\"23\",\"5,00\",\"12,30\",\"szt\",\"01-02-2020\",\"%3\","
                          "\"%4\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT%1\",\"\",\"\"\n")
        .arg(nr)
        .arg(nazwa, grupa, bruttoZakupu);
}

// The firm F on 15-06-2021 with five goods, one left-over good, a receipt counter and a receipt folder.
struct Firma : SrodowiskoTestowe {
    // Records 2, 3 and 5 are in NAPOJE and 1 and 4 in the general group, so in a list filtered to
    // NAPOJE the row positions differ from the record numbers. SOK has its own gross purchase
    // price, 7,77, so that a move which lost or mixed up that item would show.
    Firma() : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("15-06-2021")}) {
        folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"),
                      Linia(1, QStringLiteral("KAWA"), QStringLiteral("Ogolna       00")) +
                          Linia(2, QStringLiteral("HERBATA"), QStringLiteral("NAPOJE       03")) +
                          Linia(3, QStringLiteral("SOK"), QStringLiteral("NAPOJE       03"), QStringLiteral("7,77")) +
                          Linia(4, QStringLiteral("CUKIER"), QStringLiteral("Ogolna       00")) +
                          Linia(5, QStringLiteral("WODA"), QStringLiteral("NAPOJE       03")));
        folder.zapisz(QStringLiteral("F\\bazy\\Pozostale.dta"),
                      Linia(1, QStringLiteral("STARE"), QStringLiteral("Ogolna       00")));
        // The second item is the open-receipt flag, "0" here, which a first sale has to turn into
        // "1".
        folder.zapisz(QStringLiteral("F\\parametry\\Numerator.dta"), QStringLiteral("7,\"0\",\"COM2\",,,,,,,,\n"));
        // The empty file is written for the sake of its folder, so that the folder exists before
        // the first sale creates Paragon.tym in it.
        folder.zapisz(QStringLiteral("F\\paragon\\.keep"), QString());
    }
    // Reads the file again on each call, so a row taken after a sale shows the reduced stock while
    // one taken earlier keeps the old values.
    ListaTowarow lista() { return WczytajListeTowarow(CzytajPlik(folder.plik(QStringLiteral("F\\bazy\\Towary.dta")))); }
    // Copies the cells of row r, counted from 0, into the list of texts that a sale takes. The row
    // must exist in the file as it is now.
    QStringList wiersz(int r) {
        QStringList k;
        const ListaTowarow l = lista();
        for (int c = 0; c < K::Liczba; ++c) k << l.wiersze[static_cast<std::size_t>(r)].komorka(c);
        return k;
    }
};
}  // namespace

TEST(SprzedazZListy, LiniaKolejkiStanILicznik) {
    Firma f;
    // The quantity is queued before the call because the sale asks for it while it runs.
    f.dialogi.wpisz(QStringLiteral("1,5"));
    WynikSprzedazy w =
        SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, f.wiersz(0), QString(), 1}, f.dialogi);
    ASSERT_TRUE(w.sprzedano);
    // 5,00 in stock less 1,5 sold leaves 3,50.
    EXPECT_EQ(w.nowaIlosc, QStringLiteral("3,50"));
    EXPECT_EQ(f.dialogi.zapis()[0].tekst,
              QStringLiteral("Wpisz ilość sprzedawanego towaru !\n1.KAWA\nAktualna ilość towaru = 5,00"));
    EXPECT_EQ(f.dialogi.zapis()[0].tytul, QStringLiteral("Sprzedaż towaru ! pozycja 1"));
    // The quantity typed as 1,5 is queued as the bare number 1.5, while the prices stay quoted
    // with a comma. The 0 after the group is the discount; the second sale below has 10 in that
    // place.
    EXPECT_EQ(
        f.folder.czytaj(QStringLiteral("F\\paragon\\Paragon.tym")),
        QStringLiteral("\"1\",\"KAWA\",\"10,00\",\"23\",1.5,\"12,30\",\"10,00\",\"01-02-2020\",\"FV 1\",\"HURTPOL\","
                       "\"Ogolna       00\",0,\"szt\",\"KT1\",\"\"\r\n"));
    // The flag changes from "0" to "1"; the receipt number 7 and the port stay.
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\parametry\\Numerator.dta")),
              QStringLiteral("7,\"1\",\"COM2\",,,,,,,,\r\n"));
    const QString towary = f.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta"));
    // Three items change: item 6 falls to 3,50, item 12 takes the 1,50 sold and item 14 the firm's
    // working date, 15-06-2021.
    EXPECT_TRUE(towary.startsWith(QStringLiteral("1,\"KAWA\",\"HURTPOL\",\"10,00\",\"23\",\"3,50\",\"12,30\",\"szt\",\"01-02-2020\","
                                                 "\"Ogolna       00\",\"12,30\",\"1,50\",\"\",\"15-06-2021\",")));
    // A sale rewrites the goods file, so a neighbouring record is checked to have come through
    // whole.
    EXPECT_TRUE(towary.contains(Linia(2, QStringLiteral("HERBATA"), QStringLiteral("NAPOJE       03")).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));

    // With a 10 % discount: net 9,00, the gross recomputed as a bare number; the open receipt stays.
    const QByteArray licznik = f.folder.czytajBajty(QStringLiteral("F\\parametry\\Numerator.dta"));
    f.dialogi.wpisz(QStringLiteral("1"));
    w = SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, f.wiersz(0), QStringLiteral("10"), 1}, f.dialogi);
    ASSERT_TRUE(w.sprzedano);
    // 9,00 with 23 % VAT is 9 x 1.23 = 11.07. The end of the file is compared because the line of
    // the first sale still stands before this one.
    EXPECT_TRUE(f.folder.czytaj(QStringLiteral("F\\paragon\\Paragon.tym"))
                    .endsWith(QStringLiteral("\"1\",\"KAWA\",\"9,00\",\"23\",1,11.07,\"10,00\",\"01-02-2020\",\"FV 1\","
                                             "\"HURTPOL\",\"Ogolna       00\",10,\"szt\",\"KT1\",\"\"\r\n")));
    EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("F\\parametry\\Numerator.dta")), licznik);
}

// Three refusals run on one firm: a quantity with a point, a quantity of zero and a goods file
// held by someone else. The file checks at the end cover all three together.
TEST(SprzedazZListy, NicNieZapisaneGdyZajetyLubZlaIlosc) {
    Firma f;
    const QByteArray towary = f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta"));
    f.dialogi.wpisz(QStringLiteral("1.5"));
    WynikSprzedazy w =
        SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, f.wiersz(0), QString(), 1}, f.dialogi);
    EXPECT_FALSE(w.przyjetoIlosc);
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral(" Seperatorem liczb jest przecinek !")));
    f.dialogi.wpisz(QStringLiteral("0"));
    EXPECT_FALSE(SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, f.wiersz(0), QString(), 1}, f.dialogi)
                     .przyjetoIlosc);
    {
        // This holds the goods file until the end of the block, so it is released before the bytes
        // are compared below.
        BlokadaZapisu inna(f.folder.plik(QStringLiteral("F\\bazy\\Towary.dta")));
        // The quantity is a valid one, which leaves the held file as the reason for the refusal.
        f.dialogi.wpisz(QStringLiteral("1"));
        w = SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, f.wiersz(0), QString(), 1}, f.dialogi);
        EXPECT_FALSE(w.sprzedano);
        EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral(" Zbiór chwilowo niedostępny !")));
    }
    EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta")), towary);
    // A sale stopped by the lock must not leave a receipt line for goods still in stock, nor a
    // receipt marked as open.
    EXPECT_FALSE(f.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym")).istniejePlik());
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\parametry\\Numerator.dta")),
              QStringLiteral("7,\"0\",\"COM2\",,,,,,,,\n").replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

TEST(SprzedazZListy, ZFiltrowanejListyPoNumerzeRekordu) {
    Firma f;
    // The counter is removed and the port set to COM3, unlike the fixture's COM2, so the port in
    // the new counter can only come from the settings.
    QFile::remove(f.folder.plik(QStringLiteral("F\\parametry\\Numerator.dta")).pelna());
    f.stan.wlasna.PortKasyFiskalnej = QStringLiteral("COM3");
    const ListaTowarow napoje =
        FiltrujGrupe(CzytajPlik(f.folder.plik(QStringLiteral("F\\bazy\\Towary.dta"))), QStringLiteral("NAPOJE"));
    QStringList sok;
    // Row 1 of the filtered list is SOK: second in the grid, but record 3 in the file.
    for (int c = 0; c < K::Liczba; ++c) sok << napoje.wiersze[1].komorka(c);
    ASSERT_EQ(sok[K::NrKol], QStringLiteral("3"));
    f.dialogi.wpisz(QStringLiteral("2"));
    const WynikSprzedazy w = SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, sok, QString(), 2}, f.dialogi);
    ASSERT_TRUE(w.sprzedano);
    // The prompt names the grid row; the stock of the record numbered in the row falls.
    EXPECT_EQ(f.dialogi.zapis()[0].tekst,
              QStringLiteral("Wpisz ilość sprzedawanego towaru !\n2.SOK\nAktualna ilość towaru = 5,00"));
    EXPECT_EQ(f.dialogi.zapis()[0].tytul, QStringLiteral("Sprzedaż towaru ! pozycja 2"));
    const QStringList linie = f.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")).split(QStringLiteral("\r\n"));
    // The split lines count from 0, so linie[2] is record 3, down from 5,00 to 3,00. HERBATA is
    // record 2, the same number as the grid position passed in; its untouched 5,00 shows that the
    // position does not choose the record.
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("3,\"SOK\",\"HURTPOL\",\"10,00\",\"23\",\"3,00\",")));
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral("2,\"HERBATA\",\"HURTPOL\",\"10,00\",\"23\",\"5,00\",")));
    EXPECT_TRUE(f.folder.czytaj(QStringLiteral("F\\paragon\\Paragon.tym")).startsWith(QStringLiteral("\"3\",\"SOK\"")));
    // A missing counter is made with the receipt already open and the printer port.
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\parametry\\Numerator.dta")),
              QStringLiteral(",\"1\",\"COM3\",,,,,,,,\r\n"));
}

TEST(SprzedazZListy, CenaWSiatceBezPrzecinkaIBrakRekordu) {
    Firma f;
    QStringList k = f.wiersz(0);
    k[K::BruttoS] = QStringLiteral("12.30");  // a grid-only price typed with a point
    f.dialogi.wpisz(QStringLiteral("1"));
    WynikSprzedazy w = SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, k, QString(), 1}, f.dialogi);
    EXPECT_TRUE(w.przyjetoIlosc);  // the receipt preview shows once the quantity reads
    // Quantity and price are judged separately: the 1 is accepted, then 12.30 stops the sale with
    // the same message a wrongly typed quantity gets.
    EXPECT_FALSE(w.sprzedano);
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral(" Seperatorem liczb jest przecinek !")));
    EXPECT_FALSE(f.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym")).istniejePlik());

    // The record gone from the file since the list was read: nothing sold, nothing queued.
    QStringList brak = f.wiersz(0);
    // Only the number is changed. The other cells still describe KAWA, which is in the file, so a
    // sale that looked the good up by name would wrongly go through.
    brak[K::NrKol] = QStringLiteral("9");
    const QByteArray towary = f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta"));
    // Clears the dialogs of the first half, so that the message looked for below must come from
    // this call.
    f.dialogi.wyczysc();
    f.dialogi.wpisz(QStringLiteral("1"));
    w = SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, brak, QString(), 1}, f.dialogi);
    EXPECT_FALSE(w.sprzedano);
    EXPECT_TRUE(
        f.dialogi.pokazano(QStringLiteral(" Sprzedawanej pozycji nr 9 nie ma w zbiorze towarów - odśwież listę ! ")));
    EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta")), towary);
    EXPECT_FALSE(f.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym")).istniejePlik());
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\parametry\\Numerator.dta")),
              QStringLiteral("7,\"0\",\"COM2\",,,,,,,,\r\n"));
}

TEST(SprzedazZListy, ZmianaCenyTylkoWSiatce) {
    Firma f;
    f.dialogi.wpisz(QStringLiteral("15,99"));
    const auto z = ZmienCeneWSiatce(f.wiersz(0), 1, f.dialogi);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->cena, QStringLiteral("15,99"));
    // 15,99 with 23 % VAT is 13,00 net, which is 30 % above the 10,00 in the row.
    EXPECT_EQ(z->marza, QStringLiteral("30,00"));
}

TEST(PrzeniesienieTowaru, ZFiltrowanejListyPoNumerze) {
    Firma f;
    const ListaTowarow napoje =
        FiltrujGrupe(CzytajPlik(f.folder.plik(QStringLiteral("F\\bazy\\Towary.dta"))), QStringLiteral("NAPOJE"));
    ASSERT_EQ(napoje.wiersze.size(), 3u);
    // This refers to a row of a list read before the move. The list is not read again, and the
    // last step needs it to be out of date.
    const WierszTowaru& sok = napoje.wiersze[1];
    ASSERT_EQ(sok.komorka(K::Nazwa), QStringLiteral("SOK"));
    // Refused outside the general group.
    EXPECT_FALSE(PrzeniesTowar(f.stan, {PlikTowarowy::Towary, 2, QStringLiteral("NAPOJE"), &sok}, f.dialogi));
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral("Operacja przeniesienia dostępna tylko z grupy Ogólna")));
    // The group passed in decides, not the group of the row: SOK belongs to NAPOJE, yet with
    // OGOLNA the call gets as far as the question, which is answered no here.
    f.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(PrzeniesTowar(f.stan, {PlikTowarowy::Towary, 2, QStringLiteral("OGOLNA"), &sok}, f.dialogi));

    f.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(PrzeniesTowar(f.stan, {PlikTowarowy::Towary, 2, QStringLiteral("OGOLNA"), &sok}, f.dialogi));
    EXPECT_TRUE(f.dialogi.pokazano(QStringLiteral(" Przeniesiono wybraną pozycje do  Pozostałych ")));
    const auto nl = [](QString t) { return t.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); };
    // Record 3 is gone and the later ones close the gap, 4 becoming 3 and 5 becoming 4. The
    // replacements touch item 1 alone, so CUKIER keeps KT4 and WODA keeps KT5.
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\bazy\\Towary.dta")),
              nl(Linia(1, QStringLiteral("KAWA"), QStringLiteral("Ogolna       00")) +
                 Linia(2, QStringLiteral("HERBATA"), QStringLiteral("NAPOJE       03")) +
                 Linia(4, QStringLiteral("CUKIER"), QStringLiteral("Ogolna       00"))
                     .replace(QStringLiteral("4,\"CUKIER"), QStringLiteral("3,\"CUKIER")) +
                 Linia(5, QStringLiteral("WODA"), QStringLiteral("NAPOJE       03"))
                     .replace(QStringLiteral("5,\"WODA"), QStringLiteral("4,\"WODA"))));
    // Appended with the next number; its gross purchase price (field 11) kept.
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\bazy\\Pozostale.dta")),
              nl(Linia(1, QStringLiteral("STARE"), QStringLiteral("Ogolna       00")) +
                 Linia(3, QStringLiteral("SOK"), QStringLiteral("NAPOJE       03"), QStringLiteral("7,77"))
                     .replace(QStringLiteral("3,\"SOK"), QStringLiteral("2,\"SOK"))));
    // The same row again: its record is no longer where the row says.
    f.dialogi.odpowiedz(Odpowiedz::Tak);
    // Record 3 is CUKIER by now, so a move that went by number alone would take the wrong good.
    // The queued yes rules out the question as the reason for the refusal.
    EXPECT_FALSE(PrzeniesTowar(f.stan, {PlikTowarowy::Towary, 2, QStringLiteral("OGOLNA"), &sok}, f.dialogi));
}

// A move changes two files, adding the record to one and taking it out of the other. When the
// second step fails the first has to be undone, or the good would stand in both files.
TEST(PrzeniesienieTowaru, NieudanePrzepisanieZrodlaCofaDopisanie) {
    Firma f;
    const QByteArray towary = f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta"));
    const QByteArray pozostale = f.folder.czytajBajty(QStringLiteral("F\\bazy\\Pozostale.dta"));
    // Something that is no file stands where the source's temporary file goes.
    ASSERT_TRUE(QDir().mkpath(f.folder.sciezka() + QStringLiteral("/F/bazy/Tymcz.dta/x")));
    // The list must outlive the call below, which is given a pointer to one of its rows.
    const ListaTowarow l = f.lista();
    f.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(PrzeniesTowar(f.stan, {PlikTowarowy::Towary, 4, QStringLiteral("OGOLNA"), &l.wiersze[3]}, f.dialogi));
    EXPECT_EQ(f.dialogi.zapis()[0].tekst, QStringLiteral("Czy chcesz przesunąć towar pozycje NR =  4\nCUKIER\n"));
    EXPECT_TRUE(f.dialogi.komunikaty().last().startsWith(QStringLiteral("Błąd nr  ")))
        << f.dialogi.komunikaty().last().toStdString();
    EXPECT_FALSE(f.dialogi.pokazano(QStringLiteral(" Przeniesiono wybraną pozycje do ")));
    // The record stays only where it was.
    EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta")), towary);
    EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("F\\bazy\\Pozostale.dta")), pozostale);
}

TEST(PlikUrwany, ZadenPiszacyGoNieZapisuje) {
    // The goods file cut inside its last record, in its last item and right before the final line end: the
    // sale, the move and the goods edit leave it byte for byte and name it; the list shows the whole records.
    const QString cale = Linia(1, QStringLiteral("KAWA"), QStringLiteral("Ogolna       00")) +
                         Linia(2, QStringLiteral("HERBATA"), QStringLiteral("Ogolna       00"));
    // Bytes dropped from the end, counting CR LF: 2 removes just the line end, 4 also the two
    // quotes of item 19, and 40 leaves the record ending in the opening quote of item 11.
    for (const qsizetype uciete : {qsizetype(40), qsizetype(4), qsizetype(2)}) {
        Firma f;
        // The sale and move tests above do without VAT rates and a group file; they are set here
        // because this test also loads and saves a goods edit.
        f.stan.parametry.StawkiVat = ZwykleStawkiVat();
        f.folder.zapisz(QStringLiteral("F\\Parametry\\grupy.dta"), QStringLiteral("\"1\",\"Ogolna       \",\" 0\"\n"));
        f.folder.zapisz(QStringLiteral("F\\bazy\\Towary.dta"), cale);
        const QByteArray bajty = f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta"));
        // The cut is made on the stored bytes, where each LF has already become CR LF, and is
        // written back raw so that no line end is added.
        const QByteArray przed = bajty.left(bajty.size() - uciete);
        f.folder.zapiszBajty(QStringLiteral("F\\bazy\\Towary.dta"), przed);
        const ListaTowarow l = f.lista();
        // The second record is left out of the list even when it lacks nothing but its line end.
        ASSERT_EQ(l.wiersze.size(), 1u) << uciete;
        QStringList k;
        for (int c = 0; c < K::Liczba; ++c) k << l.wiersze[0].komorka(c);
        f.dialogi.wpisz(QStringLiteral("1"));
        // The good being sold is in the whole first record; damage in the second is enough to
        // refuse the sale.
        EXPECT_FALSE(SprzedajZListy(f.stan, SprzedazTowaru{PlikTowarowy::Towary, k, QString(), 1}, f.dialogi).sprzedano);
        f.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_FALSE(PrzeniesTowar(f.stan, {PlikTowarowy::Towary, 1, QStringLiteral("OGOLNA"), &l.wiersze[0]}, f.dialogi));
        const DaneEdycji e = WczytajEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("1"), f.dialogi);
        // The fields go back just as they were loaded, so the refusal cannot be due to a wrongly
        // filled field.
        EXPECT_FALSE(ZapiszEdycje(f.stan, PlikTowarowy::Towary, QStringLiteral("1"), e.pola, f.dialogi).zapisano);
        EXPECT_EQ(f.folder.czytajBajty(QStringLiteral("F\\bazy\\Towary.dta")), przed) << uciete;
        EXPECT_EQ(f.folder.czytaj(QStringLiteral("F\\bazy\\Pozostale.dta")),
                  Linia(1, QStringLiteral("STARE"), QStringLiteral("Ogolna       00")).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
        EXPECT_FALSE(f.folder.plik(QStringLiteral("F\\paragon\\Paragon.tym")).istniejePlik());
        const QString nazwany = QStringLiteral(" 62 w lini ");
        const QStringList bledy = f.dialogi.komunikaty().filter(nazwany);
        // Three messages for three operations: the sale, the move, and the edit, whose loading and
        // saving add one between them.
        EXPECT_EQ(bledy.size(), 3) << f.dialogi.komunikaty().join(u'\n').toStdString();
        for (const QString& b : bledy) EXPECT_TRUE(b.endsWith(QStringLiteral("/F/bazy/Towary.dta"))) << b.toStdString();
    }
}
