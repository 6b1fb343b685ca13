/*
 * Builds what the month journal needs before its records are read or written: file names derived
 * from a period or an account, the item count for that period, and the fixed-width address text.
 */
#include "core/formats/dziennik_fk.h"

namespace {
// Cutting comes before padding, so the result has exactly `szerokosc` characters, even for empty
// text.
QString Lewo(const QString& tekst, int szerokosc) { return tekst.left(szerokosc).leftJustified(szerokosc, u' '); }
// Keeps the end of a long text: "1234" in 3 gives "234", "7" gives two blanks and "7".
QString Prawo(const QString& tekst, int szerokosc) { return tekst.right(szerokosc).rightJustified(szerokosc, u' '); }
}  // namespace

PlikiKsiegiMiesiecznej DziennikFKOkresu(const QString& katalogFirmy, const OkresMiesiaca& okres,
                                       const QString& okresZmianyUkladu) {
    PlikiKsiegiMiesiecznej d;
    d.okres = okres.rrrrmm();
    d.liczbaPol = LiczbaPolKsiegi(d.okres, okresZmianyUkladu);
    const QString rrmm = okres.rrrr().right(2) + okres.mm();
    d.plik = ZnajdzSciezke(katalogFirmy, QStringLiteral("Fk\\Fk") + rrmm + QStringLiteral(".dta"));
    d.kopiaSortowania = ZnajdzSciezke(katalogFirmy, QStringLiteral("Fk\\Fk") + rrmm + QStringLiteral(".tym"));
    // Both temporary names stay bare, not resolved against the firm folder as the two paths above
    // are.
    d.tymczasowy = QStringLiteral("FkT.dta");
    d.tymczasowyZamkniecia = QStringLiteral("FkT") + rrmm + QStringLiteral(".dta");
    return d;
}

std::optional<Sciezka> ObrotyKontaFKRoku(const QString& katalogFirmy, int rok, const QString& nrKonta) {
    const QString konto = nrKonta.trimmed();
    if (!NazwaBezpieczna(konto)) return std::nullopt;
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Fk\\FKS") + QString::number(rok) + konto + QStringLiteral(".dta"));
}

QString AdresDziennikaFK(const QString& kod, const QString& miejscowosc, const QString& ulica, const QString& nrDomu,
                         const QString& nrLokalu) {
    // Widths add up to 1+6+1+11+1+11+1+3+1+2 = 38 for every input.
    return u' ' + Lewo(kod.trimmed(), 6) + u' ' + Lewo(miejscowosc, 11) + u' ' + Lewo(ulica, 11) + u' ' +
           Prawo(nrDomu, 3) + u'/' + Prawo(nrLokalu, 2);
}
