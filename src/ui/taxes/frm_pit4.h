#pragma once
// frmPit4 (" PIT4 " and the firm's name): the firm's monthly PIT-4 declaration held in the window's boxes.
// Every button gathers the boxes into the plain OknoPIT4, runs one core operation and shows what it gives back.
#include "core/ports/uslugi.h"
#include "core/taxes/pit4.h"

#include <QWidget>
#include <array>

struct AppState;
class QLabel;
class QLineEdit;

class frmPit4 : public QWidget {
    Q_OBJECT
public:
    frmPit4(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void CmdPobierzPIT4_Click();
    void cmdWylicz_Click();
    void cmdZapiszPit4_Click();
    void CmdZeZbioru_Click();
    void CmdDrukujPIT4_Click();
    void cmdKoniec_Click();
    void txtSumaWyplat1_LostFocus();

    OknoPIT4 zbierz() const;
    void pokaz(const OknoPIT4& o);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void zbuduj();
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    NaglowekPIT4 naglowek_;  // the payer's header held with the declaration shown
    QLineEdit *txtMM, *txtRRRR;
    std::array<QLineEdit*, 8> ilosc_{}, suma_{}, zaliczka_{};
    QLineEdit *TxtRazemIloscPod, *txtRazemSumaWyplat, *txtRazemZaliczka;
    std::array<QLineEdit*, 10> pola_{};
    QLineEdit* txtWyjasnienia;
    QLabel *lbDoPlac, *Label30;
};
