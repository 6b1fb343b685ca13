#pragma once
// The entry frame "Pozycja nr" of the financial ledger window: every control as plain data, and the handlers
// that tie them together while one journal entry is typed: the entry totals (PrzeliczSumyWpisuFK), the VAT
// split of the six W buttons, Enter in the boxes, the mouse press on an amount, the account lookup in the chart
// grid, the transaction kind, the counterparty picked or found by its short name, and "Dopisz &Firme".
//
// Rate rows from top to bottom: rate A (txt22, txtK22, lb22), the former 22 % (txt12, txtK12, lb12), rate B
// (txt7, txtK7, lb7), rate C (txt3, txtK3, lb3), rate D without VAT (txt0, txtK0) and exempt (txtZw, txtKzW).
// VAT is rounded to grosze in double precision, so a VAT of six figures keeps every grosz.
#include "core/books/formularz_wpisu.h"
#include "core/ledger/dziennik_fk.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct AppState;
class Dialogs;

// The controls a handler of the frame may move the focus to.
enum class FokusRamkiFK { Brak, cmbRodzajTR, cmbFirma, txtUlica };

// The initial texts of the kind box and of the counterparty box, and the hint the resets write.
inline constexpr QStringView RodzajFKPoczatkowy = u"Rodzaj transakcji";
inline constexpr QStringView RodzajFKPoWpisie = u"Rodzaj Transakcji";

struct RamkaWpisuFK {
    QString Frame1 = QStringLiteral("Pozycja nr");
    QString cmbDzien;
    QString txtNrFaktury;
    QString cmbRodzajTR = RodzajFKPoczatkowy.toString();
    QString cmbFirma = PodpowiedzFirmyPoczatkowa.toString();
    ListaNazwFirm listaFirm;  // the rows of cmbFirma's list
    QString txtKod, txtMiejscowosc, txtUlica, txtNrDomu, txtLokal;
    QString txtNIP, txtUwagi, txtDataOtrzymania;
    bool Option1 = true;  // "Tak"; "Nie" (Option2) when false

    // The seven amounts; the revenue side is txtPrzychody and txtPozostalePrzychody.
    PoleKwoty txtPrzychody, txtPozostalePrzychody, txtZakupy, txtKosztyUboczneZakupu, txtKosztyReklamy,
        txtPozostaleKoszty, txtWynagrodzenia;
    QString txtRazemNetto;
    // The column "Przych i Zakup" and the column "Pozostałe", rows as the header says.
    PoleKwoty txt22, txt12, txt7, txt3, txt0, txtZw;
    PoleKwoty txtK22, txtK12, txtK7, txtK3, txtK0, txtKzW;
    QString lb22, lb12, lb7, lb3, lbVATWartosc, LbRazemVATNetto, lbRazemNettoKoszty;

    QString txt50 = QStringLiteral("100");
    QString txtKontoF;
    int kwalifikacja = 0;  // the option of "K&walifikacja kosztów i wydatków": 0 Opodatkowane, 1 Wspólne, 2 Zwolnione

    bool CmdZapiszZmianyWidoczny = false;
    FokusRamkiFK fokus = FokusRamkiFK::Brak;  // where the last handler moved the focus

    // The amounts in the order the split visits them, and the two rate columns top to bottom.
    std::array<PoleKwoty*, 7> kwoty();
    std::array<PoleKwoty*, 6> kolumna1();
    std::array<PoleKwoty*, 6> kolumna2();
};

// The chart grid beside the frame: its rows (items 1 to 16 of each chart line, row 1 the first line), its
// current cell, the first row in view and the selection, shown green, from column 0 to `doKolumny`.
struct SiatkaPlanuFK {
    std::vector<QStringList> wiersze;
    int wiersz = 0, kolumna = 0;  // row 0 the header row
    int gornyWiersz = 0;          // 0: not scrolled
    int zaznaczenieDo = -1;       // -1 no selection
    bool zielone = false;
};

// The one test of the counterparty file: "Przychody", "Pozostałe przychody", "SprzedFakt" and "RAPORT FISKALNY",
// trimmed, take the customer file; every other text the supplier file.
bool RodzajFKZKlientem(const QString& rodzaj);

// The totals of the rate block: the two column sums, the VAT of each rate row (the costs part of rate A halved
// when txt50 is "50") and their sum.
void PrzeliczSumyWpisuFK(RamkaWpisuFK& f, const KontekstDziennikaFK& k);
// The W button of row `indeks` (0 rate A ... 5 exempt).
void cmdWyliczVat_Click(RamkaWpisuFK& f, const KontekstDziennikaFK& k, int indeks, Dialogs& dialogs);

// Keys, before their character reaches the box; true when the key is swallowed. Enter is 13.
bool StawkaKeyPress(RamkaWpisuFK& f, const KontekstDziennikaFK& k, PoleKwoty& pole, int klawisz);
bool txtNrFaktury_KeyPress(RamkaWpisuFK& f, int klawisz);
bool cmbRodzajTR_KeyPress(RamkaWpisuFK& f, int klawisz);
// Enter in the postal code: the focus to the street, and a code of six characters gives the town of the
// built-in postal table (nothing when the table lacks it).
bool txtKod_KeyPress(RamkaWpisuFK& f, AppState& stan, int klawisz);
// Any key in the account box: the text before it looked up in column 1 of the chart grid; each move of the
// grid's current cell is a row change. The key is never swallowed.
void txtKontoF_KeyPress(RamkaWpisuFK& f, SiatkaPlanuFK& plan, int trybOtwarcia);
// The chart grid's current cell moved to (wiersz, kolumna): the green selection and, unless `trybOtwarcia`
// is not 0, the row's account number into txtKontoF.
void MSFlexGrid1_RowColChange(RamkaWpisuFK& f, SiatkaPlanuFK& plan, int wiersz, int kolumna, int trybOtwarcia);

// A mouse button pressed over one of the seven amounts: its colours, and the other side's amounts emptied.
void KwotaMouseDown(RamkaWpisuFK& f, PoleKwoty& pole);

// A kind picked from the kind list (its text already in cmbRodzajTR): the colours, the counterparty list, the
// VAT labels cleared.
void cmbRodzajTR_Click(RamkaWpisuFK& f, const AppState& stan, Dialogs& dialogs);
// A counterparty picked from the list (its text already in cmbFirma), and Enter in the box (the short name).
void cmbFirma_Click(RamkaWpisuFK& f, AppState& stan);
void cmbFirma_KeyDown(RamkaWpisuFK& f, AppState& stan, int klawisz);
// "Dopisz &Firme": the typed counterparty as a new customer or supplier, after the user agrees; the list is
// read again so the new party can be picked. True when the record was written.
bool cmdWpiszK_Click(RamkaWpisuFK& f, AppState& stan, Dialogs& dialogs);
