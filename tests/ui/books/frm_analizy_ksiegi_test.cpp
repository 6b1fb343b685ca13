/*
 * Drives the analysis, cost, book preview and shared-cost windows over one prepared firm and
 * checks what they show and what they write to disk. The fixture lays down a year file and a March
 * book in a test folder; each test opens a window, often from a menu or button of another one,
 * works its controls by object name, and reads labels, grid models or the saved file back. Answers
 * to dialogs are queued before the click that asks for them, and old messages are cleared before
 * new ones are counted. The expected sums come from the fixture's entries, so both change
 * together.
 */
#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/wydruki_ksiegi_testowe.h"
#include "ui/books/frm_analiza.h"
#include "ui/books/frm_koszty.h"
#include "ui/books/frm_koszty_wspolne.h"
#include "ui/books/frm_ksiega_pr.h"
#include "ui/books/frm_podglad_ksiegi.h"
#include "ui/common/mdi_form1.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {
// The firm of the book printouts in a window environment, with a year file of 2021 and a March book.
struct Analizy : SrodowiskoOkien {
    // The working date has to agree in three places: the 15-03-2021 given here, its reversed form
    // 20210315 below, and the name of the March book, ksie2103.dta. The November test further down
    // therefore sets both dates and writes ksie2111.dta before it opens a window.
    Analizy() : SrodowiskoOkien({.dataListy = "15-03-2021"}) {
        auto& p = stan.parametry;
        p.OkresZmianyUkladu = QStringLiteral("202002");
        p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        // The fractions repeat the first three rates as multipliers, 23 as 0.23 and so on, so a
        // change to one list needs the same change in the other.
        p.UlamekVatA = 0.23f;
        p.UlamekVatB = 0.08f;
        p.UlamekVatC = 0.05f;
        stan.data.DataListyOdwrocona = QStringLiteral("20210315");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.wlasna.NazwaFirmy = QStringLiteral("SKLEP");
        // The first line holds the firm's data and the opening stock 12345.67, shown by the
        // analysis window as 12345,67. One line for each month follows. Its sixth field is
        // revenue, 1000 in January and February and 0 later, so the year adds up to 2000. Its
        // fourth field is a cost of 50 every month, which makes the 600 fetched by the costs
        // window.
        folder.zapisz(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta"),
                      QStringLiteral("\"Firma Roku\",\"Wiśniewski\",\"Adam\",\"US Radom\",\"7251002030\",\"01-01-2021\",12345.67,"
                                     "\"02-01-2021\",0,0,0\n") +
                          [] {
                              // For m = 1 the line reads 1,0,100,50,0,1000,0,0,0,"0,9",3 and from
                              // m = 3 on the 1000 turns into 0. The quotes keep the comma of 0,9
                              // inside one field.
                              QString t;
                              for (int m = 1; m <= 12; ++m)
                                  t += QStringLiteral("%1,0,100,50,0,%2,0,0,0,\"0,9\",3\n").arg(m).arg(m <= 2 ? 1000 : 0);
                              return t;
                          }());
        // Entries 1 and 3 share the party Hurtownia ABC, so a search for it finds one sale of
        // 100,00 and one purchase of 50,00. Entry 2 alone has field 36 set, which makes it the
        // shared cost. Entry 3 names its document file in field 32, which lets the preview open
        // that purchase.
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"),
                           BajtyKsiegi({WpisTestowy(1, {{2, "07"}, {3, "A00012"}, {4, "Hurtownia ABC"}, {7, "100,00"}, {22, "100,00"}}),
                                        WpisTestowy(2, {{2, "09"}, {3, "FV/9"}, {4, "Energia SA"}, {13, "120,00"}, {25, "120,00"}, {36, "1"}}),
                                        WpisTestowy(3, {{2, "10"}, {3, "FZ 3"}, {4, "Hurtownia ABC"}, {9, "50,00"}, {22, "50,00"},
                                                        {32, "Faktury\\Fz210300003.dat"}})},
                                       44));
        folder.zapiszLubFolder(QStringLiteral("FIRMA\\Koszty\\x"), {});
    }
    // The window shown, checked whole on the screen, and pictured when TORVAN_ZRZUTY_ANALIZ names a folder.
    void obejrzyj(QWidget* okno, const char* nazwa) {
        okno->show();
        // Showing a window posts layout and paint work, and handling that can post more, so the
        // queue is run several times before anything is measured.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(UcieteTeksty(okno), "") << nazwa;
        EXPECT_EQ(PozaEkranem(okno), "") << nazwa;
        EXPECT_EQ(BezNazwy(okno), "") << nazwa;
        EXPECT_EQ(UkryteWiersze(okno), "") << nazwa;
        // An unset or empty variable means no picture. The grab takes the whole primary screen,
        // and the folder has to exist already, since saving an image creates none.
        if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY_ANALIZ"); !folder.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(QString::fromLatin1(nazwa) + ".png"));
    }
};
QString Etykieta(QWidget* okno, const char* nazwa) { return Znajdz<QLabel>(okno, nazwa)->text(); }

