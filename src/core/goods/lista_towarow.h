#pragma once
// The goods list of a warehouse: the rows of the goods grid built from the records of a goods file, with
// the prices derived from the stored ones, the colour marks and the stock totals; the searches, the sorts
// and the filters of the list. Nothing here shows a window; the grid model shows these rows.
#include "core/common/bledy.h"
#include "core/common/iterator_indeksu.h"
#include "core/formats/wiersze_na_zadanie.h"
#include "core/records/remanent.h"
#include "core/records/towar.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

// Columns of the goods grid (0 to 21).
namespace KolumnaTowaru {
constexpr int NrKol = 0, Nazwa = 1, Ilosc = 2, BruttoZa = 3, Vat = 4, BruttoS = 5, Marza = 6, NettoZak = 7, JMiar = 8,
              DataZakup = 9, Grupa = 10, NettoSprz = 11, IlSprz = 12, PKWiU = 13, OsDaSp = 14, PozF = 15,
              NrFaktury = 16, Kod = 17, Uwagi = 18, ZapasMin = 19, Kontrahent = 20, SortowanieWg = 21;
constexpr int Liczba = 22;
}  // namespace KolumnaTowaru
// The VAT rate of a record is read by LiczbaNaPoczatku(core/formats/odczyt_pola.h, Przecinek::KonczyLiczbe): the number at the start of
// the text read with a decimal point; "zw", "np", "" and "0" give 0.

// Header texts of the 22 columns, with their blanks.
const QStringList& NaglowkiTowarow();
// Column widths in twips; 0 where the grid keeps its default.
int SzerokoscKolumnyTowaru(int kolumna);

// How a row was listed: the list's own load, the reload of the file switch, or a filter. They differ in
// the number column, in the cells shown as stored and in the form of the derived prices.
enum class RodzajWiersza : std::uint8_t { Wczytanie, Przelaczenie, Filtr };

// The cells of a row changed in the grid after the load, as (column, text) in the order first changed. Most rows
// never change: they keep one pointer here, not a list, so that a list of a hundred thousand goods stays small.
class ZmianyKomorek {
public:
    using Zmiana = std::pair<int, QString>;
    ZmianyKomorek() = default;
    ZmianyKomorek(const ZmianyKomorek& z) : d_(z.d_ ? std::make_unique<std::vector<Zmiana>>(*z.d_) : nullptr) {}
    ZmianyKomorek(ZmianyKomorek&&) noexcept = default;
    ZmianyKomorek& operator=(const ZmianyKomorek& z) {
        if (this != &z) d_ = z.d_ ? std::make_unique<std::vector<Zmiana>>(*z.d_) : nullptr;
        return *this;
    }
    ZmianyKomorek& operator=(ZmianyKomorek&&) noexcept = default;

    const Zmiana* begin() const { return d_ ? d_->data() : nullptr; }
    const Zmiana* end() const { return d_ ? d_->data() + d_->size() : nullptr; }
    Zmiana* begin() { return d_ ? d_->data() : nullptr; }
    Zmiana* end() { return d_ ? d_->data() + d_->size() : nullptr; }
    bool empty() const { return !d_ || d_->empty(); }
    std::size_t size() const { return d_ ? d_->size() : 0; }
    void emplace_back(int kolumna, const QString& tekst) {
        if (!d_) d_ = std::make_unique<std::vector<Zmiana>>();
        d_->emplace_back(kolumna, tekst);
    }

private:
    std::unique_ptr<std::vector<Zmiana>> d_;
};

struct WierszTowaru {
    Towar rekord;
    // Derived values (single precision in the list's load and switch, double in the filters).
    double stawka = 0, cenaBruttoSprzedazy = 0, cenaNettoSprzedazy = 0, cenaNettoZakupu = 0, cenaBruttoZakupu = 0,
           marza = 0, ilosc = 0;
    int pozycja = 0;          // 1-based position of the record in its file when it was read
    RodzajWiersza rodzaj = RodzajWiersza::Wczytanie;
    bool zakupPowyzejSprzedazy = false;  // columns 6 and 7 coloured
    bool zamowiony = false;              // remarks begin with "Zam": columns 1 to 17 coloured
    // Marks a search leaves on the row until the next search (bits of ZnakSzukania).
    std::uint8_t znakiSzukania = 0;
    // Cells changed in the grid after the load (the sale lowers column 2, a price change sets 5 and 6); the date
    // filter puts column 9 here when it adjusted the date.
    ZmianyKomorek zmienione;

