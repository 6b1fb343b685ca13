#pragma once
// The item codec of the data files.
//
// A data file is a run of items: a text in double quotes, a bare number with a decimal point, or nothing
// at all (an empty item). Items are separated by commas, and a line end counts as a comma, so one reader
// serves both shapes of file: one record per line and one item per line.
//
// An item read from a file keeps the exact bytes it was read from; written back unedited it reproduces
// them byte for byte. An item built in memory is written in its canonical form.
#include "core/common/iterator_indeksu.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

namespace detail {
struct PomijanieOknami;
struct NowyWidok;
// The bytes items point into: a whole file as read, or the canonical form of one item built in memory.
// Counted without atomics: the items of one buffer are made, copied and let go by one thread at a time (what the
// runs of work shared among threads may do with them is said in core/common/rownolegle.h). The count is kept in
// four parts, an item counted in the part of the last two bits of its place (which its copies share), so that the
// items of a record let go one after another without each waiting for the count the one before wrote; the bytes
// go when every part is down to zero.
struct BuforPozycji {
    QByteArray dane;
    mutable std::int64_t licznik[4] = {};  // a file of 4 GiB may hold more items than an int counts
    bool zPliku = false;
    static int czesc(std::uint32_t od) { return static_cast<int>(od & 3); }
    bool nieliczony() const { return (licznik[0] | licznik[1] | licznik[2] | licznik[3]) == 0; }
};

// A window of 64 bytes of a file being read: where it starts (far below 0 when there is none) and which of its
// bytes are blanks, quotes, commas, what ends a quoted text (a quote or a line end), what ends an item (a
// comma or a line end) and which CRs have an LF after them, a bit a byte.
struct OknoCzytnika {
    static constexpr qsizetype Brak = -(qsizetype{1} << 62);
    qsizetype start = Brak;
    std::uint64_t odstepy = 0, cudzyslowy = 0, przecinki = 0, zamkniecia = 0, separatory = 0, crlf = 0;
};
}  // namespace detail

class WidokPozycji;

// An item is a view of the bytes it is written as; its form and value are read off those bytes, so
// that a file of a hundred thousand records costs little more memory than its own size.
class Item {
public:
    enum class Forma : std::uint8_t { Pusty, Tekst, Liczba };

    Item() = default;  // an empty item: nothing between the commas
    Item(const Item& inny) : bufor_(inny.bufor_), od_(inny.od_), dl_(inny.dl_) {
        if (bufor_) ++bufor_->licznik[detail::BuforPozycji::czesc(od_)];
    }
    Item(Item&& inny) noexcept : bufor_(inny.bufor_), od_(inny.od_), dl_(inny.dl_) { inny.bufor_ = nullptr; }
    Item& operator=(const Item& inny) {
        if (inny.bufor_) ++inny.bufor_->licznik[detail::BuforPozycji::czesc(inny.od_)];
        zwolnij();
        bufor_ = inny.bufor_;
        od_ = inny.od_;
        dl_ = inny.dl_;
        return *this;
    }
    Item& operator=(Item&& inny) noexcept {
        if (this != &inny) {
            zwolnij();
            bufor_ = inny.bufor_;
            inny.bufor_ = nullptr;
            od_ = inny.od_;
            dl_ = inny.dl_;
        }
        return *this;
    }
    ~Item() { zwolnij(); }

    // A text item. A double quote becomes two apostrophes and a line break a blank, so that no typed
    // text can end its item or split its record.
    static Item Tekst(const QString& tekst);
    // The text items of `liczba` texts at once, each as Tekst(*teksty[k]) makes it, put into the fields `pola[k]`:
    // their bytes are written one after another into one buffer that the items keep together, so that the fields
    // of a record made from texts cost one buffer rather than one each.
    static void Teksty(Item* const* pola, const QString* const* teksty, int liczba);
    // A bare number in invariant notation ("12.5", "-3", "0.07").
    static Item Liczba(double wartosc);
    static Item Liczba(long long wartosc);
    static Item Liczba(int wartosc) { return Liczba(static_cast<long long>(wartosc)); }
    // A bare number given as its text; a decimal comma is written as a point.
    static Item LiczbaZTekstu(const QString& tekst);
    // A bare single-precision number in the digits TekstLiczbyPojedynczej shows, with a decimal point ("0.1",
    // "1234568", "1.234568E+07").
    static Item LiczbaPojedyncza(float wartosc);

    Forma forma() const;
    bool jestTekstem() const { return forma() == Forma::Tekst; }
    bool jestLiczba() const { return forma() == Forma::Liczba; }
    bool jestPusty() const { return forma() == Forma::Pusty; }
    // True when the value is empty: an empty item or the empty text "".
    bool pusty() const { return wartoscBajty().isEmpty(); }

    // The value as the system's readers take it: the text without its quotes, or the number as written.
    QString tekst() const;
    operator QString() const { return tekst(); }  // NOLINT: items read as texts everywhere

    // True when the item was read from a file and has not been replaced since.
    bool zPliku() const { return bufor_ && bufor_->zPliku; }

    // The value's bytes as stored (Windows-1250): inside the quotes of a text, the trimmed bytes of a
    // number. Searches and number readers over large files work on these without building a text.
    QByteArrayView wartoscBajty() const;
    // The bytes the item is written as (without any separator).
    QByteArrayView surowe() const;
    // The item as a view of its bytes, valid while this item (or another of the same bytes) lives.
    WidokPozycji widok() const;
    // The items a reader of the bytes this item was read from gives after it (as nastepnySam() gives them): `pomin`
    // of them stepped over, then `ile` into `widoki`, views valid while this item lives. Empty views for an item
    // built in memory, and past the end of the bytes.
    void widokiZa(int pomin, WidokPozycji* widoki, int ile) const;
    // Appends the item to a line being written (without any separator).
    void dopisz(QByteArray& wyjscie) const { wyjscie.append(surowe()); }

