#pragma once
// Tax book files made for a test: entries with the fields a test cares about, a month file, and the files the
// book window's opening reads (the year file, the two counters, the warehouses, the returns) for FIRMA.
#include "core/documents/wpis_ksiegi.h"
#include "support/folder_testowy.h"

#include <QString>
#include <functional>
#include <string>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

// An entry numbered `nr` (bare), every other field an empty text, fields 41 to 44 empty items, and the
// fields given (number, text).
WpisKsiegi WpisTestowy(int nr, std::initializer_list<std::pair<int, const char*>> pola);
QByteArray BajtyKsiegi(const std::vector<WpisKsiegi>& wpisy, int liczbaPol);
// A month of 5 000 entries of the long layout, long enough to be read in several runs of entries, with entries of
// every kind the loads and rewrites treat apart spread over the runs and at their edges.
inline constexpr int kWpisowMiesiacaWBiegach = 5000;  // three runs and a part
QByteArray MiesiacWBiegach();
// That month with fields of some entries (numbered from 0) set to texts, written again whole.
QByteArray MiesiacWBiegachZPolami(std::initializer_list<std::tuple<int, int, const char*>> zmiany);
// That month (or `b`) with entry `wpis` (from 0) carried over two lines: the comma after its field `pole` made a line
// end.
QByteArray MiesiacWBiegachZWpisemWDwochLiniach(int wpis, int pole, QByteArray b = MiesiacWBiegach());
// That month in odd forms, for passes over it held to a pass one entry after another: as written, entries over two
// lines (in a run, as a run's first), CR alone and LF alone after every line, the last entry cut, the 0x1A mark,
// blank lines amid the entries, an entry of the short layout.
struct OsobliwyMiesiac {
    const char* opis;
    std::function<QByteArray()> bajty;
};
std::vector<OsobliwyMiesiac> OsobliweMiesiaceWBiegach();

struct PodsumowanieKsiegi;
// Expects two month summaries alike: every sum to the grosz, every unrounded figure to the bit.
void TeSameSumyKsiegi(const PodsumowanieKsiegi& s, const PodsumowanieKsiegi& z, const std::string& opis);

// What the opening of the book reads, all in FIRMA of the folder; a null text leaves a file out.
struct PlikiOtwarciaKsiegi {
    QString rok = QStringLiteral("2021");
    QString mm = QStringLiteral("03");
    QString proporcja = QStringLiteral("0,9");  // December's item 10
    bool roczna = true;
    bool numS = true, numZ = true;
    int linieNumS = 12, linieNumZ = 12;
    bool magazyny = true;
    QString zwroty;  // the returns counter's bytes as text; null: no file
    bool folderZwrotow = true;
};
void ZapiszPlikiOtwarcia(const FolderTestowy& folder, const PlikiOtwarciaKsiegi& p);
