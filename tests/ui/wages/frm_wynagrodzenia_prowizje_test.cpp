/*
 * Checks the monthly pay and commission sheet, its yearly view of one employee and the yearly sum
 * window against month files in a test folder. SrodowiskoArkusza sets the firm and its warehouses,
 * miesiac and Pozycja build the files, and otworz goes through the menu, so files to be shown at
 * opening are written before it. The tests read cells from the sheet's model, work the buttons and
 * look at the file on disk. Two of them expect a save to leave it byte for byte as it was.
 */
#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "ui/wages/frm_suma_wynagrodzen.h"
#include "ui/wages/frm_wynagrodzenia_prowizje.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

struct SrodowiskoArkusza : SrodowiskoOkien {
    SrodowiskoArkusza() : SrodowiskoOkien({.dataListy = "15-03-2024"}) {
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        // The two folder fields come out differently: ODDZ2, lying under C:\Prog\Firma, is shown
        // by its last part, while C:\Prog\ODDZ3 is expected as the whole path.
        folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                      QStringLiteral("\"01\",\"A\",\"Kraków\",\"Kowalski Jan\",\"C:\\Prog\\FIRMA\","
                                     "\"C:\\Prog\\Firma\\ODDZ2\",\"C:\\Prog\\ODDZ3\",,,,,,\"FIRMA\",0\n"));
        zbudujMenu();
    }
    // March 2024 with the given employee rows of 15 items, one item a line.
    void miesiac(const QStringList& wiersze, const QString& nazwa = QStringLiteral("ZyskiKoszty202403.dat"),
                 int liczba = -1) {
        // Eighteen header lines come before the rows, and the eighth holds the row count. A
        // negative liczba means the real count; a larger one than that makes a file that ends too
        // early. The first line stays 03 whatever file name is given.
        QString t = QStringLiteral("\"03\"\n10000\n0\n0\n\"35\"\n\"\"\n\"\"\n%1\n4000\n0\n0\n\"2100\"\n\"\"\n\"\"\n1\n"
                                   "\"\"\n\"\"\n\"\"\n")
                        .arg(liczba < 0 ? wiersze.size() : liczba);
        for (const QString& w : wiersze) t += w;
        folder.zapisz(QStringLiteral("FIRMA\\Koszty\\") + nazwa, t);
    }
    frmWynagrodzeniaProwizje* otworz() {
        return qobject_cast<frmWynagrodzeniaProwizje*>(
            zMenu(QStringLiteral("Prowizje"), QStringLiteral("frmWynagrodzeniaProwizje")));
    }
};

QString Pozycja(int nr, const char* nazwisko, const char* brutto, const char* p1, const char* p2, const char* x,
                const char* wyplata) {
    QString t = QString::number(nr) + u'\n';
    // Fourteen quoted items after the bare number make the 15 of a row. The fixed 2151 and 20
    // matter, as the expected results are worked out from them.
    for (const char* p : {nazwisko, "Jan", brutto, "2151", "", p1, p2, "0", "20", "", "", x, wyplata, ""})
        t += u'"' + QString::fromUtf8(p) + QStringLiteral("\"\n");
    return t;
}

// A missing row or column reads as an empty text and not as an error, so a check for "" needs the
// row count asserted first.
QString Komorka(frmWynagrodzeniaProwizje* o, int r, int k) { return o->model()->index(r, k).data().toString(); }

}  // namespace

