/*
 * Drives two windows for stock transfers (MM): the correction of a saved document and the monthly
 * register that opens and deletes such documents. The environment writes a transfer file into a
 * test folder, and the tests then click grid cells, answer the prompts and compare the grids, the
 * printout and the files on disk. The windows share the state field OtwartyDocument's value in
 * tryby: the correction sets it while open and clears it on closing, and the register refuses to
 * open a correction while another editor holds it. Prompt answers must be queued before the click
 * that asks for them.
 */
#include "core/common/app_state.h"
#include "core/records/towar.h"
#include "support/mm_testowe.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/transfers/frm_korekta_mm.h"
#include "ui/transfers/frm_zestawienie_mm.h"
#include "ui/goods/model_towarow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// The environment holds one saved transfer, number 00012 of 15-03-2024, with a single line of
// salt: 2 at 10 net gives 20, and with 23 % VAT 24,6 gross. The tests measure their changes
// against these figures.
struct OknoKorektyMM : SrodowiskoOkien {
    OknoKorektyMM() : SrodowiskoOkien({.dataListy = QStringLiteral("05-03-2024")}) {
        PrzygotujFirmeMM(*this);
        folder.zapisz("FIRMA\\MM\\MMFMW240300012.mmm",
                      "\"00012\",\"W\",\"Nowak Jan\",\" 2\",\"Kraków\",\"15-03-2024\",,\r\n"
                      "\"SÓL\",\"10\",\"2\",\"20\",\"23\",\"24,6\",\"kg\",\"8\",\" 25\",\"12,3\",\"01-02-2024\",\"1,05\",\"\","
                      "\"05-03-2024\",\"FV 2/2024\",\"X1\",\"KOPALNIA\",\"11\",\"SPOZYWCZE    01\"\r\n");
        // The correction window is not told which document to open when it is created. It takes
        // the file name from the state, so this has to be set before otworz().
        stan.dokument.NumerWybranegoDokumentu = QStringLiteral("MMFMW240300012.mmm");
    }
    frmKorektaMM* otworz() { return okna.otworz<frmKorektaMM>(QStringLiteral("frmKorektaMM")); }
};
// Rows count from 0 here, while the prompts and the number column count from 1: row 0 is "pozycja
// 1".
QString Linia(QWidget* o, int w, int k) { return Znajdz<QTableView>(o, "MSFlexGrid18")->model()->index(w, k).data().toString(); }
}  // namespace

