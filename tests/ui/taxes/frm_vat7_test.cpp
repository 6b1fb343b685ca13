/*
 * Drives the VAT-7 window from the main menu and checks its starting state, its captions, the
 * calculation, saving and loading, and the printout. Each test builds an environment whose working
 * date, payer kind, firm and VAT rates decide what the window shows at opening. Answers to prompts
 * are queued in dialogi before the click that asks for them, while messages and printed lines are
 * recorded and read afterwards. The period is the month before the working date, so the default
 * 15-10-2024 opens 09/2024, and the save, the load and the JPK file name all use that period.
 */
#include "core/common/app_state.h"
#include "support/ui/okna_testowe.h"
#include "core/taxes/deklaracja_vat7.h"
#include "ui/taxes/frm_vat7.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// The firm and the rates the window shows, with the VAT-7 window opened from the main menu.
struct Srodowisko : SrodowiskoOkien {
    // The two arguments are what the opening tests vary: the working date decides the period, and
    // the payer kind decides between Option7 and Option8.
    explicit Srodowisko(const QString& dataListy = QStringLiteral("15-10-2024"), const QString& rodzaj = QStringLiteral("F"))
        : SrodowiskoOkien({.dataListy = dataListy}) {
        // The order matters, because the window puts the rates by position under LabelA, LabelB,
        // LabelC, LabelD and LabelG. The last one is the text "zw", not a number.
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                                    QStringLiteral("zw")};
        stan.firma.KodUrzeduSkarbowego = QStringLiteral("1208");
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Jan");
        stan.wlasna.NipFirmy = QStringLiteral("725-100-20-30");
        stan.wlasna.RodzajPlatnika = rodzaj;
        // The state is filled in first and the menu built last, so the window opened from it sees
        // the firm, the rates and the payer kind.
        zbudujMenu();
    }
    frmVAT7* otworz() { return qobject_cast<frmVAT7*>(zMenu(QStringLiteral("mnuVAT7"), QStringLiteral("frmVAT7"))); }
};

QString Tekst(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa)->text(); }
QString Etykieta(QWidget* o, const char* nazwa) { return Znajdz<QLabel>(o, nazwa)->text(); }
bool Wybrana(QWidget* o, const char* nazwa) { return Znajdz<QRadioButton>(o, nazwa)->isChecked(); }
}  // namespace

TEST(frmVAT7, OtwieraSieNaMiesiacuPrzedDataPracy) {
    struct Przypadek {
        const char* dataListy;
        const char* rodzaj;
        const char* mm;
        const char* rrrr;
        bool osobaFizyczna;
    };
    const Przypadek przypadki[] = {
        {"15-01-2025", "F", "12", "2024", true},   // January opens December of the year before
        {"10-10-2024", "", "09", "2024", false},   // the month always in two digits; no payer kind
        {"03-11-2024", "P", "10", "2024", false},  // any kind but "F" is not a natural person
    };
    for (const Przypadek& p : przypadki) {
        // The date and the payer kind are fixed when the environment is built, so each row needs
        // one of its own.
        Srodowisko s(QString::fromUtf8(p.dataListy), QString::fromUtf8(p.rodzaj));
        frmVAT7* o = s.otworz();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(Tekst(o, "txtMM"), QString::fromUtf8(p.mm)) << p.dataListy;
        EXPECT_EQ(Tekst(o, "txtRRRR"), QString::fromUtf8(p.rrrr)) << p.dataListy;
        // The filling date is the working date itself and is not moved back: for 15-01-2025 the
        // period is 12/2024 but the date stays 15-01-2025.
        EXPECT_EQ(Tekst(o, "txtDataVAT7"), QString::fromUtf8(p.dataListy));
        EXPECT_EQ(Wybrana(o, "Option7"), p.osobaFizyczna) << p.rodzaj;
        // Both buttons are checked, so a window that opened with neither option chosen would fail
        // as well.
        EXPECT_EQ(Wybrana(o, "Option8"), !p.osobaFizyczna) << p.rodzaj;
    }
}

