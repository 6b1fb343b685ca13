/*
 * Reads and writes goods files through the shared record functions, and converts the goods group
 * between its packed field and its two parts.
 */
#include "core/records/towar.h"

#include "core/formats/plik_danych.h"

QString GrupaTowaru::Spakuj() const { return Spakuj(nazwa, kod); }

QString GrupaTowaru::Spakuj(const QString& nazwa, const QString& kod) {
    // "Czesci" with code "5" gives "Czesci", seven blanks and " 5".
    return nazwa.left(13).leftJustified(13, u' ') + kod.trimmed().left(2).rightJustified(2, u' ');
}

GrupaTowaru GrupaTowaru::Rozpakuj(const QString& pole) {
    // A field of 13 characters or fewer gives an empty code.
    return GrupaTowaru{pole.left(13).trimmed(), pole.mid(13).trimmed()};
}

QString GrupaTowaru::KluczNazwy(const QString& nazwa) {
    // Upper-casing first means the switch needs capitals only: "Ogólna" becomes "OGÓLNA", then
    // "OGOLNA".
    QString k = nazwa.trimmed().toUpper();
    for (QChar& c : k) {
        switch (c.unicode()) {
        case u'Ą': c = u'A'; break;
        case u'Ć': c = u'C'; break;
        case u'Ę': c = u'E'; break;
        case u'Ł': c = u'L'; break;
        case u'Ń': c = u'N'; break;
        case u'Ó': c = u'O'; break;
        case u'Ś': c = u'S'; break;
        case u'Ź': case u'Ż': c = u'Z'; break;
        default: break;
        }
    }
    return k;
}

bool GrupaTowaru::tenSam(const GrupaTowaru& inna) const {
    // Codes are compared as text: " 5" equals "5", but "05" does not.
    return KluczNazwy(nazwa) == KluczNazwy(inna.nazwa) && kod.trimmed() == inna.kod.trimmed();
}

std::vector<Towar> CzytajTowary(const Sciezka& plik) { return CzytajTowary(CzytajPlik(plik)).rekordy; }

OdczytRekordow<Towar> CzytajTowary(QByteArray bajty) { return CzytajRekordy<Towar>(std::move(bajty)); }

QByteArray ZapiszTowary(const std::vector<Towar>& towary) { return ZapiszRekordy(towary, Ksztalt::WierszNaRekord); }
