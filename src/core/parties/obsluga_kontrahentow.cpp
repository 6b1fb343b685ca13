#include "core/parties/obsluga_kontrahentow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/pamiec.h"
#include "core/common/rownolegle.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"

#include <charconv>
#include <cstring>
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
QByteArrayView PozycjeOdDrugiejWMiejscu(const WidokPozycji& nazwa, const char* koniec) {
    const char* const start = nazwa.surowe().data();
    if (!start || koniec < start + 2 || koniec[-2] != '\r' || koniec[-1] != '\n') return {};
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
    // The records as CzytajKontrahentow reads them: the codec's index of where each record starts, and each record
    // found whole looked at while its bytes are still in the cache (the index is given the bytes a part after
    // another, each small enough for the first-level cache): its number checked, its name's key and start kept,
    // and the bytes of items 2 to 29 of the record before it, whose end is this one's start. The last one's end
    // is where its items end.
    struct Miejsce {
        qsizetype start;
        QByteArrayView odDrugiej;
    };
    const auto czytnik = std::make_shared<CzytnikPozycji>(std::move(bajty));
    const char* const poczatek = czytnik->bajty().data();
    const qsizetype n = czytnik->bajty().size();
    KluczeNazw nazwy;
    std::vector<Miejsce> miejsca;
    std::vector<std::uint32_t> starty;
    const auto rekordow = static_cast<std::size_t>(n / 320) + 1;
    nazwy.reserve(rekordow);
    miejsca.reserve(rekordow);
    starty.reserve(rekordow);
    WidokPozycji nazwaOstatniego;
    const auto dokoncz = [&](qsizetype koniec) {
        if (!miejsca.empty()) miejsca.back().odDrugiej = PozycjeOdDrugiejWMiejscu(nazwaOstatniego, poczatek + koniec);
    };
    int przerwany = 0;  // the record where reading stopped: its number not one, or cut
    const auto przejrzyj = [&](std::size_t do_) {
        for (std::size_t r = miejsca.size(); r < do_ && !przerwany; ++r) {
            // (the records a few on are asked for from the cache while this one is looked at)
            if (r + 8 < do_) __builtin_prefetch(poczatek + starty[r + 8]);
            const auto start = static_cast<qsizetype>(starty[r]);
            WidokPozycji pola[2];
            czytnik->widokiOd(start, 0, pola, 2);
            if (!NumerKontrahentaPoprawny(pola[0])) {
                przerwany = static_cast<int>(r) + 1;
                break;
            }
            dokoncz(start);
            nazwy.dodaj(pola[1].wartoscBajty());
            miejsca.push_back({start, {}});
            nazwaOstatniego = pola[1];
        }
    };
    constexpr qsizetype Czesc = qsizetype{1} << 15;
    qsizetype granica = 0;
    CzytnikPozycji calosc = czytnik->odPozycji(0);
    const int urwany = calosc.indeksRekordow(LiczbaPozycjiKontrahenta, starty, [&](bool wszystkie) {
        if (!starty.empty()) przejrzyj(starty.size() - 1);  // the last one may not be whole yet
        return granica = wszystkie ? n : std::min(n, granica + Czesc);
    });
    przejrzyj(starty.size());
    if (!przerwany && urwany) {
        przerwany = urwany;  // the bytes end before the last item of the last record
    } else if (!przerwany && !miejsca.empty()) {
        CzytnikPozycji c = czytnik->odPozycji(miejsca.back().start);
        c.pominPola(LiczbaPozycjiKontrahenta);
        dokoncz(c.pozycja());
    }
    if (przerwany) {
        blokada.reset();
        KomunikatZbioruNiepelnego(dialogs, przerwany);
        return false;
    }
    const std::vector<std::size_t> porzadek = PorzadekWgNazwy(std::move(nazwy));
    // Where each record goes in the new file, in name order: item 1 its new position in the form Item::Liczba
    // writes a whole number, then items 2 to 29 as one copy of their bytes; a record whose items do not stand
    // so is written item by item beforehand (into `zapisane`, whole). The records are then put in place a
    // run after another on a few threads: in name order they come from all over the file.
    const auto cyfry = [](char* w, int numer) { return static_cast<qsizetype>(std::to_chars(w, w + 16, numer).ptr - w); };
    std::vector<qsizetype> od(porzadek.size() + 1), zapisanyOd(porzadek.size(), -1);
    QByteArray zapisane;
    for (std::size_t p = 0; p < porzadek.size(); ++p) {
        const std::size_t i = porzadek[p];
        const int numer = static_cast<int>(p) + 1;
        qsizetype dl = 0;
        if (!miejsca[i].odDrugiej.isEmpty()) {
            char w[16];
            dl = cyfry(w, numer) + 2 + miejsca[i].odDrugiej.size();
        } else {
            Kontrahent k = RekordOd<Kontrahent>(*czytnik, miejsca[i].start);
            k.Nr = Item::Liczba(numer);
            zapisanyOd[p] = zapisane.size();
            ZapiszRekord(zapisane, k, Ksztalt::PozycjaNaWiersz);
            dl = zapisane.size() - zapisanyOd[p];
        }
        od[p + 1] = od[p] + dl;
    }
    QByteArray tresc;
    ZarezerwujDuzyBufor(tresc, od.back() + 64);
    tresc.resize(od.back());
    char* const cel = tresc.data();
    NaWatkach(porzadek.size(), 2048, [&](std::size_t a, std::size_t b) {
        for (std::size_t p = a; p < b; ++p) {
            // (the bytes of the record a few places on are asked for while this one is copied)
            if (p + 8 < b) {
                const QByteArrayView dalej = miejsca[porzadek[p + 8]].odDrugiej;
                for (qsizetype k = 0; k < dalej.size(); k += 64) __builtin_prefetch(dalej.data() + k);
            }
            char* w = cel + od[p];
            if (zapisanyOd[p] >= 0) {
                std::memcpy(w, zapisane.constData() + zapisanyOd[p], static_cast<std::size_t>(od[p + 1] - od[p]));
                continue;
            }
            w += cyfry(w, static_cast<int>(p) + 1);
            *w++ = '\r';
            *w++ = '\n';
            const QByteArrayView reszta = miejsca[porzadek[p]].odDrugiej;
            std::memcpy(w, reszta.data(), static_cast<std::size_t>(reszta.size()));
        }
    });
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
