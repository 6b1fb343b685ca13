/*
 * Checks the financial ledger window: what it shows on opening for a month with two journal
 * entries, and which windows its menu opens. The fixture writes the firm's files and sets the
 * working date before a window exists, because opening reads them. The tests then compare labels,
 * boxes and grid cells with figures that follow from those two entries. The menu test puts
 * misleading values into the ledger's own boxes first, to show that the shared-cost list takes its
 * indicator from elsewhere.
 */
#include "core/common/app_state.h"
#include "support/ksiega_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/books/frm_fk.h"
#include "ui/books/frm_ksiega_pr.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// A firm with the opening's files for 05-03-2021 and a March journal of two entries.
struct OknoFK : SrodowiskoOkien {
    OknoFK() : SrodowiskoOkien({.dataListy = "05-03-2021"}) {
        auto& p = stan.parametry;
        p.OkresZmianyUkladu = QStringLiteral("202002");
        p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        // The same day as the working date above, written backwards; the journal Fk2103.dta
        // carries the same year and month in its name.
        stan.data.DataListyOdwrocona = QStringLiteral("20210305");
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        // The short name is also the folder that holds the firm's files, and it stands in the
        // window's title.
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        ZapiszPlikiOtwarcia(folder, {});
        // One sale of 100,00 and one purchase of 50,00, both with their full amount in field 22,
        // the 23% base. The totals in the opening test are worked out from these.
        folder.zapiszBajty("FIRMA\\Fk\\Fk2103.dta",
                           BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {3, "F1"}, {4, "Hurtownia ABC"}, {7, "100,00"}, {22, "100,00"}}),
                                        WpisTestowy(2, {{2, "06"}, {3, "Z1"}, {4, "Energia SA"}, {9, "50,00"}, {22, "50,00"}})},
                                       44));
        folder.zapisz("FIRMA\\Fk\\PlanKont.txt",
                      "1,\"0\",\"010\",\"1\",\"Środki trwałe\",\"Syntetyczne\",\"Dwustronne\",\"0,00\",\"0,00\",\"0,00\","
                      "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\",\"01-01-2021\",\"\",\"\",\"\"\n");
    }
    // Shows the window, lets its layout settle, and expects no clipped, off-screen or unnamed
    // controls. The name serves as the failure text and as the picture's file name; a picture is
    // taken only when the variable names a folder.
    void obejrzyj(QWidget* okno, const char* nazwa) {
        okno->show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(UcieteTeksty(okno), "") << nazwa;
        EXPECT_EQ(PozaEkranem(okno), "") << nazwa;
        EXPECT_EQ(BezNazwy(okno), "") << nazwa;
        if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY_FK"); !folder.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(QString::fromLatin1(nazwa) + ".png"));
    }
};
QString Tekst(QWidget* okno, const char* nazwa) { return Znajdz<QLabel>(okno, nazwa)->text(); }
}  // namespace

TEST(frmFK, OtwarcieSiatkaIPodsumowanie) {
    OknoFK t;
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    t.obejrzyj(okno, "frmFK");
    // Opening has to pass without a single message; if one appears, its text is printed with the
    // failure.
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << t.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(okno->windowTitle(), "Księga Finansowa FK dla firmy FIRMA");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtMM")->text(), "03");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtRRRR")->text(), "2021");
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbDzien")->currentText(), "05");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtWskaznikProporcji")->text(), "0,9");
    // Four rates are set in the fixture, yet the window has six rate rows: 22% and zw are there as
    // well.
    QStringList stawki;
    for (const char* l : {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14"}) stawki << Tekst(okno, l);
    EXPECT_EQ(stawki, (QStringList{"23%", "22%", "8%", "5%", "0%", "zw"}));
    EXPECT_EQ(Tekst(okno, "lbIloscSprzedazy"), "17");
    EXPECT_EQ(Znajdz<QComboBox>(okno, "CmbMagazyny")->currentText(), " 2.B - Filia");
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid12");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->headerData(19, Qt::Horizontal).toString(), "V0");
    EXPECT_EQ(siatka->model()->index(0, 3).data().toString(), "Pr");
    // The key of the second entry starts with its day 06, then Zp, then its number Z1, and is
    // filled up with zeros.
    EXPECT_EQ(siatka->model()->index(1, 39).data().toString(), "06ZpZ100000000000000");
    // 100,00 plus 23% is 123,00; the VAT of the purchase is 23% of 50,00, that is 11,50; sales at
    // twice the purchases give 200,00%.
    EXPECT_EQ(Tekst(okno, "LbRazemPrzychodBrutto"), "123,00");
    EXPECT_EQ(Tekst(okno, "LbVatZakupow"), "11,50");
    EXPECT_EQ(Tekst(okno, "LbMarza"), "200,00%");
    EXPECT_EQ(Znajdz<QTableView>(okno, "MSFlexGrid1")->model()->rowCount(), 1);

    // The clicked row is kept; a reload of the same file shows the same cells and labels.
    okno->MSFlexGrid12_Click(2);
    EXPECT_EQ(okno->otwarcie().model.WybranyWiersz, 2);
    // Kept as a copy of the text, since the reload that follows fills the grid again.
    const QString komorka = siatka->model()->index(1, 12).data().toString();
    okno->WczytajDziennikFK();
    EXPECT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(1, 12).data().toString(), komorka);
    EXPECT_EQ(Tekst(okno, "LbRazemPrzychodBrutto"), "123,00");
}