    QString komorka(int kolumna) const;
    void zmien(int kolumna, const QString& tekst);
    // The text put into `kolumna` after the load, if any.
    const QString* zmieniona(int kolumna) const;
};

// The goods grids of the list and of the documents show the record's fields in the same columns: the name (1),
// the quantity (2), the rate (4), the sale's gross price (5), the purchase net price (7 and 21), the unit to the
// supplier (8 to 20, the gross purchase price in 11). The field's text as the file holds it, nothing for another
// column; a grid gives the columns it works out itself before it asks.
QString PoleWKolumnieTowaru(const Towar& t, int kolumna);

// What a list of many goods keeps of a listed row until the row is asked for: the derived values and marks
// its listing worked out, its position, and where its record and its name stand in the file's bytes.
struct SzkicWierszaTowaru {
    double stawka = 0, cenaBruttoSprzedazy = 0, cenaNettoSprzedazy = 0, cenaNettoZakupu = 0, cenaBruttoZakupu = 0,
           marza = 0, ilosc = 0;
    std::uint32_t start = 0;                      // where the record starts in the bytes
    std::uint32_t nazwaOd = 0, nazwaDlugosc = 0;  // the name's value bytes (Item::wartoscBajty)
    int pozycja = 0;
    RodzajWiersza rodzaj = RodzajWiersza::Wczytanie;
    bool zakupPowyzejSprzedazy = false, zamowiony = false;
};

// Where the rows of a goods list not yet made stand: the sketches of a listing, or the record starts of a load
// whose rows are worked out when made, over the bytes the reader holds.
struct ZrodloWierszyTowarow {
    using Wyliczenie = void (*)(WierszTowaru&);
    std::shared_ptr<const CzytnikPozycji> czytnik;
    std::vector<SzkicWierszaTowaru> szkice;  // the sketches; none where the rows stand on record starts
    std::vector<std::uint32_t> starty;
    RodzajWiersza rodzaj = RodzajWiersza::Wczytanie;
    Wyliczenie wylicz = nullptr;

    std::size_t liczba() const { return szkice.empty() ? starty.size() : szkice.size(); }
    void zrob(WierszTowaru& w, std::uint32_t miejsce, std::size_t wiersz) const;
};

// The rows of a goods list: the rows a listing of a file gives are kept as sketches over the file's bytes, each
// made (its record split) the first time it is asked for. Passed where a vector of rows is taken, it makes every
// row first and is that vector from then on.
class WierszeTowarow : public WierszeNaZadanie<WierszTowaru, ZrodloWierszyTowarow> {
public:
    using WierszeNaZadanie::WierszeNaZadanie;

    // The rows of the sketches, in their order, over the bytes the reader holds.
    static WierszeTowarow ZeSzkicow(std::shared_ptr<const CzytnikPozycji> czytnik, std::vector<SzkicWierszaTowaru> szkice);
    // A row of each record starting at `starty`, in file order, of the listing `rodzaj`: its position its place
    // in the file, its values worked out by `wylicz` when the row is made.
    using Wyliczenie = ZrodloWierszyTowarow::Wyliczenie;
    static WierszeTowarow ZeStartow(std::shared_ptr<const CzytnikPozycji> czytnik, std::vector<std::uint32_t> starty,
                                    RodzajWiersza rodzaj, Wyliczenie wylicz);
    // szkic(i), the sketch of row i while the row has not been made (its values without a split record), and
    // nazwaBajty(i), as every list of sketches has them.
};

// Marks of the searches: the name cell bold, the number cell bold on (255, 255, 128) for the first hit,
// the name cell of reserved goods in the order colours.
namespace ZnakSzukania {
constexpr std::uint8_t NazwaPogrubiona = 1, LicznikPogrubiony = 2, TloTrafienia = 4, NazwaZamowienia = 8;
}

// A failure while a list is built: the error and the step it came at, shown as the goods operations
// show theirs (BladTowarow).
struct BladListy {
    Blad blad;
    int krok = 0;
    QString nrRekordu;  // field 1 of the record being read
};

// The rows a filter lists over rows kept in memory, as their places among the kept rows: each row is made from
// its kept row when it is asked for, as the filter makes it (its record, its position, the filter's derived
// values), so that a filter of a hundred thousand goods costs one pass and a vector of places.
struct WidokWierszy {
    std::shared_ptr<const std::vector<WierszTowaru>> wiersze;  // the kept rows; null: no view
    std::vector<std::uint32_t> indeksy;                        // the place of each listed row, in list order

