#include "core/parties/obsluga_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/pamiec.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"

#include <charconv>
#include <memory>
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

// The bytes of items 2 to 29 of a record that runs from `od` to `koniec` (the place after its last separator),
// when each of them has CR LF after it, as the writer puts them; empty otherwise. Every CR and LF of a record
// belongs to the separator of an item, so the 28 separators from item 2 on are all CR LF exactly when these
// bytes, ending with CR LF, are 28 lines of the writer's form (WierszeWMiejscu).
QByteArrayView PozycjeOdDrugiejWMiejscu(const Kontrahent& k, const char* koniec) {
    const char* const start = k.Nazwa.surowe().data();
    if (!start || !k.Nazwa.zPliku() || koniec < start + 2 || koniec[-2] != '\r' || koniec[-1] != '\n') return {};
    const QByteArrayView bajty(start, koniec - start);
    return WierszeWMiejscu(bajty, LiczbaPozycjiKontrahenta - 1) ? bajty : QByteArrayView();
}

// The sort by name of the file held from its read to its rewrite: every record goes in with item 1 its new
// position and its other items as read; a record whose items 2 to 29 stand as the writer puts them goes in
// as one copy of their bytes. The pass reads items 1 and 2 alone: the others are taken over as bytes.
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
    PrzegladRekordow<Kontrahent> przeglad(std::move(bajty), {1, 2});
    nazwy.reserve(przeglad.miejsceNaRekordy(320));
    miejsca.reserve(przeglad.miejsceNaRekordy(320));
    const char* const poczatek = przeglad.czytnik()->bajty().data();
    int przerwany = 0;
    while (przeglad.nastepny()) {
        const Kontrahent& k = przeglad.rekord();
        if (!NumerKontrahentaPoprawny(k.Nr)) {
            przerwany = przeglad.numer();
            break;
        }
        nazwy.push_back(k.Nazwa.tekst());
        miejsca.push_back({przeglad.start(), PozycjeOdDrugiejWMiejscu(k, poczatek + przeglad.koniec())});
    }
    if (!przerwany) przerwany = przeglad.rekordPrzerwania();
    if (przerwany) {
        blokada.reset();
        KomunikatZbioruNiepelnego(dialogs, przerwany);
        return false;
    }
    QByteArray tresc;
    ZarezerwujDuzyBufor(tresc, przeglad.czytnik()->bajty().size() + static_cast<qsizetype>(miejsca.size()) * 12 + 64);
    const std::vector<std::size_t> porzadek = PorzadekWgNazwy(nazwy);
    int numer = 0;
    for (std::size_t p = 0; p < porzadek.size(); ++p) {
        // (the bytes of the record a few places on are asked for while this one is copied: in name order the
        // records come from all over the file)
        if (p + 8 < porzadek.size()) {
            const QByteArrayView dalej = miejsca[porzadek[p + 8]].odDrugiej;
            for (qsizetype b = 0; b < dalej.size(); b += 64) __builtin_prefetch(dalej.data() + b);
        }
        const std::size_t i = porzadek[p];
        ++numer;
        if (!miejsca[i].odDrugiej.isEmpty()) {
            // (item 1 in the form Item::Liczba writes a whole number, without an item made for it)
            char cyfry[16];
            const char* koniecCyfr = std::to_chars(cyfry, cyfry + sizeof cyfry, numer).ptr;
            tresc.append(cyfry, koniecCyfr - cyfry);
            tresc.append("\r\n", 2);
            tresc.append(miejsca[i].odDrugiej);
            continue;
        }
        Kontrahent k = RekordOd<Kontrahent>(*przeglad.czytnik(), miejsca[i].start);
        k.Nr = Item::Liczba(numer);
        ZapiszRekord(tresc, k, Ksztalt::PozycjaNaWiersz);
    }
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
