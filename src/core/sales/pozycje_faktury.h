#pragma once
// The lines of the goods invoice as the window holds them: the 20 text cells of each line of the lines
// grid and the totals shown under it. Lines are added from the goods list, corrected cell by cell,
// removed and recomputed here; nothing is written to a file until the invoice is saved.
//
// Every amount is rounded to grosze by ZaokraglijKwote and held in double precision, so that a line or a
// total of millions keeps every grosz; the totals are added up as whole grosze (SumaKwot).
#include "core/common/zaokraglenia.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
struct WierszTowaru;

namespace KolumnaPozycji {
constexpr int NrKol = 0, Nazwa = 1, CenaNetto = 2, Ilosc = 3, WartNetto = 4, Vat = 5, WartBrutto = 6, JMiary = 7,
              CNettoZak = 8, Marza = 9, CBrSprzed = 10, DataZakupu = 11, KodTowaru = 12, PKWiU = 13, DataSprzed = 14,
              NrFaktZakupu = 15, NrKatalogowy = 16, Dostawca = 17, NrTowaru = 18, GrTowaru = 19;
constexpr int Liczba = 20;
}  // namespace KolumnaPozycji

using WierszPozycji = std::array<QString, KolumnaPozycji::Liczba>;

// The net and gross totals of lines: each line's WartNetto and WartBrutto as written, added up in grosze.
struct SumyPozycji {
    SumaKwot netto, brutto;
};
SumyPozycji SumujPozycje(const std::vector<WierszPozycji>& pozycje);

// Header texts of the 20 columns of the lines grid and their widths in twips.
const QStringList& NaglowkiPozycji();
int SzerokoscKolumnyPozycji(int kolumna);

// The lines and the labels and boxes the line operations read and write.
struct PozycjeNaEkranie {
    std::vector<WierszPozycji> pozycje;  // rows 1, 2 ... of the grid
    QString lbNetto, lbVAT, LbWartoscBrSprz, lbPozostajeDoSplaty, Label33;
    QString txtRabaTS;         // the discount in per cent
    QString txtZadatek;        // the part already paid
    QString txtDataSprzedazy;  // the sale date a new line carries
};

// A quantity shown in the goods list moved by a line change: every list row whose number text contains
// `nrTowaru` (a line of goods "2" also moves "12" and "20") gets `zmiana` added.
struct ZmianaIlosciNaLiscie {
    QString nrTowaru;
    double zmiana = 0;
};
// Applies it to the rows; gives the rows changed.
std::vector<int> ZmienIlosciNaLiscie(std::vector<WierszTowaru>& wiersze, const ZmianaIlosciNaLiscie& zmiana);

// ---- the goods list's click

struct KlikListyTowarow {
    QStringList komorki;  // the 21 cells of the clicked goods row
    int wiersz = 0;       // the grid row (1 for the first goods row), as the prompts name it
    int kolumna = 0;      // the clicked column; Enter counts as the quantity column
};
struct WynikKlikuListy {
    bool dodano = false;                          // a line was appended
    std::vector<std::pair<int, QString>> komorki; // cells of the goods row changed (quantity, price, margin)
    bool doKonca = false;                         // not ended early: the window's finishing steps run
};
// The quantity column asks for the quantity sold and appends a line (lowering the quantity shown in the
// list); the gross price column asks for a new price of the goods row for this invoice; any other column
// does neither.
WynikKlikuListy KliknijListeTowarow(AppState& stan, PozycjeNaEkranie& f, const KlikListyTowarow& klik, Dialogs& dialogs);

// ---- the lines grid's click and the removal

struct WynikKlikuPozycji {
    bool odswiezono = false;  // the totals were refreshed (the click was not ended early)
    std::optional<ZmianaIlosciNaLiscie> lista;
};
// Corrects the column of line `wiersz` (1 for the first line) that has a correction, then refreshes the
// totals from every line. A `wiersz` of 0 (no line clicked) only refreshes the totals.
WynikKlikuPozycji KliknijPozycje(AppState& stan, PozycjeNaEkranie& f, int wiersz, int kolumna, Dialogs& dialogs);

// The totals, the amount left to pay and the amount in words worked out from every line.
void OdswiezSumy(const AppState& stan, PozycjeNaEkranie& f);

// Removes line `wiersz` and lowers the three totals by it; refused when the invoice has one line or
// none. Nothing when `wiersz` names no line (no line has been chosen in this window).
std::optional<ZmianaIlosciNaLiscie> UsunPozycje(PozycjeNaEkranie& f, int wiersz, Dialogs& dialogs);

// ---- the whole-invoice recalculations

// Every line again from its net price, and the totals and the amount in words.
void PrzeliczWgCenNetto(const AppState& stan, PozycjeNaEkranie& f);
// Every line again from its gross price; a line with a net price and no gross price stops the run with
// "Brak wpisanej ceny towaru  =", a price that is not a number stops it silently; the totals are then
// left as they were.
void PrzeliczWgWartosciBrutto(const AppState& stan, PozycjeNaEkranie& f, Dialogs& dialogs);

// ---- rates and readings shared with the window

// The rate number of a VAT text for a new line and the recalculations: 0 for "np" and "zw" in any case,
// for "0" and for an empty text; otherwise the number at its start, a decimal comma ending it.
double StawkaPozycji(const QString& vat);
// "Słownie; " and the words of the absolute value of the amount.
QString SlownieKwoty(const AppState& stan, double kwota);
