/*
 * Drives the customer list and the customer card through the program's own window registry, over
 * customer files that the tests write into a test folder. A test first puts records on disk, then
 * opens the list, picks a row and presses buttons. Results are read from the widgets, from the
 * shared state in stan, from the recorded dialogs or from the file itself. The file has to be
 * written before the list opens, because the tests expect its rows as soon as the window is
 * returned. Answers that depend on windows closing are checked after the event queue has run.
 */
#include "support/klienci_testowi.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/okna_systemu.h"
#include "ui/parties/frm_firma_klienta.h"
#include "ui/parties/frm_klienci.h"
#include "ui/parties/model_klientow.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The program's windows and menu over a firm's customer file.
struct Okna : SrodowiskoOkien {
    Okna() : SrodowiskoOkien(OpcjeKlientow()) {}
    void zapisz(const std::vector<KlientTestowy>& k) const { zapiszBajty(BajtyKlientow(k)); }
    void zapiszBajty(const QByteArray& b) const { folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"), b); }
    // Parses the file again from disk, so a test that compares these records checks what was saved
    // and not what a window still holds in memory.
    std::vector<Klient> rekordy() const {
        return CzytajKlientow(folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"))).rekordy;
    }
    frmKlienci* lista() { return okna.otworz<frmKlienci>(QStringLiteral("frmKlienci")); }
    // Gives null when the card is not open, so callers assert on the result before they use it.
    frmFirmaKlienta* karta() const {
        return qobject_cast<frmFirmaKlienta*>(okna.otwarte(QStringLiteral("frmFirmaKlienta")));
    }
};

// Takes wiersz counted from 1, as the list numbers its customers, while the model counts from 0.
// With klikniecie false it moves the current cell and calls the selection handler itself with
// false, the route that stands for the keyboard.
void Wybierz(frmKlienci* l, int wiersz, int kolumna, bool klikniecie) {
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    if (klikniecie) return KliknijKomorke(siatka, wiersz - 1, kolumna);
    siatka->setCurrentIndex(siatka->model()->index(wiersz - 1, kolumna));
    l->MSFlexGrid4_Wybor(false);
}
}  // namespace

TEST(frmKlienci, MenuOtwieraListeZeStraza) {
    Okna s;
    s.zapiszBajty(SzescKlientow());
    for (const char* wpis : {"Rachunek", "Klient", "mnuWykonanie"}) {
        ASSERT_NE(s.wpis(QString::fromUtf8(wpis)), nullptr) << wpis;
        EXPECT_TRUE(s.wpis(QString::fromUtf8(wpis))->isEnabled()) << wpis;
    }
    // A receipt panel open: the menu opens the list, whose load refuses with its own words.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdParagon;
    // The window must still come back from the menu although its load is refused; the refusal
    // shows as zero rows and as the title of the last dialog.
    auto* l = qobject_cast<frmKlienci*>(s.zMenu(QStringLiteral("Klient"), QStringLiteral("frmKlienci")));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->model()->rowCount(), 0);
    EXPECT_EQ(s.dialogi.zapis().back().tytul, u"Uwaga - otwarte paragon do wydruku  !");
    l->close();
    QApplication::processEvents();
    // Closing the list also clears the open document state that was set by hand above, so the next
    // document is not blocked by it.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmKlienci, WczytanieIWyborWiersza) {
    Okna s;
    s.zapiszBajty(SzescKlientow());
    frmKlienci* l = s.lista();
    EXPECT_EQ(l->windowTitle(), u"Klienci");
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    // With 38 columns the last index is 37, which is why the header check below reads column 37.
    ASSERT_EQ(siatka->model()->columnCount(), 38);
    ASSERT_EQ(siatka->model()->rowCount(), 6);
    EXPECT_EQ(siatka->model()->headerData(37, Qt::Horizontal).toString(), u"NrKontaWnMa");
    EXPECT_EQ(siatka->model()->headerData(6, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    // Column 0 holds the customer's number counted from 1, so model row 2 shows 3.
    EXPECT_EQ(siatka->model()->index(2, 0).data().toString(), u"3");
    EXPECT_EQ(siatka->model()->index(2, 1).data().toString(), u"Zięba");
    for (const char* b : {"cmdOpakowania", "cmdNotaksiegowa", "cmdDlugiKlienta", "cmdSprzedaz", "cmdSprzedazPozostala", "cmdWZ", "cmdZamówienie"})
        EXPECT_TRUE(Znajdz<QPushButton>(l, b)->isEnabled()) << b;
    EXPECT_TRUE(Znajdz<QTableWidget>(l, "MSFlexGrid20")->isHidden());

    // A click trims the first name, the arrow keys do not; the row is marked up to column 6.
    Wybierz(l, 2, 1, true);
    EXPECT_EQ(s.stan.klient.ImieKlienta, u"Anna");
    EXPECT_EQ(l->wybrany(), 2);
    // Customer 2 sits in model row 1. Column 6 is the last one coloured, and column 7 must carry
    // no brush.
    EXPECT_EQ(siatka->model()->index(1, 6).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 255, 192));
    EXPECT_FALSE(siatka->model()->index(1, 7).data(Qt::BackgroundRole).isValid());
    // Starts from customer 1 without a click, so that one press of the down arrow lands on
    // customer 2 by the keyboard route and keeps the trailing space of the name.
    Wybierz(l, 1, 1, false);
    Klawisz(siatka, Qt::Key_Down);
    EXPECT_EQ(l->wybrany(), 2);
    EXPECT_EQ(s.stan.klient.ImieKlienta, u"Anna ");
    // Another window's choice does not move this list's customer.
    s.stan.klient.WybranyWiersz = 5;
    EXPECT_EQ(l->wybrany(), 2);
}

TEST(frmKlienci, ListaOtwieraSieBezWybranegoKlienta) {
    Okna s;
    s.zapiszBajty(SzescKlientow());
    frmKlienci* l = s.lista();
    l->show();
    l->activateWindow();
    // Keyboard focus reaches a widget only in an active window. Without this wait setFocus could
    // pass with no focus event, and the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(l));
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    siatka->setFocus();
    QApplication::processEvents();
    // The focus in the grid chooses no row: the sale and the other sale refuse.
    EXPECT_FALSE(siatka->currentIndex().isValid());
    for (const char* b : {"cmdSprzedaz", "cmdSprzedazPozostala"}) {
        // Clears the record so that the size of 1 below counts this button's message alone. A
        // disabled button ignores click(), so the count also shows that the button was enabled.
        s.dialogi.wyczysc();
        Znajdz<QPushButton>(l, b)->click();
        ASSERT_EQ(s.dialogi.zapis().size(), 1u) << b;
        EXPECT_EQ(s.dialogi.zapis()[0].tekst, u"Nie wybrałeś klienta do faktury") << b;
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, u" Błąd kardynalny !!") << b;
        EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna) << b;
    }
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmFakturaSprzedazy")), nullptr);
    for (int w = 0; w < 6; ++w) EXPECT_FALSE(siatka->model()->index(w, 1).data(Qt::BackgroundRole).isValid()) << w;

    // A click on row 3 chooses it, and only it is marked.
    const QRect komorka = siatka->visualRect(siatka->model()->index(2, 1));
    // Item views take mouse input through their viewport, and visualRect gives coordinates in that
    // viewport, so the click goes there and not to the table itself.
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, komorka.center());
    EXPECT_EQ(l->wybrany(), 3);
    for (int w = 0; w < 6; ++w)
        EXPECT_EQ(siatka->model()->index(w, 1).data(Qt::BackgroundRole).isValid(), w == 2) << w;
}

