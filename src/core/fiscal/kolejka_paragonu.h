#pragma once
// The receipt queue window (frmParagon) as plain data: the grid MSFlexGrid2 of the queue paragon\Paragon.tym,
// one row per queued line, its 20 columns, the selection, the count of selected lines and the total, with
// the queue's load and the three cell edits. The edits change only the grid; the operations on the queue
// (the receipts, the move into the takings, the return to stock, the deletion) take the rows as shown.
#include "core/common/app_state.h"
#include "core/records/pozycja_utargu.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Dialogs;

namespace KolumnaParagonu {
constexpr int NrKol = 0, Nazwa = 1, Marza = 2, NettoSpr = 3, Vat = 4, BruttoSprz = 5, Ilosc = 6, WartBruttoSp = 7,
              BruttoZakupu = 8, DataZakupu = 9, NrFaktZakupu = 10, Dostawca = 11, GrupaT = 12, PKWiU = 13, Rabat = 14,
              JednMiar = 15, GrRabatowa = 16, NrKatalog = 17, NrTowaru = 18, NettoZakupu = 19;
constexpr int Liczba = 20;
}  // namespace KolumnaParagonu

// The titles of the 20 columns, blanks included, and their widths in twips (0: the grid's default width).
const std::array<QString, KolumnaParagonu::Liczba>& TytulyKolumnParagonu();
int SzerokoscKolumnyParagonu(int kolumna);

struct WierszParagonu {
    std::array<QString, KolumnaParagonu::Liczba> k;
    bool wybrany = false;    // the column-0 cell is red: the line goes to the selected-lines operations
    bool oznaczony = false;  // a 0% or empty rate: columns 1 to 8 red on green
};

struct OknoParagonu {
    std::vector<WierszParagonu> wiersze;  // grid rows 1, 2 ...
    int LbIloscPozycjiDoKasy = 0;         // the number of selected lines
    QString lbRazemBrutto;                // the total of the value column
    int KliknietyWiersz = 0;              // the row of the cell last clicked, 0 until the first click
    bool Option1 = false;                 // "Płatność kartą": "Tak"; false is "Nie"
    // cmdParagonPozycja and cmdDoUtarguB are enabled exactly while a line is selected.
    bool przyciskiWybranych() const { return LbIloscPozycjiDoKasy != 0; }
};

// The open-document guard of the window's opening: the critical box for a stock editor that is open (an
// invoice, a purchase, a transfer, a delivery note, the goods list); nothing for any other mode.
struct OdmowaOtwarciaParagonu {
    QString tytul, tekst;
};
std::optional<OdmowaOtwarciaParagonu> OdmowaOknaParagonu(StanDokumentu tryb);

// paragon\Paragon.tym of the active firm.
Sciezka SciezkaKolejkiParagonu(const AppState& stan);

// The row a queue line shows, with its worked-out margin, gross price, value and gross purchase price.
WierszParagonu WierszZLinii(const PozycjaUtargu& linia);
// The line a row stands for: fields 1 to 15 from columns 18, 1, 3, 4, 6, 5, 19, 9, 10, 11, 12, 14, 15, 17
// and 16, every item a quoted text as shown.
PozycjaUtargu LiniaZWiersza(const WierszParagonu& w);
// The lines of rows as the queue file holds them, one record a line.
QByteArray ZapisWierszy(const std::vector<const WierszParagonu*>& wiersze);

// What the load found.
enum class StanWczytania {
    Wczytano,   // every line read; the total shown
    BrakPliku,  // the queue file is missing: "Brak wykonanego paragonu sprzedazy" was shown
    Przerwano,  // the file ends inside a line: the rows read so far stay and the total is left as it was
};
// WczytajKolejkeParagonu: the grid refilled from the file (the selection, the count and the clicked row
// reset), the total worked out and shown.
StanWczytania WczytajKolejkeParagonu(OknoParagonu& okno, const AppState& stan, Dialogs& dialogs);

// The total of column 7 over all rows, into lbRazemBrutto.
void PrzeliczRazem(OknoParagonu& okno);

// A click on cell (wiersz, kolumna), or Enter on the current cell: the selection turned over in column 0,
// the name, net price or gross price edited through an input box in columns 1, 3 and 5, the quantity
// refused in column 6. True when the grid or the total may have changed.
bool KliknijKomorkeParagonu(OknoParagonu& okno, int wiersz, int kolumna, Dialogs& dialogs);
