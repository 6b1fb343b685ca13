#pragma once
// The firm's own payables, derived each time from the purchase invoice files of a year: the register of
// the payables window (frmPlatnosciZ) with its totals and its second list ("Do przelewu" or the transfer
// history), the filters that rebuild it, the transfer basket of one supplier, the cash payment of the
// basket's invoices, the transfer fields and the transfer order printout with its register entry.
//
// A register row always names its invoice by its file name (column 14), and so does a basket row: sorting
// or refilling the register never makes a basket row point at another invoice.
#include "core/formats/plik_danych.h"
#include "core/ports/uslugi.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct AppState;

namespace KolumnaRejestru {
enum : int { NrKol, Nazwa, Miejscowosc, Skrot, NrFaktury, DataZakupu, Netto, Vat, Brutto, Rodzaj, Termin, Wplata, DataWplaty,
             DoWplaty, Plik, Liczba };
}

// The background of a register cell; the text stays black.
enum class KolorKomorki { Brak, Gotowka, Zalegla, Wplata, Zaczerniona };
// The colour values the system gives them (red + 256 green + 65536 blue).
int WartoscKoloru(KolorKomorki k);

struct WierszRejestru {
    std::array<QString, KolumnaRejestru::Liczba> k;
    std::array<KolorKomorki, KolumnaRejestru::Liczba> kolor{};
    bool brakFaktury = false;  // the placeholder of an invoice number without its file
};

// A row of the second list: "Nrkol", " Data  ", " Kwota ", " Faktura  ", "Skrót K".
using WierszDrugiejListy = std::array<QString, 5>;

// The five totals labels: LbRazemNetto, lbRazemVat, lbRazemBrutto, lbWplaty, lbZadluzenie.
struct SumyRejestru {
    QString netto, vat, brutto, wplaty, zadluzenie;
};

// Which rebuild of the register: the window's load and the three file-reading buttons.
enum class WidokRejestru { Wczytanie, TylkoNieSplacone, Wszystkie, Miesiac };

struct RejestrPlatnosci {
    std::vector<WierszRejestru> wiersze;
    std::optional<std::vector<WierszDrugiejListy>> drugaLista;  // set when the rebuild replaces it
    std::optional<SumyRejestru> sumy;                           // set when the rebuild reached its end
    std::optional<QString> label22, rokFr, miesiacFr;           // the boxes and labels the rebuild sets
    bool przerwany = false;  // a file could not be read: the message was shown, the rows before it stay
};

// Rebuilds the register from the invoice files of the year `rokFr` (the load and "&Wszystkie" take the
// working year) and, for WidokRejestru::Miesiac, of the month `miesiacFr`. A year that is no four-digit
// year and a month that is no number 1 to 12 are refused with a message and nothing is read; a numbering
// table that cannot be read is named in a message and nothing is listed.
RejestrPlatnosci WczytajRejestrPlatnosci(AppState& stan, WidokRejestru widok, const QString& rokFr,
                                         const QString& miesiacFr, Dialogs& dialogs);

// "na dziś": "Do przelewu" of the whole year `rokFr`, the invoices due on or before the working date.
std::optional<std::vector<WierszDrugiejListy>> DoPrzelewuNaDzis(AppState& stan, const QString& rokFr, Dialogs& dialogs);
// "historia": every entry of the transfer register, with the short name in the last column.
std::vector<WierszDrugiejListy> HistoriaPrzelewow(const AppState& stan);

// "&Tylko wybrany kontrahent": the register narrowed to the rows whose short name, in upper case, equals
// the word (upper case, untrimmed), renumbered, its totals from the cells, and the transfers whose short
// name begins with the trimmed word. False (after the message) when the word is empty.
struct FiltrKontrahenta {
    QString slowo;  // txtSlowo and Label22 afterwards
    bool wykonany = false;
};
FiltrKontrahenta TylkoKontrahent(const AppState& stan, RejestrPlatnosci& rejestr, const QString& slowo, Dialogs& dialogs);

// Sorts the register rows by purchase date ("Daty &Zakupu") or by due date ("Terminu &Płatności").
void SortujRejestr(RejestrPlatnosci& rejestr, bool wedlugTerminu);

// ---- the transfer basket and the transfer fields

struct WierszKoszyka {
    QString nrKol;    // "Nrkol": the register row at the take
    QString skrot;    // " Skrót "
    QString faktura;  // "Faktura"
    QString zDnia;    // "z Dnia "
    QString kwota;    // "Kwota": the gross value as the register shows it
    QString plik;     // the invoice file, as register column 14
};
using KoszykPrzelewu = std::vector<WierszKoszyka>;

struct PolaPrzelewu {
    QString txtNazwa, txtImie, txtSkrot, txtKODPOCZTOWY, txtMiejscowosc, txtUlica, txtNrDomu, txtNrKonta;
    QString txtKwotaPrzelewu, txtTytul;
};

// The click on register row `wiersz` (0 for the first invoice row) in column `kolumna`: the short name for
// txtSlowo, and in column 11 the invoice taken into the basket (the payee fields filled from its header
// when the account box is empty). Nothing for `razem` when a message ended the click.
struct KlikRejestru {
    QString slowo;
    std::optional<QString> razem;
};
KlikRejestru KliknijRejestr(AppState& stan, RejestrPlatnosci& rejestr, KoszykPrzelewu& koszyk, int wiersz, int kolumna,
                            PolaPrzelewu& pola, Dialogs& dialogs);
// The basket's total as txtRazemKwota shows it.
QString RazemKoszyka(const KoszykPrzelewu& koszyk);

// "&Wpłata Gotówka": every basket invoice gets the cash payment status "G " + its amount in 10 + the working
// date, one after another through Faktury\Tymczasowa.dat. A failure stops there with a message naming the
// invoice; it and the later ones stay unchanged and in the basket. True when every invoice was marked.
bool WplataGotowka(AppState& stan, RejestrPlatnosci& rejestr, KoszykPrzelewu& koszyk, Uslugi& uslugi,
                   const PunktPrzepisania& przedZamiana = {});

// "&Pobierz konto kontrahenta": the account of the first supplier record with the basket's short name.
std::optional<QString> PobierzKontoKontrahenta(AppState& stan, const KoszykPrzelewu& koszyk, Dialogs& dialogs);
// "Usuń": removes basket row `wiersz` (1 for the first); the new txtRazemKwota, nothing when no row was chosen.
std::optional<QString> UsunZKoszyka(KoszykPrzelewu& koszyk, int wiersz);
// "Przenieś": the amount and the title of the transfer; the title stays as it is for an empty basket.
void PrzeniesDoPrzelewu(const KoszykPrzelewu& koszyk, const QString& razem, PolaPrzelewu& pola);

// "&Drukuj 4 przelew": the four copies of the transfer on the landscape sheet, then its register entry,
// dated by the system clock. True when both were done. An amount or an account whose digits its field of
// the form would cut off, or a line that would lose a number at the sheet's edge, is said instead and
// nothing is printed or written.
bool DrukujPrzelew(AppState& stan, const PolaPrzelewu& pola, Uslugi& uslugi);
