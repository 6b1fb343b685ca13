#include "core/debts/przepisanie_dlugow.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/item_zapis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

PrzepisanieDlugow::PrzepisanieDlugow(const CzytnikPozycji& czytnik, bool wKawalkach)
    : czytnik_(&czytnik), wlasne_(wKawalkach ? kawalki_.wlasne() : nowe_),
      pisarz_(wKawalkach ? PisarzRekordow(kawalki_) : PisarzRekordow(nowe_)) {
    if (!wKawalkach) nowe_.reserve(czytnik_->bajty().size() + 1024);
}

bool PrzepisanieDlugow::wBajtach(QByteArrayView pierwsza, QByteArrayView ostatnia, qsizetype start, const Item* numer) {
    const char* const od = czytnik_->bajty().data() + start;
    const QByteArrayView bajty = RekordWFormiePisarza(od, ostatnia, LiczbaPozycjiDlugu, Ksztalt::WierszNaRekord);
    if (bajty.isEmpty()) return false;
    if (!numer) return wFormie(bajty, pierwsza, nullptr);
    const QByteArrayView nowy = numer->surowe();
    return wFormie(bajty, pierwsza, &nowy);
}

namespace {
// The digits of a record's number as Item::Liczba writes them.
struct CyfryNumeru {
    explicit CyfryNumeru(long long numer) : dlugosc(std::to_chars(cyfry, cyfry + sizeof cyfry, numer).ptr - cyfry) {}
    QByteArrayView widok() const { return {cyfry, dlugosc}; }
    char cyfry[24];
    qsizetype dlugosc;
};
}  // namespace

bool PrzepisanieDlugow::wBajtach(const RekordDoPrzepisania& r, long long numer) {
    if (r.koniec < 0) return false;
    const char* const b = czytnik_->bajty().data();
    const CyfryNumeru cyfry(numer);
    const QByteArrayView nowy = cyfry.widok();
    return wFormie(QByteArrayView(b + r.sumy.start, r.koniec - r.sumy.start), QByteArrayView(b + r.numer, r.dlugoscNumeru),
                   &nowy);
}

bool MozeMiecNumer(const CzytnikPozycji& czytnik, const RekordDoPrzepisania& r, int numer) {
    const std::optional<int> n = LiczbaZCyfr(QByteArrayView(czytnik.bajty().data() + r.numer, r.dlugoscNumeru), 1, 9);
    return !n || *n == numer;
}

bool PrzepisanieDlugow::wBajtach(const RekordDoPrzepisania& r) {
    if (r.koniec < 0) return false;
    return wFormie(QByteArrayView(czytnik_->bajty().data() + r.sumy.start, r.koniec - r.sumy.start), {}, nullptr);
}

bool PrzepisanieDlugow::wFormie(QByteArrayView bajty, QByteArrayView stary, const QByteArrayView* nowy) {
    if (!nowy || stary == *nowy) {
        pisarz_.bajty(bajty);
        dlugosc_ += bajty.size();
        return true;
    }
    // Item 1 stands at the start of the line, the comma after it: its new form, then the rest of the line.
    if (stary.data() != bajty.data()) return false;
    pisarz_.zakoncz();
    wlasne_.append(*nowy);
    const QByteArrayView reszta(stary.data() + stary.size(), bajty.data() + bajty.size());
    pisarz_.bajty(reszta);
    dlugosc_ += nowy->size() + reszta.size();
    return true;
}

void PrzepisanieDlugow::rekord(const Dlug& d) {
    pisarz_.zakoncz();
    const qsizetype przed = wlasne_.size();
    ZapiszRekord(wlasne_, d, Ksztalt::WierszNaRekord);
    dlugosc_ += wlasne_.size() - przed;
}

QByteArray PrzepisanieDlugow::zakoncz() {
    pisarz_.zakoncz();
    return std::move(nowe_);
}

TrescZapisu PrzepisanieDlugow::zakonczWKawalkach(QByteArray zrodlo) {
    pisarz_.zakoncz();
    return TrescZapisu(std::move(kawalki_), std::move(zrodlo));
}

