#pragma once
// Debts files in odd forms for the tests that hold a pass in runs to the record-after-record reading.
#include "core/records/dlug.h"

#include <QByteArray>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// `bajty` (debts records as the writer puts them) with the last commas of every `coIle`-th record made line
// ends, so that its last items stand each on a line of its own; with `pusteCo` set, 38 blank lines after each
// record whose number gives 3 divided by it.
QByteArray OstatniePrzecinkiJakoKonceLinii(QByteArray bajty, int coIle, int pusteCo = 0);

// ---- a large file of debts records, which a pass reads a run of its bytes at a time

struct AppState;
class Dialogs;
struct ListaRejestruDlugow;

// A file whose bytes the pass cuts into runs, in one of the forms a case names.
struct ZbiorWBiegach {
    const char* opis;
    QByteArray bajty;
    bool caly;  // false: its last record is cut short
};
// The cases over `rekordow` records `rekord(i)` (i from 1), one after another as the writer puts them: as written;
// the middle record an item a line; the record a third of the way in changed by `inny` (named `opisInnego`); the
// last record cut short.
std::vector<ZbiorWBiegach> ZbioryWBiegach(int rekordow, const std::function<Dlug(int)>& rekord, const char* opisInnego,
                                          const std::function<void(QByteArray&)>& inny);
// Where the rows of `lista` differ from a fresh listing of `plik` in the columns `kolumny` or the total: the first
// difference, or nothing when they agree.
std::string RoznicaOdSwiezejListy(AppState& stan, Dialogs& dialogs, const ListaRejestruDlugow& lista, PlikDlugow plik,
                                  std::initializer_list<int> kolumny);
