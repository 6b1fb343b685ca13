#pragma once
// frmInne's computation: month by month for one year, the cash deposits of the daily takings files against
// the rest of the takings and the cash taken out of the till.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One month row, in grosze, in the grid's column order after "Miesiąc".
struct MiesiacWplat {
    int miesiac = 0;
    std::int64_t wplaty = 0, sprzedaz = 0, razemUtarg = 0, odbior = 0, roznica = 0;
};

struct WynikWplatMW {
    std::vector<MiesiacWplat> miesiace;  // the rows appended; fewer than twelve when a line stopped it
    // "Wpłaty WM", "Sprzedaz", "Sprzedaż ogółem", "Odbiór gotówki", "Różnica" as "### ##0.00"; nothing when
    // the computation stopped (the labels keep what they showed).
    std::optional<std::array<QString, 5>> sumy;
    QStringList urwane;
};

// The year: the last four characters of txtROKUtargu.
WynikWplatMW WyliczWplatyMW(const QString& katalogFirmy, const QString& txtROKUtargu);

// The grid cell of an amount: the plain decimal text ("1234,5", "0").
QString TekstKwotyWplat(std::int64_t grosze);
// "### ##0.00": two decimals, the last three digits of the whole part set off by a blank.
QString FormatSumyWplat(std::int64_t grosze);
