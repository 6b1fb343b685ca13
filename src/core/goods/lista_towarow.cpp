#include "core/goods/lista_towarow.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/item.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/records/grupa_towarowa.h"
#include "core/records/remanent.h"

#include <tuple>

namespace {

namespace K = KolumnaTowaru;


bool ZaczynaSie(const Item& item, const char* poczatek) {
    const QByteArrayView v = item.wartoscBajty();
    return v.startsWith(QByteArrayView(poczatek));
}

// A pattern's text read back as a number.
// "######,0.00": the pattern with digit grouping by thousands.
QString WzorGrupowany(double x) { return FormatujLiczbeGrupowana(x, u"######0.00"); }

QString KluczSortowania(double brutto, const QString& nazwa) {
    return FormatujLiczbe(brutto, u"######00000.00") + nazwa.left(10);
}

struct Bledny {
    int krok;
    Blad blad;
};

// The derived values of a filter's row, in double precision from the record as stored.
struct CenyFiltru {
    double stawka = 0, brutto = 0, nettoS = 0, nettoZ = 0, bruttoZ = 0, marza = 0, ilosc = 0;
};

// The stored values a filter's row is worked out from (rate, gross sale price, net purchase price, quantity), read
// in that order; the rest stays 0. Throws Bledny with the filter's step.
CenyFiltru OdczytajFiltru(const Towar& t) {
    CenyFiltru c;
    try {
        c.stawka = LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe);
        c.brutto = LiczbaRegionalna(t.CenaBruttoSprzedazy);
        c.nettoZ = LiczbaRegionalna(t.CenaNettoZakupu);
        c.ilosc = static_cast<float>(LiczbaRegionalna(t.Ilosc));
    } catch (const Blad& b) {
        throw Bledny{30, b};
    }
    return c;
}

// Every derived value of a filter's row. Throws Bledny with the filter's step.
CenyFiltru WyliczFiltru(const Towar& t) {
    CenyFiltru c = OdczytajFiltru(t);
    c.nettoS = ZaokraglijFormatem(c.brutto * 100 / (100 + c.stawka));
    if (c.nettoZ != 0) {
        c.bruttoZ = c.nettoZ + c.nettoZ * c.stawka / 100;
        c.marza = c.nettoS / c.nettoZ * 100 - 100;
    }
    return c;
}

// Asks the memory for what a pass reads of a kept row ahead: the items of its numbers and, once those are near,
// their bytes in the file's buffer.
void PrzygotujWiersz(const WierszTowaru& w) {
    __builtin_prefetch(&w.rekord.CenaNettoZakupu);
    __builtin_prefetch(&w.rekord.CenaBruttoSprzedazy);
    __builtin_prefetch(&w.rekord.Grupa);
}
void PrzygotujBajty(const WierszTowaru& w) {
    __builtin_prefetch(w.rekord.CenaNettoZakupu.surowe().data());
    __builtin_prefetch(w.rekord.CenaBruttoSprzedazy.surowe().data());
}

void Przypisz(WierszTowaru& w, const CenyFiltru& c) {
    w.stawka = c.stawka;
    w.cenaBruttoSprzedazy = c.brutto;
    w.cenaNettoSprzedazy = c.nettoS;
    w.cenaNettoZakupu = c.nettoZ;
    w.cenaBruttoZakupu = c.bruttoZ;
    w.marza = c.marza;
    w.ilosc = c.ilosc;
}

