#pragma once
// frmFirmaKontrahenta ("Firma Kontrahenta"): the supplier card. It enters a new supplier or changes the one
// chosen in the supplier list (fixed when it opens), checks the NIP, fills the address from the postal code
// and starts a purchase invoice for the supplier on the card.
#include "core/parties/karta_kontrahenta.h"
#include "core/ports/uslugi.h"
#include "ui/common/klasy_kontrolek.h"

#include <QWidget>
#include <functional>

class QKeyEvent;

// What the card asks of the windows around it; an empty member does nothing.
struct OknaKartyKontrahenta {
    std::function<void()> przeladujListe;       // after a save: an open supplier list shows the file again
    std::function<void()> zamknijListe;         // the purchase start closes the supplier list
    std::function<void()> otworzFaktureZakupu;  // empty: "&Do faktury zakupu" stays disabled
    std::function<void()> odswiezGlowne;        // the close: the main window's firm and warehouse labels
};

class frmFirmaKontrahenta : public QWidget {
    Q_OBJECT
public:
    frmFirmaKontrahenta(AppState& stan, Uslugi& uslugi, KluczKarty klucz, OknaKartyKontrahenta okna = {},
                        QWidget* rodzic = nullptr);

    const KluczKarty& klucz() const { return klucz_; }

    void cmdZmianyK_Click();
    void cmdDoFakturyZakupu_Click();
    void CmdSprNIP_Click();
    void cmdKoniecM_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A key pressed in one of the boxes; true when it is taken.
    bool klawisz(QWidget* obiekt, QKeyEvent* e);
    void ZbudujKontrolki();
    void Form_Load();
    PolaKarty zbierz() const;
    void pokaz(const PolaKarty& p);
    void txtKODK_Change();
    void txtKraj_Change();
    void txtRodzajPlatnikaK_Change();

    AppState& stan_;
    Uslugi& uslugi_;
    KluczKarty klucz_;
    OknaKartyKontrahenta okna_;

public:
    // The controls, named as the system names them (the objectName of txtSkrotK is "txtSkrótK").
    QLineEdit *txtSkrotK, *txtRodzajPlatnikaK, *txtNazwiskoK, *txtImieK, *txtNIPpesK, *txtRegonK, *txtKODK, *txtPocztK,
        *txtMiejscK, *txtUlicaK, *txtNumerDomuK, *txtlokK, *txtGMINK, *txtPowK, *txtWOJK, *txtTelK, *txtKomorkaK,
        *txtFaxK, *txtMailK, *txtWWWK, *txtUwagiK, *txtKodKontrahenta, *txtKonto1K, *txtKonto2K, *txtKraj,
        *txtKodKrajuNadaniaNIP, *txtKodKrajuSiedziby, *txtZEU;
    QRadioButton *Option1, *Option2;
    QComboBox* cmbWalutaKH;
    QLabel *lbDataZmiany, *LbKodTypuDokumentu, *lbNazwaFirmyK;
    QGroupBox* frSkrot;
    QPushButton *cmdZmianyK, *cmdDoFakturyZakupu, *CmdSprNIP, *cmdKoniecM;
};
