/*
 * Builds the PIT-5 pages as lists of lines with a type size for each and sends them to the
 * printer, one job per page. There are three printouts: the three sheets of the form, the monthly
 * advance and the annual settlement, the last two on plain paper. The form and the advance read
 * the tax settings first and compute their numbers once, and all their pages take them from that
 * result; the settlement works from the texts already in the window. The shared printing routine
 * at the centre also serves the PIT-4 pages. Each printout returns a copy of the window with a
 * done flag and leaves the window it was given unchanged.
 */
#include "core/taxes/wydruk_pit5.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"

#include <memory>

namespace {

// A line of the page built from fields at their columns (counted from 1).
class LiniaKolumn {
public:
    // Fills with blanks up to the column, then appends. After a field of 20 at column 8 the line
    // is 27 long, so a field at column 30 gets 30 - 1 - 27 = 2 blanks. A line that already reaches
    // the column gets none: the text follows directly and nothing is overwritten, so calls must go
    // from left to right.
    LiniaKolumn& od(int kolumna, const QString& tekst) {
        if (t_.size() < kolumna - 1) t_ += QString(kolumna - 1 - t_.size(), u' ');
        t_ += tekst;
        return *this;
    }
    // A box's text padded with blanks or cut to `szerokosc`.
    LiniaKolumn& pole(int kolumna, const QString& tekst, int szerokosc) {
        return od(kolumna, tekst.left(szerokosc).leftJustified(szerokosc, u' '));
    }
    operator QString() const { return t_; }  // NOLINT: a built line is a text

private:
    QString t_;
};

using Strona = StronaFormularza;

QString Rozstrzel(QString t) { return RozstrzelTekst(t); }
QString Pole(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
// Used only for printing: a base or tax below 0 appears as 0 on paper, while the computed numbers
// keep their sign.
double Nieujemna(double v) { return v < 0 ? 0 : v; }

// A loss: its amount when above 0, otherwise a hyphen where the amount's last digit stands.
QString PoleStraty(double strata) {
    return strata > 0 ? FormatKwoty10(strata) : QString(11, u' ') + QStringLiteral("- ");
}

// The text of a rate fraction as the number text shows it (0,19).
QString Stawka(double r) { return TekstLiczby(r); }

// Fixes what the PIT-5 pages share, the title and type that is not bold. `krok` is the number
// shown in the error message, and `dalsze` are pages to be measured along with this one but not
// printed by this call.
bool Drukuj(const StronaWydrukuPIT5& strona, bool formularz, Uslugi& uslugi, int krok,
            std::span<const StronaWydrukuPIT5> dalsze = {}) {
    return DrukujStroneFormularza(strona, formularz, false, uslugi, krok, QStringLiteral("Pit5"), dalsze);
}

// Turns a failed read of the settings into a message and an empty result. Callers must stop on it
// before computing, as the rates come from here.
std::optional<UstawieniaPIT5> Ustawienia(AppState& stan, Dialogs& dialogs) {
    try {
        return CzytajUstawieniaPIT5(stan);
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral("Nie odnaleziono zapisu danych podatkowych wprowadź ręcznie i Zapisz dane"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wprowadzenie daanych"));
        return std::nullopt;
    }
}

// Without an excess in the computation the box keeps its old text. Callers run this only after a
// page was accepted, so a failed printout leaves the box alone.
void Nadwyzka(OknoPIT5& o, const LiczbyDrukuPIT5& l) {
    if (l.l.saNadwyzka) o.lbKwotaNadwyzki = TekstLiczby(l.l.nadwyzka);
}

// Sheet 1 prints this row twice from the same totals, so both places on the form always agree.
void WierszDochodow(Strona& s, const LiczbyDrukuPIT5& l) {
    s.linia(LiniaKolumn()
                .od(28, FormatKwoty10(l.P))
                .od(41, FormatKwoty10(l.K))
                .od(54, FormatKwoty10(l.DR))
                .od(66, PoleStraty(l.SR)));
}

// Steps 16 to 20 of sheet 3 for one firm.
void FirmaArkusza3(Strona& s, const QString& nip, const QString& regon, const QString& nazwa, const QString& miejsce,
                   double u, double P, double K, double D, double S, double rozmiarOdstepu) {
    s.linia(LiniaKolumn().pole(15, nip, 20).pole(49, regon, 20));
    s.puste(12);
    s.linia(LiniaKolumn().pole(7, nazwa, 36).pole(45, miejsce, 35));
    s.puste(rozmiarOdstepu);
    // The share is held as a fraction and printed as a percentage: 0.5 is shown as 50.
    s.linia(LiniaKolumn()
                .od(8, FormatKwoty10(u * 100))
                .od(23, FormatKwoty10(P))
                .od(37, FormatKwoty10(K))
                .od(52, FormatKwoty10(D))
                .od(64, PoleStraty(S)));
}

const QString kRegulaFirmy = QStringLiteral("  ") + QString(64, u'=');
const QString kRegulaTabeli = QStringLiteral("        |=====|==========|==========|==========|==========|");

// The label brings the row's left bars with it. A firm without a loss gets a hyphen in a cell of
// ten characters; the totals row sets `strataZawsze` and shows its loss as an amount even when it
// is 0.
QString WierszTabeli(const char* etykieta, double P, double K, double D, double S, bool strataZawsze) {
    QString t = QString::fromUtf8(etykieta) + FormatKwoty10(P) + u'|' + FormatKwoty10(K) + u'|' + FormatKwoty10(D);
    t += S > 0 || strataZawsze ? u'|' + FormatKwoty10(S) : QStringLiteral("|        - ");
    return t + u'|';
}

}  // namespace

// Prints one page as one job and returns true only if the printer accepted it; every other way out
// has already shown its message, so callers need not add one. With `formularz` set, this page and
// the pages in `dalsze` are measured before the first line goes out.
bool DrukujStroneFormularza(const StronaWydrukuPIT5& strona, bool formularz, bool pogrubiona, Uslugi& uslugi,
                            int krok, const QString& tytul, std::span<const StronaWydrukuPIT5> dalsze) {
    const QString czcionka = QStringLiteral("Courier New");
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    // Stays at this value when the factory is empty or gives no printer; a job that was not
    // accepted replaces it below.
    int numer = NumerBledu::BladDrukarkiNiedostepna;
    if (p) {
        if (formularz) {
            p->NaFormularzu();
            // Gives the first number on a page that would run past the edge, or an empty text if
            // all of them fit. Each line is measured in its own type size and weight, the same
            // ones the printing loop uses; if the two differed, the check would say nothing about
            // the paper.
            const auto pozaFormularzem = [&](const StronaWydrukuPIT5& s) {
                for (const LiniaWydrukuPIT5& l : s)
                    if (QString n = LiczbaPozaKrawedzia(*p, 0, l.tekst, czcionka, l.rozmiar, pogrubiona); !n.isEmpty())
                        return n;
                return QString();
            };
            QString liczba = pozaFormularzem(strona);
            // Stops at the first page that has such a number. Measuring the later pages now keeps
            // a multi-page form from being found too wide after its first sheet is already
            // printed.
            for (std::size_t i = 0; liczba.isEmpty() && i < dalsze.size(); ++i) liczba = pozaFormularzem(dalsze[i]);
            if (!liczba.isEmpty()) {
                // No line has been sent yet, so the job is dropped with nothing of the page in it.
                p->Anuluj();
                PokazLiczbePozaFormularzem(uslugi.dialogs, liczba, tytul);
                return false;
            }
        }
        for (const LiniaWydrukuPIT5& l : strona) {
            // The type is set for every line, blank ones too, because the size of a blank line is
            // what gives it its height.
            p->Czcionka(czcionka, l.rozmiar, pogrubiona);
            p->Linia(l.tekst);
        }
        p->Koniec();
        if (p->Przyjety()) return true;
        // Plain-paper pages were not measured beforehand, so for them a cut number is learned of
        // only here. It gets its own message naming the number; any other refusal falls through to
        // the general printer error.
        if (const QString liczba = p->UcietaLiczba(); !liczba.isEmpty()) {
            PokazLiczbePozaFormularzem(uslugi.dialogs, liczba, tytul);
            return false;
        }
        numer = NumerBledu::BladDrukarki;
    }
    uslugi.dialogs.Komunikat(QStringLiteral(" Błąd nr %1 w linii %2 ").arg(numer).arg(krok) + OpisBledu(numer) +
                                 QStringLiteral("\nWydruk nie został wykonany ! "),
                             Przyciski::OK, Ikona::Krytyczna, tytul);
    return false;
}

// The taxpayer's details come from the window's boxes as they stand, the income figures from the
// computation. Columns and blank line sizes are matched to the form, so a new line here must be
// paid for by taking the same height out of the blanks around it.
StronaWydrukuPIT5 Arkusz1PIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l) {
    Strona s;
    s.puste(12, 3);
    s.linia(LiniaKolumn().od(6, Rozstrzel(o.txtNip)));
    s.puste(12, 4);
    s.puste(6);
    s.linia(LiniaKolumn().od(25, Rozstrzel(o.txtMM) + QStringLiteral("   ") + Rozstrzel(o.txtROK)));
    s.puste(10, 2);
    s.puste(12, 8);
    s.linia(LiniaKolumn().od(37, o.txtUrzad));
    s.puste(12, 4);
    s.linia(LiniaKolumn().od(8, o.txtNazwisko));
    s.puste(12);
    // A field with another one after it on the line has a fixed width, so a long first name is cut
    // at 30 characters, ending in column 37, and cannot push the birth date away from column 60.
    s.linia(LiniaKolumn().pole(8, o.txtImie, 30).od(60, o.txtDataUrodzenia));
    s.puste(12, 2);
    s.puste(5);
    s.linia(LiniaKolumn().pole(8, o.txtKraj, 20).pole(30, o.txtWojewodztwo, 20).pole(56, o.txtPowiat, 15));
    s.puste(12);
    // The widths leave gaps of 2, 4 and 1 blanks between these four fields (they end in columns
    // 27, 59 and 71), so widening one by more than its gap moves the fields to its right.
    s.linia(LiniaKolumn()
                .pole(8, o.txtGmina, 20)
                .pole(30, o.txtUlica, 30)
                .pole(64, o.txtNrDomu, 8)
                .pole(73, o.txtNrLokalu, 5));
    s.puste(10);
    s.linia(LiniaKolumn().pole(8, o.txtMiejscowosc, 20).pole(39, o.txtKODpocztowy, 6).pole(51, o.txtPoczta, 15));
    s.puste(12);
    s.puste(13, 4);
    WierszDochodow(s, l);
    s.puste(12, 3);
    WierszDochodow(s, l);
    s.puste(12, 6);
    s.linia(LiniaKolumn().od(67, FormatKwoty9(l.DR)));
    return s.s_;
}

// The contributions are printed from the window's box, the other amounts from the computation,
// with the two bases and the tax never below 0.
StronaWydrukuPIT5 Arkusz2PIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l) {
    Strona s;
    s.puste(6);
    s.puste(12, 6);
    s.linia(LiniaKolumn().od(67, FormatKwoty9(o.txtSkladkiZUS)));
    s.puste(12, 24);
    s.linia(LiniaKolumn().od(67, FormatKwoty9(Nieujemna(l.B0))));
    s.puste(12, 8);
    s.linia(LiniaKolumn().od(67, FormatKwoty9(Nieujemna(l.B))));
    s.puste(8);
    s.puste(12, 3);
    s.linia(LiniaKolumn().od(67, FormatKwoty9(Nieujemna(l.T))));
    s.puste(12, 3);
    // No health contribution leaves the place on the form empty instead of printing a zero; the
    // blank line stands in for the row.
    if (l.NFZ > 0)
        s.linia(LiniaKolumn().od(67, FormatKwoty9(l.NFZ)));
    else
        s.puste(12);
    s.puste(12, 8);
    return s.s_;
}

