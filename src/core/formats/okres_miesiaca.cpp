/*
 * Checks the texts of a month box and a year box and turns them into a period, and writes a period
 * back as zero-padded text. The padding gives month and year a fixed width, so rrrrmm() texts sort
 * in time order.
 */
#include "core/formats/okres_miesiaca.h"
#include "core/common/liczby.h"

namespace {
// An empty text is refused, and so is a sign, an inner blank or a digit of another script.
bool TylkoCyfry(QStringView t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
QString DwieCyfry(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

QString OkresMiesiaca::mm() const { return DwieCyfry(miesiac); }
QString OkresMiesiaca::rrrr() const { return QStringLiteral("%1").arg(rok, 4, 10, QLatin1Char('0')); }
QString OkresMiesiaca::mmrrrr() const { return mm() + rrrr(); }
QString OkresMiesiaca::rrrrmm() const { return rrrr() + mm(); }
OkresMiesiaca OkresMiesiaca::poprzedni() const {
    return miesiac == 1 ? OkresMiesiaca{12, rok - 1} : OkresMiesiaca{miesiac - 1, rok};
}

std::optional<OkresMiesiaca> OkresMiesiacaZPol(const QString& txtMM, const QString& txtRRRR) {
    const QString m = txtMM.trimmed(), r = txtRRRR.trimmed();
    if (m.size() > 2 || !TylkoCyfry(m) || r.size() != 4 || !TylkoCyfry(r)) return std::nullopt;
    const OkresMiesiaca o{LiczbaCalkowita(m).value_or(0), LiczbaCalkowita(r).value_or(0)};
    // Digits alone are not enough: "00", "13" and the year "0000" get this far and are refused
    // here.
    if (o.miesiac < 1 || o.miesiac > 12 || o.rok < 1) return std::nullopt;
    return o;
}

OkresMiesiaca OkresPrzedDataListy(const QString& dataListy) {
    int m = LiczbaCalkowita(dataListy.mid(3, 2)).value_or(0) - 1;
    int r = LiczbaCalkowita(dataListy.right(4)).value_or(0);
    // "15-01-2024" gives month 1 - 1 = 0 and year 2024, which becomes 12 and 2023.
    if (m < 1) {
        m = 12;
        --r;
    }
    return {m, r};
}

QString KomunikatBlednegoOkresu(const QString& txtMM, const QString& txtRRRR) {
    return QStringLiteral(" Błędny okres rozliczeniowy: miesiąc \"%1\", rok \"%2\".\nMiesiąc musi być liczbą od 1 do "
                          "12, a rok liczbą czterocyfrową ! ")
        .arg(txtMM, txtRRRR);
}
