#pragma once
// The figures the statistics reports take from a tax book year file ksiega\ksia<yyyy>.dta, read by the year
// file's own reader into a struct of the report's own: no shared own-firm variable changes.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct MiesiacRokuKsiegi {
    std::int64_t zakupy = 0, wydatki = 0, remanentKM = 0, przychod = 0;  // items 3, 4, 5 and 6, in grosze
    // A month counts as closed when its purchases, expenses and revenue do not add up to 0.
    bool zamkniety() const { return zakupy + wydatki + przychod != 0; }
};

struct RokKsiegiRaportu {
    std::int64_t remanentPoczatkowy = 0;  // header item 7, in grosze
    std::array<MiesiacRokuKsiegi, 12> miesiace;
};

// Nothing when the file is missing; error 62 naming the file when it ends before its twelfth month.
std::optional<RokKsiegiRaportu> CzytajRokKsiegiRaportu(const QString& katalogFirmy, const QString& rok);