TEST(frmVAT7, StanPoOtwarciu) {
    Srodowisko s;
    frmVAT7* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // TORVAN_ZRZUT_VAT7 names a PNG file for a look at the window.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_VAT7"); !plik.isEmpty()) o->grab().save(plik);
    // Unlike the first opening of the PIT-5 window, this one has nothing to report when no
    // declaration has been saved.
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_EQ(o->windowTitle(), QStringLiteral(" VAT7 Sklep Jan 725-100-20-30"));
    EXPECT_EQ(Tekst(o, "txtKodUST"), QStringLiteral("1208"));
    EXPECT_EQ(Etykieta(o, "LabelA"), QStringLiteral("23"));
    EXPECT_EQ(Etykieta(o, "LabelB"), QStringLiteral("8"));
    EXPECT_EQ(Etykieta(o, "LabelC"), QStringLiteral("5"));
    EXPECT_EQ(Etykieta(o, "LabelD"), QStringLiteral("0"));
    EXPECT_EQ(Etykieta(o, "LabelG"), QStringLiteral("zw"));
    // The test sets the rates only as percent texts; the fractions are the same rates divided by
    // 100, so "23" gives 0.23 and "5" gives 0.05. They are compared as floats with a small
    // tolerance, since neither value is exact in binary.
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatA, 0.23f);
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatC, 0.05f);
    EXPECT_TRUE(Wybrana(o, "Option5"));
    EXPECT_FALSE(Wybrana(o, "Option6"));
    EXPECT_TRUE(Wybrana(o, "Option4"));
    EXPECT_FALSE(Wybrana(o, "Option3"));
    for (QCheckBox* c : o->findChildren<QCheckBox*>()) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    // The amount boxes come from the window's own table, so a box added there is covered here too.
    // They must start empty, not with a 0.
    for (const PoleOknaVAT7& p : PolaOknaVAT7()) {
        EXPECT_TRUE(Tekst(o, p.kontrolka).isEmpty()) << p.kontrolka;
    }
    QLineEdit* ordzu = Znajdz<QLineEdit>(o, "txtORDZU");
    // isVisibleTo asks whether the box would show if the window did, so the answer does not depend
    // on the window being on the screen. The box already holds its default text while it is
    // hidden.
    EXPECT_FALSE(ordzu->isVisibleTo(o));
    EXPECT_EQ(ordzu->text(), QStringLiteral("Uzasadnienie przyczyny Korekty"));
    EXPECT_FALSE(Znajdz<QLabel>(o, "lbKwotaZmniejszenia")->isVisibleTo(o));
    EXPECT_FALSE(Znajdz<QLabel>(o, "Label56")->isVisibleTo(o));
    EXPECT_TRUE(Etykieta(o, "Label50").isEmpty());
    // "2.Korekta" shows the justification of the correction.
    Znajdz<QRadioButton>(o, "Option6")->click();
    // The click changes both things at once: the justification appears, and Option5 goes off
    // because the two purposes exclude each other.
    EXPECT_TRUE(ordzu->isVisibleTo(o));
    EXPECT_FALSE(Wybrana(o, "Option5"));
}

