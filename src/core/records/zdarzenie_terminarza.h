#pragma once
// zdarzenie_terminarza.h: the schedule of a firm's customer contracts, Terminarz\Terminarz.dat, and the
// template of its expiry notices, Terminarz\Zawiadomienie.txt.
//
// The schedule holds one record of 32 items a contract event, each item on a line of its own: texts quoted,
// the record number (item 1) and the status (item 25) bare, item 32 an empty line until the record is first
// changed and 0 from then on. Record k is the k-th in the file and carries the number k; a delete renumbers
// the rest. Every change goes through the temporary file TerminarzT.dat.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

struct ZdarzenieTerminarza {
    Item Nr;                 // 1 the record's place in the file, bare
    Item KontrahentSkrot;    // 2
    Item Nazwisko;           // 3
    Item Imie;               // 4
    Item Kod;                // 5
    Item Poczta;             // 6
    Item Miejscowosc;        // 7
    Item NrDomu;             // 8
    Item NrLokalu;           // 9
    Item KodKlienta;         // 10
    Item NrTelefonu;         // 11
    Item NrUmowy;            // 12
    Item DataUmowy;          // 13 "dd-mm-yyyy"
    Item IloscMiesiecy;      // 14
    Item DataPlanowana;      // 15
    Item MiejsceInstalacji;  // 16
    Item Login;              // 17
    Item Haslo;              // 18 the customer's password, kept protected
    Item NrEwidencyjny;      // 19
    Item IloscDni1;          // 20
    Item DataAkcji1;         // 21
    Item NazwaZdarzenia;     // 22
    Item Uwagi;              // 23
    Item NrKonta;            // 24
    Item Status;             // 25 1 active, 0 inactive, bare
    Item DataWpisu;          // 26
    Item IloscDni2;          // 27
    Item DataAkcji2;         // 28
    Item TrescKomunikatu;    // 29
    Item Ulica;              // 30
    Item Email;              // 31
    Item Rezerwa;            // 32 empty when added, 0 once changed
    TORVAN_POLA(Nr, KontrahentSkrot, Nazwisko, Imie, Kod, Poczta, Miejscowosc, NrDomu, NrLokalu, KodKlienta,
                NrTelefonu, NrUmowy, DataUmowy, IloscMiesiecy, DataPlanowana, MiejsceInstalacji, Login, Haslo,
                NrEwidencyjny, IloscDni1, DataAkcji1, NazwaZdarzenia, Uwagi, NrKonta, Status, DataWpisu, IloscDni2,
                DataAkcji2, TrescKomunikatu, Ulica, Email, Rezerwa)
};

// Terminarz\Terminarz.dat of a firm folder (the folder is not made), and the temporary name of its rewrites.
Sciezka SciezkaTerminarza(const QString& katalogFirmy);
inline constexpr char16_t kPlikTymczasowyTerminarza[] = u"TerminarzT.dat";

// The records of the file's bytes in file order, up to one cut short by the end of the file (left out).
struct OdczytTerminarza {
    std::vector<ZdarzenieTerminarza> zdarzenia;
    bool urwany = false;
};
OdczytTerminarza CzytajTerminarz(QByteArray dane);

// The record number of item 1 (0 for an item that is no number).
int NumerZdarzenia(const ZdarzenieTerminarza& z);

// Adds a record at the end numbered as the count of records + 1, counted under the file's hold; the folder and
// the file are made when missing. Gives the number. A file cut inside a record is refused with error 62 and
// nothing is written; the file is rewritten whole, so a failure leaves no part of the record.
int DopiszZdarzenie(const QString& katalogFirmy, ZdarzenieTerminarza z);
// Rewrites the file with items 2 to 31 of every record numbered `nr` taken from `z` and its item 32 set to 0;
// the other records are copied byte for byte. Error 53 for a missing file, 62 for one cut inside a record:
// the file then stays as it was.
void ZamienZdarzenie(const QString& katalogFirmy, int nr, const ZdarzenieTerminarza& z);
// Rewrites the file without the records numbered `nr` and numbers the rest 1, 2, ... in file order; errors as
// ZamienZdarzenie.
void UsunZdarzenie(const QString& katalogFirmy, int nr);

// The notice template: 12 quoted items, one per line. Odd items are the phrases, even items their values.
struct WzorZawiadomienia {
    static constexpr int kLiczbaPozycji = 12;
    std::array<QString, kLiczbaPozycji> teksty;  // item n is teksty[n - 1]
    const QString& operator[](int n) const { return teksty[static_cast<std::size_t>(n - 1)]; }
};
Sciezka SciezkaWzoruZawiadomienia(const QString& katalogFirmy);
inline constexpr char16_t kPlikTymczasowyWzoru[] = u"ZawiadomienieT.txt";
// The texts of a new template.
WzorZawiadomienia NowyWzorZawiadomienia();
// The template of the file's bytes; error 62 when it holds fewer than 12 items.
WzorZawiadomienia CzytajWzorZawiadomienia(const QByteArray& dane);
QByteArray ZapiszWzorZawiadomienia(const WzorZawiadomienia& w);
