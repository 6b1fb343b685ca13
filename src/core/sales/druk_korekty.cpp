/*
 * Builds the text of a correcting invoice as fixed-width lines and runs the printing of its
 * original and copy. The text functions return strings or lists without printing anything, so
 * placing them on paper is left to the caller. Table header, rule and rows share one set of column
 * widths and line up only if these change together. The print function knows nothing of the
 * layout: it hands a fresh printer and a copy mark to a callback and handles its failure.
 */
#include "core/sales/druk_korekty.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"

namespace {
namespace K = KolumnaEdytora;
// Empty cells from PKWiU to gross value, appended to the continuation lines of a long name; the
// widths 13, 3, 10, 6, 10, 4 and 11 must match the table rule.
const QString kCiagDalszy = QStringLiteral("|             |   |          |      |          |    |           |");

// A code of "0" counts as no code and prints as 13 blanks, which keeps the column width.
QString Pkwiu(const QString& t) { return t.isEmpty() || t == u"0" ? QString(13, u' ') : DoLewej(t, 13); }
}  // namespace

const QString& GlowaTabeliKorekty() {
    static const QString g = QStringLiteral(
        "|Poz| nazwa                             |    PKWiU    |j.M|Cena Netto| Ilość|Wart.Netto|VAT |Wart.Brutto|");
    return g;
}

const QString& LiniaTabeliKorekty() {
    static const QString l = QStringLiteral(
        "|---|-----------------------------------|-------------|---|----------|------|----------|----|-----------|");
    return l;
}

// The net value comes from the caller, while the other amounts are read from the editor row. VAT
// takes 3 characters plus "%", filling its column of 4.
QStringList WierszTabeliKorekty(const QString& poz, const WierszEdytora& w, const QString& wartoscNetto) {
    const QString& nazwa = w[K::Nazwa];
    QStringList l;
    l << u'|' + DoPrawej(poz, 3) + u'|' + DoLewej(nazwa, 35) + u'|' + Pkwiu(w[K::PKWiU]) + u'|' + DoLewej(w[K::JMiary], 3) +
             u'|' + DoPrawej(w[K::CenNetSp], 10) + u'|' + DoPrawej(w[K::Ilosc], 6) + u'|' + DoPrawej(wartoscNetto, 10) +
             u'|' + DoPrawej(w[K::Vat], 3) + QStringLiteral("%|") + FormatKwoty11(w[K::WarBrutto]) + u'|';
    // Each pass prints the next 35 characters: a name of 80 gives the first line plus two more,
    // from 35 and 70. The last start is 105, so text past 140 characters is not printed.
    for (int od = 35; od < 140 && nazwa.size() > od; od += 35)
        l << QStringLiteral("|   |") + DoLewej(nazwa.mid(od, 35), 35) + kCiagDalszy;
    return l;
}

QString AdresNabywcyKorekty(const QString& kod, const QString& poczta, const QString& miejscowosc, const QString& ulica,
                            const QString& dom, const QString& lokal) {
    QString a = kod + u' ' + poczta + u' ' + miejscowosc;
    if (Wypelnione(ulica)) a += QStringLiteral(" ul.") + ulica;
    if (Wypelnione(dom)) a += QStringLiteral(" nr ") + dom;
    if (Wypelnione(lokal)) a += u'/' + lokal;
    return a;
}

// The town is added only when it differs from the post office town, so it is not printed twice.
// Without a flat number the address ends in a space.
QString AdresSprzedawcyKorekty(const QString& m, const WlasnaFirma& f, const QString& nr) {
    QString adres = m + f.KodPocztowyFirmy + u' ' + f.PocztaFirmy;
    if (!f.MiejscowoscFirmy.isEmpty() && f.MiejscowoscFirmy != f.PocztaFirmy) adres += u' ' + f.MiejscowoscFirmy;
    if (!f.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + f.UlicaFirmy;
    if (!f.NumerDomuFirmy.isEmpty()) adres += nr + f.NumerDomuFirmy;
    adres += f.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + f.NumerLokaluFirmy;
    return adres;
}

// The second dotted line starts 56 characters after the margin (40 + 16), so the name at 62 sits
// above it.
QStringList PodpisyKorekty(const QString& m, const QString& nazwisko, const QString& imie) {
    return {m + QString(62, u' ') + nazwisko + u' ' + imie, m + QString(40, u'.') + QString(16, u' ') + QString(36, u'.'),
            m + QStringLiteral(" podpis uprawnionego do odbioru f-ry VAT                pieczeć i podpis wydającego f-rę VAT")};
}

QStringList NotaPrawnaKorekty() {
    return {QStringLiteral(" Zgodnie z par.16 ust.4 Rozp.Min.Finansów z dn.25.05.2005 w sprawie zwrotu podatku niektórym "
                           "podatnikom, zaliczkowego"),
            QStringLiteral(" zwrotu podatku wystawiania faktur , sposobu ich przechowywania oraz listy towarów i usług, do "
                           "których nie mają "),
            QStringLiteral(" zastosowania zwolnienia od podatku od towarów i usług, ''Sprzedawca jest obowiązany posiadać "
                           "potwierdzenie odbioru "),
            QStringLiteral(" faktury korygującej przez nabywcę.''")};
}

// Exactly 110 characters still fit one line; 111 give 110 with "-" and a second line of one
// character. The second line is not split further.
QStringList ReklamaKorekty(const QString& m, const QString& tekst) {
    if (tekst.size() <= 110) return {m + u' ' + tekst};
    return {m + u' ' + tekst.left(110) + u'-', m + u' ' + tekst.mid(110)};
}

// Returns how many documents the callback completed: 0 to 2, or at most 1 for printer type "I",
// whose single document carries both marks.
int DrukujKopieKorekty(AppState& stan, Uslugi& uslugi, const std::function<void(Printer&, const QString& znak)>& dokument) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return 0;
    const bool jedna = stan.druk.RodzajDrukarki == u"I";
    const QStringList znaki = jedna ? QStringList{QString(66, u' ') + QStringLiteral("Oryginał/Kopia")}
                                    : QStringList{QString(70, u' ') + QStringLiteral("ORYGINAŁ"),
                                                  QString(70, u' ') + QStringLiteral("KOPIA")};
    int wydrukowane = 0;
    for (const QString& znak : znaki) {
        // Declared outside the try so the handler can cancel the document; it is still null if
        // creating the printer failed.
        std::unique_ptr<Printer> d;
        try {
            d = uslugi.nowyWydruk();
            dokument(*d, znak);
            ++wydrukowane;
        } catch (const Blad& b) {
            if (d) d->Anuluj();
            PokazBlad(uslugi.dialogs, b, wydrukowane + 1,
                      WzorBledu{.przedrostek = QStringLiteral(" Korekty nie wydrukowano ! Błąd nr "),
                                .dopisek = WzorBledu::Dopisek::OpisNumeru,
                                .ikona = Ikona::Krytyczna});
            // A failed original stops the copy too; if only the copy fails, the result is 1.
            break;
        }
    }
    return wydrukowane;
}
