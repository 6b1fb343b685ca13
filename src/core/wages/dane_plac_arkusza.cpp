/*
 * Fills the payments sheet from the month's payroll cards: it takes the month from the sheet,
 * reads the cards, works out the net pay from the gross and swaps the new rows in. The rows are
 * gathered aside and put into the sheet after the last record has passed, so a refusal halfway
 * does not leave a mixture of old and new rows.
 */
#include "core/wages/dane_plac_arkusza.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"
#include "core/wages/karty_plac.h"

#include <cmath>

namespace K = KolumnaWynagrodzen;

bool PobierzDanePlacDoArkusza(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs) {
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return false;
    const auto karty = CzytajKartyMiesiaca(stan.parametry.SciezkaPlac, stan.firma.SkrotFirmy,
                                           OkresMiesiaca{okres->miesiac, okres->rok}, dialogs);
    if (!karty) return false;
    std::vector<WierszWynagrodzen> wiersze;
    for (const KartaMiesiaca& karta : *karty) {
        for (const WpisKartyPracownika& wpis : karta.wpisy) {
            // An item 150 that is not a whole number gives nothing, which does not equal 2, so
            // such a record still gets its row.
            if (WpisWlasciciela(wpis) || CalkowitaKarty(wpis[150]) == 2) continue;
            const auto brutto = KwotaKarty(wpis[6]);
            // An empty gross counts as 0 and passes. The limit is tested before the amount is
            // turned into whole grosze.
            if (!brutto || std::fabs(*brutto) > NajwiekszaKwota) {
                dialogs.Komunikat(QStringLiteral(" Płaca brutto \"%1\" w kartotece %2 nie jest liczbą - dane nie "
                                                 "zostały pobrane !")
                                      .arg(wpis[6].tekst(), karta.plik),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Pobieranie danych z Płac"));
                return false;
            }
            const std::int64_t gb = GroszeKwoty(*brutto);
            // The net is 0.717 of the gross already rounded to grosze: a gross of 1000.00 is gb
            // 100000, which gives 717.00 and so gn 71700.
            const std::int64_t gn = GroszeKwoty(0.717 * static_cast<double>(gb) / 100.0);
            WierszWynagrodzen w;
            w[K::Lp] = QString::number(wiersze.size() + 1);
            w[K::Nazwisko] = wpis[2].tekst();
            w[K::Imie] = wpis[3].tekst();
            w[K::PlacaBrutto] = wpis[6].tekst();
            w[K::PlacaNetto] = TekstGroszyArkusza(gn);
            w[K::ProwizjaBrutto] = QStringLiteral("0");
            w[K::ProwizjaNetto] = QStringLiteral("0");
            w[K::WyplataBrutto] = TekstGroszyArkusza(gb);
            w[K::WyplataNetto] = TekstGroszyArkusza(gn);
            w.konto = wpis[36].tekst();
            wiersze.push_back(std::move(w));
        }
    }
    a.wiersze = std::move(wiersze);
    a.wiersz = 0;
    a.WidokRoczny = 0;
    a.Frame2 = a.Frame2Miesiaca;
    a.plikNiepelny.clear();  // the grid no longer shows the rows of a month file
    return true;
}
