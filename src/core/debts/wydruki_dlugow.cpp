/*
 * Lays out the pages as ready-made text lines of fixed width: amounts are read as whole grosze,
 * summed as such and turned into zlotys only to be formatted. The table works from the texts of
 * the grid's cells, while both customer statements read the items of the debt records through one
 * shared routine, which takes its rulers, heading and date length as a parameter. Each public
 * function first asks SprawdzDrukarke, and the pages are drawn in a callback handed to
 * DrukujNaDrukarce, whose result comes back to the caller. The left margin is set in the shared
 * state just before that.
 */
#include "core/debts/wydruki_dlugow.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/zaokraglenia.h"
#include "core/fiscal/strona_wydruku.h"
#include "core/formats/odczyt_pola.h"
#include "core/ports/dialogs.h"

namespace {
// Columns of 3, 40, 10, 9, 10, 9, 8 and 9 characters, 107 with the bars. The rows pad and format
// to these widths, so a column changed here has to change in the light ruler, the heading and the
// row too.
const QString kRamkaTabeli = QStringLiteral(
    "|===|========================================|==========|=========|==========|=========|========|=========|");
const QString kKreskaTabeli = QStringLiteral(
    "|---|----------------------------------------|----------|---------|----------|---------|--------|---------|");
// 84 characters with the bars. A debt line gives its note 52 characters, which equals the blank
// 41, the bar and the 10-character amount of a repayment line, so both kinds of line end at the
// same edge.
const QString kRamkaRozliczenia =
    QStringLiteral("|=======|==========|==========|==============================|==========|==========|");
const QString kKreskaRozliczenia =
    QStringLiteral("|-------|----------------------------------------------------|----------|----------|");

// The last argument also cuts longer text, so a cell keeps its width whatever it holds: a name of
// 45 characters loses its last 5 in a column of 40.
QString Kolumna(const QString& tekst, int szerokosc) { return tekst.leftJustified(szerokosc, u' ', true); }

// An amount of a grid cell or a record item, by the amount value rule of the debt files, in grosze.
std::int64_t GroszeTekstu(const QString& tekst) { return GroszeKwoty(LiczbaRegionalna(Item::Tekst(tekst), Niepoprawny::LiczbaNaPoczatku)); }
// For the formatters only, sums stay in whole grosze: 12345 gives 123.45.
double Zl(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

// The font is set after the first blank line, so only what follows it is in the new size. The
// 107-character lines of the table are printed at 8, the 84-character statements at 10.
void Poczatek(StronaKasowa& s, double rozmiar) {
    s.pusta();
    s.drukarka().Czcionka(QStringLiteral("Courier New"), rozmiar, false, false);
    s.pusta();
}
}  // namespace

bool DrukujTabeleDlugow(AppState& stan, const Uslugi& uslugi, const std::vector<WierszRejestruDlugow>& wiersze) {
    // Asked before the margin is set, so a refusal leaves stan.druk as it was.
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    stan.druk.MarginesWydruku = QStringLiteral("  ");
    const QString& data = stan.data.DataListy;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        StronaKasowa s(p, stan.druk.MarginesWydruku);
        Poczatek(s, 8);
        s.linia(QStringLiteral("    Zadłużenie na dzień ") + data);
        s.linia(kRamkaTabeli);
        s.linia(QStringLiteral(
            "|NR |Nazwa Firmy                             |DataSprzed|NrFaktury|TerminSpła|KwotaDług| Wpłata |DoZapłaty|"));
        s.linia(kRamkaTabeli);
        SumaKwot dlugi, wplaty, zostaje;
        int nr = 0;
        for (const WierszRejestruDlugow& w : wiersze) {
            // All three amounts come from the cells: what remains to be paid is cell 7 as shown,
            // not the debt less the repayment worked out again.
            const std::int64_t kwota = GroszeTekstu(w.komorka(5)), wplata = GroszeTekstu(w.komorka(6)),
                               reszta = GroszeTekstu(w.komorka(7));
            // The invoice column joins cell 3 with the two characters of cell 4 that follow its
            // first three: 7 and 05-12-2023 give 7/12. Both names share one 40-character cell, so
            // a long first one pushes the second out.
            s.linia(u'|' + FormatLiczby3(++nr) + u'|' + Kolumna(w.komorka(1) + u' ' + w.komorka(2), 40) + u'|' +
                    Kolumna(w.komorka(4), 10) + u'|' + Kolumna(w.komorka(3) + u'/' + w.komorka(4).mid(3, 2), 9) + u'|' +
                    Kolumna(w.komorka(8), 10) + u'|' + FormatKwoty9(Zl(kwota)) + u'|' + FormatKwoty8(Zl(wplata)) + u'|' +
                    FormatKwoty9(Zl(reszta)) + u'|');
            s.linia(kKreskaTabeli);
            dlugi.dodajGrosze(kwota);
            wplaty.dodajGrosze(wplata);
            zostaje.dodajGrosze(reszta);
        }
        s.linia(kRamkaTabeli);
        // The totals take the 11-character form against 9 and 8 in the rows, which leaves room for
        // larger sums; their bars therefore do not stand under those of the rows.
        s.linia(QStringLiteral("| x |Spłata Razem                                                     |") +
                FormatKwoty11(dlugi.wartosc()) + u'|' + FormatKwoty11(wplaty.wartosc()) + u'|' +
                FormatKwoty11(zostaje.wartosc()) + u'|');
        s.linia(kRamkaTabeli);
        p.Czcionka(QStringLiteral("Courier New"), 10, false, false);
        s.linia(QStringLiteral("|Pozostaje do spłaty kwota ") + FormatujLiczbe(zostaje.wartosc(), u"######0.00") +
                QStringLiteral(" zł."));
        s.pusta(4);
        s.koniec(QStringLiteral(" Pieczatka sklepu i podpis  "));
    });
}

