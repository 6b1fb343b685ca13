#pragma once
// frmRaportRoku: the annual report with its stock values and the bar chart of the months' profit and costs.
#include "core/reports/wykres.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class WidokWykresu;

class frmRaportRoku : public QWidget {
    Q_OBJECT
public:
    frmRaportRoku(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);
    const Wykres& wykres() const { return wykres_; }

    void CmdPrzelicz_Click();
    void cmdKoniec_Click();

private:
    AppState& stan_;
    Uslugi& uslugi_;
    Wykres wykres_;
    QLineEdit *txtRRRR, *txtSkala, *txtHaslo;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *CmdPrzelicz, *cmdKoniec;
    QLabel *Label4, *Label5, *Label6, *Label7;
    WidokWykresu* widok_;
};
