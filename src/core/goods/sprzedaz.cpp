#include "core/goods/sprzedaz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/records/licznik_paragonow.h"
#include "core/records/pozycja_utargu.h"

namespace {

// The firm folder that holds the journal of a save; none when the short name cannot name a folder (the save
// then fails on its first path).
QString FolderZapisu(const AppState& stan) {
    return NazwaBezpieczna(stan.firma.SkrotFirmy) ? KatalogFirmy(stan) : QString();
}
namespace K = KolumnaTowaru;

void Separator(Dialogs& d) {
    d.Komunikat(QStringLiteral(" Seperatorem liczb jest przecinek !"), Przyciski::OK, Ikona::Krytyczna,
                QStringLiteral(" Sprawdź w Magazyn>pozycja>edytuj"));
}

void Niedostepny(Dialogs& d) {
    d.Komunikat(QStringLiteral(" Zbiór chwilowo niedostępny !"), Przyciski::OK, Ikona::Informacja,
                QStringLiteral(" zamknij inne funkcje programu !"));
}

// A stored quantity text in the pattern "#####0.00"; an empty text counts as 0.
QString Ilosc(double x) {
    QString t = TekstLiczbyPojedynczej(static_cast<float>(x)).trimmed();
    KropkaNaPrzecinek(t);
    return FormatujLiczbe(t, u"#####0.00");
}

}  // namespace

PozycjaUtargu LiniaSprzedazy(const QStringList& k, float ilosc, const QString& rabat) {
    const double stawka = LiczbaNaPoczatku(k[K::Vat], Przecinek::KonczyLiczbe);
    const double netto = LiczbaRegionalna(k[K::BruttoS]) * 100 / (100 + stawka);
    const float rabatLiczba = static_cast<float>(LiczbaNaPoczatku(rabat, Przecinek::KonczyLiczbe));
    const float ulamek = rabatLiczba / 100;
    const double nettoPoRabacie = (1 - ulamek) * netto;
    PozycjaUtargu p;
    p.NrTowaru = Item::Tekst(k[K::NrKol]);
    p.Nazwa = Item::Tekst(k[K::Nazwa]);
    p.CenaNetto = Item::Tekst(FormatujLiczbe(nettoPoRabacie, u"######0.00"));
    p.StawkaVat = Item::Tekst(k[K::Vat]);
    p.Ilosc = Item::LiczbaPojedyncza(ilosc);
    p.CenaBrutto = ulamek > 0 ? Item::LiczbaPojedyncza(ZaokraglijKwote((stawka / 100 + 1) * nettoPoRabacie))
                              : Item::Tekst(k[K::BruttoS]);
    p.CenaNettoZakupu = Item::Tekst(k[K::NettoZak]);
    p.DataZakupu = Item::Tekst(k[K::DataZakup]);
    p.NrFakturyZakupu = Item::Tekst(k[K::NrFaktury]);
    p.Dostawca = Item::Tekst(k[K::Kontrahent]);
    p.Grupa = Item::Tekst(k[K::Grupa]);
    p.Rabat = Item::LiczbaPojedyncza(rabatLiczba);
    p.JednostkaMiary = Item::Tekst(k[K::JMiar]);
    p.NrKatalogowy = Item::Tekst(k[K::Kod]);
    p.CenaBruttoPierwotna = Item::Tekst(QString());
    return p;
}

