/*
 * Computes the monthly PIT-5 income-tax advance and the annual settlement for up to two firms,
 * taking figures from the texts of the window's boxes. The box texts carry the state between
 * steps: a firm's revenue, costs and stocktaking difference are fetched from its year book, the
 * month's advance is worked out from them, and the annual settlement then reads both. Each
 * operation that returns a window works on a copy and marks it as done only at its end, so an
 * early exit hands back the boxes as they came. The month uses tax settings read afresh from disk,
 * the annual settlement those already in the shared state.
 */
#include "core/taxes/pit5.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/dane_ogolne.h"
#include "core/sales/otwarcie_edytora.h"

#include <QFileInfo>

namespace {

// The parameter is the function's own copy, so the rounding helper, which works in place, leaves
// the caller's amount as it was.
double DoZlotych(double kwota) {
    ZaokraglijDoZlotych(&kwota);
    return kwota;
}

double DoGroszy(double kwota) {
    ZaokraglijKwote(&kwota);
    return kwota;
}

// The tax of a base, before the health contributions: the flat rate without the reducing amount, or the
// scale less the reducing amount; never below 0.
double PodatekOdPodstawy(double B, bool liniowy, const UstawieniaPIT5& u, double* stawka = nullptr) {
    if (liniowy) {
        if (stawka) *stawka = u.r3;
        return B > 0 ? u.r3 * B : 0;
    }
    // The comparison must match the one in SkalaPodatkuPIT5, so that the reported rate belongs to
    // the branch that gave the tax. A base equal to the threshold reports the second rate.
    if (stawka) *stawka = B < u.T ? u.r1 : u.r2;
    double X = SkalaPodatkuPIT5(B, u.r1, u.r2, u.T);
    // A negative base gives a negative X here, which the floor below turns into 0. The tax is
    // rounded to grosze before the reducing amount comes off: a tax of 200 with U = 50 leaves 150,
    // one of 30 leaves 0.
    if (X != 0) {
        X = DoGroszy(X) - u.U;
        if (X < 0) X = 0;
    }
    return X;
}

// Shown to two decimals.
QString T2(double v) { return TekstLiczby(DoGroszy(v)); }

const QString kTytulKsiegi = QStringLiteral("Pobranie danych z firmy ");

}  // namespace

UstawieniaPIT5 CzytajUstawieniaPIT5(AppState& stan) {
    const Sciezka plik = PlikDanychOgolnych(stan.firma.SciezkaProgramu);
    const DaneOgolne d = CzytajPelneDaneOgolne(plik);
    // Must be taken before WczytajDaneOgolne, which overwrites the shared settings, and put back
    // after it. The file's own amount reaches the computation through u.U.
    const QString kwotaUlgi = stan.parametry.KwotaUlgi;
    WczytajDaneOgolne(stan, d);
    stan.parametry.KwotaUlgi = kwotaUlgi;
    UstawieniaPIT5 u;
    u.r1 = LiczbaNaPoczatku(d.StawkaPodatku1.tekst(), Przecinek::KonczyLiczbe) / 100;
    u.r2 = LiczbaNaPoczatku(d.StawkaPodatku2.tekst(), Przecinek::KonczyLiczbe) / 100;
    u.r3 = LiczbaNaPoczatku(d.StawkaPodatku3.tekst(), Przecinek::KonczyLiczbe) / 100;
    u.T = LiczbaNaPoczatku(d.ProgPodatkowy1.tekst(), Przecinek::KonczyLiczbe);
    u.U = LiczbaNaPoczatku(d.KwotaUlgi.tekst(), Przecinek::JakKropka);
    return u;
}

// Reads no file. Its reducing amount is the shared one, which CzytajUstawieniaPIT5 deliberately
// keeps, so it can differ from the amount the monthly computation takes from the file.
UstawieniaPIT5 UstawieniaPIT5ZeStanu(const AppState& stan) {
    const ParametryOgolne& p = stan.parametry;
    UstawieniaPIT5 u;
    u.r1 = LiczbaNaPoczatku(p.StawkaPodatku1, Przecinek::JakKropka) / 100;
    u.r2 = LiczbaNaPoczatku(p.StawkaPodatku2, Przecinek::JakKropka) / 100;
    u.r3 = LiczbaNaPoczatku(p.StawkaPodatku3, Przecinek::JakKropka) / 100;
    u.T = LiczbaNaPoczatku(p.ProgPodatkowy1, Przecinek::JakKropka);
    u.U = LiczbaNaPoczatku(p.KwotaUlgi, Przecinek::JakKropka);
    return u;
}

