/*
 * Tests two payment windows: the one that pays purchase invoices by transfer or in cash, and the
 * one that reads bank statements. Platnosci writes two unpaid invoices and their counter, and the
 * first test takes them through register, basket, transfer form, printout and cash payment, each
 * step relying on the one before. The bank test writes its own settings and statement file,
 * narrows the operations down and saves the settings again. The last test prints transfers with
 * amounts around the width of the form's field.
 */
#include "core/common/app_state.h"
#include "core/purchases/platnosci.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "support/zakupy_testowe.h"
#include "ui/purchases/frm_bankowe.h"
#include "ui/purchases/frm_platnosci_z.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaRejestru;

struct Platnosci : SrodowiskoOkien {
    Platnosci() : SrodowiskoOkien({.dataListy = QStringLiteral("15-11-2024")}) {
        // One record is reused for both invoices, so the second keeps the supplier, the amounts
        // and the due date of the first. That date, 14-11-2024, is one day before the program's
        // 15-11-2024, so both are overdue.
        FakturaZakupuTestowa f;
        f.numer = QStringLiteral("12/2024");
        f.data = QStringLiteral("05-10-2024");
        f.termin = QStringLiteral("14-11-2024");
        ZapiszFaktureZakupuTestowa(folder, 2024, 10, 1, f);
        f.numer = QStringLiteral("13/2024");
        f.data = QStringLiteral("07-10-2024");
        ZapiszFaktureZakupuTestowa(folder, 2024, 10, 2, f);
        // Ten entries, January to October: nine zeros and a 2 for the two October invoices written
        // above.
        ZapiszNumeracjeZakupu(folder, 2024, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
        zbudujMenu();
    }
};
}  // namespace

TEST(frmPlatnosciZ, ZMenuRejestrKoszykIPrzelew) {
    Platnosci s;
    ASSERT_TRUE(s.wpis(QStringLiteral("PlatnosciZ"))->isEnabled());
    auto* o = qobject_cast<frmPlatnosciZ*>(s.zMenu(QStringLiteral("PlatnosciZ"), QStringLiteral("frmPlatnosciZ")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Płatności własne z faktur zakupu"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtRokFr")->text(), QStringLiteral("2024"));
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbMiesiacFr")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label21")->text(), QStringLiteral("Do przelewu"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label22")->text(), QStringLiteral("Wszystkie"));
    // The two invoices differ only in number and date, so 246 is two times 123.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbRazemBrutto")->text(), QStringLiteral("246"));
    auto* rejestr = Znajdz<QTableView>(o, "MSFlexGrid11");
    ASSERT_EQ(rejestr->model()->rowCount(), 2);
    EXPECT_EQ(rejestr->model()->index(0, K::Rodzaj).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 192, 192));
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid2")->model()->rowCount(), 2);

    // A click in the payment column puts the invoice in the basket, whose total and supplier then
    // fill the boxes used for the transfer.
    KliknijKomorke(o, "MSFlexGrid11", 0, K::Wplata);
    KliknijKomorke(o, "MSFlexGrid11", 1, K::Wplata);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtRazemKwota")->text(), QStringLiteral("246"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtSlowo")->text(), QStringLiteral("HURT"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNazwa")->text(), QStringLiteral("Hurtpol"));
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid1")->model()->rowCount(), 2);
    KliknijPrzycisk(o, "cmdDoPrzeleu");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtKwotaPrzelewu")->text(), QStringLiteral("246"));
    // The title joins the numbers of the basket's invoices and turns their dates round, 05-10-2024
    // becoming 2024-10-05.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtTytul")->text(), QStringLiteral("F-ra.nr 12/2024 z 2024-10-05 i 13/2024 z 2024-10-07"));

    KliknijPrzycisk(o, "cmdDrukuj");
    EXPECT_TRUE(s.wydruk.zakonczony);
    KliknijPrzycisk(o, "Option4");
    // Both invoices belong to one supplier, so the second list has a single row; the short name is
    // filled up to 8 characters with underscores.
    ASSERT_EQ(o->drugaLista().size(), 1u);
    EXPECT_EQ(o->drugaLista()[0][4], QStringLiteral("HURT____"));

    KliknijPrzycisk(o, "cmdWplataGotowka");
    // A cash payment empties the basket and marks the register row with G. The two clicks that
    // follow depend on this, as they try the controls on an empty basket.
    EXPECT_TRUE(o->koszyk().empty());
    EXPECT_EQ(rejestr->model()->index(1, K::Rodzaj).data().toString(), QStringLiteral("G "));

    Kliknij(Znajdz<QTableView>(o, "MSFlexGrid1")->viewport());  // a click in the empty basket
    KliknijPrzycisk(o, "cmdUsunPlatnosc");  // the basket is empty now: nothing happens

    // The editor is opened through the registry by its name; without it nothing opens.
    rejestr->setCurrentIndex(rejestr->model()->index(1, 0));
    KliknijPrzycisk(o, "CmdFaktura");
    // Row 1 is the second invoice: year 24, month 10, number 00002.
    EXPECT_EQ(s.stan.dokument.WybranaFakturaZakupu, QStringLiteral("Fz241000002.dat"));

    o->resize(1500, 900);
    QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(UkryteWiersze(o), "");
    EXPECT_EQ(BezNazwy(o), "");
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmPlatnosciZ")), nullptr);
}

