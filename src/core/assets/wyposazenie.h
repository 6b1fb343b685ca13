#pragma once
// The equipment register: its entries listed whole or for one place or person, added, changed and removed
// (each under the file's hold, a rewrite through WyposazenieT.dta numbering the entries 1, 2, 3 ... anew),
// their total and the list printout.
#include "core/ports/uslugi.h"
#include "core/records/pozycja_wyposazenia.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;

// The seven boxes of the window, in item order 2 to 8.
struct PolaWyposazenia {
    QString txtNazwaW, txtDataW, txtNumerDW, txtWartoscW, txtLokalizacjaW, txtUwagiW, txtOsobaOdpowiedzialna;
};

inline const QString WszystkieWyposazenie = QStringLiteral("Wszystkie");

// The entries of the register file; a missing file lists nothing. `przerwany` when it does not read whole.
struct ListaWyposazenia {
    std::vector<PozycjaWyposazenia> pozycje;
    bool brakPliku = false;
    int rekordPrzerwania = 0;
};
ListaWyposazenia WczytajWyposazenie(const QString& katalogFirmy);
// The entries whose location or person is exactly `wybor`; every entry for "Wszystkie".
std::vector<PozycjaWyposazenia> WybraneWyposazenie(const std::vector<PozycjaWyposazenia>& pozycje, const QString& wybor);
// The total of the values in grosze: each the number its text begins with, decimal comma or point, blanks skipped.
std::int64_t SumaWyposazenia(const std::vector<PozycjaWyposazenia>& pozycje);

// The first check of an add that fails, in order: name, date, document number, value; nothing when all hold.
std::optional<QString> BrakPolaWyposazenia(const PolaWyposazenia& pola);
// Appends the boxes as the next entry (the last number + 1). Gives the new number; nothing after the message
// of a refusal or failure.
std::optional<int> DodajWyposazenie(const QString& katalogFirmy, const PolaWyposazenia& pola, Dialogs& dialogs);
// The entry numbered `numer` given the boxes. False after the message of a refusal or failure.
bool ZmienWyposazenie(const QString& katalogFirmy, int numer, const PolaWyposazenia& pola, Dialogs& dialogs);
// The entry numbered `numer` removed, the rest numbered anew. False after the message of a refusal or failure.
bool UsunWyposazenie(const QString& katalogFirmy, int numer, Dialogs& dialogs);

// "&Drukuj wykaz": the entries listed, as a table of 115 characters with their total. Margin two blanks.
bool DrukujWykazWyposazenia(const std::vector<PozycjaWyposazenia>& pozycje, AppState& stan, Uslugi& uslugi);
