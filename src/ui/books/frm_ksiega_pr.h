#pragma once
// frmKsiegaPR ("Księga przychodów i rozchodów dla firmy ..."): one month of the tax book, its grid and summary,
// and the entry form in which an entry is typed, matched to a party, split into VAT rates and added.
//
// The window keeps the period it opened on; the grid shows the month's rows as the model holds them, and the
// entry form is the plain FormularzWpisu: every event gathers the controls into it, runs its handler and shows
// it again.
#include "core/books/dopisanie_wpisu.h"
#include "core/books/pobieranie_ksiegi.h"
#include "core/books/edycja_wpisu.h"
#include "core/books/formularz_wpisu.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/ports/uslugi.h"
#include "ui/books/okno_miesiaca.h"

#include <optional>

class QTableView;

// The grid MSFlexGrid12 over the model's rows: the 45 headers, the cells, and a search's marks as bold on a
// highlight.
using ModelSiatkiKsiegi = ModelSiatkiMiesiaca<ModelKsiegi, kKolumnyKsiegi>;

// What the book window opens: the windows of other parts by their form names, when they exist.
using OknaKsiegi = OknaKsiag;

class frmKsiegaPR : public OknoFormularza<FormularzWpisu> {
    Q_OBJECT
public:
    frmKsiegaPR(AppState& stan, Uslugi& uslugi, OknaKsiegi okna = {}, QWidget* rodzic = nullptr);

    // What the other windows read of the open book: its period, proportion box and summary numbers.
    const OkresOkna& okres() const { return okres_; }
    QString proporcja() const;
    const ModelKsiegi& miesiac() const { return wynik_.model; }
    // A pulled row of 45 cells appended at the end of the grid.
    void dopiszWiersz(const QStringList& komorki);
    FormularzWpisu& formularz() { return f_; }

    void cmdKoniec_Click();
    void cmdPodgladKsiegi_Click();
    void cmdDopisz_Click();
    void CmdSortuj_Click();
    void cmdUsunPozycje_Click();
    void CmdEdytujPozycje_Click();
    void CmdZapiszZmiany_Click();
    void cmdSzukajWpisu_Click();
    void mnuZamkniecie_Click();
    // The printouts of the menu "&Operacje" (frm_ksiega_pr_druk.cpp).
    void mnuDrukKsiazki_Click();
    void mnuDrukSprzedazy_Click();
    void mnuDrukZakupow_Click();
    void mnuRozliczenieMiesieczne_Click();
    // The page number of the printout in progress, as its last page header printed it.
    int NumerStronyRejestru() const { return NumerStronyRejestru_; }
    void MSFlexGrid12_Click(int wiersz);
    void cmdPobierzSprzedaz_Click();
    void cmdPobierzZakupy_Click();
    void cmdPobierzNoty_Click();
    void cmdPobierzZwroty_Click();
    void cmdPokazFakture_Click();
    // The JPK frame frmJPK.
    void cmdVAT_JPK_Click();
    void cmd_WB_Click();
    void cmdJPK_Magazyn_Click();
    void cmdJPK_PKPiR_Click();   // JPK_PKPIR
    void cmdJPK_EWP_Click();     // JPK_EWP
    void cmdJPKfaktura_Click();  // JPK_FA
    void cmdJPK_Click();         // the JPK-VAT workbook

private:
    std::function<bool()> klawiszPola(QWidget* o, int k) override;
    bool klawiszStawki(PoleKwoty& p, int k) override;
    void zbuduj();
    // The entry form's frame "Pozycja nr" with its boxes and frames.
    QGroupBox* zbudujFormularz();
    // The boxes of the two rate columns and the VAT labels of the amounts frame in `ramka`, named after the
    // rates their rows show.
    static void nazwijStawki(QWidget* ramka);
    void Form_Load();
    void pokazWynik();
    void zbierz() override;
    void pokaz() override;
    void pokazEtykiety(const EtykietyPodsumowania& e);
    // Shows a pull's messages, appends its rows and shows the counter and the summary.
    void pokazPobranie(const WynikPobrania& w, QLabel* licznik);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaKsiegi okna_;
    WynikOtwarciaKsiegi wynik_;
    OkresOkna okres_;
    ModelSiatkiKsiegi* siatka_ = nullptr;
    ModelNazwFirm* firmy_ = nullptr;  // cmbFirma's list, shared with the form's list of names
    std::optional<WpisWEdycji> wczytany_;  // the entry "&Edytuj pozycje" loaded
    int wybranyWiersz_ = 0;  // the grid row clicked last (from 1), kept apart from WybranyWiersz
    int NumerStronyRejestru_ = 1;

    QMenuBar* menu_;
    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRRRR, *txtWskaznikProporcji;
    QComboBox* CmbMagazyny;
    QLabel *lbIloscSprzedazy, *lbIloscZakupow, *lbiloscZwrotow, *LbIosclNot;
    std::map<QString, QLabel*> etykiety_;  // the summary labels by name

    // The entry form.
    QComboBox *cmbDzien, *cmbRodzajTR, *cmbFirma, *cmbRodzajPlatnosci, *cmbTyp, *cmbKodTypuDokumentu,
        *cmbKodGrupyTowarowej;
    QLineEdit *txtNRFaktury, *txtKod, *txtPoczta, *txtUlica, *txtNrDomu, *txtLokal, *txtMiejscowosc, *txtNIP,
        *txtDataWystawienia, *txtTerminPlatnosci, *txtUwagi, *txtRazemNetto, *txt50, *txt43, *txt44,
        *txtKodNadaniaNIP, *txtKodSiedziby;
    QRadioButton *Option1, *Option2, *OpWspolne, *OpZwolnione;
    QLabel *Label61, *lb22, *lb12, *lb7, *lb3, *LbRazemVATNetto, *lbRazemNettoKoszty, *lbVATWartosc;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label9, *Label10, *Label11, *Label12, *Label13;
    QPushButton *cmdDopisz, *CmdNowy, *cmdWyczysc, *cmdWpiszK, *cmdSprNIP, *cmdWeryfikacja, *cmdPodgladKsiegi,
        *cmdKoniec, *CmdZapiszZmiany, *cmdSzukajWpisu;
    QPushButton *cmdPobierzSprzedaz, *cmdPobierzZakupy, *cmdPobierzNoty, *cmdPobierzZwroty, *cmdPokazFakture;
    QGroupBox* frmJPK;
    QPushButton *cmdVAT_JPK, *cmdJPK_PKPiR, *cmdJPKfaktura, *cmdJPK_EWP, *cmd_WB, *cmdJPK_Magazyn, *cmdJPK;
};
