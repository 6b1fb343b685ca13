/*
 * Prints the goods invoice as text rows in fixed columns, one print job per sheet. DrukujFakture
 * checks the printer and the exchange rate, works out the number of sheets and builds an Arkusz
 * for each. Arkusz::drukuj writes the sheet from top to bottom: Podsumowanie first groups the
 * lines by rate, then the table and the summary print from those same rows, and the amount to pay
 * comes back from the summary. The sections share the font state and the step number `krok`, so
 * their order matters. Sums are kept in grosze so that rows and totals agree.
 */
#include "core/sales/wydruk_faktury.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"

#include <cmath>

namespace {
namespace K = KolumnaPozycji;

const QString kMargines = QStringLiteral("   ");
// The dashes set the column widths, 3, 35, 14, 3, 10, 9, 10, 4 and 11 characters, which the
// header, the rows and the total in tabela() have to keep.
const QString kLinijka = QStringLiteral(
    "|---|-----------------------------------|--------------|---|----------|---------|----------|----|-----------|");
// The bar stands after 72 blanks; the summary rows are padded to 73 characters to meet it,
// followed by columns of 11, 9 and 13.
const QString kRamkaSum = QString(72, u' ') + QStringLiteral("|===========|=========|=============|");

// One row of the VAT summary: the lines of one rate text.
struct WierszVat {
    QString stawka;         // the rate text the lines carry
    QString etykieta;       // "23%", "0%", "zw" ...
    bool zVat = false;      // rows A, C and B: a VAT column of their own
    // For rows without a VAT column `vat` stays zero, and their gross is printed as their net.
    SumaKwot netto, vat;
};

// The rows in their printed order: slots A, C and B, the zero rate, "zw", "np", then every other rate text
// in the order its first line comes, each printed like "zw".
std::vector<WierszVat> Podsumowanie(const AppState& stan, const std::vector<WierszPozycji>& pozycje, SumaKwot& brutto) {
    const auto& s = stan.parametry.StawkiVat;
    // These six rows exist even when no line uses them; podsumowanie() leaves out the ones whose
    // net is zero. If two slots hold the same text, the first in this order takes the lines.
    std::vector<WierszVat> w = {{s[VatA], s[VatA] + u'%', true},
                                {s[VatC], s[VatC] + u'%', true},
                                {s[VatB], s[VatB] + u'%', true},
                                {s[VatD], QStringLiteral("0%"), false},
                                {QStringLiteral("zw"), QStringLiteral("zw"), false},
                                {QStringLiteral("np"), QStringLiteral("np"), false}};
    for (const WierszPozycji& p : pozycje) {
        const QString t = p[K::Vat];
        const double n = LiczbaNaPoczatku(p[K::WartNetto], Przecinek::JakKropka), g = LiczbaNaPoczatku(p[K::WartBrutto], Przecinek::JakKropka);
        // Gross is summed over all lines, whatever row they land in, so the grand total does not
        // depend on the grouping.
        brutto.dodaj(g);
        // The rate texts are compared exactly, not as numbers: "8" and "8,0" would make two rows.
        auto it = std::find_if(w.begin(), w.end(), [&](const WierszVat& r) { return r.stawka == t; });
        // The iterator has to be taken from insert(), since growing the vector may move its rows
        // and leave the old one dangling.
        if (it == w.end()) it = w.insert(w.end(), WierszVat{t, t, false});
        it->netto.dodaj(n);
        // VAT is the difference of the line's printed amounts, not a new calculation from the
        // rate: 12.30 gross and 10.00 net give 1230 - 1000 = 230 grosze.
        if (it->zVat) it->vat.dodajGrosze(GroszeKwoty(g) - GroszeKwoty(n));
    }
    return w;
}

// One sheet being printed. It holds references to the state, the invoice, the printer and the
// caller's step number, so it must not outlive them; DrukujFakture makes a new one for each sheet.
struct Arkusz {
    AppState& stan;
    const DaneFaktury& f;
    const QString waluta;     // the printout currency
    const KursWaluty kurs;
    const QString dataKursu;
    Printer& p;
    CzcionkaWydruku c;
    // Belongs to DrukujFakture and is raised before each section, so that after an exception the
    // error message can tell how far the sheet got.
    int& krok;

    void linia(const QString& t = {}) { p.Linia(t); }
    void tekst(const QString& t) { p.Tekst(t); }
    const WlasnaFirma& firma() const { return stan.wlasna; }

