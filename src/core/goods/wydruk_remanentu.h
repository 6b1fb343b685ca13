#pragma once
// The stock printout of the goods list: the rows the list shows, one ruled line per row with a quantity,
// priced by the chosen basis, with page headers, the total and the signature line.
#include "core/goods/lista_towarow.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"

struct AppState;

enum class PodstawaCeny {
    NettoZakupu,      // "Netto zakup" chosen
    BruttoSprzedazy,  // "Brutto sprzedazy" chosen
    BruttoZakupu,     // neither: the net purchase price with the row's VAT
};

struct ZamowienieRemanentu {
    PodstawaCeny podstawa = PodstawaCeny::BruttoZakupu;
    QString grupa;       // text of the group combo, printed in every page header
    QString dodatkowa;   // text of the extra-column combo
};

// The texts of the extra-column combo, in their order, and its starting text.
const QStringList& PozycjeDodatkowejKolumny();
QString PoczatekDodatkowejKolumny();

// Asks for the basis and the printer, then prints. False when nothing was printed (cancelled, or
// stopped by an error, which has been shown).
bool DrukujRemanent(const std::vector<WierszTowaru>& wiersze, const ZamowienieRemanentu& zamowienie, AppState& stan,
                    Dialogs& dialogs, Printer& drukarka);
// " Bład nr 482 w linii 3", titled with the program's name: the printout stopped.
WzorBledu BladWydrukuRemanentu();
