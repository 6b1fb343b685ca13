#include "core/sales/towary_edytora.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

namespace {
namespace K = KolumnaTowaruEdytora;

// Step of a filling at which a record could not be listed: 2 reading the file or a record.
constexpr int kKrokCzytania = 2;


// Works the prices of a row out from its own record: the rate, the gross sale price (a decimal comma or a
// point), the net sale price from it, the gross purchase price and the margin from the net purchase price.
void Wylicz(WierszTowaru& w) {
    const Towar& t = w.rekord;
    const float r = static_cast<float>(LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe));
    const float g = static_cast<float>(LiczbaRegionalna(t.CenaBruttoSprzedazy, Niepoprawny::LiczbaNaPoczatku));
    const float p = static_cast<float>(LiczbaRegionalna(t.CenaNettoZakupu, Niepoprawny::LiczbaNaPoczatku));
    // The sources round by the two-decimal display pattern, the opening and the filters to grosze.
    const bool wzorem = w.rodzaj == RodzajWiersza::Przelaczenie;
    const auto zaokraglij = [wzorem](double x) -> double {
        return wzorem ? ZaokraglijFormatem(x) : static_cast<double>(ZaokraglijKwote(x));
    };
    w.stawka = r;
    w.cenaBruttoSprzedazy = g;
    w.cenaNettoZakupu = p;
    w.cenaNettoSprzedazy = zaokraglij(static_cast<double>(g) * 100 / (100 + r));
    w.cenaBruttoZakupu = 0;
    w.marza = 0;
    if (p > 0) {
        w.cenaBruttoZakupu = zaokraglij(static_cast<double>(p) * (1 + static_cast<double>(r) / 100));
        w.marza = zaokraglij(w.cenaNettoSprzedazy * 100 / p - 100);
    }
    if (w.rodzaj == RodzajWiersza::Wczytanie) w.ilosc = static_cast<float>(LiczbaRegionalna(t.Ilosc, Niepoprawny::LiczbaNaPoczatku));
    w.zamowiony = w.rodzaj == RodzajWiersza::Wczytanie && t.Uwagi.wartoscBajty().startsWith("Zam");
    w.zakupPowyzejSprzedazy = wzorem && w.cenaBruttoZakupu > w.cenaBruttoSprzedazy;
}

std::vector<int> Wyroznione(std::initializer_list<int> kolumny, bool sa) { return sa ? std::vector<int>(kolumny) : std::vector<int>{}; }

WzorBledu BladSiatki() {
    return {.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
            .dopisek = WzorBledu::Dopisek::OpisNumeru, .tytul = TytulProgramu()};
}

// A filling of the window: the source's file read and listed; a failure is reported in the group filter's
// message when `zKomunikatem`, and the rows read before it stay.
SiatkaTowarowEdytora Wypelnij(const AppState& stan, PlikTowarowy zrodlo, RodzajWiersza styl, const WyborTowaru& wybierz,
                              Dialogs& dialogs, bool zKomunikatem) {
    SiatkaTowarowEdytora s;
    Sciezka plik;
    try {
        plik = SciezkaPlikuTowarowego(stan, zrodlo);
    } catch (const Blad&) {
        return s;  // no firm folder to read from: nothing is opened, nothing said
    }
    try {
        s.lista = WypelnijSiatkeTowarow(CzytajPlik(plik), styl, wybierz);
    } catch (const Blad& b) {
        if (zKomunikatem) PokazBlad(dialogs, b, kKrokCzytania, BladSiatki());
        return s;
    }
    if (s.lista.blad) {
        if (zKomunikatem) PokazBlad(dialogs, s.lista.blad->blad, s.lista.blad->krok, BladSiatki());
        return s;
    }
    s.pelna = true;
    return s;
}

// After a source choice or the group filter that listed goods: the grid's current column is the first and a
// pending Enter of the grid is cleared.
void PoWypelnieniu(AppState& stan, const SiatkaTowarowEdytora& s) {
    if (s.lista.wiersze.empty()) return;
    stan.siatka.KolumnaSiatki = 0;
    stan.siatka.ZnacznikKlawisza = 5;
}

}  // namespace

