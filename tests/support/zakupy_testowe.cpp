/*
 * Writes purchase invoices and their numbering table as text files of the firm FIRMA.
 * TekstFakturyZakupu makes one head record followed by a record per line, and
 * ZapiszFaktureZakupuTestowa stores that text under a name built from year, month and number.
 */
#include "support/zakupy_testowe.h"

#include "support/folder_testowy.h"

QString RekordTekstow(const QStringList& pola, const QString& koniec) {
    QStringList q;
    // Quotation marks inside a field are not escaped, so fields must not contain any; an empty
    // field still gives a pair of quotes.
    for (const QString& p : pola) q << u'"' + p + u'"';
    return q.join(u',') + koniec;
}

namespace {
QString Rekord(const QStringList& pola) { return RekordTekstow(pola); }
}  // namespace

QString TekstFakturyZakupu(const FakturaZakupuTestowa& f) {
    QString t = Rekord({f.status, f.nazwa, QString(), QStringLiteral("5260250995"), QStringLiteral(" 00-950 Warszawa"),
                        QStringLiteral("Warszawa"), QStringLiteral("Polna"), f.nrDomu, f.nrLokalu, f.skrot, f.rodzajKontrahenta,
                        f.kody, f.opis, QStringLiteral("PLN"), f.konto,
                        f.numer, f.data, f.sposob, f.termin});
    // A line without its own skrot takes the invoice's.
    for (const LiniaZakupuTestowa& l : f.linie)
        t += Rekord({QStringLiteral("KAWA"), QStringLiteral("10,00"), QStringLiteral("1,00"), l.netto, l.vat, l.brutto,
                     l.kwalifikacja, QStringLiteral("szt"), f.data, QStringLiteral("12"), QStringLiteral("14"), f.numer,
                     l.skrot.isEmpty() ? f.skrot : l.skrot, QStringLiteral("SPOZYWCZE    01"), QStringLiteral("12,3"), QString(),
                     QStringLiteral("K1"), QString(), QString(66, u' ')});
    return t;
}

void ZapiszFaktureZakupuTestowa(const FolderTestowy& folder, int rok, int miesiac, int numer, const FakturaZakupuTestowa& f) {
    // Zero padding keeps the name's width fixed: 2024, 3 and 7 give Fz240300007.dat.
    folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz%1%2%3.dat")
                      .arg(rok % 100, 2, 10, QChar(u'0'))
                      .arg(miesiac, 2, 10, QChar(u'0'))
                      .arg(numer, 5, 10, QChar(u'0')),
                  TekstFakturyZakupu(f));
}

void ZapiszNumeracjeZakupu(const FolderTestowy& folder, int rok, const QList<int>& ostatnie) {
    QString t;
    for (int m = 1; m <= 12; ++m) {
        // Months past the end of the list count as 0, so a list holding just 5 gives 1,1,5 and
        // then 2,0,0 up to 12,0,0.
        const int n = m <= ostatnie.size() ? ostatnie[m - 1] : 0;
        t += QStringLiteral("%1,%2,%3\n").arg(m).arg(n ? 1 : 0).arg(n);
    }
    folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumZ%1.dat").arg(rok % 100, 2, 10, QChar(u'0')), t);
}