StronaWydrukuPIT5 Arkusz3PIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l) {
    Strona s;
    const auto kwota = [&](double v) { s.linia(LiniaKolumn().od(68, FormatKwoty9(v))); };
    // For boxes that stay empty unless there is something to pay: 0 or less gives a blank line in
    // place of the amount, so the steps down the sheet go on from there.
    const auto kwotaDodatnia = [&](double v) {
        if (v > 0)
            kwota(v);
        else
            s.puste(12);
    };
    s.puste(12, 5);
    kwota(l.TN);
    s.puste(12);
    kwota(l.W);
    s.puste(10);
    kwota(l.Z);
    s.puste(10);
    kwotaDodatnia(l.ZN);
    s.puste(12, 11);
    s.puste(9, 2);
    kwotaDodatnia(l.ZN);
    s.puste(12, 3);
    kwota(l.Z);
    s.puste(12, 2);
    s.puste(6, 4);
    const LiczbyPIT5& z = l.l;
    FirmaArkusza3(s, o.txtNIPF1, o.txtRegonF1, o.txtNazwaF1, o.txtMiejsceDz1, z.u1, z.P1, z.K1, z.D1, z.S1, 12);
    s.puste(6);
    // A second firm is printed only when its revenue is above 0, whatever its name boxes hold. The
    // advance page uses the same test, while the annual settlement goes by the firm's name.
    if (z.P2 > 0)
        FirmaArkusza3(s, o.txtNIPF2, o.txtRegonF2, o.txtNazwaF2, o.txtMiejsceDz2, z.u2, z.P2, z.K2, z.D2, z.S2, 6);
    else
        s.puste(12);
    return s.s_;
}