TEST(frmVAT7, KazdaKontrolkaZPodpisem) {
    Srodowisko s;
    frmVAT7* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The captions are compared letter for letter, with their runs of spaces and their spelling.
    // The ampersand marks the Alt key letter, so moving it changes the keyboard shortcut.
    const std::pair<const char*, const char*> przyciski[] = {
        {"cmdPobranieVAT", "Pobierz dane z kasiązki       Vat Sprzedaży    i Zakupu"},
        {"cmdWylicz", "&Wylicz "},
        {"cmdZapiszVAT7", "&Zapisz"},
        {"CmdZeZbioru", "Ze z&bioru"},
        {"cmdPobierz", "&Pobierz z poprzed."},
        {"cmdVAT_JPK", "Wykonaj  JPK_&V7M.xml"},
        {"CmdDrukujVAT7", "&Drukuj"},
        {"CmdKoniecVAT7", "&Koniec"},
        {"Check1", "art.119"},
        {"Check2", "art.120"},
        {"Check3", "art.122"},
        {"Check4", "art.136"},
        {"Check5", "TAK"},
        {"Check6", "Tak"},
        {"Check7", "Tak"},
        {"Check8", "59.Przenieś na następny miesiąc"},
        {"Check9", "55. Na Rachunek Vat"},
        {"Check10", "56.Kwota zwrotu  w terminie 25 dni"},
        {"Check11", "57.Kwota do zwrotu w terminie 60 dni"},
        {"Check12", "58.Kwota do zwrotu w terminie 180"},
        {"Option3", "1.Tak"},
        {"Option4", "2.Nie"},
        {"Option5", "1.Złożenie "},
        {"Option6", "2.Korekta"},
        {"Option7", "Os&Fiz"},
        {"Option8", "Os&NieF"},
    };
    // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so one
    // table serves all three kinds.
    for (const auto& [nazwa, podpis] : przyciski)
        EXPECT_EQ(Znajdz<QAbstractButton>(o, nazwa)->text(), QString::fromUtf8(podpis)) << nazwa;
    // The boxes with the caption of their line (a screen reader reads it for the box).
    const std::pair<const char*, const char*> pola[] = {
        {"txtDostawaTowarow20", "10.Dostawa tow.i usł. na ter kraju sta pod G%"},
        {"txtDostawaTowarow24", "15,16.Dost tow.i usł na ter kraju sta pod  C%"},
        {"txtPodNalezny423", "36. Kwota podatku od wewnatrzwspólnotowego nabycia paliw (-)"},
        {"txtPodstawaOpodatkowaniaRazem42", "37,38. Razem podstawa i podatek należny"},
        {"txtKwotaNadwyzki44", "39.Kwota nadwyżki z poprzed.deklaracji"},
        {"txtPodatekKwota52", "48.Razem kwota podatku nalicz. do odl"},
        {"txtPodatekKwota58", "54.Kwota do zwrotu na rachunek wskazany"},
        {"txtPodatekKwota62", "62.Kwota do przeniesienia na następny miesiąc "},
        {"txtPodstawaKorekty89a", "68,69.Korekty ogolem z art 89a"},
        {"txtDataVAT7", "Data wypełnienia  VAT7 ver(20)"},
        {"txtMM", "Okres"},
        {"txtKodUST", "Kod US"},
        {"txtWskaznikProporcji", "WskProp"},
    };
    for (const auto& [nazwa, podpis] : pola) {
        QLineEdit* e = Znajdz<QLineEdit>(o, nazwa);
        bool nazwany = false;
        // The same label must be the buddy of the box and carry the caption. The results are
        // joined over all labels, because the label is searched for by its link and not by its
        // name.
        for (QLabel* l : o->findChildren<QLabel*>()) nazwany |= l->buddy() == e && l->text() == QString::fromUtf8(podpis);
        EXPECT_TRUE(nazwany) << nazwa;
    }
    // Every amount box of the form, P_10 to P_69, under its name.
    const char* const wszystkie[] = {
        "txtDostawaTowarow21", "txtdostawa22a", "txtDostawaTowarow22", "txtDostawaTowarow23", "txtPodNalezny25",
        "txtDostawaTowarow26", "txtPodNalezny27", "txtDostawaTowarow28", "txtPodNalezny29", "txtDostawaTowarow30",
        "txtDostawaTowarow31", "txtDostawaTowarow32", "txtPodNalezny33", "txtDostawaTowarow34", "txtPodNalezny35",
        "txtDostawaTowarow36", "txtPodNalezny37", "txtDostawaTowarow38", "txtPodNalezny39", "txtDostawaTowarow40",
        "txtPodNalezny40", "txtPodNalezny42", "txtPodNalezny421", "txtPodNalezny422", "txtRazemPodNalezny43",
        "txtNettoZaSrTrwale46", "txtPodatekKwota47", "txtNettoPozostale48", "txtPodatekKwota49", "txtPodatekKwota50",
        "txtPodatekKwota51", "txtPodatekKwota511", "txtPodatekKwota512", "txtPodatekKwota53", "txtPodatekKwota54",
        "txtPodatekKwota55", "txtPodatekKwota56", "txtPodatekKwota57", "txtPodatekkorekty89a", "txtRRRR", "txtORDZU"};
    // The result is not used: finding the control under this name and as this type is the whole
    // step.
    for (const char* nazwa : wszystkie) Znajdz<QLineEdit>(o, nazwa);
    for (const char* nazwa : {"Label59", "Label66", "Label67", "Label70", "Label71", "Label50"}) Znajdz<QLabel>(o, nazwa);
    // Label56 is hidden when the window opens, but its caption can be read all the same.
    EXPECT_EQ(Etykieta(o, "Label56"), QStringLiteral("W tym zmniejszenie kosztów wspólnych"));
    const std::pair<const char*, const char*> ramki[] = {{"Frame9", "Załączniki VAT-ZD"},
                                                         {"Frame10", "Cel złożenia formularza"},
                                                         {"Frame11", "Podatnik"},
                                                         {"Frame6", "Obniżenie z art.108d"},
                                                         {"Frame7", " O zwrot podatku"},
                                                         {"Frame8", "Faktura 106"},
                                                         {"Frame5", "Czynności"}};
    for (const auto& [nazwa, tytul] : ramki) EXPECT_EQ(Znajdz<QGroupBox>(o, nazwa)->title(), QString::fromUtf8(tytul));
}

