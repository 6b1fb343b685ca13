#pragma once
// The JPK_PKPIR file: the tax book of revenue and expenses of the working date's month, one row per entry
// of the saved month book.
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

// One PKPIRWiersz: texts as the book holds them (the writer escapes them), amounts in whole grosze.
struct WierszPkpir {
    int K_1 = 0;              // the row's number, from 1
    QDate K_2;                // the entry's day in the month
    QString K_3, K_4, K_5, K_6;  // document number, party name, party address, the entry's kind
    std::int64_t K_7 = 0;     // revenue from sales (field 7)
    std::int64_t K_8 = 0;     // other revenue (field 8)
    std::int64_t K_9 = 0;     // revenue together, K_7 + K_8
    std::int64_t K_10 = 0;    // purchase of goods (field 9)
    std::int64_t K_11 = 0;    // side costs of purchase (field 10)
    std::int64_t K_12 = 0;    // wages (field 12)
    std::int64_t K_13 = 0;    // other expenses (field 13)
    std::int64_t K_14 = 0;    // expenses together, K_12 + K_13
    QString K_17;             // the remark (field 15); an empty one is left out
};

// The month's rows and the control block, which sums the rows written.
struct ZestawieniePkpir {
    std::vector<WierszPkpir> wiersze;
    std::int64_t SumaPrzychodow = 0;  // the sum of the rows' K_9
    int LiczbaWierszy() const { return static_cast<int>(wiersze.size()); }
};

// Every entry of the month book as a row, in file order; `miesiac` is any day of the month. Error 13 when
// an amount is no number.
ZestawieniePkpir ZestawPkpir(const std::vector<WpisKsiegi>& wpisy, const QDate& miesiac);

// What follows the template's head: the PKPIRInfo block with P_1 to P_4 "0.00", one PKPIRWiersz per row,
// the control block and the closing line, every line ended by CR LF. The texts pass through the one escaper
// (a required one left empty is "brak"), amounts take the plain form.
QByteArray CialoPkpir(const ZestawieniePkpir& z);

// The JPK_PKPIR row of the writer table for the period.
PisarzJpk PisarzPkpir(const OkresJpk& okres);

// The button JPK_PKPiR: the file JPK_Pkpir\JPK_PKPIR<yyyymm>.xml of the working date's month, from its saved
// month book and the template SchemyJPK\Schemat_JPK_PKPIR.xml. The firm data are read, never changed.
WynikJpk WykonajJpkPkpir(const AppState& stan, Dialogs& dialogs, const Clock& zegar,
                         const PunktPrzepisania& przedZamiana = {});