namespace {
// A record the pass on threads does not read as the plain pass does: the plain pass is left to read the file.
struct NieWprost {};
}  // namespace

namespace {
using BiegiPrzepisania = std::vector<std::vector<RekordDoPrzepisania>>;
constexpr qsizetype BajtowBiegu = qsizetype{1} << 18;
const std::vector<int>& PozycjePrzepisania() {
    static const std::vector<int> pozycje = PozycjeSumDlugu(std::array{1});
    return pozycje;
}

// The records of the bytes that start at `poczatek` from the pass `przejdz(praca, zbierz)` in runs.
template <class Przejdz>
std::optional<BiegiPrzepisania> Rekordy(const char* poczatek, PlikDlugow plik, const QString& kluczDnia, bool splatyTekstem,
                                        Przejdz&& przejdz) {
    const std::vector<int>& pozycje = PozycjePrzepisania();
    const MiejscaSumDlugu miejsca(pozycje);
    const std::size_t numer = miejsca.miejsce(1), ostatnia = pozycje.size() - 1;
    std::array<std::size_t, LiczbaSplatDlugu> splaty{};
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) splaty[i] = miejsca.miejsce(PozycjaKwotySplaty(i));
    BiegiPrzepisania wynik;
    const auto praca = [&](std::vector<RekordDoPrzepisania>& bieg, qsizetype start, const WidokPozycji* w) {
        // (a record without its last item, the last of the bytes, may be cut short)
        if (!w[ostatnia].surowe().data()) throw NieWprost{};
        RekordDoPrzepisania r;
        try {
            r.sumy = miejsca.sumy(start, w, plik, kluczDnia);
        } catch (const Blad&) {
            throw NieWprost{};
        }
        if (bieg.empty()) bieg.reserve(static_cast<std::size_t>(BajtowBiegu / 128));
        const QByteArrayView pierwsza = w[numer].surowe();
        r.numer = pierwsza.data() - poczatek;
        r.dlugoscNumeru = pierwsza.size();
        const bool wFormie = !splatyTekstem || std::all_of(splaty.begin(), splaty.end(), [&](std::size_t k) {
                                 return w[k].forma() == Item::Forma::Tekst;
                             });
        if (wFormie) {
            const QByteArrayView b =
                RekordWFormiePisarza(poczatek + start, w[ostatnia].surowe(), LiczbaPozycjiDlugu, Ksztalt::WierszNaRekord);
            if (!b.isEmpty()) r.koniec = start + b.size();
        }
        bieg.push_back(r);
    };
    const auto zbierz = [&](std::vector<RekordDoPrzepisania>& bieg) { wynik.push_back(std::move(bieg)); };
    try {
        if (przejdz(praca, zbierz)) return std::nullopt;
    } catch (const NieWprost&) {
        return std::nullopt;
    }
    return wynik;
}
}  // namespace

std::optional<BiegiPrzepisania> RekordyDoPrzepisania(const CzytnikPozycji& czytnik, PlikDlugow plik, const QString& kluczDnia,
                                                     bool splatyTekstem) {
    CzytnikPozycji calosc = czytnik.odPozycji(0);
    return Rekordy(czytnik.bajty().data(), plik, kluczDnia, splatyTekstem, [&](auto& praca, auto& zbierz) {
        return PrzejdzWybranePolaWBiegach<std::vector<RekordDoPrzepisania>>(calosc, PozycjePrzepisania(), LiczbaPozycjiDlugu,
                                                                            RekordUrwany::Zostaw, BajtowBiegu,
                                                                            BajtyBiegow::Widok, praca, zbierz);
    });
}

