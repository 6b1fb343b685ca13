/*
 * Opens the ledger window on files written into a test folder, drives it by its own controls and
 * menu, and checks what it shows and leaves behind. Each test builds an OknoFK first, because the
 * window reads that folder and state; a test that needs customers, suppliers or invoices writes
 * them between the fixture and otworz. Widgets are looked up by object name, so renaming one
 * breaks the tests. Answers to questions are queued in t.dialogi ahead of the click that raises
 * them. Results are read back from the grid models and labels, the shared state, the folder's
 * files, the dialog messages and the printed lines.
 */
#include "core/common/app_state.h"
#include "support/klienci_testowi.h"
#include "support/kontrahenci_testowi.h"
#include "support/faktury_testowe.h"
#include "support/ksiega_testowa.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/ledger/frm_fk.h"
#include "ui/books/frm_ksiega_pr.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// A firm with the opening's files for 05-03-2021 and a March journal of two entries.
struct OknoFK : SrodowiskoOkien {
    // State and files have to name the same month: the date 05-03-2021, its reversed form 20210305
    // and the journal name Fk2103.dta (year 21, month 03) belong together. Changing one alone
    // leaves the window without the two entries that the tests count on.
    OknoFK() : SrodowiskoOkien({.dataListy = "05-03-2021"}) {
        auto& p = stan.parametry;
        p.OkresZmianyUkladu = QStringLiteral("202002");
        // The window's labels show 22% and zw besides these four rates, so the label row is not a
        // plain copy of this list.
        p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.data.DataListyOdwrocona = QStringLiteral("20210305");
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        ZapiszPlikiOtwarcia(folder, {});
        // Each pair is a field number and its text. The first entry carries 100,00 in field 7 and
        // counts as revenue, the second 50,00 in field 9 and counts as a purchase; both repeat the
        // amount in field 22, which is taxed at 23%. The totals, the registers and the sort
        // checked below all follow from these two entries.
        folder.zapiszBajty("FIRMA\\Fk\\Fk2103.dta",
                           BajtyKsiegi({WpisTestowy(1, {{2, "05"}, {3, "F1"}, {4, "Hurtownia ABC"}, {7, "100,00"}, {22, "100,00"}}),
                                        WpisTestowy(2, {{2, "06"}, {3, "Z1"}, {4, "Energia SA"}, {9, "50,00"}, {22, "50,00"}})},
                                       44));
        // The chart holds a single account, which is the one row expected in MSFlexGrid1. Its
        // "010" is also what the account lookup puts in front of the typed key, giving "0101".
        folder.zapisz("FIRMA\\Fk\\PlanKont.txt",
                      "1,\"0\",\"010\",\"1\",\"Środki trwałe\",\"Syntetyczne\",\"Dwustronne\",\"0,00\",\"0,00\",\"0,00\","
                      "\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"On\",\"01-01-2021\",\"\",\"\",\"\"\n");
    }
    // Each of the three checks returns a text that must be empty; comparing with "" instead of
    // testing a flag makes a failure print the offending widgets. The name labels the failure and
    // becomes the screenshot's file name.
    void obejrzyj(QWidget* okno, const char* nazwa) {
        okno->show();
        // Showing a window only starts its layout and painting, and handling those events can post
        // more, so several rounds run before the texts are measured.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(UcieteTeksty(okno), "") << nazwa;
        EXPECT_EQ(PozaEkranem(okno), "") << nazwa;
        EXPECT_EQ(BezNazwy(okno), "") << nazwa;
        // Screenshots are taken only when the variable names a folder; unset or empty, it skips
        // them. Window id 0 grabs the whole screen, so other windows on it are in the picture too.
        if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY_FK"); !folder.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(QString::fromLatin1(nazwa) + ".png"));
    }
};
QString Tekst(QWidget* okno, const char* nazwa) { return Znajdz<QLabel>(okno, nazwa)->text(); }
}  // namespace