// Fills the derived values of one row in the manner of its listing. Throws Bledny with the step.
void Wylicz(WierszTowaru& w) {
    const Towar& t = w.rekord;
    if (w.rodzaj == RodzajWiersza::Filtr) {
        Przypisz(w, WyliczFiltru(t));
        return;
    }
    int krok = 3;
    try {
        const float stawka = static_cast<float>(LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe));
        krok = 32;
        const float brutto = static_cast<float>(LiczbaRegionalna(t.CenaBruttoSprzedazy, Niepoprawny::LiczbaNaPoczatku));
        krok = 33;
        const float nettoS = ZaokraglijFormatemPojedynczo(brutto * 100 / (100 + stawka));
        const float nettoZ = static_cast<float>(LiczbaRegionalna(t.CenaNettoZakupu));
        krok = 334;
        const float bruttoZ = ZaokraglijFormatemPojedynczo((stawka / 100 + 1) * nettoZ);
        const float marza = nettoZ > 0 ? nettoS / nettoZ * 100 - 100 : 0.0f;
        const float ilosc = static_cast<float>(w.rodzaj == RodzajWiersza::Wczytanie ? LiczbaRegionalna(t.Ilosc)
                                                                                     : LiczbaRegionalna(t.Ilosc, Niepoprawny::LiczbaNaPoczatku));
        w.stawka = stawka;
        w.cenaBruttoSprzedazy = brutto;
        w.cenaNettoSprzedazy = nettoS;
        w.cenaNettoZakupu = nettoZ;
        w.cenaBruttoZakupu = bruttoZ;
        w.marza = marza;
        w.ilosc = ilosc;
        w.zakupPowyzejSprzedazy = bruttoZ > brutto;
        w.zamowiony = w.rodzaj == RodzajWiersza::Wczytanie && ZaczynaSie(t.Uwagi, "Zam");
    } catch (const Blad& b) {
        throw Bledny{krok, b};
    }
}

BladListy ZBledu(const Bledny& b, const WierszTowaru& w) {
    return BladListy{b.blad, b.krok, w.rekord.Nr.tekst()};
}

void Dolicz(ListaTowarow& l, double ilosc, double brutto, double nettoZakupu) {
    l.sumaBrutto += ilosc * brutto;
    l.sumaNetto += ilosc * nettoZakupu;
}
void Dolicz(ListaTowarow& l, const WierszTowaru& w) { Dolicz(l, w.ilosc, w.cenaBruttoSprzedazy, w.cenaNettoZakupu); }

// A filter's row made where it stays from a row kept in memory whose values the filter has read already.
void ZrobWierszFiltru(WierszTowaru& w, const WierszTowaru& z) {
    w.rekord = z.rekord;
    w.pozycja = z.pozycja;
    w.rodzaj = RodzajWiersza::Filtr;
    Przypisz(w, WyliczFiltru(w.rekord));
}

// The goods list's own rows: the derived values of the listing, a data error ending the list at its step.
template <class Warunek>
ListaTowarow Listuj(QByteArray bajty, RodzajWiersza rodzaj, Warunek wybierz, const PostepWczytania& postep = {},
                    std::uint32_t pola = kWszystkiePolaTowaru) {
    // The record cut off by the end of the file is not listed. The list's own load goes on without it; the
    // reload of the file switch and the filters stop there with input past the end, at their reading step.
    const int krokUrwania = rodzaj == RodzajWiersza::Wczytanie ? 0 : rodzaj == RodzajWiersza::Przelaczenie ? 102 : 2;
    return ListujTowary(std::move(bajty), rodzaj, wybierz,
                        [](WierszTowaru& w) {
                            try {
                                Wylicz(w);
                            } catch (const Bledny& b) {
                                throw ZBledu(b, w);
                            }
                        },
                        krokUrwania, pola, postep);
}

QString Duze(const Item& item) { return item.tekst().toUpper(); }

}  // namespace

namespace {
// The error of a goods file whose bytes end inside a record: the record cut short follows the whole one that
// starts at `ostatniCaly` (-1: none), and its first item names it.
BladListy BladUrwania(const CzytnikPozycji& bajty, qsizetype ostatniCaly, int krok) {
    CzytnikPozycji c = bajty.odPozycji(0);
    if (ostatniCaly >= 0) {
        c = bajty.odPozycji(ostatniCaly);
        c.pominPola(LiczbaPol<Towar>());
    }
    return BladListy{Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku)), krok, c.nastepny().tekst()};
}
}  // namespace

