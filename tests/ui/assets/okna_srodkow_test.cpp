/*
 * Drives the fixed-asset register, the new-asset window, the card editor and the equipment window
 * through their widgets, and checks grids, totals, messages and files. The asset tests start from
 * three cards written to a test folder before a window is built. The register puts the chosen card
 * number and year row in the shared stan.srodki, and the card editor built afterwards opens on
 * that choice. Saved work travels back through callbacks, which the tests wire by hand to the
 * register's own methods. The last two tests start without the card file, on an empty register and
 * an empty equipment list.
 */
#include "core/common/app_state.h"
#include "support/karty_srodkow_testowe.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/assets/frm_dopisz_srodek.h"
#include "ui/assets/frm_edytuj_karte.h"
#include "ui/assets/frm_srodki_trwale.h"
#include "ui/assets/frm_wyposazenie.h"
#include "ui/assets/model_siatki_srodkow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kT = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta");

// Cards 5, 2 (leasing, left out of the depreciated view) and 9.
QString Karty() {
    // The keys are item positions, with 1 the card number and 2 the name, and the values are raw
    // file text, so a string brings its own quotes. Card 9 also passes a list of two year rows,
    // the second for 2025, which gives the year grid something to choose between.
    return KartaTestowa({{1, "5"}, {2, "\"Piąta\""}}) +
           KartaTestowa({{1, "2"}, {2, "\"Leasing\""}, {16, "\"4\""}, {7, "\"0\""}, {8, "\"0\""}}) +
           KartaTestowa({{1, "9"}, {2, "\"Dziewiąta\""}}, {RokTestowy(), RokTestowy({{1, "\"2025\""}})});
}

// The base SrodowiskoTestowe is built before the constructor body runs, so its folder exists when
// the card file is written into it. Each test gets a fresh fixture, so cards removed or added in
// one test do not reach another.
struct OknaSrodkow : ::testing::Test, SrodowiskoTestowe {
    OknaSrodkow() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) { folder.zapiszBajty(kT, BajtyKart(Karty())); }
};
}  // namespace

// Walks the ways of choosing a card: setting the current cell, an arrow key, a click on a cell and
// a click on the heading. After each the chosen number is read from the shared state.
TEST_F(OknaSrodkow, RejestrIWyborKartyNumerem) {
    frmSrodkiTrwale okno(stan, uslugi);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Środki trwałe FIRMA"));
    ASSERT_EQ(okno.modelRejestru()->rowCount(), 3);
    // Three cards of 10000 each.
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbRazemWartoscP")->text(), QStringLiteral("30000"));
    // isVisible is false for any child of an unshown window, so this check and the later one that
    // expects true mean something because show() ran first. The year grid stays hidden until a
    // card is chosen.
    EXPECT_FALSE(Znajdz<QTableView>(okno, "MSFlexGrid2")->isVisible());
    EXPECT_TRUE(Znajdz<QPushButton>(okno, "cmdUsunSrodek")->isEnabled());

    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid1");
    siatka->setFocus();
    siatka->setCurrentIndex(okno.modelRejestru()->index(0, 1));
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 5);
    // sendEvent delivers the key at once and does not take ownership, so the event can live on the
    // stack and the next line already sees the result. The current cell is in column 1, yet the
    // number comes from column 0 of the new row.
    QKeyEvent wDol(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(siatka, &wDol);
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 2) << "the arrow keys choose the card in column 0";
    KliknijKomorke(okno, "MSFlexGrid1", 2, 1);
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 9);
    EXPECT_TRUE(Znajdz<QTableView>(okno, "MSFlexGrid2")->isVisible());
    EXPECT_EQ(okno.modelLat()->rowCount(), 2);
    auto* naglowek = siatka->horizontalHeader();
    // The middle of the heading section, in viewport coordinates, keeps the click away from the
    // section's edges, where a press could start a resize.
    const int srodek = naglowek->sectionViewportPosition(1) + naglowek->sectionSize(1) / 2;
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(srodek, naglowek->height() / 2));
    // A heading click empties the year grid but leaves the chosen number at 9, so the two can
    // differ.
    EXPECT_EQ(okno.modelLat()->rowCount(), 0) << "the heading row chooses no card";
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 9);
}

