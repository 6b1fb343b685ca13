// Feeds any bytes to the item codec and to every record reader, as a damaged or foreign data file would
// reach them, and uses what they give as the program does: texts, numbers, amounts in grosze, record
// numbers and the goods list's rows. Nothing but Blad may leave them; the sanitizers see the rest.
#include "core/books/wycena_towarow.h"
#include "core/common/bledy.h"
#include "core/common/zaokraglenia.h"
#include "core/records/dane_ogolne.h"
#include "core/documents/dokument_zwrotu.h"
#include "core/records/firma.h"
#include "core/records/grupa_towarowa.h"
#include "core/formats/item.h"
#include "core/documents/ksiega_roczna.h"
#include "core/records/licznik_paragonow.h"
#include "core/records/magazyn.h"
#include "core/documents/nota_ksiegowa.h"
#include "core/formats/odczyt_pola.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/documents/plik_noty_korygujacej.h"
#include "core/records/pozycja_utargu.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/records/remanent.h"
#include "core/records/serwer_ftp.h"
#include "core/records/towar.h"
#include "core/records/ustawienia_firmy.h"
#include "core/records/ustawienia_stanowiska.h"
#include "core/records/wpis_kodu_pocztowego.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/goods/lista_towarow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

template <class F>
void BezBledu(F&& f) {
    try {
        f();
    } catch (const Blad&) {
        // an unreadable number or a cut file: reported by the operations, never a crash
    }
}

// Every item of a record read as the program reads it.
template <class Rekord>
void Uzyj(const Rekord& r) {
    std::apply(
        [](const auto&... pole) {
            (BezBledu([&] {
                 (void)pole.tekst();
                 (void)pole.forma();
                 (void)LiczbaZPozycji(pole);
                 (void)LiczbaRegionalna(pole);
             }),
             ...);
            (BezBledu([&] { (void)GroszeKwoty(LiczbaZPozycji(pole)); }), ...);
            (BezBledu([&] { (void)ZaokraglijDoZlotych(pole); }), ...);
        },
        r.pola());
}

template <class Rekord>
void Czytaj(const QByteArray& dane) {
    const OdczytRekordow<Rekord> odczyt = CzytajRekordy<Rekord>(dane);
    for (const Rekord& r : odczyt.rekordy) Uzyj(r);
    // The records found by one pass and split on demand are the records read at once.
    const OdczytZbioru<Rekord> zbior = CzytajZbior<Rekord>(dane, 64);
    const RekordyNaZadanie<Rekord> naZadanie = CzytajZbiorNaZadanie<Rekord>(dane);
    if (naZadanie.size() != zbior.rekordy.size() || naZadanie.rekordPrzerwania != zbior.rekordPrzerwania)
        __builtin_trap();
    const auto surowe = [](const Rekord& r) {
        return std::apply([](const auto&... p) { return std::vector<QByteArrayView>{p.surowe()...}; }, r.pola());
    };
    // Written back from the bytes read, they are the records written split.
    for (const Ksztalt k : {Ksztalt::WierszNaRekord, Ksztalt::PozycjaNaWiersz}) {
        const QByteArray zapis = ZapiszRekordy(zbior.rekordy, k);
        if (ZapiszRekordy(naZadanie, k) != zapis || naZadanie.kawalki(k).razem() != zapis) __builtin_trap();
    }
    for (std::size_t i = naZadanie.size(); i-- > 0;)
        if (surowe(naZadanie[i]) != surowe(zbior.rekordy[i])) __builtin_trap();
    // So are the records of the pass one record at a time.
    PrzegladRekordow<Rekord> przeglad(dane);
    std::size_t przejrzane = 0;
    for (; przeglad.nastepny(); ++przejrzane)
        if (przejrzane >= zbior.rekordy.size() || surowe(przeglad.rekord()) != surowe(zbior.rekordy[przejrzane]))
            __builtin_trap();
    if (przejrzane != zbior.rekordy.size() || przeglad.rekordPrzerwania() != zbior.rekordPrzerwania) __builtin_trap();
    // What is written back reads again.
    (void)CzytajRekordy<Rekord>(ZapiszRekordy(odczyt.rekordy, Ksztalt::WierszNaRekord));
    (void)CzytajRekordy<Rekord>(ZapiszRekordy(odczyt.rekordy, Ksztalt::PozycjaNaWiersz));
}

