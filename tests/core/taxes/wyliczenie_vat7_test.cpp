/*
 * Checks the arithmetic and the refusals of WyliczVAT7, which takes a declaration of numbered text
 * boxes and hands back one with the totals worked out. A table drives the arithmetic: ZPolami
 * turns box numbers and typed texts into a declaration, UstawStawki puts the VAT rates into the
 * state, and the result is compared box by box. Each case gets its own SrodowiskoTestowe, so
 * recorded messages do not carry over to the next. Two further tests cover a box that is no number
 * and the fields left as typed.
 */
#include "core/common/app_state.h"
#include "core/taxes/wyliczenie_vat7.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <map>

namespace {

void UstawStawki(AppState& stan) {
    stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
}

DeklaracjaVAT7 ZPolami(const std::map<int, QString>& pola) {
    DeklaracjaVAT7 d;
    for (const auto& [nr, t] : pola) d.pole(nr) = t;
    return d;
}

}  // namespace

TEST(WyliczVAT7, RozliczenieIZaokraglenia) {
    struct Przypadek {
        const char* opis;
        std::map<int, QString> wpisane;
        std::map<int, QString> oczekiwane;
    };
    // Boxes 49 and 50 can use up only what is left of the tax due: 1000 in 38 less 400 in 48
    // leaves 600, so 800 typed in 49 becomes 600. When input tax is larger, the surplus moves on:
    // 1200 - 1000 + 30 from box 52 gives 230 in 53, and less the 50 in 54 leaves 180 in 62. Halves
    // round away from zero, so 12,5 gives 13 and -12,5 gives -13.
    const Przypadek przypadki[] = {
        {"an empty window", {}, {{10, "0"}, {16, "0"}, {37, "0"}, {38, "0"}, {48, "0"}, {51, "0"}, {53, "0"},
                                 {62, "0"}, {68, "0"}, {69, "0"}}},
        {"cash registers capped by the tax due",
         {{24, "1000"}, {43, "400"}, {49, "800"}},
         {{38, "1000"}, {48, "400"}, {49, "600"}, {51, "0"}, {53, "0"}}},
        {"more input tax than tax due",
         {{24, "1000"}, {43, "1200"}, {49, "100"}, {52, "30"}, {54, "50"}},
         {{49, "0"}, {51, "0"}, {53, "230"}, {62, "180"}}},
        {"input tax equal to tax due", {{24, "500"}, {43, "500"}, {52, "7"}}, {{51, "0"}, {53, "7"}, {62, "7"}}},
        {"a waiver within the tax due", {{24, "1000"}, {43, "400"}, {49, "0"}, {50, "100"}}, {{50, "100"}, {51, "500"}}},
        {"a waiver past what is left", {{24, "1000"}, {43, "400"}, {49, "500"}, {50, "300"}}, {{49, "500"}, {50, "100"}, {51, "0"}}},
        {"boxes 35 and 36 lower the tax due", {{24, "1000"}, {35, "30"}, {36, "20"}}, {{38, "950"}, {51, "950"}}},
        {"whole units, negatives as positives",
         {{11, "12,5"}, {22, "12,49"}, {25, "-12,70"}, {26, "-12,5"}, {39, "0.5"}, {68, "-100,5"}, {69, "-23"}},
         {{11, "13"}, {22, "12"}, {25, "-13"}, {26, "-13"}, {37, "12"}, {39, "1"}, {68, "-101"}, {69, "-23"}}},
        {"the tax boxes from their nets",
         {{15, "100,4"}, {16, "99"}, {17, "1000"}, {19, "1000"}, {20, "999"}, {12, "50"}, {14, "60"}},
         {{15, "100"}, {16, "5"}, {18, "80"}, {20, "230"}, {37, "2100"}, {38, "315"}, {51, "315"}}},
        {"a blank before a carried-over surplus", {{39, " 1200"}, {24, "100"}}, {{39, "1200"}, {48, "1200"}, {53, "1100"}, {62, "1100"}}},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s;
        UstawStawki(s.stan);
        const WynikVAT7 w = WyliczVAT7(ZPolami(p.wpisane), s.stan, s.dialogi);
        ASSERT_TRUE(w.wykonano) << p.opis;
        for (const auto& [nr, t] : p.oczekiwane) EXPECT_EQ(w.deklaracja.pole(nr), t) << p.opis << " P_" << nr;
        for (int nr = 10; nr <= 54; ++nr) EXPECT_FALSE(w.deklaracja.pole(nr).isEmpty()) << p.opis << " P_" << nr;
        EXPECT_EQ(w.deklaracja.Label50, QStringLiteral("Wyliczone ! ")) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis().empty()) << p.opis;
        // A second press changes nothing.
        EXPECT_EQ(WyliczVAT7(w.deklaracja, s.stan, s.dialogi).deklaracja, w.deklaracja) << p.opis;
    }
}

TEST(WyliczVAT7, PoleNieLiczbaJestNazwaneINicSieNieZmienia) {
    SrodowiskoTestowe s;
    UstawStawki(s.stan);
    // A calculation would round box 15 to 100, so the equality check below shows that one bad box
    // stops every change, the old label included.
    DeklaracjaVAT7 d = ZPolami({{15, "100,4"}, {42, "abc"}});
    d.Label50 = QStringLiteral("Zapisane ! ");
    const WynikVAT7 w = WyliczVAT7(d, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.deklaracja, d);
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(QStringLiteral("W polu 42 wpisano \"abc\"")));
}

TEST(WyliczVAT7, ZnakiIUzasadnienieNieSaRuszane) {
    SrodowiskoTestowe s;
    UstawStawki(s.stan);
    DeklaracjaVAT7 d = ZPolami({{68, "100"}, {69, "23,4"}});
    d.Check8 = d.Check1 = true;
    d.Option5 = false;
    d.txtORDZU = QStringLiteral("korekta");
    const WynikVAT7 w = WyliczVAT7(d, s.stan, s.dialogi);
    // Box 69 keeps its fraction, unlike box 68, where the table above expects -100,5 to become
    // -101.
    EXPECT_EQ(w.deklaracja.pole(69), QStringLiteral("23,4"));
    EXPECT_TRUE(w.deklaracja.Check8 && w.deklaracja.Check1 && !w.deklaracja.Option5);
    EXPECT_EQ(w.deklaracja.txtORDZU, QStringLiteral("korekta"));
}
