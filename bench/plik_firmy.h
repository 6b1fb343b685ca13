#pragma once
// A firm of one generated data file in a temporary program folder (firm FIRMA, working date 15-03-2024),
// with the yardsticks its benchmarks measure against: a plain read of the file and a safe copy of it
// through its temporary file.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "pomiar.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

struct PlikFirmyBenchmarku {
    // `folder` under the firm ("raty"), the file's name in it and the name of its temporary file.
    PlikFirmyBenchmarku(const QString& folder, const QString& nazwa, QString tymczasowy, QByteArray zawartosc)
        : bajty(std::move(zawartosc)), tymczasowy_(std::move(tymczasowy)) {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/") + folder);
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        plik = Sciezka(katalog.path() + QStringLiteral("/FIRMA/") + folder + u'/' + nazwa);
        przywroc();
    }
    // The file as generated, again, on the disk before a timed save begins.
    void przywroc() const { ZapiszPlikTestowyNaDysku(plik.pelna(), bajty); }
    double odczyt() const {
        return Sredni(10, [this] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    }
    double kopia() const {
        return Sredni(5, [this] { ZapisPrzezPlikTymczasowy(plik, tymczasowy_, CzytajPlik(plik)); });
    }

    QTemporaryDir katalog;
    AppState stan;
    QByteArray bajty;
    Sciezka plik;

private:
    QString tymczasowy_;
};
