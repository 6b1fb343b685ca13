/*
 * Drives the PIT-5 window through its own widgets and checks the boxes, the messages, the files
 * written and the print jobs. Each test builds its own environment, opens the window from the main
 * menu, works on controls found by object name and reads the result back. The environment records
 * messages in dialogi and printing in wydruk, so a check that no message came has to clear the
 * record after the earlier steps. The window opens on the month before the working date:
 * 15-04-2024 gives 03/2024.
 */
#include "core/common/app_state.h"
#include "core/taxes/pit5.h"
#include "support/pit5_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/taxes/frm_historia_pit5.h"
#include "ui/taxes/frm_pit5.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {
struct Srodowisko : SrodowiskoOkien {
    explicit Srodowisko(const char* data = "15-04-2024") : SrodowiskoOkien({.dataListy = data}) {
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Kowalski");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        stan.firma.SkrotFirmyWybranej = stan.firma.SkrotFirmy;
        // The owner, the chosen firm and the PIT-5 settings are all in place before the menu is
        // built, so a window opened from it starts with them.
        ZapiszUstawieniaPIT5(folder);
        zbudujMenu();
    }
    // The cast gives null when zMenu returns null or a window of another class, so the tests
    // assert the result before they use it.
    frmPIT5* otworz() { return qobject_cast<frmPIT5*>(zMenu(QStringLiteral("Pit5"), QStringLiteral("frmPIT5"))); }
};

QLineEdit* Pole(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa); }
QString Tekst(QWidget* o, const char* nazwa) { return Pole(o, nazwa)->text(); }
QString Etykieta(QWidget* o, const char* nazwa) { return Znajdz<QLabel>(o, nazwa)->text(); }
}  // namespace

