#pragma once
// skoroszyt.h: reading a workbook (.xlsx): the container opened through the Archiver port, then the
// workbook, its relationships, shared strings, styles and its worksheets read as XML. No spreadsheet
// program is started. Each cell is given twice: as a text (a string, shared or inline, as stored; a number
// as the system's number text; a number in a date format as "yyyy.mm.dd"), and as the value a workbook
// writer writes again (a text, a number, or a formula with the value it last gave). Cell formats are not
// read beyond telling a date.
#include "core/ports/workbook_writer.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

class Archiver;

struct KomorkaSkoroszytu {
    QString tekst;           // as the statements read it
    WartoscKomorki wartosc;  // as a new workbook takes it
};

class ArkuszSkoroszytu {
public:
    using Wiersz = std::map<int, KomorkaSkoroszytu>;  // by column, from 1

    QString nazwa;  // the sheet's name in the workbook

    // The text of the cell at a reference ("A1", "T12"); an empty text when it is empty or absent.
    QString komorka(const QString& kolumna, int wiersz) const;
    // The highest row number that holds a cell; 0 for an empty sheet.
    int ostatniWiersz() const { return komorki_.empty() ? 0 : komorki_.rbegin()->first; }
    // Every cell that holds a value, by row from 1.
    const std::map<int, Wiersz>& komorki() const { return komorki_; }

    void ustaw(int wiersz, int kolumna, KomorkaSkoroszytu komorka) { komorki_[wiersz][kolumna] = std::move(komorka); }

private:
    std::map<int, Wiersz> komorki_;
};

// The worksheets of a workbook in the workbook's order (chart sheets left out), and which one is active.
struct ZawartoscSkoroszytu {
    std::vector<ArkuszSkoroszytu> arkusze;
    int aktywny = 0;  // an index into arkusze
};

// The number of a column's letters: "A" 1, "Z" 26, "AA" 27; 0 when they are no column.
int NumerKolumny(QStringView litery);

// A formula moved as a copy moves it: every relative cell reference ("B2", "$B2", "B$2"; not "$B$2")
// shifted by the rows and columns given. Texts in quotes, sheet names in apostrophes and names of
// functions are left as they are.
QString PrzesunFormule(const QString& formula, int wierszy, int kolumn);

// Every worksheet of a workbook's bytes. A container or a part that cannot be read fails with error 75
// (the container) or 13 (its XML), naming the part; a workbook without a worksheet fails with 13.
ZawartoscSkoroszytu CzytajSkoroszyt(const QByteArray& xlsx, Archiver& archiwizator);
// The active worksheet of a workbook's bytes, as CzytajSkoroszyt reads it.
ArkuszSkoroszytu CzytajAktywnyArkusz(const QByteArray& xlsx, Archiver& archiwizator);
