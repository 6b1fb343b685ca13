#pragma once
// What the statistics reports share: the password gates, the chart scale, the stock values of the goods file
// and the reading of one day's takings file or purchase register with a cut last line reported.
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct Dostep;
class CzytaniePoKawalku;
class Sciezka;
class Dialogs;

// The gate of the annual and the monthly report: an empty box with no administrator password does nothing;
// otherwise the box typed as the administrator password (letter case not counting), a workstation that
// remembers the administrator password, or the box typed exactly as the workstation password. An empty box
// never passes as the workstation password while an administrator password is stored.
bool HasloRaportuPrzepuszcza(const Dostep& dostep, const QString& txtHaslo);
// The gate of the comparison of years: a workstation that remembers the administrator password, or the box
// typed as the administrator password (letter case not counting); with none stored, only an empty box.
bool HasloPorownaniaLatPrzepuszcza(const Dostep& dostep, const QString& txtHaslo);

// The chart scale of a scale text: its leading number, 1 when that is 0.
double SkalaWykresu(const QString& tekst);

// The four stock values of the goods file in grosze, each summed from amounts rounded to grosze (the yearly
// gross purchase value rounded only as a sum).
// A VAT rate of a goods record or a line is the leading number of its text, so "0", "", "np" and "zw" give 0
// and "23%" 23.
struct WartosciMagazynu {
    std::int64_t nettoZakupu = 0, bruttoZakupu = 0, nettoSprzedazy = 0, bruttoSprzedazy = 0;
};
// How the two reports count a goods record and its gross purchase value.
enum class RegulaMagazynu {
    Roczna,      // a quantity of at least 1; ZK(quantity x price) x (1 + rate / 100), the products summed unrounded
    Miesieczna,  // a quantity above 0; ZK(quantity x price x (1 + rate / 100))
};
// The values of the goods file's bytes, every record counted as it reads (a last one cut short too). Error 13
// (step 52 of the caller) on a counted record whose quantity or purchase price is no number.
WartosciMagazynu PoliczMagazyn(QByteArray towary, RegulaMagazynu regula);
// The same while the file is read, on the threads that count it: nothing when it cannot say what counting the whole
// bytes says (a piece that could not be read, a record that fails, sums near their bound), and the caller reads the
// file whole and counts it then.
std::optional<WartosciMagazynu> PoliczMagazynCzytany(CzytaniePoKawalku& towary, RegulaMagazynu regula);
// The values of the goods file `plik` for a report: `krok` 51 while it is read (failing as CzytajPlik fails), 52
// while it is counted.
WartosciMagazynu WartosciPlikuTowarow(const Sciezka& plik, RegulaMagazynu regula, int& krok);
// A stock value as its label shows it: ZaokraglijFormatemPojedynczo of the sum in single-precision text.
QString TekstWartosciMagazynu(std::int64_t grosze);
// The plain decimal text of an amount in grosze, as a single-precision number prints: a decimal comma, no
// trailing zeros, at most seven significant digits ("1234,5", "0", 1234567,89 as "1234568").
QString TekstGroszy(std::int64_t grosze);
// The decimal text of an amount in grosze: the same with up to fifteen significant digits ("1234567,89").
QString TekstGroszyDziesietny(std::int64_t grosze);
// The plain decimal text of a number that is no sum of grosze (a margin, an average, the cost level).
QString TekstZwykly(double wartosc);

// The carry-over line of the previous day's cash ("Kasa dnia poprzedniego"), which no report counts.
bool LiniaKasyPoprzedniej(const PozycjaUtargu& linia);
bool LiniaKasyPoprzedniej(const WidokLiniiUtargu& linia);
// A deposit line: its name, upper-cased the Polish way, begins with "WPŁAT".
bool LiniaWplaty(const WidokLiniiUtargu& linia);
// "01" to "31".
QString DwieCyfry(int n);

