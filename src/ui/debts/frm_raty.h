#pragma once
// frmRaty ("Raty sklepowe"): the shop instalment register of the active firm. The grid lists the register
// with what is left to pay; a click loads the entry into the panel; from the panel an entry is saved, added
// or removed, the settled entries removed, a repayment booked into the day's takings, the customer's
// statement printed and the obligation opened. The window keeps the row it chose itself.
#include "core/debts/raty_sklepowe.h"
#include "core/ports/uslugi.h"
#include "ui/debts/panel_dlugu.h"

#include <QWidget>
#include <functional>
#include <optional>

struct AppState;
class ModelDlugow;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the obligation window reads of frmRaty: the panel's boxes as they stand, nothing once frmRaty is closed.
struct PolaRatDlaZobowiazania {
    std::function<std::optional<PanelRat>()> panel;
};

struct OknaRat {
    std::function<void(const PolaRatDlaZobowiazania&)> otworzZobowiazanie;  // frmPodgladZobowiazania
};

class frmRaty : public QWidget {
    Q_OBJECT
public:
    frmRaty(AppState& stan, Uslugi& uslugi, OknaRat okna = {}, QWidget* rodzic = nullptr);

    void MSFlexGrid20_Click(int wiersz, int kolumna);
    void CmdWpisReczny_Click();
    void cmdZeruj_Click();
    void cmdZapiszZmiany_Click();
    void cmdUsunPozycje_Click();
    void cmdZerowe_Click();
    void cmdDoUtargu_Click();
    void cmdDrukujZestawienie_Click();
    void cmdPodglad_Click();
    void cmdKoniec_Click();

    const ListaRejestruDlugow& lista() const { return lista_; }
    PanelRat panel() const;

private:
    void Form_Load();
    void pokaz(ListaRejestruDlugow lista);
    void ustawPanel(const PanelRat& p);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaRat okna_;
    ListaRejestruDlugow lista_;
    WybranaRata wybrana_;  // the row of the last click in this grid; none before the first
    ModelDlugow* model_;

    QTableView* MSFlexGrid20;
    PolaPaneluDlugu pola_;
    QLineEdit* txtIloscRat;
    QLabel* LBRazemDlug;
    QCalendarWidget* MonthView1;
    QPushButton *CmdWpisReczny, *cmdZeruj, *cmdZapiszZmiany, *cmdUsunPozycje, *cmdZerowe, *cmdDoUtargu,
        *CmdDrukujZestawienie, *cmdPodglad, *cmdKoniec;
};
