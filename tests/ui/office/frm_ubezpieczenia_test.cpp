// The policy window: the order of entry, the mouse, the search, save and split through its controls.
#include "core/office/okno_polisy.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/office/frm_ubezpieczenia.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The three policies of the fixture in the firm's folder, before the window opens.
struct PolisyFirmy : SrodowiskoTestowe {
    // The base classes are built before the members, so the policy file lies in the folder by the
    // time okno is constructed from stan and uslugi. On the way out okno goes first, while what it
    // uses still lives.
    PolisyFirmy() : SrodowiskoTestowe({.dataListy = "01-03-2024"}) {
        QFile f(SciezkaFixture("polisy/klientU.dta"));
        f.open(QIODevice::ReadOnly);
        folder.zapiszBajty("FIRMA\\Ubezpieczenia\\klientU.dta", f.readAll());
    }
};

struct OknoPolis : ::testing::Test, PolisyFirmy {
    OknoPolis() {
        okno.show();
        // Without an active window QApplication::focusWidget() gives null and fokus() has nothing
        // to report; processEvents() lets the activation take effect.
        okno.activateWindow();
        QApplication::processEvents();
    }
    // In an editable combo box the focus is held by the inner line edit, which does not carry the
    // box's name. The combo is returned instead, so the result can be compared with control names.
    QWidget* fokus() const {
        QWidget* f = QApplication::focusWidget();
        if (f && qobject_cast<QComboBox*>(f->parentWidget())) return f->parentWidget();
        return f;
    }
    // Sends a press without a release, so a test sees what the press alone does.
    void nacisnij(const char* nazwa, Qt::MouseButton przycisk) {
        auto* w = Znajdz<QWidget>(okno, nazwa);
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), przycisk, przycisk,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
    // Types key by key, so key handlers run, which setText() would skip. The first character
    // replaces the selected old text; an empty tekst sends no key and leaves the old text
    // standing.
    void wpisz(QLineEdit* p, const QString& tekst) {
        p->setFocus();
        p->selectAll();
        for (const QChar c : tekst) Klawisz(p, 0, QString(c));
    }
    frmUbezpieczenia okno{stan, uslugi};
};

}  // namespace

TEST_F(OknoPolis, EnterPrzechodziWKolejnosciWprowadzania) {
    for (const KrokWprowadzaniaPolisy& k : KolejnoscWprowadzaniaPolisy()) {
        auto* w = Znajdz<QWidget>(okno, k.nazwa);
        // The focus is set anew for each step, so one wrong transition does not spoil the checks
        // after it.
        w->setFocus();
        const QString przed = okno.stanOkna().tekst(QString::fromUtf8(k.nazwa));
        Nacisnij(Qt::Key_Return);
        // An empty nastepny marks a box that Enter does not leave: the focus must stay on k.nazwa.
        const QString nastepny = QString::fromUtf8(k.nastepny);
        EXPECT_EQ(fokus()->objectName(), nastepny.isEmpty() ? QString::fromUtf8(k.nazwa) : nastepny) << k.nazwa;
        EXPECT_EQ(okno.stanOkna().tekst(QString::fromUtf8(k.nazwa)), przed) << k.nazwa;
        // Where Enter lands on a line edit, its whole text must be selected, so the next key
        // replaces it. A combo box is passed over, since fokus() returns the combo and the cast
        // gives null.
        if (auto* p = qobject_cast<QLineEdit*>(fokus()); p && !nastepny.isEmpty()) {
            EXPECT_EQ(p->selectedText(), p->text()) << k.nastepny;
        }
    }
}

TEST_F(OknoPolis, NacisniecieMyszyZaznaczaCalyTekst) {
    nacisnij("txtMarka", Qt::RightButton);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtMarka")->selectedText(), "Marka");
    nacisnij("txtNrDomuU", Qt::LeftButton);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNrDomuU")->selectedText(), "");
    nacisnij("txtDataRozpoczecia", Qt::LeftButton);
    EXPECT_TRUE(Znajdz<QCalendarWidget>(okno, "MonthView1")->isVisible());
    Znajdz<QCalendarWidget>(okno, "MonthView1")->setSelectedDate(QDate(2024, 3, 15));
    // setSelectedDate() does not emit clicked(), so the handler is called by hand. A policy from
    // 15-03-2024 runs a year less a day, to 14-03-2025.
    okno.MonthView1_DateClick(QDate(2024, 3, 15));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtDataZakonczenia")->text(), "14-03-2025");
    EXPECT_FALSE(Znajdz<QCalendarWidget>(okno, "MonthView1")->isVisible());
    EXPECT_EQ(fokus()->objectName(), "txtDataZakonczenia");
}

// The policy holder typed into the search box and Enter: the policy is shown.
TEST_F(OknoPolis, EnterWWyszukaniuPokazujePolise) {
    auto* szukaj = Znajdz<QComboBox>(okno, "cmbWyszukaj");
    ASSERT_EQ(szukaj->count(), 3);
    WpiszWPole(szukaj, szukaj->itemText(1));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNazwiskoU")->text(), "Nowak");
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbFirma")->currentText(), "PZU");
}

