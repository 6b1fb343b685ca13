#pragma once
// frmFakturaZakupu ("Faktura zakupu"): one purchase invoice of the supplier handed over by the supplier list or
// card: the supplier's header and its correction, the document kind, number and dates, the payment form, the
// line editor with its price block, the goods dictionary, the 21-column line grid and the save. While it is
// open no other stock-changing editor opens.
#include "core/ports/uslugi.h"
#include "core/purchases/ceny_zakupu.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/purchases/kontrolki_zakupu.h"
#include "ui/purchases/model_wierszy.h"

#include <functional>

class QKeyEvent;

// What the invoice may ask of the windows that opened it.
struct OknaFakturyZakupu {
    std::function<void()> zamknijListeKontrahentow;  // a saved invoice closes the supplier list when it is open
};

class frmFakturaZakupu : public EdytorMagazynowy, private OknoZakupu::PolaFakturyZakupu {
    Q_OBJECT
public:
    frmFakturaZakupu(AppState& stan, Uslugi& uslugi, OknaFakturyZakupu okna = {}, QWidget* rodzic = nullptr);

    const LiniePozycji& linie() const { return linie_; }
    ModelSlownikaTowarow* slownik() const { return slownikTowarow; }
    TrybCeny trybCeny() const { return tryb_; }

    void CmdDodajPozycje_Click();
    void cmdEdytujPozycje_Click();
    void cmdZapiszPozycje_Click();
    void CmdUsunPozycje_Click();
    void CmdZero_Click();
    // A click on line row `wiersz` (1 for the first line).
    void MSFlexGrid8_Click(int wiersz);
    void CmdZapiszfakture_Click();
    void CmdFakturaRR_Click();
    void cmdPoprawDaneKontrahenta_Click();
    void cmdSprNIP_Click();
    void cmdKoniec_Click();
    void CmbSposobPlatnosci_Zmiana();
    void cmbNazwaTowaru_Enter();
    void cmbGrupaTowarowa_Click();
    void CmdWprowadzNettoSprzedazy_Click();
    void cmdWprowadzBruttoSprzedazy_Click();
    void Option5_MouseDown();
    void Option6_MouseDown();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void zbuduj();
    void polacz();
    void Form_Load();
    OknoZakupu::PolaLinii linia() const;
    PolaPozycjiZakupu pola() const;
    void pokazPola(const PolaPozycjiZakupu& p);
    NaglowekPozycji naglowek() const;
    void pokazLinie();
    // A key pressed in one of the boxes; true when it is taken.
    bool klawisz(QWidget* o, QKeyEvent* e);
    void fokus(const WynikCen& w);
    void fokus(PolePozycji pole, bool zaznacz = false);
    // The choice of the net (or gross) purchase prices marked and the line's prices recalculated from them.
    void przeliczWgCen(bool brutto);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaFakturyZakupu okna_;
    LiniePozycji linie_;
    TabelaGrup grupy_;
    TrybCeny tryb_ = TrybCeny::tcMarza;
    QString numerProponowany_;
    ModelWierszy* model_;

    // The supplier, document and line editor boxes come with PolaFakturyZakupu; these are the window's own.
    QLineEdit *txtImieK, *txtKodNadaniaNIP, *txtSkrotK, *txtWaluta;
    QLabel *Label41, *Label7;
    QRadioButton *Option3, *Option4;
    QLineEdit *txtVATZak, *txtKodGrupyTowaru;
    QTableView* MSFlexGrid8;
    QLabel *LbNettoRazem, *LbVatRazem, *lbBruttoRazem;
    QPushButton *CmdDodajPozycje, *cmdEdytujPozycje, *cmdZapiszPozycje, *CmdUsunPozycje, *CmdZero;
    QPushButton *CmdZapiszfakture, *CmdFakturaRR, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
