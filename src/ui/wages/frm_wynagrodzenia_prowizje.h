#pragma once
// frmWynagrodzeniaProwizje ("Wynagrodzenia i prowizje pracowników"): the wages and commissions sheet of a month,
// the figures of three branches above and one row per employee in MSFlexGrid1. The model is the working copy;
// "&Zapisz" writes it to the month file.
#include "core/ports/uslugi.h"
#include "core/wages/wynagrodzenia.h"

#include <QWidget>
#include <array>
#include <functional>

struct AppState;
class QComboBox;
class QModelIndex;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

// What the sheet may open: the wage sums window for its year box.
struct OknaWynagrodzen {
    std::function<void(const QString& rok)> otworzSumeWynagrodzen;
};

class frmWynagrodzeniaProwizje : public QWidget {
    Q_OBJECT
public:
    frmWynagrodzeniaProwizje(AppState& stan, Uslugi& uslugi, OknaWynagrodzen okna = {}, QWidget* rodzic = nullptr);

    void cmdZapisz_Click();
    void cmdUsunOsobe_Click();
    void cmdSumaWynagrodzen_Click();
    void cmdKoniec_Click();
    void CmdPobierzMmiesiac_Click();
    void cmdStawkiP_Click();
    void cmdPrzelicz_Click();
    void cmdDaneF1_Click();
    void cmdPobierzDanePlac_Click();
    void cmdDoListyPlac_Click();
    void cmdDoPaczki_Click();
    void cmdWynagrodzeniaRoczne_Click();
    void cmdDrukuj_Click();
    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void Option_Click(int podstawa);

    const ArkuszWynagrodzen& arkusz() const { return arkusz_; }
    QStandardItemModel* model() const { return model_; }

private:
    void Form_Load();
    // The boxes, the option chosen and the grid's current cell into the model.
    void zbierz();
    void pokaz();
    // The row of the annual view moved to, marked from its current cell to column 11 in green.
    void zaznaczWiersz(const QModelIndex& biezacy);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaWynagrodzen okna_;
    ArkuszWynagrodzen arkusz_;
    QStandardItemModel* model_;
    QTableView* MSFlexGrid1;
    QLineEdit* txtRok;
    QComboBox* cmbMiesiac;
    QLabel* lbDataM;
    QComboBox* CmbMagazyny;
    QComboBox* cmbSciezkaDoOdzialow;
    std::array<QRadioButton*, 3> opcje{};
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel *Label12, *Label13, *Label14, *Label2;
    std::array<QLabel*, 3> etykietyOddzialow{};
    std::array<QLineEdit*, 3> txtZysk{}, txtKoszty{}, txtZyskNetto{}, txtUdzial{}, txtProwizja{};
    QLineEdit *txtZyskRazem, *txtRazemKoszty, *txtZyskNettoRazem, *txtSredniUdzial, *txtRazemProwizja;
    std::array<QLabel*, EtykietySumWynagrodzen> etykiety{};
};