    // Writes the whole sheet; `znak` is the marking of the original or the copy. Font settings
    // last until the next change, so moving a section also changes the look of what follows it.
    void drukuj(const QString& znak) {
        const QString& M = kMargines;
        krok = 1;
        // The margin stays set in the shared state after printing, and other printouts, such as
        // DrukujDokumentMM, read it from there.
        stan.druk.MarginesWydruku = M;
        linia();
        linia();
        c.twarz(QStringLiteral("Courier New"));
        krok = 2;
        tekst(M + QStringLiteral("   "));
        c.gruba(true);
        c.rozmiar(14);
        c.podkreslenie(true);
        const QString data = f.dataSprzedazy;
        // The number is read as a value and cut to a whole one, so leading zeros disappear:
        // "00012" prints as 12.
        const QString numer = QString::number(static_cast<long long>(std::trunc(LiczbaRegionalna(f.numer.trimmed()))));
        // Month and year are cut from the date by position, so it must be dd-mm-yyyy: symbol "A",
        // number 12 and "15-05-2024" give "A/12/05/2024". Without a symbol the title begins with
        // the number.
        tekst(QStringLiteral("Faktura VAT  Nr ") +
              (firma().SymbolMagazynu.isEmpty() ? QString() : firma().SymbolMagazynu + u'/') + numer + u'/' +
              data.mid(3, 2) + u'/' + data.right(4));
        c.rozmiar(12);
        c.podkreslenie(false);
        c.gruba(false);
        linia(Blanki(11) + firma().MiejscowoscFirmy + u' ' + data + QStringLiteral(" r."));
        krok = 3;
        c.rozmiar(10);
        c.kursywa(true);
        linia(M + Blanki(55) + QStringLiteral("miejsce i data wystawienia"));
        linia();
        linia(M + znak);
        krok = 4;
        c.twarz(QStringLiteral("Italic"));
        linia(M + QStringLiteral(" Sprzedawca:"));
        c.kursywa(false);
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        sprzedawca();
        nabywca();
        krok = 16;
        linia();
        QString sprzedaz = M + QStringLiteral(" Data sprzedaży :") + data + QStringLiteral("r.");
        sprzedaz += waluta == u"PLN" ? QStringLiteral("  ") : M + QStringLiteral("  Waluta sprzedaży :") + waluta;
        linia(sprzedaz);
        linia();
        krok = 17;
        c.rozmiar(8);
        c.kursywa(false);
        SumaKwot brutto;
        // Must run before tabela(), because it also fills `brutto`, which the table's closing row
        // prints.
        const std::vector<WierszVat> wiersze = Podsumowanie(stan, f.pozycje, brutto);
        tabela(wiersze, brutto);
        krok = 18;
        // The totals, the amount due and the signatures close the invoice on one page.
        p.Razem(true);
        const double doZaplaty = podsumowanie(wiersze, brutto);
        krok = 19;
        c.rozmiar(12);
        c.rozmiar(14);
        c.gruba(true);
        linia(M + QStringLiteral(" Do zapłaty :") + FormatujLiczbe(doZaplaty, u"######0.00") + u' ' + waluta);
        linia(M + u' ' + QString(44, u'='));
        krok = 20;
        c.gruba(false);
        c.rozmiar(10);
        // The words are made from the same amount as the figures above, at two decimal places, so
        // the two cannot disagree.
        linia(M + QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(doZaplaty, u"#########0.00"), waluta));
        krok = 21;
        c.rozmiar(10);
        c.kursywa(true);
        platnosc();
        krok = 22;
        linia(M + QStringLiteral(" Przedmiot sprzedaży odebrano zgodnie z fakturą."));
        linia();
        linia();
        krok = 23;
        linia(M + QStringLiteral("  ") + Lewo(f.odbiorca, 30) + Blanki(30) + stan.parametry.WystawiajacyNazwisko + u' ' +
              stan.parametry.WystawiajacyImie);
        krok = 24;
        linia(M + QString(40, u'.') + Blanki(16) + QString(34, u'.'));
        linia(M + QStringLiteral("podpis uprawnionego do odbioru f-ry VAT") + Blanki(15) +
              QStringLiteral("pieczeć i podpis wydającego f-rę VAT"));
        // Ends the block kept on one page; the date of receipt and the advertising text below may
        // go over to the next one.
        p.Razem(false);
        linia();
        linia(M + QStringLiteral(" Data odbioru faktury .................."));
        linia();
        krok = 25;
        c.rozmiar(8);
        for (int i = 0; i < 4; ++i) linia();
        const QString& reklama = stan.parametry.TekstReklamowy;
        // A text of up to 110 characters takes one row. A longer one is cut after 110 with a
        // hyphen, wherever that falls in a word, and the whole remainder goes into the second row.
        if (reklama.size() <= 110) {
            linia(M + u' ' + reklama);
        } else {
            linia(M + u' ' + reklama.left(110) + u'-');
            linia(M + u' ' + reklama.mid(110));
        }
        krok = 26;
        c.rozmiar(12);
        c.kursywa(false);
    }

