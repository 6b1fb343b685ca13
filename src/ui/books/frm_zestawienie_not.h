#pragma once
// frmZestawienieNot: the register of the accounting notes of a month: the month and year boxes, the grid
// MSFlexGrid12 of every number from the month's first to its last, the three totals, and the buttons that
// list, delete and print. A click on a note's number (column 1) opens it in the note window; a click on
// column 0 marks the row.
#include "core/books/noty_ksiegowe.h"
#include "core/ports/uslugi.h"

#include "ui/common/model_rejestru.h"

#include <QWidget>
#include <functional>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The grid: column 1 bold red, column 3 bold dark blue (from a marked row down again after a mark); a
// clicked cell turns black; a marked row bold black.
class ModelZestawieniaNot : public ModelRejestruZKliknieciami {
    Q_OBJECT
public:
    explicit ModelZestawieniaNot(QObject* rodzic = nullptr) : ModelRejestruZKliknieciami(rodzic) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    void ustaw(const ZestawienieNot* z);
    void oznacz(int r);

private:
    const ZestawienieNot* z_ = nullptr;
};

// What the register may ask of the windows around it.
struct OknaZestawieniaNot {
    std::function<void()> pokazNote;       // frmNotaKsiegowa, for the note handed over
    std::function<void()> otworzPonownie;  // the register closed and opened again on the working month
};

class frmZestawienieNot : public QWidget {
    Q_OBJECT
public:
    frmZestawienieNot(AppState& stan, Uslugi& uslugi, OknaZestawieniaNot okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed number, as the system counts the grid's rows.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void CmdUsunMM_Click();
    void CmdDrukujZestawienie_Click();
    void cmdKoniec_Click();

    const ZestawienieNot& zestawienie() const { return z_; }

private:
    void listuj();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaNot okna_;
    ZestawienieNot z_;
    ModelZestawieniaNot* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok;
    QLabel *lbKwotaObciazenia, *lbKwotaUznania, *LbRazemBrutto;
    QPushButton *cmdPokazZmiany, *CmdUsunMM, *CmdDrukujZestawienie, *cmdKoniec;
};
