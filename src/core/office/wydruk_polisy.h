#pragma once
// The policy printed onto the insurer's pre-printed form: only the values, each at the place of its box.
#include <QString>

#include <span>
#include <vector>

struct AppState;
struct StanPolisy;
struct Uslugi;

// A line of the form that carries values: its number (1 to 21) and the column of its first value (1 the left
// edge of the printable area), and the line's text from that value on.
struct LiniaFormularzaPolisy {
    int numer;
    int kolumna;
    QString tekst;
};

// The lines of the form for the window's boxes, their values as the save would store them.
std::vector<LiniaFormularzaPolisy> LinieFormularzaPolisy(const StanPolisy& s);

// The form has 21 lines of a sixth of an inch; a 10-point fixed-pitch character is 120 twips wide.
inline constexpr int kLiniiFormularzaPolisy = 21;
inline constexpr double kWysokoscLiniiPolisy = 240;
inline constexpr double kSzerokoscZnakuPolisy = 120;

// "&Drukuj polise": asks whether the printer is ready, then prints the form of a "SAMOPOMOC" policy; any
// other insurer gets an empty job. A printer that does not take the document is reported, and so is a value
// that would lose a digit at the form's right edge (the document is then not printed).
void DrukujPolise(const StanPolisy& s, AppState& stan, Uslugi& uslugi);
