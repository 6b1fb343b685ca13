/*
 * Checks the text a formula gets when it is moved by a number of rows and columns: relative
 * references shift, while parts fixed with $, quoted text and function names stay.
 */
#include "core/formats/skoroszyt.h"

#include <gtest/gtest.h>

TEST(PrzesunFormule, OdwolaniaWzgledneIStale) {
    struct Przypadek {
        const char* formula;
        // Rows come first, and either shift may be negative: with 2 and 1, A1 becomes B3 but B$2
        // becomes C$2.
        int wierszy, kolumn;
        const char* wynik;
    } const przypadki[] = {
        {"SUM(A1:A3)", 1, 0, "SUM(A2:A4)"},
        {"A1*$B$1+B$2+$C3", 2, 1, "B3*$B$1+C$2+$C5"},
        {"Arkusz2!Z9+'Inny arkusz'!A1", 1, 1, "Arkusz2!AA10+'Inny arkusz'!B2"},
        {"\"A1\"&A1", 1, 0, "\"A1\"&A2"},               // a text in quotes stays
        {"\"x\"\"A1\"\"\"&B1", 0, 1, "\"x\"\"A1\"\"\"&C1"},  // its doubled quote too
        {"LOG10(A1)+ATAN2(B1,C1)", 1, 0, "LOG10(A2)+ATAN2(B2,C2)"},  // functions with digits stay
        {"A2-1", -1, 0, "A1-1"},
        {"A1+B2", -1, 0, "#REF!+B1"},                    // a reference moved off the sheet
        {"XFD1+A1", 0, 1, "#REF!+B1"},
        {"ROUND(AB12/100,2)", 0, 0, "ROUND(AB12/100,2)"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PrzesunFormule(QString::fromUtf8(p.formula), p.wierszy, p.kolumn), QString::fromUtf8(p.wynik)) << p.formula;
}
