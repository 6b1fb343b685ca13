#pragma once
// The start-up of the program and the main window's own operations: accepting the working date and
// accepting a program folder chosen with the pickers.
#include "core/app/blokada_kopii.h"
#include "core/records/ustawienia_firmy.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

struct AppState;
class Dialogs;
class Clock;
struct WzorBledu;

struct OpcjeUruchomienia {
    QString folderBiezacy;  // the folder the program is started in, which holds instalka.dat
    QString folderBlokad;   // where the second-copy locks lie; the runtime folder when empty
};

// What the main window shows after the start-up.
struct WynikUruchomienia {
    bool koniecProgramu = false;        // three wrong passwords, or another copy runs: the program ends
    bool pokazWyborSciezki = false;     // the drive and folder pickers
    bool pokazAkceptujSciezke = false;  // and the button "Akceptuj wybór scieżki"
    bool odczytanoStanowisko = false;   // the workstation record was read: the caption names the firm
    bool pokazFirme = false;            // the firm labels are set (the firm record was read)
    std::optional<KolorRgb> kolorPanelu;
    QString logo;                       // Dane\Logo1.bmp of the program folder, when there is one
    int przerwanoNaKroku = 0;           // the step at which the start-up ended early; 0 when it ran through
    std::unique_ptr<BlokadaKopiiProgramu> blokada;  // held while the program runs
};

// Reads the workstation record, the general parameters, asks the access password, loads the active
// firm's record and settings and the administrator password, and refuses a second copy, as the start-up
// of the main window does. Everything loaded goes into `stan`; questions and messages go through `dialogs`.
WynikUruchomienia UruchomienieProgramu(AppState& stan, Dialogs& dialogs, const Clock& zegar,
                                       const OpcjeUruchomienia& opcje);
// " Błąd nr 53 w linii 2 C:/.../instalka.dat", critical, titled with the program's name: a step of the
// start-up or of the workstation record that could not be done, with the file it concerned.
WzorBledu BladStanowiska();

// The working date typed or picked on the main window.
struct WynikDatyListy {
    bool przyjeta = false;  // the date was valid and written into instalka.dat
    QString tekst;          // what the date box shows (the trimmed text)
    QString logo;           // the logo to show again, when it is there
};
// Accepts a real date "dd-mm-yyyy": stores it as item 8 of instalka.dat, then refreshes the administrator
// password, the firm's tax-office code and VAT flag and the VAT fractions, stopping silently at the first
// file that is missing.
WynikDatyListy ZatwierdzDateListy(AppState& stan, Dialogs& dialogs, const QString& tekstPola);

// The path accept: the chosen folder becomes the program folder, with its instalka.dat (a new one after
// a Yes when it has none) and its general parameters. Returns the text the date box shows afterwards.
QString AkceptujSciezke(AppState& stan, Dialogs& dialogs, const QString& wybranyFolder);

// The window texts.
QString TytulOknaGlownego(const QString& skrotFirmy);      // "Torvan-" + short name + " Wersja " + version
QString EtykietaWersji();                                  // "Wersja " + version
QString DataDluga(const QDate& dzien);                     // "dddd,dd,mmmm,yyyy" with Polish names
QString LicznikDni(const QDate& dzien);                    // the day counter of the year
constexpr const char* TytulPrzedUruchomieniem = "rIzivuv";

// True for a real calendar date written as "dd-mm-yyyy".
bool PoprawnaDataListy(const QString& tekst);
