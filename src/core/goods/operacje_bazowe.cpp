#include "core/goods/operacje_bazowe.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/kolejnosc_tekstow.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/item_zapis.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/grupa_towarowa.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

namespace K = KolumnaBazowa;

const QString kTytulBlokady = QStringLiteral(" Blokada dostepu do bazy towarowej ! ");

void Informacja(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Informacja); }
void Odmowa(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, kTytulBlokady); }

// The item as a quoted text: an item read as a text stays as it was read.
Item JakoTekst(const Item& i) { return i.jestTekstem() ? i : Item::Tekst(i.tekst()); }
Item TekstZPrzecinkiem(const Item& i) {
    if (!i.wartoscBajty().contains('.')) return JakoTekst(i);
    return Item::Tekst(ZKropkaNaPrzecinek(i.tekst()));
}
// True when the bytes are the whole number n in its plain digits.
bool TaSamaLiczba(QByteArrayView b, long long n) {
    if (n < 0) return false;
    char tekst[24];
    const std::to_chars_result r = std::to_chars(tekst, tekst + sizeof tekst, n);
    return b == QByteArrayView(tekst, r.ptr - tekst);
}
Item Numer(const Item& nr, long long n) {
    if (nr.jestLiczba() && TaSamaLiczba(nr.wartoscBajty(), n)) return nr;
    return Item::Liczba(n);
}
// True when a stored value already stands in the pattern "######0.00": digits without a leading zero (or one
// zero), a comma and two digits, a minus in front at most.
bool WeWzorzeCeny(QByteArrayView b) {
    qsizetype i = !b.isEmpty() && b[0] == '-' ? 1 : 0;
    const qsizetype cyfry = b.size() - 3 - i;
    if (cyfry < 1 || b[b.size() - 3] != ',') return false;
    if (cyfry > 1 && b[i] == '0') return false;
    for (qsizetype k = i; k < b.size(); ++k)
        if (k != b.size() - 3 && (b[k] < '0' || b[k] > '9')) return false;
    return !(i == 1 && b == "-0,00");
}
// Field 7 in the pattern of the stored prices, from the cell with its points turned into commas.
Item BruttoWzorem(const Item& brutto) {
    if (brutto.jestTekstem() && WeWzorzeCeny(brutto.wartoscBajty())) return brutto;
    const QString t = ZKropkaNaPrzecinek(brutto.tekst());
    const QString w = FormatujLiczbe(t, u"######0.00");
    return w == brutto.tekst() && brutto.jestTekstem() ? brutto : Item::Tekst(w);
}

// Field 7 of a row: as stored when it already stands in the pattern, else column 5 put into it.
Item BruttoWiersza(const WierszBazowy& w) {
    const Item& b = w.rekord.CenaBruttoSprzedazy;
    if (b.jestTekstem() && WeWzorzeCeny(b.wartoscBajty())) return b;
    return BruttoWzorem(w.bruttoWzorem ? Item::Tekst(w.komorka(K::BruttoS)) : b);
}

// The record of grid row r with every field but Nr as a quoted text, as the grid shows it.
Towar RekordWiersza(const WierszBazowy& w, long long nr) {
    Towar t = w.rekord;
    t.Nr = Numer(t.Nr, nr);
    std::apply([](auto&, auto&... pola) { ((pola = JakoTekst(pola)), ...); }, t.pola());
    return t;
}

// The grid may be written into the file it shows: not the price-reduced view, read whole, and the file
// still holds what the grid was read from. The file is then held in `zapis` until the write ends. The first two
// are told by PrzygotujZapis, which takes the hold (null when the grid is not to be written); ZmienionyZbior
// refuses a file that changed.
BlokadaZapisu* PrzygotujZapis(const SiatkaBazowa& s, ZapisWieluPlikow& zapis, Dialogs& dialogs) {
    if (s.widok() == WidokBazowy::Przecenione) {
        Odmowa(dialogs, QStringLiteral("Widok Przecenione nie jest zapisywany do bazy towarowej - zmiany nie "
                                       "zrealizowane !"));
        return nullptr;
    }
    if (!s.calosc() || s.plik().pusta()) {
        Odmowa(dialogs, QStringLiteral("Zbiór nie został wczytany w całości - zmiany nie zrealizowane !"));
        return nullptr;
    }
    return &zapis.wez(s.plik(), 1);
}
bool ZmienionyZbior(Dialogs& dialogs) {
    Odmowa(dialogs, QStringLiteral("Zbiór towarów zmienił się od wczytania do siatki - otwórz widok ponownie. "
                                   "Zmiany nie zrealizowane !"));
    return false;
}
bool MoznaPisac(const SiatkaBazowa& s, ZapisWieluPlikow& zapis, Dialogs& dialogs) {
    BlokadaZapisu* b = PrzygotujZapis(s, zapis, dialogs);
    if (!b) return false;
    if (!b->istnieje() || !s.aktualna(*b)) return ZmienionyZbior(dialogs);
    return true;
}

