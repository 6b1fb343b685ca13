/*
 * Prints delivery notes and pro forma invoices as fixed-width text and works out their VAT
 * summary. DrukujWzLubProforme gives DrukujKopieDokumentu a function that draws one copy:
 * Naglowek, Tabela and Zakonczenie, in that order, because font settings carry over from line to
 * line and Tabela's gross sum goes into the amount to pay. Tabela reads numbers out of the table
 * texts, has PodsumujStawkiDokumentu group them by rate and prints the result. The three parts
 * write through one Kopia, so they share its printer, font and margin. Columns are counted in
 * characters, so literals and widths must change together.
 */
#include "core/delivery/wydruk_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/wz.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"

#include <algorithm>
#include <memory>

namespace {
namespace P = KolumnaPozycji;

// A rate text that is a number ("7", "5.5", "5,5"): its row carries VAT.
bool StawkaLiczbowa(const QString& t) {
    // The point becomes a comma for the regional test, so both spellings pass; an empty or blank
    // text is no number.
    QString r = t.trimmed();
    return !r.isEmpty() && JestLiczbaRegionalna(r.replace(u'.', u','));
}

// A summary row while it is being added up: the amounts in `wiersz` stay 0 until the sums are
// copied into it at the end.
struct Suma {
    WierszStawkiDokumentu wiersz;
    SumaKwot netto, vat;
};

// The printout of one copy, line by line, with the margin in front of the lines that carry it.
class Kopia {
public:
    // Keeps references to the printer and the font, so both must outlive the object; the margin is
    // copied.
    Kopia(Printer& p, CzcionkaWydruku& c, const QString& margines) : p_(p), c_(c), m_(margines) {}
    void linia(const QString& t) { p_.Linia(m_ + t); }
    void bezMarginesu(const QString& t) { p_.Linia(t); }
    void pusta() { p_.Linia(QString()); }
    // Adds no margin, so a caller that wants one puts it into the text itself, as the title does.
    void tekst(const QString& t) { p_.Tekst(t); }
    CzcionkaWydruku& czcionka() { return c_; }
    Printer& drukarka() { return p_; }
    const QString& margines() const { return m_; }

private:
    Printer& p_;
    CzcionkaWydruku& c_;
    QString m_;
};

// The dashes give the column widths 3, 35, 13, 3, 9, 7, 9, 4 and 11, the same as the widths Tabela
// cuts its cells to. A changed column has to change here, in the heading and in the continuation
// rows.
const QString& Linijka() {
    static const QString l =
        QStringLiteral("|---|-----------------------------------|-------------|---|---------|-------|---------|----|-----------|");
    return l;
}

// Draws everything above the table. Size, bold, italic and underline stay on until switched off,
// so each block sets what it needs and undoes it before the next one.
void Naglowek(Kopia& k, const AppState& stan, const WzNaEkranie& wz, bool proforma, const QString& znak,
              const OdmianaWydrukuWz& o) {
    CzcionkaWydruku& c = k.czcionka();
    const QString& m = stan.druk.MarginesWydruku;
    const WlasnaFirma& f = stan.wlasna;
    // The two empty lines come before the face is set, in the type the printer starts the job with.
    k.bezMarginesu(QString());
    k.bezMarginesu(QString());
    c.twarz(QStringLiteral("Courier New"));
    k.tekst(m + Blanki(3));
    c.gruba(true);
    c.rozmiar(14);
    c.podkreslenie(true);
    QString numer = wz.txtNumerKolejnyFakturySprzedazy;
    if (o.numerBezZer) numer = QString::number(static_cast<long long>(LiczbaNaPoczatku(numer, Przecinek::JakKropka)));
    const QString& data = wz.txtDataSprzedazy;
    // Month and year are cut from the date by position, so it has to read dd.mm.yyyy: "05.03.2024"
    // gives "/03/24", or "/03/2024" with the four-digit year.
    k.tekst((proforma ? o.tytulProformy : o.tytulWz) + (f.SymbolMagazynu.isEmpty() ? QString() : f.SymbolMagazynu + u'/') +
            numer + u'/' + data.mid(3, 2) + u'/' + (o.rokCzterocyfrowy ? data.right(4) : data.right(2)));
    c.rozmiar(12);
    c.gruba(false);
    c.podkreslenie(false);
    k.bezMarginesu(Blanki(o.blankiPrzedMiejscem) + f.MiejscowoscFirmy + u' ' + data + QStringLiteral("r."));
    c.rozmiar(10);
    c.kursywa(true);
    k.bezMarginesu(Blanki(o.blankiPrzedPodpisemMiejsca) + QStringLiteral("miejsce i data wystawienia"));
    k.pusta();
    k.linia(znak);

    // Italic is still on from the place and date caption, so the upright variant has to end it
    // before this line and not after it.
    if (o.sprzedawcaProsto) c.kursywa(false);
    k.linia(QStringLiteral("Sprzedawca:"));
    c.kursywa(false);
    c.rozmiar(12);
    c.gruba(true);
    k.linia(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
    c.gruba(false);
    k.linia(AdresWlasnejFirmy(f));
    k.linia(QStringLiteral("NIP: ") + f.NipFirmy);
    c.rozmiar(10);
    k.linia(o.telefon + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
    c.rozmiar(12);
    c.gruba(true);
    k.linia(QStringLiteral("Konto : ") + f.KontoFirmy1);
    k.pusta();
    c.gruba(false);

    c.rozmiar(10);
    c.kursywa(true);
    k.linia(o.nabywca);
    c.kursywa(false);
    c.rozmiar(12);
    c.gruba(true);
    k.linia(wz.txtNazwisko + u' ' + wz.txtImie);
    c.gruba(false);
    // Code, post office and town are joined whether filled in or not; only the street, house and
    // flat are left out when empty.
    QString nabywca = wz.txtKodK + u' ' + wz.txtPoczta + u' ' + wz.txtMiejscowosc;
    if (!wz.txtUlica.isEmpty()) nabywca += QStringLiteral(" ul.") + wz.txtUlica;
    if (!wz.txtNrDomu.isEmpty()) nabywca += QStringLiteral(" nr ") + wz.txtNrDomu;
    if (!wz.txtNrLokalu.isEmpty()) nabywca += u'/' + wz.txtNrLokalu;
    k.linia(nabywca);
    k.linia(QStringLiteral(" NIP: ") + wz.txtNip);
    if (!wz.txtOdbiorca.isEmpty()) k.linia(Blanki(o.wciecieOdbiorcy) + QStringLiteral("Odbiorca: ") + wz.txtOdbiorca);
    if (!wz.TxtNrSamochodu.isEmpty()) k.linia(Blanki(36) + QStringLiteral("Nr samochodu: ") + wz.TxtNrSamochodu);
    k.pusta();
}

// The table of lines and the VAT summary.
PodsumowanieStawekDokumentu Tabela(Kopia& k, const std::vector<WierszPozycji>& pozycje, std::span<const QString> StawkiVat,
                                   const std::vector<RzadStawkiDokumentu>& plan, const InneStawkiDokumentu& inne,
                                   double nettoOkna, double bruttoOkna) {
    // At size 9 from here to the end of the summary; the bars line up only while every row keeps
    // the same size and margin.
    k.czcionka().rozmiar(9);
    k.linia(QStringLiteral("|lp.| nazwa                             |    PKWiU    |j.M|CenaNetto| Ilość |WartNetto|VAT |Wart.Brutto|"));
    k.linia(Linijka());
    std::vector<LiniaStawki> linie;
    linie.reserve(pozycje.size());
    int lp = 0;
    for (const WierszPozycji& p : pozycje) {
        const QString& nazwa = p[P::Nazwa];
        // An empty code and "0" both print as 13 blanks, which keeps the column's width.
        const QString pkwiu = p[P::PKWiU].isEmpty() || p[P::PKWiU] == u"0" ? Blanki(13) : Lewo(p[P::PKWiU], 13);
        k.linia(u'|' + Prawo(QString::number(++lp), 3) + u'|' + Lewo(nazwa, 35) + u'|' + pkwiu + u'|' + Lewo(p[P::JMiary], 3) +
                u'|' + Prawo(p[P::CenaNetto], 9) + u'|' + Prawo(p[P::Ilosc], 7) + u'|' + Prawo(p[P::WartNetto], 9) + u'|' +
                Prawo(p[P::Vat], 3) + QStringLiteral("%|") + FormatKwoty11(p[P::WartBrutto]) + u'|');
        // A long name goes on in pieces from characters 35, 70 and 105, so at most 140 characters
        // print. A name of 80 takes two more rows, the last with 10 characters; one of exactly 35
        // takes none.
        for (int od = 35; od < 140 && od < nazwa.size(); od += 35)
            k.linia(QStringLiteral("|   |") + Lewo(nazwa.mid(od, 35), 35) +
                    QStringLiteral("|             |   |         |       |         |    |           |"));
        // The rate goes in as its full text, not the three characters printed, because the summary
        // matches rows by that text.
        linie.push_back(
            {p[P::Vat], LiczbaNaPoczatku(p[P::WartNetto], Przecinek::JakKropka), LiczbaNaPoczatku(p[P::WartBrutto], Przecinek::JakKropka)});
    }
    const PodsumowanieStawekDokumentu s = PodsumujStawkiDokumentu(StawkiVat, linie, plan, inne);
    k.linia(Linijka());
    // The 11 characters of the label and 65 blanks make 76, which puts the bar under the one in
    // front of WartNetto. Net and gross here are the sums of the lines.
    k.linia(QStringLiteral("  X   Razem") + Blanki(65) + u'|' + FormatKwoty9(s.netto) + QStringLiteral("|    |") +
            FormatKwoty11(s.brutto) + u'|');
    k.linia(Linijka());

    k.linia(Blanki(67) + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
    k.czcionka().kursywa(true);
    // The summary's first bar stands after 67 characters: 46 blanks and 21 of text here, 57 and 10
    // in the "Razem (zł)" row.
    k.linia(Blanki(46) + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
    k.czcionka().kursywa(false);
    DrukujWierszeStawekDokumentu(k.drukarka(), k.margines(), s);
    const QString podwojna = Blanki(67) + QStringLiteral("|===========|=========|=============|");
    k.linia(podwojna);
    // Net and gross are the figures the caller passed in, while the VAT is the total of the
    // summary rows.
    k.linia(Blanki(57) + QStringLiteral("Razem (zł)|") + FormatKwoty11(nettoOkna) + u'|' + FormatKwoty9(s.vat) + u'|' +
            FormatKwoty13(bruttoOkna) + u'|');
    k.linia(podwojna);
    k.pusta();
    return s;
}

// Draws everything below the table. `brutto` is the summary's gross sum, used for the amount to
// pay unless the variant takes the window's figure.
void Zakonczenie(Kopia& k, const AppState& stan, const WzNaEkranie& wz, bool proforma, double brutto,
                 const OdmianaWydrukuWz& o) {
    CzcionkaWydruku& c = k.czcionka();
    c.rozmiar(12);
    const double zadatek = LiczbaNaPoczatku(wz.txtZaliczkaKL, Przecinek::JakKropka);
    if (zadatek > 0) {
        k.linia(QStringLiteral(" Zaliczka zapłacona :") + wz.txtZaliczkaKL + QStringLiteral(" zł"));
        k.pusta();
    }
    // This one value feeds both the figures and the words below, so the two are made from the same
    // amount.
    const double doZaplaty = o.doZaplatyZEtykiety ? wz.brutto - zadatek : static_cast<float>(brutto - zadatek);
    c.rozmiar(14);
    c.gruba(true);
    k.linia(QStringLiteral(" Do zapłaty :") + FormatKwoty11(doZaplaty) + QStringLiteral(" zł"));
    c.gruba(false);
    c.rozmiar(10);
    k.linia(QStringLiteral(" =====================================") );
    k.linia(QStringLiteral("Słownie : ") + KwotaSlownie(FormatujLiczbe(doZaplaty, u"#########0.00"), stan));

    c.kursywa(true);
    if (proforma) {
        k.linia(QStringLiteral("Faktura Proforma nie jest dokumentem  fiskalnym"));
        k.linia(QStringLiteral("Zapłata za fakture wg ustaleń ze sprzedającym."));
    } else {
        // The cash test compares the whole text, so "Gotowka " with a blank counts as cash only in
        // the variant that trims it. The trimmed copy serves the test alone; the printed line
        // takes the field as it is.
        QString forma = wz.CmbSposobPlatnosci;
        while (o.gotowkaBezBlankow && forma.endsWith(u' ')) forma.chop(1);
        QString platnosc = QStringLiteral(" Zapłacono gotówką.");
        if (forma != u"Gotowka") {
            platnosc = u' ' + wz.CmbSposobPlatnosci + QStringLiteral(" do ") + wz.txtTerminPlatnosci + o.koniecTerminu;
            k.linia(o.nieFiskalny);
        }
        k.linia(QStringLiteral("Sposób płatności : ") + platnosc);
        k.pusta();
        k.linia(o.odebrano);
    }
    k.pusta();
    k.pusta();
    const ParametryOgolne& p = stan.parametry;
    k.linia(QStringLiteral("  ") + Lewo(wz.txtOdbiorca, 30) + Blanki(30) + p.WystawiajacyNazwisko + u' ' + p.WystawiajacyImie);
    k.linia(QString(40, u'.') + Blanki(16) + QString(36, u'.'));
    k.linia(o.podpisy);
    k.pusta();
    k.linia(QStringLiteral(" Data odbioru towaru ") + QString(18, u'.'));
    for (int i = 0; i < 4; ++i) k.pusta();
    c.rozmiar(8);
    k.linia(u' ' + p.TekstReklamowy);
    // Ends the copy upright at size 12; the same font object goes on to the next copy.
    c.rozmiar(12);
    c.kursywa(false);
}

}  // namespace

// The postal code and post office always open the line, and the town follows only when it differs
// from the post office. With street, house and flat it reads like "12-345 Lipowo ul.Polna nr.
// 7/2".
QString AdresWlasnejFirmy(const WlasnaFirma& f) {
    QString adres = f.KodPocztowyFirmy + u' ' + f.PocztaFirmy;
    if (!f.MiejscowoscFirmy.isEmpty() && f.MiejscowoscFirmy != f.PocztaFirmy) adres += u' ' + f.MiejscowoscFirmy;
    if (!f.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + f.UlicaFirmy;
    if (!f.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr. ") + f.NumerDomuFirmy;
    if (!f.NumerLokaluFirmy.isEmpty()) adres += u'/' + f.NumerLokaluFirmy;
    return adres;
}

// The order of the rows is both the printing order and the order of matching. The list is static
// because a printout variant keeps a pointer to it.
const std::vector<RzadStawkiDokumentu>& PlanStawekWz() {
    using V = RzadStawkiDokumentu::Vat;
    static const std::vector<RzadStawkiDokumentu> p = {{VatA, {}, {}, 61, V::ZeStawki}, {VatB, {}, {}, 61, V::ZeStawki},
                                                       {VatC, {}, {}, 61, V::ZeStawki}, {VatD, {}, {}, 61, V::ZeStawki},
                                                       {VatG, {}, {}, 61, V::Brak},     {VatE, {}, {}, 61, V::Brak}};
    return p;
}

// Uses the delivery note window's plan and the default treatment of rates outside it.
PodsumowanieStawekDokumentu PodsumujStawkiDokumentu(std::span<const QString> StawkiVat, const std::vector<LiniaStawki>& linie) {
    return PodsumujStawkiDokumentu(StawkiVat, linie, PlanStawekWz());
}

// Sets up one row for each entry of the plan, adds each line to the first row with its rate text,
// appending a row when there is none, and then makes the totals from the rows. Empty `linie` gives
// the plan's rows with zeros.
PodsumowanieStawekDokumentu PodsumujStawkiDokumentu(std::span<const QString> StawkiVat, const std::vector<LiniaStawki>& linie,
                                                    const std::vector<RzadStawkiDokumentu>& plan, const InneStawkiDokumentu& inne) {
    using V = RzadStawkiDokumentu::Vat;
    std::vector<Suma> sumy;
    // Runs parallel to `sumy`: entry i says how row i gets its VAT, so whatever adds to one must
    // add to the other.
    std::vector<V> sposoby;
    for (const RzadStawkiDokumentu& r : plan) {
        // A slot beyond the end of `StawkiVat` gives an empty text, and such a row then takes the
        // lines whose rate is empty.
        const QString tekst = r.slot < 0 ? r.stawka
                                         : (static_cast<std::size_t>(r.slot) < StawkiVat.size() ? StawkiVat[r.slot] : QString());
        sumy.push_back(Suma{{tekst, r.vat != V::Brak, 0, 0, r.etykieta.isEmpty() ? tekst + u'%' : r.etykieta, r.wciecie}, {}, {}});
        sposoby.push_back(r.vat);
    }
    SumaKwot brutto;
    for (const LiniaStawki& l : linie) {
        // The texts are compared exactly, so "8" and "8.0" are two rates. When two rows have the
        // same text, the first takes all the lines.
        auto it = std::find_if(sumy.begin(), sumy.end(), [&](const Suma& s) { return s.wiersz.stawka == l.stawka; });
        if (it == sumy.end()) {
            const bool liczba = StawkaLiczbowa(l.stawka);
            const bool zVat = inne.vatLiczby && liczba;
            const bool procent = inne.procent || (inne.procentLiczb && liczba);
            // Inserting can move the vector's contents, so `it` is taken anew from the result. The
            // new row is found by later lines of the same rate.
            it = sumy.insert(sumy.end(), Suma{{l.stawka, zVat, 0, 0, procent ? l.stawka + u'%' : l.stawka, inne.wciecie}, {}, {}});
            sposoby.push_back(zVat ? inne.vatLiczb : V::Brak);
        }
        const V sposob = sposoby[static_cast<std::size_t>(it - sumy.begin())];
        it->netto.dodaj(l.netto);
        // Rounding is done for each line, which can differ from rounding the sum: two lines of
        // 10.03 at 23% give 2.31 each, 4.62 together, while 23% of 20.06 is 4.61. A row without
        // VAT adds nothing here.
        if (sposob == V::ZeStawki)
            it->vat.dodaj(ZaokraglijKwote(LiczbaNaPoczatku(l.stawka, Przecinek::JakKropka) / 100 * l.netto));
        else if (sposob == V::BruttoMinusNetto) it->vat.dodaj(l.brutto - l.netto);
        // The gross total comes from the lines' own gross values, whatever row they fell into, and
        // not from net plus VAT.
        brutto.dodaj(l.brutto);
    }
    PodsumowanieStawekDokumentu wynik;
    SumaKwot netto, vat;
    for (Suma& s : sumy) {
        s.wiersz.netto = s.netto.wartosc();
        s.wiersz.vat = s.vat.wartosc();
        // The totals add up the rows' grosze, so they agree with the rows and bring in no rounding
        // of their own.
        netto.dodajGrosze(s.netto.grosze());
        vat.dodajGrosze(s.vat.grosze());
        wynik.wiersze.push_back(s.wiersz);
    }
    wynik.netto = netto.wartosc();
    wynik.vat = vat.wartosc();
    wynik.brutto = brutto.wartosc();
    return wynik;
}

// The variant with nothing changed: the default values of OdmianaWydrukuWz are this window's
// texts.
const OdmianaWydrukuWz& WydrukOknaWz() {
    static const OdmianaWydrukuWz o;
    return o;
}

const OdmianaWydrukuWz& WydrukKorektyWz() {
    using V = RzadStawkiDokumentu::Vat;
    // Indent, label and the three blanks after it must make 67 to meet the summary's first bar: 61
    // + 3 + 3 for a label like "23%", 62 + 2 + 3 for "5%" or "zw". Slot C prints "5%" whatever its
    // text is.
    static const std::vector<RzadStawkiDokumentu> plan = {
        {VatA, {}, {}, 61, V::BruttoMinusNetto}, {VatC, {}, QStringLiteral("5%"), 62, V::ZeStawki},
        {VatB, {}, {}, 62, V::ZeStawki},         {VatD, {}, {}, 62, V::ZeStawki},
        {-1, QStringLiteral("0"), QStringLiteral("0%"), 62, V::Brak}, {-1, QStringLiteral("zw"), QStringLiteral("zw"), 62, V::Brak}};
    // Built once, on the first call. Fields not set here, such as the pro forma title, keep the
    // window's defaults.
    static const OdmianaWydrukuWz o = [] {
        OdmianaWydrukuWz w;
        w.tytulWz = QStringLiteral(" Wz Nr ");
        w.numerBezZer = true;
        w.rokCzterocyfrowy = true;
        w.blankiPrzedMiejscem = 15;
        w.blankiPrzedPodpisemMiejsca = 57;
        w.sprzedawcaProsto = true;
        w.telefon = QStringLiteral("Telefon: ");
        w.nabywca = QStringLiteral("   Nabywca :  ");
        w.wciecieOdbiorcy = 0;
        w.doZaplatyZEtykiety = true;
        w.koniecTerminu = QStringLiteral(" r.");
        w.nieFiskalny = QStringLiteral("Wz nie jest dokumentem fiskalnym.");
        w.odebrano = QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z Wz.");
        w.podpisy = QStringLiteral(" podpis uprawnionego do odbioru towaru                pieczeć i podpis wydającego towar");
        w.gotowkaBezBlankow = true;
        // The variant holds only a pointer, so `plan` has to be static to live as long as `o`.
        w.stawki = &plan;
        return w;
    }();
    return o;
}
// Lets other printouts use Tabela without knowing Kopia; the font is left at size 9.
PodsumowanieStawekDokumentu DrukujTabeleDokumentu(Printer& p, CzcionkaWydruku& c, const QString& margines,
                                                  const std::vector<WierszPozycji>& pozycje, std::span<const QString> StawkiVat,
                                                  const std::vector<RzadStawkiDokumentu>& plan, const InneStawkiDokumentu& inne,
                                                  double nettoOkna, double bruttoOkna) {
    Kopia k(p, c, margines);
    return Tabela(k, pozycje, StawkiVat, plan, inne, nettoOkna, bruttoOkna);
}

void DrukujWierszeStawekDokumentu(Printer& p, const QString& margines, const PodsumowanieStawekDokumentu& s,
                                  bool tylkoDodatnie) {
    for (const WierszStawkiDokumentu& w : s.wiersze) {
        // A net of zero drops the unused rows of the plan, and also a rate whose lines cancel out,
        // such as 100 and -100.
        if (w.netto == 0 || (tylkoDodatnie && w.netto < 0)) continue;
        const QString poczatek = Blanki(w.wciecie) + w.etykieta + QStringLiteral("   |") + FormatKwoty11(w.netto);
        // The gross of a row is its net plus its VAT, not the sum of its lines' gross values. Both
        // forms keep the same bars, the "x" filling the nine characters of the VAT column.
        p.Linia(margines + (w.zVat ? poczatek + u'|' + FormatKwoty9(w.vat) + u'|' + FormatKwoty13(w.netto + w.vat) + u'|'
                                   : poczatek + QStringLiteral("|    x    |") + FormatKwoty13(w.netto) + u'|'));
    }
}

// Jobs run one after another and the first failure ends the run, so the result also tells how far
// it got: with three jobs and the second refused it is 1.
int DrukujKopieDokumentu(const AppState& stan, Uslugi& uslugi,
                         const std::function<void(Printer& p, CzcionkaWydruku& c, const QString& znak)>& kopia,
                         int kopie, const std::function<void(int numer)>& blad) {
    // Nothing has been sent yet when the question is answered with a refusal, hence 0.
    if (!SprawdzDrukarke(uslugi.dialogs)) return 0;
    // The caller's `blad` replaces the standard message, so a failure is shown once.
    const auto zglos = [&](int numer) {
        if (blad) blad(numer);
        else PokazBlad(uslugi.dialogs, Blad(numer, OpisBledu(numer)), 1);
    };
    const bool jedna = stan.druk.RodzajDrukarki == u"I";
    QStringList znaki = {jedna ? Blanki(66) + QStringLiteral("Oryginał/Kopia") : Blanki(70) + QStringLiteral("ORYGINAŁ")};
    // With `kopie` at zero or below only the original is printed; for the single-copy printer the
    // number is ignored.
    for (int i = 0; !jedna && i < kopie; ++i) znaki << Blanki(70) + QStringLiteral("KOPIA");
    // Lives outside the loop because one font object serves all the jobs, while each printer
    // object ends with its own turn.
    std::unique_ptr<CzcionkaWydruku> czcionka;
    int przyjete = 0;
    for (const QString& znak : znaki) {
        // An unset factory is treated like one that gives no printer: both end in the same error.
        std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        if (!p) {
            zglos(NumerBledu::BladDrukarkiNiedostepna);
            return przyjete;
        }
        // The font must be moved to the new job's printer before `kopia` draws with it.
        if (czcionka) czcionka->nowyDokument(*p);
        else czcionka = std::make_unique<CzcionkaWydruku>(*p);
        kopia(*p, *czcionka, znak);
        // The job has to be closed before asking whether it was accepted; only an accepted one is
        // counted.
        p->Koniec();
        if (!p->Przyjety()) {
            zglos(NumerBledu::BladDrukarki);
            return przyjete;
        }
        ++przyjete;
    }
    return przyjete;
}

// The number of copies is left at its default, so there is one original and one copy, or the
// single combined one. `o.stawki` is dereferenced and must not be null.
int DrukujWzLubProforme(const AppState& stan, const WzNaEkranie& wz, const QString& RodzajWydruku, Uslugi& uslugi,
                        const OdmianaWydrukuWz& o) {
    const bool proforma = RodzajWydruku == u"FP";
    // The function captures by reference, which holds because it is called only while
    // DrukujKopieDokumentu runs. Each copy works out its table and sums again from the same note.
    return DrukujKopieDokumentu(stan, uslugi, [&](Printer& p, CzcionkaWydruku& c, const QString& znak) {
        Kopia k(p, c, stan.druk.MarginesWydruku);
        Naglowek(k, stan, wz, proforma, znak, o);
        const double brutto =
            Tabela(k, wz.pozycje, stan.parametry.StawkiVat, *o.stawki, {}, wz.netto, wz.brutto).brutto;
        Zakonczenie(k, stan, wz, proforma, brutto, o);
    });
}

// "WZ" selects the delivery note's title and closing texts, so the pro forma branch is never taken
// here.
int DrukujKorekteWz(const AppState& stan, const KorektaWz& k, Uslugi& uslugi) {
    return DrukujWzLubProforme(stan, k.wz, QStringLiteral("WZ"), uslugi, WydrukKorektyWz());
}
