/*
 * Binds the archive and ZKW import entries of the menu to closures over the program state and
 * services; an archive or import starts only when its entry is run.
 */
#include "ui/app/polecenia_plikow.h"

#include "core/exchange/archiwa.h"
#include "core/exchange/migracja_zkw.h"
#include "ui/common/frm_copy.h"

void DodajPoleceniaPlikowFirmy(std::map<QString, std::function<void()>>& p, AppState& stan, Uslugi& uslugi) {
    // The inner closure is kept in the table after this call returns, so r is captured by value;
    // stan and uslugi are references and must outlive the table.
    const auto archiwum = [&stan, &uslugi](RodzajArchiwum r) {
        return [&stan, &uslugi, r] { ArchiwizujRok(stan, r, uslugi.dialogs, PostepArchiwumOkien()); };
    };
    p[QStringLiteral("archFaktur")] = archiwum(RodzajArchiwum::FakturyZakupu);
    p[QStringLiteral("ArChRachunkow")] = archiwum(RodzajArchiwum::RachunkiSprzedazy);
    p[QStringLiteral("mnuUtargi")] = archiwum(RodzajArchiwum::Utargi);
    p[QStringLiteral("mnuParagony")] = archiwum(RodzajArchiwum::Paragony);
    p[QStringLiteral("mnuAPelna")] = [&stan, &uslugi] {
        ArchiwizacjaCalkowita(stan, uslugi.dialogs, PostepArchiwumOkien());
    };
    p[QStringLiteral("mnuMigracjazZKW")] = [&stan, &uslugi] { MigrujZZkw(stan, MigracjaZkw::Klienci, uslugi.dialogs); };
    p[QStringLiteral("mnuMigracjaKontrahentow")] = [&stan, &uslugi] {
        MigrujZZkw(stan, MigracjaZkw::Kontrahenci, uslugi.dialogs);
    };
}
