/*
 * Lays out the two PIT-4 pages as lists of text lines and blank lines, then prints each as its own
 * job. The page builders only read the window and the shared state; the print function alone
 * changes anything. It works on a copy of the window, puts the computed amounts into it, builds
 * both pages from that copy and returns it with a flag telling whether page 1 was printed. Every
 * blank line counts in the layout, since a changed size or count moves all that stands below it on
 * the page.
 */
#include "core/taxes/wydruk_pit4.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"

namespace {

QString Odstep(int n) { return QString(n, u' '); }
QString Rozstrzel(QString t) { return RozstrzelTekst(t); }
// Exactly n characters come back, so the next field on the line starts in the same column whatever
// the text: a town of 6 letters padded to 20 gets 14 blanks, and one of 25 loses its last 5.
QString Dopelnij(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }

// `i` counts from 0 while the form's rows count from 1, so row 3 of the form is index 2.
QString WierszPIT4(const OknoPIT4& o, std::size_t i) {
    return Odstep(40) + FormatLiczby3(IloscZPola(o.txtIlosc[i])) + Odstep(6) + FormatKwoty10(KwotaZPola(o.txtSumaWyplat[i])) +
           Odstep(6) + FormatKwoty10(KwotaZPola(o.txtZaliczka[i]));
}
// Takes the form's row number from 1. A row whose taxpayer count is 0 is left unprinted, even if
// its amount boxes hold something; row 1 is printed without this test.
bool Podatnicy(const OknoPIT4& o, int wiersz) { return IloscZPola(o.txtIlosc[static_cast<std::size_t>(wiersz - 1)]) > 0; }

}  // namespace

StronaWydrukuPIT5 Strona1PIT4(const OknoPIT4& o, const AppState& stan) {
    const WlasnaFirma& f = stan.wlasna;
    const bool laser = stan.druk.RodzajDrukarki == u"L";
    const bool fizyczna = f.RodzajPlatnika == u"F";
    StronaFormularza s;
    // Printer kind "L" starts higher on the page. The other kinds get this extra blank line, a
    // larger one under the period (12 instead of 5) and one more of size 6 above the payer's X.
    if (!laser) s.puste(12);
    s.puste(12, 2);
    s.linia(Odstep(4) + Rozstrzel(f.NipFirmy));
    s.puste(4);
    s.puste(12, 4);
    s.linia(Odstep(28) + Rozstrzel(o.txtMM) + Odstep(8) + Rozstrzel(o.txtRRRR));
    s.puste(laser ? 5 : 12);
    s.puste(12, 7);
    s.linia(Odstep(36) + f.UrzadSkarbowyFirmy);
    s.puste(12, 4);
    if (!laser) s.puste(6);
    // The X marks one of two boxes on the same line: after 53 blanks for payer kind "F", after 21
    // for the others. Kind "F" also adds the first name and birth date to the name line below.
    s.linia(fizyczna ? Odstep(53) + u'X' : Odstep(21) + u'X');
    s.puste(12, 2);
    QString nazwa = Odstep(7) + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela;
    if (fizyczna) nazwa += u' ' + f.ImieWlasciciela + u' ' + f.DataUrodzeniaWlasciciela;
    s.linia(nazwa);
    s.puste(8, 4);
    s.linia(QStringLiteral("       P O L S K A       ") + f.WojewodztwoFirmy + Odstep(20) + f.PowiatFirmy);
    s.puste(12);
    s.linia(Odstep(7) + f.GminaFirmy + Odstep(14) + Dopelnij(f.UlicaFirmy, 30) + Odstep(5) + Dopelnij(f.NumerDomuFirmy, 8) +
            u' ' + f.NumerLokaluFirmy);
    s.puste(8);
    s.linia(Odstep(7) + Dopelnij(f.MiejscowoscFirmy, 20) + Odstep(24) + Dopelnij(f.KodPocztowyFirmy, 6) + Odstep(10) +
            f.PocztaFirmy);
    s.puste(12, 6);
    s.linia(WierszPIT4(o, 0));
    // Row 2.
    if (Podatnicy(o, 2)) {
        s.puste(8);
        s.linia(WierszPIT4(o, 1));
    } else {
        s.puste(12);
    }
    s.puste(12);
    // Row 3: its spacing first, the row after a blank line.
    s.puste(Podatnicy(o, 3) ? 8 : 12);
    s.puste(12);
    if (Podatnicy(o, 3)) s.linia(WierszPIT4(o, 2));
    else s.puste(12);
    s.puste(12);
    // Row 4.
    s.puste(12);
    if (Podatnicy(o, 4)) s.linia(WierszPIT4(o, 3));
    s.puste(12);
    // Row 5.
    s.puste(12);
    if (Podatnicy(o, 5)) s.linia(WierszPIT4(o, 4));
    // Rows 6 to 8.
    for (int w : {6, 7, 8}) {
        if (Podatnicy(o, w)) {
            s.puste(w == 8 ? 6 : 8);
            s.linia(WierszPIT4(o, static_cast<std::size_t>(w - 1)));
        } else {
            s.puste(12);
        }
    }
    s.puste(4);
    s.linia(Odstep(67) + FormatKwoty9(PrzeliczPIT4(o).T3));
    return s.s_;
}

