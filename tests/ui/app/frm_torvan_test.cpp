/*
 * Drives the whole main window on a temporary program folder: start-up, the working date, the ways
 * to end the program, the path pickers and the menu. OknoGlowneTestowe holds the window together
 * with its state, scripted dialogs, launcher and clock. Answers to dialogs are queued before the
 * action that asks for them, and results are read from the state, the dialog log, the counter of
 * end requests and the text of instalka.dat. Since start-up reads that record, a test that changes
 * it does so before uruchom().
 */
#include "ui/app/frm_torvan.h"

#include "core/common/program.h"
#include "platform/libarchive_archiver.h"
#include "platform/qt_dialogs.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/program_testowy.h"
#include "support/sejf_testowy.h"
#include "support/ui/okno_glowne_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/uruchamianie_testowe.h"
#include "ui/app/menu_glowne.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QFile>
#include <QPushButton>
#include <QStyleOption>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmTorvan, StartNaFolderzeDemo) {
    OknoGlowneTestowe o;
    ASSERT_TRUE(o.uruchom());
    EXPECT_TRUE(o.dialogi.zapis().empty()) << o.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(o.okno->windowTitle(), "Torvan-DEMO Wersja " + TekstWersji());
    EXPECT_EQ(o.znajdz<QLabel>("lbPlatnik")->text(), "DEMO");
    EXPECT_EQ(o.znajdz<QLabel>("LabelMagazyn")->text(), "A");
    EXPECT_EQ(o.znajdz<QLabel>("Label4")->text(), "Wersja " + TekstWersji());
    EXPECT_EQ(o.znajdz<QLabel>("lbdata")->text(), "wtorek,15,grudzień,2026");
    EXPECT_EQ(o.znajdz<QLabel>("lbGodzina")->text(), "09:05:07");
    // 15 December is day 349 of 2026: 348 days lie before it and 365 - 349 = 16 after it. The
    // current day is counted on neither side.
    EXPECT_EQ(o.znajdz<QLabel>("Label3")->text(), "Minęło już  348 dni tego roku. Pozostało tylko  16");
    // The field shows the 14th although the clock says the 15th, so the date comes from the stored
    // record and not from today.
    EXPECT_EQ(o.znajdz<QLineEdit>("txtDataListyS")->text(), "14-12-2026");
    EXPECT_EQ(o.stan.wlasna.NazwaFirmy, "Demo Handel Sp. z o.o.");
    EXPECT_EQ(o.stan.wlasna.MiejscowoscFirmy, "Łódź");
    EXPECT_EQ(o.stan.firma.KodUrzeduSkarbowego, "1008");
    o.okno->show();
    // A child of a hidden window is never visible in Qt, so without the show() above these three
    // checks would pass whatever the window did.
    EXPECT_FALSE(o.znajdz<QCalendarWidget>("MonthView1")->isVisible());
    EXPECT_FALSE(o.znajdz<QWidget>("dirFolder")->isVisible());
    EXPECT_FALSE(o.znajdz<QPushButton>("cmdAkceptuj")->isVisible());
    EXPECT_EQ(o.okno->centralWidget()->palette().color(QPalette::Window), QColor(192, 255, 192));
    const QPixmap zrzut = o.okno->grab();
    EXPECT_FALSE(zrzut.isNull());
    // The picture is saved when TORVAN_ZRZUT names a file; an ordinary run writes nothing.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT"); !plik.isEmpty()) zrzut.save(plik);

    // The environment entries are in the menu, under "&Otoczenie".
    for (const char* nazwa : {"Data", "Czas", "Sciezka", "Drukarki"}) {
        QAction* a = o.wpis(nazwa);
        ASSERT_NE(a, nullptr) << nazwa;
        EXPECT_TRUE(a->isEnabled()) << nazwa;
    }
}

