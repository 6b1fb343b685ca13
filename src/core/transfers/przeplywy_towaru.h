#pragma once
// The flow of goods between two stocktakings: the stocktaking of the start date, the purchases and the taken
// PM receipts of the period, less its sales and its MM transfers out, give the stock that should stand on the
// end date; it is compared line by line with the stocktaking of the end date, and the shortages and
// surpluses are shown in the stocktaking window's grid with their value and kept in
// Remanenty\Wynik<DataListy>.RE1.
//
// Every document of the period counts once, whatever the period, the number of documents or of warehouses:
// the PM documents are those of the PM folder's lister for every month of the period, from every other
// warehouse of Magazyny.dat; the MM transfers out are every number of each month's range in that year's MM
// numbering table, found through the MM folder's index under the first warehouse of the list that has it; a
// document counts when its header date lies in the period.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/goods/remanenty.h"

#include <QString>

struct AppState;
class Dialogs;

// One line of every list and file of the computation.
struct PozycjaPrzeplywu {
    Item Nr;               // 1 the running number in its list
    Item Nazwa;            // 2 compared as exact text
    Item CenaNettoZakupu;  // 3 as found in the source, decimal comma
    Item Ilosc;            // 4 as found in the source, or a computed number
    Item DataZakupu;       // 5 as found in the source
    Item Opis;             // 6 the source marker or the difference label
    TORVAN_POLA(Nr, Nazwa, CenaNettoZakupu, Ilosc, DataZakupu, Opis)
};

// Where a line comes from.
namespace ZrodloPrzeplywu {
inline const QString Remanent1 = QStringLiteral("remanent1");
inline const QString Zakupy = QStringLiteral("zakupy");
inline const QString PrzyjeciePM = QStringLiteral("PrzyjeciePM");
inline const QString Utargi = QStringLiteral("z Utargów");
inline const QString PrzesuniecieMM = QStringLiteral("z przesuniecia MM");
}  // namespace ZrodloPrzeplywu

// What a result line shows.
namespace RoznicaPrzeplywu {
inline const QString SprzedazBZ = QStringLiteral("SprzedazBZ");
inline const QString Manko = QStringLiteral("Manko");
inline const QString Nawyzka = QStringLiteral("NawyżkaZ");
inline const QString MankoW1 = QStringLiteral("MankoW1");
inline const QString SuperataW1 = QStringLiteral("SuperataW1");
}  // namespace RoznicaPrzeplywu

// "&Przepływy towaru": the period of the window's two date boxes. Asks first; Cancel changes nothing on disk.
// On a normal end the grid holds the result, okno.wartoscGroszy its total, and only the result file is left
// of the working files. A missing start or end stocktaking, a damaged file or a quantity that is no number is
// named in a message, and the earlier result of the date stays as it was. False when no result was made.
bool WyliczPrzeplywy(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep = {},
                     const PunktPrzepisania& przedZamiana = {});
