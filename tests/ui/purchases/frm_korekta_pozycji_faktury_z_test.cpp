/*
 * Drives the windows that correct a purchase invoice as a user would: the correction of single
 * lines, the correcting note and the list of saved notes. Each test builds its own data folder and
 * state with Zakupy, clicks controls by name, then checks labels, files and the shared state. The
 * windows learn which invoice or note to load from stan.dokument, so a file has to be picked there
 * before a window opens. Answers to dialogs must likewise be queued before the click that raises
 * them.
 */
#include "core/common/app_state.h"
#include "core/common/data_listy.h"
#include "support/ui/okna_testowe.h"
#include "support/zakupy_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/purchases/frm_korekta_faktury_z.h"
#include "ui/purchases/frm_korekta_pozycji_faktury_z.h"
#include "ui/purchases/frm_nota_korygujaca.h"
#include "ui/purchases/frm_noty_korygujace.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaKorektyZakupu;

QString Rekord(const QStringList& pola) { return RekordTekstow(pola, QStringLiteral("\r\n")); }

// The invoice Fz210300012.dat of two lines of 10 at 10 zł and 23 %, and its purchase counter.
struct Zakupy : SrodowiskoOkien {
    Zakupy() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2021"), .fixture = QStringLiteral("zakupy")}) {
        UstawDateListy(stan, QStringLiteral("15-03-2021"));
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Ala");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        // The header is one record of 19 text fields known only by their position, so a field
        // added or dropped shifts all those after it. The supplier's name and the number 123/2021
        // turn up again in the windows checked below.
        QString t = Rekord({QString(23, u' '), "Hurtpol", "Sp. z o.o.", "5260250995", " 00-950 Warszawa", "Warszawa", "Polna",
                            "5", "2", "HURT", "V", "XPLPLFZV01", "FZVFaktura zakupu     :", "PLN", "11 2222", "123/2021",
                            "15-03-2021", "Przelew 14", "29-03-2021-15-03-2021"});
        // Each line is again 19 fields, and its amounts agree: 10 pieces at 10 make 100 net, 23 %
        // brings that to 123, and 12,3 is the gross price of one piece, from which the refund in
        // the first test follows.
        for (int i = 1; i <= 2; ++i)
            t += Rekord({QStringLiteral("KAWA %1").arg(i), "10", "10", "100", "23", "123", "Towar", "szt", "15-03-2021", "12",
                         "14,76", "123/2021", "HURT", "SPOZYWCZE    01", "12,3", "", "K1", "", QString(66, u' ')});
        folder.zapisz("FIRMA\\Faktury\\Fz210300012.dat", t);
        QString n;
        // One row for each month. Only March holds numbers, 1 and 12, so the correction made below
        // is expected to take 13, in its number box as well as in its file name.
        for (int m = 1; m <= 12; ++m) n += QStringLiteral("%1,%2,%3\r\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 12 : 0);
        folder.zapisz("FIRMA\\Parametry\\NumZ21.dat", n);
    }
    frmKorektaFakturyZ* edytor() {
        stan.dokument.WybranaFakturaZakupu = QStringLiteral("Fz210300012.dat");
        return okna.otworz<frmKorektaFakturyZ>(QStringLiteral("frmKorektaFakturyZ"));
    }
    // Finds cut texts, hidden rows and controls without a name. The window is shown, resized to at
    // least 1400 x 900 and given its pending events first, because texts can be measured only once
    // the layout is final.
    void obejrzyj(QWidget* o) {
        o->show();
        o->resize(o->sizeHint().expandedTo(QSize(1400, 900)));
        QApplication::processEvents();
        EXPECT_EQ(UcieteTeksty(o), "") << Nazwa(o).toStdString();
        EXPECT_EQ(UkryteWiersze(o), "") << Nazwa(o).toStdString();
        EXPECT_EQ(BezNazwy(o), "") << Nazwa(o).toStdString();
    }
};

}  // namespace