    bool operator==(const Item& inny) const { return forma() == inny.forma() && tekst() == inny.tekst(); }

private:
    friend class CzytnikPozycji;
    friend class WidokPozycji;
    static Item ZBajtow(Forma forma, QByteArray tresc);
    // An item of the bytes it is written as (a text with its quotes).
    static Item ZSurowych(QByteArray surowe);
    void zwolnij() {
        if (bufor_ && --bufor_->licznik[detail::BuforPozycji::czesc(od_)] == 0 && bufor_->nieliczony()) delete bufor_;
        bufor_ = nullptr;
    }

    const detail::BuforPozycji* bufor_ = nullptr;
    std::uint32_t od_ = 0, dl_ = 0;  // the item as it stands between its separators
};

// An item as it stands in the bytes it was read from, with no count of its own: a pass over a large file hands
// its items on as these, and a row keeps item() of those it needs. Valid while the bytes live (while their
// reader or an Item of them does). Item reads its form and value through it.
class WidokPozycji {
public:
    WidokPozycji() = default;  // no item: as the empty Item()

    Item::Forma forma() const {
        const QByteArrayView s = surowe();
        qsizetype p = 0;
        while (p < s.size() && Odstep(s[p])) ++p;
        if (p == s.size()) return Item::Forma::Pusty;
        return s[p] == '"' ? Item::Forma::Tekst : Item::Forma::Liczba;
    }
    bool pusty() const { return wartoscBajty().isEmpty(); }
    QByteArrayView surowe() const {
        return bufor_ ? QByteArrayView(bufor_->dane.constData() + od_, dl_) : QByteArrayView();
    }
    // As Item::wartoscBajty().
    QByteArrayView wartoscBajty() const {
        const QByteArrayView s = surowe();
        qsizetype p = 0;
        while (p < s.size() && Odstep(s[p])) ++p;
        if (p < s.size() && s[p] == '"') {
            // A quoted text runs to its closing quote; anything after it up to the separator is ignored.
            const QByteArrayView t = s.sliced(p + 1);
            const void* zamkniecie = std::memchr(t.data(), '"', static_cast<std::size_t>(t.size()));
            return zamkniecie ? t.first(static_cast<const char*>(zamkniecie) - t.data()) : t;
        }
        qsizetype e = s.size();
        while (e > p && Odstep(s[e - 1])) --e;
        return s.sliced(p, e - p);
    }
    QString tekst() const;
    // Sets each field `pola[k]` to widoki[k].item(), the bytes counted once for them all (the views of one
    // reader's bytes).
    static void Przypisz(Item* const* pola, const WidokPozycji* widoki, int liczba);
    // A counted item of the same bytes, as the reader's nastepny() would have given it.
    Item item() const {
        Item i;
        if (bufor_) {
            ++bufor_->licznik[detail::BuforPozycji::czesc(od_)];
            i.bufor_ = bufor_;
            i.od_ = od_;
            i.dl_ = dl_;
        }
        return i;
    }

private:
    friend class Item;
    friend struct detail::NowyWidok;
    WidokPozycji(const detail::BuforPozycji* bufor, std::uint32_t od, std::uint32_t dl) : bufor_(bufor), od_(od), dl_(dl) {}
    static bool Odstep(char c) { return c == ' ' || c == '\t'; }

    const detail::BuforPozycji* bufor_ = nullptr;
    std::uint32_t od_ = 0, dl_ = 0;
};

inline void WidokPozycji::Przypisz(Item* const* pola, const WidokPozycji* widoki, int liczba) {
    // Counted first, so that no field let go below takes the bytes' count to zero.
    std::int64_t wskazuja[4] = {};
    const detail::BuforPozycji* bufor = nullptr;
    for (int k = 0; k < liczba; ++k)
        if (widoki[k].bufor_) {
            bufor = widoki[k].bufor_;
            ++wskazuja[detail::BuforPozycji::czesc(widoki[k].od_)];
        }
    if (bufor)
        for (int c = 0; c < 4; ++c) bufor->licznik[c] += wskazuja[c];
    for (int k = 0; k < liczba; ++k) {
        Item& pole = *pola[k];
        pole.zwolnij();
        pole.bufor_ = widoki[k].bufor_;
        pole.od_ = widoki[k].od_;
        pole.dl_ = widoki[k].dl_;
    }
}

inline WidokPozycji Item::widok() const { return WidokPozycji(bufor_, od_, dl_); }
inline QByteArrayView Item::surowe() const { return widok().surowe(); }
inline Item::Forma Item::forma() const { return widok().forma(); }
inline QByteArrayView Item::wartoscBajty() const { return widok().wartoscBajty(); }

// How the reader looks for the ends of items: 64 bytes at a time with AVX-512 (with BMI2), AVX2 or SSE2 (the
// widest the processor has, chosen at the start), or one byte after another. All give the same items; tests
// set each in turn.
enum class Skanowanie { Avx2, Sse2, PoBajcie, Avx512 };
// Sets the way (a wider one than the processor has gives the widest it has) and gives the one before.
Skanowanie UstawSkanowanie(Skanowanie s);
// The way the reader scans now.
Skanowanie SkanowanieCzytnika();

