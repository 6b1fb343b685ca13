#pragma once
// The environment of the tax book window's printouts: a firm at the default rates with an issuer, its month
// files written in the layout of their own period, and year files with the figures a test gives.
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QStringList>
#include <vector>

// One month record of a year file: its entry count and figures (purchases, costs, closing stock, revenue),
// numbers as the year file stores them.
struct MiesiacRokuTestowy {
    int pozycje = 0;
    const char *zakupy = "0", *koszty = "0", *remanent = "0", *przychod = "0";
};

struct SrodowiskoWydrukowKsiegi : SrodowiskoTestowe {
    explicit SrodowiskoWydrukowKsiegi(const QString& data = QStringLiteral("15-03-2024"));
    // The month file of `rrrr``mm`; `pol` 0: the layout of that period.
    void miesiac(const QString& rrrr, const QString& mm, const std::vector<WpisKsiegi>& wpisy, int pol = 0);
    // The year file: owner "Wiśniewski Adam", the start number, the opening stock and the month records.
    void rok(const QString& rrrr, const QString& start = QStringLiteral("0"), std::vector<MiesiacRokuTestowy> m = {},
             const QString& remanentPoczatkowy = QStringLiteral("0"));
    // The printed lines without the page markers.
    QStringList linie() const;
    // The lines that hold `tekst`.
    QStringList zawierajace(const QString& tekst) const { return linie().filter(tekst); }
};
