#pragma once
// The debts panel of the customer list: the chosen customer's overdue debts from the firm's debts file, their
// total, and the sale that asks before a goods invoice for a customer with overdue debts.
#include "core/records/dlug.h"
#include "core/records/klient.h"

#include <QString>
#include <QStringList>
#include <vector>

struct AppState;
class Dialogs;

// Header texts of the debts grid MSFlexGrid20 and their widths in twips (0: the grid's default).
const QStringList& NaglowkiZadluzenia();
int SzerokoscKolumnyZadluzenia(int kolumna);

// One row of the panel: an overdue debt.
struct WierszZadluzenia {
    QString nr, nazwisko, imie, nrFaktury, dataZakupu, kwota, splata, doSplaty, termin;
    QString komorka(int kolumna) const;
};

struct WynikZadluzenia {
    bool wybrano = false;     // a customer was chosen: the scan ran
    bool brakPliku = false;   // no debts file: nothing more is shown
    int rekordPrzerwania = 0; // the debts file did not read past this record (reported); 0 when it read whole
    std::vector<WierszZadluzenia> wiersze;  // the overdue debts in file order
    QString razem;            // LBRazemDlug: the total left to pay on them, "49,5"
    bool pokazDrukuj = false; // the total is above 0: "D&Rukuj Zadłużenia firmy" is shown
    bool pokazPanel = false;  // at least one debt listed: the panel is shown
    bool zaktualizuj() const { return wybrano && !brakPliku; }  // the panel takes the rows and the total
};

// The short name the debts are searched by: item 16, or the first 8 characters of the name padded to 8.
QString SkrotDoSzukaniaDlugow(const Klient& k);

// How the debts file is gone through for the customer: by the places in its bytes where the customer's texts
// may stand, only the records around them read (the usual way), or record after record, every key read.
// Both find the same debts.
enum class PrzegladDlugowKlienta { WgMiejsc, KolejnoRekordy };

// "Dłu&Gi klienta" and the first step of a sale, for the chosen row's record (none: no customer chosen). Sets
// the customer's names, NIP and short name, KluczKlienta and LicznikRekordow (the debts read).
WynikZadluzenia SprawdzZadluzenieKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz,
                                         PrzegladDlugowKlienta przeglad = PrzegladDlugowKlienta::WgMiejsc);

struct WynikSprzedazy {
    WynikZadluzenia zadluzenie;
    bool otworzFakture = false;  // TrybWyboru names the goods file: the goods invoice opens
};
// "&Sprzedaz towarów" (goods file mode 1) and "Sprzedaż po&Została" (5): the scan, the question when it
// listed an overdue debt, then the mode for the invoice.
WynikSprzedazy SprzedazKlientowi(AppState& stan, Dialogs& dialogs, const Klient* wiersz, int trybPliku);
