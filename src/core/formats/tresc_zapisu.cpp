/*
 * Gives the size, the pieces and the joined bytes of a content held whole or in pieces;
 * wKawalkach_ tells which member is the content.
 */
#include "core/formats/tresc_zapisu.h"

TrescZapisu::TrescZapisu(QByteArray calosc) : zrodlo_(std::move(calosc)) {}

TrescZapisu::TrescZapisu(TrescWKawalkach kawalki, QByteArray zrodlo)
    : kawalki_(std::move(kawalki)), zrodlo_(std::move(zrodlo)), wKawalkach_(true) {}

std::vector<QByteArrayView> TrescZapisu::kawalki() const {
    if (!wKawalkach_) return {QByteArrayView(zrodlo_)};
    return kawalki_.kawalki();
}

qsizetype TrescZapisu::rozmiar() const {
    if (!wKawalkach_) return zrodlo_.size();
    qsizetype n = 0;
    for (const QByteArrayView k : kawalki_.kawalki()) n += k.size();
    return n;
}

QByteArray TrescZapisu::razem() const& { return wKawalkach_ ? kawalki_.razem() : zrodlo_; }

// Hands the whole array over instead of sharing it, so the object's content must not be asked for
// afterwards.
QByteArray TrescZapisu::razem() && { return wKawalkach_ ? kawalki_.razem() : std::move(zrodlo_); }
