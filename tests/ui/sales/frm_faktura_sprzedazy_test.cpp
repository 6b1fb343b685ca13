/*
 * Drives the sales invoice window through its widgets and checks the screen, the shared state in
 * stan and the files written to a test folder. An environment object first writes goods, groups
 * and customer data, then registers or opens windows; Srodowisko opens the invoice directly, while
 * Klienci reaches it from a customer record through the list's buttons. Answers to prompts are
 * queued in dialogi before the click that asks for them, and messages are read back from it
 * afterwards. The order matters throughout: files, dates and modes have to be in place before the
 * window opens, because opening reads them. Saved results are checked by reading the files again,
 * not by trusting the grids.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/records/towar.h"
#include "core/sales/lista_faktury.h"
#include "support/klienci_testowi.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/parties/frm_firma_klienta.h"
#include "ui/parties/frm_klienci.h"
#include "ui/common/mdi_form1.h"
#include "ui/sales/frm_faktura_sprzedazy.h"
#include "ui/sales/modele_faktury.h"

#include <QApplication>
#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyFaktury;
namespace P = KolumnaPozycji;

// Two goods rows that the expected figures below rest on: 12,00 units of KAWA MIELONA at 10,00
// with rate 23, and 3,50 of HERBATA at 9,50 with rate zw. Numbers are quoted because their decimal
// comma is also the field separator. The group text is a name padded to 13 characters plus a
// two-digit code, and has to match the group box text exactly for the filter test.
const QString kTowary = QStringLiteral(
    "1,\"KAWA MIELONA\",\"HURTPOL\",\"9,00\",\"23\",\"12,00\",\"10,00\",\"szt\",\"01-02-2020\",\"Ogolna       00\","
    "\"11,07\",\"\",\"10.83.11\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"HERBATA\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"HERBATY      03\",\"8,00\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT002\",\"\",\"\"\n");

// A customer list stand-in: a stock editor, whose closing sets the open-document mode back to sdBrak.
struct ListaKlientowProbna : EdytorMagazynowy {
    explicit ListaKlientowProbna(AppState& stan) : EdytorMagazynowy(stan) {
        setObjectName(QStringLiteral("frmKlienci"));
        UstawOtwartyDokument(StanDokumentu::sdBrak);
    }
};

// The firm FIRMA on 25-01-2024 with two goods, one group, and a customer handed over.
struct Srodowisko : SrodowiskoOkien {
    // The list date given here is what the invoice's date boxes start with, and its year picks the
    // numbering table NumS24.dat. Tests that need another date change stan.data.DataListy before
    // calling otworz.
    Srodowisko() : SrodowiskoOkien({.dataListy = QStringLiteral("25-01-2024")}) {
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"),
                      QStringLiteral("1,\"SKRZYNKA\",\"NNNN\",\"2,00\",\"23\",\"5,00\",\"6,15\",\"szt\",\"\","
                                     "\"Ogolna       00\",\"2,46\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"OP1\",\"\",\"\"\n"));
        // Name and code are separate fields here; the group box joins them, so this row appears as
        // "HERBATY      03", the same text the HERBATA row carries.
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\grupy.dta"), QStringLiteral("1,\"HERBATY      \",\"03\"\n"));
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
        stan.klient.ImieKlienta = QStringLiteral("Jan");
        stan.klient.NipKlienta = QStringLiteral("1234567890");
        // Mode 1 goes with the main goods file; choosing the other-sales file in the window turns
        // it into 5.
        stan.tryby.TrybWyboru = 1;
        // The factory captures this, so the environment has to stay where it was built for as long
        // as windows can be opened from it.
        okna.dodaj(QStringLiteral("frmKlienci"), [this] { return new ListaKlientowProbna(stan); });
    }
    frmFakturaSprzedazy* otworz() { return okna.otworz<frmFakturaSprzedazy>(QStringLiteral("frmFakturaSprzedazy")); }
    // Reads the goods file from disk again, so a test sees the stock that was really saved and not
    // what the grid shows.
    std::vector<Towar> towaryPo() const { return CzytajTowary(folder.plik(QStringLiteral("FIRMA\\bazy\\Towary.dta"))); }
};

// Collects the box's entries in order, so a test can compare the whole list at once, blanks
// included.
QStringList Pozycje(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}
}  // namespace

// Opens the invoice while a customer list is already open and checks the starting state of the
// window: mode, title, dates, number, fixed lists and both grids. The customer comes from
// stan.klient here, not from a customer record, which is why neither Option1 nor Option2 is
// checked.
TEST(frmFakturaSprzedazy, OtwarcieDlaKlientaZListy) {
    Srodowisko s;
    s.okna.otworz(QStringLiteral("frmKlienci"));
    frmFakturaSprzedazy* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The customer list is closed first, so its closing does not clear the invoice's mode.
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    // This would be sdBrak if the list closed after the invoice had set its mode, since closing a
    // stock editor resets the same shared field.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    // The value 3 is set by opening the invoice; the second test shows which way of closing resets
    // it to 0.
    EXPECT_EQ(s.stan.tryby.ZrodloEdycjiTowaru, 3);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("FIRMA faktura sprzedaży dla Kowalski Jan NIP-1234567890"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataSprzedazy")->text(), QStringLiteral("25-01-2024"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataF")->text(), QStringLiteral("25-01-2024"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("25-01-2024"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscDni")->text(), QStringLiteral("0"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtZadatek")->text(), QStringLiteral("0"));
    // The next number: the firm has no numbering table for 2024, which the opening makes.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNumerKolejnyFakturySprzedazy")->text(), QStringLiteral(" 1"));
    // The table did not exist before otworz, so this file is the work of the opening itself. Its
    // January row starts with zeros, which gives the first number 1, shown with a leading blank.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).startsWith(QStringLiteral("1,0,0,\r\n")));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label29")->text(), QStringLiteral("VAT od ceny  netto"));
    EXPECT_TRUE(Znajdz<QGroupBox>(o, "frWaluta")->isHidden());
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option7")->isChecked());
    EXPECT_FALSE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_FALSE(Znajdz<QRadioButton>(o, "Option2")->isChecked());

    // The fixed lists, trailing blanks kept.
    auto* typ = Znajdz<QComboBox>(o, "cmbTyp");
    EXPECT_EQ(typ->currentText(), QStringLiteral("FSV   "));
    EXPECT_EQ(typ->count(), 13);
    // Blanks are part of the entry: three after FSV but six after FP. Comparing trimmed text would
    // hide a change in these lists.
    EXPECT_EQ(typ->itemText(1), QStringLiteral("FP      "));
    auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
    EXPECT_EQ(platnosc->currentText(), QStringLiteral("Gotowka"));
    EXPECT_EQ(Pozycje(platnosc).size(), 14);
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbKodTypuDokumentu")->currentText(), QStringLiteral("nie dotyczy   "));
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbKodGrupyTowarowej")->currentText(), QStringLiteral("00- NIE PODLEGA"));
    EXPECT_EQ(Pozycje(Znajdz<QComboBox>(o, "cmbIloscKopii")), (QStringList{"1", "2", "3"}));
    auto* grupa = Znajdz<QComboBox>(o, "CmbTylkoGrupa");
    // The text shown is not one of the entries: the list holds just the group from grupy.dta,
    // while the box starts with OGÓLNA.
    EXPECT_EQ(grupa->currentText(), QStringLiteral("OGÓLNA"));
    EXPECT_EQ(Pozycje(grupa), QStringList{QStringLiteral("HERBATY      03")});
    // The state keeps the group name without its code, still padded to 13 characters, and holds
    // the group read from the file although the box shows OGÓLNA.
    EXPECT_EQ(s.stan.siatka.NazwaGrupyTowarowej, QStringLiteral("HERBATY      "));

    // The goods list, read through the shared progress window.
    auto* lista = Znajdz<QTableView>(o, "MSFlexGrid11");
    ASSERT_EQ(lista->model()->rowCount(), 2);
    EXPECT_EQ(lista->model()->columnCount(), 21);
    EXPECT_EQ(lista->model()->headerData(18, Qt::Horizontal).toString(), QStringLiteral(" Uwagi              "));
    EXPECT_EQ(lista->model()->index(0, L::Marza).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(lista->model()->index(1, L::BruttoS).data(Qt::FontRole).value<QFont>().bold());
    // The progress window is hidden after loading but keeps its last title, and that title is the
    // trace that the goods were read through it.
    EXPECT_EQ(MDIForm1::Okno()->windowTitle(), QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
    EXPECT_FALSE(MDIForm1::Okno()->isVisible());
    EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 5);
    auto* pozycje = Znajdz<QTableView>(o, "MSFlexGrid18");
    EXPECT_EQ(pozycje->model()->columnCount(), 20);
    EXPECT_EQ(pozycje->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral(" P K W iU "));
    for (const char* b : {"CmdZapiszFakture", "CmdDrukFs", "cmdOpakowania"})
        EXPECT_TRUE(Znajdz<QPushButton>(o, b)->isEnabled()) << b;
    o->close();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// Follows one invoice line from sale to correction, then the payment, type, currency and
// goods-file controls, and ends by comparing the two ways of leaving the window. The steps build
// on each other, so the amounts checked later depend on the quantities entered earlier.
TEST(frmFakturaSprzedazy, SprzedazPoprawkaIZamkniecie) {
    Srodowisko s;
    frmFakturaSprzedazy* o = s.otworz();
    auto* lista = Znajdz<QTableView>(o, "MSFlexGrid11");
    auto* pozycje = Znajdz<QTableView>(o, "MSFlexGrid18");
    // The answer has to be queued before the click, because the click on the quantity cell asks
    // for it at once.
    s.dialogi.wpisz(QStringLiteral("2,5"));
    KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
    ASSERT_EQ(pozycje->model()->rowCount(), 1);
    // The total is 25,01 and not 25,00 because it is built from the net price. 10,00 gross at 23%
    // is 8,13 net; 2,5 times 8,13 is 20,325, rounded to 20,33; VAT on that is 4,68; together
    // 25,01. The stock cell drops from 12,00 to 9,50 at the same time.
    EXPECT_EQ(pozycje->model()->index(0, P::WartBrutto).data().toString(), QStringLiteral("25,01"));
    EXPECT_EQ(lista->model()->index(0, L::Ilosc).data().toString(), QStringLiteral("9,50"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbNetto")->text(), QStringLiteral("20,33"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbVAT")->text(), QStringLiteral("4,68"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LbWartoscBrSprz")->text(), QStringLiteral("25,01"));
    EXPECT_TRUE(Znajdz<QLabel>(o, "Label33")->text().startsWith(QStringLiteral("Słownie; ")));

    // The quantity answered -1 on the line gives the goods row its unit back.
    s.dialogi.wpisz(QStringLiteral("-1"));
    KliknijKomorke(o, "MSFlexGrid18", 0, P::Ilosc);
    EXPECT_EQ(pozycje->model()->index(0, P::Ilosc).data().toString(), QStringLiteral("1,5"));
    EXPECT_EQ(lista->model()->index(0, L::Ilosc).data().toString(), QStringLiteral("10,5"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LbWartoscBrSprz")->text(), QStringLiteral("15,01"));

    // A partial payment shows what is left.
    Znajdz<QLineEdit>(o, "txtZadatek")->setText(QStringLiteral("5"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbPozostajeDoSplaty")->text(), QStringLiteral("10,01"));

    // Payment "Przelew 14 dni" on 25-01-2024.
    auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
    WybierzZListy(platnosc, platnosc->itemText(3));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("08-02-2024"));
    // The day count is written in two forms: choosing a payment leaves a leading blank, " 14",
    // while picking a day in the calendar gives plain "30" below. Code that reads the label has to
    // accept both.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscDni")->text(), QStringLiteral(" 14"));
    KliknijWPole(Znajdz<QLineEdit>(o, "txtTerminPlatnosci"));
    // Picking a day sets the due date and counts back to the sale date: from 25-01-2024 to
    // 24-02-2024 is 30 days, replacing the 14 that came from the payment form.
    KliknijDzien(Znajdz<QCalendarWidget>(o, "MonthView2"), QDate(2024, 2, 24));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("24-02-2024"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscDni")->text(), QStringLiteral("30"));

    // The type box and the option pair.
    Znajdz<QRadioButton>(o, "Option2")->click();
    // FP has three blanks here, against six in the list entry and four when a customer record sets
    // the type, so compare this text with care for its length.
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbTyp")->currentText(), QStringLiteral("FP   "));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label46")->text(), QStringLiteral("Faktura do paragonu"));

    // The currency frame follows the currency typed.
    auto* waluta = Znajdz<QComboBox>(o, "cmbWalutaKl");
    // setCurrentIndex does not emit textActivated, which Qt sends for a user's choice alone. The
    // signal is therefore emitted by hand, and its argument is what the window takes as the
    // currency.
    waluta->setCurrentIndex(1);
    emit waluta->textActivated(QStringLiteral("EUR"));
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "frWaluta")->isHidden());
    EXPECT_EQ(s.stan.klient.Waluta, QStringLiteral("EUR"));

    // The other-sales file.
    Znajdz<QRadioButton>(o, "Option8")->click();
    ASSERT_EQ(lista->model()->rowCount(), 1);
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 5);

    // "&Koniec" resets the line counter and the goods-edit source; the close box leaves them.
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 1.0f);
    Znajdz<QPushButton>(o, "CmdKoniec")->click();
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0.0f);
    EXPECT_EQ(s.stan.tryby.ZrodloEdycjiTowaru, 0);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);

    // A second environment with its own state, so the values reset by CmdKoniec above cannot
    // influence what the close box leaves behind.
    Srodowisko z;
    frmFakturaSprzedazy* p = z.otworz();
    z.dialogi.wpisz(QStringLiteral("1"));
    KliknijKomorke(p, "MSFlexGrid11", 1, L::Ilosc);
    // close() stands for the close box: the document mode is cleared as with CmdKoniec, but the
    // line counter stays 1 and the goods-edit source stays 3.
    p->close();
    EXPECT_EQ(z.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    EXPECT_EQ(z.stan.pozycje.LicznikPozycji, 1.0f);
    EXPECT_EQ(z.stan.tryby.ZrodloEdycjiTowaru, 3);
}

// Checks how the opening derives the next invoice number from NumS24.dat for a list date in
// February: from a full table, from no table and from a table that is too short.
TEST(frmFakturaSprzedazy, NumerPrzyOtwarciu) {
    struct Przypadek {
        const char* opis;
        QString tabela;  // NumS24.dat; empty: none
        QString numer;
    };
    QString luty;
    // Builds twelve rows, one per month. January carries the last number 17 and February is marked
    // "c" with zeros, so an invoice dated 10-02-2024 has to look back to January and continue with
    // 17 + 1 = 18 instead of starting at 1.
    for (int m = 1; m <= 12; ++m) luty += m == 1 ? "1,1,17,\"m\"\n" : m == 2 ? "2,0,0,\"c\"\n" : QString::number(m) + ",0,0,\n";
    const Przypadek przypadki[] = {
        {"a continuing month after January's 17", luty, " 18"},
        {"a missing table is made", {}, " 1"},
        {"a table of eleven months is refused", luty.section(u'\n', 0, 10) + u'\n', {}},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        // The date has to change before otworz, since the number is worked out while the window
        // opens.
        s.stan.data.DataListy = QStringLiteral("10-02-2024");
        if (!p.tabela.isEmpty()) s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS24.dat"), p.tabela);
        frmFakturaSprzedazy* o = s.otworz();
        EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNumerKolejnyFakturySprzedazy")->text(), p.numer) << p.opis;
        // The message naming the table is expected exactly when no number is given. This also
        // checks that making a missing table happens silently. The short table comes from section
        // 0 to 10, the first eleven of the twelve rows.
        EXPECT_EQ(s.dialogi.pokazano(QStringLiteral("NumS24.dat")), p.numer.isEmpty()) << p.opis;
        o->close();
    }
}

// Takes an invoice from a refused empty save through printing to a real save, which opens the
// correction window and then closes the invoice.
TEST(frmFakturaSprzedazy, ZapisOtwieraKorekteIZamykaOkno) {
    Srodowisko s;
    struct Korekta : QWidget {};
    QString plikKorekty;
    s.okna.dodaj(QStringLiteral("frmKorektaRachunku"), [&] {
        // The factory runs at the moment the save opens the correction window, so this records the
        // document name that window would find in the state. Reading it after the test step could
        // show a later value.
        plikKorekty = s.stan.dokument.PlikDokumentu;
        return new Korekta;
    });
    // Set before the window opens; it becomes the first part of the printed number, M1/1/01/2024,
    // followed by the number, month and year.
    s.stan.wlasna.SymbolMagazynu = QStringLiteral("M1");
    s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\UD24-01-2024.dta"), QString());  // the takings folder
    frmFakturaSprzedazy* o = s.otworz();
    // A successful save deletes the window, so o must not be used after it. The QPointer turns
    // null on deletion and can be asked without touching freed memory.
    QPointer<frmFakturaSprzedazy> okno(o);
    Znajdz<QLineEdit>(o, "txtNazwisko")->setText(QStringLiteral("KOWALSKI"));
    Znajdz<QLineEdit>(o, "txtPoczta")->setText(QStringLiteral("Kraków"));
    // An empty invoice is refused and the window stays as it is.
    Znajdz<QPushButton>(o, "CmdZapiszFakture")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura sprzedaży jest pusta")));
    ASSERT_FALSE(okno.isNull());
    s.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
    // The printout of the invoice on the screen.
    Znajdz<QPushButton>(o, "CmdDrukFs")->click();
    EXPECT_TRUE(s.wydruk.linie.contains(QStringLiteral("      Faktura VAT  Nr M1/1/01/2024            25-01-2024 r.")))
        << s.wydruk.linie.join(u'\n').toStdString();
    Znajdz<QPushButton>(o, "CmdZapiszFakture")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
    // The file name is built from the year 24, the month 01 and the number 1 padded to five
    // digits.
    EXPECT_EQ(plikKorekty, QStringLiteral("Fs240100001.dat"));
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, QStringLiteral("M1"));
    // The window is removed by a deferred delete, which waits for an event loop that the test does
    // not run. Sending those events here completes the deletion; without it okno could still point
    // at a closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());  // closed after the editor opened
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Rachunki\\Fs240100001.dat")).istniejePlik());
    // Stock on disk after selling 2 of 12,00. The grid showed the lower stock before saving; this
    // shows that the save wrote it to the goods file.
    EXPECT_EQ(s.towaryPo()[0].Ilosc.tekst(), QStringLiteral("10,00"));
}

// Uses real mouse and key events to check how the date boxes share the keyboard with their
// calendars, then saves the typed dates. The later steps need the sale date typed earlier, since
// the day count starts from it.
TEST(frmFakturaSprzedazy, DatyWpisaneZKlawiaturyIZapisane) {
    Srodowisko s;
    struct Korekta : QWidget {};
    s.okna.dodaj(QStringLiteral("frmKorektaRachunku"), [] { return new Korekta; });
    s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\UD24-01-2024.dta"), QString());
    frmFakturaSprzedazy* o = s.otworz();
    o->show();
    o->activateWindow();
    // Focus is given to widgets of the active window, so every focus check below depends on this
    // wait; the test stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(o));
    auto* sprzedaz = Znajdz<QLineEdit>(o, "txtDataSprzedazy");
    auto* termin = Znajdz<QLineEdit>(o, "txtTerminPlatnosci");
    auto* kalendarz1 = Znajdz<QCalendarWidget>(o, "MonthView1");
    auto* kalendarz2 = Znajdz<QCalendarWidget>(o, "MonthView2");

    // A click shows the calendar over the window; the keyboard stays in the box.
    QTest::mouseClick(sprzedaz, Qt::LeftButton);
    EXPECT_TRUE(kalendarz1->isVisible());
    EXPECT_FALSE(kalendarz1->isWindow());
    EXPECT_EQ(QApplication::focusWidget(), sprzedaz);
    QTest::keyClick(sprzedaz, Qt::Key_End);
    EXPECT_TRUE(kalendarz1->isVisible());  // a key that changes nothing leaves it shown
    // Ten presses remove the ten characters of 25-01-2024. That works because the End key above
    // put the cursor after the last one.
    for (int i = 0; i < 10; ++i) QTest::keyClick(sprzedaz, Qt::Key_Backspace);
    EXPECT_FALSE(kalendarz1->isVisible());  // the text changed
    QTest::keyClicks(sprzedaz, QStringLiteral("26-01-2024"));
    EXPECT_EQ(sprzedaz->text(), QStringLiteral("26-01-2024"));
    EXPECT_FALSE(kalendarz1->isVisible());
    // Enter in the sale date moves on to the payment form, the next field to fill in.
    QTest::keyClick(sprzedaz, Qt::Key_Return);
    EXPECT_TRUE(Znajdz<QComboBox>(o, "CmbSposobPlatnosci")->hasFocus());

    // The due date typed over the whole box.
    QTest::mouseClick(termin, Qt::LeftButton);
    EXPECT_TRUE(kalendarz2->isVisible());
    // Select all first, so the first typed character replaces the old date instead of being
    // inserted into it.
    QTest::keyClick(termin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(termin, QStringLiteral("09-02-2024"));
    EXPECT_EQ(termin->text(), QStringLiteral("09-02-2024"));
    EXPECT_FALSE(kalendarz2->isVisible());

    // A day picked with the mouse fills the box and counts the days.
    QTest::mouseClick(termin, Qt::LeftButton);
    ASSERT_TRUE(kalendarz2->isVisible());
    // setSelectedDate only makes the day current and does not count as a click. The click itself
    // goes to the calendar's inner table, found by the object name Qt gives it, at the cell that
    // is now current.
    kalendarz2->setSelectedDate(QDate(2024, 2, 24));
    auto* dni = kalendarz2->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(dni, nullptr);
    QTest::mouseClick(dni->viewport(), Qt::LeftButton, {}, dni->visualRect(dni->currentIndex()).center());
    EXPECT_EQ(termin->text(), QStringLiteral("24-02-2024"));
    EXPECT_FALSE(kalendarz2->isVisible());
    // One day fewer than in the earlier test for the same due date, because the sale date is now
    // 26-01-2024: five days to the end of January plus 24.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscDni")->text(), QStringLiteral("29"));
    QTest::mouseClick(termin, Qt::LeftButton);
    QTest::keyClick(termin, Qt::Key_A, Qt::ControlModifier);
    // Typed again so that the box holds a due date different from the sale date when the invoice
    // is saved; the check on the cash due date below needs that difference.
    QTest::keyClicks(termin, QStringLiteral("09-02-2024"));

    // Saved with both dates as typed.
    Znajdz<QLineEdit>(o, "txtNazwisko")->setText(QStringLiteral("KOWALSKI"));
    Znajdz<QLineEdit>(o, "txtPoczta")->setText(QStringLiteral("Kraków"));
    s.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
    Znajdz<QPushButton>(o, "CmdZapiszFakture")->click();
    ASSERT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
    const QString plik = s.folder.czytaj(QStringLiteral("FIRMA\\Rachunki\\Fs240100001.dat"));
    EXPECT_TRUE(plik.contains(QStringLiteral("26-01-2024"))) << plik.toStdString();
    // A cash invoice is due on its sale date, whatever the due date box holds.
    EXPECT_TRUE(plik.contains(QStringLiteral("Gotowka         26-01-2024"))) << plik.toStdString();
}

// A transfer of 14 days typed into the payment box or picked from its list, and Enter: the due date 14 days
// after the sale date, the day count, the focus in the due date.
TEST(frmFakturaSprzedazy, EnterWPlatnosciPoWpisaniuLubWyborzeZListy) {
    // Both ways of entering the form run in fresh environments and have to give the same date, day
    // count and focus.
    for (const bool zListy : {false, true}) {
        Srodowisko s;
        frmFakturaSprzedazy* o = s.otworz();
        ASSERT_NE(o, nullptr);
        auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
        auto* termin = Znajdz<QLineEdit>(o, "txtTerminPlatnosci");
        // Moving the sale date away from the list date shows which one is the base: 15-12-2026
        // plus 14 days is 29-12-2026, while the list date would give 08-02-2024.
        WpiszWPole(Znajdz<QLineEdit>(o, "txtDataSprzedazy"), QStringLiteral("15-12-2026"));
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), platnosc);
        if (zListy) WybierzZListy(platnosc, QStringLiteral("Przelew 14 dni"));
        else WpiszWPole(platnosc, QStringLiteral("Przelew 14 dni"));
        // The click puts the user back in the payment box in both variants, so that the Enter that
        // follows is handled there.
        KliknijWPole(platnosc);
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(termin->text(), QStringLiteral("29-12-2026")) << zListy;
        EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscDni")->text(), QStringLiteral(" 14")) << zListy;  // with its blank
        ZrzutEkranu(zListy ? QStringLiteral("frmFakturaSprzedazy_platnosc_z_listy") : QStringLiteral("frmFakturaSprzedazy_platnosc"));
        EXPECT_EQ(QApplication::focusWidget(), termin);
    }
}

// A payment form typed into its box stays as typed, also one that begins an entry of the list ("Przelew" begins
// "Przelew 3 dni", "Przelew 1" begins "Przelew 14 dni"): Enter takes the days of the typed text, and the save from
// its button writes the text as typed.
TEST(frmFakturaSprzedazy, PlatnoscWpisanaZostajeJakWpisana) {
    const struct {
        const char* forma;
        const char* dni;
        const char* termin;
    } przypadki[] = {{"Przelew", " 0", "25-01-2024"}, {"Przelew 1", " 1", "26-01-2024"}};
    for (const auto& p : przypadki) {
        const QString forma = QString::fromUtf8(p.forma);
        Srodowisko s;
        struct Korekta : QWidget {};
        s.okna.dodaj(QStringLiteral("frmKorektaRachunku"), [] { return new Korekta; });
        s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\UD24-01-2024.dta"), QString());
        frmFakturaSprzedazy* o = s.otworz();
        ASSERT_NE(o, nullptr);
        WpiszWPole(Znajdz<QLineEdit>(o, "txtNazwisko"), QStringLiteral("KOWALSKI"));
        WpiszWPole(Znajdz<QLineEdit>(o, "txtPoczta"), QStringLiteral("Krakow"));
        WpiszWPole(Znajdz<QLineEdit>(o, "txtTelefon"), QStringLiteral("123456789"));  // a transfer asks for it
        auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
        WpiszWPole(platnosc, forma);
        // An editable QComboBox completes typed text from its list by default, so the text is
        // checked right after typing and once more after Enter.
        EXPECT_EQ(platnosc->currentText(), forma);
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(platnosc->currentText(), forma);
        EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QString::fromUtf8(p.termin)) << p.forma;
        EXPECT_EQ(Znajdz<QLabel>(o, "lbIloscDni")->text(), QString::fromUtf8(p.dni)) << p.forma;
        ZrzutEkranu(QStringLiteral("frmFakturaSprzedazy_wpisana_") + QString(forma).replace(u' ', u'_'));
        s.dialogi.wpisz(QStringLiteral("2"));
        KliknijKomorke(o, "MSFlexGrid11", 0, L::Ilosc);
        KliknijPrzycisk(o, "CmdZapiszFakture");
        ASSERT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
        const PlikFaktury f = CzytajFakture(s.folder.plik(QStringLiteral("FIRMA\\Rachunki\\Fs240100001.dat"))).faktura;
        // Payment form and due date are stored together in one header field; Rozpakuj splits them
        // so that each can be compared. Unlike a cash invoice, a transfer keeps the due date from
        // its box.
        const PlatnoscITermin zapisana = PlatnoscITermin::Rozpakuj(f.naglowek.PlatnoscITermin.tekst());
        EXPECT_EQ(zapisana.forma, forma);
        EXPECT_EQ(zapisana.termin, QString::fromUtf8(p.termin)) << p.forma;
    }
}

// Checks the goods panel in turn: the word search, which only marks and selects, the group filter,
// which removes rows, then sorting and the code search.
TEST(frmFakturaSprzedazy, PanelListySzukanieIFiltr) {
    Srodowisko s;
    frmFakturaSprzedazy* o = s.otworz();
    auto* lista = Znajdz<QTableView>(o, "MSFlexGrid11");
    auto* szukaj = Znajdz<QLineEdit>(o, "txtSzukaj");
    // Enter in the search box runs the word search.
    szukaj->setText(QStringLiteral("herb"));
    // The event lives on the stack and is sent synchronously with sendEvent, so it can be used
    // again for the code box below. With postEvent Qt would take ownership and delete it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(szukaj, &enter);
    // The search turns the text into capitals before comparing, so "herb" finds HERBATA in row 1.
    EXPECT_EQ(szukaj->text(), QStringLiteral("HERB"));
    EXPECT_EQ(lista->currentIndex().row(), 1);
    EXPECT_TRUE(lista->model()->index(1, L::Nazwa).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(lista->model()->index(1, L::Nazwa).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 128));
    EXPECT_EQ(lista->model()->rowCount(), 2);  // nothing filtered out

    Znajdz<QComboBox>(o, "CmbTylkoGrupa")->setEditText(QStringLiteral("HERBATY      03"));
    Znajdz<QPushButton>(o, "CmdTylkoGrupa")->click();
    ASSERT_EQ(lista->model()->rowCount(), 1);
    EXPECT_EQ(lista->model()->index(0, L::Nazwa).data().toString(), QStringLiteral("HERBATA"));
    // The row keeps its number from the goods file although it is now first in the grid. Row
    // position and goods number must not be mixed up once a filter is on.
    EXPECT_EQ(lista->model()->index(0, L::NrKol).data().toString(), QStringLiteral("2"));  // its own number

    s.dialogi.odpowiedz(Odpowiedz::Nie);  // by price
    // The group with code 00 brings the whole list back: HERBATA belongs to group 03 and is still
    // shown. Sorted by price it comes first, 9,50 before 10,00, whereas the file has KAWA MIELONA
    // first.
    Znajdz<QComboBox>(o, "CmbTylkoGrupa")->setEditText(QStringLiteral("Ogolna       00"));
    Znajdz<QPushButton>(o, "CmdTylkoGrupa")->click();
    Znajdz<QPushButton>(o, "cmdSortuj")->click();
    EXPECT_EQ(lista->model()->index(0, L::Nazwa).data().toString(), QStringLiteral("HERBATA"));
    auto* kod = Znajdz<QLineEdit>(o, "txtKodT");
    QApplication::sendEvent(kod, &enter);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Nie wprowadzono kodu do wyszukiwania  !?")));
    o->close();
}

namespace {
// The system's windows over a firm with goods and one customer record, whose payer type, country, EU
// prefix, currency and car number a case gives.
struct Klienci : SrodowiskoOkien {
    struct Rekord {
        const char* vat;
        const char* kraj;
        const char* prefiks;
        const char* waluta;
        const char* samochod;
    };
    // Writes the customer record from the case's values. The fields not covered by RekordKlienta's
    // arguments are set on the record afterwards, so the bytes are written last.
    explicit Klienci(const Rekord& r) : SrodowiskoOkien({.dataListy = QStringLiteral("25-01-2024")}) {
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\grupy.dta"), QStringLiteral("1,\"HERBATY      \",\"03\"\n"));
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        // The tax number is stored with dashes, while the invoice is expected to show it as
        // 1234567890.
        Klient k = RekordKlienta(1, {"Kowalski", "Jan", "123-456-78-90", "KOW", QString::fromLatin1(r.vat), QString::fromUtf8(r.kraj)});
        k.NipSEU = Item::Tekst(QString::fromLatin1(r.prefiks));
        k.WalutaKL = Item::Tekst(QString::fromLatin1(r.waluta));
        k.NrSamochodu = Item::Tekst(QString::fromLatin1(r.samochod));
        folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), ZapiszKlientow({k}));
    }
    frmKlienci* lista() { return okna.otworz<frmKlienci>(QStringLiteral("frmKlienci")); }
    // Looks the invoice up among the open windows, since here a button opens it and no pointer is
    // handed back. Gives null when no invoice is open, because qobject_cast passes null through.
    frmFakturaSprzedazy* faktura() const {
        return qobject_cast<frmFakturaSprzedazy*>(okna.otwarte(QStringLiteral("frmFakturaSprzedazy")));
    }
    // The customer list's first row chosen and its sale button clicked.
    frmFakturaSprzedazy* sprzedaj(const char* przycisk = "cmdSprzedaz") {
        frmKlienci* l = lista();
        auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
        siatka->setCurrentIndex(siatka->model()->index(0, 1));
        l->MSFlexGrid4_Wybor(true);
        Kliknij(Znajdz<QPushButton>(l, przycisk));
        QApplication::processEvents();
        return faktura();
    }
};
}  // namespace

// Opens the invoice from four customer records and checks what each one sets. Payer type U gives
// an FP document with Option2, V and S give FSV with Option1, S also gives the MPP procedure, and
// N leaves both options unchecked.
TEST(frmFakturaSprzedazy, OtwarcieZRekorduKlienta) {
    const struct {
        Klienci::Rekord rekord;
        QString typ;
        bool vat, nie;
        QString procedura, prefiks, waluta;
        bool ramka;
        QString kraj;
    } przypadki[] = {
        {{"U", "", "DE", "USD", "0"}, "FP    ", false, true, "nie dotyczy   ", "", "PLN", false, "POLSKA"},
        {{"V", "POLSKA", "", "PLN", "WA123"}, "FSV   ", true, false, "nie dotyczy   ", "", "PLN", false, "POLSKA"},
        {{"S", "NIEMCY", "DE", "EUR", "0"}, "FSV   ", true, false, "MPP              ", "DE", "EUR", true, "NIEMCY"},
        {{"N", "POLSKA", "", "PLN", "0"}, "FSV   ", false, false, "nie dotyczy   ", "", "PLN", false, "POLSKA"},
    };
    for (const auto& p : przypadki) {
        Klienci s(p.rekord);
        frmFakturaSprzedazy* o = s.sprzedaj();
        ASSERT_NE(o, nullptr) << p.rekord.vat;
        // The list is closed and the invoice's mode stands after its closing.
        EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr) << p.rekord.vat;
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNazwisko")->text(), QStringLiteral("Kowalski")) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNip")->text(), QStringLiteral("1234567890")) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QComboBox>(o, "cmbTyp")->currentText(), p.typ) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QRadioButton>(o, "Option1")->isChecked(), p.vat) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QRadioButton>(o, "Option2")->isChecked(), p.nie) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QComboBox>(o, "cmbKodTypuDokumentu")->currentText(), p.procedura) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNIPSEU")->text(), p.prefiks) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QComboBox>(o, "cmbWalutaKl")->currentText(), p.waluta) << p.rekord.vat;
        EXPECT_EQ(!Znajdz<QGroupBox>(o, "frWaluta")->isHidden(), p.ramka) << p.rekord.vat;
        EXPECT_EQ(s.stan.klient.KrajKlienta, p.kraj) << p.rekord.vat;
        // A car number of "0" in the record means none and leaves the box empty; WA123 is shown as
        // it is.
        EXPECT_EQ(Znajdz<QLineEdit>(o, "TxtNrSamochodu")->text(),
                  QString::fromLatin1(p.rekord.samochod) == u"0" ? QString() : QString::fromLatin1(p.rekord.samochod))
            << p.rekord.vat;
        // The VAT method was chosen, which recomputed the empty invoice.
        EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option5")->isChecked()) << p.rekord.vat;
        EXPECT_EQ(Znajdz<QLabel>(o, "LbWartoscBrSprz")->text(), QStringLiteral("0,00")) << p.rekord.vat;
        o->close();
    }
}

// Covers two more ways into the invoice: the list's button for other sales, which starts with
// Option8 and the other goods file, and the button on the customer card.
TEST(frmFakturaSprzedazy, PozostalaZListyIKartaKlienta) {
    Klienci s({"V", "POLSKA", "", "PLN", ""});
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"),
                    QStringLiteral("1,\"SKRZYNKA\",\"NNNN\",\"2,00\",\"23\",\"5,00\",\"6,15\",\"szt\",\"\","
                                   "\"Ogolna       00\",\"2,46\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"OP1\",\"\",\"\"\n"));
    frmFakturaSprzedazy* o = s.sprzedaj("cmdSprzedazPozostala");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option8")->isChecked());
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid11")->model()->index(0, L::Nazwa).data().toString(), QStringLiteral("SKRZYNKA"));
    // Closed before the second part, because faktura() finds an open invoice by name and would
    // otherwise return this one.
    o->close();

    // "&Do faktury sprzedazy" of the customer card: the card and the list close, the invoice keeps its mode.
    frmKlienci* l = s.lista();
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    siatka->setCurrentIndex(siatka->model()->index(0, 1));
    l->MSFlexGrid4_Wybor(true);
    // The same selection steps as in sprzedaj, but with the edit button, which opens the customer
    // card in place of the invoice.
    Kliknij(Znajdz<QPushButton>(l, "cmdEdytuj"));
    auto* karta = qobject_cast<frmFirmaKlienta*>(s.okna.otwarte(QStringLiteral("frmFirmaKlienta")));
    ASSERT_NE(karta, nullptr);
    auto* doFaktury = Znajdz<QPushButton>(karta, "CmdDoSprzedazy");
    EXPECT_TRUE(doFaktury->isEnabled());
    Kliknij(doFaktury);
    QApplication::processEvents();
    EXPECT_NE(s.faktura(), nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmFirmaKlienta")), nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    // The customer list and the card are both gone by now, and the mode set by the invoice has to
    // outlast their closing.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
}

// Corrects the customer from the invoice window and checks the message, the boxes and the record
// on disk.
TEST(frmFakturaSprzedazy, PoprawkaKlientaZOkna) {
    Klienci s({"V", "POLSKA", "", "PLN", ""});
    frmFakturaSprzedazy* o = s.sprzedaj();
    ASSERT_NE(o, nullptr);
    // The blanks in front and the small first letter are deliberate: the save has to trim the name
    // and capitalise it, and the box has to show the corrected form as well.
    Znajdz<QLineEdit>(o, "txtNazwisko")->setText(QStringLiteral("  kowalski-Nowak"));
    Znajdz<QLineEdit>(o, "txtUlica")->setText(QStringLiteral("Długa \"7\""));
    // Drops the messages collected while the windows opened, so entry 0 below is the first one
    // caused by this click.
    s.dialogi.wyczysc();
    Kliknij(Znajdz<QPushButton>(o, "cmdPoprawDaneKlienta"));
    EXPECT_EQ(s.dialogi.komunikaty().value(0), QStringLiteral("Zmiany zostały wprowadzone"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNazwisko")->text(), QStringLiteral("Kowalski-Nowak"));
    const Klient k = CzytajKlientow(s.folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"))).rekordy.at(0);
    EXPECT_EQ(k.NazwiskoKl.tekst(), QStringLiteral("Kowalski-Nowak"));
    // Each double quote in the street is stored as two apostrophes, so the text read back differs
    // from the text typed.
    EXPECT_EQ(k.UlicaKl.tekst(), QStringLiteral("Długa ''7''"));
    // The payer type is not among the changed boxes; it has to survive the rewriting of the
    // record.
    EXPECT_EQ(k.VatKl.tekst(), QStringLiteral("V"));
    // The source of the goods list stays: later lines still name their goods file.
    EXPECT_EQ(s.stan.tryby.TrybWyboru, 1);
    o->close();
}
