/*
 * Prints a line correction as an invoice document and resets the shared state when its window
 * closes. DrukujKorektePozycji first checks that each lower row names an existing upper row, then
 * passes DrukujKopieKorekty a callback that draws one copy; Kopia relies on that check when it
 * indexes the upper grid. Kopia pairs each lower row with its upper row, splits both sides by VAT
 * class and takes the table totals and differences from that split. The settlement amount comes
 * from the window's lbRoznica instead, so the window's totals have to be current before printing.
 */
#include "core/sales/korekta_pozycji.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/sales/druk_korekty.h"

#include <cmath>

namespace {
namespace K = KolumnaEdytora;

// The shortest text of a number with a point, a blank in front of a value of 0 or more and no zero before
// the point of a value below 1 (25 is " 25", 0.5 is " .5").
QString TekstZwykly(double x) {
    // Fifteen significant digits hide the noise of binary fractions: 3 times 0.1 prints as " .3".
    // The sign is added separately, which lets the zero be dropped from negative values too, -0.5
    // becoming "-.5".
    QString t = QString::number(std::fabs(x), 'g', 15);
    if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
    return (x < 0 ? u'-' : u' ') + t;
}

// The rate stays a text because classes include "zw", which is not a number; only the net and
// gross cells are converted.
LiniaStawki Linia(const WierszEdytora& w) { return {w[K::Vat], LiczbaNaPoczatku(w[K::WarNetto], Przecinek::JakKropka), LiczbaNaPoczatku(w[K::WarBrutto], Przecinek::JakKropka)}; }
using Pismo = PismoKorekty;
QStringList Wiersz(const QString& poz, const WierszEdytora& w, const QString& netto) { return WierszTabeliKorekty(poz, w, netto); }

// One copy of the document, `znak` its mark line after the margin.
void Kopia(const KorektaPozycjiRachunku& k, AppState& stan, Printer& d, const QString& znak) {
    const WlasnaFirma& f = stan.wlasna;
    // The margin is written to the shared print state and stays there after the copy is printed; m
    // is this copy's own value of it.
    stan.druk.MarginesWydruku = QStringLiteral(" ");
    const QString m = stan.druk.MarginesWydruku;
    const QString data = k.txtdataKorekty;
    Pismo p(d);
    d.Linia(QString());
    d.Linia(QString());
    p.rozmiar(10);
    d.Linia(m + QString(54, u' ') + f.MiejscowoscFirmy + u' ' + data + QStringLiteral("r."));
    d.Linia(m + QString(54, u' ') + QStringLiteral("miejsce i data wystawienia"));
    p.pogrubienie(true);
    p.rozmiar(14);
    // An empty warehouse symbol takes its slash with it: M1, number 7 and date 12-05-2024 give
    // M1/7/05/2024, without the symbol 7/05/2024.
    d.Linia(m + QStringLiteral("      Korekta pozycji faktury VAT  Nr ") +
            (f.SymbolMagazynu.isEmpty() ? QString() : f.SymbolMagazynu + u'/') + k.txtNrKorekty + u'/' + data.mid(3, 2) +
            u'/' + data.right(4));
    // Underlining is switched on the printer directly, not through p, and has to be switched off
    // separately once the reference to the corrected invoice is printed.
    d.Podkreslenie(true);
    p.kursywa(true);
    d.Linia(QStringLiteral(" do faktury sprzedazy nr ") + k.lbNrFaktury + u'/' + k.lbMiesiac + u'/' + k.lbRok +
            QStringLiteral(" z dnia ") + k.lbDataSprzedazy);
    p.rozmiar(12);
    d.Podkreslenie(false);
    p.pogrubienie(false);
    d.Linia(QString());
    p.rozmiar(10);
    d.Linia(m + znak);
    p.kursywa(false);
    d.Linia(m + QStringLiteral("Sprzedawca:"));
    p.rozmiar(12);
    p.pogrubienie(true);
    d.Linia(m + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
    p.pogrubienie(false);
    d.Linia(AdresSprzedawcyKorekty(m, f, QStringLiteral(" nr. ")));
    d.Linia(m + QStringLiteral("NIP: ") + f.NipFirmy);
    p.rozmiar(10);
    d.Linia(m + QStringLiteral("Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
    p.rozmiar(12);
    p.pogrubienie(true);
    d.Linia(m + QStringLiteral("Konto : ") + f.KontoFirmy1);
    d.Linia(QString());
    p.pogrubienie(false);
    p.kursywa(true);
    p.rozmiar(10);
    d.Linia(m + QStringLiteral("   Nabywca :  "));
    p.kursywa(false);
    p.rozmiar(12);
    NabywcaKorekty(d, p, m, k, data);

    // The tables: each corrected line before and after, the totals and the difference.
    std::vector<LiniaStawki> przed, po;
    // Both lists grow together, one entry per lower row: a row numbered 3 takes upper index 2 for
    // the state before. Lines not picked for correction enter neither list, so the totals cover
    // the corrected lines alone.
    for (const WierszEdytora& l : k.MSFlexGrid8) {
        przed.push_back(Linia(k.MSFlexGrid7[static_cast<std::size_t>(LiczbaNaPoczatku(l[K::NrKol], Przecinek::JakKropka)) - 1]));
        po.push_back(Linia(l));
    }
    const std::vector<KlasaStawki> klasy = KlasyKorektyPozycji(stan.parametry);
    // The class list used for the split is also the one given to WierszeRozbicia below, which
    // keeps amounts and row labels matched.
    const RozbicieStawek r = RozbijNaStawki(klasy, przed, po);
    p.rozmiar(9);
    d.Linia(m + GlowaTabeliKorekty());
    d.Linia(m + LiniaTabeliKorekty());
    d.Linia(m + QStringLiteral("|Przed korektą:") + QString(89, u' ') + u'|');
    for (const WierszEdytora& l : k.MSFlexGrid8) {
        const int n = static_cast<int>(LiczbaNaPoczatku(l[K::NrKol], Przecinek::JakKropka));
        const WierszEdytora& u = k.MSFlexGrid7[static_cast<std::size_t>(n - 1)];
        // The net value before correction is worked out here from quantity and net price, 4 at 2.5
        // giving " 10"; the rows after correction print their stored net cell.
        for (const QString& t : Wiersz(QString::number(n), u, TekstZwykly(LiczbaNaPoczatku(u[K::Ilosc], Przecinek::JakKropka) * LiczbaNaPoczatku(u[K::CenNetSp], Przecinek::JakKropka))))
            d.Linia(m + t);
    }
    d.Linia(m + LiniaTabeliKorekty());
    d.Linia(m + QStringLiteral("  X   Razem  przed korektą") + QString(50, u' ') + u'|' + FormatKwoty10(r.nettoPrzed()) +
            QStringLiteral("|  X |") + FormatKwoty11(r.bruttoPrzed) + u'|');
    d.Linia(m + LiniaTabeliKorekty());
    d.Linia(m + QStringLiteral("|Po korekcie:") + QString(91, u' ') + u'|');
    d.Linia(m + LiniaTabeliKorekty());
    for (const WierszEdytora& l : k.MSFlexGrid8)
        for (const QString& t : Wiersz(l[K::NrKol], l, l[K::WarNetto])) d.Linia(m + t);
    d.Linia(m + LiniaTabeliKorekty());
    d.Linia(m + QStringLiteral("  X   Razem  po korekcie") + QString(52, u' ') + u'|' + FormatKwoty10(r.nettoPo()) +
            QStringLiteral("|  X |") + FormatKwoty11(r.bruttoPo) + u'|');
    d.Linia(m + LiniaTabeliKorekty());
    // After minus before, so a reduction is negative: net 100 to 80 with VAT 23 to 18.40 gives
    // -20, -4.60 and a gross difference of -24.60.
    const double roznicaNetto = r.nettoPo() - r.nettoPrzed(), roznicaVat = r.vatPo() - r.vatPrzed(),
                 roznicaBrutto = r.bruttoPo - r.bruttoPrzed;
    d.Linia(m + QStringLiteral("  X   Różnica po korektach") + QString(50, u' ') + u'|' + FormatKwoty10(roznicaNetto) +
            QStringLiteral("|  X |") + FormatKwoty11(roznicaBrutto) + u'|');
    d.Linia(m + LiniaTabeliKorekty());
    // The rate split, the settlement and the signatures close the correction on one page.
    d.Razem(true);
    d.Linia(m + QString(68, u' ') + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
    p.kursywa(true);
    d.Linia(m + QString(47, u' ') + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
    p.kursywa(false);
    for (const QString& w : WierszeRozbicia(klasy, r)) d.Linia(m + w);
    // "PLN", "0" and an empty box all print as PLN. Any other choice prints the currency held for
    // the current customer, not the text of the box.
    const QString waluta = k.cmbWalutaKL == u"PLN" || k.cmbWalutaKL == u"0" || k.cmbWalutaKL.isEmpty()
                               ? QStringLiteral("PLN")
                               : stan.klient.Waluta;
    const QString rownosci = m + QString(68, u' ') + QStringLiteral("|===========|=========|=============|");
    d.Linia(rownosci);
    d.Linia(m + QString(57, u' ') + QStringLiteral("Razem (") + waluta + QStringLiteral(")|") + FormatKwoty11(roznicaNetto) +
            u'|' + FormatKwoty9(roznicaVat) + u'|' + FormatKwoty13(roznicaBrutto) + u'|');
    d.Linia(rownosci);
    d.Linia(QString());

    // The settlement.
    const double roznica = LiczbaNaPoczatku(k.lbRoznica, Przecinek::JakKropka);
    p.rozmiar(14);
    p.pogrubienie(true);
    // A difference of exactly 0 falls on the payment side; only a negative one is headed as a
    // refund.
    d.Linia(m + (roznica < 0 ? QStringLiteral(" Do zwrotu :") : QStringLiteral(" Do zapłaty :")) + FormatKwoty11(roznica) +
            u' ' + waluta);
    p.pogrubienie(false);
    p.rozmiar(10);
    d.Linia(m + QStringLiteral(" ====================================="));
    // The amount in words is given without its sign, since the refund or payment heading already
    // tells the direction: -12.5 is worded as 12.50.
    d.Linia(m + QStringLiteral("Słownie : ") +
            KwotaSlownie(FormatujLiczbe(std::fabs(roznica), u"#########0.00"), stan.klient.Waluta));
    p.pogrubienie(true);
    d.Linia(roznica < 0 ? QStringLiteral(" Do zwrotu !!") : QStringLiteral(" Do Zapłaty !!"));
    p.pogrubienie(false);
    p.kursywa(true);
    p.pogrubienie(true);
    d.Linia(m + QStringLiteral("Sposób płatności : ") + QStringLiteral(" Do rozliczenia w ciągu 14 dni! "));
    p.pogrubienie(false);

    // The footer.
    d.Linia(QString());
    d.Linia(QString());
    d.Linia(QString());
    for (const QString& l : PodpisyKorekty(m, stan.parametry.WystawiajacyNazwisko, stan.parametry.WystawiajacyImie)) d.Linia(l);
    // Ends the block kept on one page, which began before the rate split; the receipt line, legal
    // note and advertising text may follow on another page.
    d.Razem(false);
    d.Linia(QString());
    d.Linia(m + QStringLiteral(" Data odbioru faktury .................."));
    d.Linia(QString());
    p.rozmiar(8);
    for (const QString& l : NotaPrawnaKorekty()) d.Linia(l);
    d.Linia(QString());
    for (const QString& l : ReklamaKorekty(m, stan.parametry.TekstReklamowy)) d.Linia(l);
    // The small size set for the legal note and the italics on since the payment line are both
    // undone before the job ends.
    p.rozmiar(12);
    p.kursywa(false);
    d.Koniec();
}

}  // namespace

std::vector<KlasaStawki> KlasyKorektyPozycji(const ParametryOgolne& p) {
    const QString a = p.StawkiVat[VatA], b = p.StawkiVat[VatB], dd = p.StawkiVat[VatD];
    // Slots A, B and D follow the settings, the other classes are fixed. The blanks assume a
    // two-character A and one-character B and D: with 23 and 8 each label is 69 characters long,
    // so its bar stands under the first bar of the split's heading (68 blanks and the bar). The
    // last value is false for the two classes without tax.
    return {{a, QString(62, u' ') + a + QStringLiteral("%   |"), true},
            {QStringLiteral("5"), QString(63, u' ') + QStringLiteral("5%   |"), true},
            {b, QString(63, u' ') + b + QStringLiteral("%   |"), true},
            {dd, QString(63, u' ') + dd + QStringLiteral("%   |"), true},
            {QStringLiteral("0"), QString(63, u' ') + QStringLiteral("0%   |"), false},
            {QStringLiteral("zw"), QString(63, u' ') + QStringLiteral("zw   |"), false}};
}

int DrukujKorektePozycji(const KorektaPozycjiRachunku& k, AppState& stan, Uslugi& uslugi) {
    for (const WierszEdytora& l : k.MSFlexGrid8) {
        const double n = LiczbaNaPoczatku(l[K::NrKol], Przecinek::JakKropka);
        // Row numbers count from 1 and Kopia subtracts 1 to index the upper grid, so 0 would wrap
        // to a huge unsigned index. A fraction such as 2.5 is refused as well, as the cast would
        // quietly turn it into row 2. The comparison is made on the double, before any conversion.
        if (n < 1 || n > static_cast<double>(k.MSFlexGrid7.size()) || n != std::floor(n)) {
            uslugi.dialogs.Komunikat(QStringLiteral("Pozycja korekty ") + l[K::NrKol] +
                                         QStringLiteral(" nie wskazuje pozycji faktury - popraw korektę !"),
                                     Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw !"));
            return 0;
        }
    }
    // The callback runs once per copy with that copy's mark. It holds k and stan by reference, so
    // both must outlive the printing.
    return DrukujKopieKorekty(stan, uslugi, [&](Printer& d, const QString& znak) { Kopia(k, stan, d, znak); });
}

void ZamknijKorektePozycji(AppState& stan) {
    // This overload asks nothing and does not look at waiting decreases; that question belongs to
    // the overload that receives the window, so it has to be settled before this reset.
    stan.pozycje.LicznikPozycji = 0;
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
}
