#include "core/reports/wspolne_raportow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"

#include <cmath>

bool HasloRaportuPrzepuszcza(const Dostep& dostep, const QString& txtHaslo) {
    const QString& admin = dostep.HasloAdministratora;
    const QString& stanowisko = dostep.HasloStanowiska;
    if (txtHaslo.isEmpty() && admin.isEmpty()) return false;
    if (!admin.isEmpty() && !txtHaslo.isEmpty() && HasloZgodne(admin, txtHaslo, Qt::CaseInsensitive)) return true;
    if (HaslaStanowiskaIAdministratoraRowne(stanowisko, admin)) return true;
    if (txtHaslo.isEmpty() && !admin.isEmpty()) return false;
    return HasloZgodne(stanowisko, txtHaslo);
}

bool HasloPorownaniaLatPrzepuszcza(const Dostep& dostep, const QString& txtHaslo) {
    if (!dostep.HasloStanowiska.isEmpty() &&
        HaslaStanowiskaIAdministratoraRowne(dostep.HasloStanowiska, dostep.HasloAdministratora))
        return true;
    return HasloZgodne(dostep.HasloAdministratora, txtHaslo, Qt::CaseInsensitive);
}

double SkalaWykresu(const QString& tekst) {
    const double k = LiczbaNaPoczatku(tekst, Przecinek::KonczyLiczbe);
    return k == 0 ? 1 : k;
}

WartosciMagazynu PoliczMagazyn(QByteArray towary, RegulaMagazynu regula) {
    WartosciMagazynu w;
    SumaKwot nz, bz, ns, bs;
    SumaDokladna bzRoczna;  // the yearly products are not rounded again: the sum is, once
    CzytnikPozycji czytnik(std::move(towary));
    // CenaNettoZakupu, StawkaVat, Ilosc and CenaBruttoSprzedazy: the items the values take.
    static constexpr int kPozycje[] = {4, 5, 6, 7};
    PrzejdzWybranePola(czytnik, kPozycje, LiczbaPol<Towar>(), RekordUrwany::Zostaw, [&](qsizetype, const WidokPozycji* t) {
        const WidokPozycji &cenaZakupuPole = t[0], &stawkaPole = t[1], &iloscPole = t[2], &cenaBruttoPole = t[3];
        const auto prosta = KwotaProstaZBajtow(iloscPole.wartoscBajty());
        const double ilosc = prosta ? *prosta : LiczbaDokumentu(iloscPole.item(), Pusty::Zero);
        if (regula == RegulaMagazynu::Roczna ? ilosc < 1 : ilosc <= 0) return;
        const double stawka = LiczbaNaPoczatku(stawkaPole.item(), Przecinek::KonczyLiczbe);
        const double cenaZakupu = LiczbaDokumentu(cenaZakupuPole, Pusty::JakNiepoprawny);
        const double cenaBrutto = LiczbaRegionalna(cenaBruttoPole, Niepoprawny::LiczbaNaPoczatku);  // no number: its leading one
        const std::int64_t netto = GroszeKwoty(ilosc * cenaZakupu);
        nz.dodajGrosze(netto);
        if (regula == RegulaMagazynu::Roczna)
            bzRoczna.dodaj(static_cast<double>(netto) / 100.0 * (1 + stawka / 100));
        else
            bz.dodaj(ilosc * cenaZakupu * (1 + stawka / 100));
        const double cenaNettoSprzedazy = KwotaZaokraglona(cenaBrutto * 100 / (100 + stawka));
        ns.dodaj(ilosc * cenaNettoSprzedazy);
        bs.dodaj(ilosc * cenaBrutto);
    });
    w.nettoZakupu = nz.grosze();
    w.bruttoZakupu = regula == RegulaMagazynu::Roczna ? std::llround(ZaokraglijFormatem(bzRoczna.wartosc()) * 100)
                                                      : bz.grosze();
    w.nettoSprzedazy = ns.grosze();
    w.bruttoSprzedazy = bs.grosze();
    return w;
}

QString TekstWartosciMagazynu(std::int64_t grosze) {
    return TekstLiczbyPojedynczej(ZaokraglijFormatemPojedynczo(static_cast<double>(grosze) / 100.0));
}

QString TekstGroszy(std::int64_t grosze) { return TekstZwykly(static_cast<double>(grosze) / 100.0); }

QString TekstGroszyDziesietny(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

QString TekstZwykly(double wartosc) { return TekstLiczbyPojedynczej(static_cast<float>(wartosc)); }

namespace {
bool NazwaKasyPoprzedniej(QByteArrayView nazwa) {
    static const QByteArray kasa = QString::fromUtf16(kKasaDniaPoprzedniego).toLatin1();
    return nazwa == kasa;
}
}  // namespace

bool LiniaKasyPoprzedniej(const PozycjaUtargu& linia) { return NazwaKasyPoprzedniej(linia.Nazwa.wartoscBajty()); }

bool LiniaKasyPoprzedniej(const WidokLiniiUtargu& linia) { return NazwaKasyPoprzedniej(linia.Nazwa.wartoscBajty()); }

bool LiniaWplaty(const WidokLiniiUtargu& linia) {
    const QByteArrayView b = linia.Nazwa.wartoscBajty();
    if (b.isEmpty() || (b[0] != 'W' && b[0] != 'w')) return false;  // the text is built only for a likely one
    return linia.Nazwa.tekst().toUpper().startsWith(QStringLiteral("WPŁAT"));
}

QString DwieCyfry(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
