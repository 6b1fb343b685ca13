/*
 * Checks the PIT5 monthly advance, the yearly settlement, the fetching of a firm's revenue and
 * costs from its year book and the history of saved months against figures that can be worked out
 * by hand. Most tests take one sample window, change a few boxes and compare the result, so a
 * change to that sample moves the expected figures in many places. The bare calculations get their
 * input and settings directly. The others run in a temporary SrodowiskoTestowe, whose folder must
 * hold the settings, books or month files before the call. A refused window operation must hand
 * back the window exactly as it was given.
 */
#include "core/common/app_state.h"
#include "core/records/dane_ogolne.h"
#include "core/taxes/historia_pit5.h"
#include "core/taxes/pit5.h"
#include "core/taxes/zapis_pit5.h"
#include "support/pit5_testowe.h"
#include "support/srodowisko_testowe.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the calculation input from the same sample window the window tests use, so both kinds of
// test share one set of starting figures: revenue 120000, costs 20000, ZUS 10000, health
// contributions 3000 and advances 10000.
WejsciePIT5 Wzorcowe() { return WejscieZOkna(OknoTestowePIT5()); }

// One row of the advance table: `zmiana` alters the sample input or the settings, and the numbers
// are what the calculation must then return.
struct PrzypadekZaliczki {
    const char* opis;
    std::function<void(WejsciePIT5&, UstawieniaPIT5&)> zmiana;
    double B, X, N, M, nadwyzka;
};

}  // namespace

TEST(ObliczZaliczkePIT5, KwotyZaokraglaneDoZlotych) {
    // The first row by hand: 120000 - 20000 - 10000 = 90000. Tax is 0.17 x 85528 + 0.32 x 4472 -
    // 548.30 = 15422.50. Less 3000 that is 12422.50, which rounds up to 12423, and less the
    // advances of 10000 it leaves 2423. With contributions of 20000 the shortfall is 4577.50, and
    // with the 10000 of advances the surplus is 14577.50, rounded to 14578.
    const PrzypadekZaliczki przypadki[] = {
        {"the worked example", [](WejsciePIT5&, UstawieniaPIT5&) {}, 90000, 15422.50, 12423, 2423, 0},
        {"the flat rate", [](WejsciePIT5& w, UstawieniaPIT5&) { w.liniowy = true; }, 90000, 17100, 14100, 4100, 0},
        {"a base equal to T is taxed r1 x T",
         [](WejsciePIT5& w, UstawieniaPIT5&) {
             // 95528 less ZUS of 10000 lands exactly on the threshold of 85528. The lower rate
             // alone applies: 14539.76 - 548.30 = 13991.46.
             w.przychod1 = 95528;
             w.koszty1 = 0;
             w.nfz = 0;
             w.zaliczki = 0;
         },
         85528, 13991.46, 13991, 13991, 0},
        {"a small base: the advances and the health contributions overpaid",
         [](WejsciePIT5& w, UstawieniaPIT5&) {
             // 13000 - 10000 leaves 3000, whose tax of 510 is below the reducing amount of 548.30.
             // The tax stops at 0 instead of going negative, and the surplus is the whole 3000 of
             // contributions plus the 10000 of advances.
             w.przychod1 = 13000;
             w.koszty1 = 0;
         },
         3000, 0, 0, 0, 13000},
        {"advances above the tax", [](WejsciePIT5& w, UstawieniaPIT5&) { w.zaliczki = 15000; }, 90000, 15422.50, 12423, 0,
         2577},
        {"health contributions above the tax", [](WejsciePIT5& w, UstawieniaPIT5&) { w.nfz = 20000; }, 90000, 15422.50, 0,
         0, 14578},
        {"a share of 50 counts half", [](WejsciePIT5& w, UstawieniaPIT5&) { w.udzial1 = 50; }, 40000, 6251.70, 3252, 0,
         6748},
        {"T = 0 taxes the whole base at r2", [](WejsciePIT5&, UstawieniaPIT5& u) { u.T = 0; }, 90000, 28251.70, 25252,
         15252, 0},
        {"X - H of 12422,46 gives 12422", [](WejsciePIT5& w, UstawieniaPIT5&) { w.nfz = 3000.04; }, 90000, 15422.50,
         12422, 2422, 0},
        {"the flat rate on a negative base taxes 0",
         [](WejsciePIT5& w, UstawieniaPIT5&) {
             // 10000 - 12000 gives -2000. The negative base is reported as it is, but its tax must
             // be 0 and not -380.
             w.liniowy = true;
             w.przychod1 = 10000;
             w.koszty1 = 0;
             w.zus = 12000;
         },
         -2000, 0, 0, 0, 13000},
    };
    for (const auto& p : przypadki) {
        // Both are built anew for each row, because `zmiana` edits them in place and one row's
        // change would otherwise carry over to the next.
        WejsciePIT5 w = Wzorcowe();
        UstawieniaPIT5 u = UstawieniaTestowePIT5();
        p.zmiana(w, u);
        const LiczbyPIT5 l = ObliczZaliczkePIT5(w, u);
        EXPECT_DOUBLE_EQ(l.B, p.B) << p.opis;
        // This figure keeps its grosze and so needs a tolerance; the three below are whole złoty,
        // which a double holds exactly.
        EXPECT_NEAR(l.X, p.X, 1e-9) << p.opis;
        EXPECT_EQ(l.N, p.N) << p.opis;
        EXPECT_EQ(l.M, p.M) << p.opis;
        EXPECT_EQ(l.nadwyzka, p.nadwyzka) << p.opis;
    }
}