// Error 62, input past the end of the file.
[[noreturn]] void BladKoncaPliku();

// A batch of records of the pass PrzejdzWybranePola, as CzytnikPozycji::czytajWybrane fills it: where each record
// starts and its chosen items, `ile` a record.
struct PartiaWybranychPol {
    static constexpr int Rekordow = 128;

    PartiaWybranychPol(std::span<const int> pozycje, int wszystkich)
        : ile(static_cast<int>(pozycje.size())), wszystkich(wszystkich),
          miejsce(static_cast<std::size_t>(std::max(wszystkich, 0)), -1),
          pierwszyPrzystanek(static_cast<std::size_t>(std::max(wszystkich, 0))),
          pola(PustePola(static_cast<std::size_t>(Rekordow) * pozycje.size())) {
        if (wszystkich < 1) throw std::out_of_range("record items");
        int poprzednia = 0;
        for (std::size_t k = 0; k < pozycje.size(); ++k) {
            if (pozycje[k] <= poprzednia || pozycje[k] > wszystkich) throw std::out_of_range("record field");
            poprzednia = pozycje[k];
            miejsce[static_cast<std::size_t>(pozycje[k] - 1)] = static_cast<int>(k);
        }
        for (int j = 0; j < wszystkich; ++j) {
            pierwszyPrzystanek[static_cast<std::size_t>(j)] = static_cast<int>(przystanki.size());
            if (miejsce[static_cast<std::size_t>(j)] >= 0 || j == wszystkich - 1)
                przystanki.push_back({j, miejsce[static_cast<std::size_t>(j)]});
        }
    }

    PartiaWybranychPol(const PartiaWybranychPol&) = default;
    PartiaWybranychPol(PartiaWybranychPol&&) = default;
    ~PartiaWybranychPol() { OddajPola(std::move(pola)); }

    // An item of a record the pass must stop at: a chosen one or the last of the record.
    struct Przystanek {
        int pozycja;  // its place in the record, from 0
        int miejsce;  // its place among the chosen ones, -1 for a last item not chosen
    };

    const int ile;         // chosen items of a record
    const int wszystkich;  // items of a record
    // For each item of a record (from 0): its place among the chosen ones, -1 for one that is not chosen; and the
    // first of the stops (`przystanki`, in order) at it or after it.
    std::vector<int> miejsce, pierwszyPrzystanek;
    std::vector<Przystanek> przystanki;
    // True (the rule of CzytajRekordy) when a record whose last item is cut short (CzytnikPozycji::ostatniaUrwana)
    // is cut; false (the rule of CzytajZbior) when only a record the bytes end before its last item is.
    bool urwanaOstatniaTnie = true;
    std::vector<WidokPozycji> pola;  // the chosen items of record r from pola[r * ile]
    qsizetype starty[Rekordow];
    bool urwanaOstatnia[Rekordow];  // the last item of the record was cut short
    int rekordow = 0;      // records in the batch
    qsizetype dalej = 0;   // where the reader stands after them
    bool urwany = false;   // the last of them is cut short by the end of the bytes; no batch follows
    bool koniec = false;   // no batch follows

private:
    // `n` empty views, in the room of a batch this thread let go before where it kept one: a pass over many small
    // files (the days of a year) makes a batch for each, whose room would otherwise be taken from the heap and
    // given back every time.
    static std::vector<WidokPozycji> PustePola(std::size_t n);
    static void OddajPola(std::vector<WidokPozycji>&& pola) noexcept;
};

// Reads items one after another from the bytes of a data file.
class CzytnikPozycji {
public:
    explicit CzytnikPozycji(QByteArray dane);

