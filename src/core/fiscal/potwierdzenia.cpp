/*
 * Prints purchase confirmations as fixed-width text tables on the ordinary printer, for the chosen
 * rows of the receipt window, for all its rows, or for one row of a report. Each printout asks its
 * questions first and then passes a drawing function to DrukujNaDrukarce, which lays the page out
 * through StronaKasowa from poczatek to koniec. Those functions capture local variables by
 * reference, so they must run before the caller returns. In two of the printouts a line typed by
 * the user takes the place of the stored rows. Totals are added up from the texts shown in the
 * rows.
 */
#include "core/fiscal/potwierdzenia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/fiscal/strona_wydruku.h"

namespace K = KolumnaParagonu;

namespace {

// The columns are 3, 39, 11, 9 and 14 characters wide, 82 with the six bars. The same widths are
// written out in Wiersz and in the total row, so a change must be made in all of them.
const QString kPodwojna = QStringLiteral(
    "|===|=======================================|===========|=========|==============|");
const QString kNaglowek = QStringLiteral(
    "|NR.| Nazwa towaru                          |Cena brutto|Ilość szt|Wartość razem |");
const QString kPojedyncza = QStringLiteral(
    "|---|---------------------------------------|-----------|---------|--------------|");

// Pads on the left and keeps the last characters: "7" in width 3 gives two spaces and 7, while
// "12345" gives "345". Text that is too long loses its beginning, and the table keeps its shape.
QString Prawo(const QString& tekst, int szerokosc) { return (QString(szerokosc, u' ') + tekst).right(szerokosc); }

// The name is aligned left and cut at its end, so a name of 45 characters prints its first 39; the
// other cells are aligned right.
QString Wiersz(const QString& nr, const QString& nazwa, const QString& cena, const QString& ilosc, const QString& wartosc) {
    return u'|' + Prawo(nr, 3) + u'|' + (nazwa + QString(39, u' ')).left(39) + u'|' + Prawo(cena, 11) + u'|' +
           Prawo(ilosc, 9) + u'|' + Prawo(wartosc, 14) + u'|';
}

// The typed line: its price and quantity with their commas made points, its value rounded to grosze.
struct LiniaWpisana {
    // Price and quantity stay as text because they are printed as typed, apart from the comma;
    // only the value is a number.
    QString nazwa, cena, ilosc;
    float wartosc = 0;
};

// The name question and, for a name typed, the price and quantity questions.
std::optional<LiniaWpisana> ZapytajOLinie(Dialogs& d, const QString& pytanie, const QString& tytul) {
    LiniaWpisana l;
    l.nazwa = d.Zapytaj(pytanie, tytul).value_or(QString());
    // Cancelling and confirming an empty name mean the same: no typed line, and the caller prints
    // its stored rows.
    if (l.nazwa.isEmpty()) return std::nullopt;
    // Cancelling the price or the quantity does not abandon the line; the text is empty and its
    // cell prints blank.
    l.cena = d.Zapytaj(QStringLiteral("Cena brutto "), QStringLiteral("Podaj jednostkową cenę brutto")).value_or(QString());
    l.ilosc = d.Zapytaj(QStringLiteral("ilosc szt."), QStringLiteral("Podaj ilość sztuk")).value_or(QString());
    // This must come before the numbers are read, because there a comma ends the number and "2,50"
    // would count as 2. With the point, 2.50 times 3 gives 7.5.
    PrzecinekNaKropke(l.cena);
    PrzecinekNaKropke(l.ilosc);
    l.wartosc = ZaokraglijKwote(LiczbaNaPoczatku(l.cena, Przecinek::KonczyLiczbe) * LiczbaNaPoczatku(l.ilosc, Przecinek::KonczyLiczbe));
    return l;
}

QString ZapytajODate(Dialogs& d, const AppState& stan) {
    // The document date is offered as the default. Cancelling gives an empty date, and the
    // printout still goes ahead without one.
    return d.Zapytaj(QStringLiteral("Data zakupu"), QStringLiteral("Aktualna = Enter"), stan.data.DataListy).value_or(QString());
}

// The confirmation page: the table's head of the three printouts.
void GlowaTabeli(StronaKasowa& s) {
    s.linia(kPodwojna);
    s.linia(kNaglowek);
    s.linia(kPodwojna);
}

}  // namespace

