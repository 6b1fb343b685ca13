#pragma once
// The environment entries of the main menu: the system date and time, and the printer kind.
#include <QString>

struct AppState;
class Dialogs;
class Clock;
class UstawianieCzasu;

// The name shown for a printer kind: "Igłowa", "Atramentowa", "Laserowa", or the letter itself.
QString NazwaRodzajuDrukarki(const QString& rodzaj);

// "&Ustawienie Drukarki": asks for the kind of printer attached and stores its first letter, in upper
// case, as item 4 of instalka.dat. True when a new kind was stored.
bool ZmienRodzajDrukarki(AppState& stan, Dialogs& dialogs);

// "&Data": asks for a date "rrrr-mm-dd" and sets the system's date to it (the time of day stays).
// True when the system took it. The working date does not change.
bool ZmienDateSystemowa(Dialogs& dialogs, UstawianieCzasu& czas, const Clock& zegar);

// "&Czas": asks for a time of day "gg:ss" (hours and minutes, seconds may follow) and sets the system's
// clock to it. True when the system took it.
bool ZmienCzasSystemowy(Dialogs& dialogs, UstawianieCzasu& czas, const Clock& zegar);
