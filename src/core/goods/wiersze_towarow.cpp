// The rows of a goods list: kept as the sketches of a listing or the record starts of a load, each made whole
// when it is first asked for, and as plain rows once the list is edited.
#include "core/goods/lista_towarow.h"

#include "core/formats/odczyt_pola.h"
#include "core/formats/przeglad_rekordow.h"

WierszeTowarow::WierszeTowarow(const WierszeTowarow& inne)
    : wektor_(inne.wektor_), zrodlo_(inne.zrodlo_), miejsca_(inne.miejsca_), wPorzadku_(inne.wPorzadku_) {
    gotowe_.resize(inne.gotowe_.size());
    for (std::size_t i = 0; i < gotowe_.size(); ++i)
        if (inne.gotowe_[i]) gotowe_[i] = std::make_unique<WierszTowaru>(*inne.gotowe_[i]);
}

WierszeTowarow& WierszeTowarow::operator=(const WierszeTowarow& inne) {
    if (this != &inne) *this = WierszeTowarow(inne);
    return *this;
}

WierszeTowarow WierszeTowarow::ZeSzkicow(std::shared_ptr<const CzytnikPozycji> czytnik,
                                         std::vector<SzkicWierszaTowaru> szkice) {
    WierszeTowarow w;
    const std::size_t n = szkice.size();
    w.zrodlo_ = std::make_shared<const Zrodlo>(Zrodlo{std::move(czytnik), std::move(szkice), {}, {}, nullptr, n});
    return w;
}

WierszeTowarow WierszeTowarow::ZeStartow(std::shared_ptr<const CzytnikPozycji> czytnik, std::vector<std::uint32_t> starty,
                                         RodzajWiersza rodzaj, Wyliczenie wylicz) {
    WierszeTowarow w;
    const std::size_t n = starty.size();
    w.zrodlo_ = std::make_shared<const Zrodlo>(Zrodlo{std::move(czytnik), {}, std::move(starty), rodzaj, wylicz, n});
    return w;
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

void WierszeTowarow::zrobZeZrodla(WierszTowaru& w, std::uint32_t miejsce) const {
    const Zrodlo& z = *zrodlo_;
    if (!z.szkice.empty()) {
        ZrobZeSzkicu(w, z.szkice[miejsce], *z.czytnik);
        return;
    }
    CzytnikPozycji c = z.czytnik->odPozycji(static_cast<qsizetype>(z.starty[miejsce]));
    CzytajRekord(c, w.rekord);
    w.pozycja = static_cast<int>(miejsce) + 1;
    w.rodzaj = z.rodzaj;
    z.wylicz(w);
}

WierszTowaru& WierszeTowarow::zrob(std::size_t i) const {
    if (gotowe_.empty()) gotowe_.resize(size());
    std::unique_ptr<WierszTowaru>& g = gotowe_[i];
    if (!g) {
        auto w = std::make_unique<WierszTowaru>();
        zrobZeZrodla(*w, miejsce(i));
        g = std::move(w);
    }
    return *g;
}

void WierszeTowarow::rozpisz() {
    if (wPorzadku_) {
        miejsca_.resize(size());
        for (std::size_t i = 0; i < miejsca_.size(); ++i) miejsca_[i] = static_cast<std::uint32_t>(i);
        wPorzadku_ = false;
    }
    if (gotowe_.empty()) gotowe_.resize(miejsca_.size());
}

void WierszeTowarow::push_back(WierszTowaru w) {
    if (!zrodlo_) {
        wektor_.push_back(std::move(w));
        return;
    }
    rozpisz();
    miejsca_.push_back(kBezSzkicu);
    gotowe_.push_back(std::make_unique<WierszTowaru>(std::move(w)));
}

WierszeTowarow::iterator WierszeTowarow::erase(const_iterator gdzie) {
    const std::size_t i = gdzie.indeks();
    const auto d = static_cast<std::ptrdiff_t>(i);
    if (zrodlo_) {
        rozpisz();
        miejsca_.erase(miejsca_.begin() + d);
        gotowe_.erase(gotowe_.begin() + d);
    } else {
        wektor_.erase(wektor_.begin() + d);
    }
    return {this, i};
}

WierszeTowarow::iterator WierszeTowarow::insert(const_iterator gdzie, WierszTowaru w) {
    const std::size_t i = gdzie.indeks();
    const auto d = static_cast<std::ptrdiff_t>(i);
    if (zrodlo_) {
        rozpisz();
        miejsca_.insert(miejsca_.begin() + d, kBezSzkicu);
        gotowe_.insert(gotowe_.begin() + d, std::make_unique<WierszTowaru>(std::move(w)));
    } else {
        wektor_.insert(wektor_.begin() + d, std::move(w));
    }
    return {this, i};
}

const SzkicWierszaTowaru* WierszeTowarow::szkic(std::size_t i) const {
    if (!zrodlo_ || zrodlo_->szkice.empty() || gotowy(i)) return nullptr;
    return &zrodlo_->szkice[miejsce(i)];
}

QByteArrayView WierszeTowarow::nazwaBajty(std::size_t i) const {
    if (const SzkicWierszaTowaru* s = szkic(i))
        return QByteArrayView(zrodlo_->czytnik->bajty().data() + s->nazwaOd, s->nazwaDlugosc);
    return (*this)[i].rekord.Nazwa.wartoscBajty();
}

void WierszeTowarow::uporzadkuj(const std::vector<std::uint32_t>& kolejnosc) {
    if (!zrodlo_) {
        UstawKolejnoscWierszy(wektor_, kolejnosc);
        return;
    }
    std::vector<std::uint32_t> miejsca(kolejnosc.size());
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) miejsca[i] = miejsce(kolejnosc[i]);
    if (!gotowe_.empty()) {
        std::vector<std::unique_ptr<WierszTowaru>> gotowe(gotowe_.size());
        for (std::size_t i = 0; i < kolejnosc.size(); ++i) gotowe[i] = std::move(gotowe_[kolejnosc[i]]);
        gotowe_ = std::move(gotowe);
    }
    miejsca_ = std::move(miejsca);
    wPorzadku_ = false;
}

const std::vector<WierszTowaru>& WierszeTowarow::wektor() const {
    if (!zrodlo_) return wektor_;
    std::vector<WierszTowaru> w;
    const std::size_t n = size();
    w.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (WierszTowaru* g = gotowy(i)) w.push_back(std::move(*g));
        else zrobZeZrodla(w.emplace_back(), miejsce(i));
    }
    wektor_ = std::move(w);
    zrodlo_.reset();
    miejsca_.clear();
    wPorzadku_ = true;
    gotowe_.clear();
    return wektor_;
}

std::vector<WierszTowaru>& WierszeTowarow::wektor() {
    static_cast<const WierszeTowarow*>(this)->wektor();
    return wektor_;
}
