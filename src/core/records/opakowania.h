#pragma once
// opakowania.h: the returnable packaging of the trading partners. Each partner's ledger
// (Opakowania\OpS<customer short name>.dta, Opakowania\OpZ<supplier short name>.dta) is a head line naming the
// partner, then the day reports in the order they were appended: a report header line and as many lines as it
// counts. The firm's kinds of packaging stand in Opakowania\Slownik.dta, one line a kind. Texts are quoted,
// quantities and deposits bare numbers with a decimal point.
#include "core/formats/item.h"
#include "core/formats/przeglad_grup.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class Dialogs;

struct NaglowekZestawieniaOpakowan {
    Item Data;          // 1 the working date the ledger was made on
    Item Nazwa;         // 2 the partner's name (customer's surname)
    Item NazwaCd;       // 3 its continuation (customer's first name)
    Item Nip;           // 4
    Item Kod;           // 5 postal code (a supplier's with its post office)
    Item Miejscowosc;   // 6
    Item Ulica;         // 7
    Item NumerDomu;     // 8
    Item NumerLokalu;   // 9 always "" for a customer
    Item Skrot;         // 10 the partner's short name
    Item Zapas11;       // 11
    Item BrakOperacji;  // 12 0; 1 or more: the ledger holds no packaging operations
    Item Zapas13;       // 13
    Item Zapas14;       // 14
    TORVAN_POLA(Data, Nazwa, NazwaCd, Nip, Kod, Miejscowosc, Ulica, NumerDomu, NumerLokalu, Skrot, Zapas11,
                BrakOperacji, Zapas13, Zapas14)
};

struct NaglowekRaportuOpakowan {
    Item Numer;   // 1 1 to n in file order
    Item Data;    // 2 the working date of the append
    Item Liczba;  // 3 the lines that follow
    Item Status;  // 4 "NieRozlicz"
    TORVAN_POLA(Numer, Data, Liczba, Status)
};

struct PozycjaRaportuOpakowan {
    Item Lp;              // 1 1 to the header's count
    Item Nazwa;           // 2 the kind of packaging
    Item Symbol;          // 3
    Item Cena;            // 4 the unit price as typed ("2,50")
    Item IloscPrzyjeta;   // 5 received from the partner
    Item IloscWydana;     // 6 issued to the partner
    Item Kaucja;          // 7 the deposit of the line
    Item JednostkaMiary;  // 8
    Item Data;            // 9 the day the line was entered
    Item Status;          // 10 "NieRozliczono" or "Rozliczono"
    Item Zapas11;         // 11 ""
    TORVAN_POLA(Lp, Nazwa, Symbol, Cena, IloscPrzyjeta, IloscWydana, Kaucja, JednostkaMiary, Data, Status, Zapas11)
};

struct RaportOpakowan {
    NaglowekRaportuOpakowan naglowek;
    std::vector<PozycjaRaportuOpakowan> pozycje;
};

struct ZestawienieOpakowan {
    NaglowekZestawieniaOpakowan naglowek;
    std::vector<RaportOpakowan> raporty;
};

// The ledger of a file's bytes; `urwany` when the file ends inside a line or before a report has all the
// lines its header counts (the cut report is left out).
struct OdczytZestawieniaOpakowan {
    ZestawienieOpakowan zestawienie;
    bool urwany = false;
};
OdczytZestawieniaOpakowan CzytajZestawienieOpakowan(QByteArray dane);
// The same ledger gone through one report at a time, for a computation that keeps only figures of them: the
// ledger's head into `naglowek`, then each whole report, read into one report used again and again, handed to
// `raport`. Gives true when the file is cut as CzytajZestawienieOpakowan tells it (`urwany`); no report is handed
// on after the head is cut.
bool PrzejdzZestawienieOpakowan(QByteArray dane, NaglowekZestawieniaOpakowan& naglowek,
                                const std::function<void(const RaportOpakowan&)>& raport);
