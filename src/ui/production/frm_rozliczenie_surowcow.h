#pragma once
// frmRozliczenieSurowcow ("Rozliczenie surowców" until its load names the component): the settlement of one
// raw material over all norm cards, with the stock of the period and its printout.
#include "core/ports/uslugi.h"
#include "core/production/rozliczenie_surowcow.h"

#include <QWidget>

struct AppState;
class ModelSiatkiProdukcji;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QTableView;

class frmRozliczenieSurowcow : public QWidget {
    Q_OBJECT
public:
    frmRozliczenieSurowcow(AppState& stan, Uslugi& uslugi, const QString& surowiec, QWidget* rodzic = nullptr);

    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdPrzelicz_Click();
    void cmdDrukujRozliczenie_Click();
    void cmdKoniec_Click();

    const ModelRozliczenia& model() const { return model_; }

private:
    void pokaz();
    void zbierz();

    AppState& stan_;
    Uslugi& uslugi_;
    ModelRozliczenia model_;
    ModelSiatkiProdukcji* siatka_;

    QTableView* MSFlexGrid1;
    QLabel *LbSurowiec, *lbRazemSurowiec, *lbRazemUbytki, *lbOgolemZuzycie;
    QLineEdit *txtRemanentPoczatkowy, *txtZakupy, *txtInneUbytki, *txtRemanentKoncowy, *txtDataPoczatkowa, *txtDataKoncowa;
    QCalendarWidget *MonthView1, *MonthView2;
};
