#pragma once
// The delivery note (WZ) or pro forma invoice on the screen: the boxes of its head, the lines of its lines
// grid and its three totals, with the goods list of the active warehouse from which lines are taken. The
// window gathers its controls into WzNaEkranie and calls the operations here; nothing is written to a file
// until the note is saved (zapis_wz.h), and a pro forma is only printed (wydruk_wz.h).
//
// The goods list carries a working stock: a take lowers the quantity shown in its row, an edit of a line's
// quantity and a removal move it back; the goods file changes only when the note is saved. Every line
// keeps the Nr of its goods record in column 18, whatever the list's column 0 shows, and the working stock,
// the removal and the save find the goods by it.
//
// Amounts are rounded to grosze by ZaokraglijKwote in single precision, in the order the note has always
// rounded them: the list's net sale price, then the discounted net price, the gross price from it, each
// value from its unit price, and the totals from the values.
#include "core/goods/lista_towarow.h"
#include "core/sales/pozycje_faktury.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

struct AppState;
class Dialogs;

// ---- the goods list MSFlexGrid11

// The columns the WZ's goods list has in common with the order's, which is the WZ's list with its own
// columns 7 and 19 and two more.
namespace KolumnaListyDokumentu {
constexpr int NrKol = 0, Nazwa = 1, Ilosc = 2, NettoSpr = 3, Vat = 4, BruttoS = 5, Marza = 6, JMiar = 8,
              DataZakup = 9, GrTowarow = 10, KodTow = 11, IlSprz = 12, PKWiU = 13, ODS = 14, NrPozFAK = 15,
              NrFaktury = 16, NrKatalog = 17, Uwagi = 18, Kontrahent = 20;
}  // namespace KolumnaListyDokumentu

namespace KolumnaListyWz {
using namespace KolumnaListyDokumentu;
constexpr int NettoZak = 7, Rez2 = 19;
constexpr int Liczba = 21;
}  // namespace KolumnaListyWz

// Header texts of the 21 columns, with their blanks, and their widths in twips (0: the grid's default).
const QStringList& NaglowkiListyWz();
int SzerokoscKolumnyListyWz(int kolumna);
// The text of a cell: what a take or a removal changed (the working stock) or else the row's own. Rows of
// the opening's load number the record's position in column 0, rows of a filter its Nr.
QString KomorkaListyWz(const WierszTowaru& wiersz, int kolumna);

// The opening's load of a goods file's bytes: every record, in file order; a record whose remarks begin with
// "Zam" (letter case counting) is marked as taken by an order. A record cut short ends the list.
ListaTowarow WczytajListeWz(QByteArray bajty, const PostepWczytania& postep = {});
// The same of the goods file, read while it is listed.
ListaTowarow WczytajListeWz(const Sciezka& plik, const PostepWczytania& postep = {});
// "Tylko Grupa": every record when the combo text is the general group (GrupaOgolna), otherwise the records
// whose group, trimmed, equals the trimmed combo text, letter case aside.
ListaTowarow FiltrujGrupeWz(QByteArray bajty, const QString& tekstGrupy);
// "Tylko kod": the records whose trimmed code contains the search text, letter case aside; an empty text
// lists every record.
ListaTowarow FiltrujKodWz(QByteArray bajty, const QString& tekst);
enum class FiltrListyWz { Grupa, Kod };
// The opening's lists: the active warehouse's goods file read whole, and the group filter's groups of
// Parametry\grupy.dta in file order (NumerGrupy and NazwaGrupyTowarowej the last one read). A file that is
// missing or cannot be read leaves its list empty, without a message: the window opens with the rest.
struct ListyOtwarciaWz {
    ListaTowarow towary;
    QStringList grupy;
};
ListyOtwarciaWz WczytajListyWz(AppState& stan, const PostepWczytania& postep = {});
// The same from the active warehouse's goods file. A file that cannot be read is reported as the goods
// lists report theirs and gives an empty list; the window stays usable.
ListaTowarow FiltrujTowaryWz(const AppState& stan, FiltrListyWz filtr, const QString& tekst, Dialogs& dialogs);

// ---- the lines grid MSFlexGrid18 (the 20 columns of KolumnaPozycji)

const QStringList& NaglowkiPozycjiWz();
int SzerokoscKolumnyPozycjiWz(int kolumna);

// How the total labels show the totals: after a take every label with "#######0.00"; after a click on the
// lines grid the net and gross grouped ("#######,0.00") and the VAT as a plain number; after a removal all
// three as plain numbers.
enum class PokazSumWz { PoPobraniu, PoPoprawce, PoUsunieciu };

