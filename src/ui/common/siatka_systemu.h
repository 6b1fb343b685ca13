#pragma once
// The grid view every list of the system is shown in. Its current cell is the cell the user last clicked
// or moved to, and nothing else moves it:
// - a rebuild of the model (a reset, as after a click that changed a cell) keeps the current cell where it
//   was while the model still has that row and column, without reporting a move, so that the row the user
//   clicked stays the row the buttons act on; a window whose rule empties the choice on a reload says so
//   with setCurrentIndex({});
// - the focus coming into the grid chooses no cell: a list opens with no row chosen until the user clicks
//   one or moves onto one with the keys.
#include <QMetaObject>
#include <QTableView>

class SiatkaSystemu : public QTableView {
public:
    using QTableView::QTableView;
    void setModel(QAbstractItemModel* model) override;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void przywroc();

    QMetaObject::Connection przed_, po_;
    int wiersz_ = -1, kolumna_ = -1;
};