namespace {

// The sale's change of the goods records read under the hold: the stock of record `nr` lowered by `ilosc`,
// its quantity sold raised and its last sale dated; every record's Ilosc kept in "#####0.00". False when
// no record has that number (the message has been shown).
bool ZmienStan(std::vector<Towar>& towary, const QString& nr, float ilosc, const QString& dataListy, Dialogs& dialogs) {
    const double szukany = LiczbaNaPoczatku(nr, Przecinek::KonczyLiczbe);
    bool znaleziony = false;
    for (Towar& t : towary) {
        // A price stored with a point is written back with the comma.
        if (!JestLiczbaRegionalna(t.CenaBruttoSprzedazy.tekst())) {
            QString c = t.CenaBruttoSprzedazy.tekst();
            if (c != KropkaNaPrzecinek(c)) t.CenaBruttoSprzedazy = Item::Tekst(c);
        }
        if (TowarONumerze(t, szukany)) {
            znaleziony = true;
            t.Ilosc = Item::Tekst(Ilosc(ZaokraglijKwote(LiczbaRegionalna(t.Ilosc.tekst(), Kropka::JakPrzecinek, Pusty::Zero) - ilosc)));
            t.IloscSprzedana = Item::Tekst(Ilosc(LiczbaRegionalna(t.IloscSprzedana.tekst(), Kropka::JakPrzecinek, Pusty::Zero) + ilosc));
            t.DataOstatniejSprzedazy = Item::Tekst(dataListy);
        } else {
            const QString ilosc6 = FormatujLiczbe(t.Ilosc.tekst(), u"#####0.00");
            if (ilosc6 != t.Ilosc.tekst()) t.Ilosc = Item::Tekst(ilosc6);
        }
    }
    // A row whose record is no longer in the file sells nothing: no queue line without its stock.
    if (!znaleziony)
        dialogs.Komunikat(QStringLiteral(" Sprzedawanej pozycji nr ") + nr.trimmed() +
                              QStringLiteral(" nie ma w zbiorze towarów - odśwież listę ! "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Sprzedaż nie zrealizowana !"));
    return znaleziony;
}

}  // namespace

bool ZmniejszStanPoSprzedazy(AppState& stan, PlikTowarowy rodzaj, const QString& nr, float ilosc, Dialogs& dialogs) {
    int krok = 1;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, rodzaj);
        krok = 3;
        // Held from the reading to the rename, so that a sale or an append of another workstation in
        // between is neither lost nor overwritten.
        BlokadaZapisu blokada(plik);
        std::vector<Towar> towary = CzytajCaleRekordy<Towar>(blokada);
        if (!ZmienStan(towary, nr, ilosc, stan.data.DataListy, dialogs)) return false;
        krok = 4;
        return PrzepiszPlikTowarowy(blokada, NazwaPlikuTymczasowego(rodzaj, RodzajPrzepisania::Sprzedaz), towary,
                                    dialogs);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladOtwarciaBazTowarowych());
        return false;
    }
}

WzorBledu BladOtwarciaBazTowarowych() {
    return {.przedrostek = QStringLiteral("Błąd otwarcia baz towarowych "), .wLinii = QStringLiteral(" w lini "),
            .ikona = Ikona::Krytyczna, .tytul = TytulProgramu()};
}

WynikSprzedazy SprzedajZListy(AppState& stan, const SprzedazTowaru& s, Dialogs& dialogs) {
    WynikSprzedazy w;
    const QStringList& k = s.komorki;
    const QString nr = k[K::NrKol];
    const QString wiersz = QString::number(s.wierszSiatki);
    const auto odpowiedz = dialogs.Zapytaj(QStringLiteral("Wpisz ilość sprzedawanego towaru !\n") + wiersz + u'.' +
                                               k[K::Nazwa] + QStringLiteral("\nAktualna ilość towaru = ") + k[K::Ilosc],
                                           QStringLiteral("Sprzedaż towaru !") + QStringLiteral(" pozycja ") + wiersz);
    if (!odpowiedz || odpowiedz->isEmpty() || *odpowiedz == u"0") return w;
    float ilosc = 0;
    double cenaBrutto = 0, iloscWSiatce = 0;
    try {
        ilosc = static_cast<float>(LiczbaRegionalna(*odpowiedz));
    } catch (const Blad&) {
        Separator(dialogs);
        return w;
    }
    // A quantity that reads shows the receipt preview, whatever the row's cells turn out to hold.
    w.przyjetoIlosc = true;
    try {
        cenaBrutto = LiczbaRegionalna(k[K::BruttoS]);
        QString staraIlosc = k[K::Ilosc];
        iloscWSiatce = LiczbaRegionalna(KropkaNaPrzecinek(staraIlosc));
    } catch (const Blad&) {
        Separator(dialogs);
        return w;
    }
    (void)cenaBrutto;

    // Steps 3 and 4 are the stock change's own, reported in its spelling.
    constexpr int OdczytTowarow = 3, ZapisTowarow = 4, Kolejka = 10, Licznik = 11;
    int krok = 5;
    const QString tymczasowy = NazwaPlikuTymczasowego(s.plik, RodzajPrzepisania::Sprzedaz);
    Sciezka plik;
    // With its journal in the firm folder: after a crash the files are all old, or all new at the next start.
    ZapisWieluPlikow zapis(FolderZapisu(stan));
    try {
        plik = SciezkaPlikuTowarowego(stan, s.plik);
        if (PlikZajety(plik.pelna(), dialogs)) {
            Niedostepny(dialogs);
            return w;
        }
        krok = 6;
        const QString katalog = KatalogFirmy(stan);
        const Sciezka kolejka = ZnajdzSciezkeTworzac(katalog, u"paragon\\Paragon.tym");
        const Sciezka licznikPlik = SciezkaLicznikaParagonow(katalog);
        // The goods file, the queue and the counter are held from their reading to the end of the save, and
        // written all or none: a sale whose stock cannot be lowered queues nothing, a line the queue cannot
        // take leaves the stock as it was.
        krok = OdczytTowarow;
        std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(plik, ZapisTowarow));
        if (!ZmienStan(towary, nr, ilosc, stan.data.DataListy, dialogs)) return w;
        zapis.zapisz(plik, tymczasowy, ZapiszTowary(towary));
        krok = Kolejka;
        zapis.wez(kolejka, Kolejka);
        zapis.dopisz(kolejka, ZapiszRekordy(std::vector<PozycjaUtargu>{LiniaSprzedazy(k, ilosc, s.rabat)},
                                            Ksztalt::WierszNaRekord));
        krok = Licznik;
        BlokadaZapisu& licznikB = zapis.wez(licznikPlik, Licznik);
        const bool nowyLicznik = !licznikB.istnieje();
        LicznikParagonow licznik;
        if (nowyLicznik) {
            // A missing counter is created with the receipt already marked open.
            licznik.PortKasy = Item::Tekst(stan.wlasna.PortKasyFiskalnej);
        } else {
            CzytnikPozycji czytnik(licznikB.czytaj());
            CzytajRekord(czytnik, licznik);
        }
        const bool otworz = nowyLicznik || !licznik.otwarty();
        if (otworz) {
            licznik.ParagonOtwarty = Item::Tekst(QStringLiteral("1"));
            QByteArray linia;
            ZapiszRekord(linia, licznik, Ksztalt::WierszNaRekord);
            zapis.zapisz(licznikPlik, QStringLiteral("NumeratorZ.dta"), linia);
        }
        zapis.zatwierdz();
        if (otworz && !nowyLicznik) stan.siatka.ZnacznikKlawisza = 0;
        w.sprzedano = true;
        w.nowaIlosc = FormatujLiczbe(iloscWSiatce - ilosc, u"####0.00");
        return w;
    } catch (const Blad& b) {
        if (zapis.krokBledu() != 0) krok = zapis.krokBledu();
        if (krok == ZapisTowarow && BrakPlikuTymczasowego(b, plik, tymczasowy, dialogs)) return w;
        PokazBlad(dialogs, b, krok,
                  krok == OdczytTowarow || krok == ZapisTowarow ? BladOtwarciaBazTowarowych() : BladTowarow());
        return w;
    }
}

