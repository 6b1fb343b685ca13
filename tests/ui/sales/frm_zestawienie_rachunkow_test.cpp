/*
 * Checks the monthly register of sales invoices on a small firm written to disk by the fixture.
 * The form lists the invoices that fit its month, year and name boxes, and a click on a row puts
 * the invoice's file name into the shared state and opens the window for that kind of document.
 * The tests follow this path, and also printing, refusal while a purchase invoice is open, and
 * deletion. OtwartyDokument is shared with the rest of the program: it is set while the register
 * is open and cleared when it closes.
 */
#include "support/faktury_testowe.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/sales/frm_zestawienie_rachunkow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaZestawienia;

// The firm FIRMA on 15-03-2024 with March invoices 1 and 2 (the second one a line correction) and one in May.
struct Rejestr : SrodowiskoOkien {
    Rejestr() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024")}) {
        // The rate is kept twice, as the text 23 and as the fraction 0.23, and the two must agree.
        // At this rate the expected gross of 12,30 stands on 10,00 net.
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.StawkiVat[VatA] = QStringLiteral("23");
        stan.parametry.UlamekVatA = 0.23f;
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        // The numbering must match the invoices written below: numbers 1 and 2 in March and number
        // 1 in May.
        ZapiszNumeracjeTestowa(folder, QStringLiteral("24"), {QStringLiteral("3:1:2"), QStringLiteral("5:1:1")});
        // One header is reused for the three invoices, so a field keeps its value until it is
        // changed. That is why the note of the correction is cleared before the May invoice.
        NaglowekTestowy h;
        ZapiszFaktureTestowa(folder, h, {PozycjaTestowa{}});
        h.numer = QStringLiteral("00002");
        h.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
        // The two equal lines make the correction worth 0, so it adds nothing to the register's
        // total.
        ZapiszFaktureTestowa(folder, h, {PozycjaTestowa{}, PozycjaTestowa{}});
        h.numer = QStringLiteral("00001");
        h.adnotacja.clear();
        h.data = QStringLiteral("07-05-2024");
        h.nazwisko = QStringLiteral("NOWAK");
        ZapiszFaktureTestowa(folder, h, {PozycjaTestowa{}});
    }
    frmZestawienieRachunkow* otworz() {
        // The correction window is replaced by an empty widget that counts how often it is made.
        // It is registered before the register opens, so a later click already finds it.
        okna.dodaj(QStringLiteral("frmKorektaFakturySprzedazy"), [this] {
            ++korekty;
            return new QWidget;
        });
        // The cast gives null when the menu opened nothing or a window of another type, and the
        // tests check for that before going on.
        auto* o = qobject_cast<frmZestawienieRachunkow*>(zMenu(QStringLiteral("Korekty"), QStringLiteral("frmZestawienieRachunkow")));
        QApplication::processEvents();
        return o;
    }
    int korekty = 0;
};

QString Komorka(QWidget* o, int r, int k) {
    return Znajdz<QTableView>(o, "MSFlexGrid12")->model()->index(r, k).data().toString();
}

}  // namespace