namespace {
// The two statements of one customer differ in their rulers and heading and in how much of a repayment date
// they print.
struct UkladZestawienia {
    // The heavy ruler frames the heading, closes each debt and frames the totals; the light one is
    // drawn only above a debt's repaid sum.
    QString ramka, kreska, naglowek;
    int dlugoscDaty = -1;  // the last characters of a repayment date printed; -1 the whole date
};

// Goes through the whole list and prints the records whose name and first name both equal the
// given texts exactly. The number n counts this customer's debts, not the rows of the file. When
// no record matches, the page still comes out with its heading and totals.
bool DrukujZestawienieKlienta(AppState& stan, const Uslugi& uslugi, const ListaRejestruDlugow& lista,
                              const UkladZestawienia& uklad, const QString& nazwisko, const QString& imie,
                              const QString& dataZakupu) {
    // Totals over part of a file would understate the debt, so a list that broke off at a record
    // is not printed at all.
    if (lista.rekordPrzerwania) return false;
    const auto DataSplaty = [&](const SplataDlugu& sp) {
        return uklad.dlugoscDaty < 0 ? sp.DataSplaty.tekst() : sp.DataSplaty.tekst().right(uklad.dlugoscDaty);
    };
    stan.druk.MarginesWydruku = QStringLiteral("  ");
    const QString& data = stan.data.DataListy;
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        StronaKasowa s(p, stan.druk.MarginesWydruku);
        Poczatek(s, 10);
        s.linia(QStringLiteral("    Zadłużenie na dzień ") + data + QStringLiteral(" dla ") + nazwisko + u' ' + imie);
        s.linia(uklad.ramka);
        s.linia(uklad.naglowek);
        s.linia(uklad.ramka);
        SumaKwot dlugi, wplaty, zostaje;
        int n = 0;
        for (const WierszRejestruDlugow& w : lista.wiersze) {
            const Dlug& d = w.dlug;
            if (d.Nazwisko.tekst() != nazwisko || d.Imie.tekst() != imie) continue;
            ++n;
            const std::int64_t kwota = GroszeWartosciKwoty(d.KwotaDlugu);
            // Only whether dataZakupu is empty matters here: its text is not printed, each debt
            // shows the date of its own record.
            const QString dataDlugu = dataZakupu.isEmpty() ? d.Splaty[0].DataSplaty.tekst() : d.DataZakupu.tekst();
            s.linia(u'|' + FormatLiczby3(n) + QStringLiteral("    |") + dataDlugu + u'|' + Kolumna(d.Uwagi.tekst(), 52) +
                    u'|' + FormatKwoty10(Zl(kwota)) + u'|');
            dlugi.dodajGrosze(kwota);
            std::int64_t splacono = 0;
            int j = 0;
            for (const SplataDlugu& sp : d.Splaty) {
                const std::int64_t a = GroszeWartosciKwoty(sp.KwotaSplaty);
                // Amounts of zero or less give no line, no number and no part of the sum. A debt
                // of 500.00 with repayments of 200.00, 0 and 100.00 prints repayment 1 with 300.00
                // left and repayment 2 with 200.00 left.
                if (a <= 0) continue;
                splacono += a;
                s.linia(u'|' + FormatLiczby3(n) + u'/' + FormatLiczby3(++j) + u'|' + DataSplaty(sp) +
                        QStringLiteral("|                                         |") + FormatKwoty10(Zl(a)) + u'|' +
                        FormatKwoty10(Zl(kwota - splacono)) + u'|');
            }
            // An overpaid debt adds a negative remainder, which lowers the customer's total:
            // 100.00 left on one debt and -20.00 on another give 80.00.
            zostaje.dodajGrosze(kwota - splacono);
            wplaty.dodajGrosze(splacono);
            // A debt with nothing repaid gets no subtotal and is closed by the heavy ruler
            // straight away.
            if (splacono > 0) {
                s.linia(uklad.kreska);
                s.linia(u'|' + FormatLiczby3(n) +
                        QStringLiteral("    |Spłata Razem                                        |") +
                        FormatKwoty10(Zl(splacono)) + u'|' + FormatKwoty10(Zl(kwota - splacono)) + u'|');
            }
            s.linia(uklad.ramka);
        }
        s.linia(uklad.ramka);
        s.linia(QStringLiteral("|  x    |Dług Ogołem                                                    |") +
                FormatKwoty10(dlugi.wartosc()) + u'|');
        s.linia(QStringLiteral("|  x    |Spłata Ogołem                                                  |") +
                FormatKwoty10(wplaty.wartosc()) + u'|');
        s.linia(QStringLiteral("|  x    |Do spłaty Ogółem                                               |") +
                FormatKwoty10(zostaje.wartosc()) + u'|');
        s.linia(uklad.ramka);
        // Compared in whole grosze, so a settled debt is told exactly and not by a floating-point
        // value. The sign is written apart from the absolute value, so an overpayment shows a
        // minus and a debt a space.
        if (zostaje.grosze() != 0)
            s.linia(QStringLiteral("|Pozostaje do spłaty kwota ") + (zostaje.grosze() < 0 ? u'-' : u' ') +
                    TekstLiczby(std::abs(zostaje.wartosc())) + QStringLiteral("  zł."));
        else
            s.linia(QStringLiteral("|Dług na dzień ") + data + QStringLiteral(" rozliczono !"));
        s.pusta(4);
        s.koniec(QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy "));
    });
}
}  // namespace