// Both branches meet at the threshold, so the tax does not jump there. With r1 = 0.1, r2 = 0.2 and
// T = 1000, a base of 1000 gives 100 and one of 1500 gives 0.2 * 500 + 100 = 200.
double SkalaPodatkuPIT5(double B, double r1, double r2, double T) {
    return B < T ? r1 * B : r2 * (B - T) + r1 * T;
}

WejsciePIT5 WejscieZOkna(const OknoPIT5& o) {
    WejsciePIT5 w;
    w.udzial1 = LiczbaNaPoczatku(o.txtUdzial1, Przecinek::JakKropka);
    w.udzial2 = LiczbaNaPoczatku(o.txtUdzial2, Przecinek::JakKropka);
    w.przychod1 = LiczbaNaPoczatku(o.txtPrzychod1, Przecinek::JakKropka);
    w.przychod2 = LiczbaNaPoczatku(o.txtPrzychod2, Przecinek::JakKropka);
    w.koszty1 = LiczbaNaPoczatku(o.txtKoszty1, Przecinek::JakKropka);
    w.koszty2 = LiczbaNaPoczatku(o.txtKoszty2, Przecinek::JakKropka);
    w.zus = LiczbaNaPoczatku(o.txtSkladkiZUS, Przecinek::JakKropka);
    w.nfz = LiczbaNaPoczatku(o.txtSkladkiNFZ, Przecinek::JakKropka);
    w.zaliczki = LiczbaNaPoczatku(o.txtSumaZaliczek, Przecinek::JakKropka);
    w.liniowy = o.Option1;
    return w;
}

LiczbyPIT5 ObliczZaliczkePIT5(const WejsciePIT5& w, const UstawieniaPIT5& u) {
    LiczbyPIT5 l;
    l.u1 = w.udzial1 / 100;
    l.u2 = w.udzial2 / 100;
    // Each stage is rounded before the next one uses it, so the totals are built from the rounded
    // amounts of the two firms.
    l.P1 = ZaokraglijFormatem(l.u1 * w.przychod1);
    l.P2 = ZaokraglijFormatem(l.u2 * w.przychod2);
    l.PR = ZaokraglijFormatem(l.P1 + l.P2);
    l.K1 = ZaokraglijFormatem(w.koszty1 * l.u1);
    l.K2 = ZaokraglijFormatem(w.koszty2 * l.u2);
    l.KR = ZaokraglijFormatem(l.K1 + l.K2);
    l.D1 = ZaokraglijFormatem(l.P1 - l.K1);
    l.D2 = ZaokraglijFormatem(l.P2 - l.K2);
    l.Z = w.zus;
    // The total before the losses are set apart: a loss of one firm lowers the income of the other.
    l.DR = ZaokraglijFormatem(l.D1 + l.D2);
    // With D1 = 500 and D2 = -200, DR is already 300; the second firm then shows a loss of 200 and
    // an income of 0.
    if (l.D1 < 0) {
        l.S1 = -l.D1;
        l.D1 = 0;
    }
    if (l.D2 < 0) {
        l.S2 = -l.D2;
        l.D2 = 0;
    }
    if (l.DR < 0) {
        l.SR = ZaokraglijFormatem(-l.DR);
        l.DR = 0;
    }
    // Contributions larger than the income make the base negative; PodatekOdPodstawy answers that
    // with a tax of 0.
    l.B0 = l.DR - l.Z;
    l.B = DoZlotych(l.B0);
    l.X = PodatekOdPodstawy(l.B, w.liniowy, u);
    l.H = w.nfz;
    // With X = 1000, H = 200 and 900 already paid, N is 800 and M is -100, which becomes a surplus
    // of 100 and an advance of 0.
    const double N = DoZlotych(l.X - l.H);
    l.A = DoZlotych(w.zaliczki);
    l.M = DoZlotych(N - l.A);
    if (l.M < 0) {
        l.saNadwyzka = true;
        l.nadwyzka = -l.M;
        l.M = 0;
    }
    // Only the reported N is floored; M has already been derived from the value before the floor.
    l.N = N < 0 ? 0 : N;
    return l;
}

