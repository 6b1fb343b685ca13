/*
 * Covers the goods list and the two windows opened from it, one for entering new goods and one for
 * editing a record. The tests build the list over a goods file in a test folder, act on its
 * buttons, keys and cells, and then compare the model, the labels and the files on disk. The list
 * shares its open-document mode and its current cell with the rest of the program through the
 * state object, so several tests check both. Answers to prompts are queued before the click that
 * raises them. Some tests open the list through the window registry instead, because saving an
 * edit may replace the list with a new one.
 */
#include "core/common/app_state.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/common/mdi_form1.h"
#include "ui/goods/frm_towary.h"
#include "ui/goods/model_towarow.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// Each record carries one special case. The coffee is ordinary, the tea has the exempt rate "zw"
// and a "Zam_" entry, and the milk costs 21,60 gross against a sale price of 10,00 with a quantity
// of 0. Many expected numbers below are worked out from these values, so a change here reaches
// most tests.
const QString kTowary = QStringLiteral(
    "1,\"KAWA MIELONA\",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\","
    "\"12,30\",\"\",\"\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"HERBATA\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT002\",\"Zam_Nowak\",\"\"\n"
    "3,\"MLEKO\",\"HURTPOL\",\"20,00\",\"8\",\"0,00\",\"10,00\",\"l\",\"10-01-2021\",\"ALKOHOLE MOCN12\","
    "\"21,60\",\"\",\"\",\"\",\"2\",\"fv12/2020/A\",\"AB-12\",\"\",\"\"\n");

// The firm FIRMA on 15-06-2021 with three goods, one group and a receipt waiting.
struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.dataListy = QStringLiteral("15-06-2021")}) {
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\grupy.dta"), QStringLiteral("1,\"ALKOHOLE     \",\"07\"\n"));
        // A later test replaces this file to get a list without an open receipt, so the preview
        // button depends on what is written here.
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\Numerator.dta"), QStringLiteral("3,\"1\",,,,,,,,,\n"));
    }
};

// Clicks the list's button and gives the window it opened, found by its form name.
QWidget* OtworzPrzyciskiem(QWidget* lista, const char* przycisk, const char* okno) {
    Znajdz<QPushButton>(lista, przycisk)->click();
    // The search goes by object name through the descendants of the list, so a window opened
    // without the list as its parent gives null.
    return lista->findChild<QWidget*>(QString::fromUtf8(okno));
}

// Reads the model, not the view, so rows and columns count from 0 and the cell need not be
// scrolled into sight.
QString Komorka(frmTowary& o, int r, int k) { return o.model()->index(r, k).data().toString(); }
bool Pogrubiona(frmTowary& o, int r, int k) { return o.model()->index(r, k).data(Qt::FontRole).value<QFont>().bold(); }
}  // namespace

