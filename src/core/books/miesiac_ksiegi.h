#pragma once
// One month of the tax book as the book window shows it: per grid row the entry as read, its place in the
// month file, the 45 cells shown and the marks of a search; and the month summary as numbers.
//
// Cells are only a view. Every operation that writes the month writes the rows' entries, never their cells:
// the remark replaced by the kind's description, the address cut short, the car figure of field 13 and the
// NIP without its dashes are shown and never stored. The rows the document pulls append have no entry in the
// file; their entry is mapped from their cells by the grid's column of each field.
//
// The summary follows one set of rules, the opening's, at the opening and at every reload, so that the month's
// totals never change while no entry does; the rows keep the display of the load that built them.
#include "core/common/zaokraglenia.h"
#include "core/documents/wpis_ksiegi.h"

#include <QBitArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct AppState;
class PolaWpisuKsiegi;

inline constexpr int kKolumnyKsiegi = 45;

// The grid's columns that show no field: the short form, the row amounts and the sort key.
namespace KolumnaKsiegi {
constexpr int NrKo = 0, NrFaktury = 1, Dzien = 2, RT = 3, Nazwa = 4, Adres = 5, Nip = 6, PrzychodR = 7, ZakupyR = 8,
              KosztyR = 9, Uwagi = 18, Opis = 38, Kolejka = 39, Znaczniki = 40;
}
// The grid column of field n (1 to 44) of an entry; -1 for the reserved fields 41 to 44.
int KolumnaPola(int pole);

// What the loads of the month need of the shared state.
struct KontekstKsiegi {
    double A = 0.23, B = 0.08, C = 0.05;  // the VAT fractions of slots A, B and C
    QString okres;                        // "yyyymm" of the window's period
    QString okresZmianyUkladu;            // OkresZmianyUkladu
    QString okresOdwrocony;               // the first six characters of DataListyOdwrocona
    QString rok;                          // "yyyy"
    int liczbaPol = kPolaKsiegiKrotkiej;  // 36 or 44
    bool adresWSiatce() const { return okres >= okresZmianyUkladu; }
};
KontekstKsiegi KontekstKsiegiOkresu(const AppState& stan, const QString& okres);

// The month summary, in the numbers every other window and operation reads (never the labels).
struct PodsumowanieKsiegi {
    SumaKwot przychodNetto, zakupNetto, kosztNetto;
    SumaKwot vatPrzychodu, vatZakupu, vatKosztow, vatZakupuIKosztow;
    SumaKwot przychodZwolniony;
    double kosztWspolnyNetto = 0, vatWspolny = 0;  // unrounded, as the products come
    double srodkiTrwaleNetto = 0, srodkiTrwaleVat = 0;
    double polowaVatSamochodu = 0;                 // the halved car VAT, with its third decimal
    double polowkiZakupu = 0, polowkiKosztow = 0;  // halved VAT parts, kept apart from the sums in grosze

    double VatZakupu() const { return vatZakupu.wartosc() + polowkiZakupu; }
    double VatKosztow() const { return vatKosztow.wartosc() + polowkiKosztow; }
    double VatZakupuIKosztow() const { return vatZakupuIKosztow.wartosc() + polowkiZakupu + polowkiKosztow; }
};

// How a row's cells that no text was given for are made: the field as stored, or the display of the opening's or
// the reload's load, worked out from the entry and the row's amounts when the cell is shown.
enum class WidokWierszaKsiegi : std::uint8_t { Zapisany, Otwarcie, Przeladowanie };

// The bytes a load read the rows of a month from, shared by those rows: a row loaded from them splits its entry
// out of them when the entry is first asked for, with the items the month's reader gives.
class ZrodloWierszyKsiegi {
public:
    ZrodloWierszyKsiegi(QByteArray bajty, int liczbaPol);
    // The entry whose record starts at `start` (a start the month's reader found in these bytes).
    void czytaj(std::uint32_t start, WpisKsiegi& wpis) const;
    // Fields 1 to `ile` of that entry alone.
    void pola(std::uint32_t start, Item* wynik, int ile) const;
    const QByteArray& bajty() const { return bajty_; }

private:
    QByteArray bajty_;
    CzytnikPozycji czytnik_;
    int liczbaPol_;
};

struct WierszKsiegi {
    WierszKsiegi() = default;
    explicit WierszKsiegi(WpisKsiegi wpis);
    // A row of the record that starts at `start` of a load's bytes; its entry is split when first asked for.
    WierszKsiegi(std::shared_ptr<const ZrodloWierszyKsiegi> zrodlo, std::uint32_t start);
    WierszKsiegi(const WierszKsiegi& inny);
    WierszKsiegi& operator=(const WierszKsiegi& inny);
    WierszKsiegi(WierszKsiegi&&) noexcept = default;
    WierszKsiegi& operator=(WierszKsiegi&&) noexcept = default;

