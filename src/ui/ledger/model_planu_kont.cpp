/*
 * Two read-only table models that let grid views show rows held elsewhere: account lines with
 * sixteen columns and register lines with six. Neither model copies its rows; each keeps a
 * reference, so the vector must outlive the model. Whoever changes a vector has to call odswiez
 * afterwards, because the views learn of the new contents through the model reset.
 */
#include "ui/ledger/model_planu_kont.h"

#include "core/ledger/otwarcie_fk.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

ModelPlanuKont::ModelPlanuKont(const std::vector<WierszPlanuKont>& wiersze, QObject* rodzic)
    : QAbstractTableModel(rodzic), wiersze_(wiersze) {}

int ModelPlanuKont::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}
int ModelPlanuKont::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : 16; }

QVariant ModelPlanuKont::data(const QModelIndex& i, int rola) const {
    const WierszPlanuKont& w = wiersze_[static_cast<std::size_t>(i.row())];
    switch (rola) {
    case Qt::DisplayRole: return w.kolumny[static_cast<std::size_t>(i.column())];
    case Qt::BackgroundRole:
        // Column 15 is the sixteenth and last cell. With wylaczony set it turns red, while columns
        // 0 to 14 of the same line return an empty QVariant and keep the view's own colours.
        if (w.wylaczony && i.column() == 15) return QColor(255, 0, 0);
        return {};
    case Qt::ForegroundRole:
        // The text of the red cell in the colour of the window frames.
        if (w.wylaczony && i.column() == 15) return QGuiApplication::palette().color(QPalette::WindowText);
        return {};
    default: return {};
    }
}

QVariant ModelPlanuKont::headerData(int s, Qt::Orientation o, int rola) const {
    // With the headings off an empty string is returned, not the base class's answer, which would
    // show the section numbers 1 to 16.
    if (o == Qt::Horizontal && rola == Qt::DisplayRole && s >= 0 && s < 16)
        return naglowki_ ? NaglowkiPlanuKontFK[static_cast<std::size_t>(s)].toString() : QString();
    return QAbstractTableModel::headerData(s, o, rola);
}

void ModelPlanuKont::ustawNaglowki(bool widoczne) {
    // The flag is set before the signal, since views ask headerData again in answer to it; 0 to 15
    // spans the sixteen columns.
    naglowki_ = widoczne;
    emit headerDataChanged(Qt::Horizontal, 0, 15);
}

void ModelPlanuKont::odswiez() {
    beginResetModel();
    endResetModel();
}

const std::array<QStringView, 6> NaglowkiZbioruPlanow = {u"NrKol",           u"Nazwa planu kont",        u"SkrotPK",
                                                         u"Data utworzenia", u"Nazwisko administratora", u"Aktywność"};
const std::array<int, 6> SzerokosciZbioruPlanow = {350, 2000, 900, 900, 1200, 800};

ModelZbioruPlanow::ModelZbioruPlanow(const std::vector<std::array<QString, 6>>& wiersze, QObject* rodzic)
    : QAbstractTableModel(rodzic), wiersze_(wiersze) {}

int ModelZbioruPlanow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}
int ModelZbioruPlanow::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : 6; }

QVariant ModelZbioruPlanow::data(const QModelIndex& i, int rola) const {
    if (rola != Qt::DisplayRole) return {};
    return wiersze_[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
}

QVariant ModelZbioruPlanow::headerData(int s, Qt::Orientation o, int rola) const {
    if (o == Qt::Horizontal && rola == Qt::DisplayRole && s >= 0 && s < 6)
        return NaglowkiZbioruPlanow[static_cast<std::size_t>(s)].toString();
    return QAbstractTableModel::headerData(s, o, rola);
}

void ModelZbioruPlanow::odswiez() {
    beginResetModel();
    endResetModel();
}