struct WzNaEkranie {
    QString txtNumerKolejnyFakturySprzedazy;  // " 12": the proposal has a blank in the sign's place
    QString numerProponowany;                 // the number box as the opening left it
    QString txtDataSprzedazy, CmbSposobPlatnosci = QStringLiteral("Gotowka"), txtTerminPlatnosci, lbIloscDni;
    bool Option1 = false, Option2 = false;    // "VAT", "Nie"
    QString cmbTyp = QStringLiteral("V ");
    QString txtNazwisko, txtImie, txtNip, txtKodK, txtPoczta, txtMiejscowosc, txtUlica, txtNrDomu, txtNrLokalu;
    QString txtSkrotK, txtTelefon, txtOdbiorca, TxtNrSamochodu;
    QString txtZaliczkaKL = QStringLiteral("0"), txtRabaTS;
    QString LbMagazyn;
    int nrRekorduKlienta = 0;  // the customer record found at opening, 1 for the first; 0 when none

    std::vector<WierszPozycji> pozycje;  // rows 1, 2 ... of the lines grid
    // The totals of the lines, recomputed after every take, edit and removal; the labels show them.
    double netto = 0, brutto = 0;
    PokazSumWz pokaz = PokazSumWz::PoPobraniu;
    bool sumyPokazane = false;  // the labels are empty until the first line

    QString lbNetto() const;
    QString lbVAT() const;
    QString LbWartoscBrSprz() const;
};

// The totals from every line: the net values (column 4) and the gross values (column 6), comma-read and
// added in whole grosze; the VAT is the difference, never a rate's.
void PrzeliczSumyWz(WzNaEkranie& wz, PokazSumWz pokaz);

// The list rows whose working stock an operation changed, by index into the list's rows.
using ZmienioneWiersze = std::vector<int>;

// What the correction of a saved note does otherwise than the note window, with the same rules of the
// lines: a taken line numbered after the correction's own line count and its values as plain numbers, and
// the prompts of its quantity and net price edits (the quantity typed is always added to the line's).
struct OdmianaPozycjiWz {
    int numerLinii = 0;          // the number a taken line gets; 0: LicznikPozycji after it is raised
    bool wartosciZwykle = false; // a taken line's values "24,6", not "#######0.00"
    QStringView tytulNazwy = u"Zmiana nazwy towaru na fakturze sprzedaży!";
    QStringView polecenieIlosci = u"Wpisz poprawioną ilość sprzedawanego towaru !";
    QStringView polecenieNetto = u"Wpisz poprawioną cenę netto sprzedazy towaru !";
    QStringView tytulNetto = u"Zmiana ceny netto sprzedazy towaru!";
    // The VAT edit takes a text of StawkiVat compared trimmed and without regard to letter case, and stores
    // the slot's own text ("ZW" becomes "zw"); otherwise only a text equal to a slot's is taken, as typed.
    bool stawkaZTabeliBezWielkosciLiter = false;
    // The gross value edit stores the answer as a number ("36,9"), not as typed.
    bool wartoscBruttoJakoLiczba = false;
};

// The slot text of StawkiVat that `odpowiedz` names, trimmed and letter case aside; nullopt for none.
std::optional<QString> TekstStawkiZTabeli(std::span<const QString> StawkiVat, const QString& odpowiedz);

// The working stock of every list row of goods `nrTowaru` (compared by value) moved by `zmiana`; a line
// without a goods number moves none.
ZmienioneWiersze ZmienStanListyWz(std::vector<WierszTowaru>& lista, const QString& nrTowaru, double zmiana);

// The question of a take from the goods list (row `wiersz`, `kolumna` its clicked column; Enter takes
// whatever the column): WierszSiatki and KolumnaSiatki set, then on the quantity column of a goods row the
// input box of `polecenie`, the row's number and name and its quantity, titled `tytul` and " pozycja " and
// the row. The quantity typed, comma-read; nothing for another column, no row, "0", an empty answer or Cancel.
std::optional<double> IloscDoPobrania(AppState& stan, const std::vector<WierszTowaru>& lista, int wiersz, int kolumna, bool enter,
                                      Dialogs& dialogs, QStringView polecenie, QStringView tytul,
                                      QString (*komorka)(const WierszTowaru&, int));

// The cells a taken line copies from its goods row, through the window's cell texts `komorka`: the name, the
// VAT text, the unit, the purchase date, the gross purchase price, the PKWiU, the purchase invoice, the code,
// the supplier, the group, and the record's own Nr (whatever column 0 shows).
void KomorkiTowaruWLinii(WierszPozycji& p, const WierszTowaru& w, QString (*komorka)(const WierszTowaru&, int));

