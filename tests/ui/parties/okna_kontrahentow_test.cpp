/*
 * Drives the supplier list and the supplier card over supplier files written by the tests. A row
 * clicked in the list becomes the list's own choice and is also copied to the shared state in
 * stan, which other windows can change, so several tests alter the shared row on purpose and check
 * which one the buttons follow. Saving on the card goes to the file and back into the open list.
 * Dialog answers are queued before the action that asks for them, since the dialogs are answered
 * during the call.
 */
#include "support/kontrahenci_testowi.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/okna_systemu.h"
#include "ui/app/rejestr_okien.h"
#include "ui/common/mdi_form1.h"
#include "ui/parties/frm_firma_kontrahenta.h"
#include "ui/parties/frm_kontrahenci.h"
#include "ui/parties/model_kontrahentow.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// The program's windows over a firm's supplier file, opened as the menu opens them; the main window's
// labels count their refreshes.
struct Okna : SrodowiskoOkien, ZbiorKontrahentow {
    int odswiezenia = 0;
    // Base classes are built in the order they are declared, so folder already exists when
    // ZbiorKontrahentow receives it. The callback keeps a pointer to this object, so an Okna must
    // stay where it was built and must not be copied.
    Okna() : SrodowiskoOkien(OpcjeKontrahentow(), OknaSrodowiska::Zadne), ZbiorKontrahentow(folder) {
        ZarejestrujOkna(okna, stan, uslugi, OknoGlowneFirmy{{}, {}, [this] { ++odswiezenia; }});
    }
    frmKontrahenci* lista() { return okna.otworz<frmKontrahenci>(QStringLiteral("frmKontrahenci")); }
    frmFirmaKontrahenta* karta() const {
        return qobject_cast<frmFirmaKontrahenta*>(okna.otwarte(QStringLiteral("frmFirmaKontrahenta")));
    }
};

// Takes wiersz counted from 1, like wybrany(), and turns it into the model's row counted from 0.
void Wybierz(frmKontrahenci* l, int wiersz, int kolumna) {
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    KliknijKomorke(siatka, wiersz - 1, kolumna);
}
}  // namespace