    std::size_t size() const { return indeksy.size(); }
    bool empty() const { return indeksy.empty(); }
    // Row i of the list, made as the filter makes its rows.
    WierszTowaru wiersz(std::size_t i) const;
    // Every row of the list, made so.
    std::vector<WierszTowaru> rozwin() const;
};

struct ListaTowarow {
    WierszeTowarow wiersze;
    // The rows of a group filter over rows kept in memory; `wiersze` is then empty.
    WidokWierszy widok;
    double sumaBrutto = 0;  // quantity x gross sale price
    double sumaNetto = 0;   // quantity x net purchase price
    bool urwany = false;    // the file ended inside a record
    std::optional<BladListy> blad;
    QByteArray bajty;       // the bytes the list was read from

    // The number of rows listed, whether held or in the view.
    std::size_t liczbaWierszy() const { return widok.wiersze ? widok.size() : wiersze.size(); }
};

// Progress of a load: called now and then with the number of records read so far.
using PostepWczytania = std::function<void(int)>;

// Reads the records of a goods file's bytes one after another straight into list rows: `wybierz` picks the
// records listed, `wylicz` works out a listed row's derived values and throws BladListy when it cannot
// (the list then ends before that row). A record cut short by the end of the file is not listed and ends
// the list, with the error of input past the end at `krokUrwania` unless that is 0.
// `pola` names the fields `wybierz` and `wylicz` read (bit k for field k + 1); the others are not read and stay
// empty in the record they are given, while the rows listed hold their records whole.
ListaTowarow ListujTowary(QByteArray bajty, RodzajWiersza rodzaj, const std::function<bool(const Towar&)>& wybierz,
                          const std::function<void(WierszTowaru&)>& wylicz, int krokUrwania,
                          const PostepWczytania& postep = {});
constexpr std::uint32_t kWszystkiePolaTowaru = (1u << 19) - 1;
ListaTowarow ListujTowary(QByteArray bajty, RodzajWiersza rodzaj, const std::function<bool(const Towar&)>& wybierz,
                          const std::function<void(WierszTowaru&)>& wylicz, int krokUrwania, std::uint32_t pola,
                          const PostepWczytania& postep = {});
// The bit of a field of Towar in `pola`, by its number (1 for Nr).
constexpr std::uint32_t PoleTowaru(int numer) { return 1u << (numer - 1); }
// The fields the listings work a row's prices and marks out of: the number, the name, the net purchase price, the
// rate, the quantity, the gross sale price and the remarks.
constexpr std::uint32_t kPolaCenTowaru = PoleTowaru(1) | PoleTowaru(2) | PoleTowaru(4) | PoleTowaru(5) | PoleTowaru(6) |
                                         PoleTowaru(7) | PoleTowaru(18);

// The same for a listing of every record whose `wylicz` never fails: one pass finds where the records start, and
// each row is made and worked out when it is asked for. No totals are summed (the lists it serves show none),
// and `postep` hears of the records at the end.
ListaTowarow ListujTowaryNaZadanie(QByteArray bajty, RodzajWiersza rodzaj, WierszeTowarow::Wyliczenie wylicz,
                                   int krokUrwania, const PostepWczytania& postep = {});
// The same of a goods file, read while it is scanned (it fails as CzytajPlik does).
ListaTowarow ListujTowaryNaZadanie(const Sciezka& plik, RodzajWiersza rodzaj, WierszeTowarow::Wyliczenie wylicz,
                                   int krokUrwania, const PostepWczytania& postep = {});

// The list's own load of a goods file's bytes (the window's opening). It reads the fields `pola` of each record
// (kWszystkiePolaTowaru: each whole), those its rows' values come from by default.
ListaTowarow WczytajListeTowarow(QByteArray bajty, const PostepWczytania& postep = {}, std::uint32_t pola = kPolaCenTowaru);
// The reload after a choice between the two goods files.
ListaTowarow WczytajPoPrzelaczeniu(QByteArray bajty);

// The totals shown under the grid: "CBs=" and "CNz=" followed by the sums.
QString TekstSumyBrutto(const ListaTowarow& lista);
QString TekstSumyNetto(const ListaTowarow& lista);

// ---- filters (each reads the goods file anew; the rows keep file order)

