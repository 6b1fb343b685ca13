#pragma once
// frmMM: an MM, goods moved from this warehouse to another warehouse of the firm. Goods are taken from the
// goods list of the warehouse into the lines, the lines corrected and removed; the MM is printed, saved
// (number, stock) and its file handed to the outgoing transfers. While it is open no other stock-changing
// editor opens; its close box ends the mode as "&Koniec" does.
#include "core/ports/uslugi.h"
#include "core/transfers/mm.h"
#include "ui/app/edytor_towarow.h"
#include "ui/common/klasy_kontrolek.h"
#include "ui/transfers/edytor_mm.h"

#include <functional>

// The MM window's name and title, its goods list, panel and lines; its correction starts from them. The goods
// list has the delivery note's 21 columns and the order's sort.
EdytorTowarow::Uklad UkladEdytoraMM();

// What the MM window may ask of the windows around it.
struct OknaMM {
    std::function<void()> zamknijListeKlientow;  // "&Koniec" closes the customer list when it is open
};

class frmMM : public EdytorMM {
    Q_OBJECT
public:
    frmMM(AppState& stan, Uslugi& uslugi, OknaMM okna = {}, QWidget* rodzic = nullptr);

    // The MM as the window last gathered it (after every handler).
    const MMNaEkranie& mm() const { return mm_; }
    const QString& SciezkaZapisanegoMM() const { return sciezkaZapisanegoMM_; }

    void cmbMagazyny_Change();
    void CmdDrukFs_Click() override;
    void CmdZapiszMM_Click() override;
    void cmdDoPrzeniesienia_Click() override;
    void CmdKoniec_Click();
    // The user came to the window from another window of the program.
    void Form_Activate();

protected:
    bool event(QEvent* e) override;

private:
    void zbuduj(QVBoxLayout* uklad) override;
    void polacz() override;
    void Form_Load() override;
    void zbierz() override;

    OknaMM okna_;
    MMNaEkranie mm_;
    QString RodzajWydruku;
    QString sciezkaZapisanegoMM_;
    // True when the window was left for another window of the program (not for a message of its own).
    bool zInnegoOkna_ = true;

    QComboBox* cmbMagazyny;
    QPushButton* CmdKoniec;
};