// The second firm loses 5000 - 25000 = -20000. Its income shows as 0 and the loss separately, yet
// the loss still lowers the joint income: 50000 - 20000 = 30000, and less ZUS of 5000 the base is
// 25000.
TEST(ObliczZaliczkePIT5, StrataJednejFirmyObnizaDochodDrugiej) {
    WejsciePIT5 w;
    w.udzial1 = w.udzial2 = 100;
    w.przychod1 = 60000;
    w.koszty1 = 10000;
    w.przychod2 = 5000;
    w.koszty2 = 25000;
    w.zus = 5000;
    const LiczbyPIT5 l = ObliczZaliczkePIT5(w, UstawieniaTestowePIT5());
    EXPECT_EQ(l.D1, 50000);
    EXPECT_EQ(l.D2, 0);
    EXPECT_EQ(l.S2, 20000);
    EXPECT_EQ(l.DR, 30000);
    EXPECT_EQ(l.SR, 0);
    EXPECT_EQ(l.B, 25000);
}

// A fractional share must not be rounded to a whole percent: 33.33 % of 10000 is 3333, where 33 %
// would give 3300.
TEST(ObliczZaliczkePIT5, UdzialLiczonyJakWpisany) {
    WejsciePIT5 w;
    w.udzial1 = 33.33;
    w.przychod1 = 10000;
    w.koszty1 = 0;
    const LiczbyPIT5 l = ObliczZaliczkePIT5(w, UstawieniaTestowePIT5());
    EXPECT_DOUBLE_EQ(l.u1, 0.3333);
    EXPECT_EQ(l.P1, 3333);
}

