// The rows of the JPK_PKPIR and JPK_EWP files as computed from the month book's entries.
#include "core/common/bledy.h"
#include "core/jpk/jpk_ewp.h"
#include "core/jpk/jpk_pkpir.h"
#include "core/jpk/ksiega_jpk.h"
#include "support/ksiega_testowa.h"

#include <gtest/gtest.h>

namespace {

// The rows take their year and month from this date and their day from field 2. Day 15 lies
// between the entries of days 3 and 31 below, so a row dated by the working day itself would show.
const QDate kMarzec2023(2023, 3, 15);

// Each case makes a month of one entry. Fields 7 and 8 go to K_7 and K_8 and add up to K_9; fields
// 9, 10, 12 and 13 go to K_10, K_11, K_12 and K_13, and the last two add up to K_14. In the third
// case 10000 + 40 gives 10040, while the 5000 of field 11 appears in no column.
TEST(ZestawPkpir, KwotyWierszaWGroszach) {
    struct Przypadek {
        const char* opis;
        // The numbers are fields of the entry, not K_ columns: field 9, for one, is checked in
        // K_10. A field left out counts as 0 in the amounts.
        std::initializer_list<std::pair<int, const char*>> pola;
        std::int64_t K_7, K_8, K_9, K_10, K_11, K_12, K_13, K_14;
    };
    const Przypadek przypadki[] = {
        {"sales 1200,50 and other revenue 0", {{7, "1200,50"}, {8, "0"}}, 120050, 0, 120050, 0, 0, 0, 0, 0},
        {"other expenses 0,40", {{13, "0,40"}}, 0, 0, 0, 0, 0, 0, 40, 40},
        {"expenses are wages and other expenses; fixed assets stay out",
         {{9, "300"}, {10, "20,5"}, {11, "5000"}, {12, "100"}, {13, "0,40"}},
         0, 0, 0, 30000, 2050, 10000, 40, 10040},
        {"empty purchase and side costs are 0", {{7, "10"}, {9, ""}, {10, ""}}, 1000, 0, 1000, 0, 0, 0, 0, 0},
        {"amounts rounded to grosze as the program rounds, a point read too", {{7, "10.005"}, {8, "-0,5"}}, 1001, -50, 951, 0, 0, 0, 0, 0},
    };
    // In the last case 10.005 becomes 1001 grosze, the half grosz going up, and -0,5 becomes -50,
    // so K_9 is 1001 - 50 = 951.
    for (const auto& p : przypadki) {
        const ZestawieniePkpir z = ZestawPkpir({WpisTestowy(1, p.pola)}, kMarzec2023);
        // The next line takes row 0, so a wrong count has to end the test here.
        ASSERT_EQ(z.LiczbaWierszy(), 1) << p.opis;
        const WierszPkpir& r = z.wiersze[0];
        EXPECT_EQ(r.K_7, p.K_7) << p.opis;
        EXPECT_EQ(r.K_8, p.K_8) << p.opis;
        EXPECT_EQ(r.K_9, p.K_9) << p.opis;
        EXPECT_EQ(r.K_10, p.K_10) << p.opis;
        EXPECT_EQ(r.K_11, p.K_11) << p.opis;
        EXPECT_EQ(r.K_12, p.K_12) << p.opis;
        EXPECT_EQ(r.K_13, p.K_13) << p.opis;
        EXPECT_EQ(r.K_14, p.K_14) << p.opis;
        EXPECT_EQ(z.SumaPrzychodow, p.K_9) << p.opis;
    }
}

TEST(ZestawPkpir, KazdyWpisToWierszASumaToSumaWierszy) {
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "03"}, {3, "FV 1/03"}, {4, "Kowalski <K_19>"}, {5, "90-001 Łódź"}, {6, "SprzedFakt"},
                        {7, "1200,50"}, {15, "pilne"}}),
        WpisTestowy(2, {{2, "20"}, {3, "FZ 7"}, {9, "800"}}),  // a purchase: a row without revenue
        WpisTestowy(3, {{2, "31"}, {7, "0,01"}, {8, "99,99"}}),  // after the working day: still the month's
    };
    const ZestawieniePkpir z = ZestawPkpir(wpisy, kMarzec2023);
    ASSERT_EQ(z.LiczbaWierszy(), 3);
    EXPECT_EQ(z.wiersze[0].K_1, 1);
    EXPECT_EQ(z.wiersze[2].K_1, 3);
    EXPECT_EQ(z.wiersze[0].K_2, QDate(2023, 3, 3));
    EXPECT_EQ(z.wiersze[2].K_2, QDate(2023, 3, 31));
    EXPECT_EQ(z.wiersze[0].K_3, QStringLiteral("FV 1/03"));
    EXPECT_EQ(z.wiersze[0].K_4, QStringLiteral("Kowalski <K_19>"));
    EXPECT_EQ(z.wiersze[0].K_5, QStringLiteral("90-001 Łódź"));
    EXPECT_EQ(z.wiersze[0].K_6, QStringLiteral("SprzedFakt"));
    // Field 15 is read back from K_17. Entry 2 has no field 15 and gets an empty text, for which
    // the file's body writes no element at all.
    EXPECT_EQ(z.wiersze[0].K_17, QStringLiteral("pilne"));
    EXPECT_TRUE(z.wiersze[1].K_17.isEmpty());
    EXPECT_EQ(z.wiersze[1].K_10, 80000);
    // The third entry gives 1 + 9999 = 10000 grosze; the purchase adds 0 although it has a row of
    // its own.
    EXPECT_EQ(z.SumaPrzychodow, 120050 + 0 + 10000);
    EXPECT_EQ(ZestawPkpir({}, kMarzec2023).LiczbaWierszy(), 0);
}

