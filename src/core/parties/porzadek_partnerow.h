#pragma once
// The order of a party file (suppliers, customers) by name and the removal of neighbouring duplicates; both
// work on the keys of the records and give positions, so that either file keeps its own records as read.
#include "core/ports/dialogs.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The sort keys of names for PorzadekWgNazwy, made one name after another where the names are read and put
// together in the order of the names. A key holds no Item, so that each run of a pass on a few threads makes
// the keys of its own records and the calling thread joins them in file order.
class KluczeNazw {
public:
    // A name given as its text.
    void dodaj(const QString& nazwa);
    // A name given as its bytes in a data file (Windows-1250), which stay in place until the order is made: the
    // key of the text they read as, made from the bytes themselves when the name holds only blanks, digits and
    // letters and does not begin like a number (the text is then read only if the collator is needed).
    void dodaj(QByteArrayView windows1250);
    // The keys of the names that follow these, after them.
    void dolacz(KluczeNazw&& dalsze);
    std::size_t size() const { return miejsca_.size(); }
    void reserve(std::size_t ile);

private:
    friend std::vector<std::size_t> PorzadekWgNazwy(KluczeNazw klucze);
    // What the sort moves: a name's place with the first three words of its first differences, so that two
    // plain names are told apart without a look elsewhere.
    struct Miejsce {
        std::uint64_t slowo[3];  // (0 past the last); a number's value as its bits in the first
        std::uint32_t i;
        std::uint32_t rodzaj;    // the words of a plain name's differences, or Liczba, or Inna
    };
    // Where a name's text comes from, and the words of its differences after the third.
    struct Zrodlo {
        const char* bajty = nullptr;  // the name's bytes, or
        std::uint32_t dl = 0;
        std::uint32_t tekst = 0;      // its text in teksty_ (from 1; 0: none)
        std::uint32_t od = 0;         // where its words after the third stand in slowa_
    };
    void dodajTekst(QString nazwa);
    std::vector<Miejsce> miejsca_;
    std::vector<Zrodlo> zrodla_;
    std::vector<std::uint64_t> slowa_;
    std::vector<QString> teksty_;
};

// The positions of the names in ascending order: a name that reads as a number comes first, by its value; the
// others follow in Polish alphabetical order (Ą after A, Ł after L ...). Equal names keep their file order.
std::vector<std::size_t> PorzadekWgNazwy(KluczeNazw klucze);
std::vector<std::size_t> PorzadekWgNazwy(const std::vector<QString>& nazwy);

// The positions that stay when neighbouring duplicates go: rows with equal keys next to one another form a
// run, and each run keeps its first row only. A row without a key is never removed and ends a run. Keys
// compare exactly, letter case and blanks included.
std::vector<std::size_t> BezPodwojnych(const std::vector<std::optional<QString>>& klucze);

// The key column the duplicate removal asks for, as typed: 1 the name, 7 the NIP, any column up to
// `ostatniaKolumna`. Nothing when the answer is not a whole number in 0 to `ostatniaKolumna` (0 is given back:
// the caller says nothing was chosen).
std::optional<int> KolumnaPodwojnych(const std::optional<QString>& odpowiedz, int ostatniaKolumna);
// The same where a fraction is rounded to the nearest whole number (a half to the even one): "6,5" gives 6.
std::optional<int> KolumnaPodwojnychZaokraglona(const std::optional<QString>& odpowiedz, int ostatniaKolumna);

// Applies an order or a selection of positions to records.
template <class Rekord>
std::vector<Rekord> WedlugPozycji(const std::vector<Rekord>& rekordy, const std::vector<std::size_t>& pozycje) {
    std::vector<Rekord> wynik;
    wynik.reserve(pozycje.size());
    for (std::size_t p : pozycje) wynik.push_back(rekordy[p]);
    return wynik;
}
// The same, moving the records; every position may stand only once.
template <class Rekord>
std::vector<Rekord> WedlugPozycji(std::vector<Rekord>&& rekordy, const std::vector<std::size_t>& pozycje) {
    std::vector<Rekord> wynik;
    wynik.reserve(pozycje.size());
    for (std::size_t p : pozycje) wynik.push_back(std::move(rekordy[p]));
    return wynik;
}

// ---- the sort and the duplicate removal of a party list, for any party record whose grid column c shows
// item c + 1 (column 1 the name, 2 the name continued, 7 the NIP)