TEST(frmKlienci, DlugiKlientaPokazujaPanel) {
    Okna s;
    s.zapiszBajty(SzescKlientow());
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"),
                         BajtyDlugow({{.nazwisko = "KOWALSKI", .kwota = "100,00", .termin = "01-03-2024", .splaty = {"30", "20,50"}}}));
    frmKlienci* l = s.lista();
    Wybierz(l, 1, 1, true);
    KliknijPrzycisk(l, "cmdDlugiKlienta");
    auto* dlugi = Znajdz<QTableWidget>(l, "MSFlexGrid20");
    EXPECT_FALSE(dlugi->isHidden());
    ASSERT_EQ(dlugi->rowCount(), 1);
    // The debt of 100,00 less the repayments 30 and 20,50 leaves 49,5, shown without a trailing
    // zero. With one debt the total label shows the same figure.
    EXPECT_EQ(dlugi->item(0, 7)->text(), u"49,5");
    EXPECT_EQ(dlugi->horizontalHeaderItem(1)->text(), u"Nazwisko       ");
    EXPECT_EQ(Znajdz<QLabel>(l, "LBRazemDlug")->text(), u"49,5");
    EXPECT_FALSE(Znajdz<QPushButton>(l, "cmdDrukujZadłuzenia")->isHidden());
    // A customer without debts: the panel stays, with the header row only and the total 0.
    Wybierz(l, 2, 1, true);
    KliknijPrzycisk(l, "cmdDlugiKlienta");
    // rowCount leaves out the horizontal header, so an empty debt panel has zero rows while its
    // headings remain.
    EXPECT_EQ(dlugi->rowCount(), 0);
    EXPECT_FALSE(dlugi->isHidden());
    EXPECT_EQ(Znajdz<QLabel>(l, "LBRazemDlug")->text(), u"0");
}

