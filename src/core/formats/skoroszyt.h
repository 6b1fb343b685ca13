#pragma once
// skoroszyt.h: reading a workbook (.xlsx): the container opened through the Archiver port, then the
// workbook, its relationships, shared strings, styles and the active worksheet read as XML. No spreadsheet
// program is started. Cells are given as texts: a string (shared or inline) as stored, a number as the
// system's number text, a number in a date format as "yyyy.mm.dd".
#include <QByteArray>
#include <QString>
#include <map>

class Archiver;

class ArkuszSkoroszytu {
public:
    // The cell at a reference ("A1", "T12"); an empty text when it is empty or absent.
    QString komorka(const QString& kolumna, int wiersz) const;
    // The highest row number that holds a cell; 0 for an empty sheet.
    int ostatniWiersz() const { return komorki_.empty() ? 0 : komorki_.rbegin()->first; }

    void ustaw(int wiersz, int kolumna, QString tekst) { komorki_[wiersz][kolumna] = std::move(tekst); }

private:
    std::map<int, std::map<int, QString>> komorki_;
};

// The number of a column's letters: "A" 1, "Z" 26, "AA" 27; 0 when they are no column.
int NumerKolumny(QStringView litery);

// The active worksheet of a workbook's bytes. A container or a part that cannot be read fails with error
// 75 (the container) or 13 (its XML), naming the part.
ArkuszSkoroszytu CzytajAktywnyArkusz(const QByteArray& xlsx, Archiver& archiwizator);