    // True when nothing but blanks, line ends and an end-of-file mark is left: no record follows.
    bool koniec() const;
    // True when no item is left at all. An empty line before the end still holds an empty item, and so
    // does the end of the file right after a comma.
    bool wyczerpany() const { return poz_ >= n_ && !poPrzecinku_; }
    // The next item; past the end it gives an empty item.
    Item nastepny();
    // Steps over the next item as nastepny() reads it, without making it (a count of the records).
    void pomin() { przejdz(); }
    // True when the item nastepny() gave last may be cut short: the file ended right after it, without the
    // comma or line end that every writer puts after an item, or its text has no closing quote.
    bool ostatniaUrwana() const { return ostatniaUrwana_; }
    // Reads up to `liczba` items into the fields `pola` as nastepny() would one by one while the reader is not
    // wyczerpany(), and empties the fields past that; gives the number of items read.
    int czytajPola(Item* const* pola, int liczba);
    // Steps over up to `liczba` items as czytajPola() reads them, without making them, and gives the number
    // stepped over; ostatniaUrwana() then tells of the last one. Where the items are plain (every text opens
    // at the start of its item and holds no line end) it counts a window of 64 bytes at a time.
    int pominPola(int liczba);
    // Steps over records of `pol` items as the loop `while (!koniec()) if (pominPola(pol) < pol) break;` does,
    // appending where each whole record starts to `starty`; gives the number of the record where the bytes
    // ended before its last item, 0 when they end after a whole record.
    // `doczytaj`, when given, brings the bytes in while they are scanned (see Doczytanie).
    using Doczytanie = std::function<qsizetype(bool wszystkie)>;
    int indeksRekordow(int pol, std::vector<std::uint32_t>& starty, const Doczytanie& doczytaj = {});
    // The next item as nastepny() gives it, found by a search of its own bytes: for a reader that takes a few
    // items here and there, where the masks of a window would cost more.
    Item nastepnySam();
    // The item that starts at `pozycja` (a start found by this reader), as nastepny() reads it from there.
    Item pozycjaOd(qsizetype pozycja) const;
    // The items a reader from `pozycja` (a start found by this one) would give by nastepnySam() after the first
    // `pomin`, `ile` of them into `widoki`, without a copy of the reader; gives where the item after them starts.
    qsizetype widokiOd(qsizetype pozycja, int pomin, WidokPozycji* widoki, int ile) const;
    // A reader of the same bytes that goes on from `pozycja`, the start of an item found by this one.
    CzytnikPozycji odPozycji(qsizetype pozycja) const;
    // The next records from the reader's place on into `partia`, a batch of the pass PrzejdzWybranePola
    // (przeglad_rekordow.h); false when no record is left.
    bool czytajWybrane(PartiaWybranychPol& partia);
    // Every item left, in order.
    std::vector<Item> wszystkie();
    // Where the next item begins in the bytes: a writer that changes a few records of a large file copies
    // the bytes between them as they are.
    qsizetype pozycja() const { return poz_; }
    // The bytes read.
    QByteArrayView bajty() const { return {d_, n_}; }
    // The same bytes as the array that holds them (shared, not copied): a content made of pieces of them keeps
    // them with it.
    QByteArray tablica() const;

private:
    // Steps over the next item and gives where it starts; -1 when nothing is left.
    qsizetype przejdz();
    // przejdz() for an item that ends, with its separator, inside the window of 64 bytes the reader has
    // looked at last; false, with nothing done, for any other.
    bool przejdzWOknie();
    void otworzOkno(qsizetype od);
    // Steps over up to `najwiecej` items a window of 64 bytes at a time, as many as the plain rule counts from
    // the reader's place on; 0 when it counts none.
    int pominOknami(int najwiecej);
    bool oknami(detail::PomijanieOknami& s);
    qsizetype przejdzPoBajcie();

    Item dane_;  // holds the file's bytes for every item read from them
    const char* d_ = nullptr;
    qsizetype n_ = 0;
    qsizetype poz_ = 0;
    bool poPrzecinku_ = false;  // the last item read ended with a comma
    bool ostatniaUrwana_ = false;
    qsizetype dl_ = 0;  // the length of the item stepped over last
    detail::OknoCzytnika okno_;
};

// Reads exactly `liczba` items of a record of fixed length (a declaration file of one item a line) into
// `pozycje`; false when the bytes end before the last one or inside it.
bool CzytajPozycjeStale(QByteArray dane, Item* pozycje, std::size_t liczba);

enum class Ksztalt { WierszNaRekord, PozycjaNaWiersz };

// Writes one record: items joined by commas on one line, or each item on a line of its own.
void ZapiszPozycje(QByteArray& wyjscie, const Item* const* pola, std::size_t liczba, Ksztalt ksztalt);
void ZapiszPozycje(QByteArray& wyjscie, const std::vector<Item>& pola, Ksztalt ksztalt);

// A new content of a file as pieces in order: runs of bytes that stand elsewhere (the bytes the file was read
// from, which must live while the content is written) and bytes of its own. A rewrite of a large file with a
// few records changed writes the unchanged runs from where they were read, without a copy of them all.
class TrescWKawalkach {
public:
    void cudze(QByteArrayView bajty);
    // Bytes of its own are appended here; they follow the pieces given before.
    QByteArray& wlasne() { return wlasne_; }
    std::vector<QByteArrayView> kawalki() const;
    // The whole content in one.
    QByteArray razem() const;

private:
    struct Kawalek {
        const char* cudzy;  // none: bytes of its own from `od`
        qsizetype od, dl;
    };
    QByteArray wlasne_;
    qsizetype wKawalkach_ = 0;  // the bytes of its own before this are in pieces
    std::vector<Kawalek> kawalki_;
};

// Writes records one after another as ZapiszPozycje does; a run of records that stand one after another as
// they were read goes in as one copy of their bytes (or, into a TrescWKawalkach, as a piece of them), so that
// a rewrite copies the unchanged parts of its file and writes only the records that changed. zakoncz() puts
// the last run in.
class PisarzRekordow {
public:
    explicit PisarzRekordow(QByteArray& wyjscie) : wyjscie_(wyjscie) {}
    explicit PisarzRekordow(TrescWKawalkach& tresc) : wyjscie_(tresc.wlasne()), tresc_(&tresc) {}
    void rekord(const Item* const* pola, std::size_t liczba, Ksztalt ksztalt);
    // Bytes of a file being rewritten that stand as the writer would write their records (see WierszeWMiejscu).
    void bajty(QByteArrayView bajty);
    void zakoncz();

private:
    QByteArray& wyjscie_;
    TrescWKawalkach* tresc_ = nullptr;
    const char* od_ = nullptr;  // the run of unchanged bytes not yet put in
    const char* do_ = nullptr;
};

// True when the bytes of `rekordow` records of a file, each known to end with CR LF, hold no other line end:
// every record is then one line of items joined by commas, as the writer writes it.
bool WierszeWMiejscu(QByteArrayView bajty, std::size_t rekordow);

// Record families are structs of Item fields that name their fields once, in file order, with
// TORVAN_POLA(...): pola() ties them for reading into a record, pola() const for writing one out. The
// functions below carry any such record through the codec.
#define TORVAN_POLA(...)                          \
    auto pola() { return std::tie(__VA_ARGS__); } \
    auto pola() const { return std::tie(__VA_ARGS__); }

