/*
 * Reads, searches and writes the norm cards of a firm. PrzejdzKartyNormy reads whole cards and
 * hands each to a callback, which CzytajKartyNormy uses to collect them; KartyRozliczenia takes
 * from each card only what settling one raw material needs, trying a grouped pass before reading
 * item by item. Both rely on the row count in the card's header to find where the next card
 * starts, so a card with an unusable count ends the reading.
 */
#include "core/records/karta_normy.h"

#include "core/common/liczby.h"
#include "core/formats/biegi_grup.h"
#include "core/formats/odczyt_pola.h"

#include <algorithm>
#include <cstring>
#include <limits>

qsizetype LiczbaRekordowPola(QByteArrayView wartosc) {
    // (digits alone, as many as the value holds; a count past what an int holds is no count of a file's records)
    const std::optional<int> n = LiczbaZCyfr(wartosc, 1, std::numeric_limits<int>::max());
    return n ? *n : -1;
}
qsizetype LiczbaRekordowPola(const Item& pole) { return LiczbaRekordowPola(pole.wartoscBajty()); }

// Returns 0 when all was read, else the number, from 1, of the card that stopped it; the cards
// before that one have already been handed over. One KartaNormy is reused for every call, so the
// callback must copy what it wants to keep.
int PrzejdzKartyNormy(QByteArray bajty, const std::function<void(const KartaNormy&)>& karta) {
    CzytnikPozycji czytnik(std::move(bajty));
    KartaNormy k;
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        k.od = czytnik.pozycja();
        if (!RekordCaly<NaglowekKartyNormy>(CzytajRekord(czytnik, k.naglowek), czytnik)) return numer;
        const qsizetype n = LiczbaRekordowPola(k.naglowek.IloscPozycji);
        if (n < 0) return numer;
        k.pozycje.clear();
        // The count comes from the file and may be far larger than the rows present, so the memory
        // set aside in advance is capped; the list still grows past 4096 when the rows are there.
        k.pozycje.reserve(static_cast<std::size_t>(std::min<qsizetype>(n, 4096)));
        for (qsizetype i = 0; i < n; ++i) {
            // The count promised more rows than the bytes hold; the card is incomplete and is not
            // handed over.
            if (czytnik.wyczerpany()) return numer;
            if (!RekordCaly<PozycjaKartyNormy>(CzytajRekord(czytnik, k.pozycje.emplace_back()), czytnik))
                return numer;
        }
        k.do_ = czytnik.pozycja();
        karta(k);
    }
    return 0;
}

namespace {
// The cards' shape for the settlement: of a header items 2, 3 and 17; of a row only where it starts, its items read
// off its bytes when its first bytes may be the raw material's name.
UkladGrup UkladKartRozliczenia() {
    UkladGrup u;
    u.polNaglowka = LiczbaPol<NaglowekKartyNormy>();
    // This order fixes the indexes used in nastepna: naglowek(0) is the product name and
    // naglowek(1) the planned pieces.
    u.pozycjeNaglowka = {2, 3};
    u.poleLiczby = LiczbaPol<NaglowekKartyNormy>();
    u.liczba = [](const WidokPozycji& pole) -> long long { return LiczbaRekordowPola(pole.wartoscBajty()); };
    u.polRekordu = LiczbaPol<PozycjaKartyNormy>();
    return u;
}
}  // namespace

KartyRozliczenia::KartyRozliczenia(const QString& surowiec) : surowiec_(surowiec), przeglad_(UkladKartRozliczenia()) {
    const Item wzor = Item::Tekst(surowiec);
    bajty_ = wzor.wartoscBajty().toByteArray();
    // Bytes are compared only when the stored form reads back as the name itself, with each double
    // quote as two apostrophes: 5" has to read back as 5''. If a character was changed in the
    // conversion, the bytes no longer stand for this name and pasuje compares texts.
    bajtami_ = wzor.tekst() == QString(surowiec).replace(u'"', QStringLiteral("''"));
}

bool KartyRozliczenia::pasuje(const WidokPozycji& nazwa) const {
    return bajtami_ ? WartoscPolaRowna(nazwa, bajty_) : nazwa.tekst() == surowiec_;
}

