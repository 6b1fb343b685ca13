#pragma once
// frmKorektaRachunku: the invoice editor. It shows one saved sales invoice (PlikDokumentu) with its header,
// its lines in MSFlexGrid18, the totals recomputed from the lines and, below them, the goods grid
// MSFlexGrid11 of the warehouse; it recomputes the invoice from net or gross prices, keeps the document type
// and the currency in step and saves the invoice file. Another warehouse's invoice, and one read only in
// part, is shown and printed but never changed.
#include "core/ports/uslugi.h"
#include "core/sales/druk_faktury_vat.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/towary_edytora.h"
#include "ui/app/edytor_magazynowy.h"
#include "ui/sales/kontrolki_faktury.h"

struct WynikZmiany;
class ModelTowarow;

// The line grid MSFlexGrid18 over the editor's rows: the header bold red and centred, column 0 bold red.
class ModelPozycjiEdytora : public OknoFaktury::ModelLiniiEdytora {
    Q_OBJECT
public:
    explicit ModelPozycjiEdytora(const std::vector<WierszEdytora>& pozycje, QObject* rodzic = nullptr)
        : ModelLiniiEdytora(NaglowkiPozycjiEdytora(), KolumnaEdytora::Liczba, rodzic), pozycje_(pozycje) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;

private:
    const std::vector<WierszEdytora>& pozycje_;
};