TEST(frmKorektaMM, OtwarcieEdycjaZapisIZamkniecie) {
    OknoKorektyMM s;
    frmKorektaMM* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdPrzesuniecieMM);
    EXPECT_EQ(o->windowTitle(), "FIRMA MM dla magazynu  2.W Nowak Jan Kraków");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtNumerKolejnyMM")->text(), "00012");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtDataMM")->text(), "15-03-2024");
    EXPECT_EQ(Linia(o, 0, P::Nazwa), "SÓL");
    EXPECT_EQ(Znajdz<QLabel>(o, "lbNetto")->text(), "20");
    EXPECT_FALSE(Znajdz<QPushButton>(o, "cmdDoPrzeniesienia")->isVisibleTo(o));
    // A pick of the goods 10 (zw), then the quantity of line 1 raised by 1.
    s.dialogi.wpisz("1");
    KliknijKomorke(o, "MSFlexGrid11", 2, L::Ilosc);
    EXPECT_EQ(Linia(o, 1, P::NrKol), "2");
    EXPECT_EQ(Linia(o, 1, P::Vat), "zw");
    s.dialogi.wpisz("1");
    // The answer is an addition to the quantity and not a new value: 2 and the typed 1 make 3.
    KliknijKomorke(o, "MSFlexGrid18", 0, P::Ilosc);
    EXPECT_EQ(Linia(o, 0, P::Ilosc), "3");
    // Both helpers return a list of problems as text, so an empty string means that no caption is
    // cut off and no control lies outside the screen.
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    // The picture is saved only when the variable names a file, so an ordinary run leaves nothing
    // behind.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_KOREKTA_MM"); !plik.isEmpty()) o->grab().save(plik);
    // "&Drukuj" prints the lines as they stand, unsaved, with the recipient typed in its box.
    Znajdz<QLineEdit>(o, "txtOdbiorca")->setText(QStringLiteral("Hurtownia Zbyt"));
    KliknijPrzycisk(o, "CmdDrukFs");
    const QString wydruk = s.wydruk.linie.join(u'\n');
    // The printed number is built from parts: the store's symbol, the document number without its
    // leading zeros, then the month and year of the document, so 00012 of 15-03-2024 gives
    // 12/03/2024.
    EXPECT_TRUE(wydruk.contains(QStringLiteral(" MM Nr ") + s.stan.wlasna.SymbolMagazynu + QStringLiteral("/12/03/2024")));
    EXPECT_TRUE(wydruk.contains(QStringLiteral("Odbiorca: Hurtownia Zbyt")));
    EXPECT_TRUE(wydruk.contains(QStringLiteral("|SÓL")));
    EXPECT_TRUE(wydruk.contains(QStringLiteral("|      3|")));
    // Closing with changes waiting: Anuluj stays, Tak saves and closes.
    const QString towary = s.folder.czytaj("FIRMA\\bazy\\Towary.dta");
    // Anuluj must leave the window open and the goods file untouched. The file was read just
    // before, so the comparison would catch a stock change written too early.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(s.folder.czytaj("FIRMA\\bazy\\Towary.dta"), towary);
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    KliknijPrzycisk(o, "cmdKoniec");
    QApplication::processEvents();
    EXPECT_TRUE(s.dialogi.pokazano("Dokument MM zapisany "));
    // Closing has to release the state, or the register would go on refusing to open another
    // correction.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\MM\\MMFMW240300012.mmm").contains("\"SÓL\",\"10\",\"3\",\"30\""));
    // The stock is read again from the file, so these figures show what was saved and not what the
    // window held. Both the raised line and the newly picked goods change the stock.
    EXPECT_EQ(CzytajTowary(s.folder.plik("FIRMA\\bazy\\Towary.dta"))[3].Ilosc.tekst(), "4,00");
    EXPECT_EQ(CzytajTowary(s.folder.plik("FIRMA\\bazy\\Towary.dta"))[2].Ilosc.tekst(), "19,00");
}

// The correction asks for the quantity moved in addition, and the answer is added to the line's: the
// prompt says so, as do the name, net price and goods pick questions of its own.
TEST(frmKorektaMM, PytaniaKorektyMowiaCoRobiOdpowiedz) {
    OknoKorektyMM s;
    frmKorektaMM* o = s.otworz();
    ASSERT_NE(o, nullptr);
    o->show();
    QApplication::processEvents();
    // The cell is scrolled into view first: the rectangle of a cell outside the viewport lies
    // outside it too, and a click there would miss the cell.
    auto kliknij = [o](const char* siatka, int w, int k) {
        QTableView* v = Znajdz<QTableView>(o, siatka);
        const QModelIndex i = v->model()->index(w, k);
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    };
    struct Przypadek {
        const char* siatka;
        int wiersz, kolumna;
        QString polecenie, tytul;
    };
    const Przypadek przypadki[] = {
        {"MSFlexGrid18", 0, P::Ilosc,
         "1.SÓL\nAktualna ilość towaru = 2\nWpisz ilość dodatkowo przesuwanego towaru(+-) !", "Sprzedaż towaru ! pozycja 1"},
        {"MSFlexGrid18", 0, P::Nazwa, "1.SÓL\nAktualna nazwa towaru = SÓL\nWpisz poprawioną nazwę towaru !",
         "Zmiana nazwy towaru na mm! pozycja 1"},
        {"MSFlexGrid18", 0, P::CenaNetto,
         "1.SÓL\nAktualna cena netto towaru = 10\nWpisz poprawioną cenę netto sprzedaży towaru !",
         "Zmiana ceny netto sprzedaży towaru! pozycja 1"},
    };
    for (const Przypadek& p : przypadki) {
        s.dialogi.wyczysc();
        // Each prompt is cancelled, so the line keeps its 2, SÓL and 10, and the current values
        // quoted by the next prompt stay as expected.
        s.dialogi.anuluj();
        kliknij(p.siatka, p.wiersz, p.kolumna);
        // The count is asserted before entry 0 is read, because with no prompt recorded there
        // would be no such entry.
        ASSERT_EQ(s.dialogi.zapis().size(), 1u) << p.tytul.toStdString();
        EXPECT_TRUE(s.dialogi.zapis()[0].tekst.endsWith(p.polecenie)) << s.dialogi.zapis()[0].tekst.toStdString();
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, p.tytul);
    }
    // Three cancelled prompts have left the quantity alone. The sum of 7 at the end of the test
    // depends on this 2.
    EXPECT_EQ(Linia(o, 0, P::Ilosc), "2");
    // The goods pick asks for the quantity as the correction names it.
    s.dialogi.wyczysc();
    s.dialogi.anuluj();
    kliknij("MSFlexGrid11", 2, L::Ilosc);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_TRUE(s.dialogi.zapis()[0].tekst.startsWith("Wpisz ilość sprzedawanego towaru !\n"));
    EXPECT_TRUE(s.dialogi.zapis()[0].tytul.startsWith("Sprzedaż towaru ! pozycja "));
    // 5 typed on a line of 2 moves 5 more: the line holds 7.
    s.dialogi.wpisz("5");
    kliknij("MSFlexGrid18", 0, P::Ilosc);
    EXPECT_EQ(Linia(o, 0, P::Ilosc), "7");
}

