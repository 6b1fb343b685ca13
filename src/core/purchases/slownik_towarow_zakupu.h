#pragma once
// The goods dictionary of the purchase windows over a goods file's bytes: where each record starts is found in
// one pass over the bytes, and an entry (WpisSlownikaTowarow) is made only when it is asked for, so that a file
// of a hundred thousand goods opens the window at about the cost of reading it. Entries made elsewhere (the
// editor's dictionary kept across its saves) are held as they are.
#include "core/formats/item.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class SlownikTowarowZakupu {
public:
    SlownikTowarowZakupu() = default;
    // The entries of every record of the bytes, in file order, as SlownikTowarow gives them for the records
    // CzytajTowary reads (a last record cut short by the end of the file is an entry too, its missing fields
    // blank).
    explicit SlownikTowarowZakupu(QByteArray bajty);
    // Entries already made.
    explicit SlownikTowarowZakupu(QStringList wpisy) : wpisy_(std::move(wpisy)) {}

    qsizetype size() const { return czytnik_ ? static_cast<qsizetype>(starty_.size()) : wpisy_.size(); }
    // Entry i (0 for the first).
    QString wpis(qsizetype i) const;

private:
    QStringList wpisy_;                              // entries made elsewhere, or of a file cut short
    std::shared_ptr<const CzytnikPozycji> czytnik_;  // the bytes of the records indexed; none for wpisy_
    std::vector<std::uint32_t> starty_;              // where each record starts in them
};
