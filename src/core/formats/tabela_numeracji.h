#pragma once
// tabela_numeracji.h: a yearly numbering table of a document counter, Parametry\<counter><yy>.dat of the
// firm folder (NumS24.dat holds the sales invoices of 2024). Twelve records, one a line, months 1 to 12
// in order: the month, the first and the last number issued in it and the month's numbering code. The
// purchase counter keeps three items a record, without the code.
//
// A table that holds anything else than twelve well-formed records in month order is refused whole, so
// that no counter ever writes back a table it could not read.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <array>

// The numbering code of a month as the readers take it: trimmed and without regard to letter case.
enum class KodNumeracji {
    knMiesieczna,  // "m": the month starts again at 1
    knCiagla,      // "c": the month goes on after the previous month's last number
    knPusty,       // no code: as the counter's code test says
    knInny,        // any other text: as the counter's code test says
};
KodNumeracji KodNumeracjiZTekstu(const QString& tekst);

struct MiesiacNumeracji {
    Item Miesiac;          // 1 the month 1 to 12, equal to the record's place in the file
    Item NumerPoczatkowy;  // 2 the first number of the month; 0 while none was issued
    Item NumerKoncowy;     // 3 the last number issued in the month; 0 when none
    Item KodNumeracji;     // 4 "m", "c" or empty; not in the purchase table

    TORVAN_POLA(Miesiac, NumerPoczatkowy, NumerKoncowy, KodNumeracji)

    int poczatkowy() const;
    int koncowy() const;
    ::KodNumeracji kod() const { return KodNumeracjiZTekstu(KodNumeracji.tekst()); }
    void ustawPoczatkowy(int numer);
    void ustawKoncowy(int numer);
};

// The highest number a counter issues: the five digits of the document file names.
constexpr int kNajwyzszyNumer = 99999;

struct TabelaNumeracji {
    std::array<MiesiacNumeracji, 12> miesiace;
    bool zKodem = true;  // four items a record; false for the purchase table

    MiesiacNumeracji& miesiac(int m) { return miesiace[static_cast<std::size_t>(m - 1)]; }
    const MiesiacNumeracji& miesiac(int m) const { return miesiace[static_cast<std::size_t>(m - 1)]; }
};

// A new table: every month 0 as the first and the last number and an empty code ("3,0,0,"); the month
// `startowy` (1 to 12, 0 for none) gets 1 as its first number.
TabelaNumeracji NowaTabelaNumeracji(bool zKodem, int startowy = 0);

// The table in a file's bytes. Anything but twelve records of whole numbers 0 to 99 999 (an empty number
// counts as 0) with the months 1 to 12 in order, and nothing after them, is refused with error 13 naming
// `plik`.
TabelaNumeracji CzytajTabeleNumeracji(const QByteArray& bajty, bool zKodem, const Sciezka& plik);
// Twelve lines ended by CR LF; records read from a file keep their bytes.
QByteArray ZapiszTabeleNumeracji(const TabelaNumeracji& tabela);

// The first `rekordy` lines of `pozycje` items of a counter table as the windows' openings read them, by their
// position and without checking their month items; error 53 when the file is missing, 62 naming it when it has
// fewer items.
std::vector<std::vector<Item>> CzytajWierszeLicznika(const Sciezka& plik, int rekordy, int pozycje);
// A counter's number item as the whole number shown: read after the blanks around it, rounded.
QString CalkowitaLicznika(const Item& pozycja);