// Opening alone has to fill the window: nothing is clicked or typed before the first group of
// checks, and no message may appear.
TEST(frmFK, OtwarcieSiatkaIPodsumowanie) {
    OknoFK t;
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    t.obejrzyj(okno, "frmFK");
    EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << t.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(okno->windowTitle(), "Księga Finansowa FK dla firmy FIRMA");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtMM")->text(), "03");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtRRRR")->text(), "2021");
    EXPECT_EQ(Znajdz<QComboBox>(okno, "cmbDzien")->currentText(), "05");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtWskaznikProporcji")->text(), "0,9");
    QStringList stawki;
    for (const char* l : {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14"}) stawki << Tekst(okno, l);
    EXPECT_EQ(stawki, (QStringList{"23%", "22%", "8%", "5%", "0%", "zw"}));
    // This count is not taken from the two journal entries; it comes with the opening's files.
    EXPECT_EQ(Tekst(okno, "lbIloscSprzedazy"), "17");
    // The leading space is part of the list's text. The store picked is the B set in the fixture's
    // state.
    EXPECT_EQ(Znajdz<QComboBox>(okno, "CmbMagazyny")->currentText(), " 2.B - Filia");
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid12");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->headerData(19, Qt::Horizontal).toString(), "V0");
    EXPECT_EQ(siatka->model()->index(0, 3).data().toString(), "Pr");
    // The cell runs together the day 06, Zp and the number Z1, filled up with zeros.
    EXPECT_EQ(siatka->model()->index(1, 39).data().toString(), "06ZpZ100000000000000");
    // Worked from the fixture: 100,00 plus 23% is 123,00; 23% of 50,00 is 11,50; and 100,00
    // against 50,00 is 200,00%, the ratio of sales to purchases and not the gain over cost, which
    // would be 100%.
    EXPECT_EQ(Tekst(okno, "LbRazemPrzychodBrutto"), "123,00");
    EXPECT_EQ(Tekst(okno, "LbVatZakupow"), "11,50");
    EXPECT_EQ(Tekst(okno, "LbMarza"), "200,00%");
    EXPECT_EQ(Znajdz<QTableView>(okno, "MSFlexGrid1")->model()->rowCount(), 1);

    // The clicked row is kept; a reload of the same file shows the same cells and labels.
    KliknijKomorke(okno, "MSFlexGrid12", 1, 1);
    // The kept row counts from 1, while the clicked index counts from 0: index 1 is kept as 2.
    EXPECT_EQ(okno->otwarcie().model.WybranyWiersz, 2);
    const QString komorka = siatka->model()->index(1, 12).data().toString();
    // Loading again must replace and not append; appended rows would give four in the grid and a
    // doubled total.
    okno->WczytajDziennikFK();
    EXPECT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(1, 12).data().toString(), komorka);
    EXPECT_EQ(Tekst(okno, "LbRazemPrzychodBrutto"), "123,00");
}