TEST_F(OknoPolis, WyszukanieZmianaIZapisPrzezKontrolki) {
    auto* szukaj = Znajdz<QComboBox>(okno, "cmbWyszukaj");
    ASSERT_EQ(szukaj->count(), 3);
    szukaj->setCurrentIndex(1);
    Kliknij(Znajdz<QPushButton>(okno, "cmdWyszukaj"));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNazwiskoU")->text(), "Nowak");
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbFirma")->currentText(), "PZU");
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbPrzetreminowana")->text(), "Przeterminowana!");
    EXPECT_EQ(Znajdz<QCheckBox>(okno, "chkGSU")->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(Znajdz<QRadioButton>(okno, "optZaswiadczenieT")->isChecked());
    EXPECT_TRUE(Znajdz<QRadioButton>(okno, "OptStaly")->isChecked());

    // the premium split from the count box, then a paid tick
    wpisz(Znajdz<QLineEdit>(okno, "txtKwotaSkladki"), "1000");
    auto* raty = Znajdz<QLineEdit>(okno, "txtIloscRat");
    wpisz(raty, "3");
    // With three instalments 1000 / 3 gives 333,33 each. Ticking the first as paid leaves 1000 -
    // 333,33 = 666,67, so the odd grosz stays in the amount still to pay.
    Klawisz(raty, Qt::Key_Return);
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtKwota3Raty")->text(), "333,33");
    Kliknij(Znajdz<QCheckBox>(okno, "chkRata1"));
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbZaplacona")->text(), "333,33");
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbDoZaplaty")->text(), "666,67");

    Kliknij(Znajdz<QPushButton>(okno, "cmdZapiszZmiany"));
    EXPECT_EQ(dialogi.komunikaty().last(), "Zmiany zostały wprowadzone");
    // The raw bytes are checked, not the window: texts stand in quotes, the number 0 without them,
    // and lines end in CR LF.
    EXPECT_TRUE(folder.czytaj("FIRMA\\Ubezpieczenia\\klientU.dta").contains("\"333,33\"\r\n0\r\n\"data\""));

    // "Nowy" clears the boxes for the next client
    Kliknij(Znajdz<QRadioButton>(okno, "OptNowy"));
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtNazwiskoU")->text(), "Nazwisko");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtKwotaSkladki")->text(), "0");
}

// "&Drukuj polise" of the insurer's policy: the holder's address line with the widest street that leaves
// the house number on the form is printed whole; a longer street would push the number past the form's right
// edge, so that is said and nothing is printed.
TEST_F(OknoPolis, DrukujPoliseNumerDomuCalyLubNic) {
    // With " 123/45" added, 7 characters, the address line is 59 characters long in the first case
    // and 63 in the second.
    const struct {
        int ulica;  // the street's length
        bool drukuje;
    } przypadki[] = {{52, true}, {56, false}};
    for (const auto& p : przypadki) {
        // The window and the print recorder serve both rounds, so the policy is loaded afresh, the
        // messages are cleared and the job count is compared with the one taken before the click.
        auto* szukaj = Znajdz<QComboBox>(okno, "cmbWyszukaj");
        ASSERT_EQ(szukaj->count(), 3);
        WpiszWPole(szukaj, szukaj->itemText(0));
        Nacisnij(Qt::Key_Return);
        ASSERT_EQ(Znajdz<QComboBox>(okno, "cmbFirma")->currentText(), "SAMOPOMOC");
        const QString ulica = QString(p.ulica, u'U');
        for (const auto& [nazwa, tekst] : {std::pair{"txtPeselU", QStringLiteral("80010112345")}, {"txtUlicaU", ulica},
                                           {"txtNrDomuU", QStringLiteral("123")}, {"txtLokalU", QStringLiteral("45")}}) {
            WpiszWPole(Znajdz<QLineEdit>(okno, nazwa), tekst);
        }
        dialogi.wyczysc();
        const int zadania = wydruk.zadania;
        KliknijPrzycisk(okno, "cmdDrukujPolise");
        const QStringList za = dialogi.komunikaty().filter("nie mieści się na formularzu");
        EXPECT_EQ(wydruk.zadania, zadania + 1) << p.ulica;  // the document is ended either way
        EXPECT_EQ(wydruk.Przyjety(), p.drukuje) << p.ulica;
        if (p.drukuje) {
            EXPECT_TRUE(za.isEmpty()) << za.join(u'|').toStdString();
            EXPECT_EQ(wydruk.linie.filter(ulica + " 123/45").size(), 1) << p.ulica;
        } else {
            // The message names the value that did not fit, the house number, not the long street
            // that pushed it out.
            EXPECT_EQ(za, QStringList{"Wartość 123 nie mieści się na formularzu - wydruk nie został wykonany !"});
        }
        wydruk.ucieta.clear();
    }
}
