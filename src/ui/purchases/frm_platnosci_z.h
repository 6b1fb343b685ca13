#pragma once
// frmPlatnosciZ ("Płatności własne z faktur zakupu"): the register of the firm's payables from the purchase
// invoice files of a year, its totals and its second list ("Do przelewu" or the transfer history), the
// filters, the transfer basket of one supplier with its cash payment, the transfer fields and the transfer
// order printout. The chosen invoice opens in the purchase invoice editor through the callback.
#include "core/ports/uslugi.h"
#include "core/purchases/platnosci.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>
#include <functional>

struct AppState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

struct OknaPlatnosci {
    std::function<void()> pokazEdytorFaktury;  // frmKorektaFakturyZ, after WybranaFakturaZakupu is set
};

class frmPlatnosciZ : public QWidget {
    Q_OBJECT
public:
    frmPlatnosciZ(AppState& stan, Uslugi& uslugi, OknaPlatnosci okna, QWidget* rodzic = nullptr);

    const RejestrPlatnosci& rejestr() const { return rejestr_; }
    const KoszykPrzelewu& koszyk() const { return koszyk_; }
    const std::vector<WierszDrugiejListy>& drugaLista() const { return drugaLista_; }
    // A click on a cell of the register (row 0 the first invoice) or of the basket, as the mouse gives it.
    void KliknijRejestr(int wiersz, int kolumna);
    void KliknijKoszyk(int wiersz, int kolumna);

    void cmdTylkoNieSplacone_Click();
    void cmdTylkoKontrahent_Click();
    void cmdWszystkie_Click();
    void cmdZmiany_Click();
    void cmdWplataGotowka_Click();
    void cmdPobierzDaneKontrahenta_Click();
    void cmdUsunPlatnosc_Click();
    void cmdDoPrzeleu_Click();
    void cmdDrukuj_Click();
    void CmdFaktura_Click();
    void cmdKoniec_Click();

private:
    void Form_Load();
    void pokaz(RejestrPlatnosci r);
    void pokazDrugaListe();
    void pokazSumy(const SumyRejestru& s);
    PolaPrzelewu pola() const;
    void ustawPola(const PolaPrzelewu& p);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaPlatnosci okna_;
    RejestrPlatnosci rejestr_;
    KoszykPrzelewu koszyk_;
    std::vector<WierszDrugiejListy> drugaLista_;
    int WierszPrzelewu = 0;
    int WierszFaktury = 0;
    ModelWierszy *model11_, *model1_, *model2_;

    QTableView *MSFlexGrid11, *MSFlexGrid1, *MSFlexGrid2;
    QGroupBox *frmPrzelewy, *frmPrzelewyA, *Frame1;
    QLineEdit *txtRazemKwota, *txtNazwa, *txtImie, *txtSkrot, *txtKODPOCZTOWY, *txtMiejscowosc, *txtUlica, *txtNrDomu, *txtNrKonta,
        *txtKwotaPrzelewu, *txtTytul, *txtKodID, *txtRokFr, *txtSlowo;
    QComboBox* cmbMiesiacFr;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLabel *Label21, *Label22, *LbRazemNetto, *lbRazemVat, *lbRazemBrutto, *lbWplaty, *lbZadluzenie;
    QPushButton *CmdFaktura, *cmdKoniec, *cmdWplataGotowka, *cmdTylkoNieSplacone, *cmdTylkoKontrahent, *cmdWszystkie, *cmdZmiany,
        *cmdPobierzDaneKontrahenta, *cmdUsunPlatnosc, *cmdDoPrzeleu, *cmdDrukuj;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
