#include "core/debts/przepisanie_dlugow.h"

#include "core/formats/item_zapis.h"

PrzepisanieDlugow::PrzepisanieDlugow(const CzytnikPozycji& czytnik, bool wKawalkach)
    : czytnik_(&czytnik), wlasne_(wKawalkach ? kawalki_.wlasne() : nowe_),
      pisarz_(wKawalkach ? PisarzRekordow(kawalki_) : PisarzRekordow(nowe_)) {
    if (!wKawalkach) nowe_.reserve(czytnik_->bajty().size() + 1024);
}

bool PrzepisanieDlugow::wBajtach(QByteArrayView pierwsza, QByteArrayView ostatnia, qsizetype start, const Item* numer) {
    const char* const od = czytnik_->bajty().data() + start;
    const QByteArrayView bajty = RekordWFormiePisarza(od, ostatnia, LiczbaPozycjiDlugu, Ksztalt::WierszNaRekord);
    if (bajty.isEmpty()) return false;
    const QByteArrayView stary = pierwsza;
    if (!numer || stary == numer->surowe()) {
        pisarz_.bajty(bajty);
        dlugosc_ += bajty.size();
        return true;
    }
    // Item 1 stands at the start of the line, the comma after it: its new form, then the rest of the line.
    if (stary.data() != od) return false;
    const QByteArrayView nowy = numer->surowe();
    pisarz_.zakoncz();
    wlasne_.append(nowy);
    const QByteArrayView reszta(stary.data() + stary.size(), bajty.data() + bajty.size());
    pisarz_.bajty(reszta);
    dlugosc_ += nowy.size() + reszta.size();
    return true;
}

void PrzepisanieDlugow::rekord(const Dlug& d) {
    pisarz_.zakoncz();
    const qsizetype przed = wlasne_.size();
    ZapiszRekord(wlasne_, d, Ksztalt::WierszNaRekord);
    dlugosc_ += wlasne_.size() - przed;
}

QByteArray PrzepisanieDlugow::zakoncz() {
    pisarz_.zakoncz();
    return std::move(nowe_);
}

TrescZapisu PrzepisanieDlugow::zakonczWKawalkach(QByteArray zrodlo) {
    pisarz_.zakoncz();
    return TrescZapisu(std::move(kawalki_), std::move(zrodlo));
}
