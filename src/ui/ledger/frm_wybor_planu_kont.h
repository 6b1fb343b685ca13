#pragma once
// frmWyborPlanuKont ("Wybor Planu kont"): the register of charts with an option button level with each of its six
// lines, the chart of the kind picked, the save of the pick as the active chart and the way to the chart editor.
//
// Controls (objectNames): MSFlexGrid1 (the register), Option1 to Option6, Label1, cmdZapiszZmiany, MSFlexGrid2
// (the chart), cmdDoEdycjiKont, cmdKoniec.
#include "core/ledger/wybor_planu_kont.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <array>
#include <functional>

struct AppState;
class ModelPlanuKont;
class ModelZbioruPlanow;
class QLabel;
class QPushButton;
class QRadioButton;
class SiatkaSystemu;

// The windows this one opens, through the window registry.
struct OknaWyboruPlanu {
    std::function<void(const QString&)> otworz;
};

class frmWyborPlanuKont : public QWidget {
    Q_OBJECT
public:
    frmWyborPlanuKont(AppState& stan, Uslugi& uslugi, OknaWyboruPlanu okna = {}, QWidget* rodzic = nullptr);

    const WyborPlanuKont& stanOkna() const { return w_; }
    void Option_Click(int k);
    void cmdZapiszZmiany_Click();
    void cmdDoEdycjiKont_Click();
    void cmdKoniec_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void zbuduj();
    void Form_Load();
    void pokaz();
    void ulozOpcje();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaWyboruPlanu okna_;
    WyborPlanuKont w_;
    ModelZbioruPlanow* rejestr_ = nullptr;
    ModelPlanuKont* plan_ = nullptr;

    SiatkaSystemu *MSFlexGrid1, *MSFlexGrid2;
    QWidget* kolumnaOpcji_;
    std::array<QRadioButton*, 6> Option{};
    QLabel* Label1;
    QPushButton *cmdZapiszZmiany, *cmdDoEdycjiKont, *cmdKoniec;
};
