/*
 * Follows a cash voucher from the daily report to its file. A sample day and one customer are
 * written first, then two report rows are marked and the button opens the voucher window through
 * the shared registry. The test checks the layout, picks the customer, saves, and looks for the
 * file named after number and date. The report stays open throughout, because its button is
 * pressed again at the end.
 */
#include "core/common/app_state.h"
#include "support/klienci_testowi.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/utarg_testowy.h"
#include "ui/fiscal/frm_kp_kw.h"
#include "ui/fiscal/frm_raport_dzienny.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

// "Do KP+/KW-" of the daily report opens the voucher of its marked rows through the registry; the voucher is
// saved and its window stays whole on the screen.
TEST(frmKpKW, ZRaportuDziennego) {
    SrodowiskoOkien s({.dataListy = QStringLiteral("05-03-2024")});
    s.folder.zapisz(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta"), DzienWzorcowy());
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"),
                         BajtyKlientow({{.nazwisko = "Kowal", .imie = "Jan", .skrot = "KOWAL"}}));
    auto* raport = s.okna.otworz<frmRaportDzienny>(QStringLiteral("frmRaportDzienny"));
    ASSERT_NE(raport, nullptr);
    KliknijKomorke(raport, "MSFlexGrid3", 2, KolumnaUtargu::Nazwa);
    KliknijKomorke(raport, "MSFlexGrid3", 4, KolumnaUtargu::Nazwa);
    Znajdz<QPushButton>(*raport, "cmdKPKW")->click();
    auto* okno = qobject_cast<frmKpKW*>(s.okna.otwarte(QStringLiteral("frmKpKW")));
    ASSERT_NE(okno, nullptr) << s.dialogi.komunikaty().join(u'|').toStdString();
    okno->show();
    // Several rounds let layout and paint events settle before texts and positions are measured.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(okno->windowTitle(), " Dokument KP - Kasa Przyjmie");
    EXPECT_EQ(Znajdz<QTableView>(*okno, "MSFlexGrid1")->model()->rowCount(), 2);
    EXPECT_EQ(Znajdz<QLabel>(*okno, "Label1")->text(), "Numer KP");
    EXPECT_EQ(Znajdz<QLineEdit>(*okno, "txtNrKPKW")->text(), QString::number(s.stan.kasa.NumerKP));
    EXPECT_EQ(Znajdz<QLineEdit>(*okno, "txtdataKPKW")->text(), "05-03-2024");
    // isHidden reads the calendar's own state, whether or not the window is shown.
    EXPECT_TRUE(Znajdz<QCalendarWidget>(*okno, "MonthView1")->isHidden());
    // These helpers return the offending texts, so a failure prints what is wrong and not just
    // that something is.
    EXPECT_EQ(UcieteTeksty(okno), "");
    EXPECT_EQ(PozaEkranem(okno), "");
    EXPECT_EQ(BezNazwy(okno), "");
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY_KPKW"); !folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath("frmKpKW.png"));

    auto* klient = Znajdz<QComboBox>(*okno, "cmbKlient");
    ASSERT_EQ(klient->count(), 1);
    WybierzZListy(klient, klient->itemText(0));
    EXPECT_EQ(Znajdz<QLineEdit>(*okno, "txtNazwisko")->text(), "Kowal");
    // Earlier messages are dropped so that only the save can supply the text looked for.
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(*okno, "cmdZapisKPKW")->click();
    EXPECT_TRUE(s.dialogi.komunikaty().join(u'|').contains("Dokument został zapisany w rejestrze"))
        << s.dialogi.komunikaty().join(u'|').toStdString();
    // The number is padded to five digits, so 7 would give Kp0000705-03-2024.dta. It is read after
    // saving, so the box must still hold the number just used.
    const QString numer = QStringLiteral("%1").arg(Znajdz<QLineEdit>(*okno, "txtNrKPKW")->text().toInt(), 5, 10, QChar(u'0'));
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\KP\\Kp") + numer + QStringLiteral("05-03-2024.dta")).istniejePlik());

    // Pressing "Do KP+/KW-" again brings the same window forward.
    Znajdz<QPushButton>(*raport, "cmdKPKW")->click();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKpKW")), okno);
}
