/*
 * Builds, reads and writes the goods groups of a firm, fitting names and codes to their fixed
 * widths when a group is made by Nowa.
 */
#include "core/records/grupa_towarowa.h"

#include "core/records/towar.h"

QString GrupaTowarowa::NazwaWPolu(const QString& nazwa) { return nazwa.left(13).leftJustified(13, u' '); }

// "123" gives "23", and "5" gives a blank and "5".
QString GrupaTowarowa::KodWPolu(const QString& kod) { return kod.size() > 2 ? kod.right(2) : kod.rightJustified(2, u' '); }

GrupaTowarowa GrupaTowarowa::Nowa(int numer, const QString& nazwa, const QString& kod) {
    return GrupaTowarowa{Item::Tekst(QString::number(numer)), Item::Tekst(NazwaWPolu(nazwa)), Item::Tekst(KodWPolu(kod))};
}

Sciezka PlikGrupTowarowych(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"Parametry\\grupy.dta"); }

OdczytRekordow<GrupaTowarowa> CzytajGrupyTowarowe(QByteArray bajty) {
    return CzytajRekordy<GrupaTowarowa>(std::move(bajty), RekordUrwany::Odrzuc);
}

QByteArray ZapiszGrupyTowarowe(const std::vector<GrupaTowarowa>& grupy) {
    return ZapiszRekordy(grupy, Ksztalt::WierszNaRekord);
}

QByteArray DomyslneGrupyTowarowe() {
    // These records do not pass through Nowa: their names and codes are stored unpadded, and their
    // numbers by Item::Liczba instead of as a text.
    const std::vector<GrupaTowarowa> grupy{
        {Item::Liczba(1), Item::Tekst(QStringLiteral("Ogólna")), Item::Tekst(QStringLiteral("1"))},
        {Item::Liczba(2), Item::Tekst(QStringLiteral("Pozostałe")), Item::Tekst(QStringLiteral("1"))}};
    return ZapiszRekordy(grupy, Ksztalt::PozycjaNaWiersz);
}
