#pragma once
// A pass over a file of groups, each a head record and as many records as one of its items counts (a day report
// and its lines, a norm card and its rows), a group after another in the window scan of PrzejdzWybranePola: the
// head read as a batch of one record, its records as batches of their number, the items chosen of each handed on
// as views of the bytes. A group the pass reads is one that a reading record by record reads whole, with the same
// items. Where the pass could read otherwise (a record cut short, a count it does not take, the end of the bytes
// inside a group) it stops with the reader put back at the group's start, for the reading record by record to go
// on from there.
#include "core/formats/item.h"

#include <vector>

// The shape of a file's groups.
struct UkladGrup {
    int polNaglowka = 0;                // items of a head
    std::vector<int> pozycjeNaglowka;   // the head's items taken (1 for the first, ascending)
    int poleLiczby = 0;                 // the head's item that counts the records after it, taken in any case
    // That item's count of records; below 0 for one the pass leaves to the reading record by record.
    long long (*liczba)(const WidokPozycji&) = nullptr;
    int polRekordu = 0;                 // items of a record
    std::vector<int> pozycjeRekordu;    // the record's items taken (ascending); none: nothing is taken of them
};

class PrzegladGrup {
public:
    enum Stan { Grupa, Koniec, Inaczej };

    explicit PrzegladGrup(const UkladGrup& uklad);

    // The next group from the reader's place: Grupa read, Koniec when nothing but blanks and line ends is left,
    // Inaczej (the reader where it was) for a group to be read record by record.
    Stan nastepna(CzytnikPozycji& czytnik);

    // The group read last: the head's item taken k-th (from 0), the items taken of record i (from 0), where record
    // i starts, the number of records, where the group starts and where the next one starts.
    const WidokPozycji& naglowek(int k) const { return naglowek_.pola[static_cast<std::size_t>(k)]; }
    const WidokPozycji* rekord(int i) const { return widoki_ + static_cast<std::size_t>(i) * static_cast<std::size_t>(ile_); }
    qsizetype startRekordu(int i) const { return starty_[i]; }
    int rekordow() const { return rekordow_; }
    qsizetype start() const { return start_; }
    qsizetype koniec() const { return koniec_; }
    // The place among the head's items taken of item `pozycja` (1 for the first); -1 for one not taken.
    int miejsceNaglowka(int pozycja) const { return naglowek_.miejsce[static_cast<std::size_t>(pozycja - 1)]; }
    // The reader and views of the group read last let go (the pass keeps no bytes alive), for a pass kept for
    // another reader.
    void zwolnij();

private:
    Stan cofnij(CzytnikPozycji& czytnik);

    long long (*liczba_)(const WidokPozycji&);
    PartiaWybranychPol naglowek_, rekord_;
    int miejsceLiczby_ = 0;
    int ile_ = 0;  // the items taken of a record (one at least: the last when none is asked for)
    CzytnikPozycji przed_{QByteArray()};
    qsizetype start_ = 0, koniec_ = 0;
    int rekordow_ = 0;
    // The records' items and starts: in the batch itself when one batch held them all, else gathered here.
    const WidokPozycji* widoki_ = nullptr;
    const qsizetype* starty_ = nullptr;
    std::vector<WidokPozycji> zebrane_;
    std::vector<qsizetype> zebraneStarty_;
};
