#include "core/common/app_state.h"
#include "core/taxes/pit5.h"
#include "support/pit5_testowe.h"
#include "support/place_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/taxes/frm_arkusz_wplat.h"
#include "ui/taxes/frm_pit4.h"
#include "ui/taxes/frm_pit5.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
struct SrodowiskoPIT4 : SrodowiskoOkien {
    SrodowiskoPIT4() : SrodowiskoOkien({.dataListy = "15-04-2024"}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
        stan.firma.SkrotFirmyWybranej = stan.firma.SkrotFirmy;
        stan.parametry.SciezkaPlac = folder.sciezka() + QStringLiteral("/Lurvek");
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Pit4"));
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Pit5"));
        ZapiszUstawieniaPIT5(folder);
        zbudujMenu();
    }
};
QLineEdit* Pole(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa); }
QString Tekst(QWidget* o, const char* nazwa) { return Pole(o, nazwa)->text(); }
}  // namespace

TEST(frmPit4, PobierzWyliczZapiszIWczytaj) {
    SrodowiskoPIT4 s;
    ASSERT_TRUE(s.wpis(QStringLiteral("mnuPit4"))->isEnabled());
    auto* o = qobject_cast<frmPit4*>(s.zMenu(QStringLiteral("mnuPit4"), QStringLiteral("frmPit4")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral(" PIT4 Sklep Żółw"));
    // TORVAN_ZRZUT_PIT4 names a PNG file for a look at the window.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_PIT4"); !plik.isEmpty()) o->grab().save(plik);
    EXPECT_EQ(Tekst(o, "txtMM"), QStringLiteral("03"));
    ZapiszListePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), {"A1"});
    ZapiszKartePlac(s.folder, QStringLiteral("Lurvek"), QStringLiteral("FIRMA"), QStringLiteral("A1"),
                    QStringLiteral("2403"), {WpisPracownika("100,5", "1000")});
    Kliknij(Znajdz<QPushButton>(o, "CmdPobierzPIT4"));
    EXPECT_EQ(Tekst(o, "TxtIlosc1"), QStringLiteral("1"));
    EXPECT_EQ(Tekst(o, "txtZaliczka1"), QStringLiteral("100,5"));
    Pole(o, "txtKwotaPotracenia")->setText(QStringLiteral("0,5"));
    Kliknij(Znajdz<QPushButton>(o, "cmdWylicz"));
    EXPECT_EQ(Tekst(o, "txtKwotaPobranegoPod"), QStringLiteral(" 100.5"));
    EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QStringLiteral("100"));
    Kliknij(Znajdz<QPushButton>(o, "cmdZapiszPit4"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label30")->text(), QStringLiteral("Zapisane ! "));
    EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QStringLiteral(" 100"));
    Pole(o, "txtZaliczka1")->setText(QString());
    Kliknij(Znajdz<QPushButton>(o, "CmdZeZbioru"));
    EXPECT_EQ(Tekst(o, "txtZaliczka1"), QStringLiteral("100,5"));
    EXPECT_EQ(Tekst(o, "txtKwotaDoWplaty"), QStringLiteral("100"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join(u'|').toStdString();

    // The month box: a full box sends the key on to the year box; Enter moves there too.
    Pole(o, "txtRRRR")->clear();
    Pole(o, "txtMM")->setFocus();
    Klawisz(Pole(o, "txtMM"), Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(Tekst(o, "txtMM"), QStringLiteral("03"));
    EXPECT_EQ(Tekst(o, "txtRRRR"), QStringLiteral("2"));
    // txtSumaWyplat1 losing the focus.
    Pole(o, "txtSumaWyplat1")->setText(QStringLiteral("12,5"));
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(Pole(o, "txtSumaWyplat1"), &wyjscie);
    EXPECT_EQ(Tekst(o, "txtSumaWyplat1"), QStringLiteral("0012,50"));
}

TEST(frmArkuszWplat, OtwieraRokPIT5ZmieniaZapisujeIEksportuje) {
    SrodowiskoPIT4 s;
    auto* p = qobject_cast<frmPIT5*>(s.zMenu(QStringLiteral("Pit5"), QStringLiteral("frmPIT5")));
    ASSERT_NE(p, nullptr);
    Pole(p, "txtROK")->setText(QStringLiteral("2023"));
    Kliknij(Znajdz<QPushButton>(p, "cmdArkuszWpłatZusIPodatków"));
    auto* a = qobject_cast<frmArkuszWplat*>(s.okna.otwarte(QStringLiteral("frmArkuszWplat")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Arkusz wpłat za rok 2023"));
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_ARKUSZ"); !plik.isEmpty()) a->grab().save(plik);
    auto* siatka = Znajdz<QTableView>(a, "MSFlexGrid1");
    ASSERT_EQ(siatka->model()->rowCount(), 13);
    EXPECT_EQ(siatka->model()->index(12, 0).data().toString(), QStringLiteral("Razem "));
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));

    // A click on month 2, column 5 asks for the value; the grid keeps the clicked cell.
    s.dialogi.wpisz(QStringLiteral("150"));
    const QModelIndex komorka = siatka->model()->index(1, 5);
    KliknijKomorke(siatka, komorka.row(), komorka.column());
    EXPECT_EQ(siatka->model()->index(1, 5).data().toString(), QStringLiteral("150"));
    EXPECT_EQ(siatka->currentIndex(), komorka);
    // The PIT-5 window moves to 2024 before the save: the sheet of 2023 is written.
    Pole(p, "txtROK")->setText(QStringLiteral("2024"));
    Kliknij(Znajdz<QPushButton>(a, "cmdZapiszZmiany"));
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2023.dta")).split(QStringLiteral("\r\n"))[1],
              QStringLiteral("2,0,0,0,150,0,0,,,,,"));
    // The export to a window of another year is refused and the sheet stays.
    Kliknij(Znajdz<QPushButton>(a, "cmdExportDoPIT"));
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmArkuszWplat")), nullptr);
    Pole(p, "txtROK")->setText(QStringLiteral("2023"));
    s.dialogi.wyczysc();
    Kliknij(Znajdz<QPushButton>(a, "cmdExportDoPIT"));
    QApplication::processEvents();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Przeniesiono - wylicz i zapisz "});
    EXPECT_EQ(Tekst(p, "txtSumaZaliczek"), QStringLiteral("150"));
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmArkuszWplat")), nullptr);
}

TEST(frmArkuszWplat, ZamknieteOknoPIT5ZostawiaRokIMiesiacWczytany) {
    SrodowiskoPIT4 s;
    auto* p = qobject_cast<frmPIT5*>(s.zMenu(QStringLiteral("Pit5"), QStringLiteral("frmPIT5")));
    ASSERT_NE(p, nullptr);
    Kliknij(Znajdz<QPushButton>(p, "cmdArkuszWpłatZusIPodatków"));
    auto* a = qobject_cast<frmArkuszWplat*>(s.okna.otwarte(QStringLiteral("frmArkuszWplat")));
    ASSERT_NE(a, nullptr);
    p->close();
    QApplication::processEvents();
    s.folder.zapisz(QStringLiteral("FIRMA\\VAT7\\VATR032024.dta"), QString(QStringLiteral("\"\"\n")).repeated(60) +
                                                                     QStringLiteral("\"1200\"\n\"\"\n\"0\"\n") +
                                                                     QString(QStringLiteral("\"\"\n")).repeated(31));
    Kliknij(Znajdz<QPushButton>(a, "cmdImportVAT7"));
    EXPECT_EQ(a->arkusz().komorka(3, 7), QStringLiteral("1200"));
    Kliknij(Znajdz<QPushButton>(a, "cmdZapiszZmiany"));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta")).contains(QStringLiteral("\r\n3,0,0,0,0,0,1200,")));
    s.dialogi.wyczysc();
    Kliknij(Znajdz<QPushButton>(a, "cmdExportDoPIT"));
    EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmArkuszWplat")), nullptr);
}
