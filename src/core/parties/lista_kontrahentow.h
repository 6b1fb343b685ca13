#pragma once
// The supplier list: the supplier file of the active firm in a grid of 29 columns (column c shows item c + 1,
// row r the r-th record) and the hand-over of the chosen supplier to the purchase invoice, the packaging
// ledger and the accounting note. Nothing here shows a window; the rows are the records as read.
//
// Rows are counted from 1 as the system counts them: row r is the supplier at position r of the file.
#include "core/records/kontrahent.h"

#include <QStringList>
#include <functional>
#include <vector>

struct AppState;
struct WzorBledu;
class Dialogs;

namespace KolumnaKontrahenta {
constexpr int NrKol = 0, Nazwa = 1, NazwaCd = 2, Miejscowosc = 3, Ulica = 4, Telefon = 5, Kod = 6, Nip = 7,
              Svat = 8, Poczta = 9, NrDomu = 10, Rachunek1 = 13, Skrot = 15, KodyKontrahenta = 16, NrLokalu = 26;
constexpr int Liczba = 29;
constexpr int Ostatnia = Liczba - 1;
}  // namespace KolumnaKontrahenta

// Header texts of the 29 columns, with their blanks, and their widths in twips.
const QStringList& NaglowkiKontrahentow();
int SzerokoscKolumnyKontrahenta(int kolumna);

// kontrah\kontrah.dta of the active firm.
Sciezka PlikKontrahentow(const AppState& stan);

// The text of a grid cell: the item the column shows.
inline QString KomorkaKontrahenta(const Kontrahent& k, int kolumna) { return k.pole(kolumna + 1).tekst(); }

// Called with each record's number as the list loads.
using PostepKontrahentow = std::function<void(int)>;

struct WynikOtwarciaKontrahentow {
    RekordyNaZadanie<Kontrahent> wiersze;  // the records that read whole, in file order
    QString miesiac;                  // txtMiesiacF: the working month, two digits
    QString rok;                      // txtRokF: the working year
    bool brakPliku = false;           // no supplier file: the grid shows its headers only
    bool dopiszKontrahenta = false;   // OK to the missing-file question: the card opens for a new supplier
};

// The list's load. A missing file asks "Nie znaleziono zbioru Kontrahentow! ..." (OK sets WybranyWiersz to
// 0 and asks for the card of a new supplier); a file that does not read whole lists the records before the
// one where reading stopped, silently. The load chooses no row.
WynikOtwarciaKontrahentow OtworzListeKontrahentow(AppState& stan, Dialogs& dialogs,
                                                 const PostepKontrahentow& postep = {});
// The records again after a change of the file, without the question; nothing for a missing file.
RekordyNaZadanie<Kontrahent> WczytajListeKontrahentow(const AppState& stan);

// The selection of row `wiersz`: WybranyWiersz and the members of the hand-over group the grid gives
// (name, name continued, NIP, postal code alone, town, street, house and flat number, short name, payer kind).
void WybierzKontrahenta(AppState& stan, const Kontrahent& rekord, int wiersz);

struct WynikSzukaniaKontrahenta {
    // The hit rows in search order (column by column, each column from the first row down); a row that hits
    // in several columns appears once for each. The group holds the name and NIP of the last one.
    std::vector<int> trafienia;
    bool szukano = false;  // a text was given: the find's bold comes off the grid
    bool dopisz = false;  // no hit and Yes: the card opens for a new supplier and the list closes
};
// "z&Najdź": asks for a text and finds it, without regard to letter case, in every cell of the list.
WynikSzukaniaKontrahenta SzukajKontrahenta(AppState& stan, Dialogs& dialogs, const RekordyNaZadanie<Kontrahent>& wiersze);

// "&Zakup" for the row the list has chosen (0: none): the record at that position of the file, when its
// name and NIP are still those of the group, gives the codes, account, REGON, short name and the postal code
// with the post office. True when the purchase invoice is to open; every refusal has been said.
bool RozpocznijZakup(AppState& stan, Dialogs& dialogs, int wybrany);

// "&Opakowania" for the chosen row: the group from the row again and the purchase side of the ledger.
// True when the packaging ledger is to open.
bool PrzekazDoOpakowan(AppState& stan, Dialogs& dialogs, const RekordyNaZadanie<Kontrahent>& wiersze, int wybrany);

// "&Nota ksiegowa": the note takes its partner from the supplier group. True when it is to open.
bool PrzekazDoNoty(AppState& stan, Dialogs& dialogs);

// ---- what the list's and the card's changes of the file say

// A file that does not read whole is not written: the user is told where reading stopped.
void KomunikatZbioruNiepelnego(Dialogs& dialogs, int rekord);
// "Bład nr " & number & " w linii " & step, and what failed: the spelling of the supplier file's failures.
WzorBledu BladKontrahentow();
// The chosen supplier is no longer at its place in the file (deleted or moved meanwhile).
void KomunikatBrakuKontrahenta(Dialogs& dialogs, const QString& czego);
