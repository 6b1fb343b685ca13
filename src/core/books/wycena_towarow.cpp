#include "core/books/wycena_towarow.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/item.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/records/towar.h"

#include <cmath>

namespace {

// Each factor of the stock value is held in billionths.
constexpr long long kSkala = 1000000000LL;
// A factor read beyond this many whole units is no price or quantity of a goods file.
constexpr long long kNajwiekszyCzynnik = 100000000000000000LL;  // 10^17
// The largest value, in billionths of a billionth: the largest amount the data files hold to the grosz.
// The size of the runs a large goods file is valued in.
constexpr qsizetype kBajtowBieguWyceny = qsizetype{256} << 10;
constexpr WartoscDokladna kNajwiekszaWartosc = static_cast<WartoscDokladna>(NajwiecejGroszy) * (kSkala * (kSkala / 100));

[[noreturn]] void Przepelnienie(const QString& gdzie, const QString& plik) {
    throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie) + gdzie, plik);
}
QString WRekordzie(long long rekord) { return QStringLiteral(" w rekordzie %1").arg(rekord); }

// A stored number in billionths; nothing for a number past kNajwiekszyCzynnik units.
std::optional<WartoscDokladna> Skalowana(QByteArrayView b) { return MiliardowkiNaPoczatku(b, kNajwiekszyCzynnik); }

bool PozaZakresem(WartoscDokladna w) { return w > kNajwiekszaWartosc || w < -kNajwiekszaWartosc; }

// The value of one record from its price and quantity (items 4 and 6): price x quantity when the quantity is above
// 0, else 0; nothing when a factor or the product lies past what the data files hold.
std::optional<WartoscDokladna> WartoscRekordu(const WidokPozycji* p) {
    const std::optional<WartoscDokladna> q = Skalowana(p[1].wartoscBajty());
    if (!q) return std::nullopt;
    if (*q <= 0) return 0;
    const std::optional<WartoscDokladna> cena = Skalowana(p[0].wartoscBajty());
    WartoscDokladna iloczyn = 0;
    if (!cena || __builtin_mul_overflow(*cena, *q, &iloczyn) || PozaZakresem(iloczyn)) return std::nullopt;
    return iloczyn;
}

static_assert(LiczbaPol<Towar>() > 6);
constexpr int kPolaWyceny[] = {4, 6};

// The records one after another, each failure naming its record.
std::optional<WartoscTowarow> WycenPoKolei(const QByteArray& bajty, const QString& plik) {
    WartoscTowarow w;
    CzytnikPozycji c(bajty);
    const bool urwany = PrzejdzWybranePola(c, kPolaWyceny, LiczbaPol<Towar>(), RekordUrwany::Odrzuc,
                                           [&](qsizetype, const WidokPozycji* p) {
                                               ++w.rekordy;
                                               const std::optional<WartoscDokladna> wartosc = WartoscRekordu(p);
                                               if (!wartosc) Przepelnienie(WRekordzie(w.rekordy), plik);
                                               w.wartosc += *wartosc;  // both within the range: no overflow
                                               if (PozaZakresem(w.wartosc)) Przepelnienie(WRekordzie(w.rekordy), plik);
                                           });
    // A record the end of the bytes cuts short.
    if (urwany) return std::nullopt;
    return w;
}

// What a run of records gives: their count, the sum of their values and the sum of those values without their
// sign, which bounds every sum of the records on the way.
struct WycenaBiegu {
    long long rekordy = 0;
    WartoscDokladna wartosc = 0, wielkosc = 0;
};
struct BladBiegu {};

}  // namespace

std::optional<WartoscTowarow> WycenTowary(const QByteArray& bajty, const QString& plik) {
    // A large file is valued in runs on a few threads (only the price and the quantity looked at, in one scan of the
    // bytes). The sums of the runs add up to the sum one after another; while the values' sizes together stay
    // within the range no sum on the way can have passed it. A failure, or sizes past the range, and the records
    // are valued again one after another, for the record the failure names.
    CzytnikPozycji c(bajty);
    WartoscTowarow w;
    WartoscDokladna wielkosc = 0;
    bool urwany = false;
    try {
        urwany = PrzejdzWybranePolaWBiegach<WycenaBiegu>(
            c, kPolaWyceny, LiczbaPol<Towar>(), RekordUrwany::Odrzuc, kBajtowBieguWyceny, BajtyBiegow::Widok,
            [](WycenaBiegu& b, qsizetype, const WidokPozycji* p) {
                ++b.rekordy;
                const std::optional<WartoscDokladna> wartosc = WartoscRekordu(p);
                if (!wartosc) throw BladBiegu();
                b.wartosc += *wartosc;
                b.wielkosc += *wartosc < 0 ? -*wartosc : *wartosc;
                if (b.wielkosc > kNajwiekszaWartosc) throw BladBiegu();
            },
            [&](WycenaBiegu& b) {
                w.rekordy += b.rekordy;
                w.wartosc += b.wartosc;
                wielkosc += b.wielkosc;
            });
    } catch (const BladBiegu&) {
        return WycenPoKolei(bajty, plik);
    }
    if (wielkosc > kNajwiekszaWartosc) return WycenPoKolei(bajty, plik);
    if (urwany) return std::nullopt;
    return w;
}

void DodajWartoscTowarow(WartoscDokladna& suma, WartoscDokladna wartosc, const QString& plik) {
    suma += wartosc;  // both within the range
    if (PozaZakresem(suma)) Przepelnienie(QStringLiteral(" w sumie magazynów"), plik);
}

long long ZaokraglijWartoscTowarow(WartoscDokladna wartosc) {
    const WartoscDokladna jednostka = static_cast<WartoscDokladna>(kSkala) * kSkala;
    const bool minus = wartosc < 0;
    const WartoscDokladna a = minus ? -wartosc : wartosc;
    WartoscDokladna q = a / jednostka;
    const WartoscDokladna r = a % jednostka;
    if (2 * r > jednostka || (2 * r == jednostka && (q % 2) != 0)) ++q;
    return static_cast<long long>(minus ? -q : q);
}