// Goods picked into a saved MM are valued from the line's unit prices: the net value is q times the rounded
// net price, the gross value q times the gross price as the goods file holds it, each rounded to grosze, and
// the totals and the saved file follow. For 9,99 gross at 23 % (net 8,12) the MM window's own way (the net
// taken back out of the gross value) gives other figures.
TEST(frmKorektaMM, PobranyTowarWycenionyZCenJednostkowych) {
    OknoKorektyMM s;
    s.stan.data.DataListy = QStringLiteral("20-03-2024");
    // A row gives the month and then the first and last document numbers the register lists. For
    // March 12,12 leaves one row, so document 00012 is row 0 of the register.
    s.folder.zapisz("FIRMA\\Parametry\\NumM24.dat",
                    "1,0,0,\"m\"\n2,0,0,\"m\"\n3,12,12,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                    "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    // The new goods are added at the end of the existing file. Their gross price of 9,99 at 23 %
    // gives 8,1219 net, rounded to 8,12, and this rounded price is what the quantities are
    // multiplied by.
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta",
                    s.folder.czytaj("FIRMA\\bazy\\Towary.dta") +
                        "12,\"KASZA\",\"MŁYN\",\"6,00\",\"23\",\"30,00\",\"9,99\",\"kg\",\"01-02-2024\",\"SPOZYWCZE    01\",\"7,38\",\"\",\"\",\"\",\"5\",\"FV 3/2024\",\"K5\",\"\",\"\"\n");
    // The MM opened from its register, as a person opens it.
    auto* r = qobject_cast<frmZestawienieMM*>(s.zMenu("mnuZestawieniedokumentówMM", "frmZestawienieMM"));
    ASSERT_NE(r, nullptr);
    r->show();
    QApplication::processEvents();
    KliknijKomorke(r, "MSFlexGrid12", 0, 1);
    QApplication::processEvents();
    auto* o = qobject_cast<frmKorektaMM*>(s.okna.otwarte(QStringLiteral("frmKorektaMM")));
    ASSERT_NE(o, nullptr);
    o->show();
    QApplication::processEvents();
    QTableView* towary = Znajdz<QTableView>(o, "MSFlexGrid11");
    int kasza = -1;
    // The row is found by name, because its place in the grid need not follow the order of the
    // file. If the name is missing, kasza stays -1 and the assertion stops the test.
    for (int w = 0; w < towary->model()->rowCount(); ++w)
        if (towary->model()->index(w, L::Nazwa).data().toString() == u"KASZA") kasza = w;
    ASSERT_GE(kasza, 0);

    // The label figures are running totals, so the order of the cases matters. First 7,5 x 8,12 =
    // 60,9 and 20 + 60,9 = 80,9; then 7 x 8,12 = 56,84 and 80,9 + 56,84 = 137,74. The gross totals
    // grow the same way, from 24,6 to 99,53 and 169,46.
    struct Przypadek {
        QString ilosc, netto, brutto, lbNetto, lbBrutto;
    };
    // The existing line holds 20 net and 24,6 gross.
    const Przypadek przypadki[] = {
        {"7,5", "60,9", "74,93", "80,9", "99,53"},     // 7,5 x 9,99 = 74,925; 74,925 / 1,23 would give 60,91
        {"7", "56,84", "69,93", "137,74", "169,46"},  // 69,93 / 1,23 would give 56,85
    };
    // Row 0 is the salt already in the document, so the first pick lands in row 1.
    int linia = 1;
    for (const Przypadek& p : przypadki) {
        s.dialogi.wpisz(p.ilosc);
        KliknijKomorke(o, "MSFlexGrid11", kasza, L::Ilosc);
        // Picking the same goods again must add another line and not raise the first one. The
        // assertion also stops the test before a row that does not exist is read.
        ASSERT_EQ(Znajdz<QTableView>(o, "MSFlexGrid18")->model()->rowCount(), linia + 1) << p.ilosc.toStdString();
        EXPECT_EQ(Linia(o, linia, P::Nazwa), "KASZA");
        EXPECT_EQ(Linia(o, linia, P::CenaNetto), "8,12");
        EXPECT_EQ(Linia(o, linia, P::Ilosc), p.ilosc);
        EXPECT_EQ(Linia(o, linia, P::WartNetto), p.netto) << p.ilosc.toStdString();
        EXPECT_EQ(Linia(o, linia, P::WartBrutto), p.brutto) << p.ilosc.toStdString();
        EXPECT_EQ(Linia(o, linia, P::CBrSprzed), "9,99");
        EXPECT_EQ(Linia(o, linia, P::Marza), "35,33");  // 8,12 / 6,00 x 100 - 100
        EXPECT_EQ(Znajdz<QLabel>(o, "lbNetto")->text(), p.lbNetto) << p.ilosc.toStdString();
        EXPECT_EQ(Znajdz<QLabel>(o, "LbWartoscBrSprz")->text(), p.lbBrutto) << p.ilosc.toStdString();
        ++linia;
    }
    EXPECT_EQ(UcieteTeksty(o), "");
    ZrzutEkranu(QStringLiteral("frmKorektaMM_pobrany_towar"));
    KliknijPrzycisk(o, "CmdZapiszMM");
    EXPECT_TRUE(s.dialogi.pokazano("Dokument MM zapisany "));
    const QString mm = s.folder.czytaj("FIRMA\\MM\\MMFMW240300012.mmm");
    // The fields run name, net price, quantity, net value, rate, gross value. Both picks must
    // reach the file as separate lines with the values shown in the window.
    EXPECT_TRUE(mm.contains("\"KASZA\",\"8,12\",\"7,5\",\"60,9\",\"23\",\"74,93\"")) << mm.toStdString();
    EXPECT_TRUE(mm.contains("\"KASZA\",\"8,12\",\"7\",\"56,84\",\"23\",\"69,93\"")) << mm.toStdString();
}

