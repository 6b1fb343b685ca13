#pragma once
// frmRozliczenieKlienta ("Rozliczenie klienta"): the debts of the customer handed over, with their days
// overdue and interest and the three totals, the text of the chosen letter and its printout. Writes no file.
#include "core/debts/rozliczenie_klienta.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class ModelDlugow;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

class frmRozliczenieKlienta : public QWidget {
    Q_OBJECT
public:
    frmRozliczenieKlienta(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void Option_Click(PismoRozliczenia pismo);
    void cmdDrukuj_Click();
    const RozliczenieKlienta& rozliczenie() const { return r_; }

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    RozliczenieKlienta r_;
    PismoRozliczenia pismo_ = PismoRozliczenia::Brak;
    ModelDlugow* model_;

    QLabel *Label1, *Label2, *LBRazemDlug, *lbPrzeterminowane, *lbRazemOdsetki;
    QTableView* MSFlexGrid1;
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *cmdDrukuj, *cmdKoniec;
    QLineEdit* txtDataWplaty;
    QCalendarWidget* MonthView1;
};