TEST(frmTowary, OtwarcieListujePlikZSumamiIGrupami) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    EXPECT_FALSE(o.odmowa());
    EXPECT_EQ(o.windowTitle(), QStringLiteral("FIRMA Towary - sprzedaż "));
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWyborTowaru);
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid1");
    ASSERT_EQ(siatka->model()->rowCount(), 3);
    ASSERT_EQ(siatka->model()->columnCount(), 22);
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa towaru        "));
    EXPECT_EQ(Komorka(o, 1, 11), QStringLiteral("9,5"));  // "zw": net sale price = gross
    // The sort key is the price padded to eight characters followed by the first ten of the name.
    // The padding lets a plain text comparison put 00009,50 before 00010,00.
    EXPECT_EQ(Komorka(o, 0, 21), QStringLiteral("00015,99KAWA MIELO"));
    // Marks: bought dearer than sold (row 3), reserved goods (row 2), quantity and price in red.
    EXPECT_EQ(o.model()->index(2, 7).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(o.model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_EQ(o.model()->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(Pogrubiona(o, 0, 5));
    // The read went through the shared progress window, which is hidden again.
    MDIForm1* postep = MDIForm1::Okno();
    EXPECT_EQ(postep->windowTitle(), QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
    EXPECT_FALSE(postep->isVisible());
    EXPECT_EQ(postep->pasek()->maximum(), 7500);
    // The bar stops at the number of records read, 3, and is not filled up to its maximum.
    EXPECT_EQ(postep->pasek()->value(), 3);
    // Quantity times gross sale price: 12 x 15,99 + 3,5 x 9,50 + 0 x 10,00 = 191,88 + 33,25 =
    // 225,13.
    EXPECT_EQ(Znajdz<QLabel>(&o, "LbRemanentCB")->text(), QStringLiteral("CBs=225,13"));
    // The same with the net purchase price: 12 x 10,00 + 3,5 x 8,00 + 0 x 20,00 = 148.
    EXPECT_EQ(Znajdz<QLabel>(&o, "lbRemanentCN")->text(), QStringLiteral("CNz=148"));
    auto* grupa = Znajdz<QComboBox>(&o, "CmbTylkoGrupa");
    EXPECT_EQ(grupa->currentText(), QStringLiteral("OGOLNA"));
    // The entry joins the padded group name with its code, the form in which the goods records
    // hold the group.
    EXPECT_EQ(grupa->itemText(0), QStringLiteral("ALKOHOLE     07"));
    EXPECT_FALSE(Znajdz<QPushButton>(&o, "cmdPodgladParagonu")->isHidden());  // receipt lines wait
    EXPECT_TRUE(Znajdz<QPushButton>(&o, "CmdEdytujPozycje")->isHidden() == false);  // two empty passwords
    o.close();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmTowary, OdmowaPrzyOtwartejFakturzeSprzedazy) {
    Srodowisko s;
    // Set before the list is built, because the refusal is decided during construction.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    frmTowary o(s.stan, s.uslugi);
    EXPECT_TRUE(o.odmowa());
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Uwaga - otwarta faktura do sprzedaży !"));
    o.close();
    // A refused list never took over the mode, so closing it must leave the invoice marked as
    // open.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
}

TEST(frmTowary, SzukanieSzybkieSzukanieISortowanie) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    auto* szukaj = Znajdz<QLineEdit>(&o, "txtSzukaj");
    Znajdz<QPushButton>(&o, "cmdFindTxt")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Nie wybrałeś słowa do wyszukania !?")));
    szukaj->setText(QStringLiteral("er"));
    Znajdz<QPushButton>(&o, "cmdFindTxt")->click();
    // The typed text is turned to capitals before the search, which is how "er" finds HERBATA.
    EXPECT_EQ(szukaj->text(), QStringLiteral("ER"));
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid1");
    EXPECT_TRUE(Pogrubiona(o, 1, 1));   // HERBATA
    EXPECT_FALSE(Pogrubiona(o, 0, 1));
    EXPECT_FALSE(Pogrubiona(o, 0, 5));  // the search takes the bold off the whole grid
    EXPECT_EQ(o.model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 128));
    EXPECT_EQ(siatka->currentIndex().row(), 1);

    // Quick search: Esc, then M.
    siatka->setFocus();
    // The key events go straight to the grid. The letter also needs its text, "m", since a key
    // event built by hand does not derive it from the key code.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(siatka, &esc);
    QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    QApplication::sendEvent(siatka, &m);
    // The search goes by the start of the name: KAWA MIELONA has an M inside, yet MLEKO is chosen.
    EXPECT_EQ(siatka->currentIndex().row(), 2);
    // Enter then starts the sale of that row in the quantity column.
    s.dialogi.anuluj();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(siatka, &enter);
    EXPECT_TRUE(s.dialogi.zapis().back().tekst.startsWith(QStringLiteral("Wpisz ilość sprzedawanego towaru !\n3.MLEKO")));

    s.dialogi.odpowiedz(Odpowiedz::Nie);  // by price
    Znajdz<QPushButton>(&o, "cmdSort")->click();
    // The order by price is 9,50, 10,00, 15,99, that is tea, milk, coffee.
    EXPECT_EQ(Komorka(o, 0, 1), QStringLiteral("HERBATA"));
    EXPECT_EQ(Komorka(o, 1, 1), QStringLiteral("MLEKO"));
    // Sorting moves the rows but keeps the record numbers, which still point into the file.
    EXPECT_EQ(Komorka(o, 1, 0), QStringLiteral("3"));
}

TEST(frmTowary, KlikniecieZaznaczaWierszDoKolumny6) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    // The window needs a real size and has to be shown, otherwise the cell rectangles used for the
    // clicks would not be laid out.
    o.resize(1600, 900);
    o.show();
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid1");
    struct P { int kolumna, od, doKolumny; };
    // The selection runs between column 6 and the clicked one, in either direction: a click on 10
    // gives 6 to 10, a click on 1 gives 1 to 6.
    for (const P& p : {P{10, 6, 10}, P{1, 1, 6}}) {
        const QModelIndex i = o.model()->index(1, p.kolumna);
        // The cell is scrolled into view first, as its centre could otherwise lie outside the
        // viewport and the click would miss it.
        siatka->scrollTo(i);
        const QPoint punkt = siatka->visualRect(i).center();
        const QPoint globalny = siatka->viewport()->mapToGlobal(punkt);
        // visualRect works in viewport coordinates, so the events are sent to the viewport and not
        // to the table itself.
        QMouseEvent wcisniecie(QEvent::MouseButtonPress, punkt, globalny, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(siatka->viewport(), &wcisniecie);
        QMouseEvent zwolnienie(QEvent::MouseButtonRelease, punkt, globalny, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(siatka->viewport(), &zwolnienie);
        std::vector<int> kolumny;
        for (const QModelIndex& z : siatka->selectionModel()->selectedIndexes()) {
            EXPECT_EQ(z.row(), 1);
            kolumny.push_back(z.column());
        }
        // Qt does not promise an order for the selected indexes, so they are sorted before the
        // comparison.
        std::sort(kolumny.begin(), kolumny.end());
        std::vector<int> oczekiwane;
        for (int k = p.od; k <= p.doKolumny; ++k) oczekiwane.push_back(k);
        EXPECT_EQ(kolumny, oczekiwane) << p.kolumna;
        // The shared row counts from 1 and the model from 0, so model row 1 is stored as 2; the
        // column is stored unchanged.
        EXPECT_EQ(s.stan.siatka.WierszSiatki, 2);
        EXPECT_EQ(s.stan.siatka.KolumnaSiatki, p.kolumna);
    }
}

TEST(frmTowary, FiltryIPrzelaczeniePlikow) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    auto* grupa = Znajdz<QComboBox>(&o, "CmbTylkoGrupa");
    grupa->setEditText(QStringLiteral("ALKOHOLE     07"));
    Znajdz<QPushButton>(&o, "CmdSzukajGrupy")->click();
    // The milk is in "ALKOHOLE MOCN12" and still passes the filter for "ALKOHOLE     07", so the
    // group is not compared as a whole text.
    ASSERT_EQ(o.model()->rowCount(), 2);
    EXPECT_EQ(Komorka(o, 1, 0), QStringLiteral("3"));
    EXPECT_EQ(Znajdz<QLabel>(&o, "LbRemanentCB")->text(), QStringLiteral("CBs=191,88"));
    grupa->setEditText(QStringLiteral("12/2020"));
    Znajdz<QPushButton>(&o, "cmdTylkoFaktura1")->click();
    // The text is looked for anywhere in the invoice number: both "FV 12/2020" and "fv12/2020/A"
    // contain it, the tea's entry does not.
    EXPECT_EQ(o.model()->rowCount(), 2);
    EXPECT_EQ(Znajdz<QLabel>(&o, "LbRemanentCB")->text(), QStringLiteral("CBs=191,88"));  // left as it was
    Znajdz<QPushButton>(&o, "cmdWedlugDatyZakupu")->click();
    EXPECT_EQ(Znajdz<QLineEdit>(&o, "txtDataod")->text(), QStringLiteral("01-01-2000"));
    // The end date is filled in from the working date, and all three purchase dates lie within the
    // range.
    EXPECT_EQ(Znajdz<QLineEdit>(&o, "txtDataDo")->text(), QStringLiteral("15-06-2021"));
    EXPECT_EQ(o.model()->rowCount(), 3);

    Znajdz<QRadioButton>(&o, "Option4")->click();
    EXPECT_EQ(o.plikTowarowy(), PlikTowarowy::Pozostale);
    ASSERT_EQ(o.model()->rowCount(), 1);
    // Pozostale.dta does not exist in the test folder, so the list shows one row with a notice. A
    // row count of 1 therefore does not mean one record.
    EXPECT_EQ(Komorka(o, 0, 1), QStringLiteral("Brak wpisanych danych"));
    EXPECT_TRUE(Znajdz<QPushButton>(&o, "cmdPodgladParagonu")->isHidden());
    EXPECT_EQ(Znajdz<QPushButton>(&o, "cmdPrzeniesienie")->text(), QStringLiteral("Przeniesienie Wybranej pozycji do Towarów "));
    Znajdz<QRadioButton>(&o, "Option3")->click();
    EXPECT_EQ(o.model()->rowCount(), 3);
    EXPECT_EQ(Znajdz<QPushButton>(&o, "cmdPrzeniesienie")->text(), QStringLiteral("Przeniesienie Wybranej pozycji do Poz.Sprzedaży"));
}

// The group filters take the rows of the list in memory while the file is as it was read, in file order whatever
// the grid's sort, and read the file again once it has changed.
TEST(frmTowary, FiltrGrupyZPamieciIPoZmianiePliku) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    // Collects the record numbers from top to bottom, which shows both the selection and the order
    // in a single comparison.
    const auto numery = [&o] {
        QStringList n;
        for (int r = 0; r < o.model()->rowCount(); ++r) n << Komorka(o, r, 0);
        return n;
    };
    auto* grupa = Znajdz<QComboBox>(&o, "CmbTylkoGrupa");
    o.model()->sortuj(false);
    EXPECT_EQ(numery(), (QStringList{"2", "3", "1"}));
    // OGOLNA works as no filter: all three goods come back although two of them belong to other
    // groups, and the sort by price is dropped for the file order.
    grupa->setEditText(QStringLiteral("OGOLNA"));
    Znajdz<QPushButton>(&o, "CmdSzukajGrupy")->click();
    EXPECT_EQ(numery(), (QStringList{"1", "2", "3"}));
    grupa->setEditText(QStringLiteral("ALKOHOLE     07"));
    Znajdz<QPushButton>(&o, "CmdSzukajGrupy")->click();
    EXPECT_EQ(numery(), (QStringList{"1", "3"}));
    EXPECT_EQ(Znajdz<QLabel>(&o, "LbRemanentCB")->text(), QStringLiteral("CBs=191,88"));

    // The file is changed behind the window's back, without any call to the list, so the next
    // filter has to notice it by itself. Record 4 shows up only if the file was read again.
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                    kTowary + QStringLiteral("4,\"WINO\",\"HURTPOL\",\"5,00\",\"23\",\"1,00\",\"9,00\",\"szt\",\"01-02-2020\","
                                             "\"ALKOHOLE     07\",\"7,32\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT004\",\"\",\"\"\n"));
    Znajdz<QPushButton>(&o, "CmdSzukajGrupy")->click();
    EXPECT_EQ(numery(), (QStringList{"1", "3", "4"}));
}

