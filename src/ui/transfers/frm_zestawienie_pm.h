#pragma once
// frmZestawieniePM: the register of the month's taken PM documents, the lines of one PM below it, the
// month's totals, the sender filter, the deletion of a listed file and the printout.
#include "core/ports/uslugi.h"
#include "core/transfers/zestawienie_pm.h"

#include <QWidget>
#include <functional>

struct AppState;
class ModelPozycjiFaktury;
class ModelZestawieniaMM;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmZestawieniePM : public QWidget {
    Q_OBJECT
public:
    // `otworzPonownie`: the register closed and opened again on the working month after a deletion.
    frmZestawieniePM(AppState& stan, Uslugi& uslugi, std::function<void()> otworzPonownie = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed PM.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void cmdTylkoWybrane_Click();
    void CmdUsunPM_Click();
    void CmdDrukujZestawienie_Click();
    void cmdKoniec_Click();

    const ZestawieniePM& zestawienie() const { return z_; }
    const std::vector<WierszPozycji>& linie() const { return linie_; }

private:
    // `granat`: column 3 dark blue; `kolumny`: the grid's columns, the register's 10 and an empty one past them.
    void pokaz(ZestawieniePM z, bool granat, int kolumny);
    // The month of the boxes: at the load (the register's 10 columns, column 3 dark blue) or on "&Pokaż zmiany".
    void listuj(bool zaladowanie);

    AppState& stan_;
    Uslugi& uslugi_;
    std::function<void()> otworzPonownie_;
    ZestawieniePM z_;
    std::vector<Magazyn> magazyny_;
    std::vector<WierszPozycji> linie_;
    ModelZestawieniaMM* model_;
    ModelPozycjiFaktury* modelLinii_;

    QTableView *MSFlexGrid12, *MSFlexGrid1;
    QLineEdit *txtPM, *txtRok;
    QComboBox* cmbMagazyny;
    QLabel *lbRazemNetto, *LbRazemVAT, *LbRazemBrutto, *LbNetto, *LbWartoscBrSprz;
    QPushButton *cmdPokazZmiany, *cmdTylkoWybrane, *CmdUsunPM, *CmdDrukujZestawienie, *cmdKoniec;
};