class frmKorektaRachunku : public EdytorDokumentu {
    Q_OBJECT
public:
    frmKorektaRachunku(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const EdytorFaktury& faktura() const { return e_; }
    ModelTowarow* towary() const { return towary_; }
    // The window of a line correction of the invoice shown (PlikDokumentu), opened on "Nie" of the
    // correction question.
    void ustawKorektePozycji(std::function<void()> otworz) { otworzKorektePozycji_ = std::move(otworz); }
    // The packaging ledger of the invoice's customer ("&Opakowania"), enabled once it is handed over.
    void ustawOpakowania(std::function<void()> otworz);
    void cmdOpakowania_Click();
    // "TAX FREE" opens the TAX FREE document of the invoice shown, named by its file.
    void ustawTaxFree(std::function<void(const QString& plikFaktury)> otworz);
    void cmdTAXFREE_Click();

    void cmdKoniec_Click();
    void CmdZapiszFakture_Click();
    void Option5_Click();
    void Option6_Click();
    void cmbTyp_Change();
    void Option1_Click();
    void Option2_Click();
    void cmbWalutaKL_Click();
    void Option7_Click();
    void Option8_Click();
    void CmdTylkoGrupa_Click();
    void cmdTylkoFaktura1_Click();
    void CmdSzukajT_Click();
    void cmdSzukajWgKOdu_Click();
    void txtKodT_Enter();
    void cmdSortuj_Click();
    void CmdDrukFs_Click();
    void cmdFakturaMarza_Click();
    void cmdUproszczonyRachunek_Click();
    void cmdWord_Click();
    void CmdKorektaRachunku_Click();

    // The changes of the invoice: the line grid, the goods grid, the removal, the payment, the amount paid,
    // the calendars and the customer.
    void MSFlexGrid18_Click();
    void MSFlexGrid18_RowColChange();
    void MSFlexGrid18_KeyDown(int klawisz);
    void MSFlexGrid11_Click();
    void MSFlexGrid11_KeyDown(int klawisz);
    void cmdUsunPozycje_Click();
    void CmbSposobPlatnosci_Click();
    void CmbSposobPlatnosci_KeyPress(int klawisz);
    void txtZadatek_Change();
    void MonthView1_DateClick(const QDate& dzien);
    void MonthView2_DateClick(const QDate& dzien);
    void MonthView3_DateClick(const QDate& dzien);
    void cmdPoprawdaneKlienta_Click();
    void cmdSprNip_Click();
    void CmdDrukujParagon_Click();
    void cmdPrzywrocParagon_Click();

private:
    void enterWTowarach() override { MSFlexGrid11_KeyDown(13); }
    void enterWLiniach() override { MSFlexGrid18_KeyDown(13); }
    void Form_Load();
    // The editor's data into the controls, and the controls' texts back into it.
    void pokaz() override;
    void zbierz() override;
    bool pytanieZamkniecia() override;
    std::vector<PoleTekstu> polaTekstowe() override;
    void pokazTowary(SiatkaTowarowEdytora siatka);
    void szukaj(QLineEdit* pole, int rodzaj);
    // The connections of the changes' events, made once the controls stand.
    void polaczZmiany();
    // What a change gave: the goods grid's cells and the editor shown anew.
    void pokazZmiane(const WynikZmiany& wynik);
    PlikTowarowy zrodloTowarow() const;
    // The printouts: their buttons on, and what the header offers them.
    void polaczWydruki();
    OpcjeDrukuFaktury opcjeDruku() const;
    void pokazAkcyze(const std::optional<QString>& numer);

    Uslugi& uslugi_;
    std::function<void()> otworzKorektePozycji_;
    std::function<void()> otworzOpakowania_;
    std::function<void(const QString&)> otworzTaxFree_;
    EdytorFaktury e_;
    ModelPozycjiEdytora* pozycje_;
    ModelTowarow* towary_;

    // Header and dates.
    QLineEdit* txtNumerKolejnyFakturySprzedazy;
    QLineEdit* txtDataSprzedazy;
    QLineEdit* txtDataF;
    QCalendarWidget* MonthView1;
    QCalendarWidget* MonthView2;
    QCalendarWidget* MonthView3;
    QCheckBox* chkDuplikat;
    QComboBox* cmbIloscKopii;
    QLabel* lbInformacja;
    QLabel* LbKorekta;
    QLabel* LbMagazyn;
    QLabel* Label36;
    QLabel* lbNrAkcyzy;
    // The buyer and the recipient besides the shared boxes.
    QLineEdit* txtNrKontaKlienta;
    QLineEdit* txtPeselKL;
    QLineEdit* txtNIPSEU;
    QPushButton* cmdSprNip;
    QPushButton* cmdPoprawdaneKlienta;
    QLineEdit* txtOdbiorca;
    QLineEdit* txtKODOdb;
    QLineEdit* txtPocztaOdb;
    QLineEdit* txtMiejscowoscOdb;
    QLineEdit* txtAdresOdb;
    QLineEdit* txtNIPOdb;
    // Codes, type, payment, currency, recomputation.
    QGroupBox* frmKody;
    QLineEdit* TxtNrSamochodu;
    QLineEdit* txtKodNadaniaNIP;
    QLineEdit* txtKodSiedziby;
    QComboBox* cmbKodGrupyTowarowej;
    QComboBox* cmbKodTypuDokumentu;
    QLineEdit* txtUwaga;
    QGroupBox* Frame1;
    QComboBox* cmbTyp;
    QLabel* Label39;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QComboBox* CmbSposobPlatnosci;
    QLineEdit* txtTerminPlatnosci;
    QLabel* lbIloscDni;
    QLineEdit* txtZadatek;
    QLabel* LbPozostajeDoSplaty;
    QComboBox* cmbWalutaKL;
    QLabel* Label27;
    QLineEdit* txtKursNBP;
    QLabel* Label28;
    QLineEdit* txtDataKURSU;
    QGroupBox* Frame2;
    QRadioButton* Option4;
    QRadioButton* Option3;
    QGroupBox* frmPrzelicz;
    QRadioButton* Option5;
    QRadioButton* Option6;
    // Totals.
    QLabel* lbNetto;
    QLabel* lbVAT;
    QLabel* LbWartoscBrSprz;
    QLabel* Label20;
    QLineEdit* txtRabaTS;
    QLabel* LbRabat;
    QLabel* Label26;
    QLabel* Label37;
    QLabel* Label38;
    // The grids and the goods grid's controls.
    QGroupBox* Frame3;
    QRadioButton* Option7;
    QRadioButton* Option8;
    QPushButton* CmdSzukajT;
    QLineEdit* txtSzukaj;
    QPushButton* cmdSzukajWgKOdu;
    QLineEdit* txtKodT;
    QPushButton* CmdTylkoGrupa;
    QComboBox* CmbTylkoGrupa;
    QPushButton* cmdTylkoFaktura1;
    QPushButton* cmdSortuj;
    // Buttons.
    QPushButton* CmdZapiszFakture;
    QPushButton* cmdUsunPozycje;
    QPushButton* cmdKoniec;
    QPushButton* CmdKorektaRachunku;
    QPushButton* CmdDrukFs;
    QPushButton* cmdFakturaMarza;
    QPushButton* cmdUproszczonyRachunek;
    QPushButton* cmdWord;
    QPushButton* CmdDrukujParagon;
    QPushButton* cmdPrzywrocParagon;
    QPushButton* cmdOpakowania;
    QPushButton* cmdTAXFREE;
};
