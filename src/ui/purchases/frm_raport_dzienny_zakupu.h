#pragma once
// frmRaportDziennyZakupu ("Raport dzienny zakupu"): the purchase register of one working day, its lines with
// their purchase gross prices and values and the day's total; another day is chosen in the date box, a line
// deleted, and the two receipt reports printed. The deletion and the reports keep to the day last loaded.
#include "core/ports/uslugi.h"
#include "core/purchases/raport_dzienny_zakupu.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>

struct AppState;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmRaportDziennyZakupu : public QWidget {
    Q_OBJECT
public:
    frmRaportDziennyZakupu(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const DzienZakupow& dzien() const { return dzien_; }

    void CmdZmienDateZ_Click();
    void CmdUsunPozycje_Click();
    void cmdDrukujZakupDzienny_Click();
    void cmdDrukuZakupyBS_Click();
    void cmdKoniec_Click();

private:
    // Loads the day `tekst` ("dd-mm-yyyy"); `otwarcie` the window's first load, which words its messages so.
    void wczytaj(const QString& tekst, bool otwarcie);
    void przeladuj();

    AppState& stan_;
    Uslugi& uslugi_;
    DzienZakupow dzien_;
    ModelWierszy* model_;

    QLineEdit* txtDataZakupu;
    QCalendarWidget* MonthView1;
    QPushButton* CmdZmienDateZ;
    QTableView* MSFlexGrid3;
    QLabel* lbRazemKasa;
    QPushButton *CmdUsunPozycje, *cmdDrukujZakupDzienny, *cmdDrukuZakupyBS, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