// What a grid's model answers when the grid is hidden: its rows and its first cell.
struct OdpowiedziSiatki : QObject {
    // The filter is put on a QTableView and on nothing else, which is what makes the static_cast
    // in eventFilter valid.
    explicit OdpowiedziSiatki(QTableView* siatka) { siatka->installEventFilter(this); }
    bool eventFilter(QObject* obiekt, QEvent* e) override {
        // Only the first Hide is recorded, so a later one cannot overwrite the answers. The model
        // is asked inside the event, while the grid still exists; when the test reads the results,
        // the grid is gone.
        if (e->type() == QEvent::Hide && !ukryta) {
            const QAbstractItemModel* model = static_cast<QTableView*>(obiekt)->model();
            ukryta = true;
            wiersze = model->rowCount();
            komorka = model->index(0, 0).data().toString();
        }
        // False passes the event on to the grid; the filter only watches.
        return false;
    }
    bool ukryta = false;
    // No model counts -1 rows, so this value tells "never asked" from "asked and empty".
    int wiersze = -1;
    QString komorka;
};
}  // namespace

// Row index 2 is March, and grid column 2 shows the sixth field of the file's month line. The 1,5
// typed there has to reach the file on saving and raise the yearly total from 2000 to 2001,5.
TEST(frmAnaliza, ZMenuKsiegiEdycjaIZapis) {
    Analizy a;
    auto* ksiega = a.okna.otworz<frmKsiegaPR>(QStringLiteral("frmKsiegaPR"));
    ASSERT_NE(ksiega, nullptr);
    QAction* analiza = WpisWMenu(*ksiega->findChild<QMenuBar*>(), QStringLiteral("mnuAnaliza"));
    // A disabled action ignores trigger(), so this check makes a failure point at the menu and not
    // at the window.
    ASSERT_TRUE(analiza && analiza->isEnabled());
    analiza->trigger();
    auto* okno = qobject_cast<frmAnaliza*>(a.okna.otwarte(QStringLiteral("frmAnaliza")));
    ASSERT_NE(okno, nullptr);
    a.obejrzyj(okno, "frmAnaliza");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Analiza przychodów i dochodow z ksiegi FIRMA"));
    EXPECT_EQ(Etykieta(okno, "lbRazemPrzychod"), QStringLiteral("2000"));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtRemanentPoczatkowyR")->text(), QStringLiteral("12345,67"));
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid1");
    // Queued before the click, because the cell asks for its new value while the click is still
    // being handled.
    a.dialogi.wpisz("1,5");
    KliknijKomorke(okno, "MSFlexGrid1", 2, 2);
    EXPECT_EQ(siatka->model()->index(2, 2).data().toString(), QStringLiteral("1,5"));
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    // The leading newline ties the match to the start of March's line. The screen shows a decimal
    // comma, the file keeps a point and two digits.
    EXPECT_TRUE(a.folder.czytaj(QStringLiteral("FIRMA\\ksiega\\ksia2021.dta")).contains(QStringLiteral("\n3,0.00,100.00,50.00,0.00,1.50,")));
    EXPECT_EQ(Etykieta(okno, "lbRazemPrzychod"), QStringLiteral("2001,5"));
}