template <class Rekord>
constexpr int LiczbaPol() {
    return static_cast<int>(std::tuple_size_v<decltype(std::declval<Rekord&>().pola())>);
}

// Field `pozycja` (1 for the first item) of a record, as the system numbers its items.
template <class Rekord>
auto& PoleRekordu(Rekord& rekord, int pozycja) {
    using ItemRekordu = std::remove_reference_t<decltype(std::get<0>(rekord.pola()))>;
    ItemRekordu* wynik = nullptr;
    int i = 0;
    std::apply([&](auto&... pole) { ((++i == pozycja ? (wynik = &pole, 0) : 0), ...); }, rekord.pola());
    if (!wynik) throw std::out_of_range("record field");
    return *wynik;
}

// Reads the fields of `rekord` in file order and gives the number of items the file had for it: fewer than
// the fields when the file ends inside the record (the fields past the end are left empty). Loops over the
// records of a file ask `koniec()` before each record.
template <class Rekord>
int CzytajRekord(CzytnikPozycji& czytnik, Rekord& rekord) {
    return std::apply(
        [&](auto&... pole) {
            Item* const pola[] = {&pole...};
            return czytnik.czytajPola(pola, static_cast<int>(sizeof...(pole)));
        },
        rekord.pola());
}

// True when the record just read with `przeczytane` items is whole: it had an item for every field, and its
// last item was not cut short (CzytnikPozycji::ostatniaUrwana), so that the end of a file cut inside the
// last item of its last record is seen too.
template <class Rekord>
bool RekordCaly(int przeczytane, const CzytnikPozycji& czytnik) {
    return przeczytane == LiczbaPol<Rekord>() && !czytnik.ostatniaUrwana();
}

// Room for the records of a file's bytes, bounded by what the bytes can hold (every item of a record ends
// with a byte of its own), so that a damaged file of line ends reserves no more than its records need.
// The number of LF bytes in `dane`.
std::size_t LiczbaZnakowLF(QByteArrayView dane);
// About as many as the LF bytes of `dane`, or more: counted in the first part of a large file and taken for
// the whole, so that the room costs no pass over all the bytes (a record past it that does not fit moves the
// records once).
std::size_t LiczbaLiniiNaZapas(QByteArrayView dane);
template <class Rekord>
std::size_t MiejsceNaRekordy(const QByteArray& dane) {
    const auto linie = LiczbaLiniiNaZapas(dane) + 1;
    return std::min(linie, static_cast<std::size_t>(dane.size()) / static_cast<std::size_t>(LiczbaPol<Rekord>()) + 1);
}

template <class Rekord>
void ZapiszRekord(PisarzRekordow& pisarz, const Rekord& rekord, Ksztalt ksztalt) {
    std::apply(
        [&](const auto&... pole) {
            const Item* pola[] = {&pole...};
            pisarz.rekord(pola, sizeof...(pole), ksztalt);
        },
        rekord.pola());
}

template <class Rekord>
void ZapiszRekord(QByteArray& wyjscie, const Rekord& rekord, Ksztalt ksztalt) {
    std::apply(
        [&](const auto&... pole) {
            const Item* pola[] = {&pole...};
            ZapiszPozycje(wyjscie, pola, sizeof...(pole), ksztalt);
        },
        rekord.pola());
}

template <class Rekord>
QByteArray ZapiszRekordy(const std::vector<Rekord>& rekordy, Ksztalt ksztalt) {
    QByteArray wynik;
    wynik.reserve(static_cast<qsizetype>(rekordy.size()) * 192);
    PisarzRekordow pisarz(wynik);
    for (const auto& r : rekordy) ZapiszRekord(pisarz, r, ksztalt);
    pisarz.zakoncz();
    return wynik;
}

// What becomes of a last record that the end of the file cuts short.
enum class RekordUrwany { Zostaw, Odrzuc };

// The records of a file's bytes and whether the file ended inside the last one.
template <class Rekord>
struct OdczytRekordow {
    std::vector<Rekord> rekordy;
    bool urwany = false;  // the last record was cut short by the end of the file (inside its last item too)
};

// Every record of a file's bytes, read one after another until the end. A last record cut short is kept
// with its missing fields empty, or left out.
template <class Rekord>
OdczytRekordow<Rekord> CzytajRekordy(QByteArray dane, RekordUrwany co = RekordUrwany::Zostaw) {
    OdczytRekordow<Rekord> wynik;
    wynik.rekordy.reserve(MiejsceNaRekordy<Rekord>(dane));
    CzytnikPozycji czytnik(std::move(dane));
    while (!czytnik.koniec()) {
        if (!RekordCaly<Rekord>(CzytajRekord(czytnik, wynik.rekordy.emplace_back()), czytnik)) {
            wynik.urwany = true;
            if (co == RekordUrwany::Odrzuc) wynik.rekordy.pop_back();
            break;
        }
    }
    return wynik;
}

// The records of a file in order, up to the first one that does not read whole: one the end of the file cuts
// short, or one its family's check refuses (the records after it would be read out of step).
template <class Rekord>
struct OdczytZbioru {
    std::vector<Rekord> rekordy;
    int rekordPrzerwania = 0;  // the number of the record where reading stopped; 0 when the file read whole
    bool caly() const { return rekordPrzerwania == 0; }
};

