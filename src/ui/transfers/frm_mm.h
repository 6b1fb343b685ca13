#pragma once
// frmMM: an MM, goods moved from this warehouse to another warehouse of the firm. Goods are taken from the
// goods list of the warehouse into the lines, the lines corrected and removed; the MM is printed, saved
// (number, stock) and its file handed to the outgoing transfers. While it is open no other stock-changing
// editor opens; its close box ends the mode as "&Koniec" does.
#include "core/ports/uslugi.h"
#include "core/transfers/mm.h"
#include "ui/app/edytor_magazynowy.h"

#include <functional>

struct AppState;
class ModelPozycjiFaktury;
class ModelTowarow;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the MM window may ask of the windows around it.
struct OknaMM {
    std::function<void()> zamknijListeKlientow;  // "&Koniec" closes the customer list when it is open
};

class frmMM : public EdytorMagazynowy {
    Q_OBJECT
public:
    frmMM(AppState& stan, Uslugi& uslugi, OknaMM okna = {}, QWidget* rodzic = nullptr);

    // The MM as the window last gathered it (after every handler).
    const MMNaEkranie& mm() const { return mm_; }
    ModelTowarow* modelListy() const { return modelListy_; }
    const QString& SciezkaZapisanegoMM() const { return sciezkaZapisanegoMM_; }

    // The goods list's click on a cell (row 0 the first goods row) and Enter on its current row.
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void MSFlexGrid11_Enter();
    // The lines grid's click on a cell (row 0 the first line).
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    void cmbMagazyny_Change();
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void cmdSzukajWgKOdu_Click();
    void CmdTylkoGrupa_Click();
    void cmdTylkoKod_Click();
    void cmdSortuj_Click();
    void CmdDrukFs_Click();
    void CmdZapiszMM_Click();
    void cmdDoPrzeniesienia_Click();
    void CmdKoniec_Click();
    // The user came to the window from another window of the program.
    void Form_Activate();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void zbuduj();
    void polacz();
    void Form_Load();
    void zbierz();
    void pokazSumy();
    void pokazListe(ListaTowarow lista, const std::vector<int>& wyroznione);
    void oznaczListe();
    void szukaj(int kolumna);
    void MSFlexGrid11_RowColChange();

    Uslugi& uslugi_;
    OknaMM okna_;
    MMNaEkranie mm_;
    int wybranaPozycja_ = 0;  // the line last clicked in this window (1 for the first), 0 before any
    QString RodzajWydruku;
    QString sciezkaZapisanegoMM_;
    // True when the window was left for another window of the program (not for a message of its own).
    bool zInnegoOkna_ = true;
    ModelTowarow* modelListy_;
    ModelPozycjiFaktury* modelPozycji_;

    QComboBox* cmbMagazyny;
    QLineEdit *txtNumerKolejnyMM, *txtDataMM;
    QCalendarWidget* MonthView1;
    QTableView *MSFlexGrid11, *MSFlexGrid18;
    QLabel *lbNetto, *lbVAT, *LbWartoscBrSprz;
    QLineEdit* txtSzukaj;
    QComboBox* CmbTylkoGrupa;
    QPushButton *CmdSzukajT, *cmdSzukajWgKOdu, *CmdTylkoGrupa, *cmdTylkoKod, *cmdSortuj;
    QPushButton *cmdUsunPozycje, *CmdDrukFs, *CmdZapiszMM, *cmdDoPrzeniesienia, *CmdKoniec;
};
