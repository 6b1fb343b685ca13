#pragma once
// The shop instalment register of a firm, raty\Raty.dta: one Dlug record per sale on instalments, item 1 its
// position in the file, item 38 the number of instalments. The opening (with the conversion of the older
// layout of 33 items), the listing with what is left to pay, the entry panel of one sale, its save, the
// manual entry, the removals, and the obligation the customer signs. Every operation reads the register
// whole; none writes a register that does not read whole.
//
// Amounts are read by one rule throughout: a regional number as it is, any other text its leading number
// read with a decimal point (0 when it has none), each rounded to grosze.
#include "core/debts/rejestr_dlugow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct AppState;
struct Uslugi;
class Dialogs;

// The grid MSFlexGrid20: the widths in twips (0: the grid's default); the headers are the debts register's.
int SzerokoscKolumnyRat(int kolumna);

// The panel of frmRaty: the boxes of the debts panel it shares (txtSkrot, txtNip and txtLimit it has not)
// and the number of instalments.
struct PanelRat : PanelDlugu {
    QString txtIloscRat;
};

// The entry chosen on the grid: the row's position, which is the record's number, and the row's name and
// first name, which that record must still carry when it is saved or removed.
struct WybranaRata {
    int numer = 0;
    QString nazwisko, imie;
    bool wybrana() const { return numer != 0; }
};

// The opening: a register of the older layout (a double quote first) converted once, through raty\RatyT.dta,
// then listed. No register: nothing is made and nothing listed. A cut older register is named and left as
// it was; a register that does not read whole lists the records before the one named.
ListaRejestruDlugow OtworzRejestrRat(AppState& stan, Dialogs& dialogs);

// The grid click on row `wiersz` (from 1): the record of that number into the panel, its amounts as stored,
// with its balance and repaid sum. `panel` is kept when no record carries the number.
struct WynikWyboruRaty {
    bool wczytano = false;
    WybranaRata wybrana;
    PanelRat panel;
};
WynikWyboruRaty WybierzRate(AppState& stan, Dialogs& dialogs, int wiersz, const QString& nazwisko,
                            const QString& imie, const PanelRat& panel);

// "&Wyczyść", and the panel after a save or a removal: every box empty but the due date and the number of
// instalments; the sale date gets `dataZakupu`.
PanelRat WyczyszczonyPanelRat(const PanelRat& panel, const QString& dataZakupu);

// "&Zapisz zmiany": the panel written over the chosen entry, then the register listed again. On any refusal
// or failure nothing is written and the panel keeps its edits.
struct WynikZmianyRat {
    bool zapisano = false;
    PanelRat panel;
    ListaRejestruDlugow lista;  // when zapisano
};
WynikZmianyRat ZapiszZmianyRaty(AppState& stan, Dialogs& dialogs, const WybranaRata& wybrana, const PanelRat& panel,
                                const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Wpis ręczny": the panel appended as a new entry numbered the register's highest + 1; the row to add to
// the grid once it is written.
struct WynikWpisuRaty {
    bool dopisano = false;
    WierszRejestruDlugow wiersz;
    PanelRat panel;
};
WynikWpisuRaty WpiszRateRecznie(AppState& stan, Dialogs& dialogs, const PanelRat& panel,
                                const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Usuń pozycje": the chosen entry out of the register, the rest numbered from 1; the grid lists the rest
// under the numbers they had. Nothing chosen: nothing happens.
WynikZmianyRat UsunRate(AppState& stan, Dialogs& dialogs, const WybranaRata& wybrana, const PanelRat& panel,
                        const ZapisWieluPlikow::PunktKroku& punkt = {});

// "usuń &Stany zerowe": every entry whose balance lies strictly between -1 and 1 out of the register, the rest
// numbered from 1.
WynikZmianyRat UsunStanyZeroweRat(AppState& stan, Dialogs& dialogs, const PanelRat& panel,
                                  const ZapisWieluPlikow::PunktKroku& punkt = {});

// ---- the obligation (frmPodgladZobowiazania)

inline constexpr int kWierszeZobowiazania = 13;
using DaneZobowiazania = std::array<QString, kWierszeZobowiazania>;  // rows 1 to 13 of the data column
// The labels of rows 1 to 13.
const DaneZobowiazania& OpisyZobowiazania();
// "Pogdląd zobowiązania dla " and the name and first name.
QString TytulZobowiazania(const PanelRat& panel);
// The instalment amount: the debt (a decimal comma or point, 0 when no number) divided by the leading number
// of the number of instalments, rounded to grosze, as plain text; nothing when that number is not above 0.
std::optional<QString> KwotaRatyZobowiazania(const QString& kwotaDlugu, const QString& iloscRat);
// The data column at opening; row 13 empty when the number of instalments is not above 0.
DaneZobowiazania WypelnijZobowiazanie(const PanelRat& panel);
// A click on row `wiersz` of the data column: the corrected text asked in an input box; nothing for an empty
// answer, Cancel or the answer "0", which leave the cell as it is.
std::optional<QString> PoprawkaZobowiazania(Dialogs& dialogs, int wiersz, const QString& tekst);
// "&Drukuj zobowiązanie": the customer's copy, the cut line and the shop's copy in one document. `data` is
// the date at the head, `dataZakupu` the purchase date of the instalment window. False when nothing printed.
bool DrukujZobowiazanie(AppState& stan, const Uslugi& uslugi, const DaneZobowiazania& dane, const QString& data,
                        const QString& dataZakupu);
