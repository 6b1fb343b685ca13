#pragma once
// The customer list: the customer file of the active firm in a grid of 38 columns (column 0 the row's
// position, column c item c + 1, row r the r-th record), the choice of a customer, the find, and the changes
// of the whole file the list makes: delete, duplicate removal and sort. Each change reads the file as it
// stands, writes it anew from its records (items 2 to 38 as read, item 1 numbered 1, 2, 3 ... in the new
// order) through its own temporary file, and says it is done only when the new file has taken the old one's
// place. A file that does not read whole is not written.
//
// Rows are counted from 1 as the system counts them: row r is the customer at position r of the file.
#include "core/records/klient.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct AppState;
class Blad;
class Dialogs;

namespace KolumnaKlienta {
constexpr int NrKol = 0, Nazwisko = 1, Imie = 2, Miejscowosc = 3, Ulica = 4, Telefon = 5, Kod = 6, Nip = 7,
              Vat = 8, Poczta = 9, NrDomu = 10, Skrot = 15, NrLokalu = 26;
constexpr int Liczba = 38;
constexpr int Ostatnia = Liczba - 1;
}  // namespace KolumnaKlienta

// Header texts of the 38 columns and their widths in twips (0: the grid's default).
const QStringList& NaglowkiKlientow();
int SzerokoscKolumnyKlienta(int kolumna);

// klienci\klient.dta of the active firm.
Sciezka PlikKlientow(const AppState& stan);

// The text of a grid cell of record `k` shown in row `wiersz`: the position in column 0, the item the column
// shows in the others.
inline QString KomorkaKlienta(const Klient& k, int wiersz, int kolumna) {
    return kolumna == KolumnaKlienta::NrKol ? QString::number(wiersz) : k.pole(kolumna + 1).tekst();
}

// Called with the number of records read as the list loads.
using PostepKlientow = std::function<void(int)>;

struct WynikOtwarciaKlientow {
    RekordyNaZadanie<Klient> wiersze;  // the records that read whole, in file order
    bool odmowa = false;           // an open document refused the list: it stays empty
    bool brakPliku = false;        // no customer file
    bool dopiszKlienta = false;    // OK to the missing-file question: the card opens for the first customer
};

// The list's load: the open-document guard, then the file. KrajKlienta and Waluta take items 32 and 37 of
// the last record read. A file that does not read whole lists the records before the one where reading
// stopped. The load chooses no row.
WynikOtwarciaKlientow OtworzListeKlientow(AppState& stan, Dialogs& dialogs, const PostepKlientow& postep = {});
// The records again after a change of the file, without the question; nothing for a missing file.
RekordyNaZadanie<Klient> WczytajListeKlientow(AppState& stan, const PostepKlientow& postep = {});

// The choice of row `wiersz` (0 the header row, whose texts the grid shows there): WybranyWiersz, the name,
// the first name (trimmed when a click chose it) and the NIP of the row.
void WybierzKlienta(AppState& stan, const Klient* rekord, int wiersz, bool klikniecie);

struct WynikSzukaniaKlienta {
    // The hit rows in search order (column by column, each column from the first row down); a row that hits
    // in several columns appears once for each. The last one is the chosen customer.
    std::vector<int> trafienia;
    bool szukano = false;  // a text was given: the find's bold comes off the grid
    bool dopisz = false;   // no hit and Yes: the card opens for a new customer and the list closes
};
// "z&Najdź klienta": asks for a text and finds it, without regard to letter case, in every cell of the list.
WynikSzukaniaKlienta SzukajKlienta(AppState& stan, Dialogs& dialogs, const RekordyNaZadanie<Klient>& wiersze);

// Which customer the card edits, fixed when the list opens it: the chosen row's position and the record's
// name and first name there. Position 0: no customer.
struct KluczKartyKlienta {
    int pozycja = 0;
    QString nazwisko;
    QString imie;
};
// True when `rekord` is still the customer of `klucz` (items 2 and 3, blanks at their ends aside).
bool TenSamKlient(const Klient& rekord, const KluczKartyKlienta& klucz);

// "&Edytuj klienta" for the chosen row (0: none): the card opens in mode 1 for that record.
KluczKartyKlienta EdytujKlienta(AppState& stan, int wybrany, const Klient* wiersz);

// "&Usuń klienta": after its question, the record at the chosen position goes, when its name is still that of
// the row. True when written.
bool UsunKlienta(AppState& stan, Dialogs& dialogs, int wybrany, const Klient* wiersz,
                 const PunktPrzepisania& przedZamiana = {});

// "Usuń &Podwójne wpisy": after its questions and the key column (1 the name with the first name, 7 the NIP
// of exactly 10 characters, any other column to 37), the first of each run of neighbours with equal keys
// stays; then the file is sorted by name. True when written.
bool UsunPodwojneKlientow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// "Sor&Towanie klientów": after its question, the file in name order. True when written.
bool SortujKlientow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// "&WZ lub ProForma i zadatek": the hand-over from the first record of the file that is the chosen row's
// customer (name, first name and NIP); KrajKlienta and Waluta from the records read. The delivery note opens,
// matched or not.
void PrzekazDoWZ(AppState& stan, const Klient* wiersz);

// "&Zamówienie klienta i zadatek": Yes a new order, No the customer's orders in the order register.
struct WynikZamowieniaKlienta {
    bool nowe = false;      // the order window opens for a new order
    bool rejestr = false;   // the order register opens for this customer
    QString etykietaRejestru;  // lbFakturaSprzedazy of the register
};
WynikZamowieniaKlienta ZamowienieKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz);

// ---- the hand-over buttons

// The one-line address of the accounting note: street, house number and flat number, a blank between each.
QString AdresKlientaNoty(const Klient& k);
// The packaging ledger's address of 63 characters at fixed positions.
QString AdresKlientaOpakowan(const Klient& k);

// "&Nota ksiegowa": the customer group for the note. True when the note is to open.
bool PrzekazDoNotyKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz);
// "&Opakowania": the customer group and the sales side of the ledger. True when the ledger is to open.
bool PrzekazDoOpakowanKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz);
// "&Dopisz klienta" in a list of `liczbaKlientow`: the card of a new customer; the list then closes.
void DopiszKlientaZListy(AppState& stan, int liczbaKlientow);
// "&Koniec" and the close of the list.
void ZamknijListeKlientow(AppState& stan);

// ---- what the list's and the card's changes of the file say

// A file that does not read whole is not written: the user is told where reading stopped.
void KomunikatZbioruKlientowNiepelnego(Dialogs& dialogs, int rekord);
// The chosen customer is not in its place in the file (no row chosen, deleted or moved meanwhile).
void KomunikatBrakuKlienta(Dialogs& dialogs);
