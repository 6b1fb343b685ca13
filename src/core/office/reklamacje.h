#pragma once
// The complaints window's work without the window: the load with its list of service firms, the two status
// filters, the add, the edit and its save, the removal, the service-name save, the three acceptance documents
// and the repair mail. A complaint is found by its number (item 1), which stays with it for good: a removal
// leaves the other numbers as they are, and a save writes the complaint that was loaded, wherever the grid
// stands by then.
#include "core/records/reklamacja.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;
class Launcher;

// An entry field of the window and the item of the complaint it holds.
struct PoleReklamacji {
    const char* nazwa;
    int pozycja;
};
std::span<const PoleReklamacji> PolaReklamacji();

// The headers and widths (twips) of the 8 grid columns.
QStringList NaglowkiReklamacji();
std::span<const int> SzerokosciReklamacji();
QStringList ListaStatusowNaprawy();
QStringList ListaRodzajowNaprawy();

// A grid row of a complaint: the eight items it shows, their texts made when asked for; a text the window sets
// after a save stands in place of its item. A row of a complaint read from the file keeps only its number, the
// other items read from the bytes after it when they are asked for.
class WierszSiatkiReklamacji {
public:
    static constexpr int kKolumn = 8;
    WierszSiatkiReklamacji() = default;
    explicit WierszSiatkiReklamacji(const std::array<Item, kKolumn>& pozycje)
        : numer_(pozycje[0]), pozycje_(std::make_shared<const std::array<Item, kKolumn>>(pozycje)) {}
    // The row of the complaint whose item 1, read from the complaint file's bytes, is `numer`.
    static WierszSiatkiReklamacji ZPliku(Item numer) {
        WierszSiatkiReklamacji w;
        w.numer_ = std::move(numer);
        return w;
    }
    // The text of column `k` (0 to 7); empty past them.
    QString value(int k) const;
    void ustaw(int k, const QString& tekst);

private:
    Item numer_;
    std::shared_ptr<const std::array<Item, kKolumn>> pozycje_;  // none: the items after numer_ in its bytes
    std::vector<std::pair<int, QString>> wlasne_;
};

struct StanReklamacji {
    std::vector<WierszSiatkiReklamacji> wiersze;  // the grid's data rows, 8 columns each; grid row n is wiersze[n - 1]
    QString lbNrReklamacji;
    QStringList serwisy;               // the list of cmbSerwis
    QHash<QString, QString> pola;      // every entry field and combo box text by control name
    int WybranyWiersz = 0;             // the grid row clicked; 0 the header row: none
    int TrybEdycji = 0;
    std::optional<QString> wczytana;   // the number of the complaint "&Edycja pozycji" loaded
    bool CmdZapiszZmianyWidoczny = false;
    int gornyWiersz = -1;              // a grid row to scroll to the top (from 1); -1 none

    QString tekst(const QString& nazwa) const { return pola.value(nazwa); }
};

// The grid row of a complaint: items 1, 2, 4, 7, 5, 18, 16 and 19.
WierszSiatkiReklamacji WierszReklamacji(const Reklamacja& r);

// The window's load: fields at their opening texts, the grid from the complaint file, the number the next
// complaint takes and the service list; a missing folder is made, a missing file or service list reported.
StanReklamacji OtworzReklamacje(const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy);
// "po naprawie" / "w naprawie": only the complaints of that status, letter for letter; no row chosen.
void FiltrujReklamacje(StanReklamacji& s, const QString& status, const QString& katalogFirmy);
// "&Dopisz pozycję": the fields appended as a new complaint and made ready for the next one.
void DopiszPozycjeReklamacji(StanReklamacji& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy);
// "&Edycja pozycji": the complaint of the chosen row into the fields.
void EdycjaReklamacji(StanReklamacji& s, const QString& katalogFirmy);
// "&Zapisz zmiany": the fields written into the complaint the edit loaded. True when written.
bool ZapiszZmianyReklamacji(StanReklamacji& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy);
// "&Usuń pozycje": the complaint of the chosen row removed. True when removed.
bool UsunPozycjeReklamacji(StanReklamacji& s, Dialogs& dialogs, const QString& katalogFirmy);
// "Zapisz Serwis": the service firm whose number the box's text begins with renamed, or appended when no line
// carries that number. True when written.
bool ZapiszSerwisReklamacji(StanReklamacji& s, Dialogs& dialogs, const QString& katalogFirmy);
// "&Drukuj przyjęcie": the customer's sheet and the copies for the seller and the service, each its own job.
void DrukujPrzyjecieReklamacji(const StanReklamacji& s, AppState& stan, Uslugi& uslugi);
// "&Wyślij mail": the customer told that the repaired equipment waits. Gives the link handed over ("" none).
QString WyslijMailNaprawy(const StanReklamacji& s, const AppState& stan, Dialogs& dialogs, Launcher& launcher);