// The register grid shows each card's items and figures in its twelve columns, the items read off the file.
TEST_F(OknaSrodkow, RejestrPokazujeKomorkiKart) {
    frmSrodkiTrwale okno(stan, uslugi);
    okno.show();
    auto* siatka = Znajdz<QTableView>(okno, "MSFlexGrid1");
    ASSERT_EQ(siatka->model()->rowCount(), 3);
    const auto wiersz = [&](int r) {
        QStringList komorki;
        for (int k = 0; k < siatka->model()->columnCount(); ++k) komorki << siatka->model()->index(r, k).data().toString();
        return komorki;
    };
    // The monthly figure agrees with 10000 * 20% / 12 = 166,67, and 8000 is 10000 less 2000. The
    // last column counts 18 months for this card with two year rows, and 9 for card 2 with one.
    EXPECT_EQ(wiersz(2), QStringList({"9", "Dziewiąta", "10-01-2024", "15-03-2024", "10000", "20", "166,67", "60", "2000", "0",
                                      "8000", "rok 1 ILoMieś=18 z 60"}));
    EXPECT_EQ(wiersz(1), QStringList({"2", "Leasing", "10-01-2024", "15-03-2024", "10000", "0", "166,67", "60", "2000", "0", "0",
                                      "rok 1 ILoMieś=9 z 60"}));
    KliknijKomorke(okno, "MSFlexGrid1", 2, 1);
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 9);
}

// The depreciated view holds cards 5 and 9, so its row 1 is card 9, while in the full register row
// 1 is card 2. The choice must follow the number in the row and not the position in the file.
TEST_F(OknaSrodkow, WidokAmortyzowanychEdytorOtwieraKarteWiersza) {
    bool edytor = false;
    OknaSrodkowTrwalych o;
    o.pokazEdytujKarte = [&] { edytor = true; };
    frmSrodkiTrwale okno(stan, uslugi, o);
    okno.show();
    Znajdz<QRadioButton>(okno, "Option2")->click();
    ASSERT_EQ(okno.modelRejestru()->rowCount(), 2);
    KliknijKomorke(okno, "MSFlexGrid1", 1, 1);
    Znajdz<QTableView>(okno, "MSFlexGrid2")->setCurrentIndex(okno.modelLat()->index(1, 0));
    // The year row in the shared state counts from 1, so grid row 1 gives 2, and 0 is left to mean
    // that no year is chosen.
    EXPECT_EQ(stan.srodki.WierszWybranegoRoku, 2);
    Znajdz<QPushButton>(okno, "cmdEdycjaKartySr")->click();
    EXPECT_TRUE(edytor);
    frmEdytujKarte karta(stan, uslugi);
    EXPECT_EQ(Znajdz<QLabel>(karta, "lbNrSR")->text(), QStringLiteral("9"));
    EXPECT_EQ(Znajdz<QLineEdit>(karta, "txtNazwa")->text(), QStringLiteral("Dziewiąta"));
    EXPECT_EQ(Znajdz<QLineEdit>(karta, "txtRokAm")->text(), QStringLiteral("2025"));

    // the save hands the register the year row, put in place while it shows that card
    Znajdz<QLineEdit>(karta, "txtUwagiRoczne")->setText(QStringLiteral("rok drugi"));
    // The callback stands in for the program's wiring between editor and register. The second
    // editor is built from the same state, so it opens on card 9 and its year 2025, and its save
    // must land in year row 1, column 11.
    RejestrEdycjiKarty r;
    r.zapisano = [&](int numer, int rok, const WierszSrodka& w) { okno.ZapisanoRokKarty(numer, rok, w); };
    frmEdytujKarte zapisujaca(stan, uslugi, r);
    Znajdz<QLineEdit>(zapisujaca, "txtUwagiRoczne")->setText(QStringLiteral("rok drugi"));
    Znajdz<QPushButton>(zapisujaca, "cmdZapiszZmiany")->click();
    EXPECT_EQ(okno.modelLat()->wiersze().at(1)[11], QStringLiteral("rok drugi"));
    EXPECT_TRUE(dialogi.komunikaty().isEmpty()) << dialogi.komunikaty().join(u'|').toStdString();
}