const QStringList& NaglowkiTowarowEdytora() {
    static const QStringList n = {
        QStringLiteral("Nr.kol"),    QStringLiteral("Nazwa towaru        "), QStringLiteral("Ilość"),
        QStringLiteral("NettoSpr"),  QStringLiteral("Vat"),                  QStringLiteral("BruttoS"),
        QStringLiteral("Marża"),     QStringLiteral("BruttoZak"),            QStringLiteral("JMiar"),
        QStringLiteral("DataZakup"), QStringLiteral("GrTowarow"),            QStringLiteral("KodTow"),
        QStringLiteral("IlSprz"),    QStringLiteral("PKWiU"),                QStringLiteral("ODS"),
        QStringLiteral("NrPozFAK"),  QStringLiteral("NrFaktury"),            QStringLiteral("NrKatalog"),
        QStringLiteral(" Uwagi              "), QStringLiteral("Zapas"),     QStringLiteral("Kontrahent"),
        QStringLiteral("NettoZak")};
    return n;
}

int SzerokoscKolumnyTowaruEdytora(int kolumna) {
    static const int s[K::Liczba] = {600, 5500, 850, 0,   400, 1000, 700,  1000, 500,  1000, 1100,
                                     600, 500,  0,   500, 500, 1200, 1000, 2500, 2500, 1500, 1000};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

WierszTowaru DodajWierszTowaru(Towar rekord, RodzajWiersza styl) {
    WierszTowaru w;
    w.rekord = std::move(rekord);
    w.rodzaj = styl;
    Wylicz(w);
    return w;
}

QString KluczCenyTowaru(const WierszTowaru& w) {
    const QString nazwa = w.rekord.Nazwa.tekst();
    if (w.rodzaj == RodzajWiersza::Filtr)
        return FormatujLiczbe(w.cenaBruttoSprzedazy, u"####0000.00") + nazwa.leftJustified(10, u' ', true);
    return FormatujLiczbe(w.cenaBruttoSprzedazy, u"######00000.00") + nazwa.left(10);
}

QString KomorkaTowaruEdytora(const WierszTowaru& w, int kolumna) {
    if (const QString* z = w.zmieniona(kolumna)) return *z;
    const Towar& t = w.rekord;
    const bool otwarcie = w.rodzaj == RodzajWiersza::Wczytanie;
    const bool filtr = w.rodzaj == RodzajWiersza::Filtr;
    switch (kolumna) {
    case K::NrKol: return t.Nr.tekst();
    case K::Ilosc: return otwarcie ? FormatujLiczbe(static_cast<float>(w.ilosc), u"######0.00") : t.Ilosc.tekst();
    case K::NettoSpr: return filtr ? TekstLiczbyPojedynczej(w.cenaNettoSprzedazy) : FormatujLiczbe(w.cenaNettoSprzedazy, u"######0.00");
    case K::BruttoS:
        if (otwarcie) return FormatujLiczbe(w.cenaBruttoSprzedazy, u"######0.00");
        return filtr ? FormatujLiczbe(w.cenaBruttoSprzedazy, u"####0.00") : t.CenaBruttoSprzedazy.tekst();
    case K::Marza: return w.rodzaj == RodzajWiersza::Przelaczenie ? FormatujLiczbe(w.marza, u"######0.00") : TekstLiczbyPojedynczej(w.marza);
    case K::BruttoZak: return filtr ? TekstLiczbyPojedynczej(w.cenaBruttoZakupu) : FormatujLiczbe(w.cenaBruttoZakupu, u"######0.00");
    case K::Zapas: return KluczCenyTowaru(w);
    default: return PoleWKolumnieTowaru(t, kolumna);
    }
}

ListaTowarow WypelnijSiatkeTowarow(QByteArray bajty, RodzajWiersza styl, const WyborTowaru& wybierz,
                                   const PostepWczytania& postep) {
    // Every record listed: the rows are made when they are asked for (the prices never fail to work out).
    if (!wybierz) return ListujTowaryNaZadanie(std::move(bajty), styl, &Wylicz, kKrokCzytania, postep);
    return ListujTowary(std::move(bajty), styl, wybierz, &Wylicz, kKrokCzytania, postep);
}

WyborTowaru TowaryGrupy(const QString& tekstGrupy) {
    if (GrupaOgolna(tekstGrupy)) return {};
    // The group name is the text up to its 13th character without the blanks after it (a list item's code
    // is cut off); a goods group is compared over as many leading characters, so a shorter name also
    // takes the groups whose name begins with it.
    QString nazwa = tekstGrupy.left(13);
    while (nazwa.endsWith(u' ')) nazwa.chop(1);
    const qsizetype n = nazwa.size();
    const QString szukana = tekstGrupy.left(n).toUpper().trimmed();
    return [n, szukana](const Towar& t) { return t.Grupa.tekst().left(n).toUpper().trimmed() == szukana; };
}

WyborTowaru TowaryFakturyZakupu(const QString& tekst) {
    const QString szukany = tekst.toUpper();
    if (szukany.isEmpty()) return {};
    return [szukany](const Towar& t) { return t.NrFakturyZakupu.tekst().toUpper().contains(szukany); };
}

void SortujTowaryEdytora(std::vector<WierszTowaru>& wiersze, bool wgNazwy) {
    if (wgNazwy) SortujWgKlucza(wiersze, [](const WierszTowaru& w) { return KomorkaTowaruEdytora(w, K::Nazwa); });
    else SortujWgKlucza(wiersze, [](const WierszTowaru& w) { return KomorkaTowaruEdytora(w, K::Zapas); });
}

SiatkaTowarowEdytora SiatkaTowarowOtwarcia(AppState& stan, const PostepWczytania& postep) {
    SiatkaTowarowEdytora s;
    s.lista = ListujTowaryNaZadanie(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary), RodzajWiersza::Wczytanie, &Wylicz,
                                    kKrokCzytania, postep);
    if (s.lista.blad) throw s.lista.blad->blad;
    stan.wartosci.WartoscDlaKorekty = static_cast<float>(s.lista.wiersze.size());
    s.wyroznione = {K::Ilosc, K::BruttoS};
    s.pelna = true;
    return s;
}

