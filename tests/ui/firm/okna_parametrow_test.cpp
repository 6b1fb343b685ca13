/*
 * Drives four settings windows through their widgets, opened from the menu, and checks both what
 * they show and what they leave in the data files. DaneDta builds the general parameter file, and
 * Srodowisko writes it before a window is opened, since the windows must show its values from the
 * start. The tests then type into boxes, press buttons and compare grids, recorded messages and
 * file text. Files needed beyond these are written by the test itself before its zMenu call.
 */
#include "support/ui/okna_testowe.h"
#include "ui/common/mdi_form1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The file is positional: a value is known only by its line, so 38 blank lines are made first and
// the listed ones filled in. Keys count from 1 as lines do, hence l[k - 1]; key 26 lands at index
// 25, where the FrmOpisy test looks for it. The quotation marks are part of the text, and entry 22
// goes without them.
QString DaneDta() {
    QStringList l;
    for (int i = 0; i < 38; ++i) l << QString();
    // Entry 29 is cut into slots of 11 characters: "2701  52,00", then "2702  80,00", then blanks.
    // The 2702 expected in txtAkcyza2 comes from the second slot.
    const std::pair<int, const char*> pozycje[] = {
        {1, "\"17\""},  {2, "\"32\""},  {3, "\"19\""},  {4, "\"19\""},      {5, "\"85528.00\""}, {6, "\"85528.00\""},
        {9, "\"548.30\""}, {17, "\"0\""}, {21, "\"23\""}, {22, "0.25"},     {23, "\"8\""},       {24, "\"5\""},
        {26, "\"Zapraszamy\""}, {28, "\"np\""}, {29, "\"2701  52,002702  80,00           \""}, {33, "\"zw\""}};
    for (const auto& [k, t] : pozycje) l[k - 1] = QString::fromUtf8(t);
    return l.join(u'\n') + u'\n';
}

// The firm FIRMA with its Parametry folder and the general parameters, the windows opened from the menu.
struct Srodowisko : SrodowiskoOkien {
    // The base class is constructed first, so folder is ready to take these files.
    Srodowisko() {
        folder.zapisz(QStringLiteral("dane\\Dane.dta"), DaneDta());
        folder.plik(QStringLiteral("FIRMA\\Parametry\\x"));
    }
};

}  // namespace

TEST(frmPodatki, OtwarcieZapisIZmianaStawek) {
    Srodowisko s;
    // The price 123,00 is 100,00 with 23% VAT, which gives the later change to 8% a round result.
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                    QStringLiteral("1,\"KAWA\",\"HURT\",\"10,00\",\"23\",\"3,00\",\"123,00\",\"szt\",\"01-02-2020\","
                                   "\"Ogolna       00\",\"12,30\",\"1\",\"\",\"\",\"1\",\"FV\",\"K1\",\"\",\"5\"\n"));
    QWidget* o = s.zMenu("stawki", "frmPodatki");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Instalacja - Podatki , Stawki ,Wskazniki"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtStawka1")->text(), QStringLiteral("17"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtPoziomKosztow")->text(), QStringLiteral("0,25"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtAkcyza2")->text(), QStringLiteral("2702"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbA")->text(), QStringLiteral("23"));
    // isVisible needs shown parents as well. The same frame is expected visible further down
    // without a show() in between, so false here means that the frame itself is hidden.
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "Frame1")->isVisible());
    EXPECT_FALSE(Znajdz<QLabel>(o, "lbOgolnaWartośćZmiany")->isVisible());

    // The rate is typed with a comma, but the box and the file must both end up with a point. The
    // file check includes \r\n: DaneDta ended its lines with \n, so saving has to write the line
    // ends anew.
    Znajdz<QLineEdit>(o, "txtStawka1")->setText(QStringLiteral("17,5"));
    Znajdz<QPushButton>(o, "cmdZapisz")->click();
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtStawka1")->text(), QStringLiteral("17.5"));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("dane\\Dane.dta")).startsWith(QStringLiteral("\"17.5\"\r\n")));
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Ok. zapisane ! "));

    Znajdz<QPushButton>(o, "cmdZmianaStawekVAT")->click();
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "Frame1")->isVisible());
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "Frame2")->isVisible());
    Znajdz<QLineEdit>(o, "txtStVATA")->setText(QStringLiteral("8"));
    Znajdz<QPushButton>(o, "cmdVATBR")->click();
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Zmiana stawek VAT zrealizowana !"));
    // The net price is kept and the tax replaced: 123,00 / 1,23 = 100,00, and 100,00 * 1,08 =
    // 108,00. Matching three neighbouring fields also shows that the 3,00 between rate and price
    // is untouched.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).contains(QStringLiteral("\"8\",\"3,00\",\"108,00\"")));
    // 108,00 - 123,00 = -15, the change of one price; the 3,00 in the row does not multiply it.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbWartoscZmiany")->text(), QStringLiteral("-15"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbA")->text(), QStringLiteral("23"));  // the labels keep the rates as loaded

    Znajdz<QPushButton>(o, "cmdPrzecena")->click();
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "Frame2")->isVisible());
    // The test enters nothing for the price cut, so it is refused, and the -15 of the VAT change
    // must not stay in the label.
    Znajdz<QPushButton>(o, "cmdPrzecenaTowarow")->click();
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Przecena nie zrealizowana !"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbWartoscZmiany")->text(), QString());
    Znajdz<QPushButton>(o, "cmdKoniec")->click();
    // The registry no longer knows the closed window, so o must not be used from here on.
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmPodatki")), nullptr);
}

