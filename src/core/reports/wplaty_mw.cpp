#include "core/reports/wplaty_mw.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/reports/wspolne_raportow.h"

#include <exception>
#include <vector>

namespace {
// Nazwa, Ilosc and CenaBrutto: the items of a takings line the computation reads.
constexpr int kPozycjeLinii[] = {2, 5, 6};

// What one day's takings file gives its month, added up on a thread of the pool.
struct DzienWplat {
    std::int64_t wplaty = 0, utarg = 0, odbior = 0;
    QStringList urwane;
    std::exception_ptr blad;
};

void PoliczDzien(DzienWplat& z, OdczytPlikuWFolderze plik) {
    try {
        PrzejdzDzien(std::move(plik), kPozycjeLinii, z.urwane, [&](const WidokLiniiUtargu& l) {
            if (LiniaKasyPoprzedniej(l)) return;
            const double brutto = LiczbaDokumentu(l.CenaBrutto, Pusty::JakNiepoprawny);
            if (brutto < 0) {
                z.odbior += GroszeKwoty(brutto);
                return;
            }
            const std::int64_t w = GroszeKwoty(LiczbaDokumentu(l.Ilosc, Pusty::JakNiepoprawny) * brutto);
            z.utarg += w;
            if (LiniaWplaty(l)) z.wplaty += w;
        });
    } catch (...) {
        z.blad = std::current_exception();
    }
}
}  // namespace

// The day files are read and added up on the threads of the pool; then, day after day, what each gives is taken
// up in order as reading them in turn takes it up, up to the first day that failed.
WynikWplatMW WyliczWplatyMW(const QString& katalog, const QString& txtROKUtargu) {
    WynikWplatMW wynik;
    const QString rok = txtROKUtargu.right(4);
    std::array<std::int64_t, 5> sumy{};
    try {
        std::vector<DzienWplat> dni(12 * 31);
        {
            const CzuwanieWatkow czuwanie;  // the helpers woken while the days' folder is looked for
            const PlikiDni utargi(katalog, PlikiDni::Rodzaj::Utargi);
            NaWatkach(dni.size(), 1, [&](std::size_t od, std::size_t do_) {
                for (std::size_t i = od; i < do_; ++i)
                    PoliczDzien(dni[i], utargi.czytaj(DwieCyfry(static_cast<int>(i % 31) + 1),
                                                      DwieCyfry(static_cast<int>(i / 31) + 1), rok));
            });
        }
        for (int m = 1; m <= 12; ++m) {
            std::int64_t wplaty = 0, utarg = 0, odbior = 0;
            for (int d = 1; d <= 31; ++d) {
                const DzienWplat& z = dni[static_cast<std::size_t>((m - 1) * 31 + d - 1)];
                wynik.urwane << z.urwane;
                if (z.blad) std::rethrow_exception(z.blad);
                wplaty += z.wplaty;
                utarg += z.utarg;
                odbior += z.odbior;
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
