/*
 * Drives the instalment register window and the commitment preview opened from it, checking
 * widgets, the register file, recorded dialogs and printed lines. Okna sets the working date to
 * 15-03-2024, raty() writes three records, and rejestr() then opens the window through the menu. A
 * click on a row fills the panel, from which the preview takes its data. The preview goes back to
 * the panel for the purchase date when it prints, and falls back on the value from its opening
 * once the register is closed.
 */
#include "core/common/app_state.h"
#include "core/records/dlug.h"
#include "support/ui/okna_testowe.h"
#include "ui/debts/frm_podglad_zobowiazania.h"
#include "ui/debts/frm_raty.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kRaty = QStringLiteral("FIRMA\\raty\\Raty.dta");

// Only the first repayment slot is filled, the others stay unset. The "3" in PoleZapasowe is what
// the panel shows as the number of instalments in txtIloscRat.
Dlug Rata(int nr, const QString& nazwisko, const QString& kwota, const QString& splata) {
    Dlug d;
    d.NrKolejny = Item::Liczba(nr);
    d.Nazwisko = Item::Tekst(nazwisko);
    d.Imie = Item::Tekst(QStringLiteral("JAN"));
    d.Telefon = Item::Tekst(QStringLiteral("600100200"));
    d.DataZakupu = Item::Tekst(QStringLiteral("01-02-2024"));
    d.KwotaDlugu = Item::Tekst(kwota);
    d.Splaty[0].DataSplaty = Item::Tekst(QStringLiteral("01-03-2024"));
    d.Splaty[0].KwotaSplaty = Item::Tekst(splata);
    d.TerminSplaty = Item::Tekst(QStringLiteral("01-12-2024"));
    d.Uwagi = Item::Tekst(QStringLiteral("Pralka"));
    d.PoleZapasowe = Item::Tekst(QStringLiteral("3"));
    return d;
}

struct Okna : SrodowiskoOkien {
    Okna() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapiszLubFolder(kRaty, QString());
        zbudujMenu();
    }
    // The amounts mix decimal comma and point, and the last repayment is empty and counts as zero:
    // 900 + 49.5 + 1200.5 gives the total of 2150.
    void raty() const {
        folder.zapiszBajty(kRaty, ZapiszDlugi({Rata(1, "NOWAK", "1000", "100"), Rata(2, "KOWALSKI", "100", "50,5"),
                                                Rata(3, "ZIELIŃSKI", "1200.50", "")}));
    }
    // Null when the menu brings up a window of another class, so tests assert it first.
    frmRaty* rejestr() { return qobject_cast<frmRaty*>(zMenu(QStringLiteral("raty"), QStringLiteral("frmRaty"))); }
};
}  // namespace

TEST(frmRaty, OtwarcieBezRejestruNicNieTworzy) {
    Okna o;
    ASSERT_TRUE(o.wpis(QStringLiteral("raty"))->isEnabled());
    frmRaty* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), u"Raty sklepowe");
    // Opening the window must leave the folder without a register file; an empty grid is enough.
    EXPECT_FALSE(o.folder.plik(kRaty).istniejePlik());
    auto* siatka = Znajdz<QTableView>(r, "MSFlexGrid20");
    EXPECT_EQ(siatka->model()->rowCount(), 0);
    // The trailing spaces belong to the header text, so the comparison is exact. Colour and weight
    // come from the model's header roles, not from a style.
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal).toString(), u"Nazwisko       ");
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(siatka->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtDataZakupu")->text(), u"15-03-2024");
    EXPECT_EQ(Znajdz<QLineEdit>(r, "txtDataSplaty_0")->toolTip(), u"Data aktualna DblClick lub Enter");
    EXPECT_TRUE(Znajdz<QPushButton>(r, "cmdZapiszZmiany")->isHidden());
    EXPECT_TRUE(Znajdz<QWidget>(r, "MonthView1")->isHidden());
    EXPECT_TRUE(o.dialogi.zapis().empty());
}

