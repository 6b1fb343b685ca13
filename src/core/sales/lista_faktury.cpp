#include "core/sales/lista_faktury.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

#include <algorithm>

namespace {
namespace K = KolumnaListyFaktury;


// Krok of the load and the filters at which a record could not be listed: 4 reading it, 5 working it out.
constexpr int kKrokCzytania = 4, kKrokWyliczenia = 5;

// The derived values of one row. The full load rounds the net sale price and the gross purchase price
// through their patterns and marks goods sold below the gross purchase price; the filters work the
// purchase price with VAT out only for a purchase price above zero, and the invoice filter rounds the
// net sale price before the margin. Error 13 when a price that must be a number is not.
void Wylicz(WierszTowaru& w, bool zaokraglonaNettoSprzedazy) {
    const Towar& t = w.rekord;
    const double r = LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe);
    w.stawka = r;
    w.cenaNettoZakupu = LiczbaRegionalna(t.CenaNettoZakupu);
    const double c = w.cenaNettoZakupu;
    if (w.rodzaj == RodzajWiersza::Wczytanie) {
        const double h = LiczbaRegionalna(t.CenaBruttoSprzedazy, Niepoprawny::LiczbaNaPoczatku);
        w.cenaBruttoSprzedazy = h;
        w.cenaNettoSprzedazy = ZaokraglijFormatem(h * 100 / (100 + r));
        w.cenaBruttoZakupu = ZaokraglijFormatem((r / 100 + 1) * c);
        w.marza = c > 0 ? w.cenaNettoSprzedazy / c * 100 - 100 : 0;
        w.zakupPowyzejSprzedazy = h < w.cenaBruttoZakupu;
        return;
    }
    w.cenaBruttoSprzedazy = LiczbaRegionalna(t.CenaBruttoSprzedazy);
    double n = w.cenaBruttoSprzedazy * 100 / (100 + r);
    if (zaokraglonaNettoSprzedazy) n = ZaokraglijFormatem(n);
    w.cenaNettoSprzedazy = n;
    w.cenaBruttoZakupu = c > 0 ? c * (1 + r / 100) : 0;
    w.marza = c > 0 ? n / c * 100 - 100 : 0;
}

// The rows of the invoice's listings; a price that must be a number and is not ends the list at the
// working-out step.
template <class Warunek>
ListaTowarow Listuj(QByteArray bajty, RodzajWiersza rodzaj, bool zaokraglonaNetto, Warunek wybierz,
                    const PostepWczytania& postep = {}, std::uint32_t pola = kWszystkiePolaTowaru) {
    return ListujTowary(std::move(bajty), rodzaj, wybierz,
                        [zaokraglonaNetto](WierszTowaru& w) {
                            try {
                                Wylicz(w, zaokraglonaNetto);
                            } catch (const Blad& b) {
                                throw BladListy{b, kKrokWyliczenia, w.rekord.Nr.tekst()};
                            }
                        },
                        kKrokCzytania, pola, postep);
}

}  // namespace

const QStringList& NaglowkiListyFaktury() {
    static const QStringList n = {
        QStringLiteral("Nr kol"),    QStringLiteral("Nazwa towaru        "), QStringLiteral("Ilość"),
        QStringLiteral("BruttoZa"),  QStringLiteral("Vat"),                  QStringLiteral("BruttoS"),
        QStringLiteral("Marża"),     QStringLiteral("NettoZaku"),            QStringLiteral("JMiar"),
        QStringLiteral("DataZakup"), QStringLiteral("GrTowarow"),            QStringLiteral("KodTow"),
        QStringLiteral("IlSprz"),    QStringLiteral("PKWiU"),                QStringLiteral("ODS"),
        QStringLiteral("NRpozFak"),  QStringLiteral("NrFaktury"),            QStringLiteral("NrKatalog"),
        QStringLiteral(" Uwagi              "), QStringLiteral("Zapas"),     QStringLiteral("Kontrahent")};
    return n;
}