TEST(frmWynagrodzeniaProwizje, OtwarcieZMenuPokazujeMiesiac) {
    SrodowiskoArkusza s;
    s.miesiac({Pozycja(1, "Kowalski", "3000", "100", "50", "20", "")});
    ASSERT_TRUE(s.wpis(QStringLiteral("Prowizje"))->isEnabled());
    auto* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), "Wynagrodzenia i prowizje pracowników");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtRok")->text(), "2024");
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbMiesiac")->currentText(), "03");
    EXPECT_EQ(Znajdz<QLabel>(o, "lbDataM")->text(), "Data = 15-03-2024");
    EXPECT_EQ(Znajdz<QLabel>(o, "Label11")->text(), "ODDZ2");
    EXPECT_EQ(Znajdz<QLabel>(o, "Label4")->text(), "C:\\Prog\\ODDZ3");
    EXPECT_EQ(o->model()->headerData(8, Qt::Horizontal).toString(), "ODDZ2");
    EXPECT_EQ(Znajdz<QComboBox>(o, "CmbMagazyny")->currentText(), "01.A - Kraków");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtZysk1")->text(), "10000");
    ASSERT_EQ(o->model()->rowCount(), 1);
    // p1 and p2 add up to 100 + 50 = 150, and x makes it 170. 121,89 is 170 x 2151 / 3000, the
    // same net share as in the base pay, and 3000 + 170 = 3170.
    EXPECT_EQ(Komorka(o, 0, 11), "150");
    EXPECT_EQ(Komorka(o, 0, 13), "170");
    EXPECT_EQ(Komorka(o, 0, 14), "121,89");
    EXPECT_EQ(Komorka(o, 0, 15), "3170");
    EXPECT_EQ(Komorka(o, 0, 16), "0");  // the empty net payout read as 0
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    for (const char* b : {"cmdDaneF1", "cmdWynagrodzeniaRoczne", "cmdPobierzDanePlac", "cmdDoListyPlac", "cmdDoPaczki",
                          "cmdDrukuj"})
        EXPECT_TRUE(Znajdz<QPushButton>(o, b)->isEnabled()) << b;
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Pobrano stawki "});

    // Basis 3 relabels the rows; a later basis 1 keeps them.
    Znajdz<QRadioButton>(o, "Option3")->click();
    EXPECT_EQ(Znajdz<QLabel>(o, "Label13")->text(), "B. Koszty z Ksiegi ");
    Znajdz<QRadioButton>(o, "Option1")->click();
    EXPECT_EQ(Znajdz<QLabel>(o, "Label13")->text(), "B. Koszty z Ksiegi ");

    // Computed from the boxes as typed.
    Znajdz<QLineEdit>(o, "txtKoszty2")->clear();
    Znajdz<QPushButton>(o, "cmdPrzelicz")->click();
    // 10000 less 4000 is 6000; the emptied box counts as nothing and is written back as 0. The 420
    // agrees with 35% of 6000 = 2100 and 20% of that, from the header's 35 and the row's 20.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtZyskNetto1")->text(), "6000");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtKoszty2")->text(), "0");
    EXPECT_EQ(Komorka(o, 0, 6), "420");
    EXPECT_EQ(Znajdz<QLabel>(o, "lbProwizjaI")->text(), "420");
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        o->grab().save(folder + QStringLiteral("/frmWynagrodzeniaProwizje_przeliczony.png"));
}

TEST(frmWynagrodzeniaProwizje, EdycjaUsuniecieIZapis) {
    SrodowiskoArkusza s;
    s.miesiac({Pozycja(1, "A", "3000", "", "", "", "1"), Pozycja(2, "B", "2000", "", "", "", "2"),
               Pozycja(3, "C", "1000", "", "", "", "3")});
    auto* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // Cancel keeps the pay, OK with nothing empties it.
    s.dialogi.anuluj();
    KliknijKomorke(o, "MSFlexGrid1", 0, 3);
    EXPECT_EQ(Komorka(o, 0, 3), "3000");
    s.dialogi.wpisz(QString());
    KliknijKomorke(o, "MSFlexGrid1", 0, 3);
    EXPECT_EQ(Komorka(o, 0, 3), "");
    EXPECT_TRUE(o->model()->item(0, 1)->font().bold());

    // The second of three deleted: rows 1 and 3 until saved.
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid1");
    siatka->setCurrentIndex(o->model()->index(1, 1));
    Znajdz<QPushButton>(o, "cmdUsunOsobe")->click();
    ASSERT_EQ(o->model()->rowCount(), 2);
    // The numbers keep their gap here; the renumbering shows after the save and the reload, where
    // C has moved from 3 to 2.
    EXPECT_EQ(Komorka(o, 0, 0), "1");
    EXPECT_EQ(Komorka(o, 1, 0), "3");
    Znajdz<QPushButton>(o, "cmdZapisz")->click();
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202403.dat")).startsWith(u"\"03\"\r\n10000\r\n"));
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(o, "CmdPobierzMmiesiac")->click();
    ASSERT_EQ(o->model()->rowCount(), 2);
    EXPECT_EQ(Komorka(o, 1, 0), "2");
    EXPECT_EQ(Komorka(o, 1, 1), "C");
}