TEST(frmZestawienieMM, ListaOtwarcieKorektyIUsuniecie) {
    OknoKorektyMM s;
    s.stan.data.DataListy = QStringLiteral("20-03-2024");
    // Document 00013 has a heading row and no goods, so it adds nothing to the gross total, which
    // stays at the 24,6 of document 00012.
    s.folder.zapisz("FIRMA\\MM\\MMFMK240300013.mmm",
                    "\"00013\",\"K\",\"Zając Ewa\",\" 3\",\"Kielce\",\"16-03-2024\",,\r\n");
    // For March the numbers run from 11 to 14, which makes four rows: row 1 is document 00012 and
    // row 2 is document 00013.
    s.folder.zapisz("FIRMA\\Parametry\\NumM24.dat",
                    "1,0,0,\"m\"\n2,0,0,\"m\"\n3,11,14,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                    "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    QAction* a = s.wpis(QStringLiteral("mnuZestawieniedokumentówMM"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    auto* o = qobject_cast<frmZestawienieMM*>(s.zMenu("mnuZestawieniedokumentówMM", "frmZestawienieMM"));
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->zestawienie().wiersze.size(), 4u);
    EXPECT_EQ(o->zestawienie().wiersze[1].komorki.value(1), "MMFMW240300012.mmm");
    EXPECT_EQ(o->zestawienie().wiersze[1].komorki.value(9), "24,6");
    EXPECT_EQ(Znajdz<QLabel>(o, "LbRazemBrutto")->text(), "24,6");
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(PozaEkranem(o), "");
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_ZESTAWIENIE_MM"); !plik.isEmpty()) o->grab().save(plik);
    // While another stock editor is open the guard refuses the correction.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdWydanieWZ;
    // This is the same click that opens the correction a few lines below, so the state field is
    // the only thing that stops it here.
    KliknijKomorke(o, "MSFlexGrid12", 1, 1);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmKorektaMM")), nullptr);
    // No other editor is really open, so the test has to put the state back by hand before it
    // tries again.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    KliknijKomorke(o, "MSFlexGrid12", 1, 1);
    QApplication::processEvents();
    auto* k = qobject_cast<frmKorektaMM*>(s.okna.otwarte(QStringLiteral("frmKorektaMM")));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->korekta().plik, "MMFMW240300012.mmm");
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdPrzesuniecieMM);
    k->close();
    QApplication::processEvents();

    // The deletion removes the row's file and lists the working month again.
    auto* r = qobject_cast<frmZestawienieMM*>(s.zMenu("mnuZestawieniedokumentówMM", "frmZestawienieMM"));
    ASSERT_NE(r, nullptr);
    // The row is made current from code and not clicked, because a click in column 1 would open
    // the correction. Row 2 is document 00013.
    Znajdz<QTableView>(r, "MSFlexGrid12")->setCurrentIndex(Znajdz<QTableView>(r, "MSFlexGrid12")->model()->index(2, 1));
    KliknijPrzycisk(r, "CmdUsunMM");
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(s.folder.plik("FIRMA\\MM\\MMFMK240300013.mmm").pelna()));
    // The register is looked up again after the deletion, and the older pointer r is not used from
    // here on.
    auto* z = qobject_cast<frmZestawienieMM*>(s.okna.otwarte(QStringLiteral("frmZestawienieMM")));
    ASSERT_NE(z, nullptr);
    // The row does not disappear with its file: number 13 still lies between 11 and 14, so it
    // stays listed and is marked as having no file.
    EXPECT_TRUE(z->zestawienie().wiersze[2].brakPliku);
}

