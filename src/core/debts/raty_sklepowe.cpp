#include "core/debts/raty_sklepowe.h"

#include "core/debts/przepisanie_dlugow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/fiscal/strona_wydruku.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_wybranych_pol.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/records/dlug.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {
constexpr PlikDlugow kRaty = PlikDlugow::Raty;
constexpr int kPozycjiStaregoUkladu = 33;

QString TekstGroszy(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }


// The 38 fields of a record in file order.
std::array<Item*, LiczbaPozycjiDlugu> PolaDlugu(Dlug& d) {
    return std::apply([](auto&... pole) { return std::array<Item*, LiczbaPozycjiDlugu>{&pole...}; }, d.pola());
}

// The older layout: 33 items a record, item 1 a quoted text that is not kept. Each record becomes one of 38
// items numbered by its position, items 34 to 38 empty. Nothing when a record is cut short (named).
std::optional<std::vector<Dlug>> ZeStaregoUkladu(QByteArray bajty, Dialogs& dialogs) {
    std::vector<Dlug> rekordy;
    CzytnikPozycji czytnik(std::move(bajty));
    std::array<Item, kPozycjiStaregoUkladu> stare;
    std::array<Item*, kPozycjiStaregoUkladu> wskazniki{};
    for (std::size_t i = 0; i < stare.size(); ++i) wskazniki[i] = &stare[i];
    while (!czytnik.koniec()) {
        if (czytnik.czytajPola(wskazniki.data(), kPozycjiStaregoUkladu) < kPozycjiStaregoUkladu ||
            czytnik.ostatniaUrwana()) {
            dialogs.Komunikat(QStringLiteral("Zbiór rat sklepowych w dawnym układzie jest uszkodzony na rekordzie nr %1"
                                             " - nie przekształcono go.")
                                  .arg(rekordy.size() + 1),
                              Przyciski::OK, Ikona::Krytyczna, {});
            return std::nullopt;
        }
        Dlug& d = rekordy.emplace_back();
        const auto pola = PolaDlugu(d);
        *pola[0] = Item::Liczba(static_cast<int>(rekordy.size()));
        for (int i = 1; i < kPozycjiStaregoUkladu; ++i) *pola[static_cast<std::size_t>(i)] = stare[static_cast<std::size_t>(i)];
    }
    return rekordy;
}

// False when the register's first byte, read alone, is no double quote, the mark of the older layout (true when
// it cannot be read so: the whole register is read then).
bool MozeStaryUklad(const Sciezka& plik) {
    QFile f(plik.pelna());
    char pierwszy = 0;
    return !f.open(QIODevice::ReadOnly) || !f.getChar(&pierwszy) || pierwszy == '"';
}

// The register converted when it is of the older layout, under its hold. False when it could not be. The whole
// register is read only when its first byte tells of the older layout.
bool PrzeksztalcStaryUklad(AppState& stan, Dialogs& dialogs, const Sciezka& plik) {
    BlokadaZapisu blokada(plik);
    if (!blokada.istnieje() || !MozeStaryUklad(plik)) return true;
    QByteArray bajty = blokada.czytaj();
    if (bajty.isEmpty() || bajty.front() != '"') return true;
    const std::optional<std::vector<Dlug>> nowe = ZeStaregoUkladu(std::move(bajty), dialogs);
    if (!nowe) return false;
    blokada.przepisz(NazwaTymczasowaDlugow(kRaty), ZapiszDlugi(*nowe));
    stan.klient.LicznikRekordow = static_cast<int>(nowe->size());
    return true;
}

WierszRejestruDlugow WierszRaty(Dlug d) {
    WierszRejestruDlugow w;
    w.splata = GroszeSplatRaty(d);
    w.saldo = GroszeKwotyDlugu(d) - w.splata;
    w.dlug = std::move(d);
    return w;
}

// A rewrite stores every repayment amount as a quoted text, an empty one as an empty text.
void KwotySplatJakoTeksty(Dlug& d) {
    for (SplataDlugu& s : d.Splaty)
        if (!s.KwotaSplaty.jestTekstem()) s.KwotaSplaty = Item::Tekst(s.KwotaSplaty.tekst());
}

