#pragma once
// frmWZ: a delivery note (WZ) or pro forma invoice for the customer chosen in the customer list. Goods are
// taken from the goods list of the active warehouse into the lines, the lines corrected and removed; the
// note is saved (number, stock, debt), printed as a WZ or a pro forma, its deposit confirmed or the note
// handed to the correction window. While it is open no other stock-changing editor opens; the hand-over to
// the correction window leaves the mode to that window.
#include "core/delivery/wz.h"
#include "core/ports/uslugi.h"
#include "ui/app/edytor_towarow.h"
#include "ui/common/klasy_kontrolek.h"

#include <functional>

// What the delivery note window may ask of the windows around it. An empty member leaves its button
// doing only its own part (the correction) or disabled (the deposit).
struct OknaWz {
    std::function<void()> zamknijListeKlientow;  // "&Koniec" closes the customer list too
    std::function<void()> pokazKorekteWz;        // the correction window on PlikDokumentu
    std::function<void()> pokazZaliczke;         // the deposit window on the deposit hand-over
};

class frmWZ : public EdytorTowarow {
    Q_OBJECT
public:
    frmWZ(AppState& stan, Uslugi& uslugi, OknaWz okna = {}, QWidget* rodzic = nullptr);

    // The note as the window last gathered it (after every handler).
    const WzNaEkranie& wz() const { return wz_; }

    void CmbSposobPlatnosci_Enter();
    void MonthView2_DateClick();
    void CmdZapiszWz_Click();
    void CmdDrukFs_Click();
    void CmdDrukujFPF_Click();
    void cmdPotwierdzenieZaliczki_Click();
    void cmdDoKorekty_Click();
    void CmdKoniec_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void zbuduj(QVBoxLayout* uklad) override;
    void polacz() override;
    void Form_Load() override;
    // The boxes into the note, before an operation reads it; the note into the boxes and labels after.
    void zbierz() override;
    void pokazGlowe();
    void drukuj(const QString& rodzaj);

    OknaWz okna_;
    WzNaEkranie wz_;
    // The window closes for the correction window, which keeps the open-document mode.
    bool doKorekty_ = false;
    QString RodzajWydruku;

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
    // The warehouse, the note.
    QLabel *LbMagazyn, *Label25;
    // The buttons.
    QPushButton *CmdZapiszWz, *CmdDrukFs, *CmdDrukujFPF, *cmdPotwierdzenieZaliczki, *cmdDoKorekty, *CmdKoniec;
};
