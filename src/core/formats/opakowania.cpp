/*
 * Reads and writes a packaging summary: one summary header, then reports, each a header record
 * followed by its items. The item count stands in the report header's Liczba field, and the reader
 * relies on it to tell where the next report begins. The writer puts out the header as it stands,
 * so whoever changes pozycje must keep Liczba in step. Reading stops at the first incomplete
 * record with urwany set.
 */
#include "core/formats/opakowania.h"

#include "core/common/liczby.h"
#include "core/ports/dialogs.h"

OdczytZestawieniaOpakowan CzytajZestawienieOpakowan(QByteArray dane) {
    OdczytZestawieniaOpakowan wynik;
    ZestawienieOpakowan& z = wynik.zestawienie;
    CzytnikPozycji czytnik(std::move(dane));
    // Data with no items at all is an empty summary, not a cut one.
    if (czytnik.koniec()) return wynik;
    if (!RekordCaly<NaglowekZestawieniaOpakowan>(CzytajRekord(czytnik, z.naglowek), czytnik)) {
        wynik.urwany = true;
        return wynik;
    }
    while (!czytnik.koniec()) {
        RaportOpakowan r;
        if (!RekordCaly<NaglowekRaportuOpakowan>(CzytajRekord(czytnik, r.naglowek), czytnik)) {
            wynik.urwany = true;
            return wynik;
        }
        // A count of 0 or less gives a report without items.
        const int liczba = CalkowitaZKropki(r.naglowek.Liczba.tekst());
        for (int i = 0; i < liczba; ++i) {
            if (czytnik.koniec() ||
                !RekordCaly<PozycjaRaportuOpakowan>(CzytajRekord(czytnik, r.pozycje.emplace_back()), czytnik)) {
                // The report being read is dropped whole, as it joins raporty only after its last
                // item; the reports before it stay in the result.
                wynik.urwany = true;
                return wynik;
            }
        }
        z.raporty.push_back(std::move(r));
    }
    return wynik;
}

namespace {
void ZapiszRaport(PisarzRekordow& pisarz, const RaportOpakowan& r) {
    ZapiszRekord(pisarz, r.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& p : r.pozycje) ZapiszRekord(pisarz, p, Ksztalt::WierszNaRekord);
}
}  // namespace

QByteArray ZapiszZestawienieOpakowan(const ZestawienieOpakowan& z) {
    QByteArray wynik;
    PisarzRekordow pisarz(wynik);
    ZapiszRekord(pisarz, z.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& r : z.raporty) ZapiszRaport(pisarz, r);
    pisarz.zakoncz();
    return wynik;
}

// Without the summary header the bytes are no input for CzytajZestawienieOpakowan, which would
// take the report's header for it.
QByteArray ZapiszRaportOpakowan(const RaportOpakowan& r) {
    QByteArray wynik;
    PisarzRekordow pisarz(wynik);
    ZapiszRaport(pisarz, r);
    pisarz.zakoncz();
    return wynik;
}

Sciezka SciezkaZestawieniaOpakowan(const QString& katalogFirmy, const QString& strona, const QString& skrot) {
    return ZnajdzSciezkeTworzac(katalogFirmy, QStringLiteral("Opakowania\\Op") + strona + skrot + QStringLiteral(".dta"));
}
QString NazwaTymczasowaZestawieniaOpakowan(const QString& strona, const QString& skrot) {
    // The T stands between strona and skrot: "S" and "ABC" give "OpSTABC.dta" beside the target
    // "OpSABC.dta".
    return QStringLiteral("Op") + strona + u'T' + skrot + QStringLiteral(".dta");
}
Sciezka SciezkaSlownikaOpakowan(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"Opakowania\\Slownik.dta");
}

// To be asked before a path is built, since the path functions above join skrot in as it stands.
bool SkrotPartneraOpakowan(const QString& skrot, Dialogs& dialogs) {
    if (NazwaBezpieczna(skrot)) return true;
    dialogs.Komunikat(QStringLiteral("Brak skrótu partnera - popraw w zbiorze"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("Błąd danych"));
    return false;
}
