#pragma once
// frmWyposazenie: the firm's equipment register, listed whole or for one place or person, with its total;
// entries added, changed and removed from the boxes, and the list printed.
#include "core/assets/wyposazenie.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class frmWyposazenie : public QWidget {
    Q_OBJECT
public:
    frmWyposazenie(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    // A click on the grid's cell (model row and column).
    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdDodajSrodek_Click();
    void cmdZapiszZmiany_Click();
    void cmdUsunSrodek_Click();
    void cmdWybrane_Click();
    void cmdZerujTXT_Click();
    void cmdDrukujWkaz_Click();
    void cmbWybrane_Click();

    QStandardItemModel* model() const { return model_; }
    int wybranyNumer() const { return wybrany_; }

private:
    void Form_Load();
    void Pokaz(const std::vector<PozycjaWyposazenia>& pozycje);
    PolaWyposazenia pola() const;
    void Zeruj();

    AppState& stan_;
    Uslugi& uslugi_;
    QStandardItemModel* model_;
    std::vector<PozycjaWyposazenia> lista_;  // the entries the grid shows
    int wybrany_ = 0;                        // the entry number of the chosen row; 0 none

    QTableView* MSFlexGrid1;
    QLineEdit *txtNazwaW, *txtDataW, *txtNumerDW, *txtWartoscW, *txtLokalizacjaW, *txtUwagiW, *txtOsobaOdpowiedzialna;
    QComboBox* cmbWybrane;
    QLabel* lbRazemWartosc;
    QCalendarWidget* MonthView1;
    QPushButton *cmdDodajSrodek, *cmdZapiszZmiany, *cmdUsunSrodek, *cmdWybrane, *cmdZerujTXT, *cmdDrukujWkaz, *cmdKoniec;
};
