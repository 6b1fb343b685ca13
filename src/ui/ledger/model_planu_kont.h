#pragma once
// The grids of the chart windows as table models: the accounts of a chart (items 1 to 16 of each line, the
// "OnOff" cell of an account listed as switched off in red) and the lines of the register of charts.
#include "core/ledger/przeglad_planu_kont.h"

#include <QAbstractTableModel>
#include <array>
#include <vector>

class ModelPlanuKont : public QAbstractTableModel {
public:
    explicit ModelPlanuKont(const std::vector<WierszPlanuKont>& wiersze, QObject* rodzic = nullptr);
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;
    // The headings shown or not (a grid not laid out yet shows none).
    void ustawNaglowki(bool widoczne);
    void odswiez();

private:
    const std::vector<WierszPlanuKont>& wiersze_;
    bool naglowki_ = true;
};

// The register grid's headings and widths in twips.
extern const std::array<QStringView, 6> NaglowkiZbioruPlanow;
extern const std::array<int, 6> SzerokosciZbioruPlanow;

class ModelZbioruPlanow : public QAbstractTableModel {
public:
    explicit ModelZbioruPlanow(const std::vector<std::array<QString, 6>>& wiersze, QObject* rodzic = nullptr);
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;
    void odswiez();

private:
    const std::vector<std::array<QString, 6>>& wiersze_;
};