    // The entry as read (or mapped from the cells of a pulled row).
    const WpisKsiegi& wpis() const;
    // The same to be changed.
    WpisKsiegi& zmienWpis();
    // The entry for one look at it: read into `miejsce`, and not kept, when the row has not split it.
    const WpisKsiegi& wpisDo(WpisKsiegi& miejsce) const;
    // Fields 1 to `ile` of the entry into `wynik`, without splitting it.
    void polaWpisu(Item* wynik, int ile) const;
    // True while the entry was not yet split out of the load's bytes.
    bool wpisNiepodzielony() const { return !wpis_ && zrodlo_; }

    int pozycjaWPliku = -1;  // 0 the first entry of the month file; -1 a row not in the file
    // Cells given as texts: empty for a row of a load, kKolumnyKsiegi for a row built from cells. A cell not
    // given, or null, shows what the row's display makes of its entry.
    QStringList komorki;
    bool pogrubiony = false;  // a search found the row: cell 0 in bold
    bool podswietlony = false;  // the first row a search found: cells 0 to 12 on light green
    bool pobrany = false;     // a pull appended it: its number cell (column 1) in bold red

    // What the load worked out for the row's display.
    WidokWierszaKsiegi widok = WidokWierszaKsiegi::Zapisany;
    bool pole13Zmienione = false;  // column 16 shows `pole13` instead of field 13
    bool adresSkrocony = false;    // the opening: the address cut to 19 characters
    bool bezAdresu = false;        // columns 41 to 44 empty: the layout without the address
    double przychod = 0, zakupy = 0, koszty = 0, pole13 = 0;

    // The text a cell shows.
    QString komorka(int kolumna) const;

private:
    mutable std::unique_ptr<WpisKsiegi> wpis_;
    std::shared_ptr<const ZrodloWierszyKsiegi> zrodlo_;
    std::uint32_t start_ = 0;
};

// The opening's row of an entry, its amounts added to `sumy` by the opening's rules.
WierszKsiegi WierszOtwarcia(WpisKsiegi wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy);
// The reload's row of an entry; the summary of a reload is PodsumujWpis's.
WierszKsiegi WierszPrzeladowania(WpisKsiegi wpis, const KontekstKsiegi& k);
// The same for a row of `wpis` (the row's entry, or as much of it as the fields of PolaWidokuWiersza hold).
void UstawWierszOtwarcia(WierszKsiegi& wiersz, const WpisKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy);
void UstawWierszPrzeladowania(WierszKsiegi& wiersz, const WpisKsiegi& wpis, const KontekstKsiegi& k);
// The reload's row with its entry's amounts added to `sumy` as PodsumujWpis adds them, each amount read once.
void UstawWierszPrzeladowania(WierszKsiegi& wiersz, const WpisKsiegi& wpis, const KontekstKsiegi& k,
                              PodsumowanieKsiegi& sumy);
// The same from the fields of the entry a pass over the month read (PolaWidokuWiersza at least).
void UstawWierszOtwarcia(WierszKsiegi& wiersz, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                         PodsumowanieKsiegi& sumy);
void UstawWierszPrzeladowania(WierszKsiegi& wiersz, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                              PodsumowanieKsiegi& sumy);
// What every row of one load of a period shows alike, worked out once for the load.
struct UkladWierszyKsiegi {
    explicit UkladWierszyKsiegi(const KontekstKsiegi& k);
    bool bezAdresu;      // columns 41 to 44 empty
    bool adresSkrocony;  // the opening cuts the address to 19 characters
};
// The opening's row for a load that works `uklad` out once.
void UstawWierszOtwarcia(WierszKsiegi& wiersz, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                         const UkladWierszyKsiegi& uklad, PodsumowanieKsiegi& sumy);
// The opening's row and summary with every amount taken as the number the readers give (each sum rounding it to
// grosze), the way amounts of any stored form go; the rows above take plain amounts as whole grosze off their
// digits and must come to the same.
void UstawWierszOtwarciaZLiczb(WierszKsiegi& wiersz, const WpisKsiegi& wpis, const KontekstKsiegi& k,
                               PodsumowanieKsiegi& sumy);
// The fields the summary and the row amounts of both loads are worked out from, ascending.
std::span<const int> PolaWidokuWiersza();
// The opening's summary rules for one entry.
void PodsumujWpis(const WpisKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy);
void PodsumujWpis(const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy);
// The entry of a row that exists only in the grid (the pulls): each field from its column.
WpisKsiegi WpisZKomorek(const QStringList& komorki);
// The same with the items its empty and "0" cells share given: those of the call above are one thread's, so a run
// of work on a thread of its own gives its own.
WpisKsiegi WpisZKomorek(const QStringList& komorki, const Item& pusty, const Item& zero);
// The sort key: the day, then the document number padded with zeros to 16 and cut there, the whole cut to 20.
QString KluczSortowania(const QString& dzien, const QString& nrDokumentu);

