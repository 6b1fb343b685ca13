/*
 * Builds the goods group choices and moves matching grid rows to a chosen group, by handing a rule
 * for one row to the shared grid writer.
 */
#include "core/exchange/przenoszenie_grup.h"

#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"

QStringList PozycjeGrupDoPrzeniesienia(const AppState& stan) {
    QStringList nazwy, kody, pozycje;
    WczytajGrupyTowarowe(stan, nazwy, kody);
    // A 13-character name with no code at its index stays alone, so a code list shorter than the
    // names is not read past its end.
    for (qsizetype i = 0; i < nazwy.size(); ++i)
        pozycje << (nazwy[i].size() == 13 && i < kody.size() ? nazwy[i] + kody[i] : nazwy[i]);
    return pozycje;
}

bool PrzeniesDoGrupy(AppState& stan, SiatkaBazowa& siatka, const QString& grupa, const QString& ciagZnakow,
                     Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    // An empty text is refused because every name contains it, and the whole grid would change
    // group.
    if (ciagZnakow.isEmpty() || grupa.left(6) == QStringLiteral("OGOLNA")) return false;
    const QString szukany = ciagZnakow.toUpper();
    FormyZapisuSiatki formy;
    formy.vatPozostalychZero = false;
    formy.grupa = [&](const WierszBazowy& w) -> std::optional<Item> {
        if (!w.rekord.Nazwa.tekst().toUpper().contains(szukany)) return std::nullopt;
        return Item::Tekst(grupa);
    };
    if (!ZapiszZmianySiatki(stan, siatka, dialogs, formy, punkt)) return false;
    if (siatka.liczbaWierszy() > 0) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
    return true;
}