TEST(frmKoszty, ZMenuGlownegoPobranieIZapis) {
    Analizy a;
    a.zbudujMenu();
    QWidget* w = a.zMenu(QStringLiteral("Koszty"), QStringLiteral("frmKoszty"));
    auto* okno = qobject_cast<frmKoszty*>(w);
    ASSERT_NE(okno, nullptr);
    a.obejrzyj(okno, "frmKoszty");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Koszty miesięczne w 2021r."));
    Znajdz<QPushButton>(okno, "cmdPobierzKosztyzKsiegi")->click();
    EXPECT_EQ(Etykieta(okno, "lbSumaKosztowRazem"), QStringLiteral("600"));
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    // January's line: revenue 1000, cost 50, an empty field, then the difference 1000 - 50 = 950.
    EXPECT_TRUE(a.folder.czytaj(QStringLiteral("FIRMA\\Koszty\\PrzychodyIkoszty21.dat")).startsWith(QStringLiteral("1,1000,50,,950,")));
}

TEST(frmPodgladKsiegi, ZPrzyciskuKsiegiSzukanieIFaktura) {
    Analizy a;
    auto* ksiega = a.okna.otworz<frmKsiegaPR>(QStringLiteral("frmKsiegaPR"));
    auto* przycisk = Znajdz<QPushButton>(ksiega, "cmdPodgladKsiegi");
    ASSERT_TRUE(przycisk->isEnabled());
    Znajdz<QLineEdit>(ksiega, "txtNIP")->setText(QString());
    // Set through the property system, so the lookup needs only a QWidget and no QComboBox header.
    ksiega->findChild<QWidget*>(QStringLiteral("cmbFirma"))->setProperty("currentText", QStringLiteral("hurtownia"));
    przycisk->click();
    auto* okno = qobject_cast<frmPodgladKsiegi*>(a.okna.otwarte(QStringLiteral("frmPodgladKsiegi")));
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtDataOd")->text(), QStringLiteral("01-01-2021"));
    // The lower-case part of a name is enough to find "Hurtownia ABC".
    Znajdz<QLineEdit>(okno, "txtKient")->setText(QStringLiteral("hurtownia"));
    // Messages shown while the windows opened are dropped, so the count below belongs to the
    // search alone.
    a.dialogi.wyczysc();
    Znajdz<QPushButton>(okno, "cmdSzukaj")->click();
    // January and February have no book: named and passed over.
    EXPECT_EQ(a.dialogi.komunikaty().size(), 2);
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid1");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    // The sums are gross: 100,00 plus 23% is 123,00 and 50,00 plus 23% is 61,50. Entry 2, of
    // Energia SA, stays out.
    EXPECT_EQ(Etykieta(okno, "LbPrzychod"), QStringLiteral("123,00"));
    EXPECT_EQ(Etykieta(okno, "lbZakup"), QStringLiteral("61,50"));
    a.obejrzyj(okno, "frmPodgladKsiegi");
    // The purchase row's number cell opens the purchase editor on its file.
    siatka->setCurrentIndex(siatka->model()->index(1, 1));
    Znajdz<QPushButton>(okno, "cmdPokazFakture")->click();
    // Field 32 holds the file with its folder, Faktury; only the file name is handed on.
    EXPECT_EQ(a.stan.dokument.WybranaFakturaZakupu, QStringLiteral("Fz210300003.dat"));
    EXPECT_EQ(siatka->currentIndex().row(), 1);

    // Destroyed with its rows on the screen: the window's base hides the grid after the rows are gone, and
    // whatever the grid asks then, the model answers from none of them.
    ASSERT_TRUE(siatka->isVisible());
    // A grid that is not visible would get no Hide event, hence the check before. After the
    // delete, siatka and okno point to nothing, and only the values kept in odpowiedzi may be
    // read.
    OdpowiedziSiatki odpowiedzi(siatka);
    delete okno;
    ASSERT_TRUE(odpowiedzi.ukryta);
    EXPECT_EQ(odpowiedzi.wiersze, 0);
    EXPECT_EQ(odpowiedzi.komorka, QString());
}

