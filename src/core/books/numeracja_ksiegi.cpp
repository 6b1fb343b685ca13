/*
 * Loads and saves the start number and monthly entry counts of the year file, and works out the
 * running number after each month. Both directions start from the rounded start number and add the
 * counts in month order, so each label depends on the months before it. The load fills the window
 * as it reads, while the save collects its results aside and hands them to the window and the
 * shared state only once the rewrite has succeeded.
 */
#include "core/books/numeracja_ksiegi.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <cmath>

namespace {

const QString kTytul = QStringLiteral("Numeracja pozycji księgi");
const QString kTytulZapisu = QStringLiteral("Zapis zmian w numeracji");

Sciezka PlikNumeracji(const AppState& stan) { return PlikKsiegiRocznej(KatalogFirmy(stan), stan.data.DataListy.right(4)); }

// The running number after a month's count: the whole number nearest to the sum, a half to the even one.
double Narastajaco(double biezacy, double ilosc) { return std::nearbyint(biezacy + ilosc); }

// The running number is already whole here, so the cast drops no fraction.
QString Tekst(double liczba) { return QString::number(static_cast<long long>(liczba)); }

QString TekstBledu(const Blad& b) {
    // The description and the path go in with one call, so a percent sign inside the description
    // is not taken for a placeholder.
    return QStringLiteral("Błąd %1 - %2%3").arg(b.numer()).arg(b.opis(), b.plik().isEmpty() ? QString() : QStringLiteral(" ") + b.plik());
}

}  // namespace

long long LiczbaNumeracji(const QString& tekst) {
    const double l = std::nearbyint(LiczbaNaPoczatku(tekst, Przecinek::KonczyLiczbe));
    // Below 9e15 a double still holds every whole number exactly; a larger or non-finite value
    // counts as 0.
    return std::isfinite(l) && std::fabs(l) < 9e15 ? static_cast<long long>(l) : 0;
}

bool WczytajNumeracjeKsiegi(NumeracjaKsiegi& n, AppState& stan, Dialogs& dialogs) {
    const Sciezka plik = PlikNumeracji(stan);
    try {
        // A rewrite that changes nothing is enough to create the missing year file before it is
        // read.
        if (!plik.istniejePlik()) PrzepiszKsiegeRoczna(plik, stan, [](KsiegaRoczna&) {});
        const KsiegaRoczna k = CzytajKsiegeRoczna(plik);
        stan.wlasna.UrzadSkarbowyFirmy = k.naglowek.UrzadSkarbowyPodatnika.tekst();
        n.txtNrStartowy = k.naglowek.NrStartowy.tekst();
        double biezacy = static_cast<double>(LiczbaNumeracji(n.txtNrStartowy));
        for (const MiesiacKsiegi& r : k.miesiace) {
            const double m = LiczbaNaPoczatku(r.NrMiesiaca.tekst(), Przecinek::KonczyLiczbe);
            // The record's own month number picks the box, so a record without a whole number from
            // 1 to 12 is passed over and adds nothing.
            if (m < 1 || m > 12 || m != std::floor(m)) continue;
            const auto i = static_cast<std::size_t>(m) - 1;
            n.txtIloscPozycjiMiesiaca[i] = r.IloscPozycji.tekst();
            // With start number 10 and counts 5 and 7 the labels show 15 and 22.
            biezacy = Narastajaco(biezacy, LiczbaNaPoczatku(r.IloscPozycji.tekst(), Przecinek::KonczyLiczbe));
            n.lbPozNarastajaco[i] = Tekst(biezacy);
        }
        n.lbNrKoncowy = Tekst(biezacy);
    } catch (const Blad& b) {
        dialogs.Komunikat(u' ' + TekstBledu(b) + QStringLiteral(". Numeracji księgi nie wczytano. "), Przyciski::OK,
                          Ikona::Krytyczna, kTytul);
        return false;
    }
    return true;
}

bool CmdZapiszZmiany_Click(NumeracjaKsiegi& n, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    const QString tytul = kTytulZapisu + stan.klient.NazwiskoKlienta + u' ' + stan.klient.ImieKlienta;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz zapisac wrowadzone zmiany ?"), Przyciski::OKAnuluj, Ikona::Pytanie,
                          tytul) != Odpowiedz::OK)
        return false;
    // Starts as a copy of the labels, so a month skipped below keeps the text it had.
    std::array<QString, 12> narastajaco = n.lbPozNarastajaco;
    double biezacy = 0;
    QString urzad;
    try {
        PrzepiszKsiegeRoczna(
            PlikNumeracji(stan), stan,
            [&](KsiegaRoczna& k) {
                urzad = k.naglowek.UrzadSkarbowyPodatnika.tekst();
                k.naglowek.NrStartowy = Item::Tekst(n.txtNrStartowy);
                biezacy = static_cast<double>(LiczbaNumeracji(n.txtNrStartowy));
                for (int m = 1; m <= 12; ++m) {
                    MiesiacKsiegi& r = k.miesiac(m);
                    // A record that does not carry the number of its place keeps its stored count
                    // and stays out of the running number.
                    if (LiczbaNaPoczatku(r.NrMiesiaca.tekst(), Przecinek::KonczyLiczbe) != m) continue;
                    const auto i = static_cast<std::size_t>(m - 1);
                    const long long ilosc = LiczbaNumeracji(n.txtIloscPozycjiMiesiaca[i]);
                    r.IloscPozycji = Item::Liczba(ilosc);
                    biezacy = Narastajaco(biezacy, static_cast<double>(ilosc));
                    narastajaco[i] = Tekst(biezacy);
                }
            },
            przedZamiana);
    } catch (const Blad& b) {
        dialogs.Komunikat(u' ' + TekstBledu(b) + QStringLiteral(". Zmian numeracji nie zapisano, plik roczny jest bez zmian. "),
                          Przyciski::OK, Ikona::Krytyczna, kTytulZapisu);
        return false;
    }
    // Reached only when the rewrite did not throw, so a failed save leaves the shared state and
    // the labels untouched.
    stan.wlasna.UrzadSkarbowyFirmy = urzad;
    n.lbPozNarastajaco = narastajaco;
    n.lbNrKoncowy = Tekst(biezacy);
    return true;
}