// The party file as the list's changes of the whole file use it: its records as read for a rewrite (nothing,
// after telling the user why, when it cannot be rewritten) and the new content written in place of the old one
// with item 1 numbered 1, 2, 3 ... (false, after telling the user why, when it was not written).
template <class Rekord>
struct ZbiorPartnerow {
    std::function<std::optional<std::vector<Rekord>>()> czytaj;
    std::function<bool(std::vector<Rekord>)> przepisz;
};

// The records in the order of their names (item 2).
template <class Rekord>
std::vector<Rekord> PartnerzyWgNazwy(std::vector<Rekord> rekordy) {
    std::vector<QString> nazwy;
    nazwy.reserve(rekordy.size());
    for (const Rekord& r : rekordy) nazwy.push_back(r.pole(2).tekst());
    return WedlugPozycji(std::move(rekordy), PorzadekWgNazwy(nazwy));
}

// The key of a record for the removal of duplicates by grid column `kolumna`: the name with the name continued
// for 1 (two people may share a surname), the NIP for 7 when it has exactly 10 characters (a NIP written with
// dashes or blanks, or none at all, never makes a duplicate), the cell of any other column.
template <class Rekord>
std::optional<QString> KluczPodwojnych(const Rekord& r, int kolumna) {
    if (kolumna == 1) return r.pole(2).tekst() + QChar(0) + r.pole(3).tekst();
    if (kolumna == 7) {
        QString nip = r.pole(8).tekst();
        if (nip.size() != 10) return std::nullopt;
        return nip;
    }
    return r.pole(kolumna + 1).tekst();
}

// The list's sort: after the question `pytanie` (title "Sortowanie"), `sortuj` puts the file in name order
// (false, having said why, when it did not) and the user is told.
bool SortujPartnerow(Dialogs& dialogs, const std::function<bool()>& sortuj, const QString& pytanie);
template <class Rekord>
bool SortujPartnerow(Dialogs& dialogs, const ZbiorPartnerow<Rekord>& zbior, const QString& pytanie) {
    return SortujPartnerow(
        dialogs,
        [&zbior] {
            std::optional<std::vector<Rekord>> rekordy = zbior.czytaj();
            return rekordy && zbior.przepisz(PartnerzyWgNazwy(std::move(*rekordy)));
        },
        pytanie);
}

// How a list asks for the key column of its duplicate removal.
struct PytanieOKolumne {
    QString pytanie;           // the input box's prompt
    int ostatniaKolumna;       // the last column of the list's grid
    bool ulamekZaokraglony;    // a fraction is rounded instead of refused
};

// The list's duplicate removal: after the question whether the file is sorted and the key column, the first of
// each run of neighbours with equal keys stays; then the file is sorted by name.
template <class Rekord>
bool UsunPodwojnePartnerow(Dialogs& dialogs, const ZbiorPartnerow<Rekord>& zbior, const PytanieOKolumne& kolumna) {
    if (dialogs.Komunikat(QStringLiteral("Czy posortowałeś zbiór klienci =Tak, Nie=Posortuj "), Przyciski::TakNie,
                          Ikona::Pytanie, QStringLiteral("Usuwanie podwójnych wpisów")) != Odpowiedz::Tak)
        return false;
    const std::optional<QString> odpowiedz = dialogs.Zapytaj(kolumna.pytanie, QStringLiteral(" Wybór"));
    const std::optional<int> k = kolumna.ulamekZaokraglony
                                     ? KolumnaPodwojnychZaokraglona(odpowiedz, kolumna.ostatniaKolumna)
                                     : KolumnaPodwojnych(odpowiedz, kolumna.ostatniaKolumna);
    if (!k) return false;
    if (*k == 0) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"), Przyciski::OK, Ikona::Brak,
                          {});
        return false;
    }
    std::optional<std::vector<Rekord>> rekordy = zbior.czytaj();
    if (!rekordy) return false;
    std::vector<std::optional<QString>> klucze;
    klucze.reserve(rekordy->size());
    for (const Rekord& r : *rekordy) klucze.push_back(KluczPodwojnych(r, *k));
    std::vector<Rekord> zostaja = WedlugPozycji(std::move(*rekordy), BezPodwojnych(klucze));
    if (!zbior.przepisz(PartnerzyWgNazwy(std::move(zostaja)))) return false;
    dialogs.Komunikat(QStringLiteral("Podwójne wpisy Usuniete !"), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}
