#pragma once
// The daily takings report (frmRaportDzienny) as plain data: the grid MSFlexGrid3 of one day's takings file
// utarg\UD<dd-mm-yyyy>.dta, one row per line in file order, its 18 columns, the marks, the loss rows and
// the current row, with the day's takings, cash and profit held as numbers. The window shows these and
// never reads its labels back.
//
// One totals rule serves every load: the cash counts every line, the takings the lines whose CenaNetto is
// not empty, the profit those lines except the carry-over line of the previous day.
#include "core/records/pozycja_utargu.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

namespace KolumnaUtargu {
constexpr int NrKol = 0, Nazwa = 1, NettoSpr = 2, Vat = 3, Brutto = 4, Ilosc = 5, WartoscBrutto = 6, NettoZakupu = 7,
              DataZakupu = 8, NrFaktZakupu = 9, Dostawca = 10, GrupaT = 11, PKWiU = 12, Rabat = 13, JednMiar = 14,
              GrRabatowa = 15, Rodzaj = 16, NrTowaWbazie = 17;
constexpr int Liczba = 18;
}  // namespace KolumnaUtargu

// The titles of the 18 columns, blanks included, and their widths in twips (0: the grid's default width).
const std::array<QString, KolumnaUtargu::Liczba>& TytulyKolumnUtargu();
int SzerokoscKolumnyUtargu(int kolumna);

// How column 6 shows the line value: with two decimals at the window's opening, as a plain number after.
enum class PostacWartosci { DwaMiejsca, Liczba };

// The 18 cells of a row. A row read from a takings line keeps the reader of the day's bytes, where its line starts
// in them and the line value in grosze, and a cell's text is made when it is asked for, so that a day of many lines
// costs no text per cell at load. Changing a cell (or giving the cells as texts) turns the row into 18 texts of its
// own.
class KomorkiUtargu {
public:
    KomorkiUtargu() = default;
    // Cells given as texts, in column order; the columns not given are empty.
    KomorkiUtargu(std::initializer_list<QString> teksty);
    // The cells of a takings line made in memory: the row number and the line value in grosze.
    KomorkiUtargu(PozycjaUtargu linia, int numer, std::int64_t wartoscGrosze, PostacWartosci postac);
    // The cells of the line that starts at `start` of the bytes of a day's file, which `dzien` reads.
    KomorkiUtargu(const std::shared_ptr<const CzytnikPozycji>& dzien, qsizetype start, int numer,
                  std::int64_t wartoscGrosze, PostacWartosci postac)
        : zrodlo_(dzien), wartoscGrosze_(wartoscGrosze), start_(static_cast<std::uint32_t>(start)), numer_(numer),
          postac_(postac), zDnia_(true) {}

    QString operator[](std::size_t kolumna) const;
    QString& operator[](std::size_t kolumna);
    // The takings line the row was read from; an empty line for cells given as texts.
    PozycjaUtargu linia() const;

private:
    using Teksty = std::array<QString, KolumnaUtargu::Liczba>;
    Teksty wszystkie() const;
    // Item `numer` (1 for the first) of the row's line.
    Item pole(int numer) const;
    // The reader of the day's bytes of a row read from its file, else none.
    const CzytnikPozycji* dzien() const {
        return zDnia_ ? static_cast<const CzytnikPozycji*>(zrodlo_.get()) : nullptr;
    }
    // The line of a row made in memory, else none.
    const PozycjaUtargu* wlasna() const {
        return zDnia_ ? nullptr : static_cast<const PozycjaUtargu*>(zrodlo_.get());
    }

    // The line the cells are read from, in one pointer so that a row stays small: the reader of the day's bytes
    // (zDnia_) or a PozycjaUtargu of the row's own; none for cells given as texts.
    std::shared_ptr<const void> zrodlo_;
    std::shared_ptr<Teksty> teksty_;  // the cells as texts, once given or changed (shared by copies until changed)
    std::int64_t wartoscGrosze_ = 0;
    std::uint32_t start_ = 0;  // where the line starts in the bytes the day's reader reads
    int numer_ = 0;
    PostacWartosci postac_ = PostacWartosci::Liczba;
    bool zDnia_ = false;
};

struct WierszRaportuDziennego {
    KomorkiUtargu k;
    bool zaznaczony = false;       // the column-0 cell is red: the row is in the user's selection
    bool strata = false;           // a goods line sold below its purchase price: columns 1 to 7 red
    std::int64_t wartoscGrosze = 0;  // the line value that column 6 shows
};