// January is the edge case of the step back by one month: from 15-01-2024 both parts change, to
// month 12 and year 2023.
TEST(frmPIT5, OtwieraSieZMenuNaMiesiacuPrzedDataPracy) {
    Srodowisko s("15-01-2024");
    EXPECT_TRUE(s.wpis(QStringLiteral("Pit5"))->isEnabled());
    frmPIT5* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Pit5 -Ver.15"));
    EXPECT_EQ(Tekst(o, "txtMM"), QStringLiteral("12"));
    EXPECT_EQ(Tekst(o, "txtROK"), QStringLiteral("2023"));
    EXPECT_EQ(Tekst(o, "txtKraj"), QStringLiteral("POLSKA"));
    EXPECT_EQ(Tekst(o, "txtSkrot1"), QStringLiteral("FIRMA"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option2")->isChecked());
    // The whole list is compared, so the first opening must give this one message and no other.
    // The trailing space is part of the text.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie odnaleziono zapisu danych sprawdz dane i Zapisz ")});
    EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdArkuszWpłatZusIPodatków")->isEnabled());
    o->close();
    QApplication::processEvents();
    // Without this the message of the first opening would still be on record and would fail the
    // check that the second opening is silent.
    s.dialogi.wyczysc();
    ASSERT_NE(s.otworz(), nullptr);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(frmPIT5, WyliczZapiszIWczytajMiesiac) {
    Srodowisko s;
    frmPIT5* o = s.otworz();
    ASSERT_NE(o, nullptr);
    OknoPIT5 dane = OknoTestowePIT5();
    // The firm's short name also appears in the path of the payments file read below,
    // wplatyFIRMA2024.dta.
    dane.txtSkrot1 = QStringLiteral("FIRMA");
    o->pokaz(dane);
    Kliknij(Znajdz<QPushButton>(o, "cmdWylicz"));
    EXPECT_EQ(Tekst(o, "txtPodatekNaliczonyOd01"), QStringLiteral("12423"));
    EXPECT_EQ(Tekst(o, "txtZaliczkaMiesieczna"), QStringLiteral("2423"));
    EXPECT_EQ(Etykieta(o, "lbKwotaNadwyzki"), QStringLiteral("0"));
    EXPECT_EQ(Etykieta(o, "lbRazemDochod"), QStringLiteral("100000"));
    Kliknij(Znajdz<QPushButton>(o, "cmdZapisz"));
    EXPECT_EQ(Etykieta(o, "Label41"), QStringLiteral("Zapisane ! "));
    // Taken after the calculation and the save, so it holds the computed figures as well as the
    // typed ones and can serve as the expected result of the load.
    const OknoPIT5 zapisane = o->zbierz();
    // The leading line break ties the match to the start of a row, so a row of month 13 or 23
    // could not pass for month 3. The advance is the fifth field, after three empty ones.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Pit5\\wplatyFIRMA2024.dta")).contains(QStringLiteral("\r\n3,,,,2423,")));

    // Other figures typed, the other option chosen: the load gives the month back and keeps the option.
    Pole(o, "txtPrzychod1")->setText(QStringLiteral("1"));
    Pole(o, "txtZaliczkaMiesieczna")->setText(QStringLiteral("7"));
    Pole(o, "txtSkrot1")->setText(QStringLiteral("INNA"));
    Znajdz<QRadioButton>(o, "Option1")->setChecked(true);
    Kliknij(Znajdz<QPushButton>(o, "CmdZeZbioru"));
    // The load restores the month's figures, 1 and 7 being overwritten, but leaves the short name
    // and the tax option as the user last set them. Only those two differ from the saved snapshot.
    OknoPIT5 oczekiwane = zapisane;
    oczekiwane.txtSkrot1 = QStringLiteral("INNA");
    oczekiwane.Option1 = true;
    EXPECT_EQ(o->zbierz(), oczekiwane);

    // The history shows the saved month as the window computed it.
    Kliknij(Znajdz<QPushButton>(o, "cmdHistoriaPit5"));
    auto* h = qobject_cast<frmHistoriaPIT5*>(s.okna.otwarte(QStringLiteral("frmHistoriaPIT5")));
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->model().rowCount(), 1);
    // The history shows the month in two digits, although the payments file holds it as a plain 3.
    EXPECT_EQ(h->model().item(0, 0)->text(), QStringLiteral("03"));
    EXPECT_EQ(h->model().item(0, 15)->text(), QStringLiteral("12423"));
    EXPECT_EQ(h->model().item(0, 16)->text(), QStringLiteral("2423"));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Historia Pit 5 dla Kowalski Jan za rok 2024"));
}

TEST(frmPIT5, ArkuszDostajeOkresIPolaSkladek) {
    Srodowisko s;
    frmPIT5* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The object is taken once, before the edits, and still follows them: okres() reads the month
    // box at each call, so typing 13 leaves it without a period. Writing the contributions works
    // even then.
    const OknoPIT5DlaArkusza a = o->dlaArkusza();
    ASSERT_TRUE(a.okres());
    EXPECT_EQ(a.okres()->mmrrrr(), QStringLiteral("032024"));
    Pole(o, "txtMM")->setText(QStringLiteral("13"));
    EXPECT_FALSE(a.okres());
    a.wpiszSkladki(QStringLiteral("100"), QStringLiteral("200,5"), QStringLiteral("30"));
    EXPECT_EQ(Tekst(o, "txtSumaZaliczek"), QStringLiteral("100"));
    EXPECT_EQ(Tekst(o, "txtSkladkiZUS"), QStringLiteral("200,5"));
    EXPECT_EQ(Tekst(o, "txtSkladkiNFZ"), QStringLiteral("30"));
}

TEST(frmPIT5, ZapiszDaneZLiniowymOtwieraSieZLiniowym) {
    Srodowisko s;
    frmPIT5* o = s.otworz();
    ASSERT_NE(o, nullptr);
    Znajdz<QRadioButton>(o, "Option1")->setChecked(true);
    Pole(o, "txtNazwaF2")->setText(QStringLiteral("Hurtownia"));
    // This button keeps the option and the business names for the next opening but does not save
    // the month, which is why the load further down finds no file for the period.
    Kliknij(Znajdz<QPushButton>(o, "cmdZapiszDane"));
    EXPECT_EQ(Etykieta(o, "Label41"), QStringLiteral("Zapisane ! "));
    o->close();
    QApplication::processEvents();
    s.dialogi.wyczysc();
    frmPIT5* drugie = s.otworz();
    ASSERT_NE(drugie, nullptr);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_TRUE(Znajdz<QRadioButton>(drugie, "Option1")->isChecked());
    EXPECT_EQ(Tekst(drugie, "txtNazwaF2"), QStringLiteral("Hurtownia"));
    // A month that was never saved: the information message and no box changes.
    const OknoPIT5 przed = drugie->zbierz();
    Kliknij(Znajdz<QPushButton>(drugie, "CmdZeZbioru"));
    EXPECT_EQ(drugie->zbierz(), przed);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak zbioru z tego okresu")));
}

// A screen reader reads the sums as the figures they show, with their captions as their descriptions.
TEST(frmPIT5, SumyCzytaneJakoKwotaZPodpisemWOpisie) {
    Srodowisko s;
    frmPIT5* o = s.otworz();
    ASSERT_NE(o, nullptr);
    OknoPIT5 dane = OknoTestowePIT5();
    dane.txtSkrot1 = QStringLiteral("FIRMA");
    o->pokaz(dane);
    Kliknij(Znajdz<QPushButton>(o, "cmdWylicz"));
    for (const auto& [nazwa, wartosc, podpis] : {std::tuple{"lbRazemDochod", "100000", "Razem dochód"},
                                                 std::tuple{"lbKwotaNadwyzki", "0", "Kwota zapłaconej nadwyżki"}}) {
        // Qt owns the interface and keeps it in its own cache, so the test must not delete it. The
        // expected texts go through fromUtf8 because the captions hold Polish letters.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Znajdz<QLabel>(o, nazwa));
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(wartosc)) << nazwa;
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(podpis)) << nazwa;
    }
}

