#pragma once
// The register of the PM documents of a month: every transfer received here from another warehouse of
// Magazyny.dat and taken into stock, as the PM folder's lister gives them (any letter case, any number), in
// number order; of one number from two senders the one whose sender stands first in Magazyny.dat. Its
// values, the month's totals, the filter of one sending warehouse, the lines of one PM, the deletion of a
// listed file and the printout.
#include "core/sales/pozycje_faktury.h"
#include "core/transfers/zestawienie_mm.h"

#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

const QStringList& NaglowkiZestawieniaPM();
int SzerokoscKolumnyZestawieniaPM(int kolumna);

// The rows have the columns of the MM register (KolumnaZestawieniaMM): the number (" 7"), the file name, the
// date, the target warehouse's number, symbol, place and person as the header names them, the values.
struct ZestawieniePM {
    MiesiacZestawieniaWz miesiac;
    std::vector<WierszZestawieniaMM> wiersze;
    std::optional<QString> lbRazemNetto, LbRazemVAT, LbRazemBrutto;
};

// Lists the month of the boxes (month 1 to 12, four-digit year; anything else refused with a message). A
// damaged document ends the listing with its message; the rows so far stay and the totals are unset.
std::optional<ZestawieniePM> ListujPM(const AppState& stan, const QString& txtPM, const QString& txtRok, Dialogs& dialogs);
// "&Tylko wybrany magazyn": the rows listed whose sender (the name's third character) is the warehouse's
// symbol, numbered 1, 2, ... in their order, with their totals.
ZestawieniePM FiltrujPM(const ZestawieniePM& z, const Magazyn& nadawca);

// The lines of the PM of a row (a click on its name): the 20 columns of the document lines grid, the caption
// and the two totals; nothing for a row without a PM document.
struct LiniePM {
    QString tytul, LbNetto, LbWartoscBrSprz;
    std::vector<WierszPozycji> pozycje;
};
std::optional<LiniePM> PokazLiniePM(const AppState& stan, const WierszZestawieniaMM& wiersz, Dialogs& dialogs);

// "&Usuń PM": asks, then deletes the row's taken PM file and nothing else. Cancel answers false; otherwise
// the register is to list the working month again (true), also after " Nie znaleziono już tego dokumentu PM !".
bool UsunPMZestawienia(const AppState& stan, const WierszZestawieniaMM& wiersz, Dialogs& dialogs);

int DrukujZestawieniePM(const AppState& stan, const ZestawieniePM& z, Uslugi& uslugi);
