#pragma once
// The customer order on the screen: the boxes of its header, the lines of its lines grid with their three
// totals, the three free extra lines of Frame4, and the goods list of the active warehouse from which lines
// are taken. The order window gathers its controls into ZamowienieNaEkranie and calls the operations here;
// nothing reaches a file until the order is saved.
//
// The goods list carries a working stock: a take lowers the quantity shown in its row, an edit of a line's
// quantity and a removal move it back. Every line keeps the Nr of its goods record in column 18, whatever
// the list's column 0 shows (the record's position after the opening, its Nr after a filter), and the
// working stock and the save find the goods by it.
//
// Amounts are rounded to grosze by ZaokraglijKwote in single precision; the totals are the sums of the
// lines' values in whole grosze, recomputed after every take, edit, removal and extra line. No cell or
// label is written with digit grouping.
#include "core/delivery/wz.h"
#include "core/goods/lista_towarow.h"
#include "core/sales/pozycje_faktury.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
struct WzorBledu;

// ---- the goods list MSFlexGrid11

namespace KolumnaListyZamowienia {
using namespace KolumnaListyDokumentu;
constexpr int BruttoZak = 7, Zapas = 19, NettoZaku = 21, Sortowanie = 22;
constexpr int Liczba = 23;
}  // namespace KolumnaListyZamowienia

// Header texts of the 23 columns, with their blanks, and their widths in twips (0: the grid's default).
const QStringList& NaglowkiListyZamowienia();
int SzerokoscKolumnyListyZamowienia(int kolumna);
// The text of a cell: what a take, an edit or a price change wrote, or else the row's own.
QString KomorkaListyZamowienia(const WierszTowaru& wiersz, int kolumna);

// The opening's load of a goods file's bytes: every record in file order, column 0 its position; a record
// whose remarks begin with "Zam" is marked as reserved by an order.
ListaTowarow WczytajListeZamowienia(QByteArray bajty, const PostepWczytania& postep = {});
// The same of the goods file, read while it is scanned (it fails as CzytajPlik does).
ListaTowarow WczytajListeZamowienia(const Sciezka& plik, const PostepWczytania& postep = {});
// The three filters, column 0 the record's Nr: "&Faktura" the records whose purchase invoice number
// contains the group box's text, "Tylko &Grupa" every record for the general group (GrupaOgolna) or those
// of the group named, "&Tylko kod" the records whose trimmed code contains the search text; letter case
// aside, and an empty text lists every record.
enum class FiltrListyZamowienia { Faktura, Grupa, Kod };
ListaTowarow FiltrujListeZamowienia(QByteArray bajty, FiltrListyZamowienia filtr, const QString& tekst);
// The same from the active warehouse's goods file; a failure is named in a message and lists nothing.
std::optional<ListaTowarow> FiltrujTowaryZamowienia(const AppState& stan, FiltrListyZamowienia filtr,
                                                    const QString& tekst, Dialogs& dialogs);
// "Szukaj &towaru" (the name) and "Szukaj &wg kodu" (the catalogue code): the search box becomes upper
// case; an empty one is refused with its message. The rows whose cell contains the text, the first hit
// first; nothing when refused.
std::optional<std::vector<int>> SzukajWListeZamowienia(const std::vector<WierszTowaru>& wiersze, QString& txtSzukaj,
                                                       bool wgKodu, Dialogs& dialogs);
// "&Sortuj": by the name as the goods list sorts it, or by the gross price's value and then the name.
void SortujListeZamowienia(std::vector<WierszTowaru>& wiersze, bool wgNazwy);
// The question of "&Sortuj": true for the name, false for the price.
bool SortowanieWgNazwy(Dialogs& dialogs);

// ---- the order

// Header texts of the 20 columns of the lines grid MSFlexGrid18 (KolumnaPozycji) and their widths in twips.
const QStringList& NaglowkiPozycjiZamowienia();
int SzerokoscKolumnyPozycjiZamowienia(int kolumna);

// How the total labels show the totals: every label with two decimals, but the gross total after a
// removal as a plain number (120,5).
enum class PokazSumZamowienia { PoDodaniu, PoPoprawce, PoUsunieciu };

