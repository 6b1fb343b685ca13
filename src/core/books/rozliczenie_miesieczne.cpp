/*
 * Prints one page that settles a taxpayer's costs, revenue and income for a month, from the year
 * file's month records. The period is read from the window first; the year file is then reduced to
 * one set of figures, the user picks the form, and after that a print job is opened. Both forms
 * draw on the same figures and differ in how the cost sum A is built; income is revenue less A in
 * each. A step number runs along with the work, so that a failure caught at the end can be
 * reported with the place it came from.
 */
#include "core/books/rozliczenie_miesieczne.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <QDate>

#include <memory>

namespace {
using K = KwotaWydruku;

// Adds up the records from January on and stops at the one whose own number field reads `m`, so
// the cumulative sums include that month. The opening stock comes from the file's header, not from
// a month record.
FiguryRozliczenia Figury(const KsiegaRoczna& rok, int m) {
    FiguryRozliczenia f;
    f.nazwa = rok.naglowek.NazwaPodatnika.tekst();
    f.nazwisko = rok.naglowek.NazwiskoPodatnika.tekst();
    f.imie = rok.naglowek.ImiePodatnika.tekst();
    f.dataRemanentuPoczatkowego = rok.naglowek.DataRemanentuPoczatkowego.tekst();
    f.remanentPoczatkowy = K::NaPoczatku(rok.naglowek.RemanentPoczatkowy);
    for (int i = 1; i <= 12; ++i) {
        const MiesiacKsiegi& r = rok.miesiac(i);
        // Has to run before this month's amounts are added: for m = 3 the sums then hold January
        // and February. For m = 1 they are still at their starting value.
        if (i == m) f.przed = f.zakupy + f.koszty;
        f.zakupy += K::NaPoczatku(r.Zakupy);
        f.koszty += K::NaPoczatku(r.Wydatki);
        f.przychod += K::NaPoczatku(r.Przychod);
        const K remanent = K::NaPoczatku(r.RemanentKM);
        // A month without a positive stock leaves the earlier one in force. With 500 in January
        // and 0 in February, a February print takes 500 and names January as its month.
        if (remanent.dodatnia()) {
            f.remanentKoncowy = remanent;
            f.miesiacRemanentu = i;
        }
        // Tested after the adding, so that the printed month is already in the running sums when
        // the loop ends.
        if (LiczbaNaPoczatku(r.NrMiesiaca, Przecinek::JakKropka) == m) {
            f.zakupyMiesiaca = K::NaPoczatku(r.Zakupy);
            f.kosztyMiesiaca = K::NaPoczatku(r.Wydatki);
            break;
        }
    }
    return f;
}

QString Kw(K k) { return FormatKwoty13(k.zl()); }
// A month as a number with a blank before and after its digits.
QString Mies(int m) { return u' ' + QString::number(m) + u' '; }
QString Nazwa(int m) { return DoLewej(NazwaMiesiaca(m), 11); }
}  // namespace