template <class Rekord, class Sprawdzenie>
OdczytZbioru<Rekord> CzytajZbior(QByteArray dane, qsizetype bajtowNaRekord, Sprawdzenie poprawny) {
    OdczytZbioru<Rekord> wynik;
    // Counting the lines would cost as much as reading the records; their usual size tells enough.
    wynik.rekordy.reserve(static_cast<std::size_t>(dane.size() / bajtowNaRekord) + 1);
    CzytnikPozycji czytnik(std::move(dane));
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        Rekord& r = wynik.rekordy.emplace_back();
        if (CzytajRekord(czytnik, r) < LiczbaPol<Rekord>() || !poprawny(r)) {
            wynik.rekordy.pop_back();
            wynik.rekordPrzerwania = numer;
            break;
        }
    }
    return wynik;
}
template <class Rekord>
OdczytZbioru<Rekord> CzytajZbior(QByteArray dane, qsizetype bajtowNaRekord) {
    return CzytajZbior<Rekord>(std::move(dane), bajtowNaRekord, [](const Rekord&) { return true; });
}

// The records of a file as CzytajZbior reads them (without a check of their own), found by one pass over the
// bytes that keeps only where each record starts; a record is split into its items the first time it is
// asked for, and kept. A list of many records thus costs little more than its file until its rows are shown.
// It reads like a vector of records, and a vector of records made elsewhere (tests, records changed in
// memory) stands in for it as it is: passed where a list is taken it becomes a list of its own for the call,
// so a function that gives back a record of its argument takes the vector itself (a template) instead.
template <class Rekord>
class RekordyNaZadanie {
public:
    RekordyNaZadanie() = default;
    RekordyNaZadanie(std::vector<Rekord> rekordy) : wektor_(std::move(rekordy)) {}  // NOLINT: stands in for it
    RekordyNaZadanie(const RekordyNaZadanie& inny)
        : wektor_(inny.wektor_), starty_(inny.starty_), czytnik_(inny.czytnik_), rekordPrzerwania(inny.rekordPrzerwania) {
        if (!starty_.empty()) gotowe_.resize(starty_.size());
    }
    RekordyNaZadanie(RekordyNaZadanie&&) noexcept = default;
    // The records of `czytnik`'s bytes that start at `starty` (as indeksRekordow finds them), each split when first
    // asked for; `przerwanie` as rekordPrzerwania below.
    RekordyNaZadanie(std::shared_ptr<const CzytnikPozycji> czytnik, std::vector<std::uint32_t> starty, int przerwanie)
        : rekordPrzerwania(przerwanie), starty_(std::move(starty)), czytnik_(std::move(czytnik)), gotowe_(starty_.size()) {}
    RekordyNaZadanie& operator=(const RekordyNaZadanie& inny) {
        if (this != &inny) *this = RekordyNaZadanie(inny);
        return *this;
    }
    RekordyNaZadanie& operator=(RekordyNaZadanie&&) noexcept = default;

    std::size_t size() const { return czytnik_ ? starty_.size() : wektor_.size(); }
    bool empty() const { return size() == 0; }
    const Rekord& operator[](std::size_t i) const {
        if (!czytnik_) return wektor_[i];
        std::unique_ptr<Rekord>& r = gotowe_[i];
        if (!r) {
            r = std::make_unique<Rekord>();
            CzytnikPozycji c = czytnik_->odPozycji(static_cast<qsizetype>(starty_[i]));
            CzytajRekord(c, *r);
        }
        return *r;
    }
    const Rekord& at(std::size_t i) const {
        if (i >= size()) throw std::out_of_range("record");
        return (*this)[i];
    }
    // Item `numer` (1 for the first) of record `i`, without splitting the record.
    Item pozycja(std::size_t i, int numer) const {
        if (!czytnik_ || gotowe_[i]) return PoleRekordu((*this)[i], numer);
        WidokPozycji w;
        czytnik_->widokiOd(static_cast<qsizetype>(starty_[i]), numer - 1, &w, 1);
        return w.item();
    }
    // Items 1 to `ile` of record `i` into `wynik`, without splitting the record.
    void pozycje(std::size_t i, Item* wynik, int ile) const {
        if (!czytnik_ || gotowe_[i]) {
            for (int k = 0; k < ile; ++k) wynik[k] = PoleRekordu((*this)[i], k + 1);
            return;
        }
        constexpr int Naraz = 16;
        WidokPozycji widoki[Naraz];
        qsizetype od = static_cast<qsizetype>(starty_[i]);
        for (int k = 0; k < ile; k += Naraz) {
            const int n = std::min(Naraz, ile - k);
            od = czytnik_->widokiOd(od, 0, widoki, n);
            for (int j = 0; j < n; ++j) wynik[k + j] = widoki[j].item();
        }
    }
    // Record `i` to be changed: split when it was not, and kept; zapisz() writes it as it then stands.
    Rekord& zmien(std::size_t i) {
        if (!czytnik_) return wektor_[i];
        (*this)[i];
        return *gotowe_[i];
    }
    // The records written as ZapiszRekordy writes them split: a run of records never split that stand in the
    // file as lines of the writer's form goes in as one copy of their bytes.
    QByteArray zapisz(Ksztalt ksztalt) const {
        if (!czytnik_) return ZapiszRekordy(wektor_, ksztalt);
        QByteArray wynik;
        wynik.reserve(czytnik_->bajty().size() + 64);
        PisarzRekordow pisarz(wynik);
        zapiszDo(pisarz, ksztalt);
        return wynik;
    }
    // The same as pieces: the runs of records never split are pieces of the bytes read, which live as long as
    // these records (or a record or item of them) do.
    TrescWKawalkach kawalki(Ksztalt ksztalt) const {
        TrescWKawalkach wynik;
        PisarzRekordow pisarz(wynik);
        if (!czytnik_) {
            for (const Rekord& r : wektor_) ZapiszRekord(pisarz, r, ksztalt);
            pisarz.zakoncz();
        } else {
            zapiszDo(pisarz, ksztalt);
        }
        return wynik;
    }
    const Rekord& front() const { return (*this)[0]; }
    const Rekord& back() const { return (*this)[size() - 1]; }
    // Every record split, in order.
    std::vector<Rekord> wektor() const {
        if (!czytnik_) return wektor_;
        std::vector<Rekord> wynik;
        wynik.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) wynik.push_back((*this)[i]);
        return wynik;
    }
    operator std::vector<Rekord>() const { return wektor(); }  // NOLINT: reads like a vector

    using const_iterator = IteratorIndeksu<const RekordyNaZadanie, const Rekord>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // As in OdczytZbioru: the number of the record where reading stopped, 0 when the file read whole.
    int rekordPrzerwania = 0;
    bool caly() const { return rekordPrzerwania == 0; }

