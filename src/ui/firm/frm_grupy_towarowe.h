#pragma once
// frmGrupyTowarowe: the goods groups of the active firm in a grid that is the working copy of
// Parametry\grupy.dta: adding, renaming, deleting and sorting groups.
#include "core/firm/grupy_towarowe.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmGrupyTowarowe : public QWidget {
    Q_OBJECT
public:
    frmGrupyTowarowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void MSFlexGrid10_Click(int wiersz);  // 1 the first group
    void CmdDodajNazwe_Click();
    void CmdUsunGrupe_Click();
    void cmdZapisz_Click();
    void cmdSortuj_Click();
    void cmdKoniec_Click();

private:
    void pokazSiatke();
    void odswiezLiczbe();
    // The grid's current row as the system counts it: 0 the heading, 1 the first group.
    int biezacyWiersz() const;

    AppState& stan_;
    Uslugi& uslugi_;
    SiatkaGrup siatka_;

    QTableWidget* MSFlexGrid10;
    QLabel* lbIloscGrup;
    QLabel* Label2;
    QLineEdit* txtNowaNazwa;
    QLineEdit* txtGrupaRabatowa;
    QPushButton *CmdDodajNazwe, *CmdUsunGrupe, *cmdSortuj, *cmdZapisz, *cmdKoniec;
};
