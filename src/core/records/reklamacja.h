#pragma once
// reklamacja.h: the complaints register of a firm, reklamacje\reklamacje.dta, and its list of service firms,
// reklamacje\servis.txt.
//
// A complaint is 24 items, each quoted and on a line of its own, the complaint number (item 1) too; a
// complaint is found by that number, never by its place in the file, and a number once given names its
// complaint for good. A service line is the firm's number bare, a comma and its quoted name. Both files
// change through their temporary files, reklamacjeT.dta and servisT.txt.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct Reklamacja {
    Item NrReklamacji;             // 1 quoted digits
    Item NazwiskoImie;             // 2 "NOWY" when a rewrite finds it empty
    Item Adres;                    // 3
    Item NrTelefonu;               // 4
    Item DataPrzyjecia;            // 5
    Item PrognozowanaDataOdbioru;  // 6
    Item NazwaSprzetu;             // 7
    Item NrKatalogowy;             // 8
    Item NrFabryczny;              // 9
    Item Kompletacja;              // 10
    Item OpisSprzetu;              // 11
    Item Uwagi;                    // 12
    Item RodzajNaprawy;            // 13
    Item KtoraNaprawa;             // 14
    Item UstalonyKoszt;            // 15
    Item DataOdbioru;              // 16
    Item OpisUsterki;              // 17
    Item StatusNaprawy;            // 18
    Item Serwis;                   // 19
    Item DataZakupu;               // 20
    Item EmailKlienta;             // 21
    Item PoleZapasowe22;           // 22
    Item PoleZapasowe23;           // 23
    Item PoleZapasowe24;           // 24
    TORVAN_POLA(NrReklamacji, NazwiskoImie, Adres, NrTelefonu, DataPrzyjecia, PrognozowanaDataOdbioru, NazwaSprzetu,
                NrKatalogowy, NrFabryczny, Kompletacja, OpisSprzetu, Uwagi, RodzajNaprawy, KtoraNaprawa,
                UstalonyKoszt, DataOdbioru, OpisUsterki, StatusNaprawy, Serwis, DataZakupu, EmailKlienta,
                PoleZapasowe22, PoleZapasowe23, PoleZapasowe24)
};

struct SerwisNaprawczy {
    Item NrSerwisu;     // 1 to 99, bare
    Item NazwaSerwisu;  // quoted
    TORVAN_POLA(NrSerwisu, NazwaSerwisu)
};

// The files of a firm folder (folders are not made) and the temporary names of their rewrites.
Sciezka SciezkaReklamacji(const QString& katalogFirmy);
Sciezka SciezkaSerwisow(const QString& katalogFirmy);
inline constexpr char16_t kPlikTymczasowyReklamacji[] = u"reklamacjeT.dta";
inline constexpr char16_t kPlikTymczasowySerwisow[] = u"servisT.txt";

// The complaints of the file's bytes in file order, up to one cut short by the end of the file (left out).
struct OdczytReklamacji {
    std::vector<Reklamacja> reklamacje;
    bool urwany = false;
};
OdczytReklamacji CzytajReklamacje(QByteArray dane);
// The number of a complaint (item 1, up to nine digits); 0 when it holds none.
int NumerReklamacji(const Reklamacja& r);

// The number a new complaint takes: the highest number in the file + 1 (1 for none).
int NastepnyNumerReklamacji(const std::vector<Reklamacja>& reklamacje);

// Appends a complaint numbered as NastepnyNumerReklamacji counts under the file's hold (the file is made when
// missing); gives the number. A file cut inside a complaint is refused (ZbiorNiepelny), nothing written.
int DopiszReklamacje(const QString& katalogFirmy, Reklamacja r);

// Rewrites the complaint file: `zmiana` may change a complaint and answers false to leave it out. Every
// complaint written keeps its number; an empty name is written "NOWY". When `warunek` is given and refuses the
// complaints as read, nothing is written (nothing given back). Gives the complaints written. Error 53 for a
// missing file, 62 for one cut inside a complaint: the file then stays as it was.
std::optional<std::vector<Reklamacja>> PrzepiszReklamacje(
    const QString& katalogFirmy, const std::function<bool(Reklamacja&)>& zmiana,
    const std::function<bool(const std::vector<Reklamacja>&)>& warunek = {});

// Rewrites the complaint file as PrzepiszReklamacje does with the first complaint whose number (item 1) is stored
// as `klucz` changed by `zmiana` and every other kept as it stands, written from the bytes read wherever they are
// the writer's lines already. False, nothing written, when no complaint carries that number. Errors as
// PrzepiszReklamacje.
bool ZmienReklamacje(const QString& katalogFirmy, QByteArrayView klucz, const std::function<void(Reklamacja&)>& zmiana);

// The service list of the file's bytes; a line whose number is not a number ends the list there.
struct OdczytSerwisow {
    std::vector<SerwisNaprawczy> serwisy;
    bool przerwany = false;
};
OdczytSerwisow CzytajSerwisy(QByteArray dane);
// The number of a service line (0 for one that is no whole number).
int NumerSerwisu(const SerwisNaprawczy& s);
// The list entry of a service: the number (a blank before one digit), ".| " and the name.
QString WpisSerwisu(const SerwisNaprawczy& s);
