#pragma once
// frmZestawienieAC: the register of the excise documents of a month: the month and year boxes, the grid
// MSFlexGrid12 of the month's documents, the three totals, the warehouse box for "&Tylko wybrany magazyn",
// and the buttons that list, delete and print. A click on a document's invoice number (column 1) opens it
// in the view and closes the register; a click on column 0 marks the row.
#include "core/excise/zestawienie_akcyzy.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
class ModelZestawieniaDokumentow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the register may ask of the windows around it.
struct OknaZestawieniaAC {
    std::function<void(const QString& plik, const QString& numer)> pokazDokument;  // frmKorektaAkcyzy
    std::function<void()> otworzPonownie;  // the register closed and opened again on the working month
};

class frmZestawienieAC : public QWidget {
    Q_OBJECT
public:
    frmZestawienieAC(AppState& stan, Uslugi& uslugi, OknaZestawieniaAC okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed document, as the system counts the grid's rows.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void cmdTylkoWybrane_Click();
    void CmdUsunMM_Click();
    void CmdDrukujZestawienie_Click();
    void cmdKoniec_Click();

    const ZestawienieAkcyzy& zestawienie() const { return z_; }

private:
    void listuj(const std::optional<QString>& magazyn, bool granatowa);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaAC okna_;
    ZestawienieAkcyzy z_;
    ModelZestawieniaDokumentow* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok;
    QComboBox* cmbMagazyny;
    QLabel *LbRazemTON, *lbRazemZW, *LbRazemNL;
    QPushButton *cmdPokazZmiany, *cmdTylkoWybrane, *CmdUsunMM, *CmdDrukujZestawienie, *cmdKoniec;
};
