#pragma once
// FrmOpisy: the advertising line printed at the foot of the sales documents (item 26 of dane\Dane.dta).
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QLineEdit;
class QPushButton;

class FrmOpisy : public QWidget {
    Q_OBJECT
public:
    FrmOpisy(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void CmdZapiszZmiany_Click();
    void Command1_Click();

private:
    AppState& stan_;
    Uslugi& uslugi_;
    QLineEdit* txtReklama;
    QPushButton* CmdZapiszZmiany;
    QPushButton* Command1;
};
