/*
 * Builds the printed MM from the values on screen and sends it to the printer as one or two
 * copies. Both ways in, the plain MM and the correction, first fill an OdmianaWydrukuMM with the
 * texts and switches that set them apart, then pass it to the one DrukujDokumentMM that lays out
 * the sheet. That method hands DrukujKopieDokumentu a callback which draws a whole copy from top
 * to bottom, with the copy's mark as its argument. Font settings stay in force from line to line,
 * so moving a line also changes the size or weight it is printed in.
 */
#include "core/transfers/wydruk_mm.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/transfers/korekta_mm.h"
#include "core/transfers/mm.h"

// An entry names either a rate slot, with its two texts left empty, or -1 with a fixed rate text
// and label. The slots' rates come from the StawkiVat handed to DrukujTabeleDokumentu beside this
// plan. The list is built at the first call and the reference stays valid afterwards.
const std::vector<RzadStawkiDokumentu>& PlanStawekMM() {
    using V = RzadStawkiDokumentu::Vat;
    static const std::vector<RzadStawkiDokumentu> p = {
        {VatA, {}, {}, 61, V::ZeStawki},
        {-1, QStringLiteral("5"), QStringLiteral("5%"), 62, V::ZeStawki},
        {VatB, {}, {}, 62, V::ZeStawki},
        {VatD, {}, {}, 62, V::ZeStawki},
        {-1, QStringLiteral("0"), QStringLiteral("0%"), 62, V::Brak},
        {-1, QStringLiteral("zw"), QStringLiteral("zw"), 62, V::Brak}};
    return p;
}

const InneStawkiDokumentu& InneStawkiMM() {
    static const InneStawkiDokumentu i{.vatLiczby = false, .procent = false, .wciecie = 62};
    return i;
}

// Sets only the title and the two warehouse lines; the rest keeps the defaults of
// OdmianaWydrukuMM.
int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const QString& RodzajWydruku, Uslugi& uslugi) {
    const WlasnaFirma& f = stan.wlasna;
    const QString& data = mm.txtDataMM;
    OdmianaWydrukuMM o;
    // Month and year are cut from the date by position, so the date must read dd-mm-yyyy:
    // "15-03-2024" gives "03" and "24". With symbol A and number " 17" the title is "MM  Nr
    // A/17/03/24"; without a symbol its slash goes too.
    o.tytul = (RodzajWydruku == u"FP" ? QStringLiteral("Dokument MM ") : QStringLiteral("MM  Nr ")) +
              (f.SymbolMagazynu.isEmpty() ? QString() : f.SymbolMagazynu + u'/') + mm.txtNumerKolejnyMM.trimmed() + u'/' +
              data.mid(3, 2) + u'/' + data.right(2);
    o.liniaZ = QStringLiteral("  Przesunięcie z magazynu ") + f.SymbolMagazynu;
    o.liniaDo = QStringLiteral("  Do Magazynu :") + mm.cmbMagazyny;
    return DrukujDokumentMM(stan, mm, o, uslugi);
}