// Each launcher opens its window once and a second choice brings it forward; the windows not built are disabled.
TEST(frmFK, MenuOtwieraOkna) {
    OknoFK t;
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    // The ledger's boxes of the same names are never read by the shared-cost list.
    Znajdz<QLineEdit>(okno, "txtMM")->setText(QStringLiteral("07"));
    // Differs on purpose from the 0,9 shown on opening, so the last check can tell which source
    // the shared-cost list used.
    Znajdz<QLineEdit>(okno, "txtWskaznikProporcji")->setText(QStringLiteral("0,1"));
    okno->show();
    auto* pasek = okno->findChild<QMenuBar*>();
    // The first name is the menu action's object name, the second the key under which the window
    // registry holds the opened window.
    const std::pair<const char*, const char*> wpisy[] = {{"mnuPrzegladPlanuKont", "frmPrzegladPlanuKont"},
                                                         {"mnuWyborPlanuKont", "frmWyborPlanuKont"},
                                                         {"mnuAnaliza", "frmAnaliza"},
                                                         {"mnuNumerator", "frmNumeracjaK"},
                                                         {"mnuZestawienieKosztowWspolnych", "frmZestawienieKosztowWspolnych"},
                                                         {"mnuDrukStornoRU", "frmPodgladStorno"},
                                                         {"mnuWykazKosztowWspolnych", "frmPodgladKosztowWspolnych"}};
    for (const auto& [wpis, nazwa] : wpisy) {
        KliknijWMenu(pasek, QString::fromLatin1(wpis));
        QWidget* pierwsze = t.okna.otwarte(QString::fromLatin1(nazwa));
        ASSERT_NE(pierwsze, nullptr) << nazwa;
        KliknijWMenu(pasek, QString::fromLatin1(wpis));
        // Comparing pointers shows that the second choice reused the window; a newly built one
        // would have another address.
        EXPECT_EQ(t.okna.otwarte(QString::fromLatin1(nazwa)), pierwsze) << nazwa;
        // The search goes through all descendants, so a window made as a child of the ledger would
        // be found here. The launched windows have to stand on their own.
        EXPECT_EQ(okno->findChildren<QWidget*>(QString::fromLatin1(nazwa)).size(), 0) << nazwa;
    }
    // The shared-cost list was opened with the tax book window closed: it takes the month the book rules for it,
    // never the ledger window's boxes.
    EXPECT_EQ(t.okna.otwarte(QStringLiteral("frmKsiegaPR")), nullptr);
    QWidget* wspolne = t.okna.otwarte(QStringLiteral("frmPodgladKosztowWspolnych"));
    EXPECT_EQ(Znajdz<QLineEdit>(wspolne, "txtWskaznikProporcji")->text(), "0,9");
}