std::optional<ZmianaCeny> ZmienCeneWSiatce(const QStringList& k, int wierszSiatki, Dialogs& dialogs) {
    const QString nr = QString::number(wierszSiatki);
    const auto odpowiedz = dialogs.Zapytaj(QStringLiteral("Wpisz zmienioną kwotę brutto sprzedaży !\n") + nr + u'.' +
                                               k[K::Nazwa] + QStringLiteral("\nKwota zmieniana = ") + k[K::BruttoS],
                                           QStringLiteral("Zmiana kwoty brutto sprzedazy !") + QStringLiteral(" pozycja ") + nr);
    if (!odpowiedz || odpowiedz->isEmpty() || *odpowiedz == u"0") return std::nullopt;
    ZmianaCeny z;
    z.cena = *odpowiedz;
    z.marza = k[K::Marza];
    try {
        const double netto = LiczbaRegionalna(*odpowiedz) * 100 / (100 + LiczbaNaPoczatku(k[K::Vat], Przecinek::KonczyLiczbe));
        const double nettoZakupu = LiczbaNaPoczatku(k[K::NettoZak], Przecinek::JakKropka);
        z.marza = nettoZakupu != 0 ? FormatujLiczbe(netto / nettoZakupu * 100 - 100, u"######0.00") : QString();
    } catch (const Blad&) {
        Separator(dialogs);
        z.blad = true;
    }
    return z;
}

