#pragma once
// The two storno listings of the tax book month of the working date, read-only: the invoiced sales that the
// fiscal device registered a second time (entries of type "U" or "FP    ") and the invoiced sales of goods
// of others taken in on delivery notes (document numbers beginning "P0"). Both read the month file, list
// the selected entries with their net, VAT and gross, and print the same list as a statement.
#include "core/documents/wpis_ksiegi.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

enum class RodzajWykazuStorno {
    RachunkiUproszczone,  // frmPodgladStorno
    FakturyP,             // frmPodgladStornoFakturP
};

// What tells the two listings apart; everything else is common.
struct OpisWykazuStorno {
    QString nazwaOkna, tytulOkna;
    QString przycisk, tekstPrzycisku;  // the print button's name and caption
    bool sprawdzaKase;                 // refuses without a fiscal device
    QString brakKasyPrzyWczytaniu, brakKasyPrzyDruku;
    QString brakPozycji, tytulBrakuPozycji;
    QString naglowekNip;               // the heading of grid column 7
    int ostatniaKolumnaRazem;          // the totals row is coloured from column 1 to this one
    QString tytul1, poczatekTytulu2;   // the statement's two title lines
    bool (*wybrany)(const WpisKsiegi&);
};
const OpisWykazuStorno& OpisWykazu(RodzajWykazuStorno rodzaj);

// True when the firm's fiscal printer setting counts a fiscal device: its numeric value is not 0 (an empty
// setting counts as 0). "4", a fiscal cash register, registers sales too, so it counts here.
bool JestUrzadzenieFiskalne(const AppState& stan);

// The values of one listed entry, in single precision, rounded to grosze; its texts are the entry's items,
// made texts where they are shown.
struct PozycjaWykazuStorno {
    Item nrFaktury, nazwa, nip;
    Item dzien;           // the day of the month of the sale
    QString miesiacRoku;  // "-mm-yyyy" of the working date
    float przychod = 0;   // items 7 + 8, not rounded
    float netto = 0, vat = 0, brutto = 0;
    // "dd-mm-yyyy": the entry's day in the month of the working date.
    QString dataSprzedazy() const { return dzien.tekst() + miesiacRoku; }
};
// An entry's revenue (items 7 + 8), by which the entries are selected.
float PrzychodWpisu(const WpisKsiegi& w);

// The selected entries whose revenue is not 0, in file order, with the totals kept to grosze.
struct WykazStorno {
    std::vector<PozycjaWykazuStorno> pozycje;
    std::int64_t nettoGrosze = 0, vatGrosze = 0, bruttoGrosze = 0;
};

// The grid's 8 headings and widths, and one row of amounts in "######0.00".
const std::array<QString, 8>& NaglowkiWykazuStorno(RodzajWykazuStorno rodzaj);
int SzerokoscKolumnyWykazuStorno(int kolumna);
std::array<QString, 8> WierszWykazuStorno(const PozycjaWykazuStorno& p, int numer);
std::array<QString, 8> WierszRazemWykazuStorno(const WykazStorno& w);

// The loading: the fiscal device check, the first pass and its message when nothing is to be deducted, then
// the listing; a failure to read the month file is reported at its step (12 the first pass, 22 the second).
struct WczytanieWykazu {
    bool naglowki = false;  // the grid gets its headings (not when the fiscal device check refused)
    bool pozycje = false;   // the rows and the totals row follow
    WykazStorno wykaz;
};
WczytanieWykazu WczytajWykazStorno(const AppState& stan, RodzajWykazuStorno rodzaj, Dialogs& dialogs);

// The print button: the file read again, the statement printed after the printer-ready question. True when
// printed.
bool DrukujWykazStorno(AppState& stan, Uslugi& uslugi, RodzajWykazuStorno rodzaj);
