#pragma once
// frmRaportMiesieczny: the monthly report with its stock values, the day bars of the month's profit, the
// cost and average lines, the month's sales and purchases and the VAT to pay or to deduct.
#include "core/reports/wykres.h"

#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QLabel;
class QLineEdit;
class QPushButton;
class WidokWykresu;

class frmRaportMiesieczny : public QWidget {
    Q_OBJECT
public:
    // `otworzRaportRoczny` shows the annual report; without it "&Raport Roczny" is disabled.
    frmRaportMiesieczny(AppState& stan, Uslugi& uslugi, std::function<void()> otworzRaportRoczny = {},
                        QWidget* rodzic = nullptr);
    const Wykres& wykres() const { return wykres_; }

    void CmdPrzelicz_Click();
    void CmdKoniec_Click();
    void cmdRoczny_Click();

private:
    AppState& stan_;
    Uslugi& uslugi_;
    std::function<void()> otworzRaportRoczny_;
    Wykres wykres_;
    QLineEdit *txtmm, *TxtRRRR, *txtSkala, *txtPoziomKosztow, *txtHaslo;
    QLabel *Label3, *Label4, *Label5, *Label13, *lbKosztydzienne, *lbSredniUtarg, *LbSprzNetto, *lbVATNaliczony,
        *lbSprzedazBrutto, *lbZakupNetto, *LbVatZakupu, *LBZakupBrutto, *lbVatDoZaplaty, *lbVatDoOdliczenia;
    QPushButton *CmdPrzelicz, *CmdKoniec, *cmdRoczny;
    WidokWykresu* widok_;
};
