// Deleting a sales invoice from the register: its goods back into stock, the file gone, the month's counter
// lowered when it held the month's last number, all in one save.
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/zestawienie_rachunkow.h"

#include <map>

namespace {

// The steps a failure is reported at.
constexpr int KrokFaktury = 2, KrokTowarow = 3, KrokUsuniecia = 4, KrokLicznika = 5;

// A goods file of the deletion, read once under its hold and written once with every line's return.
struct PlikZwrotu {
    Sciezka sciezka;
    std::vector<Towar> towary;
    bool zmieniony = false;
};

// The goods file a line's goods came from, as the sale lowered it: goods set aside for the receipts.
PlikTowarowy PlikLinii(const PozycjaFaktury& p) {
    return p.NrFakturyZakupu.tekst() == u"PozSprzedaz" || p.ZnacznikPozycji.tekst() == u"FP" ? PlikTowarowy::Pozostale
                                                                                           : PlikTowarowy::Towary;
}

// The record of a line: the goods number the sale lowered, while it still carries the line's name; otherwise
// the first record of the line's name and net purchase price.
Towar* RekordLinii(std::vector<Towar>& towary, const PozycjaFaktury& p) {
    if (!p.NrTowaru.tekst().trimmed().isEmpty()) {
        const double nr = LiczbaZKropka(p.NrTowaru.tekst().trimmed());
        for (Towar& t : towary)
            if (TowarONumerze(t, nr) && t.Nazwa.tekst() == p.Nazwa.tekst()) return &t;
    }
    for (Towar& t : towary)
        if (t.Nazwa.tekst() == p.Nazwa.tekst() && t.CenaNettoZakupu.tekst() == p.CenaNettoZakupu.tekst()) return &t;
    return nullptr;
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
                z.towary = CzytajCaleRekordy<Towar>(zapis.wez(z.sciezka, KrokTowarow));
                it = pliki.emplace(rodzaj, std::move(z)).first;
            }
            const double ilosc = i < przed ? -LiczbaRegionalnaLubZKropkaLubPusta(p.Ilosc.tekst()) : LiczbaRegionalnaLubZKropkaLubPusta(p.Ilosc.tekst());
            Towar* t = RekordLinii(it->second.towary, p);
            if (!t) {
                dialogs.Komunikat(QStringLiteral("ZWROT TOWARU ") + p.Nazwa.tekst() +
                                      QStringLiteral(" nie zrealizowany musisz zmienić ręcznie !"),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Brak odpowiednika w Bazie ! "));
                continue;
            }
            t->Ilosc = Item::Tekst(FormatujLiczbe(LiczbaRegionalnaLubZKropkaLubPusta(t->Ilosc.tekst()) + ilosc, u"####0.00"));
            it->second.zmieniony = true;
        }
        for (const auto& [rodzaj, z] : pliki)
            if (z.zmieniony)
                zapis.zapisz(z.sciezka, NazwaPlikuTymczasowego(rodzaj, RodzajPrzepisania::Sprzedaz), ZapiszTowary(z.towary));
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