// One report read from the reader's place as PrzejdzZestawienieOpakowan reads each (the lines over those `raport`
// held), the first `polLinii` items of each line read and the others stepped over (left empty). False when the
// report does not read whole.
bool CzytajRaportOpakowan(CzytnikPozycji& czytnik, RaportOpakowan& raport, int polLinii = 11);
// A report as a pass over a ledger hands it on: views of its header's four items and of the `polLinii` items taken of
// each of its lines, valid while the bytes they were read from live.
struct WidokRaportuOpakowan {
    const WidokPozycji* naglowek = nullptr;
    const WidokPozycji* linie = nullptr;
    int linii = 0, polLinii = 0;
    const WidokPozycji* linia(int i) const { return linie + static_cast<std::size_t>(i) * static_cast<std::size_t>(polLinii); }
};
// The views of a report read into records, kept in `widoki`: of the items `pozycjeLinii` of each line (1 for the
// first, ascending), or of its first `polLinii`.
WidokRaportuOpakowan WidokRaportu(const RaportOpakowan& r, std::span<const int> pozycjeLinii, std::vector<WidokPozycji>& widoki);
WidokRaportuOpakowan WidokRaportu(const RaportOpakowan& r, int polLinii, std::vector<WidokPozycji>& widoki);
// The number of lines a report's header counts (item 3), as CzytajRaportOpakowan reads it.
int LiczbaLiniiRaportu(const WidokPozycji& liczba);
// The reports of a ledger read one after another from a reader's place as CzytajRaportOpakowan reads them, each
// handed on as views of its header and of the items taken of each line: in the window pass of PrzegladGrup, a report
// it leaves item by item.
class PrzegladRaportowOpakowan {
public:
    // The first `polLinii` items of each line taken.
    explicit PrzegladRaportowOpakowan(int polLinii);
    // The items `pozycjeLinii` of each line (1 for the first, ascending) taken, in that order: a computation that
    // needs a few of them has the others stepped over.
    explicit PrzegladRaportowOpakowan(std::vector<int> pozycjeLinii);
    // The report from the reader's place on (not at the end of its bytes) into `raport`; false when it does not
    // read whole.
    bool nastepny(CzytnikPozycji& czytnik, WidokRaportuOpakowan& raport);
    const std::vector<int>& pozycje() const { return pozycje_; }
    // The report read last let go, with every view and item of the bytes it was read from: the pass is ready for
    // another reader.
    void zwolnij();

private:
    std::vector<int> pozycje_;
    PrzegladGrup przeglad_;
    RaportOpakowan r_;  // a report read item by item
    std::vector<WidokPozycji> widoki_;
};
// Whether the line of a ledger's bytes that starts at `p` may start a report, as a pass in runs guesses it: a line
// of the four items of a report's header.
bool PoczatekRaportuOpakowan(QByteArrayView bajty, qsizetype p);
// The ledger's bytes: unchanged records as they were read.
QByteArray ZapiszZestawienieOpakowan(const ZestawienieOpakowan& z);
QByteArray ZapiszRaportOpakowan(const RaportOpakowan& r);

struct WpisSlownikaOpakowan {
    Item Jeden;            // 1 "1"
    Item Nazwa;            // 2
    Item Symbol;           // 3
    Item Cena;             // 4
    Item JednostkaMiary;   // 5
    Item KaucjaJednostkowa;  // 6
    Item Data;             // 7 the working date of the last save
    TORVAN_POLA(Jeden, Nazwa, Symbol, Cena, JednostkaMiary, KaucjaJednostkowa, Data)
};

// The side of the ledger: "S" a customer, "Z" a supplier.
// Opakowania\OpS<skrot>.dta or Opakowania\OpZ<skrot>.dta, and the name of its temporary file.
Sciezka SciezkaZestawieniaOpakowan(const QString& katalogFirmy, const QString& strona, const QString& skrot);
QString NazwaTymczasowaZestawieniaOpakowan(const QString& strona, const QString& skrot);
Sciezka SciezkaSlownikaOpakowan(const QString& katalogFirmy);
inline constexpr char16_t kSlownikOpakowanTymczasowy[] = u"SlownikT.dta";

// A partner's short name names its ledger: an empty one, or one that is no plain file name (a separator, "..",
// a drive), gets "Brak skrótu partnera - popraw w zbiorze" and false.
bool SkrotPartneraOpakowan(const QString& skrot, Dialogs& dialogs);