QString NazwaTymczasowaWidoku(const SiatkaBazowa& s) {
    return NazwaPlikuTymczasowego(s.widok() == WidokBazowy::Towary ? PlikTowarowy::Towary : PlikTowarowy::Pozostale,
                                  RodzajPrzepisania::Sprzedaz);
}

// The save: false after the message when the write failed; the error of a missing temporary file is `tekst`.
bool Zatwierdz(ZapisWieluPlikow& zapis, const Sciezka& plik, const QString& tymczasowa, const QString& tekst,
               Dialogs& dialogs) {
    try {
        zapis.zatwierdz();
    } catch (const Blad& b) {
        if (!BrakPlikuTymczasowego(b, plik, tymczasowa, dialogs, tekst)) throw;
        return false;
    }
    return true;
}

// Quantity x net purchase price over the rows, as their cells read (the written texts read the same).
double SumaNettoWierszy(const WierszeBazowe& wiersze) {
    double suma = 0;
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        if (const SzkicWierszaBazowego* s = wiersze.szkic(i)) suma += s->ilosc * s->nettoZakupu;
        else suma += wiersze[i].ilosc * wiersze[i].nettoZakupu;
    }
    return suma;
}

// The number of a record, bare, and the comma after it.
void DopiszNumer(QByteArray& wyjscie, long long nr) {
    char cyfry[24];
    const auto koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, nr).ptr;
    wyjscie.append(cyfry, koniec - cyfry);
    wyjscie.append(',');
}

// The record of a row as ZapiszSiatkeTowarow writes it: Nr bare, then fields 2 to 19 as the row holds them, each a
// quoted text, the prices and the quantity with a decimal comma, an empty rate the default one and the gross price
// in the pattern of the stored prices. A field that goes out as it was read is copied, only the changed ones are
// made anew.
void DopiszWiersz(QByteArray& wyjscie, const WierszBazowy& w, long long nr, const QString& vatD) {
    const Towar& t = w.rekord;
    std::array<const Item*, LiczbaPol<Towar>() - 1> pola{};  // fields 2 to 19
    std::array<Item, LiczbaPol<Towar>() - 1> nowe;
    std::size_t k = 0;
    std::apply([&](const auto&, const auto&... pole) { ((pola[k++] = &pole), ...); }, t.pola());
    const auto zamien = [&](int pole, Item nowy) {
        nowe[static_cast<std::size_t>(pole - 2)] = std::move(nowy);
        pola[static_cast<std::size_t>(pole - 2)] = &nowe[static_cast<std::size_t>(pole - 2)];
    };
    for (std::size_t i = 0; i < pola.size(); ++i)
        if (!pola[i]->jestTekstem()) zamien(static_cast<int>(i) + 2, Item::Tekst(pola[i]->tekst()));
    if (t.CenaNettoZakupu.wartoscBajty().contains('.')) zamien(4, TekstZPrzecinkiem(t.CenaNettoZakupu));
    if (t.StawkaVat.pusty()) zamien(5, Item::Tekst(vatD));
    if (t.Ilosc.wartoscBajty().contains('.')) zamien(6, TekstZPrzecinkiem(t.Ilosc));
    if (!t.CenaBruttoSprzedazy.jestTekstem() || !WeWzorzeCeny(t.CenaBruttoSprzedazy.wartoscBajty()))
        zamien(7, BruttoWiersza(w));
    DopiszNumer(wyjscie, nr);
    ZapiszPozycje(wyjscie, pola.data(), pola.size(), Ksztalt::WierszNaRekord);
}