TEST_F(OknaSrodkow, RokiKartyIUsuniecieSrodka) {
    frmSrodkiTrwale okno(stan, uslugi);
    okno.show();
    Znajdz<QRadioButton>(okno, "Option2")->click();
    KliknijKomorke(okno, "MSFlexGrid1", 1, 1);  // card 9, the second row of the depreciated view
    ASSERT_EQ(okno.modelLat()->rowCount(), 2);
    // The answer is queued before the click, because the button asks for the year while the click
    // is being handled.
    dialogi.wpisz(QStringLiteral("2026"));
    Znajdz<QPushButton>(okno, "cmdDopiszNowaKarte")->click();
    ASSERT_EQ(okno.modelLat()->rowCount(), 3);
    EXPECT_EQ(okno.modelLat()->wiersze().at(2)[0], QStringLiteral("2026"));
    EXPECT_EQ(dialogi.zapis().at(0).tytul, QStringLiteral(" Przyjęcie daty "));

    Znajdz<QTableView>(okno, "MSFlexGrid2")->setCurrentIndex(okno.modelLat()->index(0, 0));
    Znajdz<QPushButton>(okno, "cmdUsunKarte")->click();
    ASSERT_EQ(okno.modelLat()->rowCount(), 2);
    // With the first year removed, 2025 moves up to row 0 and the year choice falls back to 0.
    EXPECT_EQ(okno.modelLat()->wiersze().at(0)[0], QStringLiteral("2025"));
    EXPECT_EQ(stan.srodki.WierszWybranegoRoku, 0);

    Znajdz<QPushButton>(okno, "cmdUsunSrodek")->click();
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("Usunięto środek ")));
    EXPECT_TRUE(Znajdz<QRadioButton>(okno, "Option1")->isChecked());
    ASSERT_EQ(okno.modelRejestru()->rowCount(), 2);
    // Row 1 is now card 2, the leasing card that the depreciated view leaves out, which proves the
    // register returned to its full view. The removed card 9 is found in SrodkiU.dta.
    EXPECT_EQ(okno.modelRejestru()->wiersze().at(1)[0], QStringLiteral("2"));
    EXPECT_TRUE(folder.czytaj("FIRMA\\SrodkiTrwale\\SrodkiU.dta").startsWith("9,"));
    EXPECT_TRUE(dialogi.komunikaty().join(u'|') == QStringLiteral("Usunięto środek ")) << dialogi.komunikaty().join(u'|').toStdString();
}

TEST_F(OknaSrodkow, NowySrodekPokazanyWRejestrze) {
    frmSrodkiTrwale okno(stan, uslugi);
    okno.show();
    RejestrNowegoSrodka r;
    r.dopisano = [&](const ZapisanySrodek& s) { okno.DopisanoSrodek(s); };
    frmDopiszSrodek nowy(stan, uslugi, r);
    nowy.show();
    // One past 9, which is both the highest number and the last card in the file.
    EXPECT_EQ(Znajdz<QLabel>(nowy, "lbNumerkolejny")->text(), QStringLiteral("10"));
    Znajdz<QLineEdit>(nowy, "txtNazwaST")->setText(QStringLiteral("Wiertarka"));
    Znajdz<QLineEdit>(nowy, "txtPoczatkowa")->setText(QStringLiteral("10000"));
    Znajdz<QLineEdit>(nowy, "txtStawkaAmortyzacji")->setText(QStringLiteral("14"));
    nowy.MonthView1_DateClick(QDate(2024, 3, 15));
    EXPECT_EQ(Znajdz<QLineEdit>(nowy, "txtDataZakupu")->text(), QStringLiteral("15-03-2024"));
    EXPECT_EQ(Znajdz<QLineEdit>(nowy, "txtDataRozpoczęcia")->text(), QStringLiteral("15-03-2024"));
    Znajdz<QPushButton>(nowy, "cmdWylicz")->click();
    // 10000 * 14% / 12 = 116,67 a month, and 10000 / 116,67 gives the 85,71 months checked next.
    EXPECT_EQ(Znajdz<QLabel>(nowy, "LbMiesieczna")->text(), QStringLiteral("116,67"));
    EXPECT_EQ(Znajdz<QLineEdit>(nowy, "txtIloscMiesiecy")->text(), QStringLiteral("85,71"));
    Znajdz<QPushButton>(nowy, "cmdZapiszZmiany")->click();
    ASSERT_EQ(okno.modelRejestru()->rowCount(), 4);
    EXPECT_EQ(okno.modelRejestru()->wiersze().back()[0], QStringLiteral("10"));
    // The callback both appends the card and chooses it: the year grid and the shared state move
    // to number 10.
    EXPECT_EQ(okno.numerKartyLat(), 10);
    EXPECT_EQ(okno.modelLat()->wiersze().at(0)[6], QStringLiteral("9"));
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 10);
}

