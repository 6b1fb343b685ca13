/*
 * Builds the register of purchase invoices and their payments for a year, and turns chosen rows
 * into cash settlements or a printed transfer. A scan goes through the invoice files month by
 * month, values each one and fills rows, sums and a second list by a table of view rules. Clicks
 * on rows then fill a basket of one supplier's invoices, which is either written back into the
 * files as paid or carried into the transfer fields, printed and logged. Reading invoices or
 * suppliers also overwrites stan.kontrahent, which is shared state. Dates are compared as
 * yyyy-mm-dd text, whose order is the calendar's.
 */
#include "core/purchases/platnosci.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_w_folderze.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/kontrahent.h"
#include "core/records/rejestr_przelewow.h"

#include <QDate>
#include <algorithm>

namespace K = KolumnaRejestru;

namespace {

// ---- the differences of the rebuilds, as data

enum class Miesiace { OdPoprzedniego, Wszystkie, Jeden };
// NaWierszu alters only the displayed row, after the sums have taken the real figures.
// PrzedWyborem zeroes the debt before the unpaid filter, so such invoices drop out of that view
// and its sums. Brak ignores the date.
enum class Rozliczenie { NaWierszu, PrzedWyborem, Brak };  // the cut-over date of 2018-11-10
// NumerFaktury shows the invoice's number within its month. The other two share one running
// counter, which goes up only when a row is written.
enum class Numer { Skanowane, Wypisane, NumerFaktury };     // what column 0 counts
// DoTrzynastej marks a row as overdue only when nothing was paid, up to the DoWplaty column.
// DoJedenastej marks it whatever was paid, up to the Wplata column.
enum class Kolory { DoTrzynastej, DoJedenastej };            // the overdue colour
enum class DrugaLista { DoPrzelewu, Historia, HistoriaMiesiaca };

// One view's answers to every point where the views differ. WczytajRejestrPlatnosci reads these
// fields and does not test the view itself, so a changed view needs a changed table row, not a new
// branch.
struct ZasadyWidoku {
    Miesiace miesiace;
    bool tylkoNieSplacone;
    Rozliczenie rozliczenie;
    bool vatRazPoOstatniej;  // the invoice's VAT rounded once after its last line, not after each line
    Numer numer;
    Kolory kolory;
    DrugaLista drugaLista;
    bool rokPracy;           // txtRokFr := the working year
    bool label22Wszystkie;
    bool miesiacFr;          // cmbMiesiacFr := the month before the working date
};

// The table is indexed by the enum's numeric value, so its rows must stay in the order of the
// WidokRejestru values.
const ZasadyWidoku& Zasady(WidokRejestru w) {
    static const ZasadyWidoku zasady[] = {
        // the load
        {Miesiace::OdPoprzedniego, false, Rozliczenie::NaWierszu, false, Numer::Skanowane, Kolory::DoTrzynastej,
         DrugaLista::DoPrzelewu, true, true, true},
        // "&Tylko nie spłacone"
        {Miesiace::Wszystkie, true, Rozliczenie::PrzedWyborem, false, Numer::Wypisane, Kolory::DoTrzynastej,
         DrugaLista::DoPrzelewu, false, false, false},
        // "&Wszystkie"
        {Miesiace::Wszystkie, false, Rozliczenie::Brak, true, Numer::Skanowane, Kolory::DoJedenastej, DrugaLista::Historia,
         true, true, false},
        // "&Pokaż tylko miesiąc "
        {Miesiace::Jeden, false, Rozliczenie::Brak, true, Numer::NumerFaktury, Kolory::DoJedenastej,
         DrugaLista::HistoriaMiesiaca, false, false, false},
    };
    return zasady[static_cast<int>(w)];
}

const QString kRozliczenie = QStringLiteral("2018-11-10");
const QString kBrakFaktury = QStringLiteral("Brak faktury o tym numerze");

// "dd-mm-yyyy" to "yyyy-mm-dd" by its characters; an empty text gives "--".
QString DataOdwrocona(const QString& t) { return t.mid(6, 4) + u'-' + t.mid(3, 2) + u'-' + t.mid(0, 2); }
// Takes the year from the end of the text, not from position 6; for ten characters the result is
// the same, "05-11-2018" giving "2018-11-05".
QString DataZakupuOdwrocona(const QString& t) { return t.right(4) + u'-' + t.mid(3, 2) + u'-' + t.mid(0, 2); }


// What one invoice file gives.
struct Faktura {
    // These are single precision, so the net and gross totals are rounded to a float at each line
    // added, while the VAT is kept in double. Changing a type can change the last shown digit of
    // large amounts.
    float netto = 0, brutto = 0, wplata = 0, doWplaty = 0;
    double vat = 0;
    QString rodzaj, dataWplaty, dataZakupu, termin, numerFaktury, skrot, nazwa, miejscowosc;
};


// The register values of one invoice file; error 53 when it is missing, 13 naming it when a line value is
// no number, 62 when the file ends inside a record.
Faktura CzytajFakture(AppState& stan, OdczytPlikuWFolderze& odczyt, bool vatRaz) {
    const Sciezka& plik = odczyt.plik.sciezka;
    // The bytes are handed over with std::move, so a caller must treat odczyt as used up after
    // this call.
    const OdczytFakturyZakupu o = CzytajFaktureZakupu(std::move(odczyt.bajtyPliku()));
    if (o.urwany) BladUrwanegoPliku(plik);
    const NaglowekFakturyZakupu& n = o.faktura.naglowek;
    // The header's supplier goes into the shared state before the lines are valued, so it stays
    // there even when a line value throws.
    PrzekazanieKontrahenta& k = stan.kontrahent;
    k.NazwaKontrahenta = n.NazwaKontrahenta;
    k.NazwaKontrahentaCd = n.NazwaKontrahentaCd;
    k.NipKontrahenta = n.Nip;
    k.KodPocztaKontrahenta = n.KodPoczta;
    k.MiejscowoscKontrahenta = n.Miejscowosc;
    k.UlicaKontrahenta = n.Ulica;
    k.NumerDomuKontrahenta = n.NrDomu;
    k.NumerLokaluKontrahenta = n.NrLokalu;
    k.SkrotKontrahenta = n.SkrotKontrahenta;
    k.RodzajKontrahenta = n.RodzajKontrahenta;

    Faktura f;
    // The short name passes on from the line being valued: the last line's, or the line a value stopped at.
    const PozycjaFakturyZakupu* linia = nullptr;
    try {
        for (const PozycjaFakturyZakupu& l : o.faktura.pozycje) {
            linia = &l;
            const double netto = LiczbaRegionalna(l.WartoscNetto.tekst());
            f.netto += static_cast<float>(netto);
            // A rate code ("np", "zw") reads as 0.
            const float stawka = static_cast<float>(LiczbaNaPoczatku(QStringView(l.StawkaVat.tekst()).trimmed(), Przecinek::JakKropka));
            // VAT is worked out from the line's net amount and rounded per line in both modes: at
            // 23 percent, a net of 10,55 gives 2,4265 before rounding.
            const double vatLinii = ZaokraglijKwote(stawka * netto / 100);
            // The flag decides only whether the running total is rounded again after each addition
            // or once after the loop. The line's own VAT is already rounded here.
            f.vat = vatRaz ? f.vat + vatLinii : ZaokraglijKwote(f.vat + vatLinii);
            f.brutto += static_cast<float>(LiczbaRegionalna(l.WartoscBrutto.tekst()));
        }
    } catch (const Blad& b) {
        if (linia) k.SkrotKontrahenta = linia->Kontrahent;
        // The number and description are kept and the file's path is added, so the error box can
        // name the invoice at fault.
        throw Blad(b.numer(), b.opis(), plik.pelna());
    }
    if (linia) k.SkrotKontrahenta = linia->Kontrahent;
    if (vatRaz) f.vat = ZaokraglijKwote(f.vat);

    const QString status = n.StatusZaplaty;
    const QString sposob = n.SposobPlatnosci;
    // A recorded payment is exactly 22 characters: two for the kind, ten for the amount, ten for
    // the date. "G 125,5     05-11-2018" gives the kind "G ", the amount 125.5 and the date
    // "05-11-2018". With any other length the kind comes from the payment method and the paid
    // amount stays 0.
    if (status.size() == 22) {
        f.rodzaj = status.left(2);
        f.wplata = static_cast<float>(LiczbaNaPoczatku(QStringView(status.mid(2, 10)).trimmed(), Przecinek::JakKropka));
        f.dataWplaty = status.mid(12, 10);
    } else {
        f.rodzaj = sposob.left(1);
    }
    // A cash purchase counts as paid in full on the purchase date. This runs after the status was
    // read and replaces the amount and date taken from it.
    if (sposob.left(1).toUpper() == u"G") {
        f.wplata = f.brutto;
        f.dataWplaty = n.DataZakupu;
    }
    f.doWplaty = f.brutto - f.wplata;
    // Less than a grosz left counts as nothing, and so does an overpayment: 100 gross with 120
    // paid gives -20, shown as 0. The unpaid filter relies on this being an exact 0.
    if (f.doWplaty < 0.01F) f.doWplaty = 0;
    f.dataZakupu = DataZakupuOdwrocona(n.DataZakupu);
    // Only the first ten characters of the field are the due date.
    f.termin = DataOdwrocona(n.TerminIWplyw.tekst().left(10));
    f.numerFaktury = n.NumerFaktury;
    // By now this is the supplier of the last line, or the header's when the invoice has no lines.
    f.skrot = k.SkrotKontrahenta;
    f.nazwa = n.NazwaKontrahenta;
    f.miejscowosc = n.Miejscowosc;
    return f;
}

// Running totals of the rows shown. The flag cos tells "no rows" from "rows that add up to zero":
// without rows the texts are empty, except the VAT, which is written as a number in both cases.
struct Sumy {
    SumaKwot netto, brutto, wplaty, zadluzenie;
    double vat = 0;
    bool cos = false;
    void dodaj(float n, double v, float b, float w, float z) {
        netto.dodaj(n);
        brutto.dodaj(b);
        vat += v;
        wplaty.dodaj(w);
        zadluzenie.dodaj(z);
        cos = true;
    }
    SumyRejestru teksty() const {
        const auto t = [&](const SumaKwot& s) { return cos ? TekstLiczby(s.wartosc()) : QString(); };
        return {t(netto), TekstLiczbyPojedynczej(ZaokraglijKwote(vat)), t(brutto), t(wplaty), t(zadluzenie)};
    }
};

// Both end columns are included.
void Koloruj(WierszRejestru& w, int od, int doKolumny, KolorKomorki kolor) {
    for (int i = od; i <= doKolumny; ++i) w.kolor[static_cast<std::size_t>(i)] = kolor;
}

// A year of four digits.
std::optional<int> Rok(const QString& t) {
    if (t.size() != 4) return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    return LiczbaCalkowita(t).value_or(0);
}

std::optional<int> Miesiac(const QString& t) {
    const std::optional<int> m = LiczbaCalkowita(t);
    if (!m || *m < 1 || *m > 12) return std::nullopt;
    return m;
}

bool SprawdzRok(const QString& rokFr, Dialogs& dialogs) {
    if (Rok(rokFr)) return true;
    dialogs.Komunikat(QStringLiteral("Rok musi mieć cztery cyfry (RRRR) !"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("Błędny rok"));
    return false;
}

// The one error box style for this code: description and file appended, critical icon.
WzorBledu BladPlatnosci() {
    WzorBledu w;
    w.dopisek = WzorBledu::Dopisek::OpisIPlik;
    w.ikona = Ikona::Krytyczna;
    return w;
}

// A register that cannot be read counts as an empty one, so the history lists come out empty
// without a message.
std::vector<WpisPrzelewu> WpisyRejestru(const AppState& stan) {
    try {
        return CzytajRejestrPrzelewow(CzytajPlikJesliJest(SciezkaRejestruPrzelewow(stan))).wpisy;
    } catch (const Blad&) {
        return {};
    }
}

// The fifth cell stays empty unless the list is to show the supplier's short name.
WierszDrugiejListy WierszHistorii(int numer, const WpisPrzelewu& w, bool zeSkrotem) {
    return {QString::number(numer), w.Data, w.Kwota, w.Opis, zeSkrotem ? w.Skrot.tekst() : QString()};
}

// The history for a filter: every entry that `wybierz` takes, numbered from 1.
template <class Wybor>
std::vector<WierszDrugiejListy> Historia(const AppState& stan, bool zeSkrotem, Wybor wybierz) {
    std::vector<WierszDrugiejListy> wynik;
    for (const WpisPrzelewu& w : WpisyRejestru(stan))
        if (wybierz(w)) wynik.push_back(WierszHistorii(static_cast<int>(wynik.size()) + 1, w, zeSkrotem));
    return wynik;
}

// The scan of the invoice files of one year, month by month, through the numbering service.
template <class NaFakture>
void Skanuj(AppState& stan, int rok, int odMiesiaca, int doMiesiaca, NaFakture naFakture) {
    // The two-digit year used by the numbering tables, with its leading zero: 2018 gives "18",
    // 2005 gives "05".
    const QString yy = QString::number(rok % 100).rightJustified(2, u'0');
    // Each file read as its whole path under the firm folder resolves, the folder that holds them found once.
    const FolderPlikow faktury(KatalogFirmy(stan), u"Faktury");
    for (int m = odMiesiaca; m <= doMiesiaca; ++m) {
        const MiejsceNumeru miejsce = MiejsceNumeruMiesiaca(stan, RodzajNumeru::FakturaZakupu, yy, m);
        const TabelaNumeracji tabela = OtworzTabeleNumeracji(miejsce, stan);
        const int ostatni = tabela.miesiac(m).koncowy();
        // Each number up to the month's last is passed on, even if it has no file; the callback
        // decides what a gap means. The register shows a placeholder row, the list of payments due
        // skips it. An exception from the callback ends the whole scan.
        for (int n = 1; n <= ostatni; ++n) {
            const QString nazwa = NazwaPlikuFakturyZakupu(QDate(rok, m, 1), n);
            OdczytPlikuWFolderze odczyt = faktury.czytaj(nazwa);
            naFakture(n, nazwa, odczyt);
        }
    }
}

}  // namespace

// Brak gives -1, which differs from the 0 of Zaczerniona, so "no colour" cannot be taken for a set
// colour.
int WartoscKoloru(KolorKomorki k) {
    switch (k) {
    case KolorKomorki::Gotowka: return 65280;
    case KolorKomorki::Zalegla: return 12632319;
    case KolorKomorki::Wplata: return 8454016;
    case KolorKomorki::Zaczerniona: return 0;
    case KolorKomorki::Brak: break;
    }
    return -1;
}

// Loads one view of the register. A wrong year or month is reported and returns before any file is
// read, with no rows. If the scan fails, the rows gathered so far are kept and przerwany is set,
// but the sums and the second list are not filled in. Otherwise both are set after the scan, since
// they need the whole range.
RejestrPlatnosci WczytajRejestrPlatnosci(AppState& stan, WidokRejestru widok, const QString& rokFr, const QString& miesiacFr,
                                         Dialogs& dialogs) {
    const ZasadyWidoku& z = Zasady(widok);
    RejestrPlatnosci r;
    const QString& dataListy = stan.data.DataListy;
    const QString dzis = DataOdwrocona(dataListy);
    // The year comes from the end of the working date or from the caller's box, and both go
    // through the same check.
    const QString rokTekst = z.rokPracy ? dataListy.right(4) : rokFr;
    if (z.rokPracy) r.rokFr = rokTekst;
    if (z.miesiacFr) r.miesiacFr = QString::number(LiczbaCalkowita(dataListy.mid(3, 2)).value_or(0) - 1);
    if (!SprawdzRok(rokTekst, dialogs)) return r;
    const int rok = *Rok(rokTekst);

    int od = 1, doM = 12;
    // The scan starts a month before the working date and runs to December. "15-11-2018" starts at
    // 10; "15-01-2019" would give 0, which max raises to 1.
    if (z.miesiace == Miesiace::OdPoprzedniego) od = std::max(1, LiczbaCalkowita(dataListy.mid(3, 2)).value_or(0) - 1);
    if (z.miesiace == Miesiace::Jeden) {
        const std::optional<int> m = Miesiac(miesiacFr);
        if (!m) {
            dialogs.Komunikat(QStringLiteral("Miesiąc musi być liczbą od 1 do 12 !"), Przyciski::OK, Ikona::Krytyczna,
                              QStringLiteral("Błędny miesiąc"));
            return r;
        }
        // od also picks the month of the transfer history further down, so it must stay the chosen
        // month for this view.
        od = doM = *m;
    }
    if (z.label22Wszystkie) r.label22 = QStringLiteral("Wszystkie");

    Sumy sumy;
    std::vector<WierszDrugiejListy> doPrzelewu;
    int numer = 0;
    try {
        Skanuj(stan, rok, od, doM, [&](int n, const QString& nazwa, OdczytPlikuWFolderze& plik) {
            WierszRejestru w;
            w.k[K::Plik] = nazwa;
            Faktura f;
            try {
                f = CzytajFakture(stan, plik, z.vatRazPoOstatniej);
            } catch (const Blad& b) {
                // Only a missing file becomes a placeholder row. Any other error goes on to the
                // outer catch and stops the scan.
                if (b.numer() != NumerBledu::BrakPliku) throw;
                // Without this the shared state would still name the supplier of the invoice read
                // before.
                stan.kontrahent.SkrotKontrahenta.clear();
                w.brakFaktury = true;
            }
            if (w.brakFaktury) {
                // A placeholder has zero amounts, takes a number and stays out of the sums. Its
                // short name is empty, so the filter by supplier removes it.
                ++numer;
                w.k[K::NrKol] = QString::number(z.numer == Numer::NumerFaktury ? n : numer);
                w.k[K::Nazwa] = kBrakFaktury;
                for (int c : {K::Netto, K::Vat, K::Brutto, K::Wplata, K::DoWplaty}) w.k[static_cast<std::size_t>(c)] = QStringLiteral("0");
                r.wiersze.push_back(std::move(w));
                return;
            }
            // Plain text comparison. An empty due date reads as "--", and a hyphen sorts before
            // the digits, so such an invoice falls before the cut-over and before today.
            const bool rozliczona = f.termin < kRozliczenie;
            if (z.rozliczenie == Rozliczenie::PrzedWyborem && rozliczona) f.doWplaty = 0;
            // Comparing with 0 is exact here because CzytajFakture has set remainders under a
            // grosz to 0. A filtered invoice takes no number and adds to no sum.
            if (z.tylkoNieSplacone && f.doWplaty == 0) return;
            // The sums take the real figures before the row is altered below. An invoice of 500
            // due 2018-10-01 with nothing paid adds 0 to the payments and 500 to the debt, while
            // its row in the first view shows "S", 500 paid and 0 to pay.
            sumy.dodaj(f.netto, f.vat, f.brutto, f.wplata, f.doWplaty);
            ++numer;
            // The row alone shows an invoice due before the cut-over as settled.
            QString rodzaj = f.rodzaj;
            float wplata = f.wplata, doWplaty = f.doWplaty;
            if (z.rozliczenie == Rozliczenie::NaWierszu && rozliczona) {
                rodzaj = QStringLiteral("S");
                wplata = f.brutto;
                doWplaty = 0;
            }
            // The cells are filled by position, so this list must keep the order of the column
            // constants.
            w.k = {QString::number(z.numer == Numer::NumerFaktury ? n : numer), f.nazwa, f.miejscowosc, f.skrot, f.numerFaktury,
                   f.dataZakupu, TekstLiczbyPojedynczej(f.netto), TekstLiczbyPojedynczej(static_cast<float>(f.vat)), TekstLiczbyPojedynczej(f.brutto), rodzaj, f.termin, TekstLiczbyPojedynczej(wplata),
                   f.dataWplaty, TekstLiczbyPojedynczej(doWplaty), nazwa};
            if (rodzaj == u"G") {
                Koloruj(w, K::Rodzaj, K::Wplata, KolorKomorki::Gotowka);
            } else if (z.kolory == Kolory::DoTrzynastej) {
                // Uses the displayed payment, so a row shown as settled by the cut-over is not
                // marked overdue. Due today is not overdue either.
                if (wplata == 0 && f.termin < dzis) Koloruj(w, K::Rodzaj, K::DoWplaty, KolorKomorki::Zalegla);
                // Painted after the overdue colour, so the payment cell keeps its own colour
                // inside an overdue row.
                w.kolor[K::Wplata] = KolorKomorki::Wplata;
            } else if (f.termin < dzis) {
                Koloruj(w, K::Rodzaj, K::Wplata, KolorKomorki::Zalegla);
            }
            r.wiersze.push_back(std::move(w));
            // Unlike the overdue test, this takes invoices due today as well. The row has been
            // moved away by now, so the values come from f and the local copies.
            if (z.drugaLista == DrugaLista::DoPrzelewu && f.termin <= dzis)
                doPrzelewu.push_back({QString::number(n), f.termin, TekstLiczbyPojedynczej(wplata), f.numerFaktury, f.skrot});
        });
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, BladPlatnosci());
        r.przerwany = true;
        return r;
    }
    r.sumy = sumy.teksty();
    // The transfers to make were gathered during the scan; the two histories are read from the
    // transfer register only now.
    switch (z.drugaLista) {
    case DrugaLista::DoPrzelewu: r.drugaLista = std::move(doPrzelewu); break;
    case DrugaLista::Historia: r.drugaLista = Historia(stan, false, [](const WpisPrzelewu&) { return true; }); break;
    case DrugaLista::HistoriaMiesiaca:
        r.drugaLista = Historia(stan, false, [&](const WpisPrzelewu& w) { return MiesiacWpisu(w) == od && RokWpisu(w) == rokTekst; });
        break;
    }
    return r;
}

