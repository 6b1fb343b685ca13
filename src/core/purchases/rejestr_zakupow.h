#pragma once
// The monthly purchase register (frmZestawienieFaktur): the month's invoices listed from the purchase
// counter and the Faktury files with their sums, one supplier's invoices since 1 January, the lookup of an
// invoice handed over by its supplier's number, the deletion of an invoice with its goods, and the printout
// of the list.
//
// Every row keeps the name of the file it was read from and the list the period it was built for, so that
// a click, a deletion or a printout acts on what the list shows, whatever was typed into the boxes since.
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
struct Uslugi;

// The year and month of a list, as typed into txtRokFr and txtMiesiacFr: the year four digits, the month
// 1 to 12 with or without its leading zero. Nothing for anything else.
struct OkresRejestru {
    int rok = 0;
    int miesiac = 0;  // 0 for the year listing
    QString rr() const;  // the two digits of the year in the file names
    QString mm() const;  // the month's two digits
};
std::optional<OkresRejestru> OkresZPol(const QString& rok, const QString& miesiac);
std::optional<int> RokZPola(const QString& rok);
// The message of a refused period; no file is read or written then.
void OdmowaOkresu(Dialogs& dialogs);

// One row of the register grid MSFlexGrid11, 14 columns.
namespace KolumnaZestawieniaZakupow {
enum : int {
    Numer = 0, Nazwa = 1, Miejscowosc = 2, NrFaktury = 3, DataZakupu = 4, DataPlatnosci = 5, Netto = 6, Vat = 7,
    Brutto = 8, Skrot = 9, RodzajKontrahenta = 10, Typ = 11, Konto = 12, Rozliczenie = 13, Liczba = 14
};
}
struct WierszRejestruZakupow {
    std::array<QString, KolumnaZestawieniaZakupow::Liczba> kolumny;
    QString plik;          // "Fz<yy><mm><nnnnn>.dat" the row was read from
    int numer = 0;         // nnnnn
    int miesiac = 0;       // mm of the file name
    QString rr;            // yy of the file name
    bool brak = false;     // a number without its file ("Brak faktury o tym numerze")
    const QString& operator[](int k) const { return kolumny[static_cast<std::size_t>(k)]; }
};

// The sums of one invoice: net and gross the lines' sums, VAT the sum of each line's VAT rounded to grosze
// (a rate of "", "0", "-", "np" or "zw" counts 0). Exact in grosze.
struct SumyFakturyZestawienia {
    SumaKwot netto, vat, brutto;
};

enum class BudowaRejestru {
    Wczytanie,   // the window's load: no filter, a missing number shown as a row, the lookup
    NowyMiesiac, // "&Pokaż nowy miesiąc": filtered by the short name, a missing number left out
    Roczne,      // "&Wszystkie faktury firmy od 01-01": every month, filtered by the short name or the name
};

struct RejestrZakupow {
    std::vector<WierszRejestruZakupow> wiersze;
    OkresRejestru okres;     // what the list was built for
    bool roczne = false;     // ZestawienieRoczne
    // The three totals labels: net and gross empty with no invoice row listed, VAT "0"; all empty after a
    // build stopped by a malformed file.
    QString netto, vat, brutto;
    bool przerwane = false;
    // The load's lookup: the file of the first row whose supplier's number is the handed-over one.
    std::optional<QString> znaleziona;
};

// Builds the list. A missing counter table is made (every month 0, 0); the load says so first with
// "Błąd licznika faktur ". A file that cannot be read is named in a message and stops the build. The
// supplier hand-over group holds the last invoice read; KolumnaSiatki and ZnacznikKlawisza are set after a
// list of at least one row. In the load, while WybranaFakturaZakupu is not empty, the first invoice whose
// supplier's number is its text after the first character is `znaleziona`; unless a purchase invoice is open
// in the editor the build stops there.
RejestrZakupow ZbudujRejestrZakupow(AppState& stan, const OkresRejestru& okres, BudowaRejestru budowa,
                                    const QString& filtr, Dialogs& dialogs);

// "&Usuń fakturę" on a row: after the question, the goods of its "Towar" lines taken back out of the goods
// file, the invoice file deleted and the month's last number given back when it was the row's, as one save.
// A failure leaves all three as they were and is reported. True when the invoice was deleted.
bool UsunFaktureZakupu(AppState& stan, const WierszRejestruZakupow& wiersz, Dialogs& dialogs,
                       const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Drukuj zestawienie": the list as a ruled fixed-width printout, headed by the period it was built for,
// with its totals, 30 rows a page. False when the printer question was answered no.
bool DrukujRejestrZakupow(AppState& stan, const RejestrZakupow& rejestr, Uslugi& uslugi);