TEST(FrmOpisy, TekstReklamowy) {
    Srodowisko s;
    QWidget* o = s.zMenu("Opisy", "FrmOpisy");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Opisy do faktury sprzedaży"));
    auto* pole = Znajdz<QLineEdit>(o, "txtReklama");
    EXPECT_EQ(pole->text(), QStringLiteral("Zapraszamy"));
    pole->setText(QStringLiteral("Nowy \"tekst\""));
    Znajdz<QPushButton>(o, "CmdZapiszZmiany")->click();
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Zmieniono treść wpisu reklamowego !")});
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("dane\\Dane.dta")).split(QStringLiteral("\r\n"))[25],
              QStringLiteral("\"Nowy ''tekst''\""));
    Znajdz<QPushButton>(o, "Command1")->click();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("FrmOpisy")), nullptr);
}

TEST(frmGrupyTowarowe, DomyslneDodanieWyborIUsuniecie) {
    Srodowisko s;
    QWidget* o = s.zMenu("InstalacjaGrup", "frmGrupyTowarowe");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Grupy towarowe"));
    auto* siatka = Znajdz<QTableWidget>(o, "MSFlexGrid10");
    // The test writes no grupy.dta, yet two groups are there. The headings sit in the table's
    // header, not in a row, so row 0 is already the first group.
    ASSERT_EQ(siatka->rowCount(), 2);
    EXPECT_EQ(siatka->item(1, 1)->text(), QStringLiteral("Pozostałe"));
    EXPECT_EQ(siatka->horizontalHeaderItem(1)->text(), QStringLiteral("Nazwa gr"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscGrup")->text(), QStringLiteral("2"));

    Znajdz<QLineEdit>(o, "txtNowaNazwa")->setText(QStringLiteral("mleko"));
    Znajdz<QLineEdit>(o, "txtGrupaRabatowa")->setText(QStringLiteral("5"));
    Znajdz<QPushButton>(o, "CmdDodajNazwe")->click();
    EXPECT_EQ(siatka->rowCount(), 3);
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscGrup")->text(), QStringLiteral("3"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtGrupaRabatowa")->text(), QStringLiteral("00"));

    // Choosing the first group puts it into the boxes; "&Usuń" removes it.
    emit siatka->cellClicked(0, 1);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNowaNazwa")->text(), QStringLiteral("Ogólna"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label2")->text(), QStringLiteral("1"));
    Znajdz<QPushButton>(o, "CmdUsunGrupe")->click();
    // Stops the test before item(0, 1) is read from a grid that may be empty. The remaining groups
    // move up one row, so "mleko" is now in row 1.
    ASSERT_EQ(siatka->rowCount(), 2);
    EXPECT_EQ(siatka->item(0, 1)->text(), QStringLiteral("Pozostałe"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscGrup")->text(), QStringLiteral("2"));
    EXPECT_TRUE(Znajdz<QLineEdit>(o, "txtNowaNazwa")->text().isEmpty());

    // Renaming the chosen group writes the list in capitals.
    emit siatka->cellClicked(1, 1);
    Znajdz<QLineEdit>(o, "txtNowaNazwa")->setText(QStringLiteral("nabial"));
    Znajdz<QPushButton>(o, "cmdZapisz")->click();
    EXPECT_EQ(siatka->item(1, 1)->text(), QStringLiteral("nabial"));
    // Names are padded to 13 characters and the discount group to two: "NABIAL" gets seven blanks
    // and 5 becomes " 5". The numbers run from 1 again after the removal, and the 5 given to
    // "mleko" survives the renaming.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\grupy.dta")),
              QStringLiteral("\"1\",\"POZOSTAŁE    \",\" 1\"\r\n\"2\",\"NABIAL       \",\" 5\"\r\n"));
}

