// "&Drukuj korektę" of the saved line correction window: the correcting invoice (korekta_faktury_sprzedazy.h).
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/zaokraglenia.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/druk_korekty.h"
#include "core/sales/korekta_faktury_sprzedazy.h"

#include <cmath>

namespace {
namespace K = KolumnaEdytora;

// Takes the figures from the cells as the window shows them, with nothing computed again from
// price and quantity. The comma counts as a decimal point, so "12,50" and "12.50" both give 12.5.
LiniaStawki Linia(const WierszEdytora& w) { return {w[K::Vat], LiczbaNaPoczatku(w[K::WarNetto], Przecinek::JakKropka), LiczbaNaPoczatku(w[K::WarBrutto], Przecinek::JakKropka)}; }

// The label must bring its own padding and closing bar, 77 characters in all: the "przed korektą"
// text is 26 long and gets 50 blanks, "po korekcie" is 24 and gets 52. With 10 for the net, 6
// around the mark, 11 for the gross and the last bar the row comes to the 105 characters of the
// table's rule.
QString Suma(const QString& etykieta, double netto, const QString& x, double brutto) {
    return etykieta + FormatKwoty10(netto) + QStringLiteral("|  ") + x + QStringLiteral(" |") + FormatKwoty11(brutto) + u'|';
}

// Prints one copy from start to end; `znak` is the only thing that differs between the copies. The
// font is a running state: a face, size, bold or italic set for one line holds until it is
// changed, so moving a line also changes how it looks.
void Dokument(const KorektaFakturySprzedazy& k, AppState& stan, Printer& d, const QString& znak) {
    const WlasnaFirma& f = stan.wlasna;
    // The margin goes into the shared print state first and is read back from there, so the lines
    // built here and the shared state agree on it.
    stan.druk.MarginesWydruku = QStringLiteral("  ");
    const QString m = stan.druk.MarginesWydruku;
    const QString& data = k.txtdataKorekty;
    const QString kCourier = QStringLiteral("Courier New");
    // A fresh font state for each copy. It sends nothing to the printer until the first setter
    // call, and from then on each setter sends face, size, bold and italic together.
    PismoKorekty p(d);
    d.Linia(QString());
    d.Linia(QString());
    p.kroj(kCourier);
    p.rozmiar(10);
    d.Linia(m + QString(54, u' ') + f.MiejscowoscFirmy + u' ' + data + QStringLiteral("r."));
    d.Linia(m + QString(54, u' ') + QStringLiteral("miejsce i data wystawienia"));
    p.pogrubienie(true);
    p.rozmiar(14);
    // The date must have its month at the fourth and fifth characters and its year in the last
    // four. With warehouse "M1", number "7" and date "15.03.2024" the line ends in "M1/7/03/2024";
    // without a warehouse its slash goes too.
    d.Linia(m + QStringLiteral("      Korekta faktury VAT  Nr ") + (k.LbMagazyn.isEmpty() ? QString() : k.LbMagazyn + u'/') +
            k.txtNrKorekty + u'/' + data.mid(3, 2) + u'/' + data.right(4));
    // The indent is written before underlining is switched on, so that the line starts under the
    // text and not under the blanks.
    d.Tekst(QString(4, u' '));
    d.Podkreslenie(true);
    p.kursywa(true);
    p.rozmiar(10);
    d.Linia(QStringLiteral("do faktury sprzedazy nr ") + k.LbMagazyn + u'/' + k.lbNrFaktury + QStringLiteral(" z dnia ") +
            k.lbDataSprzedazy);
    p.rozmiar(12);
    d.Podkreslenie(false);
    p.pogrubienie(false);
    d.Linia(QString());
    p.rozmiar(10);
    d.Linia(m + znak);
    p.kursywa(false);
    d.Linia(m + QStringLiteral("Sprzedawca:"));
    p.kroj(kCourier);
    p.rozmiar(12);
    p.pogrubienie(true);
    const QString wlasciciel = f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela;
    // A name of up to 80 characters shares its line with the owner. A longer one is cut after 48
    // and the owner gets a line of his own: 81 characters give lines of 48 and 33. The rest after
    // the cut is not split again.
    if (f.NazwaFirmy.size() <= 80) {
        d.Linia(m + f.NazwaFirmy + u' ' + wlasciciel);
    } else {
        d.Linia(m + f.NazwaFirmy.left(48));
        d.Linia(m + f.NazwaFirmy.mid(48));
        d.Linia(m + wlasciciel);
    }
    p.pogrubienie(false);
    d.Linia(AdresSprzedawcyKorekty(m, f, QStringLiteral(" nr.")));
    d.Linia(m + QStringLiteral("NIP: ") + f.NipFirmy);
    p.rozmiar(10);
    d.Linia(m + QStringLiteral("Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
    p.kroj(kCourier);
    p.rozmiar(12);
    p.pogrubienie(true);
    d.Linia(m + QStringLiteral("Konto : ") + f.KontoFirmy1);
    d.Linia(QString());
    p.pogrubienie(false);
    // The face named "Italic" is the platform's to substitute.
    p.kroj(QStringLiteral("Italic"));
    p.rozmiar(10);
    d.Linia(m + QStringLiteral("   Nabywca :  "));
    p.kroj(kCourier);
    p.rozmiar(12);
    // The block switches bold on and off itself and leaves face and size alone, so the 12 point
    // Courier set just before holds for it.
    NabywcaKorekty(d, p, m, k, data);

    // The table: every line before and after, the totals and the difference.
    std::vector<LiniaStawki> przed, po;
    SumaKwot nettoPrzed, nettoPo, bruttoPrzed, bruttoPo;
    // Both grids are turned into rate lines once; the totals below and the rate split then work
    // from the same figures and cannot drift apart.
    for (const WierszEdytora& w : k.MSFlexGrid7) przed.push_back(Linia(w));
    for (const WierszEdytora& w : k.MSFlexGrid8) po.push_back(Linia(w));
    for (const LiniaStawki& l : przed) nettoPrzed.dodaj(l.netto), bruttoPrzed.dodaj(l.brutto);
    for (const LiniaStawki& l : po) nettoPo.dodaj(l.netto), bruttoPo.dodaj(l.brutto);
    const std::vector<KlasaStawki> klasy = KlasyKorektyFaktury(stan.parametry, k.lbRok);
    const RozbicieStawek r = RozbijNaStawki(klasy, przed, po);
    // After less before, so a reduction is negative. A correction from 100.00 net and 123.00 gross
    // to 80.00 and 98.40 gives -20.00 and -24.60.
    const double roznicaNetto = nettoPo.wartosc() - nettoPrzed.wartosc();
    const double roznicaBrutto = bruttoPo.wartosc() - bruttoPrzed.wartosc();
    // VAT is what remains of the gross, here -4.60, so net and VAT add up to the gross in the
    // total row of the rate split.
    const double roznicaVat = roznicaBrutto - roznicaNetto;
    const QString linia = m + LiniaTabeliKorekty();
    p.rozmiar(8);
    d.Linia(m + GlowaTabeliKorekty());
    d.Linia(linia);
    d.Linia(m + QStringLiteral("|Przed korektą:"));
    // A long name gives several rows for one line, and each of them needs the margin in front.
    for (const WierszEdytora& w : k.MSFlexGrid7)
        for (const QString& t : WierszTabeliKorekty(w[K::NrKol].trimmed(), w, w[K::WarNetto])) d.Linia(m + t);
    d.Linia(linia);
    d.Linia(m + Suma(QStringLiteral("  X   Razem  przed korektą") + QString(50, u' ') + u'|', nettoPrzed.wartosc(),
                     QStringLiteral("x"), bruttoPrzed.wartosc()));
    d.Linia(linia);
    d.Linia(m + QStringLiteral("|Po korekcie:"));
    d.Linia(linia);
    for (const WierszEdytora& w : k.MSFlexGrid8)
        for (const QString& t : WierszTabeliKorekty(w[K::NrKol].trimmed(), w, w[K::WarNetto])) d.Linia(m + t);
    d.Linia(linia);
    d.Linia(m + Suma(QStringLiteral("  X   Razem  po korekcie") + QString(52, u' ') + u'|', nettoPo.wartosc(),
                     QStringLiteral("X"), bruttoPo.wartosc()));
    d.Linia(linia);
    d.Linia(m + Suma(QStringLiteral("  X   Różnica po korektach") + QString(50, u' ') + u'|', roznicaNetto,
                     QStringLiteral("X"), roznicaBrutto));
    d.Linia(linia);
    // The rate split, the settlement and the signatures close the correction on one page.
    d.Razem(true);
    d.Linia(m + QString(68, u' ') + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
    p.kursywa(true);
    d.Linia(m + QString(47, u' ') + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
    p.kursywa(false);
    for (const QString& w : WierszeRozbicia(klasy, r)) d.Linia(m + w);
    const QString rownosci = m + QString(68, u' ') + QStringLiteral("|===========|=========|=============|");
    d.Linia(rownosci);
    // The 58 blanks and the 11 characters of the label put the bar at the 69th place, under the
    // first bar of the head. The three formats fill that head's columns of 11, 9 and 13
    // characters.
    d.Linia(m + QString(58, u' ') + QStringLiteral("Razem (zł)|") + FormatKwoty11(roznicaNetto) + u'|' +
            FormatKwoty9(roznicaVat) + u'|' + FormatKwoty13(roznicaBrutto) + u'|');
    d.Linia(rownosci);
    d.Linia(QString());

    // The settlement: the window's difference without its sign, the direction from the printout's own.
    const double kwota = std::fabs(LiczbaNaPoczatku(k.lbRoznica, Przecinek::JakKropka));
    // A difference of exactly zero counts as a payment, not as a refund. The same flag picks both
    // texts below, which keeps them in step.
    const bool zwrot = roznicaBrutto < 0;
    p.rozmiar(14);
    p.pogrubienie(true);
    d.Linia(m + (zwrot ? QStringLiteral(" Do zwrotu :") : QStringLiteral(" Do zapłaty :")) + FormatKwoty11(kwota) +
            QStringLiteral(" zł"));
    p.pogrubienie(false);
    p.rozmiar(10);
    d.Linia(m + QStringLiteral(" ====================================="));
    // The words are made from the amount as text with two decimals, without a sign; the direction
    // stands only in the texts around it.
    d.Linia(m + QStringLiteral("Słownie : ") + KwotaSlownie(FormatujLiczbe(kwota, u"#########0.00"), stan));
    p.pogrubienie(true);
    d.Linia(m + (zwrot ? QStringLiteral(" Do zwrotu !!") : QStringLiteral(" Do Zapłaty !!")));
    p.pogrubienie(false);
    // Italic stays on from here through the signatures, the legal note and the advertising line,
    // and is switched off just before the document ends.
    p.kursywa(true);
    p.pogrubienie(true);
    d.Linia(m + QStringLiteral("Sposób płatności : ") + QStringLiteral(" Do rozliczenia ! "));
    p.pogrubienie(false);

    // The footer.
    for (int i = 0; i < 3; ++i) d.Linia(QString());
    for (const QString& l : PodpisyKorekty(m, stan.parametry.WystawiajacyNazwisko, stan.parametry.WystawiajacyImie)) d.Linia(l);
    // Ends the block that is kept on one page, opened before the rate split. The receipt line and
    // the notes after it may move to the next page.
    d.Razem(false);
    d.Linia(QString());
    d.Linia(m + QStringLiteral(" Data odbioru faktury .................."));
    d.Linia(QString());
    p.rozmiar(8);
    d.Linia(QString());
    d.Linia(QString());
    if (Wypelnione(k.txtUzasadnienie)) d.Linia(m + QStringLiteral(" Uzasadnienie korekty = ") + k.txtUzasadnienie);
    d.Linia(QString());
    for (const QString& l : NotaPrawnaKorekty()) d.Linia(l);
    d.Linia(QString());
    for (const QString& l : ReklamaKorekty(m, stan.parametry.TekstReklamowy)) d.Linia(l);
    p.rozmiar(12);
    p.kursywa(false);
    d.Koniec();
}
}  // namespace

// Builds the rate classes by which the lines before and after are split, with the text that heads
// each printed row. The year 2010 changes only the printed label of the first class to 22; the
// rate text it is matched by stays that of the parameters.
std::vector<KlasaStawki> KlasyKorektyFaktury(const ParametryOgolne& p, const QString& rok) {
    const QString a = p.StawkiVat[VatA], b = p.StawkiVat[VatB], c = p.StawkiVat[VatC], dd = p.StawkiVat[VatD];
    // The blanks and the rate together must make 64 characters, so that the bar falls at the 69th
    // place like the head's: 62 blanks go with a rate of two characters, 63 with one of a single
    // character.
    const auto etykieta = [](int blanki, const QString& s) { return QString(blanki, u' ') + s + QStringLiteral("%   |"); };
    std::vector<KlasaStawki> klasy = {
        {a, etykieta(62, rok == u"2010" ? QStringLiteral("22") : a), true, {QStringLiteral("22")}},
        {QStringLiteral("6"), etykieta(63, QStringLiteral("5")), true},
        {b, etykieta(63, b), true},
        {c, etykieta(63, c), true},
        {dd, etykieta(63, dd), false, {}, QStringLiteral("|    0    |")},
        {QStringLiteral("zw"), QString(63, u' ') + QStringLiteral("zw   |"), false},
    };
    return klasy;
}

// The lambda holds its arguments by reference and is run for each job before this call returns.
// `k` is only read, so the copies print the same figures; the result is the number of jobs
// printed.
int DrukujKorekteFaktury(const KorektaFakturySprzedazy& k, AppState& stan, Uslugi& uslugi) {
    return DrukujKopieKorekty(stan, uslugi, [&](Printer& d, const QString& znak) { Dokument(k, stan, d, znak); });
}