TEST(frmTowary, WydrukStanuIHaslo) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    // setChecked selects the price used for the printout without a click on the option.
    Znajdz<QRadioButton>(&o, "Option1")->setChecked(true);
    Znajdz<QPushButton>(&o, "CmdDrukujRemanent")->click();
    ASSERT_NE(s.drukarka, nullptr);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Wybrano druk towarów wg cen netto zakupu !")));
    EXPECT_TRUE(s.drukarka->zakonczony);
    EXPECT_TRUE(s.drukarka->linie.join(u'\n').contains(QStringLiteral("!   2!HERBATA")));

    // The password is set after the list was built, so the button has to compare with the state as
    // it is at the click.
    s.stan.dostep.HasloAdministratora = QStringLiteral("TAJNE");
    Znajdz<QLineEdit>(&o, "txtHaslo")->setText(QStringLiteral("zle"));
    Znajdz<QPushButton>(&o, "cmdPokaz")->click();
    EXPECT_TRUE(Znajdz<QPushButton>(&o, "CmdEdytujPozycje")->isHidden());
    // Small letters match the stored capitals, so the case of the password does not count.
    Znajdz<QLineEdit>(&o, "txtHaslo")->setText(QStringLiteral("tajne"));
    Znajdz<QPushButton>(&o, "cmdPokaz")->click();
    EXPECT_FALSE(Znajdz<QPushButton>(&o, "CmdEdytujPozycje")->isHidden());
}