// The label texts of the summary, for the window. `txt43` is the text of box 43 now (the tax estimate takes
// it off), `proporcja` the year's proportion indicator.
struct EtykietyPodsumowania {
    QString lbRazemNettoPrzychod, lbRazemVatSprzedazy, LbRazemPrzychodBrutto, lbRazemZakupyNetto, LbVatZakupow,
        LbRazemZakupBrutto, lbRazemKosztyNetto, LbVatKosztow, lBRazemKosztyBrutto, LbRazemZakupyiKoszty,
        LbVatZakupowIkosztow, LbRazemBruttoZakupowiKosztow, lbRazemRoznica, LbZyskBrutto, lb50, LbMarza, lbStawka,
        lbPodPIT, lbKosztWspolny, lbPrzychodZwolniony, lbVatWspolny, LbKwotaZmniejszeniaVAT;
    QString txt43, txt44;  // the fixed-asset figures, which only the opening puts into their boxes
};
EtykietyPodsumowania Etykiety(const PodsumowanieKsiegi& s, const AppState& stan, const KontekstKsiegi& k,
                              const QString& txt43, const QString& proporcja);
// The tax rate of the estimate: StawkaPodatku3 for the flat-rate tax, otherwise StawkaPodatku1.
QString StawkaPodatkuKsiegi(const AppState& stan);
// The income-tax estimate as a number.
double SzacunekPodatku(const PodsumowanieKsiegi& s, const AppState& stan, const KontekstKsiegi& k, const QString& txt43);
// The pattern of the summary labels "##,###,###00.00": grouped thousands, at least two integer digits.
QString FormatPodsumowania(double wartosc);
// The month margin "##,##0.00%": revenue over purchases when purchases are above zero and revenue above them,
// otherwise "0".
QString FormatMarzyMiesiaca(double przychodNetto, double zakupNetto);
// The VAT reduction of shared costs "##,###00": (1 - the proportion text as a number) x the shared VAT.
QString FormatZmniejszeniaVat(const QString& proporcja, double vatWspolny);

// True when fields 1 to `liczbaPol` of the entry stand one after another from `od` (before `koniec`) with one
// comma between them, as one line of the bytes they were read from, and the fields past them are empty.
bool WpisWMiejscu(const WpisKsiegi& wpis, const char* od, const char* koniec, int liczbaPol);
// The same for the fields of an entry a pass over every field of the month read.
bool WpisWMiejscu(const PolaWpisuKsiegi& wpis, const char* od, const char* koniec, int liczbaPol);

// The month in the window: its rows, its summary, and whether its file read whole.
struct ModelKsiegi {
    std::vector<WierszKsiegi> wiersze;
    PodsumowanieKsiegi sumy;
    int rekordPrzerwania = 0;  // where reading the month file stopped; 0 when it read whole
    bool wczytany = false;     // the month file was read (it may be missing)
    int ZapamietanyWiersz = 0;
    // The bytes the rows were read from and where each of their entries starts, kept by a load that read the
    // month whole (empty otherwise).
    QByteArray zrodlo;
    std::vector<std::uint32_t> startyWpisow;

    // Appends a row of 45 cells that exists only in the grid (a pull).
    void dopiszKomorki(const QStringList& komorki);
    // The same with the entry its cells map to, made already.
    void dopiszKomorki(const QStringList& komorki, WpisKsiegi wpis);
    // The same with the cells moved into the row.
    void dopiszKomorki(QStringList&& komorki);
    void dopiszKomorki(QStringList&& komorki, WpisKsiegi wpis);
    // The summary again from every row's entry.
    void przeliczPodsumowanie(const KontekstKsiegi& k);
    // The top row after a reload: a remembered row under 9 becomes 1, one past the last row the last row.
    int gornyWiersz();
    // The entries of the month file in file order, taken from the rows, when `bajty` (the file as it stands now)
    // are the bytes the rows were read from and every entry of them stands in one row as it was read, one comma
    // between its items (WpisWMiejscu): a writer then needs no second split of the month. Nothing otherwise.
    std::optional<std::vector<const WpisKsiegi*>> wpisyZrodla(const QByteArray& bajty, int liczbaPol) const;
    // The same as the rows that stand for those entries, row p for entry p, where only the rows that split their
    // entry are looked at: a row that did not is vouched for by wpisWMiejscu as its entry is written.
    std::optional<std::vector<const WierszKsiegi*>> wierszeZrodla(const QByteArray& bajty, int liczbaPol) const;
    // The same without the comparison of the file's bytes with the load's, for a writer that compares them itself
    // (LinieWpisow) as its pass over the load's bytes reaches each entry.
    std::optional<std::vector<const WierszKsiegi*>> wierszeZrodla(int liczbaPol) const;
    // True when `wpis`, the entry of the row of the file's entry p, stands in the bytes the rows were read from
    // as it was read (WpisWMiejscu).
    bool wpisWMiejscu(const WpisKsiegi& wpis, std::size_t p, int liczbaPol) const;
    // Forgets the bytes of the load (the rows no longer stand for them).
    void porzucZrodlo();
};
