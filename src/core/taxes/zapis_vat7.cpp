/*
 * Saves, loads and carries over VAT-7 declarations, one file per month. Each command first settles
 * a valid period, builds the path from it and works on a copy of the window's declaration,
 * returned with wykonano false unless the run reaches its end. The two reading commands share
 * CzytajPlikOkresu, which reports a file that can't be read, and then judge for themselves whether
 * the items are enough. Saving goes through a temporary file.
 */
#include "core/taxes/zapis_vat7.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace {

const QString kTytul = QStringLiteral(" VAT7 ");
const QString kTytulOkresu = QStringLiteral(" Przyjęcie okresu rozliczeniowego VAT7");

// A missing folder counts like a missing file: in a firm that has saved no declaration the VAT7
// folder may not exist either.
bool BrakPliku(const Blad& b) {
    return b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki;
}

// The shared form of error message for this window. krok tells at which step it failed, and
// zakonczenie adds the consequence; reading passes it empty.
void KomunikatBledu(Dialogs& dialogs, const Blad& b, int krok, const QString& zakonczenie) {
    WzorBledu wzor;
    wzor.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
    wzor.ikona = Ikona::Krytyczna;
    wzor.tytul = kTytul;
    wzor.zakonczenie = zakonczenie;
    PokazBlad(dialogs, b, krok, wzor);
}

QString OkresSlownie(const OkresVAT7& o) { return o.mm() + u'-' + o.rrrr(); }

// The working date's month and year.
std::optional<OkresVAT7> OkresDatyListy(const AppState& stan) {
    // The date is cut by position: "15-03-2024" gives "03" and "2024". A date that yields no
    // period gives an empty result, which ZapiszVAT7 reports.
    const QString& data = stan.data.DataListy;
    return OkresVAT7ZPol(data.mid(3, 2), data.right(4));
}

// The items of a period's file, or nothing after the message that it is missing or does not read.
std::optional<OdczytDeklaracjiVAT7> CzytajPlikOkresu(const Sciezka& plik, Dialogs& dialogs,
                                                     const std::function<void()>& brak) {
    QByteArray bajty;
    try {
        bajty = CzytajPlik(plik);
    } catch (const Blad& b) {
        if (BrakPliku(b)) {
            // The caller supplies this message because a missing file means something different to
            // each command. Whichever branch runs, the user has been told, so callers just return
            // on an empty result.
            brak();
        } else {
            KomunikatBledu(dialogs, b, 2, {});
        }
        return std::nullopt;
    }
    // Returned even when incomplete; the length is left to the callers, whose needs differ.
    return CzytajDeklaracjeVAT7(std::move(bajty));
}

}  // namespace

WynikVAT7 ZapiszVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs,
                     const PunktPrzepisania& przedZamiana) {
    WynikVAT7 wynik{d, false};
    // With txtMM empty the year box is ignored too and both parts come from the working date, so a
    // typed year is never mixed with the working month.
    const auto okres = d.txtMM.isEmpty() ? OkresDatyListy(stan) : OkresVAT7ZPol(d.txtMM, d.txtRRRR);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(d.txtMM, d.txtRRRR) + QStringLiteral("\nDeklaracja nie została "
                                                                                        "zapisana ! "),
                          Przyciski::OK, Ikona::Wykrzyknik, kTytul);
        return wynik;
    }
    try {
        const QString katalog = KatalogFirmy(stan);
        // The firm folder must stand; only its VAT7 folder is made when it is missing.
        if (!Sciezka(katalog).istniejeFolder())
            throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), katalog);
        // March 2024 gives VAT7\VATR032024.dta. The folder check above has to come first, because
        // this call creates what is missing on the path.
        const Sciezka plik =
            ZnajdzSciezkeTworzac(katalog, QStringLiteral("VAT7\\VATR%1.dta").arg(okres->mmrrrr()));
        // The settled period is passed along with the declaration, so the contents match the file
        // name even when the boxes were empty.
        ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaDla(plik), TrescDeklaracjiVAT7(d, *okres), przedZamiana);
    } catch (const Blad& b) {
        KomunikatBledu(dialogs, b, 4, QStringLiteral("\nDeklaracja nie została zapisana ! "));
        return wynik;
    }
    // The label goes into the returned copy only after the write has succeeded; the error branch
    // returns the window as it was.
    wynik.deklaracja.Label50 = QStringLiteral("Zapisane ! ");
    wynik.wykonano = true;
    return wynik;
}