// Each launcher opens its window once and a second choice brings it forward; the windows not built are disabled.
TEST(frmFK, MenuOtwieraOkna) {
    OknoFK t;
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    // The ledger's boxes of the same names are never read by the shared-cost list.
    Znajdz<QLineEdit>(okno, "txtMM")->setText(QStringLiteral("07"));
    // The value 0,1 is a decoy: if the list read this window's box, the last check would find 0,1
    // and not 0,9.
    Znajdz<QLineEdit>(okno, "txtWskaznikProporcji")->setText(QStringLiteral("0,1"));
    const QMenuBar& pasek = *okno->findChild<QMenuBar*>();
    for (const char* wylaczony : {"mnuZamkniecie", "mnuDrukZakupow",
                                  "mnuDrukSprzedazy", "mnuDrukKsiazki", "mnuRozliczenieMiesieczne"}) {
        QAction* a = WpisWMenu(pasek, QString::fromLatin1(wylaczony));
        ASSERT_NE(a, nullptr) << wylaczony;
        EXPECT_FALSE(a->isEnabled()) << wylaczony;
    }
    const std::pair<const char*, const char*> wpisy[] = {{"mnuPrzegladPlanuKont", "frmPrzegladPlanuKont"},
                                                         {"mnuWyborPlanuKont", "frmWyborPlanuKont"},
                                                         {"mnuAnaliza", "frmAnaliza"},
                                                         {"mnuNumerator", "frmNumeracjaK"},
                                                         {"mnuZestawienieKosztowWspolnych", "frmZestawienieKosztowWspolnych"},
                                                         {"mnuDrukStornoRU", "frmPodgladStorno"},
                                                         {"mnuWykazKosztowWspolnych", "frmPodgladKosztowWspolnych"}};
    for (const auto& [wpis, nazwa] : wpisy) {
        QAction* a = WpisWMenu(pasek, QString::fromLatin1(wpis));
        ASSERT_TRUE(a && a->isEnabled()) << wpis;
        a->trigger();
        QWidget* pierwsze = t.okna.otwarte(QString::fromLatin1(nazwa));
        ASSERT_NE(pierwsze, nullptr) << nazwa;
        a->trigger();
        // The same pointer after the second trigger means that the window was brought back, not
        // built anew.
        EXPECT_EQ(t.okna.otwarte(QString::fromLatin1(nazwa)), pierwsze) << nazwa;
        // An opened window must not be a child of the ledger window, where a search by control
        // name would run into its boxes.
        EXPECT_EQ(okno->findChildren<QWidget*>(QString::fromLatin1(nazwa)).size(), 0) << nazwa;
    }
    // The shared-cost list was opened with the tax book window closed: it takes the month the book rules for it,
    // never the ledger window's boxes.
    EXPECT_EQ(t.okna.otwarte(QStringLiteral("frmKsiegaPR")), nullptr);
    QWidget* wspolne = t.okna.otwarte(QStringLiteral("frmPodgladKosztowWspolnych"));
    EXPECT_EQ(Znajdz<QLineEdit>(wspolne, "txtWskaznikProporcji")->text(), "0,9");
}
