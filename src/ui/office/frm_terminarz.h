#pragma once
// frmTerminarz: the schedule of the firm's customer contracts: the grid of events with the action dates that
// have come marked, the entry frame of one event, its add, save and delete, the search and the due-only view,
// and the expiry notices, whose window reads this one's boxes and closes with it.
#include "core/office/terminarz.h"
#include "core/office/zawiadomienia.h"

#include <QHash>
#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

// What the schedule window asks of the windows around it: to show the notice window, which reads this
// window's boxes through the function handed over, and to close it.
struct OknaTerminarza {
    std::function<void(std::function<BoksyTerminarza()>)> otworzZawiadomienie;
    std::function<void()> zamknijZawiadomienie;
};

class frmTerminarz : public QWidget {
    Q_OBJECT
public:
    frmTerminarz(AppState& stan, Uslugi& uslugi, OknaTerminarza okna = {}, QWidget* rodzic = nullptr);
    ~frmTerminarz() override;

    const StanTerminarza& stanOkna() const { return s_; }
    // The boxes the notice window reads, with the days-left label.
    BoksyTerminarza boksy() const;

    void MSFlexGrid1_Click(int wiersz);
    void cmdDodaj_Click();
    void cmdZapiszZmiany_Click();
    void cmdUsunZdarzenie_Click();
    void cmdSzukaj_Click();
    void cmdTylkoTermin_Click();
    void cmdEdycjaZawiadomienia_Click();
    void cmdDrukujWybrane_Click();
    void cmdKoniec_Click();

private:
    // A key pressed in one of the boxes; true when it is taken.
    bool klawisz(QLineEdit* pole, QKeyEvent* e);
    void zbuduj();
    void zbierz();
    void pokaz();
    QString katalog() const;

    AppState& stan_;
    Uslugi& uslugi_;
    OknaTerminarza okna_;
    StanTerminarza s_;
    bool pokazywanie_ = false;

    QHash<QString, QLineEdit*> pola_;
    QLabel *Label7 = nullptr, *lbIloscDni = nullptr, *Label1 = nullptr;
    QPushButton *cmdDrukujWybrane = nullptr, *cmdTylkoTermin = nullptr, *cmdEdycjaZawiadomienia = nullptr,
                *cmdUsunZdarzenie = nullptr, *cmdDodaj = nullptr, *cmdZapiszZmiany = nullptr, *cmdSzukaj = nullptr,
                *cmdKoniec = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    QStandardItemModel* model_ = nullptr;
    QGroupBox *frDodajZdarzenie = nullptr, *frStatus = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QCalendarWidget *MonthView1 = nullptr, *MonthView2 = nullptr, *MonthView3 = nullptr, *MonthView4 = nullptr;
};