TEST(frmVAT7, JednoOknoZMenu) {
    Srodowisko s;
    ASSERT_TRUE(s.wpis(QStringLiteral("mnuVAT7"))->isEnabled());
    EXPECT_EQ(s.wpis(QStringLiteral("mnuVAT7"))->text(), QStringLiteral("&Vat7  "));
    frmVAT7* o = s.otworz();
    ASSERT_NE(o, nullptr);
    Znajdz<QLineEdit>(o, "txtDostawaTowarow28")->setText(QStringLiteral("1000"));
    Znajdz<QLineEdit>(o, "txtMM")->setText(QStringLiteral("07"));
    // Chosen again while open: the same window with what was typed, its load not run again.
    s.stan.data.DataListy = QStringLiteral("15-01-2025");
    // The date moved to January 2025 would give month 12 if the load ran again, so the 07 still in
    // the box shows that it did not. The equal pointer shows that no second window was made.
    EXPECT_EQ(s.otworz(), o);
    EXPECT_EQ(Tekst(o, "txtDostawaTowarow28"), QStringLiteral("1000"));
    EXPECT_EQ(Tekst(o, "txtMM"), QStringLiteral("07"));
    // "&Koniec" closes it; the next choice opens a new one in the start state.
    Znajdz<QPushButton>(o, "CmdKoniecVAT7")->click();
    // A deletion asked for through deleteLater waits for an event loop, which this test does not
    // run. Delivering those events here removes the closed window before the menu is used again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmVAT7* nowe = s.otworz();
    ASSERT_NE(nowe, nullptr);
    EXPECT_TRUE(Tekst(nowe, "txtDostawaTowarow28").isEmpty());
    // The new window reads the date as it stands now, 15-01-2025, and so opens on December, not on
    // the 09 of the start.
    EXPECT_EQ(Tekst(nowe, "txtMM"), QStringLiteral("12"));
}

TEST(frmVAT7, DrukujPokazujeStanWydruku) {
    Srodowisko s;
    frmVAT7* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The totals are typed and printed without "&Wylicz", so the sheet must show the boxes as they
    // are: 1000 and 230.
    Znajdz<QLineEdit>(o, "txtPodstawaOpodatkowaniaRazem42")->setText(QStringLiteral("1000"));
    Znajdz<QLineEdit>(o, "txtRazemPodNalezny43")->setText(QStringLiteral("230"));
    Znajdz<QCheckBox>(o, "Check10")->setChecked(true);
    Znajdz<QRadioButton>(o, "Option3")->setChecked(true);
    Znajdz<QPushButton>(o, "CmdDrukujVAT7")->click();
    EXPECT_EQ(Etykieta(o, "Label50"), QStringLiteral("Wydrukowane ! "));
    EXPECT_EQ(s.wydruk.zadania, 2);
    // The printed line is compared with its exact spacing, so a moved column fails even when both
    // amounts are right.
    EXPECT_TRUE(s.wydruk.linie.contains(
        QStringLiteral("  X  Razem netto do opodatkowania         37.=    1000         38.=  230")));
    EXPECT_TRUE(s.wydruk.linie.contains(QStringLiteral(" w terminie 25 dni     =Tak")));
    // The boxes, marks and options keep what they held.
    EXPECT_EQ(Tekst(o, "txtPodstawaOpodatkowaniaRazem42"), QStringLiteral("1000"));
    EXPECT_TRUE(Znajdz<QCheckBox>(o, "Check10")->isChecked());
    EXPECT_TRUE(Wybrana(o, "Option3"));
    EXPECT_TRUE(Wybrana(o, "Option7"));
}