// The panel in a record: the amounts with decimal commas (a save) or as typed (a new entry).
void PanelDoRaty(const PanelRat& p, Dlug& d, bool przecinki) {
    const auto kwota = [przecinki](const QString& t) { return Item::Tekst(przecinki ? ZKropkaNaPrzecinek(t) : t); };
    PanelDoPozycjiDlugu(p, d);
    d.KwotaDlugu = kwota(p.txtKwotaDlugu);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) d.Splaty[i].KwotaSplaty = kwota(p.txtKwotaSplaty[i]);
    d.PoleZapasowe = Item::Tekst(p.txtIloscRat);
}

void PokazNieznalezionaRate(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Nie znaleziono wybranej pozycji w zbiorze rat - mógł ją zmienić inny użytkownik. "
                                     "Wybierz pozycję z tabeli."),
                      Przyciski::OK, Ikona::Krytyczna, {});
}

// What a rewrite of the register does: the chosen entry written anew from the panel, the chosen entry out (the
// rest numbered from 1, the grid keeping the numbers read), or the settled entries out (the rest numbered from 1,
// the grid showing the new numbers).
enum class ZmianaRat { Zapis, Usuniecie, StanyZerowe };

// The items of a record the rewrite reads: the number and the names of the chosen entry, the amounts of its
// balance, the repayment amounts whose form it keeps, and the last item, which tells whether the record stands
// on its line as the writer writes it.
const std::vector<int>& PolaZmianyRat() {
    static const std::vector<int> pola = [] {
        std::vector<int> p = {1, 2, 3, PozycjaKwotyDlugu};
        for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) p.push_back(PozycjaKwotySplaty(i));
        p.push_back(LiczbaPozycjiDlugu);
        return p;
    }();
    return pola;
}

// The rows of the grid after a rewrite: a record of the bytes the list is read from with its sums, or a record
// as given.
struct WierszPoZmianie {
    qsizetype start = -1;  // -1: the record given, `dany` of them
    std::int64_t splata = 0, saldo = 0;
    std::size_t dany = 0;
};

