#pragma once
// The kinds of a book entry (field 6, RodzajTransakcji): for each kind text its three-letter short form for
// the grid, the description the grid shows in the remarks column, and the side of the book it belongs to.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

enum class StronaKsiegi { Przychod, Rozchod };

struct OpisRodzaju {
    QStringView rodzaj;   // the kind text as stored
    bool naLiscie;        // one of the kinds of the entry form's list
    QStringView skrot;    // the short form; empty: none
    QStringView opis;     // the description; empty: none
    StronaKsiegi strona;
};

// The row of a kind text, compared exactly; nothing for a kind outside the table.
const OpisRodzaju* OpisRodzajuTransakcji(QStringView rodzaj);

// The kind "PozostWydatki" keeps its own remark instead of the description when its field 33 is "50".
bool RodzajZUwagaSamochodu(QStringView rodzaj);

// Revenue as the month reload counts it: a kind that begins with "Storno", "Przych" or "Sprze", or is
// exactly "RaportFiskalny", "KorTAXFREE" or "KorektaPrzycho".
bool RodzajPrzychoduPrzeladowania(QStringView rodzaj);
// The same over the stored bytes of the kind (Windows-1250).
bool RodzajPrzychoduPrzeladowania(QByteArrayView bajty);

// The kinds whose counterparty is a customer: "SprzedFakt" with blanks trimmed, or exactly "Przychody",
// "PozostPrzycho", "KorektaPrzycho", "Tax FREE", "KorTAXFREE" or "RaportFiskalny". Every other text, the
// separator and the placeholder included, takes a supplier.
bool RodzajZKlientem(const QString& rodzaj);

// The rows of the entry form's kind list, in their design order; the separator and the placeholder.
extern const QStringView ListaRodzajowTransakcji[35];
inline constexpr QStringView SeparatorRodzajow = u"=================";
inline constexpr QStringView RodzajTransakcjiBrak = u"Rodzaj Transakcji";
