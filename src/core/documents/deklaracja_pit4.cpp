/*
 * Turns the PIT-4 record into file bytes and back and finds its path, giving no record at all when
 * the bytes do not fit.
 */
#include "core/documents/deklaracja_pit4.h"

#include "core/common/liczby.h"

std::optional<DeklaracjaPIT4> CzytajDeklaracjePIT4(QByteArray bajty) {
    DeklaracjaPIT4 d;
    if (!CzytajPozycjeStale(std::move(bajty), d.pozycje.data(), d.pozycje.size())) return std::nullopt;
    const QString pierwsza = d[1].tekst().trimmed();
    // An empty item 1 passes as well, so a blank declaration can be loaded; a text such as "abc"
    // there is refused.
    if (!LiczbaCalkowita(pierwsza) && !pierwsza.isEmpty()) return std::nullopt;
    return d;
}

QByteArray ZapiszDeklaracjePIT4(const DeklaracjaPIT4& d) {
    QByteArray tresc;
    ZapiszPozycje(tresc, std::vector<Item>(d.pozycje.begin(), d.pozycje.end()), Ksztalt::PozycjaNaWiersz);
    return tresc;
}

Sciezka PlikDeklaracjiPIT4(const QString& katalogFirmy, const QString& skrotFirmy, const OkresMiesiaca& okres) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Pit4\\") + skrotFirmy + okres.mmrrrr() + QStringLiteral(".dta"));
}
