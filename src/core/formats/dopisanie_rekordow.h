#pragma once
// Where records appended after the last record of a file go, shared by the appends in place and by the
// contents that carry their appended records.
#include "core/formats/tresc_zapisu.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// A byte that may follow a file's last record: blanks, line ends and the end-of-file mark.
inline bool ZnakOgonaPliku(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1a'; }

// Where records appended after the last record of a file go: of the bytes that follow its last byte (`ogon`)
// the blanks of its last item and its line end stay, empty lines and an end-of-file mark make way, and a
// last record without a line end gets one first. `ostatni` is -1 when no record stands in the file.
struct MiejsceDopisania {
    qsizetype zachowane = 0;
    bool koniecLinii = false;
};
MiejsceDopisania MiejsceDopisaniaPo(qint64 ostatni, QByteArrayView ogon);

// The same records after the last record of `tresc`, told as the part of a rewrite from a place on
// (ZapisWieluPlikow::zapiszOd): the bytes of `tresc` that stay, and what follows them (a line end first where the
// last record has none, then the records). The two together are ZDopisanymi's content.
struct DopisanieOd {
    qsizetype zostaje = 0;
    QByteArray dalej;
};
DopisanieOd DopisanieDoTresci(QByteArrayView tresc, const QByteArray& rekordy);

// A file's content with records appended as BlokadaZapisu::dopisz appends them: after the line end of the last
// record, which it gets when it has none; empty lines and an end-of-file mark after it make way.
QByteArray ZDopisanymi(QByteArray tresc, const QByteArray& rekordy);
// The same as pieces: the bytes kept of `tresc` go out as they were read, without a copy of the whole.
TrescZapisu ZDopisanymiWKawalkach(QByteArray tresc, const QByteArray& rekordy);
