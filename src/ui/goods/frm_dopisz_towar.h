#pragma once
// frmDopiszTowar: entering one goods item by hand into the goods file the goods list shows, with the goods
// already in the file as templates and the price calculators between the price boxes.
#include "core/goods/dopisanie_towaru.h"
#include "core/ports/uslugi.h"
#include "ui/goods/kontrolki_towaru.h"

#include <QWidget>
#include <functional>

struct AppState;
class QComboBox;
class QKeyEvent;
class QGroupBox;
class QPushButton;

// What the entry window may ask of the goods list that opened it.
struct ListaDopisania {
    std::function<PlikTowarowy()> plik;                 // the goods file the list shows (Towary without one)
    std::function<void(const WierszTowaru&)> dopisano;  // a record was written: its row for the list
};

class frmDopiszTowar : public QWidget, private KontrolkiTowaru {
    Q_OBJECT
public:
    frmDopiszTowar(AppState& stan, Uslugi& uslugi, ListaDopisania lista = {}, QWidget* rodzic = nullptr);

    KalkulatorDopisania& kalkulator() { return kalkulator_; }

    void cmdWpiszDoZbioru_Click();
    void cmdZero_Click();
    void cmdKoniec_Click();
    void cmdWprowadzBruttoSprzedazy_Click();
    void CmdWprowadzNettoSprzedazy_Click();
    void cmbNazwaTowaru_Enter();
    void cmbGrupaTowarowa_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    // Enter in one of the boxes; true when it is taken.
    bool klawisz(QWidget* obiekt, QKeyEvent* e);
    void Form_Load();
    PolaTowaru pola() const;
    PlikTowarowy plik() const;

    AppState& stan_;
    Uslugi& uslugi_;
    ListaDopisania lista_;
    KalkulatorDopisania kalkulator_;

    QGroupBox* Frame1;
    QComboBox* cmbNazwaTowaru;
    QPushButton* cmdWpiszDoZbioru;
    QPushButton* cmdZero;
    QPushButton* cmdKoniec;
    QPushButton* cmdWprowadzBruttoSprzedazy;
    QPushButton* CmdWprowadzNettoSprzedazy;
};
