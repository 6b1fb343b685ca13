#include "core/firm/podatki_przecena.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"

#include <cmath>
#include <functional>

namespace {

const QString kTytulPytania = QStringLiteral("Zmiany nieodwracalne (kontakt z  autorem programu)!");
const QString kTytulUdanej = QStringLiteral(" Przejdź do towarow i dokonaj ew zmian ! ");

// A number typed or stored with a comma or a point; what is not a number gives 0.

enum class Koniec { Zapisano, BrakTymczasowego, Blad };

// Reads the goods file, passes every record through the rule and writes the file once. An error (a
// missing file, a file ending inside a record, a price that is not a number, a failed write) is shown as
// " Bład nr <n> w lini <step>" and leaves the goods file as it was.
Koniec Przepisz(const AppState& stan, const std::function<void(Towar&)>& regula, Dialogs& dialogs,
                const PunktPrzepisania& przedZamiana) {
    int krok = 1;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        // Held from the reading to the rename: the sales and entries of other workstations stay.
        BlokadaZapisu blokada(plik);
        std::vector<Towar> towary = CzytajCaleRekordy<Towar>(blokada);
        krok = 2;
        for (Towar& t : towary) regula(t);
        krok = 3;
        const QString nazwa = NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Edycja);
        try {
            blokada.przepisz(nazwa, ZapiszTowary(towary), przedZamiana);
        } catch (const Blad& b) {
            if (b.numer() == NumerBledu::BrakPliku && b.plik() == ZnajdzSciezke(plik.folder(), nazwa).pelna())
                return Koniec::BrakTymczasowego;
            throw;
        }
        return Koniec::Zapisano;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladZmianyTowarow());
        return Koniec::Blad;
    }
}

// The overall value as lbWartoscZmiany shows it: empty when no record went through the price step.
QString TekstWartosci(const WartoscZmiany& wartosc) {
    return wartosc.pusta() ? QString() : TekstLiczby(wartosc.wartosc());
}

}  // namespace

void WartoscZmiany::dodaj(std::int64_t grosze, double ilosc) {
    pusta_ = false;
    const double x = static_cast<double>(grosze) * ilosc;
    const double t = suma_ + x;
    // What the addition lost, kept apart (compensated summation).
    poprawka_ += std::abs(suma_) >= std::abs(x) ? (suma_ - t) + x : (x - t) + suma_;
    suma_ = t;
}

void KrokCeny(Towar& t, double f, WartoscZmiany& wartosc) {
    const double stara = LiczbaZPozycji(t.CenaBruttoSprzedazy);
    double nowa = KwotaZaokraglona(stara * f);
    // From 1 zł up the price becomes whole złoty; below it keeps its grosze.
    if (nowa >= 1) ZaokraglijDoZlotych(&nowa);
    wartosc.dodaj(GroszeKwoty(nowa - stara), LiczbaZKropkaLubPrzecinkiem(t.IloscSprzedana.tekst()));
    t.CenaBruttoSprzedazy = Item::Tekst(FormatujLiczbe(nowa, u"######0.00"));
}

WynikZmianyTowarow PrzecenaTowarow(const AppState& stan, const QString& txtZMB, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana) {
    WynikZmianyTowarow w;
    const QString tytulNieudanej = QStringLiteral(" Wprowadź wskaznik procentowy zmiany ! ");
    if (txtZMB.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Przecena nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                          tytulNieudanej);
        w.wartoscZmiany = QString();
        return w;
    }
    if (dialogs.Komunikat(QStringLiteral("Przecena % ceny brutto towarów w bazie z zaokrągleniem cen powyżej 1 zł do "
                                         "1 zł"),
                          Przyciski::TakNie, Ikona::Pytanie, kTytulPytania) != Odpowiedz::Tak)
        return w;
    const double f = 1.0 + LiczbaZKropkaLubPrzecinkiem(txtZMB) / 100.0;
    WartoscZmiany wartosc;
    const Koniec k = Przepisz(
        stan, [&](Towar& t) { KrokCeny(t, f, wartosc); }, dialogs, przedZamiana);
    if (k == Koniec::Blad) return w;
    if (k == Koniec::BrakTymczasowego) {
        dialogs.Komunikat(QStringLiteral("Przecena nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                          tytulNieudanej);
        return w;
    }
    dialogs.Komunikat(QStringLiteral("Przecena zrealizowana !"), Przyciski::OK, Ikona::Informacja, kTytulUdanej);
    w.zapisano = true;
    w.wartoscZmiany = TekstWartosci(wartosc);
    return w;
}

WynikZmianyTowarow ZmianaStawekVat(const AppState& stan, const StawkiFormularza& aktualne,
                                   const StawkiFormularza& nowe, bool zeZmianaCeny, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana) {
    WynikZmianyTowarow w;
    const QString pytanie = zeZmianaCeny ? QStringLiteral("Uwaga zmiana stawek Vat ze zmianą Cen Sprzedaży Brutto ")
                                         : QStringLiteral("Uwaga zmiana stawek Vat bez zmiany Cen Sprzedaży Brutto ");
    if (dialogs.Komunikat(pytanie, Przyciski::TakNie, Ikona::Pytanie, kTytulPytania) != Odpowiedz::Tak) return w;
    if (aktualne == nowe) {
        dialogs.Komunikat(QStringLiteral("Zastanów się co robisz - to nie ma sensu wartości są takie same !!"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zmień wartości VAT"));
        return w;
    }
    // The slots whose rate a record can leave; C and G never take part, E only without the price change.
    std::vector<SlotFormularza> sloty{FormA, FormB, FormD};
    if (!zeZmianaCeny) sloty.push_back(FormE);

    WartoscZmiany wartosc;
    const Koniec k = Przepisz(
        stan,
        [&](Towar& t) {
            const QString stara = t.StawkaVat.tekst();
            if (stara.isEmpty() || stara == u"zw" || stara == u"np") return;
            for (SlotFormularza s : sloty) {
                if (aktualne[s] != stara) continue;
                // The first slot holding the record's rate decides, so no record moves twice.
                if (nowe[s] == aktualne[s]) return;
                t.StawkaVat = Item::Tekst(nowe[s]);
                if (zeZmianaCeny) {
                    // The gross price follows the rate so that the net price stays.
                    const double mianownik = 1.0 + LiczbaZKropkaLubPrzecinkiem(stara) / 100.0;
                    const double f = mianownik == 0 ? 1.0 : (1.0 + LiczbaZKropkaLubPrzecinkiem(nowe[s]) / 100.0) / mianownik;
                    KrokCeny(t, f, wartosc);
                }
                return;
            }
        },
        dialogs, przedZamiana);
    if (k == Koniec::Blad) return w;
    if (k == Koniec::BrakTymczasowego) {
        dialogs.Komunikat(QStringLiteral("Zmiana stawek VAT nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Brak zbioru - kontakt z autorem  ! "));
        return w;
    }
    dialogs.Komunikat(QStringLiteral("Zmiana stawek VAT zrealizowana !"), Przyciski::OK, Ikona::Informacja,
                      kTytulUdanej);
    w.zapisano = true;
    w.wartoscZmiany = zeZmianaCeny ? TekstWartosci(wartosc) : QStringLiteral("0");
    return w;
}

WzorBledu BladZmianyTowarow() {
    return {.przedrostek = QStringLiteral(" Bład nr "), .wLinii = QStringLiteral(" w lini ")};
}
