#pragma once
// The new content of a file in a save of several files: bytes of its own, or pieces (TrescWKawalkach) that
// write the unchanged runs of a large file straight from the bytes it was read from, with those bytes kept
// here for as long as the content lives, so that a save writes them without copying the whole file first.
#include "core/formats/item.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

class TrescZapisu {
public:
    TrescZapisu() = default;
    // The whole content in one.
    TrescZapisu(QByteArray calosc);  // NOLINT: every save of a whole content passes its bytes
    TrescZapisu(const char* calosc) : TrescZapisu(QByteArray(calosc)) {}  // NOLINT: as the bytes
    // Pieces whose runs of bytes not their own lie in `zrodlo`.
    TrescZapisu(TrescWKawalkach kawalki, QByteArray zrodlo);

    qsizetype rozmiar() const;
    std::vector<QByteArrayView> kawalki() const;
    // The whole content as one array (without a copy when it was given whole).
    QByteArray razem() const&;
    QByteArray razem() &&;

private:
    TrescWKawalkach kawalki_;
    QByteArray zrodlo_;  // the whole content, or the bytes the pieces lie in
    bool wKawalkach_ = false;
};
