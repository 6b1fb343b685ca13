#pragma once
// frmMagazyny: the warehouse list of the active firm in a grid; adding and deleting write the list at once,
// cell edits wait in the grid until "&Zapisz zmiany".
#include "core/firm/magazyny.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QPushButton;
class QTableWidget;

class frmMagazyny : public QWidget {
    Q_OBJECT
public:
    frmMagazyny(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void cmdDodaj_Click();
    void cmdUsun_Click();
    void MSFlexGrid2_Click(int wiersz, int kolumna);  // a record row from 1, as the grid counts under its heading
    void cmdZapiszZmiany_Click();
    void CmdkONIEC_Click();

    QTableWidget* MSFlexGrid2;
    QPushButton *cmdDodaj, *cmdUsun, *cmdZapiszZmiany, *CmdkONIEC;

private:
    void Form_Load();
    void PokazWiersze(const std::vector<Magazyn>& magazyny);
    void DodajWiersz(const Magazyn& m);
    // The current record row (1 for the first record); 0 while the heading row is current.
    int BiezacyWiersz() const;

    AppState& stan_;
    Uslugi& uslugi_;
};
