/*
 * Tests the receipt window, which shows a queue of goods kept in Paragon.tym and sends lines on to
 * the printer, the stock or the takings. Srodowisko writes the queue, the numerator and the other
 * files first, because frmParagon loads the queue in its constructor. Clicks and buttons then work
 * on the grid, and the results are read from the model, the recorded messages, the files and the
 * shared document mode. Model row 0 holds the headings, so queue line n is row n in the grid and
 * wiersze[n - 1] in the window's list.
 */
#include "core/common/app_state.h"
#include "core/fiscal/kolejka_paragonu.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/fiscal/frm_paragon.h"
#include "ui/goods/frm_towary.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace K = KolumnaParagonu;

// The first arg fills both places marked %1, the line number and the code K1. The other three go
// in with a single call, so a per cent sign in a name would not be taken for a marker. Linia(1,
// "Chleb", "8", "3,50") begins "1","Chleb","1,00","8",1,"3,50".
QString Linia(int nr, const QString& nazwa, const QString& vat, const QString& brutto) {
    return QStringLiteral("\"%1\",\"%2\",\"1,00\",\"%3\",1,\"%4\",\"2,00\",\"01-03-2024\",\"FZ 1\",\"HURT\","
                          "\"Ogolna       00\",0,\"szt\",\"K%1\",\"\"\n")
        .arg(nr)
        .arg(nazwa, vat, brutto);
}

// The document date given to the base class returns in the file names of the receipt and the
// takings. A test that needs other goods or another queue overwrites the files before it
// constructs the window.
struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.dataListy = QStringLiteral("05-03-2024")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("4");
        folder.zapisz(QStringLiteral("FIRMA\\paragon\\Paragon.tym"),
                      Linia(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("3,50")) +
                          Linia(2, QStringLiteral("Jaja"), QStringLiteral("0"), QStringLiteral("0,80")));
        // The leading 6 is the last number used: the receipt printed below gets 0007.
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\Numerator.dta"), QStringLiteral("6,\"1\",\"4\",,,,,,,,\n"));
        folder.zapisz(QStringLiteral("FIRMA\\utarg\\.keep"), QString());
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), QString());
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\grupy.dta"), QStringLiteral("1,\"ALKOHOLE     \",\"07\"\n"));
    }
};

// A left click in the middle of the cell, as the mouse gives it.
void KliknijKomorke(QTableView* siatka, int wiersz, int kolumna) {
    // visualRect is given in viewport coordinates, so the click must go to the viewport and not to
    // the table. The cell needs a real place on the screen, so the window has to be shown first.
    const QRect r = siatka->visualRect(siatka->model()->index(wiersz, kolumna));
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, r.center());
}

QVariant Rola(frmParagon& o, int r, int k, int rola) { return o.model()->index(r, k).data(rola); }
// A cell without a background gives a default brush, whose colour is black. Tests for "no colour"
// therefore ask Rola for isValid instead.
QColor Tlo(frmParagon& o, int r, int k) { return Rola(o, r, k, Qt::BackgroundRole).value<QBrush>().color(); }

}  // namespace

