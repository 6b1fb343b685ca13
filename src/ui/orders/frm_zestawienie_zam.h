#pragma once
// frmZestawienieZAM: the order register, the customer orders of a month in a 14-column grid (13 after a
// re-listing) with their values, status and the totals; a click on an order's number opens it in the
// order window, on its customer name puts the name into the key box, on its invoice column marks it for
// the invoice from chosen orders. The buttons list again, list by customer, print, delete an order and
// pack the changed orders for transfer.
#include "core/orders/zestawienie_zamowien.h"
#include "core/ports/uslugi.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>

struct AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The grid MSFlexGrid12 over a listing: column 1 bold red, column 10 bold dark blue and, after the opening
// listing and "&Tylko wybrane", column 3 bold dark blue. The current row is bold on yellow from the current
// column to column 6; a clicked row is bold dark blue from the clicked column to column 9 (a click on column
// 0 turns column 9 bold black).
class ModelZestawieniaZamowien : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelZestawieniaZamowien(QObject* rodzic = nullptr) : QAbstractTableModel(rodzic) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    void ustaw(const ZestawienieZamowien* z);
    void odswiez(int wiersz);
    void biezacy(int wiersz, int kolumna);
    void klikniety(int wiersz, int kolumna);

private:
    struct Komorka {
        int wiersz = -1, kolumna = 0;
    };
    const ZestawienieZamowien* z_ = nullptr;
    Komorka biezacy_, klikniety_;
};

// What the register may ask of the windows around it.
struct OknaZestawieniaZamowien {
    std::function<void()> otworzZamowienie;  // frmZamowienia, for WybraneZamowienie with TrybOtwarcia 3
    std::function<void()> otworzPonownie;    // the register closed and opened again, listing the working month
    std::function<void()> pokazEdytor;       // frmKorektaRachunku, for the invoice made
};

class frmZestawienieZAM : public QWidget {
    Q_OBJECT
public:
    frmZestawienieZAM(AppState& stan, Uslugi& uslugi, OknaZestawieniaZamowien okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed order.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void cmdTylkoWybrane_Click();
    void CmdDrukujZestawienie_Click();
    void cmdWykonajFakture_Click();
    void CmdUsunFakture_Click();
    void cmdTransferZamowien_Click();
    void cmdKoniec_Click();
    // The customer list's message: the chosen customer's name.
    void ustawKomunikat(const QString& tekst);

    const ZestawienieZamowien& zestawienie() const { return z_; }

private:
    void lista(ListaZamowien rodzaj);
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaZamowien okna_;
    ZestawienieZamowien z_;
    ModelZestawieniaZamowien* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok, *txtFirma;
    QLabel *Label1, *Label4, *lbRazemNetto, *LbRazemVAT, *LbRazemBrutto, *lbFakturaSprzedazy;
    QPushButton *cmdPokazZmiany, *cmdTylkoWybrane, *CmdDrukujZestawienie, *CmdUsunFakture, *cmdWykonajFakture,
        *cmdTransferZamowien, *cmdKoniec;
};
