#include "core/sales/zapis_korekty.h"

#include "core/common/app_state.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/sales/zapis_faktury.h"
#include "core/sales/zmiany_edytora.h"

long long DopiszTowaryKorekty(ZapisWieluPlikow& zapis, const AppState& stan, std::vector<Towar>& towary, int krok) {
    const Sciezka plik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    const BlokadaZapisu& b = zapis.wez(plik, krok);
    QByteArray bajty = b.istnieje() ? b.czytaj() : QByteArray();
    const long long pierwszy = b.istnieje() ? NumerNowegoTowaru(bajty, plik) : 1;
    if (towary.empty()) return pierwszy;
    long long nr = pierwszy;
    QByteArray rekordy;
    for (Towar& t : towary) {
        t.Nr = Item::Liczba(nr++);
        ZapiszRekord(rekordy, t, Ksztalt::WierszNaRekord);
    }
    // With the journal the save takes the file's new content whole: the bytes read, as pieces, grown by the records.
    zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZDopisanymiWKawalkach(std::move(bajty), rekordy));
    return pierwszy;
}

double WartoscLiniiUtargu(const PozycjaUtargu& u) {
    // In whole grosze, so that the balancing line takes out exactly what the line brought in.
    return static_cast<double>(GroszeKwoty(ZaokraglijKwote(LiczbaZPozycji(u.Ilosc) * LiczbaZPozycji(u.CenaBrutto)))) / 100.0;
}

void DopiszUtargKorekty(ZapisWieluPlikow& zapis, const AppState& stan, const std::vector<PozycjaUtargu>& linie,
                        const QString& platnosc, const QString& numer, int krok) {
    if (linie.empty()) return;
    const OpisPlatnosci o = OpiszPlatnosc(platnosc);
    std::vector<PozycjaUtargu> wszystkie;
    wszystkie.reserve(linie.size() * 2);
    for (const PozycjaUtargu& u : linie) {
        wszystkie.push_back(u);
        const double wartosc = WartoscLiniiUtargu(u);
        if (o.storno && wartosc != 0) wszystkie.push_back(LiniaStornaFaktury(numer, PlatnoscKarta(platnosc), -wartosc, stan));
    }
    const Sciezka utarg =
        ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("utarg\\UD") + stan.data.DataListy + QStringLiteral(".dta"));
    // A day not opened yet is opened first, as every sale opens it, so that its carry-over line leads.
    if (!utarg.istniejePlik()) OtworzDzien(stan);
    zapis.wez(utarg, krok);
    zapis.dopisz(utarg, ZapiszRekordy(wszystkie, Ksztalt::WierszNaRekord));
}
