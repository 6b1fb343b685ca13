#pragma once

#include "core/common/rownolegle.h"
#include "core/formats/plik_danych.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// Rewrites the held file with `tresc` through its temporary file `nazwaTymczasowa` while `obok` works on the same
// bytes on another thread: the two share nothing but the bytes, which neither changes. The file takes its new name
// once both are done. The write's failure is the one thrown when both fail; a failure to put the file in place
// drops the temporary file and is thrown.
template <class Praca>
void PrzepiszObok(BlokadaZapisu& blokada, const QString& nazwaTymczasowa, const QByteArray& tresc,
                  const PunktPrzepisania& przedZamiana, Praca&& obok) {
    NaWatkach(2, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            if (i == 0) blokada.przygotuj(nazwaTymczasowa, tresc);
            else obok();
        }
    });
    try {
        blokada.zamien(przedZamiana);
    } catch (...) {
        blokada.porzuc();
        throw;
    }
}
