#pragma once
// frmKorektaWz: the correction of a saved delivery note. It opens the note named by PlikDokumentu with its
// head in boxes, its lines in MSFlexGrid18 and the goods of the warehouse in MSFlexGrid11; lines are added
// from the goods grid, edited by a click on their cell and deleted, and the changes wait for the save
// ("&Zapisz korektę Wz"), which writes the note with every file the changes touch. "&Wykonaj Wz
// korekcyjną(minus)" reverses the note. A note that cannot be opened is reported and the window closes.
#include "core/delivery/korekta_wz.h"
#include "core/ports/uslugi.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <functional>

class ModelTowarow;

// The lines grid MSFlexGrid18 over the correction's lines: the header bold red and centred, column 0 bold
// red, the line last clicked green in column 0 and the others light cyan once a line was clicked.
class ModelPozycjiKorektyWz : public OknoFaktury::ModelLiniiEdytora {
    Q_OBJECT
public:
    explicit ModelPozycjiKorektyWz(const KorektaWz& k, QObject* rodzic = nullptr)
        : ModelLiniiEdytora(NaglowkiPozycjiKorektyWz(), KolumnaPozycji::Liczba, rodzic), k_(k) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;

private:
    const KorektaWz& k_;
};

// What the correction may ask of the windows around it once the note became an invoice.
struct OknaKorektyWz {
    std::function<void()> pokazEdytor;        // frmKorektaRachunku, for the invoice made
    std::function<void()> ukryjZestawienie;   // the delivery note register, when it is open
    std::function<void()> pokazZaliczke;      // the deposit window on the deposit hand-over
};

class frmKorektaWz : public EdytorDokumentu {
    Q_OBJECT
public:
    frmKorektaWz(AppState& stan, Uslugi& uslugi, OknaKorektyWz okna = {}, QWidget* rodzic = nullptr);

    const KorektaWz& korekta() const { return k_; }

    void MSFlexGrid18_Click();
    void MSFlexGrid11_Click(bool enter = false);
    void cmdUsunPozycje_Click();
    void CmdSzukajT_Click();
    void CmdTylkoGrupa_Click();
    void CmdZapiszFakture_Click();
    void CmdKorektaRachunku_Click();
    void CmdDrukFs_Click();
    void cmdDrukujParagonzWZ_Click();
    void cmdPrzeniesDoFaktury_Click();
    void cmdPotwierdzenieZaliczki_Click();
    void cmdKoniec_Click();
    void MonthView1_DateClick(const QDate& dzien);
    void MonthView2_DateClick(const QDate& dzien);

private:
    void enterWTowarach() override;
    void Form_Load();
    // The correction into the controls, and the boxes back into it.
    void pokaz() override;
    void zbierz() override;
    bool pytanieZamkniecia() override;
    void poZamknieciu() override;
    std::vector<PoleTekstu> polaTekstowe() override;
    // The goods grid's rows whose shown stock an operation moved, and the lines shown anew.
    void pokazWynik(const WynikOperacjiKorektyWz& wynik);

    Uslugi& uslugi_;
    OknaKorektyWz okna_;
    KorektaWz k_;
    ModelPozycjiKorektyWz* pozycje_;
    ModelTowarow* towary_;

    QLineEdit* txtNumerKolejnyWZ;
    QLineEdit* txtDataSprzedazy;
    QComboBox* CmbSposobPlatnosci;
    QLineEdit* txtTerminPlatnosci;
    QLabel* lbIloscDni;
    QCalendarWidget* MonthView1;
    QCalendarWidget* MonthView2;
    QLineEdit* txtRegon;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* txtZaliczkaKl;
    QLineEdit* txtOdbiorca;
    QLineEdit* TxtNrSamochodu;
    QLineEdit* txtUwaga;
    QLineEdit* txtTyp;
    QLabel* LbMagazyn;
    QLabel* lbNetto;
    QLabel* lbVAT;
    QLabel* LbWartoscBrSprz;
    QLabel* Label20;
    QLabel* Label26;
    QLineEdit* txtRabatS;
    QPushButton* CmdSzukajT;
    QLineEdit* txtSzukaj;
    QPushButton* CmdTylkoGrupa;
    QComboBox* CmbTylkoGrupa;
    QPushButton* CmdZapiszFakture;
    QPushButton* CmdKorektaRachunku;
    QPushButton* cmdUsunPozycje;
    QPushButton* cmdPotwierdzenieZaliczki;
    QPushButton* CmdDrukFs;
    QPushButton* cmdDrukujParagonzWZ;
    QPushButton* cmdPrzeniesDoFaktury;
    QPushButton* cmdKoniec;
};
