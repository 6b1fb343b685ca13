/*
 * Checks how net amounts are split into columns, how VAT is computed from them, and how key
 * presses in the amount boxes trigger that work. The first three tests fill a form with text, call
 * the handlers directly and read the result back from the form's labels and boxes and from the
 * recorded dialogs. Amounts are compared as text with a decimal comma, so formatting and rounding
 * are part of what is checked. The last test compares the float-to-decimal rate conversion bit by
 * bit with a round trip through text.
 */
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
// Sets three rates before each scenario: row 0 uses 23% and row 2 uses 8%. The 22% expected in row
// 1 is not set here.
struct Podzial : SrodowiskoTestowe {
    FormularzWpisu f;
    Podzial() {
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
    }
};
}  // namespace

TEST(PodzialVat, PrzyciskiW) {
    const struct {
        const char* opis;
        // Index into both column arrays; it also selects the VAT label, lb22 for 0, lb12 for 1 and
        // lb7 for 2.
        int wiersz;
        const char *przychody, *zakupy, *koszty, *wynagrodzenia, *udzial;
        // Expected texts after the click. With costs 100 and wages 50, column 2 holds only the
        // wages, so VAT is 50 * 0.23 = 11,5, while the net total is still 150. A share of 50
        // halves the VAT but not the net: 100 * 0.23 * 0.5 = 11,5.
        const char *kolumna1, *kolumna2, *vat, *razem;
        bool blad;
    } przypadki[] = {
        {"all amounts empty, 23%", 0, "", "", "", "", "100", "", "", "", "0", false},
        {"all amounts empty, 22%", 1, "", "", "", "", "100", "0", "", "", "0", false},
        {"revenue and costs", 0, "100", "50", "", "", "100", "", "", "", "", true},
        {"a correction with purchases", 0, "-100", "50", "", "", "100", "50", "", "11,5", "-50", false},
        {"expenses, then wages", 0, "", "", "100", "50", "100", "", "50", "11,5", "150", false},
        {"expenses, car share", 0, "", "", "100", "", "50", "", "100", "11,5", "100", false},
        {"purchases, car share", 0, "", "100", "", "", "50", "100", "", "11,5", "100", false},
        {"purchases at 8%", 2, "", "10,05", "", "", "100", "10,05", "", "0,8", "10,05", false},
        {"revenue at 22%", 1, "100", "", "", "", "100", "100", "", "22", "100", false},
    };
    // A new form for each row keeps leftovers of one case from reaching the next.
    for (const auto& p : przypadki) {
        Podzial t;
        t.f.txtPrzychody.tekst = QString::fromUtf8(p.przychody);
        t.f.txtZakupy.tekst = QString::fromUtf8(p.zakupy);
        t.f.txtPozostaleKoszty.tekst = QString::fromUtf8(p.koszty);
        t.f.txtWynagrodzenia.tekst = QString::fromUtf8(p.wynagrodzenia);
        t.f.txt50 = QString::fromUtf8(p.udzial);
        // Marker texts: a refused click must leave the total as it was, yet txtK0 must be emptied
        // in both outcomes.
        t.f.txtRazemNetto = QStringLiteral("bez zmian");
        t.f.txtK0.tekst = QStringLiteral("7");
        cmdWyliczVat_Click(t.f, t.stan, p.wiersz, t.dialogi);
        EXPECT_EQ(t.dialogi.pokazano(QStringLiteral("Błąd ")), p.blad) << p.opis;
        EXPECT_TRUE(t.f.txtK0.tekst.isEmpty()) << p.opis;
        EXPECT_EQ(t.f.kolumna1()[p.wiersz]->tekst, QString::fromUtf8(p.kolumna1)) << p.opis;
        EXPECT_EQ(t.f.kolumna2()[p.wiersz]->tekst, QString::fromUtf8(p.kolumna2)) << p.opis;
        const QString vat = p.wiersz == 0 ? t.f.lb22 : p.wiersz == 1 ? t.f.lb12 : t.f.lb7;
        EXPECT_EQ(vat, QString::fromUtf8(p.vat)) << p.opis;
        EXPECT_EQ(t.f.txtRazemNetto, p.blad ? QStringLiteral("bez zmian") : QString::fromUtf8(p.razem)) << p.opis;
        // An empty row label must still give "0" in lbVATWartosc.
        if (!p.blad) {
            EXPECT_EQ(t.f.lbVATWartosc, vat.isEmpty() ? QStringLiteral("0") : vat) << p.opis;
        }
    }
}

