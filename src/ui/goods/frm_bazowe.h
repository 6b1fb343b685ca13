#pragma once
// frmBazowe: the stock operations window. It shows the goods file, the remaining-goods file or a
// price-reduced copy in the goods grid, lets an unlocked window correct the grid and write it back (save,
// sort, delete, zero-stock removal), runs the administrator operations, prints the stock list and the
// protocol and writes the stocktaking file of the day.
#include "core/goods/siatka_bazowa.h"
#include "core/goods/wydruk_bazowy.h"
#include "core/ports/uslugi.h"
#include "ui/app/edytor_magazynowy.h"

#include <QPointer>
#include <QWidget>
#include <functional>

struct AppState;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class ModelSiatkiBazowej;

class frmBazowe : public EdytorMagazynowy {
    Q_OBJECT
public:
    frmBazowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);
    ~frmBazowe() override;

    // True when the open-document guard refused the window: it closes without being shown.
    bool odmowa() const { return odmowa_; }
    SiatkaBazowa& siatka() { return siatka_; }
    // After the goods editor saved a record the window is closed and opened again through `ponowneOtwarcie`, so
    // that its own load runs afresh; without it the view shown is read again.
    void ustawPonowneOtwarcie(std::function<void()> ponowneOtwarcie) { ponowneOtwarcie_ = std::move(ponowneOtwarcie); }
    // cmdPorządkowanieBazy opens the mover between goods groups through `porzadkowanie`; without it the button
    // stays disabled.
    void ustawPorzadkowanie(std::function<void()> porzadkowanie);
    // The grid shown again after another window wrote it into its file.
    void pokazSiatke();

    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void MSFlexGrid5_Click();
    void MSFlexGrid5_Enter();
    void cmdSzukaj_Click();
    void cmdPokaz_Click();
    void cmdDopisPozycje_Click();
    void CmEdytujPozycje_Click();
    void CmdPrzecena_Click();
    void CmdKoniec_Click();
    void cmdZapiszZmiany_Click();
    void CmdSortTow_Click();
    void CmdUsunPozycje_Click();
    void CmdUsunZerowe_Click();
    void cmdAdmin_Click();
    void CmdDrukujRemanent_Click();
    void cmdWykonajRemanent_Click();
    void cmdIleStron_Click();
    void cmdPorzadkowanieBazy_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();
    void przelacz(WidokBazowy widok);
    void edytuj(bool enter);
    // Shows what the copy holds: the view's caption and option, the labels and the buttons it offers.
    void pokaz();
    void przeladuj();
    void dopisano();
    ZamowienieWydrukuBazowego zamowienieWydruku() const;

    Uslugi& uslugi_;
    SiatkaBazowa siatka_;
    ModelSiatkiBazowej* model_;
    bool odmowa_ = false;
    bool rozmiarPoczatkowy_ = false;
    std::function<void()> ponowneOtwarcie_;
    std::function<void()> porzadkowanie_;
    QPointer<QWidget> dopisanie_;
    QPointer<QWidget> edycja_;

    QGroupBox* frMagazynTP;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QLabel* Label4;
    QLineEdit* txtSzukaj;
    QPushButton* cmdSzukaj;
    QLabel* Label2;
    QLabel* lbMagazynNettoZ;
    QTableView* MSFlexGrid5;
    QPushButton* cmdZapiszZmiany;
    QPushButton* CmdSortTow;
    QPushButton* CmdUsunPozycje;
    QPushButton* CmdUsunZerowe;
    QPushButton* cmdDopisPozycje;
    QPushButton* CmEdytujPozycje;
    QPushButton* cmdPorzadkowanieBazy;
    QPushButton* CmdPrzecena;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* CmdDrukujRemanent;
    QPushButton* cmdWykonajRemanent;
    QGroupBox* Frame2;
    QListWidget* lstWyborDodPOZ;
    QPushButton* cmdIleStron;
    QLabel* Label3;
    QLabel* Label1;
    QLineEdit* txtHaslo;
    QPushButton* cmdPokaz;
    QPushButton* cmdAdmin;
    QPushButton* CmdKoniec;
};