TEST(frmBankowe, ZMenuUstawieniaIWyszukanie) {
    SrodowiskoOkien s({.dataListy = QStringLiteral("31-12-2016")});
    // The same account number stands in the NRB field of the statement below and in the window
    // title.
    s.stan.wlasna.KontoFirmy1 = QStringLiteral("11222233334444555566667777");
    // A settings line of ten fields: the seventh is the folder of the statements, here inside the
    // test's own folder, and the last is 1. Saving at the end of the test changes just these two.
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\Dodatki.dta"),
                    QStringLiteral("\"\",\"1435\",,,,,\"") + s.folder.sciezka() + QStringLiteral("/homenet\",0,,1\n"));
    // Two operations: 12,50 paid out to account 998877 and 40 received with no account given. The
    // file writes a decimal point, the window shows a comma without the closing zero.
    s.folder.zapisz(QStringLiteral("homenet\\M0106001.txt"),
                    QStringLiteral("<NRB>11222233334444555566667777<DATAW>2016.02.15</DATAW>\n<OPERACJA>\n\n"
                                   "<L0>998877</L0><L1>HURTPOL</L1><L2>RADOM</L2>\n\n<L5>FV 1</L5><L6></L6>\n<L9></L9><KW>-12.50</KW>\n"
                                   "<OPERACJA>\n\n<L0></L0><L1>KLIENT</L1><L2></L2>\n\n<L5></L5><L6></L6>\n<L9></L9><KW>40</KW>\n</KONTO>\n"));
    s.zbudujMenu();
    auto* o = qobject_cast<frmBankowe*>(s.zMenu(QStringLiteral("mnuBankowe"), QStringLiteral("frmBankowe")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Rozliczenia bankowe - homenet FIRMA konto 11222233334444555566667777"));
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option1")->isChecked());
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataOd")->text(), QStringLiteral("01-01-2016"));
    ASSERT_EQ(o->wiersze().size(), 2u);
    EXPECT_EQ(Znajdz<QLabel>(o, "lbKwotaPrzelana")->text(), QStringLiteral("-12,5"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LBKwotaOtrzymana")->text(), QStringLiteral("40"));

    // The clicked row hands its account to the filter box, and loading again leaves the one
    // operation with that account. Emptying the box below brings both back.
    KliknijKomorke(o, "MSFlexGrid1", 0, 6);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtWybrKonto")->text(), QStringLiteral("998877"));
    KliknijPrzycisk(o, "cmdPobierzDane");
    EXPECT_EQ(o->wiersze().size(), 1u);

    Znajdz<QLineEdit>(o, "txtWybrKonto")->clear();
    KliknijPrzycisk(o, "cmdPobierzDane");
    Znajdz<QLineEdit>(o, "txtSlowo")->setText(QStringLiteral("klient"));
    // The search turns the word into capitals and keeps both rows, making the matching one bold
    // and current; the next button drops the rows that do not match.
    KliknijPrzycisk(o, "cmdWybraneSlowo");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtSlowo")->text(), QStringLiteral("KLIENT"));
    EXPECT_EQ(o->pogrubione(), (std::vector<bool>{false, true}));
    EXPECT_EQ(o->wyroznionyWiersz(), 1);
    KliknijPrzycisk(o, "cmdTylkoSlowo");
    ASSERT_EQ(o->wiersze().size(), 1u);
    EXPECT_EQ(Znajdz<QLabel>(o, "LBKwotaOtrzymana")->text(), QStringLiteral("40"));
    Znajdz<QLineEdit>(o, "txtDataOd")->setText(QStringLiteral("01-01-2016"));

    KliknijPrzycisk(o, "Option2");
    Znajdz<QLineEdit>(o, "txtSciezkaH")->setText(QStringLiteral("D:\\HomeNet"));
    KliknijPrzycisk(o, "cmdZapisz");
    // Option2 turns the last field from 1 to 0, the typed folder replaces the old one, and the
    // line now ends with CR LF. The fields between are carried over untouched.
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\Dodatki.dta")), QStringLiteral("\"\",\"1435\",,,,,\"D:\\HomeNet\",0,,0\r\n"));

    o->resize(1400, 700);
    QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(UkryteWiersze(o), "");
    EXPECT_EQ(BezNazwy(o), "");
}

// "&Drukuj 4 przelew": the widest amount the form's field holds, 14 characters, is printed whole on the four
// copies; a longer one whose digits the field would cut is said instead, and nothing is printed or written.
TEST(frmPlatnosciZ, DrukujPrzelewKwotaCalaLubNic) {
    // The lengths count spaces and the comma: 14 characters, then 13 with grouped thousands, then
    // 15, one more than the field holds.
    const struct {
        const char* kwota;
        bool drukuje;
    } przypadki[] = {{"12345678901,23", true}, {"99 999 999,99", true}, {"123456789012,34", false}};
    for (const auto& p : przypadki) {
        // A new environment for each amount, so that print jobs, messages and files of one case
        // cannot be counted in the next.
        Platnosci s;
        auto* o = qobject_cast<frmPlatnosciZ*>(s.zMenu(QStringLiteral("PlatnosciZ"), QStringLiteral("frmPlatnosciZ")));
        ASSERT_NE(o, nullptr);
        const QString kwota = QString::fromUtf8(p.kwota);
        WpiszWPole(Znajdz<QLineEdit>(o, "txtNrKonta"), QStringLiteral("11 2222 3333 4444 5555 6666 7777"));
        WpiszWPole(Znajdz<QLineEdit>(o, "txtKwotaPrzelewu"), kwota);
        KliknijPrzycisk(o, "cmdDrukuj");
        const QStringList za = s.dialogi.komunikaty().filter(QStringLiteral("nie mieści się na formularzu"));
        if (p.drukuje) {
            EXPECT_EQ(s.wydruk.zadania, 1) << p.kwota;
            EXPECT_TRUE(s.wydruk.Przyjety()) << p.kwota;
            EXPECT_TRUE(za.isEmpty()) << za.join(u'|').toStdString();
            EXPECT_EQ(s.wydruk.zaSzerokie, QStringList{}) << p.kwota;
            EXPECT_EQ(s.wydruk.linie.filter(u'*' + kwota).size(), 2) << p.kwota;  // one line for each form, two copies on it
            EXPECT_EQ(s.wydruk.linie.filter(QStringLiteral("11 2222 3333 4444 5555 6666 7777")).size(), 2) << p.kwota;
        } else {
            EXPECT_EQ(s.wydruk.zadania, 0) << p.kwota;
            EXPECT_EQ(za, QStringList{QStringLiteral("Wartość 123456789012,34 nie mieści się na formularzu - wydruk nie został "
                                                     "wykonany !")});
            // A refused transfer must leave no record either, so the amount has to be checked
            // before the transfer file is written.
            EXPECT_FALSE(QFile::exists(s.folder.sciezka() + QStringLiteral("/FIRMA/Przelewy/FIRMA.dat")));
        }
    }
}