StronaWydrukuPIT5 Strona2PIT4(const OknoPIT4& o, const AppState& stan) {
    struct PoleStrony {
        int pole, odstep;
        double poLinii;  // 0: nothing after the line
    };
    static constexpr PoleStrony kPola[] = {{44, 69, 8}, {45, 69, 8}, {47, 69, 8}, {46, 69, 8}, {48, 70, 12},
                                           {49, 70, 8}, {50, 68, 8}, {51, 69, 8}, {52, 68, 8}, {53, 68, 0}};
    StronaFormularza s;
    s.puste(12, 5);
    for (const PoleStrony& p : kPola) {
        const QString& tekst = o.Pole(p.pole);
        // An empty box still takes a blank line, so the boxes after it are not pulled up by a
        // whole line. Text that is present is read as an amount and formatted anew, not printed as
        // typed.
        if (tekst.isEmpty()) s.puste(12);
        else s.linia(Odstep(p.odstep) + FormatujLiczbeGrupowana(KwotaZPola(tekst), u"#######,##0.00"));
        if (p.poLinii > 0) s.puste(p.poLinii);
    }
    s.puste(12, 4);
    s.linia(Odstep(5) + o.txtWyjasnienia);
    s.puste(12, 8);
    s.linia(Odstep(9) + Dopelnij(stan.parametry.WystawiajacyImie, 20) + Odstep(9) + stan.parametry.WystawiajacyNazwisko);
    s.puste(12);
    return s.s_;
}

WynikPIT4 DrukujPIT4(const OknoPIT4& o, AppState& stan, Uslugi& uslugi) {
    // The result starts as the unchanged window marked as not done, so each early return below
    // hands back a usable answer.
    WynikPIT4 wynik{o, false};
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    // The amounts go into the copy before the second printer question, so a No there still returns
    // the computed boxes.
    PokazPrzeliczeniePIT4(wynik.okno, PrzeliczPIT4(o), PokazPIT4::Wydruk);
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    stan.druk.MarginesWydruku.clear();
    // Neither page builder reads these two; page 1 pads the street and town from the shared state
    // itself, to the same widths.
    wynik.okno.naglowek.ulica = Dopelnij(stan.wlasna.UlicaFirmy, 30);
    wynik.okno.naglowek.miejscowosc = Dopelnij(stan.wlasna.MiejscowoscFirmy, 20);
    // Page 2 is measured with page 1, before anything is printed.
    const StronaWydrukuPIT5 strona2 = Strona2PIT4(wynik.okno, stan);
    if (!DrukujStroneFormularza(Strona1PIT4(wynik.okno, stan), true, true, uslugi, 1, QStringLiteral("Pit4"),
                                std::span(&strona2, 1)))
        return wynik;
    // Set as soon as page 1 is accepted. A No to the next question, or page 2 not being printed,
    // leaves it true.
    wynik.wykonano = true;
    if (uslugi.dialogs.Komunikat(QStringLiteral("Czy zmieniłes stronę Pit4!"), Przyciski::TakNie, Ikona::Pytanie,
                                 QStringLiteral("Sprawdź Kartkę")) == Odpowiedz::Nie)
        return wynik;
    DrukujStroneFormularza(strona2, true, true, uslugi, 2, QStringLiteral("Pit4"));
    return wynik;
}