// "&Tylko Grupa": the records of the group the combo text names (all records when it begins with OGOLNA).
ListaTowarow FiltrujGrupe(QByteArray bajty, const QString& tekstGrupy);
// The same over the rows of a list read whole from those bytes (no cut record, no error), in file order: the
// rows in memory give the filter's rows without the file being read again. The list is a view over them.
ListaTowarow FiltrujGrupeWierszy(std::shared_ptr<const std::vector<WierszTowaru>> wczytane, const QString& tekstGrupy);
// "Tylko&Faktura" and "Tylko K&od": records whose invoice number or code contains the combo text.
ListaTowarow FiltrujFakture(QByteArray bajty, const QString& tekst);
ListaTowarow FiltrujKod(QByteArray bajty, const QString& tekst);
// "Tylko wg d&aty zakupu": records bought between the two dates, both included. `od` and `doDaty` are the
// date boxes' texts (already filled with their defaults); an unreadable box lists nothing.
ListaTowarow FiltrujDateZakupu(QByteArray bajty, const QString& od, const QString& doDaty);
// The date filter's defaults: an empty "do" box takes the working date, an empty "od" box "01-01-2000".
void UzupelnijDatyFiltru(QString& od, QString& doDaty, const QString& dataListy);
// The filters' totals: "CBs=" with "#######0.00" and "CNz=" with "#######,0.00".
QString TekstSumyBruttoFiltru(const ListaTowarow& lista);
QString TekstSumyNettoFiltru(const ListaTowarow& lista);
// True when the group combo's text lists every record ("OGOLNA", "Ogólna   00" ...).
bool GrupaOgolna(const QString& tekstGrupy);

// ---- searching and sorting (on the rows as listed; nothing is read or written)

// Rows (indexes) whose upper-cased cell of `kolumna` contains the upper-cased text.
std::vector<int> SzukajWKolumnie(const std::vector<WierszTowaru>& wiersze, int kolumna, const QString& tekst);

// The quick search typed into the grid since the last Esc.
struct SzybkieSzukanie {
    QString tekst;            // SzybkieSzukanie
    int licznikKlawiszy = 0;  // LicznikKlawiszy
    void wyczysc() { tekst.clear(); licznikKlawiszy = 0; }
    // A key other than Esc and Enter, by its virtual key code (letters as upper-case codes).
    void klawisz(int kod);
};
// Rows whose name begins (within its first `licznikKlawiszy` characters) with the typed text.
std::vector<int> SzukajSzybko(const std::vector<WierszTowaru>& wiersze, const SzybkieSzukanie& szukanie);

// Sorts the rows ascending by the name (column 1) or by the price key (column 21), as text with exact
// character comparison; rows keep their number column.
void SortujWiersze(std::vector<WierszTowaru>& wiersze, bool wgNazwy);
// The same by any key of a row: ascending, exact character comparison, rows of equal keys keep their order.
void SortujWgKlucza(std::vector<WierszTowaru>& wiersze, const std::function<QString(const WierszTowaru&)>& klucz);
// The order SortujWiersze gives the rows, as indexes into them (position i of the sorted list holds row
// kolejnosc[i]); the rows themselves stay where they are.
std::vector<std::uint32_t> KolejnoscWierszy(const std::vector<const WierszTowaru*>& wiersze, bool wgNazwy);
// The same for the rows of a list at the places `miejsca` (in that order), without making rows that are not made.
std::vector<std::uint32_t> KolejnoscWierszy(const WierszeTowarow& wiersze, const std::vector<std::uint32_t>& miejsca,
                                            bool wgNazwy);
// The rows put in an order of indexes where they stand.
void UstawKolejnoscWierszy(std::vector<WierszTowaru>& wiersze, const std::vector<std::uint32_t>& kolejnosc);

// ---- the group list of the combo box, from parametry\grupy.dta

struct OdczytListyGrup {
    QStringList grupy;                     // each name, followed by the code when the name is exactly 13 long
    bool urwany = false;                   // the file ended inside a line
    std::pair<QString, QString> ostatnia;  // the number and name of the last group read
};
OdczytListyGrup ListaGrup(QByteArray bajty);

// ---- the monthly stocktaking file

// The lines of the stocktaking file from the rows: supplier, name, net purchase price, quantity, purchase
// date and group, as the grid shows them.
std::vector<Remanent> LinieRemanentu(const std::vector<WierszTowaru>& wiersze);
