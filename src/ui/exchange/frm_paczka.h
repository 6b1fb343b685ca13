#pragma once
// frmPaczka ("Sporzadzenie paczki do przesyłu"): the data package of the active firm built from a
// from-date, and the way on to the FTP window.
#include "core/ports/uslugi.h"

#include <QWidget>

#include <functional>

struct AppState;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmPaczka : public QWidget {
    Q_OBJECT
public:
    // `otworzFtp` opens frmFTPTorvan; without it the send button stays disabled.
    frmPaczka(AppState& stan, Uslugi& uslugi, std::function<void()> otworzFtp = {}, QWidget* rodzic = nullptr);

    void CmdSprzadzPaczke_Click();
    void CmdDowysylki_Click();

    QProgressBar* ProgressBar1;
    QGroupBox* Frame1;
    QLineEdit *txtOdDD, *txtOdMM, *txtOdRRRR;
    QPushButton *CmdSprzadzPaczke, *CmdDowysylki, *cmdKoniec;
    QLabel *Label2, *Label1;

private:
    AppState& stan_;
    Uslugi& uslugi_;
    std::function<void()> otworzFtp_;
};
