#pragma once
// The stocktaking window's engine: its state (what the grid shows, the date of the stocktaking shown, the
// total), the stocktaking run of the working date, the showing of a stocktaking, the goods searches in the
// takings and purchase registers of a period, the walk over the days of a period and the grid printout.
//
// Every date box is read as a real day "dd-mm-yyyy" before any file name is built from it, and the names
// are built from the day read, never from the typed text.
#include "core/common/ilosc_dokladna.h"
#include "core/common/iterator_indeksu.h"
#include "core/formats/plik_danych.h"
#include "core/records/remanent.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;
class Printer;

// What the grid holds; it chooses the printout's title and columns.
namespace ZawartoscRemanentow {
constexpr int Przeplywy = 0;  // the flow result (and the grid emptied by a cancelled choice)
constexpr int Zakupy = 2;     // the purchases found
constexpr int Sprzedaz = 3;   // the sales found
constexpr int Remanent = 5;   // a chosen stocktaking
}  // namespace ZawartoscRemanentow

// The progress bar: the value and its maximum.
using PostepRemanentow = std::function<void(int wartosc, int maksimum)>;

// The grid's rows, each its cells. The rows of a stocktaking run are kept as what they are made of (places in
// the goods file's bytes), and a row is made into its cells the first time it is asked for, so that a run over a
// hundred thousand goods makes no texts for the rows never shown. A change of the rows (an added, removed or
// moved row, a changed cell) makes every row first.
class WierszeRemanentow {
public:
    // What the rows not yet made are made from: row i's cells.
    class Zrodlo {
    public:
        virtual ~Zrodlo() = default;
        virtual QStringList wiersz(std::size_t i) const = 0;
    };

    WierszeRemanentow() = default;
    WierszeRemanentow(std::initializer_list<QStringList> wiersze) : wiersze_(wiersze) {}
    // `liczba` rows, each made from `zrodlo` when asked for.
    static WierszeRemanentow ZeZrodla(std::shared_ptr<const Zrodlo> zrodlo, std::size_t liczba);

    std::size_t size() const { return wiersze_.size(); }
    bool empty() const { return wiersze_.empty(); }
    const QStringList& operator[](std::size_t i) const { return zrodlo_ && wiersze_[i].isEmpty() ? zrob(i) : wiersze_[i]; }
    QStringList& operator[](std::size_t i) { return wektor()[i]; }
    const QStringList& back() const { return (*this)[size() - 1]; }
    QStringList& back() { return wektor().back(); }

    using const_iterator = IteratorIndeksu<const WierszeRemanentow, const QStringList>;
    using iterator = std::vector<QStringList>::iterator;
    using value_type = QStringList;
    using size_type = std::size_t;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    iterator begin() { return wektor().begin(); }
    iterator end() { return wektor().end(); }

    QStringList& emplace_back() { return wektor().emplace_back(); }
    iterator erase(iterator gdzie) { return wektor().erase(gdzie); }
    void clear() {
        wiersze_.clear();
        zrodlo_.reset();
    }
    void reserve(std::size_t n) { wiersze_.reserve(n); }

    friend bool operator==(const WierszeRemanentow& a, const WierszeRemanentow& b);

private:
    const QStringList& zrob(std::size_t i) const;
    // Every row made; the rows are a plain vector from then on.
    std::vector<QStringList>& wektor();

    mutable std::vector<QStringList> wiersze_;  // a row not yet made is empty
    std::shared_ptr<const Zrodlo> zrodlo_;
};

// The window state while the window is open. The grid's row 0 is `naglowki` (one text per column), its
// rows 1 onward are `wiersze`, each with as many cells as there are columns; column 0 is the line number.
struct OknoRemanentow {
    int RodzajZawartosci = ZawartoscRemanentow::Przeplywy;
    QString DataRemanentu;
    QString txtDataOd, txtDataKoncowa, txtSzukanyTowar;
    bool Option2 = false;  // "Bez faktury" chosen for the printout

    QStringList naglowki;
    WierszeRemanentow wiersze;
    std::optional<std::int64_t> wartoscGroszy;  // the total of the grid's contents; none: lbwartosc is empty
    QString lbwartosc, Label5, Label6, Label3, cmdDrukuj;
    bool Label3Widoczny = false;

    // The column count; the header texts of removed columns go, new columns come with empty headers.
    void ustawKolumny(int n);
    // Back to the header row alone, with `kolumny` columns.
    void oczysc(int kolumny);
    // A grid row: the next line number and the cells after it.
    void dodajWiersz(const QStringList& komorki);
    // Stable sort of the rows by column 1, letter case counting.
    void sortujPoNazwie();
};

