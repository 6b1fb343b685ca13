#pragma once
// The save of an MM: the MM file MM\MM<L><S><T><yy><mm><nnnnn>.mmm, its number in the NumM<yy>.dat table and
// the moved quantities taken off bazy\Towary.dta, all as one save of several files, so that the stock is
// never lowered without its document nor a document left without its stock.
//
// The first phase writes nothing: the target warehouse (the Magazyny.dat record whose number is the first
// two characters of the combo text), both warehouse symbols one letter or digit, the number (a whole number
// 1 to 99 999; a typed number refused when an MM of its month and number stands for any target), the goods
// file held from its busy test and reading on, every line's goods record found by its Nr under its name,
// the numbering table held and read, and no MM file of the name. The second replaces the MM file, the table
// and the goods file (one rewrite with every line applied in line order). A failure shows "Błąd nr. " with
// its step and leaves every file as it was, the window its lines and its save button.
//
// The hand-over copies the saved file under its own name into Internet\Przeniesienia\DoWyslania.
#include "core/formats/plik_danych.h"

#include <QString>
#include <map>

struct AppState;
class Dialogs;
struct MMNaEkranie;

struct WynikZapisuMM {
    bool zapisano = false;
    QString numer;    // the number box after the save: the number taken, with a blank in the sign's place
    QString plik;     // "MMAMW240300007.mmm"
    QString sciezka;  // the full path of the file written (SciezkaZapisanegoMM)
};

// The steps the error messages name.
namespace KrokZapisuMM {
constexpr int Magazyn = 1, Sprawdzenie = 111, MM = 2, Numeracja = 10, Towary = 50;
}

// A check of the save's first phase: the goods record of line `nrLinii` (its goods `nazwa`, its column 18
// `nrTowaru` read as `nr`) is found among the records the save's moves found (`nazwy`, by number) and bears
// the line's name; otherwise the save is refused naming the line.
void SprawdzTowarLiniiMM(const std::map<double, QString>& nazwy, const QString& nrLinii, const QString& nazwa,
                         const QString& nrTowaru, double nr, Dialogs& dialogs);

// "&Zapisz MM". The date box becomes DataListy first (the MM is dated with the working date). While the
// number box holds the opening's proposal the MM takes the counter's next number; a typed number is taken as
// typed and the month's range raised to hold it. On success the number box shows the number taken,
// LicznikPozycji is 0 and "MM zapisana " is shown.
WynikZapisuMM ZapiszMM(AppState& stan, MMNaEkranie& mm, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// "Do &Internetu MM": the file `sciezka` (SciezkaZapisanegoMM) copied through the rewrite mechanism to
// Internet\Przeniesienia\DoWyslania of the firm, the folder made when missing. True, after " Przeniesiono
// kopie MM ...", when the copy stands; a missing file or a failed copy is reported instead.
bool PrzekazMMDoWyslania(const AppState& stan, const QString& sciezka, Dialogs& dialogs);