TEST(frmVAT7, WyliczZapiszIWczytajPrzezPrzyciski) {
    Srodowisko s;
    // The folder for the firm's declarations is created first, so the save below has a place to
    // write to.
    QDir(s.folder.sciezka()).mkpath(QStringLiteral("FIRMA/Vat7"));
    frmVAT7* o = s.otworz();
    ASSERT_NE(o, nullptr);
    Znajdz<QLineEdit>(o, "txtDostawaTowarow28")->setText(QStringLiteral("1000,4"));
    Znajdz<QPushButton>(o, "cmdWylicz")->click();
    // The amounts are rounded to whole zlotys: 1000,4 becomes 1000 and the tax at 23 % is 230.
    // With no input tax entered, the same 230 is the amount to pay.
    EXPECT_EQ(Tekst(o, "txtDostawaTowarow28"), QStringLiteral("1000"));
    EXPECT_EQ(Tekst(o, "txtPodNalezny29"), QStringLiteral("230"));
    EXPECT_EQ(Tekst(o, "txtPodstawaOpodatkowaniaRazem42"), QStringLiteral("1000"));
    EXPECT_EQ(Tekst(o, "txtPodatekKwota55"), QStringLiteral("230"));
    EXPECT_EQ(Etykieta(o, "Label50"), QStringLiteral("Wyliczone ! "));
    Znajdz<QCheckBox>(o, "Check1")->setChecked(true);
    Znajdz<QPushButton>(o, "cmdZapiszVAT7")->click();
    // The recorded messages are printed on failure, since a refused save would give its reason
    // there.
    EXPECT_EQ(Etykieta(o, "Label50"), QStringLiteral("Zapisane ! ")) << s.dialogi.komunikaty().join(u'|').toStdString();
    // Changed after the save, then loaded back from the file of 09/2024.
    Znajdz<QLineEdit>(o, "txtDostawaTowarow28")->clear();
    // Both a box and a mark are changed, so the load has to bring back the two kinds of control,
    // not only the amounts.
    Znajdz<QCheckBox>(o, "Check1")->setChecked(false);
    // The answer has to be queued before the click, because the load asks for the period. It is
    // written as two digits of the month and four of the year.
    s.dialogi.wpisz(QStringLiteral("092024"));
    Znajdz<QPushButton>(o, "CmdZeZbioru")->click();
    EXPECT_EQ(Tekst(o, "txtDostawaTowarow28"), QStringLiteral("1000"));
    EXPECT_TRUE(Znajdz<QCheckBox>(o, "Check1")->isChecked());
    // The month's book was never saved: the collection says so and the boxes stay.
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(o, "cmdPobranieVAT")->click();
    // The record was cleared just before, so this message can only come from the collection. The
    // 1000 checked next shows that a refused collection does not empty the form.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Książka na ten miesiąc jeszcze nie zamknieta !")));
    EXPECT_EQ(Tekst(o, "txtDostawaTowarow28"), QStringLiteral("1000"));
    // The JPK_V7M file needs the firm's e-mail: refused with a message, no file written.
    s.dialogi.wyczysc();
    s.dialogi.wpisz(QStringLiteral("1"));
    auto* jpk = Znajdz<QPushButton>(o, "cmdVAT_JPK");
    ASSERT_TRUE(jpk->isEnabled());
    jpk->click();
    EXPECT_FALSE(s.dialogi.komunikaty().isEmpty());
    // A message alone would not prove the refusal, so the file for 09/2024 is looked for under the
    // name it would have had.
    EXPECT_FALSE(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/JPK_VAT")).exists(QStringLiteral("JPK_V7M092024.xml")));
    EXPECT_EQ(Tekst(o, "txtDostawaTowarow28"), QStringLiteral("1000"));
}

// "&Drukuj" with ten-digit amounts, 9 999 999 999 zł, in the boxes that share a line with a second box and in
// the longest-labelled ones: each printed line holds its amounts whole and none passes the sheet's width.
TEST(frmVAT7, DrukujNajszerszeKwotyWJednejLinii) {
    Srodowisko s;
    frmVAT7* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // All ten boxes get the same amount, so counting it in a printed line tells how many boxes
    // that line shows in full. A shortened amount would not be counted.
    const QString kwota = QStringLiteral("9999999999");
    for (const char* nazwa : {"txtDostawaTowarow28", "txtPodNalezny29", "txtPodstawaOpodatkowaniaRazem42",
                              "txtRazemPodNalezny43", "txtNettoPozostale48", "txtPodatekKwota49", "txtPodatekKwota512",
                              "txtPodatekKwota55", "txtPodstawaKorekty89a", "txtPodatekkorekty89a"}) {
        WpiszWPole(Znajdz<QLineEdit>(o, nazwa), kwota);
    }
    KliknijPrzycisk(o, "CmdDrukujVAT7");
    EXPECT_EQ(s.wydruk.zadania, 2);
    // The recorder lists the lines that were wider than the sheet, so an empty list means that
    // every line fitted.
    EXPECT_EQ(s.wydruk.zaSzerokie, QStringList{});
    const struct {
        const char* poczatek;
        int kwot;
    } linie[] = {{"19,20.", 2}, {"X  Razem netto", 2}, {"Nabycie towarow i usług ", 2},
                 {"Korekta podatku naliczonego od wg art. 89 pk1. 4", 1}, {"Kwota podlegająca wpłacie", 1},
                 {"68,69 Korekta Podstawy", 2}};
    // Each fragment must pick exactly one printed line, or the count could be taken from the wrong
    // one. The expected counts, 2 + 2 + 2 + 1 + 1 + 2, add up to the ten boxes filled above.
    for (const auto& l : linie) {
        const QStringList z = s.wydruk.linie.filter(QString::fromUtf8(l.poczatek));
        ASSERT_EQ(z.size(), 1) << l.poczatek;
        EXPECT_EQ(z[0].count(kwota), l.kwot) << z[0].toStdString();
    }
}
