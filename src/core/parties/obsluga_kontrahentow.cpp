#include "core/parties/obsluga_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"

#include <memory>
#include <tuple>
#include <vector>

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

// The bytes of items 2 to 29 of a record read from the file when they stand there one after another, each with
// the CR LF after it, as the writer puts them; empty otherwise.
QByteArrayView PozycjeOdDrugiejWMiejscu(const Kontrahent& k) {
    const char* const start = k.Nazwa.surowe().data();
    if (!start || !k.Nazwa.zPliku()) return {};
    const char* p = start;
    bool wMiejscu = true;
    int i = 0;
    std::apply(
        [&](const auto&... pole) {
            const auto dalej = [&](const Item& item) {
                if (++i == 1 || !wMiejscu) return;  // item 1 is written anew
                const QByteArrayView s = item.surowe();
                // A separator read from the file lies inside its bytes; past their end stands the terminating zero.
                wMiejscu = s.data() == p && p[s.size()] == '\r' && p[s.size() + 1] == '\n';
                p += s.size() + 2;
            };
            (dalej(pole), ...);
        },
        k.pola());
    return wMiejscu ? QByteArrayView(start, p - start) : QByteArrayView();
}

// The sort by name of the file held from its read to its rewrite: every record goes in with item 1 its new
// position and its other items as read; a record whose items 2 to 29 stand as the writer puts them goes in
// as one copy of their bytes.
bool SortujPlikKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    std::unique_ptr<BlokadaZapisu> blokada;
    QByteArray bajty;
    try {
        blokada = std::make_unique<BlokadaZapisu>(PlikKontrahentow(stan));
        bajty = blokada->czytaj();
    } catch (const Blad& b) {
        blokada.reset();
        PokazBlad(dialogs, b, kKrokOdczytu, BladKontrahentow());
        return false;
    }
    // The records as CzytajKontrahentow reads them, each looked at once.
    struct Miejsce {
        qsizetype start;
        QByteArrayView odDrugiej;
    };
    std::vector<QString> nazwy;
    std::vector<Miejsce> miejsca;
    PrzegladRekordow<Kontrahent> przeglad(std::move(bajty));
    nazwy.reserve(przeglad.miejsceNaRekordy(320));
    miejsca.reserve(przeglad.miejsceNaRekordy(320));
    int przerwany = 0;
    while (przeglad.nastepny()) {
        const Kontrahent& k = przeglad.rekord();
        if (!NumerKontrahentaPoprawny(k.Nr)) {
            przerwany = przeglad.numer();
            break;
        }
        nazwy.push_back(k.Nazwa.tekst());
        miejsca.push_back({przeglad.start(), PozycjeOdDrugiejWMiejscu(k)});
    }
    if (!przerwany) przerwany = przeglad.rekordPrzerwania();
    if (przerwany) {
        blokada.reset();
        KomunikatZbioruNiepelnego(dialogs, przerwany);
        return false;
    }
    QByteArray tresc;
    tresc.reserve(przeglad.czytnik()->bajty().size() + 64);
    PisarzRekordow pisarz(tresc);
    int numer = 0;
    for (std::size_t i : PorzadekWgNazwy(nazwy)) {
        const Item nr = Item::Liczba(++numer);
        if (!miejsca[i].odDrugiej.isEmpty()) {
            const Item* pierwsza[] = {&nr};
            pisarz.rekord(pierwsza, 1, Ksztalt::PozycjaNaWiersz);
            pisarz.bajty(miejsca[i].odDrugiej);
            continue;
        }
        Kontrahent k = RekordOd<Kontrahent>(*przeglad.czytnik(), miejsca[i].start);
        k.Nr = nr;
        ZapiszRekord(pisarz, k, Ksztalt::PozycjaNaWiersz);
    }
    pisarz.zakoncz();
    try {
        blokada->przepisz(NazwaTymczasowaKontrahentow(PrzepisanieKontrahentow::Sortowanie), tresc, przedZamiana);
    } catch (const Blad& b) {
        blokada.reset();
        PokazBlad(dialogs, b, kKrokZapisu, BladKontrahentow());
        return false;
    }
    return true;
}

}  // namespace

bool SortujKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    return SortujPartnerow(dialogs, [&] { return SortujPlikKontrahentow(stan, dialogs, przedZamiana); },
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
