// "usuń  wszystkie &Spłacone" of the debts register: the repaid debts out of the debts file into the paid file.
#include "core/debts/rejestr_dlugow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/zaokraglenia.h"
#include "core/debts/przepisanie_dlugow.h"
#include "core/formats/przeglad_wybranych_pol.h"
#include "core/goods/pliki_towarowe.h"

#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace {
// The items a pass over a debts file reads: the number, and those of the sums (the amounts of the balance, the due
// date and the last item, which tells whether the record stands on its line as the writer writes it).
const std::vector<int>& PolaSald() {
    static const std::vector<int> pola = PozycjeSumDlugu(std::array{1});
    return pola;
}

// The records of a held file one after another, each whose amounts are numbers given to `kazdy` with the bytes,
// its sums (by the working date of key `kluczDnia`) and its items 1 and 38 (views of the bytes). Gives the bytes
// (none for a missing file, which has no records); nothing, after the message, when the file does not read whole
// (a record cut short, or one whose amounts are no number).
// With `rekordami`, the records of a file that reads whole are given to it instead, all at once with their sums and
// bytes, from the pass on threads.
template <class Kazdy, class Rekordami = std::nullptr_t>
std::optional<std::shared_ptr<const CzytnikPozycji>> PrzejdzSalda(ZapisWieluPlikow& zapis, const QString& katalog,
                                                                   PlikDlugow plik, const QString& kluczDnia,
                                                                   Dialogs& dialogs, int krok, Kazdy kazdy,
                                                                   Rekordami rekordami = nullptr) {
    BlokadaZapisu& b = zapis.wez(SciezkaDlugow(katalog, plik), krok);
    if (!b.istnieje()) return std::shared_ptr<const CzytnikPozycji>{};
    std::shared_ptr<CzytnikPozycji> czytnik;
    if constexpr (!std::is_same_v<Rekordami, std::nullptr_t>) {
        if (const auto biegi = RekordyDoPrzepisania(b, czytnik, plik, kluczDnia, false)) {
            rekordami(*czytnik, *biegi);
            return czytnik;
        }
    } else {
        czytnik = std::make_shared<CzytnikPozycji>(b.czytaj());
    }
    const MiejscaSumDlugu miejsca(PolaSald());
    const std::size_t numer = miejsca.miejsce(1), ostatnia = miejsca.miejsce(LiczbaPozycjiDlugu);
    int zly = 0;  // the first record whose amounts are no number
    const int urwany = PrzejdzWybranePolaZbioru<Dlug>(*czytnik, PolaSald(), [&](int n, qsizetype start, const WidokPozycji* w) {
        if (zly) return;  // a record cut short further on is named first
        SumyDlugu s;
        try {
            s = miejsca.sumy(start, w, plik, kluczDnia);
        } catch (const Blad&) {
            zly = n;
            return;
        }
        kazdy(*czytnik, s, w[numer].surowe(), w[ostatnia].surowe());
    });
    const int rekord = urwany ? urwany : zly;
    if (!rekord) return czytnik;
    PokazNiepelnyZbiorDlugow(dialogs, plik, rekord);
    return std::nullopt;
}
}  // namespace