ListaTowarow ListujTowary(QByteArray bajty, RodzajWiersza rodzaj, const std::function<bool(const Towar&)>& wybierz,
                          const std::function<void(WierszTowaru&)>& wylicz, int krokUrwania,
                          const PostepWczytania& postep) {
    return ListujTowary(std::move(bajty), rodzaj, wybierz, wylicz, krokUrwania, kWszystkiePolaTowaru, postep);
}

ListaTowarow ListujTowary(QByteArray bajty, RodzajWiersza rodzaj, const std::function<bool(const Towar&)>& wybierz,
                          const std::function<void(WierszTowaru&)>& wylicz, int krokUrwania, std::uint32_t pola,
                          const PostepWczytania& postep) {
    ListaTowarow lista;
    std::vector<SzkicWierszaTowaru> szkice;
    szkice.reserve(MiejsceNaRekordy<Towar>(bajty));
    lista.bajty = bajty;
    auto zrodlo = std::make_shared<CzytnikPozycji>(std::move(bajty));
    CzytnikPozycji czytnik = zrodlo->odPozycji(0);
    const char* poczatek = czytnik.bajty().data();
    // The number and the name are read always: the first names the record in an error, the second is kept for
    // the sorts by price.
    std::vector<int> pozycje;
    for (int k = 0; k < LiczbaPol<Towar>(); ++k)
        if (((pola | PoleTowaru(1) | PoleTowaru(2)) >> k) & 1u) pozycje.push_back(k + 1);
    // Each record is read into one row that the listing works on; a listed row keeps its values as a sketch.
    WierszTowaru w;
    Item* pole[19];
    {
        int k = 0;
        std::apply([&](auto&... p) { ((pole[k++] = &p), ...); }, w.rekord.pola());
    }
    int pozycja = 0;
    qsizetype ostatni = -1;
    try {
        lista.urwany = PrzejdzWybranePola(czytnik, pozycje, LiczbaPol<Towar>(), RekordUrwany::Odrzuc,
                                          [&](qsizetype start, const WidokPozycji* widoki) {
            ostatni = start;
            for (std::size_t k = 0; k < pozycje.size(); ++k) *pole[pozycje[k] - 1] = widoki[k].item();
            ++pozycja;
            if (!wybierz(w.rekord)) return;
            w.stawka = w.cenaBruttoSprzedazy = w.cenaNettoSprzedazy = w.cenaNettoZakupu = w.cenaBruttoZakupu = w.marza =
                w.ilosc = 0;
            w.zakupPowyzejSprzedazy = w.zamowiony = false;
            w.pozycja = pozycja;
            w.rodzaj = rodzaj;
            wylicz(w);
            Dolicz(lista, w);
            const QByteArrayView nazwa = w.rekord.Nazwa.wartoscBajty();
            szkice.push_back({w.stawka, w.cenaBruttoSprzedazy, w.cenaNettoSprzedazy, w.cenaNettoZakupu,
                              w.cenaBruttoZakupu, w.marza, w.ilosc, static_cast<std::uint32_t>(start),
                              nazwa.isEmpty() ? 0u : static_cast<std::uint32_t>(nazwa.data() - poczatek),
                              static_cast<std::uint32_t>(nazwa.size()), pozycja, rodzaj, w.zakupPowyzejSprzedazy,
                              w.zamowiony});
            if (postep && (pozycja & 1023) == 0) postep(pozycja);
        });
    } catch (const BladListy& b) {
        lista.blad = b;
    }
    if (lista.urwany && krokUrwania) lista.blad = BladUrwania(*zrodlo, ostatni, krokUrwania);
    if (postep) postep(pozycja);
    lista.wiersze = WierszeTowarow::ZeSzkicow(std::move(zrodlo), std::move(szkice));
    return lista;
}

