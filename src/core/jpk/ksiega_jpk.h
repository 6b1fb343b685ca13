#pragma once
// What the JPK files of the tax book (JPK_PKPIR, JPK_EWP) share: the date and the amounts of a book entry as
// their rows take them, the firm's REGON, and the run of a writer over the saved month book of the working date.
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/jpk/szablon_jpk.h"

#include <QDate>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct AppState;
class Clock;
class Dialogs;

// The date of an entry in a JPK row: the day of field 2 in the month of `miesiac` (any day of that month).
// A day that is no day of that month (empty, "32", not a number) falls back to the month's first day, as
// an entry without a day does, so that every row carries a real date of its month.
QDate DataWpisuJpk(const QDate& miesiac, const Item& dzien);

// An amount field of an entry in whole grosze, rounded as ZaokraglijKwote rounds it: a decimal comma or a
// decimal point, an empty field 0. A text that is no number fails with error 13.
std::int64_t GroszePolaKsiegi(const Item& pole);

// The firm's REGON as the subject block takes it: without blanks and dashes, empty when the firm has none. A
// REGON of other than 9 or 14 digits would make the file one its schema refuses: a critical box names it and
// nothing is given.
std::optional<QString> RegonJpk(const QString& regon, Dialogs& dialogs);

// One writer of the tax book's month: its row of the writer table and what it makes of the firm data and the
// month's entries.
struct PisarzKsiegiJpk {
    PisarzJpk pisarz;
    // The firm data items its schema requires (SprawdzDaneFirmy); false when refused.
    std::function<bool(const DaneFirmyJpk&, Dialogs&)> sprawdzFirme;
    // The template's line rules for the purpose, the creation time and the firm data; nothing when the firm
    // data were refused on the way (the box shown).
    std::function<std::optional<std::vector<RegulaLinii>>(const QString& cel, const QByteArray& czas,
                                                          const DaneFirmyJpk& firma, Dialogs& dialogs)>
        reguly;
    // The body after the head for the month's entries; nothing when no entry makes a row. Error 13 when an
    // amount is no number.
    std::function<std::optional<QByteArray>(const std::vector<WpisKsiegi>& wpisy)> cialo;
    QString brakWierszy;  // the notice for a month without a row, before " - plik ... nie został zapisany."
    QString zapisano;     // the closing notice, followed by the final path
};

// A run over the saved month book of the working date: the purpose prompt, the firm data (a copy: no shared
// variable changes), the month file read once (a month never saved has no entry; a file that does not read
// whole is named and nothing is written), the template's head, the body, and the file through its temporary
// file and one rename. A month without a row writes no file and says so. Errors of the files and amounts end
// the run with the JPK writers' error box; the old final file then stays whole.
WynikJpk WykonajJpkZKsiegi(const AppState& stan, Dialogs& dialogs, const Clock& zegar, const PisarzKsiegiJpk& p,
                          const PunktPrzepisania& przedZamiana = {});

// The period of the working date, or nothing with a box when the working date is no real date.
std::optional<OkresJpk> OkresDatyListy(const AppState& stan, Dialogs& dialogs);
