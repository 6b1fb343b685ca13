/*
 * Checks the revenue and expense book window from opening to month closing: entries typed in or
 * fetched from invoices, sorting, searching, deleting, printouts, the JPK exports and what a
 * screen reader is told. The fixture writes the firm's files and builds the window directly, with
 * no main window around it; other windows are stood in for by two callbacks, one telling whether a
 * name can be opened and one opening it. Tests work the controls, then compare the grid, the
 * labels and the file on disk. Scripted dialogs must get their answers before the click that asks.
 */
#include "core/common/app_state.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/plik_danych.h"
#include "core/formats/skoroszyt.h"
#include "platform/libarchive_archiver.h"
#include "platform/libxlsxwriter_workbook.h"
#include "support/faktury_testowe.h"
#include "support/ksiega_testowa.h"
#include "support/szablony_jpk_testowe.h"
#include "support/kontrahenci_testowi.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/books/frm_ksiega_pr.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
struct Ksiega : SrodowiskoTestowe {
    // The working date, its reversed form and the file name ksie2103.dta all mean March 2021 and
    // have to be changed together. All of this is in place before otworz(), because the window
    // reads its month while it is being built.
    Ksiega() : SrodowiskoTestowe({.dataListy = "05-03-2021"}) {
        stan.data.DataListyOdwrocona = QStringLiteral("20210305");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        // Three lines of returns; the opening test expects their number, 3, in the returns label.
        ZapiszPlikiOtwarcia(folder, {.zwroty = QStringLiteral("\"0001\"\n\"0002\"\n\"0003\"\n")});
        // A single sale without any VAT base, large enough to show digit grouping. It is the one
        // row that every test starts from, so a second row in the grid is one the test has added.
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"),
                           BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {6, "SprzedFakt"}, {7, "1234567,89"}})}, 44));
        // The NIP is stored with dashes and the name in two parts, so the entry test can see both
        // put into the form the book uses.
        ZbiorKontrahentow(folder).zapisz({{.nazwa = "Hurtownia", .nazwaCd = "Sp. z o.o.", .nip = "725-100-20-30", .skrot = "HURT"}});
    }
    // Without an argument no other window can be opened, and the menu entries that lead to one are
    // disabled. The window writes into stan, so the fixture has to outlive it, as it does when
    // declared first.
    std::unique_ptr<frmKsiegaPR> otworz(OknaKsiag o = {}) { return std::make_unique<frmKsiegaPR>(stan, uslugi, o); }
};
QString Tekst(QWidget& okno, const char* nazwa) { return Znajdz<QLineEdit>(okno, nazwa)->text(); }
QString Etykieta(QWidget& okno, const char* nazwa) { return Znajdz<QLabel>(okno, nazwa)->text(); }
}  // namespace

