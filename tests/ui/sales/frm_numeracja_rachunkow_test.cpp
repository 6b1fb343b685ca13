/*
 * Checks the invoice numbering editor, a grid of twelve months whose values are typed into a
 * dialog and then saved to a yearly text file. The first test opens it from the menu with its
 * usual setup; the second builds it directly from a changed description to show that the same form
 * serves another counter. In both, a click on a cell takes the queued text into the grid, and the
 * file changes only on cmdZapiszZmiany.
 */
#include "support/ui/okna_testowe.h"
#include "ui/sales/frm_numeracja_rachunkow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

TEST(frmNumeracjaRachunkow, ZMenuEdycjaIZapis) {
    SrodowiskoOkien s({.dataListy = QStringLiteral("10-03-2024")});
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\x"), QString());
    ASSERT_TRUE(s.wpis(QStringLiteral("NumeracjaR"))->isEnabled());
    QWidget* o = s.zMenu(QStringLiteral("NumeracjaR"), QStringLiteral("frmNumeracjaRachunkow"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Numeracja faktur sprzedaży w 2024r."));
    auto* siatka = Znajdz<QTableWidget>(o, "MSFlexGrid2");
    ASSERT_EQ(siatka->rowCount(), 12);
    EXPECT_EQ(siatka->columnCount(), 5);
    EXPECT_EQ(siatka->horizontalHeaderItem(1)->text(), QStringLiteral("Miesiac  "));
    // Rows count from 0, so October is row 9 and the last month is row 11.
    EXPECT_EQ(siatka->item(9, 1)->text(), QStringLiteral("Październik"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtKodNumeracji")->text(), QStringLiteral("m"));

    auto* okno = qobject_cast<frmNumeracjaRachunkow*>(o);
    ASSERT_NE(okno, nullptr);
    s.dialogi.wpisz(QStringLiteral("15"));
    KliknijKomorke(okno, "MSFlexGrid2", 2, 3);
    EXPECT_EQ(siatka->item(2, 3)->text(), QStringLiteral("15"));
    // The state counts the header as row 0, so model row 2, March, is stored as 3. The column
    // number is the same in both.
    EXPECT_EQ(s.stan.siatka.WierszSiatki, 3);
    EXPECT_EQ(s.stan.siatka.KolumnaSiatki, 3);

    Znajdz<QLineEdit>(o, "txtKodNumeracji")->setText(QStringLiteral("c"));
    Znajdz<QPushButton>(o, "cmdWstawDoWszystkich")->click();
    // The last row is looked at because the button has to fill the code column down to the end of
    // the grid.
    EXPECT_EQ(siatka->item(11, 4)->text(), QStringLiteral("c"));
    Znajdz<QPushButton>(o, "cmdZapiszZmiany")->click();
    const QStringList linie = s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie[2], QStringLiteral("3,0,15,\"c\""));
    EXPECT_TRUE(o->isVisible());
    Znajdz<QPushButton>(o, "cmdKoniec")->click();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmNumeracjaRachunkow")), nullptr);
}

TEST(frmNumeracjaRachunkow, InnyLicznikZWlasnymiTekstami) {
    // The editor set up for a table of three items: four columns, no code box, its own question and message.
    SrodowiskoOkien s({.dataListy = QStringLiteral("10-03-2024")});
    // Starts from the sales invoice description, so fields not set below keep their sales values.
    OpisEdytoraNumeracji opis = OpisNumeracjiRachunkow();
    opis.licznik = RodzajNumeru::FakturaZakupu;
    opis.nazwaOkna = QStringLiteral("frmNumeracjaFakturZakupu");
    opis.tytul = QStringLiteral("Numeracja faktur zakupu w ");
    opis.nazwaPrzyciskuKoniec = QStringLiteral("Command1");
    opis.pytaniePrzedZapisem = KomunikatEdytora{QStringLiteral("Zapisać ?"), QStringLiteral("Numeracja")};
    opis.komunikatPoZapisie = KomunikatEdytora{QStringLiteral("Zmiany zapisane"), {}};
    // Made on the stack and not through the menu, so its properties are read from the object
    // itself. Declared after s and opis, it is destroyed before them.
    frmNumeracjaRachunkow o(s.stan, s.uslugi, opis);
    EXPECT_EQ(o.objectName(), QStringLiteral("frmNumeracjaFakturZakupu"));
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Numeracja faktur zakupu w 2024r."));
    EXPECT_EQ(Znajdz<QTableWidget>(o, "MSFlexGrid2")->columnCount(), 4);  // no code column to click
    EXPECT_EQ(o.findChild<QLineEdit*>(QStringLiteral("txtKodNumeracji")), nullptr);
    ASSERT_NE(o.findChild<QPushButton*>(QStringLiteral("Command1")), nullptr);
    s.dialogi.wpisz(QStringLiteral("7"));
    KliknijKomorke(o, "MSFlexGrid2", 2, 3);
    // The question before saving takes this answer. The first test queues none, since its form
    // saves without asking.
    s.dialogi.odpowiedz(Odpowiedz::OK);
    Znajdz<QPushButton>(o, "cmdZapiszZmiany")->click();
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumZ24.dat")).split(QStringLiteral("\r\n"))[2],
              QStringLiteral("3,0,7"));
    // The log holds the question and then the confirmation; the value dialog is not among these
    // messages.
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Zapisać ?", "Zmiany zapisane"}));

    // Cancel at the question writes nothing.
    s.dialogi.wyczysc();
    s.dialogi.wpisz(QStringLiteral("9"));
    KliknijKomorke(o, "MSFlexGrid2", 2, 3);
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    Znajdz<QPushButton>(o, "cmdZapiszZmiany")->click();
    // The 9 was typed into the grid, but the refused save leaves the earlier 7 in the file.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumZ24.dat")).split(QStringLiteral("\r\n"))[2],
              QStringLiteral("3,0,7"));
}
