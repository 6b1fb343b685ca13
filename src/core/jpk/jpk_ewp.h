#pragma once
// The JPK_EWP file: the register of revenue of a firm taxed by the lump sum, for the working date's month,
// one row per revenue entry of the saved month book that carries a split of its amount by VAT rate.
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/plik_danych.h"
#include "core/jpk/szablon_jpk.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

struct AppState;
class Clock;
class Dialogs;

// One EWPWiersz. K_3 is the date of K_2, K_10 the revenue of K_5; K_6 to K_9 and K_11 are always 0.
struct WierszEwp {
    int K_1 = 0;           // the row's number, from 1, over the rows written
    QDate K_2;             // the entry's day in the month
    QString K_4;           // the document number as the book holds it (the writer escapes it)
    std::int64_t K_5 = 0;  // the entry's revenue, fields 7 + 8, in grosze
};

struct ZestawienieEwp {
    std::vector<WierszEwp> wiersze;
    std::int64_t SumaPrzychodow = 0;  // the sum of the rows' K_5
    int LiczbaWierszy() const { return static_cast<int>(wiersze.size()); }
};

// The entries that qualify, in file order: revenue (fields 7 + 8) other than zero and a split by rate
// (fields 18 to 29 summed) other than zero; cost entries and revenue without a split are left out.
// `miesiac` is any day of the month. Error 13 when an amount read is no number.
ZestawienieEwp ZestawEwp(const std::vector<WpisKsiegi>& wpisy, const QDate& miesiac);

// What follows the template's head: one EWPWiersz per row (K_12, a date, is left out), the control block and
// the closing line, every line ended by CR LF.
QByteArray CialoEwp(const ZestawienieEwp& z);

// The JPK_EWP row of the writer table for the period.
PisarzJpk PisarzEwp(const OkresJpk& okres);

// The button JPK_EWP: the file JPK_EWP\JPK_EWP<yyyymm>.xml of the working date's month, from its saved month
// book and the template SchemyJPK\Schemat_JPK_EWP.xml, of which only lines 1 to 4 and 6 (the declaration, the
// root and the form code) are copied: every other head line up to 33 is written whole. The firm data are
// read, never changed.
WynikJpk WykonajJpkEwp(const AppState& stan, Dialogs& dialogs, const Clock& zegar,
                       const PunktPrzepisania& przedZamiana = {});
