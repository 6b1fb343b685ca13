#pragma once
// The rows of a counterparty box's list: the names of the parties of a file in file order. Names read from a
// party file are made one at a time when a row is asked for, so that a list of many thousands costs no more
// than the pass that finds the records; names given as texts stand as they are.
#include <QString>
#include <QStringList>

#include <memory>

class ListaNazwFirm {
public:
    // The names of a file: how many, and the one of row `i`, made when asked for.
    class Zrodlo {
    public:
        virtual ~Zrodlo() = default;
        virtual qsizetype ile() const = 0;
        virtual QString nazwa(qsizetype i) const = 0;
    };

    ListaNazwFirm() = default;
    ListaNazwFirm(QStringList nazwy) : nazwy_(std::move(nazwy)) {}  // NOLINT: a list of texts stands in for it
    explicit ListaNazwFirm(std::shared_ptr<const Zrodlo> zrodlo) : zrodlo_(std::move(zrodlo)) {}

    qsizetype size() const { return zrodlo_ ? zrodlo_->ile() : nazwy_.size(); }
    bool isEmpty() const { return size() == 0; }
    QString operator[](qsizetype i) const { return zrodlo_ ? zrodlo_->nazwa(i) : nazwy_[i]; }
    void clear() { *this = ListaNazwFirm(); }
    // Every row, in order.
    QStringList lista() const {
        if (!zrodlo_) return nazwy_;
        QStringList wynik;
        wynik.reserve(size());
        for (qsizetype i = 0; i < size(); ++i) wynik.append(zrodlo_->nazwa(i));
        return wynik;
    }
    // True for a copy of the same list: the names of the same read of a file, or the same texts.
    bool tenSam(const ListaNazwFirm& inna) const {
        return zrodlo_ || inna.zrodlo_ ? zrodlo_ == inna.zrodlo_ : nazwy_ == inna.nazwy_;
    }
    friend bool operator==(const ListaNazwFirm& a, const QStringList& b) {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < b.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

private:
    std::shared_ptr<const Zrodlo> zrodlo_;
    QStringList nazwy_;
};
