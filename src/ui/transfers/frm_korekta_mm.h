#pragma once
// frmKorektaMM: a saved MM corrected: its lines edited, goods added from the goods list of this warehouse,
// lines removed, its date changed, then saved under its own name and handed over again. The stock changes
// wait for the save; closing with changes waiting asks whether to save them.
#include "core/transfers/korekta_mm.h"
#include "core/ports/uslugi.h"
#include "ui/app/edytor_magazynowy.h"

class ModelPozycjiFaktury;
class ModelTowarow;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmKorektaMM : public EdytorMagazynowy {
    Q_OBJECT
public:
    frmKorektaMM(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const KorektaMM& korekta() const { return k_; }
    ModelTowarow* modelListy() const { return modelListy_; }

    // The goods list's click on a cell (row 0 the first goods row); the lines grid's (row 0 the first line).
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void CmdTylkoGrupa_Click();
    void CmdDrukFs_Click();
    void CmdZapiszMM_Click();
    void cmdDoPrzeniesienia_Click();
    void cmdKoniec_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void zbuduj();
    void polacz();
    void zbierz();
    void pokazSumy();

    Uslugi& uslugi_;
    KorektaMM k_;
    int wybranaPozycja_ = 0;
    bool zamykanie_ = false;
    ModelTowarow* modelListy_;
    ModelPozycjiFaktury* modelPozycji_;

    QLineEdit *txtNumerKolejnyMM, *txtDataMM, *txtOdbiorca, *txtSzukaj;
    QCalendarWidget* MonthView1;
    QTableView *MSFlexGrid11, *MSFlexGrid18;
    QLabel *lbNetto, *LbWartoscBrSprz;
    QComboBox* CmbTylkoGrupa;
    QPushButton *CmdSzukajT, *CmdTylkoGrupa, *cmdUsunPozycje, *CmdDrukFs, *CmdZapiszMM, *cmdDoPrzeniesienia, *cmdKoniec;
};
