/*
 * Drives the purchase invoice form, the daily purchase report and the invoice numbering table
 * through their widgets, and checks labels, messages and written files. Zakup fills the shared
 * state with the list date, the VAT rates and a supplier; the windows take their starting values
 * from that state, so it has to be complete before they open. The invoice tests cover opening,
 * payment terms, price calculation and the save, while the report and the numbering table are
 * reached from the menu. Dialog answers are queued before the click that raises the question.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/purchases/frm_faktura_zakupu.h"
#include "ui/purchases/frm_raport_dzienny_zakupu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Environment with the "zakupy" fixture and one supplier already chosen. The list date 15-03-2024
// serves as the default document date, which is why due dates and file names in the tests fall in
// March 2024 unless a test types another date.
struct Zakup : SrodowiskoOkien {
    // The supplier kind is the one thing the tests vary: it decides the document type offered on
    // opening. "V" stands for the ordinary case in most tests.
    explicit Zakup(const QString& rodzaj = QStringLiteral("V"))
        : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("zakupy")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        // A reference, not a copy: the assignments below must land in the shared state that the
        // form reads.
        PrzekazanieKontrahenta& k = stan.kontrahent;
        k.NazwaKontrahenta = QStringLiteral("Hurtpol");
        k.NazwaKontrahentaCd = QStringLiteral("Sp. z o.o.");
        k.NipKontrahenta = QStringLiteral("5260250995");
        // Postal code and town travel in one field with a leading space. The form has to split it
        // into "00-950" and "Warszawa", without the space.
        k.KodPocztaKontrahenta = QStringLiteral(" 00-950 Warszawa");
        k.SkrotKontrahenta = QStringLiteral("HURTPOL");
        k.RodzajKontrahenta = rodzaj;
    }
    frmFakturaZakupu* otworz() { return okna.otworz<frmFakturaZakupu>(QStringLiteral("frmFakturaZakupu")); }
};
// setText() raises the change signal but sends no key, so whatever hangs on Enter does not run
// from here; tests that need it follow with Klawisz() or Nacisnij().
void Wpisz(QWidget* o, const char* nazwa, const QString& tekst) { Znajdz<QLineEdit>(o, nazwa)->setText(tekst); }
}  // namespace

// Opens the form for kind "R" and then for "r", to show how the supplier kind selects the document
// type, the heading and the extra button.
TEST(frmFakturaZakupu, OtwarcieZRodzajuKontrahenta) {
    Zakup s(QStringLiteral("R"));
    frmFakturaZakupu* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
    // The kind letter follows the tax number directly, so the final R is not part of the number.
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Faktura zakupu od - Hurtpol Sp. z o.o. NIP-5260250995R"));
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbTyp")->currentText(), QStringLiteral("VRR"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label41")->text(), QStringLiteral("Faktura zakupu od rolnika"));
    // isHidden() looks at the button's own hide flag, so the check does not depend on the window
    // being on screen.
    EXPECT_FALSE(Znajdz<QPushButton>(o, "CmdFakturaRR")->isHidden());
    // The numbering table of the same fixture holds 41 for March, so the next invoice gets 42. The
    // leading space belongs to the text.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNumerKolejnyFakturyZakupu")->text(), QStringLiteral(" 42"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtkod")->text(), QStringLiteral("00-950"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtPoczta")->text(), QStringLiteral("Warszawa"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("15-03-2024"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label7")->text(), QStringLiteral("Vat zakupu np (23)"));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid8");
    ASSERT_EQ(siatka->model()->columnCount(), 21);
    EXPECT_EQ(siatka->model()->headerData(16, Qt::Horizontal).toString(), QStringLiteral("Uwagi       "));
    EXPECT_EQ(o->slownik()->rowCount(), 2);
    EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdEdytujPozycje")->isHidden());
    Znajdz<QPushButton>(o, "cmdKoniec")->click();
    // Closing through the button must also release the open-document mark set on opening.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);

    // The comparison of the kind is case-sensitive: a small "r" is treated as an ordinary domestic
    // invoice, not as a farmer's.
    Zakup z(QStringLiteral("r"));
    frmFakturaZakupu* p = z.otworz();
    EXPECT_EQ(Znajdz<QComboBox>(p, "cmbTyp")->currentText(), QStringLiteral("FZV"));
    EXPECT_EQ(Znajdz<QLabel>(p, "Label41")->text(), QStringLiteral("Faktura  zakupu VAT krajowa"));
    EXPECT_TRUE(Znajdz<QPushButton>(p, "CmdFakturaRR")->isHidden());
}

// Enter in the invoice number moves on to the payment box; a transfer of 14 days picked there and Enter: the due
// date and the day count, the focus in the due date.
TEST(frmFakturaZakupu, EnterWNumerzeIWPlatnosci) {
    Zakup s;
    frmFakturaZakupu* o = s.otworz();
    ASSERT_NE(o, nullptr);
    auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
    auto* termin = Znajdz<QLineEdit>(o, "txtTerminPlatnosci");
    // A purchase date far from the list date proves which one the due date counts from: 15-12-2026
    // plus 14 days is 29-12-2026, while the list date would give 29-03-2024.
    Znajdz<QLineEdit>(o, "txtDataZakupu")->setText(QStringLiteral("15-12-2026"));
    WpiszWPole(Znajdz<QLineEdit>(o, "txtNumerFakturyZakupu"), QStringLiteral("FV 9/12"));
    // The key goes to whichever widget has the focus, so this relies on the field just typed into
    // still holding it.
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), platnosc);
    WybierzZListy(platnosc, QStringLiteral("Przelew 14 dni"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(termin->text(), QStringLiteral("29-12-2026"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LBIloscDNI")->text(), QStringLiteral(" 14"));
    EXPECT_EQ(QApplication::focusWidget(), termin);
    ZrzutEkranu(QStringLiteral("frmFakturaZakupu_platnosc"));
}

// Takes one invoice from payment form to saved file. The steps depend on each other: the
// dictionary pick sets gross price mode, which makes the typed gross purchase price the basis of
// the line.
TEST(frmFakturaZakupu, SlownikPozycjaIZapis) {
    Zakup s;
    // The contractor window is opened beforehand so that the end of the test can show the save
    // closing it together with the invoice.
    s.okna.otworz(QStringLiteral("frmKontrahenci"));
    frmFakturaZakupu* o = s.otworz();
    auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
    // Setting the edit text is enough here, with no Enter: 15-03-2024 plus 14 days gives
    // 29-03-2024.
    platnosc->setEditText(QStringLiteral("Przelew 14 dni"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("29-03-2024"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LBIloscDNI")->text(), QStringLiteral(" 14"));
    Wpisz(o, "txtNumerFakturyZakupu", QStringLiteral("FV 9/03"));

    // The dictionary pick fills the line and works out the net sale price from the gross one.
    auto* slownik = Znajdz<QComboBox>(o, "cmbNazwaTowaru");
    WybierzZListy(slownik, slownik->itemText(0));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNazwaTowaru")->text().trimmed(), QStringLiteral("KAWA"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtCenaNettoSprzedazy")->text(), QStringLiteral("10,00"));
    EXPECT_EQ(o->trybCeny(), TrybCeny::tcBrutto);
    Wpisz(o, "txtIloscZakupu", QStringLiteral("3"));
    Wpisz(o, "txtCenaBruttoZakupu", QStringLiteral("9,84"));
    Wpisz(o, "txtMarża", QStringLiteral("25"));
    Znajdz<QPushButton>(o, "CmdDodajPozycje")->click();
    // On failure the collected messages are printed, which shows why the form refused the line.
    ASSERT_EQ(o->linie().wiersze.size(), 1u) << s.dialogi.komunikaty().join(QStringLiteral("|")).toStdString();
    // 3 pieces at 9,84 gross make 29,52, and 29,52 / 1,23 = 24 net.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbBruttoRazem")->text(), QStringLiteral("29,52"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LbNettoRazem")->text(), QStringLiteral("24"));
    // An added line leaves the entry fields empty for the next one.
    EXPECT_TRUE(Znajdz<QLineEdit>(o, "txtNazwaTowaru")->text().isEmpty());

    Znajdz<QPushButton>(o, "CmdZapiszfakture")->click();
    EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Faktura zapisana "));
    // The file name is built from year 24, month 03 and the number 42 padded to five digits.
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Faktury\\Fz240300042.dat")).istniejePlik());
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmFakturaZakupu")), nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKontrahenci")), nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// Shows a day's purchases, deletes one of them and then moves to a day that has none.
TEST(frmRaportDziennyZakupu, ZMenuDzienIUsuniecie) {
    Zakup s;
    // The day's file carries the date in its name, ddMMyyyy. The first line is worth 2,5 x 10 = 25
    // and the second 1 x 3 = 3, so the total is 28,00; the 4 in the second line does not enter it.
    s.folder.zapisz(QStringLiteral("FIRMA\\zk\\ZK15032024.dta"),
                    QStringLiteral("\"%1\",\"MĄKA\",\"1\",\"zw\",\"2,5\",\"10\",\"10\",\"\",\"\",\"\",\"\",\"\",\"kg\",\"\",\"10\"\n"
                                   "\"%1\",\"CUKIER\",\"1\",\"zw\",\"1\",\"4\",\"3\",\"\",\"\",\"\",\"\",\"\",\"kg\",\"\",\"3\"\n")
                        .arg(QString(66, u' ')));
    ASSERT_TRUE(s.wpis(QStringLiteral("DziennyZakupu"))->isEnabled());
    auto* o = qobject_cast<frmRaportDziennyZakupu*>(s.zMenu(QStringLiteral("DziennyZakupu"), QStringLiteral("frmRaportDziennyZakupu")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Raport dzienny zakupu15-03-2024"));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid3");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(0, 6).data().toString(), QStringLiteral("25"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbRazemKasa")->text(), QStringLiteral("28,00"));

    // Another date typed but not loaded: the deletion keeps to the day shown.
    Wpisz(o, "txtDataZakupu", QStringLiteral("16-03-2024"));
    siatka->setCurrentIndex(siatka->model()->index(0, 1));
    // The confirmation is answered in advance, because the click below does not return until the
    // question is closed.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    Znajdz<QPushButton>(o, "CmdUsunPozycje")->click();
    ASSERT_EQ(siatka->model()->rowCount(), 1);
    EXPECT_EQ(siatka->model()->index(0, 1).data().toString(), QStringLiteral("CUKIER"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbRazemKasa")->text(), QStringLiteral("3,00"));

    // Now the typed date is loaded. With no file for 16-03-2024 the form says so and must not keep
    // the previous day's rows.
    KliknijPrzycisk(o, "CmdZmienDateZ");
    EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Brak Zakupu za dzień 16-03-2024"));
    EXPECT_EQ(siatka->model()->rowCount(), 0);
}

// Rows are months counted from zero, so row 2 is March with 41 as its last number, and row 11 is
// December.
TEST(frmNumeracjaFakturZakupu, ZMenu) {
    Zakup s;
    ASSERT_TRUE(s.wpis(QStringLiteral("NumeracjaFaktur"))->isEnabled());
    QWidget* o = s.zMenu(QStringLiteral("NumeracjaFaktur"), QStringLiteral("frmNumeracjaFakturZakupu"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Numeracja faktur zakupu w 2024r."));
    auto* siatka = Znajdz<QTableWidget>(o, "MSFlexGrid2");
    EXPECT_EQ(siatka->columnCount(), 4);
    EXPECT_EQ(siatka->item(2, 3)->text(), QStringLiteral("41"));
    EXPECT_EQ(siatka->item(11, 1)->text(), QStringLiteral("Grudzien"));
    Znajdz<QPushButton>(o, "Command1")->click();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmNumeracjaFakturZakupu")), nullptr);
}

// The Enter chain of the price block: the net purchase price gives the gross one and the sale rate, the margin
// the sale prices.
TEST(frmFakturaZakupu, KlawiszeBlokuCen) {
    // 10 net at 23 % gives 12,30 gross. A margin of 25 % on 10 gives 12,5 net, and 12,5 x 1,23 =
    // 15,375 is rounded to 15,38.
    Zakup s;
    frmFakturaZakupu* o = s.otworz();
    Wpisz(o, "txtCenaNettoZakupu", QStringLiteral("10"));
    Klawisz(Znajdz<QLineEdit>(o, "txtCenaNettoZakupu"), Qt::Key_Return);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtCenaBruttoZakupu")->text(), QStringLiteral("12,30"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtVat")->text(), QStringLiteral("23"));
    Wpisz(o, "txtMarża", QStringLiteral("25"));
    Klawisz(Znajdz<QLineEdit>(o, "txtMarża"), Qt::Key_Return);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtCenaNettoSprzedazy")->text(), QStringLiteral("12,5"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtCenaBruttoSprzedazy")->text(), QStringLiteral("15,38"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

// Checks the layout for both supplier kinds, since the farmer's form shows an additional button
// and different headings.
TEST(frmFakturaZakupu, TekstyWCalosciIPolaZNazwami) {
    for (const QString& rodzaj : {QStringLiteral("V"), QStringLiteral("R")}) {
        Zakup s(rodzaj);
        frmFakturaZakupu* o = s.otworz();
        ASSERT_NE(o, nullptr);
        o->show();
        // Several rounds of events let the layout settle before anything is measured; sizes taken
        // straight after show() may still change.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(UcieteTeksty(o), "") << rodzaj.toStdString();
        EXPECT_EQ(PozaEkranem(o), "") << rodzaj.toStdString();
        EXPECT_EQ(UkryteWiersze(o), "") << rodzaj.toStdString();
        // The lines grid shows eight lines of the invoice at least.
        EXPECT_GE(WidoczneWiersze(Znajdz<QTableView>(o, "MSFlexGrid8")), 8) << rodzaj.toStdString();
        EXPECT_EQ(BezNazwy(o), "") << rodzaj.toStdString();
    }
}