TEST(frmRaty, KlikniecieWypelniaPanelIZapisZmienia) {
    Okna o;
    o.raty();
    frmRaty* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Znajdz<QTableView>(r, "MSFlexGrid20")->model()->rowCount(), 3);
    EXPECT_EQ(Znajdz<QLabel>(r, "LBRazemDlug")->text(), u"2150");
    // Any column will do to pick the row: this click is on the fourth column, and the panel still
    // shows the whole record of row 1.
    KliknijKomorke(r, "MSFlexGrid20", 1, 3);
    const auto pole = [&](const char* nazwa) { return Znajdz<QLineEdit>(r, nazwa); };
    EXPECT_EQ(pole("txtNazwisko")->text(), u"KOWALSKI");
    EXPECT_EQ(pole("txtKwotaSplaty_0")->text(), u"50,5");
    EXPECT_EQ(pole("txtIloscRat")->text(), u"3");
    EXPECT_EQ(pole("txtSaldo")->text(), u"49,5");
    // The state counts rows from one, so grid row 1 is stored as 2.
    EXPECT_EQ(o.stan.klient.WybranyWiersz, 2);
    auto* zapisz = Znajdz<QPushButton>(r, "cmdZapiszZmiany");
    ASSERT_FALSE(zapisz->isHidden());
    // This pays KOWALSKI off, 100 - 50.5 - 49.5 = 0, and the total drops by the same 49.5 to
    // 2100.5.
    pole("txtKwotaSplaty_1")->setText(QStringLiteral("49.5"));
    zapisz->click();
    EXPECT_TRUE(zapisz->isHidden());
    EXPECT_TRUE(pole("txtNazwisko")->text().isEmpty());
    // The due date survives the save although the name is cleared.
    EXPECT_EQ(pole("txtTerminSplaty")->text(), u"01-12-2024");
    EXPECT_EQ(CzytajDlugi(o.folder.czytajBajty(kRaty)).rekordy.at(1).Splaty[1].KwotaSplaty.tekst(), u"49,5");
    EXPECT_EQ(Znajdz<QLabel>(r, "LBRazemDlug")->text(), u"2100,5");
    EXPECT_TRUE(o.dialogi.zapis().empty()) << o.dialogi.komunikaty().join('|').toStdString();
}

TEST(frmRaty, KlawiszeDatyIKodPocztowy) {
    Okna o;
    frmRaty* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    r->show();
    r->activateWindow();
    // Focus can be checked only in an active window, and the calendar's isVisible() further down
    // needs the window shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    const auto pole = [&](const char* nazwa) { return Znajdz<QLineEdit>(r, nazwa); };
    pole("txtDataSplaty_2")->setFocus();
    QTest::keyClicks(pole("txtDataSplaty_2"), QStringLiteral("1"));
    EXPECT_EQ(pole("txtDataSplaty_2")->text(), u"1");  // another key types
    QTest::keyClick(pole("txtDataSplaty_2"), Qt::Key_Return);
    EXPECT_EQ(pole("txtDataSplaty_2")->text(), u"15-03-2024");
    EXPECT_EQ(QApplication::focusWidget(), pole("txtKwotaSplaty_2"));

    // The town is looked up at the sixth character, not at the seventh, and again after deleting back to six.
    pole("txtKod")->setFocus();
    QTest::keyClicks(pole("txtKod"), QStringLiteral("05-80"));
    EXPECT_TRUE(pole("txtMiejscowosc")->text().isEmpty());
    QTest::keyClicks(pole("txtKod"), QStringLiteral("0"));
    EXPECT_EQ(pole("txtMiejscowosc")->text(), u"Pruszków");
    // The "x" is a marker: it stays if no lookup runs at the seventh character, and is overwritten
    // when Backspace brings the code back to 05-800.
    pole("txtMiejscowosc")->setText(QStringLiteral("x"));
    QTest::keyClicks(pole("txtKod"), QStringLiteral("1"));
    EXPECT_EQ(pole("txtMiejscowosc")->text(), u"x");
    QTest::keyClick(pole("txtKod"), Qt::Key_Backspace);
    EXPECT_EQ(pole("txtMiejscowosc")->text(), u"Pruszków");

    // The due date from the calendar, which a press on the box shows.
    auto* kalendarz = Znajdz<QCalendarWidget>(r, "MonthView1");
    QTest::mouseClick(pole("txtTerminSplaty"), Qt::LeftButton);
    EXPECT_TRUE(kalendarz->isVisible());
    KliknijDzien(kalendarz, QDate(2024, 12, 1));
    // Picking a day does two things, writing the date as dd-MM-yyyy and hiding the calendar again.
    EXPECT_EQ(pole("txtTerminSplaty")->text(), u"01-12-2024");
    EXPECT_FALSE(kalendarz->isVisible());
}