LiczbyDrukuPIT5 ObliczPit5DoWydruku(const OknoPIT5& o, const UstawieniaPIT5& u) {
    const WejsciePIT5 w = WejscieZOkna(o);
    LiczbyDrukuPIT5 d;
    d.l = ObliczZaliczkePIT5(w, u);
    d.P = d.l.PR;
    d.K = d.l.KR;
    d.DR = d.l.DR;
    d.SR = d.l.SR;
    d.B0 = d.l.B0;
    d.B = d.l.B;
    d.T = d.l.X;
    d.NFZ = w.nfz;
    d.TN = d.l.N;
    d.W = w.zaliczki;
    d.Z = d.l.M;
    // When an advance is due this equals the tax due: A = 900 and N = 1000 give M = 100 and ZN =
    // 1000. With a surplus M is 0, so ZN is just the advances paid. W holds the advances as typed,
    // A the same in whole złoty.
    d.ZN = d.l.A + d.l.M;
    return d;
}

WynikPIT5 WyliczPIT5(const OknoPIT5& o, AppState& stan, Dialogs& dialogs) {
    WynikPIT5 wynik{o, false};
    UstawieniaPIT5 u;
    try {
        u = CzytajUstawieniaPIT5(stan);
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral("Nie odnaleziono zapisu danych podatkowych wprowadź ręcznie i Zapisz dane"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wprowadzenie daanych"));
        return wynik;
    }
    // By this point the shared settings have been refreshed from the file, even if the share check
    // below ends the operation.
    const WejsciePIT5 w = WejscieZOkna(o);
    if (w.udzial1 / 100 == 0 && w.udzial2 / 100 == 0) {
        dialogs.Komunikat(QStringLiteral("Nie wprowadzono wartości udziałów "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Wprowadź udział minimum do jednej firmy"));
        return wynik;
    }
    const LiczbyPIT5 l = ObliczZaliczkePIT5(w, u);
    OknoPIT5& n = wynik.okno;
    // Zero results are written too, so a loss or surplus from an earlier run does not linger. The
    // boxes that feed the computation are not touched, and the command can be repeated.
    n.txtDochod1 = TekstLiczby(l.D1);
    n.txtDochod2 = TekstLiczby(l.D2);
    n.txtStrata1 = TekstLiczby(l.S1);
    n.txtStrata2 = TekstLiczby(l.S2);
    n.lbRazemPrzychod = TekstLiczby(l.PR);
    n.lbRazemKoszty = TekstLiczby(l.KR);
    n.lbRazemDochod = TekstLiczby(l.DR);
    n.lbRazemStrata = TekstLiczby(l.SR);
    n.lbKwotaNadwyzki = TekstLiczby(l.nadwyzka);
    n.txtPodatekNaliczonyOd01 = TekstLiczby(l.N);
    n.txtZaliczkaMiesieczna = TekstLiczby(l.M);
    wynik.wykonano = true;
    return wynik;
}

namespace {

// Member pointers to one firm's boxes, letting a single routine serve both firms.
struct PolaFirmyPIT5 {
    QString OknoPIT5::*sciezka;
    QString OknoPIT5::*udzial;
    QString OknoPIT5::*przychod;
    QString OknoPIT5::*koszty;
    QString OknoPIT5::*roznica;
    const char* brakKsiegi;
};
// The order matters: PobierzFirmePIT5 takes row 0 for firm 1 and row 1 for firm 2.
const PolaFirmyPIT5 kFirmy[] = {
    {&OknoPIT5::txtSciezka1, &OknoPIT5::txtUdzial1, &OknoPIT5::txtPrzychod1, &OknoPIT5::txtKoszty1,
     &OknoPIT5::lbRoznicaRemanentow1, "Brak księgi na ten rok (sprawdź datę)"},
    {&OknoPIT5::txtSciezka2, &OknoPIT5::txtUdzial2, &OknoPIT5::txtPrzychod2, &OknoPIT5::txtKoszty2,
     &OknoPIT5::lbRoznicaRemanentow2, "Brak księgi na ten rok "},
};

double KwotaKsiegi(const Item& i) { return LiczbaRegionalna(i.tekst(), Kropka::JakPrzecinek, Pusty::Zero); }

}  // namespace

WynikPIT5 PobierzFirmePIT5(const OknoPIT5& o, int firma, const AppState& stan, Dialogs& dialogs) {
    WynikPIT5 wynik{o, false};
    const PolaFirmyPIT5& f = kFirmy[firma == 2 ? 1 : 0];
    const auto okres = OkresMiesiacaZPol(o.txtMM, o.txtROK);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(o.txtMM, o.txtROK), Przyciski::OK, Ikona::Wykrzyknik, kTytulKsiegi);
        return wynik;
    }
    // Shows the message and returns the still unchanged result, so "return info(...)" serves as a
    // failure exit.
    const auto info = [&](const QString& tekst) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Informacja, kTytulKsiegi);
        return wynik;
    };
    QString folder;
    // An error here leaves the folder empty, and the check below reports it as a wrong path. That
    // check also tests the box itself, refusing a blank path whatever folder came back.
    try {
        folder = FolderMagazynu(stan.firma.SciezkaProgramu, o.*f.sciezka);
    } catch (const Blad&) {
    }
    if (folder.isEmpty() || (o.*f.sciezka).trimmed().isEmpty() || !QFileInfo(folder).isDir())
        return info(QStringLiteral("Źle zapisana ściezka dostępu do ksiegi "));
    const Sciezka plik = ZnajdzSciezke(folder, QStringLiteral("ksiega\\ksia") + okres->rrrr() + QStringLiteral(".dta"));
    if (!plik.istniejePlik()) return info(QString::fromUtf8(f.brakKsiegi));
    SumaKwot przychod, koszty;
    double roznica = 0;
    bool jestRoznica = false;
    try {
        const KsiegaRoczna k = CzytajKsiegeRoczna(plik);
        const double R0 = KwotaKsiegi(k.naglowek.RemanentPoczatkowy);
        const double udzial = LiczbaNaPoczatku(o.*f.udzial, Przecinek::JakKropka);
        for (int m = 1; m <= 12; ++m) {
            const MiesiacKsiegi& mk = k.miesiac(m);
            const int nr = Calkowita(mk.NrMiesiaca.tekst(), Zaokraglenie::OdZera);
            // Stops at the first record past the requested month, which relies on the records
            // standing in ascending month order.
            if (nr > okres->miesiac) break;
            SumaKwot obrot;
            obrot.dodaj(KwotaKsiegi(mk.Zakupy));
            obrot.dodaj(KwotaKsiegi(mk.Wydatki));
            obrot.dodaj(KwotaKsiegi(mk.Przychod));
            // A month without turnover counts as not closed: it is an error for the requested
            // month, while an earlier one is skipped.
            if (obrot.grosze() == 0) {
                if (nr == okres->miesiac) return info(QStringLiteral("Brak zamkniętej księgi z tego okresu!"));
                continue;
            }
            przychod.dodaj(KwotaKsiegi(mk.Przychod));
            koszty.dodaj(KwotaKsiegi(mk.Zakupy));
            koszty.dodaj(KwotaKsiegi(mk.Wydatki));
            // Overwritten rather than summed, so the last month with turnover decides, measured
            // against the year's opening stock. Opening 1000, closing 1600 and a share of 50 give
            // 300. The share is applied here already, unlike for revenue and costs, which stay
            // whole.
            roznica = (KwotaKsiegi(mk.RemanentKM) - R0) * udzial / 100;
            jestRoznica = true;
        }
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd nr. %1 w lini %2 %3").arg(b.numer()).arg(2).arg(b.opis()),
                          Przyciski::OK, Ikona::Brak, TytulProgramu());
        return wynik;
    }
    wynik.okno.*f.przychod = TekstLiczby(przychod.wartosc());
    wynik.okno.*f.koszty = TekstLiczby(koszty.wartosc());
    // If no month was counted, the difference box keeps its earlier text.
    if (jestRoznica) wynik.okno.*f.roznica = TekstLiczby(roznica);
    wynik.wykonano = true;
    return wynik;
}