// The register read whole under its hold and written back through its temporary file in one pass over its
// records: each record that stays goes in as it was read wherever its bytes already stand as the rewrite
// writes them (on one line, every repayment amount a quoted text, and its number the one it keeps), its bytes
// after the number where only the number changes; any other record is split and written anew. Then the panel
// emptied. On any refusal or failure nothing is written and the panel stays.
WynikZmianyRat ZmienRejestrRat(AppState& stan, Dialogs& dialogs, const PanelRat& panel,
                               const ZapisWieluPlikow::PunktKroku& punkt, ZmianaRat zmiana, const WybranaRata& wybrana = {}) {
    WynikZmianyRat wynik;
    wynik.panel = panel;
    int krok = 2;
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka sciezka = SciezkaDlugow(katalog, kRaty);
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        if (!sciezka.istniejePlik()) CzytajPlik(sciezka);  // error 53 naming the file
        BlokadaZapisu& blokada = zapis.wez(sciezka, krok);
        // A register that reads whole: its records with their sums from a pass on threads that reads it; otherwise
        // one record after another, which names a record that does not read whole.
        std::shared_ptr<CzytnikPozycji> czytnik;
        const auto biegi = blokada.istnieje()
                               ? RekordyDoPrzepisania(blokada, czytnik, kRaty, KluczTerminu(stan.data.DataListy), true)
                               : std::nullopt;
        if (!czytnik) czytnik = std::make_shared<CzytnikPozycji>(QByteArray());
        const bool numerowane = zmiana != ZmianaRat::Zapis;
        // A save renumbers nothing: the records around the one written anew go out as pieces of the bytes read.
        PrzepisanieDlugow nowe(*czytnik, !numerowane);
        std::vector<WierszPoZmianie> wiersze;
        std::vector<Dlug> dane;  // the records of the rows given
        wiersze.reserve(static_cast<std::size_t>(czytnik->bajty().size() / 200) + 1);
        bool znaleziona = false;
        int zostaje = 0, zly = 0;
        // A record that stays, written as its bytes by `wBajtach` where it can be, or anew.
        const auto zostaw = [&](qsizetype start, std::int64_t splata, std::int64_t saldo, const auto& wBajtach) {
            ++zostaje;
            // The grid of a removal of the settled shows the records as written, that of the others as read.
            const qsizetype wNowych = nowe.dlugosc();
            if (!wBajtach()) {
                Dlug d = RekordOd<Dlug>(*czytnik, start);
                if (numerowane) d.NrKolejny = Item::Liczba(zostaje);
                if (zmiana == ZmianaRat::StanyZerowe) {
                    wiersze.push_back({-1, splata, saldo, dane.size()});
                    dane.push_back(d);
                }
                KwotySplatJakoTeksty(d);
                nowe.rekord(d);
                if (zmiana == ZmianaRat::StanyZerowe) return;
            }
            wiersze.push_back({zmiana == ZmianaRat::StanyZerowe ? wNowych : start, splata, saldo});
        };
        // The chosen entry, the record that starts at `start`: out, or written anew from the panel.
        const auto wybranej = [&](qsizetype start) {
            znaleziona = true;
            if (zmiana == ZmianaRat::Usuniecie) return;
            krok = 5;
            Dlug d = RekordOd<Dlug>(*czytnik, start);
            PanelDoRaty(panel, d, true);
            KwotySplatJakoTeksty(d);
            nowe.rekord(d);
            const WierszRejestruDlugow r = WierszRaty(d);
            wiersze.push_back({-1, r.splata, r.saldo, dane.size()});
            dane.push_back(std::move(d));
            ++zostaje;
        };
        // Where each record that stays stands as written, the content is put together on those threads too.
        const auto zostajaca = [](const SumyDlugu& s) { return s.saldo <= -100 || s.saldo >= 100; };
        std::optional<QByteArray> gotowe;
        if (biegi && zmiana == ZmianaRat::StanyZerowe) {
            std::vector<SumyDlugu> zostajace;
            if ((gotowe = PrzenumerowaneWBajtach(*czytnik, *biegi, zostajaca, zostajace)))
                for (const SumyDlugu& z : zostajace) wiersze.push_back({z.start, z.splata, z.saldo});
            else
                for (const std::vector<RekordDoPrzepisania>& bieg : *biegi)
                    for (const RekordDoPrzepisania& r : bieg)
                        if (zostajaca(r.sumy))
                            zostaw(r.sumy.start, r.sumy.splata, r.sumy.saldo, [&] { return nowe.wBajtach(r, zostaje); });
        } else if (biegi) {
            // A record is looked at whole only where its number may be the chosen one's.
            for (const std::vector<RekordDoPrzepisania>& bieg : *biegi)
                for (const RekordDoPrzepisania& r : bieg) {
                    if (!znaleziona) {
                        if (MozeMiecNumer(*czytnik, r, wybrana.numer)) {
                            const Dlug d = RekordOd<Dlug>(*czytnik, r.sumy.start);
                            if (NumerDlugu(d) == wybrana.numer && d.Nazwisko.tekst() == wybrana.nazwisko &&
                                d.Imie.tekst() == wybrana.imie) {
                                wybranej(r.sumy.start);
                                continue;
                            }
                        }
                    }
                    zostaw(r.sumy.start, r.sumy.splata, r.sumy.saldo,
                           [&] { return numerowane ? nowe.wBajtach(r, zostaje) : nowe.wBajtach(r); });
                }
        }
        // (the items of PolaZmianyRat: the number, the names, the amount, the nine repayments, the last)
        constexpr std::size_t kNumer = 0, kNazwisko = 1, kImie = 2, kKwota = 3, kSplaty = 4, kOstatnia = 13;
        const int urwany = biegi ? 0 : PrzejdzWybranePolaZbioru<Dlug>(*czytnik, PolaZmianyRat(), [&](int numer, qsizetype start,
                                                                                         const WidokPozycji* w) {
            if (zly) return;  // a record cut short further on is named first
            std::array<const WidokPozycji*, LiczbaSplatDlugu> kwoty{};
            for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) kwoty[i] = &w[kSplaty + i];
            std::int64_t splata = 0, saldo = 0;
            try {
                splata = GroszeSplat(kwoty, kRaty);
                saldo = GroszeWartosciKwoty(w[kKwota]) - splata;
            } catch (const Blad&) {
                zly = numer;
                return;
            }
            if (zmiana != ZmianaRat::StanyZerowe && !znaleziona && NumerDlugu(w[kNumer]) == wybrana.numer &&
                w[kNazwisko].tekst() == wybrana.nazwisko && w[kImie].tekst() == wybrana.imie) {
                wybranej(start);
                return;
            }
            if (zmiana == ZmianaRat::StanyZerowe && saldo > -100 && saldo < 100) return;
            zostaw(start, splata, saldo, [&] {
                const bool cytowane = std::all_of(kwoty.begin(), kwoty.end(),
                                                  [](const WidokPozycji* k) { return k->forma() == Item::Forma::Tekst; });
                const Item nowyNumer = numerowane ? Item::Liczba(zostaje) : Item();
                return cytowane &&
                       nowe.wBajtach(w[kNumer].surowe(), w[kOstatnia].surowe(), start, numerowane ? &nowyNumer : nullptr);
            });
        });
        TrescZapisu tresc = gotowe      ? TrescZapisu(std::move(*gotowe))
                            : numerowane ? TrescZapisu(nowe.zakoncz())
                                         : nowe.zakonczWKawalkach(czytnik->tablica());
        const int rekord = urwany ? urwany : zly;
        if (rekord) {
            PokazNiepelnyZbiorDlugow(dialogs, kRaty, rekord);
            return wynik;
        }
        if (zmiana != ZmianaRat::StanyZerowe && !znaleziona) {
            PokazNieznalezionaRate(dialogs);
            return wynik;
        }
        ListaRejestruDlugow& lista = wynik.lista;
        lista.wiersze.zBajtow(zmiana == ZmianaRat::StanyZerowe ? std::make_shared<const CzytnikPozycji>(tresc.razem()) : czytnik);
        lista.wiersze.reserve(wiersze.size());
        SumaKwot razem;
        for (WierszPoZmianie& w : wiersze) {
            razem.dodajGrosze(w.saldo);
            if (w.start < 0) lista.wiersze.push_back({std::move(dane[w.dany]), w.splata, w.saldo, false});
            else lista.wiersze.dodaj(w.start, w.splata, w.saldo, false);
        }
        lista.razem = razem.grosze();
        krok = 10;
        zapis.zapisz(sciezka, NazwaTymczasowaDlugow(kRaty), std::move(tresc));
        zapis.zatwierdz();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladDlugow());
        wynik.lista = {};
        return wynik;
    }
    wynik.zapisano = true;
    wynik.panel = WyczyszczonyPanelRat(panel, {});
    return wynik;
}

