#pragma once
// frmZestawienieWz: the register of the delivery notes of a month, its 11-column grid over the listed rows,
// the month's totals, the customer box of "&Tylko wybrane", and the buttons that list, delete and print the
// notes and turn the rows marked "Do faktury" into a sales invoice. A click on a note's number opens it in
// the correction window; a click on the transfer column marks the row.
#include "core/delivery/zestawienie_wz.h"
#include "core/ports/uslugi.h"

#include "ui/common/model_rejestru.h"

#include <QWidget>
#include <functional>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The grid MSFlexGrid12: column 1 bold red, column 3 bold dark blue (not after "&Pokaż zmiany", and again
// from a row marked by a click in column 0 on); a clicked cell turns black; a marked row bold black.
class ModelZestawieniaWz : public ModelRejestruZKliknieciami {
    Q_OBJECT
public:
    explicit ModelZestawieniaWz(QObject* rodzic = nullptr) : ModelRejestruZKliknieciami(rodzic) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    void ustaw(const ZestawienieWz* z);
    void odswiez(int r);
    void oznacz(int r);

private:
    const ZestawienieWz* z_ = nullptr;
    int granatOd_ = -1;  // column 3 dark blue from this row on, after a row was marked
};

// What the register may ask of the windows around it.
struct OknaZestawieniaWz {
    std::function<void()> pokazKorekteWz;   // frmKorektaWz, for the note handed over
    std::function<void()> pokazEdytor;      // frmKorektaRachunku, for the invoice made
    std::function<void()> otworzPonownie;   // the register closed and opened again on the working month
};

class frmZestawienieWz : public QWidget {
    Q_OBJECT
public:
    frmZestawienieWz(AppState& stan, Uslugi& uslugi, OknaZestawieniaWz okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed note, as the system counts the grid's rows.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void cmdTylkoWybrane_Click();
    void CmdUsunFakture_Click();
    void CmdDrukujZestawienie_Click();
    void cmdWykonajFakture_Click();
    void cmdFakturaZbiorczaUslugowa_Click();
    void cmdKoniec_Click();

    const ZestawienieWz& zestawienie() const { return z_; }

private:
    void listuj(ListowanieWz l);
    void pokaz();
    void zamien(bool uslugowa);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaWz okna_;
    ZestawienieWz z_;
    ModelZestawieniaWz* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok, *txtFirma;
    QLabel *lbRazemNetto, *LbRazemVAT, *LbRazemBrutto, *lbFakturaSprzedazy;
    QPushButton *cmdPokazZmiany, *cmdTylkoWybrane, *CmdUsunFakture, *CmdDrukujZestawienie, *cmdWykonajFakture,
        *cmdFakturaZbiorczaUslugowa, *cmdKoniec;
};
