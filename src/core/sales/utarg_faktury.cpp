/*
 * Appends invoice lines to the takings file of the day in DataListy, within a save of several
 * files that the caller owns. LiniaUtarguFaktury makes the records and DopiszDoUtarguDnia adds
 * them to the save; zatwierdz is left to the caller.
 */
#include "core/sales/utarg_faktury.h"

#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"

#include <optional>

PozycjaUtargu LiniaUtarguFaktury(const PozycjaFaktury& l, const Item& rabat) {
    PozycjaUtargu u;
    u.NrTowaru = l.NrTowaru;
    u.Nazwa = l.Nazwa;
    u.CenaNetto = l.CenaNetto;
    u.StawkaVat = l.StawkaVat;
    u.Ilosc = l.Ilosc;
    u.CenaBrutto = l.CenaBrutto;
    u.CenaNettoZakupu = l.CenaNettoZakupu;
    u.DataZakupu = l.DataZakupu;
    u.NrFakturyZakupu = l.NrFakturyZakupu;
    u.Dostawca = l.Dostawca;
    u.Grupa = l.Grupa;
    u.Rabat = rabat;
    u.JednostkaMiary = l.JednostkaMiary;
    // The goods code goes into the catalogue number field here, and the gross purchase price into
    // CenaBruttoPierwotna below.
    u.NrKatalogowy = l.KodTowaru;
    u.CenaBruttoPierwotna = l.CenaBruttoZakupu;
    return u;
}

void DopiszDoUtarguDnia(ZapisWieluPlikow& zapis, const AppState& stan, std::vector<PozycjaUtargu> linie, int krok) {
    const Sciezka plik =
        ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("utarg\\UD") + stan.data.DataListy + QStringLiteral(".dta"));
    const BlokadaZapisu& b = zapis.wez(plik, krok);
    // Only a new day file gets the opening line, which must come before the first sale.
    if (!b.istnieje())
        if (const std::optional<PozycjaUtargu> otwarcie = LiniaOtwarciaDnia(stan)) linie.insert(linie.begin(), *otwarcie);
    // The old bytes, read under the hold, come first and the new records follow.
    zapis.zapisz(plik, NazwaTymczasowaDla(plik),
                 ZDopisanymiWKawalkach(b.istnieje() ? b.czytaj() : QByteArray(), ZapiszRekordy(linie, Ksztalt::WierszNaRekord)));
}
