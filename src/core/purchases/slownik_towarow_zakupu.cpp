#include "core/purchases/slownik_towarow_zakupu.h"

#include "core/purchases/faktura_zakupu.h"
#include "core/records/towar.h"

SlownikTowarowZakupu::SlownikTowarowZakupu(QByteArray bajty) {
    auto czytnik = std::make_shared<CzytnikPozycji>(bajty);
    // A file cut inside a record is rare: its records are read whole, the cut one with its missing fields blank.
    if (czytnik->indeksRekordow(LiczbaPol<Towar>(), starty_) != 0) {
        starty_.clear();
        wpisy_ = SlownikTowarow(CzytajTowary(std::move(bajty)).rekordy);
        return;
    }
    czytnik_ = std::move(czytnik);
}

QString SlownikTowarowZakupu::wpis(qsizetype i) const {
    if (!czytnik_) return wpisy_.at(i);
    Towar t;
    CzytnikPozycji c = czytnik_->odPozycji(static_cast<qsizetype>(starty_[static_cast<std::size_t>(i)]));
    CzytajRekord(c, t);
    return WpisSlownikaTowarow(t);
}