// The search goes month after month under the shared progress window and the wait cursor; both go with its end.
TEST(frmPodgladKsiegi, SzukaniePodPostepemIKursoremOczekiwania) {
    Analizy a;
    auto* ksiega = a.okna.otworz<frmKsiegaPR>(QStringLiteral("frmKsiegaPR"));
    Znajdz<QPushButton>(ksiega, "cmdPodgladKsiegi")->click();
    auto* okno = qobject_cast<frmPodgladKsiegi*>(a.okna.otwarte(QStringLiteral("frmPodgladKsiegi")));
    ASSERT_NE(okno, nullptr);
    okno->show();
    okno->window()->activateWindow();
    // Only an active window has a focus widget; without this wait the typed keys could go nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno->window()));
    auto* klient = Znajdz<QLineEdit>(okno, "txtKient");
    klient->clear();
    QTest::mouseClick(klient, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), klient);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hurtownia"));
    MDIForm1* postep = MDIForm1::Okno();
    // One sample of the progress, taken inside the signal, because the progress window and the
    // cursor are back to normal once the click returns.
    struct Chwila {
        int wartosc;
        bool widoczny, oczekiwanie;
    };
    std::vector<Chwila> chwile;
    const QMetaObject::Connection polaczenie =
        QObject::connect(postep->pasek(), &QProgressBar::valueChanged, [&](int w) {
            if (w > 0)
                chwile.push_back({w, postep->isVisible(),
                              QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor});
        });
    a.dialogi.wyczysc();
    QTest::mouseClick(Znajdz<QPushButton>(okno, "cmdSzukaj"), Qt::LeftButton);
    // The lambda writes to chwile by reference, so it must not stay connected to the shared
    // progress window after this test ends.
    QObject::disconnect(polaczenie);
    // January and February are named as missing; the bar stands at each month gone through, the window shown
    // again after each message and the wait cursor on.
    EXPECT_EQ(a.dialogi.komunikaty().size(), 2);
    ASSERT_EQ(chwile.size(), 3u);
    for (std::size_t i = 0; i < chwile.size(); ++i) {
        // A month is worth 100 steps: January to March give 100, 200 and 300 out of the 1200 of a
        // full year.
        EXPECT_EQ(chwile[i].wartosc, static_cast<int>(i + 1) * 100);
        EXPECT_TRUE(chwile[i].widoczny) << i;
        EXPECT_TRUE(chwile[i].oczekiwanie) << i;
    }
    EXPECT_EQ(postep->pasek()->maximum(), 1200);
    EXPECT_FALSE(postep->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Znajdz<QTableView>(okno, "MSFlexGrid1")->model()->rowCount(), 2);
    EXPECT_EQ(Etykieta(okno, "LbPrzychod"), QStringLiteral("123,00"));
}

TEST(frmPodgladKosztowWspolnych, KsiegaInnegoMiesiacaOdmawia) {
    Analizy a;
    // The book window open on the working month: its figures and its box.
    auto* ksiega = a.okna.otworz<frmKsiegaPR>(QStringLiteral("frmKsiegaPR"));
    ASSERT_TRUE(WpisWMenu(*ksiega->findChild<QMenuBar*>(), QStringLiteral("mnuWykazKosztowWspolnych"))->isEnabled());
    WpisWMenu(*ksiega->findChild<QMenuBar*>(), QStringLiteral("mnuWykazKosztowWspolnych"))->trigger();
    auto* okno = a.okna.otwarte(QStringLiteral("frmPodgladKosztowWspolnych"));
    ASSERT_NE(okno, nullptr);
    a.obejrzyj(okno, "frmPodgladKosztowWspolnych");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtWskaznikProporcji")->text(), QStringLiteral("0,9"));
    // Entry 2 has 120,00 in field 25, taxed at 5%: 120 x 0.05 = 6.
    EXPECT_EQ(Etykieta(okno, "lbVatWspolny"), QStringLiteral("6"));
    EXPECT_EQ(Etykieta(okno, "LbWartoscZmiejszeniaVAT"), QStringLiteral("01"));
    a.dialogi.wyczysc();
    Znajdz<QPushButton>(okno, "cmdZapisMiesiecznychKosztowWspolnych")->click();
    EXPECT_TRUE(a.dialogi.pokazano(QStringLiteral("Zapisane ")));
    okno->close();

    // The working date moved on to April while the book shows March.
    a.stan.data.DataListy = QStringLiteral("15-04-2021");
    // An April book exists too, so the refusal comes from the two months differing and not from a
    // file that is not there.
    a.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2104.dta"),
                         BajtyKsiegi({WpisTestowy(1, {{2, "01"}, {3, "FV/1"}, {4, "Energia SA"}, {13, "10,00"}, {36, "1"}})}, 44));
    a.dialogi.wyczysc();
    a.okna.otworz(QStringLiteral("frmPodgladKosztowWspolnych"));
    EXPECT_TRUE(a.dialogi.pokazano(QStringLiteral("Marzec 2021")));
    EXPECT_TRUE(a.dialogi.pokazano(QStringLiteral("Kwiecień 2021")));
}

