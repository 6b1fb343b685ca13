#pragma once
// frmWZ: a delivery note (WZ) or pro forma invoice for the customer chosen in the customer list. Goods are
// taken from the goods list of the active warehouse into the lines, the lines corrected and removed; the
// note is saved (number, stock, debt), printed as a WZ or a pro forma, its deposit confirmed or the note
// handed to the correction window. While it is open no other stock-changing editor opens; the hand-over to
// the correction window leaves the mode to that window.
#include "core/ports/uslugi.h"
#include "core/delivery/wz.h"
#include "ui/app/edytor_magazynowy.h"

#include <functional>

struct AppState;
class ModelPozycjiFaktury;
class ModelTowarow;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// What the delivery note window may ask of the windows around it. An empty member leaves its button
// doing only its own part (the correction) or disabled (the deposit).
struct OknaWz {
    std::function<void()> zamknijListeKlientow;  // "&Koniec" closes the customer list too
    std::function<void()> pokazKorekteWz;        // the correction window on PlikDokumentu
    std::function<void()> pokazZaliczke;         // the deposit window on the deposit hand-over
};

class frmWZ : public EdytorMagazynowy {
    Q_OBJECT
public:
    frmWZ(AppState& stan, Uslugi& uslugi, OknaWz okna = {}, QWidget* rodzic = nullptr);

    // The note as the window last gathered it (after every handler).
    const WzNaEkranie& wz() const { return wz_; }
    ModelTowarow* modelListy() const { return modelListy_; }

    // The goods list's click on a cell (row 0 the first goods row) and Enter on its current row.
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void MSFlexGrid11_Enter();
    // The lines grid's click on a cell (row 0 the first line).
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void cmdSzukajWgKOdu_Click();
    void CmdTylkoGrupa_Click();
    void cmdTylkoKod_Click();
    void CmbSposobPlatnosci_Enter();
    void MonthView2_DateClick();
    void CmdZapiszWz_Click();
    void CmdDrukFs_Click();
    void CmdDrukujFPF_Click();
    void cmdPotwierdzenieZaliczki_Click();
    void cmdDoKorekty_Click();
    void CmdKoniec_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void zbuduj();
    void polacz();
    void Form_Load();
    // The boxes into the note, before an operation reads it; the note into the boxes and labels after.
    void zbierz();
    void pokazGlowe();
    void pokazSumy();
    void pokazListe(ListaTowarow lista, const std::vector<int>& wyroznione);
    // After a click in the goods list: quantity and price in bold red again, the current column the first.
    void oznaczListe();
    void szukaj(int kolumna);
    void filtruj(FiltrListyWz filtr, const QString& tekst);
    void drukuj(const QString& rodzaj);
    void MSFlexGrid11_RowColChange();

    Uslugi& uslugi_;
    OknaWz okna_;
    WzNaEkranie wz_;
    // The line last clicked in this window's lines grid (1 for the first), 0 before the first click.
    int wybranaPozycja_ = 0;
    // The window closes for the correction window, which keeps the open-document mode.
    bool doKorekty_ = false;
    QString RodzajWydruku;
    ModelTowarow* modelListy_;
    ModelPozycjiFaktury* modelPozycji_;

    // The head.
    QLineEdit *txtNumerKolejnyFakturySprzedazy, *txtDataSprzedazy, *txtTerminPlatnosci;
    QCalendarWidget *MonthView1, *MonthView2;
    QComboBox* CmbSposobPlatnosci;
    QLabel* lbIloscDni;
    QGroupBox* Frame1;
    QComboBox* cmbTyp;
    QRadioButton *Option1, *Option2;
    QLabel *Label8, *Label39;
    // The customer.
    QLineEdit *txtNazwisko, *txtImie, *txtNip, *txtKodK, *txtPoczta, *txtMiejscowosc, *txtUlica, *txtNrDomu,
        *txtNrLokalu, *txtSkrotK, *txtTelefon, *txtOdbiorca, *TxtNrSamochodu, *txtZaliczkaKL, *txtRabaTS;
    QLabel *Label23, *Label14, *Label24;
    // Totals, warehouse, the note.
    QLabel *LbMagazyn, *lbNetto, *lbVAT, *LbWartoscBrSprz, *Label25;
    // The goods list and its panel.
    QTableView* MSFlexGrid11;
    QLineEdit* txtSzukaj;
    QComboBox* CmbTylkoGrupa;
    QPushButton *CmdSzukajT, *cmdSzukajWgKOdu, *CmdTylkoGrupa, *cmdTylkoKod;
    // The lines and the buttons.
    QTableView* MSFlexGrid18;
    QPushButton *cmdUsunPozycje, *CmdZapiszWz, *CmdDrukFs, *CmdDrukujFPF, *cmdPotwierdzenieZaliczki, *cmdDoKorekty,
        *CmdKoniec;
};