WynikVAT7 WczytajVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs) {
    WynikVAT7 wynik{d, false};
    const QString& data = stan.data.DataListy;
    // For a working date of 15-03-2024 the suggested answer is "032024".
    const QString domyslny = data.mid(3, 2) + data.right(4);
    const auto odpowiedz =
        dialogs.Zapytaj(QStringLiteral("Podaj okres rozliczeniowy w formacie mmRRRR"), kTytulOkresu, domyslny);
    // Cancelling and confirming an empty field both count as accepting the default, so this
    // command can't be left from the question itself.
    const QString tekst = !odpowiedz || odpowiedz->isEmpty() ? domyslny : *odpowiedz;
    const auto okres = OkresZOdpowiedzi(tekst);
    if (!okres) {
        dialogs.Komunikat(QStringLiteral(" Błędny okres rozliczeniowy \"%1\".\nPodaj miesiąc i rok w formacie mmRRRR, "
                                         "na przykład 032024 ! ")
                              .arg(tekst),
                          Przyciski::OK, Ikona::Wykrzyknik, kTytulOkresu);
        return wynik;
    }
    const Sciezka plik = PlikDeklaracjiVAT7(KatalogFirmy(stan), *okres);
    const auto odczyt = CzytajPlikOkresu(plik, dialogs, [&] {
        dialogs.Komunikat(QStringLiteral(" Brak zbioru VAT-7 za okres %1 ! ").arg(OkresSlownie(*okres)), Przyciski::OK,
                          Ikona::Informacja, kTytulOkresu);
    });
    if (!odczyt) return wynik;
    // The whole declaration is required here, because all of the window is about to be replaced;
    // the message gives the number of items that were read.
    if (!odczyt->cala) {
        dialogs.Komunikat(QStringLiteral(" Zbiór %1 jest niepełny lub uszkodzony (odczytano pozycji: %2) - deklaracja "
                                         "nie została wczytana ! ")
                              .arg(plik.nazwa())
                              .arg(odczyt->pozycje.size()),
                          Przyciski::OK, Ikona::Krytyczna, kTytulOkresu);
        return wynik;
    }
    // The window's present declaration is passed in next to the items, and the result replaces the
    // copy in one step, after the last check.
    wynik.deklaracja = DeklaracjaZPozycji(odczyt->pozycje, d);
    wynik.wykonano = true;
    return wynik;
}

WynikVAT7 PobierzZPoprzedniegoVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs) {
    WynikVAT7 wynik{d, false};
    // Unlike saving, there is no fall back to the working date: an empty month is reported as a
    // wrong period.
    const auto okres = OkresVAT7ZPol(d.txtMM, d.txtRRRR);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(d.txtMM, d.txtRRRR), Przyciski::OK, Ikona::Wykrzyknik, kTytul);
        return wynik;
    }
    const OkresVAT7 poprzedni = okres->poprzedni();
    const Sciezka plik = PlikDeklaracjiVAT7(KatalogFirmy(stan), poprzedni);
    const QString tytulRecznie = QStringLiteral("Wpisz ręcznie !!");
    const auto odczyt = CzytajPlikOkresu(plik, dialogs, [&] {
        dialogs.Komunikat(QStringLiteral("Brak zbioru VAT-7 z poprzedniego miesiąca "), Przyciski::OK, Ikona::Krytyczna,
                          tytulRecznie);
    });
    if (!odczyt) return wynik;
    // Files of periods up to March 2020 were kept with 87 items.
    const std::size_t potrzebne = okres->rrrrmm() > QStringLiteral("202003") ? LiczbaPozycjiVAT7 : 87;
    // Only the number of items is tested, not cala. It has to come before the indexing below,
    // which reaches up to index 67; even the smaller requirement of 87 covers that.
    if (odczyt->pozycje.size() < potrzebne) {
        dialogs.Komunikat(QStringLiteral(" Zbiór %1 z poprzedniego miesiąca jest niepełny lub uszkodzony ! ")
                              .arg(plik.nazwa()),
                          Przyciski::OK, Ikona::Krytyczna, tytulRecznie);
        return wynik;
    }
    const QString przeniesienie = odczyt->pozycje[67].tekst();  // item 68, last month's P_62
    const QString wplata = odczyt->pozycje[60].tekst();         // item 61, last month's P_51
    // An empty item counts as zero and a dot is accepted as the decimal separator; text that is no
    // number gives an empty result instead of an exception, which the next test catches.
    const auto kwotaPrzeniesienia = LiczbaRegionalna(przeniesienie, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    const auto kwotaWplaty = LiczbaRegionalna(wplata, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    if (!kwotaPrzeniesienia || !kwotaWplaty) {
        // When both items are wrong, P_62 is the one named.
        const bool p62 = !kwotaPrzeniesienia;
        dialogs.Komunikat(QStringLiteral(" W zbiorze %1 z poprzedniego miesiąca pole %2 zawiera \"%3\" - to nie jest "
                                         "kwota ! ")
                              .arg(plik.nazwa())
                              .arg(p62 ? 62 : 51)
                              .arg(p62 ? przeniesienie : wplata),
                          Przyciski::OK, Ikona::Krytyczna, tytulRecznie);
        return wynik;
    }
    DeklaracjaVAT7& n = wynik.deklaracja;
    // In the place of the sign a blank, as a number put into a text box shows.
    if (*kwotaPrzeniesienia > 0) n.pole(39) = u' ' + TekstLiczby(*kwotaPrzeniesienia);
    // Runs after the surplus has been entered, so tax paid wins: with 150 carried over and 20
    // paid, P_39 first gets " 150" and ends as "0". When neither amount is above zero, P_39 keeps
    // what the window had.
    if (*kwotaWplaty > 0) {
        dialogs.Komunikat(QStringLiteral("W miesiącu poprzednim ") + poprzedni.mm() + u'-' + poprzedni.rrrr() +
                              QStringLiteral(" wpłacono VAT w kwocie ") + wplata + QStringLiteral("zł "),
                          Przyciski::OK, Ikona::Informacja, QStringLiteral("Nie odliczamy w tym miesiącu !!"));
        n.pole(39) = QStringLiteral("0");
    }
    wynik.wykonano = true;
    return wynik;
}