// Rebuilds the list of payments due for all twelve months of the given year without valuing
// invoice lines. Nothing is returned when the year is wrong or the scan fails, which differs from
// an empty list, where no invoice is due.
std::optional<std::vector<WierszDrugiejListy>> DoPrzelewuNaDzis(AppState& stan, const QString& rokFr, Dialogs& dialogs) {
    if (!SprawdzRok(rokFr, dialogs)) return std::nullopt;
    const QString dzis = DataOdwrocona(stan.data.DataListy);
    std::vector<WierszDrugiejListy> wynik;
    try {
        Skanuj(stan, LiczbaCalkowita(rokFr).value_or(0), 1, 12, [&](int n, const QString&, OdczytPlikuWFolderze& plik) {
            if (!plik.plik.jestPlikiem) return;
            const OdczytFakturyZakupu o = CzytajFaktureZakupu(std::move(plik.bajtyPliku()));
            const NaglowekFakturyZakupu& h = o.faktura.naglowek;
            stan.kontrahent.SkrotKontrahenta = h.SkrotKontrahenta;
            // Same rule as in CzytajFakture: the last line's supplier takes the place of the
            // header's.
            if (!o.faktura.pozycje.empty()) stan.kontrahent.SkrotKontrahenta = o.faktura.pozycje.back().Kontrahent;
            const QString termin = DataOdwrocona(h.TerminIWplyw.tekst().left(10));
            if (termin <= dzis)
                wynik.push_back({QString::number(n), termin, TekstLiczbyPojedynczej(static_cast<float>(LiczbaNaPoczatku(QStringView(h.StatusZaplaty.tekst().mid(2, 10)).trimmed(), Przecinek::JakKropka))),
                                 h.NumerFaktury, stan.kontrahent.SkrotKontrahenta});
        });
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, BladPlatnosci());
        return std::nullopt;
    }
    return wynik;
}

