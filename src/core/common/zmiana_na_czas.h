#pragma once
// A variable set for as long as a piece of work lasts: the guard gives it back its previous value when it
// goes, also when the work ends by an exception, so that no mode stays set after the work.
#include <utility>

template <class T>
class ZmianaNaCzas {
public:
    ZmianaNaCzas(T& zmienna, T wartosc) : zmienna_(zmienna), poprzednia_(std::exchange(zmienna, std::move(wartosc))) {}
    ~ZmianaNaCzas() { zmienna_ = std::move(poprzednia_); }
    ZmianaNaCzas(const ZmianaNaCzas&) = delete;
    ZmianaNaCzas& operator=(const ZmianaNaCzas&) = delete;

private:
    T& zmienna_;
    T poprzednia_;
};
