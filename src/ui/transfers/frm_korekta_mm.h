#pragma once
// frmKorektaMM: a saved MM corrected: its lines edited, goods added from the goods list of this warehouse,
// lines removed, its date changed, then saved under its own name and handed over again. The stock changes
// wait for the save; closing with changes waiting asks whether to save them.
#include "core/ports/uslugi.h"
#include "core/transfers/korekta_mm.h"
#include "ui/common/klasy_kontrolek.h"
#include "ui/transfers/edytor_mm.h"

class frmKorektaMM : public EdytorMM {
    Q_OBJECT
public:
    frmKorektaMM(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const KorektaMM& korekta() const { return k_; }

    void CmdDrukFs_Click() override;
    void CmdZapiszMM_Click() override;
    void cmdDoPrzeniesienia_Click() override;
    void cmdKoniec_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void zbuduj(QVBoxLayout* uklad) override;
    void Form_Load() override;
    void zbierz() override;

    KorektaMM k_;
    bool zamykanie_ = false;

    QLineEdit* txtOdbiorca;
    QPushButton* cmdKoniec;
};