// The questions are asked before the printer is opened. A typed name prints that one line instead
// of the selected rows; with no name and no row selected, the page has an empty table and a zero
// total.
bool DrukujPotwierdzenieWybranych(const AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno) {
    Dialogs& d = uslugi.dialogs;
    const QString data = ZapytajODate(d, stan);
    const std::optional<LiniaWpisana> wpisana =
        ZapytajOLinie(d, QStringLiteral(" Jeżeli wpiszesz nazwe to druk jednej pozycji o tej nazwie ") + u'\r' +
                             QStringLiteral(" jesli Ok to wydrukuje wszystkie zaznaczone na czerwono !"),
                      QStringLiteral("Potwierdzenie zakupu towaru "));
    const QString& m = stan.druk.MarginesWydruku;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        StronaKasowa s(p, m);
        s.poczatek();
        s.linia(QStringLiteral("    Potwierdzenie zakupu towarów ") + m + QStringLiteral(" z dnia ") + data);
        GlowaTabeli(s);
        float suma = 0;
        if (wpisana) {
            s.linia(Wiersz(QStringLiteral(" 1."), wpisana->nazwa, wpisana->cena, wpisana->ilosc,
                           TekstLiczbyPojedynczej(wpisana->wartosc)));
            suma = wpisana->wartosc;
        } else {
            int n = 0;
            for (const WierszParagonu& w : okno.wiersze) {
                if (!w.wybrany) continue;
                // Numbering counts only printed rows, so selected rows 2 and 5 appear as 1 and 2.
                s.linia(Wiersz(QString::number(++n), w.k[K::Nazwa], w.k[K::BruttoSprz], w.k[K::Ilosc], w.k[K::WartBruttoSp]));
                // The sum uses the shown value and does not multiply price by quantity again, so
                // the total follows the printed column. Here a comma counts as a decimal point:
                // "12,50" and "7,50" add up to 20.
                suma += static_cast<float>(LiczbaNaPoczatku(QStringView(w.k[K::WartBruttoSp]).trimmed(), Przecinek::JakKropka));
            }
        }
        s.linia(kPodwojna);
        // A space stands where a minus sign would be, so amounts of either sign start their digits
        // in the same column.
        const QString kwota = suma < 0 ? TekstLiczbyPojedynczej(suma) : u' ' + TekstLiczbyPojedynczej(suma);
        s.linia(QStringLiteral("                                      Wartość zakupu brutto ogółem = ") + kwota +
                QStringLiteral("  PLN"));
        s.pusta(4);
        s.koniec(QStringLiteral(" Pieczątka sklepu i podpis sprzedawcy "));
    });
}

bool DrukujPotwierdzenieWszystkich(const AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno) {
    // Any answer other than Tak ends the call before the printer is touched.
    if (uslugi.dialogs.Komunikat(QStringLiteral("Czy chcesz drukowac potwierdzenie zakupów towarów w tabeli ?"),
                                 Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Drukowanie wszystkiego")) != Odpowiedz::Tak)
        return false;
    const QString& m = stan.druk.MarginesWydruku;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        StronaKasowa s(p, m);
        s.poczatek();
        s.linia(QStringLiteral("    Potwierdzenie zakupu towarów ") + m + QStringLiteral(" z dnia ") + stan.data.DataListy);
        GlowaTabeli(s);
        float suma = 0;
        for (const WierszParagonu& w : okno.wiersze) {
            // The rows keep the numbers they have in the window, unlike the printout of selected
            // rows, which counts anew.
            s.linia(Wiersz(w.k[K::NrKol], w.k[K::Nazwa], w.k[K::BruttoSprz], w.k[K::Ilosc], w.k[K::WartBruttoSp]));
            s.linia(kPojedyncza);
            suma += static_cast<float>(LiczbaNaPoczatku(QStringView(w.k[K::WartBruttoSp]).trimmed(), Przecinek::JakKropka));
        }
        // The total row repeats the column widths by hand, and the sum fills the last 14
        // characters so that it stands under the row values.
        s.linia(QStringLiteral("| X | Razem                                 |     x     |     x   |") +
                Prawo(TekstLiczbyPojedynczej(suma), 14) + u'|');
        s.linia(kPodwojna);
        s.pusta(4);
        s.koniec(QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy "));
    });
}

bool DrukujPotwierdzenieRaportu(AppState& stan, const Uslugi& uslugi, int wiersz, const WierszRaportu& linia) {
    Dialogs& d = uslugi.dialogs;
    // The printer is checked first, so the user is not asked for a date and a line that could not
    // be printed.
    if (!SprawdzDrukarke(d)) return false;
    // The chosen row is stored in the shared state before the questions and stays there even if
    // the printing fails.
    stan.klient.WybranyWiersz = wiersz;
    const QString nr = QString::number(wiersz);
    const QString data = ZapytajODate(d, stan);
    const std::optional<LiniaWpisana> wpisana =
        ZapytajOLinie(d, nr + u'.' + linia.nazwa + u'\n' + QStringLiteral("   szt.") + linia.ilosc +
                             QStringLiteral("  Kwota ") + linia.wartosc + QStringLiteral(" zł"),
                      QStringLiteral("Potwierdzenie zakupu ") + QStringLiteral(" pozycji nr.") + nr);
    const QString& m = stan.druk.MarginesWydruku;
    const WlasnaFirma& f = stan.wlasna;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        StronaKasowa s(p, m);
        s.poczatek();
        s.linia(u' ' + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + QStringLiteral(" Nip ") +
                f.NipFirmy);
        // The confirmation number joins the row number with the day and month of the entered date:
        // row 7 and 05-03-2026 give "7 /05/03". An empty date leaves both parts empty.
        s.linia(QStringLiteral("    Potwierdzenie zakupu towarów nr ") + u' ' + nr + u' ' + u'/' + data.left(2) + u'/' +
                data.mid(3, 2));
        s.linia(QStringLiteral(" z dnia ") + data);
        GlowaTabeli(s);
        // Exactly one line is printed, always numbered 1: the typed one if there is a name,
        // otherwise the report row with its texts unchanged. There is therefore no total row.
        if (wpisana)
            s.linia(Wiersz(QStringLiteral(" 1."), wpisana->nazwa, wpisana->cena, wpisana->ilosc,
                           TekstLiczbyPojedynczej(wpisana->wartosc)));
        else
            s.linia(Wiersz(QStringLiteral(" 1."), linia.nazwa, linia.cena, linia.ilosc, linia.wartosc));
        s.linia(kPodwojna);
        s.pusta(4);
        s.linia(stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie);
        s.koniec(QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy "));
    });
}