std::optional<BiegiPrzepisania> RekordyDoPrzepisania(const BlokadaZapisu& blokada, std::shared_ptr<CzytnikPozycji>& czytnik,
                                                     PlikDlugow plik, const QString& kluczDnia, bool splatyTekstem) {
    {
        CzytaniePoKawalku czytanie = blokada.czytanie();
        auto c = std::make_shared<CzytnikPozycji>(czytanie.bufor());
        try {
            std::optional<BiegiPrzepisania> wynik =
                Rekordy(c->bajty().data(), plik, kluczDnia, splatyTekstem, [&](auto& praca, auto& zbierz) {
                    return PrzejdzWybranePolaCzytanychWBiegach<std::vector<RekordDoPrzepisania>>(
                        czytanie, *c, PozycjePrzepisania(), LiczbaPozycjiDlugu, RekordUrwany::Zostaw, BajtowBiegu,
                        BajtyBiegow::Widok, praca, zbierz);
                });
            // (every run has read its bytes, whatever its records were)
            czytnik = std::move(c);
            return wynik;
        } catch (const BiegNieprzeczytany&) {
            // a read failed: the bytes read again whole, as czytaj() reads them or fails
        }
    }
    czytnik = std::make_shared<CzytnikPozycji>(blokada.czytaj());
    return std::nullopt;
}

namespace {
// The digits of the numbers 1 to `n` written one after another.
qsizetype CyfrNumerowDo(long long n) {
    qsizetype cyfr = 0;
    for (long long p = 1; p <= n; p *= 10) cyfr += n - p + 1;
    return cyfr;
}
}  // namespace

std::optional<QByteArray> PrzenumerowaneWBajtach(const CzytnikPozycji& czytnik,
                                                 const std::vector<std::vector<RekordDoPrzepisania>>& biegi,
                                                 const std::function<bool(const SumyDlugu&)>& zostaje,
                                                 std::vector<SumyDlugu>& zostajace) {
    // Each record kept goes in as its new number and its bytes after item 1, which must start its line: the bytes
    // PrzepisanieDlugow::wFormie writes, also where the number stays as it was. First how many each run keeps and
    // their bytes after item 1, then where each run's records go, then the runs written, all on the threads but the
    // sum over the runs.
    struct Bieg {
        std::size_t zostaje = 0;
        qsizetype reszta = 0;  // the bytes after item 1 of those kept
        bool wBajtach = true;
        std::size_t pierwszy = 0;  // the place in `zostajace` of the first kept, and the number before it
        qsizetype od = 0;          // where the first kept goes
    };
    std::vector<Bieg> wBiegach(biegi.size());
    NaWatkach(biegi.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i)
            for (const RekordDoPrzepisania& r : biegi[i]) {
                if (!zostaje(r.sumy)) continue;
                Bieg& b = wBiegach[i];
                ++b.zostaje;
                b.reszta += r.koniec - r.numer - r.dlugoscNumeru;
                if (r.koniec < 0 || r.numer != r.sumy.start) b.wBajtach = false;
            }
    });
    std::size_t zostaja = 0;
    qsizetype dlugosc = 0;
    for (Bieg& b : wBiegach) {
        if (!b.wBajtach) return std::nullopt;
        b.pierwszy = zostaja;
        b.od = dlugosc;
        const long long numer = static_cast<long long>(zostaja);
        zostaja += b.zostaje;
        dlugosc += b.reszta + CyfrNumerowDo(static_cast<long long>(zostaja)) - CyfrNumerowDo(numer);
    }
    zostajace.resize(zostaja);
    QByteArray tresc(dlugosc, Qt::Uninitialized);
    char* const cel = tresc.data();
    const char* const b = czytnik.bajty().data();
    NaWatkach(biegi.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            std::size_t k = wBiegach[i].pierwszy;
            qsizetype w = wBiegach[i].od;
            for (const RekordDoPrzepisania& r : biegi[i]) {
                if (!zostaje(r.sumy)) continue;
                zostajace[k] = r.sumy;
                zostajace[k].start = w;
                const CyfryNumeru nowy(static_cast<long long>(++k));
                std::memcpy(cel + w, nowy.cyfry, static_cast<std::size_t>(nowy.dlugosc));
                w += nowy.dlugosc;
                const qsizetype reszta = r.numer + r.dlugoscNumeru;
                std::memcpy(cel + w, b + reszta, static_cast<std::size_t>(r.koniec - reszta));
                w += r.koniec - reszta;
            }
        }
    });
    return tresc;
}
