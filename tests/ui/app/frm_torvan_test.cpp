#include "ui/app/frm_torvan.h"

#include "core/app/program_testowy.h"
#include "core/common/program.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/uruchamianie_testowe.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void Klik(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent wcisniety(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniety);
    QMouseEvent puszczony(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(w, &puszczony);
}

void Klawisz(QWidget* w, int klawisz, const QString& tekst = {}) {
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &e);
}

class CzasTestowy : public UstawianieCzasu {
public:
    QString UstawCzasSystemowy(const QDateTime& nowy) override {
        ustawione.push_back(nowy);
        return {};
    }
    std::vector<QDateTime> ustawione;
};

// A started main window on a copy of the demo program folder.
struct OknoGlowne {
    FolderTestowy folder;
    FolderTestowy blokady;
    AppState stan;
    DialogiSkryptowe dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar{QDate(2026, 12, 15), QTime(9, 5, 7)};
    CzasTestowy czas;
    Uslugi uslugi{dialogi, launcher, zegar, [] { return std::unique_ptr<Printer>(); }};
    std::unique_ptr<frmTorvan> okno;
    int zakonczenia = 0;

    explicit OknoGlowne(bool demo = true) {
        if (demo) {
            folder.kopiujFixture("demo");
            folder.zapisz("instalka.dat", InstalkaDat(folder.sciezka(), "DEMO", 1, "14-12-2026"));
        }
    }
    bool uruchom() {
        okno = std::make_unique<frmTorvan>(stan, uslugi, czas);
        okno->UstawZakonczenie([this] { ++zakonczenia; });
        return okno->Uruchom({folder.sciezka(), blokady.sciezka()});
    }
    template <class T>
    T* k(const char* nazwa) {
        T* w = okno->findChild<T*>(QString::fromUtf8(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    QAction* wpis(const char* nazwa) {
        for (QAction* a : okno->menuBar()->findChildren<QAction*>())
            if (a->objectName() == QString::fromUtf8(nazwa)) return a;
        return nullptr;
    }
};

}  // namespace

TEST(frmTorvan, StartNaFolderzeDemo) {
    OknoGlowne o;
    ASSERT_TRUE(o.uruchom());
    EXPECT_TRUE(o.dialogi.zapis().empty()) << o.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(o.okno->windowTitle(), "Torvan-DEMO Wersja " + TekstWersji());
    EXPECT_EQ(o.k<QLabel>("lbPlatnik")->text(), "DEMO");
    EXPECT_EQ(o.k<QLabel>("LabelMagazyn")->text(), "A");
    EXPECT_EQ(o.k<QLabel>("Label4")->text(), "Wersja " + TekstWersji());
    EXPECT_EQ(o.k<QLabel>("lbdata")->text(), "wtorek,15,grudzień,2026");
    EXPECT_EQ(o.k<QLabel>("lbGodzina")->text(), "09:05:07");
    EXPECT_EQ(o.k<QLabel>("Label3")->text(), "Minęło już  348 dni tego roku. Pozostało tylko  16");
    EXPECT_EQ(o.k<QLineEdit>("txtDataListyS")->text(), "14-12-2026");
    EXPECT_EQ(o.stan.wlasna.NazwaFirmy, "Demo Handel Sp. z o.o.");
    EXPECT_EQ(o.stan.wlasna.MiejscowoscFirmy, "Łódź");
    EXPECT_EQ(o.stan.firma.KodUrzeduSkarbowego, "1008");
    o.okno->show();
    EXPECT_FALSE(o.k<QCalendarWidget>("MonthView1")->isVisible());
    EXPECT_FALSE(o.k<QWidget>("dirFolder")->isVisible());
    EXPECT_FALSE(o.k<QPushButton>("cmdAkceptuj")->isVisible());
    EXPECT_EQ(o.okno->centralWidget()->palette().color(QPalette::Window), QColor(192, 255, 192));
    const QPixmap zrzut = o.okno->grab();
    EXPECT_FALSE(zrzut.isNull());
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT"); !plik.isEmpty()) zrzut.save(plik);

    // The environment entries are in the menu, under "&Otoczenie".
    for (const char* nazwa : {"Data", "Czas", "Sciezka", "Drukarki"}) {
        QAction* a = o.wpis(nazwa);
        ASSERT_NE(a, nullptr) << nazwa;
        EXPECT_TRUE(a->isEnabled()) << nazwa;
    }
}

TEST(frmTorvan, DataListyZPolaIKalendarza) {
    OknoGlowne o;
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    auto* pole = o.k<QLineEdit>("txtDataListyS");
    auto* kalendarz = o.k<QCalendarWidget>("MonthView1");
    Klik(pole);
    EXPECT_TRUE(kalendarz->isVisible());
    o.okno->MonthView1_DateClick(QDate(2026, 12, 3));
    EXPECT_EQ(pole->text(), "03-12-2026");
    EXPECT_EQ(o.stan.data.DataListy, "14-12-2026");  // not the working date yet
    Klawisz(pole, Qt::Key_Return, "\r");
    EXPECT_FALSE(kalendarz->isVisible());
    EXPECT_EQ(o.stan.data.DataListy, "03-12-2026");
    EXPECT_TRUE(o.folder.czytaj("instalka.dat").endsWith(",\"03-12-2026\"\r\n"));

    pole->setText("31-02-2026");
    o.k<QPushButton>("cmdPotwierdz")->click();
    EXPECT_EQ(o.dialogi.komunikaty(), QStringList{" Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr "});
    EXPECT_EQ(o.stan.data.DataListy, "03-12-2026");
}

TEST(frmTorvan, KoniecProgramu) {
    {
        OknoGlowne o;
        ASSERT_TRUE(o.uruchom());
        o.okno->show();
        Klawisz(o.okno.get(), Qt::Key_X, "x");  // lower case
        EXPECT_EQ(o.zakonczenia, 0);
        Klawisz(o.okno.get(), Qt::Key_X, "X");
        EXPECT_EQ(o.zakonczenia, 1);
    }
    {
        OknoGlowne o;
        ASSERT_TRUE(o.uruchom());
        o.k<QPushButton>("cmdKoniec")->click();
        EXPECT_EQ(o.zakonczenia, 1);
    }
    {
        OknoGlowne o;
        ASSERT_TRUE(o.uruchom());
        o.okno->show();
        o.okno->close();
        EXPECT_EQ(o.zakonczenia, 1);
    }
}

TEST(frmTorvan, DrugaKopiaKonczySieOdRazu) {
    OknoGlowne pierwsza;
    ASSERT_TRUE(pierwsza.uruchom());
    AppState stan;
    DialogiSkryptowe dialogi;
    Uslugi uslugi{dialogi, pierwsza.launcher, pierwsza.zegar, [] { return std::unique_ptr<Printer>(); }};
    frmTorvan druga(stan, uslugi, pierwsza.czas);
    int zakonczenia = 0;
    druga.UstawZakonczenie([&] { ++zakonczenia; });
    EXPECT_FALSE(druga.Uruchom({pierwsza.folder.sciezka(), pierwsza.blokady.sciezka()}));
    EXPECT_EQ(zakonczenia, 1);
    EXPECT_TRUE(dialogi.pokazano("Aplikacja rIzivuv jest aktywna"));
}

TEST(frmTorvan, BrakInstalkiPokazujeWyborSciezkiIAkceptacja) {
    OknoGlowne o(false);
    o.dialogi.odpowiedz(Odpowiedz::Nie);
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    EXPECT_EQ(o.okno->windowTitle(), "rIzivuv");
    EXPECT_TRUE(o.k<QWidget>("dirFolder")->isVisible());
    EXPECT_TRUE(o.k<QComboBox>("drvStacjaDyskow")->isVisible());
    EXPECT_TRUE(o.k<QPushButton>("cmdAkceptuj")->isVisible());
    EXPECT_EQ(o.k<QLineEdit>("txtDataListyS")->text(), "15-12-2026");

    // Moving to a folder makes it the program folder at once; the accept reads its record.
    FolderTestowy demo;
    demo.kopiujFixture("demo");
    demo.zapisz("instalka.dat", InstalkaDat("/stara", "DEMO", 1, "01-12-2026"));
    auto* lista = o.okno->findChild<ListaFolderow*>("dirFolder");
    lista->ustawFolder(demo.sciezka());
    EXPECT_EQ(o.stan.firma.SciezkaProgramu, demo.sciezka());
    o.k<QPushButton>("cmdAkceptuj")->click();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(o.okno->windowTitle(), "Torvan-DEMO Wersja " + TekstWersji());
    EXPECT_EQ(o.k<QLineEdit>("txtDataListyS")->text(), "01-12-2026");
    EXPECT_TRUE(demo.czytaj("instalka.dat").contains(",\"" + demo.sciezka() + "\","));

    // "&Scieżka do programu" shows the pickers again, with the folders made since.
    ASSERT_TRUE(QDir(demo.sciezka()).mkdir("NOWA"));
    o.wpis("Sciezka")->trigger();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->findItems("NOWA", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(o.stan.firma.SciezkaProgramu, demo.sciezka());
    EXPECT_TRUE(o.k<QPushButton>("cmdAkceptuj")->isVisible());
}

TEST(frmTorvan, MenuDrukarkiIDaty) {
    OknoGlowne o;
    ASSERT_TRUE(o.uruchom());
    o.dialogi.wpisz("igłowa");
    o.wpis("Drukarki")->trigger();
    EXPECT_EQ(o.stan.druk.RodzajDrukarki, "I");
    EXPECT_TRUE(o.folder.czytaj("instalka.dat").contains(",\"DEMO\",\"I\","));
    o.dialogi.wpisz("2026-12-20");
    o.wpis("Data")->trigger();
    ASSERT_EQ(o.czas.ustawione.size(), 1u);
    EXPECT_EQ(o.czas.ustawione[0].date(), QDate(2026, 12, 20));
    EXPECT_EQ(o.stan.data.DataListy, "14-12-2026");
}

TEST(frmTorvan, MenuGlowneNaOknieGlownym) {
    OknoGlowne o;
    ASSERT_TRUE(o.uruchom());
    o.okno->show();
    // The menu bar holds the top-level entries of the table in order, each with its caption.
    QStringList gorne, naPasku;
    for (const WpisMenu& w : MenuGlowne())
        if (w.rodzic.isEmpty()) gorne << w.nazwa + u'=' + w.podpis;
    for (QAction* a : o.okno->menuBar()->actions()) naPasku << a->objectName() + u'=' + a->text();
    EXPECT_EQ(naPasku, gorne);
    EXPECT_TRUE(o.okno->menuBar()->isVisible());
    for (const WpisMenu& w : MenuGlowne()) EXPECT_NE(o.wpis(w.nazwa.toUtf8().constData()), nullptr) << w.nazwa.toStdString();
    // An entry is enabled exactly when its window is registered.
    for (const WpisMenu& w : MenuGlowne()) {
        if (w.rodzaj == RodzajWpisu::Okno) {
            EXPECT_EQ(o.wpis(w.nazwa.toUtf8().constData())->isEnabled(), o.okno->okna().zarejestrowane(w.okno))
                << w.nazwa.toStdString();
        }
    }

    // "&O programie" opens the About box, whose help request goes to the demo firm's address.
    o.wpis("informacja")->trigger();
    QWidget* splash = o.okno->okna().otwarte("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->parentWidget(), nullptr);
    EXPECT_EQ(splash->findChild<QLabel*>("lblVersion")->text(), "Version " + TekstWersji());
    Klik(splash->findChild<QLabel*>("lblWarning"));
    ASSERT_EQ(o.launcher.adresy.size(), 1);
    EXPECT_TRUE(o.launcher.adresy[0].startsWith("mailto:biuro@demo.example?subject=Pro%C5%9Bba%20o%20pomoc&body="));

    // "S&kala wykresów" stores the typed scale in the demo folder's Dane.dta.
    o.dialogi.wpisz("250");
    o.wpis("SkalaW")->trigger();
    EXPECT_EQ(o.stan.parametry.SkalaWykresow, "250");
    EXPECT_TRUE(o.folder.czytaj("dane\\Dane.dta").contains("\r\n\"250\"\r\n"));
}
