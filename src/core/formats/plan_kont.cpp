/*
 * Locates and reads the charts of accounts and their register, and picks the active chart from the
 * register's lines.
 */
#include "core/formats/plan_kont.h"

// A field added to or left out of TORVAN_POLA would shift all later fields of a file, so a changed
// count stops the build.
static_assert(LiczbaPol<KontoPlanu>() == 20);
static_assert(LiczbaPol<PozycjaZbioruPlanow>() == 8);

Sciezka PlikZbioruPlanow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"FK\\ZbiorPlanow.txt"); }

std::optional<Sciezka> PlikPlanuKont(const QString& katalogFirmy, const QString& skrot) {
    const QString s = skrot.trimmed();
    if (!NazwaBezpieczna(s)) return std::nullopt;
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("FK\\") + s + QStringLiteral(".txt"));
}

OdczytZbioru<KontoPlanu> CzytajPlanKont(QByteArray dane) { return CzytajZbior<KontoPlanu>(std::move(dane), 120); }

OdczytZbioru<PozycjaZbioruPlanow> CzytajZbiorPlanow(QByteArray dane) {
    return CzytajZbior<PozycjaZbioruPlanow>(std::move(dane), 60);
}

std::optional<QString> AktywnyPlanKont(const std::vector<PozycjaZbioruPlanow>& zbior) {
    // The first match wins, so a second line marked "1" is ignored.
    for (const auto& p : zbior)
        if (p.Aktywnosc.tekst().trimmed() == u"1") return p.SkrotPlanu.tekst().trimmed();
    return std::nullopt;
}