// Fields 2 to 19 of each record of a load's bytes (by its place in the file), as DopiszWiersz would write them
// when it writes them as they stand: each a quoted text already in the form DopiszWiersz gives it, on one line of
// the file with the writer's separators; empty for a record that does not stand so (its row is then made and
// written as above). A row not made was never edited: its cells are its record's fields, and its gross price is
// the stored one wherever that stands in the pattern. The records are looked at in runs on the shared threads,
// each run with a reader of its own over the bytes of its records.
std::vector<QByteArrayView> PolaRekordowWMiejscu(const ZrodloWierszyBazowych& zrodlo) {
    constexpr int kPol = LiczbaPol<Towar>();
    const std::vector<SzkicWierszaBazowego>& szkice = zrodlo.szkice;
    const QByteArrayView bajty = zrodlo.czytnik->bajty();
    const std::size_t n = szkice.size();
    std::vector<QByteArrayView> wynik(n);
    std::array<int, kPol - 1> pozycje{};
    for (int k = 0; k < kPol - 1; ++k) pozycje[static_cast<std::size_t>(k)] = k + 2;
    NaWatkach(n, 8192, [&](std::size_t od, std::size_t do_) {
        // The records of a load follow one another item after item, each starting where the one before ended.
        const qsizetype poczatek = szkice[od].start;
        const qsizetype koniec = do_ < n ? static_cast<qsizetype>(szkice[do_].start) : bajty.size();
        CzytnikPozycji czytnik(QByteArray::fromRawData(bajty.data() + poczatek, koniec - poczatek));
        std::size_t i = od;
        PrzejdzWybranePola(czytnik, pozycje, kPol, RekordUrwany::Odrzuc, [&](qsizetype, const WidokPozycji* v) {
            if (i == do_) return;
            // v[k] is field k + 2
            bool tak = !v[2].wartoscBajty().contains('.') && !v[3].pusty() && !v[4].wartoscBajty().contains('.') &&
                       WeWzorzeCeny(v[5].wartoscBajty());
            for (int k = 0; tak && k < kPol - 1; ++k) tak = v[k].forma() == Item::Forma::Tekst;
            wynik[i++] = tak ? RekordWFormiePisarza(v[0].surowe().data(), v[kPol - 2].surowe(), kPol - 1,
                                                    Ksztalt::WierszNaRekord)
                             : QByteArrayView();
        });
        if (i != do_) std::fill(wynik.begin() + static_cast<std::ptrdiff_t>(od), wynik.begin() + static_cast<std::ptrdiff_t>(do_), QByteArrayView());
    });
    return wynik;
}

// The records of the grid's rows as ZapiszSiatkeTowarow writes them, row after row, numbered by their places. The
// rows not made whose fields go out as they stand are put in on the shared threads, a block of rows to a run, each
// straight into its place in the content; every other row is made and written on this thread first (its items
// count the bytes every run reads), and its bytes copied into its place by its block's run.
// `wMiejscu` is what PolaRekordowWMiejscu gives for the rows' source.
QByteArray TrescSiatki(const WierszeBazowe& wiersze, const std::vector<QByteArrayView>& wMiejscu, const QString& vatD) {
    const std::size_t n = wiersze.size();
    // The part of a row not made that goes out as it stands; empty when none does.
    const auto pola = [&](std::size_t i) {
        return wiersze.szkic(i) ? wMiejscu[wiersze.miejsce(i)] : QByteArrayView();
    };
    const auto numer = [](char* w, std::size_t i) {
        w = std::to_chars(w, w + 24, i + 1).ptr;
        *w++ = ',';
        return w;
    };
    constexpr std::size_t kBlok = 4096;
    const std::size_t blokow = (n + kBlok - 1) / kBlok;
    struct Blok {
        qsizetype bajtow = 0;
        std::vector<std::uint32_t> inne;  // the rows made here
    };
    std::vector<Blok> bloki(blokow);
    NaWatkach(blokow, 1, [&](std::size_t od, std::size_t do_) {
        char cyfry[32];
        for (std::size_t b = od; b < do_; ++b)
            for (std::size_t i = b * kBlok; i < std::min(n, (b + 1) * kBlok); ++i) {
                if (const QByteArrayView p = pola(i); !p.isEmpty()) bloki[b].bajtow += (numer(cyfry, i) - cyfry) + p.size();
                else bloki[b].inne.push_back(static_cast<std::uint32_t>(i));
            }
    });
    QByteArray inne;  // the records of the rows made here, one after another
    std::vector<qsizetype> konce{0};
    std::vector<qsizetype> startBloku(blokow + 1, 0);
    std::vector<std::size_t> pierwszyInny(blokow + 1, 0);
    for (std::size_t b = 0; b < blokow; ++b) {
        const qsizetype przed = inne.size();
        for (const std::uint32_t i : bloki[b].inne) {
            if (wiersze.szkic(i)) {
                WierszBazowy w;  // made for the write alone, not kept
                wiersze.zrobObok(i, w);
                DopiszWiersz(inne, w, static_cast<long long>(i) + 1, vatD);
            } else {
                DopiszWiersz(inne, wiersze[i], static_cast<long long>(i) + 1, vatD);
            }
            konce.push_back(inne.size());
        }
        startBloku[b + 1] = startBloku[b] + bloki[b].bajtow + (inne.size() - przed);
        pierwszyInny[b + 1] = pierwszyInny[b] + bloki[b].inne.size();
    }
    QByteArray tresc(startBloku[blokow], Qt::Uninitialized);
    char* const cel = tresc.data();
    const char* const zInnych = inne.constData();
    NaWatkach(blokow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t b = od; b < do_; ++b) {
            char* w = cel + startBloku[b];
            std::size_t k = pierwszyInny[b];
            const std::size_t koniec = std::min(n, (b + 1) * kBlok);
            for (std::size_t i = b * kBlok; i < koniec; ++i) {
                // After a sort the records lie anywhere in the file's bytes: those of a row a few on are brought
                // in now, and the sketch of one further on.
                if (i + 16 < koniec) __builtin_prefetch(wiersze.szkic(i + 16));
                if (i + 8 < koniec)
                    if (const QByteArrayView dalej = pola(i + 8); !dalej.isEmpty())
                        for (qsizetype j = 0; j < dalej.size(); j += 64) __builtin_prefetch(dalej.data() + j);
                if (const QByteArrayView p = pola(i); !p.isEmpty()) {
                    w = numer(w, i);
                    std::memcpy(w, p.data(), static_cast<std::size_t>(p.size()));
                    w += p.size();
                } else {
                    const qsizetype dl = konce[k + 1] - konce[k];
                    std::memcpy(w, zInnych + konce[k], static_cast<std::size_t>(dl));
                    w += dl;
                    ++k;
                }
            }
        }
    });
    return tresc;
}

