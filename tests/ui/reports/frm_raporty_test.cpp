/*
 * Checks the report windows against figures that can be worked out by hand. Okna writes one day of
 * sales, one product in stock, an administrator password and a cost level, and each test opens its
 * windows on a fresh copy of that data. The yearly, monthly and comparison reports are calculated
 * only after the password is typed, while the sales report and frmInne need none. Most tests end
 * with SprawdzEkran, which looks at the finished layout.
 */
#include "core/common/app_state.h"
#include "core/common/hasla.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/utarg_testowy.h"
#include "ui/reports/frm_inne.h"
#include "ui/reports/frm_porownanie_lat.h"
#include "ui/reports/frm_raport_miesieczny.h"
#include "ui/reports/frm_raport_roku.h"
#include "ui/reports/frm_raporty_sz.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// Handling one event can post another, so a single pass may stop too early; five rounds let layout
// and closing settle.
void Czekaj() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
QString Etykieta(QWidget* o, const char* nazwa) { return Znajdz<QLabel>(o, nazwa)->text(); }

// Whole on a 1280 x 1024 screen, no text cut, every box named; TORVAN_ZRZUTY names a folder for its picture.
void SprawdzEkran(QWidget* o, const QString& nazwa) {
    o->show();
    // The layout must settle before anything is measured or the picture is taken.
    Czekaj();
    EXPECT_EQ(UcieteTeksty(o), "") << nazwa.toStdString();
    EXPECT_EQ(BezNazwy(o), "") << nazwa.toStdString();
    EXPECT_EQ(PozaEkranem(o), "") << nazwa.toStdString();
    EXPECT_EQ(UkryteWiersze(o), "") << nazwa.toStdString();
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        o->grab().save(folder + u'/' + nazwa + QStringLiteral(".png"));
}

struct Okna : SrodowiskoOkien {
    Okna() : SrodowiskoOkien({.dataListy = QStringLiteral("15-04-2024")}) {
        // Encoded without regard to letter case, which is why the tests can type TAJNE, tajne or
        // Tajne.
        stan.dostep.HasloAdministratora = ZakodujHaslo(QStringLiteral("Tajne"), Qt::CaseInsensitive);
        stan.parametry.PoziomKosztow = 2600;
        // The single product gives the stock figures of the yearly report: 2 pieces at 10,00 net
        // make 20, and at 24,60 gross 49,2.
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                      QStringLiteral("1,\"T\",\"H\",\"10,00\",\"23\",\"2\",\"24,60\",\"szt\",\"\",\"\",\"\",\"\",\"\",\"\","
                                     "\"\",\"\",\"\",\"\",\"\"\n"));
        // The only day with sales. Bread: 2 at 100 net, 123 gross and 40 cost, so 200 net, 246
        // gross and 80 cost. The payment line adds 1 net and 500 gross at no cost. The sums
        // checked below all come from these two lines.
        folder.zapisz(QStringLiteral("FIRMA\\utarg\\UD01-04-2024.dta"),
                      LiniaTowaru(1, QStringLiteral("Chleb"), QStringLiteral("100"), QStringLiteral("2"),
                                  QStringLiteral("123"), QStringLiteral("40")) +
                          LiniaTowaru(2, QStringLiteral("Wpłata"), QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("500,00"), QStringLiteral("0")));
        zbudujMenu();
    }
};
}  // namespace