TEST(frmKorektaPozycjiFakturyZ, ZEdytoraDoZapisu) {
    Zakupy s;
    frmKorektaFakturyZ* e = s.edytor();
    ASSERT_NE(e, nullptr);
    s.okna.otworz(QStringLiteral("frmZestawienieFaktur"));
    // "No" in the correction question, then the notice: the line correction of the editor's own invoice.
    s.stan.dokument.WybranaFakturaZakupu = QStringLiteral("Fz999999999.dat");
    // Both answers are queued first, as the dialogs come up within the click. The shared state now
    // names another invoice, so the file checked below proves that the window got its invoice from
    // the editor.
    s.dialogi.odpowiedz(Odpowiedz::Nie).odpowiedz(Odpowiedz::OK);
    KliknijPrzycisk(e, "cmdKorektaFaktury");
    auto* o = qobject_cast<frmKorektaPozycjiFakturyZ*>(s.okna.otwarte(QStringLiteral("frmKorektaPozycjiFakturyZ")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->korekta().plik, QStringLiteral("Fz210300012.dat"));
    auto* jest = Znajdz<QTableView>(o, "MSFlexGrid7");
    EXPECT_EQ(jest->model()->rowCount(), 2);
    EXPECT_EQ(jest->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa towaru- usługi"));
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid8")->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr.poz"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbNazwaFirmy")->text(), QStringLiteral("Hurtpol"));

    s.dialogi.wpisz(QStringLiteral("2"));
    KliknijKomorke(o, "MSFlexGrid7", 1, 1);
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid8")->model()->rowCount(), 1);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNrKorekty")->text(), QStringLiteral(" 13"));
    s.dialogi.wpisz(QStringLiteral("8"));
    KliknijKomorke(o, "MSFlexGrid8", 0, K::Ilosc);
    // The quantity went from 10 to 8: two pieces at 12,3 gross make 24,6, negative because the
    // invoice shrinks, and the label beside it speaks of a refund.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbRoznica")->text(), QStringLiteral("-24,6"));
    EXPECT_EQ(Znajdz<QLabel>(o, "lbZwrot")->text(), QStringLiteral("Do Zwrotu !"));
    KliknijPrzycisk(o, "cmdWylicz");
    EXPECT_EQ(Znajdz<QTableView>(o, "MSFlexGrid1")->model()->rowCount(), 3);
    s.obejrzyj(o);

    KliknijPrzycisk(o, "cmdZapiszKorekte");
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Korekta zapisana "))) << s.dialogi.komunikaty().join("|").toStdString();
    // The correction becomes an invoice file of its own under the new number, and the hidden
    // button keeps it from being saved a second time.
    EXPECT_TRUE(s.folder.plik("FIRMA\\Faktury\\Fz210300013.dat").istniejePlik());
    EXPECT_TRUE(Znajdz<QPushButton>(o, "cmdZapiszKorekte")->isHidden());
    QApplication::processEvents();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmZestawienieFaktur")), nullptr);

    // Closed while the editor is open, the editor's mode stays; closing the editor clears it.
    Znajdz<QPushButton>(o, "cmdKoniec")->click();
    QApplication::processEvents();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
    e->close();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// An invoice whose file is not there: the window gives a notice, closes itself and leaves no
// document mode behind.
TEST(frmKorektaPozycjiFakturyZ, BrakFakturyZamykaOkno) {
    Zakupy s;
    s.stan.dokument.WybranaFakturaZakupu = QStringLiteral("Fz210300077.dat");
    s.okna.otworz(QStringLiteral("frmKorektaPozycjiFakturyZ"));
    QApplication::processEvents();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Korekta pozycji niemożliwa")));
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaPozycjiFakturyZ")), nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmNotaKorygujaca, ZEdytoraZapisIDruk) {
    Zakupy s;
    frmKorektaFakturyZ* e = s.edytor();
    ASSERT_TRUE(Znajdz<QPushButton>(e, "cmdNotaKorygujaca")->isEnabled());
    KliknijPrzycisk(e, "cmdNotaKorygujaca");
    auto* n = qobject_cast<frmNotaKorygujaca*>(s.okna.otwarte(QStringLiteral("frmNotaKorygujaca")));
    ASSERT_NE(n, nullptr);
    // The fixture has no logo: the note opens all the same.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak pliku logo1.bmp w katalogu dane! ")));
    // The number is KOR put before the invoice's own 123/2021. The supplier comes from the invoice
    // header, while txtNazwa1P and the town come from the firm's data in stan.wlasna.
    EXPECT_EQ(Znajdz<QLineEdit>(n, "txtNrNOTY")->text(), QStringLiteral("KOR123/2021"));
    EXPECT_EQ(Znajdz<QLineEdit>(n, "txtNazwa1")->text(), QStringLiteral("Hurtpol"));
    EXPECT_EQ(Znajdz<QLineEdit>(n, "txtNazwa1P")->text(), QStringLiteral("Sklep Ala"));
    EXPECT_EQ(Znajdz<QLineEdit>(n, "txtMiejscowość")->text(), QStringLiteral("Kraków"));
    Znajdz<QLineEdit>(n, "txtNazwa1P")->setText(QStringLiteral("Sklep Ala Kowalska"));
    s.obejrzyj(n);

    KliknijPrzycisk(n, "cmdZapisznoteKORYGUJACA");
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Faktury\\Nota210300012.dat").contains(QStringLiteral("Sklep Ala Kowalska")));

    // The notice about the logo is still in the log; unless it is cleared, the check that printing
    // says nothing would fail.
    s.dialogi.wyczysc();
    KliknijPrzycisk(n, "cmdDrukuj");
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_EQ(s.wydruk.zadania, 2);
    ASSERT_EQ(s.wydruk.obrazy.size(), 2);
    for (const QByteArray& b : s.wydruk.obrazy) EXPECT_FALSE(QImage::fromData(b, "PNG").isNull());
    EXPECT_NE(s.wydruk.obrazy[0], s.wydruk.obrazy[1]);  // "Oryginał", then "Kopia"
    // Printing must leave the window usable: both buttons visible and the label on the original,
    // although the copy was printed last.
    EXPECT_FALSE(Znajdz<QPushButton>(n, "cmdKoniec")->isHidden());
    EXPECT_FALSE(Znajdz<QPushButton>(n, "cmdZapisznoteKORYGUJACA")->isHidden());
    EXPECT_EQ(Znajdz<QLabel>(n, "Label29")->text(), QStringLiteral("Oryginał"));

    // The close box forgets the picked note too.
    s.stan.dokument.WybranaNotaKorygujaca = QStringLiteral("Nota210300012.dat");
    n->close();
    EXPECT_TRUE(s.stan.dokument.WybranaNotaKorygujaca.isEmpty());
}

TEST(frmNotyKorygujace, ListaIWybor) {
    Zakupy s;
    // Names in either letter case must be listed, in name order. Both files are empty; the March
    // one is overwritten when the editor's note is saved below.
    s.folder.zapisz("FIRMA\\Faktury\\Nota210300012.dat", QString());
    s.folder.zapisz("FIRMA\\Faktury\\NOTA210200001.DAT", QString());
    QWidget* w = s.zMenu(QStringLiteral("NotyKORYGUJACE"), QString::fromUtf8("frmNotyKorygujące"));
    auto* p = qobject_cast<frmNotyKorygujace*>(w);
    ASSERT_NE(p, nullptr);
    auto* lista = Znajdz<QListWidget>(p, "File1");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("NOTA210200001.DAT"));
    EXPECT_TRUE(Znajdz<QLineEdit>(p, "Dir1")->isReadOnly());
    s.obejrzyj(p);

    // A note saved from the editor opens from the list with what it holds.
    s.edytor();
    s.okna.otwarte(QStringLiteral("frmKorektaFakturyZ"))->findChild<QPushButton*>(QStringLiteral("cmdNotaKorygujaca"))->click();
    auto* n = s.okna.otwarte(QStringLiteral("frmNotaKorygujaca"));
    ASSERT_NE(n, nullptr);
    // A marker that is not in the invoice: seen again after reopening, it proves that the note was
    // read from its saved file.
    Znajdz<QLineEdit>(n, "txtNIPP")->setText(QStringLiteral("111"));
    KliknijPrzycisk(n, "cmdZapisznoteKORYGUJACA");
    n->close();
    QApplication::processEvents();

    KliknijKomorke(lista, 1, 0);
    EXPECT_EQ(s.stan.dokument.WybranaNotaKorygujaca, QStringLiteral("Nota210300012.dat"));
    KliknijPrzycisk(p, "cmdWybierz");
    auto* otwarta = qobject_cast<frmNotaKorygujaca*>(s.okna.otwarte(QStringLiteral("frmNotaKorygujaca")));
    ASSERT_NE(otwarta, nullptr);
    EXPECT_EQ(Znajdz<QLineEdit>(otwarta, "txtNIPP")->text(), QStringLiteral("111"));
    // Another choice only brings the open note forward.
    lista->setCurrentRow(0);
    // Row 0 is the empty February file, so loading it would lose the 111. The same pointer and the
    // same value show that the open note was left alone.
    KliknijPrzycisk(p, "cmdWybierz");
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmNotaKorygujaca")), otwarta);
    EXPECT_EQ(Znajdz<QLineEdit>(otwarta, "txtNIPP")->text(), QStringLiteral("111"));
}

TEST(frmNotyKorygujace, BezFolderuFaktur) {
    Zakupy s;
    // The folder has to go before the window opens, since the list and the notice are expected
    // right after opening.
    QDir(s.folder.plik("FIRMA\\Faktury").pelna()).removeRecursively();
    QWidget* w = s.zMenu(QStringLiteral("NotyKORYGUJACE"), QString::fromUtf8("frmNotyKorygujące"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Znajdz<QListWidget>(w, "File1")->count(), 0);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("brak zapisanych not korygujących")));
}