std::vector<QByteArrayView> PolaWierszyWMiejscu(const WierszeBazowe& wiersze) {
    return wiersze.zrodlo() ? PolaRekordowWMiejscu(*wiersze.zrodlo()) : std::vector<QByteArrayView>();
}

// ZapiszSiatkeTowarow under a hold the caller took with MoznaPisac. The rows are numbered by their places first.
// `wMiejscu`, when given, is what PolaWierszyWMiejscu gives for the rows.
bool PrzepiszZSiatki(AppState& stan, SiatkaBazowa& s, ZapisWieluPlikow& zapis, Dialogs& dialogs,
                     const PunktZapisuBazowego& punkt, std::optional<std::vector<QByteArrayView>> wMiejscu = {}) {
    WierszeBazowe& wiersze = s.wiersze();
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        if (WierszBazowy* w = wiersze.gotowy(i)) w->nrKol = static_cast<int>(i) + 1;
    if (!wMiejscu) wMiejscu = PolaWierszyWMiejscu(wiersze);
    const QByteArray tresc = TrescSiatki(wiersze, *wMiejscu, stan.parametry.StawkiVat[VatD]);
    const QString tymczasowa = NazwaTymczasowaWidoku(s);
    zapis.zapisz(s.plik(), tymczasowa, tresc, punkt);
    const bool zapisano = Zatwierdz(zapis, s.plik(), tymczasowa, QStringLiteral("Sprzedaż nie zrealizowana !"),
                                    dialogs);
    if (zapisano) s.ustawBajty(tresc);
    s.tekstSumyNetto = FormatujLiczbe(SumaNettoWierszy(s.wiersze()), u"#######0.00");
    return zapisano;
}

template <class Dzialanie>
bool Operacja(int krok, Dialogs& dialogs, Dzialanie dzialanie) {
    try {
        return dzialanie();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladTowarow());
        return false;
    }
}

}  // namespace

bool ZapiszZmianySiatki(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    return ZapiszZmianySiatki(stan, s, dialogs, FormyZapisuSiatki{}, punkt);
}

bool ZapiszZmianySiatki(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs, const FormyZapisuSiatki& formy,
                        const PunktZapisuBazowego& punkt) {
    const bool zapisano = Operacja(2, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        // Every price is read before anything changes: a cell that is no number stops the save here.
        std::vector<Towar> towary;
        towary.reserve(s.wiersze().size());
        std::vector<std::pair<int, QString>> uzupelnione;
        const bool pozostale = formy.vatPozostalychZero && s.widok() != WidokBazowy::Towary;
        long long r = 0;
        for (const WierszBazowy& w : s.wiersze()) {
            Towar t = RekordWiersza(w, ++r);
            const double v = LiczbaNaPoczatku(w.rekord.StawkaVat, Przecinek::KonczyLiczbe);
            const double g = LiczbaRegionalna(ZKropkaNaPrzecinek(w.komorka(K::BruttoS)), Kropka::Nie, Pusty::Zero);
            t.CenaNettoZakupu = TekstZPrzecinkiem(t.CenaNettoZakupu);
            if (LiczbaRegionalna(t.CenaNettoZakupu.tekst(), Kropka::Nie, Pusty::Zero) == 0) {
                const QString netto = FormatujLiczbe(g * 100 / (100 + v), u"######0.00");
                t.CenaNettoZakupu = Item::Tekst(netto);
                uzupelnione.emplace_back(static_cast<int>(r), netto);
            }
            if (pozostale) t.StawkaVat = Item::Tekst(QStringLiteral("0"));
            t.CenaBruttoSprzedazy = BruttoWiersza(w);
            if (formy.grupa)
                if (std::optional<Item> g = formy.grupa(w)) t.Grupa = std::move(*g);
            towary.push_back(std::move(t));
        }
        for (const auto& [wiersz, netto] : uzupelnione) s.wiersz(wiersz).ustaw(K::NettoZak, netto);
        const QString tymczasowa = NazwaTymczasowaWidoku(s);
        const QByteArray tresc = ZapiszTowary(towary);
        zapis.zapisz(s.plik(), tymczasowa, tresc, punkt);
        if (!Zatwierdz(zapis, s.plik(), tymczasowa, QStringLiteral("Zmiany nie zrealizowane !"), dialogs))
            return false;
        stan.klient.LicznikRekordow = 0;
        s.wczytaj(s.widok(), s.kodPrzeceny(), s.plik(), tresc, WariantWczytania::PoZapisie, dialogs);
        stan.klient.WybranyWiersz = 0;
        return true;
    });
    if (zapisano) Informacja(dialogs, QStringLiteral("Zmiany zapisane !"));
    s.zapisWidoczny = false;
    return zapisano;
}

