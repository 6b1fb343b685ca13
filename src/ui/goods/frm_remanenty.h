#pragma once
// frmRemanenty: the stocktaking window. The stocktaking of the working date is made from the goods file,
// any stocktaking of the year is shown with its value, a goods name is sought in the takings and purchase
// registers of a period, the flow of goods between two stocktakings is computed, and whatever the grid shows
// is printed.
#include "core/goods/remanenty.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class ModelRemanentow;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

class frmRemanenty : public QWidget {
    Q_OBJECT
public:
    frmRemanenty(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void CmdWykonajRemanent_Click();
    void cmdRemanent_Click();
    void cmdUsun_Click();
    void cmdWyszukanieTowaruS_Click();
    void cmdWyszukanieZ_Click();
    void cmdWyliczPrzeplywy_Click();
    void cmdDrukuj_Click();
    void cmdWyjscie_Click();
    void flstRemanenty_Click(const QString& plik);
    // Row 1 is the first row under the header.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    // Enter in a date box.
    void txtDataOd_Enter();
    void txtDataKoncowa_Enter();

    const OknoRemanentow& okno() const { return okno_; }

private:
    void Form_Load();
    void zPol();      // the boxes into the state
    void pokaz();     // the state into the controls
    void odswiezListe();
    PostepRemanentow postep();

    AppState& stan_;
    Uslugi& uslugi_;
    OknoRemanentow okno_;
    ModelRemanentow* model_;
    int WierszSiatki = 0;

    QLineEdit *txtDataOd, *txtDataKoncowa, *txtSzukanyTowar;
    QCalendarWidget *MonthView1, *MonthView2;
    QListWidget* flstRemanenty;
    QPushButton *CmdWykonajRemanent, *cmdRemanent, *cmdUsun, *cmdWyszukanieTowaruS, *cmdWyszukanieZ, *cmdWyliczPrzeplywy,
        *cmdDrukuj, *cmdWyjscie;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QTableView* MSFlexGrid12;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *lbwartosc;
    QProgressBar* ProgressBar1;
};