TEST(frmTorvan, DataListyZPolaIKalendarza) {
    OknoGlowneTestowe o;
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    auto* pole = o.znajdz<QLineEdit>("txtDataListyS");
    auto* kalendarz = o.znajdz<QCalendarWidget>("MonthView1");
    Kliknij(pole);
    EXPECT_TRUE(kalendarz->isVisible());
    // The handler is called directly with a date, which avoids having to find the day's cell in
    // the calendar.
    o.okno->MonthView1_DateClick(QDate(2026, 12, 3));
    EXPECT_EQ(pole->text(), "03-12-2026");
    EXPECT_EQ(o.stan.data.DataListy, "14-12-2026");  // not the working date yet
    // Enter is the step that takes the date over: it hides the calendar, sets DataListy and
    // rewrites the last field of instalka.dat. Until then the picked day exists only in the text
    // field.
    Klawisz(pole, Qt::Key_Return, "\r");
    EXPECT_FALSE(kalendarz->isVisible());
    EXPECT_EQ(o.stan.data.DataListy, "03-12-2026");
    EXPECT_TRUE(o.folder.czytaj("instalka.dat").endsWith(",\"03-12-2026\"\r\n"));

    // February has no 31st, so the confirmation has to refuse it and keep 03-12-2026. Comparing
    // the full message list also shows that the earlier, valid date raised no message.
    pole->setText("31-02-2026");
    o.znajdz<QPushButton>("cmdPotwierdz")->click();
    EXPECT_EQ(o.dialogi.komunikaty(), QStringList{" Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr "});
    EXPECT_EQ(o.stan.data.DataListy, "03-12-2026");
}

// Each way of ending has its own block and environment, so the counter starts from 0 and a value
// of 1 means exactly one request to end, not one left over from the previous case.
TEST(frmTorvan, KoniecProgramu) {
    {
        OknoGlowneTestowe o;
        ASSERT_TRUE(o.uruchom());
        o.okno->show();
        // Both presses have the same key code and differ in their text, so the handler has to look
        // at the character: "x" does nothing and "X" ends the program.
        Klawisz(o.okno.get(), Qt::Key_X, "x");  // lower case
        EXPECT_EQ(o.zakonczenia, 0);
        Klawisz(o.okno.get(), Qt::Key_X, "X");
        EXPECT_EQ(o.zakonczenia, 1);
    }
    {
        OknoGlowneTestowe o;
        ASSERT_TRUE(o.uruchom());
        o.znajdz<QPushButton>("cmdKoniec")->click();
        EXPECT_EQ(o.zakonczenia, 1);
    }
    {
        OknoGlowneTestowe o;
        ASSERT_TRUE(o.uruchom());
        o.okno->show();
        o.okno->close();
        EXPECT_EQ(o.zakonczenia, 1);
    }
}

TEST(frmTorvan, RozpakujWersjeZInternetu) {
    {
        // Neither update package: the message, then the program ends.
        OknoGlowneTestowe o;
        ASSERT_TRUE(o.uruchom());
        o.wpis("zInternetu")->trigger();
        EXPECT_TRUE(o.dialogi.pokazano(" Brak paczki Rizivuv.zip lub Rizivuv.7z w katalogu "));
        EXPECT_EQ(o.zakonczenia, 1);
        EXPECT_TRUE(o.launcher.starty.empty());
    }
    // An unsigned package starts nothing and the program goes on.
    OknoGlowneTestowe o;
    ASSERT_TRUE(o.uruchom());
    // The contents are plain words, not a real archive, so the signature check has to fail before
    // anything is unpacked or started. Unlike the case of the absent package, the counter of end
    // requests stays at 0.
    o.folder.zapisz("Rizivuv.7z", "paczka");
    o.folder.zapisz("Ulvarix7.exe", "program");
    o.wpis("zInternetu")->trigger();
    EXPECT_TRUE(o.dialogi.pokazano("Nie można potwierdzić podpisu producenta"));
    EXPECT_EQ(o.zakonczenia, 0);
    EXPECT_TRUE(o.launcher.starty.empty());
}

TEST(frmTorvan, DrugaKopiaKonczySieOdRazu) {
    OknoGlowneTestowe pierwsza;
    ASSERT_TRUE(pierwsza.uruchom());
    // The second window has its own state and dialogs, so its message can't be mixed up with those
    // of the first. It shares the start options of `pierwsza`, which has to stay alive for the
    // whole test to count as the running copy.
    AppState stan;
    DialogiSkryptowe dialogi;
    Uslugi uslugi{dialogi, pierwsza.launcher, pierwsza.zegar, [] { return std::unique_ptr<Printer>(); }};
    frmTorvan druga(stan, uslugi, pierwsza.czas);
    int zakonczenia = 0;
    // The callback has to be set before Uruchom, because the request to end comes during that
    // call.
    druga.UstawZakonczenie([&] { ++zakonczenia; });
    EXPECT_FALSE(druga.Uruchom(pierwsza.opcjeStartu()));
    EXPECT_EQ(zakonczenia, 1);
    EXPECT_TRUE(dialogi.pokazano("Aplikacja rIzivuv jest aktywna"));
}

