#include "core/debts/sumy_dlugow.h"

#include "core/common/rownolegle.h"
#include "core/formats/indeks_w_kawalkach.h"

#include <algorithm>

bool DlugPrzeterminowany(std::int64_t saldo, const Item& termin, const QString& kluczDnia) {
    return DlugPrzeterminowany(saldo, termin.wartoscBajty(), kluczDnia);
}

bool DlugPrzeterminowany(std::int64_t saldo, QByteArrayView termin, const QString& kluczDnia) {
    return saldo > 0 && TerminPrzed(termin, kluczDnia);
}

SumyDlugu SumyZPozycji(qsizetype start, const WidokPozycji& kwota, const std::array<const WidokPozycji*, LiczbaSplatDlugu>& splaty,
                       const WidokPozycji& termin, PlikDlugow plik, const QString& kluczDnia) {
    SumyDlugu s;
    s.start = start;
    s.splata = GroszeSplat(splaty, plik);
    s.saldo = GroszeWartosciKwoty(kwota) - s.splata;
    s.przeterminowany = DlugPrzeterminowany(s.saldo, termin.wartoscBajty(), kluczDnia);
    return s;
}

namespace {
// The records of `czytnik` from its place on, their sums into `sumy`, their starts `przesuniecie` on.
KoniecSum SumyPrzebiegu(CzytnikPozycji& czytnik, PlikDlugow plik, const QString& kluczDnia, std::vector<SumyDlugu>& sumy,
                        qsizetype przesuniecie) {
    // Items 11 to 31: the amount, the repayments and the due date.
    static constexpr int kPozycje[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    return PrzejdzSumyDlugow(czytnik, kPozycje, plik, kluczDnia, [&](const SumyDlugu& s, const WidokPozycji*) {
        sumy.push_back(s);
        sumy.back().start += przesuniecie;
    });
}
}  // namespace

SumyRekordowDlugow SumyRekordow(const CzytnikPozycji& czytnik, PlikDlugow plik, const QString& kluczDnia) {
    // The records are found a piece of the bytes at a time, then read in runs of records, each run by a reader
    // of its own bytes on a thread (the items of a run are made and counted there alone); the runs are taken up
    // in order, up to the first record that cannot be read.
    constexpr qsizetype Kawalek = qsizetype{1} << 18;
    constexpr int RekordowBiegu = 1024;
    const IndeksWKawalkach indeks(czytnik, LiczbaPozycjiDlugu, Kawalek);
    const int rekordow = indeks.rekordow();
    const std::size_t biegow = static_cast<std::size_t>((rekordow + RekordowBiegu - 1) / RekordowBiegu);
    std::vector<qsizetype> granice(biegow + 1);
    for (std::size_t b = 0; b < biegow; ++b) granice[b] = indeks.start(static_cast<int>(b) * RekordowBiegu);
    granice[biegow] = indeks.koniecRekordow();
    SumyRekordowDlugow wynik;
    wynik.wBiegach.resize(biegow);
    std::vector<KoniecSum> konce(biegow);
    const QByteArrayView bajty = czytnik.bajty();
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t b = od; b < do_; ++b) {
            CzytnikPozycji bieg(QByteArray::fromRawData(bajty.data() + granice[b], granice[b + 1] - granice[b]));
            // (into a vector of this thread's own, so that no thread writes beside another's in the cache)
            std::vector<SumyDlugu> sumy;
            sumy.reserve(RekordowBiegu);
            konce[b] = SumyPrzebiegu(bieg, plik, kluczDnia, sumy, granice[b]);
            wynik.wBiegach[b] = std::move(sumy);
        }
    });
    for (std::size_t b = 0; b < biegow; ++b) {
        if (konce[b].zly) {
            wynik.koniec.zly = static_cast<int>(b) * RekordowBiegu + konce[b].zly;
            wynik.wBiegach.resize(b + 1);
            return wynik;
        }
        // A run that ends in records of empty items alone is read as the end of the bytes by a reader of its own
        // bytes: then the whole file is read by one reader.
        if (static_cast<int>(wynik.wBiegach[b].size()) != std::min(RekordowBiegu, rekordow - static_cast<int>(b) * RekordowBiegu)) {
            wynik = {};
            wynik.wBiegach.resize(1);
            CzytnikPozycji calosc = czytnik.odPozycji(0);
            wynik.koniec = SumyPrzebiegu(calosc, plik, kluczDnia, wynik.wBiegach[0], 0);
            return wynik;
        }
    }
    wynik.koniec.urwany = indeks.urwany();
    return wynik;
}
