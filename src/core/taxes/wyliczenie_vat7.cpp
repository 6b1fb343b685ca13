/*
 * Reads the amount boxes into an array indexed by box number, computes on that array and writes
 * the results back as text into a copy of the declaration. The order matters: nets are rounded
 * before taxes and totals are formed from them, and the settlement needs both totals. Nothing is
 * written to the amount boxes until every input has been parsed.
 */
#include "core/taxes/wyliczenie_vat7.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"
#include "core/taxes/pobranie_vat7.h"

#include <array>

namespace {

// The boxes the computation reads, in the window's order.
constexpr int kCzytane[] = {10, 11, 12, 13, 14, 15, 17, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                            33, 34, 35, 36, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 52, 54, 68};

// Whole units in double precision, so that no amount of the declaration loses a unit to a single.
double Zl(double kwota) {
    ZaokraglijDoZlotych(&kwota);
    return kwota;
}

// Negative zero compares equal to 0 and is replaced by plain 0.0, so no box can show a minus sign
// before a zero.
QString Tekst(double calkowita) { return TekstLiczby(calkowita == 0 ? 0.0 : calkowita); }

}  // namespace

WynikVAT7 WyliczVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs) {
    WynikVAT7 wynik{d, false};
    std::array<double, 70> P{};
    for (int nr : kCzytane) {
        // Parsing stops at the first box without a number, in the order of kCzytane, and returns
        // the untouched copy with wykonano false.
        const auto k = LiczbaRegionalna(d.pole(nr), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
        if (!k) {
            dialogs.Komunikat(KomunikatPolaNieLiczby(nr, d.pole(nr)), Przyciski::OK, Ikona::Wykrzyknik,
                              QStringLiteral(" VAT7 "));
            return wynik;
        }
        P[static_cast<std::size_t>(nr)] = *k;
    }
    auto p = [&](int nr) -> double& { return P[static_cast<std::size_t>(nr)]; };
    DeklaracjaVAT7& n = wynik.deklaracja;

    // The nets and the art. 89a base.
    for (int nr : {10, 11, 12, 13, 14, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31, 68}) p(nr) = Zl(p(nr));
    if (p(68) == 0) n.pole(69) = QStringLiteral("0");
    const UlamkiVAT7 u = UlamkiVAT7Stanu(stan);
    // P_12 and P_14 are parts of P_11 and P_13 and are not added again.
    p(37) = Zl(p(10) + p(11) + p(13) + p(15) + p(17) + p(19) + p(21) + p(22) + p(23) + p(25) + p(27) + p(29) + p(31));
    // The tax is taken from the net already rounded above, so it agrees with the printed base.
    p(16) = Zl(KwotaZaokraglona(p(15) * static_cast<double>(u.C)));
    p(18) = Zl(KwotaZaokraglona(p(17) * static_cast<double>(u.B)));
    p(20) = Zl(KwotaZaokraglona(p(19) * static_cast<double>(u.A)));
    for (int nr : {24, 26, 28, 30, 32, 33, 34, 35, 36}) p(nr) = Zl(p(nr));
    p(38) = Zl(p(16) + p(18) + p(20) + p(24) + p(26) + p(28) + p(30) + p(32) + p(33) + p(34) - p(35) - p(36));

    // Tax to deduct.
    for (int nr : {39, 40, 41, 42, 43, 44, 45, 46, 47}) p(nr) = Zl(p(nr));
    p(48) = p(39) + p(41) + p(43) + p(44) + p(45) + p(46) + p(47);

    // The settlement.
    const double roznica = p(38) - p(48);
    if (p(49) > 0) {
        if (roznica >= 0) {
            if (p(49) > roznica) p(49) = roznica;
        } else {
            p(49) = 0;
        }
    }
    p(49) = Zl(p(49));
    p(50) = Zl(p(50));
    if (p(50) > 0) {
        const double reszta = roznica - p(49);
        if (reszta >= 0) {
            if (p(50) > reszta) p(50) = reszta;
        } else {
            p(50) = 0;
        }
    }
    p(51) = Zl(roznica > 0 ? roznica - p(49) - p(50) : 0);
    p(52) = Zl(p(52));
    // With 300 in box 38, 500 in box 48 and 50 in box 52, the surplus is 200 + 50 = 250; a refund
    // of 100 in box 54 leaves 150 for box 62.
    p(53) = Zl(-roznica >= 0 ? -roznica + p(52) : 0);
    p(54) = Zl(p(54));
    p(62) = Zl(p(53) - p(54));

    // Boxes 10 to 54 are all either read or computed above, so no unset zero overwrites an entry.
    for (int nr = 10; nr <= 54; ++nr) n.pole(nr) = Tekst(p(nr));
    n.pole(62) = Tekst(p(62));
    n.pole(68) = Tekst(p(68));
    n.Label50 = QStringLiteral("Wyliczone ! ");
    wynik.wykonano = true;
    return wynik;
}
