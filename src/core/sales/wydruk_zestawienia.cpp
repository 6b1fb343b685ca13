/*
 * Prints the register as one fixed-width document and tells the caller whether that worked.
 * DrukujZestawienie asks about the printer first, then obtains a Printer and hands it to Drukuj,
 * which writes the headings, the numbered rows with their page breaks, the totals and the
 * signature line. The page number is kept in stan.druk, so a print run changes shared state and
 * leaves the last page's number there.
 */
#include "core/sales/wydruk_zestawienia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"

namespace {
namespace K = KolumnaZestawienia;

const QString kRownosci = QStringLiteral(
    "|====|==========|==========|=========================|==========|========|===========|=========|==========|========|");
const QString kNaglowek = QStringLiteral(
    "|L.P.|NR.Faktury|DataFaktur|Nazwa Klienta            |wart.netto|wart.VAT|wart.brutto|w tym EUR|Data Kursu|Kurs NBP|");
const QString kKreski = QStringLiteral(
    "|----|----------|----------|-------------------------|----------|--------|-----------|---------|----------|--------|");

// A page number as the printer prints a number: a blank before it and one after.
QString Numer(int n) { return u' ' + QString::number(n) + u' '; }

// The widths 10, 10, 25, 10, 8, 11, 9, 10 and 8 equal the runs between the bars of the three ruled
// strings above. A width changed here has to change there and in the total line too.
QString Wiersz(int i, const WierszZestawienia& w) {
    return QStringLiteral("| ") + FormatLiczby3(i) + u'|' + DoLewej(w[K::NrFaktury], 10) + u'|' +
           DoLewej(w[K::DataFaktury], 10) + u'|' + DoLewej(w[K::Nazwisko], 25) + u'|' + DoPrawej(w[K::Netto], 10) + u'|' +
           DoPrawej(w[K::Vat], 8) + u'|' + DoPrawej(w[K::Brutto], 11) + u'|' + DoPrawej(w[K::Euro], 9) + u'|' +
           DoPrawej(w[K::DataKursu], 10) + u'|' + DoPrawej(w[K::Kurs], 8) + u'|';
}

void Drukuj(const Zestawienie& z, AppState& stan, Printer& d) {
    const QString m = stan.druk.MarginesWydruku;
    const QString strona = m + QString(63, u' ') + QStringLiteral("Strona = ");
    d.Linia(QString());
    d.Czcionka(QStringLiteral("Courier New"), 8, false, false);
    stan.druk.NumerStrony = 1;
    d.Linia(QString());
    // The last seven characters of a dd-mm-yyyy date are its month and year: "05-03-2024" gives
    // "03-2024".
    d.Linia(m + QStringLiteral("    Zestawienie faktur sprzedazy miesiąc ") + stan.data.DataListy.right(7) +
            QStringLiteral("     ") + stan.firma.SkrotFirmy);
    d.Linia(m + QStringLiteral("    -----------------------------------------------   "));
    d.Linia(QString());
    d.Linia(m + kRownosci);
    d.Linia(m + kNaglowek);
    d.Linia(m + kRownosci);
    d.Linia(strona + Numer(stan.druk.NumerStrony));
    int naStronie = 0;
    for (std::size_t i = 0; i < z.wiersze.size(); ++i) {
        ++naStronie;
        d.Linia(m + Wiersz(static_cast<int>(i + 1), z.wiersze[i]));
        d.Linia(m + kKreski);
        // Row 40 closes the page at once, whether or not rows follow, so a register of exactly 40
        // rows gets a second page with headings and totals alone above the signature.
        if (naStronie == 40) {
            d.Linia(m + kRownosci);
            d.Linia(m + QStringLiteral(" Koniec strony ") + Numer(stan.druk.NumerStrony));
            ++stan.druk.NumerStrony;
            d.NowaStrona();
            d.Linia(strona + Numer(stan.druk.NumerStrony));
            d.Linia(m + kRownosci);
            d.Linia(m + kNaglowek);
            d.Linia(m + kRownosci);
            naStronie = 0;
        }
    }
    d.Linia(m + kRownosci);
    // "Razem" spans two columns: its 15 characters are 4 + 1 + 10, and the 19 blanks at the end
    // are 10 + 1 + 8.
    d.Linia(m + QStringLiteral("|  Razem        |          |                         |") + DoPrawej(z.lbRazemNetto, 10) +
            u'|' + DoPrawej(z.LbRazemVAT, 8) + u'|' + DoPrawej(z.LbRazemBrutto, 11) + u'|' + DoPrawej(z.lbRazemWaluta, 9) +
            QStringLiteral("|                   |"));
    d.Linia(m + kRownosci);
    d.Linia(QString());
    d.Linia(QString());
    d.Linia(m + QString(28, u'.'));
    d.Linia(m + QStringLiteral(" sporzadził w ") + stan.data.DataListy);
    d.Koniec();
}

}  // namespace

bool DrukujZestawienie(const Zestawienie& z, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // Declared outside the try so that the catch can cancel the document; it is still null there
    // when nowyWydruk itself threw.
    std::unique_ptr<Printer> d;
    try {
        d = uslugi.nowyWydruk();
        Drukuj(z, stan, *d);
        return true;
    } catch (const Blad& b) {
        if (d) d->Anuluj();
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.przedrostek = QStringLiteral(" Zestawienia nie wydrukowano ! Błąd nr "),
                                                  .dopisek = WzorBledu::Dopisek::OpisNumeru,
                                                  .ikona = Ikona::Krytyczna});
        return false;
    }
}
