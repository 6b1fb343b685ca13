#pragma once
// frmZestawienieRachunkow: the register of sales invoices of a month or a year, its 13-column grid over the
// listed rows, the totals, the customer filters, and the buttons that open, delete and print invoices and
// open the numbering editor.
#include "core/ports/uslugi.h"
#include "core/sales/zestawienie_rachunkow.h"

#include "ui/common/model_rejestru.h"

#include <QWidget>
#include <functional>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The grid MSFlexGrid12 over the rows of a listing: after a listing column 1 in bold red and column 3 in bold
// dark blue; a clicked cell turns black, a row marked by a click in column 0 is bold black in columns 0 to 9.
class ModelZestawienia : public ModelRejestruZKliknieciami {
    Q_OBJECT
public:
    explicit ModelZestawienia(QObject* rodzic = nullptr) : ModelRejestruZKliknieciami(rodzic) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    void ustaw(const std::vector<WierszZestawienia>& wiersze);
    const WierszZestawienia& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r)]; }
    void oznacz(int r);

private:
    std::vector<WierszZestawienia> wiersze_;
};

// What the register may ask of the windows around it.
struct OknaZestawienia {
    std::function<void()> pokazEdytor;          // frmKorektaRachunku, for the invoice handed over
    std::function<void()> pokazKorektePozycji;  // frmKorektaFakturySprzedazy, for a line correction
    std::function<void()> pokazNumeracje;       // frmNumeracjaRachunkow
    std::function<void()> otworzPonownie;       // the register closed and opened again, listing the working month
};

class frmZestawienieRachunkow : public QWidget {
    Q_OBJECT
public:
    frmZestawienieRachunkow(AppState& stan, Uslugi& uslugi, OknaZestawienia okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed invoice, as the system counts the grid's rows.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void CmdUsunFakture_Click();
    void CmdDrukujZestawienie_Click();
    void cmdNumeracjaRachunkow_Click();
    void cmdKoniec_Click();

    const Zestawienie& zestawienie() const { return z_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawienia okna_;
    Zestawienie z_;
    ModelZestawienia* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok, *txtNazwaLubSkrot, *txtNIPK;
    QLabel *lbRazemNetto, *LbRazemVAT, *LbRazemBrutto, *lbRazemWaluta, *Label12;
    QPushButton *cmdPokazZmiany, *CmdUsunFakture, *CmdDrukujZestawienie, *cmdNumeracjaRachunkow, *cmdKoniec;
};
