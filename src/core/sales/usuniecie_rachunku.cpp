// Deleting a sales invoice from the register: its goods back into stock, the file gone, the month's counter
// lowered when it held the month's last number, all in one save.
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/ports/dialogs.h"
#include "core/sales/zestawienie_rachunkow.h"

#include <map>

namespace {

// The steps a failure is reported at.
constexpr int KrokFaktury = 2, KrokTowarow = 3, KrokUsuniecia = 4, KrokLicznika = 5;

// A goods file of the deletion, read once under its hold and written once with every line's return.
struct PlikZwrotu {
    Sciezka sciezka;
    std::optional<TowaryWZapisie> towary;  // names and net purchase prices kept
    TowaryWZapisie::Zmiany zmiany;
};

// The goods file a line's goods came from, as the sale lowered it: goods set aside for the receipts.
PlikTowarowy PlikLinii(const PozycjaFaktury& p) {
    return p.NrFakturyZakupu.tekst() == u"PozSprzedaz" || p.ZnacznikPozycji.tekst() == u"FP" ? PlikTowarowy::Pozostale
                                                                                           : PlikTowarowy::Towary;
}

// The record of a line: the goods number the sale lowered, while it still carries the line's name; otherwise
// the first record of the line's name and net purchase price.
std::optional<std::size_t> RekordLinii(const TowaryWZapisie& towary, const PozycjaFaktury& p) {
    const QByteArray nazwa = p.Nazwa.wartoscBajty().toByteArray(), cena = p.CenaNettoZakupu.wartoscBajty().toByteArray();
    const auto tenSam = [&](std::size_t i) {
        const Towar t = towary.rekord(i);
        return TekstyRowne1250(t.Nazwa.wartoscBajty(), nazwa) && TekstyRowne1250(t.CenaNettoZakupu.wartoscBajty(), cena);
    };
    if (!p.NrTowaru.tekst().trimmed().isEmpty()) {
        const double nr = LiczbaNaPoczatku(p.NrTowaru.tekst().trimmed(), Przecinek::KonczyLiczbe);
        for (const std::size_t i : towary.oNumerze(nr))
            if (TekstyRowne1250(towary.pole(i, 2).wartoscBajty(), nazwa)) return i;
    }
    // A name of the same text has the same bytes, unless it holds a byte the code page leaves undefined.
    if (!ZNieokreslonymi1250(nazwa)) {
        for (const std::size_t i : towary.zawierajace({nazwa}))
            if (tenSam(i)) return i;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < towary.size(); ++i)
        if (tenSam(i)) return i;
    return std::nullopt;
}

void Przypomnienie(Dialogs& dialogs, const QString& dataSprzedazy) {
    dialogs.Komunikat(QStringLiteral(" Usuń pozycje z faktury wpisane do utargu dnia ręcznie  !!"), Przyciski::OK,
                      Ikona::Informacja, QStringLiteral("Usuń pozycje z utargu dn ") + dataSprzedazy);
}

}  // namespace

