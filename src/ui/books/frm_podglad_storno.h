#pragma once
// frmPodgladStorno and frmPodgladStornoFakturP: the two read-only storno listings of the tax book month, one
// window class set up by the table of their differences (OpisWykazu). The grid is filled once, when the
// window opens; the print button reads the month file again.
#include "core/books/wykaz_storno.h"

#include <QWidget>

struct AppState;
struct Uslugi;
class QPushButton;
class QTableWidget;

class frmPodgladStorno : public QWidget {
    Q_OBJECT
public:
    frmPodgladStorno(AppState& stan, Uslugi& uslugi, RodzajWykazuStorno rodzaj, QWidget* rodzic = nullptr);

    RodzajWykazuStorno rodzaj() const { return rodzaj_; }
    void cmdDrukuj_Click();
    void cmdKoniec_Click();

private:
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    RodzajWykazuStorno rodzaj_;

    QTableWidget* MSFlexGrid1;
    QPushButton* cmdDrukuj;  // cmdDrukStornoRU or cmdDrukStornoFakturP
    QPushButton* cmdKoniec;
};