// The manual entry's own spelling of an error: "Blad " + number + " wlini " + step.
const WzorBledu& BladWpisuRat() {
    static const WzorBledu wzor{QStringLiteral("Blad "), QStringLiteral(" wlini "), WzorBledu::Dopisek::OpisNumeruIPlik,
                                Ikona::Brak, {}, {}};
    return wzor;
}
}  // namespace

int SzerokoscKolumnyRat(int kolumna) {
    static constexpr std::array<int, 9> szerokosci = {600, 3000, 2000, 0, 1100, 900, 900, 900, 0};
    return kolumna >= 0 && kolumna < 9 ? szerokosci[static_cast<std::size_t>(kolumna)] : 0;
}

ListaRejestruDlugow OtworzRejestrRat(AppState& stan, Dialogs& dialogs) {
    const CzuwanieWatkow czuwanie;  // the helpers woken while the register is looked at, for the pass over it
    stan.klient.LicznikRekordow = 0;
    const Sciezka plik = SciezkaDlugow(KatalogFirmy(stan), kRaty);
    if (!plik.istniejePlik()) {
        ListaRejestruDlugow lista;
        lista.brakPliku = true;
        return lista;
    }
    try {
        if (!PrzeksztalcStaryUklad(stan, dialogs, plik)) return {};
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, BladDlugow());
        return {};
    }
    return ListujDlugi(stan, dialogs, kRaty);
}

