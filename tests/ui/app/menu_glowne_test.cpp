/*
 * Checks the menu built from the table MenuGlowne and what its entries do to the window registry,
 * using probe windows in place of the real ones. A probe counts its constructions, so the tests
 * can tell a window that was loaded from one that was merely shown again. Windows are registered
 * first, then zbudujMenu builds the entries, then wybierz triggers them by name. The state field
 * OtwartyDokument links the tests on refusals: a stock editor sets it on loading and gives it back
 * on closing, and guarded entries refuse while it is set.
 */
#include "core/common/program.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/edytor_magazynowy.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {
// A window that counts its loads and remembers the deposit number it read when it loaded.
struct OknoProbne : QWidget {
    // The counter is a reference to the test's own number, so it outlives the window and adds up
    // over several loads. The deposit number is copied once here, so later changes of the state
    // don't show in odczytanyNumer.
    OknoProbne(int& ladowania, const AppState& stan) {
        ++ladowania;
        odczytanyNumer = stan.zadatek.NumerDokumentuPowiazanego;
    }
    QString odczytanyNumer;
};

// A stock editor that sets its mode when it loads.
struct EdytorProbny : EdytorMagazynowy {
    EdytorProbny(AppState& stan, StanDokumentu tryb) : EdytorMagazynowy(stan) { UstawOtwartyDokument(tryb); }
};

// No window registered: the tests register probe windows that count their loads.
struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.przedStartem = true}, OknaSrodowiska::Zadne) {}
    std::map<QString, int> ladowania;
    void dodajProbne(const QString& nazwa) {
        // The counter comes into being at the first load, and reading it for a window never loaded
        // gives 0. The name is captured by value because the factory runs long after the argument
        // is gone.
        okna.dodaj(nazwa, [this, nazwa] { return new OknoProbne(ladowania[nazwa], stan); });
    }
};

// Every window named in the menu table.
QSet<QString> OknaMenu() {
    QSet<QString> okna;
    for (const WpisMenu& w : MenuGlowne())
        if (!w.okno.isEmpty()) okna.insert(w.okno);
    return okna;
}
}  // namespace

TEST(MenuGlowne, KazdyWpisZPodpisemWeWlasciwymMiejscu) {
    // No window registered: every window entry is there, visible and disabled.
    Srodowisko s;
    s.zbudujMenu();
    // The menu bar holds the top-level entries in order; every submenu its children in order.
    std::map<QString, QList<QAction*>> dzieci;
    std::map<QString, QString> podpisy;
    int podmenu = 0, liscie = 0;
    for (const WpisMenu& w : MenuGlowne()) {
        // Entries are grouped under the name of their parent in table order, with the empty name
        // for the top level. These groups are compared with the real menus after the loop.
        QAction* a = s.wpis(w.nazwa);
        ASSERT_NE(a, nullptr) << w.nazwa.toStdString();
        EXPECT_EQ(a->text(), w.podpis) << w.nazwa.toStdString();
        EXPECT_TRUE(a->isVisible()) << w.nazwa.toStdString();
        dzieci[w.rodzic].append(a);
        if (w.rodzaj == RodzajWpisu::Podmenu) {
            ++podmenu;
            ASSERT_NE(a->menu(), nullptr) << w.nazwa.toStdString();
            EXPECT_EQ(a->menu()->title(), w.podpis);
            EXPECT_TRUE(a->isEnabled());
        } else {
            ++liscie;
            // Only the commands that need no window work then.
            static const QStringList kBezOkna = {"SkalaW",    "mnuKalkulator", "mnuRozpakowanieKontrolek", "mnuAPelna",
                                                 "mnuParagony", "mnuUtargi", "ArChRachunkow", "archFaktur",
                                                 "mnuMigracjazZKW", "mnuMigracjaKontrahentow"};
            // The comparison works both ways: the listed commands have to be enabled, and a leaf
            // outside the list has to be disabled.
            const bool czynny = kBezOkna.contains(w.nazwa);
            EXPECT_EQ(a->isEnabled(), czynny) << w.nazwa.toStdString();
        }
    }
    // The totals are fixed numbers, so adding or removing an entry in the table means changing
    // them here as well.
    EXPECT_EQ(podmenu, 18);
    EXPECT_EQ(liscie, 80);
    // The lists hold pointers, so equality means the same action objects in the same order, not
    // just equal captions.
    EXPECT_EQ(s.pasek.actions(), dzieci[QString()]);
    for (const WpisMenu& w : MenuGlowne()) {
        if (w.rodzaj == RodzajWpisu::Podmenu) {
            EXPECT_EQ(s.wpis(w.nazwa)->menu()->actions(), dzieci[w.nazwa]);
        }
    }
    // The access letters of a few entries, as the keyboard reaches them.
    EXPECT_EQ(QKeySequence::mnemonic(s.wpis(QStringLiteral("SkalaW"))->text()), QKeySequence(Qt::ALT | Qt::Key_K));
    EXPECT_EQ(QKeySequence::mnemonic(s.wpis(QStringLiteral("Pit5"))->text()), QKeySequence(Qt::ALT | Qt::Key_5));
}

