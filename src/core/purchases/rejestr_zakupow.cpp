/*
 * Builds the list of purchase invoices of a month or a year, deletes an invoice together with its
 * effect on stock, and prints the list. The build takes the invoice numbers from the year's
 * counter, reads the file of each number and turns it into a row plus three sums. A row carries
 * its file name, year, month and number, and the deletion depends on these to find the file and to
 * step the counter back. The printout uses only the built list and keeps its page number in the
 * shared application state.
 */
#include "core/purchases/rejestr_zakupow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_w_folderze.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/purchases/edytor_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "core/records/towar.h"


namespace {
namespace K = KolumnaZestawieniaZakupow;

// The text is compared exactly; only lines that pass here change the stock when their invoice is
// deleted.
bool Towarowa(const PozycjaFakturyZakupu& l) { return l.KwalifikacjaKosztow.tekst() == u"Towar"; }

// A list of n rows: the file of number n of a month.
QString NazwaPliku(const QString& rr, int miesiac, int numer) {
    // For March 2024 the name starts with Fz2403, followed by the number's text; without the zero
    // in front of the month the name would not match the stored one.
    return QStringLiteral("Fz") + rr + QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')) +
           NumerDokumentuTekst(numer) + QStringLiteral(".dat");
}

Sciezka PlikFaktury(const AppState& stan, const QString& plik) {
    return ZnajdzSciezke(KatalogFirmy(stan), QString(QStringLiteral("Faktury\\") + plik));
}

// Net and gross are taken as stored in the lines, while the VAT is worked out here, so gross need
// not equal net plus VAT to the grosz. An amount that is no number throws, which ends the whole
// build.
SumyFakturyZestawienia Sumy(const PlikFakturyZakupu& f) {
    SumyFakturyZestawienia s;
    for (const PozycjaFakturyZakupu& l : f.pozycje) {
        const double netto = LiczbaZPozycji(l.WartoscNetto);
        s.netto.dodaj(netto);
        // The tax is rounded line by line before it is added: 10.03 at 23% gives 2.3069, added as
        // 2.31. A rate without a leading number adds 0.
        s.vat.dodaj(ZaokraglijKwote(LiczbaNaPoczatku(l.StawkaVat.tekst().trimmed(), Przecinek::JakKropka) * netto / 100));
        s.brutto.dodaj(LiczbaZPozycji(l.WartoscBrutto));
    }
    return s;
}

QString Tekst(const SumaKwot& s) { return TekstLiczby(s.wartosc()); }

// The row of an invoice read whole.
WierszRejestruZakupow Wiersz(const PlikFakturyZakupu& f, const SumyFakturyZestawienia& s, BudowaRejestru budowa) {
    const NaglowekFakturyZakupu& h = f.naglowek;
    // Numer, plik, numer, miesiac and rr are not known here; the build fills them in afterwards.
    WierszRejestruZakupow w;
    auto& k = w.kolumny;
    k[K::Nazwa] = h.NazwaKontrahenta.tekst();
    k[K::Miejscowosc] = h.Miejscowosc.tekst();
    k[K::NrFaktury] = h.NumerFaktury.tekst();
    k[K::DataZakupu] = h.DataZakupu.tekst();
    // The item holds more than the due date, which is its first 10 characters.
    k[K::DataPlatnosci] = h.TerminIWplyw.tekst().left(10);
    k[K::Netto] = Tekst(s.netto);
    k[K::Vat] = Tekst(s.vat);
    // Only the load shows the gross with two fixed decimals; the filtered builds use the plain
    // number text, as for net and VAT.
    k[K::Brutto] = budowa == BudowaRejestru::Wczytanie ? FormatujLiczbe(s.brutto.wartosc(), u"#######0.00")
                                                       : Tekst(s.brutto);
    // The short name comes from the last line, and from the header only when there are no lines;
    // the test for an empty list must come first because back() needs an element.
    k[K::Skrot] = f.pozycje.empty() ? h.SkrotKontrahenta.tekst() : f.pozycje.back().Kontrahent.tekst();
    k[K::RodzajKontrahenta] = h.RodzajKontrahenta.tekst();
    k[K::Typ] = h.OpisDokumentu.tekst().left(3);
    k[K::Konto] = h.KontoKontrahenta.tekst();
    k[K::Rozliczenie] = h.StatusZaplaty.tekst();
    return w;
}

// The row of a number whose file is missing, as the load shows it.
WierszRejestruZakupow WierszBraku() {
    WierszRejestruZakupow w;
    auto& k = w.kolumny;
    k[K::Nazwa] = QStringLiteral("Brak faktury o tym numerze");
    k[K::Netto] = k[K::Vat] = QStringLiteral("0");
    k[K::Brutto] = FormatujLiczbe(0.0, u"#######0.00");
    k[K::Typ] = QString(3, u' ');
    k[K::Konto] = k[K::Rozliczenie] = QString(23, u' ');
    // The mark keeps this row from counting as an invoice in the totals, from matching the
    // searched number and from being deleted.
    w.brak = true;
    return w;
}

// The load takes every invoice. The other builds look for the filter anywhere in the header's
// short name, ignoring case, and the yearly one in the full name too; an empty filter matches
// everything, since any text contains it.
bool Wybrana(BudowaRejestru budowa, const NaglowekFakturyZakupu& h, const QString& filtr) {
    if (budowa == BudowaRejestru::Wczytanie) return true;
    const QString f = filtr.toUpper();
    if (h.SkrotKontrahenta.tekst().toUpper().contains(f)) return true;
    return budowa == BudowaRejestru::Roczne && h.NazwaKontrahenta.tekst().toUpper().contains(f);
}

// The purchase counter of the year, made when missing; the load says so first.
TabelaNumeracji LicznikRoku(const AppState& stan, const OkresRejestru& okres, BudowaRejestru budowa, Dialogs& d) {
    // Month 1 serves only to find the table, which is later asked for whichever month the build
    // needs.
    const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, RodzajNumeru::FakturaZakupu, okres.rr(), 1);
    if (!m.tabela.istniejePlik() && budowa == BudowaRejestru::Wczytanie)
        d.Komunikat(QStringLiteral("Błąd licznika faktur "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Błąd licznika"));
    return OtworzTabeleNumeracji(m, stan);
}

// An invoice file that is missing gives nothing; one whose header is not whole (an empty file) is left out
// too. A file cut inside a line, or one whose amounts are no numbers, stops the build (error 62 or 13).
enum class Odczyt { Brak, Pusty, Jest };
// `f` is filled only when the result is Jest; for the other two it keeps what the caller put in.
Odczyt CzytajFakture(OdczytPlikuWFolderze plik, PlikFakturyZakupu& f) {
    if (!plik.plik.jestPlikiem) return Odczyt::Brak;
    OdczytFakturyZakupu o = CzytajFaktureZakupu(std::move(plik.bajtyPliku()));
    if (o.urwany && o.faktura.pozycje.empty()) return Odczyt::Pusty;
    if (o.urwany) BladUrwanegoPliku(plik.plik.sciezka);
    f = std::move(o.faktura);
    return Odczyt::Jest;
}

}  // namespace

// The last two digits with a leading zero, so 2005 gives "05"; the invoice file names are built
// from this text.
QString OkresRejestru::rr() const { return QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0')); }
QString OkresRejestru::mm() const { return QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')); }

std::optional<int> RokZPola(const QString& rok) { return LiczbaZCyfr(rok.trimmed(), 4, 4); }

// Both boxes must be readable and the month must lie in 1 to 12; otherwise there is no period at
// all, not a partly filled one.
std::optional<OkresRejestru> OkresZPol(const QString& rok, const QString& miesiac) {
    const std::optional<int> r = RokZPola(rok), n = LiczbaZCyfr(miesiac.trimmed(), 1, 2);
    if (!r || !n || *n < 1 || *n > 12) return std::nullopt;
    return OkresRejestru{*r, *n};
}

void OdmowaOkresu(Dialogs& d) {
    d.Komunikat(QStringLiteral("Popraw miesiąc (1 - 12) i rok (RRRR) zestawienia !"), Przyciski::OK, Ikona::Krytyczna,
                QStringLiteral(" Popraw !"));
}

// Walks the numbers 1 to the counter's last one for each month. Every exit returns a list: a
// finished one has its totals, one stopped by an error has przerwane set, and one ended early at
// the searched invoice has neither.
RejestrZakupow ZbudujRejestrZakupow(AppState& stan, const OkresRejestru& okres, BudowaRejestru budowa,
                                    const QString& filtr, Dialogs& d) {
    RejestrZakupow r;
    r.okres = okres;
    r.roczne = budowa == BudowaRejestru::Roczne;
    SumaKwot netto, vat, brutto;
    QString plik;
    // The searched number is compared without the first character of WybranaFakturaZakupu, and
    // only by the load.
    const QString szukany = budowa == BudowaRejestru::Wczytanie && !stan.dokument.WybranaFakturaZakupu.isEmpty()
                                ? stan.dokument.WybranaFakturaZakupu.mid(1)
                                : QString();
    try {
        // Opened inside the try, so a failing counter is reported like a failing invoice; `plik`
        // is still empty then.
        const TabelaNumeracji tabela = LicznikRoku(stan, okres, budowa, d);
        // Each file read as its whole path under the firm folder resolves, the folder that holds them found once.
        const FolderPlikow faktury(KatalogFirmy(stan), u"Faktury");
        const int od = r.roczne ? 1 : okres.miesiac, doMiesiaca = r.roczne ? 12 : okres.miesiac;
        for (int m = od; m <= doMiesiaca; ++m) {
            const int ile = tabela.miesiac(m).koncowy();
            for (int n = 1; n <= ile; ++n) {
                plik = NazwaPliku(okres.rr(), m, n);
                // A fresh invoice for every number, so nothing from the previous file can slip
                // into this row.
                PlikFakturyZakupu f;
                const Odczyt o = CzytajFakture(faktury.czytaj(plik), f);
                WierszRejestruZakupow w;
                if (o == Odczyt::Pusty) continue;
                if (o == Odczyt::Brak) {
                    // A gap in the numbering is shown as a row only by the load; the filtered
                    // builds pass over it.
                    if (budowa != BudowaRejestru::Wczytanie) continue;
                    w = WierszBraku();
                } else {
                    // Runs before the filter, so it gets each invoice that was read, including
                    // those the filter then drops.
                    PrzekazDostawce(stan, f);
                    if (!Wybrana(budowa, f.naglowek, filtr)) continue;
                    const SumyFakturyZestawienia s = Sumy(f);
                    w = Wiersz(f, s, budowa);
                    // The totals grow by whole grosze, so they equal the exact sum of the
                    // invoices' own sums.
                    netto.dodajGrosze(s.netto.grosze());
                    vat.dodajGrosze(s.vat.grosze());
                    brutto.dodajGrosze(s.brutto.grosze());
                }
                w.kolumny[K::Numer] = NumerDokumentuTekst(n);
                w.plik = plik;
                w.numer = n;
                w.miesiac = m;
                w.rr = okres.rr();
                r.wiersze.push_back(std::move(w));
                // Only the first match is kept. Unless a purchase invoice is the open document,
                // the list ends at that row at once, without totals and without touching the grid
                // state.
                if (!szukany.isEmpty() && !r.znaleziona && !r.wiersze.back().brak &&
                    f.naglowek.NumerFaktury.tekst() == szukany) {
                    r.znaleziona = plik;
                    if (stan.tryby.OtwartyDokument != StanDokumentu::sdFakturaZakupu) return r;
                }
            }
        }
    } catch (const Blad& b) {
        // `plik` still names the file being read when the error came; the rows collected before it
        // stay in the result, but the totals stay empty.
        d.Komunikat(QStringLiteral("Zestawienie przerwane - nie można odczytać zbioru ") + plik + QStringLiteral(" (") +
                        OpisBledu(b.numer()) + QStringLiteral(")"),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Błąd zbioru faktury"));
        r.przerwane = true;
        return r;
    }
    // When the list holds no real invoice, net and gross stay empty texts, while VAT is written
    // all the same.
    const bool sa = std::any_of(r.wiersze.begin(), r.wiersze.end(), [](const auto& w) { return !w.brak; });
    r.netto = sa ? Tekst(netto) : QString();
    r.brutto = sa ? Tekst(brutto) : QString();
    r.vat = Tekst(vat);
    if (!r.wiersze.empty()) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
    return r;
}

// ---- the deletion

bool UsunFaktureZakupu(AppState& stan, const WierszRejestruZakupow& w, Dialogs& d,
                       const ZapisWieluPlikow::PunktKroku& punkt) {
    // Takes the goods of the invoice off the stock, removes its file and steps the counter back if
    // possible. The three changes are entered in one ZapisWieluPlikow, and zatwierdz() comes after
    // the last of them. True only after that call.
    const QString numer = w.kolumny[K::Numer];
    if (d.Komunikat(QStringLiteral("Czy chcesz usunąć fakture nr ") + numer, Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Usuwanie faktury zakupu !")) == Odpowiedz::Anuluj)
        return false;
    // A row that stands for a missing invoice, or has no file name, gets an empty path and ends in
    // the message below.
    const Sciezka plik = w.plik.isEmpty() || w.brak ? Sciezka() : PlikFaktury(stan, w.plik);
    if (plik.pusta() || !plik.istniejePlik()) {
        d.Komunikat(QStringLiteral(" Nie znaleziono już tej faktury !"));
        return false;
    }
    const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    // Both are declared outside the try because they are read after it: `krok` tells the error
    // message which stage failed, `cofniety` selects the last message.
    int krok = 2;
    bool cofniety = false;
    try {
        if (PlikZajety(towaryPlik.pelna(), d)) return false;
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        const BlokadaZapisu& bf = zapis.wez(plik, 2);
        const OdczytFakturyZakupu odczyt = CzytajFaktureZakupu(bf.czytaj());
        // A file cut short stops the deletion even when no line could be read, since the
        // quantities of the lost lines could not be taken off the stock.
        if (odczyt.urwany) BladUrwanegoPliku(plik);
        const std::vector<PozycjaFakturyZakupu>& linie = odczyt.faktura.pozycje;

        krok = 4;
        // The goods file is taken for writing only when the invoice has at least one goods line;
        // an invoice of costs alone leaves it out.
        if (std::any_of(linie.begin(), linie.end(), Towarowa)) {
            const BlokadaZapisu& bt = zapis.wez(towaryPlik, 4);
            const TowaryWZapisie towary = TowaryWZapisie::CzytajJesliJest(bt);
            TowaryWZapisie::Zmiany zmiany;
            for (std::size_t i = 0; i < linie.size(); ++i) {
                const PozycjaFakturyZakupu& l = linie[i];
                if (!Towarowa(l)) continue;
                const std::optional<std::size_t> t = TowarLinii(towary, l, PorzadkowaTowaru(linie, i));
                // An item not found in the goods file does not stop the deletion: the user is told
                // to correct it by hand and the remaining lines go on.
                if (!t) {
                    d.Komunikat(QStringLiteral("ZWROT TOWARU ") + l.Nazwa.tekst() +
                                    QStringLiteral(" nie zrealizowany musisz zmienić ręcznie !"),
                                Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Brak odpowiednika w Bazie ! "));
                    continue;
                }
                // The changed record is kept per item and read from the goods file only the first
                // time, so several lines of one item add up: a stock of 10 with lines of 3 and 2
                // goes to 7 and then to 5. Reading it again would give 8.
                std::optional<Towar>& r = zmiany[*t];
                if (!r) r = towary.rekord(*t);
                const double ilosc = LiczbaZPozycji(r->Ilosc) - LiczbaZPozycji(l.Ilosc);
                r->Ilosc = Item::Tekst(FormatujLiczbe(ZaokraglijKwote(ilosc), u"####0.00"));
            }
            if (!zmiany.empty()) zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), towary.zapisz(zmiany));
        }
        krok = 5;
        zapis.usun(plik);
        krok = 6;
        // Done after the file's removal is entered, with the row's own year, month and number; the
        // result tells whether the counter was lowered.
        cofniety = CofnijNumer(zapis, stan, RodzajNumeru::FakturaZakupu, w.rr, w.miesiac, w.numer, 6);
        zapis.zatwierdz();
    } catch (const Blad& b) {
        PokazBlad(d, b, krok,
                  {.przedrostek = QStringLiteral(" Faktura nie usunięta - błąd nr "),
                   .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik,
                   .ikona = Ikona::Krytyczna,
                   .tytul = QStringLiteral(" Popraw !")});
        return false;
    }
    // The messages wait until zatwierdz() has returned, so success is not announced for a deletion
    // that failed.
    d.Komunikat(QStringLiteral(" Usunięto fakture - towary wyłączono z  Bazy !!"));
    if (cofniety) d.Komunikat(QStringLiteral(" Ostatnia faktura - licznik faktur pomniejszony !!"));
    return true;
}

// ---- the printout

namespace {
// Right-aligned cell that keeps the end of a long text: the invoice number FV/2024/00123 at width
// 10 prints as 2024/00123.
QString Prawo(const QString& t, int n) { return (QString(n, u' ') + t).right(n); }
QString Lewo(const QString& t, int n) { return (t + QString(n, u' ')).left(n); }
// The three line patterns share the widths 4, 10, 10, 25, 10, 8 and 11, which the row and total
// lines below must keep; the first cell is a space and the three-character row number.
const QString kRegula = QStringLiteral("|====|==========|==========|=========================|==========|========|===========|");
const QString kTytuly = QStringLiteral("|L.P.|NR Faktury|DataFaktur|Nazwa Kontrahena         |wart.netto|wart.VAT|wart.brutto|");
const QString kKreski = QStringLiteral("|----|----------|----------|-------------------------|----------|--------|-----------|");
}  // namespace

// Prints the list as it was built, gap rows included, and computes no sums of its own. Rows get a
// running number, which is not the invoice's number in its month.
bool DrukujRejestrZakupow(AppState& stan, const RejestrZakupow& r, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
    Printer& p = *wydruk;
    const QString& m = stan.druk.MarginesWydruku;
    const QString rok = QString::number(r.okres.rok);
    p.Linia(QString());
    p.Czcionka(QStringLiteral("Courier New"), 10, false, false);
    p.Linia(QString());
    p.Linia(m + QStringLiteral("    Zestawienie faktur zakupu ") +
            (r.roczne ? QStringLiteral(" za rok ") + rok + QStringLiteral("  dla firmy ") + stan.firma.SkrotFirmy
                      : QStringLiteral(" za miesiąc ") + r.okres.mm() + u'-' + rok + QStringLiteral("  dla firmy") +
                            stan.firma.SkrotFirmy));
    p.Linia(m + QStringLiteral("    -----------------------------------------------   "));
    p.Linia(QString());
    // Reads the page number at the moment of the call, so NumerStrony has to be set before the
    // first call and raised before each later one.
    auto strona = [&] {
        p.Linia(m + QString(63, u' ') + QStringLiteral("Strona = ") + u' ' + QString::number(stan.druk.NumerStrony) + u' ');
    };
    auto glowa = [&] {
        p.Linia(m + kRegula);
        p.Linia(m + kTytuly);
        p.Linia(m + kRegula);
    };
    stan.druk.NumerStrony = 1;
    strona();
    glowa();
    int lp = 0;
    for (const WierszRejestruZakupow& w : r.wiersze) {
        ++lp;
        p.Linia(m + QStringLiteral("| ") + FormatLiczby3(lp) + u'|' + Prawo(w[K::NrFaktury], 10) + u'|' +
                Lewo(w[K::DataZakupu], 10) + u'|' + Lewo(w[K::Nazwa], 25) + u'|' + Prawo(w[K::Netto], 10) + u'|' +
                Prawo(w[K::Vat], 8) + u'|' + Prawo(w[K::Brutto], 11) + u'|');
        p.Linia(m + kKreski);
        // After every 30th row the page is closed under its old number, and only then are the
        // number raised and the headings repeated. A list of exactly 30 rows therefore puts its
        // totals on a second page, under a heading without rows.
        if (lp % 30 == 0) {
            p.Linia(m + kRegula);
            p.Linia(m + QStringLiteral(" Koniec strony ") + u' ' + QString::number(stan.druk.NumerStrony) + u' ');
            ++stan.druk.NumerStrony;
            p.NowaStrona();
            strona();
            glowa();
        }
    }
    p.Linia(m + kRegula);
    // The first cell spans the row number and the invoice number (4 + 1 + 10 = 15 characters), so
    // the sums fall under their columns; an empty total prints as blanks of the same width.
    p.Linia(m + QStringLiteral("|  Razem        |          |                         |") + Prawo(r.netto, 10) + u'|' +
            Prawo(r.vat, 8) + u'|' + Prawo(r.brutto, 11) + u'|');
    p.Linia(m + kRegula);
    p.Linia(QString());
    p.Linia(QString());
    p.Linia(m + QString(28, u'.'));
    p.Linia(m + QStringLiteral(" sporzadził w ") + stan.data.DataListy);
    p.Koniec();
    return true;
}