WynikUsuniecia UsunFaktureZZestawienia(AppState& stan, const QString& rok, const QString& kolumna1, Dialogs& dialogs,
                                      const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikUsuniecia wynik;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć fakture nr ") + kolumna1, Przyciski::OKAnuluj, Ikona::Brak,
                          QStringLiteral("Usuwanie faktury sprzedaży !")) != Odpowiedz::OK)
        return wynik;
    const std::optional<FakturaWiersza> f = FakturaZWiersza(stan, rok, kolumna1, dialogs);
    if (!f) return wynik;
    wynik.przeladuj = true;
    stan.dokument.PlikDokumentu = f->plikDokumentu;
    if (!f->plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Nie znaleziono już tej faktury !"));
        Przypomnienie(dialogs, {});
        return wynik;
    }

    QString dataSprzedazy;
    bool licznik = false;
    int krok = KrokFaktury;
    ZapisWieluPlikow zapis(KatalogFirmy(stan));
    if (punkt) zapis.ustawPunktKroku(punkt);
    try {
        const OdczytFaktury o = CzytajFakture(zapis.wez(f->plik, KrokUsuniecia).czytaj());
        if (o.urwany) BladUrwanegoPliku(f->plik);
        const PlikFaktury& faktura = o.faktura;
        dataSprzedazy = faktura.naglowek.DataSprzedazy.tekst();

        krok = KrokTowarow;
        std::map<PlikTowarowy, PlikZwrotu> pliki;
        // A line correction sold what it changed: its lines before the correction count negated, so that
        // its deletion takes back exactly the goods the correction returned.
        const std::size_t przed = KorektaPozycji(faktura.naglowek) ? LiniePrzedKorekta(faktura) : 0;
        for (std::size_t i = 0; i < faktura.pozycje.size(); ++i) {
            const PozycjaFaktury& p = faktura.pozycje[i];
            const PlikTowarowy rodzaj = PlikLinii(p);
            auto it = pliki.find(rodzaj);
            if (it == pliki.end()) {
                PlikZwrotu z;
                z.sciezka = SciezkaPlikuTowarowego(stan, rodzaj);
                z.towary = TowaryWZapisie::Czytaj(zapis.wez(z.sciezka, KrokTowarow));
                it = pliki.emplace(rodzaj, std::move(z)).first;
            }
            const double ilosc = i < przed ? -LiczbaRegionalna(p.Ilosc.tekst(), Kropka::JakPrzecinek, Pusty::Zero) : LiczbaRegionalna(p.Ilosc.tekst(), Kropka::JakPrzecinek, Pusty::Zero);
            const std::optional<std::size_t> r = RekordLinii(*it->second.towary, p);
            if (!r) {
                dialogs.Komunikat(QStringLiteral("ZWROT TOWARU ") + p.Nazwa.tekst() +
                                      QStringLiteral(" nie zrealizowany musisz zmienić ręcznie !"),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Brak odpowiednika w Bazie ! "));
                continue;
            }
            std::optional<Towar>& t = it->second.zmiany[*r];
            if (!t) t = it->second.towary->rekord(*r);
            t->Ilosc = Item::Tekst(FormatujLiczbe(LiczbaRegionalna(t->Ilosc.tekst(), Kropka::JakPrzecinek, Pusty::Zero) + ilosc, u"####0.00"));
        }
        for (const auto& [rodzaj, z] : pliki)
            if (!z.zmiany.empty())
                zapis.zapisz(z.sciezka, NazwaPlikuTymczasowego(rodzaj, RodzajPrzepisania::Sprzedaz), z.towary->kawalki(z.zmiany));
        zapis.usun(f->plik);

        krok = KrokLicznika;
        const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, RodzajNumeru::FakturaSprzedazy,
                                                      QString::number(f->rok).right(2), f->miesiac);
        // Without the year's table the counter stays as it is.
        if (m.tabela.istniejePlik()) {
            BlokadaZapisu& tabela = zapis.wez(m.tabela, KrokLicznika);
            TabelaNumeracji t = CzytajTabeleNumeracji(tabela.czytaj(), true, m.tabela);
            if (CofnijNumer(t, f->miesiac, f->numer)) {
                zapis.zapisz(m.tabela, m.nazwaTymczasowa, ZapiszTabeleNumeracji(t));
                licznik = true;
            }
        }
        zapis.zatwierdz();
        wynik.usunieto = true;
    } catch (const Blad& b) {
        if (zapis.krokBledu() != 0) krok = zapis.krokBledu();
        PokazBlad(dialogs, b, krok,
                  WzorBledu{.przedrostek = QStringLiteral(" Faktury nie usunięto, towary i licznik bez zmian ! Błąd nr "),
                            .dopisek = WzorBledu::Dopisek::OpisIPlik,
                            .ikona = Ikona::Krytyczna});
    }
    if (wynik.usunieto) {
        dialogs.Komunikat(QStringLiteral(" Usunięto rachunek - towary powróciły do Bazy !!"));
        if (licznik) dialogs.Komunikat(QStringLiteral(" Ostatnia faktura - licznik faktur pomniejszony !!"));
    }
    Przypomnienie(dialogs, dataSprzedazy);
    return wynik;
}
