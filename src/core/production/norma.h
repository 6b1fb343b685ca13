#pragma once
// The norm card window of one product: the rows of its cards in normy\normy.dta, the cell edits with the
// row's time and value and the card's totals, the save of the card with the product's line of the month's
// list in one unit, and the card's printout. The window is bound at its load to one product and the month
// of the list it came from; its save and printout use them.
#include "core/formats/plik_danych.h"
#include "core/production/produkcja.h"
#include "core/records/karta_normy.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

using WierszNormy = std::array<QString, 8>;  // the grid's columns 0 to 7

const QStringList& NaglowkiNormy();
int SzerokoscKolumnyNormy(int kolumna);

struct ModelNormy {
    WyrobNormy wyrob;
    QString caption, Label4;
    std::vector<WierszNormy> wiersze;  // grid rows 1 to n
    QString txtIloscPozycjiNormy;
    QString lbRazemNorma, lbRazemWartosc, lbIloscOperacji;
    bool wyroznione = false;   // columns 2 and 5 bold and red, once a card's rows are shown
    std::vector<int> karty;    // the positions in the norm file of the cards the load showed
    bool plikNiepelny = false; // the norm file did not read whole: nothing is written to it
};

// The load: the product's cards found without regard to case, each padded to the planned rows; without a card
// the offer of a new one, appended with the rows the user gives.
ModelNormy OtworzNorme(const AppState& stan, Dialogs& dialogs, const WyrobNormy& wyrob);

// The three totals worked out over the grid by the load's rule: the rows with a quantity.
void PrzeliczSumyNormy(ModelNormy& model);

// A click on cell (r, c): the cell asked for and the row's time and value with the totals worked out again.
// True when the grid changed.
bool EdytujKomorkeNormy(ModelNormy& model, Dialogs& dialogs, int r, int c);

// "&Zapisz Zmiany": the card as shown written over the cards the load showed, with the product's line of the
// month's list, in one save. What it changed in the list, or nothing when nothing was saved.
std::optional<ZapisanaNorma> ZapiszNorme(const AppState& stan, Dialogs& dialogs, ModelNormy& model,
                                         const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Drukuj kartę": the card as shown. False when nothing was printed.
bool DrukujKarteNormy(AppState& stan, const Uslugi& uslugi, const ModelNormy& model);

// "&Rozliczenie ogólne elementu": the component typed or picked; nothing, after the message, when none is.
std::optional<QString> SkladnikRozliczenia(Dialogs& dialogs, const QString& cmbSurowiec);
