#pragma once
// frmFakturaSprzedazy: the goods invoice. A customer handed over by the customer list or card gets an
// invoice put together from the goods list of one of the firm's goods files: lines are sold from the list,
// corrected cell by cell, removed and recomputed, with the type, payment, dates and currency of the header.
// While it is open no other stock-changing editor opens.
#include "core/goods/lista_towarow.h"
#include "core/ports/uslugi.h"
#include "core/sales/dane_faktury.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/klient_faktury.h"
#include "core/sales/pozycje_faktury.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/sales/kontrolki_faktury.h"

class ModelListyFaktury;
class ModelPozycjiFaktury;

using OknaFakturySprzedazy = OknaFaktury;

class frmFakturaSprzedazy : public EdytorMagazynowy,
                            private OknoFaktury::PolaNabywcy,
                            private OknoFaktury::PolaDokumentu,
                            private OknoFaktury::PanelTowarow {
    Q_OBJECT
public:
    frmFakturaSprzedazy(AppState& stan, Uslugi& uslugi, OknaFakturySprzedazy okna = {}, QWidget* rodzic = nullptr);

    ModelListyFaktury* modelListy() const { return modelListy_; }
    const PozycjeNaEkranie& pozycje() const { return faktura_; }

    // The goods list's click on a cell (row 0 the first goods row) and Enter on its current row.
    void MSFlexGrid11_Click(int wiersz, int kolumna);
    void MSFlexGrid11_Enter();
    // The lines grid's click on a cell (row 0 the first line); -1 for a click beside the lines.
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void cmdSzukajWgKOdu_Click();
    void txtKodT_Enter();
    void cmdSortuj_Click();
    void CmdTylkoGrupa_Click();
    void cmdTylkoFaktura1_Click();
    void cmdSprNIP_Click();
    void cmdOpakowania_Click();
    void CmdKoniec_Click();
    void cmdPoprawDaneKlienta_Click();
    void CmbSposobPlatnosci_Click();
    void CmdZapiszFakture_Click();
    void CmdDrukFs_Click();
    // The days to the due date, once a picked day stands in the due date box.
    void MonthView2_DateClick();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void zbuduj();
    void polacz();
    void Form_Load();
    void wczytajZrodlo(int tryb);
    void pokazListe(ListaTowarow lista, bool emfaza);
    void pokazTyp();
    void pokazSumy();
    void pokazKlienta(const PolaKlientaFaktury& p);
    PolaKlientaFaktury polaKlienta() const;
    void szukaj(QLineEdit* pole, int kolumna, bool zPolaKodu);
    void filtruj(int filtr);
    void zastosujDoListy(const std::optional<ZmianaIlosciNaLiscie>& zmiana);
    void zaznaczWiersz(int wiersz, int od, int doKolumny);
    void MSFlexGrid11_RowColChange();
    void cmbWalutaKl_Zmiana(bool zListy);
    // What the save and the printout read of the window.
    DaneFaktury dane() const;

    AppState& stan_;
    Uslugi& uslugi_;
    OknaFakturySprzedazy okna_;
    PozycjeNaEkranie faktura_;
    TypFaktury typ_;
    // The line last clicked in this window's lines grid (1 for the first), 0 before the first click.
    int wybranaPozycja_ = 0;
    // The number the window showed when it opened: while the box holds it, the save takes the counter's next.
    QString numerProponowany_;
    // The customer record found at opening (its item 1 is NumerRekorduKlienta); nothing when none was.
    std::optional<KlientFaktury> klient_;
    ModelListyFaktury* modelListy_;
    ModelPozycjiFaktury* modelPozycji_;

    // The customer and the recipient.
    QLineEdit* txtNrKontaKlienta;  // the other buyer boxes come with PolaNabywcy
    QLineEdit *txtKODOdb, *txtPocztaOdb, *txtMiejscowoscOdb, *txtAdresOdb, *txtNIPOdb, *txtUwaga;
    // Codes.
    QGroupBox* frKody;
    QLineEdit *txtKodNadaniaNIP, *txtKodSiedziby;
    QComboBox *cmbKodTypuDokumentu, *cmbKodGrupyTowarowej;
    // Invoice type, number, dates, payment and currency: the boxes of PolaDokumentu, and the type's caption.
    QLabel* Label46;
    // Partial payment.
    QLineEdit* txtZadatek;
    QLabel* lbPozostajeDoSplaty;
    // Totals.
    QLabel *lbNetto, *lbVAT, *LbWartoscBrSprz, *Label33, *Label29;
    // Goods source and VAT method.
    QGroupBox *frMagazyn, *frPrzelicz;
    QRadioButton *Option7, *Option8, *Option5, *Option6;
    QLabel* LbMagazyn;
    // The goods list; its panel comes with PanelTowarow.
    QTableView* MSFlexGrid11;
    // The lines and the buttons.
    QTableView* MSFlexGrid18;
    QPushButton *cmdUsunPozycje, *CmdZapiszFakture, *CmdDrukFs, *cmdPoprawDaneKlienta, *cmdOpakowania, *cmdSprNIP,
        *CmdKoniec;
    QComboBox* cmbIloscKopii;
};