TEST(frmRaty, ZobowiazanieCzytaPanelPrzezWywolania) {
    Okna o;
    o.raty();
    frmRaty* r = o.rejestr();
    ASSERT_NE(r, nullptr);
    r->show();
    KliknijKomorke(r, "MSFlexGrid20", 0, 0);
    // The panel's 12 replaces the 3 from the record before the preview opens, so the preview must
    // use the panel and not the file.
    Znajdz<QLineEdit>(r, "txtIloscRat")->setText(QStringLiteral("12"));
    Znajdz<QPushButton>(r, "cmdPodglad")->click();
    auto* z = qobject_cast<frmPodgladZobowiazania*>(o.okna.otwarte(QStringLiteral("frmPodgladZobowiazania")));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->windowTitle(), u"Pogdląd zobowiązania dla NOWAKJAN");
    EXPECT_EQ(Znajdz<QDateEdit>(z, "DTPicker1")->date(), QDate(2024, 3, 15));
    const DaneZobowiazania d = z->dane();
    EXPECT_EQ(d[0], u"NOWAK");
    EXPECT_EQ(d[7], u"1000");
    // The instalment is the whole debt divided by their number, 1000 / 12 = 83.33; the 100 already
    // repaid is not taken off first.
    EXPECT_EQ(d[12], u"83,33");
    EXPECT_TRUE(o.dialogi.zapis().empty());

    // A correction: "0" leaves the cell, another text replaces it; the instalment amount is not recomputed.
    o.dialogi.wpisz(QStringLiteral("0")).wpisz(QStringLiteral("1200"));
    // The two queued answers are used in order, one for each click on the cell. The first click
    // takes "0" and the second takes "1200".
    KliknijKomorke(z, "MSFlexGrid1", 7, 2);
    EXPECT_EQ(z->dane()[7], u"1000");
    KliknijKomorke(z, "MSFlexGrid1", 7, 2);
    EXPECT_EQ(z->dane()[7], u"1200");
    EXPECT_EQ(z->dane()[12], u"83,33");
    ASSERT_FALSE(o.dialogi.zapis().empty());
    // The position in the title counts from one, so row 7 is 8. The prompt quotes 1000, the value
    // before the second answer replaced it.
    EXPECT_EQ(o.dialogi.zapis().back().tytul, u"Zmiana danych ! pozycja 8");
    EXPECT_EQ(o.dialogi.zapis().back().tekst, u"Poz.8.Kwota długu=1000\n\nWpisz poprawione dane !");

    // The purchase date is read from frmRaty again when printing, and kept from the opening once it is closed.
    Znajdz<QLineEdit>(r, "txtDataZakupu")->setText(QStringLiteral("05-02-2024"));
    Znajdz<QPushButton>(z, "cmdDrukZobowiazania")->click();
    EXPECT_TRUE(o.wydruk.linie.join(u'\n').contains(u"zakupiony dnia 05-02-2024 w sklepie"));
    // From here on r must not be used; the preview outlives the register and prints the record's
    // own date, 01-02-2024, not the edited one.
    r->close();
    // Emptied so that the next search sees the second printout alone.
    o.wydruk.linie.clear();
    Znajdz<QPushButton>(z, "cmdDrukZobowiazania")->click();
    EXPECT_TRUE(o.wydruk.linie.join(u'\n').contains(u"zakupiony dnia 01-02-2024 w sklepie"));
}

TEST(frmPodgladZobowiazania, BezIlosciRatKomunikat) {
    Okna o;
    // Built directly with empty callbacks, so no number of instalments can arrive. The message
    // comes from the constructor itself, and the instalment amount stays blank.
    frmPodgladZobowiazania z(o.stan, o.uslugi, {});
    EXPECT_EQ(o.dialogi.komunikaty(), QStringList{"Ustal ilość rat w panelu Rat !"});
    EXPECT_TRUE(z.dane()[12].isEmpty());
}