TEST(frmKsiegaPR, OtwarcieNaMiesiacuDatyPracy) {
    Ksiega k;
    auto okno = k.otworz();
    EXPECT_TRUE(k.dialogi.komunikaty().isEmpty()) << k.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Księga przychodów i rozchodów dla firmy FIRMA"));
    EXPECT_EQ(Tekst(*okno, "txtMM"), QStringLiteral("03"));
    EXPECT_EQ(Tekst(*okno, "txtRRRR"), QStringLiteral("2021"));
    EXPECT_EQ(Znajdz<QComboBox>(*okno, "cmbDzien")->currentText(), QStringLiteral("05"));
    EXPECT_EQ(Etykieta(*okno, "Label9"), QStringLiteral("23%"));
    EXPECT_EQ(Etykieta(*okno, "Label13"), QStringLiteral("0%"));
    EXPECT_EQ(Etykieta(*okno, "lbIloscSprzedazy"), QStringLiteral("17"));
    EXPECT_EQ(Etykieta(*okno, "lbIloscZakupow"), QStringLiteral("9"));
    EXPECT_EQ(Etykieta(*okno, "lbiloscZwrotow"), QStringLiteral("3"));
    EXPECT_EQ(Tekst(*okno, "txtWskaznikProporcji"), QStringLiteral("0,9"));
    EXPECT_EQ(Tekst(*okno, "txt50"), QStringLiteral("100"));
    EXPECT_EQ(Znajdz<QComboBox>(*okno, "CmbMagazyny")->currentText(), QStringLiteral(" 2.B - Filia"));
    // The label groups thousands with non-breaking spaces (U+00A0), so a plain space in the
    // expected text would not match. The grid cell below shows the same amount ungrouped.
    EXPECT_EQ(Etykieta(*okno, "lbRazemNettoPrzychod"), QStringLiteral("1\u00a0234\u00a0567,89"));
    auto* siatka = Znajdz<QTableView>(*okno, "MSFlexGrid12");
    ASSERT_EQ(siatka->model()->columnCount(), 45);
    EXPECT_EQ(siatka->model()->rowCount(), 1);
    EXPECT_EQ(siatka->model()->headerData(19, Qt::Horizontal).toString(), QStringLiteral("V0"));
    EXPECT_EQ(siatka->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("V23"));
    EXPECT_EQ(siatka->model()->index(0, 3).data().toString(), QStringLiteral("PrF"));
    EXPECT_EQ(siatka->model()->index(0, 7).data().toString(), QStringLiteral("1234567,89"));
    // The windows of parts not yet built stay off; the takings' storno statements open when registered.
    auto* pasek = okno->findChild<QMenuBar*>();
    ASSERT_NE(pasek, nullptr);
    // Both entries are off here only because this window was given no callbacks; the second window
    // below has the first of them working.
    EXPECT_FALSE(WpisWMenu(*pasek, QStringLiteral("mnuDrukStornoRU"))->isEnabled());
    EXPECT_FALSE(WpisWMenu(*pasek, QStringLiteral("mnuAnaliza"))->isEnabled());
    EXPECT_TRUE(Znajdz<QPushButton>(*okno, "CmdSortuj")->isEnabled());
    QStringList otwarte;
    // The first callback allows just two names, the second notes each name asked for. The list is
    // declared before the window because the callback keeps a reference to it.
    auto z = k.otworz({[](const QString& n) { return n == u"frmPodgladStorno" || n == u"frmPodgladKsiegi"; },
                       [&](const QString& n) { otwarte << n; }});
    z->show();
    KliknijWMenu(z->findChild<QMenuBar*>(), QStringLiteral("mnuDrukStornoRU"));
    Znajdz<QLineEdit>(*z, "txtNIP")->setText(QStringLiteral("7251002030"));
    // Typed as free text; this name is not among the stored parties, and the button passes it on
    // all the same.
    Znajdz<QComboBox>(*z, "cmbFirma")->setEditText(QStringLiteral("Kowalski"));
    KliknijPrzycisk(*z, "cmdPodgladKsiegi");
    EXPECT_EQ(otwarte, (QStringList{QStringLiteral("frmPodgladStorno"), QStringLiteral("frmPodgladKsiegi")}));
    // The preview takes its party from the shared state, so the button has to leave the NIP and
    // the name there.
    EXPECT_EQ(k.stan.klient.NipKlienta, QStringLiteral("7251002030"));
    EXPECT_EQ(k.stan.klient.NazwiskoKlienta, QStringLiteral("Kowalski"));
}

