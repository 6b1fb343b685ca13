#pragma once
// Editing one goods record (frmEdycjaPozycji): the record found by its number, its boxes with the derived
// prices, the price calculation between the boxes, the checks and the rewrite of the goods file with only
// that record changed.
#include "core/goods/ceny_towaru.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

struct AppState;

// The texts of the editor boxes: `vat` is the record's one rate; the goods code starts at 1.
struct PolaEdycji : PolaPozycji {
    PolaEdycji() { kod = QStringLiteral("1"); }
};

struct DaneEdycji {
    bool znaleziony = false;     // a record with the number is in the file
    bool brakPliku = false;      // the groups file or the goods file is missing (the message has been shown)
    QStringList nazwyGrup, kodyGrup;
    PolaEdycji pola;
};

// Loads the groups and the record whose Nr is `nr` (the last one when several share it).
DaneEdycji WczytajEdycje(const AppState& stan, PlikTowarowy plik, const QString& nr, Dialogs& dialogs);

// The price calculation of the editor. Writing a box from here runs that box's own change handling, as
// typing in it does.
class KalkulatorEdycji {
public:
    int TrybCeny = 0;  // 0 the margin leads, 1 the net sale price, 2 the gross sale price

    Fokus Br(PolaEdycji& p, Dialogs& d);
    Fokus Ne(PolaEdycji& p, Dialogs& d);
    Fokus EnterBruttoSprzedazy(PolaEdycji& p, Dialogs& d);
    void ZmianaMarzy(PolaEdycji& p, Dialogs& d);
    void ZmianaVat(PolaEdycji& p, Dialogs& d);
    // The numeric check of the quantity and net purchase boxes: a text that is not a number loses its last
    // character until it is one (or empty); true when the box had to be corrected.
    bool SprawdzIlosc(PolaEdycji& p, Dialogs& d);
    bool SprawdzNettoZakupu(PolaEdycji& p, Dialogs& d);

    void UstawMarze(PolaEdycji& p, const QString& t, Dialogs& d);
    void UstawNettoZakupu(PolaEdycji& p, const QString& t, Dialogs& d);
};

struct WynikEdycji {
    bool zapisano = false;     // the file was replaced (" Zmiany wprowadzone !" has been shown)
    bool zapisywano = false;   // the checks passed and the file was tried: the window goes back to the list
    Fokus fokus = Fokus::Bez;  // the box a failed check names
};

// The save: the six checks and the rate check, then the rewrite through TowaryT.dta / PozostaleT.dta
// with every record numbered `nr` changed. A record no longer in the file is reported and nothing is
// written.
WynikEdycji ZapiszEdycje(AppState& stan, PlikTowarowy plik, const QString& nr, const PolaEdycji& pola,
                         Dialogs& dialogs);
