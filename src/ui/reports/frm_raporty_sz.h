#pragma once
// frmRaportySZ: the sales or purchase goods lines of a period of days with their totals, saved as a text report.
#include "core/reports/raporty_sz.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

class frmRaportySZ : public QWidget {
    Q_OBJECT
public:
    frmRaportySZ(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);
    const RaportSZ& raport() const { return raport_; }

    void cmdPobierz_Click();
    void cmdZapisz_Click();
    void cmdKoniec_Click();

private:
    PolaRaportuSZ pola() const;

    AppState& stan_;
    Uslugi& uslugi_;
    RaportSZ raport_;
    QLineEdit *txtDataOd, *txtDataDo;
    QCalendarWidget *MonthView1, *MonthView2;
    QRadioButton *Option1, *Option2;
    QComboBox* cmbKatalogRaportu;
    QPushButton *cmdPobierz, *cmdZapisz, *cmdKoniec;
    QTableView* MSFlexGrid1;
    ModelWierszy* model_;
    QLabel *Label3, *LbIlosc, *lbWartosc;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
