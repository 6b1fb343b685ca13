/*
 * Keeps the customer file in memory as a vector of Klient records and puts it back on disk. The
 * readers turn bytes into records, PrzenumerujKlientow resets item 1 after records have moved or
 * gone, and PrzepiszKlientow turns the vector into bytes again under the temporary name of its
 * caller. DopiszKlienta goes its own way, adding one record without the caller holding the rest.
 */
#include "core/records/klient.h"

const Item& Klient::pole(int pozycja) const { return PoleRekordu(*this, pozycja); }
Item& Klient::pole(int pozycja) { return PoleRekordu(*this, pozycja); }

QString KontoWnMaKlienta(const QString& numer) { return QStringLiteral("201-") + numer; }

Sciezka PlikKlientow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"klienci\\klient.dta"); }

QString NazwaTymczasowaKlientow(PrzepisanieKlientow rodzaj) {
    switch (rodzaj) {
    case PrzepisanieKlientow::Karta: return QStringLiteral("tymczK.dta");
    case PrzepisanieKlientow::Usuniecie: return QStringLiteral("Tym.dta");
    case PrzepisanieKlientow::Porzadek: return QStringLiteral("klientTM.dta");
    }
    // Reached only with a value outside the enumerators; a new enumerator without its case above
    // would get an empty file name.
    return {};
}

OdczytKlientow CzytajKlientow(QByteArray bajty) { return CzytajZbior<Klient>(std::move(bajty), 400); }

OdczytKlientow CzytajKlientow(const Sciezka& plik) { return CzytajKlientow(CzytajPlik(plik)); }

RekordyNaZadanie<Klient> CzytajKlientowNaZadanie(const Sciezka& plik) {
    return CzytajZbiorNaZadanie<Klient>(plik, BezSprawdzenia{});
}

QByteArray ZapiszKlientow(const std::vector<Klient>& klienci) { return ZapiszRekordy(klienci, Ksztalt::PozycjaNaWiersz); }

void PrzenumerujKlientow(std::vector<Klient>& klienci, bool numerJakoTekst) {
    int n = 0;
    for (Klient& k : klienci) {
        // Counted up before use, so the first record gets 1.
        ++n;
        k.Nrkl = numerJakoTekst ? Item::Tekst(QString::number(n)) : Item::Liczba(n);
    }
}

int DopiszKlienta(const Sciezka& plik, Klient nowy) {
    return DopiszNumerowany(
        plik, std::move(nowy), [](QByteArray b) { return CzytajKlientow(std::move(b)); },
        [](Klient& k, int n) {
            // The number is known only once the file has been read, so both items made from it are
            // filled here: for 7, item 1 is "7" and item 38 "201-7".
            k.Nrkl = Item::Tekst(QString::number(n));
            k.NrKontaWnMa = Item::Tekst(KontoWnMaKlienta(QString::number(n)));
        },
        Ksztalt::PozycjaNaWiersz);
}

void PrzepiszKlientow(const Sciezka& plik, PrzepisanieKlientow rodzaj, const std::vector<Klient>& klienci,
                      const PunktPrzepisania& przedZamiana) {
    ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaKlientow(rodzaj), ZapiszKlientow(klienci), przedZamiana);
}

void PrzepiszKlientow(BlokadaZapisu& blokada, PrzepisanieKlientow rodzaj, const std::vector<Klient>& klienci,
                      const PunktPrzepisania& przedZamiana) {
    blokada.przepisz(NazwaTymczasowaKlientow(rodzaj), ZapiszKlientow(klienci), przedZamiana);
}
