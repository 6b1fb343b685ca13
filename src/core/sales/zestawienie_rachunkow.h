#pragma once
// The register of sales invoices (frmZestawienieRachunkow): the invoices of a month or of a whole year,
// found through the month ranges of the sales numbering table NumS<yy>.dat, one row each with its net, VAT
// and gross value in PLN, its euro part and its kind, and the totals; the opening of a listed invoice in
// the editor or the correction window, and its deletion with its goods given back.
//
// Every invoice is valued by the editor's valuation (WycenPozycje), so that a month shows the same values
// in the editor and in both listings. A line correction is worth its lines after the correction minus its
// lines before it. A line without its gross price takes it from its net price and rate, so that the
// listing never stops at it.
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

namespace KolumnaZestawienia {
constexpr int NrKol = 0, NrFaktury = 1, DataFaktury = 2, Nazwisko = 3, Imie = 4, Nip = 5, Netto = 6, Vat = 7,
              Brutto = 8, Euro = 9, DataKursu = 10, Kurs = 11, Rodzaj = 12;
constexpr int Liczba = 13;
}  // namespace KolumnaZestawienia

// The headers of the 13 columns, blanks included, and their widths in twips.
const std::array<QString, KolumnaZestawienia::Liczba>& NaglowkiZestawienia();
int SzerokoscKolumnyZestawienia(int kolumna);

// One grid row: its 13 cells as text.
using WierszZestawienia = std::array<QString, KolumnaZestawienia::Liczba>;

// What an invoice is worth in the register.
struct WartoscFaktury {
    std::int64_t netto = 0, vat = 0, brutto = 0;  // in PLN grosze, converted at the invoice's rate
    std::int64_t euro = 0;      // the euro part in euro cents: the net ("01", VAT in PLN) or the gross before conversion
    bool wEuro = false;
    QString dataKursu, kurs;    // the rate's date and the rate as the currency block holds them
    QString rodzaj;             // the kind letter of header item 12 ("V" ... "VK"), empty for any other value
};

// The value of an invoice read whole. A price or quantity that is no number fails with error 13.
WartoscFaktury WycenFaktureZestawienia(const PlikFaktury& faktura, const AppState& stan);

// A line correction (its note begins "Korekta pozycji") holds each corrected line twice: first as it was,
// then as it should be. The number of lines before the correction: characters 2-3 of its flags when they
// agree with its lines, half its lines otherwise.
bool KorektaPozycji(const NaglowekFaktury& naglowek);
std::size_t LiniePrzedKorekta(const PlikFaktury& faktura);

// A register shown: its rows, the year they were listed in (their files lie in that year) and the totals.
struct Zestawienie {
    QString txtMM, txtRok;       // what the listing put into the boxes (the opening: the working month)
    QString rok;                 // the four digits of the year the rows belong to
    std::vector<WierszZestawienia> wiersze;
    QString lbRazemNetto, LbRazemVAT, LbRazemBrutto, lbRazemWaluta;
};

// The opening of the window: OtwartyDokument becomes sdFakturaSprzedazy and MagazynDokumentu this
// installation's symbol; the working month is listed without filter, a row for every number of its range
// (a missing invoice gives a "Brak faktury " row, an unreadable one a "Błąd w fakturze " row). A missing
// numbering table is made first.
Zestawienie OtworzZestawienieRachunkow(AppState& stan, Dialogs& dialogs);

// What "&Pokaż zmiany" reads from the boxes.
struct FiltrZestawienia {
    QString txtMM;              // empty: the whole year
    QString txtRok;
    QString txtNazwaLubSkrot;   // found in the short name followed by the name, in any letter case
    QString txtNIPK;            // equal to the NIP without blanks and dashes
};
// The refreshed listing: the month or the whole year, filtered; only the invoices that are there. A year
// that is not four digits or a month that is not empty or 1 to 12 is refused with a message, reading
// nothing, and `z` stays as it was. When the table or an invoice cannot be read the listing stops there with
// a message naming it: the rows so far stay and the totals keep their previous texts. False then.
bool PokazZmianyZestawienia(AppState& stan, const FiltrZestawienia& filtr, Zestawienie& z, Dialogs& dialogs);

// ---- an invoice of a row

// The invoice file a row names: the year of the listing and column 1 ("00012/05"), checked: a year of
// four digits, a five-digit number and a month 1 to 12.
struct FakturaWiersza {
    int rok = 0, miesiac = 0, numer = 0;
    QString plikDokumentu;  // "Fs2405000012.dat"
    Sciezka plik;           // Rachunki\ of the firm folder
};
// Nothing, after a message, when the year or the cell is not of that form.
std::optional<FakturaWiersza> FakturaZWiersza(const AppState& stan, const QString& rok, const QString& kolumna1,
                                              Dialogs& dialogs);

// Which window a click on column 1 shows.
enum class OknoZZestawienia { Zadne, Edytor, KorektaPozycji };
// The click's hand-over: PlikDokumentu, MagazynDokumentu, WybranyWiersz (header item 1) and, from the
// customer whose name and first name are the invoice's, KrajKlienta, Waluta and PeselKlienta (empty, "PLN"
// and empty when no customer matches). An invoice whose note begins "Korekta pozycji" goes to the
// saved-correction window, any other to the editor. The placeholder row 00000 opens nothing; a missing
// invoice says " Brak takiej faktury". The open-document guard is the window's, before this.
OknoZZestawienia OtworzFaktureZZestawienia(AppState& stan, const QString& rok, const QString& kolumna1, Dialogs& dialogs);

// ---- deleting an invoice

struct WynikUsuniecia {
    bool usunieto = false;    // the invoice file is gone and its goods are back
    bool przeladuj = false;   // the register opens again (everything but Cancel)
};
// "&Usuń fakture": after the confirmation the quantity of every line goes back into the goods file its line
// came from, the invoice file is deleted and, when it held the month's last number, the month's counter
// is lowered, all in one save of several files: a failure at any step changes nothing and says so. Then
// the reminder about the day's takings. `punkt` runs before each step of the save (tests stop it there).
WynikUsuniecia UsunFaktureZZestawienia(AppState& stan, const QString& rok, const QString& kolumna1, Dialogs& dialogs,
                                      const ZapisWieluPlikow::PunktKroku& punkt = {});
