#pragma once
// frmOdzyskBazy: the goods file put back from one of its copies in the firm's Kopie folder.
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmOdzyskBazy : public QWidget {
    Q_OBJECT
public:
    frmOdzyskBazy(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void FileListOdzysk_Click();
    void cmdOdzysk_Click();
    void cmdKoniec_Click();

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    QLabel* Label1;
    QListWidget* FileListOdzysk;
    QLabel* Label2;
    QLineEdit* txtWybranyPlik;
    QPushButton* cmdOdzysk;
    QPushButton* cmdKoniec;
};
