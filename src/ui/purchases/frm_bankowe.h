#pragma once
// frmBankowe ("Rozliczenia  bankowe"): the bank operations the home-banking program exports, read from its
// text statements or from a statement workbook, their totals, the counterparty account pick, the word
// search and marking, the history printout, and the firm's two bank settings.
#include "core/ports/uslugi.h"
#include "core/purchases/bankowe.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>

struct AppState;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

class frmBankowe : public QWidget {
    Q_OBJECT
public:
    frmBankowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const std::vector<WierszBankowy>& wiersze() const { return wiersze_; }
    // The rows in bold in column 4 after the last "&Wybrane słowo", and the one marked red.
    const std::vector<bool>& pogrubione() const { return pogrubione_; }
    int wyroznionyWiersz() const { return wyrozniony_; }
    // A click on a grid cell (row 0 the first operation).
    void KliknijSiatke(int wiersz, int kolumna);

    void PokazBankowe();
    void cmdZapisz_Click();
    void cmdTylkoSlowo_Click();
    void cmdWybraneSlowo_Click();
    void cmdDrukuj_Click();

private:
    void Form_Load();
    void pokaz(OperacjeBankowe o);

    AppState& stan_;
    Uslugi& uslugi_;
    std::vector<WierszBankowy> wiersze_;
    std::vector<bool> pogrubione_;
    int wyrozniony_ = -1;
    ModelWierszy* model_;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLineEdit *txtSciezkaH, *txtDataOd, *txtDataKoncowa, *txtWybrKonto, *txtSlowo;
    QCalendarWidget *MonthView1, *MonthView2;
    QTableView* MSFlexGrid1;
    QLabel *lbKwotaPrzelana, *LBKwotaOtrzymana;
    QPushButton *cmdPobierzDane, *cmdZapisz, *cmdKoniec, *cmdTylkoSlowo, *cmdWybraneSlowo, *cmdDrukuj;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
