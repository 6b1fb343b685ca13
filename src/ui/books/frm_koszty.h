#pragma once
// frmKoszty ("Koszty miesięczne w <yyyy>r."): the working year's monthly revenue and costs with the cost level,
// taken from the tax book's year file and saved in their own file.
#include "core/books/koszty_roku.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QLabel;
class QPushButton;
class QTableView;

class frmKoszty : public QWidget {
    Q_OBJECT
public:
    frmKoszty(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void cmdPobierzKosztyzKsiegi_Click();
    void cmdZapiszZmiany_Click();
    void cmdKoniec_Click();

private:
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    ModelKosztowRoku m_;
    ModelWierszy* model_;

    QTableView* MSFlexGrid2;
    QLabel *Label1, *lbRazemPrzychod, *LbRazemWydatki, *lbSumaKosztowInnych, *lbSumaKosztowRazem, *LbSumaWynik, *Label3,
        *Label5, *Label7;
    QPushButton *cmdPobierzKosztyzKsiegi, *cmdZapiszZmiany, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