private:
    void zapiszDo(PisarzRekordow& pisarz, Ksztalt ksztalt) const {
        const QByteArrayView bajty = czytnik_->bajty();
        const std::size_t n = size();
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i;
            if (ksztalt == Ksztalt::WierszNaRekord)
                while (j + 1 < n && !gotowe_[j] && KonczySieCRLF(bajty, starty_[j + 1])) ++j;
            if (j > i && WierszeWMiejscu(bajty.sliced(starty_[i], starty_[j] - starty_[i]), j - i)) {
                pisarz.bajty(bajty.sliced(starty_[i], starty_[j] - starty_[i]));
                i = j;
                continue;
            }
            for (const std::size_t k = std::max(j, i + 1); i < k; ++i) {
                if (gotowe_[i]) {
                    ZapiszRekord(pisarz, *gotowe_[i], ksztalt);
                } else {
                    Rekord r;  // split for the write alone, not kept
                    CzytnikPozycji c = czytnik_->odPozycji(static_cast<qsizetype>(starty_[i]));
                    CzytajRekord(c, r);
                    ZapiszRekord(pisarz, r, ksztalt);
                }
            }
        }
        pisarz.zakoncz();
    }
    static bool KonczySieCRLF(QByteArrayView bajty, std::uint32_t koniec) {
        return koniec >= 2 && bajty[koniec - 2] == '\r' && bajty[koniec - 1] == '\n';
    }
    template <class R, class S>
    friend RekordyNaZadanie<R> CzytajZbiorNaZadanie(QByteArray dane, S poprawnaPierwsza,
                                                    const CzytnikPozycji::Doczytanie& doczytaj);

    std::vector<Rekord> wektor_;        // records made elsewhere
    std::vector<std::uint32_t> starty_;  // where each record of the bytes starts
    std::shared_ptr<const CzytnikPozycji> czytnik_;  // the bytes; none for records made elsewhere
    mutable std::vector<std::unique_ptr<Rekord>> gotowe_;
};

// The check of a family that has none.
struct BezSprawdzenia {
    bool operator()(const Item&) const { return true; }
};

// The first of the records that start at starty[od] to starty[do_ - 1] of `czytnik`'s bytes whose first item
// `poprawnaPierwsza` refuses, do_ when it takes them all. A check that takes a WidokPozycji is given one (no count
// for each record), and is then safe on several threads at once over one reader; a check that has
// `static bool Pewna(const char* od, const char* koniec)`, true when the bytes at a record's start (up to `koniec`)
// surely make a first item it takes, is asked only about the records for which that is false.
template <class Sprawdzenie>
std::size_t PierwszaOdmowa(const CzytnikPozycji& czytnik, const Sprawdzenie& poprawnaPierwsza,
                           const std::vector<std::uint32_t>& starty, std::size_t od, std::size_t do_) {
    const char* bajty = czytnik.bajty().data();
    const char* koniec = bajty + czytnik.bajty().size();
    for (std::size_t i = od; i < do_; ++i) {
        // (the records a few on are asked for from the cache while this one is checked)
        if (i + 8 < do_) __builtin_prefetch(bajty + starty[i + 8]);
        const auto start = static_cast<qsizetype>(starty[i]);
        if constexpr (requires { Sprawdzenie::Pewna(bajty, bajty); }) {
            if (Sprawdzenie::Pewna(bajty + start, koniec)) continue;
        }
        bool dobra = false;
        if constexpr (std::is_invocable_r_v<bool, const Sprawdzenie&, WidokPozycji>) {
            WidokPozycji pierwsza;
            czytnik.widokiOd(start, 0, &pierwsza, 1);
            dobra = poprawnaPierwsza(pierwsza);
        } else {
            dobra = poprawnaPierwsza(czytnik.pozycjaOd(start));
        }
        if (!dobra) return i;
    }
    return do_;
}

