#pragma once
// frmObsługa ("Administrator"): the issuer, the access password, the administrator password and the FTP
// server list with the server in use.
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmObsluga : public QWidget {
    Q_OBJECT
public:
    frmObsluga(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    // True when the administrator password was not given: the window closes without being shown.
    bool odmowa() const { return odmowa_; }

    void cmbWybierzSerwer_Click();
    void cmdZapiszZmiany_Click();
    void cmdNowySerwer_Click();
    void cmdDodajSerwer_Click();
    void cmdZmianaHasla_Click();
    void cmdKoniec_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    bool odmowa_ = false;
    bool wczytany_ = false;  // typing in the list chooses a server once the window has loaded

public:
    QLineEdit *txtNazwiskoA, *txtHasloW, *txtImieA, *txtHasloA, *txtNumerSerwera, *txtAdresFTP, *txtLoginFTP,
        *txtHasloFTP;
    QComboBox* cmbWybierzSerwer;
    QPushButton *cmdZmianaHasla, *cmdNowySerwer, *cmdDodajSerwer, *cmdZapiszZmiany, *cmdKoniec;
};