// One free line of Frame4: its boxes and the working values the price boxes keep.
struct PozycjaDodatkowa {
    QString txtNazwa, txtCenaNetto, txtVAT = QStringLiteral("23"), txtCenaBrutto;
    float CenaNettoDodatkowa = 0, CenaBruttoDodatkowa = 0, StawkaVatDodatkowa = 0;
};
struct PozycjeDodatkowe {
    std::array<PozycjaDodatkowa, 3> linie;
    float WartoscDodatkowychRazem = 0;
    QString txtWartoscZamowieniaOgolem;
};

struct ZamowienieNaEkranie {
    QString tytul;  // the window caption: the customer handed over, or a saved order's own
    QString txtNumerKolejnyZamowienia;  // " 12": the preview has a blank in the sign's place
    QString txtDataSprzedazy, CmbSposobPlatnosci = QStringLiteral("Gotówka"), txtTerminPlatnosci;
    QString txtNazwisko, txtImie, txtNip, txtNIPSEU, txtSkrotK, txtKodK, txtPoczta, txtMiejscowosc, txtUlica,
        txtNrDomu, txtNrLokalu, txtOdbiorca, txtTelefon, TxtNrSamochodu, txtZaliczkaKL, txtRabaTS, txtUwaga;
    QString cmbWalutaKl = QStringLiteral("PLN"), txtKursNBP, txtDataKURSU;
    bool Option1 = false, Option2 = false;  // "VAT", "Nie"
    QString cmbTyp;
    QString LbMagazyn, Label30;
    bool polaWaluty = false;         // the currency fields shown (once shown they stay)
    bool bezParagonu = false;        // CmdWykonajParagon hidden: an invoice with VAT
    int nrRekorduKlienta = 0;        // header item 1: the customer record found, 1 for the first; 0 none
    bool VatOdBrutto = false;        // the window's own copy of the installation's setting
    bool zRejestru = false;          // opened from the order register: its date names its file
    QString numerProponowany;        // the number the opening proposed; empty for a saved order
    QString plikZapisany;            // the saved order the window loaded ("Zs240300017.dat"), empty for a new one
    bool Option3 = false;            // "Vat PLN" (Option4 "Waluta" otherwise)
    bool zrealizowane = false;       // an invoice or a receipt was made of the loaded order
    bool nettoPuste = false;         // a loaded order without lines: lbNetto shows nothing

    std::vector<WierszPozycji> pozycje;  // rows 1, 2 ... of the lines grid
    int wybranaPozycja = 0;              // the line last clicked in this window's lines grid, 0 none
    double netto = 0, vat = 0, brutto = 0;
    PokazSumZamowienia pokaz = PokazSumZamowienia::PoDodaniu;
    bool sumyPokazane = false;  // the labels are empty until the first line
    PozycjeDodatkowe dodatkowe;

    QString lbNetto() const;
    QString lbVAT() const;
    QString LbWartoscBrSprz() const;
};

// The totals from every line: the net values (column 4) and the gross values (column 6) added in whole
// grosze; the VAT is their difference.
void PrzeliczSumyZamowienia(ZamowienieNaEkranie& z, PokazSumZamowienia pokaz);

// The generic error report of the order window's operations: "Błąd nr " + the number + " w lini " + the
// step, the description and the file, under the program's title, without an icon.
WzorBledu BladZamowienia();

// ---- opening

struct OtwarcieZamowienia {
    ZamowienieNaEkranie zamowienie;
    bool zamknij = false;  // the saved order to show could not be read: the window closes
    ListaTowarow towary;
    QStringList grupy;  // CmbTylkoGrupa's list
};
// The caption: the firm's short name, " Zamowienie sprzedaży dla ", the customer and " NIP-" and the NIP.
QString TytulZamowienia(const AppState& stan);
// The window's opening: UlamekVatA to UlamekVatD from the VAT table, the order date the working date, the
// goods list and the group list; for a new order (TrybOtwarcia not 3) the number previewed by the
// numbering service (its table made when missing), the warehouse symbol and the customer handed over;
// then the cash rule and the receipt button. A file that cannot be read, or a VAT slot that is no number,
// is named in a message and the opening goes on without it. `postep` follows the goods load.
OtwarcieZamowienia OtworzZamowienie(AppState& stan, Dialogs& dialogs, const PostepWczytania& postep = {});
// The customer record named by NazwiskoKlienta, ImieKlienta and NipKlienta fills the header boxes, the
// VAT choice by the NIP's length, AdresKlienta, KrajKlienta and Waluta; with none found the header stays
// empty, KrajKlienta empty and Waluta and the currency box "PLN". A customer file that cannot be read
// is named in a message and finds none.
void ZnajdzKlientaZamowienia(AppState& stan, ZamowienieNaEkranie& z, Dialogs& dialogs);
// The order WybraneZamowienie of the firm's ZamowieniaS folder into the window's order: the header
// boxes, the lines valued again, the totals, the currency boxes of the last line and the status; an
// invoiced order also hides the conversions and the receipt. A name not of the register's form, or an
// order that is missing, cut or unreadable, is reported and gives false (the window closes).
bool WczytajZapisaneZamowienie(AppState& stan, ZamowienieNaEkranie& z, Dialogs& dialogs);


