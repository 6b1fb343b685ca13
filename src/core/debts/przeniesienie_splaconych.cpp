// "usuń  wszystkie &Spłacone" of the debts register: the repaid debts out of the debts file into the paid file.
#include "core/debts/rejestr_dlugow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/debts/przepisanie_dlugow.h"
#include "core/formats/przeglad_wybranych_pol.h"
#include "core/goods/pliki_towarowe.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {
// The items a pass over a debts file reads: the number, the amounts of the balance, and the last item, which
// tells whether the record stands on its line as the writer writes it.
const std::vector<int>& PolaSald() {
    static const std::vector<int> pola = [] {
        std::vector<int> p = {1, PozycjaKwotyDlugu};
        for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) p.push_back(PozycjaKwotySplaty(i));
        p.push_back(LiczbaPozycjiDlugu);
        return p;
    }();
    return pola;
}

// The records of a held file one after another, each whose amounts are numbers given to `kazdy` with the bytes,
// where it starts, its balance and its items 1 and 38 (views of the bytes). Gives the bytes (none for a missing
// file, which has no records); nothing, after the message, when the file does not read whole (a record cut short,
// or one whose amounts are no number).
template <class Kazdy>
std::optional<std::shared_ptr<const CzytnikPozycji>> PrzejdzSalda(ZapisWieluPlikow& zapis, const QString& katalog,
                                                                   PlikDlugow plik, Dialogs& dialogs, int krok,
                                                                   Kazdy kazdy) {
    BlokadaZapisu& b = zapis.wez(SciezkaDlugow(katalog, plik), krok);
    if (!b.istnieje()) return std::shared_ptr<const CzytnikPozycji>{};
    const auto czytnik = std::make_shared<CzytnikPozycji>(b.czytaj());
    // (the items of PolaSald: the number, the amount, the nine repayments, the last)
    constexpr std::size_t kNumer = 0, kKwota = 1, kSplaty = 2, kOstatnia = 11;
    int zly = 0;  // the first record whose amounts are no number
    const int urwany = PrzejdzWybranePolaZbioru<Dlug>(*czytnik, PolaSald(), [&](int numer, qsizetype start, const WidokPozycji* w) {
        if (zly) return;  // a record cut short further on is named first
        std::array<const WidokPozycji*, LiczbaSplatDlugu> kwoty{};
        for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) kwoty[i] = &w[kSplaty + i];
        std::int64_t saldo = 0;
        try {
            saldo = GroszeWartosciKwoty(w[kKwota]) - GroszeSplat(kwoty, plik);
        } catch (const Blad&) {
            zly = numer;
            return;
        }
        kazdy(*czytnik, start, saldo, w[kNumer].surowe(), w[kOstatnia].surowe());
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
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka dlugi = SciezkaDlugow(katalog, PlikDlugow::Dlugi), splaty = SciezkaDlugow(katalog, PlikDlugow::Splaty);
        {
            ZapisWieluPlikow zapis(katalog);
            zapis.ustawPunktKroku(punkt);
            if (!dlugi.istniejePlik()) CzytajPlik(dlugi);
            // The debts that stay go in renumbered as they are read, each as its bytes where only its number
            // changes; those that move are taken once the paid file is counted.
            std::optional<PrzepisanieDlugow> zostaja;
            std::vector<qsizetype> przenoszone;
            int rekordow = 0, zostaje = 0;
            const std::optional<std::shared_ptr<const CzytnikPozycji>> bajty = PrzejdzSalda(
                zapis, katalog, PlikDlugow::Dlugi, dialogs, krok, [&](const CzytnikPozycji& czytnik, qsizetype start, std::int64_t saldo, QByteArrayView pierwsza,
                    QByteArrayView ostatnia) {
                    ++rekordow;
                    if (saldo > -100 && saldo < 100) {
                        przenoszone.push_back(start);
                        return;
                    }
                    const Item numer = Item::Liczba(++zostaje);
                    if (!zostaja) zostaja.emplace(czytnik);
                    if (zostaja->wBajtach(pierwsza, ostatnia, start, &numer)) return;
                    Dlug d = RekordOd<Dlug>(czytnik, start);
                    d.NrKolejny = numer;
                    zostaja->rekord(d);
                });
            if (!bajty) return wynik;
            krok = 111;
            int numerSplaty = 0;
            if (!PrzejdzSalda(zapis, katalog, PlikDlugow::Splaty, dialogs, krok,
                              [&](const CzytnikPozycji&, qsizetype, std::int64_t, QByteArrayView, QByteArrayView) { ++numerSplaty; }))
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
                zapis.zapisz(dlugi, NazwaTymczasowaDlugow(PlikDlugow::Dlugi), zostaja ? zostaja->zakoncz() : QByteArray());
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
    wynik.lista = ListujPlikDlugow(stan, dialogs, WidokDlugow::Dlugi);
    return wynik;
}
