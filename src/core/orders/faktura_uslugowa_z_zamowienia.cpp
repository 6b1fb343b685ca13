/*
 * Copies the lines on the order screen into the day's takings, adds one reversal of their total,
 * and lowers the stock of the goods they name. Everything goes through one ZapisWieluPlikow: the
 * day's file is taken first, the goods file is prepared next and zatwierdz comes last, so leaving
 * early keeps both files as they were. The variable krok follows the work and tells the handler
 * which step to name in the error message.
 */
#include "core/orders/faktura_uslugowa_z_zamowienia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/orders/rezerwacje.h"
#include "core/orders/zamowienie.h"
#include "core/ports/dialogs.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/utarg_faktury.h"
#include "core/sales/zapis_faktury.h"

namespace {
namespace K = KolumnaPozycji;

const WzorBledu& BladPrzekazania() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Bład nr"), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::Brak, .ikona = Ikona::Krytyczna, .tytul = {}, .zakonczenie = {}};
    return w;
}

// Passes the grid's texts on without parsing them; the caller reads the quantity and price
// separately for its sums. Rabat stays an empty Item, and CenaBruttoPierwotna is filled from the
// KodTowaru column.
PozycjaUtargu LiniaZWiersza(const WierszPozycji& w) {
    PozycjaUtargu u;
    u.NrTowaru = Item::Tekst(w[K::NrTowaru]);
    u.Nazwa = Item::Tekst(w[K::Nazwa]);
    u.CenaNetto = Item::Tekst(w[K::CenaNetto]);
    u.StawkaVat = Item::Tekst(w[K::Vat]);
    u.Ilosc = Item::Tekst(w[K::Ilosc]);
    u.CenaBrutto = Item::Tekst(w[K::CBrSprzed]);
    u.CenaNettoZakupu = Item::Tekst(w[K::CNettoZak]);
    u.DataZakupu = Item::Tekst(w[K::DataZakupu]);
    u.NrFakturyZakupu = Item::Tekst(w[K::NrFaktZakupu]);
    u.Dostawca = Item::Tekst(w[K::Dostawca]);
    u.Grupa = Item::Tekst(w[K::GrTowaru]);
    u.Rabat = Item();
    u.JednostkaMiary = Item::Tekst(w[K::JMiary]);
    u.NrKatalogowy = Item::Tekst(w[K::NrKatalogowy]);
    u.CenaBruttoPierwotna = Item::Tekst(w[K::KodTowaru]);
    return u;
}

}  // namespace

std::optional<ZamowienieDoFaktury> PrzekazZamowienieDoFakturyUslugowej(AppState& stan, const ZamowienieNaEkranie& z,
                                                                       Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    namespace Kr = KrokUslugiZZamowienia;
    if (d.Komunikat(QStringLiteral("Czy napewno wykonać fakture Usługową z tego zamówienia ? "), Przyciski::TakNie, Ikona::Brak,
                    QStringLiteral("Wykonanie faktury usługowej ")) != Odpowiedz::Tak)
        return std::nullopt;
    const QString numer = z.txtNumerKolejnyZamowienia.trimmed();
    int krok = Kr::Utarg;
    // Declared outside the try so that the handler can still ask it for the failing step; it is
    // empty when KatalogFirmy itself fails.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);
        // The lines the day holds before the append; a new day begins with its carry-over line.
        const Sciezka dzien =
            ZnajdzSciezkeTworzac(katalog, QStringLiteral("utarg\\UD") + stan.data.DataListy + QStringLiteral(".dta"));
        // The day's file is held before its lines are counted, so the positions quoted in the
        // reversal's name cannot shift before the append.
        const BlokadaZapisu& b = zapis->wez(dzien, Kr::Utarg);
        std::size_t n = 0;
        if (b.istnieje()) {
            const auto odczyt = CzytajRekordy<PozycjaUtargu>(b.czytaj());
            if (odczyt.urwany) BladUrwanegoPliku(dzien);
            n = odczyt.rekordy.size();
        } else if (LiniaOtwarciaDnia(stan)) {
            n = 1;
        }
        std::vector<PozycjaUtargu> linie;
        SumaKwot suma;
        SprzedazZamowien sprzedaz{.przedrostki = {}, .ilosci = {}, .dataSprzedazy = stan.data.DataListy};
        for (const WierszPozycji& w : z.pozycje) {
            linie.push_back(LiniaZWiersza(w));
            const double ilosc = LiczbaNaPoczatku(w[K::Ilosc], Przecinek::JakKropka);
            // Each line is rounded before it is added: two lines of 0.335 at 9.99 give 3.35 each
            // and 6.70 together, where rounding only the sum would give 6.69.
            suma.dodaj(ZaokraglijKwote(ilosc * LiczbaNaPoczatku(w[K::CBrSprzed], Przecinek::JakKropka)));
            // Pusty::Zero reads a blank goods number as 0, hence the separate blank test. A line
            // with a blank or unreadable number still goes into the takings but moves no stock.
            if (const std::optional<double> nr = LiczbaZPozycji(Item::Tekst(w[K::NrTowaru]), Pusty::Zero, std::nothrow);
                nr && !w[K::NrTowaru].trimmed().isEmpty())
                sprzedaz.ilosci.emplace_back(*nr, ilosc);
        }
        PozycjaUtargu storno = LiniaKasowaUtargu(true, Item(), QString(), -suma.wartosc(), stan);
        storno.NrTowaru = Item::Tekst(QStringLiteral("Z"));
        // With 5 lines already in the day and 3 on the order the text says 6 to 9: the order's
        // lines are 6 to 8 and the reversal itself is 9.
        storno.Nazwa = Item::Tekst(QStringLiteral("Storno utargu poz.od ") + QString::number(n + 1) + QStringLiteral(" do ") +
                                   QString::number(n + z.pozycje.size() + 1) + QStringLiteral(" z zamówienia Nr ") + numer);
        storno.Grupa = Item();
        storno.Rabat = Item();
        storno.NrKatalogowy = Item();
        linie.push_back(std::move(storno));

        krok = Kr::Towary;
        if (!sprzedaz.ilosci.empty()) {
            const std::optional<PrzepisanyPlikTowarow> towary = PrzygotujSprzedazZamowien(*zapis, stan, sprzedaz, d, Kr::Towary);
            if (!towary) {
                d.Komunikat(QStringLiteral("Zmiany nie zrealizowane !"), Przyciski::OK, Ikona::Krytyczna,
                            QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
                return std::nullopt;
            }
            zapis->zapisz(towary->sciezka, towary->tymczasowy, towary->tresc);
        }
        krok = Kr::Utarg;
        DopiszDoUtarguDnia(*zapis, stan, std::move(linie), Kr::Utarg);
        zapis->zatwierdz();
    } catch (const Blad& b) {
        // A step reported by the save wins over krok, which only marks the last stage entered; 0
        // means that the save names none.
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        PokazBlad(d, b, krok, BladPrzekazania());
        return std::nullopt;
    }
    d.Komunikat(QStringLiteral(" Towary wpisane do utargu dziennego "), Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
    return ZamowienieDoFaktury{numer, z.txtZaliczkaKL};
}
