#pragma once
// Opening of a new working day in the takings: the working day's takings file is started with the line that
// carries over the cash of the latest earlier day, and on the first day of a month (or on the second when
// that day is a Monday) the stocktaking file of the goods is written.
//
// The windows that append to the day's takings call it when the working day's file does not exist yet.
// Nothing is shown to the user: a failure of the carry-over leaves the day without that line, a failure of
// the stocktaking leaves no stocktaking file.
#include "core/records/pozycja_utargu.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

struct AppState;

struct WynikOtwarciaDnia {
    bool dopisanoPrzeniesienie = false;   // the carry-over line was appended
    QString dzienPoprzedni;               // "dd-mm-yyyy" of the day carried over; empty when none was found
    std::int64_t przeniesioneGrosze = 0;  // the cash carried over
    bool zapisanoRemanent = false;        // the stocktaking file was written by this call
};

// The days the opening writes the stocktaking file: the first of a month, or the second when it is a Monday.
bool DzienRemanentu(const QDate& dzien);

// Reads DataListy, SciezkaProgramu and SkrotFirmy of the shared state.
WynikOtwarciaDnia OtworzDzien(const AppState& stan);

// The carry-over line the opening of the working day writes first into its takings file, for a save that
// opens the day with the lines it writes; nothing without a working date or a firm folder. A previous day
// that cannot be read carries nothing over, as the opening does.
std::optional<PozycjaUtargu> LiniaOtwarciaDnia(const AppState& stan);