std::vector<WierszDrugiejListy> HistoriaPrzelewow(const AppState& stan) {
    return Historia(stan, true, [](const WpisPrzelewu&) { return true; });
}

// Narrows the loaded register to one supplier in place, without reading the invoices again, so the
// removed rows come back only with a new load. An empty word is reported and leaves the register
// as it was. The sums are worked out again from the cell texts, so they follow what the rows
// display.
FiltrKontrahenta TylkoKontrahent(const AppState& stan, RejestrPlatnosci& r, const QString& slowo, Dialogs& dialogs) {
    FiltrKontrahenta f{slowo.toUpper()};
    if (f.slowo.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"));
        return f;
    }
    std::erase_if(r.wiersze, [&](const WierszRejestru& w) { return w.k[K::Skrot].toUpper() != f.slowo; });
    SumaKwot netto, brutto, wplaty, zadluzenie;
    double vat = 0;
    int numer = 0;
    for (WierszRejestru& w : r.wiersze) {
        // The remaining rows are numbered again from 1, whatever numbering the view used.
        w.k[K::NrKol] = QString::number(++numer);
        const double b = LiczbaNaPoczatku(QStringView(w.k[K::Brutto]).trimmed(), Przecinek::JakKropka), wpl = LiczbaNaPoczatku(QStringView(w.k[K::Wplata]).trimmed(), Przecinek::JakKropka);
        netto.dodaj(LiczbaNaPoczatku(QStringView(w.k[K::Netto]).trimmed(), Przecinek::JakKropka));
        vat += LiczbaNaPoczatku(QStringView(w.k[K::Vat]).trimmed(), Przecinek::JakKropka);
        brutto.dodaj(b);
        wplaty.dodaj(wpl);
        // The debt is worked out from the gross and paid cells, not read from the DoWplaty cell,
        // with the same floor as in CzytajFakture: less than a grosz, or an overpayment, counts as
        // 0.
        zadluzenie.dodaj(b - wpl < 0.01 ? 0 : b - wpl);
    }
    const auto t = [&](const SumaKwot& s) { return numer ? TekstLiczby(s.wartosc()) : QString(); };
    r.sumy = SumyRejestru{t(netto), TekstLiczbyPojedynczej(ZaokraglijKwote(vat)), t(brutto), t(wplaty), t(zadluzenie)};
    r.label22 = f.slowo;
    const QString klucz = f.slowo.trimmed();
    // Compares only as many characters as the key has, so padding after a name does not matter; a
    // key "ABC" also takes an entry "ABCD".
    r.drugaLista = Historia(stan, false, [&](const WpisPrzelewu& w) { return w.Skrot.tekst().left(klucz.size()) == klucz; });
    f.wykonany = true;
    return f;
}

