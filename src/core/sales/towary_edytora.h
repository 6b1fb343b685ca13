#pragma once
// The goods grid of the invoice editor (MSFlexGrid11): the goods of one of the firm's two goods files, from
// which goods are added to a saved invoice. Its rows are the goods list's rows (WierszTowaru) shown in 22
// columns of their own, in one of four styles:
//   - the opening of the editor (RodzajWiersza::Wczytanie): prices rounded with ZaokraglijKwote, stock and
//     gross price in "######0.00", goods reserved by an order ("Zam" remark) red on blue;
//   - the choice of a source, "Towary" or "Pozostałe" (RodzajWiersza::Przelaczenie): prices rounded by the
//     two-decimal pattern, stock and gross price as stored, goods selling below their gross purchase price
//     marked in the margin and purchase price cells;
//   - the group filter and the purchase invoice filter (RodzajWiersza::Filtr): prices rounded with
//     ZaokraglijKwote and shown in their shortest form, no marks.
// Column 0 is always the record's own Nr, so that adding finds its record whatever the grid shows. Nothing
// here writes a file.
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

namespace KolumnaTowaruEdytora {
constexpr int NrKol = 0, Nazwa = 1, Ilosc = 2, NettoSpr = 3, Vat = 4, BruttoS = 5, Marza = 6, BruttoZak = 7,
              JMiar = 8, DataZakup = 9, GrTowarow = 10, KodTow = 11, IlSprz = 12, PKWiU = 13, ODS = 14,
              NrPozFAK = 15, NrFaktury = 16, NrKatalog = 17, Uwagi = 18, Zapas = 19, Kontrahent = 20, NettoZak = 21;
constexpr int Liczba = 22;
}  // namespace KolumnaTowaruEdytora

// Header texts of the 22 columns, with their blanks, and their widths in twips (0: the grid's default).
const QStringList& NaglowkiTowarowEdytora();
int SzerokoscKolumnyTowaruEdytora(int kolumna);

// The row of one goods record in a style: its prices worked out from the record alone.
WierszTowaru DodajWierszTowaru(Towar rekord, RodzajWiersza styl);
// The text of a cell of the editor's goods grid: what the grid changed (the stock after a line change) or
// else the row's own.
QString KomorkaTowaruEdytora(const WierszTowaru& wiersz, int kolumna);
// Column 19: the gross price and the name, so that sorting its text sorts by price, then name. The opening
// and the sources write the price with "######00000.00" and the name's first 10 characters; the filters with
// "####0000.00" and the name padded or cut to exactly 10.
QString KluczCenyTowaru(const WierszTowaru& wiersz);

// The rows of a goods file's bytes that `wybierz` accepts (every record when it is empty), in file order,
// in one style. A record cut short by the end of the file ends the rows there with error 62 at step 2.
using WyborTowaru = std::function<bool(const Towar&)>;
ListaTowarow WypelnijSiatkeTowarow(QByteArray bajty, RodzajWiersza styl, const WyborTowaru& wybierz = {},
                                   const PostepWczytania& postep = {});

// "&Tylko grupa": every record when the combo text is the general group (GrupaOgolna); otherwise the records
// whose group begins with the group name of the text (its first 13 characters without the blanks after
// them), letters compared in capitals.
WyborTowaru TowaryGrupy(const QString& tekstGrupy);
// "Tylko &Faktura": the records whose purchase invoice number contains the text, letter case ignored; an
// empty text takes every record.
WyborTowaru TowaryFakturyZakupu(const QString& tekst);

// Sorts by the name (column 1) or by the price key (column 19), as text with exact character comparison.
void SortujTowaryEdytora(std::vector<WierszTowaru>& wiersze, bool wgNazwy);

// ---- the fillings from the window

// What a filling gives the grid: the rows, and the columns shown bold and red (their header cell too).
struct SiatkaTowarowEdytora {
    ListaTowarow lista;
    std::vector<int> wyroznione;
    bool pelna = false;  // read to the end of the file without an error
};

// The opening: every record of Towary.dta, columns 2 and 5 bold red; WartoscDlaKorekty takes the number of
// records read. A failure is thrown to the opening, which stops there.
SiatkaTowarowEdytora SiatkaTowarowOtwarcia(AppState& stan, const PostepWczytania& postep = {});
// "Towary" and "Pozostałe": every record of the source's file. LbMagazyn shows `SymbolMagazynu` or "P";
// "Pozostałe" sets TrybWyboru 5. A file that cannot be read is reported as the group filter reports it.
SiatkaTowarowEdytora WybierzZrodloTowarow(AppState& stan, PlikTowarowy zrodlo, Dialogs& dialogs);
QString MagazynZrodla(const AppState& stan, PlikTowarowy zrodlo);
// The two filters read the file of the chosen source, the file that adding changes. The group filter
// reports a failure in "Popraw dane ! Błąd nr  53 w lini 2 ..." and keeps the rows read before it; the
// purchase invoice filter ends without a message.
SiatkaTowarowEdytora TylkoGrupa(AppState& stan, PlikTowarowy zrodlo, const QString& tekstGrupy, Dialogs& dialogs);
SiatkaTowarowEdytora TylkoFaktura(AppState& stan, PlikTowarowy zrodlo, const QString& tekst, Dialogs& dialogs);

// The three searches: the box's text is upper-cased in place; an empty box shows the search's message and
// gives nothing; otherwise the rows whose name (column 1) or goods code (column 17) contains the text, in
// order, with no message when there are none.
enum class SzukanieTowaru { WgSlowa, WgKodu, WgKoduZPolaKodu };
std::optional<std::vector<int>> SzukajTowaru(const std::vector<WierszTowaru>& wiersze, SzukanieTowaru rodzaj,
                                             QString& tekst, Dialogs& dialogs);
