#pragma once
// frmKsiegaPR ("Księga przychodów i rozchodów dla firmy ..."): one month of the tax book, its grid and summary,
// and the entry form in which an entry is typed, matched to a party, split into VAT rates and added.
//
// The window keeps the period it opened on; the grid shows the month's rows as the model holds them, and the
// entry form is the plain FormularzWpisu: every event gathers the controls into it, runs its handler and shows
// it again.
#include "core/books/dopisanie_wpisu.h"
#include "core/books/edycja_wpisu.h"
#include "core/books/formularz_wpisu.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/books/pobieranie_ksiegi.h"
#include "core/books/sortowanie_ksiegi.h"
#include "ui/books/okno_miesiaca.h"

#include <optional>

// The month window over the book's form, its opening, its grid of 45 columns, its period and its entry edited.
class frmKsiegaPR : public OknoMiesiaca<FormularzWpisu, WynikOtwarciaKsiegi, kKolumnyKsiegi, OkresOkna, WpisWEdycji> {
    Q_OBJECT
public:
    frmKsiegaPR(AppState& stan, Uslugi& uslugi, OknaKsiag okna = {}, QWidget* rodzic = nullptr);

    // What the other windows read of the open book: its period, proportion box and summary numbers.
    const OkresOkna& okres() const { return okres_; }
    QString proporcja() const;
    const ModelKsiegi& miesiac() const { return wynik_.model; }
    // A pulled row of 45 cells appended at the end of the grid.
    void dopiszWiersz(const QStringList& komorki);
    FormularzWpisu& formularz() { return f_; }

    void cmdKoniec_Click();
    void CmdEdytujPozycje_Click() override;
    void cmdSzukajWpisu_Click();
    void MSFlexGrid12_Click(int wiersz) override;
    void cmdPobierzSprzedaz_Click() override;
    void cmdPobierzZakupy_Click() override;
    void cmdPobierzNoty_Click() override;
    void cmdPobierzZwroty_Click();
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
    OkresOkna miesiacZapisu() const override { return okres_; }
    int wybranyWiersz() const override { return wybranyWiersz_; }
    bool zamknijMiesiac(Dialogs& dialogi, const std::function<void(int)>& postep) override;
    void pokazDokument(const WierszKsiegi& wiersz, int kolumna) override;
    void pokazMiesiac() override;
    void poSortowaniu() override;
    void zbuduj() override;
    // The entry form's frame "Pozycja nr" with its boxes and frames.
    QGroupBox* zbudujFormularz();
    // The boxes of the two rate columns and the VAT labels of the amounts frame in `ramka`, named after the
    // rates their rows show.
    static void nazwijStawki(QWidget* ramka);
    void Form_Load() override;
    void pokazWynik();
    void zbierz() override;
    void pokaz() override;
    // Shows a pull's messages, appends its rows and shows the counter and the summary.
    void pokazPobranie(WynikPobrania w, QLabel* licznik);

    OkresOkna okres_;
    int wybranyWiersz_ = 0;  // the grid row clicked last (from 1), kept apart from WybranyWiersz

    QLabel* lbiloscZwrotow;

    // The entry form's boxes of the book's own.
    QComboBox *cmbRodzajPlatnosci, *cmbTyp, *cmbKodTypuDokumentu, *cmbKodGrupyTowarowej;
    QLineEdit *txtNRFaktury, *txtPoczta, *txtDataWystawienia, *txtTerminPlatnosci, *txt43, *txt44, *txtKodNadaniaNIP,
        *txtKodSiedziby;
    QRadioButton *OpWspolne, *OpZwolnione;
    QLabel* Label61;
    QPushButton *CmdNowy, *cmdWyczysc, *cmdWpiszK, *cmdSprNIP, *cmdWeryfikacja, *cmdKoniec, *cmdSzukajWpisu,
        *cmdPobierzZwroty;
    QGroupBox* frmJPK;
    QPushButton *cmdVAT_JPK, *cmdJPK_PKPiR, *cmdJPKfaktura, *cmdJPK_EWP, *cmd_WB, *cmdJPK_Magazyn, *cmdJPK;
};