// A text that is not a number as a whole is refused, not read as 12 up to its first letter. FAIL
// is reached when the call returns without throwing; an exception of another type passes the
// handler and gtest reports it as a failure.
TEST(ZestawPkpir, KwotaNieBedacaLiczbaToBlad13) {
    try {
        ZestawPkpir({WpisTestowy(1, {{7, "12zł"}})}, kMarzec2023);
        FAIL() << "no error";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu);
    }
}

// The year and month come from the first argument, whose own day plays no part, and the day from
// the entry's text. A day the month lacks is not moved to the nearest one: 29 in February 2023
// gives 1 February, not the 28th.
TEST(DataWpisuJpk, DzienMiesiacaLubPierwszyDzien) {
    struct Przypadek {
        const char* dzien;
        QDate miesiac, oczekiwana;
    };
    const Przypadek przypadki[] = {
        {"07", QDate(2024, 3, 15), QDate(2024, 3, 7)},
        {"7", QDate(2024, 3, 15), QDate(2024, 3, 7)},
        {"29", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"29", QDate(2023, 2, 1), QDate(2023, 2, 1)},  // no such day: the month's first
        {"", QDate(2024, 3, 15), QDate(2024, 3, 1)},
        {"0", QDate(2024, 3, 15), QDate(2024, 3, 1)},
        {"x1", QDate(2024, 3, 15), QDate(2024, 3, 1)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DataWpisuJpk(p.miesiac, Item::Tekst(QString::fromLatin1(p.dzien))), p.oczekiwana) << p.dzien;
}

// A row needs both revenue and a split by rates that does not sum to 0. Entry 2 has a split of 300
// but no revenue, entry 3 has revenue of 80 but no split, and the split of entry 4 is 100 - 100 =
// 0, so entries 1 and 5 remain.
TEST(ZestawEwp, TylkoPrzychodZPodzialemNaStawki) {
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "07"}, {3, "FV 1"}, {7, "100"}, {8, "50,5"}, {22, "100"}, {28, "50,5"}}),
        WpisTestowy(2, {{2, "08"}, {3, "FZ 1"}, {9, "300"}, {22, "300"}}),           // a cost: no revenue
        WpisTestowy(3, {{2, "09"}, {3, "FV 2"}, {7, "80"}}),                         // revenue without a split
        WpisTestowy(4, {{2, "10"}, {3, "FV 3"}, {7, "10"}, {22, "100"}, {18, "-100"}}),  // a split summing to 0
        WpisTestowy(5, {{2, "11"}, {3, "FV 4"}, {7, "1000"}, {22, "1000"}}),
    };
    const ZestawienieEwp z = ZestawEwp(wpisy, QDate(2024, 3, 15));
    ASSERT_EQ(z.LiczbaWierszy(), 2);
    EXPECT_EQ(z.wiersze[0].K_1, 1);
    EXPECT_EQ(z.wiersze[0].K_2, QDate(2024, 3, 7));
    EXPECT_EQ(z.wiersze[0].K_4, QStringLiteral("FV 1"));
    EXPECT_EQ(z.wiersze[0].K_5, 15050);
    EXPECT_EQ(z.wiersze[1].K_1, 2);  // consecutive over the rows written
    EXPECT_EQ(z.wiersze[1].K_4, QStringLiteral("FV 4"));
    EXPECT_EQ(z.wiersze[1].K_5, 100000);
    // 15050 + 100000: the 80 and the 10 of the entries left out are not in the sum, so it agrees
    // with the rows written.
    EXPECT_EQ(z.SumaPrzychodow, 115050);
    EXPECT_EQ(ZestawEwp({wpisy[1], wpisy[2]}, QDate(2024, 3, 15)).LiczbaWierszy(), 0);
}

// The lines of a body, without their CR LF; every line must end with it.
QStringList Linie(const QByteArray& cialo) {
    EXPECT_TRUE(cialo.endsWith("\r\n"));
    QStringList l = QString::fromLatin1(cialo).split(QStringLiteral("\r\n"));
    // The split leaves an empty piece after the last CR LF. Were that ending missing, a real line
    // would be dropped here, which the check at the top has then already reported.
    l.removeLast();
    // The pairs are gone after the split, so a CR or LF still found stood alone.
    for (const QString& t : l) EXPECT_FALSE(t.contains(u'\n') || t.contains(u'\r')) << t.toStdString();
    return l;
}

