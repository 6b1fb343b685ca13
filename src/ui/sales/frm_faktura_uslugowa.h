#pragma once
// frmFakturaUslugowa: the service invoice for the customer of an open order, its lines typed one by one into
// the entry boxes. The order window opens it, handing over its order number and advance; while it is open no
// other stock-changing editor opens.
#include "core/ports/uslugi.h"
#include "core/sales/dane_faktury.h"
#include "core/sales/faktura_uslugowa.h"
#include "core/sales/pozycje_faktury.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/sales/kontrolki_faktury.h"

class ModelPozycjiFaktury;

using OknaFakturyUslugowej = OknaFaktury;

class frmFakturaUslugowa : public EdytorMagazynowy, private OknoFaktury::PolaNabywcy, private OknoFaktury::PolaDokumentu {
    Q_OBJECT
public:
    frmFakturaUslugowa(AppState& stan, Uslugi& uslugi, ZamowienieDoFaktury zamowienie, OknaFakturyUslugowej okna = {},
                       QWidget* rodzic = nullptr);

    const PozycjeNaEkranie& pozycje() const { return faktura_; }

    // The lines grid's click on a cell (row 0 the first line).
    void MSFlexGrid18_Click(int wiersz, int kolumna);
    // The days to the due date, once a picked day stands in the due date box.
    void MonthView2_DateClick();
    void cmdDodajPozycje_Click();
    void cmdUsunPozycje_Click();
    void CmdZapiszFakture_Click();
    void CmdKoniec_Click();

private:
    void zbuduj();
    void polacz();
    void pokazSumy();
    void Form_Load();
    void cmbWalutaKl_Zmiana(bool zListy);
    PozycjaUslugi pozycja() const;
    void pokazPozycje(const PozycjaUslugi& p);
    DaneFaktury dane() const;

    Uslugi& uslugi_;
    ZamowienieDoFaktury zamowienie_;
    OknaFakturyUslugowej okna_;
    PozycjeNaEkranie faktura_;
    int wybranaPozycja_ = 0;      // the line last clicked (1 for the first), 0 before the first click
    int pozycjaKlienta_ = 0;      // the place of the customer record found at opening; 0 when none
    QString numerProponowany_;
    ModelPozycjiFaktury* modelPozycji_;

    // The buyer.
    QLineEdit* txtZaliczkaKL;  // the other buyer boxes come with PolaNabywcy
    // The document: the boxes of PolaDokumentu, the warehouse, the VAT method and the VAT currency.
    QLabel *LbMagazyn, *Label29;
    QGroupBox* frSposobVat;
    QRadioButton *Option3, *Option4;
    // The entry boxes of one line.
    QLineEdit *txtNazwaTowaru, *txtJednostkaMiary, *txtPKWIU, *txtIloscSprzedazy, *txtCenaNettoSprzedazy, *txtVAT,
        *txtCenaBruttoSprzedazy, *txtWartoscBruttoSprzedazy;
    // The lines, the totals and the buttons.
    QTableView* MSFlexGrid18;
    QLabel *lbNetto, *lbVAT, *LbWartoscBrSprz;
    QPushButton *cmdDodajPozycje, *cmdUsunPozycje, *CmdZapiszFakture, *CmdKoniec;
};
