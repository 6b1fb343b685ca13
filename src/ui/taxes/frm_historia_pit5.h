#pragma once
// frmHistoriaPIT5 ("Historia PIT5"): the saved PIT-5 months of the working date's year, one grid row each.
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class frmHistoriaPIT5 : public QWidget {
    Q_OBJECT
public:
    frmHistoriaPIT5(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void txtDataPIT5_Change();
    void MonthView1_DateClick(const QDate& data);
    void cmdKoniec_Click();

    const QStandardItemModel& model() const { return *model_; }

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    QStandardItemModel* model_;
    QTableView* MSFlexGrid1;
    QLineEdit* txtDataPIT5;
    QCalendarWidget* MonthView1;
    QPushButton* cmdKoniec;
};