TEST(WyliczPIT5, WynikiWPolachIKazdyGrosz) {
    SrodowiskoTestowe s({.dataListy = "15-04-2024"});
    ZapiszUstawieniaPIT5(s.folder);
    // A marker value. The tax expected below is reduced by 548,30, so the amount used comes from
    // the saved settings, while this parameter has to stay untouched.
    s.stan.parametry.KwotaUlgi = QStringLiteral("1");
    OknoPIT5 o = OknoTestowePIT5();
    o.txtPrzychod1 = QStringLiteral("1334567,89");
    o.txtKoszty1 = QStringLiteral("100000");
    const WynikPIT5 w = WyliczPIT5(o, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    // The window keeps the grosze: 1334567,89 - 100000 = 1234567,89. Only the base is rounded,
    // after ZUS of 10000, from 1224567,89 to 1224568.
    EXPECT_EQ(w.okno.txtDochod1, QStringLiteral("1234567,89"));
    EXPECT_EQ(w.okno.lbRazemPrzychod, QStringLiteral("1334567,89"));
    EXPECT_EQ(w.okno.txtStrata1, QStringLiteral("0"));
    EXPECT_EQ(w.okno.lbKwotaNadwyzki, QStringLiteral("0"));
    EXPECT_EQ(s.stan.parametry.StawkaPodatku2, QStringLiteral("32"));  // the settings refreshed
    EXPECT_EQ(s.stan.parametry.KwotaUlgi, QStringLiteral("1"));        // but the reducing amount
    // 0,32 x (1224568 - 85528) + 0,17 x 85528 - 548,30 = 378484,26; less 3000 and the advances 10000.
    EXPECT_EQ(w.okno.txtPodatekNaliczonyOd01, QStringLiteral("375484"));
    EXPECT_EQ(w.okno.txtZaliczkaMiesieczna, QStringLiteral("365484"));
}

TEST(WyliczPIT5, BezUdzialowTylkoKomunikat) {
    SrodowiskoTestowe s({.dataListy = "15-04-2024"});
    ZapiszUstawieniaPIT5(s.folder);
    OknoPIT5 o = OknoTestowePIT5();
    // An empty share and a share of 0 both count as not entered; the calculation is refused only
    // because neither firm has one.
    o.txtUdzial1.clear();
    o.txtUdzial2 = QStringLiteral("0");
    const WynikPIT5 w = WyliczPIT5(o, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.okno, o);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie wprowadzono wartości udziałów ")});
}

TEST(WyliczPIT5, BrakUstawienKomunikat) {
    // ZapiszUstawieniaPIT5 is deliberately not called here, so there are no saved tax settings to
    // find.
    SrodowiskoTestowe s({.dataListy = "15-04-2024"});
    const OknoPIT5 o = OknoTestowePIT5();
    const WynikPIT5 w = WyliczPIT5(o, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.okno, o);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Nie odnaleziono zapisu danych podatkowych")));
}

namespace {

// One row of the book table. `przychod` decides the kind of row: when it is nullptr a refusal is
// expected and `komunikat` must be set, otherwise all three amounts must be set.
struct PrzypadekKsiegi {
    const char* opis;
    std::function<void(SrodowiskoTestowe&, OknoPIT5&)> przygotuj;
    int firma;
    const char* przychod;  // nullptr: the boxes stay
    const char* koszty;
    const char* roznica;
    const char* komunikat;  // nullptr: none
};

// Writes a year book with an opening stock of 1000 and four months. In each month the two amounts
// after its number are costs, the next is the closing stock and the last is revenue. A month
// passed as false gets zero costs and revenue but keeps its stock, which is how these tests
// present a month not closed. April holds large figures that would show at once if a month after
// March were added.
void KsiegaTrzechMiesiecy(SrodowiskoTestowe& s, const QString& rok = QStringLiteral("2024"), bool luty = true,
                          bool marzec = true) {
    ZapiszKsiegeRocznaTestowa(s.folder, QStringLiteral("FIRMA"), rok, "1000",
                              {{1, "100", "50", "1200", "1000"},
                               {2, luty ? "200" : "0", "0", "1300", luty ? "2000" : "0"},
                               {3, marzec ? "300" : "0", marzec ? "25.5" : "0", "1500", marzec ? "3000.25" : "0"},
                               {4, "1", "1", "9999", "9999"}});
}

}  // namespace

TEST(PobierzFirmePIT5, PrzychodIKosztyZKsiegi) {
    // The first row by hand: revenue 1000 + 2000 + 3000,25 = 6000,25; costs 100 + 50 + 200 + 300 +
    // 25,5 = 675,5; stock difference 1500 - 1000 = 500. Without February the sums fall to 4000,25
    // and 475,5, but the difference stays, since it depends on March's closing stock and the
    // opening one.
    const PrzypadekKsiegi przypadki[] = {
        {"March with January to March closed", [](SrodowiskoTestowe& s, OknoPIT5&) { KsiegaTrzechMiesiecy(s); }, 1,
         "6000,25", "675,5", "500", nullptr},
        {"March not closed", [](SrodowiskoTestowe& s, OknoPIT5&) { KsiegaTrzechMiesiecy(s, "2024", true, false); }, 1,
         nullptr, nullptr, nullptr, "Brak zamkniętej księgi z tego okresu!"},
        {"February not closed is skipped",
         [](SrodowiskoTestowe& s, OknoPIT5&) { KsiegaTrzechMiesiecy(s, "2024", false, true); }, 1, "4000,25", "475,5",
         "500", nullptr},
        {"a share of 50 halves the difference only",
         [](SrodowiskoTestowe& s, OknoPIT5& o) {
             // Revenue and costs are fetched in full and only the stock difference is multiplied
             // by the share: 500 x 50 % = 250.
             KsiegaTrzechMiesiecy(s);
             o.txtUdzial1 = QStringLiteral("50");
         },
         1, "6000,25", "675,5", "250", nullptr},
        {"the year of txtROK",
         [](SrodowiskoTestowe& s, OknoPIT5& o) {
             KsiegaTrzechMiesiecy(s, "2023");
             o.txtROK = QStringLiteral("2023");
         },
         1, "6000,25", "675,5", "500", nullptr},
        {"a missing folder",
         [](SrodowiskoTestowe& s, OknoPIT5& o) {
             KsiegaTrzechMiesiecy(s);
             o.txtSciezka1 = s.folder.sciezka() + QStringLiteral("\\INNA");
         },
         1, nullptr, nullptr, nullptr, "Źle zapisana ściezka dostępu do ksiegi "},
        {"a missing year file", [](SrodowiskoTestowe& s, OknoPIT5&) { KsiegaTrzechMiesiecy(s, "2023"); }, 1, nullptr,
         nullptr, nullptr, "Brak księgi na ten rok (sprawdź datę)"},
        {"a missing year file of firm 2", [](SrodowiskoTestowe& s, OknoPIT5&) { KsiegaTrzechMiesiecy(s, "2023"); }, 2,
         nullptr, nullptr, nullptr, "Brak księgi na ten rok "},
        {"a cut year file",
         [](SrodowiskoTestowe& s, OknoPIT5&) {
             // The book is written whole and then cut to half its bytes, so that reading runs out
             // of data. This has to end in an error message, not in sums of the part that could be
             // read.
             KsiegaTrzechMiesiecy(s);
             const QByteArray b = s.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksia2024.dta"));
             s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksia2024.dta"), b.left(b.size() / 2));
         },
         1, nullptr, nullptr, nullptr, "Błąd nr. 62"},
    };
    for (const auto& p : przypadki) {
        // The working date lies in 2025 on purpose: the book's year must come from the window and
        // not from this date.
        SrodowiskoTestowe s({.dataListy = "15-06-2025"});
        OknoPIT5 o = OknoTestowePIT5();
        o.txtSciezka1 = s.folder.sciezka() + QStringLiteral("\\firma");  // another letter case, backslashes
        o.txtSciezka2 = o.txtSciezka1;
        o.txtUdzial2 = QStringLiteral("100");
        // A marker: a successful fetch has to replace the 7, and a refused one has to leave it.
        o.lbRoznicaRemanentow1 = o.lbRoznicaRemanentow2 = QStringLiteral("7");
        p.przygotuj(s, o);
        const WynikPIT5 w = PobierzFirmePIT5(o, p.firma, s.stan, s.dialogi);
        if (!p.przychod) {
            EXPECT_FALSE(w.wykonano) << p.opis;
            EXPECT_EQ(w.okno, o) << p.opis;
            ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
            // Only the beginning is compared, so a row may give just the fixed start of a longer
            // message.
            EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith(QString::fromUtf8(p.komunikat))) << p.opis;
            continue;
        }
        EXPECT_TRUE(w.wykonano) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << p.opis;
        EXPECT_EQ(w.okno.txtPrzychod1, QString::fromLatin1(p.przychod)) << p.opis;
        EXPECT_EQ(w.okno.txtKoszty1, QString::fromLatin1(p.koszty)) << p.opis;
        EXPECT_EQ(w.okno.lbRoznicaRemanentow1, QString::fromLatin1(p.roznica)) << p.opis;
        // Fetching firm 1 must not touch the boxes of firm 2.
        EXPECT_EQ(w.okno.txtPrzychod2, o.txtPrzychod2) << p.opis;
    }
}

