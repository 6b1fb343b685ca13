#include "core/reports/wspolne_raportow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"

#include <array>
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

namespace {
// The sums of the goods records counted so far, and the grosze added to each sum of grosze taken without their
// signs (a bound on every partial sum).
struct SumyMagazynu {
    SumaKwot nz, bz, ns, bs;
    SumaDokladna bzRoczna;  // the yearly products are not rounded again: the sum is, once
    std::array<double, 4> bezZnaku{};
    void dodaj(SumaKwot& suma, std::size_t i, std::int64_t grosze) {
        bezZnaku[i] += std::fabs(static_cast<double>(grosze));
        suma.dodajGrosze(grosze);
    }
};

// CenaNettoZakupu, StawkaVat, Ilosc and CenaBruttoSprzedazy: the items the values take.
constexpr int kPozycjeMagazynu[] = {4, 5, 6, 7};
// The size of the runs a goods file is counted in.
constexpr qsizetype kBajtowBieguMagazynu = qsizetype{256} << 10;

void PoliczTowar(SumyMagazynu& s, RegulaMagazynu regula, const WidokPozycji* t) {
    const WidokPozycji &cenaZakupuPole = t[0], &stawkaPole = t[1], &iloscPole = t[2], &cenaBruttoPole = t[3];
    const auto prosta = KwotaProstaZBajtow(iloscPole.wartoscBajty());
    const double ilosc = prosta ? *prosta : LiczbaDokumentu(iloscPole.item(), Pusty::Zero);
    if (regula == RegulaMagazynu::Roczna ? ilosc < 1 : ilosc <= 0) return;
    const double stawka = LiczbaNaPoczatku(stawkaPole.item(), Przecinek::KonczyLiczbe);
    const double cenaZakupu = LiczbaDokumentu(cenaZakupuPole, Pusty::JakNiepoprawny);
    const double cenaBrutto = LiczbaRegionalna(cenaBruttoPole, Niepoprawny::LiczbaNaPoczatku);  // no number: its leading one
    const std::int64_t netto = GroszeKwoty(ilosc * cenaZakupu);
    s.dodaj(s.nz, 0, netto);
    if (regula == RegulaMagazynu::Roczna)
        s.bzRoczna.dodaj(static_cast<double>(netto) / 100.0 * (1 + stawka / 100));
    else
        s.dodaj(s.bz, 1, GroszeKwoty(ilosc * cenaZakupu * (1 + stawka / 100)));
    const double cenaNettoSprzedazy = KwotaZaokraglona(cenaBrutto * 100 / (100 + stawka));
    s.dodaj(s.ns, 2, GroszeKwoty(ilosc * cenaNettoSprzedazy));
    s.dodaj(s.bs, 3, GroszeKwoty(ilosc * cenaBrutto));
}
}  // namespace

// A long goods file is counted in runs on a few threads, each run over a copy of its bytes (the numbers of an
// unusual form are read through items of its own) and with sums of its own, added up in file order. The sums come
// to what counting record after record gives while the grosze added to each sum, taken without their signs, stay
// within the sums' bound: no partial sum can pass it then. Otherwise, or when a record fails, the file is counted
// again record after record, so that the failure comes where it comes that way.
namespace {
// The runs' sums taken up in file order into `s`; `pewne` false once the grosze without their signs pass the bound.
class ZbieranieMagazynu {
public:
    explicit ZbieranieMagazynu(SumyMagazynu& s) : s_(s) {}
    void operator()(const SumyMagazynu& b) {
        constexpr double kGranica = 0.99 * static_cast<double>(NajwiecejGroszy);
        for (std::size_t i = 0; i < 4; ++i) {
            bezZnaku_[i] += b.bezZnaku[i];
            if (bezZnaku_[i] > kGranica) pewne = false;
        }
        if (!pewne) return;
        s_.nz.dodajGrosze(b.nz.grosze());
        s_.bz.dodajGrosze(b.bz.grosze());
        s_.ns.dodajGrosze(b.ns.grosze());
        s_.bs.dodajGrosze(b.bs.grosze());
        s_.bzRoczna.dodaj(b.bzRoczna);
    }
    bool pewne = true;

private:
    SumyMagazynu& s_;
    std::array<double, 4> bezZnaku_{};
};

WartosciMagazynu Wartosci(const SumyMagazynu& s, RegulaMagazynu regula) {
    WartosciMagazynu w;
    w.nettoZakupu = s.nz.grosze();
    w.bruttoZakupu = regula == RegulaMagazynu::Roczna ? std::llround(ZaokraglijFormatem(s.bzRoczna.wartosc()) * 100)
                                                      : s.bz.grosze();
    w.nettoSprzedazy = s.ns.grosze();
    w.bruttoSprzedazy = s.bs.grosze();
    return w;
}
}  // namespace

WartosciMagazynu PoliczMagazyn(QByteArray towary, RegulaMagazynu regula) {
    SumyMagazynu s;
    ZbieranieMagazynu zbierz(s);
    try {
        CzytnikPozycji czytnik(towary);
        PrzejdzWybranePolaWBiegach<SumyMagazynu>(
            czytnik, kPozycjeMagazynu, LiczbaPol<Towar>(), RekordUrwany::Zostaw, kBajtowBieguMagazynu, BajtyBiegow::Kopia,
            [&](SumyMagazynu& b, qsizetype, const WidokPozycji* t) { PoliczTowar(b, regula, t); }, zbierz);
    } catch (const Blad&) {
        zbierz.pewne = false;
    }
    if (!zbierz.pewne) {
        s = SumyMagazynu();
        CzytnikPozycji czytnik(std::move(towary));
        PrzejdzWybranePola(czytnik, kPozycjeMagazynu, LiczbaPol<Towar>(), RekordUrwany::Zostaw,
                           [&](qsizetype, const WidokPozycji* t) { PoliczTowar(s, regula, t); });
    }
    return Wartosci(s, regula);
}

std::optional<WartosciMagazynu> PoliczMagazynCzytany(CzytaniePoKawalku& towary, RegulaMagazynu regula) {
    SumyMagazynu s;
    ZbieranieMagazynu zbierz(s);
    try {
        CzytnikPozycji czytnik(towary.bufor());
        PrzejdzWybranePolaCzytanychWBiegach<SumyMagazynu>(
            towary, czytnik, kPozycjeMagazynu, LiczbaPol<Towar>(), RekordUrwany::Zostaw, kBajtowBieguMagazynu,
            BajtyBiegow::Kopia, [&](SumyMagazynu& b, qsizetype, const WidokPozycji* t) { PoliczTowar(b, regula, t); },
            zbierz);
    } catch (const BiegNieprzeczytany&) {
        return std::nullopt;
    } catch (const Blad&) {
        return std::nullopt;
    }
    if (!zbierz.pewne) return std::nullopt;
    return Wartosci(s, regula);
}

WartosciMagazynu WartosciPlikuTowarow(const Sciezka& plik, RegulaMagazynu regula, int& krok) {
    krok = 51;
    std::optional<WartosciMagazynu> w;
    {
        CzytaniePoKawalku czytanie(plik);
        krok = 52;
        w = PoliczMagazynCzytany(czytanie, regula);
    }
    if (w) return *w;
    krok = 51;
    QByteArray towary = CzytajPlik(plik);
    krok = 52;
    return PoliczMagazyn(std::move(towary), regula);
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
