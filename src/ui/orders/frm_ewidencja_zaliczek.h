#pragma once
// frmEwidencjaZaliczek ("Ewidencja zaliczek"): every deposit of the active firm, a row each in file order. The
// chosen row opens in the deposit window; rows are removed (the chosen one, or the settled ones) and the rows
// left written back with "&Zapisz zmiany".
#include "core/orders/ewidencja_zaliczek.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
class ModelEwidencjiZaliczek;
class QPushButton;
class QTableView;

// What the register may ask of the windows around it.
struct OknaEwidencjiZaliczek {
    std::function<void()> pokazZaliczke;  // frmZaliczka, on the deposit hand-over
};

class frmEwidencjaZaliczek : public QWidget {
    Q_OBJECT
public:
    frmEwidencjaZaliczek(AppState& stan, Uslugi& uslugi, OknaEwidencjiZaliczek okna = {}, QWidget* rodzic = nullptr);

    const EwidencjaZaliczek& ewidencja() const { return e_; }

    void MSFlexGrid22_Click();
    void cmdEdycja_Click();
    void cmdUsunPozucje_Click();
    void cmdUsunPozycje_Click();
    void cmdZapiszZmiany_Click();

private:
    void Form_Load();
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaEwidencjiZaliczek okna_;
    EwidencjaZaliczek e_;
    int wybrany_ = -1;  // the row chosen in this window, 0 for the first; below 0 none
    ModelEwidencjiZaliczek* model_;

    QTableView* MSFlexGrid22;
    QPushButton *cmdEdycja, *cmdUsunPozucje, *cmdUsunPozycje, *cmdZapiszZmiany, *cmdWyjscie;
};