TEST(RozliczenieRocznePIT5, PodatekRocznyZRemanentami) {
    struct Przypadek {
        const char* opis;
        std::function<void(OknoPIT5&)> zmiana;
        double D1, B, X, R;
        double stawka;
    };
    // The expected result is written as a sum to show its parts; the + 0.5 is the rounding up of a
    // half. First row: 18622.50 - 3000 = 15622.50, rounded to 15623, less 12423 (2423 for the
    // month and 10000 of earlier advances) gives 3200. In the third row the income of 99499.5
    // rounds to a base of 99500.
    const Przypadek przypadki[] = {
        {"a base of 100 000", [](OknoPIT5&) {}, 100000, 100000, 18622.50, 18622.50 - 3000 - 2423 - 10000 + 0.5, 0.32},
        {"a stocktaking rise", [](OknoPIT5& o) { o.lbRoznicaRemanentow1 = QStringLiteral("500"); }, 100500, 100500,
         18782.50, 18782.50 - 3000 - 12423 + 0.5, 0.32},
        {"a stocktaking fall", [](OknoPIT5& o) { o.lbRoznicaRemanentow1 = QStringLiteral("-500,5"); }, 99499.5, 99500,
         18462.50, 18462.50 - 3000 - 12423 + 0.5, 0.32},
        {"the flat rate on a negative base",
         [](OknoPIT5& o) {
             // Costs of living on a loss: the base is 100000 - 120000 = -20000 and the tax 0, but
             // here the result may be negative, so contributions and advances come back in full as
             // -15423.
             o.Option1 = true;
             o.txtSkladkiZUS = QStringLiteral("120000");
         },
         100000, -20000, 0, -3000 - 12423, 0.19},
        {"a tax after contributions of 1234,50 and advances of 1234",
         [](OknoPIT5& o) {
             // 19 % of 10000 is 1900, and less 665,50 it is 1234,50. After advances of 1000 + 234
             // a half złoty is left, which must go up to 1; rounding halves to even would give 0.
             o.Option1 = true;
             o.txtPrzychod1 = QStringLiteral("10000");
             o.txtKoszty1 = QStringLiteral("0");
             o.txtSkladkiNFZ = QStringLiteral("665,50");
             o.txtSumaZaliczek = QStringLiteral("1000");
             o.txtZaliczkaMiesieczna = QStringLiteral("234");
         },
         10000, 10000, 1900, 1, 0.19},
    };
    for (const auto& p : przypadki) {
        OknoPIT5 o = OknoTestowePIT5();
        o.txtPrzychod1 = o.txtPrzychod1.isEmpty() ? o.txtPrzychod1 : o.txtPrzychod1;
        o.txtPrzychod1 = QStringLiteral("110000");
        // Revenue 110000, costs 10000 and no ZUS make a round base of 100000 for the rows to vary.
        // The row's change runs after these lines and so can override them.
        o.txtKoszty1 = QStringLiteral("10000");
        o.txtSkladkiZUS = QStringLiteral("0");
        o.txtZaliczkaMiesieczna = QStringLiteral("2423");
        p.zmiana(o);
        const RozliczenieRocznePIT5 r = ObliczRozliczenieRocznePIT5(o, UstawieniaTestowePIT5());
        EXPECT_DOUBLE_EQ(r.D1, p.D1) << p.opis;
        EXPECT_DOUBLE_EQ(r.B, p.B) << p.opis;
        EXPECT_NEAR(r.X, p.X, 1e-9) << p.opis;
        EXPECT_DOUBLE_EQ(r.R, p.R) << p.opis;
        EXPECT_DOUBLE_EQ(r.stawka, p.stawka) << p.opis;
        EXPECT_EQ(r.R, std::trunc(r.R)) << p.opis;  // whole złoty
    }
}

