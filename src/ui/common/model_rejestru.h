#pragma once
// The marks a register's grid keeps of the user's clicks: a clicked cell turns black, a row clicked in its
// first column is marked. Each register's model says how they look.
#include <QAbstractTableModel>

#include <set>
#include <utility>

class ModelRejestruZKliknieciami : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The clicked cell (r, k) turns black.
    void zaczern(int r, int k) {
        czarne_.insert({r, k});
        emit dataChanged(index(r, k), index(r, k));
    }

protected:
    bool czarna(int r, int k) const { return czarne_.count({r, k}) > 0; }
    bool oznaczony(int r) const { return oznaczone_.count(r) > 0; }
    // Marks row `r`; the rows from it to `doWiersza` show again.
    void oznaczWiersz(int r, int doWiersza) {
        oznaczone_.insert(r);
        emit dataChanged(index(r, 0), index(doWiersza, columnCount() - 1));
    }
    // A new listing starts without marks.
    void bezKlikniec() {
        czarne_.clear();
        oznaczone_.clear();
    }

private:
    std::set<std::pair<int, int>> czarne_;
    std::set<int> oznaczone_;
};
