#pragma once
// The operations of the goods list window: opening it (the load of the goods file, the group list, the
// receipt counter, the editing access, the month-start stocktaking file), the switch between the goods
// files and the four filters. Messages go through Dialogs; the window shows what these return.
#include "core/common/app_state.h"
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

// The refusal of the open-document guard for a mode, or nullopt when the goods list may open.
struct Odmowa {
    QString tekst, tytul;
};
std::optional<Odmowa> OdmowaListyTowarow(StanDokumentu tryb);
// The same guard of "&Operacje bazowe".
std::optional<Odmowa> OdmowaOperacjiBazowych(StanDokumentu tryb);

struct WynikOtwarciaListy {
    bool odmowa = false;            // the guard refused: the window does not open
    ListaTowarow lista;
    QStringList grupy;
    std::optional<bool> podgladParagonu;  // set when the receipt counter was read
    std::optional<bool> edycja;           // set when the editing access was decided
    bool doKonca = false;           // the highlighting, totals and the rest of the load ran
    bool dopiszTowar = false;       // the goods file could not be found: open the add window
};

// Opening the goods list: guard, busy test, the load with its progress, the groups, the receipt counter,
// the editing access and, on the first day of a month, the stocktaking file.
WynikOtwarciaListy OtworzListeTowarow(AppState& stan, Dialogs& dialogs, const PostepWczytania& postep = {});

// The receipt-open flag of the counter file; a missing file is created with 11 empty items and a short
// one is written anew with the items read and the missing ones empty.
bool ParagonOczekuje(const QString& katalogFirmy);

// The placeholder record of a new bazy\Pozostale.dta.
Towar RekordZastepczyPozostalych();

// A list read anew (the switch between the goods files, a filter). `pelna` is false when an error ended
// the reading (its message has been shown); the list then holds the rows read before it.
struct WynikListy {
    ListaTowarow lista;
    bool pelna = false;
};

// The reload after a choice between the goods files. A missing Pozostale.dta is created with its
// placeholder record.
WynikListy PrzelaczPlikTowarowy(AppState& stan, PlikTowarowy plik, Dialogs& dialogs);

enum class RodzajFiltru { Grupa, Faktura, Kod, DataZakupu };

struct ZamowienieFiltru {
    RodzajFiltru rodzaj = RodzajFiltru::Grupa;
    PlikTowarowy plik = PlikTowarowy::Towary;  // the file shown (the group filter reads it)
    QString tekst;                             // the group combo's text
    QString od, doDaty;                        // the date boxes (filled with their defaults)
};

// A list of the file shown held in memory whole: its rows in file order and the bytes they were read from.
struct ListaWPamieci {
    QByteArray bajty;
    std::shared_ptr<const std::vector<WierszTowaru>> wiersze;
};

// The four filters. The date filter also ends, without a message, at a record cut short by the end of the
// file (the list is then not `pelna`). The group filter takes its rows from `wPamieci` when the file still holds
// the bytes that list was read from.
WynikListy FiltrujListeTowarow(AppState& stan, ZamowienieFiltru& zamowienie, Dialogs& dialogs,
                               const ListaWPamieci& wPamieci = {});
