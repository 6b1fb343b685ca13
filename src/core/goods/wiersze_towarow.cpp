// The rows of a goods list: kept as the sketches of a listing or the record starts of a load, each made whole
// when it is first asked for, and as plain rows once the list is edited.
#include "core/goods/lista_towarow.h"

#include "core/formats/odczyt_pola.h"
#include "core/formats/przeglad_rekordow.h"

WierszeTowarow WierszeTowarow::ZeSzkicow(std::shared_ptr<const CzytnikPozycji> czytnik,
                                         std::vector<SzkicWierszaTowaru> szkice) {
    return WierszeTowarow(std::make_shared<const ZrodloWierszyTowarow>(
        ZrodloWierszyTowarow{std::move(czytnik), std::move(szkice), {}, {}, nullptr}));
}

WierszeTowarow WierszeTowarow::ZeStartow(std::shared_ptr<const CzytnikPozycji> czytnik, std::vector<std::uint32_t> starty,
                                         RodzajWiersza rodzaj, Wyliczenie wylicz) {
    return WierszeTowarow(std::make_shared<const ZrodloWierszyTowarow>(
        ZrodloWierszyTowarow{std::move(czytnik), {}, std::move(starty), rodzaj, wylicz}));
}

namespace {
// A row made whole from its sketch: its record split from where it starts.
void ZrobZeSzkicu(WierszTowaru& w, const SzkicWierszaTowaru& s, const CzytnikPozycji& czytnik) {
    CzytnikPozycji c = czytnik.odPozycji(static_cast<qsizetype>(s.start));
    CzytajRekord(c, w.rekord);
    w.stawka = s.stawka;
    w.cenaBruttoSprzedazy = s.cenaBruttoSprzedazy;
    w.cenaNettoSprzedazy = s.cenaNettoSprzedazy;
    w.cenaNettoZakupu = s.cenaNettoZakupu;
    w.cenaBruttoZakupu = s.cenaBruttoZakupu;
    w.marza = s.marza;
    w.ilosc = s.ilosc;
    w.pozycja = s.pozycja;
    w.rodzaj = s.rodzaj;
    w.zakupPowyzejSprzedazy = s.zakupPowyzejSprzedazy;
    w.zamowiony = s.zamowiony;
}
}  // namespace

void ZrodloWierszyTowarow::zrob(WierszTowaru& w, std::uint32_t miejsce, std::size_t) const {
    if (!szkice.empty()) {
        ZrobZeSzkicu(w, szkice[miejsce], *czytnik);
        return;
    }
    CzytnikPozycji c = czytnik->odPozycji(static_cast<qsizetype>(starty[miejsce]));
    CzytajRekord(c, w.rekord);
    w.pozycja = static_cast<int>(miejsce) + 1;
    w.rodzaj = rodzaj;
    wylicz(w);
}