bool ZapiszSiatkeTowarow(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    return Operacja(2, dialogs, [&] {
        ZapisWieluPlikow zapis;
        return MoznaPisac(s, zapis, dialogs) && PrzepiszZSiatki(stan, s, zapis, dialogs, punkt);
    });
}

bool SortujSiatke(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs) {
    const bool wgNazwy = dialogs.Komunikat(QStringLiteral("Sortowanie wg Nazwy =Tak lub Ceny=Nie "), Przyciski::TakNie,
                                           Ikona::Pytanie, QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
    return Operacja(3, dialogs, [&] {
        ZapisWieluPlikow zapis;
        BlokadaZapisu* plik = PrzygotujZapis(s, zapis, dialogs);
        if (!plik) return false;
        auto& w = s.wiersze();
        std::vector<double> ceny;
        if (!wgNazwy) {
            ceny.reserve(w.size());
            for (std::size_t i = 0; i < w.size(); ++i) {
                const SzkicWierszaBazowego* z = w.szkic(i);
                if (z && z->bruttoWzorem) ceny.push_back(z->brutto);
                else ceny.push_back(w[i].bruttoWzorem ? w[i].brutto
                                                      : LiczbaNaPoczatku(w[i].rekord.CenaBruttoSprzedazy, Przecinek::JakKropka));
            }
        }
        // The file is read and compared with the grid's bytes while the new order and the records that go out as
        // they stand are worked out of the bytes the grid was read from: neither run touches an item. Nothing of
        // the grid changes before the file is found as it was.
        bool aktualny = false;
        std::vector<std::uint32_t> kolejnosc;
        std::vector<QByteArrayView> wMiejscu;
        NaWatkach(2, 1, [&](std::size_t od, std::size_t do_) {
            for (std::size_t bieg = od; bieg < do_; ++bieg) {
                if (bieg == 0) {
                    aktualny = plik->istnieje() && s.aktualna(*plik);
                    continue;
                }
                // Each key is taken once; rows of equal keys keep their order.
                if (wgNazwy) {
                    // Names compare by their characters' codes, read off the stored bytes through the code page.
                    std::vector<QByteArrayView> nazwy;
                    nazwy.reserve(w.size());
                    for (std::size_t i = 0; i < w.size(); ++i) nazwy.push_back(w.nazwaBajty(i));
                    kolejnosc = UporzadkujTeksty(nazwy).kolejnosc;
                } else {
                    kolejnosc.resize(w.size());
                    for (std::size_t i = 0; i < w.size(); ++i) kolejnosc[i] = static_cast<std::uint32_t>(i);
                    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                                     [&](std::uint32_t a, std::uint32_t b) { return ceny[a] < ceny[b]; });
                }
                wMiejscu = PolaWierszyWMiejscu(w);
            }
        });
        if (!aktualny) return ZmienionyZbior(dialogs);
        w.uporzadkuj(kolejnosc);
        s.wybranyWiersz = 0;
        stan.klient.WybranyWiersz = 0;
        return PrzepiszZSiatki(stan, s, zapis, dialogs, {}, std::move(wMiejscu));
    });
}

bool UsunPozycjeSiatki(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs) {
    if (s.liczbaWierszy() == 0) {
        dialogs.Komunikat(QStringLiteral("Nie ma juz co usuwać"));
        return false;
    }
    // Only a goods row chosen since the grid was filled is removed.
    const int r = s.wybranyWiersz;
    if (r < 1 || r > s.liczbaWierszy()) return false;
    const bool zapisano = Operacja(4, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        s.wiersze().erase(s.wiersze().begin() + (r - 1));
        s.wybranyWiersz = 0;
        stan.klient.WybranyWiersz = 0;
        return PrzepiszZSiatki(stan, s, zapis, dialogs, {});
    });
    if (zapisano) Informacja(dialogs, QStringLiteral("Usunięto pozycje !"));
    return zapisano;
}

