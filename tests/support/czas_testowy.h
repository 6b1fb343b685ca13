#pragma once
// The system clock setting for tests: records every time set and answers with `odmowa` (empty: done).
#include "core/ports/czas_systemowy.h"

#include <vector>

class CzasTestowy : public UstawianieCzasu {
public:
    QString UstawCzasSystemowy(const QDateTime& nowy) override {
        ustawione.push_back(nowy);
        return odmowa;
    }
    std::vector<QDateTime> ustawione;
    QString odmowa;
};
