#pragma once
// The About box: the program's name and version, the maker's web page and a help request mailed from
// the user's own mail program.
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QFrame;
class QLabel;
class QPushButton;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void cmdStrona_Click();
    void lblWarning_Click();
    void Picture1_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    QFrame* fmokno1;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QPushButton* cmdStrona;
    QLabel* lblWarning;
    QLabel* Picture1;
    QLabel* Label4;
    QLabel* imgLogo;
};
