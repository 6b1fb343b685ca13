/*
 * Registers the five report windows under their names, each with a factory that creates the window
 * when the registry calls for it.
 */
#include "ui/reports/okna_raportow.h"

#include "ui/app/rejestr_okien.h"
#include "ui/reports/frm_inne.h"
#include "ui/reports/frm_porownanie_lat.h"
#include "ui/reports/frm_raport_miesieczny.h"
#include "ui/reports/frm_raport_roku.h"
#include "ui/reports/frm_raporty_sz.h"

void ZarejestrujOknaRaportow(RejestrOkien& okna, AppState& stan, Uslugi& uslugi) {
    // Goes through the registry by name, so the two forms that receive it stay independent of
    // frmRaportRoku.
    const auto roczny = [&okna] { okna.otworz(QStringLiteral("frmRaportRoku")); };
    okna.dodaj(QStringLiteral("frmRaportRoku"), [&] { return new frmRaportRoku(stan, uslugi); });
    // roczny is captured by copy because it is a local that ends with this function. The other
    // captures refer to the caller's objects, which must outlive the registered factories.
    okna.dodaj(QStringLiteral("frmPorownanieLat"), [&, roczny] { return new frmPorownanieLat(stan, uslugi, roczny); });
    okna.dodaj(QStringLiteral("frmRaportMiesieczny"), [&, roczny] { return new frmRaportMiesieczny(stan, uslugi, roczny); });
    okna.dodaj(QStringLiteral("frmInne"), [&] { return new frmInne(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmRaportySZ"), [&] { return new frmRaportySZ(stan, uslugi); });
}