// The same computed numbers as on the form, laid out for reading on plain paper. Nothing has to
// meet a printed box here, so the blank lines only separate the parts and rows for the second firm
// can come and go freely.
StronaWydrukuPIT5 StronaZaliczkiPIT5(const OknoPIT5& o, const LiczbyDrukuPIT5& l, const UstawieniaPIT5& u,
                                     const AppState& stan) {
    const LiczbyPIT5& z = l.l;
    Strona s;
    s.puste(12, 2);
    s.linia(QStringLiteral("   ") + o.txtNazwisko + QStringLiteral("  ") + o.txtImie + QStringLiteral("  ") +
            o.txtDataUrodzenia + QStringLiteral("  NIP= ") + stan.wlasna.NipFirmy);
    s.puste(12);
    s.linia(QStringLiteral("    Zaliczka miesięczna na podatek dochodowy za miesiąc ") + Rozstrzel(o.txtMM) + u'-' +
            Rozstrzel(o.txtROK));
    s.linia(QStringLiteral("   ") + QString(63, u'='));
    s.linia(QStringLiteral("    Urząd Skarbowy ") + o.txtUrzad);
    s.linia(kRegulaFirmy);
    s.linia(QStringLiteral("  Fr I.  ") + Pole(o.txtNazwaF1, 36) + QStringLiteral("  ") + Pole(o.txtMiejsceDz1, 35));
    s.linia(QStringLiteral("    Nip Firmy 1 ") + Pole(o.txtNIPF1, 10) + QStringLiteral(" Regon 1 ") + Pole(o.txtRegonF1, 10) +
            QStringLiteral(" Udział 1=") + FormatKwoty7(z.u1 * 100) + u'%');
    s.linia(kRegulaFirmy);
    if (z.P2 > 0) {
        s.linia(QStringLiteral("  Fr II. ") + Pole(o.txtNazwaF2, 36) + QStringLiteral("  ") + Pole(o.txtMiejsceDz2, 35));
        s.linia(QStringLiteral("    Nip Firmy 2 ") + Pole(o.txtNIPF2, 10) + QStringLiteral(" Regon 2 ") +
                Pole(o.txtRegonF2, 10) + QStringLiteral(" Udział 2=") + FormatKwoty7(z.u2 * 100) + u'%');
        s.linia(kRegulaFirmy);
    }
    s.puste(12);
    s.linia(kRegulaTabeli);
    s.linia(QStringLiteral("        |NrFir|Przychód  | Koszty   | Dochód   | Strata   |"));
    s.linia(kRegulaTabeli);
    s.linia(WierszTabeli("        |Fr I |", z.P1, z.K1, z.D1, z.S1, false));
    if (z.P2 > 0) {
        s.linia(QStringLiteral("        |-----|--------- |----------|----------|----------|"));
        s.linia(WierszTabeli("        |Fr II|", z.P2, z.K2, z.D2, z.S2, false));
    }
    s.linia(kRegulaTabeli);
    s.linia(QStringLiteral("        |Razem|PrzychódRa| KosztyRa | DochódRa | StrataRa |"));
    s.linia(kRegulaTabeli);
    s.linia(WierszTabeli("        |Razem|", l.P, l.K, l.DR, l.SR, true));
    s.linia(kRegulaTabeli);
    s.puste(12);
    if (o.Option1)
        s.linia(QStringLiteral("   Sposób obliczenia podatku = liniowy") + Stawka(u.r3) + QStringLiteral(" %"));
    else
        s.linia(QStringLiteral(" Sposób obliczenia podatku = zasady ogólne") + Stawka(u.r1) + QStringLiteral(" %"));
    // Takes the amount already formatted, because the contributions come as text from a box and
    // the rest as numbers.
    const auto kwota = [&](const char* etykieta, const QString& f) { s.linia(QString::fromUtf8(etykieta) + f); };
    kwota("         Skladki ZUS                = ", FormatKwoty9(o.txtSkladkiZUS));
    kwota("         Podstawa Podatku           = ", FormatKwoty9(Nieujemna(l.B)));
    kwota("         Podatek                    = ", FormatKwoty9(Nieujemna(l.T)));
    kwota("         Składki zdrowotne          = ", FormatKwoty9(l.NFZ));
    kwota("         Podatek po odliczeniach    = ", FormatKwoty9(l.TN));
    kwota("         Suma zaliczek należnych    = ", FormatKwoty9(l.ZN));
    kwota("         Zaliczka miesięczna        = ", FormatKwoty9(l.Z));
    kwota("         Suma Zaliczek zapłaconych  = ", FormatKwoty9(l.W));
    kwota("         Kwota do zapłaty w miesiącu= ", FormatKwoty9(l.Z) + QStringLiteral(" zł"));
    s.puste(12, 2);
    s.linia(QStringLiteral("        Sporządził: ") + Pole(stan.parametry.WystawiajacyImie, 12) + u' ' +
            stan.parametry.WystawiajacyNazwisko + QStringLiteral("   podpis .................."));
    return s.s_;
}

