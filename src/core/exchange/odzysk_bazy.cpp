/*
 * Lists the goods-file copies in the firm's Kopie folder and puts a chosen one in place of the
 * goods file. The recovery asks for consent, then tests the name, the copy's presence and whether
 * the goods file is busy, and writes last, so a refusal at any of these points leaves the goods
 * file as it was. The listing and the recovery take their folder from one helper, so a listed name
 * resolves to the same place.
 */
#include "core/exchange/odzysk_bazy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/exchange/archiwa.h"
#include "core/formats/sciezka.h"
#include "core/goods/pliki_towarowe.h"

namespace {

void Informacja(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Informacja); }

// One plain name of a file in Kopie ending ".arh" in any case.
bool NazwaKopiiPoprawna(const QString& nazwa) {
    return NazwaBezpieczna(nazwa) && nazwa.endsWith(QStringLiteral(".arh"), Qt::CaseInsensitive);
}

}  // namespace

QString FolderKopiiTowarow(const AppState& stan) { return ZnajdzSciezke(KatalogFirmy(stan), u"Kopie").pelna(); }

QStringList KopieTowarow(const AppState& stan) {
    return PlikiWedlugWzorcow(FolderKopiiTowarow(stan), {QStringLiteral("*.arh")});
}

bool OdzyskajPlikTowarowy(const AppState& stan, const QString& wybranyPlik, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana) {
    if (dialogs.Komunikat(QStringLiteral("Uwaga odzyskanie pliku usunie aktualny plik Towary.dta i zamieni wskazane "
                                         "arhiwum na Plik Towary.dta zmiana nieodwracalna!"),
                          Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Zmiany nieodwracalne (kontakt z  autorem programu)!")) != Odpowiedz::Tak)
        return false;
    if (wybranyPlik.isEmpty()) {
        Informacja(dialogs, QStringLiteral("Nie wybrano pliku do odtworzenia !"));
        return false;
    }
    // Runs before the name becomes part of a path, so a refused name never reaches the disk.
    if (!NazwaKopiiPoprawna(wybranyPlik)) {
        dialogs.Komunikat(QStringLiteral("Plik ") + wybranyPlik +
                              QStringLiteral(" nie jest kopią bazy towarowej z folderu Kopie (*.arh) - plik "
                                             "Towary.dta nie zmieniony !"),
                          Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    try {
        const Sciezka kopia = ZnajdzSciezke(FolderKopiiTowarow(stan), wybranyPlik);
        if (!kopia.istniejePlik()) {
            dialogs.Komunikat(QStringLiteral("Brak pliku ") + kopia.pelna() +
                                  QStringLiteral(" - plik Towary.dta nie zmieniony !"),
                              Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        // The whole copy is in memory before the target is touched; a failed read goes to the
        // catch with the goods file unchanged.
        const QByteArray bajty = CzytajPlik(kopia);
        const Sciezka towary = ZnajdzSciezkeTworzac(KatalogFirmy(stan), NazwaPlikuTowarowego(PlikTowarowy::Towary));
        if (PlikZajety(towary.pelna(), dialogs)) return false;
        ZapisPrzezPlikTymczasowy(towary, NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Edycja),
                                 bajty, przedZamiana);
    } catch (const Blad& b) {
        // Only a Blad becomes a message and false; any other exception passes on to the caller.
        PokazBlad(dialogs, b, 3, BladTowarow());
        return false;
    }
    Informacja(dialogs, QStringLiteral("Plik Towary.dta został odtworzony"));
    return true;
}
