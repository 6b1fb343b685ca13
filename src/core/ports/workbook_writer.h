#pragma once
// Writing a workbook (.xlsx): sheets of cells, each a text, a number or a formula. The platform builds the
// container in memory and hands back its bytes; the caller writes them where they belong, through the
// rewrite mechanism. Cell formats, column widths and every other part of a workbook are not written.
#include <QByteArray>
#include <QString>

#include <cstdint>

struct WartoscKomorki {
    enum class Rodzaj : std::uint8_t { Tekst, Liczba, Formula };
    Rodzaj rodzaj = Rodzaj::Tekst;
    QString tekst;      // the text, or the formula (its leading "=" may be left out)
    double liczba = 0;  // the number, or the value the formula gave when it was last computed

    static WartoscKomorki Tekstowa(QString t) { return {Rodzaj::Tekst, std::move(t), 0}; }
    static WartoscKomorki Liczbowa(double l) { return {Rodzaj::Liczba, {}, l}; }
    static WartoscKomorki Formula(QString f, double wynik = 0) { return {Rodzaj::Formula, std::move(f), wynik}; }
    bool operator==(const WartoscKomorki&) const = default;
};

// One workbook being written; spent once closed.
class WorkbookWriter {
public:
    virtual ~WorkbookWriter() = default;
    // Adds a sheet after the others; the cells written next go to it. A name a workbook cannot hold (empty,
    // past 31 characters, taken already, or with one of []:*?/\) fails with error 52.
    virtual void Arkusz(const QString& nazwa) = 0;
    // A cell of the current sheet, row and column counted from 1 ("B3" is row 3, column 2). A cell written
    // again holds the later value. A cell past the sheet's 1 048 576 rows or 16 384 columns, a text past
    // 32 767 characters or a number that is not finite fails with error 6; a cell before any sheet with 5.
    virtual void Komorka(int wiersz, int kolumna, const WartoscKomorki& wartosc) = 0;
    // The workbook's bytes. A workbook that cannot be built fails with error 75.
    virtual QByteArray Zamknij() = 0;
};
