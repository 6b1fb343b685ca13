#pragma once
// The goods grid of the stock operations window as a working copy of one goods file: the file it was read
// from and the bytes it held then (compared whole before every write), the rows in file order with their 22 columns, the marks of the rows, the
// selected row and the editing access. Every write of the window goes out from here and replaces exactly the
// file this copy was read from, and only while that file still holds the bytes it was read from.
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/sciezka.h"
#include "core/formats/wiersze_na_zadanie.h"
#include "core/ports/dialogs.h"
#include "core/records/towar.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct AppState;
class BlokadaZapisu;

// The three files the window shows, chosen by its option buttons.
enum class WidokBazowy {
    Towary,       // bazy\Towary.dta
    Pozostale,    // bazy\Pozostale.dta
    Przecenione,  // bazy\Przec<code>.dta
};

// Columns of the stock grid (0 to 21).
namespace KolumnaBazowa {
constexpr int NrKol = 0, Nazwa = 1, Ilosc = 2, NettoSpr = 3, Vat = 4, BruttoS = 5, Marza = 6, NettoZak = 7,
              JMiar = 8, DataZakup = 9, GrTowarow = 10, CenaBrZak = 11, IlSprz = 12, PKWiU = 13, OsDtSp = 14,
              NrPozFak = 15, NrFaktury = 16, Kod = 17, Uwagi = 18, Zapas = 19, Kontrahent = 20,
              SortowanieWg = 21;
constexpr int Liczba = 22;
}  // namespace KolumnaBazowa

const QStringList& NaglowkiSiatkiBazowej();
// Width in twips; 0 where the grid keeps its default.
int SzerokoscKolumnyBazowej(int kolumna);

// The code of a price-reduced file: eight digits, the last two of the cut-off year, the two-digit year and
// the month of the run, and the percentage of 1 to 99 ("14240560").
bool KodPrzecenyPoprawny(const QString& kod);
QString KodPrzeceny(int rokOdciecia, const QString& dataListy, int procent);

// How a grid was filled: the window's opening, a view switch, or the reload after a write.
enum class WariantWczytania : std::uint8_t { Pierwsze, Widok, PoZapisie };

// The derived cells of a row as its load works them out, kept as numbers and put into their patterns when a cell
// is shown.
struct KomorkiWyliczone {
    double nettoSpr = 0;   // column 3, "######0.00"
    double marza = 0;      // column 6, in the pattern of the load
    double brutto = 0;     // column 5 in "######0.00" where the load formats it
    double ilosc = 0, nettoZakupu = 0;  // columns 2 and 7 as numbers (a decimal comma, else a point)
    WariantWczytania wariant = WariantWczytania::Widok;
    bool bruttoWzorem = false;      // column 5 shows `brutto` in its pattern, not the record's text
    bool ponizejKosztu = false;     // cells 6 and 7 light cyan on red
};

// One row of the grid: the goods record with the cells the grid shows in its fields, and the derived cells.
struct WierszBazowy : KomorkiWyliczone {
    Towar rekord;          // columns 1, 2, 4, 5, 7 to 20 as the grid shows them
    // Columns 3 and 6 as a grid edit wrote them; most rows are never edited and keep no room for them.
    struct TekstyEdycji {
        std::optional<QString> netto, marza;
    };
    std::unique_ptr<TekstyEdycji> edycja;
    int nrKol = 0;                  // column 0
    std::uint32_t pogrubione = 0;   // bold cells, a bit a column
    std::uint32_t zolte = 0;        // light yellow cells, a bit a column

    QString komorka(int kolumna) const;
    void ustaw(int kolumna, const QString& tekst);
};

// What the grid keeps of a row its load gave until the row is asked for: the derived cells the load worked out,
// and where its record and its name stand in the file's bytes.
struct SzkicWierszaBazowego : KomorkiWyliczone {
    std::uint32_t start = 0;                      // where the record starts in the bytes
    std::uint32_t nazwaOd = 0, nazwaDlugosc = 0;  // the name's value bytes (Item::wartoscBajty)
};

// The rows of a load not yet made: their sketches over the bytes the reader holds. A row made stands in column 0 at
// its place in the grid (the load numbers the rows so, and every write of the grid numbers them anew).
struct ZrodloWierszyBazowych {
    std::shared_ptr<const CzytnikPozycji> czytnik;
    std::vector<SzkicWierszaBazowego> szkice;

    std::size_t liczba() const { return szkice.size(); }
    void zrob(WierszBazowy& w, std::uint32_t miejsce, std::size_t wiersz) const;
};
using WierszeBazowe = WierszeNaZadanie<WierszBazowy, ZrodloWierszyBazowych>;

