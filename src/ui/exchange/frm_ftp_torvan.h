#pragma once
// frmFTPTorvan: the FTP window. Server files on the left (the folder tree and the file list of the current
// server folder), the local folder on the right, every request through the FtpClient port.
#include "core/exchange/okno_ftp.h"
#include "core/ports/uslugi.h"

#include <QWidget>

#include <functional>
#include <memory>

struct AppState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

struct OknaFtp {
    std::function<void()> otworzRaportDzienny;  // frmRaportDzienny for the date TrybOtwarcia chooses
};

class frmFTPTorvan : public QWidget {
    Q_OBJECT
public:
    // `klient` carries the requests; without one every request is refused with the connect button's message.
    frmFTPTorvan(AppState& stan, Uslugi& uslugi, std::unique_ptr<FtpClient> klient, OknaFtp okna = {}, QWidget* rodzic = nullptr);
    ~frmFTPTorvan() override;

    const StanOknaFtp& stan() const { return s_; }

    void cmdConnect_Click();
    void cmdRozpakuj_Click();
    void ObsluzOdpowiedz_Timer();

    QLabel *Label1, *Label3, *Label4, *Label5, *Label2, *lblStatusInfo, *Label9, *Picture1;
    QLineEdit *txtFTPURL, *txtUserName, *txtPassword, *txtReName, *txtMkDir;
    QComboBox *cmbWybierzSerwer, *Drive1;
    QPushButton *cmdConnect, *cmdQuit, *cmdGet, *cmdPut, *cmdDelete, *cmdReName, *cmdSize, *cmdMkDir,
        *cmdUsunPlikLokalny, *cmdRozpakuj, *cmdRaportDzienny, *cmdRaportDniaPoprzedniego, *CmdWyjscie;
    QListWidget *lstState, *lvFTPFiles, *Dir1, *File1;
    QTreeWidget* tvFTPDirs;
    QGroupBox *Frame1, *Frame2;
    QTimer *timWorking, *Timer1;

private:
    void Wczytaj();  // the boxes into the state
    void Pokaz();    // the state into the controls
    void PokazLokalne();
    void Rysuj();
    void KrokWskaznika();  // the next line of the busy indicator
    template <class F>
    void Wykonaj(F f);

    AppState& stan_;
    Uslugi& uslugi_;
    std::unique_ptr<FtpClient> klient_;
    OknaFtp okna_;
    StanOknaFtp s_;
    int LicznikPaska = 0;
};
