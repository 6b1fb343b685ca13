/*
 * Checks the yearly cost sheet through its whole cycle: opening creates or reads the year's file,
 * fetching fills the grid from the ledger, and saving writes it back. The summary labels are
 * worked out on opening, so fetched figures reach them after a save and a new opening. The failure
 * cases check that a missing ledger leaves the grid alone and a missing folder is reported.
 */
#include "core/books/koszty_roku.h"

#include "core/common/app_state.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <gtest/gtest.h>

namespace {
const QString kPlik = QStringLiteral("FIRMA\\Koszty\\PrzychodyIkoszty21.dat");

struct Srodowisko : SrodowiskoWydrukowKsiegi {
    // The extra entry makes the cost folder exist while the year's file does not. Without the
    // folder, opening fails with error 76, as the last test shows.
    Srodowisko() : SrodowiskoWydrukowKsiegi(QStringLiteral("15-06-2021")) { folder.zapiszLubFolder(QStringLiteral("FIRMA\\Koszty\\x"), {}); }
    // Dropping empty parts removes the piece after the final line break, so twelve records count
    // as twelve.
    QStringList linie() const { return folder.czytaj(kPlik).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
};
}  // namespace

TEST(KosztyRoku, NowyPlikDwunastuZer) {
    Srodowisko s;
    const ModelKosztowRoku m = OtworzKosztyRoku(s.stan, s.dialogi);
    ASSERT_TRUE(m.wczytany);
    EXPECT_EQ(m.caption, QStringLiteral("Koszty miesięczne w 2021r."));
    const QStringList l = s.linie();
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0], QStringLiteral("1,0,0,,,0,0,0,0"));
    EXPECT_EQ(l[11], QStringLiteral("12,0,0,,,0,0,0,0"));
    // Rows count from zero, so index 9 is October. Items left blank in the file show as 0 in the
    // grid.
    EXPECT_EQ(m.siatka[9], (QStringList{"10", "Październik", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(m.Label3.isEmpty());
    EXPECT_TRUE(m.Label5.isEmpty());
    EXPECT_EQ(m.Label7, QStringLiteral("0"));
}

TEST(KosztyRoku, PobranieZapisIPonowneOtwarcie) {
    Srodowisko s;
    // January with revenue, February with costs and no revenue, March with purchases only.
    s.rok(QStringLiteral("2021"), QStringLiteral("0"),
          {{5, "500", "200.10", "0", "1000.55"}, {3, "0", "150", "0", "0"}, {2, "300", "0", "0", "0"}});
    ModelKosztowRoku m = OtworzKosztyRoku(s.stan, s.dialogi);
    ASSERT_TRUE(PobierzKosztyZKsiegi(s.stan, m, s.dialogi));
    // The result is revenue less costs: 1000,55 - 200,10 = 800,45. The purchases figure of 500
    // does not enter the row, and March, which has nothing else, stays at zero.
    EXPECT_EQ(m.siatka[0], (QStringList{"1", "Styczeń", "1000,55", "200,1", "0", "200,1", "800,45"}));
    EXPECT_EQ(m.siatka[1], (QStringList{"2", "Luty", "0", "150", "0", "150", "-150"}));
    EXPECT_EQ(m.siatka[2], (QStringList{"3", "Marzec", "0", "0", "0", "0", "0"}));
    // Costs add up to 200,10 + 150 = 350,10, and the results to 800,45 - 150 = 650,45.
    EXPECT_EQ(m.lbSumaKosztowRazem, QStringLiteral("350,1"));
    EXPECT_EQ(m.LbSumaWynik, QStringLiteral("650,45"));
    EXPECT_EQ(m.Label7, QStringLiteral("0"));  // kept from the opening
    ASSERT_TRUE(ZapiszKosztyRoku(s.stan, m, s.dialogi));
    // The file uses a decimal point where the grid uses a comma, and a zero in the fifth grid
    // column is written as a blank item.
    EXPECT_EQ(s.linie().value(0), QStringLiteral("1,1000.55,200.1,,800.45,0,0,0,0"));
    EXPECT_EQ(s.linie().value(1), QStringLiteral("2,0,150,,-150,0,0,0,0"));

    const ModelKosztowRoku po = OtworzKosztyRoku(s.stan, s.dialogi);
    EXPECT_EQ(po.siatka, m.siatka);
    EXPECT_EQ(po.Label3, QStringLiteral("34,99"));  // 350,10 x 100 / 1000,55
    EXPECT_EQ(po.Label5, QStringLiteral("350,1"));  // February is summed, not averaged
    EXPECT_EQ(po.Label7, QStringLiteral("1"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(KosztyRoku, BrakKsiegiLubKataloguNazwany) {
    Srodowisko s;
    ModelKosztowRoku m = OtworzKosztyRoku(s.stan, s.dialogi);
    const auto przed = m.siatka;
    EXPECT_FALSE(PobierzKosztyZKsiegi(s.stan, m, s.dialogi));
    EXPECT_TRUE(s.dialogi.komunikaty().value(0).contains(QStringLiteral("ksia2021.dta")));
    EXPECT_EQ(m.siatka, przed);

    // The base environment is used on purpose, as it does not create the cost folder.
    SrodowiskoWydrukowKsiegi b(QStringLiteral("15-06-2021"));
    EXPECT_FALSE(OtworzKosztyRoku(b.stan, b.dialogi).wczytany);
    EXPECT_TRUE(b.dialogi.komunikaty().value(0).startsWith(QStringLiteral(" Błąd nr 76")));
    EXPECT_TRUE(b.dialogi.komunikaty().value(0).contains(QStringLiteral("Koszty")));
}
