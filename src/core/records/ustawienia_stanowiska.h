#pragma once
// instalka.dat: the record of one workstation, one line of 8 items.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <functional>

struct AppState;

struct UstawieniaStanowiska {
    Item HasloStanowiska;   // 1 the workstation password, kept as its hash
    Item SciezkaProgramu;   // 2 the program folder
    Item SkrotFirmy;        // 3 the active firm's short name, the name of its folder
    Item RodzajDrukarki;    // 4 "I" dot-matrix, "A" ink-jet, "L" laser, or another letter
    Item PoleZapasowe5;     // 5 spare, passed through
    Item PoleZapasowe6;     // 6 spare whole number, passed through
    Item NumerFirmy;        // 7 the active firm's record number in MojaFirma.txt
    Item DataListy;         // 8 the working date "dd-mm-yyyy"
    TORVAN_POLA(HasloStanowiska, SciezkaProgramu, SkrotFirmy, RodzajDrukarki, PoleZapasowe5, PoleZapasowe6, NumerFirmy,
                DataListy)
};

// instalka.dat of a folder (the current folder at start-up, the program folder afterwards).
Sciezka PlikStanowiska(const QString& folder);

// The record; error 53 (or 76) when the file is missing, 62 (naming the file) when it holds fewer than 8
// items or ends inside the last one.
UstawieniaStanowiska CzytajUstawieniaStanowiska(const Sciezka& plik);
UstawieniaStanowiska CzytajUstawieniaStanowiska(const BlokadaZapisu& blokada);

// The items the file holds, in order, when it may hold fewer than 8 (a record of an older installation);
// error 53 (or 76) when the file is missing.
struct OdczytStanowiska {
    UstawieniaStanowiska rekord;
    int przeczytane = 0;
    bool pelny() const { return przeczytane >= LiczbaPol<UstawieniaStanowiska>(); }
};
OdczytStanowiska CzytajUstawieniaStanowiskaCzesciowo(const Sciezka& plik);
// The items past the `przeczytane` first ones from what the program holds: the workstation password, the
// program folder, the active firm, the printer kind, an empty spare, PoleZapasowe6, an empty firm number
// and the working date.
void UzupelnijUstawieniaStanowiska(UstawieniaStanowiska& rekord, int przeczytane, const AppState& stan);

// The line the record is written as, the record itself made ready as ZapiszUstawieniaStanowiska makes it.
QByteArray TrescUstawienStanowiska(const Sciezka& plik, UstawieniaStanowiska& rekord,
                                   const QString& hasloAdministratora = {});
// The workstation record's temporary file, beside it.
inline constexpr char16_t TymczasowyStanowiska[] = u"tym.dta";

// Writes the record as one line through tym.dta beside it, under the file's hold. A workstation password still held in the clear
// is written as its hash (the administrator's own hash text when it is the administrator password, which
// is taken from dane\Serwer.dta of the record's folder, or `hasloAdministratora` when that has none).
// Returns the record as written.
UstawieniaStanowiska ZapiszUstawieniaStanowiska(const Sciezka& plik, UstawieniaStanowiska rekord,
                                                const QString& hasloAdministratora = {});

// Holds the file, reads the record, lets `zmiana` set the items of one writer, and writes it back with every
// other item exactly as read, so that what another workstation stored meanwhile stays. Returns the record
// as written.
UstawieniaStanowiska PrzepiszUstawieniaStanowiska(const Sciezka& plik,
                                                  const std::function<void(UstawieniaStanowiska&)>& zmiana,
                                                  const QString& hasloAdministratora = {});

// The record the start-up writes for a missing file: item 2 the folder, items 6 and 7 zero, the rest empty.
UstawieniaStanowiska NoweUstawieniaStanowiska(const QString& folder);

// Items 1, 2, 3, 4, 6 and 8 into their shared variables, and the reversed working date.
void WczytajUstawieniaStanowiska(AppState& stan, const UstawieniaStanowiska& rekord);