// Entry 1 covers the text rules: "&" becomes "i", an empty field 5 becomes "brak", and Polish
// letters become numeric references. Amounts have no zero before the point and no trailing zeros,
// so 40 grosze is .4 and 200 + 40 is 2.4, while P_1 to P_4 and K_15 stand as 0.00. Entry 2 has no
// K_17 line.
TEST(CialoPkpir, ElementyWierszaIKontrola) {
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "03"}, {3, "FV 1/03"}, {4, "A & B <K_19>"}, {5, ""}, {6, "SprzedFakt"}, {7, "1200,50"},
                        {8, "0"}, {13, "0,40"}, {12, "2"}, {15, "żółw"}}),
        WpisTestowy(2, {{2, "04"}, {3, "FZ 2"}, {4, "Dostawca"}, {5, "Adres"}, {6, "Zakup"}, {9, "10"}}),
    };
    const QStringList l = Linie(CialoPkpir(ZestawPkpir(wpisy, kMarzec2023)));
    const QStringList oczekiwane = {
        "       <PKPIRInfo>",
        "           <P_1>0.00</P_1>",
        "           <P_2>0.00</P_2>",
        "           <P_3>0.00</P_3>",
        "           <P_4>0.00</P_4>",
        "       </PKPIRInfo>",
        "     <PKPIRWiersz typ=\"G\">",
        "           <K_1>1</K_1>",
        "           <K_2>2023-03-03</K_2>",
        "           <K_3>FV 1/03</K_3>",
        "           <K_4>A i B &lt;K_19&gt;</K_4>",
        "           <K_5>brak</K_5>",
        "           <K_6>SprzedFakt</K_6>",
        "           <K_7>1200.5</K_7>",
        "           <K_8>0</K_8>",
        "           <K_9>1200.5</K_9>",
        "           <K_10>0</K_10>",
        "           <K_11>0</K_11>",
        "           <K_12>2</K_12>",
        "           <K_13>.4</K_13>",
        "           <K_14>2.4</K_14>",
        "           <K_15>0.00</K_15>",
        "           <K_17>&#380;&#243;&#322;w</K_17>",
        "     </PKPIRWiersz>",
        "     <PKPIRWiersz typ=\"G\">",
        "           <K_1>2</K_1>",
        "           <K_2>2023-03-04</K_2>",
        "           <K_3>FZ 2</K_3>",
        "           <K_4>Dostawca</K_4>",
        "           <K_5>Adres</K_5>",
        "           <K_6>Zakup</K_6>",
        "           <K_7>0</K_7>",
        "           <K_8>0</K_8>",
        "           <K_9>0</K_9>",
        "           <K_10>10</K_10>",
        "           <K_11>0</K_11>",
        "           <K_12>0</K_12>",
        "           <K_13>0</K_13>",
        "           <K_14>0</K_14>",
        "           <K_15>0.00</K_15>",
        "     </PKPIRWiersz>",
        "  <PKPIRCtrl>",
        "      <LiczbaWierszy>2</LiczbaWierszy>",
        "      <SumaPrzychodow>1200.5</SumaPrzychodow>",
        "  </PKPIRCtrl>",
        "</JPK>",
    };
    EXPECT_EQ(l, oczekiwane);
}

// The revenue of 100 + 50,5 stands both in K_5 and in K_10, and the entry's date in both K_2 and
// K_3. A double quote comes out here as two &apos; references, unlike in TekstXml alone, which
// gives &quot;.
TEST(CialoEwp, PrzychodWK5IK10BezK12) {
    const std::vector<WpisKsiegi> wpisy = {
        WpisTestowy(1, {{2, "07"}, {3, "FV \"1\" & 'x'"}, {7, "100"}, {8, "50,5"}, {22, "150,5"}}),
    };
    const QStringList l = Linie(CialoEwp(ZestawEwp(wpisy, QDate(2024, 3, 1))));
    // The blank after the closing EWPWiersz tag belongs to the expected line; trimming it would
    // make the lists differ.
    const QStringList oczekiwane = {
        "        <EWPWiersz typ=\"G\">",
        "           <K_1>1</K_1>",
        "           <K_2>2024-03-07</K_2>",
        "           <K_3>2024-03-07</K_3>",
        "           <K_4>FV &apos;&apos;1&apos;&apos; i &apos;x&apos;</K_4>",
        "           <K_5>150.5</K_5>",
        "           <K_6>0</K_6>",
        "           <K_7>0</K_7>",
        "           <K_8>0</K_8>",
        "           <K_9>0</K_9>",
        "           <K_10>150.5</K_10>",
        "           <K_11>0</K_11>",
        "        </EWPWiersz> ",
        "  <EWPCtrl>",
        "      <LiczbaWierszy>1</LiczbaWierszy>",
        "      <SumaPrzychodow>150.5</SumaPrzychodow>",
        "  </EWPCtrl>",
        "</JPK>",
    };
    EXPECT_EQ(l, oczekiwane);
}

}  // namespace