// "&Pokaż zmiany" and "&Tylko wybrany magazyn" leave the MM register an eleventh column, without a heading
// and empty; the load shows the register's ten.
TEST(frmZestawienieMM, PrzyciskiListyDokladajaPustaKolumne) {
    OknoKorektyMM s;
    s.stan.data.DataListy = QStringLiteral("20-03-2024");
    // The range 11 to 12 for March gives the two rows expected after "&Pokaż zmiany".
    s.folder.zapisz("FIRMA\\Parametry\\NumM24.dat",
                    "1,0,0,\"m\"\n2,0,0,\"m\"\n3,11,12,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                    "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    auto* o = qobject_cast<frmZestawienieMM*>(s.zMenu("mnuZestawieniedokumentówMM", "frmZestawienieMM"));
    ASSERT_NE(o, nullptr);
    o->show();
    QApplication::processEvents();
    // The model is fetched once and read after both buttons, so the test also relies on the window
    // refilling this model and not replacing it.
    const QAbstractItemModel* m = Znajdz<QTableView>(o, "MSFlexGrid12")->model();
    EXPECT_EQ(m->columnCount(), 10);
    // Columns count from 0, so index 10 is the eleventh. A failed assertion inside the lambda
    // leaves only the lambda, and the test goes on with its next step.
    const auto jedenastaPusta = [&](const char* po) {
        ASSERT_EQ(m->columnCount(), 11) << po;
        EXPECT_EQ(m->headerData(10, Qt::Horizontal).toString(), QString()) << po;
        for (int w = 0; w < m->rowCount(); ++w) EXPECT_EQ(m->index(w, 10).data().toString(), QString()) << po;
    };
    KliknijPrzycisk(o, "cmdPokazZmiany");
    EXPECT_EQ(m->rowCount(), 2);
    jedenastaPusta("Pokaż zmiany");
    auto* magazyny = Znajdz<QComboBox>(o, "cmbMagazyny");
    // The list must hold at least one store, since the first entry is chosen by its text right
    // after this.
    ASSERT_GT(magazyny->count(), 0);
    WybierzZListy(magazyny, magazyny->itemText(0));
    KliknijPrzycisk(o, "cmdTylkoWybrane");
    jedenastaPusta("Tylko wybrany magazyn");
}