// The entry frame's chains through its controls: the split button, Enter in a rate box, the mouse press on an
// amount, the kind and the counterparty from the customer file, the account looked up by a key.
TEST(frmFK, RamkaWpisu) {
    OknoFK t;
    // The only customer in the file, and so the only entry the party list may hold once a revenue
    // kind is picked. Fields left out get a filler text from the helper, such as the street "Pole5
    // 1" checked below.
    t.folder.zapiszBajty("FIRMA\\klienci\\klient.dta", BajtyKlientow({{.nazwisko = "Kowal", .imie = "Jan", .skrot = "KOWAL", .vat = "U"}}));
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    okno->show();
    auto* przychody = Znajdz<QLineEdit>(okno, "txtPrzychody");
    przychody->setText(QStringLiteral("100,5"));
    // The button carries the amount into the 23% box and taxes it: 23% of 100,5 is 23,115, shown
    // as 23,12, so halves round up.
    Znajdz<QPushButton>(okno, "cmdWyliczVat_0")->click();
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txt22")->text(), "100,5");
    EXPECT_EQ(Tekst(okno, "lb22"), "23,12");
    auto* k22 = Znajdz<QLineEdit>(okno, "txtK22");
    k22->setText(QStringLiteral("100"));
    Znajdz<QLineEdit>(okno, "txt50")->setText(QStringLiteral("50"));
    // Enter in this box recalculates from txt22 and txt50: 100,5 + 50 = 150,5, and 23% of that is
    // 34,615, shown as 34,62. The 100 typed into txtK22 itself is not part of the sum.
    QTest::keyClick(k22, Qt::Key_Return);
    EXPECT_EQ(Tekst(okno, "lb22"), "34,62");
    EXPECT_EQ(k22->text(), "100");  // Enter does not reach the box
    // A press alone is enough, without release. It empties the revenue amount as the purchase box
    // is taken up.
    QTest::mousePress(Znajdz<QLineEdit>(okno, "txtZakupy"), Qt::RightButton);
    EXPECT_TRUE(przychody->text().isEmpty());

    auto* rodzaj = Znajdz<QComboBox>(okno, "cmbRodzajTR");
    EXPECT_EQ(rodzaj->currentText(), "Rodzaj transakcji");
    rodzaj->setCurrentIndex(0);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so it is sent by hand to start the chain that fills the party list.
    emit rodzaj->activated(0);
    auto* firma = Znajdz<QComboBox>(okno, "cmbFirma");
    ASSERT_EQ(firma->count(), 1);
    EXPECT_EQ(przychody->styleSheet(), "background-color: rgb(255, 255, 0);");
    // Nacisnij takes no widget and the key goes to whichever has the focus, so the box must be
    // clicked first.
    KliknijWPole(rodzaj);
    Nacisnij(Qt::Key_Return);  // Enter in the kind moves on to the party
    EXPECT_EQ(QApplication::focusWidget(), firma);
    // Lower case on purpose: the file holds "KOWAL", and the lookup has to ignore the case.
    WpiszWPole(firma, QStringLiteral("kowal"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(firma->currentText(), "Kowal Jan");
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtUlica")->text(), "Pole5 1");
    EXPECT_TRUE(Znajdz<QRadioButton>(okno, "Option2")->isChecked());

    auto* konto = Znajdz<QLineEdit>(okno, "txtKontoF");
    QTest::keyClick(konto, Qt::Key_1);
    EXPECT_EQ(konto->text(), "0101");  // the row's account, then the key typed
}

// The counterparty's short name typed into "Firma" and Enter fill the counterparty's boxes as picking it from
// the list does: a supplier for a cost kind, a customer for a revenue kind.
TEST(frmFK, SkrotFirmyIEnterWypelniajaPolaKontrahenta) {
    // One case for each side of the ledger. The list's text joins two stored fields: name and
    // second name for the supplier, surname and first name for the customer. The customer's town
    // is not given in the file data, hence the filler "Pole4 1".
    const struct {
        const char* rodzaj;
        const char* skrot;
        const char* naLiscie;
        const char* miejscowosc;
        const char* nip;
    } przypadki[] = {
        {"Pozostałe wydatki", "hurtpol", "Hurtpol Sp. z o.o. Hurtownia", "Radom", "7961234567"},
        {"Przychody", "KOWAL", "Kowal Jan", "Pole4 1", "5251234567"},
    };
    // The order matters: positions 1 (town) and 5 (NIP) are read by index below.
    const char* pola[] = {"txtKod", "txtMiejscowosc", "txtUlica", "txtNrDomu", "txtLokal", "txtNIP"};
    for (const auto& p : przypadki) {
        // Indexed by zListy: 0 holds the boxes after typing the short name, 1 after picking from
        // the list.
        QStringList wyniki[2];
        for (const bool zListy : {false, true}) {
            // A new fixture for each way, so the boxes filled by the first cannot pass for the
            // result of the second. Supplier and customer are both on file in either case, so a
            // lookup in the wrong one would show.
            OknoFK t;
            ZbiorKontrahentow(t.folder).zapisz({{.nazwa = "Hurtpol Sp. z o.o.", .nazwaCd = "Hurtownia",
                                                 .nip = "7961234567", .skrot = "HURTPOL", .miejscowosc = "Radom"}});
            t.folder.zapiszBajty("FIRMA\\klienci\\klient.dta",
                                 BajtyKlientow({{.nazwisko = "Kowal", .imie = "Jan", .nip = "5251234567", .skrot = "KOWAL"}}));
            auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
            ASSERT_NE(okno, nullptr);
            // The kind comes first because it decides whether the party is sought among suppliers
            // or customers.
            WybierzZListy(Znajdz<QComboBox>(okno, "cmbRodzajTR"), QString::fromUtf8(p.rodzaj));
            auto* firma = Znajdz<QComboBox>(okno, "cmbFirma");
            if (zListy) {
                WybierzZListy(firma, QString::fromUtf8(p.naLiscie));
            } else {
                WpiszWPole(firma, QString::fromUtf8(p.skrot));
                Nacisnij(Qt::Key_Return);
            }
            EXPECT_EQ(firma->currentText(), QString::fromUtf8(p.naLiscie)) << p.rodzaj << zListy;
            for (const char* n : pola) wyniki[zListy] << Znajdz<QLineEdit>(okno, n)->text();
            EXPECT_EQ(wyniki[zListy].at(1), QString::fromUtf8(p.miejscowosc)) << p.rodzaj << zListy;
            EXPECT_EQ(wyniki[zListy].at(5), QString::fromUtf8(p.nip)) << p.rodzaj << zListy;
            // Catches a box left empty; without it, two ways that both failed to fill the same box
            // would still compare equal at the end. A null QString equals an empty one.
            EXPECT_FALSE(wyniki[zListy].contains(QString())) << p.rodzaj << zListy << wyniki[zListy].join('|').toStdString();
            EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << t.dialogi.komunikaty().join(u'|').toStdString();
            if (!zListy) ZrzutEkranu(QStringLiteral("frmFK_firma_") + QString::fromUtf8(p.skrot));
        }
        EXPECT_EQ(wyniki[0], wyniki[1]) << p.rodzaj;
    }
}

// The journal's writers from their buttons: the add, the edit with its save, the delete and the sort.
TEST(frmFK, DopisanieEdycjaUsuniecieISortowanie) {
    OknoFK t;
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    okno->show();
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid12");
    Znajdz<QLineEdit>(okno, "txtKontoF")->setText(QStringLiteral("201-1"));
    Znajdz<QLineEdit>(okno, "txtNrFaktury")->setText(QStringLiteral("A12"));
    // Sets the text only; no entry is chosen, so the chain of a picked kind does not run.
    Znajdz<QComboBox>(okno, "cmbRodzajTR")->setEditText(QStringLiteral("Zakupy"));
    Znajdz<QLineEdit>(okno, "txtZakupy")->setText(QStringLiteral("10"));
    KliknijPrzycisk(okno, "CmdDodajPozycje");
    ASSERT_EQ(siatka->model()->rowCount(), 3) << t.dialogi.komunikaty().join(u'|').toStdString();
    // The new entry is numbered after the two already in the journal.
    EXPECT_EQ(siatka->model()->index(2, 0).data().toString(), "3");
    EXPECT_TRUE(Znajdz<QLineEdit>(okno, "txtZakupy")->text().isEmpty());
    // Adding also writes the account's own file, named from the year 2021 and the account 201-1.
    // The day "05" was not typed here; it is the one the window chose on opening.
    EXPECT_TRUE(t.folder.czytaj("FIRMA\\Fk\\FKS2021201-1.dta").startsWith("3,\"05\",\"A12\""));

    KliknijKomorke(okno, "MSFlexGrid12", 0, 1);
    EXPECT_EQ(t.stan.klient.WybranyWiersz, 1);
    // Editing works on the row clicked before it. The save button is visible only between this
    // click and the save.
    KliknijPrzycisk(okno, "CmdEdytujPozycje");
    EXPECT_EQ(Znajdz<QGroupBox>(okno, "Frame1")->title(), "Pozycja nr. 1");
    auto* zapisz = Znajdz<QPushButton>(okno, "CmdZapiszZmiany");
    EXPECT_TRUE(zapisz->isVisible());
    KliknijWPole(Znajdz<QLineEdit>(okno, "txtUwagi"));
    WpiszWFokus(QStringLiteral("zmiana"));
    KliknijPrzycisk(okno, "CmdZapiszZmiany");
    EXPECT_FALSE(zapisz->isVisible());
    EXPECT_EQ(siatka->model()->index(0, 18).data().toString(), "zmiana");

    // Removes the Z1 entry, leaving F1 and the added A12.
    KliknijKomorke(okno, "MSFlexGrid12", 1, 1);
    KliknijPrzycisk(okno, "cmdUsunPozycje");
    EXPECT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(t.dialogi.komunikaty().back(), "Wpis usunieto");
    KliknijPrzycisk(okno, "CmdSortuj");
    EXPECT_EQ(t.dialogi.komunikaty().back(), " Księga uzupełniona wpisami sprzedazy i zakupów i posortowana ");
    // F1 and A12 share the day 05, and A12 still comes second, so the invoice number alone does
    // not set the order. In the file its entry number has gone from 3 to 2.
    EXPECT_EQ(siatka->model()->index(1, 1).data().toString(), "A12");
    EXPECT_TRUE(t.folder.czytaj("FIRMA\\Fk\\Fk2103.dta").contains("2,\"05\",\"A12\""));
}

// A pull appends its rows marked, the labels grow, and the invoice behind a row opens in its editor.
TEST(frmFK, PobranieSprzedazyIPokazFakture) {
    OknoFK t;
    ZapiszNumeracjeTestowa(t.folder, QStringLiteral("21"), {QStringLiteral("3:1:1")});
    NaglowekTestowy h;
    h.data = QStringLiteral("05-03-2021");
    h.magazyn = QStringLiteral("B");
    // Quantity 3,00 at 10,00 net makes 30,00, which raises the net revenue from the journal's
    // 100,00 to the 130,00 expected below.
    ZapiszFaktureTestowa(t.folder, h, {PozycjaZCen("3,00", "10,00", "23", "12,30")});
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    okno->show();
    // Replaces the store preselected on opening with a text that names no single store.
    Znajdz<QComboBox>(okno, "CmbMagazyny")->setEditText(QStringLiteral("Magazyny "));
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid12");
    for (const char* przycisk : {"cmdPobierzSprzedaz", "cmdPobierzZakupy", "cmdPobierzNoty", "cmdPokazFakture", "cmdPodgladKsiegi"})
        EXPECT_TRUE(Znajdz<QPushButton>(okno, przycisk)->isEnabled()) << przycisk;
    // Drops earlier messages, so that a failed pull prints only its own.
    t.dialogi.wyczysc();
    KliknijPrzycisk(okno, "cmdPobierzSprzedaz");
    ASSERT_EQ(siatka->model()->rowCount(), 3) << t.dialogi.komunikaty().join(u'|').toStdString();
    const QModelIndex numer = siatka->model()->index(2, 1);
    EXPECT_EQ(numer.data().toString(), "B00001/03");
    // Red and bold mark the pulled row; a row read from the journal file gives no font at all,
    // which is why the check below asks for an invalid variant.
    EXPECT_EQ(numer.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(numer.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(siatka->model()->index(0, 1).data(Qt::FontRole).isValid());
    EXPECT_EQ(Tekst(okno, "lbRazemNettoPrzychod"), "130,00");
    EXPECT_EQ(Tekst(okno, "lbIloscSprzedazy"), "1");
    // The same invoice must not be taken twice: a second copy would give four rows and 160,00.
    KliknijPrzycisk(okno, "cmdPobierzSprzedaz");
    EXPECT_EQ(siatka->model()->rowCount(), 3);
    EXPECT_EQ(Tekst(okno, "lbRazemNettoPrzychod"), "130,00");

    // "&Podgląd wybranych  wpisów" takes the party of the frame's NIP and name boxes to the preview.
    KliknijWPole(Znajdz<QLineEdit>(okno, "txtNIP"));
    WpiszWFokus(QStringLiteral("7251002030"));
    KliknijPrzycisk(okno, "cmdPodgladKsiegi");
    EXPECT_EQ(t.stan.klient.NipKlienta, "7251002030");
    EXPECT_EQ(t.stan.klient.NazwiskoKlienta, Znajdz<QComboBox>(okno, "cmbFirma")->currentText());

    // The index was taken before the second pull, so only its row and column are used here, not
    // its data.
    KliknijKomorke(siatka, numer.row(), numer.column());
    KliknijPrzycisk(okno, "cmdPokazFakture");
    // The file name follows from the invoice: 2103 for year and month, then the number 00001 that
    // the grid shows as B00001/03.
    EXPECT_EQ(t.stan.dokument.PlikDokumentu, "Fs210300001.dat");
    EXPECT_EQ(t.stan.dokument.MagazynDokumentu, "B");
    EXPECT_NE(t.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr);

    // The closing asks first; No leaves everything.
    const auto pliki = t.folder.pliki();
    // Queued before the click, since the question is asked while the click is being handled.
    t.dialogi.odpowiedz(Odpowiedz::Nie);
    okno->show();
    KliknijWMenu(okno->findChild<QMenuBar*>(), QStringLiteral("mnuZamkniecie"));
    EXPECT_EQ(t.folder.pliki(), pliki);
    EXPECT_TRUE(t.dialogi.komunikaty().join(u'|').contains("Czy chcesz zamknąć miesiąc"));
}

// The four prints share one list of lines, which has to be cleared between them, or the exact
// counts would include hits from the print before.
TEST(frmFK, DrukKsiazki) {
    OknoFK t;
    auto* okno = t.okna.otworz<frmFK>(QStringLiteral("frmFK"));
    ASSERT_NE(okno, nullptr);
    auto* proporcja = Znajdz<QLineEdit>(okno, "txtWskaznikProporcji");
    // A value other than the opening's 0,9, to show that printing leaves the box as the user set
    // it.
    proporcja->setText(QStringLiteral("0,1"));
    okno->show();
    auto* pasek = okno->findChild<QMenuBar*>();
    // The answers stand in the order the questions come: the printer question, the letter, then a
    // refusal. The registers below differ in whether the first is asked.
    t.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("W")).odpowiedz(Odpowiedz::Nie);
    KliknijWMenu(pasek, QStringLiteral("mnuDrukKsiazki"));
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("Zapisy strona  1")).size(), 1);
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("!Hurtownia ABC")).size(), 1);
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("!Energia SA")).size(), 1);
    EXPECT_EQ(proporcja->text(), QStringLiteral("0,1"));

    // The sales register lists the entry with revenue alone, without the printer question.
    t.wydruk.linie.clear();
    t.dialogi.wpisz(QStringLiteral("W")).odpowiedz(Odpowiedz::Nie);
    KliknijWMenu(pasek, QStringLiteral("mnuDrukSprzedazy"));
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("EWIDENCJA Sprzedaży VAT")).size(), 1);
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("!Hurtownia ABC")).size(), 1);
    EXPECT_TRUE(t.wydruk.linie.filter(QStringLiteral("!Energia SA")).isEmpty());

    t.wydruk.linie.clear();
    // The purchase register asks the printer question again, so it needs the extra Tak that the
    // sales register does without.
    t.dialogi.odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("W")).odpowiedz(Odpowiedz::Nie);
    KliknijWMenu(pasek, QStringLiteral("mnuDrukZakupow"));
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("EWIDENCJA ZAKUPOW VAT")).size(), 1);
    // The mirror of the sales register: the purchase of 50,00 is listed and the revenue entry is
    // left out.
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("!Energia SA")).size(), 1);
    EXPECT_TRUE(t.wydruk.linie.filter(QStringLiteral("!Hurtownia ABC")).isEmpty());

    // The settlement names the year file's firm.
    t.wydruk.linie.clear();
    // The settlement takes a single typed answer and no yes or no.
    t.dialogi.wpisz(QStringLiteral("N"));
    KliknijWMenu(pasek, QStringLiteral("mnuRozliczenieMiesieczne"));
    EXPECT_EQ(t.wydruk.linie.filter(QStringLiteral("  Firma Nowak Anna Nip ")).size(), 1);
    EXPECT_EQ(t.dialogi.komunikaty().back(), QStringLiteral(" Rozliczenie wykonane"));
}