TEST(frmTowary, SprzedazZSiatkiIPrzeniesienie) {
    Srodowisko s;
    frmTowary o(s.stan, s.uslugi);
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid1");
    // Moving the current cell is enough to update the shared position; no click is needed.
    siatka->setCurrentIndex(o.model()->index(0, 2));
    EXPECT_EQ(s.stan.siatka.WierszSiatki, 1);
    EXPECT_EQ(s.stan.siatka.KolumnaSiatki, 2);
    s.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(siatka, 0, 2);
    // 12,00 in stock less 2 sold leaves 10,00.
    EXPECT_EQ(Komorka(o, 0, 2), QStringLiteral("10,00"));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\paragon\\Paragon.tym")).startsWith(QStringLiteral("\"1\",\"KAWA MIELONA\"")));
    // The quantity is checked together with the sale price after it, because "10,00" alone also
    // matches the purchase price of the same record.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).contains(QStringLiteral("\"10,00\",\"15,99\"")));

    // A grid-only price change.
    s.dialogi.wpisz(QStringLiteral("10,00"));
    KliknijKomorke(siatka, 1, 5);
    EXPECT_EQ(Komorka(o, 1, 5), QStringLiteral("10,00"));
    // The markup follows the new price: 10,00 against a purchase price of 8,00 is 25%. The rate
    // "zw" adds no tax to either.
    EXPECT_EQ(Komorka(o, 1, 6), QStringLiteral("25,00"));

    // Moving the second row to Pozostale.dta renumbers the row after it.
    siatka->setCurrentIndex(o.model()->index(1, 1));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Znajdz<QPushButton>(&o, "cmdPrzeniesienie")->click();
    ASSERT_EQ(o.model()->rowCount(), 2);
    EXPECT_EQ(Komorka(o, 1, 1), QStringLiteral("MLEKO"));
    EXPECT_EQ(Komorka(o, 1, 0), QStringLiteral("2"));
    // The moved record has 9,50 and not the 10,00 typed into the grid a moment ago, so the move
    // takes the price from the file.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Pozostale.dta")).contains(QStringLiteral("\"HERBATA\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\"")));
}

