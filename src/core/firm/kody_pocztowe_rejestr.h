#pragma once
// The postal code register window: the firm's register Parametry\KodyPocztowe.dta read whole at opening,
// an entry appended from the six boxes, and an edited entry written back by rewriting the whole file
// through Parametry\KodyPocztoweTYM.dta, renumbered from 1.
#include "core/ports/dialogs.h"
#include "core/records/wpis_kodu_pocztowego.h"

#include <functional>
#include <optional>
#include <vector>

struct AppState;

// The boxes of the window.
struct PolaKoduPocztowego {
    QString txtKodPocztowy, txtPoczta, txtMiejscowosc, txtGmina, txtWojewodztwo, txtPowiat;
};

// The progress of a long read: the number of entries read so far.
using PostepOdczytu = std::function<void(int)>;
constexpr int MaksimumPostepuKodow = 7500;

// Every entry of the register (none when it is missing); the working address takes the last one read.
std::vector<WpisKoduPocztowego> WczytajKodyPocztowe(AppState& stan, const PostepOdczytu& postep = {});

// "&Dopisz": one entry numbered after the entries in the file, its street an empty text and its spare
// items unset; the file is made when missing. False, after " Błąd nr ... w linii 1" and the reason, when the
// register ends inside an entry or could not be written (it is then left as it was).
bool DopiszKodPocztowy(AppState& stan, const PolaKoduPocztowego& pola, Dialogs& dialogs);

// "&Zapisz": every entry whose code, town and post office equal those of the chosen grid row (letter case
// aside) takes the boxes; the street and spare items stay. Gives the positions (1 the first entry) of the
// entries replaced, or nothing, after the same message, when the file could not be read whole or written.
std::optional<std::vector<int>> ZapiszKodPocztowy(AppState& stan, const QString& kodWiersza,
                                                  const QString& pocztaWiersza, const QString& miejscowoscWiersza,
                                                  const PolaKoduPocztowego& pola, Dialogs& dialogs);

// The working address from an entry (items 3 to 8).
void UstawAdresRoboczy(AppState& stan, const WpisKoduPocztowego& wpis);

// What an address box looks up in the register: the postal code exactly as typed, the post office or the town
// without regard to letter case.
enum class PoleAdresu { Kod, Poczta, Miejscowosc };
// The first entry whose item matches `tekst`; nothing when none does or the register cannot be read. The
// working address holds the entry found, or the last one read.
std::optional<WpisKoduPocztowego> SzukajWKodachPocztowych(AppState& stan, PoleAdresu pole, const QString& tekst);

enum class NowyAdres { Dopisano, Istnieje, NieZapisano };
// A new address (items 2 to 8 of `adres`): refused when an entry has the same code, post office and town in
// upper case; otherwise the register is written anew, numbered 1 to n, with the address added as the last entry
// and the spare items of the entry before it. Nothing is written when the register is missing or unreadable.
NowyAdres DopiszAdresDoKodow(AppState& stan, const WpisKoduPocztowego& adres);
