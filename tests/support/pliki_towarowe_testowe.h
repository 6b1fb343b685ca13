#pragma once
// Goods files in odd forms for the tests that hold a fast pass over a goods file to the record-by-record reading.
#include <QByteArray>
#include <random>

// A goods file of `n` records in odd forms: each line end CR LF, LF or CR, blanks after items, a quoted comma
// and a line end inside a record, a number written with blanks or as a text, empty lines, and an ending of
// its own (a line end or none, an end-of-file mark, blank lines).
QByteArray PlikTowarowWOsobliwychFormach(std::mt19937& los, int n);
