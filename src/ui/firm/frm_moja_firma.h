#pragma once
// frmMojaFirma ("Moja Firma - Płatnik"): one record of the firm register at a time with that firm's
// settings; stepping, finding, adding, deleting, saving, and choosing the shown firm as the active one.
#include "core/firm/moja_firma.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>
#include <optional>

struct AppState;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the firm window changes on the main window.
struct OknoGlowneFirmy {
    // After a choice: caption, firm, warehouse and date labels, and the panel colour when one is given.
    std::function<void(const std::optional<KolorRgb>&)> poWyborzeFirmy;
    // The panel colour at once (stepping, saving).
    std::function<void(const KolorRgb&)> kolorPanelu;
    // The firm and warehouse labels alone (the supplier card's close).
    std::function<void()> etykietyFirmy;
};

class frmMojaFirma : public QWidget {
    Q_OBJECT
public:
    frmMojaFirma(AppState& stan, Uslugi& uslugi, OknoGlowneFirmy glowne = {}, QWidget* rodzic = nullptr);

    int liczbaFirm() const { return liczbaFirm_; }
    const QString& numerFirmy() const { return numerFirmy_; }

    void cmdNext_Click();
    void cmdWstecz_Click();
    void cmdZnajdz_Click();
    void cmdDodaj_Click();
    void cmdUsun_Click();
    void cmdZmianyM_Click();
    void cmdKoniecM_Click();
    void Check_Click(int numer);
    void Option1_Click();
    void Option2_Click();
    void cmbMagazyny_Click();
    void txtKasaFiskalna_Change();

private:
    void ZbudujKontrolki();
    void Form_Load();
    void PokazRekord(const Firma& f, bool skrotWielkimi);
    void PokazUstawienia(const std::optional<WidokUstawien>& u);
    void UstawKolorOkna(const KolorRgb& kolor);
    void KolorGlowny(const std::optional<KolorRgb>& kolor);
    PolaFirmy ZbierzPola() const;

    AppState& stan_;
    Uslugi& uslugi_;
    OknoGlowneFirmy glowne_;
    QString numerFirmy_;  // NumerFirmy as the window holds it (" 2" after a step forward, "2" after one back)
    int liczbaFirm_ = 0;  // LiczbaFirm

public:
    // The controls, named as the system names them.
    QLineEdit *txtNrIdM, *txtSkrotM, *txtNazwaM, *txtNazwiskoM, *txtImieM, *txtDowodM, *txtPeselM,
        *txtDataurodzeniaP, *txtKODM, *txtPocztM, *txtMiejscM, *txtUlicaM, *txtNumerDomuM, *txtlokM, *txtGMINM,
        *txtPowM, *txtWOJM, *txtUrzadSkarbowyM, *txtTelM, *txtMail, *txtNIPpes, *txtRegonM, *txtEU, *txtKodSiedziby,
        *txtKodGrupyTowarowej, *txtNRBDO, *txtSymbolMagazynu, *txtRodzajPlatnika, *txtNazwaSkrocona,
        *txtKasaFiskalna, *txtNumerUrzeduSkarbowego, *txtHasloW;
    QLineEdit* txtKontoM[2];
    QComboBox *cmbPodatek, *cmbMagazyny;
    QCheckBox* Check[4];
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLabel *lbNazwaFirmyM, *lbOstatni;
    QPushButton *cmdNext, *cmdWstecz, *cmdZnajdz, *cmdDodaj, *cmdUsun, *cmdZmianyM, *cmdKoniecM;
};
