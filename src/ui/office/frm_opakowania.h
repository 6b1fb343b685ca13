#pragma once
// frmOpakowania: the returnable packaging of one customer or supplier: the statement of its day reports, the
// day report being loaded or put together, the dictionary of kinds and the two printouts.
#include "core/office/okno_opakowan.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class frmOpakowania : public QWidget {
    Q_OBJECT
public:
    frmOpakowania(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const StanOpakowan& stanOkna() const { return s_; }
    QStandardItemModel* modelZestawienia() const { return model1_; }
    QStandardItemModel* modelRaportu() const { return model2_; }
    // A click on a cell of a grid; row 0 is the heading row, as the grids number their rows.
    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void MSFlexGrid2_Click(int wiersz, int kolumna);

private:
    void zbuduj();
    void pokaz();
    QString katalog() const;
    void pobierz();  // the entry boxes into the state

    AppState& stan_;
    Uslugi& uslugi_;
    StanOpakowan s_;
    bool otwarte_ = false;
    bool pokazywanie_ = false;

    QStandardItemModel *model1_ = nullptr, *model2_ = nullptr;
    QTableView *MSFlexGrid1 = nullptr, *MSFlexGrid2 = nullptr;
    QLabel *lbZestawienie = nullptr, *lbRaport = nullptr, *lbIloscPrzyjeta = nullptr, *lbIloscWydana = nullptr,
           *lbRoznica = nullptr, *lbRoznicaIlosci = nullptr, *lbRoznicaWartosci = nullptr;
    QLabel* sumy_[6] = {};
    QComboBox* cmbSlownik = nullptr;
    QLineEdit *txtSymbol = nullptr, *txtCena = nullptr, *txtJednMiary = nullptr, *txtJednostkowaKaucja = nullptr,
              *txtKaucja = nullptr, *txtIloscPrzyjeta = nullptr, *txtIloscW = nullptr;
    QPushButton *cmdZatwierdz = nullptr, *cmdUsunZRaportu = nullptr, *cmdNowe2 = nullptr, *cmdZapiszZmiany = nullptr,
                *cmdZapisDoRozliczenia = nullptr, *cmdUsunZZestawienia = nullptr, *cmdZapiszSlownik = nullptr,
                *cmdUsun = nullptr, *cmdDrukujRaport = nullptr, *cmdDrukojZestawienie = nullptr, *cmdKoniec = nullptr;
};