WynikWyboruRaty WybierzRate(AppState& stan, Dialogs& dialogs, int wiersz, const QString& nazwisko,
                            const QString& imie, const PanelRat& panel) {
    WynikWyboruRaty wynik;
    wynik.panel = panel;
    wynik.wybrana = {wiersz, nazwisko, imie};
    stan.klient.WybranyWiersz = wiersz;
    OdczytDlugow odczyt;
    try {
        odczyt = CzytajDlugi(CzytajPlik(SciezkaDlugow(KatalogFirmy(stan), kRaty)));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladDlugow());
        return wynik;
    }
    stan.klient.LicznikRekordow = static_cast<int>(odczyt.rekordy.size());
    const auto d = std::find_if(odczyt.rekordy.rbegin(), odczyt.rekordy.rend(),
                                [wiersz](const Dlug& r) { return NumerDlugu(r) == wiersz; });
    if (d == odczyt.rekordy.rend()) return wynik;
    PanelRat& p = wynik.panel;
    PanelZRekordu(*d, p);
    p.txtNazwisko = nazwisko;
    p.txtImie = imie;
    p.txtIloscRat = d->PoleZapasowe.tekst();
    const std::int64_t splata = GroszeSplatRaty(*d);
    p.txtSaldo = TekstGroszy(GroszeKwotyDlugu(*d) - splata);
    p.txtRazemSplata = TekstGroszy(splata);
    wynik.wczytano = true;
    return wynik;
}

PanelRat WyczyszczonyPanelRat(const PanelRat& panel, const QString& dataZakupu) {
    PanelRat p;
    p.txtTerminSplaty = panel.txtTerminSplaty;
    p.txtIloscRat = panel.txtIloscRat;
    p.txtDataZakupu = dataZakupu;
    return p;
}

WynikZmianyRat ZapiszZmianyRaty(AppState& stan, Dialogs& dialogs, const WybranaRata& wybrana, const PanelRat& panel,
                                const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZmianyRat wynik;
    wynik.panel = panel;
    const auto odmow = [&](const QString& tekst) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, {});
        return wynik;
    };
    if (panel.txtDataZakupu.isEmpty()) return odmow(QStringLiteral("Wpisz Date zakupu!"));
    if (panel.txtTerminSplaty.isEmpty()) return odmow(QStringLiteral("Wpisz ustaloną date spłaty!"));
    if ((panel.txtNazwisko.isEmpty() && panel.txtImie.isEmpty()) || panel.txtKwotaDlugu.isEmpty())
        return odmow(QStringLiteral("Brak danych o kliencie lub kwoty zadłużenia"));
    if (!wybrana.wybrana() || OdmowKwotPanelu(dialogs, panel)) return wynik;
    return ZmienRejestrRat(stan, dialogs, panel, punkt, ZmianaRat::Zapis, wybrana);
}

WynikWpisuRaty WpiszRateRecznie(AppState& stan, Dialogs& dialogs, const PanelRat& panel,
                                const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikWpisuRaty wynik;
    wynik.panel = panel;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz dopisać do zbioru dluzników zawarte w obok dane ?"),
                          Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Dodaj dłuznika")) != Odpowiedz::OK)
        return wynik;
    wynik.panel.txtSaldo.clear();
    if ((panel.txtNazwisko.isEmpty() && panel.txtImie.isEmpty()) || panel.txtUwagi.isEmpty() ||
        panel.txtTelefon.isEmpty() || panel.txtKwotaDlugu.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak danych!  o kliencie lub kwoty zadłużenia, telefonu lub  opisu "
                                         "zakupionego towaru "),
                          Przyciski::OK, Ikona::Krytyczna, {});
        return wynik;
    }
    if (OdmowKwotPanelu(dialogs, panel)) return wynik;
    Dlug d;
    PanelDoRaty(panel, d, false);
    const int krok = 2;
    try {
        if (!DopiszDlugZNumerem(stan, dialogs, kRaty, d, krok, punkt)) return wynik;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladWpisuRat());
        return wynik;
    }
    wynik.dopisano = true;
    wynik.wiersz = WierszRaty(std::move(d));
    wynik.panel = WyczyszczonyPanelRat(panel, {});
    return wynik;
}