TEST(frmDopiszTowar, ZapisDopisujeRekordIWierszListy) {
    Srodowisko s;
    // The VAT rates are set before the entry window opens, since it shows a rate as soon as it is
    // built.
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    frmTowary o(s.stan, s.uslugi);
    auto* okno = OtworzPrzyciskiem(&o, "cmdDopisPozycje", "frmDopiszTowar");
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Dopisz towar do magazynu  TOWARÓW "));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtVat")->text(), QStringLiteral("23"));
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbNazwaTowaru")->count(), 3);
    Znajdz<QLineEdit>(okno, "txtNazwaTowaru")->setText(QStringLiteral("cukier"));
    Znajdz<QLineEdit>(okno, "txtIloscZakupu")->setText(QStringLiteral("4"));
    auto* netto = Znajdz<QLineEdit>(okno, "txtCenaNettoZakupu");
    netto->setText(QStringLiteral("10"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter in the net price box works out the gross price: 10 x 1,23 = 12,3.
    QApplication::sendEvent(netto, &enter);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtCenaBruttoZakupu")->text(), QStringLiteral("12,3"));
    auto* marza = Znajdz<QLineEdit>(okno, "txtMarża");
    marza->setFocus();
    marza->setText(QString());
    // The margin is typed key by key because the sale price is recalculated on typing. setText on
    // a line edit does not emit textEdited, so it would not stand in for a user here.
    for (QChar c : QStringLiteral("15")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(marza, &k);
    }
    // 12,30 x 1,15 = 14,145, rounded to 14,15.
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtCenaBruttoSprzedazy")->text(), QStringLiteral("14,15"));
    auto* grupa = Znajdz<QComboBox>(okno, "cmbGrupaTowarowa");
    grupa->setCurrentIndex(0);
    EXPECT_EQ(grupa->currentText(), QStringLiteral("ALKOHOLE     "));
    Znajdz<QPushButton>(okno, "cmdWpiszDoZbioru")->click();
    // No message at all may appear during the save; the texts are printed if one does.
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join(u'|').toStdString();
    ASSERT_EQ(o.model()->rowCount(), 4);
    EXPECT_EQ(Komorka(o, 3, 0), QStringLiteral("4"));
    EXPECT_EQ(Komorka(o, 3, 1), QStringLiteral("CUKIER"));
    // The name is stored in capitals, and the supplier, which the test leaves alone, is written as
    // NNNN.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).contains(QStringLiteral("4,\"CUKIER\",\"NNNN\",\"10\",\"23\",\"4,00\",\"14,15\"")));
    // The window stays open after the save with an empty name box, ready for the next goods.
    EXPECT_TRUE(Znajdz<QLineEdit>(okno, "txtNazwaTowaru")->text().isEmpty());
}

TEST(frmEdycjaPozycji, PoSortowaniuEdytujeRekordPoNumerze) {
    Srodowisko s;
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    frmTowary o(s.stan, s.uslugi);
    // The queued Yes picks the sort by name, where No in the search test picked the price.
    s.dialogi.odpowiedz(Odpowiedz::Tak);  // by name: HERBATA, KAWA MIELONA, MLEKO
    Znajdz<QPushButton>(&o, "cmdSort")->click();
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid1");
    siatka->setCurrentIndex(o.model()->index(2, 1));
    Znajdz<QPushButton>(&o, "CmdEdytujPozycje")->click();
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 1);
    auto* okno = o.findChild<QWidget*>(QStringLiteral("frmEdycjaPozycji"));
    ASSERT_NE(okno, nullptr);
    auto* nazwa = Znajdz<QLineEdit>(okno, "txtNazwaTowaru");
    EXPECT_EQ(nazwa->text(), QStringLiteral("MLEKO"));
    // The editor shows the price without its empty decimals, and the save below writes it back as
    // "20" in place of "20,00".
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtCenaNettoZakupu")->text(), QStringLiteral("20"));
    nazwa->setText(QStringLiteral("MLEKO UHT"));
    Znajdz<QPushButton>(okno, "CmdZapiszZmiany")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Zmiany wprowadzone !")));
    const QString plik = s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta"));
    EXPECT_TRUE(plik.contains(QStringLiteral("3,\"MLEKO UHT\",\"HURTPOL\",\"20\",\"8\"")));
    // The sort belongs to the grid alone, so the coffee is still the first record of the file
    // after the save.
    EXPECT_TRUE(plik.startsWith(QStringLiteral("1,\"KAWA MIELONA\"")));
    ASSERT_EQ(o.model()->rowCount(), 3);
    EXPECT_EQ(Komorka(o, 2, 1), QStringLiteral("MLEKO UHT"));  // the list read afresh, in file order
}

