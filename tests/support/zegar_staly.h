#pragma once
// A Clock port for tests: today and the time of day fixed.
#include "core/ports/clock.h"

class ZegarStaly : public Clock {
public:
    explicit ZegarStaly(QDate dzien = QDate(2024, 3, 15), QTime czas = QTime(10, 30, 0)) : teraz_(dzien, czas) {}
    explicit ZegarStaly(const QDateTime& teraz) : teraz_(teraz) {}
    QDate Dzisiaj() const override { return teraz_.date(); }
    QDateTime Teraz() const override { return teraz_; }

private:
    QDateTime teraz_;
};