TEST(PodzialVat, PrzeliczenieIWeryfikacja) {
    const struct {
        const char* opis;
        const char *zakupy, *koszty, *txt22, *txtK22, *udzial;
        // Texts of lb22 after PrzeliczVat, then after cmdWeryfikacja_Click. Purchases get the full
        // 23 first and are halved only by the verification; a share typed as "50,0" gets the note
        // but no halving. For 50,04 the VAT rounds to 11,51, and its half is shown as 5,76 first
        // and as 5,755 after verification.
        const char *przeliczone, *zweryfikowane, *uwagi;
        // True when the split differs from the net amounts, as with costs of 150 against 50 in the
        // column.
        bool rozbieznosc;
    } przypadki[] = {
        {"other expenses, share 50", "", "100", "", "100", "50", "11,5", "11,5", "+50%Vat*75%", false},
        {"purchases, share 50", "100", "", "100", "", "50", "23", "11,5", "+50%Vat*75%", false},
        {"share written 50,0", "100", "", "100", "", "50,0", "23", "23", "+50%Vat*75%", false},
        {"a split that does not add up", "", "150", "", "50", "100", "11,5", "11,5", "", true},
        {"half of an odd grosz", "", "50,04", "", "50,04", "50", "5,76", "5,755", "+50%Vat*75%", false},
    };
    for (const auto& p : przypadki) {
        Podzial t;
        t.f.txtZakupy.tekst = QString::fromUtf8(p.zakupy);
        t.f.txtPozostaleKoszty.tekst = QString::fromUtf8(p.koszty);
        t.f.txt22.tekst = QString::fromUtf8(p.txt22);
        t.f.txtK22.tekst = QString::fromUtf8(p.txtK22);
        t.f.txt50 = QString::fromUtf8(p.udzial);
        PrzeliczVat(t.f, t.stan);
        EXPECT_EQ(t.f.lb22, QString::fromUtf8(p.przeliczone)) << p.opis;
        EXPECT_EQ(t.f.lb7, QStringLiteral("0")) << p.opis;  // every label filled
        // Must follow PrzeliczVat on the same form: the checks below show it replacing lb22 and
        // clearing the "0" left in lb7.
        cmdWeryfikacja_Click(t.f, t.stan, t.dialogi);
        EXPECT_EQ(t.f.lb22, QString::fromUtf8(p.zweryfikowane)) << p.opis;
        EXPECT_TRUE(t.f.lb7.isEmpty()) << p.opis;
        EXPECT_EQ(t.f.txtUwagi, QString::fromUtf8(p.uwagi)) << p.opis;
        EXPECT_EQ(t.dialogi.pokazano(QStringLiteral("Uwaga suma wartości netto")), p.rozbieznosc) << p.opis;
    }
}

// The steps share one form, so each expectation also depends on what earlier key presses left
// behind.
TEST(PodzialVat, EnterWPolachStawekIPole43) {
    Podzial t;
    t.f.lb22 = t.f.lb12 = t.f.lb7 = QStringLiteral("stare");
    t.f.txt0.tekst = QStringLiteral("0");
    // Enter (13) in the zero-rate box is handled but leaves the VAT labels alone; in txt22 it
    // refreshes only that rate's label, which goes blank for an empty box.
    EXPECT_TRUE(StawkaKeyPress(t.f, t.stan, t.f.txt0, 13));
    EXPECT_EQ(t.f.lb7, QStringLiteral("stare"));
    EXPECT_TRUE(StawkaKeyPress(t.f, t.stan, t.f.txt22, 13));
    EXPECT_TRUE(t.f.lb22.isEmpty());
    EXPECT_EQ(t.f.lb12, QStringLiteral("stare"));
    EXPECT_FALSE(StawkaKeyPress(t.f, t.stan, t.f.txt22, 'x'));
    t.f.txtK7.tekst = QStringLiteral("0,50");
    EXPECT_TRUE(StawkaKeyPress(t.f, t.stan, t.f.txtK7, 13));
    // 0,50 * 0.08 = 0,04.
    EXPECT_EQ(t.f.lb7, QStringLiteral("0,04"));

    t.f.txt43 = QStringLiteral("1000");
    EXPECT_TRUE(txt43_KeyPress(t.f, 13));
    EXPECT_EQ(t.f.txt44, QStringLiteral("230"));
    EXPECT_EQ(t.f.fokus, FokusFormularza::txt44);
    EXPECT_TRUE(t.f.CmdZapiszZmianyWidoczny);
    t.f.txt43 = QStringLiteral("1000,10");
    EXPECT_FALSE(txt43_KeyPress(t.f, '5'));  // the key reaches the box; the VAT is of the text before it
    EXPECT_EQ(t.f.txt44, QStringLiteral("230,02"));
    t.f.txt43 = QStringLiteral("abc");
    // Text that is not a number leaves Enter unhandled and keeps the previous VAT in txt44.
    EXPECT_FALSE(txt43_KeyPress(t.f, 13));
    EXPECT_EQ(t.f.txt44, QStringLiteral("230,02"));
}

// The decimal of a fraction is the fraction written with seven significant digits and read back: every rate a
// firm can type (0 to 100 % in steps of a hundredth of a percent), odd values, and floats of every exponent.
TEST(PodzialVat, UlamekDziesietnyJakZTekstu) {
    // Widening 0.23f straight to double would keep the float's error, about 0.230000004; seven
    // digits of text give the double nearest 0.23.
    const auto zTekstu = [](float u) { return QString::number(u, 'g', 7).toDouble(); };
    std::vector<float> ulamki = {0.0f, -0.0f, 0.23f, 0.08f, 0.05f, 0.22f, 1.0f, 1e-8f, 123456.7f, -0.23f,
                                 std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
    for (int i = 0; i <= 10000; ++i) ulamki.push_back(static_cast<float>(i) / 10000.0f);
    std::uint32_t bity = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, and the fixed seed makes the same values come up
        // in every run.
        bity = bity * 1664525u + 1013904223u;
        const float f = std::bit_cast<float>(bity);
        // Random bit patterns include infinities and NaNs, which are skipped.
        if (std::isfinite(f)) ulamki.push_back(f);
    }
    for (const float u : ulamki) {
        // Twice, so that a remembered value is checked as well.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(UlamekDziesietny(u)), std::bit_cast<std::uint64_t>(zTekstu(u))) << u;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(UlamekDziesietny(u)), std::bit_cast<std::uint64_t>(zTekstu(u))) << u;
    }
}