bool UsunZeroweStany(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs) {
    if (dialogs.Komunikat(QStringLiteral("Czy napewno chcesz usunąć zerowe stany i < 0 ?"), Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Usuwanie zerowych stanów")) != Odpowiedz::OK)
        return false;
    const bool zapisano = Operacja(5, dialogs, [&] {
        ZapisWieluPlikow zapis;
        if (!MoznaPisac(s, zapis, dialogs)) return false;
        // Each quantity is read first: one that is no number stops the removal before any row goes.
        std::vector<char> usun(s.wiersze().size(), 0);
        for (std::size_t i = 0; i < usun.size(); ++i) {
            const WierszBazowy& w = s.wiersze()[i];
            if (w.rekord.ZapasMinimalny.tekst().toLower() == u"n") continue;
            const double ilosc = LiczbaRegionalna(w.rekord.Ilosc.tekst(), Kropka::JakPrzecinek, Pusty::Zero);
            usun[i] = ilosc <= 0 || LiczbaNaPoczatku(w.komorka(K::NettoSpr), Przecinek::JakKropka) <= 0;
        }
        std::size_t i = 0;
        std::erase_if(s.wiersze().wektor(), [&](const WierszBazowy&) { return usun[i++] != 0; });
        s.wybranyWiersz = 0;
        stan.klient.WybranyWiersz = 0;
        return PrzepiszZSiatki(stan, s, zapis, dialogs, {});
    });
    if (zapisano) Informacja(dialogs, QStringLiteral("Usunięto zerowe rekordy !"));
    return zapisano;
}

// ---- the administrator operations

namespace {

const QString kMenu = QStringLiteral(
    "Operacje administratora - przeniesienie do Pozostałych \n"
    "1. Przeniesienie do Pozostałych pozycji z VAT = 0 i z wpisem Best \n"
    "2. Przeniesienie do zbioru Pozostałych - towarow poniżej określonej daty zakupu \n"
    "3. Przecena wszystkich towarów od okreslonej daty zakupu o Ustalony procent \n"
    "4. Drukowanie protokołu kasacji przeterminowanego towaru\n"
    "5. Drukowanie protokołu Przeceny przeterminowanego towaru\n"
    "6. Porządkowanie grup towarowych\n"
    "\n"
    "7. Rezygnacja ");

// The menu's answer 1 to 7; nothing for a cancelled box, an empty answer, 0 or 7. Any other answer is asked
// again.
std::optional<int> WyborMenu(Dialogs& dialogs) {
    for (;;) {
        const auto odp = dialogs.Zapytaj(kMenu, QStringLiteral("Operacje administratora "), QStringLiteral("7"));
        if (!odp || odp->trimmed().isEmpty()) return std::nullopt;
        const auto liczba = LiczbaZKropka(*odp, Przecinek::JakKropka);
        if (!liczba || *liczba != std::floor(*liczba) || *liczba < 0 || *liczba > 7) continue;
        const int n = static_cast<int>(*liczba);
        if (n == 0 || n == 7) return std::nullopt;
        return n;
    }
}

struct Przeniesienie {
    int operacja = 1;
    int rokOdciecia = 0;
    int procent = 0;
    QString kod;  // the price-reduced file of operation 3
};

int RokZTekstu(const QString& t) { return static_cast<int>(std::nearbyint(LiczbaNaPoczatku(t, Przecinek::JakKropka))); }

// The questions of operations 2 and 3; false when the operation is not to run.
bool PrzygotujPrzeniesienie(Przeniesienie& p, const AppState& stan, Dialogs& dialogs) {
    if (p.operacja == 2) {
        const auto rok = dialogs.Zapytaj(QStringLiteral("Przenieś towary nabyte przed rokiem RRRR do Pozostałych i "
                                                        "przełącz na Pozostałe "),
                                         QStringLiteral("Podaj rok od ktorego przeceniamy np.2014"), QStringLiteral("2014"));
        if (!rok || rok->isEmpty()) return false;
        if (dialogs.Komunikat(QStringLiteral(" Czy napewno chcesz przenieść do POZOSTAŁYCH towary nabyte przed rokiem ") + *rok,
                              Przyciski::OKAnuluj, Ikona::Brak,
                              QStringLiteral("Przenoszenie towarów które straciły zdolność sprzedaży do POZOSTAŁYCH z lat "
                                             "przed !") + *rok) != Odpowiedz::OK)
            return false;
        p.rokOdciecia = RokZTekstu(*rok);
    } else if (p.operacja == 3) {
        const auto rok = dialogs.Zapytaj(QStringLiteral("Utworz zbiór PrzecRPraMAWSK dla towarow nabytych przed rokiem "
                                                        "rrrr  i przełącz na PrzecRPraMAWSK "),
                                         QStringLiteral("Podaj Rok od RRRR "), QStringLiteral("2014"));
        if (!rok || rok->isEmpty()) return false;
        if (dialogs.Komunikat(QStringLiteral(" Czy napewno chcesz przecenic towary nabyte przed rokiem ") + *rok,
                              Przyciski::OKAnuluj, Ikona::Brak,
                              QStringLiteral("Przecena Towarów które straciły zdolność sprzedaży o wartosc WSK "
                                             "PrzecRPraMAWSK z lat przed !") + *rok) != Odpowiedz::OK)
            return false;
        p.rokOdciecia = RokZTekstu(*rok);
        const auto procent = dialogs.Zapytaj(QStringLiteral("Podaj ilosc % przeceny np. 60 "),
                                             QStringLiteral(" Procent przeceny ceny brutto "), QStringLiteral("60"));
        if (!procent || procent->isEmpty() || *procent == u"0") return false;
        const auto liczba = LiczbaZKropka(*procent, Przecinek::JakKropka);
        if (!liczba || *liczba != std::floor(*liczba) || *liczba < 1 || *liczba > 99) {
            dialogs.Komunikat(QStringLiteral("Procent przeceny podaj liczbą całkowitą od 1 do 99 !"), Przyciski::OK,
                              Ikona::Wykrzyknik, QStringLiteral(" Procent przeceny ceny brutto "));
            return false;
        }
        p.procent = static_cast<int>(*liczba);
        p.kod = KodPrzeceny(p.rokOdciecia, stan.data.DataListy, p.procent);
    }
    return true;
}

// Operations 1 to 3: the goods file written anew and the records added to the other file, in one save.
bool Przenies(AppState& stan, SiatkaBazowa& s, const Przeniesienie& p, Dialogs& dialogs,
              const PunktZapisuBazowego& punkt) {
    ZapisWieluPlikow zapis;
    if (!MoznaPisac(s, zapis, dialogs)) return false;
    const Sciezka towaryPlik = s.plik();
    const Sciezka cel = p.operacja == 3 ? SciezkaPlikuPrzeceny(stan, p.kod)
                                        : SciezkaPlikuTowarowego(stan, PlikTowarowy::Pozostale);
    BlokadaZapisu& blokadaCelu = zapis.wez(cel, 2);
    long long numer = NumerNowegoTowaru(blokadaCelu.istnieje() ? blokadaCelu.czytaj() : QByteArray(), cel);
    const float wskaznik = static_cast<float>(p.procent) / 100.0f;

    std::vector<Towar> towary, dopisane;
    towary.reserve(s.wiersze().size());
    long long nr = 0;
    for (const WierszBazowy& w : s.wiersze()) {
        Towar t = RekordWiersza(w, 0);
        const double v = LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe);
        const double g = LiczbaRegionalna(w.komorka(K::BruttoS), Kropka::JakPrzecinek, Pusty::Zero);
        t.CenaNettoZakupu = TekstZPrzecinkiem(t.CenaNettoZakupu);
        if (LiczbaRegionalna(t.CenaNettoZakupu.tekst(), Kropka::JakPrzecinek, Pusty::Zero) == 0)
            t.CenaNettoZakupu = Item::Tekst(FormatujLiczbe(g * 100 / (100 + v), u"######0.00"));
        t.CenaBruttoSprzedazy = Item::Tekst(FormatujLiczbe(g, u"######0.00"));
        const int rok = static_cast<int>(LiczbaNaPoczatku(QStringView(t.DataZakupu.tekst()).right(4), Przecinek::KonczyLiczbe));
        const bool stary = rok <= p.rokOdciecia;
        const bool wybrany = p.operacja == 1 ? (v == 0 || t.Nazwa.tekst().toUpper().contains(u"BEST"))
                                             : p.operacja == 2 && stary;
        if (wybrany) {
            t.StawkaVat = Item::Tekst(QStringLiteral("0"));
            t.Nr = Item::Liczba(numer++);
            dopisane.push_back(std::move(t));
            continue;
        }
        t.Nr = Item::Liczba(++nr);
        if (p.operacja == 3 && stary) {
            Towar kopia = t;
            kopia.Nr = Item::Liczba(numer++);
            kopia.CenaBruttoSprzedazy =
                Item::LiczbaZTekstu(TekstLiczbyPojedynczej(ZaokraglijKwote(wskaznik * static_cast<float>(g))));
            dopisane.push_back(std::move(kopia));
        }
        towary.push_back(std::move(t));
    }
    const QString tymczasowa = p.operacja == 3 ? QStringLiteral("Tymcz.dta") : QStringLiteral("TowaryT.dta");
    // The records are added first: the replacement of the goods file after them gives a failed save one more
    // step at which to take them back.
    if (!dopisane.empty()) zapis.dopisz(cel, ZapiszTowary(dopisane));
    zapis.zapisz(towaryPlik, tymczasowa, ZapiszTowary(towary), punkt);
    if (!Zatwierdz(zapis, towaryPlik, tymczasowa, QStringLiteral("Zmiany nie zrealizowane !"), dialogs))
        return false;

    // The grid shows the file the operation produced, and the view is that file's.
    const WidokBazowy widok = p.operacja == 1 ? WidokBazowy::Towary
                              : p.operacja == 2 ? WidokBazowy::Pozostale
                                                : WidokBazowy::Przecenione;
    const Sciezka pokazany = p.operacja == 1 ? towaryPlik : cel;
    BlokadaZapisu& b = zapis.wez(pokazany);
    s.wczytaj(widok, p.operacja == 3 ? p.kod : QString(), pokazany,
              b.istnieje() ? std::optional<QByteArray>(b.czytaj()) : std::nullopt, WariantWczytania::PoZapisie,
              dialogs);
    stan.tryby.TrybWyboru = TrybWyboruWidoku(widok);
    stan.klient.WybranyWiersz = 0;
    return true;
}

// Operation 6: the group texts of the goods file made anew from the group list, and the list tidied, in one
// save.
bool UporzadkujGrupy(AppState& stan, Dialogs& dialogs, const PunktZapisuBazowego& punkt) {
    ZapisWieluPlikow zapis;
    const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    const Sciezka grupyPlik = PlikGrupTowarowych(KatalogFirmy(stan));
    std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(towaryPlik, 1));
    BlokadaZapisu& blokadaGrup = zapis.wez(grupyPlik, 2);
    OdczytRekordow<GrupaTowarowa> grupy = CzytajGrupyTowarowe(blokadaGrup.czytaj());
    if (grupy.urwany) BladUrwanegoPliku(grupyPlik);

    long long nr = 0;
    for (Towar& t : towary) {
        QString grupa = t.Grupa.tekst();
        const QString przed = grupa;
        for (const GrupaTowarowa& g : grupy.rekordy) {
            const QString nazwa = g.NazwaGrupy.tekst();
            // A group without a name would take every record.
            if (nazwa.isEmpty() || !grupa.startsWith(nazwa)) continue;
            grupa = nazwa.leftJustified(13, u' ', true) + g.KodGrupy.tekst();
        }
        if (grupa != przed) t.Grupa = Item::Tekst(grupa);
        t.Nr = Numer(t.Nr, ++nr);
        t.ZapasMinimalny = JakoTekst(t.ZapasMinimalny);
    }
    for (GrupaTowarowa& g : grupy.rekordy) {
        const QString nazwa = g.NazwaGrupy.tekst().leftJustified(13, u' ', true);
        if (nazwa != g.NazwaGrupy.tekst() || !g.NazwaGrupy.jestTekstem()) g.NazwaGrupy = Item::Tekst(nazwa);
        if (g.KodGrupy.pusty()) g.KodGrupy = Item::Tekst(QStringLiteral("00"));
    }
    zapis.zapisz(towaryPlik, QStringLiteral("TowaryT.dta"), ZapiszTowary(towary), punkt);
    zapis.zapisz(grupyPlik, QStringLiteral("grupyT.dta"), ZapiszGrupyTowarowe(grupy.rekordy), punkt);
    if (!Zatwierdz(zapis, towaryPlik, QStringLiteral("TowaryT.dta"), QStringLiteral("Zmiany nie zrealizowane !"),
                   dialogs))
        return false;
    dialogs.Komunikat(QStringLiteral("Zmiany zrealizowane !"));
    return true;
}

}  // namespace

