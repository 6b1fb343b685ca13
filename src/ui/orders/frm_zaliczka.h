#pragma once
// frmZaliczka ("Zaliczka na towar"): a customer's deposit on goods delivered later. It opens on the deposit its
// opener asks for (a new one, or the stored one of the document or of the register's row), saves it, prints the
// customer's confirmations and enters the deposit, its settlement and its return into the day's takings.
#include "core/orders/zaliczka.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmZaliczka : public QWidget {
    Q_OBJECT
public:
    frmZaliczka(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const OknoZaliczki& zaliczka() const { return o_; }

    void cmdZapiszZaliczke_Click();
    void cmdDrukuj_Click();
    void cmdDrukujPotwierdzenieRozliczenia_Click();
    void cmdDrukujZwrotzadatku_Click();
    void cmdDoUtargu_Click();
    void cmdStornoDoUtargu_Click();
    void CmdZwrotZadatku_Click();
    void Option2_Click();

private:
    void Form_Load();
    void zbierz();
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknoZaliczki o_;

    QLabel *lbNrZaliczki, *lbZapisano, *Label15;
    QLineEdit *txtDataWplaty, *txtNazwisko, *txtImie, *txtAdres, *txtNazwaTowaru, *txtCenaTowaru, *txtKwotaZaliczki,
        *txtDataDostawy, *txtDoZaplaty, *txtTelefonKl, *txtUwaga, *txtDoDokumentu, *txtDataRozliczenia, *txtStornoZaliczka,
        *txtKwotaRozliczenia;
    QCalendarWidget* MonthView1;
    QGroupBox *FrameStatus, *FrameRozliczenie, *FrameHistoria;
    QRadioButton *Option1, *Option2;
    QListWidget* LstHistoria;
    QPushButton *cmdZapiszZaliczke, *cmdDrukuj, *cmdDrukujPotwierdzenieRozliczenia, *cmdDrukujZwrotzadatku, *cmdDoUtargu,
        *cmdStornoDoUtargu, *CmdZwrotZadatku, *cmdWyjscie;
};