struct OknoRaportuDziennego {
    std::vector<WierszRaportuDziennego> wiersze;  // grid rows 1, 2 ...
    QString dzien;           // the day whose takings file the rows show; empty before the first load
    QString txtDataUtargu;   // the date box as typed or set
    int biezacyWiersz = 0;   // the row last clicked, or the loss row painted last; 0 for none

    // The day's sums, as numbers; `sumy` is false while no day has been read (the labels are then empty).
    bool sumy = false;
    bool poOtwarciu = false;  // the sums of the opening load, whose takings label has no thousands blank
    std::int64_t utargGrosze = 0;
    std::int64_t gotowkaGrosze = 0;
    float zysk = 0;           // single precision, as the profit is summed
    float poziomKosztow = 0;  // PoziomKosztow of the general settings when the day was read

    bool pozycjeAdministratora = false;  // the profit items shown
    bool usunWidoczny = false;           // CmdUsunPozycje shown
};

// The labels of the sums, as the window shows them.
struct EtykietyRaportu {
    QString LbUtargDzienny, lbRazemKasa, LbZyskD, lbKosztD, LbZyskN;
};
EtykietyRaportu Etykiety(const OknoRaportuDziennego& okno);

// "### ##0.00": two decimals with the decimal comma, a blank before the last three digits of the whole part
// when more digits stand before them ("123 456,78", "95,00", "-1 234,50").
QString FormatStanuKasy(std::int64_t grosze);
// The day's share of the firm's costs: PoziomKosztow rounded to a whole number (halves to even), divided by
// 26 with the remainder dropped.
int KosztDzienny(float poziomKosztow);

// The gross price of a line as the report reads it: rounded to grosze when it reads as a number (comma or
// point), by its leading number otherwise.
double CenaBruttoRaportu(const Item& cena);
// The row of a takings line numbered `numer`, with the loss test made.
WierszRaportuDziennego WierszUtarguRaportu(PozycjaUtargu linia, int numer, PostacWartosci postac);
// The line's share of the sums, by the one totals rule; `wartoscGrosze` is the line's value.
void DodajDoSum(OknoRaportuDziennego& okno, const PozycjaUtargu& linia, std::int64_t wartoscGrosze);

// What reading a day found.
enum class StanDnia {
    Wczytano,   // every line read
    BrakPliku,  // no takings file for the day: the grid is empty
    Przerwano,  // a line could not be read: the rows and sums up to it stay
};
// The grid refilled from the day's takings file (marks and the current row reset, `dzien` set to the day,
// the sums worked out again). A day without a file leaves the sums as they were.
StanDnia WczytajDzienRaportu(OknoRaportuDziennego& okno, const AppState& stan, const QString& dzien,
                             PostacWartosci postac);

// The opening: the working date, or the day before it when TrybOtwarcia is 5 (which is reset to 0), into
// the date box, and the day loaded; a missing file shows "Brak utargu z dnia " and the date.
void OtworzRaportDzienny(OknoRaportuDziennego& okno, AppState& stan, Dialogs& dialogs);

// The checks of a date change on the text d ("dd-mm-yyyy"): an empty text when the date may be shown,
// otherwise the message the window shows. A text that is not ten characters long is no refusal: the
// working date is shown instead (the message "źle wpisana data " is then given by the date change).
QString BladDatyUtargu(const QString& d);
// PokazUtargDnia: the date box (already set from the calendar) checked and its day shown; false when a
// check refused it and the grid was left as it was.
bool PokazUtargDnia(OknoRaportuDziennego& okno, const AppState& stan, Dialogs& dialogs);

// A click on cell (wiersz, kolumna): the current row, and in column 1 of a data row the mark turned over.
void KliknijRaport(OknoRaportuDziennego& okno, AppState& stan, int wiersz, int kolumna);

// "p&Okaż": the typed password checked against HasloAdministratora without regard to letter case. True
// when it matched: the deletion button and the profit items are shown.
bool PokazPozycjeAdministratora(OknoRaportuDziennego& okno, const AppState& stan, const QString& haslo);

// "&Drukuj utarg dzienny": after the printer-ready question, the day's cash report as the grid shows it,
// dated with the day the grid shows. True when printed.
bool DrukujUtargDzienny(AppState& stan, Uslugi& uslugi, const OknoRaportuDziennego& okno);