TEST(frmParagon, SiatkaZaznaczenieIPrzyciski) {
    Srodowisko s;
    frmParagon o(s.stan, s.uslugi);
    // Constructing the window is enough to take the document mode; it has not been shown.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdParagon);
    EXPECT_EQ(o.model()->rowCount(), 3);
    EXPECT_EQ(Rola(o, 0, K::Nazwa, Qt::DisplayRole).toString(), QStringLiteral("Nazwa towaru        "));
    EXPECT_EQ(Tlo(o, 0, K::Nazwa), QColor(0, 255, 0));
    // The line mark of a 0% line, and the column colours laid over it.
    EXPECT_EQ(Tlo(o, 2, K::Nazwa), QColor(0, 255, 0));
    EXPECT_EQ(Tlo(o, 2, K::WartBruttoSp), QColor(255, 0, 0));
    EXPECT_EQ(Tlo(o, 1, K::Vat), QColor(255, 255, 0));
    // 3,50 + 0,80, shown without the trailing zero.
    EXPECT_EQ(Znajdz<QLabel>(o, "lbRazemBrutto")->text(), QStringLiteral("4,3"));
    auto* wybrane = Znajdz<QPushButton>(o, "cmdParagonPozycja");
    auto* doUtargu = Znajdz<QPushButton>(o, "cmdDoUtarguB");
    EXPECT_FALSE(wybrane->isEnabled());
    EXPECT_TRUE(Znajdz<QRadioButton>(o, "Option2")->isChecked());
    KliknijKomorke(o, "MSFlexGrid2", 1, K::NrKol);
    EXPECT_EQ(Znajdz<QLabel>(o, "LbIloscPozycjiDoKasy")->text(), QStringLiteral("1"));
    EXPECT_EQ(Tlo(o, 1, K::NrKol), QColor(255, 0, 0));
    EXPECT_TRUE(wybrane->isEnabled());
    EXPECT_TRUE(doUtargu->isEnabled());
    // The same click takes the mark back: the button is disabled again and the number cell loses
    // its colour altogether, not just the red.
    KliknijKomorke(o, "MSFlexGrid2", 1, K::NrKol);
    EXPECT_FALSE(wybrane->isEnabled());
    EXPECT_FALSE(Rola(o, 1, K::NrKol, Qt::BackgroundRole).isValid());
}

TEST(frmParagon, OdmowaPrzyOtwartejFakturze) {
    Srodowisko s;
    // Must be set before the construction, since the constructor is what refuses.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    frmParagon o(s.stan, s.uslugi);
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Uwaga - otwarta faktura do sprzedaży !"));
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
    // Only the heading row exists: the queue was not loaded, and the invoice keeps the mode.
    EXPECT_EQ(o.model()->rowCount(), 1);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaSprzedazy);
    // A reload loads the queue under an untitled row 0 and takes the mode.
    KliknijPrzycisk(o, "cmdOdswierz");
    EXPECT_EQ(o.model()->rowCount(), 3);
    EXPECT_FALSE(Rola(o, 0, K::Nazwa, Qt::DisplayRole).isValid());
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdParagon);
}

TEST(frmParagon, ZListyTowarowIParagonCalejKolejki) {
    Srodowisko s;
    auto* towary = s.okna.otworz<frmTowary>(QStringLiteral("frmTowary"));
    ASSERT_NE(towary, nullptr);
    auto* przycisk = Znajdz<QPushButton>(towary, "cmdPodgladParagonu");
    EXPECT_TRUE(przycisk->isEnabled());
    // The goods window gives way to the receipt window, so towary and przycisk must not be used
    // after this.
    przycisk->click();
    QApplication::processEvents();
    auto* paragon = qobject_cast<frmParagon*>(s.okna.otwarte(QStringLiteral("frmParagon")));
    ASSERT_NE(paragon, nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmTowary")), nullptr);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdParagon);
    // No line has been selected, so the whole queue is printed. Success shows in three places: the
    // window closes, the receipt file appears and the document mode is released.
    Znajdz<QPushButton>(paragon, "cmdDrukujFiskalny")->click();
    QApplication::processEvents();
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmParagon")), nullptr);
    // Date and number stand together without a separator: 05-03-2024 followed by 0007.
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\paragon\\p05-03-20240007.par")).istniejePlik());
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmParagon, EnterDzialaJakKlikniecie) {
    Srodowisko s;
    frmParagon o(s.stan, s.uslugi);
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid2");
    siatka->setCurrentIndex(siatka->model()->index(2, K::NrKol));
    Klawisz(siatka, Qt::Key_Return);
    // Grid row 2 is wiersze[1], because the list has no heading.
    EXPECT_TRUE(o.okno().wiersze[1].wybrany);
    EXPECT_EQ(Znajdz<QLabel>(o, "LbIloscPozycjiDoKasy")->text(), QStringLiteral("1"));
}

TEST(frmParagon, TekstyWCalosciIPolaZNazwami) {
    Srodowisko s;
    frmParagon o(s.stan, s.uslugi);
    o.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(&o), "");
    EXPECT_EQ(PozaEkranem(&o), "");
    EXPECT_EQ(UkryteWiersze(&o), "");
    EXPECT_EQ(BezNazwy(&o), "");
}

