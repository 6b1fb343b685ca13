#pragma once
// The norm cards of a firm, normy\normy.dta: one card after another, each a header of 17 items, one item a
// line, and as many rows of 7 items, one row a line, as its item 17 says. A new card's rows are seven empty
// items, a saved card's rows seven quoted texts; readers take both alike.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_grup.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct NaglowekKartyNormy {
    Item NrWierszaWyrobu;      // 1 the product's row in the product grid when the card was made
    Item NazwaWyrobu;          // 2 the product name, the key the card is found by
    Item IloscSztukWyrobu;     // 3 planned pieces
    Item NormaCzasuSztuki;     // 4 time norm of a piece: a text when made, a bare number once saved
    Item DataZapisu;           // 5 the working date of the last save
    Item DataZalozenia;        // 6 the working date the card was made on
    Item Zapas7, Zapas8, Zapas9;  // 0
    Item Stawka;               // 10 empty when made, "23" once saved
    Item NormaWartosciSztuki;  // 11 value norm of a piece
    Item NormaWartosciWyrobu;  // 12 the same value as handed over
    Item Zapas13;              // 0
    Item Zapas14, Zapas15;     // ""
    Item Zapas16;              // empty
    Item IloscPozycji;         // 17 the rows that follow

    TORVAN_POLA(NrWierszaWyrobu, NazwaWyrobu, IloscSztukWyrobu, NormaCzasuSztuki, DataZapisu, DataZalozenia, Zapas7,
                Zapas8, Zapas9, Stawka, NormaWartosciSztuki, NormaWartosciWyrobu, Zapas13, Zapas14, Zapas15, Zapas16,
                IloscPozycji)
};

struct PozycjaKartyNormy {
    Item NazwaSurowca;  // 1 raw material or operation
    Item IloscOp;       // 2 quantity, or times the operation is done
    Item NormaCzasu;    // 3 time norm of a unit
    Item RazemCzas;     // 4 IloscOp x NormaCzasu as last shown
    Item NormaWart;     // 5 value norm of a unit
    Item Wartosc;       // 6 IloscOp x NormaWart as last shown
    Item Uwagi;         // 7 remarks

    TORVAN_POLA(NazwaSurowca, IloscOp, NormaCzasu, RazemCzas, NormaWart, Wartosc, Uwagi)
};

struct KartaNormy {
    NaglowekKartyNormy naglowek;
    std::vector<PozycjaKartyNormy> pozycje;
    qsizetype od = 0, do_ = 0;  // the card's bytes in the file it was read from, separators included
};

// A count of the records that follow, as a card's item 17 holds it (bare or quoted): a whole number of 0 or
// more; -1 for anything else. The same of the item's value bytes.
qsizetype LiczbaRekordowPola(const Item& pole);
qsizetype LiczbaRekordowPola(QByteArrayView wartosc);

// The cards of a file in order, up to the first one that does not read whole: a header or a row cut short,
// or a row count that is no whole number of 0 or more.
struct OdczytKartNormy {
    std::vector<KartaNormy> karty;
    int kartaPrzerwania = 0;  // the number of the card where reading stopped; 0 when the file read whole
    bool caly() const { return kartaPrzerwania == 0; }
};
OdczytKartNormy CzytajKartyNormy(QByteArray bajty);

// Walks the cards of a file calling `karta` for each, as CzytajKartyNormy reads them, keeping none: the
// readers that collect a few rows of a large file.
int PrzejdzKartyNormy(QByteArray bajty, const std::function<void(const KartaNormy&)>& karta);

// The cards of a norm file read one after another as PrzejdzKartyNormy reads them, keeping only what the settlement
// of one raw material takes of each: the product's name, its planned pieces and the quantity (IloscOp) of the last
// row of that raw material (none when no row is), as views of the reader's bytes. The cards are read in the window
// pass of PrzegladGrup, a card it leaves item by item.
struct KartaNormyRozliczenia {
    WidokPozycji nazwaWyrobu, iloscSztuk;
    std::optional<WidokPozycji> ilosc;
};
class KartyRozliczenia {
public:
    explicit KartyRozliczenia(const QString& surowiec);
    // The card from the reader's place on (not at the end of its bytes); nothing when it does not read whole. The
    // views live while the reader's bytes do.
    std::optional<KartaNormyRozliczenia> nastepna(CzytnikPozycji& czytnik);

private:
    bool pasuje(const WidokPozycji& nazwa) const;

    QString surowiec_;
    QByteArray bajty_;  // the raw material's name as the file stores it
    bool bajtami_;      // compared by those bytes; a name the code page cannot hold is compared as a text
    PrzegladGrup przeglad_;
};
// Whether the line of a norm file's bytes that starts at `p` may start a card, as a pass in runs guesses it: a line
// of one item after a line of a card's row.
bool PoczatekKartyNormy(QByteArrayView bajty, qsizetype p);

// The card's name compared as the cards are found: both upper-cased.
bool KartaWyrobu(const KartaNormy& karta, const QString& nazwaWyrobu);
// ZnajdzKartyWyrobu: the positions (from 0) of every card of the product, in file order.
std::vector<int> ZnajdzKartyWyrobu(const std::vector<KartaNormy>& karty, const QString& nazwaWyrobu);

Sciezka SciezkaNorm(const QString& katalogFirmy);  // normy\normy.dta
inline const QString kNazwaTymczasowaNorm = QStringLiteral("normyT.dta");

// A card and its rows as they are written: the header one item a line, each row on a line.
void ZapiszKarteNormy(QByteArray& wyjscie, const NaglowekKartyNormy& naglowek,
                      const std::vector<PozycjaKartyNormy>& pozycje);