bool PrzeniesTowar(AppState& stan, const PrzeniesienieTowaru& p, Dialogs& dialogs) {
    if (p.wierszSiatki == 0 || !p.wiersz) {
        dialogs.Komunikat(QStringLiteral(" Błąd ! Nie wybrano Pozycji "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Wybierz Pozycje do przeniesienia "));
        return false;
    }
    if (p.tekstGrupy.left(6) != u"OGOLNA") {
        dialogs.Komunikat(QStringLiteral("Operacja przeniesienia dostępna tylko z grupy Ogólna"), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Ograniczenie"));
        return false;
    }
    const PlikTowarowy cel = p.plik == PlikTowarowy::Towary ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
    const QString slowo = cel == PlikTowarowy::Pozostale ? QStringLiteral(" Pozostałych ") : QStringLiteral(" Towarów ");
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz przesunąć towar pozycje NR = ") + u' ' +
                              QString::number(p.wierszSiatki) + u'\n' +
                              p.wiersz->komorka(K::Nazwa) + u'\n',
                          Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Przesuniecie do ") + slowo) != Odpowiedz::Tak)
        return false;
    constexpr int Dopisanie = 6, PrzepisanieZrodla = 7;
    int krok = 4;
    Sciezka zrodlo;
    const QString tymczasowy = NazwaPlikuTymczasowego(p.plik, RodzajPrzepisania::Sprzedaz);
    // With its journal in the firm folder: after a crash the files are all old, or all new at the next start.
    ZapisWieluPlikow zapis(FolderZapisu(stan));
    try {
        zrodlo = SciezkaPlikuTowarowego(stan, p.plik);
        const Sciezka docelowy = SciezkaPlikuTowarowego(stan, cel);
        if (PlikZajety(zrodlo.pelna(), dialogs) || PlikZajety(docelowy.pelna(), dialogs)) {
            Niedostepny(dialogs);
            return false;
        }
        krok = 5;
        // Both files are held from their reading until the record stands in exactly one of them, always in
        // the same order, so that two workstations moving goods the other way round cannot hold each other.
        const bool zTowarow = p.plik == PlikTowarowy::Towary;
        zapis.wez(zTowarow ? zrodlo : docelowy, zTowarow ? PrzepisanieZrodla : Dopisanie);
        zapis.wez(zTowarow ? docelowy : zrodlo, zTowarow ? Dopisanie : PrzepisanieZrodla);
        std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(zrodlo));
        const long long numerDocelowy = NumerNowegoTowaru(CzytajCaleRekordy<Towar>(zapis.wez(docelowy)));
        // The chosen record by its position in the file, provided it is still the record the row shows.
        const auto pozycja = static_cast<std::size_t>(p.wiersz->pozycja);
        // Compared by the fields that name the goods: a sale since the load changes only the stock.
        const auto tenSam = [&](const Towar& t) {
            const Towar& r = p.wiersz->rekord;
            return t.Nr.surowe() == r.Nr.surowe() && t.Nazwa.surowe() == r.Nazwa.surowe() &&
                   t.Dostawca.surowe() == r.Dostawca.surowe() && t.DataZakupu.surowe() == r.DataZakupu.surowe() &&
                   t.NrPozycjiFakturyZakupu.surowe() == r.NrPozycjiFakturyZakupu.surowe() &&
                   t.NrFakturyZakupu.surowe() == r.NrFakturyZakupu.surowe() && t.KodTowaru.surowe() == r.KodTowaru.surowe();
        };
        if (pozycja < 1 || pozycja > towary.size() || !tenSam(towary[pozycja - 1])) {
            dialogs.Komunikat(QStringLiteral(" Wybranej pozycji nie ma już w zbiorze towarów - odśwież listę ! "),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Przeniesienia "));
            return false;
        }
        krok = Dopisanie;
        Towar przenoszony = towary[pozycja - 1];
        przenoszony.Nr = Item::Liczba(numerDocelowy);
        towary.erase(towary.begin() + static_cast<std::ptrdiff_t>(pozycja - 1));
        // The records after it move up one number where their number was their position.
        for (std::size_t i = pozycja - 1; i < towary.size(); ++i) {
            Towar& t = towary[i];
            if (t.Nr.jestLiczba() && t.Nr.tekst().trimmed() == QString::number(i + 2))
                t.Nr = Item::Liczba(static_cast<long long>(i + 1));
        }
        QByteArray linia;
        ZapiszRekord(linia, przenoszony, Ksztalt::WierszNaRekord);
        zapis.dopisz(docelowy, linia);
        zapis.zapisz(zrodlo, tymczasowy, ZapiszTowary(towary));
        // The source's new content is ready before the append; a failure of either leaves both files as
        // they were, so the record stands in exactly one of them.
        zapis.zatwierdz();
    } catch (const Blad& b) {
        if (zapis.krokBledu() != 0) krok = zapis.krokBledu();
        if (krok == PrzepisanieZrodla && BrakPlikuTymczasowego(b, zrodlo, tymczasowy, dialogs)) return false;
        PokazBlad(dialogs, b, krok, krok == PrzepisanieZrodla ? BladPrzepisaniaZrodla() : BladTowarow());
        return false;
    }
    dialogs.Komunikat(QStringLiteral(" Przeniesiono wybraną pozycje do ") + slowo, Przyciski::OK, Ikona::Informacja,
                      QStringLiteral(" Przeniesienia "));
    return true;
}

WzorBledu BladPrzepisaniaZrodla() {
    WzorBledu w = BladTowarow();
    w.przedrostek = QStringLiteral("Błąd nr  ");
    return w;
}