WynikZmianyRat UsunRate(AppState& stan, Dialogs& dialogs, const WybranaRata& wybrana, const PanelRat& panel,
                        const ZapisWieluPlikow::PunktKroku& punkt) {
    stan.klient.WybranyWiersz = wybrana.numer;
    if (!wybrana.wybrana()) return {false, panel, {}};
    return ZmienRejestrRat(stan, dialogs, panel, punkt, ZmianaRat::Usuniecie, wybrana);
}

WynikZmianyRat UsunStanyZeroweRat(AppState& stan, Dialogs& dialogs, const PanelRat& panel,
                                  const ZapisWieluPlikow::PunktKroku& punkt) {
    return ZmienRejestrRat(stan, dialogs, panel, punkt, ZmianaRat::StanyZerowe);
}

// ---- the obligation

const DaneZobowiazania& OpisyZobowiazania() {
    static const DaneZobowiazania opisy = {
        QStringLiteral("Nazwisko Klienta"), QStringLiteral("Imie Klienta"),  QStringLiteral("Kod Miejscowość"),
        QStringLiteral("Adres Ulica Nr Domu /M"), QStringLiteral("Telefon"), QStringLiteral("Data zakupu"),
        QStringLiteral("Nazwa Towaru"),      QStringLiteral("Kwota długu"),  QStringLiteral("Razem wpłaty"),
        QStringLiteral("Do zapłaty"),        QStringLiteral("Termin wpłat"), QStringLiteral("Ilość Rat"),
        QStringLiteral("Kwota raty")};
    return opisy;
}

QString TytulZobowiazania(const PanelRat& panel) {
    return QStringLiteral("Pogdląd zobowiązania dla ") + panel.txtNazwisko + panel.txtImie;
}

std::optional<QString> KwotaRatyZobowiazania(const QString& kwotaDlugu, const QString& iloscRat) {
    const double raty = LiczbaNaPoczatku(iloscRat, Przecinek::KonczyLiczbe);
    if (!(raty > 0)) return std::nullopt;
    const double dlug = LiczbaRegionalna(kwotaDlugu, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak).value_or(0);
    return TekstLiczby(KwotaZaokraglona(dlug / raty));
}

DaneZobowiazania WypelnijZobowiazanie(const PanelRat& p) {
    return {p.txtNazwisko,
            p.txtImie,
            u' ' + p.txtKod + u' ' + p.txtMiejscowosc,
            p.txtUlica + u' ' + p.txtNrDomu + u' ' + p.txtLokal,
            p.txtTelefon,
            p.txtDataZakupu,
            p.txtUwagi,
            p.txtKwotaDlugu,
            p.txtRazemSplata,
            p.txtSaldo,
            p.txtTerminSplaty,
            p.txtIloscRat,
            KwotaRatyZobowiazania(p.txtKwotaDlugu, p.txtIloscRat).value_or(QString())};
}

std::optional<QString> PoprawkaZobowiazania(Dialogs& dialogs, int wiersz, const QString& tekst) {
    const QString n = QString::number(wiersz);
    const QString pytanie = QStringLiteral("Poz.") + n + u'.' + OpisyZobowiazania().at(static_cast<std::size_t>(wiersz - 1)) +
                            u'=' + tekst + QStringLiteral("\n\nWpisz poprawione dane !");
    const std::optional<QString> odpowiedz =
        dialogs.Zapytaj(pytanie, QStringLiteral("Zmiana danych !") + QStringLiteral(" pozycja ") + n, tekst);
    if (!odpowiedz || odpowiedz->isEmpty() || *odpowiedz == u"0") return std::nullopt;
    return odpowiedz;
}

