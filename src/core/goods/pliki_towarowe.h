#pragma once
// The goods files of the active firm and their rewrites through the temporary files.
//
// Every path comes from the active firm's folder (SciezkaProgramu + SkrotFirmy), never from the firm the
// firm window happens to show.
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/records/towar.h"

#include <algorithm>
#include <optional>
#include <vector>

struct AppState;

enum class PlikTowarowy {
    Towary,     // bazy\Towary.dta, the goods in active sale
    Pozostale,  // bazy\Pozostale.dta, the goods set aside ("Pozostałe sprzedaże")
};

// Who rewrites the file; each names its own temporary file.
enum class RodzajPrzepisania {
    Edycja,      // the goods editor, the stock operations: TowaryT.dta / PozostaleT.dta
    Sprzedaz,    // the sale and the move of the goods list, stock-changing documents: Tymcz.dta / TymczP.dta
};

QString KatalogFirmy(const AppState& stan);
// "bazy\\Towary.dta" or "bazy\\Pozostale.dta".
QString NazwaPlikuTowarowego(PlikTowarowy plik);
Sciezka SciezkaPlikuTowarowego(const AppState& stan, PlikTowarowy plik);
// bazy\Przec<code>.dta, a price-reduced copy of goods records (the code: KodPrzeceny).
Sciezka SciezkaPlikuPrzeceny(const AppState& stan, const QString& kod);
QString NazwaPlikuTymczasowego(PlikTowarowy plik, RodzajPrzepisania rodzaj);

// The record whose Nr reads as the number `szukany` (an empty Nr is no number).
bool TowarONumerze(const Towar& t, double szukany);
// The number Nr reads as (the point reader of its text); nothing for an empty Nr.
std::optional<double> NumerTowaru(const Towar& t);
// The same of a record's item 1 as it stands in the bytes read.
std::optional<double> NumerTowaru(const WidokPozycji& nr);

// The number of a record appended to a file of numbered records: the highest number in the file + 1, and never
// less than the count of its records + 1, so that no number comes back after a deletion. `numer` gives a
// record's number, nothing for one without.
template <class Rekordy, class Numer>
long long NumerNowegoRekordu(const Rekordy& rekordy, Numer numer) {
    long long najwyzszy = static_cast<long long>(rekordy.size());
    for (const auto& r : rekordy)
        if (const std::optional<double> n = numer(r)) najwyzszy = std::max(najwyzszy, static_cast<long long>(*n));
    return najwyzszy + 1;
}
// The Nr of a record appended to a goods file, by that rule.
long long NumerNowegoTowaru(const std::vector<Towar>& towary);
// The same straight from the bytes of a goods file, one record per line, for a writer that only appends: each
// line's Nr read from its leading digits, the records counted by their lines, without reading the other
// items. A file whose last record is cut short is refused with error 62 naming `plik`.
long long NumerNowegoTowaru(const QByteArray& bajty, const Sciezka& plik);

// The groups of parametry\grupy.dta, at most 100, in the file's order: the names and their codes.
// Throws Blad when the file is missing.
void WczytajGrupyTowarowe(const AppState& stan, QStringList& nazwy, QStringList& kody);

// "Błąd nr 53 w lini 2 Nie znaleziono pliku", titled with the program's name: the failure of a goods operation.
WzorBledu BladTowarow();

// The whole goods file is written anew through its temporary file, under the hold the writer took before
// it read the file. When the temporary file is not there to take the goods file's place, "Sprzedaż nie
// zrealizowana !" is shown and false returned, with the goods file left as it was. Other errors (a goods
// file held by another writer, a failed write) are thrown as Blad and leave the goods file as it was too.
bool PrzepiszPlikTowarowy(BlokadaZapisu& blokada, const QString& nazwaTymczasowa, const std::vector<Towar>& towary,
                          Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
// The same for a writer that does not read the file first: the hold is taken for the write alone.
bool PrzepiszPlikTowarowy(const AppState& stan, PlikTowarowy plik, RodzajPrzepisania rodzaj,
                          const std::vector<Towar>& towary, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana = {});
// True, after "Sprzedaż nie zrealizowana !" (or the writer's own `tekst`), when the error is the temporary file
// `nazwaTymczasowa` of the goods file `plik` gone before it could take the file's place.
bool BrakPlikuTymczasowego(const Blad& blad, const Sciezka& plik, const QString& nazwaTymczasowa, Dialogs& dialogs,
                           const QString& tekst = QStringLiteral("Sprzedaż nie zrealizowana !"));
