#pragma once
// frmInne: month by month for one year, the cash deposits against the rest of the takings and the cash
// taken out of the till.
#include "core/reports/wplaty_mw.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmInne : public QWidget {
    Q_OBJECT
public:
    frmInne(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);
    const WynikWplatMW& wynik() const { return wynik_; }

    void cmdWplaty_Click();  // "Wylicz &MWpłaty" and "&Tylko MW" alike
    void cmdKoniec_Click();

private:
    AppState& stan_;
    Uslugi& uslugi_;
    WynikWplatMW wynik_;
    QLineEdit* txtROKUtargu;
    QTableView* MSFlexGrid1;
    ModelWierszy* model_;
    QPushButton *cmdWplaty, *cmdTylkoPM, *cmdKoniec;
    QLabel *lbWplatyMW, *lbSprzedaz, *lbObrot, *lbOdbiorGotowki, *lbRoznica;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
