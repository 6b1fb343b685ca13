#pragma once
// frmZestawienieTAXFREE: the register of the TAX FREE documents of a month: the month, year, name and NIP
// boxes, the grid MSFlexGrid12, the four totals and the buttons that list, delete, print and open the
// counter editor. A click on a document's number (column 1) opens the stored document; a click on the
// name (column 3) copies the row's name and NIP into the filter boxes; a click on column 0 marks the row.
#include "core/excise/zestawienie_taxfree.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
struct PrzekazanieTaxFree;
class ModelZestawieniaDokumentow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the register may ask of the windows around it.
struct OknaZestawieniaTaxFree {
    std::function<void(const PrzekazanieTaxFree&)> pokazDokument;  // frmTAXFREE
    std::function<void()> pokazNumeracje;                          // frmNumeracjaTAXFREE
    std::function<void()> otworzPonownie;  // the register closed and opened again on the working month
};

class frmZestawienieTAXFREE : public QWidget {
    Q_OBJECT
public:
    frmZestawienieTAXFREE(AppState& stan, Uslugi& uslugi, OknaZestawieniaTaxFree okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed number, as the system counts the grid's rows.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void CmdUsunFakture_Click();
    void CmdDrukujZestawienie_Click();
    void cmdNumeracjaRachunkow_Click();
    void cmdKoniec_Click();

    const ZestawienieTaxFree& zestawienie() const { return z_; }

private:
    void pokaz(std::optional<ZestawienieTaxFree> z);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaTaxFree okna_;
    ZestawienieTaxFree z_;
    ModelZestawieniaDokumentow* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok, *txtNazwaLubSkrot, *txtNIPK;
    QLabel *lbRazemNetto, *LbRazemVAT, *LbRazemBrutto, *lbRazemWaluta;
    QPushButton *cmdPokazZmiany, *CmdUsunFakture, *CmdDrukujZestawienie, *cmdNumeracjaRachunkow, *cmdKoniec;
};