// The month's actual indicator is the single-precision rounding of (revenue - exempt) / revenue, shown in
// its own digits: (1816,87 - 67,00) / 1816,87 gives 0,96.
TEST(frmPodgladKosztowWspolnych, WskaznikRzeczywistyMiesiacaJakLiczba) {
    Analizy a;
    a.stan.data.DataListy = QStringLiteral("30-11-2021");
    a.stan.data.DataListyOdwrocona = QStringLiteral("20211130");
    // The sale carries the revenue and, in field 23, its exempt part. Only the purchase has field
    // 36 set, so the list holds that one entry and its sum row.
    a.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2111.dta"),
                         BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {3, "FV 11/2021"}, {4, "Sklep Oaza"}, {7, "1816,87"}, {23, "67,00"}}),
                                      WpisTestowy(2, {{2, "09"}, {3, "FV/9"}, {4, "Energia SA"}, {13, "120,00"}, {25, "120,00"}, {36, "1"}})},
                                     44));
    auto* ksiega = a.okna.otworz<frmKsiegaPR>(QStringLiteral("frmKsiegaPR"));
    ASSERT_NE(ksiega, nullptr);
    ksiega->show();
    QApplication::processEvents();
    KliknijWMenu(ksiega->findChild<QMenuBar*>(), QStringLiteral("mnuWykazKosztowWspolnych"));
    auto* okno = a.okna.otwarte(QStringLiteral("frmPodgladKosztowWspolnych"));
    ASSERT_NE(okno, nullptr);
    a.obejrzyj(okno, "frmPodgladKosztowWspolnychListopad");
    EXPECT_EQ(Znajdz<QTableView>(okno, "MSFlexGrid1")->model()->rowCount(), 2);  // the entry and "Razem"
    EXPECT_EQ(Etykieta(okno, "lbRzeczywistWskProp"), QStringLiteral("0,96"));
}

TEST(frmZestawienieKosztowWspolnych, WyliczeniePowrot) {
    Analizy a;
    // Revenue 1000 with 125 exempt gives (1000 - 125) / 1000 = 0,875, shown as 0,88. The 116 of
    // the eighth field is the correction amount expected in its box.
    a.folder.zapisz(QStringLiteral("FIRMA\\Koszty\\Koszt2021.dta"),
                    QStringLiteral("1,1000,125,100,50,962.5,0.95,116,0,0,\"\",\"\"\n"));
    auto* okno = a.okna.otworz(QStringLiteral("frmZestawienieKosztowWspolnych"));
    ASSERT_NE(okno, nullptr);
    Znajdz<QPushButton>(okno, "cmdWyliczWskaznik")->click();
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtRzWskaznikProporcji")->text(), QStringLiteral("0,88"));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtKwotaKorektyVATPR")->text(), QStringLiteral("116"));
    EXPECT_EQ(Etykieta(okno, "Label14"), QStringLiteral("Rożnica do naliczenia !"));
    a.obejrzyj(okno, "frmZestawienieKosztowWspolnych");
    Znajdz<QPushButton>(okno, "cmdPowrot")->click();
    // Work the click may have left in the queue is done before the next window is looked up.
    QApplication::processEvents();
    EXPECT_NE(a.okna.otwarte(QStringLiteral("frmPodgladKosztowWspolnych")), nullptr);
}
