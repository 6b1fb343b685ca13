/*
 * Reads one group per call of nastepna: the head, then as many records as its count item gives, in
 * batches of at most PartiaWybranychPol::Rekordow. The constructor sets up the two batch buffers
 * once and each group refills them, so what the accessors point to holds only until the next call.
 * A head or batch that does not come out as expected goes through cofnij, which gives the reader
 * back as copied before the head.
 */
#include "core/formats/przeglad_grup.h"

#include <algorithm>

namespace {
// The list stays ascending and free of doubles: {1, 3} with item 2 becomes {1, 2, 3}, so the place
// of item 3 moves from 1 to 2.
std::vector<int> ZPozycja(std::vector<int> p, int pozycja) {
    if (std::find(p.begin(), p.end(), pozycja) == p.end()) {
        p.push_back(pozycja);
        std::sort(p.begin(), p.end());
    }
    return p;
}
}  // namespace

PrzegladGrup::PrzegladGrup(const UkladGrup& uklad)
    : liczba_(uklad.liczba), naglowek_(ZPozycja(uklad.pozycjeNaglowka, uklad.poleLiczby), uklad.polNaglowka),
      // (the last item is taken where none is asked for: a batch takes one at least)
      rekord_(uklad.pozycjeRekordu.empty() ? std::vector<int>{uklad.polRekordu} : uklad.pozycjeRekordu, uklad.polRekordu) {
    // (a batch holds as many records as its items have room for)
    naglowek_.pola.resize(static_cast<std::size_t>(naglowek_.ile));
    miejsceLiczby_ = naglowek_.miejsce[static_cast<std::size_t>(uklad.poleLiczby - 1)];
    ile_ = rekord_.ile;
}

void PrzegladGrup::zwolnij() {
    // (the views of the batches hold no bytes, and the next group writes them afresh)
    przed_ = CzytnikPozycji(QByteArray());
    zebrane_.clear();
    zebraneStarty_.clear();
    widoki_ = nullptr;
    starty_ = nullptr;
    rekordow_ = 0;
}

PrzegladGrup::Stan PrzegladGrup::cofnij(CzytnikPozycji& czytnik) {
    czytnik = przed_;
    return Inaczej;
}

PrzegladGrup::Stan PrzegladGrup::nastepna(CzytnikPozycji& czytnik) {
    if (czytnik.koniec()) return Koniec;
    przed_ = czytnik;
    start_ = czytnik.pozycja();
    naglowek_.koniec = naglowek_.urwany = false;
    if (!czytnik.czytajWybrane(naglowek_) || naglowek_.rekordow != 1 || naglowek_.urwany) return cofnij(czytnik);
    const long long liczba = liczba_(naglowek_.pola[static_cast<std::size_t>(miejsceLiczby_)]);
    if (liczba < 0) return cofnij(czytnik);
    rekordow_ = 0;
    zebrane_.clear();
    zebraneStarty_.clear();
    widoki_ = rekord_.pola.data();
    starty_ = rekord_.starty;
    for (long long zostalo = liczba; zostalo > 0;) {
        const int partia = static_cast<int>(std::min<long long>(zostalo, PartiaWybranychPol::Rekordow));
        // The size of pola tells the reader how many records to take, so a shorter last batch
        // needs it set anew.
        rekord_.pola.resize(static_cast<std::size_t>(partia) * static_cast<std::size_t>(ile_));
        rekord_.koniec = rekord_.urwany = false;
        if (!czytnik.czytajWybrane(rekord_) || rekord_.urwany || rekord_.rekordow != partia) return cofnij(czytnik);
        zostalo -= partia;
        if (rekordow_ == 0 && zostalo == 0) {
            widoki_ = rekord_.pola.data();  // one batch: its own items
            rekordow_ = partia;
            break;
        }
        zebrane_.insert(zebrane_.end(), rekord_.pola.begin(), rekord_.pola.end());
        zebraneStarty_.insert(zebraneStarty_.end(), rekord_.starty, rekord_.starty + partia);
        rekordow_ += partia;
        // Taken again after each insert, since a growing vector may move its elements and leave
        // the earlier pointers dangling.
        widoki_ = zebrane_.data();
        starty_ = zebraneStarty_.data();
    }
    koniec_ = czytnik.pozycja();
    return Grupa;
}
