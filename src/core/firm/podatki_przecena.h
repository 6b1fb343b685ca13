#pragma once
// The bulk changes of the active firm's goods file (bazy\Towary.dta) offered by the tax parameters
// window: the gross sale prices by a percentage, and the VAT rates of the goods with or without the gross
// price following the rate. Each reads the whole file, works out every record in memory and writes the
// file once through bazy\TowaryT.dta with one rename; records it does not change go back byte for byte.
// Nothing is written when the file is missing, ends inside a record or holds a price that is not a number.
#include "core/firm/podatki.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/records/towar.h"

#include <cstdint>
#include <optional>

struct AppState;
struct WzorBledu;

// What the window shows after a command: the new text of lbWartoscZmiany, or nothing when the label keeps
// its text.
struct WynikZmianyTowarow {
    bool zapisano = false;
    std::optional<QString> wartoscZmiany;
};

// The overall value of a change: the price differences (whole grosze) times the quantities sold. The
// products are added with a running correction, so that thousands of records leave no binary-fraction
// tail in the label ("479,47", never "479,470000000024").
class WartoscZmiany {
public:
    void dodaj(std::int64_t grosze, double ilosc);
    bool pusta() const { return pusta_; }  // no record went through the price step
    double wartosc() const { return (suma_ + poprawka_) / 100.0; }

private:
    double suma_ = 0, poprawka_ = 0;  // in grosze
    bool pusta_ = true;
};

// The price step of one record with the factor f: the gross price times f rounded to grosze, prices from
// 1 zł up then rounded to whole złoty; the difference times the quantity sold goes into `wartosc`.
// Error 13 when the price is not a number.
void KrokCeny(Towar& towar, double f, WartoscZmiany& wartosc);

// Price change by the percentage typed in txtZMB ("2,5", "-10").
WynikZmianyTowarow PrzecenaTowarow(const AppState& stan, const QString& txtZMB, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana = {});

// The VAT rate change. `aktualne` are the labels under "Aktualne" (the rates when the window opened),
// `nowe` the boxes. Each record is mapped once, from its own rate to the new rate of the first of slots
// A, B and D (and E without the price change) whose old rate it holds; with the price change its gross
// price becomes gross x (1 + new/100) / (1 + old/100), so that the net price stays. A record whose rate
// does not change is written back exactly as read.
WynikZmianyTowarow ZmianaStawekVat(const AppState& stan, const StawkiFormularza& aktualne,
                                   const StawkiFormularza& nowe, bool zeZmianaCeny, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana = {});

// " Bład nr 53 w lini 1": the price or rate change stopped, the goods file left as it was.
WzorBledu BladZmianyTowarow();