TEST(frmKontrahenci, WczytanieBezWyboruWiersza) {
    Okna s;
    s.zapiszBajty(DwajKontrahenci());
    // Leaves a row number from elsewhere that does not exist in this file of two suppliers. The
    // list must open with its own choice at 0 and leave this 5 untouched.
    s.stan.klient.WybranyWiersz = 5;
    frmKontrahenci* l = s.lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Kontrahenci"));
    auto* siatka = Znajdz<QTableView>(l, "MSFlexGrid4");
    ASSERT_EQ(siatka->model()->columnCount(), 29);
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa kontrahenta   "));
    EXPECT_EQ(siatka->model()->headerData(28, Qt::Horizontal).toString(), QStringLiteral("WalutaKh"));
    // Column 6 is the last red heading; column 7 gives no colour at all, so the view falls back to
    // its default.
    EXPECT_EQ(siatka->model()->headerData(6, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    EXPECT_FALSE(siatka->model()->headerData(7, Qt::Horizontal, Qt::ForegroundRole).isValid());
    EXPECT_EQ(siatka->model()->index(1, 3).data().toString(), QStringLiteral("ŁÓDŹ"));
    EXPECT_EQ(siatka->columnWidth(1), 300);
    EXPECT_EQ(l->wybrany(), 0);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 5);
    EXPECT_EQ(Znajdz<QLineEdit>(l, "txtMiesiacF")->text(), QStringLiteral("03"));
    EXPECT_EQ(Znajdz<QLineEdit>(l, "txtRokF")->text(), QStringLiteral("2021"));
    MDIForm1* postep = MDIForm1::Okno();
    EXPECT_EQ(postep->windowTitle(), QStringLiteral("Postęp pobierania danych kontrahentów  PROSZĘ CZEKAĆ !!!"));
    // The bar's range is 7500 although two records are loaded, so it is not the record count. The
    // window keeps its title after the load but is no longer visible.
    EXPECT_EQ(postep->pasek()->maximum(), 7500);
    EXPECT_FALSE(postep->isVisible());
    for (const char* n : {"cmdOpakowania", "cmdNotaksiegowa", "cmdZakup", "cmdZestawienie"}) EXPECT_TRUE(Znajdz<QPushButton>(l, n)->isEnabled()) << n;
    EXPECT_TRUE(Znajdz<QPushButton>(l, "cmdUsun")->isEnabled());
}

TEST(frmKontrahenci, PustyPlikTylkoNaglowkiBrakPlikuOtwieraKarte) {
    Okna s;
    // Writes a file of zero length. An existing empty file gives an empty list without a question,
    // while a missing file, tested below, asks what to do.
    s.zapiszBajty({});
    EXPECT_EQ(s.lista()->model()->rowCount(), 0);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    s.lista()->close();

    Okna t;
    // The question comes up while the list is opening, so the answer has to be queued before
    // lista() is called.
    t.dialogi.odpowiedz(Odpowiedz::OK);
    frmKontrahenci* l = t.lista();
    EXPECT_EQ(l->model()->rowCount(), 0);
    EXPECT_EQ(t.dialogi.komunikaty().value(0),
              QStringLiteral("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac ze zbioru DOS"));
    // The card is looked for after pending events have run, so it need not be open when lista()
    // returns.
    QCoreApplication::processEvents();
    ASSERT_NE(t.karta(), nullptr);
    EXPECT_TRUE(t.karta()->klucz().nowy());
    // Answering OK opens a blank card but creates nothing on disk yet.
    EXPECT_FALSE(t.plik().istniejePlik());
}

TEST(frmKontrahenci, WyborOznaczaWierszIUstawiaGrupe) {
    Okna s;
    s.zapiszBajty(DwajKontrahenci());
    frmKontrahenci* l = s.lista();
    Wybierz(l, 2, 3);
    EXPECT_EQ(l->wybrany(), 2);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    EXPECT_EQ(s.stan.kontrahent.NazwaKontrahenta, QStringLiteral("Kowalski"));
    EXPECT_EQ(s.stan.kontrahent.KodPocztaKontrahenta, QStringLiteral("90-001"));
    EXPECT_EQ(s.stan.kontrahent.RodzajKontrahenta, QStringLiteral("U"));
    // The click went to column 3, and the mark runs from the clicked column to the right: column 2
    // stays plain, column 3 is green and bold.
    const QModelIndex przed = l->model()->index(1, 2), od = l->model()->index(1, 3);
    EXPECT_FALSE(przed.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(od.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 255, 192));
    EXPECT_TRUE(od.data(Qt::FontRole).value<QFont>().bold());
    Wybierz(l, 1, 0);
    // Marks stay on every row chosen while the window is open.
    EXPECT_TRUE(od.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(l->wybrany(), 1);
}

// The text occurs in two records in different fields: in the name of supplier 40, as Olsztynek,
// and in the town of supplier 3, as OLSZTYN. The search ignores case and visits both, and moving
// to a hit runs the same selection as a click. Supplier 40 is therefore marked although the choice
// ends on supplier 3.
TEST(frmKontrahenci, SzukanieRuchyWierszaUruchamiajaWybor) {
    Okna s;
    std::vector<KontrahentTestowy> lista(45);
    for (std::size_t i = 0; i < lista.size(); ++i) lista[i].nazwa = QStringLiteral("Firma %1").arg(i + 1);
    lista[39].nazwa = QStringLiteral("Piekarnia Olsztynek");
    lista[2].miejscowosc = QStringLiteral("OLSZTYN");
    s.zapisz(lista);
    frmKontrahenci* l = s.lista();
    s.dialogi.wpisz(QStringLiteral("olsztyn"));
    KliknijPrzycisk(l, "cmdZnajdzK");
    EXPECT_EQ(l->wybrany(), 3);
    EXPECT_EQ(s.stan.kontrahent.NazwaKontrahenta, QStringLiteral("Firma 3"));
    EXPECT_EQ(s.stan.kontrahent.MiejscowoscKontrahenta, QStringLiteral("OLSZTYN"));
    // Model row 39 is supplier 40. Column 28 is the last of the 29 columns, so the mark spans to
    // the end of the row.
    const QModelIndex pierwsze = l->model()->index(39, 28);
    EXPECT_TRUE(pierwsze.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(pierwsze.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 255, 192));
    EXPECT_TRUE(l->model()->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(l->model()->headerData(1, Qt::Horizontal, Qt::FontRole).isValid());

    // No hit and Yes: the card of a new supplier with the text as its NIP, and the list closes.
    s.dialogi.wpisz(QStringLiteral("pl123")).odpowiedz(Odpowiedz::Tak);
    KliknijPrzycisk(l, "cmdZnajdzK");
    ASSERT_NE(s.karta(), nullptr);
    // The searched text pl123 arrives in the NIP box in capitals.
    EXPECT_EQ(Znajdz<QLineEdit>(s.karta(), "txtNIPpesK")->text(), QStringLiteral("PL123"));
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKontrahenci")), nullptr);
}

TEST(frmKontrahenci, PrzyciskiDzialajaNaWlasnymWyborze) {
    Okna s;
    s.zapisz({{"Alfa"}, {"Beta"}, {"Gamma"}});
    frmKontrahenci* l = s.lista();
    Wybierz(l, 2, 1);
    // The customer list or the goods editor choosing a row elsewhere.
    s.stan.klient.WybranyWiersz = 1;
    KliknijPrzycisk(l, "cmdEdytuj");
    ASSERT_NE(s.karta(), nullptr);
    // The shared row says 1, but the list edits its own choice, supplier 2, and writes that number
    // back to the shared state.
    EXPECT_EQ(s.karta()->klucz().pozycja, 2);
    EXPECT_EQ(Znajdz<QLineEdit>(s.karta(), "txtNazwiskoK")->text(), QStringLiteral("Beta"));
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 2);
    s.karta()->close();

    // Points the shared row at Gamma. If the button followed it, Gamma would go; instead Beta is
    // deleted, and Gamma moves up and is renumbered from 3 to 2.
    s.stan.klient.WybranyWiersz = 3;
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    KliknijPrzycisk(l, "cmdUsun");
    EXPECT_EQ(l->model()->rowCount(), 2);
    EXPECT_EQ(l->model()->index(1, 1).data().toString(), QStringLiteral("Gamma"));
    EXPECT_EQ(l->model()->index(1, 0).data().toString(), QStringLiteral("2"));
    // The choice is dropped after a delete. Had it stayed at 2, it would now mean Gamma, and a
    // second delete would remove a supplier nobody picked.
    EXPECT_EQ(l->wybrany(), 0);
}

TEST(frmFirmaKontrahenta, ZapisOdswiezaOtwartaListe) {
    Okna s;
    s.zapisz({{"Alfa"}, {"Beta"}});
    frmKontrahenci* l = s.lista();
    Wybierz(l, 2, 1);
    KliknijPrzycisk(l, "cmdEdytuj");
    frmFirmaKontrahenta* k = s.karta();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(Znajdz<QPushButton>(k, "cmdDoFakturyZakupu")->isEnabled());
    Znajdz<QLineEdit>(k, "txtNazwiskoK")->setText(QStringLiteral("beta nowa"));
    KliknijPrzycisk(k, "cmdZmianyK");
    // Saving raises the first letter, so beta nowa becomes Beta nowa in the card as well as in the
    // list.
    EXPECT_EQ(Znajdz<QLineEdit>(k, "txtNazwiskoK")->text(), QStringLiteral("Beta nowa"));
    EXPECT_TRUE(Znajdz<QPushButton>(k, "cmdZmianyK")->isHidden());
    EXPECT_EQ(l->model()->index(1, 1).data().toString(), QStringLiteral("Beta nowa"));
    // The refreshed list holds no choice, so a row has to be picked again before the next edit.
    EXPECT_EQ(l->wybrany(), 0);
    // Typing in the account shows the button again.
    Znajdz<QLineEdit>(k, "txtKonto1K")->setText(QStringLiteral("1"));
    EXPECT_FALSE(Znajdz<QPushButton>(k, "cmdZmianyK")->isHidden());
    k->close();

    // A new supplier's spaced account is stored as typed and shown in digits.
    const QString konto = QStringLiteral("12 1050 0099 7603 1234 5678 9123");
    KliknijPrzycisk(l, "cmdDodajK");
    // Fetches the new card, because k still pointed to the one just closed.
    k = s.karta();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->klucz().nowy());
    k->txtNazwiskoK->setText(QStringLiteral("Gamma"));
    k->txtKonto1K->setText(konto);
    KliknijPrzycisk(k, "cmdZmianyK");
    ASSERT_EQ(l->model()->rowCount(), 3);
    // The list strips the spaces for display, leaving 26 digits, while the record read from disk
    // below keeps the account with its spaces.
    EXPECT_EQ(l->model()->index(2, 13).data().toString(), QStringLiteral("12105000997603123456789123"));
    EXPECT_EQ(s.rekordy()[2].Rachunek1.tekst(), konto);
    EXPECT_EQ(s.rekordy()[2].Nr.tekst(), QStringLiteral("3"));
}

TEST(frmFirmaKontrahenta, KodPocztowyKrajIEnter) {
    Okna s;
    frmFirmaKontrahenta k(s.stan, s.uslugi, KluczKarty{});
    // The widget's object name carries the accented ó while the member does not, so a lookup by
    // name has to use the accented form.
    EXPECT_EQ(k.findChild<QLineEdit*>(QStringLiteral("txtSkrótK")), k.txtSkrotK);
    k.txtMiejscK->setText(QStringLiteral("stare"));
    // Five characters are not yet a full postal code, so no lookup happens and the town stays. The
    // sixth character completes the code and starts it.
    k.txtKODK->setText(QStringLiteral("99-99"));
    EXPECT_EQ(k.txtMiejscK->text(), QStringLiteral("stare"));
    k.txtKODK->setText(QStringLiteral("99-999"));  // not in the table: the five boxes are emptied
    EXPECT_TRUE(k.txtMiejscK->text().isEmpty());
    EXPECT_TRUE(k.txtGMINK->text().isEmpty());
    k.txtKodKrajuNadaniaNIP->setText(QStringLiteral("DE"));
    k.txtKraj->setText(QStringLiteral("polska"));
    // The country decides the prefix even when one is already there: DE gives way to PL, and
    // polska is recognised in lower case.
    EXPECT_EQ(k.txtKodKrajuNadaniaNIP->text(), QStringLiteral("PL"));
    k.txtRodzajPlatnikaK->setText(QStringLiteral("s"));
    EXPECT_EQ(k.txtRodzajPlatnikaK->text(), QStringLiteral("S"));

    k.show();
    // hasFocus is true only inside the active window, so without this the focus checks below would
    // fail whatever the Enter key did.
    QApplication::setActiveWindow(&k);
    k.txtlokK->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(k.txtlokK, &enter);
    EXPECT_TRUE(k.cmdZmianyK->hasFocus());
    // With the button hidden, Enter has nowhere to go, and the focus must stay in the flat number
    // box.
    k.cmdZmianyK->hide();
    k.txtlokK->setFocus();
    QApplication::sendEvent(k.txtlokK, &enter);
    EXPECT_TRUE(k.txtlokK->hasFocus());
    QKeyEvent litera(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(k.txtNazwiskoK, &litera);
    // A key pressed in the name box brings the hidden save button back, since the card now differs
    // from what was saved.
    EXPECT_FALSE(k.cmdZmianyK->isHidden());
}

TEST(frmFirmaKontrahenta, KoniecZapisujeStanowiskoIOdswiezaEtykiety) {
    Okna s;
    // The seventh field, 3 here, is the one that changes: closing the card writes the current firm
    // number 4 there, keeps the other fields as they were and ends the line with CR LF.
    s.folder.zapisz(QStringLiteral("instalka.dat"), QStringLiteral("\"\",\"%1\",\"FIRMA\",\"L\",,0,3,\"05-03-2021\"\n")
                                                        .arg(s.folder.sciezka()));
    s.stan.firma.NumerFirmy = 4;
    s.dialogi.odpowiedz(Odpowiedz::OK);
    auto* k = s.okna.otworz<frmFirmaKontrahenta>(QStringLiteral("frmFirmaKontrahenta"));
    ASSERT_NE(k, nullptr);
    KliknijPrzycisk(k, "cmdKoniecM");
    // The main window's labels are refreshed exactly once by leaving the card.
    EXPECT_EQ(s.odswiezenia, 1);
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("instalka.dat")),
              QStringLiteral("\"\",\"%1\",\"FIRMA\",\"L\",,0,4,\"05-03-2021\"\r\n").arg(s.folder.sciezka()));
    EXPECT_EQ(s.karta(), nullptr);
}