RozliczenieRocznePIT5 ObliczRozliczenieRocznePIT5(const OknoPIT5& o, const UstawieniaPIT5& u) {
    RozliczenieRocznePIT5 r;
    const double u1 = LiczbaNaPoczatku(o.txtUdzial1, Przecinek::JakKropka) / 100,
                 u2 = LiczbaNaPoczatku(o.txtUdzial2, Przecinek::JakKropka) / 100;
    r.P1 = u1 * LiczbaNaPoczatku(o.txtPrzychod1, Przecinek::JakKropka);
    r.K1 = LiczbaNaPoczatku(o.txtKoszty1, Przecinek::JakKropka) * u1;
    // The stocktaking difference is added without the share because PobierzFirmePIT5 has already
    // applied it. Stock growth raises the income, a fall lowers it.
    r.D1 = LiczbaNaPoczatku(o.lbRoznicaRemanentow1, Przecinek::JakKropka) + r.P1 - r.K1;
    r.P2 = u2 * LiczbaNaPoczatku(o.txtPrzychod2, Przecinek::JakKropka);
    r.K2 = LiczbaNaPoczatku(o.txtKoszty2, Przecinek::JakKropka) * u2;
    r.D2 = LiczbaNaPoczatku(o.lbRoznicaRemanentow2, Przecinek::JakKropka) + r.P2 - r.K2;
    // Neither firm's result is floored, so a loss in one reduces the joint income.
    r.DR = r.D1 + r.D2;
    r.KR = DoGroszy(r.K1 + r.K2);
    r.B = DoZlotych(r.DR - LiczbaNaPoczatku(o.txtSkladkiZUS, Przecinek::JakKropka));
    r.X = ZaokraglijFormatem(PodatekOdPodstawy(r.B, o.Option1, u, &r.stawka));
    r.E = DoZlotych(r.X - LiczbaNaPoczatku(o.txtSkladkiNFZ, Przecinek::JakKropka));
    // Reads the advance that WyliczPIT5 puts in its box, so the month has to be computed first for
    // C to include it. With E = 1200, a month's advance of 100 and 900 paid before, C is 1000 and
    // R is 200 to pay.
    r.C = LiczbaNaPoczatku(o.txtZaliczkaMiesieczna, Przecinek::JakKropka) + LiczbaNaPoczatku(o.txtSumaZaliczek, Przecinek::JakKropka);
    r.R = r.E - r.C;
    return r;
}

