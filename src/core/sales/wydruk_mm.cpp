/*
 * Prints a goods transfer between warehouses as text rows. The overload that takes RodzajWydruku
 * only fills an OdmianaWydrukuMM with the title and the warehouse lines, then hands over to the
 * second overload, which lays out the sheet. That one passes the layout as a lambda to
 * DrukujKopieDokumentu, and the table inside it is drawn by DrukujTabeleDokumentu from the two
 * rate plans defined here. Another document can reuse the whole layout by filling the texts
 * differently.
 */
#include "core/sales/wydruk_mm.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/mm.h"

// An entry with a slot leaves its texts empty, and the firm's rates are handed to the table along
// with this plan; an entry with -1 carries its own rate text and label. The list is built once and
// returned by reference, so callers may keep it.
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

int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const QString& RodzajWydruku, Uslugi& uslugi) {
    const WlasnaFirma& f = stan.wlasna;
    const QString& data = mm.txtDataMM;
    OdmianaWydrukuMM o;
    // Month and year are cut from the date by position, so it must be dd-mm-yyyy: symbol "A",
    // number "17" and "15-03-2024" give "A/17/03/24". The number stays text, so its leading zeros
    // remain.
    o.tytul = (RodzajWydruku == u"FP" ? QStringLiteral("Dokument MM ") : QStringLiteral("MM  Nr ")) +
              (f.SymbolMagazynu.isEmpty() ? QString() : f.SymbolMagazynu + u'/') + mm.txtNumerKolejnyMM.trimmed() + u'/' +
              data.mid(3, 2) + u'/' + data.right(2);
    o.liniaZ = QStringLiteral("  Przesunięcie z magazynu ") + f.SymbolMagazynu;
    o.liniaDo = QStringLiteral("  Do Magazynu :") + mm.cmbMagazyny;
    return DrukujDokumentMM(stan, mm, o, uslugi);
}

// Lays out the sheet for any variant. It reads the margin from the state and does not set it, so
// the caller has to have it right beforehand.
int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const OdmianaWydrukuMM& o, Uslugi& uslugi) {
    const QString& m = stan.druk.MarginesWydruku;
    const WlasnaFirma& f = stan.wlasna;
    const ParametryOgolne& par = stan.parametry;
    // The lambda prints one sheet; the printer, the font and the marking `znak` come from
    // DrukujKopieDokumentu, which also gets `tylkoOryginal` and whose count is returned.
    return DrukujKopieDokumentu(stan, uslugi, [&](Printer& p, CzcionkaWydruku& c, const QString& znak) {
        const auto linia = [&](const QString& t) { p.Linia(m + t); };
        const auto pusta = [&] { p.Linia(QString()); };
        pusta();
        pusta();
        c.twarz(QStringLiteral("Courier New"));
        p.Tekst(m + Blanki(3));
        c.rozmiar(14);
        c.gruba(true);
        c.podkreslenie(true);
        const QString& data = mm.txtDataMM;
        // Written with Tekst so that the place and date, in a smaller font, follow on the same
        // row.
        p.Tekst(o.tytul);
        c.rozmiar(12);
        c.gruba(false);
        c.podkreslenie(false);
        p.Linia(Blanki(22) + f.MiejscowoscFirmy + u' ' + data + QStringLiteral("r."));
        c.rozmiar(10);
        c.kursywa(true);
        p.Linia(Blanki(o.blankiMiejsca) + QStringLiteral("miejsce i data wystawienia"));
        pusta();
        linia(znak);
        linia(QStringLiteral("Firma:"));
        c.rozmiar(12);
        c.kursywa(false);
        c.gruba(true);
        linia(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
        c.gruba(false);
        // With the flag, empty parts vanish together with their "ul." and "nr." labels, and a town
        // equal to the post office prints once. Without it the labels print even when the fields
        // are empty.
        if (o.adresWarunkowy)
            linia(f.KodPocztowyFirmy + u' ' + f.PocztaFirmy +
                  (!f.MiejscowoscFirmy.isEmpty() && f.MiejscowoscFirmy != f.PocztaFirmy ? u' ' + f.MiejscowoscFirmy : QString()) +
                  (f.UlicaFirmy.isEmpty() ? QString() : QStringLiteral(" ul.") + f.UlicaFirmy) +
                  (f.NumerDomuFirmy.isEmpty() ? QString() : QStringLiteral(" nr. ") + f.NumerDomuFirmy) +
                  (f.NumerLokaluFirmy.isEmpty() ? QString() : u'/' + f.NumerLokaluFirmy));
        else
            linia(f.KodPocztowyFirmy + u' ' + f.PocztaFirmy + u' ' + f.MiejscowoscFirmy + QStringLiteral(" ul.") + f.UlicaFirmy +
                  QStringLiteral(" nr ") + f.NumerDomuFirmy + (f.NumerLokaluFirmy.isEmpty() ? QString() : u'/' + f.NumerLokaluFirmy));
        linia(QStringLiteral("NIP: ") + f.NipFirmy);
        c.gruba(true);
        linia(o.liniaZ);
        if (o.pustaPoZ) pusta();
        linia(o.liniaDo);
        c.gruba(false);
        pusta();

        // The table gets the document's net and gross as the window holds them; the value in
        // figures and in words below uses that same gross.
        DrukujTabeleDokumentu(p, c, m, mm.pozycje, par.StawkiVat, PlanStawekMM(), InneStawkiMM(), mm.netto, mm.brutto);

        c.rozmiar(14);
        c.gruba(true);
        linia(o.wartosc + FormatKwoty11(mm.brutto) + QStringLiteral(" zł"));
        c.rozmiar(10);
        c.gruba(false);
        linia(QStringLiteral(" =====================================") );
        // The words start from the amount formatted to two decimal places, so they name whole
        // grosze.
        linia(QStringLiteral("Słownie : ") + KwotaSlownie(FormatujLiczbe(mm.brutto, u"#########0.00"), stan));
        c.kursywa(true);
        pusta();
        linia(o.odebrano);
        pusta();
        pusta();
        linia(QStringLiteral("  ") + Blanki(60) + par.WystawiajacyNazwisko + u' ' + par.WystawiajacyImie);
        linia(o.kropki);
        linia(o.podpis);
        pusta();
        linia(o.dataOdbioru);
        pusta();
        pusta();
        // Italics have been on since the words were printed, so they are switched off here and the
        // size goes back to 12 before the sheet ends.
        c.rozmiar(12);
        c.kursywa(false);
    }, o.tylkoOryginal);
}
