#pragma once
// frmPorownanieLat: ten years of the tax book side by side as bars P, K and Z with the average lines.
#include "core/reports/wykres.h"

#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QLineEdit;
class QPushButton;
class WidokWykresu;

class frmPorownanieLat : public QWidget {
    Q_OBJECT
public:
    // `otworzRaportRoczny` shows the annual report; without it "&Raport Roczny" is disabled.
    frmPorownanieLat(AppState& stan, Uslugi& uslugi, std::function<void()> otworzRaportRoczny = {}, QWidget* rodzic = nullptr);
    const Wykres& wykres() const { return wykres_; }

    void CmdPrzelicz_Click();
    void CmdKoniec_Click();
    void cmdRoczny_Click();

private:
    AppState& stan_;
    Uslugi& uslugi_;
    std::function<void()> otworzRaportRoczny_;
    Wykres wykres_;
    QLineEdit *TxtRRRR, *txtSkala, *txtHaslo;
    QPushButton *CmdPrzelicz, *CmdKoniec, *cmdRoczny;
    WidokWykresu* widok_;
};