WynikPIT5 PobierzRozliczenieRocznePIT5(const OknoPIT5& o, const AppState& stan) {
    WynikPIT5 wynik{o, false};
    try {
        // The book is read only to prove that it can be; its contents are dropped, and the figures
        // below come from the window's boxes. The year is the last four characters of the working
        // date.
        CzytajKsiegeRoczna(PlikKsiegiRocznej(KatalogFirmy(stan), stan.data.DataListy.right(4)));
    } catch (const Blad&) {
        return wynik;
    }
    const RozliczenieRocznePIT5 r = ObliczRozliczenieRocznePIT5(o, UstawieniaPIT5ZeStanu(stan));
    OknoPIT5& n = wynik.okno;
    n.txtPrzychody1 = TekstLiczby(r.P1);
    n.lbKoszty1 = TekstLiczby(r.K1);
    n.lbDochodRemanentowy1 = T2(r.D1);
    n.lbPrzychod2 = T2(r.P2);
    n.lbKoszty2 = T2(r.K2);
    n.lbDochodRemanentowy2 = T2(r.D2);
    n.lbDochodRemanentowy = T2(r.DR);
    n.txtKosztyRazem = TekstLiczby(r.KR);
    n.LBZUS = o.txtSkladkiZUS;
    n.lbPodstawa = TekstLiczby(r.B);
    n.LBProcentPod = TekstLiczby(r.stawka);
    n.lbWaroscPodatku = TekstLiczby(r.X);
    n.LbSkladkiNFOZ = o.txtSkladkiNFZ;
    n.LBZaliczkiMRazem = TekstLiczby(r.C);
    n.lbPodatekRoczny = TekstLiczby(r.R);
    n.lbUdzial1 = n.LbUdzialK1 = n.LbUdzialP1 = o.txtUdzial1;
    n.lbUdzial2 = n.lbUdzialK2 = n.LbUdzialP2 = o.txtUdzial2;
    wynik.wykonano = true;
    return wynik;
}
