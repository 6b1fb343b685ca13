#pragma once
// The writer's form as a rule of bytes: whether a record read from a file stands as the writer would write it,
// so that a rewrite may copy its bytes without splitting it.
#include "core/formats/item.h"

#include <QByteArrayView>
#include <cstddef>

// The bytes of one record read from a file, from `od` (where its first item starts) to the CR LF after its last
// item `ostatnia` (as read, with its bytes), when they are the bytes the writer puts together for its `pozycji`
// items as they stand: ZapiszPozycje then writes one copy of them. Empty otherwise: a separator of another kind
// (a comma between items of one item a line, a line end inside a record of one line, LF or CR alone), or no
// line end after the last item.
QByteArrayView RekordWFormiePisarza(const char* od, QByteArrayView ostatnia, std::size_t pozycji, Ksztalt ksztalt);
