#pragma once
// The yardsticks of the benchmarks: the mean time of a piece of work done a few times.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>

template <class Praca>
double Sredni(int razy, Praca praca) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < razy; ++i) praca();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / razy;
}

// A generated data file of a benchmark's firm.
inline void ZapiszPlikTestowy(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(bajty);
}