// A date box's text as a real day; nothing for anything else ("31-02-2024", "1-3-2024", "").
std::optional<QDate> DzienZPola(const QString& tekst);
// The same, with the message naming the text when it is no day.
std::optional<QDate> DzienZPolaZKomunikatem(const QString& tekst, Dialogs& dialogs);
// The period of the two date boxes: both real days, the start not after the end; each failure is named in
// a message and nothing is read.
std::optional<std::pair<QDate, QDate>> OkresZPol(const QString& txtDataOd, const QString& txtDataKoncowa, Dialogs& dialogs);
// Every day from `od` to `do_`, both included, across months and years, in order.
void DzienPoDniu(const QDate& od, const QDate& do_, const std::function<void(const QDate&)>& dzien);
// The period's months from the start's month to the end's, across years: (year, month) in order.
std::vector<std::pair<int, int>> MiesiaceOkresu(const QDate& od, const QDate& do_);
// "dd-mm-yyyy" of a day.
QString TekstDnia(const QDate& dzien);

// A quantity of a stocktaking or document line, a decimal comma or point: an empty value is 0; anything
// else that is no number fails with error 13 naming `plik`.
IloscDokladna IloscPozycji(const WidokPozycji& pole, const QString& plik = {});
inline IloscDokladna IloscPozycji(const Item& pole, const QString& plik = {}) { return IloscPozycji(pole.widok(), plik); }
// A purchase price the same way, as a number.
double CenaPozycji(const WidokPozycji& pole, const QString& plik = {});
inline double CenaPozycji(const Item& pole, const QString& plik = {}) { return CenaPozycji(pole.widok(), plik); }
// A total of grosze as the labels show it: single precision, decimal comma ("1234,5").
QString TekstWartosciRemanentu(std::int64_t grosze);

// The window load: the two date boxes (the start 1 January of the working year, the end the working date),
// the grid's headers, the stocktaking of the working date with its values and the title naming it.
void ZaladujOknoRemanentow(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs);
// The stocktaking files of the working date's year in the Remanenty folder, the names of real days only, in
// name order. A missing folder gives none.
QStringList ListaRemanentowRoku(const AppState& stan);
// A click on a listed file: the start box takes the file's date; false for a name that holds no day.
bool WybierzPlikRemanentu(OknoRemanentow& okno, const QString& plik);

// Fills the grid with the stocktaking of DataRemanentu and its total. A date that is no day is named and
// nothing is read; a missing file is named; a damaged file is named and its lines read so far stay.
void PokazRemanent(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs);
// "&Remanent wybrany": asks about the start box's date and shows its stocktaking.
void WybierzRemanent(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs);
// Enter in a date box: the stocktaking of that box's date.
void PokazRemanentZPola(const AppState& stan, OknoRemanentow& okno, const QString& pole, Dialogs& dialogs);

// The stocktaking run of the working date: the goods of bazy\Towary.dta with a quantity, merged by name and
// price text, without the lines under a tenth, sorted by name, written as ZapiszRemanent writes it, through its
// temporary file while the lines are made (so that a failure leaves the earlier file of the date whole, and no
// temporary file). False, after a message naming what failed, when
// nothing was written. `postep` is told the records with a quantity once they are read, then the lines
// written now and then, on the calling thread.
bool WykonajRemanent(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep = {},
                     const PunktPrzepisania& przedZamiana = {});

// "&Usuń zaznaczona pozycję": the grid row `wiersz` (1 the first row) goes; the files and the total stay.
void UsunWierszRemanentow(OknoRemanentow& okno, int wiersz, Dialogs& dialogs);

// The searches of the name in txtSzukanyTowar over the period of the date boxes: the sales in the takings
// files, the purchases (with their value) in the purchase registers.
void SzukajSprzedazy(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep = {});
void SzukajZakupow(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep = {});

// "&Drukuj zawartośc siatki": the grid's rows with a price as a ruled table with the page headers, the total
// and the signature. Gives the jobs the printer took.
int DrukujSiatkeRemanentow(AppState& stan, const OknoRemanentow& okno, Uslugi& uslugi);
// The page header of that printout.
void NaglowekWydrukuSiatki(Printer& drukarka, int NumerStrony, int RodzajZawartosci, bool bezFaktury);