namespace {
// `doczytaj`, when given, brings the bytes in while they are scanned.
ListaTowarow ListujNaZadanie(QByteArray bajty, const CzytnikPozycji::Doczytanie& doczytaj, RodzajWiersza rodzaj,
                             WierszeTowarow::Wyliczenie wylicz, int krokUrwania, const PostepWczytania& postep) {
    ListaTowarow lista;
    lista.bajty = bajty;
    std::vector<std::uint32_t> starty;
    // Room for records of 64 bytes and more where the bytes are not in yet to be counted.
    starty.reserve(doczytaj ? static_cast<std::size_t>(bajty.size()) / 64 + 1 : MiejsceNaRekordy<Towar>(bajty));
    auto zrodlo = std::make_shared<CzytnikPozycji>(std::move(bajty));
    CzytnikPozycji czytnik = zrodlo->odPozycji(0);
    bool urwany = czytnik.indeksRekordow(LiczbaPol<Towar>(), starty, doczytaj) != 0;
    // The pass counts a last record whose last item the bytes cut short as whole: the record read tells.
    if (!urwany && !starty.empty()) {
        CzytnikPozycji ostatni = zrodlo->odPozycji(static_cast<qsizetype>(starty.back()));
        if (!RekordCaly<Towar>(ostatni.pominPola(LiczbaPol<Towar>()), ostatni)) {
            starty.pop_back();
            urwany = true;
        }
    }
    if (urwany) {
        lista.urwany = true;
        if (krokUrwania)
            lista.blad = BladUrwania(*zrodlo, starty.empty() ? -1 : static_cast<qsizetype>(starty.back()), krokUrwania);
    }
    if (postep) postep(static_cast<int>(starty.size()));
    lista.wiersze = WierszeTowarow::ZeStartow(std::move(zrodlo), std::move(starty), rodzaj, wylicz);
    return lista;
}
}  // namespace

ListaTowarow ListujTowaryNaZadanie(QByteArray bajty, RodzajWiersza rodzaj, WierszeTowarow::Wyliczenie wylicz,
                                   int krokUrwania, const PostepWczytania& postep) {
    return ListujNaZadanie(std::move(bajty), {}, rodzaj, wylicz, krokUrwania, postep);
}

