// The packaging window through its controls: the statement as opened, a report loaded by its number, a new
// report put together and appended to the ledger.
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/office/frm_opakowania.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The file name is put together from values the fixture sets: "S" from StronaOpakowan and "KOW"
// from SkrotKlienta give OpSKOW. Changing either of them means changing this path.
constexpr char kPlik[] = "FIRMA\\Opakowania\\OpSKOW.dta";

// The customer's ledger and the dictionary, and the customer handed over, before the window opens.
struct LedgerKlienta : SrodowiskoTestowe {
    // After the customer's line come the reports. A report line holds its number, date, count of
    // item lines and state, and that many item lines follow: two for report 1, none for report 2.
    // An item line has price, quantity taken, quantity returned and deposit, so the crate's 10, 4,
    // 3 means a deposit of 3 for the 6 crates still out.
    LedgerKlienta() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {
        folder.zapisz(kPlik,
                      "\"01-03-2024\",\"Kowalski\",\"Jan\",\"1234567890\",\"90-001\",\"Łódź\",\"Piotrkowska\",\" 12\",\"\","
                      "\"KOW\",,0,,\n"
                      "1,\"02-03-2024\",2,\"NieRozlicz\"\n"
                      "1,\"Skrzynka\",\"SK\",\"2,50\",10,4,3,\"szt\",\"02-03-2024\",\"NieRozliczono\",\"\"\n"
                      "2,\"Paleta\",\"PA\",\"10\",3,3,0,\"szt\",\"02-03-2024\",\"Rozliczono\",\"\"\n"
                      "2,\"05-03-2024\",0,\"NieRozlicz\"\n");
        // The sixth field is the deposit for one piece. It gives the ledger's crate deposit, 0,50
        // * (10 - 4) = 3, and the pallet deposit that the new report arrives at.
        folder.zapisz("FIRMA\\Opakowania\\Slownik.dta",
                      "\"1\",\"Skrzynka\",\"SK\",\"2,50\",\"szt\",\"0,50\",\"01-03-2024\"\n"
                      "\"1\",\"Paleta\",\"PA\",\"10\",\"szt\",\"5\",\"01-03-2024\"\n");
        stan.tryby.StronaOpakowan = QStringLiteral("S");
        stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
        stan.klient.ImieKlienta = QStringLiteral("Jan");
        stan.klient.NipKlienta = QStringLiteral("1234567890");
        stan.klient.SkrotKlienta = QStringLiteral("KOW");
    }
};

struct OknoOpakowan : ::testing::Test, LedgerKlienta {
    // The member `okno` is already built when this body runs; here it is just shown.
    OknoOpakowan() {
        okno.show();
        QApplication::processEvents();
    }
    QTableView* siatka(const char* nazwa) { return Znajdz<QTableView>(okno, nazwa); }
    QString komorka(const char* nazwa, int r, int k) { return siatka(nazwa)->model()->index(r, k).data().toString(); }
    QString tekst(const char* nazwa) { return Znajdz<QLabel>(okno, nazwa)->text(); }
    // Types character by character, so that the window reacts as it does to a user. Selecting the
    // old text first lets the first character replace it; with an empty `t` nothing is typed and
    // the old text stays.
    void wpisz(const char* nazwa, const QString& t) {
        auto* p = Znajdz<QLineEdit>(okno, nazwa);
        p->setFocus();
        p->selectAll();
        for (const QChar c : t) Klawisz(p, 0, QString(c));
    }
    void kliknijKomorke(const char* nazwa, int r, int k) {
        QTableView* s = siatka(nazwa);
        KliknijKomorke(s, r, k);
        QApplication::processEvents();
    }
    // Built after the LedgerKlienta base and destroyed before it, so the files and the customer
    // are ready when the window reads them, and `stan` and `uslugi` outlive it.
    frmOpakowania okno{stan, uslugi};
};

}  // namespace