TEST(frmKsiegaPR, WpisZFormularzaDopisanyDoPlikuISiatki) {
    Ksiega k;
    auto okno = k.otworz();
    okno->show();
    auto* rodzaj = Znajdz<QComboBox>(*okno, "cmbRodzajTR");
    const int zakupy = rodzaj->findText(QStringLiteral("Zakupy"));
    ASSERT_GE(zakupy, 0);
    rodzaj->setCurrentIndex(zakupy);
    // Setting the index from code does not emit activated(), which QComboBox keeps for a user's
    // choice, so the signal is sent by hand to make the form prepare itself for purchases.
    emit rodzaj->activated(zakupy);
    auto* firma = Znajdz<QComboBox>(*okno, "cmbFirma");
    EXPECT_EQ(firma->count(), 1);
    EXPECT_EQ(Znajdz<QComboBox>(*okno, "cmbTyp")->currentText(), QStringLiteral("FZV"));
    EXPECT_EQ(Tekst(*okno, "txtDataWystawienia"), QStringLiteral("05-03-2021"));
    EXPECT_EQ(Znajdz<QLineEdit>(*okno, "txtZakupy")->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 0);"));
    KliknijWPole(rodzaj);
    Nacisnij(Qt::Key_Return);  // Enter in the kind moves on to the party
    EXPECT_EQ(QApplication::focusWidget(), firma);
    // Four letters and Enter are enough: the box completes them to the full name, both parts
    // joined by a space.
    WpiszWPole(firma, QStringLiteral("hurt"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(firma->currentText(), QStringLiteral("Hurtownia Sp. z o.o."));
    Znajdz<QLineEdit>(*okno, "txtNRFaktury")->setText(QStringLiteral("FZ/7"));
    Znajdz<QLineEdit>(*okno, "txtZakupy")->setText(QStringLiteral("100"));
    // Copies the purchase into the 23% row and works out its tax: 100 x 23% = 23.
    Znajdz<QPushButton>(*okno, "cmdWyliczVat_0")->click();
    EXPECT_EQ(Tekst(*okno, "txt22"), QStringLiteral("100"));
    EXPECT_EQ(Etykieta(*okno, "lb22"), QStringLiteral("23"));
    KliknijPrzycisk(*okno, "cmdDopisz");
    EXPECT_TRUE(k.dialogi.komunikaty().isEmpty()) << k.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(Znajdz<QTableView>(*okno, "MSFlexGrid12")->model()->rowCount(), 2);
    // An emptied number box shows that the form is ready for the next entry.
    EXPECT_TRUE(Tekst(*okno, "txtNRFaktury").isEmpty());
    // Read back with the same 44 that the fixture wrote the book with; the two must match.
    const auto wpisy = CzytajKsiegeMiesiecznaCala(k.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta")), 44);
    // The whole file has to parse before single records are looked at, otherwise the indexes below
    // would mean little.
    ASSERT_TRUE(wpisy.caly());
    ASSERT_EQ(wpisy.rekordy.size(), 2u);
    EXPECT_EQ(wpisy.rekordy[1].NrPozycji.tekst(), QStringLiteral("2"));
    EXPECT_EQ(wpisy.rekordy[1].NettoVatA.tekst(), QStringLiteral("100"));
    EXPECT_EQ(wpisy.rekordy[1].NazwaPodmiotu.tekst(), QStringLiteral("Hurtownia Sp. z o.o."));
    // The party was stored as 725-100-20-30; the book gets it without dashes.
    EXPECT_EQ(wpisy.rekordy[1].NipPodmiotu.tekst(), QStringLiteral("7251002030"));
    EXPECT_EQ(wpisy.rekordy[1].TypPlatnikaVat.tekst(), QStringLiteral("V"));
}

TEST(frmKsiegaPR, SortowanieISzukanieWSiatce) {
    Ksiega k;
    auto okno = k.otworz();
    okno->show();
    // A full row of blank cells, so that each index KolumnaPola() gives lies inside the list. The
    // field number is not the grid column: field 3, the document number, is read back from column
    // 1 below.
    QStringList pobrany(kKolumnyKsiegi, QStringLiteral(""));
    pobrany[KolumnaPola(2)] = QStringLiteral("02");
    pobrany[KolumnaPola(3)] = QStringLiteral("FZ/9");
    pobrany[KolumnaPola(4)] = QStringLiteral("Żabka Łódź");
    pobrany[KolumnaPola(6)] = QStringLiteral("Zakupy");
    // Given with a point and one digit; after sorting the file holds it as 10,50.
    pobrany[KolumnaPola(9)] = QStringLiteral("10.5");
    // Puts the row in the grid behind the entry of day 05, although its own day is 02, so the
    // order is wrong until sorting.
    okno->dopiszWiersz(pobrany);
    KliknijPrzycisk(*okno, "CmdSortuj");
    EXPECT_TRUE(k.dialogi.pokazano(QStringLiteral(" Księga uzupełniona wpisami sprzedazy i zakupów i posortowana ")));
    auto* siatka = Znajdz<QTableView>(*okno, "MSFlexGrid12");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    // Day 02 comes before day 05, so the added row moves to the top and gets the number 1; the
    // older entry becomes number 2.
    EXPECT_EQ(siatka->model()->index(0, 1).data().toString(), QStringLiteral("FZ/9"));
    EXPECT_EQ(siatka->model()->index(0, 0).data().toString(), QStringLiteral("1"));
    const auto wpisy = CzytajKsiegeMiesiecznaCala(k.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta")), 44);
    ASSERT_EQ(wpisy.rekordy.size(), 2u);
    EXPECT_EQ(wpisy.rekordy[0].ZakupTowarow.tekst(), QStringLiteral("10,50"));

    // Lower-case ż must find "Żabka", so ignoring case has to work for Polish letters too.
    k.dialogi.wpisz(QStringLiteral("żabka"));
    KliknijPrzycisk(*okno, "cmdSzukajWpisu");
    EXPECT_TRUE(siatka->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(siatka->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    // The colour marks column 12 of the found row and leaves its neighbour without any background.
    EXPECT_EQ(siatka->model()->index(0, 12).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 255, 192));
    EXPECT_FALSE(siatka->model()->index(0, 13).data(Qt::BackgroundRole).isValid());

    KliknijKomorke(okno.get(), "MSFlexGrid12", 0, 1);
    KliknijPrzycisk(*okno, "cmdUsunPozycje");
    EXPECT_TRUE(k.dialogi.pokazano(QStringLiteral("Wpis usunięto")));
    ASSERT_EQ(siatka->model()->rowCount(), 1);
    // Deleting does not renumber: the entry left over keeps the number 2 it got from sorting.
    EXPECT_EQ(siatka->model()->index(0, 0).data().toString(), QStringLiteral("2"));
    EXPECT_FALSE(siatka->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());  // the reload clears marks
}

TEST(frmKsiegaPR, PobranieSprzedazyIPokazFaktury) {
    Ksiega k;
    NaglowekTestowy h;
    h.data = QStringLiteral("05-03-2021");
    // An invoice with one default line, dated in the book's month. It adds 10,00 net, as the total
    // below shows.
    ZapiszFaktureTestowa(k.folder, h, {PozycjaTestowa{}});
    QStringList otwarte;
    auto okno = k.otworz({[](const QString& n) { return n == u"frmKorektaRachunku"; }, [&](const QString& n) { otwarte << n; }});
    okno->show();
    // The fixture works in warehouse B, while the invoice belongs to A, so the choice is moved off
    // B before fetching.
    Znajdz<QComboBox>(*okno, "CmbMagazyny")->setEditText(QStringLiteral("Magazyny "));
    auto* siatka = Znajdz<QTableView>(*okno, "MSFlexGrid12");
    // Fetched twice on purpose: the second run must neither add the invoice again nor change the
    // total, which stays at 1 234 567,89 + 10,00.
    for (int razy = 0; razy < 2; ++razy) {
        KliknijPrzycisk(*okno, "cmdPobierzSprzedaz");
        EXPECT_TRUE(k.dialogi.komunikaty().isEmpty()) << k.dialogi.komunikaty().join(u'|').toStdString();
        ASSERT_EQ(siatka->model()->rowCount(), 2);
        EXPECT_EQ(Etykieta(*okno, "lbRazemNettoPrzychod"), QStringLiteral("1\u00a0234\u00a0577,89"));
    }
    // A plain model index holds only while the model keeps its rows, so it is taken after the last
    // fetch.
    const QModelIndex numer = siatka->model()->index(1, 1);
    EXPECT_EQ(numer.data().toString(), QStringLiteral("A00001/03"));
    EXPECT_EQ(numer.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(numer.data(Qt::FontRole).value<QFont>().bold());
    // The entry that was in the book already has no colour of its own; only the fetched one is
    // red.
    EXPECT_FALSE(siatka->model()->index(0, 1).data(Qt::ForegroundRole).isValid());

    // The right row but the wrong column: the invoice opens only from its number cell in column 1.
    KliknijKomorke(siatka, 1, 4);
    KliknijPrzycisk(*okno, "cmdPokazFakture");
    EXPECT_TRUE(otwarte.isEmpty());
    KliknijKomorke(siatka, numer.row(), numer.column());
    KliknijPrzycisk(*okno, "cmdPokazFakture");
    EXPECT_EQ(otwarte, QStringList{QStringLiteral("frmKorektaRachunku")});
    // The editor finds its document through the shared state: the file name and the warehouse it
    // lies in.
    EXPECT_EQ(k.stan.dokument.PlikDokumentu, QStringLiteral("Fs210300001.dat"));
    EXPECT_EQ(k.stan.dokument.MagazynDokumentu, QStringLiteral("A"));
}

TEST(frmKsiegaPR, ZadenTekstNieJestUciety) {
    Ksiega k;
    auto okno = k.otworz();
    okno->show();
    QApplication::processEvents();
    // Each helper gives a text that is empty when nothing is wrong, so a failure prints the
    // controls concerned.
    EXPECT_EQ(UcieteTeksty(okno.get()), "");
    EXPECT_EQ(PozaEkranem(okno.get()), "");
    EXPECT_EQ(BezNazwy(okno.get()), "");
    // The rate boxes of the VAT split are named, and its VAT labels described, after the rates their rows show.
    EXPECT_EQ(Etykieta(*okno, "Label11"), QStringLiteral("8%"));
    EXPECT_EQ(Etykieta(*okno, "Label12"), QStringLiteral("5%"));
    // The digits in the control names are not the rates: txt22 stands in the 23% row, txt7 in the
    // 8% row and txtK3 in the 5% row. The names are checked against what the row's label shows.
    const std::pair<const char*, const char*> nazwy[] = {{"txt22", "Przych i Zakup 23%"}, {"txt7", "Przych i Zakup 8%"},
                                                         {"txtK3", "Pozostałe 5%"}, {"txtK0", "Pozostałe 0%"}};
    for (const auto& [pole, nazwa] : nazwy) EXPECT_EQ(Znajdz<QLineEdit>(*okno, pole)->accessibleName(), QString::fromUtf8(nazwa)) << pole;
    EXPECT_EQ(Znajdz<QLabel>(*okno, "lb7")->accessibleDescription(), QStringLiteral("VAT 8%"));
    EXPECT_EQ(Znajdz<QLabel>(*okno, "lb3")->accessibleDescription(), QStringLiteral("VAT 5%"));
}

TEST(frmKsiegaPR, ZamkniecieMiesiacaZMenu) {
    Ksiega k;
    // One warehouse and one article of goods, written for the closing to work with; the other
    // tests do without them.
    k.folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                    QStringLiteral("\" 1\",\"A\",\"Centrala\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"));
    k.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                    QStringLiteral("1,\"Towar\",\"NNNN\",\"2,50\",\"23\",\"3,00\",\"1\",\"szt\",\"01-01-2021\",\"Ogolna       00\","
                                   "\"1\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"\",\"\",\"\"\n"));
    auto okno = k.otworz();
    okno->show();
    // No keeps the year file as it was; Yes closes the month into it.
    const QByteArray rok = k.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta"));
    k.dialogi.odpowiedz(Odpowiedz::Nie);
    KliknijWMenu(okno->findChild<QMenuBar*>(), QStringLiteral("mnuZamkniecie"));
    EXPECT_EQ(k.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta")), rok);
    // Drops the first run's messages, so that the last message checked below comes from the
    // closing itself.
    k.dialogi.wyczysc();
    k.dialogi.odpowiedz(Odpowiedz::Tak);
    KliknijWMenu(okno->findChild<QMenuBar*>(), QStringLiteral("mnuZamkniecie"));
    EXPECT_EQ(k.dialogi.komunikaty().back(), QStringLiteral("Miesiąc zamkniety  "));
    // Index 3 is the line of March. The sale 1234567,89 is written with a point, and since the
    // month has no costs, the same amount follows as its result. value() gives an empty text for a
    // short file, so the comparison fails without a crash.
    EXPECT_EQ(k.folder.czytaj(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta")).split(QStringLiteral("\r\n")).value(3),
              QStringLiteral("3,0,0.00,0.00,8,1234567.89,1234567.89,0,0,\"0,5\",1"));
    // The window stays on the month it closed, its row in the grid.
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(Tekst(*okno, "txtMM"), QStringLiteral("03"));
    EXPECT_EQ(Znajdz<QTableView>(*okno, "MSFlexGrid12")->model()->rowCount(), 1);
}

TEST(frmKsiegaPR, RamkaJpk) {
    Ksiega k;
    // The export needs the firm's data and the schema template in its folder; both are set before
    // the window is built.
    k.stan.wlasna.NipFirmy = QStringLiteral("725-100-20-30");
    k.stan.wlasna.NazwaFirmy = QStringLiteral("Firma");
    k.folder.zapiszBajty(QStringLiteral("FIRMA\\SchemyJPK\\Schemat_JPK_VAT2018.xml"), SzablonJpkVat());
    auto okno = k.otworz();
    auto* ramka = Znajdz<QGroupBox>(*okno, "frmJPK");
    EXPECT_TRUE(ramka->isEnabled());
    // An ampersand in a caption marks the shortcut letter and is part of the text that text()
    // returns.
    const std::pair<const char*, const char*> przyciski[] = {
        {"cmdVAT_JPK", "JPK_&VATxml"},  {"cmdJPK_PKPiR", "JPK_PKPiR"}, {"cmdJPKfaktura", "JPK_Faktura"},
        {"cmdJPK_EWP", "JPK_EWP  ryczałt"}, {"cmd_WB", "JPK_WB"},      {"cmdJPK_Magazyn", "JPK_Magazyn"},
        {"cmdJPK", "&JPK-VAT do Excel "}};
    for (const auto& [nazwa, tekst] : przyciski)
        EXPECT_EQ(Znajdz<QPushButton>(*okno, nazwa)->text(), QString::fromUtf8(tekst)) << nazwa;

    // The two notice buttons.
    for (const auto& [nazwa, pierwsza] :
         {std::pair{"cmd_WB", " Jeżeli jest prowadzona ewidencja bankowych dowodow Obciazenia i uznania"},
          {"cmdJPK_Magazyn", " Jeżeli jest prowadzona gospodarka magazynowa dokumentami PZ i WZ"}}) {
        k.dialogi.wyczysc();
        Znajdz<QPushButton>(*okno, nazwa)->click();
        EXPECT_EQ(k.dialogi.komunikaty(),
                  QStringList({QString::fromUtf8(pierwsza), QStringLiteral(" Pracuje nad tym do 30-06-2018")})) << nazwa;
        for (const auto& z : k.dialogi.zapis()) EXPECT_EQ(z.tytul, QStringLiteral("Uwaga")) << nazwa;
    }

    // JPK_VAT of the window's month, into the output folder made for it.
    k.dialogi.wyczysc();
    // The purpose asked for by the export; with "1" it goes on and writes the file.
    k.dialogi.wpisz(QStringLiteral("1"));
    Znajdz<QPushButton>(*okno, "cmdVAT_JPK")->click();
    const QByteArray xml = k.folder.czytajBajty(QStringLiteral("FIRMA\\JPK_VAT\\JPK_VAT202103.xml"));
    // The period comes from the window's month, 03 of 2021, and begins on its first day.
    EXPECT_TRUE(xml.contains("<tns:DataOd>2021-03-01</tns:DataOd>")) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("    </tns:JPK>\r\n"));
    EXPECT_EQ(k.dialogi.komunikaty().size(), 2) << k.dialogi.komunikaty().join(u'|').toStdString();

    // JPK_PKPIR and JPK_EWP ask their own purpose; "3" ends the run with nothing written.
    for (const auto& [nazwa, tytul] : {std::pair{"cmdJPK_PKPiR", "Cel złożenia deklaracji PKPIR_JPK "},
                                       {"cmdJPK_EWP", "Cel złozenia deklaracji VAT_EWP "}}) {
        k.dialogi.wyczysc();
        k.dialogi.wpisz(QStringLiteral("3"));
        auto* b = Znajdz<QPushButton>(*okno, nazwa);
        EXPECT_TRUE(b->isEnabled()) << nazwa;
        // Listed just before the click, so the comparison afterwards shows that this run alone
        // wrote nothing.
        const auto pliki = k.folder.pliki();
        b->click();
        // A single record means that the question was asked and no message came after it.
        ASSERT_EQ(k.dialogi.zapis().size(), 1u) << nazwa;
        EXPECT_EQ(k.dialogi.zapis()[0].tytul, QString::fromUtf8(tytul)) << nazwa;
        EXPECT_EQ(k.folder.pliki(), pliki) << nazwa;
    }
}

TEST(frmKsiegaPR, JpkVatDoExcelaZMiesiacaOkna) {
    Ksiega k;
    LibarchiveArchiver archiwizator;
    // Services are set before the window is opened. The archiver is a local declared ahead of the
    // window, so it is destroyed after it.
    k.uslugi.archiwizator = &archiwizator;
    k.uslugi.nowySkoroszyt = NowySkoroszytXlsx;
    // A minimal template with the one sheet JPK, built in memory and stored where the export looks
    // for it.
    LibxlsxwriterWorkbook wzor;
    wzor.Arkusz(QStringLiteral("JPK"));
    k.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\JPK-VAT\\PrzykladPplikuCSVdoJPK.xlsx"), wzor.Zamknij());
    auto okno = k.otworz();
    auto* przycisk = Znajdz<QPushButton>(*okno, "cmdJPK");
    EXPECT_EQ(przycisk->text(), QStringLiteral("&JPK-VAT do Excel "));
    // The window is never shown here, so isVisible() would be false; isVisibleTo() asks whether
    // the button would appear along with the window.
    ASSERT_TRUE(przycisk->isEnabled() && przycisk->isVisibleTo(okno.get()));
    przycisk->click();
    const QString plik = k.folder.plik(QStringLiteral("FIRMA\\ksiega\\JPK-VAT\\2103.xlsx")).pelna();
    // The finished workbook, named after year and month, is handed to the launcher exactly once.
    EXPECT_EQ(k.launcher.pliki, QStringList{plik});
    EXPECT_TRUE(k.dialogi.pokazano(QStringLiteral("JPK-VAT - wykonany w skoroszycie excel ")));
    // An xlsx file is a ZIP package, so the archiver is needed for reading it back as well.
    const ArkuszSkoroszytu a = CzytajAktywnyArkusz(CzytajPlik(Sciezka(plik)), archiwizator);
    EXPECT_EQ(a.komorka(QStringLiteral("BH"), 6), QStringLiteral("1"));
}

TEST(frmKsiegaPR, WydrukiZMenuOperacje) {
    Ksiega k;
    k.stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalska");
    auto okno = k.otworz();
    auto* pasek = okno->findChild<QMenuBar*>();
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_KSIEGI"); !plik.isEmpty()) {
        // The whole screen with the menu "&Operacje" open, for a look at its entries.
        okno->show();
        // Taken without a check: picture mode counts on the menu bar having at least one menu.
        QMenu* operacje = pasek->findChildren<QMenu*>().value(0);
        pasek->setActiveAction(operacje->menuAction());
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(plik);
        operacje->close();
    }
    // An unsaved proportion typed into its box stays there through every printout.
    Znajdz<QLineEdit>(*okno, "txtWskaznikProporcji")->setText(QStringLiteral("0,77"));
    const struct {
        const char* wpis;
        // Each printout asks its own questions, so each case queues its own answers, in the order
        // in which they are asked.
        std::function<void(DialogiSkryptowe&)> skrypt;
        QString tytul;  // a line the printout holds
    } przypadki[] = {
        {"mnuDrukKsiazki", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Tak).wpisz("W"); }, " Ksiega przychodow i rozchodow  za miesiąc Marzec 2021r."},
        {"mnuDrukSprzedazy", [](DialogiSkryptowe& d) { d.wpisz("W"); }, "  EWIDENCJA Sprzedaży VAT  za miesiąc Marzec 2021r."},
        {"mnuDrukZakupow", [](DialogiSkryptowe& d) { d.odpowiedz(Odpowiedz::Tak).wpisz("W"); }, " EWIDENCJA ZAKUPOW VAT  za miesiąc Marzec 2021r."},
        {"mnuRozliczenieMiesieczne", [](DialogiSkryptowe& d) { d.wpisz("N"); }, " Rozliczenie miesieczne przychodow i rozchodow  za miesiąc Marzec 2021r."},
    };
    okno->show();
    for (const auto& p : przypadki) {
        // Both records are emptied before the script runs; clearing the dialogs after it would be
        // out of order.
        k.wydruk.linie.clear();
        k.dialogi.wyczysc();
        p.skrypt(k.dialogi);
        KliknijWMenu(pasek, QString::fromLatin1(p.wpis));
        // contains() compares whole lines, so the leading and double spaces of the titles count.
        // filter() in the next check looks for a part of a line.
        EXPECT_TRUE(k.wydruk.linie.contains(p.tytul)) << p.wpis << ' ' << k.dialogi.komunikaty().join(u'|').toStdString();
        // The signature takes the surname set at the start of the test and must appear once in
        // each printout.
        EXPECT_EQ(k.wydruk.linie.filter(QStringLiteral("Sporządził :Kowalska")).size(), 1) << p.wpis;
        EXPECT_EQ(Tekst(*okno, "txtWskaznikProporcji"), QStringLiteral("0,77")) << p.wpis;
    }
    // The month in the boxes is the one printed; the page the register's header printed stays with the window.
    WpiszWPole(Znajdz<QLineEdit>(*okno, "txtMM"), QStringLiteral("02"));
    // February gets a book of its own with entries on days 05 and 06, and the sale of 05.02 has to
    // be printed exactly once.
    k.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2102.dta"),
                         BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {7, "10"}}), WpisTestowy(2, {{2, "06"}, {7, "20"}})}, 44));
    k.wydruk.linie.clear();
    k.dialogi.wpisz("1");
    KliknijWMenu(pasek, QStringLiteral("mnuDrukSprzedazy"));
    EXPECT_TRUE(k.wydruk.linie.contains(QStringLiteral("  EWIDENCJA Sprzedaży VAT  za miesiąc Luty 2021r.")));
    EXPECT_EQ(k.wydruk.linie.filter(QStringLiteral("!05.02!")).size(), 1);
    EXPECT_EQ(okno->NumerStronyRejestru(), 1);
    // A month box that names no month: its message, nothing printed.
    WpiszWPole(Znajdz<QLineEdit>(*okno, "txtMM"), QStringLiteral("14"));
    // Both lists are emptied first, so an empty printout and a single message can only come from
    // the refused month.
    k.wydruk.linie.clear();
    k.dialogi.wyczysc();
    KliknijWMenu(pasek, QStringLiteral("mnuDrukSprzedazy"));
    EXPECT_TRUE(k.wydruk.linie.isEmpty());
    EXPECT_EQ(k.dialogi.komunikaty(), QStringList{QStringLiteral(" Nieprawidłowy miesiąc księgi: \"14\" (1 do 12)")});
}

