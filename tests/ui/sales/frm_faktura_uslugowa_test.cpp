/*
 * Drives the service invoice window through its widgets and checks its boxes, its dialogs and the
 * invoice file it leaves. Srodowisko prepares a firm with one customer and the shared state; a
 * test then creates the window with an order number and an advance, types and clicks as a user
 * would, and closes it by a save or with CmdKoniec. The customer file and the state must be ready
 * before the window is created, because the window fills its boxes from them. Saved results are
 * read back with CzytajFakture.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "support/klienci_testowi.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/sales/frm_faktura_uslugowa.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
namespace P = KolumnaPozycji;

// FIRMA on 15-03-2024 with the order's customer, of payer type E and currency EUR.
struct Srodowisko : SrodowiskoOkien {
    // The customer is set up twice and the two must agree: as record 1 of klient.dta, and as the
    // surname and first name in stan.klient. The saved invoice is later expected to carry record
    // number 1.
    Srodowisko() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024")}) {
        Klient k = RekordKlienta(1, {QStringLiteral("NOWAK"), QStringLiteral("JAN"), QStringLiteral("6761234567"),
                                     QStringLiteral("NOW"), QStringLiteral("E")});
        k.WalutaKL = Item::Tekst(QStringLiteral("EUR"));
        // A car number of 0 stands for none: the window is expected to show an empty
        // TxtNrSamochodu.
        k.NrSamochodu = Item::Tekst(QStringLiteral("0"));
        k.TelefonKl = Item::Tekst(QStringLiteral("123456789"));
        folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), ZapiszKlientow({k}));
        folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\x"), QString());
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.klient.NazwiskoKlienta = QStringLiteral("NOWAK");
        stan.klient.ImieKlienta = QStringLiteral("JAN");
    }
};

}  // namespace

// One long path whose steps build on one another: a line is added, its removal and a first save
// are refused, and the second save closes the window. A step left out changes what the later ones
// find.
TEST(frmFakturaUslugowa, OtwarcieWpisLiniiIZapis) {
    Srodowisko s;
    bool korekta = false;
    OknaFakturyUslugowej okna;
    okna.pokazKorekteRachunku = [&] { korekta = true; };
    // The pair is the order number and the advance: 7 ends up in the service name and 100,00 in
    // txtZaliczkaKL.
    auto* o = new frmFakturaUslugowa(s.stan, s.uslugi, {QStringLiteral("7"), QStringLiteral("100,00")}, okna);
    o->setAttribute(Qt::WA_DeleteOnClose);
    // The window deletes itself on close, so o dangles after the save; the QPointer turns null
    // then and proves the deletion.
    QPointer<frmFakturaUslugowa> okno(o);
    o->show();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("FIRMA faktura sprzedaży dla NOWAK JAN NIP-"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNumerKolejnyFakturySprzedazy")->text(), QStringLiteral("1"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNazwaTowaru")->text(), QStringLiteral(" Usługa wg. zamówienia nr 7"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtZaliczkaKL")->text(), QStringLiteral("100,00"));
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbTyp")->currentText(), QStringLiteral("E"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_TRUE(Znajdz<QLineEdit>(o, "TxtNrSamochodu")->text().isEmpty());
    EXPECT_EQ(Znajdz<QComboBox>(o, "CmbSposobPlatnosci")->currentText(), QStringLiteral("Gotówka"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("15-03-2024"));
    // Enter in the payment box moves on to the due date.
    KliknijWPole(Znajdz<QComboBox>(o, "CmbSposobPlatnosci"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Znajdz<QLineEdit>(o, "txtTerminPlatnosci"));
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "frWaluta")->isHidden());
    EXPECT_FALSE(Znajdz<QGroupBox>(o, "frSposobVat")->isHidden());
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid18")->model()->headerData(4, Qt::Horizontal).toString(),
              QStringLiteral("WartośćNetto"));

    // The VAT box works out the gross price; the line goes in with the totals.
    Znajdz<QLineEdit>(o, "txtCenaNettoSprzedazy")->setText(QStringLiteral("200"));
    Znajdz<QLineEdit>(o, "txtVAT")->setText(QStringLiteral("23"));
    // 200 net at 23 percent gives 200 * 1,23 = 246,00. Setting the text is enough to start the
    // calculation, with no key press or focus change.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtCenaBruttoSprzedazy")->text(), QStringLiteral("246,00"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtIloscSprzedazy")->text(), QStringLiteral("1"));
    Znajdz<QPushButton>(o, "cmdDodajPozycje")->click();
    ASSERT_EQ(o->pozycje().pozycje.size(), 1u);
    EXPECT_EQ(o->pozycje().pozycje[0][P::Nazwa], QStringLiteral(" USŁUGA WG. ZAMÓWIENIA NR 7"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LbWartoscBrSprz")->text(), QStringLiteral("246,00"));
    // The only line is not removed.
    KliknijKomorke(o, "MSFlexGrid18", 0, P::NrKol);
    Znajdz<QPushButton>(o, "cmdUsunPozycje")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("jedynej poz się nie usuwa")));

    // An EUR invoice needs its rate; then it is saved with the rate of four decimals and VAT in PLN.
    Znajdz<QPushButton>(o, "CmdZapiszFakture")->click();
    // The refused save must leave the window open, since the next steps go on typing into it.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura w EURO i brak daty Kursu")));
    Znajdz<QLineEdit>(o, "txtDataKURSU")->setText(QStringLiteral("14-03-2024"));
    Znajdz<QLineEdit>(o, "txtKursNBP")->setText(QStringLiteral("4,3"));
    Znajdz<QRadioButton>(o, "Option3")->setChecked(true);
    Znajdz<QPushButton>(o, "CmdZapiszFakture")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(korekta);
    // Qt carries out a deferred deletion when control returns to an event loop, which a test body
    // does not do by itself; sending the DeferredDelete events performs it here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    const PlikFaktury f = CzytajFakture(s.folder.plik(QStringLiteral("FIRMA\\Rachunki\\Fs240300001.dat"))).faktura;
    ASSERT_EQ(f.pozycje.size(), 1u);
    // The currency block is packed with no separators: EUR, the rate's date 14-03-2024, the rate
    // 4,3 written out as 4,3000, and a closing 1. A rate left at one decimal would shift what
    // follows it.
    EXPECT_EQ(f.pozycje[0].BlokWaluty.tekst(), QStringLiteral("EUR14-03-20244,300001"));
    EXPECT_EQ(f.naglowek.RodzajDokumentu.surowe(), "7");
    EXPECT_EQ(f.naglowek.NrRekorduKlienta.surowe(), "1");
}

// A payment form typed into its box stays as typed, also one that begins an entry of the list ("Kar" begins
// "Karta ", "Przelew 1" begins "Przelew"): Enter moves on to the due date, which the form does not change, and the
// save from its button writes the text as typed.
TEST(frmFakturaUslugowa, PlatnoscWpisanaZostajeJakWpisana) {
    for (const char* wpisana : {"Kar", "Przelew", "Przelew 1"}) {
        const QString forma = QString::fromUtf8(wpisana);
        Srodowisko s;
        OknaFakturyUslugowej okna;
        okna.pokazKorekteRachunku = [] {};
        auto* o = new frmFakturaUslugowa(s.stan, s.uslugi, {QStringLiteral("7"), QString()}, okna);
        o->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmFakturaUslugowa> okno(o);
        WybierzZListy(Znajdz<QComboBox>(o, "cmbWalutaKl"), QStringLiteral("PLN"));  // NOWAK's EUR would ask for a rate
        auto* platnosc = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
        WpiszWPole(platnosc, forma);
        EXPECT_EQ(platnosc->currentText(), forma);
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Znajdz<QLineEdit>(o, "txtTerminPlatnosci")) << wpisana;
        EXPECT_EQ(platnosc->currentText(), forma);
        EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTerminPlatnosci")->text(), QStringLiteral("15-03-2024")) << wpisana;
        ZrzutEkranu(QStringLiteral("frmFakturaUslugowa_wpisana_") + QString(forma).replace(u' ', u'_'));
        WpiszWPole(Znajdz<QLineEdit>(o, "txtCenaNettoSprzedazy"), QStringLiteral("200"));
        WpiszWPole(Znajdz<QLineEdit>(o, "txtVAT"), QStringLiteral("23"));
        KliknijPrzycisk(o, "cmdDodajPozycje");
        KliknijPrzycisk(o, "CmdZapiszFakture");
        // ASSERT rather than EXPECT: without a saved invoice the file read below has nothing to
        // check. A failure here leaves the whole test, so the remaining texts are not tried.
        ASSERT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktura zapisana "))) << s.dialogi.komunikaty().join(u'|').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(okno.isNull());
        const PlikFaktury f = CzytajFakture(s.folder.plik(QStringLiteral("FIRMA\\Rachunki\\Fs240300001.dat"))).faktura;
        // Form and term share one header field; unpacking it shows that the typed text survives
        // and does not run into the date.
        const PlatnoscITermin zapisana = PlatnoscITermin::Rozpakuj(f.naglowek.PlatnoscITermin.tekst());
        EXPECT_EQ(zapisana.forma, forma);
        EXPECT_EQ(zapisana.termin, QStringLiteral("15-03-2024")) << wpisana;
    }
}

TEST(frmFakturaUslugowa, KoniecNicNieZapisuje) {
    Srodowisko s;
    auto* o = new frmFakturaUslugowa(s.stan, s.uslugi, {QStringLiteral("7"), QString()});
    o->setAttribute(Qt::WA_DeleteOnClose);
    // Set after the window opens, so that the zero below is the work of CmdKoniec.
    s.stan.pozycje.LicznikPozycji = 3;
    Znajdz<QPushButton>(o, "CmdKoniec")->click();
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0.0f);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    // The folder itself must be missing: nothing got as far as writing an invoice.
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Rachunki")).istniejeFolder());
}
