/*
 * Loads and saves the warehouse list as whole records, and makes and takes apart the texts that
 * show a warehouse.
 */
#include "core/records/magazyn.h"

#include "core/formats/plik_danych.h"

// Adding or removing a field without changing the constant stops the build here.
static_assert(LiczbaPol<Magazyn>() == LiczbaPozycjiMagazynu);

Sciezka PlikMagazynow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"Magazyny\\Magazyny.dat"); }

std::vector<Magazyn> CzytajMagazyny(const Sciezka& plik) { return CzytajRekordy<Magazyn>(CzytajPlik(plik)).rekordy; }

void ZapiszMagazyny(const Sciezka& plik, const std::vector<Magazyn>& magazyny) {
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("MagazynyT.dat"), ZapiszRekordy(magazyny, Ksztalt::WierszNaRekord));
}

QString NumerMagazynu(int numer) { return QString::number(numer).rightJustified(2, u' '); }

QString TekstMagazynu(const Magazyn& m) {
    return m.NrMagazynu.tekst() + u'.' + m.Symbol.tekst() + QStringLiteral(" - ") + m.Miejsce.tekst();
}

QString SymbolZTekstuMagazynu(const QString& tekst) {
    const qsizetype kropka = tekst.indexOf(u'.');
    // "01.A - Kraków" gives "A"; a point at the very end gives an empty text.
    return kropka < 0 ? QString() : tekst.mid(kropka + 1, 1);
}
