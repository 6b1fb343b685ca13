#pragma once
// The correction of a saved MM: the document named by NumerWybranegoDokumentu opened from the firm's MM
// folder with the goods list of this warehouse, its lines added from the list, edited cell by cell and
// removed, its date changed, then saved under its own name and handed over again. The lines follow the
// rules of the MM window (mm.h); the correction numbers its added lines after the highest number given.
//
// A line operation changes the grids and the totals at once and keeps the stock change it makes to the
// goods file waiting (KorektaMM::zmiany); the save writes the MM file and the goods file, rewritten once with
// every waiting change, as one save of several files. A window closed without saving leaves both files as
// they were.
#include "core/documents/dokument_mm.h"
#include "core/formats/plik_danych.h"
#include "core/goods/lista_towarow.h"
#include "core/sales/zapis_faktury.h"
#include "core/transfers/mm.h"

#include <QString>
#include <QStringList>
#include <vector>

struct AppState;
class Dialogs;

// A stock change waiting for the save, with the line that made it: the save refuses a goods record found by
// the number that bears another name than the line's goods.
struct ZmianaTowaruKorektyMM {
    RuchTowaru ruch;   // the quantity that leaves the goods record (negative: comes back); 0 only stamps the date
    QString nazwa;     // the goods record's name as the line took it
    QString nrLinii;   // the line number (column 0)
    QString nrTowaru;  // column 18 as the line holds it
};

struct KorektaMM {
    QString plik;             // the file name, "MMFMW240300012.mmm"
    QString SciezkaOtwartegoMM;  // the full path; the save rewrites it and the hand-over copies it
    NazwaMM nazwa;            // the parts of the name: the date box must stay in its month
    NaglowekMM naglowek;      // the header as read
    MMNaEkranie mm;           // the number box, the date box, the lines and their totals
    QString txtOdbiorca;      // only the printout reads it
    QString tytul = QStringLiteral("Korekta MM nr");
    std::vector<WierszTowaru> towary;  // the goods list as loaded; the operations take the list the grid shows
    QStringList grupy;                 // the list of CmbTylkoGrupa
    int LicznikWierszy = 0;            // the highest line number given
    // False when the load stopped short (file missing or damaged, no goods file): `bladWczytania` says what
    // failed, and the save is refused, so that a document read in part is never written back.
    bool wczytanyCaly = false;
    QString bladWczytania;
    std::vector<ZmianaTowaruKorektyMM> zmiany;
    bool pozycjeZmienione = false;     // a line changed since the last save
    QString dataZapisana;              // the date box as last loaded or saved
    bool cmdDoPrzeniesienia = false;   // shown from the first save in this window

    bool zmianyCzekaja() const;
};

// The markup of a line read from a document: net price / purchase price x 100 - 100 rounded to grosze (0
// without a purchase price), with a blank before a value of 0 or more: " 12,5".
QString TekstMarzyLinii(double netto, double zakup);

// Opens the MM named by NumerWybranegoDokumentu (an MM name of any letter case, inside the MM folder):
// OtwartyDokument sdPrzesuniecieMM, columns 4, 6 and 9 of every line worked out again, the totals, the
// caption. A load that stops short says what failed and leaves the window with what it read.
KorektaMM OtworzKorekteMM(AppState& stan, Dialogs& dialogs);
// The window's unload: OtwartyDokument sdBrak, LicznikPozycji 0.
void ZamknietoKorekteMM(AppState& stan);

// A click in the goods grid (or Enter): the stock column asks for the quantity and appends a line numbered
// after LicznikWierszy; its stock change waits.
ZmienioneWiersze PobierzTowarDoKorektyMM(AppState& stan, KorektaMM& k, std::vector<WierszTowaru>& lista, int wiersz, int kolumna, bool enter, Dialogs& dialogs);
// A click on cell (`wiersz`, `kolumna`) of the lines grid, `wiersz` 1 for the first line: the MM window's
// edits; a quantity change and the two gross price edits keep their stock change waiting. A gross value
// edit on a quantity of 0 is refused.
ZmienioneWiersze PoprawPozycjeKorektyMM(AppState& stan, KorektaMM& k, std::vector<WierszTowaru>& lista, int wiersz, int kolumna, Dialogs& dialogs);
// "&Usuń pozycje": removes the line last clicked; its quantity comes back at the save. After a removal no
// line is marked: a second press asks for a click.
ZmienioneWiersze UsunPozycjeKorektyMM(AppState& stan, KorektaMM& k, std::vector<WierszTowaru>& lista, Dialogs& dialogs);

// The steps the error messages name.
namespace KrokKorektyMM {
constexpr int Odczyt = 1, MM = 10, Towary = 50;
}

// "&Zapisz MM": the date box a real date of the name's month; the header as read with item 6 the date box,
// the lines as the grid shows them, and the goods file with every waiting change, as one save. True after
// "Dokument MM zapisany "; a failure leaves both files as they were and the changes waiting.
bool ZapiszKorekteMM(AppState& stan, KorektaMM& k, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});
// "Do &Internetu MM": the file loaded, copied under its own name to Internet\Przeniesienia\DoWyslania.
bool PrzekazKorekteMM(const AppState& stan, const KorektaMM& k, Dialogs& dialogs);
// "&Koniec" or closing the window: with changes waiting asks whether to save them: Tak saves (a refused
// save keeps the window open), Nie closes and writes nothing, Anuluj stays. True when the window may close.
bool ZamknijKorekteMM(AppState& stan, KorektaMM& k, Dialogs& dialogs);
