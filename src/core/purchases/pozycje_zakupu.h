#pragma once
// The lines of a purchase invoice while it is typed: the line editor's fields, the 21 columns of a grid row,
// the checks of a line, adding, loading, writing back and deleting a line, and the three invoice totals.
//
// The lines live in the window's grid until the save; every operation here works on that grid as plain rows
// of texts, so that the window only shows what comes back.
#include "core/common/app_state.h"

#include <QString>
#include <array>
#include <vector>

class Dialogs;

// The columns of a line row (column 0 the line's number, 7 the margin; neither is stored in the file).
namespace KolumnaZakupu {
enum : int {
    Lp = 0, Nazwa, CenaNetto, Ilosc, WartoscNetto, Vat, WartoscBrutto, Marza, JednostkaMiary, DataZakupu,
    CenaNettoSprzedazy, CenaBruttoSprzedazy, NumerFaktury, Kontrahent, Grupa, CenaBruttoZakupu, Uwagi, KodTowaru,
    PKWiU, KwKoszt, Rozszerzenie, Liczba
};
}
using WierszZakupu = std::array<QString, KolumnaZakupu::Liczba>;
using StawkiVat = std::array<QString, LiczbaSlotowVat>;

// The boxes of the frame "&Edycja pozycji faktury".
struct PolaPozycjiZakupu {
    QString nazwa;                // txtNazwaTowaru
    QString ilosc;                // txtIloscZakupu
    QString cenaNettoZakupu;      // txtCenaNettoZakupu
    QString vatZakupu = QStringLiteral("23");  // txtVATZak
    QString cenaBruttoZakupu;     // txtCenaBruttoZakupu
    QString vatSprzedazy = QStringLiteral("23");  // txtVat
    QString marza;                // txtMarża
    QString cenaNettoSprzedazy;   // txtCenaNettoSprzedazy
    QString cenaBruttoSprzedazy;  // txtCenaBruttoSprzedazy
    QString jednostka = QStringLiteral("szt");     // cmbJednostkaMiary
    QString grupa = QStringLiteral("Ogolna       00");  // cmbGrupaTowarowa
    QString uwagi;                // txtUwagi
    QString kodTowaru;            // txtKodTowaru
    QString pkwiu;                // txtPkwiu
    QString zapas;                // txtZapas
    QString kwalifikacja = QStringLiteral("Towar");  // cmbKwKosztow
};

// What a line takes from the window besides the frame; loading a line puts them back.
struct NaglowekPozycji {
    QString dataZakupu;        // txtDataZakupu
    QString numerFaktury;      // txtNumerFakturyZakupu
    QString skrotKontrahenta;  // SkrotKontrahenta
};

// The captions under the grid.
struct SumyFakturyZakupu {
    QString netto;   // LbNettoRazem
    QString vat;     // LbVatRazem
    QString brutto;  // lbBruttoRazem
};

// The box the focus goes to after an operation.
enum class PolePozycji {
    Brak, Nazwa, Ilosc, CenaNettoZakupu, VatZakupu, CenaBruttoZakupu, VatSprzedazy, Marza, CenaBruttoSprzedazy,
    CenaNettoSprzedazy, Grupa
};

// The invoice's lines and totals as the window holds them.
struct LiniePozycji {
    std::vector<WierszZakupu> wiersze;  // grid rows 1 to Rows - 1
    SumyFakturyZakupu sumy;
    int wybrany = 0;                    // WybranyWiersz: the grid row of the chosen line, 1 for the first
};

struct WynikPozycji {
    bool wykonano = false;
    PolePozycji fokus = PolePozycji::Brak;
};

// ---- the number texts of the window

// A rate text is read as a number by LiczbaNaPoczatku(core/common/liczby.h, Przecinek::JakKropka): its leading number,
// 0 for "np", "zw", an empty text and "0".
// A rate text the configured table accepts: one of slots A, B, C, D, G and E, case-sensitive; `przycinaj`
// trims A and B on both sides and the slot of C, as adding a line compares; otherwise all six exact.
bool StawkaDozwolona(const QString& tekst, const StawkiVat& stawki, bool przycinaj);

// ---- the line operations

// "&Dodaj pozycje": the checks, then one row appended, the totals raised by it and the fields cleared.
WynikPozycji DodajPozycje(LiniePozycji& linie, PolaPozycjiZakupu& pola, const NaglowekPozycji& naglowek,
                          const StawkiVat& stawki, Dialogs& dialogs);
// "&Edytuj pozycje": the chosen row into the fields (and the purchase date, invoice number and short name
// into `naglowek`); the gross purchase price recomputed from the net price and the purchase rate.
void WczytajPozycje(const LiniePozycji& linie, PolaPozycjiZakupu& pola, NaglowekPozycji& naglowek);
// "Zapisz &Pozycje": the checks without the margin's, then the chosen row overwritten and every total
// recomputed over all lines.
WynikPozycji ZapiszPozycje(LiniePozycji& linie, const PolaPozycjiZakupu& pola, const NaglowekPozycji& naglowek,
                           const StawkiVat& stawki, Dialogs& dialogs);
// "&Usuń pozycje": the chosen row removed (never the only one) and the totals summed again.
bool UsunPozycje(LiniePozycji& linie, Dialogs& dialogs);
// "0": the fields back to their defaults.
void WyczyscPola(PolaPozycjiZakupu& pola);