TEST(frmEdycjaPozycji, PoZapisieListaOtwieraSieOdNowa) {
    // After a save the goods list comes back as a window loaded afresh: the ordered goods keep their
    // colours and the receipt preview stays hidden while no receipt is open.
    Srodowisko s;
    // Written before the list opens, in place of the fixture's file that has a receipt waiting.
    s.folder.zapisz(QStringLiteral("FIRMA\\parametry\\Numerator.dta"), QStringLiteral("3,\"\",,,,,,,,,\n"));
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    // The list is opened through the window registry, not built on the stack as in the tests
    // above, so that it can be closed and replaced during the save.
    auto* stara = qobject_cast<frmTowary*>(s.okna.otworz(QStringLiteral("frmTowary")));
    ASSERT_NE(stara, nullptr);
    // The blue background of the tea's name, taken from its "Zam_" entry, is checked in the same
    // way on the old and the new window.
    const auto zamowiony = [](frmTowary& o) {
        return o.model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(0, 0, 255);
    };
    EXPECT_TRUE(zamowiony(*stara));
    EXPECT_TRUE(Znajdz<QPushButton>(stara, "cmdPodgladParagonu")->isHidden());

    Znajdz<QTableView>(stara, "MSFlexGrid1")->setCurrentIndex(stara->model()->index(2, 1));
    auto* edycja = OtworzPrzyciskiem(stara, "CmdEdytujPozycje", "frmEdycjaPozycji");
    ASSERT_NE(edycja, nullptr);
    Znajdz<QLineEdit>(edycja, "txtNazwaTowaru")->setText(QStringLiteral("MLEKO UHT"));
    Znajdz<QPushButton>(edycja, "CmdZapiszZmiany")->click();

    auto* nowa = qobject_cast<frmTowary*>(s.okna.otwarte(QStringLiteral("frmTowary")));
    ASSERT_NE(nowa, nullptr);
    // After the save the old pointer serves as an address to compare and is not dereferenced,
    // because its window may be gone.
    EXPECT_NE(nowa, stara);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWyborTowaru);
    EXPECT_EQ(Komorka(*nowa, 2, 1), QStringLiteral("MLEKO UHT"));
    EXPECT_TRUE(zamowiony(*nowa));
    EXPECT_TRUE(Znajdz<QPushButton>(nowa, "cmdPodgladParagonu")->isHidden());
}

