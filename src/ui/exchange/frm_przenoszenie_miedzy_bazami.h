#pragma once
// frmPrzenoszenieMiedzyBazami: every goods item of the stock window's grid whose name contains a text put
// into one goods group, the grid written into its goods file and shown again.
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
class SiatkaBazowa;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The stock window the move works on: its grid (nothing when no stock window is open) and its refresh.
struct BazaPrzenoszenia {
    std::function<SiatkaBazowa*()> siatka;
    std::function<void()> odswiez;
};

class frmPrzenoszenieMiedzyBazami : public QWidget {
    Q_OBJECT
public:
    frmPrzenoszenieMiedzyBazami(AppState& stan, Uslugi& uslugi, BazaPrzenoszenia baza, QWidget* rodzic = nullptr);

    void cmdWykonaj_Click();
    void cmdKoniec_Click();

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    BazaPrzenoszenia baza_;
    QLabel* Label1;
    QComboBox* CmbTylkoGrupa;
    QLabel* Label2;
    QLineEdit* txtCiagZnakow;
    QLabel* Label3;
    QPushButton* cmdWykonaj;
    QPushButton* cmdKoniec;
};
