#pragma once
// frmZamowienia: the customer order. A customer handed over by the customer list or card gets an order put
// together from the goods list of the active warehouse and from free extra lines: lines are taken from the
// list, corrected cell by cell and removed, with the payment, currency and deposit of the header, and saved
// with its reservations. Opened by the order register (TrybOtwarcia 3) it shows the saved order
// WybraneZamowienie for a correction; an order that cannot be read is reported and the window closes.
#include "core/orders/zamowienie.h"
#include "core/ports/uslugi.h"
#include "core/sales/faktura_uslugowa.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QWidget>

#include <array>

struct AppState;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ModelTowarow;
class ModelPozycjiFaktury;

// What the order window may ask of the windows around it: closing the customer card and list as it
// opens, the customer list on "&Koniec", the invoice editor for the invoice made of the order and the
// service invoice window for the order handed over.
struct OknaZamowienia : OknaFaktury {
    std::function<void(const ZamowienieDoFaktury&)> pokazFaktureUslugowa;
    std::function<void()> pokazZaliczke;  // the deposit window on the deposit hand-over
};

class frmZamowienia : public QWidget, private OknoFaktury::PolaNabywcy {
    Q_OBJECT
public:
    frmZamowienia(AppState& stan, Uslugi& uslugi, OknaZamowienia okna = {}, QWidget* rodzic = nullptr);

    const ZamowienieNaEkranie& zamowienie() const { return z_; }
    ModelTowarow* modelTowarow() const { return modelTowarow_; }

    // The goods list's click on a cell (row 0 the first goods row) and Enter on its current cell.
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void MSFlexGrid11_Enter();
    // The lines grid's click on a cell (row 0 the first line).
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void cmdSzukajWgKOdu_Click();
    void cmdTylkoFaktura1_Click();
    void CmdTylkoGrupa_Click();
    void cmdTylkoKod_Click();
    void cmdSortuj_Click();
    void cmdPozycjeDodatkowe_Click();
    void cmdDopiszDodatkowe_Click();
    void CmbSposobPlatnosci_Enter();
    void cmbWalutaKl_Zmiana();
    void cmdPotwierdzenieZaliczki_Click();
    void CmdKoniec_Click();
    void CmdZapiszFakture_Click();
    // The saved order as a goods invoice, shown in the invoice editor; the window then closes.
    void cmdTworzFakture_Click();
    void cmdTworzWZ_Click();
    // The order's goods into the day's takings, cancelled, and its stock lowered; the window hides itself
    // and the service invoice window opens with the order's number and deposit.
    void cmdFakturaUslugowa_Click();
    // The saved order on a fiscal receipt, the order marked.
    void CmdWykonajParagon_Click();
    // "&Druk zamówienia": the order as the window shows it, saved or not.
    void cmdDrukFS_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void zbuduj();
    QWidget* zbudujNaglowek();
    QWidget* zbudujDodatkowe();
    void polacz();
    void Form_Load();
    // The header boxes and the values of the order they show.
    std::vector<std::pair<QLineEdit*, QString*>> polaNaglowka();
    void pokazNaglowek();
    void zbierz();
    void pokazSumy();
    void pokazListe(ListaTowarow lista, bool emfaza);
    void poLiniach(const std::vector<int>& zmienioneTowary);
    void szukaj(bool wgKodu);
    void filtruj(FiltrListyZamowienia filtr, const QString& tekst);
    void zmianaDodatkowej(int linia, bool brutto);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZamowienia okna_;
    ZamowienieNaEkranie z_;
    ModelTowarow* modelTowarow_;
    ModelPozycjiFaktury* modelPozycji_;

    // The order: number, dates, payment and the invoice kind.
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QComboBox* cmbTyp;
    QLineEdit *txtNumerKolejnyZamowienia, *txtDataSprzedazy, *txtTerminPlatnosci, *txtZaliczkaKL, *txtUwaga;
    QComboBox *CmbSposobPlatnosci, *cmbWalutaKl;
    QCalendarWidget *MonthView1, *MonthView2;
    QLabel *LbMagazyn, *Label30, *Label28;
    // The currency fields, shown for an order in a currency.
    QGroupBox *Frame2, *Frame3;
    QRadioButton *Option3, *Option4;
    QLabel *Label25, *Label26;
    QLineEdit *txtKursNBP, *txtDataKURSU;
    // The goods list and its searches and filters.
    QTableView* MSFlexGrid11;
    QLineEdit* txtSzukaj;
    QComboBox* CmbTylkoGrupa;
    QPushButton *CmdSzukajT, *cmdSzukajWgKOdu, *cmdTylkoFaktura1, *CmdTylkoGrupa, *cmdTylkoKod, *cmdSortuj;
    // The lines and their totals.
    QTableView* MSFlexGrid18;
    QLabel *lbNetto, *lbVAT, *LbWartoscBrSprz;
    // The three extra lines.
    QGroupBox* Frame4;
    std::array<QLabel*, 3> txtNr;
    std::array<QLineEdit*, 3> txtNazwa, txtCenaNetto, txtVAT, txtCenaBrutto;
    QLineEdit* txtWartoscZamowieniaOgolem;
    QPushButton* cmdDopiszDodatkowe;
    // The buttons.
    QPushButton *CmdZapiszFakture, *cmdUsunPozycje, *cmdTworzFakture, *cmdTworzWZ, *cmdFakturaUslugowa,
        *cmdPozycjeDodatkowe, *CmdWykonajParagon, *cmdPotwierdzenieZaliczki, *cmdDrukFS, *CmdKoniec;
    QComboBox* cmbIloscKopii;
};