// Written almost wholly from the window's texts, so the settlement must have been computed there
// before printing. Only the two revenue totals, the tax due and the rounding of the final amount
// are worked out here.
StronaWydrukuPIT5 StronaRozliczeniaRocznegoPIT5(const OknoPIT5& o, const AppState& stan) {
    Strona s;
    const QString regulaKresek = QStringLiteral("      ") + QString(55, u'-');
    const QString regulaRownosci = QStringLiteral("      ") + QString(55, u'=');
    const QString regulaPodatku = QStringLiteral("         ") + QString(55, u'=');
    const auto kwota = [&](const char* etykieta, const QString& pole) {
        s.linia(QString::fromUtf8(etykieta) + FormatKwoty11(pole));
    };
    const auto kwotaLiczby = [&](const char* etykieta, double v) {
        s.linia(QString::fromUtf8(etykieta) + FormatKwoty11(v));
    };
    s.puste(12, 2);
    s.linia(QStringLiteral("     ") + o.txtNazwisko + QStringLiteral("  ") + o.txtImie + QStringLiteral("  ") +
            o.txtDataUrodzenia + QStringLiteral("  NIP= ") + stan.wlasna.NipFirmy);
    s.puste(12);
    s.linia(QStringLiteral("    Rozliczenie roczne podatku dochodowy za rok ") + o.txtROK + QStringLiteral(" remanentami "));
    s.linia(QStringLiteral("   ") + QString(63, u'='));
    s.linia(QStringLiteral("    Urząd Skarbowy ") + o.txtUrzad);
    s.linia(QStringLiteral("   ") + QString(63, u'='));
    s.linia(QStringLiteral("    Rozliczenie roczne podatku dochodowy za rok z firmy "));
    s.linia(QStringLiteral("   1. ") + o.txtNazwaF1 + QStringLiteral(" NIP = ") + o.txtNIPF1);
    s.linia(QStringLiteral("      Udział ") + o.txtUdzial1 + QStringLiteral(" %"));
    // Decided by the name box alone and used twice, for the heading and for block A2 to E2, so the
    // two always appear together.
    const bool firma2 = !o.txtNazwaF2.isEmpty();
    if (firma2) {
        s.linia(QStringLiteral("   2. ") + o.txtNazwaF2 + QStringLiteral(" NIP = ") + o.txtNIPF2);
        s.linia(QStringLiteral("      Udział ") + o.txtUdzial2 + QStringLiteral(" %"));
    }
    s.puste(12);
    s.linia((o.Option1 ? QStringLiteral("     Sposób obliczenia podatku = liniowy ")
                       : QStringLiteral("     Sposób obliczenia podatku = zasady ogólne ")) +
            o.LBProcentPod + QStringLiteral(" %"));
    s.puste(12, 2);
    kwota("      A1. Przychody 1                = ", o.txtPrzychody1);
    kwota("      B1. Różnica remanentów 1    +  = ", o.lbRoznicaRemanentow1);
    s.linia(regulaKresek);
    // C1 has no box of its own to copy, so it is added up from the two texts printed above it, a
    // comma being read as the decimal point: 1000,50 and 200,25 give 1200,75.
    kwotaLiczby("      C1. Razem przychód 1           + ",
                LiczbaNaPoczatku(o.txtPrzychody1, Przecinek::JakKropka) + LiczbaNaPoczatku(o.lbRoznicaRemanentow1, Przecinek::JakKropka));
    s.linia(regulaKresek);
    kwota("      D1. Koszty 1                   - ", o.lbKoszty1);
    kwota("      E1. Dochód remanentowy 1(C1-D1)= ", o.lbDochodRemanentowy1);
    s.linia(regulaRownosci);
    s.linia(QStringLiteral("   "));
    if (firma2) {
        kwota("      A2. Przychody 2                = ", o.lbPrzychod2);
        kwota("      B2. Różnica remanentów 2    +  = ", o.lbRoznicaRemanentow2);
        s.linia(regulaKresek);
        kwotaLiczby("      C2. Razem przychód 2           + ",
                    LiczbaNaPoczatku(o.lbPrzychod2, Przecinek::JakKropka) + LiczbaNaPoczatku(o.lbRoznicaRemanentow2, Przecinek::JakKropka));
        s.linia(regulaKresek);
        kwota("      D2. Koszty 2                   - ", o.lbKoszty2);
        kwota("      E2. Dochód remanentowy 2(C2-D2)= ", o.lbDochodRemanentowy2);
        s.linia(regulaKresek);
    }
    s.linia(regulaRownosci);
    kwota("      F. Dochód remanentowy (E1+E2)  = ", o.lbDochodRemanentowy);
    kwota("         Składki ZUS                 = ", o.txtSkladkiZUS);
    kwota("         Podstawa podatku            = ", o.lbPodstawa);
    s.linia(QStringLiteral("         Podatek               ") + o.LBProcentPod + QStringLiteral("% = ") +
            FormatKwoty11(o.lbWaroscPodatku));
    s.linia(QStringLiteral("         ") + QString(55, u'-'));
    kwota("         Składki zdrowotne           = ", o.txtSkladkiNFZ);
    // The tax due in whole złoty, as the settlement counts it.
    double N = LiczbaNaPoczatku(o.lbWaroscPodatku, Przecinek::JakKropka) - LiczbaNaPoczatku(o.txtSkladkiNFZ, Przecinek::JakKropka);
    ZaokraglijDoZlotych(&N);
    kwotaLiczby("         Podatek nalezny             = ", N);
    kwota("         Suma zaliczek zapłaconych   = ", o.LBZaliczkiMRazem);
    s.linia(regulaPodatku);
    // Rounded before its sign is tested, so the label agrees with the printed number: an amount
    // that rounds to 0 counts as a refund, not as a payment.
    double R = LiczbaNaPoczatku(o.lbPodatekRoczny, Przecinek::JakKropka);
    ZaokraglijDoZlotych(&R);
    s.linia((R > 0 ? QStringLiteral("         Kwota do zapłaty za rok     = ")
                   : QStringLiteral("         Kwota do zwrotu  za rok     = ")) +
            FormatKwoty11(R) + QStringLiteral(" zł"));
    s.linia(regulaPodatku);
    s.puste(12, 2);
    s.linia(QStringLiteral("        Sporządził: ") + Pole(stan.parametry.WystawiajacyImie, 12) + u' ' +
            stan.parametry.WystawiajacyNazwisko + QStringLiteral("   podpis .................."));
    return s.s_;
}

