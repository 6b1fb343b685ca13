#pragma once
// Writers wait only a moment for a file that a test holds against them, so that their refusal as busy
// comes at once; the usual wait is back when the object ends.
#include "core/formats/plik_danych.h"

class KrotkieOczekiwanie {
public:
    explicit KrotkieOczekiwanie(std::chrono::milliseconds czas = std::chrono::milliseconds(50))
        : poprzedni_(CzasOczekiwaniaNaPlik()) {
        UstawCzasOczekiwaniaNaPlik(czas);
    }
    ~KrotkieOczekiwanie() { UstawCzasOczekiwaniaNaPlik(poprzedni_); }
    KrotkieOczekiwanie(const KrotkieOczekiwanie&) = delete;
    KrotkieOczekiwanie& operator=(const KrotkieOczekiwanie&) = delete;

private:
    std::chrono::milliseconds poprzedni_;
};