TEST(frmWynagrodzeniaProwizje, BrakMagazynowIPlikUciety) {
    {
        SrodowiskoArkusza s;
        // The constructor has already written the warehouse file, so it is taken away before the
        // window opens. The braces end this environment before the next one is made.
        QFile::remove(s.folder.sciezka() + QStringLiteral("/FIRMA/Magazyny/Magazyny.dat"));
        ASSERT_NE(s.otworz(), nullptr);
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Zbiór magazynow nie został założony!"});
    }
    SrodowiskoArkusza s;
    // The count says 2 but one row follows. The window shows the row it could read and names the
    // file in a message, yet saving must not replace a file that was read in part.
    s.miesiac({Pozycja(1, "A", "3000", "", "", "", "1")}, QStringLiteral("ZyskiKoszty202403.dat"), 2);
    const QByteArray przed = s.folder.czytajBajty(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202403.dat"));
    auto* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->model()->rowCount(), 1);
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"ZyskiKoszty202403.dat"));
    Znajdz<QPushButton>(o, "cmdZapisz")->click();
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202403.dat")), przed);
}

TEST(frmWynagrodzeniaProwizje, RoczneWskazanegoPracownika) {
    SrodowiskoArkusza s;
    s.miesiac({Pozycja(1, "Kowalski", "3000", "100", "50", "20", "1"), Pozycja(2, "Nowak", "2000", "", "", "", "2")});
    s.miesiac({Pozycja(1, "Kowalski", "3500", "420", "", "-20", "1")}, QStringLiteral("ZyskiKoszty202401.dat"));
    auto* o = s.otworz();
    ASSERT_NE(o, nullptr);
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid1");
    siatka->setCurrentIndex(o->model()->index(0, 1));
    Znajdz<QPushButton>(o, "cmdWynagrodzeniaRoczne")->click();
    EXPECT_EQ(o->arkusz().WidokRoczny, 1);
    EXPECT_EQ(s.stan.tryby.TrybOtwarcia, 1);
    EXPECT_EQ(Znajdz<QGroupBox>(o, "Frame2")->title(), "Wynagrodzenia roczne pracownika Kowalski Jan");
    ASSERT_EQ(o->model()->rowCount(), 2);
    // Months come from the file names, as both files carry 03 on their first line. Kowalski is in
    // both, which gives two rows.
    EXPECT_EQ(Komorka(o, 0, 0), "01");
    EXPECT_EQ(Komorka(o, 1, 0), "03");
    // The row moved to is marked from its cell to column 11.
    siatka->setCurrentIndex(o->model()->index(1, 3));
    // Columns 3 to 11 inclusive are nine cells.
    EXPECT_EQ(siatka->selectionModel()->selectedIndexes().size(), 9);
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        o->grab().save(folder + QStringLiteral("/frmWynagrodzeniaProwizje_roczne.png"));
    const QByteArray przed = s.folder.czytajBajty(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202403.dat"));
    s.dialogi.wyczysc();
    // The rows are now months of one person, so writing them out would spoil the March file. The
    // message log was cleared first, which makes entry 0 the refusal.
    Znajdz<QPushButton>(o, "cmdZapisz")->click();
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Koszty\\ZyskiKoszty202403.dat")), przed);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(u"funkcja Zapisz nie jest dostepna"));
    // Printed as the employee's year.
    Znajdz<QPushButton>(o, "cmdDrukuj")->click();
    EXPECT_TRUE(s.wydruk.linie.contains(u"     Dla Pracownika Kowalski Jan"));
}

TEST(frmSumaWynagrodzen, OtwieraSieDlaRokuArkusza) {
    SrodowiskoArkusza s;
    s.miesiac({Pozycja(1, "Kowalski", "3000", "100", "50", "20", "2272,89")},
              QStringLiteral("ZyskiKoszty202303.dat"));
    auto* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The sheet opens on March 2024, which has no file here; the sum has to follow the year typed
    // into the box.
    Znajdz<QLineEdit>(o, "txtRok")->setText(QStringLiteral("2023"));
    Znajdz<QPushButton>(o, "cmdSumaWynagrodzen")->click();
    frmSumaWynagrodzen* suma = nullptr;
    // The sum window is a top-level window of its own, so it is looked for among the application's
    // visible ones.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmSumaWynagrodzen*>(w); f && f->isVisible()) suma = f;
    ASSERT_NE(suma, nullptr);
    ASSERT_EQ(suma->model()->rowCount(), 6);
    // 3000 + 150 + 20 = 3170; the payout of 2272,89 in the data is likewise 2151 + 121,89.
    EXPECT_EQ(suma->model()->index(3, 6).data().toString(), "3170");
    EXPECT_EQ(suma->model()->index(5, 1).data().toString(), "Razem   ");
    EXPECT_EQ(suma->model()->item(0, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(suma->model()->item(4, 0)->foreground().color(), QColor(0, 0, 255));
    suma->close();
}