TEST(frmZestawienieRachunkow, OtwarcieZMenuIPokazZmian) {
    Rejestr s;
    ASSERT_TRUE(s.wpis(QStringLiteral("Korekty"))->isEnabled());
    frmZestawienieRachunkow* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Zestawienie faktur i rachunków sprzedaży za miesiac"));
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    // The month and year boxes start from the list date, 15-03-2024.
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtMM")->text(), QStringLiteral("03"));
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtRok")->text(), QStringLiteral("2024"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label12")->text(), QStringLiteral(" Vat wyliczono od wartosci netta !"));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid12");
    // Two of the three invoices: the one from May falls outside the starting month.
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->columnCount(), 13);
    EXPECT_EQ(siatka->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Nazwa firmy(Nazwisko)"));
    EXPECT_EQ(Komorka(o, 0, K::NrFaktury), QStringLiteral("00001/03"));
    EXPECT_EQ(siatka->model()->index(0, K::NrFaktury).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(siatka->model()->index(0, K::Nazwisko).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 192));
    EXPECT_EQ(Znajdz<QLabel>(o, "LbRazemBrutto")->text(), QStringLiteral("12,30"));  // 12,30 and a correction of 0

    // An empty month box widens the search to the whole year, and the name is matched without
    // regard to case: nowak finds NOWAK, whose invoice is the one from May.
    Znajdz<QLineEdit>(o, "txtMM")->clear();
    Znajdz<QLineEdit>(o, "txtNazwaLubSkrót")->setText(QStringLiteral("nowak"));
    Znajdz<QPushButton>(o, "cmdPokazZmiany")->click();
    ASSERT_EQ(siatka->model()->rowCount(), 1);
    EXPECT_EQ(Komorka(o, 0, K::NrFaktury), QStringLiteral("00001/05"));

    Znajdz<QPushButton>(o, "cmdNumeracjaRachunków")->click();
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmNumeracjaRachunkow")), nullptr);
    Znajdz<QPushButton>(o, "CmdDrukujZestawienie")->click();
    EXPECT_TRUE(s.wydruk.zakonczony);
    // The printout follows the current filter. The number is padded to ten characters, so 00001/05
    // is followed by two blanks before the bar.
    EXPECT_TRUE(s.wydruk.linie.join(u'\n').contains(QStringLiteral("|00001/05  |07-05-2024|NOWAK")));

    Znajdz<QPushButton>(o, "cmdKoniec")->click();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmZestawienieRachunkow, KlikniecieOtwieraFaktureLubOdmawia) {
    Rejestr s;
    frmZestawienieRachunkow* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The file name is built from the year 24, the month 03 and the number 00001. Row 0 is an
    // ordinary invoice and opens frmKorektaRachunku.
    KliknijKomorke(o, "MSFlexGrid12", 0, K::NrFaktury);
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Fs240300001.dat"));
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmKorektaRachunku")), nullptr);
    // Row 1 is the line correction, so the click goes to the window counted in korekty instead.
    KliknijKomorke(o, "MSFlexGrid12", 1, K::NrFaktury);
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, QStringLiteral("Fs240300002.dat"));
    EXPECT_EQ(s.korekty, 1);

    // With a purchase invoice open the click refuses, also in column 0, and opens nothing.
    for (int kolumna : {K::NrKol, K::NrFaktury}) {
        s.dialogi.wyczysc();
        // The open document is switched by hand after the register has opened. The file name is
        // cleared as well, so that its staying empty proves the refused click stored nothing.
        s.stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
        s.stan.dokument.PlikDokumentu.clear();
        KliknijKomorke(o, "MSFlexGrid12", 0, kolumna);
        ASSERT_EQ(s.dialogi.zapis().size(), 1u);
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Uwaga - otwarta faktura do zakupu !"));
        EXPECT_TRUE(s.stan.dokument.PlikDokumentu.isEmpty());
    }
}

TEST(frmZestawienieRachunkow, UsuniecieOtwieraRejestrOdNowa) {
    Rejestr s;
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), RekordTowaru(1, "KAWA", "8,00", "10,00"));
    frmZestawienieRachunkow* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // CmdUsunFakture works on the current row, here invoice 2, the last one of March.
    Znajdz<QTableView>(o, "MSFlexGrid12")->setCurrentIndex(Znajdz<QTableView>(o, "MSFlexGrid12")->model()->index(1, 1));
    Znajdz<QPushButton>(o, "CmdUsunFakture")->click();
    QApplication::processEvents();
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Rachunki\\Fs240300002.dat")).istniejePlik());
    // The window is looked up again because the deletion opens a new register; o pointed to the
    // old one.
    auto* nowe = qobject_cast<frmZestawienieRachunkow*>(s.okna.otwarte(QStringLiteral("frmZestawienieRachunkow")));
    ASSERT_NE(nowe, nullptr);
    EXPECT_EQ(nowe->zestawienie().wiersze.size(), 1u);
    // Closing a register clears this mark, so it must be set again once the new one is open.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
}
