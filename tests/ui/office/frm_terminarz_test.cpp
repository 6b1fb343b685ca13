// The schedule window with its notice window, and the complaints window, through their controls.
#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/office/frm_reklamacje.h"
#include "ui/office/frm_terminarz.h"
#include "ui/office/frm_zawiadomienia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Builds one schedule record of 32 lines, a field to a line. Empty fields still get a line, since
// a field is known by its place. Field 12 is "U/" with the customer's abbreviation, field 15 the
// date 15-02-2024 and field 31 the mail address; the last line is empty, without quotes.
QString Rekord(int nr, const QString& skrot) {
    const auto q = [](const QString& t) { return u'"' + t + u'"'; };
    QStringList l;
    l << QString::number(nr) << q(skrot);
    for (int i = 3; i <= 24; ++i) l << q(i == 12 ? "U/" + skrot : i == 15 ? "15-02-2024" : i == 22 ? "Przegląd" : "");
    l << "1" << q("01-11-2023") << q("") << q("") << q("") << q("") << q("jan@klient.pl") << "";
    return l.join(u'\n') + u'\n';
}

}  // namespace

TEST(OknoTerminarza, ZawiadomienieCzytaBoksyIZamykaSieZTerminarzem) {
    SrodowiskoTestowe s({.dataListy = "10-01-2024"});
    s.folder.zapisz("FIRMA\\Terminarz\\Terminarz.dat", Rekord(1, "KOWAL") + Rekord(2, "NOWAK"));
    // A QPointer turns null when its window is destroyed, so the checks below can tell a living
    // notice from one that is gone.
    QPointer<frmZawiadomienia> zawiadomienie;
    OknaTerminarza okna;
    // `boksy` is a function and not a set of values: the notice can call it later and get what the
    // schedule's boxes hold at that moment.
    okna.otworzZawiadomienie = [&](std::function<BoksyTerminarza()> boksy) {
        zawiadomienie = new frmZawiadomienia(s.stan, s.uslugi, std::move(boksy));
        zawiadomienie->show();
    };
    okna.zamknijZawiadomienie = [&] {
        // The schedule may ask for this when no notice was opened or when it is already gone.
        if (zawiadomienie) zawiadomienie->close();
    };
    auto* terminarz = new frmTerminarz(s.stan, s.uslugi, okna);
    terminarz->show();
    auto* siatka = Znajdz<QTableView>(*terminarz, "MSFlexGrid1");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    // Row 1 is the second record; the click fills the boxes, and the notice takes its customer
    // from them.
    KliknijKomorke(terminarz, "MSFlexGrid1", 1, 1);
    EXPECT_EQ(Znajdz<QLineEdit>(*terminarz, "txtKontrahent")->text(), QStringLiteral("NOWAK"));
    EXPECT_TRUE(Znajdz<QPushButton>(*terminarz, "cmdZapiszZmiany")->isVisibleTo(terminarz));
    Znajdz<QPushButton>(*terminarz, "cmdEdycjaZawiadomienia")->click();
    ASSERT_TRUE(zawiadomienie);
    // The first opening writes the template and the title names no customer. Closing and opening
    // again gives the notice for NOWAK, so the test needs both rounds.
    EXPECT_EQ(zawiadomienie->windowTitle(), QStringLiteral("Zawiadomienie"));  // a new template written
    zawiadomienie->close();
    QApplication::processEvents();
    Znajdz<QPushButton>(*terminarz, "cmdEdycjaZawiadomienia")->click();
    ASSERT_TRUE(zawiadomienie);
    EXPECT_EQ(zawiadomienie->windowTitle(), QStringLiteral(" Zawiadomienie dla NOWAK"));
    EXPECT_EQ(Znajdz<QLineEdit>(*zawiadomienie, "txt2")->text(), QStringLiteral("U/NOWAK"));
    // The days from the list date to the record's date: 10-01-2024 to 15-02-2024 is 21 + 15 = 36,
    // shown with a leading space.
    EXPECT_EQ(Znajdz<QLineEdit>(*zawiadomienie, "txt8")->text(), QStringLiteral(" 36"));

    // The mail goes to the address the schedule window shows at the click.
    Znajdz<QLineEdit>(*terminarz, "txtEmail")->setText(QStringLiteral("inny@klient.pl"));
    Znajdz<QPushButton>(*zawiadomienie, "cmdWyslijMail")->click();
    ASSERT_EQ(s.launcher.adresy.size(), 1);
    EXPECT_TRUE(s.launcher.adresy[0].startsWith(QStringLiteral("mailto:inny@klient.pl?subject=")));

    // Closing the schedule must take the notice with it, through zamknijZawiadomienie. Events are
    // run twice so that work posted during the first pass gets its turn before the pointer is
    // checked.
    terminarz->close();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(zawiadomienie);
}