// The dates are yyyy-mm-dd text, so text order is date order, and rows with equal dates keep their
// earlier order. Placeholder rows have empty dates and come first. Row numbers travel with their
// rows and are not counted again.
void SortujRejestr(RejestrPlatnosci& r, bool wedlugTerminu) {
    const int kolumna = wedlugTerminu ? K::Termin : K::DataZakupu;
    std::stable_sort(r.wiersze.begin(), r.wiersze.end(), [&](const WierszRejestru& a, const WierszRejestru& b) {
        return a.k[static_cast<std::size_t>(kolumna)] < b.k[static_cast<std::size_t>(kolumna)];
    });
}

// ---- the basket

QString RazemKoszyka(const KoszykPrzelewu& koszyk) {
    // An amount that is no number counts as 0, so one bad cell does not stop the total.
    SumaKwot s;
    for (const WierszKoszyka& w : koszyk) s.dodaj(LiczbaRegionalna(w.kwota, Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0));
    return TekstLiczbyPojedynczej(static_cast<float>(s.wartosc()));
}

// Handles a click on a register row. Every valid row gives back its supplier, but only a click on
// the payment column tries to add the invoice to the basket. A refused click returns without a
// total; a click elsewhere returns the basket's current one.
KlikRejestru KliknijRejestr(AppState& stan, RejestrPlatnosci& rejestr, KoszykPrzelewu& koszyk, int wiersz, int kolumna,
                            PolaPrzelewu& pola, Dialogs& dialogs) {
    KlikRejestru wynik;
    if (wiersz < 0 || wiersz >= static_cast<int>(rejestr.wiersze.size())) return wynik;
    WierszRejestru& w = rejestr.wiersze[static_cast<std::size_t>(wiersz)];
    wynik.slowo = w.k[K::Skrot];
    if (kolumna == K::Wplata) {
        // Compared as text, after trimming and with one decimal sign. WplataGotowka pads the paid
        // cell to ten characters, so "125,5     " must still equal a gross of "125,5".
        const auto porownanie = [](QString t) { t = t.trimmed(); return PrzecinekNaKropke(t); };
        if (porownanie(w.k[K::Wplata]) == porownanie(w.k[K::Brutto])) {
            dialogs.Komunikat(QStringLiteral("Nalezności z tej faktury zostały spłacone w dniu ") + w.k[K::DataWplaty], Przyciski::OK,
                              Ikona::Krytyczna, QStringLiteral(" Zastanów się co robisz !"));
            return wynik;
        }
        // The payee is filled in only while there is no account number, so later clicks do not
        // overwrite it. The header is read before the first field is set, so a failed read leaves
        // the fields alone.
        if (pola.txtNrKonta.isEmpty()) {
            try {
                const NaglowekFakturyZakupu h =
                    CzytajFaktureZakupu(ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Faktury\\") + w.k[K::Plik])).faktura.naglowek;
                pola.txtNazwa = h.NazwaKontrahenta;
                pola.txtImie = h.NazwaKontrahentaCd;
                pola.txtSkrot = h.SkrotKontrahenta;
                pola.txtKODPOCZTOWY = h.KodPoczta;
                pola.txtMiejscowosc = h.Miejscowosc;
                pola.txtUlica = h.Ulica;
                // House and flat are joined by a backslash, 12 and 3 giving "12\3"; without a flat
                // only the house number is used.
                pola.txtNrDomu = h.NrLokalu.pusty() ? h.NrDomu.tekst() : h.NrDomu.tekst() + u'\\' + h.NrLokalu.tekst();
                pola.txtNrKonta = h.KontoKontrahenta;
            } catch (const Blad&) {
                // An invoice that cannot be read leaves the payee to be typed.
            }
        }
        // Comparing with the last entry is enough: each entry passed this test when it was added,
        // so the basket holds one supplier. PobierzKontoKontrahenta relies on that when it looks
        // at the first entry alone.
        if (!koszyk.empty() && koszyk.back().skrot != w.k[K::Skrot]) {
            dialogs.Komunikat(QStringLiteral("Inny kontrahent nie można sumować kwot przelewów "), Przyciski::OK, Ikona::Krytyczna,
                              QStringLiteral("Błąd wyboru"));
            return wynik;
        }
        // The file name identifies the invoice here, since row positions change when the register
        // is sorted or filtered.
        if (std::any_of(koszyk.begin(), koszyk.end(), [&](const WierszKoszyka& k) { return k.plik == w.k[K::Plik]; })) {
            dialogs.Komunikat(QStringLiteral("Ta faktura jest już wybrana do przelewu !"), Przyciski::OK, Ikona::Krytyczna,
                              QStringLiteral("Błąd wyboru"));
            return wynik;
        }
        koszyk.push_back({QString::number(wiersz + 1), w.k[K::Skrot], w.k[K::NrFaktury], w.k[K::DataZakupu], w.k[K::Brutto],
                          w.k[K::Plik]});
        Koloruj(w, K::Rodzaj, K::Plik, KolorKomorki::Zaczerniona);
    }
    wynik.razem = RazemKoszyka(koszyk);
    return wynik;
}

// Marks the basket's invoices as paid in cash, one at a time from the front. An entry leaves the
// basket only after its file is rewritten and its row updated, so after a failure the basket holds
// just the invoices still to be marked and a new call goes on from there.
bool WplataGotowka(AppState& stan, RejestrPlatnosci& rejestr, KoszykPrzelewu& koszyk, Uslugi& uslugi,
                   const PunktPrzepisania& przedZamiana) {
    Dialogs& dialogs = uslugi.dialogs;
    if (koszyk.empty()) {
        dialogs.Komunikat(QStringLiteral("Nie wybrano żadnej faktury - nic nie zaznaczono !"), Przyciski::OK, Ikona::Wykrzyknik);
        return false;
    }
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz zaznaczyc wybrane faktury jako spłacone ?"), Przyciski::TakNie, Ikona::Krytyczna,
                          QStringLiteral(" Jezeli nie to rezygnacja ")) == Odpowiedz::Nie)
        return false;
    // Used only in the closing message; the invoices get the working date from
    // stan.data.DataListy.
    const QString dzis = uslugi.clock.Dzisiaj().toString(QStringLiteral("yyyy-MM-dd"));
    const QString katalog = KatalogFirmy(stan);
    while (!koszyk.empty()) {
        const WierszKoszyka& k = koszyk.front();
        stan.dokument.WybranaFakturaZakupu = k.plik;
        // Padded or cut to exactly ten characters, the width the payment status needs for its
        // amount.
        const QString kwota = (k.kwota + QString(10, u' ')).left(10);
        try {
            SprawdzNazwe(k.plik);
            const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("Faktury\\") + k.plik);
            // The busy test would make a missing file; a missing invoice is reported instead.
            if (!plik.istniejePlik()) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik.pelna());
            if (PlikZajety(plik.pelna(), dialogs)) return false;
            // The invoice is read and rewritten through the same lock object, so the content
            // written back is based on what was read under it.
            BlokadaZapisu blokada(plik);
            OdczytFakturyZakupu o = CzytajFaktureZakupu(blokada.czytaj());
            if (o.urwany) BladUrwanegoPliku(plik);
            // Two characters, ten and a ten-character date make the 22 that CzytajFakture checks
            // for; with another length the payment would not be recognised on the next load.
            o.faktura.naglowek.StatusZaplaty = Item::Tekst(QStringLiteral("G ") + kwota + stan.data.DataListy);
            blokada.przepisz(QStringLiteral("Tymczasowa.dat"), ZapiszFaktureZakupu(o.faktura), przedZamiana);
        } catch (const Blad& b) {
            dialogs.Komunikat(QStringLiteral(" Błąd nr ") + QString::number(b.numer()) + QStringLiteral(" - faktura ") + k.plik +
                                  QStringLiteral(" nie została zaznaczona jako spłacona: ") + b.opis(),
                              Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        // Brings the loaded rows in line with the file without a new scan. If a filter has removed
        // the row, nothing is found and that is fine.
        for (WierszRejestru& w : rejestr.wiersze) {
            if (w.k[K::Plik] != k.plik) continue;
            w.k[K::Rodzaj] = QStringLiteral("G ");
            w.k[K::Wplata] = kwota;
            w.k[K::DataWplaty] = stan.data.DataListy;
            w.k[K::DoWplaty] = QStringLiteral("0");
        }
        // k refers to this first element, so it must not be used after the erase.
        koszyk.erase(koszyk.begin());
    }
    dialogs.Komunikat(QStringLiteral("Zaznaczone faktury - spłacone !"), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" na dzień ") + dzis);
    return true;
}

