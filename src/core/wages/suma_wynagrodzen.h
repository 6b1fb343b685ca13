#pragma once
// The wage sums window frmSumaWynagrodzen: month after month of one year, what the wages sheet saved in
// Koszty\ZyskiKoszty<yyyy><mm>.dat, with running totals of pay, commissions, additions and payouts.
#include <QString>
#include <array>
#include <vector>

struct AppState;
class Dialogs;

struct WierszSumyWynagrodzen {
    std::array<QString, 8> komorki{};
    int kolor = 0;  // the colour the row is drawn in bold: 255 red, 0 black, 65280 green, 16711680 blue
};

// Every month of `rok` (the sheet's year box) that has a file; a month file that does not read whole is named
// and left out. Ends with the closing row and " Pobrano stawki ". A year that is not four digits lists nothing.
std::vector<WierszSumyWynagrodzen> SumaWynagrodzen(const AppState& stan, const QString& rok, Dialogs& dialogs);