bool DrukujRozliczenieMiesieczne(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno, bool firmaRoku) {
    Dialogs& d = uslugi.dialogs;
    const QString tytul = QStringLiteral("Drukowanie podsumowania miesiaca ");
    const std::optional<OkresWydruku> o = OkresZOkna(okno, d, tytul);
    if (!o) return false;
    const int M = o->miesiac;
    int krok = 1;
    // Declared outside the try so that the handler can cancel a job that was already begun.
    std::unique_ptr<Printer> p;
    try {
        // [1] the year file of the printed year
        const FiguryRozliczenia f = Figury(CzytajKsiegeRoczna(PlikKsiegiRocznej(KatalogFirmy(stan), o->rrrr)), M);
        // [2] the form
        krok = 2;
        const std::optional<QString> odp = d.Zapytaj(
            QStringLiteral("Wydruk podsumowania N=narastajaco,R=Remanentami,Cancel=Rezygnacja"), tytul, QStringLiteral("N"));
        // Cancel and an empty answer both end here, before a print job exists, so nothing has to
        // be undone.
        if (!odp || odp->isEmpty()) return false;
        // Lets "n" and "r" count as the capital letters compared below.
        const QString forma = odp->toUpper();
        // [3] the header
        krok = 3;
        // The job is opened once the year file has been read and the form chosen; a failure before
        // this point leaves `p` null.
        p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        if (!p) return false;
        const QString m = QStringLiteral(" ");
        const WlasnaFirma& w = stan.wlasna;
        p->Czcionka(QStringLiteral("Courier New"), 12);
        p->Linia(QString());
        p->Linia(QString());
        p->Linia(m + u' ' + (firmaRoku ? f.nazwa : w.NazwaFirmy) + u' ' + f.nazwisko + u' ' + f.imie + QStringLiteral(" Nip ") + w.NipFirmy);
        p->Linia(QStringLiteral(" Rozliczenie miesieczne przychodow i rozchodow  za miesiąc ") + NazwaMiesiaca(M) + u' ' +
                 o->rrrr + QStringLiteral("r."));
        p->Linia(QString());
        p->Linia(QString(20, u' ') + (forma == u"N" ? QStringLiteral(" Narastajaco ") : QStringLiteral("Remanentami")));
        for (int i = 0; i < 3; ++i) p->Linia(QString());
        // [4] the body
        krok = 4;
        if (forma == u"R") {
            // Stock still on hand at the end is not a cost of the period. Opening 1000, purchases
            // 5000, costs 300 and closing 1200 give A = 5100; with revenue of 8000 the income is
            // 2900.
            const K A = f.remanentPoczatkowy + f.zakupy + f.koszty - f.remanentKoncowy;
            // The closing stock is named by the last day of the month it was taken from.
            const int mr = f.miesiacRemanentu > 0 ? f.miesiacRemanentu : M;
            // Going to the first of the next month and one day back gives the right length of any
            // month: for February 2024, 1 March less a day is 29-02-2024.
            const QDate koniec = QDate(LiczbaCalkowita(o->rrrr).value_or(0), mr, 1).addMonths(1).addDays(-1);
            p->Linia(QStringLiteral("      Koszty"));
            p->Linia(QStringLiteral("       Remanent Poczatkowy +  na ") + f.dataRemanentuPoczatkowego + QStringLiteral("  ") +
                     Kw(f.remanentPoczatkowy));
            p->Linia(QStringLiteral("       Zakupy towarow         za ") + Mies(M) + QStringLiteral(" mies.  ") + Kw(f.zakupy));
            p->Linia(QStringLiteral("       Koszty zakupu          za ") + Mies(M) + QStringLiteral(" mies.  ") + Kw(f.koszty));
            p->Linia(QStringLiteral("       Remanent koncowy    -  na ") + koniec.toString(QStringLiteral("dd-MM-yyyy")) +
                     QStringLiteral("  ") + Kw(f.remanentKoncowy));
            p->Linia(QString(7, u' ') + QString(62, u'='));
            p->Linia(QStringLiteral("    A. Razem koszty zakupow   za ") + Nazwa(M) + u' ' + Kw(A));
            p->Linia(QString());
            p->Linia(QStringLiteral("    B. Przychody"));
            p->Linia(QStringLiteral("       Przychody ze sprzedazy za ") + Mies(M) + QStringLiteral(" mies.  ") + Kw(f.przychod));
            p->Linia(QString());
            p->Linia(QStringLiteral("    C. Dochod"));
            p->Linia(QStringLiteral("       Dochod B-A             za ") + Mies(M) + QStringLiteral(" mies.  ") + Kw(f.przychod - A));
            p->Linia(QString(30, u' ') + QString(39, u'='));
            p->Linia(QString());
            p->Linia(QString());
        } else if (forma == u"N") {
            // Earlier months come as one sum and the printed month as two, without any stock. 4000
            // before, 900 of purchases and 100 of costs give A = 5000. The revenue below is
            // cumulative too, so both sides of B-A run from January.
            const K A = f.przed + f.zakupyMiesiaca + f.kosztyMiesiaca;
            p->Linia(QStringLiteral("    A. Koszty"));
            p->Linia(QStringLiteral("       Koszty                 za ") + Nazwa(M - 1) + u' ' + Kw(f.przed));
            p->Linia(QStringLiteral("       Zakupy towarow         za ") + Nazwa(M) + u' ' + Kw(f.zakupyMiesiaca));
            p->Linia(QStringLiteral("       Koszty zakupu          za ") + Nazwa(M) + u' ' + Kw(f.kosztyMiesiaca));
            p->Linia(QString(7, u' ') + QString(55, u'='));
            p->Linia(QStringLiteral("       Razem koszty zakupow   za ") + Nazwa(M) + u' ' + Kw(A));
            p->Linia(QString());
            p->Linia(QStringLiteral("    B. Przychody"));
            p->Linia(QStringLiteral("       Przychody ze sprzedazy za ") + Mies(M) + QStringLiteral("  mies. ") + Kw(f.przychod));
            p->Linia(QString());
            p->Linia(QStringLiteral("    C. Dochod"));
            p->Linia(QStringLiteral("       Dochod B-A             za ") + Mies(M) + QStringLiteral("  mies. ") + Kw(f.przychod - A));
            p->Linia(QString(30, u' ') + QString(32, u'='));
            p->Linia(QString());
        }
        // [5] the closing line
        krok = 5;
        p->Linia(QString());
        p->Linia(QString());
        LiniaSporzadzil(*p, stan, m);
        p->Koniec();
        d.Komunikat(QStringLiteral(" Rozliczenie wykonane"), Przyciski::OK, Ikona::Informacja, QStringLiteral("Rozliczenie "));
        // Reaching the end is not enough for true: the result is what the printer reports about
        // the job after it was closed.
        return p->Przyjety();
    } catch (const Blad& b) {
        // `p` is null when the error came from reading the year file or from the question.
        if (p) p->Anuluj();
        WzorBledu w;
        w.przedrostek = QStringLiteral("Bład ");
        w.wLinii = QStringLiteral(" w lini ");
        w.ikona = Ikona::Krytyczna;
        PokazBlad(d, b, krok, w);
        return false;
    }
}
