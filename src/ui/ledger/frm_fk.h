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
#include "core/ports/uslugi.h"
#include "ui/books/okno_miesiaca.h"

#include <optional>

class QStandardItemModel;

// The journal grid's rows as a table model over the month's model.
using ModelSiatkiDziennikaFK = ModelSiatkiMiesiaca<ModelDziennikaFK, kKolumnyDziennikaFK>;

// The windows the menus open, through the window registry.
using OknaFK = OknaKsiag;

class frmFK : public OknoFormularza<RamkaWpisuFK> {
    Q_OBJECT
public:
    frmFK(AppState& stan, Uslugi& uslugi, OknaFK okna = {}, QWidget* rodzic = nullptr);

    const WynikOtwarciaFK& otwarcie() const { return wynik_; }
    // The reload of the window's month (after a rewrite of the journal): the rows and the summary anew.
    void WczytajDziennikFK();
    void MSFlexGrid12_Click(int wiersz);
    void CmdDodajPozycje_Click();
    void CmdSortuj_Click();
    void CmdEdytujPozycje_Click();
    void CmdZapiszZmiany_Click();
    void cmdWeryfikacja_Click();
    void cmdUsunPozycje_Click();
    void CmdKoniec_Click();
    void cmdPobierzSprzedaz_Click();
    void cmdPobierzZakupy_Click();
    void cmdPobierzNoty_Click();
    void cmdPokazFakture_Click();
    void cmdPodgladKsiegi_Click();
    void mnuZamkniecie_Click();
    void mnuDrukKsiazki_Click();
    void mnuDrukSprzedazy_Click();
    void mnuDrukZakupow_Click();

private:
    std::function<bool()> klawiszPola(QWidget* o, int k) override;
    bool klawiszStawki(PoleKwoty& p, int k) override;
    void zbuduj();
    QGroupBox* zbudujRamke();
    void Form_Load();
    void pokazEtykiety(const EtykietyDziennikaFK& e);
    // A handler of the entry frame: the controls gathered into the frame's struct, the handler run, the struct shown.
    void zbierz() override;
    void pokaz() override;
    void pokazPlan();
    MiesiacFK miesiac() const;
    // The grid and the month summary after a rewrite of the month.
    void pokazDziennik();
    // The rows and messages of a pull: the counter label, the rows appended and the labels shown.
    void pokazPobranie(const WynikPobraniaFK& w, QLabel* licznik);
    OknoPobrania oknoPobrania() const;

    AppState& stan_;
    int StronaWydruku_ = 0;  // the last page number a register printout reached
    Uslugi& uslugi_;
    OknaFK okna_;
    WynikOtwarciaFK wynik_;
    ModelSiatkiDziennikaFK* siatka_ = nullptr;
    QStandardItemModel* plan_ = nullptr;
    QMenuBar* menu_ = nullptr;
    std::map<QString, QLabel*> etykiety_;
    SiatkaPlanuFK planKont_;
    class ModelNazwFirm* firmy_ = nullptr;
    std::optional<WpisWEdycjiFK> wczytany_;  // the entry "&Edytuj pozycje" loaded

    QLineEdit *txtMM, *txtRRRR, *txtWskaznikProporcji;
    QComboBox* CmbMagazyny;
    QLabel *lbIloscSprzedazy, *lbIloscZakupow, *LbIosclNot;
    SiatkaSystemu* MSFlexGrid12;
    SiatkaSystemu* MSFlexGrid1;
    QGroupBox* Frame1;
    QComboBox *cmbDzien, *cmbFirma, *cmbRodzajTR;
    QLineEdit *txtNrFaktury, *txtKod, *txtMiejscowosc, *txtUlica, *txtNrDomu, *txtLokal, *txtNIP, *txtUwagi,
        *txtDataOtrzymania, *txtKontoF, *txt50, *txtRazemNetto;
    QLabel *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
    QLabel *lb22, *lb12, *lb7, *lb3, *lbVATWartosc, *LbRazemVATNetto, *lbRazemNettoKoszty;
    QPushButton* cmdWpiszK;
    QRadioButton *Option1, *Option2, *OpOpodatkowane, *OpWspolne, *OpZwolnione;
    QPushButton *CmdDodajPozycje, *CmdEdytujPozycje, *cmdUsunPozycje, *CmdSortuj, *CmdZapiszZmiany, *cmdWeryfikacja,
        *CmdKoniec;
    QPushButton *cmdPobierzSprzedaz, *cmdPobierzZakupy, *cmdPobierzNoty, *cmdPokazFakture, *cmdPodgladKsiegi;
};
