#pragma once
// The month journal of the financial ledger as its window shows it: per grid row the entry as read, its place
// in the journal file, the 40 cells shown; and the month summary as numbers.
//
// One fill builds the rows and the summary, at the opening and after every rewrite of the month, so the kinds,
// the sort keys and the totals never change while no entry does. Cells are only a view: column 16 shows the
// car figure of a car cost, never stored; every writer writes the rows' entries. A row a pull appends has no
// entry in the file; its entry is mapped from its cells by the column of each field.
//
// Rate columns: fields 18 and 24 hold nets at rate D, which carry no VAT; fields 19 and 25 nets at rate C,
// taxed at UlamekVatC; 20 and 26 rate B, 21 and 27 the former 22 %, 22 and 28 rate A, 23 and 29 exempt.
#include "core/common/zaokraglenia.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/okres_miesiaca.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct AppState;

inline constexpr int kKolumnyDziennikaFK = 40;

namespace KolumnaDziennikaFK {
constexpr int NrKo = 0, NrFaktury = 1, Dzien = 2, RT = 3, PrzychodR = 7, ZakupyR = 8, KosztyR = 9, WydPozos = 16,
              Opis = 38, Kolejka = 39;
}
// The grid column of field n (1 to 44) of a journal entry; -1 for the fields not shown (1, 16, 37 to 44).
int KolumnaPolaFK(int pole);

// What the fill needs of the shared state and the window's period.
struct KontekstDziennikaFK {
    double A = 0.23, B = 0.08, C = 0.05, D = 0;  // the VAT fractions of slots A to D
    QString rok;                                 // "yyyy" of the window's period: the car rule's year
    QString proporcja;                           // the VAT proportion text of the year file
};
KontekstDziennikaFK KontekstDziennikaFKStanu(const AppState& stan, const QString& rok, const QString& proporcja);

// The month summary, every amount but the shared VAT in whole grosze.
struct PodsumowanieDziennikaFK {
    SumaKwot przychodNetto, zakupNetto, kosztNetto;
    SumaKwot vatSprzedazy, vatZakupu, vatKosztow;
    std::int64_t polowkiVatSamochodu = 0;  // grosze of the rounded car VAT terms, of which half counts
    SumaKwot przychodZwolniony, kosztWspolny;
    double vatWspolny = 0;  // unrounded, as the products come

    double VatKosztow() const { return vatKosztow.wartosc() + static_cast<double>(polowkiVatSamochodu) / 200.0; }
    double VatZakupuIKosztow() const { return vatZakupu.wartosc() + VatKosztow(); }
    double RoznicaVat() const { return vatSprzedazy.wartosc() - VatZakupuIKosztow(); }
};

// The cells a row holds of its own (a row added or pulled in the grid, the running number of a pulled row).
// A row read from the journal holds none: its 40 cells are made when shown, so a month of 50 000 rows keeps
// no texts of its own until they are asked for.
class KomorkiWierszaFK {
public:
    KomorkiWierszaFK() = default;
    KomorkiWierszaFK(const KomorkiWierszaFK& inne)
        : c_(inne.c_ ? std::make_unique<std::array<QString, kKolumnyDziennikaFK>>(*inne.c_) : nullptr) {}
    KomorkiWierszaFK(KomorkiWierszaFK&&) noexcept = default;
    KomorkiWierszaFK& operator=(const KomorkiWierszaFK& inne) {
        if (this != &inne) *this = KomorkiWierszaFK(inne);
        return *this;
    }
    KomorkiWierszaFK& operator=(KomorkiWierszaFK&&) noexcept = default;

    QString& operator[](std::size_t kolumna) {
        if (!c_) c_ = std::make_unique<std::array<QString, kKolumnyDziennikaFK>>();
        return (*c_)[kolumna];
    }
    // The row's own cell, or null when the row holds none for the column.
    const QString* wlasna(std::size_t kolumna) const {
        return c_ && !(*c_)[kolumna].isNull() ? &(*c_)[kolumna] : nullptr;
    }

private:
    std::unique_ptr<std::array<QString, kKolumnyDziennikaFK>> c_;
};

// The entry of a row: one made in memory, or one of the journal's bytes as the fill read them, split from where
// it starts the first time it is asked for whole (and then kept), so that a fill keeps no items of its own for
// the rows no one looks at. It reads as the WpisKsiegi it stands for.
class WpisWierszaFK {
public:
    WpisWierszaFK() = default;
    WpisWierszaFK(WpisKsiegi wpis);  // NOLINT: stands in for the entry
    // The entry of `liczbaPol` items that starts at `start` of the bytes of `bajty`.
    WpisWierszaFK(std::shared_ptr<const CzytnikPozycji> bajty, std::uint32_t start, int liczbaPol)
        : bajty_(std::move(bajty)), start_(start), liczbaPol_(static_cast<std::uint8_t>(liczbaPol)) {}
    WpisWierszaFK(const WpisWierszaFK& inny);
    WpisWierszaFK(WpisWierszaFK&&) noexcept = default;
    WpisWierszaFK& operator=(const WpisWierszaFK& inny);
    WpisWierszaFK& operator=(WpisWierszaFK&&) noexcept = default;
    ~WpisWierszaFK();

    const WpisKsiegi& wpis() const;
    operator const WpisKsiegi&() const { return wpis(); }  // NOLINT: reads as the entry
    const Item& pole(int n) const { return wpis().pole(n); }
    // Field n (1 to 44) as pole(n) gives it, read off the bytes without splitting the entry.
    Item pozycja(int n) const;
    // The bytes the entry was read from and where it starts in them, while it stands as read; null for an
    // entry made in memory.
    const CzytnikPozycji* bajty() const { return bajty_.get(); }
    std::uint32_t start() const { return start_; }

private:
    std::shared_ptr<const CzytnikPozycji> bajty_;
    std::uint32_t start_ = 0;
    std::uint8_t liczbaPol_ = 0;
    mutable std::unique_ptr<WpisKsiegi> wpis_;
};