WynikZmianyDlugow PrzeniesSplaconeDlugi(AppState& stan, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZmianyDlugow wynik;
    int krok = 2;
    // The debts file written, and the rows of the debts that stay in it, with their sums, as its refill lists them.
    std::optional<QByteArray> nowe;
    std::vector<SumyDlugu> wiersze;
    int zostaje = 0;
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka dlugi = SciezkaDlugow(katalog, PlikDlugow::Dlugi), splaty = SciezkaDlugow(katalog, PlikDlugow::Splaty);
        {
            ZapisWieluPlikow zapis(katalog);
            zapis.ustawPunktKroku(punkt);
            if (!dlugi.istniejePlik()) CzytajPlik(dlugi);
            const QString kluczDnia = KluczTerminu(stan.data.DataListy);
            // The debts that stay go in renumbered as they are read, each as its bytes where only its number
            // changes, and are listed with their sums where they then start; those that move are taken once the
            // paid file is counted.
            std::optional<PrzepisanieDlugow> zostaja;
            std::optional<QByteArray> gotowe;  // the content of those that stay, when all of them went in as their bytes
            std::vector<qsizetype> przenoszone;
            int rekordow = 0;
            // A debt taken to move or to stay, one that stays written as its bytes by `wBajtach`: false when it is not, to
            // be written anew.
            const auto rozdziel = [&](const CzytnikPozycji& czytnik, const SumyDlugu& s, const auto& wBajtach) {
                ++rekordow;
                if (s.saldo > -100 && s.saldo < 100) {
                    przenoszone.push_back(s.start);
                    return true;
                }
                ++zostaje;
                if (!zostaja) zostaja.emplace(czytnik);
                wiersze.push_back({zostaja->dlugosc(), s.splata, s.saldo, s.przeterminowany});
                return wBajtach();
            };
            const auto zNowa = [&](const CzytnikPozycji& czytnik, qsizetype start, Item numer) {
                Dlug d = RekordOd<Dlug>(czytnik, start);
                d.NrKolejny = std::move(numer);
                zostaja->rekord(d);
            };
            const std::optional<std::shared_ptr<const CzytnikPozycji>> bajty = PrzejdzSalda(
                zapis, katalog, PlikDlugow::Dlugi, kluczDnia, dialogs, krok,
                [&](const CzytnikPozycji& czytnik, const SumyDlugu& s, QByteArrayView pierwsza, QByteArrayView ostatnia) {
                    std::optional<Item> numer;
                    if (!rozdziel(czytnik, s, [&] {
                            numer = Item::Liczba(zostaje);
                            return zostaja->wBajtach(pierwsza, ostatnia, s.start, &*numer);
                        }))
                        zNowa(czytnik, s.start, std::move(*numer));
                },
                [&](const CzytnikPozycji& czytnik, const std::vector<std::vector<RekordDoPrzepisania>>& biegi) {
                    const auto zostajacy = [](const SumyDlugu& s) { return s.saldo <= -100 || s.saldo >= 100; };
                    if ((gotowe = PrzenumerowaneWBajtach(czytnik, biegi, zostajacy, wiersze))) {
                        zostaje = static_cast<int>(wiersze.size());
                        for (const std::vector<RekordDoPrzepisania>& bieg : biegi) {
                            rekordow += static_cast<int>(bieg.size());
                            for (const RekordDoPrzepisania& r : bieg)
                                if (!zostajacy(r.sumy)) przenoszone.push_back(r.sumy.start);
                        }
                        return;
                    }
                    for (const std::vector<RekordDoPrzepisania>& bieg : biegi)
                        for (const RekordDoPrzepisania& r : bieg)
                            if (!rozdziel(czytnik, r.sumy, [&] { return zostaja->wBajtach(r, zostaje); }))
                                zNowa(czytnik, r.sumy.start, Item::Liczba(zostaje));
                });
            if (!bajty) return wynik;
            krok = 111;
            int numerSplaty = 0;
            if (!PrzejdzSalda(zapis, katalog, PlikDlugow::Splaty, kluczDnia, dialogs, krok,
                              [&](const CzytnikPozycji&, const SumyDlugu&, QByteArrayView, QByteArrayView) { ++numerSplaty; }))
                return wynik;
            if (rekordow > 0) {
                QByteArray przeniesione;
                PisarzRekordow pisarzSplat(przeniesione);
                for (qsizetype start : przenoszone) {
                    Dlug s = RekordOd<Dlug>(**bajty, start);
                    s.NrKolejny = Item::Liczba(++numerSplaty);
                    s.DataPrzeniesienia = Item::Tekst(stan.data.DataListy);
                    ZapiszRekord(pisarzSplat, s, Ksztalt::WierszNaRekord);
                }
                pisarzSplat.zakoncz();
                krok = 10;
                nowe = gotowe ? std::move(*gotowe) : zostaja ? zostaja->zakoncz() : QByteArray();
                zapis.zapisz(dlugi, NazwaTymczasowaDlugow(PlikDlugow::Dlugi), *nowe);
                if (!przenoszone.empty())
                    zapis.dopisz(splaty, std::move(przeniesione), NazwaTymczasowaDlugow(PlikDlugow::Splaty));
                krok = 20;
                zapis.zatwierdz();
            }
        }
        wynik.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladDlugow());
        return wynik;
    }
    wynik.panel = WyczyszczonyPanel({}, {});
    if (!nowe) {
        wynik.lista = ListujPlikDlugow(stan, dialogs, WidokDlugow::Dlugi);
        return wynik;
    }
    ListaRejestruDlugow& lista = wynik.lista;
    lista.wiersze.zBajtow(std::make_shared<const CzytnikPozycji>(*nowe));
    SumaKwot razem;
    for (const SumyDlugu& s : wiersze) razem.dodajGrosze(s.saldo);
    lista.razem = razem.grosze();
    lista.wiersze.dodaj(std::move(wiersze));
    stan.klient.LicznikRekordow = zostaje;
    return wynik;
}