int SzerokoscKolumnyListyFaktury(int kolumna) {
    static const int s[K::Liczba] = {600,  5400, 800,  0,    400,  900,  700,  900,  500,  1000, 1100,
                                     1100, 1100, 1100, 1100, 1100, 2200, 1000, 2500, 2000, 1500};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

QString KomorkaListyFaktury(const WierszTowaru& w, int kolumna) {
    if (const QString* z = w.zmieniona(kolumna)) return *z;
    const Towar& t = w.rekord;
    const bool filtr = w.rodzaj == RodzajWiersza::Filtr;
    switch (kolumna) {
    case K::NrKol: return filtr ? t.Nr.tekst() : QString::number(w.pozycja);
    case K::BruttoZa: return filtr ? FormatujLiczbeGrupowana(w.cenaBruttoZakupu, u"######0.00") : FormatujLiczbe(w.cenaBruttoZakupu, u"######0.00");
    case K::BruttoS: return filtr ? FormatujLiczbe(w.cenaBruttoSprzedazy, u"######0.00") : t.CenaBruttoSprzedazy.tekst();
    case K::Marza: return filtr ? FormatujLiczbe(w.marza, u"####0.00") : FormatujLiczbe(w.marza, u"######0.00");
    default: return kolumna < K::Liczba ? PoleWKolumnieTowaru(t, kolumna) : QString();
    }
}

QStringList KomorkiListyFaktury(const WierszTowaru& w) {
    QStringList k;
    k.reserve(K::Liczba);
    for (int i = 0; i < K::Liczba; ++i) k << KomorkaListyFaktury(w, i);
    return k;
}

ListaTowarow WczytajListeFaktury(QByteArray bajty, const PostepWczytania& postep, std::uint32_t pola) {
    return Listuj(std::move(bajty), RodzajWiersza::Wczytanie, false, [](const Towar&) { return true; }, postep, pola);
}

ListaTowarow FiltrujGrupeFaktury(QByteArray bajty, const QString& tekstGrupy) {
    if (GrupaOgolna(tekstGrupy))
        return Listuj(std::move(bajty), RodzajWiersza::Filtr, false, [](const Towar&) { return true; });
    // The group name is the combo text up to its 13th character without the blanks after it; the code
    // after it is cut off, and a group field is compared over as many leading characters.
    QString nazwa = tekstGrupy.left(13);
    while (nazwa.endsWith(u' ')) nazwa.chop(1);
    const qsizetype n = nazwa.size();
    const QString szukana = tekstGrupy.toUpper().left(n).trimmed();
    return Listuj(std::move(bajty), RodzajWiersza::Filtr, false,
                  [&](const Towar& t) { return t.Grupa.tekst().left(n).toUpper().trimmed() == szukana; });
}

ListaTowarow FiltrujFaktureZakupu(QByteArray bajty, const QString& tekst) {
    const QString szukany = tekst.toUpper();
    return Listuj(std::move(bajty), RodzajWiersza::Filtr, true, [&](const Towar& t) {
        const QString nr = t.NrFakturyZakupu.tekst().toUpper();
        return szukany.isEmpty() ? !nr.isEmpty() : nr.contains(szukany);
    });
}

void SortujListeFaktury(std::vector<WierszTowaru>& wiersze, bool wgNazwy) {
    if (wgNazwy) {
        SortujWiersze(wiersze, true);
        return;
    }
    // By the price as a number: 9,50 comes before 10,00, and a price the grid changed counts as changed.
    std::vector<std::pair<double, std::size_t>> klucze;
    klucze.reserve(wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        klucze.emplace_back(LiczbaNaPoczatku(KomorkaListyFaktury(wiersze[i], K::BruttoS), Przecinek::JakKropka), i);
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WierszTowaru> posortowane;
    posortowane.reserve(wiersze.size());
    for (const auto& [k, i] : klucze) posortowane.push_back(std::move(wiersze[i]));
    wiersze = std::move(posortowane);
}

PlikTowarowy PlikZrodla(int trybWyboru) { return trybWyboru == 5 ? PlikTowarowy::Pozostale : PlikTowarowy::Towary; }

namespace {
// The file of the chosen source; a missing one is reported at the reading step and lists nothing.
std::optional<QByteArray> Bajty(const AppState& stan, PlikTowarowy plik, Dialogs& dialogs, bool zKomunikatem) {
    try {
        return CzytajPlik(SciezkaPlikuTowarowego(stan, plik));
    } catch (const Blad& b) {
        if (zKomunikatem) PokazBlad(dialogs, b, kKrokCzytania, BladTowarow());
        return std::nullopt;
    }
}

ListaTowarow Zglos(ListaTowarow lista, Dialogs& dialogs) {
    if (lista.blad) PokazBlad(dialogs, lista.blad->blad, lista.blad->krok, BladTowarow());
    return lista;
}
}  // namespace

ListaTowarow WczytajZrodlo(const AppState& stan, PlikTowarowy plik, Dialogs& dialogs, const PostepWczytania& postep) {
    auto bajty = Bajty(stan, plik, dialogs, true);
    if (!bajty) return {};
    return Zglos(WczytajListeFaktury(std::move(*bajty), postep), dialogs);
}

ListaTowarow FiltrujZrodlo(const AppState& stan, PlikTowarowy plik, FiltrListyFaktury filtr, const QString& tekst,
                           Dialogs& dialogs) {
    const bool grupa = filtr == FiltrListyFaktury::Grupa;
    auto bajty = Bajty(stan, plik, dialogs, grupa);
    if (!bajty) return {};
    if (!grupa) return FiltrujFaktureZakupu(std::move(*bajty), tekst);
    return Zglos(FiltrujGrupeFaktury(std::move(*bajty), tekst), dialogs);
}

QString BrakSlowaDoSzukania(int kolumna, bool zPolaKodu) {
    if (kolumna == K::Nazwa) return QStringLiteral(" Nie wybrałeś słowa do wyszukania !?");
    return zPolaKodu ? QStringLiteral(" Nie wprowadzono kodu do wyszukiwania  !?")
                     : QStringLiteral(" Nie wybrałeś kodu towaru do wyszukania !?");
}
