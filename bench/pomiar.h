#pragma once
// The yardsticks of the benchmarks: the mean time of a piece of work done a few times.
#include "core/common/pamiec.h"
#include "core/formats/plik_danych.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <malloc.h>
#include <QString>
#include <chrono>
#include <fstream>
#include <string>
#include <unistd.h>

// The benchmarks run under the heap's rule of the program, whose main sets it at its start.
inline const bool kPamiecProgramu = (UstawPamiecProcesu(), true);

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

// The same, its bytes on the disk before the call returns: a file a benchmark puts back between its runs, so that
// the flush of the disk's cache the run itself makes does not wait for the bytes put back.
inline void ZapiszPlikTestowyNaDysku(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(bajty);
    f.flush();
    ::fsync(f.handle());
}

// What the benchmarks before wrote put on the disk before a save and its yardstick are timed: the system keeps
// written bytes in memory for minutes, and a flush timed meanwhile could wait for theirs.
inline void ZapisaneNaDysku() { ::sync(); }

// The resident memory of the process in bytes, now (VmRSS) or at its peak since the last ZerujSzczyt (VmHWM).
inline double PamiecRezydentna(const char* pole = "VmRSS:") {
    std::ifstream f("/proc/self/status");
    for (std::string linia; std::getline(f, linia);)
        if (linia.rfind(pole, 0) == 0) return std::stod(linia.substr(std::string(pole).size())) * 1024;
    return 0;
}
// Starts the peak of resident memory anew from what is resident now.
inline void ZerujSzczyt() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The resident bytes a piece of work adds at its peak, per byte of `bajtow`. The heap first gives back what
// earlier work freed, so that the work's own pages are counted and not the free ones it reuses.
template <class Praca>
double PamiecNaBajt(double bajtow, Praca praca) {
    malloc_trim(0);
    ZerujSzczyt();
    const double przed = PamiecRezydentna();
    praca();
    return (PamiecRezydentna("VmHWM:") - przed) / bajtow;
}

// The yardstick of a file the work writes: the same bytes written once more through the safe rewrite, into a
// file beside it (removed after).
inline double CzasZapisuBajtow(const QString& sciezka) {
    const QByteArray bajty = CzytajPlik(Sciezka(sciezka));
    const QFileInfo plik(sciezka);
    const Sciezka kopia(plik.absolutePath() + QStringLiteral("/kopia_") + plik.fileName());
    const double czas = Sredni(3, [&] { ZapisPrzezPlikTymczasowy(kopia, QStringLiteral("kopiaT.tmp"), bajty); });
    QFile::remove(kopia.pelna());
    return czas;
}
