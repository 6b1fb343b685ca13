#pragma once
// The deposit register (frmEwidencjaZaliczek) on plain data: every record of the deposits file as a row of
// 15 cells in file order, the removal of the chosen row and of the settled rows, the save of the rows left and
// the hand-over of the chosen row to the deposit window. Removals touch only the rows until the save.
#include "core/ports/dialogs.h"
#include "core/records/zadatek.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

struct AppState;

const QStringList& NaglowkiEwidencjiZaliczek();
// The width of a column in twips; whether its heading is bold, red and centred.
int SzerokoscKolumnyEwidencjiZaliczek(int kolumna);
bool NaglowekEwidencjiWyrozniony(int kolumna);

// A row keeps where its record starts in the bytes its register read, and splits the record into its items the
// first time it is asked for, so that the opening of a register of many thousand deposits makes no item.
class WierszEwidencjiZaliczek {
public:
    // The record at `start` of `bajty`, which live as long as the register the row is in.
    WierszEwidencjiZaliczek(const CzytnikPozycji* bajty, qsizetype start, int pozycja)
        : pozycja(pozycja), bajty_(bajty), start_(start) {}

    int pozycja = 0;  // its position in the file when the register read it, 1 for the first
    // The record as read, its link key with it.
    const Zadatek& zadatek() const;
    QString komorka(int kolumna) const;

private:
    const CzytnikPozycji* bajty_ = nullptr;
    qsizetype start_ = 0;
    mutable std::shared_ptr<const Zadatek> zadatek_;  // once asked for (shared by the row's copies)
};

struct EwidencjaZaliczek {
    std::vector<WierszEwidencjiZaliczek> wiersze;
    std::shared_ptr<const CzytnikPozycji> bajty;  // the bytes the rows' records are split from
    QByteArray wczytane;        // the file as the register read it
    bool cala = false;          // the file was there and read whole: only then may the rows be saved
    bool cmdZapiszZmiany = false;
};

struct WczytanieEwidencjiZaliczek {
    EwidencjaZaliczek ewidencja;
    bool nowyZadatek = false;  // the file is cut inside a record: the deposit window is offered for a new deposit
};
WczytanieEwidencjiZaliczek WczytajEwidencjeZaliczek(AppState& stan, Dialogs& dialogs);

// "Usuń wskazaną pozycje": the row `wiersz` (0 for the first data row; below 0 none). True when a row went.
bool UsunWskazanaZaliczke(EwidencjaZaliczek& e, int wiersz, Dialogs& dialogs);
// "&Usuń pozycje rozliczone": the rows of settled deposits. True when a row went.
bool UsunRozliczoneZaliczki(EwidencjaZaliczek& e, Dialogs& dialogs);
// "&Zapisz zmiany": the rows written back in their order through zaliczki\TymczZ.dta, while the file still holds
// the bytes the register read; then the rows read again. True when the file was written.
bool ZapiszEwidencjeZaliczek(AppState& stan, Dialogs& dialogs, EwidencjaZaliczek& e);
// "&Edycja": the deposit of row `wiersz` handed to the deposit window as a stored deposit (its position as
// read and its link key). False when no row is chosen.
bool PrzekazZaliczkeDoEdycji(AppState& stan, const EwidencjaZaliczek& e, int wiersz);