// "&Drukuj PIT5" with the widest amounts its columns hold prints the three sheets whole; a revenue too wide
// for the form is said before the first sheet, and nothing is printed.
TEST(frmPIT5, DrukujNajszerszeKwotyLubNicZKomunikatem) {
    const struct {
        const char* opis;
        std::vector<std::pair<const char*, const char*>> pola;
        bool drukuje;
    } przypadki[] = {
        {"revenue of ten million less a grosz, contributions of a million less a grosz",
         {{"txtPrzychod1", "9999999,99"}, {"txtKoszty1", "0"}, {"txtSkladkiZUS", "999999,99"},
          {"txtSkladkiNFZ", "999999,99"}, {"txtSumaZaliczek", "999999,99"}},
         true},
        {"revenue of a hundred billion", {{"txtPrzychod1", "99999999999999"}}, false},
    };
    for (const auto& p : przypadki) {
        // A new environment for each case starts the job count, the printed lines and the messages
        // from nothing, so the successful case cannot leak into the refused one.
        Srodowisko s;
        frmPIT5* o = s.otworz();
        ASSERT_NE(o, nullptr);
        o->pokaz(OknoTestowePIT5());
        s.dialogi.wyczysc();
        for (const auto& [nazwa, tekst] : p.pola) {
            WpiszWPole(Pole(o, nazwa), QString::fromUtf8(tekst));
        }
        KliknijPrzycisk(o, "cmdDrukuj");
        // Only the messages about width are kept, because printing may also show others, such as
        // the question about turning to page 2.
        const QStringList za = s.dialogi.komunikaty().filter(QStringLiteral("nie mieści się na formularzu"));
        if (p.drukuje) {
            EXPECT_EQ(s.wydruk.zadania, 3) << p.opis;
            EXPECT_TRUE(za.isEmpty()) << za.join(u'|').toStdString();
            EXPECT_EQ(s.wydruk.zaSzerokie, QStringList{}) << p.opis;
            EXPECT_TRUE(s.wydruk.Przyjety()) << p.opis;
            // A job count of 3 would not reveal a shortened amount, so the widest revenue is also
            // looked for in full among the printed lines.
            EXPECT_FALSE(s.wydruk.linie.filter(QStringLiteral("9999999,99")).isEmpty()) << p.opis;
        } else {
            EXPECT_EQ(s.wydruk.zadania, 0) << p.opis;
            EXPECT_EQ(za.size(), 1) << s.dialogi.komunikaty().join(u'|').toStdString();
            // The question about page 2 belongs between the sheets. Its absence shows that the
            // refusal came before printing began, not after the first sheet.
            EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("Czy zmieniłes na 2 stronę Pit5!"))) << p.opis;
        }
    }
}
