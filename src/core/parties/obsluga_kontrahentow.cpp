#include "core/parties/obsluga_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"

namespace {

// Steps of the failure messages: reading the file, writing it anew.
constexpr int kKrokOdczytu = 1;
constexpr int kKrokZapisu = 2;

// The whole file, or nothing after telling the user why it cannot be rewritten.
std::optional<std::vector<Kontrahent>> CzytajDoPrzepisania(const AppState& stan, Dialogs& dialogs) {
    try {
        OdczytKontrahentow odczyt = CzytajKontrahentow(PlikKontrahentow(stan));
        if (!odczyt.caly()) {
            KomunikatZbioruNiepelnego(dialogs, odczyt.rekordPrzerwania);
            return std::nullopt;
        }
        return std::move(odczyt.rekordy);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, kKrokOdczytu, BladKontrahentow());
        return std::nullopt;
    }
}

bool Przepisz(const AppState& stan, Dialogs& dialogs, PrzepisanieKontrahentow rodzaj,
              std::vector<Kontrahent> kontrahenci, const PunktPrzepisania& przedZamiana) {
    PrzenumerujKontrahentow(kontrahenci);
    try {
        PrzepiszKontrahentow(PlikKontrahentow(stan), rodzaj, kontrahenci, przedZamiana);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, kKrokZapisu, BladKontrahentow());
        return false;
    }
    return true;
}

ZbiorPartnerow<Kontrahent> Zbior(AppState& stan, Dialogs& dialogs, PrzepisanieKontrahentow rodzaj,
                                 const PunktPrzepisania& przedZamiana) {
    return {[&stan, &dialogs] { return CzytajDoPrzepisania(stan, dialogs); },
            [&stan, &dialogs, rodzaj, &przedZamiana](std::vector<Kontrahent> k) {
                return Przepisz(stan, dialogs, rodzaj, std::move(k), przedZamiana);
            }};
}

}  // namespace

bool SortujKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    return SortujPartnerow(dialogs, Zbior(stan, dialogs, PrzepisanieKontrahentow::Sortowanie, przedZamiana),
                           QStringLiteral("Sortowanie wg. Nazwy(Nazwiska) =Tak, Nie=Rezygnacja "));
}

bool UsunKontrahenta(AppState& stan, Dialogs& dialogs, int wybrany, const Kontrahent& wiersz,
                     const PunktPrzepisania& przedZamiana) {
    const QString nieUsunieto = QStringLiteral("rekord nie został usunięty !");
    if (wybrany == 0) {
        KomunikatBrakuKontrahenta(dialogs, nieUsunieto);
        return false;
    }
    stan.klient.WybranyWiersz = wybrany;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć wskazanego kontrahenta?"), Przyciski::TakNie,
                          Ikona::Informacja, QStringLiteral("Usuwanie rekordu kontrahenta")) != Odpowiedz::Tak)
        return false;
    std::optional<std::vector<Kontrahent>> rekordy = CzytajDoPrzepisania(stan, dialogs);
    if (!rekordy) return false;
    const std::size_t pozycja = static_cast<std::size_t>(wybrany - 1);
    if (pozycja >= rekordy->size() || (*rekordy)[pozycja].Nazwa.tekst() != wiersz.Nazwa.tekst() ||
        (*rekordy)[pozycja].Nip.tekst() != wiersz.Nip.tekst()) {
        KomunikatBrakuKontrahenta(dialogs, nieUsunieto);
        return false;
    }
    rekordy->erase(rekordy->begin() + static_cast<std::ptrdiff_t>(pozycja));
    if (!Przepisz(stan, dialogs, PrzepisanieKontrahentow::Usuniecie, std::move(*rekordy), przedZamiana)) return false;
    dialogs.Komunikat(QStringLiteral("Rekord usuniety !"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

bool UsunPodwojneKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    return UsunPodwojnePartnerow(dialogs, Zbior(stan, dialogs, PrzepisanieKontrahentow::UsunieciePodwojnych, przedZamiana),
                                 {QStringLiteral("Wybierz wg. Nazwa= lub NIP=7"), KolumnaKontrahenta::Ostatnia, false});
}
