#pragma once
// frmEdycjaPozycji: changing one goods record of the file the goods list shows, found by its number.
#include "core/goods/edycja_towaru.h"
#include "core/ports/uslugi.h"
#include "ui/goods/kontrolki_towaru.h"

#include <QWidget>
#include <functional>

struct AppState;
class QGroupBox;
class QKeyEvent;
class QPushButton;

// What the editor may ask of the goods list that opened it.
struct ListaEdycji {
    // A save got past the checks, whatever came of it: the list is read afresh.
    std::function<void()> przeladuj;
};

class frmEdycjaPozycji : public QWidget, private KontrolkiTowaru {
    Q_OBJECT
public:
    // `nr` is the record number of the goods list's current row.
    frmEdycjaPozycji(AppState& stan, Uslugi& uslugi, ListaEdycji lista, const QString& nr, int wiersz,
                     QWidget* rodzic = nullptr);

    bool znaleziony() const { return znaleziony_; }
    void CmdZapiszZmiany_Click();
    void cmdKoniec_Click();
    void cmdWprowadzBruttoSprzedazy_Click();
    void CmdWprowadzNettoSprzedazy_Click();
    void cmbGrupaTowarowa_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    // Enter in one of the boxes; true when it is taken.
    bool enter(QWidget* obiekt, QKeyEvent* e);
    PlikTowarowy plik() const;

    AppState& stan_;
    Uslugi& uslugi_;
    ListaEdycji lista_;
    QString nr_;
    bool znaleziony_ = false;
    KalkulatorEdycji kalkulator_;

    QGroupBox* Frame1;
    QPushButton* CmdWprowadzNettoSprzedazy;
    QPushButton* cmdWprowadzBruttoSprzedazy;
    QPushButton* CmdZapiszZmiany;
    QPushButton* cmdKoniec;
};
