#pragma once
// The open-document guard: while one stock-changing editor is open, eight main-menu entries and the click
// of the sales invoice register refuse to open a window that would change the same stock, with a critical
// message naming the open document.
#include "core/common/app_state.h"
#include "core/ports/dialogs.h"

#include <optional>

// The guarded main-menu entries, one row of the refusal table each.
enum class WierszStrazy {
    WyborTowaru,         // "&Wybór towaru" -> frmTowary
    OperacjeMagazynowe,  // "&Operacje magazynowe" -> frmBazowe
    ZakupyFakturowe,     // "&Zakupy fakturowe" -> frmKontrahenci
    Kontrahenci,         // "&Kontrahenci" -> frmKontrahenci
    Klienci,             // "&Klienci" -> frmKlienci
    WykonanieWz,         // "&Wykonanie Wz lub Pro Forma" -> frmKlienci
    PrzesuniecieMM,      // "&Przesuniecie MM" -> frmMM
    PrzyjeciePM,         // "Przyjęcie &magazynowe PM" -> frmPM
    FakturaZZestawienia, // a click in the sales invoice register -> frmKorektaRachunku, frmKorektaFakturySprzedazy
    ZapisanaKorekta,     // the saved line correction window frmKorektaFakturySprzedazy, as it loads
    ZestawienieZakupow,  // a click in the purchase register (a purchase invoice open in the editor passes)
    FakturaZakupuOtwarta,  // the purchase register handing over or deleting an invoice while the editor is open
};

struct KomunikatOdmowy {
    QString tytul;
    QString tekst;
    bool operator==(const KomunikatOdmowy&) const = default;
};

// The message an entry shows in the given mode, or nothing when its window may open.
std::optional<KomunikatOdmowy> KomunikatOdmowyDla(WierszStrazy wiersz, StanDokumentu stan);

// Reads OtwartyDokument; when the entry is refused, shows the message (critical icon, OK only) and
// answers true. Nothing else changes either way.
bool OdmowaOtwarcia(WierszStrazy wiersz, const AppState& stan, Dialogs& dialogs);