WynikAdministratora OperacjeAdministratora(AppState& stan, SiatkaBazowa& s, Dialogs& dialogs,
                                           const PunktZapisuBazowego& punkt) {
    WynikAdministratora wynik;
    const auto wybor = WyborMenu(dialogs);
    if (!wybor) return wynik;
    if (*wybor == 4 || *wybor == 5) {
        wynik.protokol = true;
        return wynik;
    }
    if (s.widok() != WidokBazowy::Towary) {
        dialogs.Komunikat(QStringLiteral("Operacje administratora wykonaj w widoku Towary !"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Operacje administratora "));
        return wynik;
    }
    Przeniesienie p{.operacja = *wybor};
    if (*wybor != 6 && !PrzygotujPrzeniesienie(p, stan, dialogs)) return wynik;
    wynik.zapisano = Operacja(*wybor == 6 ? 5 : 3, dialogs, [&] {
        return *wybor == 6 ? UporzadkujGrupy(stan, dialogs, punkt) : Przenies(stan, s, p, dialogs, punkt);
    });
    if (s.liczbaWierszy() > 0) s.wyroznione = 1u << K::BruttoS;
    stan.siatka.KolumnaSiatki = 0;
    stan.siatka.ZnacznikKlawisza = 5;
    s.tekstSumyNetto = FormatujLiczbeGrupowana(s.sumaNetto, u"#######,0.00");
    if (wynik.zapisano) Informacja(dialogs, QStringLiteral("Zmiany zapisane !"));
    s.zapisWidoczny = false;
    return wynik;
}
