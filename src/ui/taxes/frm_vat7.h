#pragma once
// frmVAT7 (" VAT7 " and the firm): one monthly VAT-7 declaration of the active firm, held in the window's
// boxes, marks and options. Every button gathers the controls into the plain DeklaracjaVAT7, runs one core
// operation on it and shows the declaration it gives back, with its labels and status line.
#include "core/ports/uslugi.h"

#include <QWidget>
#include <map>
#include <memory>

struct AppState;
struct DeklaracjaVAT7;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmVAT7 : public QWidget {
    Q_OBJECT
public:
    frmVAT7(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);
    ~frmVAT7() override;

    void cmdPobranieVAT_Click();
    void cmdWylicz_Click();
    void cmdZapiszVAT7_Click();
    void CmdZeZbioru_Click();
    void cmdPobierz_Click();
    void cmdVAT_JPK_Click();
    void CmdDrukujVAT7_Click();
    void CmdKoniecVAT7_Click();
    void Option6_Click();

    // The declaration as the controls hold it now.
    DeklaracjaVAT7 zbierz() const;
    // Shows a declaration in the controls.
    void pokaz(const DeklaracjaVAT7& d);

private:
    void zbuduj();
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    // What the declaration holds besides the controls: its declarant and the labels' texts.
    std::unique_ptr<DeklaracjaVAT7> d_;

    std::map<int, QLineEdit*> pola_;  // the amount boxes by box number (P_10 to P_69)
    QLineEdit *txtDataVAT7, *txtMM, *txtRRRR, *txtWskaznikProporcji, *txtKodUST, *txtORDZU;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8, *Check9, *Check10,
        *Check11, *Check12;
    QRadioButton *Option3, *Option4, *Option5, *Option6, *Option7, *Option8;
    QLabel *LabelA, *LabelB, *LabelC, *LabelD, *LabelG, *lbKwotaZmniejszenia, *Label56, *Label50;
    QLabel *Label59, *Label66, *Label67, *Label70, *Label71;
    QPushButton *cmdPobranieVAT, *cmdWylicz, *cmdZapiszVAT7, *CmdZeZbioru, *cmdPobierz, *cmdVAT_JPK,
        *CmdDrukujVAT7, *CmdKoniecVAT7;
};
