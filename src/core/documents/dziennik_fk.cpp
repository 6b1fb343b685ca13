/*
 * Derives the file names of the ledger's month journal and of an account's yearly turnover, and
 * packs an address into the journal's fixed-width field. The period fixes both the names and the
 * number of items per entry. Nothing here opens a journal for reading or writing.
 */
#include "core/documents/dziennik_fk.h"

#include <algorithm>

namespace {
QString Lewo(const QString& tekst, int szerokosc) { return tekst.left(szerokosc).leftJustified(szerokosc, u' '); }
QString Prawo(const QString& tekst, int szerokosc) { return tekst.right(szerokosc).rightJustified(szerokosc, u' '); }
}  // namespace

PlikiKsiegiMiesiecznej DziennikFKOkresu(const QString& katalogFirmy, const OkresMiesiaca& okres,
                                       const QString& okresZmianyUkladu) {
    PlikiKsiegiMiesiecznej d;
    d.okres = okres.rrrrmm();
    d.liczbaPol = LiczbaPolKsiegi(d.okres, okresZmianyUkladu);
    // Year 2024 and month 03 give "2403", while the layout above is chosen by the full yyyymm.
    const QString rrmm = okres.rrrr().right(2) + okres.mm();
    d.plik = ZnajdzSciezke(katalogFirmy, QStringLiteral("Fk\\Fk") + rrmm + QStringLiteral(".dta"));
    d.kopiaSortowania = ZnajdzSciezke(katalogFirmy, QStringLiteral("Fk\\Fk") + rrmm + QStringLiteral(".tym"));
    // The two rewrite names carry no folder, unlike the resolved paths above.
    d.tymczasowy = QStringLiteral("FkT.dta");
    d.tymczasowyZamkniecia = QStringLiteral("FkT") + rrmm + QStringLiteral(".dta");
    return d;
}

std::optional<Sciezka> ObrotyKontaFKRoku(const QString& katalogFirmy, int rok, const QString& nrKonta) {
    // The number as typed, a trailing blank included; dots alone, a separator, a drive colon or a character no
    // file name holds would lead the name elsewhere or fail.
    const QString bezBialych = nrKonta.trimmed();
    // The trimmed copy serves this test only; the name below takes the number untrimmed.
    if (bezBialych.isEmpty() || std::all_of(bezBialych.begin(), bezBialych.end(), [](QChar c) { return c == u'.'; }))
        return std::nullopt;
    for (QChar c : nrKonta)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c)) return std::nullopt;
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Fk\\FKS") + QString::number(rok) + nrKonta + QStringLiteral(".dta"));
}

QString AdresDziennikaFK(const QString& kod, const QString& miejscowosc, const QString& ulica, const QString& nrDomu,
                         const QString& nrLokalu) {
    // The widths with their separators add up to 38. House "1234" becomes "234" and flat "5"
    // becomes " 5".
    return u' ' + Lewo(kod.trimmed(), 6) + u' ' + Lewo(miejscowosc, 11) + u' ' + Lewo(ulica, 11) + u' ' +
           Prawo(nrDomu, 3) + u'/' + Prawo(nrLokalu, 2);
}
