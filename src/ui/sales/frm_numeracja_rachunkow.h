#pragma once
// frmNumeracjaRachunkow: the numbering editor of a counter, the year's numbering table of the working
// date in a grid of twelve months. The class serves every counter: it is built with the counter's
// OpisEdytoraNumeracji (its table, caption, question texts, month names and save messages), by default
// the sales invoice table "NumS". A table without codes (the purchase table) shows four columns and no
// code box.
//
//     new frmNumeracjaRachunkow(stan, uslugi);                     // sales invoices, "Numeracja faktur sprzedaży w 2024r."
//     new frmNumeracjaRachunkow(stan, uslugi, OpisZakupow());      // another counter, its own objectName
//
// Controls (objectNames): MSFlexGrid2 (row 0 is January; a click edits the cell), txtKodNumeracji (unless the
// setup has no code box),
// cmdWstawDoWszystkich and Label1 (tables with codes), cmdZapiszZmiany, and the closing button named by
// the setup (cmdKoniec).
#include "core/firm/edytor_numeracji.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmNumeracjaRachunkow : public QWidget {
    Q_OBJECT
public:
    frmNumeracjaRachunkow(AppState& stan, Uslugi& uslugi, const OpisEdytoraNumeracji& opis = OpisNumeracjiRachunkow(),
                          QWidget* rodzic = nullptr);

    // Row 1..12 and column 0..4 as the system counts them (row 0 the heading).
    void MSFlexGrid2_Click(int wiersz, int kolumna);
    void cmdWstawDoWszystkich_Click();
    void cmdZapiszZmiany_Click();
    void cmdKoniec_Click();

    const SiatkaNumeracji& siatka() const { return siatka_; }

private:
    void pokazSiatke();

    AppState& stan_;
    Uslugi& uslugi_;
    OpisEdytoraNumeracji opis_;
    SiatkaNumeracji siatka_;

    QTableWidget* MSFlexGrid2;
    QLineEdit* txtKodNumeracji = nullptr;
    QPushButton* cmdWstawDoWszystkich = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdZapiszZmiany;
    QPushButton* cmdKoniec;
};