ListaTowarow ListujTowaryNaZadanie(const Sciezka& plik, RodzajWiersza rodzaj, WierszeTowarow::Wyliczenie wylicz,
                                   int krokUrwania, const PostepWczytania& postep) {
    {
        CzytaniePoKawalku czytanie(plik);
        try {
            return ListujNaZadanie(czytanie.bufor(), [&czytanie](bool wszystkie) { return czytanie.doczytaj(wszystkie); },
                                   rodzaj, wylicz, krokUrwania, postep);
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    return ListujTowaryNaZadanie(CzytajPlik(plik), rodzaj, wylicz, krokUrwania, postep);
}

const QStringList& NaglowkiTowarow() {
    static const QStringList n = {
        QStringLiteral("Nr.kol"),       QStringLiteral("Nazwa towaru        "), QStringLiteral("Ilość"),
        QStringLiteral("BruttoZa"),     QStringLiteral("Vat"),                  QStringLiteral("BruttoS"),
        QStringLiteral("Marża%"),       QStringLiteral("NettoZak"),             QStringLiteral("JMiar"),
        QStringLiteral("DataZakup"),    QStringLiteral("GrTow/Kod"),            QStringLiteral("NettoSprz"),
        QStringLiteral("IlSprz"),       QStringLiteral("PKWiU"),                QStringLiteral("OsDaSp"),
        QStringLiteral("PozF"),         QStringLiteral("NrFaktury"),            QStringLiteral("NrKatal/kod"),
        QStringLiteral(" Uwagi              "), QStringLiteral("ZapasMin"),     QStringLiteral("Kontrahent"),
        QStringLiteral("SortowanieWg")};
    return n;
}

int SzerokoscKolumnyTowaru(int kolumna) {
    static const int s[K::Liczba] = {600, 5450, 900, 0,   400, 1000, 700,  1000, 500,  1100, 1800,
                                     1000, 600, 0,   900, 1000, 1700, 1500, 2500, 1000, 1500, 2000};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

const QString* WierszTowaru::zmieniona(int kolumna) const {
    for (const auto& [k, tekst] : zmienione)
        if (k == kolumna) return &tekst;
    return nullptr;
}

QString PoleWKolumnieTowaru(const Towar& t, int kolumna) {
    switch (kolumna) {
    case 1: return t.Nazwa.tekst();
    case 2: return t.Ilosc.tekst();
    case 4: return t.StawkaVat.tekst();
    case 5: return t.CenaBruttoSprzedazy.tekst();
    case 7: return t.CenaNettoZakupu.tekst();
    case 8: return t.JednostkaMiary.tekst();
    case 9: return t.DataZakupu.tekst();
    case 10: return t.Grupa.tekst();
    case 11: return t.CenaBruttoZakupu.tekst();
    case 12: return t.IloscSprzedana.tekst();
    case 13: return t.PKWiU.tekst();
    case 14: return t.DataOstatniejSprzedazy.tekst();
    case 15: return t.NrPozycjiFakturyZakupu.tekst();
    case 16: return t.NrFakturyZakupu.tekst();
    case 17: return t.KodTowaru.tekst();
    case 18: return t.Uwagi.tekst();
    case 19: return t.ZapasMinimalny.tekst();
    case 20: return t.Dostawca.tekst();
    case 21: return t.CenaNettoZakupu.tekst();
    default: return {};
    }
}

QString WierszTowaru::komorka(int kolumna) const {
    if (const QString* z = zmieniona(kolumna)) return *z;
    const Towar& t = rekord;
    const bool wczytanie = rodzaj == RodzajWiersza::Wczytanie;
    const bool filtr = rodzaj == RodzajWiersza::Filtr;
    switch (kolumna) {
    case K::NrKol: return filtr ? t.Nr.tekst() : QString::number(pozycja);
    case K::Ilosc: return wczytanie ? FormatujLiczbe(static_cast<float>(ilosc), u"######0.00") : t.Ilosc.tekst();
    case K::BruttoZa:
        if (filtr) return cenaNettoZakupu != 0 ? WzorGrupowany(cenaBruttoZakupu) : QString();
        return FormatujLiczbe(static_cast<float>(cenaBruttoZakupu), u"######0.00");
    case K::BruttoS: return wczytanie ? FormatujLiczbe(static_cast<float>(cenaBruttoSprzedazy), u"######0.00") : t.CenaBruttoSprzedazy.tekst();
    case K::Marza:
        if (filtr) return marza > 0 ? FormatujLiczbe(marza, u"####0.00") : QString();
        return FormatujLiczbe(static_cast<float>(marza), u"######0.00");
    case K::NettoZak: return wczytanie ? FormatujLiczbe(static_cast<float>(cenaNettoZakupu), u"######0.00") : t.CenaNettoZakupu.tekst();
    case K::NettoSprz: return filtr ? TekstLiczby(cenaNettoSprzedazy) : TekstLiczbyPojedynczej(static_cast<float>(cenaNettoSprzedazy));
    case K::SortowanieWg: return KluczSortowania(cenaBruttoSprzedazy, t.Nazwa.tekst());
    default: return PoleWKolumnieTowaru(t, kolumna);
    }
}

void WierszTowaru::zmien(int kolumna, const QString& tekst) {
    for (auto& [k, t] : zmienione)
        if (k == kolumna) {
            t = tekst;
            return;
        }
    zmienione.emplace_back(kolumna, tekst);
}

ListaTowarow WczytajListeTowarow(QByteArray bajty, const PostepWczytania& postep, std::uint32_t pola) {
    return Listuj(std::move(bajty), RodzajWiersza::Wczytanie, [](const Towar&) { return true; }, postep, pola);
}

ListaTowarow WczytajPoPrzelaczeniu(QByteArray bajty) {
    return Listuj(std::move(bajty), RodzajWiersza::Przelaczenie, [](const Towar&) { return true; }, {}, kPolaCenTowaru);
}

namespace {
// The totals brought to two decimals through a pattern and shown as plain numbers.
QString SumaOgolna(double suma) { return TekstLiczby(LiczbaRegionalna(FormatujLiczbe(suma, u"#######0.00"), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0)); }
}  // namespace

QString TekstSumyBrutto(const ListaTowarow& l) { return QStringLiteral("CBs=") + SumaOgolna(l.sumaBrutto); }
QString TekstSumyNetto(const ListaTowarow& l) { return QStringLiteral("CNz=") + SumaOgolna(l.sumaNetto); }
QString TekstSumyBruttoFiltru(const ListaTowarow& l) {
    return QStringLiteral("CBs=") + FormatujLiczbe(l.sumaBrutto, u"#######0.00");
}
QString TekstSumyNettoFiltru(const ListaTowarow& l) {
    return QStringLiteral("CNz=") + WzorGrupowany(l.sumaNetto);
}

bool GrupaOgolna(const QString& tekstGrupy) { return GrupaTowaru::KluczNazwy(tekstGrupy).startsWith(u"OGOLNA"); }

namespace {
// Whether a record belongs to the group the combo text names: every record when it begins with OGOLNA; otherwise
// the name of the group as the combo shows it, without the code, so that a longer group name that begins with it
// matches too.
std::function<bool(const Towar&)> WarunekGrupy(const QString& tekstGrupy) {
    if (GrupaOgolna(tekstGrupy)) return [](const Towar&) { return true; };
    const QString g = tekstGrupy.left(13);
    qsizetype l = g.size();
    while (l > 0 && g[l - 1] == u' ') --l;
    const QString klucz = GrupaTowaru::KluczNazwy(tekstGrupy.left(l));
    return [klucz, l](const Towar& t) { return GrupaTowaru::KluczNazwy(t.Grupa.tekst().left(l)) == klucz; };
}
}  // namespace

ListaTowarow FiltrujGrupe(QByteArray bajty, const QString& tekstGrupy) {
    return Listuj(std::move(bajty), RodzajWiersza::Filtr, WarunekGrupy(tekstGrupy));
}

ListaTowarow FiltrujGrupeWierszy(std::shared_ptr<const std::vector<WierszTowaru>> wczytane, const QString& tekstGrupy) {
    // As the listing from the bytes goes: the records in file order, each row of the group read in the filter's
    // manner for the totals, an error ending the list at that row. The rows are made when they are shown.
    const auto wybierz = WarunekGrupy(tekstGrupy);
    ListaTowarow lista;
    std::vector<std::uint32_t>& indeksy = lista.widok.indeksy;
    indeksy.reserve(wczytane->size());
    const std::size_t n = wczytane->size();
    constexpr std::size_t kWiersze = 16, kBajty = 8;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kWiersze < n) PrzygotujWiersz((*wczytane)[i + kWiersze]);
        if (i + kBajty < n) PrzygotujBajty((*wczytane)[i + kBajty]);
        const WierszTowaru& r = (*wczytane)[i];
        if (!wybierz(r.rekord)) continue;
        try {
            // The totals need the stored values only; the rest is worked out when a row is made.
            const CenyFiltru c = OdczytajFiltru(r.rekord);
            Dolicz(lista, c.ilosc, c.brutto, c.nettoZ);
        } catch (const Bledny& b) {
            lista.blad = ZBledu(b, r);
            break;
        }
        indeksy.push_back(static_cast<std::uint32_t>(i));
    }
    lista.widok.wiersze = std::move(wczytane);
    return lista;
}

WierszTowaru WidokWierszy::wiersz(std::size_t i) const {
    WierszTowaru w;
    ZrobWierszFiltru(w, (*wiersze)[indeksy[i]]);
    return w;
}

std::vector<WierszTowaru> WidokWierszy::rozwin() const {
    std::vector<WierszTowaru> w;
    w.reserve(indeksy.size());
    for (std::uint32_t i : indeksy) ZrobWierszFiltru(w.emplace_back(), (*wiersze)[i]);
    return w;
}

namespace {
bool ZawieraTekst(const Item& pole, const QString& szukany) {
    const QString w = Duze(pole);
    return szukany.isEmpty() ? !w.isEmpty() : w.contains(szukany);
}
}  // namespace

ListaTowarow FiltrujFakture(QByteArray bajty, const QString& tekst) {
    const QString s = tekst.toUpper();
    return Listuj(std::move(bajty), RodzajWiersza::Filtr, [&](const Towar& t) { return ZawieraTekst(t.NrFakturyZakupu, s); });
}

ListaTowarow FiltrujKod(QByteArray bajty, const QString& tekst) {
    const QString s = tekst.toUpper();
    return Listuj(std::move(bajty), RodzajWiersza::Filtr, [&](const Towar& t) { return ZawieraTekst(t.KodTowaru, s); });
}

namespace {
QDate DataZTekstu(const QString& t) {
    QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid()) d = QDate::fromString(t.trimmed(), QStringLiteral("d-M-yyyy"));
    return d;
}
}  // namespace