// The order matters: printer question, settings, computation, then the margin, so a No or missing
// settings leave the shared print state untouched. After that each sheet needs the previous one to
// be accepted and a confirmed change of paper.
WynikPIT5 DrukujPIT5(const OknoPIT5& o, AppState& stan, Uslugi& uslugi) {
    WynikPIT5 wynik{o, false};
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    const auto u = Ustawienia(stan, uslugi.dialogs);
    if (!u) return wynik;
    const LiczbyDrukuPIT5 l = ObliczPit5DoWydruku(o, *u);
    stan.druk.MarginesWydruku.clear();
    // The three sheets are measured before the first is printed.
    const StronaWydrukuPIT5 arkusze[] = {Arkusz1PIT5(o, l), Arkusz2PIT5(o, l), Arkusz3PIT5(o, l)};
    // The other two sheets go along only to be measured, so a number too wide for sheet 3 stops
    // the printout before sheet 1 uses any paper.
    if (!Drukuj(arkusze[0], true, uslugi, 1, std::span(arkusze).subspan(1))) return wynik;
    Nadwyzka(wynik.okno, l);
    // Sheet 1 is on paper from here on. Stopping at a later question or sheet still returns the
    // window as done, with the excess filled in.
    wynik.wykonano = true;
    // Only an explicit No stops the printout; any other answer counts as the sheet having been
    // changed.
    const auto kartka = [&](const QString& pytanie) {
        return uslugi.dialogs.Komunikat(pytanie, Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Sprawdź Kartkę")) !=
               Odpowiedz::Nie;
    };
    if (!kartka(QStringLiteral("Czy zmieniłes na 2 stronę Pit5!"))) return wynik;
    if (!Drukuj(arkusze[1], true, uslugi, 2)) return wynik;
    if (!kartka(QStringLiteral("Czy zmieniłes na 3 stronę Pit5!"))) return wynik;
    Drukuj(arkusze[2], true, uslugi, 3);
    return wynik;
}

// Follows the same steps as the form, but with a single page of plain paper: nothing is measured
// beforehand, and done means that the whole printout was accepted.
WynikPIT5 DrukujZaliczkePIT5(const OknoPIT5& o, AppState& stan, Uslugi& uslugi) {
    WynikPIT5 wynik{o, false};
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    const auto u = Ustawienia(stan, uslugi.dialogs);
    if (!u) return wynik;
    const LiczbyDrukuPIT5 l = ObliczPit5DoWydruku(o, *u);
    stan.druk.MarginesWydruku.clear();
    if (!Drukuj(StronaZaliczkiPIT5(o, l, *u, stan), false, uslugi, 1)) return wynik;
    Nadwyzka(wynik.okno, l);
    wynik.wykonano = true;
    return wynik;
}

// Reads no tax settings, as the page needs only the window and the owner's data. The window comes
// back unchanged, with the flag telling whether the page was accepted.
WynikPIT5 DrukujRozliczenieRocznePIT5(const OknoPIT5& o, AppState& stan, Uslugi& uslugi) {
    WynikPIT5 wynik{o, false};
    stan.druk.MarginesWydruku.clear();
    wynik.wykonano = Drukuj(StronaRozliczeniaRocznegoPIT5(o, stan), false, uslugi, 1);
    return wynik;
}