bool DrukujRozliczenieDlugowKlienta(AppState& stan, const Uslugi& uslugi, WidokDlugow widok, const QString& nazwisko,
                                    const QString& imie, const QString& dataZakupu) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // The date length stays at -1 here, so repayment dates are printed whole.
    static const UkladZestawienia uklad{
        kRamkaRozliczenia, kKreskaRozliczenia,
        QStringLiteral("|NR / Sp|Data Sprz.| Nazwa towaru lub nr faktury             | Wpłata   |KwotaDługu|")};
    return DrukujZestawienieKlienta(stan, uslugi, ListujPlikDlugow(stan, uslugi.dialogs, widok), uklad, nazwisko, imie,
                                    dataZakupu);
}

bool DrukujZestawienieRat(AppState& stan, const Uslugi& uslugi, const QString& nazwisko, const QString& imie,
                          const QString& dataZakupu) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // This ruler has no bar after the date but is 84 characters long as well, so the shared light
    // ruler and line layout fit under it. The closing 10 keeps the last ten characters of a
    // repayment date, the width of its column; a shorter date stays whole.
    static const UkladZestawienia uklad{
        QStringLiteral("|=======|====================================================|==========|==========|"),
        kKreskaRozliczenia,
        QStringLiteral("|NR / Sp|Data      | Nazwa towaru lub nr faktury             | Wpłata   |KwotaDługu|"), 10};
    const ListaRejestruDlugow lista = ListujDlugi(stan, uslugi.dialogs, PlikDlugow::Raty);
    // Has to be tested here, since the shared routine looks only at rekordPrzerwania and would go
    // on to print a statement for a file that does not exist.
    if (lista.brakPliku) {
        uslugi.dialogs.Komunikat(QStringLiteral("Zbiór rat sklepowych nie istnieje - nie ma czego drukować."), Przyciski::OK,
                                 Ikona::Krytyczna, {});
        return false;
    }
    return DrukujZestawienieKlienta(stan, uslugi, lista, uklad, nazwisko, imie, dataZakupu);
}