void UzupelnijDatyFiltru(QString& od, QString& doDaty, const QString& dataListy) {
    if (doDaty.isEmpty()) doDaty = dataListy;
    if (od.isEmpty()) od = QStringLiteral("01-01-2000");
}

ListaTowarow FiltrujDateZakupu(QByteArray bajty, const QString& od, const QString& doDaty) {
    const QDate dOd = DataZTekstu(od), dDo = DataZTekstu(doDaty);
    if (!dOd.isValid() || !dDo.isValid()) return {};
    ListaTowarow lista;
    auto [towary, urwany] = CzytajTowary(std::move(bajty));
    lista.urwany = urwany;
    if (lista.urwany) towary.pop_back();
    int pozycja = 0;
    for (Towar& t : towary) {
        ++pozycja;
        QString data = t.DataZakupu.tekst();
        if (data.size() < 10) data = QStringLiteral("01-01-2000");
        QDate d = DataZTekstu(data);
        if (!d.isValid()) {
            // Dates typed with other separators (01.02.2020) are read once more with dashes; a date that
            // is still unreadable leaves its record out.
            data = data.left(2) + u'-' + data.mid(3, 2) + u'-' + data.right(4);
            d = DataZTekstu(data);
            if (!d.isValid()) continue;
        }
        if (d < dOd || d > dDo) continue;
        WierszTowaru w;
        w.rekord = std::move(t);
        w.pozycja = pozycja;
        w.rodzaj = RodzajWiersza::Filtr;
        if (data != w.rekord.DataZakupu.tekst()) w.zmienione.emplace_back(K::DataZakup, data);
        try {
            Wylicz(w);
        } catch (const Bledny& b) {
            lista.blad = ZBledu(b, w);
            break;
        }
        Dolicz(lista, w);
        lista.wiersze.push_back(std::move(w));
    }
    return lista;
}

OdczytListyGrup ListaGrup(QByteArray bajty) {
    OdczytListyGrup lista;
    const OdczytRekordow<GrupaTowarowa> odczyt = CzytajGrupyTowarowe(std::move(bajty));
    lista.urwany = odczyt.urwany;
    for (const GrupaTowarowa& g : odczyt.rekordy) {
        const QString nazwa = g.NazwaGrupy.tekst();
        lista.ostatnia = {g.NrGrupy.tekst(), nazwa};
        lista.grupy.append(nazwa.size() == 13 ? nazwa + g.KodGrupy.tekst() : nazwa);
    }
    return lista;
}

std::vector<Remanent> LinieRemanentu(const std::vector<WierszTowaru>& wiersze) {
    std::vector<Remanent> linie;
    linie.reserve(wiersze.size());
    for (const WierszTowaru& w : wiersze)
        linie.push_back(Remanent{Item::Tekst(w.komorka(K::Kontrahent)), Item::Tekst(w.komorka(K::Nazwa)),
                                 Item::Tekst(w.komorka(K::NettoZak)), Item::Tekst(w.komorka(K::Ilosc)),
                                 Item::Tekst(w.komorka(K::DataZakup)), Item::Tekst(w.komorka(K::Grupa))});
    return linie;
}