TEST(frmParagon, KliknietyWierszJestWierszemPrzyciskow) {
    Srodowisko s;
    // Three lines are needed because three buttons take one away in turn: Jaja is deleted, Chleb
    // goes back to stock, Mleko goes to the takings.
    s.folder.zapisz(QStringLiteral("FIRMA\\paragon\\Paragon.tym"),
                    Linia(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("3,50")) +
                        Linia(2, QStringLiteral("Jaja"), QStringLiteral("5"), QStringLiteral("0,80")) +
                        Linia(3, QStringLiteral("Mleko"), QStringLiteral("5"), QStringLiteral("2,99")));
    // Only Chleb is in the goods file, with 10,00 in stock; that is the quantity the return must
    // raise.
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"),
                    QStringLiteral("1,\"Chleb\",\"HURT\",\"1,00\",\"8\",\"10,00\",\"3,50\",\"szt\",\"01-03-2024\","
                                   "\"Ogolna       00\",\"1,08\",\"1,00\",\"\",\"\",\"1\",\"FZ 1\",\"K1\",\"\",\"\"\n"));
    frmParagon o(s.stan, s.uslugi);
    o.show();
    // The mouse clicks below aim at cell rectangles, which are reliable only once the window is on
    // the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid2");
    // Reads the window's list afresh at each call, so it can be used after every change.
    const auto nazwy = [&] {
        QStringList n;
        for (const WierszParagonu& w : o.okno().wiersze) n << w.k[K::Nazwa];
        return n;
    };

    // A click on the margin of line 2 makes it the line the deletion takes; the rebuild after the click
    // keeps it current.
    KliknijKomorke(siatka, 2, K::Marza);
    EXPECT_EQ(siatka->currentIndex().row(), 2);
    Znajdz<QPushButton>(o, "cmdUsunPozycje")->click();
    // The test sets no answer, yet the line goes, so the test dialogs must agree by default.
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Czy napewno usuwasz pozycję nr 2")))
        << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("Chleb"), QStringLiteral("Mleko")}));
    // The grid built anew from the file has no line chosen.
    EXPECT_FALSE(siatka->currentIndex().isValid());
    s.dialogi.wyczysc();
    Znajdz<QPushButton>(o, "cmdUsunPozycje")->click();
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie wybrana pozycja ?")});

    // Back to stock: the clicked line leaves the queue and its quantity returns to the goods.
    s.dialogi.wyczysc();
    KliknijKomorke(siatka, 1, K::Vat);
    Znajdz<QPushButton>(o, "cmdWrocPozycjeDoMagazynu")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Czy napewno wracasz pozycję nr 1")))
        << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(nazwy(), QStringList{QStringLiteral("Mleko")});
    // 10,00 in stock plus the 1,00 of the queue line.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).contains(QStringLiteral("\"11,00\"")))
        << s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).toStdString();

    // Into the takings: a click on the number selects the line, and the question names the clicked row.
    s.dialogi.wyczysc();
    KliknijKomorke(siatka, 1, K::NrKol);
    EXPECT_EQ(Znajdz<QLabel>(o, "LbIloscPozycjiDoKasy")->text(), QStringLiteral("1"));
    Znajdz<QPushButton>(o, "cmdDoUtarguB")->click();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Czy napewno usuwasz wybrane pozycje z paragonu do Utargu ?1")))
        << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(nazwy().isEmpty());
    // Srodowisko leaves no file for this day, so the transfer has to create it.
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\utarg\\UD05-03-2024.dta")).contains(QStringLiteral("Mleko")));
}