    // Prints the seller's block and leaves the font at size 12 and bold; nabywca() then sets its
    // own.
    void sprzedawca() {
        const QString& M = kMargines;
        const WlasnaFirma& w = firma();
        krok = 5;
        // Only a name above 80 characters is split, and then after the 48th, with the owner on a
        // third row. A name of 60 characters stays on one row together with the owner.
        if (w.NazwaFirmy.size() > 80) {
            linia(M + w.NazwaFirmy.left(48));
            linia(M + w.NazwaFirmy.mid(48));
            linia(M + w.NazwiskoWlasciciela + u' ' + w.ImieWlasciciela);
        } else {
            linia(M + w.NazwaFirmy + u' ' + w.NazwiskoWlasciciela + u' ' + w.ImieWlasciciela);
        }
        c.gruba(false);
        krok = 6;
        QString adres = M + w.KodPocztowyFirmy + u' ' + w.PocztaFirmy;
        // The town is added only when it differs from the post office, so that the same name does
        // not print twice.
        if (!w.MiejscowoscFirmy.isEmpty() && w.MiejscowoscFirmy != w.PocztaFirmy) adres += u' ' + w.MiejscowoscFirmy;
        if (!w.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + w.UlicaFirmy;
        if (!w.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr. ") + w.NumerDomuFirmy;
        adres += w.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + w.NumerLokaluFirmy;
        linia(adres);
        krok = 7;
        // KodyFirmy is one string read by position: the first two characters here, and nine
        // characters from the eleventh on for the BDO number below. A string too short just leaves
        // the place empty.
        linia(M + QStringLiteral("Kod kraju nadania NIP ") + w.KodyFirmy.left(2) + QStringLiteral(" NIP: ") + w.NipFirmy);
        krok = 8;
        linia(M + QStringLiteral(" Nr BDO ") + w.KodyFirmy.mid(10, 9));
        krok = 9;
        c.rozmiar(10);
        linia(M + QStringLiteral(" Telefon: ") + w.TelefonFirmy + QStringLiteral(" e-mail : ") + w.EmailFirmy);
        krok = 10;
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        // The printout currency picks the account: the first one for PLN, the second for anything
        // else.
        if (waluta == u"PLN") {
            linia(M + QStringLiteral("Konto PLN : ") + w.KontoFirmy1);
        } else if (w.KontoFirmy2.size() <= 54) {
            linia(M + QStringLiteral("Konto EUR : ") + w.KontoFirmy2);
        } else {
            linia(M + QStringLiteral("Konto EUR : ") + w.KontoFirmy2.left(54));
            // Ten blanks put this colon right under the one in "Konto EUR : ", so the rest of the
            // account lines up with its beginning.
            linia(M + Blanki(10) + QStringLiteral(": ") + w.KontoFirmy2.mid(54));
        }
        linia();
    }

    // Prints the buyer and, when a recipient is named, the recipient's own block. Optional parts
    // of the address bring their separators with them, so an empty field leaves no stray comma.
    void nabywca() {
        const QString& M = kMargines;
        krok = 11;
        c.gruba(false);
        c.twarz(QStringLiteral("Italic"));
        c.rozmiar(10);
        linia(M + QStringLiteral("  Nabywca:  "));
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        linia(M + f.nazwisko + u' ' + f.imie);
        c.gruba(false);
        krok = 12;
        QString adres = M + f.kod + QStringLiteral(", ") + f.poczta + QStringLiteral(", ") + f.miejscowosc;
        if (Wypelnione(f.ulica)) {
            // A street text ending in "pl" or "os", in either case, gets no "ul." before it:
            // "Wolności pl" prints as ", Wolności pl", while "Długa" prints as ", ul.Długa".
            const QString koniec = f.ulica.right(2).toUpper();
            adres += (koniec == u"PL" || koniec == u"OS" ? QStringLiteral(", ") : QStringLiteral(", ul.")) + f.ulica;
        }
        if (Wypelnione(f.nrDomu)) adres += QStringLiteral(", nr ") + f.nrDomu;
        if (Wypelnione(f.nrLokalu)) adres += u'/' + f.nrLokalu;
        linia(adres);
        krok = 13;
        linia(M + QStringLiteral("NIP: ") + f.nip);
        krok = 14;
        if (Wypelnione(f.odbiorca)) {
            c.gruba(true);
            linia(M + QStringLiteral("Odbiorca: ") + f.odbiorca);
            c.gruba(false);
            linia(M + QStringLiteral("KOD odb : ") + f.kodOdb + QStringLiteral(" Poczta odb : ") + f.pocztaOdb);
            linia(M + QStringLiteral("Miejscowość Odb: ") + f.miejscowoscOdb + QStringLiteral(" Adres Odb : ") + f.adresOdb);
            linia(M + QStringLiteral("NIP Odbiorcy   : ") + f.nipOdb);
        }
        krok = 15;
        if (Wypelnione(f.nrSamochodu)) linia(M + Blanki(36) + QStringLiteral("Nr samochodu: ") + f.nrSamochodu);
    }

    // Prints the lines and their total; `wiersze` serves only for the net sum, as the rows
    // themselves come straight from the invoice.
    void tabela(const std::vector<WierszVat>& wiersze, const SumaKwot& brutto) {
        const QString& M = kMargines;
        linia(M + kLinijka);
        linia(M + QStringLiteral("|lp.| nazwa                             |    PKWiU     |j.M|Cena Netto| Ilość   |"
                                 "Wart.Netto|VAT%|Wart.Brutto|"));
        linia(M + kLinijka);
        for (std::size_t i = 0; i < f.pozycje.size(); ++i) {
            const WierszPozycji& p = f.pozycje[i];
            // A code of "0" counts as no code. The 14 blanks keep the later columns in place.
            const QString pkwiu = p[K::PKWiU] == u"0" || p[K::PKWiU].isEmpty() ? Blanki(14) : Lewo(p[K::PKWiU], 14);
            linia(M + u'|' + Prawo(QString::number(i + 1), 3) + u'|' + Lewo(p[K::Nazwa], 35) + u'|' + pkwiu + u'|' +
                  Lewo(p[K::JMiary], 3) + u'|' + Prawo(p[K::CenaNetto], 10) + u'|' + Prawo(p[K::Ilosc], 9) + u'|' +
                  Prawo(p[K::WartNetto], 10) + u'|' + Prawo(p[K::Vat], 3) + QStringLiteral("%|") +
                  FormatKwoty11(p[K::WartBrutto]) + u'|');
            // A long name goes on in rows of its own, 35 characters each, up to 140 in all: a name
            // of 80 characters prints as 35, 35 and 10. What lies beyond 140 is not printed.
            for (int od = 35; od < 140 && od < p[K::Nazwa].size(); od += 35)
                linia(M + QStringLiteral("|   |") + Lewo(p[K::Nazwa].mid(od, 35), 35) +
                      QStringLiteral("|              |   |          |         |          |    |           |"));
        }
        SumaKwot netto;
        // Every line was put in some row, so the sum over the rows is the sum over the lines.
        for (const WierszVat& w : wiersze) netto.dodajGrosze(w.netto.grosze());
        linia(M + kLinijka);
        // The 11 characters of the label and 69 blanks make 80, the width of the columns before
        // "Wart.Netto".
        linia(M + QStringLiteral("| X   Razem") + Blanki(69) + u'|' + FormatKwoty10(netto.wartosc()) + QStringLiteral("|    |") +
              FormatKwoty11(brutto.wartosc()) + u'|');
        linia(M + kLinijka);
    }

    // The summary by rate, the totals and their conversion; gives the amount to pay.
    double podsumowanie(const std::vector<WierszVat>& wiersze, const SumaKwot& brutto) {
        const QString& M = kMargines;
        SumaKwot netto, vat;
        for (const WierszVat& w : wiersze) {
            netto.dodajGrosze(w.netto.grosze());
            vat.dodajGrosze(w.vat.grosze());
        }
        linia(M + Blanki(72) + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
        c.kursywa(true);
        linia(M + Blanki(51) + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
        c.kursywa(false);
        for (const WierszVat& w : wiersze) {
            // Zero may also mean that positive and negative lines cancelled out. Such a row is not
            // printed, but its VAT has already gone into the totals above.
            if (w.netto.grosze() == 0) continue;
            if (w.zVat) {
                SumaKwot razem;
                // The row's gross is put together from its net and VAT in grosze, so the three
                // printed figures always add up.
                razem.dodajGrosze(w.netto.grosze() + w.vat.grosze());
                linia(M + Prawo(w.etykieta + QStringLiteral("   |"), 73) + FormatKwoty11(w.netto.wartosc()) + u'|' +
                      FormatKwoty9(w.vat.wartosc()) + u'|' + FormatKwoty13(razem.wartosc()) + u'|');
            } else {
                linia(M + Prawo(w.etykieta + QStringLiteral("   |"), 73) + FormatKwoty11(w.netto.wartosc()) +
                      QStringLiteral("|    x    |") + FormatKwoty13(w.netto.wartosc()) + u'|');
            }
        }
        linia(M + kRamkaSum);
        // 61 blanks, the label and a three-letter currency code come to 73 characters, which puts
        // the bar under the frame's.
        linia(M + Blanki(61) + QStringLiteral("Razem (") + waluta + QStringLiteral(")|") + FormatKwoty11(netto.wartosc()) +
              u'|' + FormatKwoty9(vat.wartosc()) + u'|' + FormatKwoty13(brutto.wartosc()) + u'|');
        linia(M + kRamkaSum);
        if (waluta != u"PLN") {
            const double r = kurs.wartosc;
            // The rate prints with a decimal point and a blank in place of a plus sign: 4,25
            // becomes " 4.25".
            const QString tekstKursu = QString(r < 0 ? u'-' : u' ') + TekstLiczby(std::abs(r)).replace(u',', u'.');
            // Net, VAT and gross are converted and rounded separately, so in PLN they may differ
            // by a grosz: at 4.24, 0.10 + 0.02 = 0.12 becomes 0.42, 0.08 and 0.51.
            linia(M + QStringLiteral("Przelicznik walut średni kurs NBP z ") + dataKursu + QStringLiteral(" r.= ") +
                  Prawo(tekstKursu, 6) + QStringLiteral(" Razem (PLN)|") + FormatKwoty11(ZaokraglijKwote(r * netto.wartosc())) +
                  u'|' + FormatKwoty9(ZaokraglijKwote(r * vat.wartosc())) + u'|' +
                  FormatKwoty13(ZaokraglijKwote(r * brutto.wartosc())) + u'|');
            linia(M + kRamkaSum);
            linia();
        }
        linia();
        // The part already paid, read with the decimal comma; an empty box is nothing paid.
        const double zadatek = f.zadatek.trimmed().isEmpty() ? 0 : LiczbaRegionalna(f.zadatek.trimmed());
        SumaKwot doZaplaty;
        // Subtracted in grosze: 123.00 less 23.00 paid is 12300 - 2300, so 100.00 is due. An
        // advance above the gross gives a negative amount.
        doZaplaty.dodajGrosze(brutto.grosze() - GroszeKwoty(zadatek));
        return doZaplaty.wartosc();
    }

    // Chooses the payment text. Card is recognised by its first five letters in either case, cash
    // only by the exact text "Gotowka"; any other form is treated as payable by the date in
    // `termin`.
    void platnosc() {
        const QString& M = kMargines;
        const QString forma = f.platnosc.trimmed();
        QString t;
        if (forma.left(5).toUpper() == u"KARTA") {
            t = QStringLiteral(" Zapłacono kartą płatniczą.");
        } else if (forma == u"Gotowka") {
            t = QStringLiteral(" Zapłacono gotówką.");
        } else {
            t = u' ' + f.platnosc + QStringLiteral(" do ") + f.termin + QStringLiteral(" r.");
            // The demand for payment speaks of the date given below it, so it has to be printed
            // before the row with the form and date.
            linia();
            linia(M + QStringLiteral(" Faktura jest wezwaniem do zapłaty w ustalonym poniżej terminie !"));
        }
        c.gruba(true);
        linia(M + QStringLiteral(" Sposób płatności:  ") + t);
        c.gruba(false);
        linia();
    }
};

}  // namespace

// Runs the checks, then prints sheet by sheet. The result starts with the rate boxes as they were
// typed, so an early return gives them back unchanged; `arkusze` grows only after a sheet has been
// ended.
WynikWydrukuFaktury DrukujFakture(AppState& stan, const DaneFaktury& f, Uslugi& uslugi) {
    WynikWydrukuFaktury wynik;
    wynik.kurs = f.kurs;
    wynik.dataKursu = f.dataKursu;
    Dialogs& dialogs = uslugi.dialogs;
    if (!SprawdzDrukarke(dialogs)) return wynik;
    // The currency comes from the customer in the application state, not from the invoice data.
    const QString waluta = FakturaWalutowa(stan.klient.Waluta) ? stan.klient.Waluta : QStringLiteral("PLN");
    KursWaluty kurs;
    if (waluta != u"PLN") {
        wynik.pokazKurs = true;
        const std::optional<KursWaluty> k = OdczytajKurs(f.kurs);
        const QDate data = QDate::fromString(f.dataKursu.trimmed(), QStringLiteral("dd-MM-yyyy"));
        if (!k || !data.isValid()) {
            dialogs.Komunikat(QStringLiteral("Próba drukowania faktury dewizowej bez podania kursu NBP i Daty kursu "),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw dane !"));
            return wynik;
        }
        kurs = *k;
        // The boxes get the rate's text as it was read and the trimmed date, so the screen shows
        // what the sheet prints.
        wynik.kurs = kurs.tekst;
        wynik.dataKursu = f.dataKursu.trimmed();
    }
    // An error raised before the first sheet starts, such as in reading the number of copies, is
    // reported with this step.
    int krok = 3;
    // Declared outside the try block so that the handler can still reach a job left open and
    // cancel it.
    std::unique_ptr<Printer> drukarka;
    try {
        // The copies asked for and the original; a dot-matrix printer takes one sheet for all.
        const double kopie = LiczbaRegionalna(f.kopie.trimmed()) + 1;
        // The limit is checked before the conversion to int, which is undefined for a double out
        // of range. Two copies asked for give 3 sheets here.
        if (std::abs(kopie) > 32767) throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
        int arkusze = stan.druk.RodzajDrukarki == u"I" ? 1 : static_cast<int>(std::nearbyint(kopie));
        const int wszystkie = arkusze;
        // The body runs before the count is tested, so one sheet prints even when the copies come
        // out at zero or below.
        do {
            // Only the first pass has `arkusze` equal to `wszystkie`, so the first sheet is the
            // original and the later ones are copies.
            const QString znak = stan.druk.RodzajDrukarki == u"I" ? Blanki(66) + QStringLiteral("Oryginał/Kopia")
                                 : arkusze == wszystkie             ? Blanki(70) + QStringLiteral("ORYGINAŁ")
                                                                    : Blanki(70) + QStringLiteral("KOPIA");
            // The service may have no printer factory, or the factory may give no printer;
            // printing then stops without a message and the result keeps the sheets already done.
            drukarka = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
            if (!drukarka) return wynik;
            Arkusz a{stan, f, waluta, kurs, wynik.dataKursu, *drukarka, CzcionkaWydruku(*drukarka), krok};
            a.drukuj(znak);
            // If ending the job throws, `drukarka` is still set, so the handler cancels this sheet
            // and it is not counted.
            drukarka->Koniec();
            drukarka.reset();
            ++wynik.arkusze;
        } while (--arkusze > 0);
    } catch (const Blad& b) {
        // The pointer is empty when the error came before a job was opened. Sheets ended earlier
        // stay printed and counted.
        if (drukarka) drukarka->Anuluj();
        if (b.numer() == NumerBledu::BladDrukarkiNiedostepna)
            dialogs.Komunikat(QStringLiteral(" Próba drukowania przy wyłączonej drukarce lub wyłączonym zasobie sieciowym"),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Drukarka jest niedostępna !"));
        // Shown for every Blad, so an unavailable printer brings up this message after the one
        // above.
        PokazBlad(dialogs, b, krok, {.przedrostek = QStringLiteral(" Błąd "), .wLinii = QStringLiteral(" w linii ")});
    }
    return wynik;
}