namespace {
// One copy of the obligation, 25 lines.
void KopiaZobowiazania(Printer& p, const QString& m, const DaneZobowiazania& dane, const QString& data,
                       const QString& dataZakupu, const QString& firma) {
    const auto wiersz = [&](int n) { return dane[static_cast<std::size_t>(n - 1)]; };
    const auto czcionka = [&](double rozmiar, bool gruba) { p.Czcionka(QStringLiteral("Courier New"), rozmiar, gruba, false); };
    const QString wciecie(11, u' ');
    p.Linia(m + QString(56, u' ') + QStringLiteral("data ") + data + QStringLiteral(" r."));
    p.Linia({});
    p.Tekst(m + wciecie);
    czcionka(14, true);
    p.Podkreslenie(true);
    p.Linia(m + QStringLiteral("Zobowiązanie do zapłaty długu"));
    czcionka(10, false);
    p.Podkreslenie(false);
    p.Linia(m + wciecie + QStringLiteral("wynikajacego z uzgodnienia opóźnionej płatności za towar "));
    p.Linia(m + wciecie + QStringLiteral("zakupiony dnia ") + dataZakupu + QStringLiteral(" w sklepie ") + firma);
    p.Linia({});
    p.Linia({});
    p.Tekst(m + QStringLiteral(" Ja "));
    czcionka(10, true);
    p.Tekst(wiersz(2) + u' ' + wiersz(1));
    czcionka(10, false);
    p.Linia(QStringLiteral(" zamieszkały") + wiersz(3) + QStringLiteral(" ul.") + wiersz(4));
    p.Tekst(m + QStringLiteral(" zobowiązuję się do terminowej wpłaty ustalonej kwoty "));
    czcionka(10, true);
    p.Linia(wiersz(8) + QStringLiteral(" PLN "));
    p.Linia(m + QStringLiteral(" za ") + wiersz(7) + QStringLiteral(", w terminie do  ") + wiersz(11) +
            QStringLiteral(" rozłożonej na ") + wiersz(12) + QStringLiteral(" rat, po ") + wiersz(13) +
            QStringLiteral(" PLN."));
    czcionka(10, false);
    p.Linia(m + QStringLiteral(" Przyjmuje do wiadomości, że do czasu całkowitego spłacenia długu z ew. odsetkami,"));
    p.Linia(m + QStringLiteral(" zakupiony towar pozostaje własnością firmy ") + firma + u'.');
    p.Linia(m + QStringLiteral(" W przypadku opóźnienia się ze spłatą kolejnych rat zobowiązuję się do spłaty "));
    p.Linia(m + QStringLiteral(" raty wraz ustawowymi odsetkami zgodnie z K.C art.454 wyliczonymi wg wzoru:"));
    p.Linia({});
    p.Linia(m + wciecie + QStringLiteral("odsetki = KwotaDoZaplaty x 0.13 x IloscDniZwłoki/ 365  "));
    p.Linia({});
    p.Linia(m + QStringLiteral(" Niniejsze zobowiązanie w świetle Kodeksu Cywilnego jest jednocześnie wezwaniem"));
    p.Linia(m + QStringLiteral(" do zapłaty, a ew. roszczenia dostawcy będa dochodzone na drodze postępowania sądowego "));
    p.Linia(m + QStringLiteral(" właściwego dla miejsca działania dostawcy."));
    for (int i = 0; i < 3; ++i) p.Linia({});
    p.Linia(m + u' ' + QString(37, u'.') + QString(11, u' ') + QString(30, u'.') + u' ');
    p.Linia(m + QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy") + QString(13, u' ') +
            QStringLiteral("czytelny podpis klienta") + QString(7, u' '));
}
}  // namespace

bool DrukujZobowiazanie(AppState& stan, const Uslugi& uslugi, const DaneZobowiazania& dane, const QString& data,
                        const QString& dataZakupu) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    stan.druk.MarginesWydruku = QStringLiteral("   ");
    const QString& m = stan.druk.MarginesWydruku;
    const QString& firma = stan.firma.SkrotFirmy;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        p.Linia({});
        p.Czcionka(QStringLiteral("Courier New"), 10, false, false);
        KopiaZobowiazania(p, m, dane, data, dataZakupu, firma);
        p.Linia({});
        p.Linia({});
        p.Linia(m + QStringLiteral(" odcinek dla klienta  "));
        p.Linia({});
        p.Linia({});
        p.Linia(m + u' ' + QString(88, u'-'));
        p.Linia({});
        p.Linia({});
        p.Linia(m + QStringLiteral(" odcinek dla sklepu dostawcy ") + firma);
        KopiaZobowiazania(p, m, dane, data, dataZakupu, firma);
        p.Koniec();
    });
}
