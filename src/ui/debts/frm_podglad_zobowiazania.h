#pragma once
// frmPodgladZobowiazania ("Podląd zobowiązania"): the obligation a customer signs for goods bought on shop
// instalments, its data taken from the instalment window's panel at opening, open to correction cell by
// cell, printed as the customer's and the shop's copy. Writes no file.
#include "core/debts/raty_sklepowe.h"
#include "core/ports/uslugi.h"
#include "ui/debts/frm_raty.h"

#include <QWidget>

struct AppState;
class QDateEdit;
class QPushButton;
class QTableWidget;

class frmPodgladZobowiazania : public QWidget {
    Q_OBJECT
public:
    frmPodgladZobowiazania(AppState& stan, Uslugi& uslugi, PolaRatDlaZobowiazania pola, QWidget* rodzic = nullptr);

    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdDrukZobowiazania_Click();
    void cmdKoniec_Click();
    DaneZobowiazania dane() const;

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    PolaRatDlaZobowiazania pola_;
    PanelRat panel_;  // the instalment window's boxes as they stood at opening

    QTableWidget* MSFlexGrid1;
    QDateEdit* DTPicker1;
    QPushButton *cmdDrukZobowiazania, *cmdKoniec;
};
