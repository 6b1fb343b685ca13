#pragma once
// frmSumaWynagrodzen ("Suma wynagrodzeń"): the months of one year that the wages sheet saved, with running totals.
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QStandardItemModel;
class QTableView;

class frmSumaWynagrodzen : public QWidget {
    Q_OBJECT
public:
    // `rok`: the year box of the sheet that opens the window.
    frmSumaWynagrodzen(AppState& stan, Uslugi& uslugi, const QString& rok, QWidget* rodzic = nullptr);
    void cmdKoniec_Click();
    QStandardItemModel* model() const { return model_; }

private:
    void Form_Load(const QString& rok);
    AppState& stan_;
    Uslugi& uslugi_;
    QStandardItemModel* model_;
    QTableView* MSFlexGrid1;
};
