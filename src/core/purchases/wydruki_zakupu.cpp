/*
 * Lays out the purchase printouts as fixed-width text: the VAT RR invoice, the two internal VAT
 * documents, the internal goods receipt and the price labels, with a lookup of a supplier's Regon
 * beside them. Each printing function asks SprawdzDrukarke before it creates a Printer, sends the
 * page line by line and closes the job with Koniec. Rows come from the caller's grid as texts and
 * are turned into numbers only for the sums. The supplier, the own firm and the margin come from
 * AppState, so the supplier group has to hold the right supplier before a document is printed.
 */
#include "core/purchases/wydruki_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "core/records/kontrahent.h"

namespace {
namespace K = KolumnaZakupu;

// Cuts a long text at its end and pads a short one on the right, so the result is exactly n
// characters: Lewo("szt", 4) gives "szt" and one space.
QString Lewo(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
// Aligns to the right by keeping the last n characters. A longer text loses its beginning, not its
// end: ten characters put into a column of nine lose the first one.
QString Prawo(const QString& t, int n) { return (QString(n, u' ') + t).right(n); }
QString Spacje(int n) { return QString(n, u' '); }

// The tables are drawn with bars and counted spaces, so they line up only in a font whose
// characters are all equally wide.
const QString kCzcionka = QStringLiteral("Courier New");

// One rate bucket of the VAT RR invoice.
struct Koszyk {
    // Both the key that lines are matched by and the text printed in the summary row. The
    // comparison is exact, so "8" and " 8" are two buckets.
    QString stawka;
    enum class Uklad { A, C, D, Zw } uklad;  // which row layout prints it
    // False keeps vat at zero and moves the bucket's summary row behind those of the buckets with
    // VAT.
    bool zVat = true;
    SumaKwot netto, vat;
};

// The bucket of a line: the first that matches in the order A, "6", B, C, D, zw; any other numeric rate a
// bucket of its own in the C row's layout, any other text one without VAT in the zw row's.
Koszyk& KoszykLinii(std::vector<Koszyk>& koszyki, const QString& stawka) {
    // The first match wins, so the order in which the caller fills the list matters when two of
    // the configured rates carry the same text.
    for (Koszyk& k : koszyki)
        if (k.stawka == stawka) return k;
    // Blanks are trimmed for the number test only; a new bucket keeps the rate as it was written.
    const bool liczba = JestLiczbaRegionalna(stawka.trimmed());
    // With no bucket for them yet, "7" gets one with VAT in layout C and "np" one without VAT in
    // layout Zw. Adding may move the vector's contents, so a reference returned by an earlier call
    // must not be used after this one.
    koszyki.push_back({stawka, liczba ? Koszyk::Uklad::C : Koszyk::Uklad::Zw, liczba, {}, {}});
    return koszyki.back();
}

// Prints everything above the table. Whether f.zapisana is set decides more than spacing: it also
// switches the source of the Regon and the account number from the supplier group to the values
// kept with the saved invoice.
void Glowa(const AppState& stan, const FakturaDoWydruku& f, Printer& p) {
    const QString& m = stan.druk.MarginesWydruku;
    const PrzekazanieKontrahenta& k = stan.kontrahent;
    const WlasnaFirma& w = stan.wlasna;
    p.Linia(QString());
    p.Linia(QString());
    p.Czcionka(kCzcionka, 14, true, false);
    p.Tekst(m + Spacje(3));
    p.Podkreslenie(true);
    const bool zapisana = f.zapisana.has_value();
    // Month and year are cut from the purchase date by position, which relies on the form
    // dd-MM-yyyy: number 12 with the date 15-03-2024 prints as 12/03/24, preceded by the warehouse
    // symbol and a slash when there is one.
    p.Linia((zapisana ? QStringLiteral("Faktura VAT RR  Nr  ") : QStringLiteral("Faktura VAT RR  Nr. ")) +
            (w.SymbolMagazynu.isEmpty() ? QString() : w.SymbolMagazynu + u'/') +
            f.numerFaktury + u'/' + f.dataZakupu.mid(3, 2) + u'/' + f.dataZakupu.right(2));
    p.Podkreslenie(false);
    p.Czcionka(kCzcionka, 12, false, false);
    // A list date in another form gives an invalid QDate, which formats as empty text; the line
    // then shows the town and "r." without a date, and printing goes on.
    const QDate dzis = QDate::fromString(stan.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    p.Linia(Spacje(zapisana ? 49 : 52) + w.MiejscowoscFirmy + u' ' + dzis.toString(QStringLiteral("dd, MM, yyyy")) + QStringLiteral("r."));
    p.Czcionka(kCzcionka, 10, false, true);
    p.Linia(Spacje(zapisana ? 56 : 55) + QStringLiteral("miejsce i data wystawienia"));
    p.Linia(QString());
    p.Linia(m + Spacje(70) + QStringLiteral("ORYGINAŁ  / KOPIA"));
    p.Linia(m + QStringLiteral("Sprzedawca Rolnik Ryczałtowy:"));
    p.Czcionka(kCzcionka, 12, true, false);
    p.Linia(m + k.NazwaKontrahenta + u' ' + k.NazwaKontrahentaCd);
    p.Czcionka(kCzcionka, 12, false, false);
    p.Linia(m + k.KodPocztaKontrahenta + u' ' + k.MiejscowoscKontrahenta + QStringLiteral(" ul.") + k.UlicaKontrahenta +
            (zapisana ? QStringLiteral(" nr ") : QStringLiteral(" nr.")) + k.NumerDomuKontrahenta +
            (k.NumerLokaluKontrahenta.isEmpty() ? QString() : u'/' + k.NumerLokaluKontrahenta));
    p.Linia(m + QStringLiteral("NIP: ") + k.NipKontrahenta);
    p.Czcionka(kCzcionka, 10, false, false);
    p.Linia(m + QStringLiteral("Regon/Pesel : ") + (zapisana ? f.zapisana->regon : k.RegonKontrahenta));
    p.Czcionka(kCzcionka, 12, true, false);
    p.Linia(m + QStringLiteral("Konto : ") + (zapisana ? f.zapisana->konto : k.KontoKontrahenta));
    p.Linia(QString());
    p.Czcionka(kCzcionka, 10, false, true);
    p.Linia(m + QStringLiteral("Nabywca :  "));
    p.Czcionka(kCzcionka, 12, true, false);
    p.Linia(m + w.NazwaFirmy + u' ' + w.NazwiskoWlasciciela + u' ' + w.ImieWlasciciela);
    p.Czcionka(kCzcionka, 12, false, false);
    // The address is built from the parts that are filled in, so that no label such as "ul."
    // stands alone. The town is left out when it equals the post office, which is already printed.
    QString adres = m + w.KodPocztowyFirmy + u' ' + w.PocztaFirmy;
    if (!w.MiejscowoscFirmy.isEmpty() && w.MiejscowoscFirmy != w.PocztaFirmy) adres += u' ' + w.MiejscowoscFirmy;
    if (!w.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + w.UlicaFirmy;
    if (!w.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr. ") + w.NumerDomuFirmy;
    if (!w.NumerLokaluFirmy.isEmpty()) adres += u'/' + w.NumerLokaluFirmy;
    p.Linia(adres);
    p.Linia(m + QStringLiteral("NIP: ") + w.NipFirmy);
    p.Czcionka(kCzcionka, 10, false, false);
    p.Linia(m + QStringLiteral(" Telefon: ") + w.TelefonFirmy + QStringLiteral(" e-mail : ") + w.EmailFirmy);
    p.Linia(QString());
}

// Each layout brings the first bar to column 68, under the bar of the summary heading. A counts on
// a rate of two characters (61 + 2 + 5), C on one of a single character (62 + 1 + 5), and the
// other two on a label of two characters (62 + 2 + 4).
QString WierszKoszyka(const Koszyk& k) {
    switch (k.uklad) {
    case Koszyk::Uklad::A:
    case Koszyk::Uklad::C: {
        const QString etykieta = Spacje(k.uklad == Koszyk::Uklad::A ? 61 : 62) + k.stawka + QStringLiteral("%   |");
        return etykieta + FormatKwoty11(k.netto.wartosc()) + u'|' + FormatKwoty9(k.vat.wartosc()) + u'|' +
               FormatKwoty13(k.netto.wartosc() + k.vat.wartosc()) + u'|';
    }
    case Koszyk::Uklad::D:
    case Koszyk::Uklad::Zw: {
        // Layout D prints a fixed "0%" whatever rate text its bucket holds; Zw prints the first
        // two characters of the rate.
        const QString etykieta = k.uklad == Koszyk::Uklad::D ? QStringLiteral("0%") : Lewo(k.stawka, 2);
        return Spacje(62) + etykieta + QStringLiteral("   |") + FormatKwoty11(k.netto.wartosc()) + QStringLiteral("|    x    |") +
               FormatKwoty13(k.netto.wartosc()) + u'|';
    }
    }
    // Every layout has returned by now; this gives the function a value after the switch.
    return {};
}

}  // namespace

// Returns false only when the printer question is refused, and then no job has been created. The
// lines are printed and sorted into rate buckets in one pass; the totals, the summary rows and the
// amount to pay are all taken from those sums afterwards.
bool DrukujFaktureRR(const AppState& stan, const FakturaDoWydruku& f, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
    Printer& p = *wydruk;
    const QString& m = stan.druk.MarginesWydruku;
    const auto& s = stan.parametry.StawkiVat;
    Glowa(stan, f, p);

    const QString regula = QStringLiteral("|---|-----------------------------------|-------------|---|---------|-------|---------|----|-----------|");
    p.Czcionka(kCzcionka, 9, false, true);
    p.Linia(m + QStringLiteral("|lp.| nazwa                             |    PKWiU    |j.M|CenaNetto| Ilość |WartNetto|VAT |Wart.Brutto|"));
    p.Czcionka(kCzcionka, 9, false, false);
    p.Linia(m + regula);

    // The fixed buckets first, in the order a line is matched against them.
    // The saved invoice's window has its own rows: A, "5", B, D with a VAT row of its own, "0" and zw.
    std::vector<Koszyk> koszyki =
        f.zapisana ? std::vector<Koszyk>{{s[VatA], Koszyk::Uklad::A, true, {}, {}},
                                         {QStringLiteral("5"), Koszyk::Uklad::C, true, {}, {}},
                                         {s[VatB], Koszyk::Uklad::C, true, {}, {}},
                                         {s[VatD], Koszyk::Uklad::C, true, {}, {}},
                                         {QStringLiteral("0"), Koszyk::Uklad::D, false, {}, {}},
                                         {QStringLiteral("zw"), Koszyk::Uklad::Zw, false, {}, {}}}
                   : std::vector<Koszyk>{{s[VatA], Koszyk::Uklad::A, true, {}, {}},
                                         {QStringLiteral("6"), Koszyk::Uklad::C, true, {}, {}},
                                         {s[VatB], Koszyk::Uklad::C, true, {}, {}},
                                         {s[VatC], Koszyk::Uklad::C, true, {}, {}},
                                         {s[VatD], Koszyk::Uklad::D, false, {}, {}},
                                         {QStringLiteral("zw"), Koszyk::Uklad::Zw, false, {}, {}}};
    // Sums the gross values as they stand in the rows, apart from the buckets, whose gross is net
    // plus recomputed VAT. The two can differ by some grosze.
    SumaKwot bruttoLinii;
    int lp = 0;
    for (const WierszZakupu& r : f.wiersze) {
        const QString& nazwa = r[K::Nazwa];
        const QString& pkwiu = r[K::PKWiU];
        // The widths given here have to agree with the heading and the ruling above. The rate gets
        // three places and the percent sign a fourth, so "8" and "23" both end at the same column;
        // a PKWiU of "0" is printed as blank.
        p.Linia(m + u'|' + Prawo(QString::number(++lp), 3) + u'|' + Lewo(nazwa, 35) + u'|' +
                (pkwiu.isEmpty() || pkwiu == u"0" ? Spacje(13) : Lewo(pkwiu, 13)) + u'|' + Lewo(r[K::JednostkaMiary], 3) +
                u'|' + Prawo(r[K::CenaNetto], 9) + u'|' + Prawo(r[K::Ilosc], 7) + u'|' + Prawo(r[K::WartoscNetto], 9) + u'|' +
                Prawo(Prawo(r[K::Vat], 3) + u'%', 4) + u'|' + FormatKwoty11(r[K::WartoscBrutto]) + u'|');
        // A name longer than 35 characters goes on in rows of its own, at most three of them, so
        // 140 characters can be printed. A name of 80 characters takes the main row and two more,
        // starting at characters 35 and 70 counted from zero.
        for (int od = 35; od < 140 && nazwa.size() > od; od += 35)
            p.Linia(m + QStringLiteral("|   |") + Lewo(nazwa.mid(od, 35), 35) +
                    QStringLiteral("|             |   |         |       |         |    |           |"));
        bruttoLinii.dodaj(LiczbaNaPoczatku(r[K::WartoscBrutto], Przecinek::JakKropka));
        Koszyk& k = KoszykLinii(koszyki, r[K::Vat]);
        const double netto = LiczbaNaPoczatku(r[K::WartoscNetto], Przecinek::JakKropka);
        k.netto.dodaj(netto);
        // VAT is rounded for each line before it is added. Two lines of 10.12 net at 5% give 0.51
        // each, 1.02 together, while 5% of their sum 20.24 would round to 1.01.
        if (k.zVat) k.vat.dodaj(ZaokraglijKwote(LiczbaNaPoczatku(r[K::Vat], Przecinek::JakKropka) / 100 * netto));
    }
    // The totals are added up from whole grosze, so they match the buckets exactly and no binary
    // fraction errors build up.
    SumaKwot nettoRazem, vatRazem;
    for (const Koszyk& k : koszyki) {
        nettoRazem.dodajGrosze(k.netto.grosze());
        vatRazem.dodajGrosze(k.vat.grosze());
    }
    const double netto = nettoRazem.wartosc(), vat = vatRazem.wartosc();
    // Net and VAT are joined as grosze and divided once, for the same reason.
    const double brutto = static_cast<double>(nettoRazem.grosze() + vatRazem.grosze()) / 100;
    // The saved invoice's sheet asks for the invoice's gross sum; its summary still adds up by rows.
    const double doZaplaty = f.zapisana ? bruttoLinii.wartosc() : brutto;

    p.Linia(m + regula);
    // The text is 76 characters wide so that the bar after it lands on column 77, under the bar
    // that closes the quantity column.
    p.Linia(m + Lewo(QStringLiteral("  X   Razem"), 76) + u'|' + FormatKwoty9(netto) + QStringLiteral("|    |") +
            FormatKwoty11(brutto) + u'|');
    p.Linia(m + regula);
    p.Linia(m + Spacje(67) + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
    p.Czcionka(kCzcionka, 9, false, true);
    p.Linia(m + Spacje(46) + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
    p.Czcionka(kCzcionka, 9, false, false);
    // The rows in the order A, 6, B, C, the other rates as they came, then D, zw and any rate without VAT.
    std::vector<const Koszyk*> kolejnosc;
    // Two passes over the same list keep the order of the buckets within each group. The pointers
    // stay valid because no bucket is added after the loop over the lines. For a saved invoice the
    // order is A, "5", B, D, other numeric rates, then "0", zw and the rest.
    for (const Koszyk& k : koszyki)
        if (k.zVat) kolejnosc.push_back(&k);
    for (const Koszyk& k : koszyki)
        if (!k.zVat) kolejnosc.push_back(&k);
    // The fixed buckets exist even when no line used them; this test keeps their empty rows off
    // the page.
    for (const Koszyk* k : kolejnosc)
        if (k->netto.grosze() > 0) p.Linia(m + WierszKoszyka(*k));
    const QString podwojna = m + Spacje(67) + QStringLiteral("|===========|=========|=============|");
    p.Linia(podwojna);
    p.Linia(m + Spacje(57) + QStringLiteral("Razem (zł)|") + FormatKwoty11(netto) + u'|' + FormatKwoty9(vat) + u'|' +
            FormatKwoty13(brutto) + u'|');
    p.Linia(podwojna);
    p.Linia(QString());

    p.Czcionka(kCzcionka, 14, true, false);
    p.Linia(m + QStringLiteral(" Do zapłaty :") + FormatKwoty11(doZaplaty) + QStringLiteral(" zł"));
    p.Czcionka(kCzcionka, 10, false, false);
    p.Linia(m + QStringLiteral(" ====================================="));
    // The words are made from the same variable as the figure printed above, so the two cannot
    // name different amounts.
    p.Linia(m + QStringLiteral("Słownie : ") + KwotaSlownie(FormatujLiczbe(doZaplaty, u"#########0.00"), stan));
    p.Czcionka(kCzcionka, 10, false, true);
    // Only the spelling "Gotowka", without Polish letters, counts as cash. Every other text is
    // printed as the payment method together with the due date and the call for payment.
    if (f.sposob.trimmed() != u"Gotowka") {
        p.Linia(m + QStringLiteral("Faktura jest wezwaniem do zapłaty w ustalonym poniżej terminie !."));
        p.Linia(m + QStringLiteral("Sposób płatności : ") + u' ' + f.sposob + QStringLiteral(" do ") + f.termin);
    } else {
        p.Linia(m + QStringLiteral("Sposób płatności : ") + QStringLiteral(" Zapłacono gotówką."));
    }
    p.Linia(QString());
    p.Linia(m + QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z fakturą."));
    p.Linia(QString());
    p.Linia(QString());
    const ParametryOgolne& o = stan.parametry;
    p.Linia(m + QStringLiteral("  ") + Lewo(o.WystawiajacyNazwisko + o.WystawiajacyImie, 30) + Spacje(30) +
            stan.kontrahent.NazwaKontrahenta + u' ' + stan.kontrahent.NazwaKontrahentaCd);
    p.Linia(m + QStringLiteral("........................................                ...................................."));
    p.Linia(m + QStringLiteral(" podpis uprawnionego do odbioru f-ry VAT                pieczeć i podpis wydającego f-rę VAT"));
    p.Linia(QString());
    p.Linia(m + QStringLiteral(" Data odbioru faktury .................."));
    for (int i = 0; i < 4; ++i) p.Linia(QString());
    p.Czcionka(kCzcionka, 6, false, true);
    p.Linia(m + u' ' + o.TekstReklamowy);
    p.Czcionka(kCzcionka, 12, false, false);
    p.Koniec();
    return true;
}

namespace {

// One internal document: the own firm, the title of its kind, the "np" lines with VAT at their sale rate.
void DokumentWewnetrzny(const AppState& stan, const FakturaDoWydruku& f, bool przychody, Printer& p) {
    // Both kinds of document go through here with the same lines and sums; przychody changes only
    // the title and the line below it.
    const QString& m = stan.druk.MarginesWydruku;
    const WlasnaFirma& w = stan.wlasna;
    const PrzekazanieKontrahenta& k = stan.kontrahent;
    p.Linia(QString());
    p.Czcionka(kCzcionka, 12, false, false);
    p.Tekst(m + Spacje(3));
    p.Czcionka(kCzcionka, 12, true, false);
    p.Linia(QString());
    p.Linia(m + w.NazwaFirmy + u' ' + w.NazwiskoWlasciciela + u' ' + w.ImieWlasciciela);
    p.Czcionka(kCzcionka, 12, false, false);
    p.Linia(m + w.KodPocztowyFirmy + u' ' + w.PocztaFirmy);
    p.Linia(m + QStringLiteral(" Torvan - ") + stan.firma.SkrotFirmyWybranej);
    QString adres;
    if (!w.MiejscowoscFirmy.isEmpty() && w.MiejscowoscFirmy != w.PocztaFirmy) adres += u' ' + w.MiejscowoscFirmy;
    if (!w.UlicaFirmy.isEmpty()) adres += m + QStringLiteral(" ul.") + w.UlicaFirmy;
    if (!w.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr.") + w.NumerDomuFirmy;
    adres += w.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + w.NumerLokaluFirmy;
    p.Linia(adres);
    p.Linia(m + QStringLiteral("NIP: ") + w.NipFirmy);
    p.Linia(QString());
    p.Czcionka(kCzcionka, 12, true, false);
    p.Tekst(m + Spacje(3));
    p.Podkreslenie(true);
    p.Linia(QStringLiteral("Dokument wewnętrzny  ") + (przychody ? QStringLiteral("DWP przychodów (należnego) VAT do faktury nr ")
                                                                 : QStringLiteral("DWZ kosztów zakupu do odliczenia ")));
    p.Podkreslenie(false);
    p.Tekst(m);
    p.Podkreslenie(true);
    p.Linia((przychody ? QStringLiteral("   VAT(przychody) do faktury nr ") : QStringLiteral("   VAT(koszty) do faktury nr ")) +
            f.numerFaktury + QStringLiteral(" z dnia ") + f.dataZakupu);
    p.Podkreslenie(false);
    p.Czcionka(kCzcionka, 12, false, false);
    p.Linia(m + QStringLiteral("   z firmy ") + k.NazwaKontrahenta + u' ' + k.NazwaKontrahentaCd + QStringLiteral(" NIP-") + k.NipKontrahenta);
    p.Linia(m + QStringLiteral("    wg.ustalonych stawek VAT sprzedaży "));
    p.Linia(QString());
    const QString regula = QStringLiteral("|---|--------------------------------------|----|-----|---------|----|---------|----|---------|");
    p.Czcionka(kCzcionka, 9, false, true);
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("|lp.| nazwa                                |JedM|Ilosć|CenaNetZk|VATZ|WarNetZak|VATS|VatNalicz|"));
    p.Czcionka(kCzcionka, 9, false, false);
    p.Linia(m + regula);
    int lp = 0;
    // The quantity is summed in single precision and printed as such, while the amounts go through
    // SumaKwot.
    float ilosc = 0;
    SumaKwot netto, vat;
    for (const WierszZakupu& r : f.wiersze) {
        // Lines with any other rate are passed over, and since lp grows only when a row is
        // printed, the numbering has no gaps. With no "np" line the document still comes out, with
        // an empty table and its totals row.
        if (r[K::Vat] != u"np") continue;
        // The purchase rate of these lines is "np", so the rate to count with is the sale rate
        // packed into the row's Rozszerzenie column.
        const QString stawka = RozszerzeniePozycji::Rozpakuj(r[K::Rozszerzenie]).vatSprzedazy;
        const double wartosc = LiczbaNaPoczatku(r[K::WartoscNetto], Przecinek::JakKropka);
        // VAT is worked out on the purchase net value at the sale rate and rounded per line:
        // 200.00 net with a sale rate of 23 gives 46.00.
        const float v = ZaokraglijKwote(static_cast<float>(wartosc * LiczbaNaPoczatku(stawka.trimmed(), Przecinek::KonczyLiczbe) / 100));
        ilosc += static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
        netto.dodaj(wartosc);
        vat.dodaj(v);
        p.Linia(m + u'|' + Prawo(QString::number(++lp), 3) + u'|' + Lewo(r[K::Nazwa], 38) + u'|' + Lewo(r[K::JednostkaMiary], 4) +
                u'|' + Prawo(r[K::Ilosc], 5) + u'|' + Prawo(r[K::CenaNetto], 9) + u'|' + Prawo(r[K::Vat], 4) + u'|' +
                Prawo(r[K::WartoscNetto], 9) + u'|' + Prawo(stawka, 4) + u'|' + Prawo(TekstLiczbyPojedynczej(v), 9) + u'|');
    }
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("| X |  Razem                               |  x ") + u'|' + Prawo(TekstLiczbyPojedynczej(ilosc), 5) +
            QStringLiteral("|    x    ") + QStringLiteral("| x  ") + u'|' + Prawo(TekstLiczby(netto.wartosc()), 9) +
            QStringLiteral("| x  ") + u'|' + Prawo(TekstLiczby(vat.wartosc()), 9) + u'|');
    p.Linia(m + regula);
    p.Czcionka(kCzcionka, 12, true, false);
    p.Linia(QString());
    p.Linia(m + Spacje(45) + stan.parametry.WystawiajacyImie + u' ' + stan.parametry.WystawiajacyNazwisko);
    p.Linia(m + Spacje(7));
    p.Linia(m + Spacje(51) + QStringLiteral("pieczeć i podpis "));
    p.Linia(QString());
    p.Linia(m + QStringLiteral(" Data wykonania dowodu ") + f.dataZakupu);
    for (int i = 0; i < 4; ++i) p.Linia(QString());
    p.Czcionka(kCzcionka, 12, false, false);
    p.Koniec();
}

}  // namespace

// Prints two separate jobs from one invoice, the costs document first and the revenue document
// second, after a single printer question.
bool DrukujDokumentyWewnetrzne(AppState& stan, const FakturaDoWydruku& f, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // The margin has to be set before the loop, as DokumentWewnetrzny reads it from stan. It is
    // not put back, which is why stan is not const here; later printouts that read the margin find
    // these four spaces.
    stan.druk.MarginesWydruku = QStringLiteral("    ");
    // The printer made in the call lives until DokumentWewnetrzny returns, so each document is
    // closed before the next one is started.
    for (bool przychody : {false, true}) DokumentWewnetrzny(stan, f, przychody, *uslugi.nowyWydruk());
    return true;
}

// Prints the receipt of an invoice's goods valued at gross sale prices. The table's totals are
// summed here from the rows, whereas the net and VAT totals below the table are the ready texts
// nettoRazem and vatRazem handed in by the caller.
bool DrukujPrzyjecieWewnetrzne(const AppState& stan, const PrzyjecieDoWydruku& d, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
    Printer& p = *wydruk;
    const QString& m = stan.druk.MarginesWydruku;
    const WlasnaFirma& w = stan.wlasna;
    const PrzekazanieKontrahenta& k = stan.kontrahent;
    p.Linia(QString());
    p.Linia(QString());
    p.Linia(m + w.NazwaFirmy + u' ' + w.NazwiskoWlasciciela + u' ' + w.ImieWlasciciela);
    QString adres = m + w.KodPocztowyFirmy + u' ' + w.PocztaFirmy;
    if (!w.MiejscowoscFirmy.isEmpty() && w.MiejscowoscFirmy != w.PocztaFirmy) adres += u' ' + w.MiejscowoscFirmy;
    if (!w.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + w.UlicaFirmy;
    if (!w.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr.") + w.NumerDomuFirmy;
    adres += w.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + w.NumerLokaluFirmy;
    p.Linia(adres);
    p.Linia(m + QStringLiteral("NIP: ") + w.NipFirmy);
    p.Linia(QString());
    p.Tekst(m + Spacje(3));
    p.Czcionka(kCzcionka, 12, true, false);
    p.Podkreslenie(true);
    p.Linia(QStringLiteral("Przyjecie wewnętrzne towaru z faktury ") + d.faktura.numerFaktury + QStringLiteral(" z dnia ") +
            d.faktura.dataZakupu);
    p.Podkreslenie(false);
    p.Czcionka(kCzcionka, 12, false, false);
    p.Linia(QStringLiteral("   z firmy ") + k.NazwaKontrahenta + u' ' + k.NazwaKontrahentaCd + QStringLiteral(" NIP-") +
            k.NipKontrahenta);
    p.Linia(QStringLiteral("    wg.ustalonych cen sprzedaży brutto"));
    p.Linia(QString());
    const QString regula = QStringLiteral("|---|--------------------------------------|----|-----|--------|---|--------|--------|--------|--------|");
    p.Czcionka(kCzcionka, 9, false, true);
    p.Linia(m + QStringLiteral("|lp.| nazwa                                |JedM|Ilosc|CenaNetZ|VAT|WarNetZa|WarBrZak|CenaBruS|WarBrutS|"));
    p.Czcionka(kCzcionka, 9, false, false);
    p.Linia(m + regula);
    float ilosci = 0, netto = 0, brutto = 0, sprzedaz = 0;
    int lp = 0;
    for (const WierszZakupu& r : d.faktura.wiersze) {
        // The quantity is held in single precision and widened again for the multiplication below.
        const float ilosc = static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
        // The line's value at the sale price, rounded to grosze as the total is.
        const double wartosc = static_cast<double>(ilosc) * LiczbaNaPoczatku(r[K::CenaBruttoSprzedazy], Przecinek::JakKropka);
        p.Linia(m + u'|' + Prawo(QString::number(++lp), 3) + u'|' + Lewo(r[K::Nazwa], 38) + u'|' +
                Lewo(r[K::JednostkaMiary], 4) + u'|' + Prawo(r[K::Ilosc], 5) + u'|' + Prawo(r[K::CenaNetto], 8) + u'|' +
                Prawo(r[K::Vat], 3) + u'|' + Prawo(r[K::WartoscNetto], 8) + u'|' + Prawo(r[K::WartoscBrutto], 8) + u'|' +
                Prawo(r[K::CenaBruttoSprzedazy], 8) + u'|' + Prawo(TekstLiczbyPojedynczej(ZaokraglijKwote(wartosc)), 8) + u'|');
        ilosci += ilosc;
        netto += static_cast<float>(LiczbaNaPoczatku(r[K::WartoscNetto], Przecinek::JakKropka));
        brutto += static_cast<float>(LiczbaNaPoczatku(r[K::WartoscBrutto], Przecinek::JakKropka));
        // The unrounded value is added, and rounding comes once, after the loop. Three lines worth
        // 0.597 are rounded to 0.60 each in their rows, while the total is 1.791, rounded to 1.79.
        sprzedaz += static_cast<float>(wartosc);
    }
    // This one rounded figure serves the totals row, the sum in larger type and the amount in
    // words, so all three agree.
    const float razem = ZaokraglijKwote(sprzedaz);
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("| X   Razem                                |  x ") + u'|' +
            Prawo(TekstLiczbyPojedynczej(ilosci), 5) + QStringLiteral("|    x   | x |") + Prawo(TekstLiczbyPojedynczej(netto), 8) +
            u'|' + Prawo(TekstLiczbyPojedynczej(brutto), 8) + QStringLiteral("|    x   |") +
            Prawo(TekstLiczbyPojedynczej(razem), 8) + u'|');
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("Wartość netto zakupu razem = ") + d.nettoRazem + QStringLiteral(" PLN"));
    p.Linia(m + QStringLiteral("Wartość VAT zakupu razem = ") + d.vatRazem + QStringLiteral(" PLN"));
    p.Czcionka(kCzcionka, 12, true, false);
    p.Linia(m + QStringLiteral(" Przyjęta wartość brutto towarów wg. cen sprzedaży :") + FormatKwoty11(razem) + QStringLiteral(" zł"));
    p.Czcionka(kCzcionka, 10, false, false);
    p.Linia(m + QStringLiteral(" ====================================="));
    p.Linia(m + QStringLiteral("Słownie : ") + KwotaSlownie(FormatujLiczbe(razem, u"#########0.00"), stan));
    p.Linia(QString());
    // The split payment note depends on the exact text "MPP"; any other type prints nothing here.
    if (d.typ == u"MPP") p.Linia(m + QStringLiteral("Płatnośc faktury mechanizmem płatności podzielonej !"));
    p.Linia(m + QStringLiteral("Przedmioty zakupu odebrano zgodnie z fakturą zakupu."));
    p.Linia(QString());
    p.Linia(QString());
    p.Linia(m + Spacje(57) + stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie);
    p.Linia(m + QStringLiteral("........................................                ...................................."));
    p.Linia(m + QStringLiteral("   podpis odbierajacego towar                             pieczeć i podpis wydającego towar"));
    p.Linia(QString());
    p.Linia(m + QStringLiteral(" Data odbioru towaru .................."));
    for (int i = 0; i < 4; ++i) p.Linia(QString());
    p.Czcionka(kCzcionka, 12, false, false);
    p.Koniec();
    return true;
}

namespace {

// The two labels of a line side by side; the name and the prices bold and underlined.
void ParaEtykiet(Printer& p, const WierszZakupu& r) {
    // Font and underline are state of the printer, so the helper puts both back to plain after the
    // text; otherwise the frame's bars that follow would come out bold and underlined too.
    const auto wyrozniony = [&p](const QString& t) {
        p.Czcionka(kCzcionka, 12, true, false);
        p.Podkreslenie(true);
        p.Tekst(t);
        p.Podkreslenie(false);
        p.Czcionka(kCzcionka, 12, false, false);
    };
    // Each label is 37 characters wide between its bars, and the other rows have to fill the same
    // width.
    const QString pusta = u'|' + Spacje(37) + QStringLiteral("| |") + Spacje(37) + u'|';
    p.Czcionka(kCzcionka, 12, false, false);
    p.Linia(u' ' + QString(37, u'_') + Spacje(3) + QString(37, u'_'));
    p.Linia(pusta);
    p.Linia(QStringLiteral("|Nazwa towaru :                       | |Nazwa towaru :                       |"));
    const QString nazwa = Lewo(r[K::Nazwa], 37);
    p.Tekst(QStringLiteral("|"));
    wyrozniony(nazwa);
    p.Tekst(QStringLiteral("| |"));
    wyrozniony(nazwa);
    p.Linia(QStringLiteral("|"));
    p.Linia(pusta);
    // Both captions are 22 characters long, which with a price of 9 and the six characters of "
    // PLN " fills the 37 of the label. A caption of another length would push the right bar out of
    // line.
    for (const auto& [podpis, kolumna] : {std::pair{QStringLiteral("Cena netto sprzedaży ="), K::CenaNettoSprzedazy},
                                          std::pair{QStringLiteral("Cena brutto sprzedaży="), K::CenaBruttoSprzedazy}}) {
        const QString cena = Prawo(r[static_cast<std::size_t>(kolumna)], 9);
        p.Tekst(u'|' + podpis);
        wyrozniony(cena);
        p.Tekst(QStringLiteral("  PLN | |") + podpis);
        wyrozniony(cena);
        p.Linia(QStringLiteral("  PLN |"));
        // The blank row belongs between the two prices, so it follows the net price only.
        if (kolumna == K::CenaNettoSprzedazy) p.Linia(pusta);
    }
    p.Linia(QStringLiteral("|_____________________________________| |_____________________________________|"));
}

}  // namespace

// Tak prints labels for every row and Nie for the chosen one; any other answer ends without
// printing. True means that at least one job was sent.
bool DrukujEtykietyCen(const std::vector<WierszZakupu>& wiersze, int wybrany, Uslugi& uslugi) {
    Dialogs& d = uslugi.dialogs;
    const Odpowiedz o = d.Komunikat(QStringLiteral("Tak - wykonanie etykiety cenowej dla wszystkich zakupionych towaru !\r"
                                                   "Nie - tylko dla wskazanego towaru wskazany towar !"),
                                    Przyciski::TakNieAnuluj, Ikona::Brak, QStringLiteral("Druk etykiet zakupionego towaru "));
    if (o != Odpowiedz::Tak && o != Odpowiedz::Nie) return false;
    const bool jeden = o == Odpowiedz::Nie;
    // The chosen row is counted from 1, so 0 means none and the index used below is wybrany - 1.
    // An empty list is refused here as well, as no number fits its range.
    if (jeden && (wybrany < 1 || wybrany > static_cast<int>(wiersze.size()))) {
        d.Komunikat(QStringLiteral("Wskaż towar - kliknij jego wiersz w tabeli pozycji !"), Przyciski::OK, Ikona::Wykrzyknik);
        return false;
    }
    if (!SprawdzDrukarke(d)) {
        d.Komunikat(QStringLiteral(" Drukarka nie włączona !"), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Włącz drukarkę !"));
        return false;
    }
    if (jeden) {
        const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
        // A single item gets five identical pairs, that is ten labels in one job.
        for (int i = 0; i < 5; ++i) {
            wydruk->Linia(QString());
            wydruk->Linia(QString());
            ParaEtykiet(*wydruk, wiersze[static_cast<std::size_t>(wybrany - 1)]);
        }
        wydruk->Koniec();
        return true;
    }
    // Five pairs to a print job; a job that would hold nothing is not sent.
    for (std::size_t od = 0; od < wiersze.size(); od += 5) {
        const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
        // The upper bound is cut to the list's length for the last job: 12 rows are sent as jobs
        // of 5, 5 and 2.
        for (std::size_t i = od; i < std::min(wiersze.size(), od + 5); ++i) {
            wydruk->Linia(QString());
            ParaEtykiet(*wydruk, wiersze[i]);
            wydruk->Linia(QString());
            wydruk->Linia(QString(80, u'-'));
        }
        wydruk->Koniec();
    }
    // For an empty list the loop has not run and no job was sent, so the answer is false.
    return !wiersze.empty();
}

// Looks for the first record in which both the name and the NIP equal the given texts exactly; one
// of them alone is not enough. The contractors file is read anew on each call.
QString RegonDostawcy(const AppState& stan, const QString& nazwa, const QString& nip) {
    try {
        const OdczytKontrahentow odczyt = CzytajKontrahentow(PlikKontrahentow(KatalogFirmy(stan)));
        for (const Kontrahent& k : odczyt.rekordy)
            if (k.Nazwa.tekst() == nazwa && k.Nip.tekst() == nip) return k.Regon.tekst();
    } catch (const Blad&) {
    }
    // Reached both when no record matches and when reading fails with a Blad, so a caller cannot
    // tell the two apart and no message is shown here.
    return {};
}