TEST(frmEdycjaPozycji, OtwarteDopisanieZostajePoZapisie) {
    // The goods entry window open beside the editor keeps what was typed in it: the list is re-read in place.
    Srodowisko s;
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    auto* lista = qobject_cast<frmTowary*>(s.okna.otworz(QStringLiteral("frmTowary")));
    ASSERT_NE(lista, nullptr);
    // The entry window is found among the children of the list, and Qt destroys children together
    // with their parent. Replacing the list would therefore take the typed text with it.
    auto* dopisanie = OtworzPrzyciskiem(lista, "cmdDopisPozycje", "frmDopiszTowar");
    ASSERT_NE(dopisanie, nullptr);
    Znajdz<QLineEdit>(dopisanie, "txtNazwaTowaru")->setText(QStringLiteral("CUKIER"));
    Znajdz<QTableView>(lista, "MSFlexGrid1")->setCurrentIndex(lista->model()->index(2, 1));
    auto* edycja = OtworzPrzyciskiem(lista, "CmdEdytujPozycje", "frmEdycjaPozycji");
    ASSERT_NE(edycja, nullptr);
    Znajdz<QLineEdit>(edycja, "txtNazwaTowaru")->setText(QStringLiteral("MLEKO UHT"));
    Znajdz<QPushButton>(edycja, "CmdZapiszZmiany")->click();
    // The same window has to be registered as before, unlike in the previous test where nothing
    // else was open beside the editor.
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmTowary")), lista);
    EXPECT_EQ(Komorka(*lista, 2, 1), QStringLiteral("MLEKO UHT"));
    EXPECT_EQ(Znajdz<QLineEdit>(dopisanie, "txtNazwaTowaru")->text(), QStringLiteral("CUKIER"));
}

TEST(frmDopiszTowar, EnterWeWzorcuPrzenosiTowar) {
    // Enter on the template picker takes the chosen goods over into the boxes; the key reaches the
    // combo box, which holds the focus for its text box.
    Srodowisko s;
    s.stan.parametry.StawkiVat = ZwykleStawkiVat();
    frmTowary o(s.stan, s.uslugi);
    auto* okno = OtworzPrzyciskiem(&o, "cmdDopisPozycje", "frmDopiszTowar");
    ASSERT_NE(okno, nullptr);
    auto* wzorzec = Znajdz<QComboBox>(okno, "cmbNazwaTowaru");
    // Index 1 is the second record, the tea. Changing the index is not expected to fill the boxes;
    // the Enter below does it.
    wzorzec->setCurrentIndex(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(wzorzec, &enter);
    // The texts are trimmed before the comparison, so padding in the boxes does not matter.
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNazwaTowaru")->text().trimmed(), QStringLiteral("HERBATA"));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtKodTowaru")->text().trimmed(), QStringLiteral("KT002"));
}

TEST(frmTowary, BladOdczytuPokazanyBezOknaPostepu) {
    // A goods file whose second record holds a price that is not a number: the error message shows with
    // the progress window already off the screen.
    struct DialogiWidzacePostep : DialogiSkryptowe {
        std::vector<bool> postepWidoczny;
        // Notes whether the progress window is visible at the moment of the message, then lets the
        // scripted dialogs record and answer it as usual. A check after the constructor would come
        // too late to see this.
        Odpowiedz Komunikat(const QString& t, Przyciski p, Ikona i, const QString& tytul) override {
            postepWidoczny.push_back(MDIForm1::Okno()->isVisible());
            return DialogiSkryptowe::Komunikat(t, p, i, tytul);
        }
    };
    Srodowisko s;
    // Three good records come first and the one with "x" as its price is the fourth, so the read
    // fails with part of the list already built.
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                    kTowary + QStringLiteral("4,\"B\",\"\",\"x\",\"23\",\"1,00\",\"2,00\",\"szt\",\"\",\"\",\"\",\"\",\"\",\"\","
                                             "\"\",\"\",\"\",\"\",\"\"\n"));
    // Declared before the list, so that the dialogs outlive the window holding the services that
    // refer to them.
    DialogiWidzacePostep dialogi;
    Uslugi uslugi{dialogi, s.launcher, s.zegar, {}};
    frmTowary o(s.stan, uslugi);
    ASSERT_EQ(dialogi.komunikaty(), QStringList{QStringLiteral("Błąd nr 13 w lini 33 Niezgodność typów")});
    // A single entry also proves that the message was shown just once.
    EXPECT_EQ(dialogi.postepWidoczny, std::vector<bool>{false});
    EXPECT_FALSE(MDIForm1::Okno()->isVisible());
    // The records read before the bad one stay in the list.
    EXPECT_EQ(o.model()->rowCount(), 3);
}