TEST_F(OknoOpakowan, RaportZZestawieniaINowyDopisany) {
    EXPECT_EQ(okno.windowTitle(), "Opakowania - rozliczenie z Kowalski, Jan, 1234567890");
    ASSERT_EQ(siatka("MSFlexGrid1")->model()->rowCount(), 2);
    EXPECT_EQ(komorka("MSFlexGrid1", 0, 10), "NieRozliczono");
    // Taken less returned over both item lines: (10 - 4) + (3 - 3) = 6.
    EXPECT_EQ(tekst("lbRoznica"), "6");

    // Clicking a row of the statement loads that report's item lines into the second grid, here
    // the two of report 1.
    kliknijKomorke("MSFlexGrid1", 0, 1);
    ASSERT_EQ(siatka("MSFlexGrid2")->model()->rowCount(), 2);
    // Price times quantity taken: 2,50 * 10 = 25. The totals below add both lines: 10 + 3 pieces
    // and 3 + 0 of deposit.
    EXPECT_EQ(komorka("MSFlexGrid2", 0, 5), "25");
    EXPECT_EQ(tekst("lbRazemIloscP"), "13");
    EXPECT_EQ(tekst("lbRazemKaucja"), "3");

    Kliknij(Znajdz<QPushButton>(okno, "cmdNowe2"));
    EXPECT_EQ(siatka("MSFlexGrid2")->model()->rowCount(), 0);
    auto* slownik = Znajdz<QComboBox>(okno, "cmbSlownik");
    ASSERT_EQ(slownik->count(), 2);
    slownik->setCurrentIndex(1);
    // setCurrentIndex does not emit textActivated, which Qt keeps for a choice made by the user,
    // so the test emits it to have the dictionary entry fill the boxes.
    emit slownik->textActivated(slownik->currentText());
    QApplication::processEvents();
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtCena")->text(), "10");
    wpisz("txtIloscPrzyjeta", "3");
    wpisz("txtIloscW", "1");
    // Two pallets stay out, 3 - 1. The deposit is 5 * 2 = 10 and the difference in value 10 * 2 =
    // 20.
    EXPECT_EQ(Znajdz<QLineEdit>(okno, "txtKaucja")->text(), "10");
    EXPECT_EQ(tekst("lbRoznicaWartosci"), "20");
    // Confirming puts the item into the report's grid; the ledger gets the report with
    // cmdZapisDoRozliczenia further down.
    Kliknij(Znajdz<QPushButton>(okno, "cmdZatwierdz"));
    ASSERT_EQ(siatka("MSFlexGrid2")->model()->rowCount(), 1);
    EXPECT_EQ(tekst("lbRazemWartoscP"), "30");
    Kliknij(Znajdz<QPushButton>(okno, "cmdZapisDoRozliczenia"));
    ASSERT_EQ(siatka("MSFlexGrid1")->model()->rowCount(), 3);
    EXPECT_EQ(komorka("MSFlexGrid1", 2, 1), "3");
    EXPECT_TRUE(folder.czytaj(kPlik).endsWith(
        "3,\"15-03-2024\",1,\"NieRozlicz\"\r\n"
        "1,\"Paleta\",\"PA\",\"10\",3,1,10,\"szt\",\"15-03-2024\",\"NieRozliczono\",\"\"\r\n"));
    // The whole course must pass without a message or a question; if one came up, its text is
    // printed.
    EXPECT_TRUE(dialogi.zapis().empty()) << dialogi.komunikaty().join(u'|').toStdString();
}

TEST(OknoOpakowanBezPartnera, NieOtwieraZapisow) {
    LedgerKlienta s;
    // The abbreviation becomes part of a file name, so one with a path in it is treated as
    // missing. It has to be set before the window is built, because the message comes from the
    // constructor: show() is not called here.
    s.stan.klient.SkrotKlienta = QStringLiteral("../KOW");
    frmOpakowania okno(s.stan, s.uslugi);
    EXPECT_TRUE(s.dialogi.pokazano("Brak skrótu partnera - popraw w zbiorze"));
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "cmdZapisDoRozliczenia")->isEnabled());
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "cmdZapiszSlownik")->isEnabled());
}