// A screen reader reads a sum label as the figure it shows, with the caption it stands under as its description.
TEST(frmKsiegaPR, EtykietySumCzytaneJakoKwotaZPodpisemWOpisie) {
    Ksiega k;
    auto okno = k.otworz();
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    const auto czytane = [&](const char* nazwa) {
        // The interface belongs to Qt's accessibility cache and is not deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Znajdz<QLabel>(*okno, nazwa));
        return std::pair{a->text(QAccessible::Name), a->text(QAccessible::Description)};
    };
    const QString przychod = Etykieta(*okno, "lbRazemNettoPrzychod");
    // An empty label would make the comparison that follows say nothing.
    ASSERT_FALSE(przychod.isEmpty());
    EXPECT_EQ(czytane("lbRazemNettoPrzychod"), std::pair(przychod, QStringLiteral("1.Przychód Net")));
    // The VAT of a rate row, computed from the purchase typed into its box.
    QTest::mouseClick(Znajdz<QLineEdit>(*okno, "txtZakupy"), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QTest::mouseClick(Znajdz<QPushButton>(*okno, "cmdWyliczVat_0"), Qt::LeftButton);
    ASSERT_EQ(Etykieta(*okno, "lb22"), QStringLiteral("23"));
    // The name follows the newly computed figure, 23% of 100, while the description keeps telling
    // which rate it belongs to.
    EXPECT_EQ(czytane("lb22"), std::pair(QStringLiteral("23"), QStringLiteral("VAT 23%")));
}