QString MagazynZrodla(const AppState& stan, PlikTowarowy zrodlo) {
    return zrodlo == PlikTowarowy::Towary ? stan.wlasna.SymbolMagazynu : QStringLiteral("P");
}

SiatkaTowarowEdytora WybierzZrodloTowarow(AppState& stan, PlikTowarowy zrodlo, Dialogs& dialogs) {
    SiatkaTowarowEdytora s = Wypelnij(stan, zrodlo, RodzajWiersza::Przelaczenie, {}, dialogs, true);
    PoWypelnieniu(stan, s);
    s.wyroznione = Wyroznione({K::BruttoS, K::Ilosc}, !s.lista.wiersze.empty());
    if (zrodlo == PlikTowarowy::Pozostale) stan.tryby.TrybWyboru = 5;
    return s;
}

SiatkaTowarowEdytora TylkoGrupa(AppState& stan, PlikTowarowy zrodlo, const QString& tekstGrupy, Dialogs& dialogs) {
    SiatkaTowarowEdytora s = Wypelnij(stan, zrodlo, RodzajWiersza::Filtr, TowaryGrupy(tekstGrupy), dialogs, true);
    PoWypelnieniu(stan, s);
    s.wyroznione = Wyroznione({K::BruttoS}, !s.lista.wiersze.empty());
    return s;
}

SiatkaTowarowEdytora TylkoFaktura(AppState& stan, PlikTowarowy zrodlo, const QString& tekst, Dialogs& dialogs) {
    return Wypelnij(stan, zrodlo, RodzajWiersza::Filtr, TowaryFakturyZakupu(tekst), dialogs, false);
}

std::optional<std::vector<int>> SzukajTowaru(const std::vector<WierszTowaru>& wiersze, SzukanieTowaru rodzaj,
                                             QString& tekst, Dialogs& dialogs) {
    tekst = tekst.toUpper();
    if (tekst.isEmpty()) {
        const QString komunikat = rodzaj == SzukanieTowaru::WgSlowa ? QStringLiteral(" Nie wybrałeś słowa do wyszukania !?")
                                  : rodzaj == SzukanieTowaru::WgKodu
                                      ? QStringLiteral(" Nie wybrałeś kodu towaru do wyszukania !?")
                                      : QStringLiteral(" Nie wprowadzono kodu do wyszukiwania  !?");
        dialogs.Komunikat(komunikat, Przyciski::OK, Ikona::Brak, TytulProgramu());
        return std::nullopt;
    }
    // Columns 1 and 17 show the name and the goods code as stored, the fields the goods list searches.
    return SzukajWKolumnie(wiersze, rodzaj == SzukanieTowaru::WgSlowa ? KolumnaTowaru::Nazwa : KolumnaTowaru::Kod, tekst);
}
