#include "core/parties/obsluga_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"

#include <memory>

namespace {

// Steps of the failure messages: reading the file, writing it anew.
constexpr int kKrokOdczytu = 1;
constexpr int kKrokZapisu = 2;

// The file's hold, taken for the read and kept until the rewrite is done: a change another workstation makes
// meanwhile waits for the rewrite instead of being lost in it.
using BlokadaKontrahentow = std::shared_ptr<std::unique_ptr<BlokadaZapisu>>;

// The whole file, or nothing after telling the user why it cannot be rewritten.
std::optional<std::vector<Kontrahent>> CzytajDoPrzepisania(const AppState& stan, Dialogs& dialogs,
                                                           const BlokadaKontrahentow& blokada) {
    try {
        *blokada = std::make_unique<BlokadaZapisu>(PlikKontrahentow(stan));
        OdczytKontrahentow odczyt = CzytajKontrahentow((*blokada)->czytaj());
        if (!odczyt.caly()) {
            blokada->reset();
            KomunikatZbioruNiepelnego(dialogs, odczyt.rekordPrzerwania);
            return std::nullopt;
        }
        return std::move(odczyt.rekordy);
    } catch (const Blad& b) {
        blokada->reset();
        PokazBlad(dialogs, b, kKrokOdczytu, BladKontrahentow());
        return std::nullopt;
    }
}

bool Przepisz(Dialogs& dialogs, PrzepisanieKontrahentow rodzaj, std::vector<Kontrahent> kontrahenci,
              const PunktPrzepisania& przedZamiana, const BlokadaKontrahentow& blokada) {
    PrzenumerujKontrahentow(kontrahenci);
    try {
        PrzepiszKontrahentow(**blokada, rodzaj, kontrahenci, przedZamiana);
    } catch (const Blad& b) {
        blokada->reset();
        PokazBlad(dialogs, b, kKrokZapisu, BladKontrahentow());
        return false;
    }
    blokada->reset();
    return true;
}

ZbiorPartnerow<Kontrahent> Zbior(AppState& stan, Dialogs& dialogs, PrzepisanieKontrahentow rodzaj,
                                 const PunktPrzepisania& przedZamiana) {
    auto blokada = std::make_shared<std::unique_ptr<BlokadaZapisu>>();
    return {[&stan, &dialogs, blokada] { return CzytajDoPrzepisania(stan, dialogs, blokada); },
            [&dialogs, rodzaj, &przedZamiana, blokada](std::vector<Kontrahent> k) {
                return Przepisz(dialogs, rodzaj, std::move(k), przedZamiana, blokada);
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
    const auto blokada = std::make_shared<std::unique_ptr<BlokadaZapisu>>();
    std::optional<std::vector<Kontrahent>> rekordy = CzytajDoPrzepisania(stan, dialogs, blokada);
    if (!rekordy) return false;
    const std::size_t pozycja = static_cast<std::size_t>(wybrany - 1);
    if (pozycja >= rekordy->size() || (*rekordy)[pozycja].Nazwa.tekst() != wiersz.Nazwa.tekst() ||
        (*rekordy)[pozycja].Nip.tekst() != wiersz.Nip.tekst()) {
        KomunikatBrakuKontrahenta(dialogs, nieUsunieto);
        return false;
    }
    rekordy->erase(rekordy->begin() + static_cast<std::ptrdiff_t>(pozycja));
    if (!Przepisz(dialogs, PrzepisanieKontrahentow::Usuniecie, std::move(*rekordy), przedZamiana, blokada)) return false;
    dialogs.Komunikat(QStringLiteral("Rekord usuniety !"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

bool UsunPodwojneKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    return UsunPodwojnePartnerow(dialogs, Zbior(stan, dialogs, PrzepisanieKontrahentow::UsunieciePodwojnych, przedZamiana),
                                 {QStringLiteral("Wybierz wg. Nazwa= lub NIP=7"), KolumnaKontrahenta::Ostatnia, false});
}
