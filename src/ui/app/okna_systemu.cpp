#include "ui/app/okna_systemu.h"

#include "ui/app/frm_splash.h"
#include "ui/app/rejestr_okien.h"
#include "ui/goods/frm_towary.h"

void ZarejestrujOkna(RejestrOkien& okna, AppState& stan, Uslugi& uslugi) {
    okna.dodaj(QStringLiteral("frmSplash"), [&] { return new frmSplash(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmTowary"), [&] { return new frmTowary(stan, uslugi); });
}