// A click in the goods list (or Enter, which takes whatever the column): the quantity column asks for the
// quantity and appends a line. An answer "0" or empty (Cancel) takes nothing; a click on an empty list or
// outside the quantity column takes nothing. `wiersz` is the index of the row in `lista`.
ZmienioneWiersze PobierzTowarDoWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz,
                                  int kolumna, bool enter, Dialogs& dialogs, const OdmianaPozycjiWz& odmiana = {});

// A click on cell (`wiersz`, `kolumna`) of the lines grid, `wiersz` 1 for the first line: an editable
// column (1, 2, 3, 5, 6, 10) asks for its new value and recomputes the cells that depend on it, then every
// click that is not ended by an empty or "0" answer recomputes the totals. A click while the grid holds no
// lines changes nothing.
ZmienioneWiersze PoprawPozycjeWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz,
                                 int kolumna, Dialogs& dialogs);
// The same, telling what the click did: whether the cell took the answer, the answer read as a number,
// and whether the click went through to the totals.
struct PoprawkaPozycjiWz {
    bool poprawiono = false;   // the edited cell and the cells depending on it changed
    bool przeliczono = false;  // the totals were recomputed (not ended by an empty or "0" answer)
    double odpowiedz = 0;      // the answer, comma-read
    ZmienioneWiersze wiersze;  // the goods list rows whose working stock moved
};
PoprawkaPozycjiWz PoprawPozycjeWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz,
                                  int kolumna, Dialogs& dialogs, const OdmianaPozycjiWz& odmiana);

// The edit of PoprawPozycjeWz on any document's lines, without its totals: `przeliczono` tells the caller to
// recompute them.
PoprawkaPozycjiWz PoprawLinieDokumentu(AppState& stan, std::vector<WierszPozycji>& pozycje, std::vector<WierszTowaru>& lista,
                                       int wiersz, int kolumna, Dialogs& dialogs, const OdmianaPozycjiWz& odmiana);

// "&Usuń pozycję z WZ": removes the line last clicked (WierszPozycji) and gives its quantity back to its
// goods' working stock. With no lines "Nie ma juz co usuwać"; with no line clicked, or one that is gone,
// nothing.
ZmienioneWiersze UsunPozycjeWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, Dialogs& dialogs);
// The removal of UsunPozycjeWz on any document's lines, without its totals.
ZmienioneWiersze UsunLinieDokumentu(AppState& stan, std::vector<WierszPozycji>& pozycje, std::vector<WierszTowaru>& lista,
                                    Dialogs& dialogs);

// ---- the head

// The fixed lists: cmbTyp's six two-character codes and its hover text.
const QStringList& TypyWz();
QString PodpowiedzTypuWz();
// "Mechanizm płatności podzielonej" when the type without blanks is "S"; empty (the label hidden) otherwise.
QString OpisTypuWz(const QString& typ);
// The caption: the firm's short name, "Wydanie zewnętrzne dla ", the customer and " NIP-" and the NIP.
QString TytulWz(const AppState& stan);

// The opening: the sale date and the due date the working date, the number proposed for the working month
// by the numbering service (its table made when missing), the warehouse symbol, and the customer's boxes.
WzNaEkranie OtworzWz(AppState& stan);

// The customer record named by NazwiskoKlienta, ImieKlienta and NipKlienta (items 2, 3 and 8 each equal):
// its boxes, "Nie" selected and its position. KrajKlienta and Waluta are those of the record found; with
// none found the boxes stay empty, KrajKlienta is empty and Waluta "PLN". A missing file finds none.
void ZnajdzKlientaWz(AppState& stan, WzNaEkranie& wz);

// Enter in the payment box: the due date is the sale date plus the form's days ("dd-mm-yyyy") and the day
// count shows them. A sale date that is no date gives "Brak ustalonej daty! " and changes nothing.
bool TerminZFormyWz(WzNaEkranie& wz, Dialogs& dialogs);
// A due date picked on the calendar ("dd-mm-yyyy"): the day count from the sale date, or the message and
// the count unchanged when either box holds no date.
void TerminZKalendarzaWz(WzNaEkranie& wz, const QString& termin, Dialogs& dialogs);

// ---- the hand-overs

// "Wz" + yy + mm + the number box as five digits + ".dat": the file the note is or will be saved in.
QString PlikDokumentuWz(const WzNaEkranie& wz);
// "Potwierdz zadatek": the deposit window's variables for a new deposit of this note; its payment date is
// the sale date.
void PrzekazZadatekWz(AppState& stan, const WzNaEkranie& wz);
// "Do &Korekty WZ": PlikDokumentu and the customer as the boxes hold them, for the correction window.
void PrzekazDoKorektyWz(AppState& stan, const WzNaEkranie& wz);
