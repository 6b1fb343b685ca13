#pragma once
// Another workstation changing a file while an operation of this one runs: it holds the file as the operation
// starts, and appends its records under that hold only after the operation has had ample time to read the file.
// An operation that reads the file under a hold of its own waits for the change and keeps it; one that read
// the file first and held it only for the rewrite would write the change away.
#include "core/formats/plik_danych.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

template <class Dzialanie>
void ZmianaInnegoStanowiskaWTrakcie(const Sciezka& plik, const QByteArray& dopisane, Dzialanie&& dzialanie) {
    auto inne = std::make_unique<BlokadaZapisu>(plik);
    std::thread watek(std::forward<Dzialanie>(dzialanie));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    inne->dopisz(dopisane);
    inne.reset();
    watek.join();
}
