#include "core/reports/rok_ksiegi_raportu.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/odczyt_pola.h"

namespace {
// Numbers of the year file are bare with a decimal point; a typed value may hold a decimal comma.
std::int64_t Grosze(const Item& pole) { return GroszeKwoty(LiczbaNaPoczatku(pole, Przecinek::JakKropka)); }
}  // namespace

std::optional<RokKsiegiRaportu> CzytajRokKsiegiRaportu(const QString& katalogFirmy, const QString& rok) {
    const Sciezka plik = PlikKsiegiRocznej(katalogFirmy, rok);
    if (!plik.istniejePlik()) return std::nullopt;
    const KsiegaRoczna ksiega = CzytajKsiegeRoczna(plik);
    RokKsiegiRaportu r;
    r.remanentPoczatkowy = Grosze(ksiega.naglowek.RemanentPoczatkowy);
    for (int m = 1; m <= 12; ++m) {
        const MiesiacKsiegi& z = ksiega.miesiac(m);
        r.miesiace[static_cast<std::size_t>(m - 1)] = {Grosze(z.Zakupy), Grosze(z.Wydatki), Grosze(z.RemanentKM),
                                                       Grosze(z.Przychod)};
    }
    return r;
}
