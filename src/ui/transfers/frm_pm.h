#pragma once
// frmPM: the receipt of inter-warehouse transfers. flstMM lists the received MM files addressed to this
// warehouse, flstPM the waiting PM documents; a click shows the document's lines. A received file is moved
// into PM, a PM document the grid shows is taken into stock, and either may be deleted.
#include "core/ports/uslugi.h"
#include "core/transfers/przyjecie_pm.h"

#include <QWidget>
#include <optional>

struct AppState;
class ModelPozycjiFaktury;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

class frmPM : public QWidget {
    Q_OBJECT
public:
    frmPM(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void flstMM_Click(const QString& plik);
    void flstPM_Click(const QString& plik);
    void cmdPlikDoPM_Click();
    void cmdRozpakuj_Click();
    void CmdUsunMM_Click();
    void CmdUsunPM_Click();
    void cmdDrukujPM_Click();
    void cmdKoniec_Click();

    const std::optional<PodgladPM>& podglad() const { return podglad_; }

private:
    void pokaz(std::optional<PodgladPM> v);
    void odswiezListy();

    AppState& stan_;
    Uslugi& uslugi_;
    QString WybranyPlikMM, WybranyPlikPM;
    std::optional<PodgladPM> podglad_;
    std::vector<WierszPozycji> pozycje_;
    ModelPozycjiFaktury* model_;

    QListWidget *flstMM, *flstPM;
    QTableView* MSFlexGrid1;
    QLineEdit* txtDataMM;
    QLabel *LBMagazyn, *lbNazwaM, *lbNetto, *LbWartoscBrSprz;
    QPushButton *cmdPlikDoPM, *cmdRozpakuj, *CmdUsunMM, *CmdUsunPM, *cmdDrukujPM, *cmdKoniec;
};