TEST(frmKlienci, DopiszKlientaIKoniec) {
    Okna s;
    s.zapisz({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
    frmKlienci* l = s.lista();
    Kliknij(Znajdz<QPushButton>(l, "cmdDodajK"));
    QApplication::processEvents();
    // Five customers are on file and the new one is counted at once: 5 + 1 = 6, before anything is
    // saved.
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 6);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    frmFirmaKlienta* k = s.karta();
    ASSERT_NE(k, nullptr);
    // isVisibleTo asks whether the button would show if the card did, so the check does not depend
    // on the card being on screen. A new customer gets the add button and not the change button.
    EXPECT_TRUE(Znajdz<QPushButton>(k, "cmdDopiszKlienta")->isVisibleTo(k));
    EXPECT_FALSE(Znajdz<QPushButton>(k, "cmdZmianyK")->isVisibleTo(k));
    k->close();

    s.stan.tryby.OtwartyDokument = StanDokumentu::sdWydanieWZ;
    frmKlienci* druga = s.lista();
    Kliknij(Znajdz<QPushButton>(druga, "cmdKoniec"));
    QApplication::processEvents();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// Both records share surname, first name and NIP, so a save that looked the customer up by those
// would not know which to change. The position chosen in the list has to reach the card and decide
// the record.
TEST(frmFirmaKlienta, EdycjaDrugiegoImiennikaZmieniaDrugiego) {
    Okna s;
    s.zapisz({{.nazwisko = "Kowal", .imie = "Jan", .nip = "1234563218"}, {.nazwisko = "Kowal", .imie = "Jan", .nip = "1234563218"}});
    frmKlienci* l = s.lista();
    Wybierz(l, 2, 1, true);
    Kliknij(Znajdz<QPushButton>(l, "cmdEdytuj"));
    frmFirmaKlienta* k = s.karta();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(Znajdz<QLabel>(k, "LBNumer")->text(), u"2");
    Znajdz<QLineEdit>(k, "txtUwagiK")->setText(QStringLiteral("drugi"));
    Kliknij(Znajdz<QPushButton>(k, "cmdZmianyK"));
    QApplication::processEvents();
    EXPECT_EQ(s.rekordy().at(1).UwagiKL.tekst(), u"drugi");
    // The first namesake must keep the remark it was written with; a save by name would have
    // overwritten this one instead.
    EXPECT_EQ(s.rekordy().at(0).UwagiKL.tekst(), u"Pole15 1");
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKlienci")), nullptr);
    EXPECT_NE(s.karta(), nullptr);
}

TEST(frmFirmaKlienta, EnterWMiejscowosciBierzeTekstWiersza) {
    Okna s;
    // The row spells the town as Warszawa in its third field and WARSZAWA in its fourth. The town
    // box must end with the capital form, while the code and the province come from the second and
    // sixth fields.
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta"),
                    QStringLiteral("\"1\",\"00-950\",\"Warszawa\",\"WARSZAWA\",\"gm\",\"mazowieckie\",\"pow\",\"\",,,,\n"));
    s.stan.tryby.TrybWyboru = 4;
    frmFirmaKlienta* k = s.okna.otworz<frmFirmaKlienta>(QStringLiteral("frmFirmaKlienta"));
    ASSERT_NE(k, nullptr);
    auto* miejscowosc = Znajdz<QLineEdit>(k, "txtMiejscK");
    miejscowosc->setText(QStringLiteral("warszawa"));
    miejscowosc->setFocus();
    Klawisz(miejscowosc, Qt::Key_Return);
    EXPECT_EQ(miejscowosc->text(), u"WARSZAWA");
    EXPECT_EQ(Znajdz<QLineEdit>(k, "txtKODK")->text(), u"00-950");
    EXPECT_EQ(Znajdz<QLineEdit>(k, "txtWOJK")->text(), u"mazowieckie");
    ASSERT_NE(k->focusWidget(), nullptr);
    // focusWidget names the child that last received setFocus inside the card, even if the window
    // is not active, so this works without waiting for activation.
    EXPECT_EQ(k->focusWidget()->objectName(), u"txtUlicaK");
    // The payer type turns to upper case as it is typed.
    auto* platnik = Znajdz<QLineEdit>(k, "txtRodzajPlatnikaK");
    platnik->setText(QStringLiteral("v"));
    Klawisz(platnik, Qt::Key_A, QStringLiteral("a"));
    // setText leaves the cursor at the end, so the typed letter follows the v. The check looks at
    // the first letter, which was put in by code and still has to turn into V.
    EXPECT_TRUE(platnik->text().startsWith(u'V'));
}