class SiatkaBazowa {
public:
    // ---- the file shown
    WidokBazowy widok() const { return widok_; }
    const QString& kodPrzeceny() const { return kod_; }
    const Sciezka& plik() const { return plik_; }
    // True when the whole file was read (no record cut short, no error) and the file existed.
    bool calosc() const { return calosc_; }
    // The file still holds the bytes this copy was read from (or last wrote).
    bool aktualna(const QByteArray& bajtyPliku) const;
    // The same of the file a hold holds, compared while it is read.
    bool aktualna(const BlokadaZapisu& plik) const;
    void ustawBajty(const QByteArray& bajty);

    // ---- rows
    // Rows are made when first asked for; a pass over every row reads those not made off their sketches
    // (wiersze().szkic(i), wiersze().nazwaBajty(i)).
    WierszeBazowe& wiersze() { return wiersze_; }
    const WierszeBazowe& wiersze() const { return wiersze_; }
    // Grid row r (1 for the first goods row).
    WierszBazowy& wiersz(int r) { return wiersze_[static_cast<std::size_t>(r - 1)]; }
    const WierszBazowy& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r - 1)]; }
    int liczbaWierszy() const { return static_cast<int>(wiersze_.size()); }
    // Columns shown in bold red, a bit a column.
    std::uint32_t wyroznione = 0;

    // ---- the window state kept with the grid
    int wybranyWiersz = 0;     // the row of the last click or Enter since the load; 0 none
    bool odblokowana = false;  // the four editing buttons are offered
    bool administrator = false;  // cmdAdmin is offered
    bool zapisWidoczny = false;  // cmdZapiszZmiany is offered
    double sumaNetto = 0;      // quantity x net purchase price of the last load
    QString tekstSumyNetto;    // lbMagazynNettoZ
    QString tekstStron;        // Label3

    // The goods entry appended a record to the file shown, which now holds `bajtyPliku`: when they are the
    // bytes this copy knew followed by one whole record, that record becomes the last row and the copy stays
    // current; otherwise the copy is no longer current (its writes are refused). True when a row was added.
    bool dopisanoDoPliku(const QByteArray& bajtyPliku);

    // Fills the copy from a file's bytes (a missing file: `bajty` nothing). Messages of the variant go through
    // `dialogs`; `postep` is told the running number now and then and at the end.
    void wczytaj(WidokBazowy widok, const QString& kod, const Sciezka& plik, const std::optional<QByteArray>& bajty,
                 WariantWczytania wariant, Dialogs& dialogs, const std::function<void(int)>& postep = {});

private:
    WidokBazowy widok_ = WidokBazowy::Towary;
    QString kod_;
    Sciezka plik_;
    bool calosc_ = false;
    // The bytes the file held when it was read or last written (shared with the rows' items, not copied).
    QByteArray bajty_;
    bool znane_ = false;
    bool brakPliku_ = false;  // the file was missing when read
    WierszeBazowe wiersze_;
};

// The window's caption, Label4 and TrybWyboru of a view.
QString TytulWidoku(WidokBazowy widok, const QString& skrotFirmy);
QString NapisWidoku(WidokBazowy widok);
int TrybWyboruWidoku(WidokBazowy widok);

// The open-document guard of the window's own opening: the refusal for a mode, nothing when it may open.
struct OdmowaBazowych {
    QString tekst, tytul;
};
std::optional<OdmowaBazowych> OdmowaOknaBazowego(StanDokumentu tryb);

// The opening: guard, the shared modes, the first load of bazy\Towary.dta and the editing access.
struct WynikOtwarciaBazowych {
    bool odmowa = false;
    bool dopiszTowar = false;  // no goods file: the goods entry opens
};
WynikOtwarciaBazowych OtworzOperacjeBazowe(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs,
                                           const std::function<void(int)>& postep = {});
// The window closes.
void ZamknijOperacjeBazowe(AppState& stan);

// A click of an option button. For the price-reduced view the code is asked first; a cancelled or wrong code
// changes nothing and gives false, so that the option goes back to the view shown.
bool PrzelaczWidok(AppState& stan, SiatkaBazowa& siatka, WidokBazowy widok, Dialogs& dialogs);
// The file of a view read afresh into the copy (the view load), the same code for the price-reduced one.
void WczytajWidok(AppState& stan, SiatkaBazowa& siatka, WidokBazowy widok, const QString& kod, Dialogs& dialogs,
                  WariantWczytania wariant = WariantWczytania::Widok);

// cmdPokaz with the typed text.
void OdblokujEdycje(const AppState& stan, SiatkaBazowa& siatka, const QString& wpisane);

// SzukajTowaru: the text in upper case (the box takes it back); gives the first row found (0 none).
int SzukajTowaru(SiatkaBazowa& siatka, QString& tekst, Dialogs& dialogs);

// A click (or Enter) on grid cell (r, c): the selection, then the edit of the cell in an unlocked window.
// True when an edit was made (the save button is then shown).
bool EdytujKomorke(AppState& stan, SiatkaBazowa& siatka, int r, int c, bool enter, Dialogs& dialogs);