TEST(RozliczenieRocznePIT5, EtykietyRamkiIFirmaDrugaPusta) {
    SrodowiskoTestowe s({.dataListy = "15-01-2025"});
    // A year book without months is enough: the settlement needs the file to exist, while its
    // amounts come from the window.
    ZapiszKsiegeRocznaTestowa(s.folder, QStringLiteral("FIRMA"), QStringLiteral("2025"), "0", {});
    // The rates are put straight into the parameters, since this test saves no settings file.
    s.stan.parametry.StawkaPodatku1 = QStringLiteral("17");
    s.stan.parametry.StawkaPodatku2 = QStringLiteral("32");
    s.stan.parametry.ProgPodatkowy1 = QStringLiteral("85528");
    s.stan.parametry.KwotaUlgi = QStringLiteral("548,30");
    OknoPIT5 o = OknoTestowePIT5();
    o.txtUdzial1 = QStringLiteral("50");
    const WynikPIT5 w = PobierzRozliczenieRocznePIT5(o, s.stan);
    ASSERT_TRUE(w.wykonano);
    // Half of 120000 and of 20000. The income of 50000 less ZUS of 10000 gives the base of 40000,
    // and 0,17 x 40000 - 548,30 = 6251,7.
    EXPECT_EQ(w.okno.txtPrzychody1, QStringLiteral("60000"));
    EXPECT_EQ(w.okno.lbKoszty1, QStringLiteral("10000"));
    EXPECT_EQ(w.okno.lbPrzychod2, QStringLiteral("0"));
    EXPECT_EQ(w.okno.lbKoszty2, QStringLiteral("0"));
    EXPECT_EQ(w.okno.lbDochodRemanentowy2, QStringLiteral("0"));
    EXPECT_EQ(w.okno.lbDochodRemanentowy, QStringLiteral("50000"));
    EXPECT_EQ(w.okno.lbPodstawa, QStringLiteral("40000"));
    EXPECT_EQ(w.okno.LBProcentPod, QStringLiteral("0,17"));
    EXPECT_EQ(w.okno.lbWaroscPodatku, QStringLiteral("6251,7"));
    EXPECT_EQ(w.okno.lbPodatekRoczny, QStringLiteral("-6748"));  // 3252 less the advances of 10000
    EXPECT_EQ(w.okno.LbUdzialK1, QStringLiteral("50"));

    // Without the active firm's year file of the working date's year nothing changes.
    s.stan.data.DataListy = QStringLiteral("15-01-2026");
    const WynikPIT5 bez = PobierzRozliczenieRocznePIT5(o, s.stan);
    EXPECT_FALSE(bez.wykonano);
    EXPECT_EQ(bez.okno, o);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

namespace {
// Saves the window as the month file of 2024 under the name the history looks for, with a
// two-digit month. The year is fixed, so callers need a working date in 2024.
void ZapiszMiesiac(SrodowiskoTestowe& s, const OknoPIT5& o, int m) {
    const OkresMiesiaca okres{m, 2024};
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\FIRMA") + okres.mmrrrr() + QStringLiteral(".dta"),
                         ZapiszRekordPIT5(DeklaracjaZOkna(o, okres, s.stan)));
}
}  // namespace

