#pragma once
// The operations of the firm window frmMojaFirma: loading the register, finding, stepping, adding,
// deleting and saving firms, the fiscal device box, and choosing the shown firm as the active one.
// The window gathers its boxes into PolaFirmy, calls one operation and shows what it returns.
#include "core/records/firma.h"
#include "core/records/ustawienia_firmy.h"

#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

struct AppState;
class Dialogs;
class Clock;
class SejfHasel;
struct WzorBledu;

// What the window's boxes hold.
struct PolaFirmy {
    Firma rekord;                  // items 1 to 31 from their boxes; item 11 is packed from `kody`
    CzesciKodowFirmy kody;         // txtEU, txtKodSiedziby, txtKodGrupyTowarowej, txtNRBDO
    std::array<bool, 4> kolory{};  // Check1 to Check4
    bool wartNetto = true;         // Option3 "WartNetto" (else Option4 "WartBrutto")
    QString numerUrzedu;           // txtNumerUrzeduSkarbowego
    QString hasloStanowiska;       // txtHasloW: the stored form as loaded, or a newly typed password
};

// How a firm's settings show: the check box to tick, the colours, the VAT option and the tax-office code.
struct WidokUstawien {
    int zaznaczonyKolor = 0;              // 1 to 4: tick that box and clear the others; 0: boxes unchanged
    std::optional<KolorRgb> kolorOkna;    // the firm window's colour, with a ticked box
    std::optional<KolorRgb> kolorGlowny;  // the main window's colour; nothing leaves it as it is
    bool wartBrutto = false;              // Option4 "WartBrutto", else Option3 "WartNetto"
    QString kodUrzedu;                    // txtNumerUrzeduSkarbowego
};

// A record shown in the window, with its firm's settings when they could be read.
struct PokazanaFirma {
    Firma rekord;
    std::optional<WidokUstawien> ustawienia;
};

// The record number text of the adding and deleting writers: the number after one blank (" 3").
QString TekstNumeruFirmy(int numer);

// Applies the settings file of the firm `skrot` (KodUrzeduSkarbowego, VatOdBrutto) as the window's load,
// search and stepping do; a missing file is made with an empty colour, the current tax-office code and
// VAT from net values. Nothing when the file can be neither read nor made.
std::optional<WidokUstawien> PokazUstawieniaFirmy(AppState& stan, const QString& skrot);

// The window's load.
struct ZaladowanieOknaFirmy {
    std::optional<PokazanaFirma> pierwsza;  // the first record; nothing for an empty or unreadable register
    int liczbaFirm = 0;
    std::optional<int> wyborKonta;          // 0 Option1, 1 Option2; nothing: neither is selected
    QStringList magazyny;                   // cmbMagazyny: the active firm's warehouses
    int wybranyMagazyn = -1;
};
// Reads the register (making it with its first firm and folder tree when it is missing), shows the first
// record, lists the active firm's warehouses and applies the shown firm's settings.
ZaladowanieOknaFirmy ZaladujOknoFirmy(AppState& stan, Dialogs& dialogs);

// "z&Najdź": asks the short name; the first record that has it, or nothing (cancel, not found).
std::optional<PokazanaFirma> ZnajdzFirme(AppState& stan, Dialogs& dialogs);

// "->" and "<-": the new NumerFirmy text, and the record that carries it (the last such) when there is
// one; the settings of the selected firm are applied either way.
struct KrokFirmy {
    QString numer;
    std::optional<PokazanaFirma> pokazana;
    std::optional<WidokUstawien> ustawienia;
};
KrokFirmy NastepnaFirma(AppState& stan, const QString& numerFirmy, int liczbaFirm);
KrokFirmy PoprzedniaFirma(AppState& stan, const QString& numerFirmy, int liczbaFirm);

// "&Dodaj": asks the short name and the confirmation, appends the bare record (renumbering the register)
// and makes the firm's folder tree. A refused name, an empty answer or Cancel changes nothing.
struct WynikDodaniaFirmy {
    bool dodano = false;
    Firma rekord;        // the new record as written
    int liczbaFirm = 0;
};
WynikDodaniaFirmy DodajFirme(AppState& stan, Dialogs& dialogs);

// "&Usuń": after OK drops every record with the selected short name and renumbers the rest; the firm's
// folder stays on disk. Either answer shows the register's first record, with that firm's settings, so
// that a later save never writes another firm's tax-office code, VAT mode or colour into its file.
struct WynikUsunieciaFirmy {
    std::optional<int> liczbaFirm;     // the records kept, when the register was rewritten
    std::optional<Firma> pierwsza;     // the first record to show
    std::optional<WidokUstawien> ustawienia;  // its settings, when they could be read
};
WynikUsunieciaFirmy UsunFirme(AppState& stan, Dialogs& dialogs);

// "&Zapisz Zmiany": the shown record, the receipt counter's port, the firm's settings, the workstation
// record and the administrator password; "Zmiany zostały wprowadzone" only when all were written.
struct WynikZapisuFirmy {
    bool zapisano = false;
    std::optional<KolorRgb> kolorGlowny;  // the main window's colour after the save
};
WynikZapisuFirmy ZapiszFirme(AppState& stan, Dialogs& dialogs, const PolaFirmy& pola);

// The fiscal device box on a change: the text to keep in the box ("0" for an empty one); a number
// outside 0 to 13 is reported and leaves PortKasyFiskalnej as it was.
QString ZmianaPortuKasy(AppState& stan, Dialogs& dialogs, const QString& tekst);

// "W&ybierz": makes the shown firm the active one.
struct WynikWyboruFirmy {
    bool ukryjOkno = false;                 // the firm window hides, the main window shows the new firm
    bool zamknijOkno = false;               // the goods file vanished during its copy: the window unloads
    std::optional<WidokUstawien> ustawienia;
    std::optional<KolorRgb> kolorGlowny;    // the main window's colour; nothing leaves it
};
WynikWyboruFirmy WybierzFirme(AppState& stan, Dialogs& dialogs, const Clock& zegar, const PolaFirmy& pola,
                              SejfHasel* sejf = nullptr);
// "Błąd nr 53 w lini 6  Nie znaleziono pliku": the choice stopped at a step.
WzorBledu BladWyboruFirmy();

// The name of the copy of the goods file that the choice makes in kopie\: the working date, the time
// "HH-MM-SS" and "Towary.arh".
QString NazwaKopiiTowarow(const QString& dataListy, const QTime& czas);
