#pragma once
// frmTowary: the goods list of the active warehouse. It lists a goods file with derived prices, colour
// marks and stock totals, searches, sorts and filters it, switches between the goods files, prints the
// stock and, on the first day of a month, writes the month's stocktaking file.
#include "core/common/app_state.h"
#include "core/common/zmiana_na_czas.h"
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"

#include <QPointer>
#include <QWidget>
#include <functional>

struct AppState;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ModelTowarow;

class frmTowary : public QWidget {
    Q_OBJECT
public:
    frmTowary(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    // True when the open-document guard refused the window: it closes without being shown.
    bool odmowa() const { return odmowa_; }
    // The goods file the option buttons choose.
    PlikTowarowy plikTowarowy() const;
    ModelTowarow* model() const { return model_; }

    void cmdDopisPozycje_Click();
    void CmdEdytujPozycje_Click();
    // After an edit the window is closed and opened again through `ponowneOtwarcie`, so that its own load
    // runs on a fresh window; without it the file shown is re-read.
    void ustawPonowneOtwarcie(std::function<void()> ponowneOtwarcie) { ponowneOtwarcie_ = std::move(ponowneOtwarcie); }
    // "&Podglad Paragonu" closes the list and opens the receipt queue through `podgladParagonu`.
    void ustawPodgladParagonu(std::function<void()> podgladParagonu) { podgladParagonu_ = std::move(podgladParagonu); }
    void cmdPodgladParagonu_Click();
    // "&Operacje bazowe" closes the list and opens the stock operations window through `operacjeBazowe`.
    void ustawOperacjeBazowe(std::function<void()> operacjeBazowe) { operacjeBazowe_ = std::move(operacjeBazowe); }
    void cmdOperacjeBazowe_Click();

    void cmdFindTxt_Click();
    void txtSzukaj_Enter();
    void cmdSzukajWgKOdu_Click();
    void txtKodT_Enter();
    void cmdSort_Click();
    void CmdSzukajGrupy_Click();
    void cmdTylkoFaktura1_Click();
    void cmdTylkoKod_Click();
    void cmdWedlugDatyZakupu_Click();
    void Option3_Click();
    void Option4_Click();
    void CmdDrukujRemanent_Click();
    void cmbDodatkowePoz_Click();
    void cmdPokaz_Click();
    void cmdClose_Click();
    void MSFlexGrid1_Click();
    void cmdPrzeniesienie_Click();
    // A key of the grid by its virtual key code (the quick search, Esc and Enter).
    void MSFlexGrid1_KeyDown(int kod);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();
    // A row added by the goods entry: appended at the end and scrolled into view.
    void dopiszWiersz(const WierszTowaru& wiersz);
    // Shows the list anew after a record was edited (see ustawPonowneOtwarcie).
    void przeladuj();
    void pokazListe(ListaTowarow lista, bool emfaza);
    // A list of the whole file shown was read: the group filters may take its rows.
    void pokazPelnaListe(ListaTowarow lista, bool emfaza, bool udane);
    void pokazSumy(const QString& brutto, const QString& netto);
    void szukaj(QLineEdit* pole, int kolumna, const QString& pusty, bool zamowienia);
    void filtruj(int rodzaj);
    void MSFlexGrid1_RowColChange();
    void przejdzDo(int wiersz, int kolumna, bool naGore);
    void zaznaczWiersz(int wiersz, int od, int doKolumny);
    void ustawBiezaca(int wiersz, int kolumna);
    // The program moves the grid's current cell or changes its rows: until the guard goes, the grid's own
    // handler of a new current cell leaves the shared grid position alone.
    [[nodiscard]] ZmianaNaCzas<int> zmianaSiatki();

    AppState& stan_;
    Uslugi& uslugi_;
    ModelTowarow* model_;
    bool odmowa_ = false;
    bool rozmiarPoczatkowy_ = false;  // the first show has given the grid its rows
    std::function<void()> ponowneOtwarcie_;
    std::function<void()> podgladParagonu_;
    std::function<void()> operacjeBazowe_;
    QPointer<QWidget> dopisanie_;
    QPointer<QWidget> edycja_;
    SzybkieSzukanie szybkie_;
    // The last list of the whole file shown, read whole: the bytes it came from, and its rows once a group filter
    // took them out of the grid (in the grid until then); a group filter's rows shown are a view over them.
    QByteArray bajtyPelnej_;
    PlikTowarowy plikPelnej_ = PlikTowarowy::Towary;
    bool pelnaWSiatce_ = false;
    std::shared_ptr<const std::vector<WierszTowaru>> pelna_;

    QTableView* MSFlexGrid1;
    QLineEdit* txtSzukaj;
    QPushButton* cmdFindTxt;
    QLineEdit* txtKodT;
    QPushButton* cmdSzukajWgKOdu;
    QPushButton* cmdSort;
    QLabel* Label3;
    QGroupBox* frWgDatyZakupu;
    QLabel* Label4;
    QLineEdit* txtDataod;
    QLabel* Label5;
    QLineEdit* txtDataDo;
    QPushButton* cmdWedlugDatyZakupu;
    QCalendarWidget* MonthView1;
    QCalendarWidget* MonthView2;
    QCalendarWidget* MonthView3;
    QGroupBox* framWybor;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QComboBox* CmbTylkoGrupa;
    QPushButton* CmdSzukajGrupy;
    QPushButton* cmdTylkoFaktura1;
    QPushButton* cmdTylkoKod;
    QPushButton* cmdPrzeniesienie;
    QLineEdit* txtRabatT;
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* Frame1;
    QComboBox* cmbDodatkowePoz;
    QPushButton* CmdDrukujRemanent;
    QRadioButton* Option2;
    QRadioButton* Option1;
    QLineEdit* txtHaslo;
    QPushButton* cmdPokaz;
    QPushButton* CmdEdytujPozycje;
    QPushButton* cmdDopisPozycje;
    QPushButton* cmdOperacjeBazowe;
    QPushButton* cmdPodgladParagonu;
    QPushButton* cmdClose;
    QLabel* LbRemanentCB;
    QLabel* lbRemanentCN;
};
