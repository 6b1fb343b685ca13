#pragma once
// The save of a purchase invoice: the invoice file under its number, the purchase counter, the goods lines as
// new goods records and every line in the working day's purchase register, all as one save of several files,
// so that a failure at any step leaves every file as it was and the next press saves the invoice whole.
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/plik_danych.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "core/records/towar.h"

#include <QString>
#include <vector>

struct AppState;
class Dialogs;

// What the window holds when "&Zapisz fakturę" is pressed.
struct DaneFakturyZakupu {
    DaneKontrahentaZakupu kontrahent;  // the header boxes
    QString typ;                       // cmbTyp
    QString numerKolejny;              // txtNumerKolejnyFakturyZakupu
    QString numerProponowany;          // what the window proposed there; another text is a typed number
    QString numerFaktury;              // txtNumerFakturyZakupu
    QString dataZakupu, dataWplywu, termin;
    QString sposob;                    // CmbSposobPlatnosci
    QString kodGrupy;                  // txtKodGrupyTowaru
    bool pozostale = false;            // Option4 "Pozostałe sprzedaże"
    std::vector<WierszZakupu> wiersze;
    QString bruttoRazem;               // lbBruttoRazem
};

struct WynikZapisuZakupu {
    bool zapisano = false;
    QString numer;       // the number box after the save: the number taken, with one leading blank
    QString nip;         // the NIP box as the save cleaned it
    QString dataWplywu;  // the receipt date box (the purchase date when it was empty)
    QString plik;        // "Fz<yy><mm><nnnnn>.dat"
};

// The step labels the failure messages name.
namespace KrokZakupu {
constexpr int Sprawdzenie = 1, Zajetosc = 2, Numer = 3, Towary = 12, Faktura = 13, ZapisFaktury = 15, Licznik = 20,
              DopisanieTowarow = 55, Rejestr = 621;
}

// The goods records of an invoice's "Towar" lines, each a record line of the goods file: numbered on from
// the Nr a record appended to `towary` takes, the position " 1", " 2" among the goods lines, the sale rate of the packed
// codes when they mark it, and the line's own minimum stock (else the last record's).
// Only the lines from `od` on get records (a line added to a saved invoice); their positions still count
// every goods line before them.
QByteArray NoweTowaryZakupu(const std::vector<PozycjaFakturyZakupu>& linie, const TowaryWZapisie& towary,
                            std::size_t od = 0);

// Saves the invoice. On success shows "Faktura zapisana " and leaves the supplier hand-over group as the
// saved header has it. `punkt` is handed to the save of several files (tests stop the save there).
WynikZapisuZakupu ZapiszFaktureZakupu(AppState& stan, const DaneFakturyZakupu& f, Dialogs& dialogs,
                                      const ZapisWieluPlikow::PunktKroku& punkt = {});