// Uses no fixture, so no card file exists. The register then shows its message, calls for the
// new-asset window, hides itself and leaves the asset folder created.
TEST(OknaSrodkowBezFolderu, RejestrUkrytyINowySrodek) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    bool nowy = false;
    OknaSrodkowTrwalych o;
    o.pokazDopiszSrodek = [&] { nowy = true; };
    frmSrodkiTrwale okno(s.stan, s.uslugi, o);
    okno.show();
    QApplication::processEvents();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Dopisz Srodek")));
    EXPECT_TRUE(nowy);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\SrodkiTrwale")).istniejeFolder());
}

// One path through the equipment list, where each step works on the rows left by the one before,
// so the order of the steps matters.
TEST(OknoWyposazenia, DodanieFiltrZmianaIUsuniecie) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    frmWyposazenie okno(s.stan, s.uslugi);
    okno.show();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Brak wpisów - dopisz wyposażenie!")));
    const auto dodaj = [&](const char* nazwa, const char* wartosc, const char* osoba) {
        Znajdz<QLineEdit>(okno, "txtNazwaW")->setText(QString::fromUtf8(nazwa));
        Znajdz<QLineEdit>(okno, "txtDataW")->setText(QStringLiteral("10-03-2024"));
        Znajdz<QLineEdit>(okno, "txtNumerDW")->setText(QStringLiteral("FV 1"));
        Znajdz<QLineEdit>(okno, "txtWartoscW")->setText(QString::fromUtf8(wartosc));
        Znajdz<QLineEdit>(okno, "txtOsobaOdpowiedzialna")->setText(QString::fromUtf8(osoba));
        Znajdz<QPushButton>(okno, "cmdDodajSrodek")->click();
    };
    dodaj("Biurko", "1 200,50", "Nowak");
    dodaj("Szafa", "20", "Kowal");
    dodaj("Lampa", "30", "Kowal");
    ASSERT_EQ(okno.model()->rowCount(), 3);
    // 1200,50 + 20 + 30 = 1250,50, shown without the trailing zero; the space in the typed "1
    // 200,50" is accepted as a thousands separator.
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbRazemWartosc")->text(), QStringLiteral("1250,5"));
    EXPECT_TRUE(Znajdz<QLineEdit>(okno, "txtNazwaW")->text().isEmpty());

    KliknijKomorke(okno, "MSFlexGrid1", 1, 7);  // the person's cell chooses the filter
    EXPECT_FALSE(Znajdz<QPushButton>(okno, "cmdUsunSrodek")->isVisible());
    Znajdz<QPushButton>(okno, "cmdWybrane")->click();
    ASSERT_EQ(okno.model()->rowCount(), 2);
    EXPECT_EQ(Znajdz<QLabel>(okno, "lbRazemWartosc")->text(), QStringLiteral("50"));
    KliknijKomorke(okno, "MSFlexGrid1", 1, 1);
    Znajdz<QLineEdit>(okno, "txtNazwaW")->setText(QStringLiteral("Lampa LED"));
    Znajdz<QPushButton>(okno, "cmdZapiszZmiany")->click();
    EXPECT_EQ(okno.model()->item(1, 1)->text(), QStringLiteral("Lampa LED"));
    // Row 1 of the filtered list is item 3, so the save has to go by the item's number and not by
    // its row.
    EXPECT_EQ(okno.model()->item(1, 0)->text(), QStringLiteral("3"));

    auto* wybor = Znajdz<QComboBox>(okno, "cmbWybrane");
    WybierzZListy(wybor, QStringLiteral("Wszystkie"));
    Znajdz<QPushButton>(okno, "cmdWybrane")->click();
    ASSERT_EQ(okno.model()->rowCount(), 3);
    KliknijKomorke(okno, "MSFlexGrid1", 1, 1);
    Znajdz<QPushButton>(okno, "cmdUsunSrodek")->click();
    ASSERT_EQ(okno.model()->rowCount(), 2);
    // Removing Szafa, number 2, renumbers what follows: Lampa LED goes from 3 to 2. The choice
    // drops to 0, which is why the second press finds nothing to remove.
    EXPECT_EQ(okno.model()->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(okno.model()->item(1, 1)->text(), QStringLiteral("Lampa LED"));
    EXPECT_EQ(okno.wybranyNumer(), 0);
    Znajdz<QPushButton>(okno, "cmdUsunSrodek")->click();  // a second press removes nothing
    EXPECT_EQ(okno.model()->rowCount(), 2);
}
