/*
 * Turns the 78-item record into file bytes and back without judging what the items say, and names
 * the files of the Pit5 folder.
 */
#include "core/documents/deklaracja_pit5.h"

std::optional<RekordPIT5> CzytajRekordPIT5(QByteArray bajty) {
    RekordPIT5 r;
    if (!CzytajPozycjeStale(std::move(bajty), r.pozycje.data(), r.pozycje.size())) return std::nullopt;
    return r;
}

QByteArray ZapiszRekordPIT5(const RekordPIT5& r) {
    QByteArray tresc;
    ZapiszPozycje(tresc, std::vector<Item>(r.pozycje.begin(), r.pozycje.end()), Ksztalt::PozycjaNaWiersz);
    return tresc;
}

PlikiPIT5 PlikiPIT5Firmy(const QString& katalogFirmy, const QString& skrotFirmy, const OkresMiesiaca& okres) {
    PlikiPIT5 p;
    p.danePodatnika = ZnajdzSciezke(katalogFirmy, QStringLiteral("Pit5\\") + skrotFirmy + QStringLiteral(".dta"));
    p.deklaracja = ZnajdzSciezke(katalogFirmy, QStringLiteral("Pit5\\") + skrotFirmy + okres.mmrrrr() + QStringLiteral(".dta"));
    p.wplaty = ZnajdzSciezke(katalogFirmy, QStringLiteral("Pit5\\wplaty") + skrotFirmy + okres.rrrr() + QStringLiteral(".dta"));
    // A bare name, unlike the three paths above. For firm ABC and May 2025 they end in ABC.dta,
    // ABC052025.dta and wplatyABC2025.dta, and this is wplatyTABC2025.dta.
    p.nazwaTymczasowaWplat = QStringLiteral("wplatyT") + skrotFirmy + okres.rrrr() + QStringLiteral(".dta");
    return p;
}