TEST(MenuGlowne, ZarejestrowaneOknaIPoleceniaWlaczajaWpisy) {
    Srodowisko s;
    for (const QString& okno : OknaMenu()) s.dodajProbne(okno);
    PoleceniaMenu otoczenie;
    int wywolania = 0;
    // The four handlers share one counter, so the 1 expected after choosing "Czas" also shows that
    // no other handler ran along with it.
    for (const char* n : {"Data", "Czas", "Sciezka", "Drukarki"}) otoczenie[QString::fromLatin1(n)] = [&] { ++wywolania; };
    s.zbudujMenu(otoczenie);
    for (const char* n : {"Data", "Czas", "Sciezka", "Drukarki", "mnuNowyZadatek", "mnuEwidencjaZaliczek",
                          "InstalacjaGrup", "wybór", "Serwis", "mnuProdukcja", "Platnik", "mnuAPelna", "mnuMigracjazZKW"})
        EXPECT_TRUE(s.wpis(QString::fromUtf8(n))->isEnabled()) << n;
    // Commands of later parts of the system stay disabled until their handlers exist.
    for (const char* n : {"zInternetu"}) EXPECT_FALSE(s.wpis(QString::fromUtf8(n))->isEnabled()) << n;
    s.wybierz(QStringLiteral("Czas"));
    EXPECT_EQ(wywolania, 1);
    // With no editor open, every window entry opens its window.
    for (const WpisMenu& w : MenuGlowne())
        if (w.rodzaj == RodzajWpisu::Okno) s.wybierz(w.nazwa);
    for (const QString& okno : OknaMenu()) {
        // The loop above chooses entries of the kind Okno, so these three windows are not held to
        // a single load. For the rest the count stays at 1 even when two entries share a window,
        // because the second finds it open.
        if (okno != u"frmZaliczka" && okno != u"frmEwidencjaZaliczek" && okno != u"frmGrupyTowarowe") {
            EXPECT_EQ(s.ladowania[okno], 1) << okno.toStdString();
        }
    }
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(MenuGlowne, OknoOtwieraneDwaRazyLadujeSieRazAPoZamknieciuOdNowa) {
    Srodowisko s;
    s.dodajProbne(QStringLiteral("frmKlienci"));
    s.zbudujMenu();
    s.wybierz(QStringLiteral("Rachunek"));
    QWidget* pierwsze = s.okna.otwarte(QStringLiteral("frmKlienci"));
    ASSERT_NE(pierwsze, nullptr);
    EXPECT_TRUE(pierwsze->isVisible());
    EXPECT_EQ(pierwsze->parentWidget(), nullptr);
    EXPECT_FALSE(pierwsze->isModal());
    // Klient and Rachunek are different entries for the same window, so neither may load it again
    // while it is open.
    s.wybierz(QStringLiteral("Klient"));
    s.wybierz(QStringLiteral("Rachunek"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 1);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), pierwsze);

    // Hidden is still open: shown again without a new load.
    pierwsze->hide();
    s.wybierz(QStringLiteral("Rachunek"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 1);
    EXPECT_TRUE(pierwsze->isVisible());

    // QPointer turns null when the widget is destroyed, which a plain pointer couldn't show.
    QPointer<QWidget> stare = pierwsze;
    EXPECT_TRUE(pierwsze->close());
    // The registry forgets the window at the close, before the widget itself is deleted, so the
    // next choice loads a new one while the old one still exists.
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    s.wybierz(QStringLiteral("Rachunek"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 2);
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    // No event loop runs in the test, so the deferred deletion has to be sent by hand. The last
    // check then makes sure that the late end of the old widget doesn't remove the new one from
    // the registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stare.isNull());
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
}

TEST(MenuGlowne, OdmowaNieOtwieraINieZmieniaTrybu) {
    Srodowisko s;
    s.dodajProbne(QStringLiteral("frmKlienci"));
    s.dodajProbne(QStringLiteral("frmKontrahenci"));
    s.dodajProbne(QStringLiteral("frmTowary"));
    s.zbudujMenu();
    // The mode is set by hand, with no editor window behind it: refusal depends on the state
    // alone. In this mode Klient is still let through while kontrahent is not.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdParagon;
    s.wybierz(QStringLiteral("Klient"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 1);
    // The second round shows that a refusal leaves nothing behind: the same entry is refused
    // again, with one more message each time.
    for (int i = 0; i < 2; ++i) {
        s.wybierz(QStringLiteral("kontrahent"));
        EXPECT_EQ(s.dialogi.zapis().size(), std::size_t(i + 1));
        EXPECT_EQ(s.dialogi.zapis().back().tytul, QStringLiteral("Uwaga - otwarte paragon do wydruku  !"));
    }
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKontrahenci")], 0);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKontrahenci")), nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdParagon);

    // The unguarded sales entry opens the customer list in every mode.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdWyborTowaru;
    // The list has to be closed first, because choosing an entry for an open window wouldn't raise
    // the load count. Klient is then refused and Rachunek brings the count from 1 to 2.
    s.okna.otwarte(QStringLiteral("frmKlienci"))->close();
    s.dialogi.wyczysc();
    s.wybierz(QStringLiteral("Klient"));
    EXPECT_EQ(s.dialogi.zapis().size(), 1u);
    s.wybierz(QStringLiteral("Rachunek"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 2);
}

TEST(MenuGlowne, ZamkniecieEdytoraMagazynowegoZwalniaTryb) {
    Srodowisko s;
    s.okna.dodaj(QStringLiteral("frmTowary"),
                 [&] { return new EdytorProbny(s.stan, StanDokumentu::sdWyborTowaru); });
    s.dodajProbne(QStringLiteral("frmKlienci"));
    s.zbudujMenu();
    s.wybierz(QStringLiteral("wybór"));
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWyborTowaru);
    s.wybierz(QStringLiteral("Klient"));
    // The mode set by the editor's constructor is what stops this entry, so the probe was not
    // loaded at all.
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 0);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("kontynuować Sprzedaz Fakturową!")));
    // Choosing the goods list again with it open only brings it to the front.
    QWidget* towary = s.okna.otwarte(QStringLiteral("frmTowary"));
    s.wybierz(QStringLiteral("wybór"));
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmTowary")), towary);

    // The close box: a spontaneous close event from the window system.
    QCloseEvent zamkniecie;
    QApplication::sendEvent(towary, &zamkniecie);
    // The mode is checked between the event and close(), which ties its release to the handling of
    // the close event.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    towary->close();
    s.wybierz(QStringLiteral("Klient"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmKlienci")], 1);
}

TEST(MenuGlowne, NowyZadatekPrzyOtwartymOknieNieLadujeGoPonownie) {
    Srodowisko s;
    // The folder doesn't exist, so the deposit file can't be found: the command reports it and the
    // numbering starts at 1.
    s.stan.firma.SciezkaProgramu = QStringLiteral("/nieistniejacy-folder-torvan");
    s.stan.data.DataListy = QStringLiteral("01-02-2026");
    OknoProbne* zaliczka = nullptr;
    int ladowania = 0;
    // The factory also keeps the pointer it returns, so the test can read what the window saw when
    // it loaded.
    s.okna.dodaj(QStringLiteral("frmZaliczka"), [&] { return zaliczka = new OknoProbne(ladowania, s.stan); });
    s.dodajProbne(QStringLiteral("frmEwidencjaZaliczek"));
    s.zbudujMenu();
    s.wybierz(QStringLiteral("mnuNowyZadatek"));
    EXPECT_EQ(ladowania, 1);
    EXPECT_EQ(zaliczka->odczytanyNumer, QStringLiteral("1"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak Zbioru zaliczki.dta ")));
    // The 7 makes the second choice visible: without it a number left at 1 would look the same as
    // one set again.
    s.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("7");
    s.wybierz(QStringLiteral("mnuNowyZadatek"));
    EXPECT_EQ(ladowania, 1);
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, QStringLiteral("1"));  // set again...
    EXPECT_EQ(zaliczka->odczytanyNumer, QStringLiteral("1"));                 // ...but not read again

    // Starts from a value other than 0, so the reset made by the entry can be seen.
    s.stan.zadatek.TrybZadatku = 3;
    s.wybierz(QStringLiteral("mnuEwidencjaZaliczek"));
    EXPECT_EQ(s.ladowania[QStringLiteral("frmEwidencjaZaliczek")], 1);
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
}

TEST(MenuGlowne, BladPrzyOtwieraniuGrupTowarowychJestPomijany) {
    Srodowisko s;
    // The return type has to be written out, since a body that just throws would be deduced as
    // void and not fit a factory of widgets.
    s.okna.dodaj(QStringLiteral("frmGrupyTowarowe"), []() -> QWidget* { throw std::runtime_error("brak"); });
    s.zbudujMenu();
    // The exception has to stop inside the menu command, and the empty log shows that it is
    // dropped without a message.
    EXPECT_NO_THROW(s.wybierz(QStringLiteral("InstalacjaGrup")));
    EXPECT_TRUE(s.dialogi.zapis().empty());
}