TEST(frmTorvan, BrakInstalkiPokazujeWyborSciezkiIAkceptacja) {
    OknoGlowneTestowe o(false);
    // The answer is queued before start-up so that a question asked during it gets No.
    o.dialogi.odpowiedz(Odpowiedz::Nie);
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    EXPECT_EQ(o.okno->windowTitle(), "rIzivuv");
    EXPECT_TRUE(o.znajdz<QWidget>("dirFolder")->isVisible());
    EXPECT_TRUE(o.znajdz<QComboBox>("drvStacjaDyskow")->isVisible());
    EXPECT_TRUE(o.znajdz<QPushButton>("cmdAkceptuj")->isVisible());
    // With no record to read, the date falls back to the clock's day, the 15th instead of the demo
    // record's 14th.
    EXPECT_EQ(o.znajdz<QLineEdit>("txtDataListyS")->text(), "15-12-2026");

    // Moving to a folder makes it the program folder at once; the accept reads its record.
    FolderTestowy demo;
    demo.kopiujFixture("demo");
    // The record names "/stara" as its path, which is not where the folder lies. Accepting it has
    // to take the date 01-12-2026 from the record but write the chosen folder over the old path.
    demo.zapisz("instalka.dat", InstalkaDat("/stara", "DEMO", 1, "01-12-2026"));
    auto* lista = o.okno->findChild<ListaFolderow*>("dirFolder");
    lista->ustawFolder(demo.sciezka());
    // The program path already follows the list here, before the accept button is pressed.
    EXPECT_EQ(o.stan.firma.SciezkaProgramu, demo.sciezka());
    o.znajdz<QPushButton>("cmdAkceptuj")->click();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(o.okno->windowTitle(), "Torvan-DEMO Wersja " + TekstWersji());
    EXPECT_EQ(o.znajdz<QLineEdit>("txtDataListyS")->text(), "01-12-2026");
    EXPECT_TRUE(demo.czytaj("instalka.dat").contains(",\"" + demo.sciezka() + "\","));

    // "&Scieżka do programu" shows the pickers again, with the folders made since.
    ASSERT_TRUE(QDir(demo.sciezka()).mkdir("NOWA"));
    o.wpis("Sciezka")->trigger();
    EXPECT_TRUE(lista->isVisible());
    // Exactly one match shows two things: the list was read again, since NOWA was made after it
    // was filled, and its old rows were not kept beside the new ones.
    EXPECT_EQ(lista->findItems("NOWA", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(o.stan.firma.SciezkaProgramu, demo.sciezka());
    EXPECT_TRUE(o.znajdz<QPushButton>("cmdAkceptuj")->isVisible());
}

TEST(frmTorvan, MenuDrukarkiIDaty) {
    OknoGlowneTestowe o;
    ASSERT_TRUE(o.uruchom());
    // The typed word is reduced to the code "I", which is stored both in the state and in the
    // field after "DEMO" in instalka.dat.
    o.dialogi.wpisz("igłowa");
    o.wpis("Drukarki")->trigger();
    EXPECT_EQ(o.stan.druk.RodzajDrukarki, "I");
    EXPECT_TRUE(o.folder.czytaj("instalka.dat").contains(",\"DEMO\",\"I\","));
    o.dialogi.wpisz("2026-12-20");
    o.wpis("Data")->trigger();
    // The new system date lands in the list of the fake `czas`, so the machine's clock stays
    // untouched. The working date is separate and has to remain 14-12-2026.
    ASSERT_EQ(o.czas.ustawione.size(), 1u);
    EXPECT_EQ(o.czas.ustawione[0].date(), QDate(2026, 12, 20));
    EXPECT_EQ(o.stan.data.DataListy, "14-12-2026");
}

TEST(frmTorvan, MenuGlowneNaOknieGlownym) {
    OknoGlowneTestowe o;
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    // The menu bar holds the top-level entries of the table in order, each with its caption.
    QStringList gorne, naPasku;
    // Name and caption are joined as "name=caption", so one comparison of lists catches a wrong
    // order, a lost entry and a wrong caption.
    for (const WpisMenu& w : MenuGlowne())
        if (w.rodzic.isEmpty()) gorne << w.nazwa + u'=' + w.podpis;
    for (QAction* a : o.okno->menuBar()->actions()) naPasku << a->objectName() + u'=' + a->text();
    EXPECT_EQ(naPasku, gorne);
    EXPECT_TRUE(o.okno->menuBar()->isVisible());
    for (const WpisMenu& w : MenuGlowne()) EXPECT_NE(o.wpis(w.nazwa.toUtf8().constData()), nullptr) << w.nazwa.toStdString();
    // An entry is enabled exactly when its window is registered.
    for (const WpisMenu& w : MenuGlowne()) {
        if (w.rodzaj == RodzajWpisu::Okno) {
            // Comparing the two flags checks both directions: a registered window with a disabled
            // entry fails just as an unregistered one with an enabled entry does.
            EXPECT_EQ(o.wpis(w.nazwa.toUtf8().constData())->isEnabled(), o.okno->okna().zarejestrowane(w.okno))
                << w.nazwa.toStdString();
        }
    }

    // "&O programie" opens the About box, whose help request goes to the demo firm's address.
    o.wpis("informacja")->trigger();
    QWidget* splash = o.okno->okna().otwarte("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // No parent means the box is a top-level window of its own and not a child of the main window.
    EXPECT_EQ(splash->parentWidget(), nullptr);
    EXPECT_EQ(splash->findChild<QLabel*>("lblVersion")->text(), "Version " + TekstWersji());
    Kliknij(splash->findChild<QLabel*>("lblWarning"));
    ASSERT_EQ(o.launcher.adresy.size(), 1);
    EXPECT_TRUE(o.launcher.adresy[0].startsWith("mailto:biuro@demo.example?subject=Pro%C5%9Bba%20o%20pomoc&body="));

    // "S&kala wykresów" stores the typed scale in the demo folder's Dane.dta.
    o.dialogi.wpisz("250");
    o.wpis("SkalaW")->trigger();
    EXPECT_EQ(o.stan.parametry.SkalaWykresow, "250");
    // The line ends on both sides make sure that 250 is a whole line and not a part of a longer
    // value.
    EXPECT_TRUE(o.folder.czytaj("dane\\Dane.dta").contains("\r\n\"250\"\r\n"));
}

// The demo folder as scripts/run lays it out, on its working date: every window of the menu opens on it
// without an error box (the deposits among them).
TEST(frmTorvan, KazdeOknoMenuNaFolderzeDemoBezBledu) {
    OknoGlowneTestowe o;
    // The program's own container reader, as start-up hands it to the windows (the bank workbooks).
    LibarchiveArchiver archiwizator;
    o.uslugi.archiwizator = &archiwizator;
    // Replaces the demo record so that the program starts on 30-11-2026. It has to be written
    // before uruchom(), which reads it.
    o.folder.zapisz(QStringLiteral("instalka.dat"), InstalkaDat(o.folder.sciezka(), QStringLiteral("DEMO"), 1, QStringLiteral("30-11-2026")));
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    QStringList bledy;
    for (const WpisMenu& w : MenuGlowne()) {
        // Submenus and commands without a window open nothing to look at. A command that names a
        // window stays in, because triggering it is expected to open one.
        if (w.rodzaj == RodzajWpisu::Podmenu || (w.rodzaj == RodzajWpisu::Polecenie && w.okno.isEmpty())) continue;
        QAction* a = o.wpis(w.nazwa);
        ASSERT_NE(a, nullptr) << w.nazwa.toStdString();
        // The log is emptied before each entry, so a message is charged to the entry that caused
        // it.
        o.dialogi.wyczysc();
        a->trigger();
        // Lets work that a window posted to the event queue run before the log is read. Several
        // rounds are made because one event may post another.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        // A message counts as an error by its icon or by its wording. The pattern finds "Błąd" as
        // well as "blad", and "Brak" in any case, so a missing file reported with a mere
        // information icon is caught too.
        for (const ZapisKomunikatu& k : o.dialogi.zapis())
            if (k.rodzaj == ZapisKomunikatu::Rodzaj::Komunikat &&
                (k.ikona == Ikona::Krytyczna || k.ikona == Ikona::Wykrzyknik ||
                 k.tekst.contains(QRegularExpression(QStringLiteral("B[lł][aą]d|Brak|Nie znaleziono"), QRegularExpression::CaseInsensitiveOption))))
                bledy << w.nazwa + QStringLiteral(": ") + k.tekst;
        // The windows are closed before the next entry, since an open editor can make the menu
        // refuse it. The main window is left out because closing it ends the program.
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (okno != o.okno.get() && okno->isVisible()) okno->close();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // Errors are collected over the whole loop, so one run names all the entries that failed and
    // not just the first.
    EXPECT_EQ(bledy, QStringList{}) << bledy.join(u'\n').toStdString();
}