TEST(OknoReklamacji, EdycjaIZapisPrzezKontrolki) {
    SrodowiskoTestowe s({.dataListy = "05-06-2024"});
    QString plik;
    for (int nr = 1; nr <= 2; ++nr) {
        // Starts with 24 empty fields. Those not set below are still written as a quoted empty
        // line, which keeps the later fields in their places.
        QStringList l(24);
        l[0] = QString::number(nr);
        l[1] = QStringLiteral("Klient %1").arg(nr);
        l[3] = QStringLiteral("601234567");
        l[6] = QStringLiteral("Pralka");
        l[17] = QStringLiteral("w naprawie");
        l[18] = QStringLiteral(" 1.| Serwis");
        l[19] = QStringLiteral("01-02-2024");
        for (QString& t : l) t = u'"' + t + u'"';
        plik += l.join(u'\n') + u'\n';
    }
    s.folder.zapisz("FIRMA\\reklamacje\\reklamacje.dta", plik);
    s.folder.zapisz("FIRMA\\reklamacje\\servis.txt", "1,\"Serwis\"\n");
    frmReklamacje okno(s.stan, s.uslugi);
    okno.show();
    // The number offered for a new complaint follows the two in the file.
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbNrReklamacji")->text(), QStringLiteral("3"));
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "CmdZapiszZmiany")->isVisibleTo(&okno));
    const QAbstractItemModel* siatka = Znajdz<QTableView>(okno, "MSFlexGrid12")->model();
    ASSERT_EQ(siatka->rowCount(), 2);
    EXPECT_EQ(siatka->index(1, 1).data().toString(), QStringLiteral("Klient 2"));
    // Grid columns are not the file's fields: column 5 shows field 17.
    EXPECT_EQ(siatka->index(1, 5).data().toString(), QStringLiteral("w naprawie"));
    EXPECT_EQ(siatka->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NrKol"));
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        okno.grab().save(folder + QStringLiteral("/frmReklamacje.png"));
    KliknijKomorke(okno, "MSFlexGrid12", 1, 1);
    Znajdz<QPushButton>(okno, "cmdEdycja")->click();
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNazwa")->text(), QStringLiteral("Klient 2"));
    Znajdz<QLineEdit>(okno, "txtNazwa")->setText(QStringLiteral("Zmieniony"));
    // The other row is clicked before saving on purpose: the edit must still go to record 2, where
    // it was begun, and leave record 1 alone.
    KliknijKomorke(okno, "MSFlexGrid12", 0, 1);
    Znajdz<QPushButton>(okno, "CmdZapiszZmiany")->click();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Zapisano zmiany ")});
    const QString zapisany = s.folder.czytaj("FIRMA\\reklamacje\\reklamacje.dta");
    // Number and name stand on neighbouring lines, so looking for both together ties the new name
    // to its record.
    EXPECT_TRUE(zapisany.contains(QStringLiteral("\"2\"\r\n\"Zmieniony\"")));
    EXPECT_TRUE(zapisany.contains(QStringLiteral("\"1\"\r\n\"Klient 1\"")));
}
