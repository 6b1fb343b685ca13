#pragma once
// frmZestawienieFaktur: the register of the month's purchase invoices, its 14-column grid over the listed
// rows, the totals, the supplier filter, one supplier's invoices since 1 January, and the buttons that open,
// delete and print invoices and open the purchase numbering editor.
#include "core/ports/uslugi.h"
#include "core/purchases/rejestr_zakupow.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>
#include <functional>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the register may ask of the windows around it.
struct OknaZestawieniaFaktur {
    std::function<void()> pokazEdytor;     // frmKorektaFakturyZ, for WybranaFakturaZakupu
    std::function<void()> pokazNumeracje;  // frmNumeracjaFakturZakupu
    std::function<void()> otworzPonownie;  // the register closed and opened again, listing the working month
};

class frmZestawienieFaktur : public QWidget {
    Q_OBJECT
public:
    frmZestawienieFaktur(AppState& stan, Uslugi& uslugi, OknaZestawieniaFaktur okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed invoice, as the system counts the grid's rows.
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void cmdZmiany_Click();
    void cmdWszystkie_Click();
    void CmdUsunFakture_Click();
    void CmdDrukujZestawienie_Click();
    void cmdNumeracjaFaktur_Click();
    void cmdKoniec_Click();

    const RejestrZakupow& rejestr() const { return r_; }
    int ZestawienieRoczne() const { return r_.roczne ? 1 : 0; }

private:
    void Form_Load();
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaFaktur okna_;
    RejestrZakupow r_;
    ModelWierszy* model_;

    QTableView* MSFlexGrid11;
    QLineEdit *txtMiesiacFr, *txtRokFr, *txtSkrot;
    QLabel *lbRazemNetto, *lbRazemVat, *lbRazemBrutto;
    QPushButton *cmdZmiany, *cmdNumeracjaFaktur, *cmdKoniec, *CmdDrukujZestawienie, *CmdUsunFakture, *cmdWszystkie;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