TEST(HistoriaPIT5, WierszeZapisanychMiesiecy) {
    SrodowiskoTestowe s({.dataListy = "15-04-2024"});
    ZapiszUstawieniaPIT5(s.folder);
    OknoPIT5 o = OknoTestowePIT5();
    ZapiszMiesiac(s, o, 1);
    o.Option1 = true;
    ZapiszMiesiac(s, o, 2);
    // The same window is saved three times with changes in between; without this reset March would
    // be taxed at the flat rate too.
    o.Option1 = false;
    o.txtSumaZaliczek = QStringLiteral("1234,5");
    ZapiszMiesiac(s, o, 3);
    // A month file named with one digit is not found.
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit5\\FIRMA52024.dta"),
                         ZapiszRekordPIT5(DeklaracjaZOkna(o, {5, 2024}, s.stan)));
    const HistoriaPIT5 h = CzytajHistoriePIT5(s.stan, s.dialogi);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    // The months without a file are passed over silently; only a year with no month at all brings
    // a message.
    ASSERT_EQ(h.wiersze.size(), 3u);
    EXPECT_EQ(h.wiersze[0].komorki(),
              (QStringList{"01", "120000", "0", "120000", "20000", "0", "20000", "100000", "0", "100000", "0", "0", "0",
                           "10000", "3000", "12423", "2423"}));
    EXPECT_EQ(h.wiersze[1].N, 14100);  // a flat-rate month at rate 3
    EXPECT_EQ(h.wiersze[2].miesiac, QStringLiteral("03"));
    EXPECT_EQ(h.wiersze[2].W, 12423 - 1235);  // 1234,5 read as 1234.5 and rounded with the advances
    EXPECT_EQ(h.caption, QStringLiteral("Historia Pit 5 dla   za rok 2024"));
}

