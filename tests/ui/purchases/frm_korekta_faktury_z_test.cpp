/*
 * Exercises the form that reopens a saved purchase invoice: viewing it, editing a line,
 * recalculating prices, issuing a minus correction and setting payment terms. Korekta writes two
 * invoices to the test folder, and otworz() names the wanted file in the shared state before
 * asking for the window. The form loads that file and from then on keeps to it, even when the
 * shared state names another. Edits go through the widgets, and czytaj() reads the file back from
 * disk, so the assertions cover what was saved and not just what is displayed.
 */
#include "core/common/app_state.h"
#include "core/common/data_listy.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/records/towar.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/purchases/frm_korekta_faktury_z.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// Record fields hold Item values, so plain strings are wrapped as text items before being
// assigned.
Item T(const QString& t) { return Item::Tekst(t); }

// Two invoices of the fixture's supplier, "FV 7/03" of three lines and "FV 8/03" of one, and their goods.
struct Korekta : SrodowiskoOkien {
    // The files are written after the date and the VAT rates are set and before any window exists,
    // so a test can open either invoice at once.
    Korekta() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("zakupy")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        UstawDateListy(stan, QStringLiteral("15-03-2024"));
        zapiszFakture(QStringLiteral("Fz240300007.dat"), QStringLiteral("FV 7/03"), 3);
        zapiszFakture(QStringLiteral("Fz240300008.dat"), QStringLiteral("FV 8/03"), 1);
    }
    // Builds an invoice with the given number of identical lines and stores it through the
    // program's own writer, which keeps the file in the format the form reads.
    void zapiszFakture(const QString& plik, const QString& numer, int linie) {
        PlikFakturyZakupu f;
        NaglowekFakturyZakupu& n = f.naglowek;
        // Field positions run from 1 to 19. Each gets an empty text first, so fields not named
        // below are still text items when the record is written.
        for (int i = 1; i <= 19; ++i) PoleRekordu(n, i) = T(QString());
        n.StatusZaplaty = T(QString(23, u' '));
        n.NazwaKontrahenta = T(QStringLiteral("Hurtpol"));
        n.Nip = T(QStringLiteral("5260250995"));
        n.KodPoczta = T(QStringLiteral(" 00-950 Warszawa"));
        n.SkrotKontrahenta = T(QStringLiteral("HURTPOL"));
        n.KodyZakupu = T(QStringLiteral("APLPLMPP01"));
        // The document type is the first three characters of the description: "MPP" here is what
        // the form selects in cmbTyp.
        n.OpisDokumentu = T(QStringLiteral("MPPFaktura zakupu"));
        n.NumerFaktury = T(numer);
        n.DataZakupu = T(QStringLiteral("14-03-2024"));
        n.SposobPlatnosci = T(QStringLiteral("Gotowka"));
        // Two dates share this field, the due date first and the receipt date second. The form
        // shows the second, 15-03-2024, as the receipt date.
        n.TerminIWplyw = T(QStringLiteral("14-03-2024-15-03-2024"));
        for (int i = 0; i < linie; ++i) {
            PozycjaFakturyZakupu l;
            for (int k = 1; k <= 19; ++k) PoleRekordu(l, k) = T(QString());
            // The names end in the line number, "KAWA 1", "KAWA 2" and so on, so lines can be told
            // apart although their amounts are equal.
            l.Nazwa = T(QStringLiteral("KAWA ") + QString::number(i + 1));
            l.CenaNettoZakupu = T(QStringLiteral("10"));
            l.Ilosc = T(QStringLiteral("2"));
            l.WartoscNetto = T(QStringLiteral("20"));
            l.StawkaVat = T(QStringLiteral("23"));
            // The amounts agree with each other: 2 x 10 = 20 net, 20 x 1,23 = 24,6 gross, which is
            // also 2 x 12,3. Three such lines total 73,8.
            l.WartoscBrutto = T(QStringLiteral("24,6"));
            l.KwalifikacjaKosztow = T(QStringLiteral("Towar"));
            l.JednostkaMiary = T(QStringLiteral("szt"));
            l.DataZakupu = T(QStringLiteral("14-03-2024"));
            l.CenaNettoSprzedazy = T(QStringLiteral("12"));
            l.CenaBruttoSprzedazy = T(QStringLiteral("14,76"));
            l.NumerFaktury = T(numer);
            l.Kontrahent = T(QStringLiteral("HURTPOL"));
            l.Grupa = T(QStringLiteral("SPOZYWCZE    01"));
            l.CenaBruttoZakupu = T(QStringLiteral("12,3"));
            // The packed extension carries the line's own number as its first value, counted from
            // 1.
            l.Rozszerzenie = T(RozszerzeniePozycji{QString::number(i + 1), QStringLiteral("23"), true, {}}.Spakuj());
            f.pozycje.push_back(l);
        }
        folder.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\") + plik, ZapiszFaktureZakupu(f));
    }
    // The file name has to be in the shared state before the window is requested, as the form
    // learns from there which invoice to load. If the form is already open, the same window comes
    // back and stays with its first invoice.
    frmKorektaFakturyZ* otworz(const QString& plik) {
        stan.dokument.WybranaFakturaZakupu = plik;
        return okna.otworz<frmKorektaFakturyZ>(QStringLiteral("frmKorektaFakturyZ"));
    }
    PlikFakturyZakupu czytaj(const QString& plik) const {
        return CzytajFaktureZakupu(folder.plik(QStringLiteral("FIRMA\\Faktury\\") + plik)).faktura;
    }
};
QString Tekst(QWidget* o, const char* nazwa) { return Znajdz<QLineEdit>(o, nazwa)->text(); }
}  // namespace

