#include "core/records/opakowania.h"

#include "core/common/liczby.h"
#include "core/ports/dialogs.h"

bool PrzejdzZestawienieOpakowan(QByteArray dane, NaglowekZestawieniaOpakowan& naglowek,
                                const std::function<void(const RaportOpakowan&)>& raport) {
    CzytnikPozycji czytnik(std::move(dane));
    if (czytnik.koniec()) return false;
    if (!RekordCaly<NaglowekZestawieniaOpakowan>(CzytajRekord(czytnik, naglowek), czytnik)) return true;
    RaportOpakowan r;
    while (!czytnik.koniec()) {
        if (!RekordCaly<NaglowekRaportuOpakowan>(CzytajRekord(czytnik, r.naglowek), czytnik)) return true;
        const int liczba = Calkowita(r.naglowek.Liczba.tekst(), Zaokraglenie::OdZera);
        // The lines are read over those of the report before (their items let go as the new ones come); the
        // vector grows with the lines found, never by the count alone, which a damaged file may make huge.
        std::size_t n = 0;
        for (int i = 0; i < liczba; ++i) {
            if (n == r.pozycje.size()) r.pozycje.emplace_back();
            if (czytnik.koniec() || !RekordCaly<PozycjaRaportuOpakowan>(CzytajRekord(czytnik, r.pozycje[n++]), czytnik))
                return true;
        }
        r.pozycje.resize(n);
        raport(r);
    }
    return false;
}

OdczytZestawieniaOpakowan CzytajZestawienieOpakowan(QByteArray dane) {
    OdczytZestawieniaOpakowan wynik;
    ZestawienieOpakowan& z = wynik.zestawienie;
    wynik.urwany = PrzejdzZestawienieOpakowan(std::move(dane), z.naglowek,
                                              [&z](const RaportOpakowan& r) { z.raporty.push_back(r); });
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
    return QStringLiteral("Op") + strona + u'T' + skrot + QStringLiteral(".dta");
}
Sciezka SciezkaSlownikaOpakowan(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"Opakowania\\Slownik.dta");
}

bool SkrotPartneraOpakowan(const QString& skrot, Dialogs& dialogs) {
    if (NazwaBezpieczna(skrot)) return true;
    dialogs.Komunikat(QStringLiteral("Brak skrótu partnera - popraw w zbiorze"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("Błąd danych"));
    return false;
}