// Firm 2's loss is 50 % of 10000 - 30000, that is 10000, and the joint income is 100000 - 10000 =
// 90000. Adding the loss already shown in the window would wrongly give 80000.
TEST(HistoriaPIT5, StrataLiczonaRaz) {
    OknoPIT5 o = OknoTestowePIT5();
    o.txtPrzychod1 = QStringLiteral("100000");
    o.txtKoszty1 = QStringLiteral("0");
    o.txtSkladkiZUS = QStringLiteral("0");
    o.txtUdzial2 = QStringLiteral("50");
    o.txtPrzychod2 = QStringLiteral("10000");
    o.txtKoszty2 = QStringLiteral("30000");
    o.txtStrata2 = QStringLiteral("10000");  // as the window showed it, not counted again
    AppState stan;
    const WierszHistoriiPIT5 w = ObliczWierszHistorii(DeklaracjaZOkna(o, {3, 2024}, stan), UstawieniaTestowePIT5());
    EXPECT_EQ(w.S2, 10000);
    EXPECT_EQ(w.D2, 0);
    EXPECT_EQ(w.DR, 90000);
    EXPECT_EQ(w.SR, 0);
}

TEST(HistoriaPIT5, BezZapisanychMiesiecyKomunikat) {
    SrodowiskoTestowe s({.dataListy = "15-04-2024"});
    ZapiszUstawieniaPIT5(s.folder);
    const HistoriaPIT5 h = CzytajHistoriePIT5(s.stan, s.dialogi);
    EXPECT_TRUE(h.wiersze.empty());
    // Exactly one message for the whole year, not one for each month that has no file.
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Brak zapisu PIT5 miesiaca 15-04-2024"));
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Pit5"));
}
