/*
 * Takes the stocktaking window through its work on a folder of small files whose totals can be
 * counted by hand. One long scenario runs from the menu entry through picking a date, working out
 * the flow between two stocktakings and printing, to a new stocktaking that overwrites the file of
 * the day. Its steps build on each other, since the dates left in the boxes and the rows left in
 * the grid feed the next click. A second test repeats the run on ten thousand goods and records
 * how the bar, its label and the wait cursor change on the way.
 */
#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/goods/frm_remanenty.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Warehouse M of firm FIRMA on 31-03-2024, with the stocktakings of 1 and 31 March, a purchase and a sale.
struct OknaRemanentow : SrodowiskoOkien {
    // The working date is also the date of the second stocktaking file, so the run at the end of
    // the scenario hits an existing file and has to replace it.
    OknaRemanentow() : SrodowiskoOkien({.dataListy = QStringLiteral("31-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("M");
        folder.zapisz("FIRMA\\Magazyny\\Magazyny.dat",
                      "\" 1\",\"M\",\"Kraków\",\"Nowak Jan\",\"C:\\M\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n");
        folder.zapisz("FIRMA\\Remanenty\\Re01-03-2024.REM",
                      "\"HURT\",\"KAWA ZIARNISTA ARABICA 1 KG\",\"42,50\",10,\"01-01-2024\",\"KAWY        04\"\n");
        folder.zapisz("FIRMA\\Remanenty\\Re31-03-2024.REM",
                      "\"HURT\",\"KAWA ZIARNISTA ARABICA 1 KG\",\"42,50\",6,\"01-01-2024\",\"KAWY        04\"\n"
                      "\"HURT\",\"HERBATA\",\"4,50\",\"2,00\",\"01-01-2024\",\"OGOLNA       00\"\n");
        // The sale of 3 falls between the two stocktakings, so the flow has to count it.
        folder.zapisz("FIRMA\\utarg\\UD05-03-2024.dta",
                      "\"1\",\"KAWA ZIARNISTA ARABICA 1 KG\",\"60\",\"23\",\"3\",\"73,80\",\"42,50\",\"01-01-2024\",\"FV 1\",\"HURT\","
                      "\"KAWY        04\",\"0\",\"szt\",\"\",\"\"\n");
        // The goods file holds 7 pieces of coffee and no tea, unlike the stocktaking of 31 March
        // with 6 and 2. That difference shows whether a result came from the goods file or from a
        // stored stocktaking.
        folder.zapisz("FIRMA\\bazy\\Towary.dta",
                      "1,\"KAWA ZIARNISTA ARABICA 1 KG\",\"HURT\",\"42,50\",\"23\",\"7,00\",\"73,80\",\"szt\",\"01-01-2024\","
                      "\"KAWY        04\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n");
    }
};

// Gives the shown texts of a whole row. Comparing the full list also pins the number of columns,
// which differs between the stocktaking and the flow.
QStringList Wiersz(QTableView* t, int r) {
    QStringList l;
    for (int k = 0; k < t->model()->columnCount(); ++k) l << t->model()->index(r, k).data().toString();
    return l;
}

}  // namespace

TEST(frmRemanenty, ZaladowanieWyborPrzeplywyIWydruk) {
    OknaRemanentow s;
    QAction* a = s.wpis(QStringLiteral("mnuprzeplywy"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    // The cast gives null when the menu opened a window of another class, and the assertion below
    // then stops the test.
    auto* o = qobject_cast<frmRemanenty*>(s.zMenu("mnuprzeplywy", "frmRemanenty"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), "Remanenty");
    auto* grid = Znajdz<QTableView>(o, "MSFlexGrid12");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataOd")->text(), "01-01-2024");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataKoncowa")->text(), "31-03-2024");
    EXPECT_EQ(Znajdz<QLabel>(o, "Label5")->text(), "Remanent na dzien 31-03-2024");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // The rows are sorted by name but keep their number from the file, so the tea comes first with
    // number 2. Its value is 2 x 4,50 = 9.
    EXPECT_EQ(Wiersz(grid, 0), (QStringList{"2", "HERBATA", "4,50", "2", "9", "01-01-2024", "HURT", "OGOLNA       00"}));
    // 6 x 42,50 + 2 x 4,50 = 255 + 9 = 264.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbwartosc")->text(), "264");
    auto* lista = Znajdz<QListWidget>(o, "flstRemanenty");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");

    // A click on a cell puts its text into the search box.
    KliknijKomorke(o, "MSFlexGrid12", 1, 1);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtSzukanyTowar")->text(), "KAWA ZIARNISTA ARABICA 1 KG");

    // A listed file's date into the start box, then shown on OK.
    KliknijWpis(Znajdz<QListWidget>(o, "flstRemanenty"), QStringLiteral("Re01-03-2024.REM"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataOd")->text(), "01-03-2024");
    // The answer is queued before the click because the window asks while the click is being
    // handled.
    s.dialogi.odpowiedz(Odpowiedz::OK);
    KliknijPrzycisk(o, "cmdRemanent");
    EXPECT_EQ(o->okno().RodzajZawartosci, ZawartoscRemanentow::Remanent);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(Znajdz<QPushButton>(o, "cmdDrukuj")->text(), "Drukuj Remanent");
    EXPECT_EQ(Znajdz<QLabel>(o, "Label5")->text(), "Remanent na dzien 01-03-2024");

    // Enter in the end box shows that day's stocktaking and leaves the title.
    Klawisz(Znajdz<QLineEdit>(o, "txtDataKoncowa"), Qt::Key_Return);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(Znajdz<QLabel>(o, "Label5")->text(), "Remanent na dzien 01-03-2024");

    // The flow: 10 less 3 sold against 6 counted, and 2 counted that nothing else mentions.
    s.dialogi.wyczysc();
    // The flow runs between the dates now in the boxes, 01-03-2024 and 31-03-2024, so the earlier
    // clicks on the list decide its result.
    KliknijPrzycisk(o, "cmdWyliczPrzeplywy");
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Przepływy towarów wyliczone w siatce !");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // 10 at the start less 3 sold should leave 7; 6 were counted, which makes -1 and a shortage.
    EXPECT_EQ(Wiersz(grid, 0), (QStringList{"1", "KAWA ZIARNISTA ARABICA 1 KG", "42,50", "-1", "01-01-2024", "Manko"}));
    EXPECT_EQ(Wiersz(grid, 1), (QStringList{"2", "HERBATA", "4,50", "2", "01-01-2024", "NawyżkaZ"}));
    EXPECT_EQ(grid->model()->headerData(5, Qt::Horizontal).toString(), "Opis różnic");
    // The differences are valued at the purchase price: -1 x 42,50 + 2 x 4,50 = -33,5.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbwartosc")->text(), "-33,5");
    EXPECT_FALSE(Znajdz<QLabel>(o, "Label3")->isVisibleTo(o));
    EXPECT_EQ(UcieteTeksty(o), "");
    // A picture of the window is saved when the variable names a folder; an ordinary run skips
    // this.
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUT_REMANENTY"); !folder.isEmpty())
        o->grab().save(folder + "/frmRemanenty_przeplywy.png");

    // The row removed from the grid is not printed.
    KliknijKomorke(o, "MSFlexGrid12", 0, 0);
    KliknijPrzycisk(o, "cmdUsun");
    EXPECT_EQ(grid->model()->rowCount(), 1);
    s.dialogi.wyczysc();
    KliknijPrzycisk(o, "cmdDrukuj");
    // One job means that this is the first print of the scenario, so the lines checked below
    // belong to it alone.
    EXPECT_EQ(s.wydruk.zadania, 1);
    EXPECT_FALSE(s.wydruk.linie.join("\n").contains("KAWA"));
    EXPECT_TRUE(s.wydruk.linie.join("\n").contains("HERBATA"));

    // The stocktaking run of the working date replaces its file.
    s.dialogi.wyczysc();
    // The new stocktaking is taken from the goods file, not from the grid or the old file: the
    // coffee comes back with 7 although its row was removed, and the tea disappears.
    KliknijPrzycisk(o, "CmdWykonajRemanent");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Remanent wykonany!"});
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Remanenty\\Re31-03-2024.REM"),
              "\"HURT\",\"KAWA ZIARNISTA ARABICA 1 KG\",\"42,50\",7,\"01-01-2024\",\"KAWY        04\"\r\n");
    // 7 x 42,50 = 297,5.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbwartosc")->text(), "297,5");
}

TEST(frmRemanenty, RemanentDuzegoPlikuPokazujePostepIKursorOczekiwania) {
    // 9000 goods with a quantity, 1000 at 0: the bar moves while the lines are written, the wait cursor stands
    // until the closing message, which comes with the usual cursor, and nothing of either is left after.
    OknaRemanentow s;
    // The goods are numbered against their names: record 1 is TOWAR 10000 and record 10000 is
    // TOWAR 00001, so the sort has to turn the whole list round. The padding to five digits makes
    // the order of the texts agree with that of the numbers.
    QString towary;
    for (int i = 1; i <= 10000; ++i)
        towary += QStringLiteral("%1,\"TOWAR %2\",\"HURT\",\"2,50\",\"23\",\"%3\",\"3,08\",\"szt\",\"01-01-2024\","
                                 "\"OGOLNA       00\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n")
                      .arg(i)
                      .arg(10001 - i, 5, 10, QChar(u'0'))
                      .arg(i % 10 != 5 ? QStringLiteral("1,00") : QStringLiteral("0,00"));
    // This replaces the small goods file of the fixture, while its stocktaking files stay.
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", towary);
    auto* o = qobject_cast<frmRemanenty*>(s.zMenu("mnuprzeplywy", "frmRemanenty"));
    ASSERT_NE(o, nullptr);
    auto* pasek = Znajdz<QProgressBar>(o, "ProgressBar1");
    struct Stan {
        int wartosc, maksimum;
        bool kursorOczekiwania;
        QString label6;
    };
    std::vector<Stan> widziane;
    // The slot runs inside setValue, so the cursor, the maximum and the label are caught as they
    // stand at that step. Reading them after the click would show the cleaned-up state.
    QObject::connect(pasek, &QProgressBar::valueChanged, o, [&](int w) {
        const QCursor* k = QApplication::overrideCursor();
        widziane.push_back({w, pasek->maximum(), k && k->shape() == Qt::WaitCursor, Znajdz<QLabel>(o, "Label6")->text()});
    });
    // Starts as true so that the check fails when the message never comes and the hook is not
    // called.
    bool kursorPrzyKomunikacie = true;
    s.dialogi.podczas([&](const ZapisKomunikatu&) { kursorPrzyKomunikacie = QApplication::overrideCursor() != nullptr; });
    s.dialogi.wyczysc();
    KliknijPrzycisk(o, "CmdWykonajRemanent");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Remanent wykonany!"});
    EXPECT_FALSE(kursorPrzyKomunikacie);
    // A null override cursor shows that each cursor set during the run was also taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(pasek->value(), 0);
    // The records with a quantity counted, then the lines written a few thousand at a time.
    QStringList kroki;
    for (const Stan& w : widziane) {
        if (!w.wartosc) continue;  // the bar back at 0 once the run is over
        EXPECT_TRUE(w.kursorOczekiwania) << w.wartosc;
        kroki << QStringLiteral("%1/%2%3").arg(w.wartosc).arg(w.maksimum).arg(w.label6);
    }
    // The writing phase reports after 4096 and 8192 lines, counted from 0 and so shown as 4095 and
    // 8191, and once more at the end. The maximum is 9000 because the goods at 0 are left out
    // beforehand.
    EXPECT_EQ(kroki, (QStringList{"9000/9000 Wykonuje remanent bez zerowych i sortuje", "4095/9000 Wpisuje do siatki ",
                                  "8191/9000 Wpisuje do siatki ", "9000/9000 Wpisuje do siatki "}));
    auto* grid = Znajdz<QTableView>(o, "MSFlexGrid12");
    ASSERT_EQ(grid->model()->rowCount(), 9000);
    // The rows are numbered anew after the sort: the last record of the file is number 1 here.
    EXPECT_EQ(Wiersz(grid, 0), (QStringList{"1", "TOWAR 00001", "2,50", "1", "01-01-2024", "OGOLNA       00"}));
    EXPECT_EQ(Wiersz(grid, 8999), (QStringList{"9000", "TOWAR 10000", "2,50", "1", "01-01-2024", "OGOLNA       00"}));
    // 9000 x 1 x 2,50 = 22500.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbwartosc")->text(), "22500");
    EXPECT_EQ(s.folder.czytaj("FIRMA\\Remanenty\\Re31-03-2024.REM").count(u'\n'), 9000);
}
