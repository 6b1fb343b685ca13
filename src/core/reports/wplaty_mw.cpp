#include "core/reports/wplaty_mw.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/reports/wspolne_raportow.h"

namespace {
// Nazwa, Ilosc and CenaBrutto: the items of a takings line the computation reads.
constexpr int kPozycjeLinii[] = {2, 5, 6};
}  // namespace

WynikWplatMW WyliczWplatyMW(const QString& katalog, const QString& txtROKUtargu) {
    WynikWplatMW wynik;
    const QString rok = txtROKUtargu.right(4);
    std::array<std::int64_t, 5> sumy{};
    try {
        const PlikiDni utargi(katalog, PlikiDni::Rodzaj::Utargi);
        for (int m = 1; m <= 12; ++m) {
            std::int64_t wplaty = 0, utarg = 0, odbior = 0;
            for (int d = 1; d <= 31; ++d) {
                PrzejdzDzien(utargi.dzien(DwieCyfry(d), DwieCyfry(m), rok), kPozycjeLinii, wynik.urwane,
                             [&](const WidokLiniiUtargu& l) {
                    if (LiniaKasyPoprzedniej(l)) return;
                    const double brutto = LiczbaDokumentu(l.CenaBrutto, Pusty::JakNiepoprawny);
                    if (brutto < 0) {
                        odbior += GroszeKwoty(brutto);
                        return;
                    }
                    const std::int64_t w = GroszeKwoty(LiczbaDokumentu(l.Ilosc, Pusty::JakNiepoprawny) * brutto);
                    utarg += w;
                    if (LiniaWplaty(l)) wplaty += w;
                });
            }
            const MiesiacWplat wiersz{m, wplaty, utarg - wplaty, utarg, odbior, utarg + odbior};
            wynik.miesiace.push_back(wiersz);
            const std::int64_t kwoty[] = {wiersz.wplaty, wiersz.sprzedaz, wiersz.razemUtarg, wiersz.odbior, wiersz.roznica};
            for (std::size_t i = 0; i < 5; ++i) sumy[i] += kwoty[i];
        }
    } catch (const Blad&) {
        return wynik;  // a quantity or price that is no number stops the computation without a message
    }
    std::array<QString, 5> teksty;
    for (std::size_t i = 0; i < 5; ++i) teksty[i] = FormatSumyWplat(sumy[i]);
    wynik.sumy = teksty;
    return wynik;
}

QString TekstKwotyWplat(std::int64_t grosze) { return TekstGroszy(grosze); }

QString FormatSumyWplat(std::int64_t grosze) {
    // The blank goes in only where a digit stands before the last three: 12,50 and -999,00 keep none.
    QString t = FormatujLiczbe(static_cast<double>(grosze) / 100.0, u"0.00");
    const qsizetype przecinek = t.indexOf(u',');
    const qsizetype poczatek = t.startsWith(u'-') ? 1 : 0;
    if (przecinek - poczatek > 3) t.insert(przecinek - 3, u' ');
    return t;
}
