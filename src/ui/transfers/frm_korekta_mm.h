#pragma once
// frmKorektaMM: a saved MM corrected: its lines edited, goods added from the goods list of this warehouse,
// lines removed, its date changed, then saved under its own name and handed over again. The stock changes
// wait for the save; closing with changes waiting asks whether to save them.
#include "core/transfers/korekta_mm.h"
#include "core/ports/uslugi.h"
#include "ui/app/edytor_towarow.h"
#include "ui/common/klasy_kontrolek.h"

class frmKorektaMM : public EdytorTowarow {
    Q_OBJECT
public:
    frmKorektaMM(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const KorektaMM& korekta() const { return k_; }

    void CmdDrukFs_Click();
    void CmdZapiszMM_Click();
    void cmdDoPrzeniesienia_Click();
    void cmdKoniec_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void zbuduj();
    void polacz();
    void zbierz() override;

    KorektaMM k_;
    bool zamykanie_ = false;

    QLineEdit *txtNumerKolejnyMM, *txtDataMM, *txtOdbiorca;
    QCalendarWidget* MonthView1;
    QPushButton *CmdDrukFs, *CmdZapiszMM, *cmdDoPrzeniesienia, *cmdKoniec;
};