namespace {
const QString kGlowaLedgera = QStringLiteral(
    "\"01-03-2024\",\"Kowalski\",\"Jan\",\"1234567890\",\"90-001\",\"Łódź\",\"Piotrkowska\",\" 12\",\"\",\"KOW\",,0,,\n");
// Two reports: one line not settled and one settled, then one without lines.
const QString kDwaRaporty = QStringLiteral(
    "1,\"02-03-2024\",2,\"NieRozlicz\"\n"
    "1,\"Skrzynka\",\"SK\",\"2,50\",10,4,3,\"szt\",\"02-03-2024\",\"NieRozliczono\",\"\"\n"
    "2,\"Paleta\",\"PA\",\"10\",3,3,0,\"szt\",\"02-03-2024\",\"Rozliczono\",\"\"\n"
    "2,\"05-03-2024\",0,\"NieRozlicz\"\n");

// The lines the statement's printout button prints for a ledger of `razy` times the two reports.
QStringList WydrukZestawienia(int razy, int wierszy) {
    LedgerKlienta s;
    QString ledger = kGlowaLedgera;
    for (int i = 0; i < razy; ++i) ledger += kDwaRaporty;
    // Replaces the short ledger that the fixture's constructor has written under the same path.
    s.folder.zapisz(kPlik, ledger);
    // Read back before the window opens, so the later comparison is between two readings of the
    // file and does not depend on how the folder helper writes text.
    const QString zapisany = s.folder.czytaj(kPlik);
    frmOpakowania okno(s.stan, s.uslugi);
    okno.show();
    QApplication::processEvents();
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid1");
    EXPECT_EQ(siatka->model()->rowCount(), wierszy);
    // Each repetition ends with the report of 05-03-2024, so that date in the last row shows the
    // reading got to the end.
    EXPECT_EQ(siatka->model()->index(wierszy - 1, 2).data().toString(), "05-03-2024");
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbIloscPrzyjeta")->text(), QString::number(13 * razy));
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbRoznica")->text(), QString::number(6 * razy));
    Kliknij(Znajdz<QPushButton>(okno, "cmdDrukojZestawienie"));
    EXPECT_TRUE(s.folder.czytaj(kPlik) == zapisany);  // the printout leaves the ledger as it was
    EXPECT_TRUE(s.dialogi.pokazano("Wydruk zestawienia rozliczenia opakowań"));
    // The list is returned by value, so it outlives the local fixture and window.
    return s.wydruk.linie;
}
}  // namespace

TEST(OknoOpakowanDuzegoLedgera, ZestawienieIWydrukJakZDwochRaportow) {
    // a ledger of many runs of the reading, opened and printed from the window: its rows and totals those of the
    // two reports over and over, its printout their lines over and over
    constexpr int kRazy = 6000;
    // The printout of a single pair of reports is the measure for the long one, so the test does
    // not spell out the print layout.
    const QStringList raz = WydrukZestawienia(1, 2);
    const QStringList wiele = WydrukZestawienia(kRazy, 2 * kRazy);
    // Keeps the ledger large: 4 << 18 is 1,048,576 characters, and cutting kRazy too far stops the
    // test here.
    ASSERT_GT((kGlowaLedgera + kDwaRaporty).size() * kRazy, 4 << 18);
    // Picks out the item lines of the printout by their leading frame.
    const auto szczegoly = [](const QStringList& linie) {
        QStringList w;
        for (const QString& l : linie)
            if (l.startsWith(QStringLiteral("  |  "))) w << l;
        return w;
    };
    // Guards the front() below, which needs a non-empty list.
    ASSERT_EQ(szczegoly(raz).size(), 1);
    EXPECT_EQ(szczegoly(wiele), QStringList(kRazy, szczegoly(raz).front()));
    // A further pair of reports adds two printed lines, one of them the item line; headings and
    // totals come once. For 6000 pairs that is 5999 * 2 = 11998 lines more than for one.
    EXPECT_EQ(wiele.size(), raz.size() + (kRazy - 1) * 2);
}