TEST(OknaRaportow, WpisyMenuOtwierajaOkna) {
    Okna s;
    const std::pair<const char*, const char*> wpisy[] = {{"RaportRoczny", "frmRaportRoku"},
                                                         {"PorownanieLat", "frmPorownanieLat"},
                                                         {"RaportMiesięczny", "frmRaportMiesieczny"},
                                                         {"Inne", "frmInne"},
                                                         {"RaportySZ", "frmRaportySZ"}};
    for (const auto& [wpis, okno] : wpisy) {
        ASSERT_TRUE(s.wpis(QString::fromUtf8(wpis))->isEnabled()) << wpis;
        EXPECT_NE(s.zMenu(QString::fromUtf8(wpis), QString::fromUtf8(okno)), nullptr) << wpis;
    }
    // "&Raport Roczny" of the comparison of years brings the open annual report to the front.
    auto* lata = qobject_cast<frmPorownanieLat*>(s.okna.otwarte(QStringLiteral("frmPorownanieLat")));
    QWidget* roczny = s.okna.otwarte(QStringLiteral("frmRaportRoku"));
    KliknijPrzycisk(lata, "cmdRoczny");
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmRaportRoku")), roczny);
    // The old report must be gone before the next button is tried, or the last check would find it
    // and pass without a new window.
    roczny->close();
    Czekaj();
    Znajdz<QPushButton>(s.okna.otwarte(QStringLiteral("frmRaportMiesieczny")), "cmdRoczny")->click();
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmRaportRoku")), nullptr);
}

