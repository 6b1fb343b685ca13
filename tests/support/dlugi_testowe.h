#pragma once
// Debts files in odd forms for the tests that hold a pass in runs to the record-after-record reading.
#include <QByteArray>

// `bajty` (debts records as the writer puts them) with the last commas of every `coIle`-th record made line
// ends, so that its last items stand each on a line of its own; with `pusteCo` set, 38 blank lines after each
// record whose number gives 3 divided by it.
QByteArray OstatniePrzecinkiJakoKonceLinii(QByteArray bajty, int coIle, int pusteCo = 0);
