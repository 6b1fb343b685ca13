#pragma once
// "&Pokaż Fakturę" of the financial ledger window: the document a journal row came from. A sales row (its kind
// code begins "Pr", or its transaction kind is "SprzedFakt", which a reload keeps) names its invoice of the
// window's period by the five digits after the warehouse symbol; a purchase row (the code "Zk", or the path of
// a purchase invoice file in field 32, which the purchase pull writes) is looked up in the month's purchase
// register by its number. Any other cell or row opens nothing.
#include "core/formats/okres_miesiaca.h"
#include "core/ledger/dziennik_fk.h"

#include <QString>

struct AppState;

enum class OknoDokumentuFK { Zadne, FakturaSprzedazy, KorektaFakturySprzedazy, RejestrZakupow };

struct DokumentWpisuFK {
    OknoDokumentuFK okno = OknoDokumentuFK::Zadne;
    QString MagazynDokumentu;      // the first character of column 1, whatever the cell chosen
    QString PlikDokumentu;         // a sales row: "Fs<yy><mm><nnnnn>.dat"
    QString WybranaFakturaZakupu;  // a purchase row: its column 1
    QString komunikat;             // why nothing opens, when the user is to be told
};
inline constexpr QStringView TytulDokumentuFK = u" Sprawdź w Zestawieniu ";

// What the row `wiersz` of the journal of `okres` opens from its cell in column `kolumna`. A sales invoice of
// this installation's warehouse is read to tell a line correction (its own window) and a missing file (" Brak
// takiej faktury"); another warehouse's invoice is found and checked by the editor.
DokumentWpisuFK DokumentWpisuFKWiersza(const AppState& stan, const OkresMiesiaca& okres, const WierszDziennikaFK& wiersz,
                                       int kolumna);
