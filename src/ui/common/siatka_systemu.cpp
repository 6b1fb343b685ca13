#include "ui/common/siatka_systemu.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>

void SiatkaSystemu::setModel(QAbstractItemModel* model) {
    disconnect(przed_);
    disconnect(po_);
    QTableView::setModel(model);
    if (!model) return;
    przed_ = connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex i = currentIndex();
        wiersz_ = i.isValid() ? i.row() : -1;
        kolumna_ = i.isValid() ? i.column() : -1;
    });
    // Connected after the view's own reset, which empties the current cell.
    po_ = connect(model, &QAbstractItemModel::modelReset, this, &SiatkaSystemu::przywroc);
}

void SiatkaSystemu::przywroc() {
    QAbstractItemModel* m = model();
    QItemSelectionModel* wybor = selectionModel();
    if (!m || !wybor || wiersz_ < 0 || wiersz_ >= m->rowCount() || kolumna_ >= m->columnCount()) return;
    const QModelIndex i = m->index(wiersz_, kolumna_);
    {
        // The same cell as before the rebuild: no move for the window to act on.
        const QSignalBlocker cisza(wybor);
        QItemSelectionModel::SelectionFlags jak = QItemSelectionModel::NoUpdate;
        if (selectionMode() != NoSelection) {
            jak = QItemSelectionModel::ClearAndSelect;
            if (selectionBehavior() == SelectRows) jak |= QItemSelectionModel::Rows;
            if (selectionBehavior() == SelectColumns) jak |= QItemSelectionModel::Columns;
        }
        wybor->setCurrentIndex(i, jak);
    }
    viewport()->update();
}

void SiatkaSystemu::focusInEvent(QFocusEvent* e) {
    QItemSelectionModel* wybor = selectionModel();
    if (!wybor || currentIndex().isValid()) {
        QTableView::focusInEvent(e);
        return;
    }
    {
        // The view would make its first cell current here; the grid keeps none until the user chooses.
        const QSignalBlocker cisza(wybor);
        QTableView::focusInEvent(e);
        wybor->clearCurrentIndex();
    }
    viewport()->update();
}