TEST(OknaRaportow, RaportRokuPrzelicza) {
    Okna s;
    auto* o = s.okna.otworz<frmRaportRoku>(QStringLiteral("frmRaportRoku"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Raport roku 2024 FIRMA"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtRRRR")->text(), QStringLiteral("2024"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    // A wrong password: nothing happens and nothing is said.
    Znajdz<QLineEdit>(o, "txtHaslo")->setText(QStringLiteral("zle"));
    KliknijPrzycisk(o, "CmdPrzelicz");
    EXPECT_EQ(Etykieta(o, "Label4"), QString());
    Znajdz<QLineEdit>(o, "txtHaslo")->setText(QStringLiteral("TAJNE"));
    Znajdz<QPushButton>(o, "CmdPrzelicz")->click();
    EXPECT_EQ(Etykieta(o, "Label4"), QStringLiteral("20"));
    EXPECT_EQ(Etykieta(o, "Label7"), QStringLiteral("49,2"));
    // Index 3 is April, counted from 0. The profit is 201 net less 80 of cost, which makes 121.
    EXPECT_EQ(o->wykres().znajdz(QStringLiteral("lbWartoscZyskuMiesiaca"), 3)->tekst, QStringLiteral("121"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    SprawdzEkran(o, QStringLiteral("frmRaportRoku"));
}

TEST(OknaRaportow, RaportMiesiecznyIPorownanieLat) {
    Okna s;
    auto* m = s.okna.otworz<frmRaportMiesieczny>(QStringLiteral("frmRaportMiesieczny"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Raport miesięczny "));
    EXPECT_EQ(Znajdz<QLineEdit>(m, "txtmm")->text(), QStringLiteral("04"));
    EXPECT_EQ(Znajdz<QLineEdit>(m, "txtPoziomKosztow")->text(), QStringLiteral("2600"));
    EXPECT_EQ(Etykieta(m, "lbKosztydzienne"), QStringLiteral("100"));
    Znajdz<QLineEdit>(m, "txtHaslo")->setText(QStringLiteral("tajne"));
    Znajdz<QLineEdit>(m, "txtPoziomKosztow")->setText(QStringLiteral("5200"));
    KliknijPrzycisk(m, "CmdPrzelicz");
    // The typed level counts, not the stored one: 2600 gave 100 a day and 5200 gives 200, a 26th
    // part each time.
    EXPECT_EQ(Etykieta(m, "lbKosztydzienne"), QStringLiteral("200"));
    EXPECT_EQ(Etykieta(m, "LbSprzNetto"), QStringLiteral("201"));
    EXPECT_EQ(m->wykres().znajdz(QStringLiteral("lbZyskRazem"))->tekst, QStringLiteral("121"));
    // There is one day of sales in the month, so the daily average equals the total of 121.
    EXPECT_EQ(Etykieta(m, "lbSredniUtarg"), QStringLiteral("121,00"));
    SprawdzEkran(m, QStringLiteral("frmRaportMiesieczny"));

    auto* l = s.okna.otworz<frmPorownanieLat>(QStringLiteral("frmPorownanieLat"));
    Znajdz<QLineEdit>(l, "txtHaslo")->setText(QStringLiteral("Tajne"));
    KliknijPrzycisk(l, "CmdPrzelicz");
    // A missing tax book is reported but does not stop the calculation: the chart is still filled.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak danych z księgi przychodów i rozchodów ")});
    // Index 9 lies nine years before the program's year 2024.
    EXPECT_EQ(l->wykres().znajdz(QStringLiteral("Label27"), 9)->tekst, QStringLiteral("2015"));
    SprawdzEkran(l, QStringLiteral("frmPorownanieLat"));
}

TEST(OknaRaportow, RaportySZPobieraIZapisuje) {
    Okna s;
    auto* o = s.okna.otworz<frmRaportySZ>(QStringLiteral("frmRaportySZ"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbKatalogRaportu")->currentText(), QStringLiteral("Raporty"));
    Znajdz<QLineEdit>(o, "txtDataOd")->setText(QStringLiteral("01-04-2024"));
    Znajdz<QLineEdit>(o, "txtDataDo")->setText(QStringLiteral("30-04-2024"));
    KliknijPrzycisk(o, "cmdPobierz");
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid1");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(0, 4).data().toString(), QStringLiteral("246"));
    EXPECT_EQ(siatka->currentIndex().row(), 0);
    EXPECT_EQ(siatka->currentIndex().column(), 1);
    EXPECT_EQ(Etykieta(o, "Label3"), QStringLiteral(" Pobrano 2 pozycji SPRZEDAŻY "));
    // The payment line counts like a sale here: 246 and 500 make 746, and 2 pieces and 1 make 3.
    EXPECT_EQ(Etykieta(o, "lbWartosc"), QStringLiteral("746,00"));
    EXPECT_EQ(Etykieta(o, "LbIlosc"), QStringLiteral("3"));
    // A new load puts the current cell back on row 1, column 1, as the window's load sets it.
    siatka->setCurrentIndex(siatka->model()->index(1, 3));
    KliknijPrzycisk(o, "cmdPobierz");
    EXPECT_EQ(siatka->currentIndex(), siatka->model()->index(0, 1));
    KliknijPrzycisk(o, "cmdZapisz");
    EXPECT_TRUE(Etykieta(o, "Label3").startsWith(QStringLiteral(" Zapisano w zbiorze  ")));
    // The file name is made of the firm's folder name and both date boxes, so it has to be checked
    // before the calendar changes the first date.
    EXPECT_FALSE(s.folder.czytaj(QStringLiteral("FIRMA\\RaportyS\\FIRMA01-04-2024do30-04-2024.txt")).isEmpty());
    // A picked day fills its box as dd-mm-yyyy.
    Znajdz<QCalendarWidget>(o, "MonthView1")->clicked(QDate(2024, 4, 3));
    // The calendar's signal is emitted directly, without a mouse click, so what is tested is the
    // window's answer to it.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataOd")->text(), QStringLiteral("03-04-2024"));
    SprawdzEkran(o, QStringLiteral("frmRaportySZ"));
}

TEST(OknaRaportow, InneWyliczaWplaty) {
    Okna s;
    auto* o = s.okna.otworz<frmInne>(QStringLiteral("frmInne"));
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Inne"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtROKUtargu")->text(), QStringLiteral("2024"));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid1");
    EXPECT_EQ(siatka->model()->rowCount(), 0);
    Znajdz<QPushButton>(o, "cmdTylkoPM")->click();
    ASSERT_EQ(siatka->model()->rowCount(), 12);
    // One row for each month, April at index 3. The payment of 500 stands apart from the 246 of
    // goods sold, and the label below adds them up to 746,00.
    EXPECT_EQ(siatka->model()->index(3, 1).data().toString(), QStringLiteral("500"));
    EXPECT_EQ(siatka->model()->index(3, 2).data().toString(), QStringLiteral("246"));
    EXPECT_EQ(Etykieta(o, "lbObrót"), QStringLiteral("746,00"));
    Znajdz<QPushButton>(o, "cmdWpłaty")->click();
    EXPECT_EQ(siatka->model()->rowCount(), 12);
    SprawdzEkran(o, QStringLiteral("frmInne"));
}