// ---- the goods list's clicks

// A click in the goods list (`wiersz` the index of the row in `lista`): the quantity column (or Enter,
// whatever the column) asks for the quantity and appends a line; the gross price column asks for a new
// price of the row for this order only. An answer "0" or empty (Cancel) changes nothing, nor does a click
// on an empty list. Gives the rows of `lista` changed.
std::vector<int> KliknijListeZamowienia(AppState& stan, ZamowienieNaEkranie& z, std::vector<WierszTowaru>& lista,
                                        int wiersz, int kolumna, bool enter, Dialogs& dialogs);

// ---- the lines grid

// A click on cell (`wiersz`, `kolumna`) of the lines grid, `wiersz` 1 for the first line: the line becomes
// the one a removal removes; the name, quantity, gross value, net price, VAT, PKWiU and gross price columns
// ask for the new value and recompute the line whole before any cell changes (a VAT rate must be one of the
// program's table); every click not ended by an empty or "0" answer recomputes the totals. Gives the rows
// of `lista` whose working stock a quantity edit moved.
std::vector<int> PoprawPozycjeZamowienia(AppState& stan, ZamowienieNaEkranie& z, std::vector<WierszTowaru>& lista,
                                         int wiersz, int kolumna, Dialogs& dialogs);
// "&Usuń pozycję zamówienia": removes the line last clicked in this grid and gives its quantity back to
// its goods' working stock. With no lines "Nie ma juz co usuwać"; the only line is refused; with no line
// clicked, nothing.
std::vector<int> UsunPozycjeZamowienia(ZamowienieNaEkranie& z, std::vector<WierszTowaru>& lista, Dialogs& dialogs);

// ---- the extra lines of Frame4 (`linia` 0, 1, 2)

// A change of the gross or the net box of a line: the other price from the box's text and the line's VAT
// box, and the total of the three gross prices. A box that holds no number above zero changes nothing.
void ZmianaBruttoDodatkowej(ZamowienieNaEkranie& z, int linia);
void ZmianaNettoDodatkowej(ZamowienieNaEkranie& z, int linia);
// "Dopisz dodatkowe do zamowienia": after its question, every line with a gross price above zero and a
// VAT rate of the program's table becomes a row of the lines grid; the date of a new order becomes the
// working date. False when the question was cancelled.
bool DopiszDodatkowe(AppState& stan, ZamowienieNaEkranie& z, Dialogs& dialogs);

// ---- the header controls

// Enter in the payment box: the due date is the order date plus the transfer's days, "dd-mm-yyyy". An
// order date that is no date gives the message and changes nothing.
bool TerminZFormyZamowienia(ZamowienieNaEkranie& z, Dialogs& dialogs);
// The order currency: "PLN" (also empty or "0") or "EUR", which shows the currency fields; Waluta follows.
// Any other code is refused with a message and the box goes back to Waluta.
bool ZmienWaluteZamowienia(AppState& stan, ZamowienieNaEkranie& z, Dialogs& dialogs);
// "Zs" + yy + mm of the order date + the number box as five digits + ".dat".
QString PlikZamowieniaNaEkranie(const ZamowienieNaEkranie& z);
// "&Potwierdzenie zadatku": the deposit window's variables for a new deposit of this order.
void PrzekazZadatekZamowienia(AppState& stan, const ZamowienieNaEkranie& z);
// "&Koniec" and every other close of the window: LicznikPozycji and TrybOtwarcia back to 0.
void ZamknijZamowienie(AppState& stan);