TEST(frmKodyPocztowe, WczytanieZPostepemEdycjaIZapis) {
    Srodowisko s;
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"),
                    QStringLiteral("\"1\",\"00-950\",\"Warszawa\",\"Warszawa\",\"Warszawa\",\"mazowieckie\",\"Warszawa\","
                                   "\"\",,,,\n\"2\",\"30-001\",\"Kraków\",\"Kraków\",\"Kraków\",\"małopolskie\","
                                   "\"Kraków\",\"Długa\",,,,\n"));
    QWidget* o = s.zMenu("mnuKodyPocztowe", "frmKodyPocztowe");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Kody pocztowe"));
    auto* siatka = Znajdz<QTableWidget>(o, "MSFlexGrid1");
    ASSERT_EQ(siatka->rowCount(), 2);
    EXPECT_EQ(siatka->columnCount(), 11);
    EXPECT_EQ(siatka->item(1, 7)->text(), QStringLiteral("Długa"));
    // The progress window went up to the entries read and is hidden again.
    MDIForm1* postep = MDIForm1::Okno();
    EXPECT_EQ(postep->windowTitle(), QStringLiteral("Postęp procesu"));
    EXPECT_FALSE(postep->isVisible());
    // The maximum does not follow the file: with two entries the bar stops at 2 of 7500.
    EXPECT_EQ(postep->pasek()->maximum(), 7500);
    EXPECT_EQ(postep->pasek()->value(), 2);

    auto* zapisz = Znajdz<QPushButton>(o, "cmdZapisz");
    EXPECT_FALSE(zapisz->isVisible());
    siatka->setCurrentCell(1, 1);
    Znajdz<QPushButton>(o, "cmdEdytuj")->click();
    // The shared row number counts from 1, the grid from 0, so grid row 1 is stored as 2.
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtPoczta")->text(), QStringLiteral("Kraków"));
    EXPECT_TRUE(zapisz->isVisible());
    Znajdz<QLineEdit>(o, "txtPowiat")->setText(QStringLiteral("krakowski"));
    zapisz->click();
    EXPECT_FALSE(zapisz->isVisible());
    EXPECT_EQ(siatka->item(1, 6)->text(), QStringLiteral("krakowski"));
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Wymnieniono dane w wybranym rekordzie kodów pocztowych "));
    // Entry 2 is the last one in the file, so the end of the text is enough to see the new value
    // in its place, before "Długa".
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"))
                    .endsWith(QStringLiteral("\"krakowski\",\"Długa\",,,,\r\n")));

    Znajdz<QPushButton>(o, "CmdDopisz")->click();
    EXPECT_EQ(s.dialogi.komunikaty().back(), QStringLiteral("Dopisano dane do kodów pocztowych "));
    EXPECT_EQ(siatka->rowCount(), 2);  // the new entry shows at the next opening
}

TEST(frmKodyPocztowe, ZapisZWierszemPozaSiatkaNicNieZmienia) {
    Srodowisko s;
    // The line ends are bare \n, so a rewrite with \r\n, as in the test above, would show in the
    // byte comparison even with equal values.
    const QString rejestr = QStringLiteral("\"1\",\"00-950\",\"Warszawa\",\"Warszawa\",\"\",\"\",\"\",\"\",,,,\n"
                                           "\"2\",\"\",\"\",\"\",\"Gmina\",\"\",\"\",\"Polna\",,,,\n");
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"), rejestr);
    QWidget* o = s.zMenu("mnuKodyPocztowe", "frmKodyPocztowe");
    ASSERT_NE(o, nullptr);
    // Read after the window has opened, so that only the effect of the save is compared.
    const QByteArray przed = s.folder.czytajBajty(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"));
    Znajdz<QTableWidget>(o, "MSFlexGrid1")->setCurrentCell(0, 1);
    Znajdz<QPushButton>(o, "cmdEdytuj")->click();
    // Another window sets the shared chosen row meanwhile, past the grid's rows.
    s.stan.klient.WybranyWiersz = 57;
    auto* zapisz = Znajdz<QPushButton>(o, "cmdZapisz");
    // Row 57 does not exist among two entries: the save must end the editing silently, with no
    // message and no write.
    zapisz->click();
    EXPECT_FALSE(zapisz->isVisible());
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta")), przed);
}
