#pragma once
// Today's date and the time of day, so that tests can fix them.
#include <QDate>
#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Dzisiaj() const = 0;
    virtual QDateTime Teraz() const = 0;
};

class ZegarSystemowy : public Clock {
public:
    QDate Dzisiaj() const override { return QDate::currentDate(); }
    QDateTime Teraz() const override { return QDateTime::currentDateTime(); }
};
