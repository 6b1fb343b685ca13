#pragma once
// frmDlugi (" Długi " and the firm): the debts register of the active firm. The grid lists a view (open,
// paid, overdue debts), a search or the filter; a click loads the debt into the entry panel with its days
// and interest; from the panel a debt is entered, saved, moved to the paid file, its repayment booked into
// the day's takings, and the table or the customer's statement printed. The window keeps the row it chose
// and the debt loaded itself.
#include "core/debts/rejestr_dlugow.h"
#include "core/ports/uslugi.h"
#include "ui/debts/panel_dlugu.h"

#include <QWidget>
#include <array>
#include <functional>
#include <utility>

struct AppState;
class ModelDlugow;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

struct OknaRejestruDlugow {
    std::function<void()> otworzRozliczenie;              // frmRozliczenieKlienta, for the customer handed over
    std::function<void(OknoFakturyDlugu)> otworzFakture;  // the invoice editor or the line correction window
};

class frmDlugi : public QWidget {
    Q_OBJECT
public:
    frmDlugi(AppState& stan, Uslugi& uslugi, OknaRejestruDlugow okna = {}, QWidget* rodzic = nullptr);

    void Option_Click(WidokDlugow widok);
    void cmdSzukajNrFaktury_Click();
    void cmdTylkoSkrot_Click();
    void MSFlexGrid20_Click(int wiersz, int kolumna);
    void CmdWpisReczny_Click();
    void cmdZeruj_Click();
    void cmdOtworzFakture_Click();
    void cmdRozliczenieKlienta_Click();
    void cmdZapiszZmiany_Click();
    void cmdUsunPozycje_Click();
    void cmdZerowe_Click();
    void cmdDoUtargu_Click();
    void cmdDrukujSkrot_Click();
    void cmdDrukujZestawienie_Click();
    void cmdKoniec_Click();

    const ListaRejestruDlugow& lista() const { return lista_; }
    PanelDlugu panel() const;

private:
    void Form_Load();
    void pokaz(ListaRejestruDlugow lista);
    void ustawPanel(const PanelDlugu& p);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaRejestruDlugow okna_;
    WidokDlugow widok_ = WidokDlugow::Dlugi;
    ListaRejestruDlugow lista_;
    StopaOdsetek stopa_;
    WybranyDlug wybrany_;
    int wiersz_ = 0;  // the grid row of the last click, 1 for the first debt; 0: none
    ModelDlugow* model_;

    QTableView* MSFlexGrid20;
    QRadioButton *Option1, *Option2, *Option3;
    QLineEdit* txtNrFaktury;
    PolaPaneluDlugu pola_;
    QLabel *LBRazemDlug, *LbDniPrzelewu, *LbPrzeterminowane, *LbOdsetkiUstawowe;
    QPushButton *cmdSzukajNrFaktury, *cmdTylkoSkrot, *CmdWpisReczny, *cmdZeruj, *cmdOtworzFakture,
        *cmdRozliczenieKlienta, *cmdZapiszZmiany, *cmdUsunPozycje, *cmdZerowe, *cmdDoUtargu, *cmdDrukujSkrot,
        *cmdDrukujZestawienie, *cmdKoniec;
};