// The records of a file's bytes as CzytajZbior reads them, split when first asked for; `poprawnaPierwsza`
// checks the first item of each record as the family's check does (a record it refuses stops the reading), asked
// as PierwszaOdmowa asks it. `doczytaj`, when given, brings the bytes in while they are scanned.
template <class Rekord, class Sprawdzenie>
RekordyNaZadanie<Rekord> CzytajZbiorNaZadanie(QByteArray dane, Sprawdzenie poprawnaPierwsza,
                                              const CzytnikPozycji::Doczytanie& doczytaj = {}) {
    RekordyNaZadanie<Rekord> wynik;
    auto czytnik = std::make_shared<CzytnikPozycji>(std::move(dane));
    if constexpr (std::is_same_v<Sprawdzenie, BezSprawdzenia>) {
        wynik.rekordPrzerwania = czytnik->indeksRekordow(LiczbaPol<Rekord>(), wynik.starty_, doczytaj);
    } else {
        // The first item of each record is checked while its bytes are still in the cache: each time the scan
        // asks for the next piece of the bytes, for the records it has found whole (bytes given whole are
        // scanned in pieces all the same). The first record refused stops the reading.
        std::vector<std::uint32_t>& starty = wynik.starty_;
        std::size_t sprawdzone = 0, odmowa = SIZE_MAX;
        const auto sprawdz = [&](std::size_t do_) {
            if (odmowa != SIZE_MAX || sprawdzone >= do_) return;
            if (const std::size_t o = PierwszaOdmowa(*czytnik, poprawnaPierwsza, starty, sprawdzone, do_); o < do_) odmowa = o;
            sprawdzone = do_;
        };
        // The scan is given the bytes in place a part after another, each small enough for the first-level
        // cache, so that the checks find their bytes there.
        constexpr qsizetype Czesc = qsizetype{1} << 15;
        const qsizetype n = czytnik->bajty().size();
        qsizetype wPamieci = doczytaj ? 0 : n, granica = 0;
        const CzytnikPozycji::Doczytanie poKawalku = [&](bool wszystkie) {
            if (!starty.empty()) sprawdz(starty.size() - 1);  // the last one may not be whole yet
            if (wszystkie) return granica = wPamieci = doczytaj ? doczytaj(true) : n;
            if (granica == wPamieci && doczytaj) wPamieci = doczytaj(false);
            return granica = std::min(wPamieci, granica + Czesc);
        };
        wynik.rekordPrzerwania = czytnik->indeksRekordow(LiczbaPol<Rekord>(), starty, poKawalku);
        sprawdz(starty.size());
        if (odmowa != SIZE_MAX) {
            starty.resize(odmowa);
            wynik.rekordPrzerwania = static_cast<int>(odmowa) + 1;
        }
    }
    wynik.gotowe_.resize(wynik.starty_.size());
    wynik.czytnik_ = std::move(czytnik);
    return wynik;
}
template <class Rekord>
RekordyNaZadanie<Rekord> CzytajZbiorNaZadanie(QByteArray dane) {
    return CzytajZbiorNaZadanie<Rekord>(std::move(dane), BezSprawdzenia{});
}

// How many records a file's bytes hold, read as CzytajZbior reads them but without keeping them, for a
// writer that only numbers what it appends.
struct LicznikZbioru {
    int rekordy = 0;
    int rekordPrzerwania = 0;  // as in OdczytZbioru
    bool caly() const { return rekordPrzerwania == 0; }
};
template <class Rekord>
LicznikZbioru ZliczZbior(QByteArray dane) {
    LicznikZbioru wynik;
    CzytnikPozycji czytnik(std::move(dane));
    while (!czytnik.koniec()) {
        if (!RekordCaly<Rekord>(czytnik.pominPola(LiczbaPol<Rekord>()), czytnik)) {
            wynik.rekordPrzerwania = wynik.rekordy + 1;
            break;
        }
        ++wynik.rekordy;
    }
    return wynik;
}

// Thrown when a file that must be rewritten or appended to does not read whole; nothing has been written.
struct ZbiorNiepelny {
    int rekord;  // where reading stopped
};

// Records that must be whole: a file that ends inside a record fails with error 62 (input past the end),
// so that no writer writes a cut record back.
template <class Rekord>
std::vector<Rekord> CzytajRekordyPelne(QByteArray dane) {
    OdczytRekordow<Rekord> odczyt = CzytajRekordy<Rekord>(std::move(dane));
    if (odczyt.urwany) BladKoncaPliku();
    return std::move(odczyt.rekordy);
}

template <class Rekord>
QByteArray ZapiszRekordy(const RekordyNaZadanie<Rekord>& rekordy, Ksztalt ksztalt) {
    return rekordy.zapisz(ksztalt);
}

// A document file: one header record, then its line records, a record to a line (the invoice files). `Plik`
// holds the header as `naglowek` and the lines as the vector `pozycje`.
// Reads the bytes into `plik`; false when the file ended inside a record (inside its last item too): a cut
// header leaves no lines, a cut line is kept with its missing fields empty.
template <class Plik>
bool CzytajDokument(QByteArray dane, Plik& plik) {
    using Naglowek = decltype(plik.naglowek);
    using Pozycja = typename decltype(plik.pozycje)::value_type;
    CzytnikPozycji czytnik(std::move(dane));
    if (!RekordCaly<Naglowek>(CzytajRekord(czytnik, plik.naglowek), czytnik)) return false;
    while (!czytnik.koniec())
        if (!RekordCaly<Pozycja>(CzytajRekord(czytnik, plik.pozycje.emplace_back()), czytnik)) return false;
    return true;
}
template <class Plik>
QByteArray ZapiszDokument(const Plik& plik, qsizetype bajtowNaRekord) {
    QByteArray wynik;
    wynik.reserve(static_cast<qsizetype>(plik.pozycje.size() + 1) * bajtowNaRekord);
    PisarzRekordow pisarz(wynik);
    ZapiszRekord(pisarz, plik.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& p : plik.pozycje) ZapiszRekord(pisarz, p, Ksztalt::WierszNaRekord);
    pisarz.zakoncz();
    return wynik;
}