// Where each record of `pol` items starts and the bytes of its items `pozycje` (none marked apart), read by the pass
// over chosen items, or (`kazde`) by the pass that reads every item.
QByteArray SladWybranych(const QByteArray& bajty, std::span<const int> pozycje, int pol, bool kazde) {
    QByteArray slad;
    const auto dopisz = [&](qsizetype start, auto&& pole) {
        slad += QByteArray::number(start);
        for (const int p : pozycje) {
            const Item item = pole(p - 1);
            slad += item.zPliku() ? "+" : "-";
            slad += item.surowe();
            slad += '\0';
        }
    };
    CzytnikPozycji c(bajty);
    bool urwany = false;
    if (kazde) {
        std::array<Item, 19> pola;
        std::array<Item*, 19> wskazniki{};
        for (std::size_t i = 0; i < pola.size(); ++i) wskazniki[i] = &pola[i];
        urwany = PrzejdzPozycjeCzesciowo(c, wskazniki.data(), pol, pol, RekordUrwany::Zostaw,
                                         [&](qsizetype start) { dopisz(start, [&](int i) { return pola[static_cast<std::size_t>(i)]; }); });
    } else {
        urwany = PrzejdzWybranePola(c, pozycje, pol, RekordUrwany::Zostaw, [&](qsizetype start, const WidokPozycji* pola) {
            std::size_t k = 0;
            dopisz(start, [&](int) { return pola[k++].item(); });
        });
    }
    slad += urwany ? "U" : "-";
    return slad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));

    CzytnikPozycji czytnik(bajty);
    for (const Item& i : czytnik.wszystkie()) {
        (void)i.wartoscBajty();
        (void)i.surowe();
        BezBledu([&] { (void)LiczbaRegionalna(i); });
    }
    // Every way of scanning finds the same items and records, one by one and a record of 19 items at a time.
    {
        struct Rekord19 {
            Item f[19];
            TORVAN_POLA(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14],
                        f[15], f[16], f[17], f[18])
        };
        const auto odczyt = [&] {
            QByteArray slad;
            CzytnikPozycji c(bajty);
            while (!c.koniec()) {
                const Item i = c.nastepny();
                slad += QByteArray::number(c.pozycja());
                slad += c.ostatniaUrwana() ? "u" : "-";
                slad += i.surowe();
                slad += '\0';
            }
            const OdczytRekordow<Rekord19> r = CzytajRekordy<Rekord19>(bajty);
            slad += r.urwany ? "U" : "-";
            slad += ZapiszRekordy(r.rekordy, Ksztalt::PozycjaNaWiersz);
            return slad;
        };
        // The pass over chosen items finds the records and items of the pass that reads every item.
        const auto wybrane = [&] {
            static constexpr int kWybory[][4] = {{2, 5, 19, 0}, {19, 0}, {1, 0}, {0}};
            QByteArray slad;
            for (const auto& w : kWybory) {
                const std::span<const int> pozycje(w, static_cast<std::size_t>(std::find(w, w + 4, 0) - w));
                const QByteArray tak = SladWybranych(bajty, pozycje, 19, false);
                if (tak != SladWybranych(bajty, pozycje, 19, true)) __builtin_trap();
                slad += tak;
            }
            const int trzy[] = {1, 3};
            slad += SladWybranych(bajty, trzy, 3, false);
            if (SladWybranych(bajty, trzy, 3, false) != SladWybranych(bajty, trzy, 3, true)) __builtin_trap();
            return slad;
        };
        const Skanowanie bylo = UstawSkanowanie(Skanowanie::Avx512);
        const QByteArray wzor = odczyt(), wzorWybranych = wybrane();
        for (const Skanowanie s : {Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
            UstawSkanowanie(s);
            if (odczyt() != wzor || wybrane() != wzorWybranych) __builtin_trap();
        }
        UstawSkanowanie(bylo);
    }

    Czytaj<Towar>(bajty);
    Czytaj<Firma>(bajty);
    Czytaj<DaneOgolne>(bajty);
    Czytaj<UstawieniaStanowiska>(bajty);
    Czytaj<UstawieniaFirmy>(bajty);
    Czytaj<LicznikParagonow>(bajty);
    Czytaj<Magazyn>(bajty);
    Czytaj<NotaKsiegowa>(bajty);
    Czytaj<Remanent>(bajty);
    Czytaj<SerwerFtp>(bajty);
    Czytaj<WpisKoduPocztowego>(bajty);
    Czytaj<GrupaTowarowa>(bajty);
    Czytaj<PozycjaUtargu>(bajty);
    Czytaj<PozycjaZwrotu>(bajty);
    (void)OstatniNumerZwrotu(bajty);
    // A tax book month in both layouts: every entry's fields, and what is written back reads again.
    for (const int pol : {kPolaKsiegiKrotkiej, kPolaKsiegiDlugiej}) {
        const OdczytKsiegi ksiega = CzytajWpisyKsiegi(bajty, pol);
        for (const WpisKsiegi& w : ksiega.wpisy) Uzyj(w);
        (void)CzytajWpisyKsiegi(ZapiszWpisyKsiegi(ksiega.wpisy, pol), pol);
    }

    // A goods file valued as the month closing values the stock, alone and as one of two warehouses.
    BezBledu([&] {
        if (const auto w = WycenTowary(bajty)) {
            __int128 suma = w->wartosc;
            DodajWartoscTowarow(suma, w->wartosc, {});
            (void)ZaokraglijWartoscTowarow(suma);
        }
    });
    // A year file of the tax book: its header and months, the numbering of each month, written back and read.
    if (const std::optional<KsiegaRoczna> rok = CzytajKsiegeRoczna(bajty)) {
        Uzyj(rok->naglowek);
        for (const MiesiacKsiegi& m : rok->miesiace) Uzyj(m);
        for (int m = 1; m <= 12; ++m) BezBledu([&] { (void)PierwszyNumerMiesiaca(*rok, m); });
        (void)WskaznikProporcjiRoku(*rok);
        (void)CzytajKsiegeRoczna(ZapiszKsiegeRoczna(*rok));
    }

    // A line correction document: its header, the lines before and after, written back and read again.
    const OdczytKorektyPozycji korekta = CzytajKorektePozycji(bajty);
    Uzyj(korekta.korekta.naglowek);
    for (const PozycjaFaktury& p : korekta.korekta.PozycjaJest) Uzyj(p);
    for (const PozycjaFaktury& p : korekta.korekta.PozycjaWinnoByc) Uzyj(p);
    (void)CzytajKorektePozycji(ZapiszKorektePozycji(korekta.korekta));

    // A correction note: its 39 items, written back and read again.
    if (const std::optional<NotaKorygujaca> nota = CzytajNoteKorygujaca(bajty)) {
        Uzyj(*nota);
        (void)CzytajNoteKorygujaca(ZapiszNoteKorygujaca(*nota));
    }

    for (const Firma& f : CzytajFirmy(bajty).firmy) (void)f.numer();
    (void)CzytajGrupyTowarowe(bajty);
    (void)ListaGrup(bajty);
    BezBledu([&] { (void)GotowkaDniaWGroszach(CzytajPozycjeUtargu(bajty)); });
    for (const Remanent& r : CzytajRekordy<Remanent>(bajty).rekordy) BezBledu([&] { (void)WartoscRemanentuWGroszach(r); });

    const ListaTowarow lista = WczytajListeTowarow(bajty);
    for (const WierszTowaru& w : lista.wiersze)
        for (int k = 0; k < KolumnaTowaru::Liczba; ++k) (void)w.komorka(k);
    (void)TekstSumyBrutto(lista);
    (void)FiltrujGrupe(bajty, QStringLiteral("OGOLNA"));
    (void)FiltrujDateZakupu(bajty, QStringLiteral("01-01-2000"), QStringLiteral("31-12-2030"));
    return 0;
}