int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const OdmianaWydrukuMM& o, Uslugi& uslugi) {
    const QString& m = stan.druk.MarginesWydruku;
    const WlasnaFirma& f = stan.wlasna;
    const ParametryOgolne& par = stan.parametry;
    // The callback holds references to the locals above and to the caller's document, so it must
    // not be kept beyond this call. The last argument, 0 or 1, is what separates a single sheet
    // from an original with a copy.
    return DrukujKopieDokumentu(stan, uslugi, [&](Printer& p, CzcionkaWydruku& c, const QString& znak) {
        // Puts the margin before the text; the title row, written in pieces, has to add it by
        // hand.
        const auto linia = [&](const QString& t) { p.Linia(m + t); };
        const auto pusta = [&] { p.Linia(QString()); };
        pusta();
        pusta();
        c.twarz(QStringLiteral("Courier New"));
        // The title row is made of Tekst pieces closed by one Linia, because the title is large,
        // bold and underlined while the place and date after it are not.
        p.Tekst(m + Blanki(3));
        c.rozmiar(14);
        c.gruba(true);
        c.podkreslenie(true);
        const QString& data = mm.txtDataMM;
        p.Tekst(o.tytul);
        c.rozmiar(12);
        c.gruba(false);
        c.podkreslenie(false);
        p.Linia(Blanki(o.blankiPrzedMiejscem) + f.MiejscowoscFirmy + u' ' + data + QStringLiteral("r."));
        c.rozmiar(10);
        c.kursywa(true);
        p.Linia(Blanki(o.blankiMiejsca) + QStringLiteral("miejsce i data wystawienia"));
        pusta();
        linia(znak);
        // Italics were switched on for the place and date caption and would run on into this
        // label; they go off for the firm's name in either case.
        if (o.firmaProsto) c.kursywa(false);
        linia(o.firma);
        c.rozmiar(12);
        c.kursywa(false);
        c.gruba(true);
        linia(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
        c.gruba(false);
        // The conditional form leaves out absent parts together with their labels, and prints the
        // town only when it differs from the post office. Post office and town both "Warszawa",
        // street "Polna", house 5 and flat 2 give "Warszawa ul.Polna nr. 5/2" after the postal
        // code.
        if (o.adresWarunkowy)
            linia(f.KodPocztowyFirmy + u' ' + f.PocztaFirmy +
                  (!f.MiejscowoscFirmy.isEmpty() && f.MiejscowoscFirmy != f.PocztaFirmy ? u' ' + f.MiejscowoscFirmy : QString()) +
                  (f.UlicaFirmy.isEmpty() ? QString() : QStringLiteral(" ul.") + f.UlicaFirmy) +
                  (f.NumerDomuFirmy.isEmpty() ? QString() : QStringLiteral(" nr. ") + f.NumerDomuFirmy) +
                  (f.NumerLokaluFirmy.isEmpty() ? (o.blankBezLokalu ? QStringLiteral(" ") : QString()) : u'/' + f.NumerLokaluFirmy));
        else
            linia(f.KodPocztowyFirmy + u' ' + f.PocztaFirmy + u' ' + f.MiejscowoscFirmy + QStringLiteral(" ul.") + f.UlicaFirmy +
                  QStringLiteral(" nr ") + f.NumerDomuFirmy + (f.NumerLokaluFirmy.isEmpty() ? QString() : u'/' + f.NumerLokaluFirmy));
        linia(QStringLiteral("NIP: ") + f.NipFirmy);
        if (o.sprzedawcaINabywca) {
            c.rozmiar(10);
            linia(QStringLiteral("Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
            c.twarz(QStringLiteral("Courier New"));
            c.rozmiar(12);
            c.gruba(true);
            linia(QStringLiteral("Konto : ") + f.KontoFirmy1);
            pusta();
            c.gruba(false);
            c.kursywa(true);
            c.rozmiar(10);
            linia(QStringLiteral("   Nabywca :  "));
            c.kursywa(false);
            c.twarz(QStringLiteral("Courier New"));
            c.rozmiar(12);
            c.gruba(true);
            linia(QStringLiteral(" "));
            c.gruba(false);
            linia(QStringLiteral("  ") + m + QStringLiteral(" NIP: "));
            if (!o.odbiorca.isEmpty()) linia(QStringLiteral("Odbiorca: ") + o.odbiorca);
        } else {
            c.gruba(true);
            linia(o.liniaZ);
            if (o.pustaPoZ) pusta();
            linia(o.liniaDo);
            c.gruba(false);
        }
        pusta();

        // Net and gross come from the window's own totals; nothing is added up again here.
        DrukujTabeleDokumentu(p, c, m, mm.pozycje, par.StawkiVat, PlanStawekMM(), InneStawkiMM(), mm.netto, mm.brutto);

        c.rozmiar(14);
        c.gruba(true);
        linia(o.wartosc + FormatKwoty11(mm.brutto) + QStringLiteral(" zł"));
        c.rozmiar(10);
        c.gruba(false);
        linia(QStringLiteral(" =====================================") );
        // The amount is turned into text with two decimals before it is put into words, so the
        // words follow the rounded figure.
        linia(QStringLiteral("Słownie : ") + KwotaSlownie(FormatujLiczbe(mm.brutto, u"#########0.00"), stan));
        c.kursywa(true);
        // Without the non-fiscal note a single empty line stands here, so the closing part of a
        // plain MM sits higher on the sheet.
        if (o.nieFiskalny.isEmpty()) {
            pusta();
        } else {
            linia(o.nieFiskalny);
            pusta();
            pusta();
        }
        linia(o.odebrano);
        pusta();
        pusta();
        linia(QStringLiteral("  ") + Lewo(o.odbiorca, 30) + Blanki(30) + par.WystawiajacyNazwisko + u' ' + par.WystawiajacyImie);
        linia(o.kropki);
        linia(o.podpis);
        pusta();
        linia(o.dataOdbioru);
        for (int i = 0; i < o.pusteNaKoncu; ++i) pusta();
        if (o.reklama) {
            c.rozmiar(8);
            linia(u' ' + par.TekstReklamowy);
        }
        // The copy ends in size 12 and upright whether or not the small advertising line was
        // printed.
        c.rozmiar(12);
        c.kursywa(false);
    }, o.tylkoOryginal ? 0 : 1);
}

// Works on what the window shows and reads no saved file. The two warehouse lines stay empty, as
// sprzedawcaINabywca selects the branch that does not print them; the dotted line and the receipt
// date keep their defaults.
OdmianaWydrukuMM WydrukKorektyMM(const AppState& stan, const KorektaMM& k) {
    const QString& symbol = stan.wlasna.SymbolMagazynu;
    const QString& data = k.mm.txtDataMM;
    OdmianaWydrukuMM o;
    // The number is read as a number and any fraction cut off, so "00007" prints as 7. With symbol
    // A and the date 15-03-2024 the title is " MM Nr A/7/03/2024".
    o.tytul = QStringLiteral(" MM Nr ") + (symbol.isEmpty() ? QString() : symbol + u'/') +
              QString::number(static_cast<long long>(LiczbaNaPoczatku(k.mm.txtNumerKolejnyMM, Przecinek::JakKropka))) + u'/' +
              data.mid(3, 2) + u'/' + data.right(4);
    o.blankiPrzedMiejscem = 15;
    o.blankiMiejsca = 57;
    o.firma = QStringLiteral("Sprzedawca:");
    o.firmaProsto = true;
    o.adresWarunkowy = true;
    o.blankBezLokalu = true;
    o.sprzedawcaINabywca = true;
    o.odbiorca = k.txtOdbiorca;
    o.wartosc = QStringLiteral(" Do zapłaty :");
    o.nieFiskalny = QStringLiteral("MM nie jest dokumentem fiskalnym.");
    o.odebrano = QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z dokumentem MM");
    o.podpis = QStringLiteral(" podpis uprawnionego do odbioru towaru") + Blanki(16) + QStringLiteral("pieczeć i podpis wydającego towar");
    o.pusteNaKoncu = 4;
    o.reklama = true;
    return o;
}

int DrukujKorekteMM(const AppState& stan, const KorektaMM& k, Uslugi& uslugi) {
    return DrukujDokumentMM(stan, k.mm, WydrukKorektyMM(stan, k), uslugi);
}