// ---- the transfer fields

std::optional<QString> PobierzKontoKontrahenta(AppState& stan, const KoszykPrzelewu& koszyk, Dialogs& dialogs) {
    if (koszyk.empty()) return std::nullopt;
    const QString& klucz = koszyk.front().skrot;
    try {
        const OdczytKontrahentow o = CzytajKontrahentow(ZnajdzSciezke(KatalogFirmy(stan), u"kontrah\\kontrah.dta"));
        for (const Kontrahent& k : o.rekordy) {
            stan.kontrahent.SkrotKontrahenta = k.Skrot;
            if (k.Skrot.tekst() == klucz) return k.Rachunek1.tekst();
        }
        // With the file not read to its end, the supplier may be in the rest, so the "not found"
        // message is left out.
        if (!o.caly()) return std::nullopt;
    } catch (const Blad&) {
        return std::nullopt;
    }
    dialogs.Komunikat(QStringLiteral(" Nie znaleziono kontrahenta o tym skrócie nazwy !!- musisz konto wpisać ręcznie najlepiej do "
                                     "kontrahentów w miejscu wprowadzania faktur zakupu !"),
                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Mysisz ustalić dane kontrahenta"));
    return std::nullopt;
}

// wiersz counts from 1, so 0 and numbers past the end change nothing and return nothing. An
// emptied basket gives "0".
std::optional<QString> UsunZKoszyka(KoszykPrzelewu& koszyk, int wiersz) {
    if (wiersz < 1 || wiersz > static_cast<int>(koszyk.size())) return std::nullopt;
    koszyk.erase(koszyk.begin() + (wiersz - 1));
    return koszyk.empty() ? QStringLiteral("0") : RazemKoszyka(koszyk);
}

void PrzeniesDoPrzelewu(const KoszykPrzelewu& koszyk, const QString& razem, PolaPrzelewu& pola) {
    pola.txtKwotaPrzelewu = razem;
    // This opening is 8 characters long, so a longer title already has an invoice in it and needs
    // the joining " i ". Two invoices give "F-ra.nr 12/18 z 2018-11-05 i 15/18 z 2018-11-07". With
    // an empty basket the title field is not touched.
    QString tytul = QStringLiteral("F-ra.nr ");
    for (const WierszKoszyka& w : koszyk) {
        if (tytul.size() > 8) tytul += QStringLiteral(" i ");
        tytul += w.faktura + QStringLiteral(" z ") + w.zDnia;
        pola.txtTytul = tytul;
    }
}

// ---- the transfer order

namespace {
// Always exactly szerokosc characters: shorter text is padded with spaces, longer text is cut.
QString Pole(const QString& t, int szerokosc) { return t.leftJustified(szerokosc, u' ', true); }

// One printed line holding the left and right copy of the form side by side. The font size matters
// for empty lines too, as it sets the height of the gap.
struct LiniaFormularza {
    double rozmiar;
    QString lewa, prawa;  // empty: an empty line
};
}  // namespace

// Prints the transfer order and then logs it. The checks come first, so a refused order prints
// nothing, and the register entry is written only after the printer has accepted the job. If only
// the entry fails, the result is false although the paper has been printed.
bool DrukujPrzelew(AppState& stan, const PolaPrzelewu& p, Uslugi& uslugi) {
    Dialogs& dialogs = uslugi.dialogs;
    if (p.txtKwotaPrzelewu.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Nie wpisana kwota przelewu!!"), Przyciski::OK, Ikona::Informacja, QStringLiteral("Wpisz kwotę !"));
        return false;
    }
    if (!SprawdzDrukarke(dialogs)) {
        dialogs.Komunikat(QStringLiteral("Zrezygnowałeś z drukowania !"), Przyciski::OK, Ikona::Informacja, QStringLiteral("Rezygnacja"));
        return false;
    }
    // A reference, so the default "A" is stored in the shared state and stays for later printing.
    QString& rodzaj = stan.druk.RodzajDrukarki;
    if (rodzaj.isEmpty()) rodzaj = QStringLiteral("A");
    const bool I = rodzaj == u"I", L = rodzaj == u"L";
    const WlasnaFirma& f = stan.wlasna;

    const QString odbiorca1 = Pole(p.txtNazwa.toUpper() + u' ' + p.txtImie.toUpper(), 50);
    const QString odbiorca2 = Pole(p.txtKODPOCZTOWY + QStringLiteral("   ") + p.txtMiejscowosc.toUpper() + QStringLiteral("   ") +
                                       p.txtUlica.toUpper() + QStringLiteral("   ") + p.txtNrDomu,
                                   50);
    const QString konto = Pole(p.txtNrKonta, 52);
    // Always 15 characters, a star and then the amount filled up with stars: "125,50" gives
    // "*125,50********".
    const QString kwota = u'*' + (p.txtKwotaPrzelewu + QString(14, u'*')).left(14);
    const QString kontoPlatnika = Pole(f.AktywneKonto, 52);
    const QString platnik1 = Pole(f.NazwaFirmy.toUpper(), 52);
    const QString platnik2 = Pole(f.NazwiskoWlasciciela, 52);
    const QString adres = Pole(f.KodPocztowyFirmy + u' ' + f.MiejscowoscFirmy.toUpper() + u' ' + f.UlicaFirmy.toUpper() + u' ' +
                                   f.NumerDomuFirmy,
                               50);
    const QString tytul = Pole(p.txtTytul.toUpper(), 52);
    const QString tytulBledu = QStringLiteral("Przelew");
    // The fields cut what passes their width: never a digit of the amount or of an account.
    for (const auto& [pole, szerokosc] : {std::pair{p.txtKwotaPrzelewu, 14}, {p.txtNrKonta, 52}, {f.AktywneKonto, 52}})
        if (const QString liczba = ArkuszWydruku::LiczbaPoCieciu(pole, szerokosc); !liczba.isEmpty()) {
            // Stops before a printer is asked for, so no form comes out with a shortened number.
            PokazLiczbePozaFormularzem(dialogs, liczba, tytulBledu);
            return false;
        }
    // The amount starts two columns further in the left copy than in the right one, which is why a
    // form line keeps two texts.
    const QString kwotaLewa = QString(18, u' ') + u'X' + QString(13, u' ') + kwota;
    const QString kwotaPrawa = QString(16, u' ') + u'X' + QString(13, u' ') + kwota;

    const auto tekst = [](double r, const QString& t) { return LiniaFormularza{r, t, t}; };
    const auto pusta = [](double r) { return LiniaFormularza{r, {}, {}}; };
    // The upper form, in printing order. The empty lines place the fields on the paper, so adding
    // or resizing one shifts everything below it.
    std::vector<LiniaFormularza> linie = {
        tekst(12, odbiorca1), pusta(10), tekst(12, odbiorca2), pusta(9), tekst(12, konto), pusta(I ? 7 : 11),
        {12, kwotaLewa, kwotaPrawa}, pusta(7), pusta(5), tekst(12, kontoPlatnika), pusta(10), tekst(12, platnik1), pusta(9),
        tekst(12, platnik2), pusta(I ? 6 : 9), tekst(12, adres), pusta(I ? 9 : 12), tekst(12, tytul)};
    // Seven empty lines lead from the upper form to the lower one.
    for (int i = 19; i <= 25; ++i) linie.push_back(pusta(12));
    if (!I) linie.push_back(pusta(8));
    // The lower form repeats the same fields with its own gaps, so with the left and right copies
    // each field is printed four times.
    const std::vector<LiniaFormularza> drugi = {
        tekst(12, odbiorca1), pusta(11), tekst(12, odbiorca2), pusta(I ? 10 : 11), tekst(12, konto), pusta(10),
        {12, kwotaLewa, kwotaPrawa}, pusta(4), pusta(5), tekst(12, kontoPlatnika), pusta(I || L ? 8 : 12), tekst(12, platnik1),
        pusta(L ? 8 : 10), tekst(12, platnik2), pusta(L ? 8 : 10), tekst(12, adres), pusta(L ? 8 : 10), tekst(12, tytul)};
    linie.insert(linie.end(), drugi.begin(), drugi.end());
    // The column where the right copy starts. The left text is padded to one less, 62 or 61
    // characters, which is wider than the longest field of 52.
    const int prawa = I ? 63 : 62;

    const auto blad = [&](int numer, int krok) {
        PokazBlad(dialogs, Blad(numer, OpisBledu(numer)), krok, BladPlatnosci());
        return false;
    };
    // No printer factory and a factory that returns no printer end in the same error.
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!wydruk) return blad(NumerBledu::BladDrukarkiNiedostepna, 1);
    Printer& d = *wydruk;
    d.Poziomo(true);
    d.NaFormularzu();
    d.Linia(QString());
    for (const LiniaFormularza& l : linie) {
        d.Czcionka(QStringLiteral("Courier New"), l.rozmiar, false, false);
        d.Linia(l.lewa.isEmpty() && l.prawa.isEmpty() ? QString() : l.lewa.leftJustified(prawa - 1, u' ') + l.prawa);
    }
    d.Koniec();
    // A second check, made on what was actually printed: a number cut on the paper refuses the
    // order before it is logged.
    if (const QString liczba = d.UcietaLiczba(); !liczba.isEmpty()) {
        PokazLiczbePozaFormularzem(dialogs, liczba, tytulBledu);
        return false;
    }
    if (!d.Przyjety()) return blad(NumerBledu::BladDrukarki, 1);
    try {
        // The entry is dated by the clock, not by the working date. Its failure is reported as
        // step 2, a printer failure as step 1.
        DopiszWpisPrzelewu(stan, NowyWpisPrzelewu(uslugi.clock.Dzisiaj(), p.txtSkrot, p.txtKwotaPrzelewu, p.txtTytul));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladPlatnosci());
        return false;
    }
    return true;
}
