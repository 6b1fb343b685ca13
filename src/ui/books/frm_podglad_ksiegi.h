#pragma once
// frmPodgladKsiegi ("Szukanie operacji"): the book entries of one counterparty from the month of a date to the
// working month, with their totals, and the source document of the chosen entry.
#include "core/books/szukanie_ksiegi.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the search may open: a window by its form name, after the hand-over variables are set.
struct OknaPodgladuKsiegi {
    std::function<void(const QString&)> otworz;
};

class frmPodgladKsiegi : public QWidget {
    Q_OBJECT
public:
    frmPodgladKsiegi(AppState& stan, Uslugi& uslugi, OknaPodgladuKsiegi okna = {}, QWidget* rodzic = nullptr);

    void cmdSzukaj_Click();
    void cmdPokazFakture_Click();
    void cmdKoniec_Click();
    const WynikSzukania& wynik() const { return wynik_; }

private:
    AppState& stan_;
    Uslugi& uslugi_;
    OknaPodgladuKsiegi okna_;
    WynikSzukania wynik_;
    ModelWierszy* model_;

    QLineEdit *txtKient, *txtNIP, *txtDataOd;
    QCalendarWidget* MonthView1;
    QPushButton *cmdSzukaj, *cmdPokazFakture, *cmdKoniec;
    QTableView* MSFlexGrid1;
    QLabel *LbPrzychod, *lbZakup, *lbKoszty;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
