#pragma once
// frmAnaliza ("Analiza przychodów i dochodow z ksiegi"): the year file month by month with the year's totals,
// the cell edits, the two saves and the printed summary.
#include "core/books/analiza_roczna.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmAnaliza : public QWidget {
    Q_OBJECT
public:
    frmAnaliza(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdZapisDanych_Click();
    void cmdZapiszZmiany_Click();
    void cmdDrukZestawienia_Click();
    void cmdKoniec_Click();

private:
    void pokaz();
    PolaAnalizy pola() const;

    AppState& stan_;
    Uslugi& uslugi_;
    ModelAnalizy m_;
    ModelWierszy* model_;

    QTableView* MSFlexGrid1;
    QLabel *Label19, *lbRemanentKoncowy, *LbRoznicaRemanentow, *lbRazemPrzychod, *lbRazemZakupy, *LbRazemWydatki,
        *LbOgolemZakupy, *LbZyskRoku, *lbZyskNarastajaco, *LbMarzaSr, *LbSredniaW, *lbRazemIloscPoz;
    QLineEdit *txtMiesiac, *txtRemanentPoczatkowyR, *txtDataRemanentuPoczatkowego, *txtWskaznikProporcji;
    QPushButton *cmdZapisDanych, *cmdZapiszZmiany, *cmdDrukZestawienia, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