// One long pass over a single window: the loaded values, the type and date reactions, the layout,
// a second opening request, a saved line edit and the closing.
TEST(frmKorektaFakturyZ, OtwarcieIDrugieOtwarcie) {
    Korekta s;
    frmKorektaFakturyZ* o = s.otworz(QStringLiteral("Fz240300007.dat"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Faktura zakupu nr Fz240300007 od Hurtpol  NIP-5260250995"));
    EXPECT_EQ(Znajdz<QComboBox>(o, "cmbTyp")->currentText(), QStringLiteral("MPP"));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label36")->text(), QStringLiteral("Mechanizm płatnosci podzielonej"));
    // The number comes from the last five digits of the file name, not from the supplier's "FV
    // 7/03".
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyFakturyZakupu"), QStringLiteral("00007"));
    EXPECT_EQ(Tekst(o, "txtDataWplywu"), QStringLiteral("15-03-2024"));
    EXPECT_EQ(Tekst(o, "txtVatZak"), QStringLiteral("23"));
    EXPECT_EQ(Tekst(o, "Text1"), QStringLiteral("PLN"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbBruttoRazem")->text(), QStringLiteral("73,8"));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid8");
    ASSERT_EQ(siatka->model()->columnCount(), 21);
    EXPECT_EQ(siatka->model()->rowCount(), 3);
    EXPECT_EQ(siatka->model()->headerData(20, Qt::Horizontal).toString(), QStringLiteral("IndexZ"));
    EXPECT_EQ(o->slownik()->rowCount(), 2);
    // With no line chosen the edit and save buttons for a line stay hidden; the click on a grid
    // row further down brings out the save button.
    EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdEdytujPozycje")->isHidden());
    EXPECT_TRUE(Znajdz<QPushButton>(o, "cmd2zapisTowarow")->isHidden());
    EXPECT_FALSE(Znajdz<QPushButton>(o, "cmdWpisanieDoBazy")->isHidden());
    EXPECT_TRUE(Znajdz<QPushButton>(o, "CmdDodajPozycje")->isEnabled());
    // The document kind's click text.
    WybierzZListy(Znajdz<QComboBox>(o, "cmbTyp"), QStringLiteral("MK "));
    EXPECT_EQ(Znajdz<QLabel>(o, "Label36")->text(), QStringLiteral("Metoda Kasowa                  "));

    // Enter in the purchase date copies it into the receipt date.
    Znajdz<QLineEdit>(o, "txtDataZakupu")->setText(QStringLiteral("16-03-2024"));
    Klawisz(Znajdz<QLineEdit>(o, "txtDataZakupu"), Qt::Key_Return);
    EXPECT_EQ(Tekst(o, "txtDataWplywu"), QStringLiteral("16-03-2024"));
    // Puts the stored purchase date back, so the line saved later in the test is not saved under
    // the date tried out above.
    Znajdz<QLineEdit>(o, "txtDataZakupu")->setText(QStringLiteral("14-03-2024"));

    // The window must be shown and its events processed before text widths and visible rows can be
    // measured.
    o->show();
    QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_GE(WidoczneWiersze(Znajdz<QTableView>(o, "MSFlexGrid8")), 8);
    EXPECT_EQ(PozaEkranem(o), "");
    EXPECT_EQ(UkryteWiersze(o), "");

    // A second opening request for another invoice brings the first to the front; its save rewrites the first.
    EXPECT_EQ(s.otworz(QStringLiteral("Fz240300008.dat")), o);
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyFakturyZakupu"), QStringLiteral("00007"));
    // The bytes of the other invoice are kept from before the edit. The shared state now names
    // Fz240300008.dat, so a save that went by it would change this file.
    const QByteArray druga = s.folder.czytajBajty(QStringLiteral("FIRMA\\Faktury\\Fz240300008.dat"));
    KliknijKomorke(o, "MSFlexGrid8", 0, 1);
    EXPECT_FALSE(Znajdz<QPushButton>(o, "cmdZapiszPozycje")->isHidden());
    KliknijPrzycisk(o, "cmdEdytujPozycje");
    // The edited position counts from 1, while the grid row clicked above counts from 0.
    EXPECT_EQ(o->edytor().PozycjaWEdycji, 1);
    Znajdz<QLineEdit>(o, "txtIloscZakupu")->setText(QStringLiteral("3"));
    // A margin of 20 % on the purchase price of 10 gives 12 net, the sale price the line already
    // had.
    Znajdz<QLineEdit>(o, "txtMarża")->setText(QStringLiteral("20"));
    Znajdz<QComboBox>(o, "cmbGrupaTowarowa")->setEditText(QStringLiteral("SPOZYWCZE    01"));
    KliknijPrzycisk(o, "cmdZapiszPozycje");
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Pozycja zapisana "))) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(s.czytaj(QStringLiteral("Fz240300007.dat")).pozycje[0].Ilosc.tekst(), QStringLiteral("3"));
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Faktury\\Fz240300008.dat")), druga);
    // The first line is now 3 x 10 x 1,23 = 36,9; with the two unchanged lines of 24,6 the total
    // is 86,1.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbBruttoRazem")->text(), QStringLiteral("86,1"));
    EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdZapiszPozycje")->isHidden());

    o->close();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// "&Edytuj pozycje" shows the line's prices in their stored form, and the saved line keeps it.
TEST(frmKorektaFakturyZ, EdycjaPozycjiPokazujeCenyJakZapisane) {
    Korekta s;
    // The file is changed before the form opens, because the form takes the prices from it on
    // loading. The trailing zeros matter: "25,00" must not turn into "25" on its way to the box or
    // back to the file.
    PlikFakturyZakupu f = s.czytaj(QStringLiteral("Fz240300007.dat"));
    f.pozycje[0].CenaNettoSprzedazy = T(QStringLiteral("25,00"));
    f.pozycje[0].CenaBruttoSprzedazy = T(QStringLiteral("30,75"));
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\Fz240300007.dat"), ZapiszFaktureZakupu(f));
    frmKorektaFakturyZ* o = s.otworz(QStringLiteral("Fz240300007.dat"));
    ASSERT_NE(o, nullptr);
    KliknijKomorke(o, "MSFlexGrid8", 0, 1);
    KliknijPrzycisk(o, "cmdEdytujPozycje");
    EXPECT_EQ(Tekst(o, "txtCenaNettoSprzedazy"), QStringLiteral("25,00"));
    EXPECT_EQ(Tekst(o, "txtCenaBruttoSprzedazy"), QStringLiteral("30,75"));
    Znajdz<QComboBox>(o, "cmbGrupaTowarowa")->setEditText(QStringLiteral("SPOZYWCZE    01"));
    KliknijPrzycisk(o, "cmdZapiszPozycje");
    ASSERT_TRUE(s.dialogi.pokazano(QStringLiteral("Pozycja zapisana "))) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(s.czytaj(QStringLiteral("Fz240300007.dat")).pozycje[0].CenaNettoSprzedazy.tekst(), QStringLiteral("25,00"));
    o->close();
}

// The margin box recalculates on every change in the current price mode.
TEST(frmKorektaFakturyZ, MarzaPrzeliczaPrzyZmianie) {
    Korekta s;
    frmKorektaFakturyZ* o = s.otworz(QStringLiteral("Fz240300007.dat"));
    Znajdz<QLineEdit>(o, "txtCenaNettoZakupu")->setText(QStringLiteral("10"));
    Znajdz<QLineEdit>(o, "txtVat")->setText(QStringLiteral("23"));
    // Setting the text is enough, no Enter is sent: 10 x 1,155 = 11,55 net, and 11,55 x 1,23 =
    // 14,2065 is shown as 14,21.
    Znajdz<QLineEdit>(o, "txtMarża")->setText(QStringLiteral("15,5"));
    EXPECT_EQ(Tekst(o, "txtCenaNettoSprzedazy"), QStringLiteral("11,55"));
    EXPECT_EQ(Tekst(o, "txtCenaBruttoSprzedazy"), QStringLiteral("14,21"));

    // The reverse way: 123 / 1,23 = 100 net, and 100 against a purchase price of 80 is a margin of
    // 25 %. The margin box is emptied first so that the 25 is calculated and not left over;
    // emptying it must leave the typed 123 in place.
    Znajdz<QLineEdit>(o, "txtCenaNettoZakupu")->setText(QStringLiteral("80"));
    Znajdz<QLineEdit>(o, "txtCenaBruttoSprzedazy")->setText(QStringLiteral("123"));
    Znajdz<QLineEdit>(o, "txtMarża")->clear();
    KliknijPrzycisk(o, "cmdWprowadzBruttoSprzedazy");
    EXPECT_EQ(Tekst(o, "txtMarża"), QStringLiteral("25"));
    EXPECT_EQ(Tekst(o, "txtCenaNettoSprzedazy"), QStringLiteral("100,00"));
}

// The minus correction goes on in the correction file and reopens the monthly register.
TEST(frmKorektaFakturyZ, KorektaMinusowaPrzeladowuje) {
    Korekta s;
    bool zestawienie = false;
    // A plain widget stands in for the register, and its factory records that the window was
    // requested. It has to be registered before the correction runs.
    s.okna.dodaj(QStringLiteral("frmZestawienieFaktur"), [&] {
        zestawienie = true;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmZestawienieFaktur"));
        return w;
    });
    frmKorektaFakturyZ* o = s.otworz(QStringLiteral("Fz240300007.dat"));
    // The answers are used up in the order the dialogs appear: yes, OK, then the typed number
    // "K/1".
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).wpisz(QStringLiteral("K/1"));
    KliknijPrzycisk(o, "cmdKorektaFaktury");
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Faktura skorygowana  ! - Wydrukuj"))) << s.dialogi.komunikaty().join("|").toStdString();
    // The form moves over to the new document, numbered 42 as the next after March's 41. Its total
    // is the original with the sign turned, 3 x -24,6 = -73,8.
    EXPECT_EQ(o->edytor().plik, QStringLiteral("Fz240300042.dat"));
    EXPECT_EQ(Tekst(o, "txtNumerKolejnyFakturyZakupu"), QStringLiteral("00042"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbBruttoRazem")->text(), QStringLiteral("-73,8"));
    EXPECT_TRUE(zestawienie);
    if (QWidget* z = s.okna.otwarte(QStringLiteral("frmZestawienieFaktur"))) z->close();
}

// The payment form sets the due date on its choice and on Enter; the goods group puts its code into the box.
TEST(frmKorektaFakturyZ, TerminPlatnosciIKodGrupy) {
    Korekta s;
    frmKorektaFakturyZ* o = s.otworz(QStringLiteral("Fz240300007.dat"));
    ASSERT_NE(o, nullptr);
    // Late February in a leap year: 14 days from 28-02-2024 pass through the 29th and end on
    // 13-03-2024.
    Znajdz<QLineEdit>(o, "txtDataZakupu")->setText(QStringLiteral("28-02-2024"));
    auto* sposob = Znajdz<QComboBox>(o, "CmbSposobPlatnosci");
    WybierzZListy(sposob, QStringLiteral("Przelew 14 dni"));
    EXPECT_EQ(Tekst(o, "txtTerminPlatnosci"), QStringLiteral("13-03-2024"));
    EXPECT_EQ(Znajdz<QLabel>(o, "LBIloscDNI")->text(), QStringLiteral(" 14"));
    // This time the payment form is typed and confirmed with Enter, and the day count has three
    // digits, so a reading limited to two would fail.
    WpiszWPole(sposob, QStringLiteral("Przelew 120 dni"));
    Nacisnij(Qt::Key_Return);
    EXPECT_EQ(Znajdz<QLabel>(o, "LBIloscDNI")->text(), QStringLiteral(" 120"));
    // A date that does not exist. The form must report it and leave the day count at 120 instead
    // of taking the 14 just picked.
    Znajdz<QLineEdit>(o, "txtDataZakupu")->setText(QStringLiteral("31-02-2024"));
    WybierzZListy(sposob, QStringLiteral("Przelew 14 dni"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Popraw datę zakupu")));
    EXPECT_EQ(Znajdz<QLabel>(o, "LBIloscDNI")->text(), QStringLiteral(" 120"));

    auto* grupa = Znajdz<QComboBox>(o, "cmbGrupaTowarowa");
    // Without a group in the list itemText(0) would be empty and the code check below would say
    // nothing useful, so the test stops here.
    ASSERT_GT(grupa->count(), 0);
    WybierzZListy(grupa, grupa->itemText(0));
    EXPECT_FALSE(Tekst(o, "txtKodGRT").isEmpty());
    o->close();
}
