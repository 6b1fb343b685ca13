#pragma once
// frmFK ("Księga Finansowa FK "): one month of the financial ledger's journal, its month summary, the entry
// frame and the chart of accounts, with the menus that open the tax book's windows it shares.
//
// Controls (objectNames): txtMM, txtRRRR, CmbMagazyny, lbIloscSprzedazy, lbIloscZakupow, LbIosclNot,
// txtWskaznikProporcji, MSFlexGrid12, the summary labels, Frame1 with cmbDzien, txtNrFaktury, cmbFirma,
// cmbRodzajTR, txtKod, txtMiejscowosc, txtUlica, txtNrDomu, txtLokal, txtNIP, txtUwagi, txtDataOtrzymania, the
// amount boxes, the rate rows Label9 to Label14 with txt22 ... txtZw and txtK22 ... txtKzW, txt50, txtKontoF,
// Option1, Option2, OpOpodatkowane, OpWspolne, OpZwolnione, lb3, lb7, lb12, lb22, lbVATWartosc,
// LbRazemVATNetto, lbRazemNettoKoszty, txtRazemNetto, MSFlexGrid1, cmdWyliczVat_0 to _5, cmdWpiszK; the buttons
// CmdDodajPozycje, CmdEdytujPozycje, cmdUsunPozycje, CmdSortuj, CmdZapiszZmiany, cmdWeryfikacja, CmdKoniec; the
// pulls cmdPobierzSprzedaz, cmdPobierzZakupy, cmdPobierzNoty and cmdPokazFakture, cmdPodgladKsiegi.
#include "core/ledger/otwarcie_fk.h"
#include "core/ledger/pobieranie_fk.h"
#include "core/ledger/ramka_fk.h"
#include "core/ledger/wpisy_fk.h"
#include "ui/books/okno_miesiaca.h"

#include <optional>

class QStandardItemModel;

// The month window over the ledger's entry frame, its opening, its journal grid, its month and its entry edited;
// the windows its menus open come through the window registry.
class frmFK : public OknoMiesiaca<RamkaWpisuFK, WynikOtwarciaFK, kKolumnyDziennikaFK, MiesiacFK, WpisWEdycjiFK> {
    Q_OBJECT
public:
    frmFK(AppState& stan, Uslugi& uslugi, OknaKsiag okna = {}, QWidget* rodzic = nullptr);

    const WynikOtwarciaFK& otwarcie() const { return wynik_; }
    // The reload of the window's month (after a rewrite of the journal): the rows and the summary anew.
    void WczytajDziennikFK();
    void MSFlexGrid12_Click(int wiersz) override;
    void CmdEdytujPozycje_Click() override;
    void cmdWeryfikacja_Click();
    void CmdKoniec_Click();
    void cmdPobierzSprzedaz_Click() override;
    void cmdPobierzZakupy_Click() override;
    void cmdPobierzNoty_Click() override;

private:
    std::function<bool()> klawiszPola(QWidget* o, int k) override;
    bool klawiszStawki(PoleKwoty& p, int k) override;
    MiesiacFK miesiacZapisu() const override;
    int wybranyWiersz() const override { return wynik_.model.WybranyWiersz; }
    bool zamknijMiesiac(Dialogs& dialogi, const std::function<void(int)>& postep) override;
    void pokazDokument(const WierszDziennikaFK& wiersz, int kolumna) override;
    // The grid and the month summary after a rewrite of the month.
    void pokazMiesiac() override;
    void zbuduj() override;
    QGroupBox* zbudujRamke();
    void Form_Load() override;
    // A handler of the entry frame: the controls gathered into the frame's struct, the handler run, the struct shown.
    void zbierz() override;
    void pokaz() override;
    void pokazPlan();
    // The rows and messages of a pull: the counter label, the rows appended and the labels shown.
    void pokazPobranie(WynikPobraniaFK w, QLabel* licznik);

    QStandardItemModel* plan_ = nullptr;
    SiatkaPlanuFK planKont_;

    SiatkaSystemu* MSFlexGrid1;
    QLineEdit *txtNrFaktury, *txtDataOtrzymania, *txtKontoF;
    QLabel* Label14;
    QPushButton* cmdWpiszK;
    QRadioButton *OpOpodatkowane, *OpWspolne, *OpZwolnione;
    QPushButton *cmdWeryfikacja, *CmdKoniec;
};