// Whatever the pass does not return as a group is read again below from the reader's current
// place, which must therefore still be the start of the card.
std::optional<KartaNormyRozliczenia> KartyRozliczenia::nastepna(CzytnikPozycji& czytnik) {
    KartaNormyRozliczenia k;
    if (przeglad_.nastepna(czytnik) == PrzegladGrup::Grupa) {
        k.nazwaWyrobu = przeglad_.naglowek(0);
        k.iloscSztuk = przeglad_.naglowek(1);
        const QByteArrayView bajty = czytnik.bajty();
        // Walks from the last row back, so the first match is the last row of the raw material.
        // With matches in rows 0 and 3 it takes row 3 and never looks at row 0.
        for (int i = przeglad_.rekordow() - 1; i >= 0; --i) {
            const qsizetype start = przeglad_.startRekordu(i);
            // A quick test on the row's first bytes that spares making views of rows that cannot
            // match; pasuje still decides for the rest.
            if (bajtami_ && !WartoscMozeBycRowna(bajty.sliced(start), bajty_)) continue;
            WidokPozycji wiersz[2];
            czytnik.widokiOd(start, 0, wiersz, 2);
            if (pasuje(wiersz[0])) {
                k.ilosc = wiersz[1];
                break;
            }
        }
        return k;
    }
    // Item by item: every item read (a few items stepped over cost more than read).
    constexpr int kPolPozycji = LiczbaPol<PozycjaKartyNormy>();
    NaglowekKartyNormy naglowek;
    if (!RekordCaly<NaglowekKartyNormy>(CzytajRekord(czytnik, naglowek), czytnik)) return std::nullopt;
    const qsizetype n = LiczbaRekordowPola(naglowek.IloscPozycji);
    if (n < 0) return std::nullopt;
    // (the views are of the reader's bytes, which outlive the items read here)
    k.nazwaWyrobu = naglowek.NazwaWyrobu.widok();
    k.iloscSztuk = naglowek.IloscSztukWyrobu.widok();
    PozycjaKartyNormy wiersz;
    for (qsizetype i = 0; i < n; ++i) {
        if (czytnik.wyczerpany()) return std::nullopt;
        if (CzytajRekord(czytnik, wiersz) != kPolPozycji || czytnik.ostatniaUrwana()) return std::nullopt;
        // No break here: a later match replaces an earlier one, which gives the same row as the
        // backward walk above, and the remaining rows must be read anyway to reach the next card.
        if (pasuje(wiersz.NazwaSurowca.widok())) k.ilosc = wiersz.IloscOp.widok();
    }
    return k;
}

// The start of the file is never reported, since `p` below 2 is refused; a caller has to count the
// first card itself.
bool PoczatekKartyNormy(QByteArrayView bajty, qsizetype p) {
    if (p < 2 || p >= bajty.size() || bajty[p - 1] != '\n') return false;
    const char* d = bajty.data();
    const qsizetype koniec = KoniecLinii(bajty, p, bajty.size());
    if (koniec == p || (koniec == p + 1 && d[p] == '\r')) return false;
    // A comma means several items on the line, hence a row. A header item with a comma inside its
    // text is turned down too, which a guess can afford.
    if (std::memchr(d + p, ',', static_cast<std::size_t>(koniec - p))) return false;
    // the line before: a row holds six commas at least
    qsizetype q = p - 1;
    while (q > 0 && d[q - 1] != '\n') --q;
    // Seven items need six commas. After a card without rows the line before is its bare count,
    // with no comma, so the card that follows is not recognised.
    return std::count(d + q, d + p, ',') >= LiczbaPol<PozycjaKartyNormy>() - 1;
}

OdczytKartNormy CzytajKartyNormy(QByteArray bajty) {
    OdczytKartNormy wynik;
    wynik.kartaPrzerwania = PrzejdzKartyNormy(std::move(bajty), [&](const KartaNormy& k) { wynik.karty.push_back(k); });
    return wynik;
}

bool KartaWyrobu(const KartaNormy& karta, const QString& nazwaWyrobu) {
    return karta.naglowek.NazwaWyrobu.tekst().toUpper() == nazwaWyrobu.toUpper();
}

std::vector<int> ZnajdzKartyWyrobu(const std::vector<KartaNormy>& karty, const QString& nazwaWyrobu) {
    std::vector<int> wynik;
    for (int i = 0; i < static_cast<int>(karty.size()); ++i)
        if (KartaWyrobu(karty[static_cast<std::size_t>(i)], nazwaWyrobu)) wynik.push_back(i);
    return wynik;
}

Sciezka SciezkaNorm(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"normy\\normy.dta"); }

// Appends to `wyjscie`, so cards can be written one after another. The row count is written as the
// header holds it, not taken from `pozycje`: the caller must set IloscPozycji to their number, or
// a reader will look for the next card in the wrong place.
void ZapiszKarteNormy(QByteArray& wyjscie, const NaglowekKartyNormy& naglowek,
                      const std::vector<PozycjaKartyNormy>& pozycje) {
    ZapiszRekord(wyjscie, naglowek, Ksztalt::PozycjaNaWiersz);
    for (const PozycjaKartyNormy& p : pozycje) ZapiszRekord(wyjscie, p, Ksztalt::WierszNaRekord);
}