struct WierszDziennikaFK {
    WpisWierszaFK wpis;      // the entry as read, or mapped from the cells of a pulled row
    int pozycjaWPliku = -1;  // 0 the first entry of the journal file; -1 a row not in the file
    // Cells set on the row; a column without one shows what the entry gives (see komorka).
    KomorkiWierszaFK komorki;
    bool pobrany = false;  // appended by a pull: its number cell is marked until the next fill

    // What the fill worked out for an entry read from the file, from which its cells are made when shown.
    struct Wyliczenie {
        double przychod = 0, zakupy = 0, koszty = 0;  // columns 7, 8 and 9
        double wydatkiSamochodu = 0;                  // column 16 under the car rule
        std::uint64_t zKropka = 0;                    // bit n: field n holds a decimal point
        int numer = 0;                                // column 0
        std::uint8_t rodzaj = 0;                      // column 3: an index of the kinds
        bool samochod = false;
        bool jest = false;
    } wyliczenie;

    // The text a cell shows.
    QString komorka(int kolumna) const;
    // The entry kind of column 3 that the fill worked out; empty before it.
    QStringView rodzaj() const;
};

// The row of an entry, its amounts added to `sumy`. `numer` is the running number of column 0.
WierszDziennikaFK WierszDziennikaFKWpisu(WpisKsiegi wpis, int numer, const KontekstDziennikaFK& k,
                                         PodsumowanieDziennikaFK& sumy);
// The entry's amounts added to `sumy` as WierszDziennikaFKWpisu adds them, without a row.
void PodsumujWpisFK(const WpisKsiegi& wpis, const KontekstDziennikaFK& k, PodsumowanieDziennikaFK& sumy);
// The entry kind: "Pr", "Pp", "PP", "Zp", "Kt", "ZK" or empty.
QString RodzajWpisuFK(const WpisKsiegi& wpis);
// The sort key: the first 20 characters of the day, the kind, the document number padded with zeros to 16.
QString KluczKolejki(const QString& dzien, const QString& rodzaj, const QString& nrDokumentu);
// The entry of a row that exists only in the grid: each field from its column, fields 16 and 37 to 44 empty.
WpisKsiegi WpisFKZKomorek(const QStringList& komorki);

// The label texts of the summary, for the window.
struct EtykietyDziennikaFK {
    QString lbRazemNettoPrzychod, lbRazemVatSprzedazy, LbRazemPrzychodBrutto, lbRazemZakupyNetto, LbVatZakupow,
        LbRazemZakupBrutto, lbRazemKosztyNetto, LbVatKosztow, lBRazemKosztyBrutto, LbRazemZakupyiKoszty,
        LbVatZakupowIkosztow, LbRazemBruttoZakupowiKosztow, LbZyskBrutto, lbRazemRoznica, LbMarza,
        lbPrzychodZwolniony, lbKosztWspolny, lbVatWspolny, LbKwotaZmniejszeniaVAT;
    bool operator==(const EtykietyDziennikaFK&) const = default;
};
EtykietyDziennikaFK EtykietyDziennikaFKSum(const PodsumowanieDziennikaFK& s, const QString& proporcja);

// The month in the window: its rows, its summary, and whether its journal read whole.
struct ModelDziennikaFK {
    std::vector<WierszDziennikaFK> wiersze;
    PodsumowanieDziennikaFK sumy;
    int rekordPrzerwania = 0;  // where reading the journal stopped; 0 when it read whole
    bool wczytany = false;     // the journal file was there and read
    int WybranyWiersz = 0;     // the clicked row, 1 for the first entry; 0 none
    // The journal bytes of the last fill that read whole, which the entries of its rows stand in, with the
    // number of those entries (the first rows) and where the last ends; none otherwise.
    std::shared_ptr<const CzytnikPozycji> zrodlo;
    int wpisowZrodla = 0;
    qsizetype koniecZrodla = 0;

    // Writers of the month refuse while the journal did not read whole.
    bool moznaZapisac() const { return wczytany && rekordPrzerwania == 0; }
    // Appends a row of 40 cells that exists only in the grid (a pull), with its entry WpisFKZKomorek(komorki) when
    // the pull made it already.
    void dopiszKomorki(const QStringList& komorki);
    void dopiszKomorki(const QStringList& komorki, WpisKsiegi wpis);
    // The same with the cells moved into the row.
    void dopiszKomorki(QStringList&& komorki);
    void dopiszKomorki(QStringList&& komorki, WpisKsiegi wpis);
};

// The one fill of the journal, for the opening and every reload: the rows and the summary anew from the bytes
// of the journal file, `liczbaPol` items an entry. A journal that does not read whole keeps the rows before
// the record where reading stopped and names that record.
void WypelnijDziennikFK(ModelDziennikaFK& model, QByteArray dane, int liczbaPol, const KontekstDziennikaFK& k);
// The reload of the window's month: the journal file read and filled as above. False when the file (or its
// folder) is missing: the model is then empty.
bool WczytajDziennikFK(ModelDziennikaFK& model, const PlikiKsiegiMiesiecznej& dziennik, const KontekstDziennikaFK& k);

// Every writer of the month works on the window's period. The refusal when the period boxes (parsed: month 1
// to 12, a four-digit year) or the working date "dd-mm-yyyy" show another month, naming both months; empty
// when they agree. Nothing may be read or written after a refusal.
QString OdmowaZapisuFK(const OkresMiesiaca& okres, const QString& txtMM, const QString& txtRRRR, const QString& dataListy);
