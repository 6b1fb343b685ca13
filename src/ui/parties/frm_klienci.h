#pragma once
// frmKlienci ("Klienci"): the customer file of the active firm in one grid, with the chosen customer's overdue
// debts in a panel below it. The row chosen in it fills the customer hand-over group; from here the goods
// invoice, the accounting note, the packaging ledger, a delivery note, an order or the customer card is
// opened, and the file is searched, sorted, cleaned of duplicates and a customer deleted.
#include "core/parties/lista_klientow.h"
#include "core/parties/zadluzenie_klienta.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
class ModelKlientow;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

// The windows the list opens. An empty member leaves its button disabled (the card's aside, which every list has).
struct OknaListyKlientow {
    std::function<void(const KluczKartyKlienta&)> otworzKarte;  // the customer card in the mode TrybWyboru holds
    std::function<void()> otworzFakture;                        // the goods invoice, on the file TrybWyboru names
    std::function<void()> otworzNote;
    std::function<void()> otworzOpakowania;
    std::function<void()> otworzWZ;
    std::function<void()> otworzZamowienie;                     // a new order
    std::function<void(const QString&)> otworzRejestrZamowien;  // the customer's orders, with the register's label
    std::function<void()> otworzRozliczenie;                    // the customer settlement of the debts
};

class frmKlienci : public QWidget {
    Q_OBJECT
public:
    frmKlienci(AppState& stan, Uslugi& uslugi, OknaListyKlientow okna = {}, QWidget* rodzic = nullptr);

    ModelKlientow* model() const { return model_; }
    // The row chosen in this list (1 for the first customer), 0 while none is; other windows' choices of
    // WybranyWiersz never change it.
    int wybrany() const { return wybrany_; }
    // Shows the file again with no row chosen.
    void przeladuj();

    void cmdSprzedaz_Click();
    void cmdSprzedazPozostala_Click();
    void cmdNotaksiegowa_Click();
    void cmdOpakowania_Click();
    void cmdDodajK_Click();
    void cmdKoniec_Click();
    void CmdSortowanie_Click();
    void cmdDlugiKlienta_Click();
    void cmdDrukujZadluzenia_Click();
    void cmdZnajdzK_Click();
    void cmdEdytuj_Click();
    void cmdUsun_Click();
    void cmdUsunPodwojne_Click();
    void cmdWZ_Click();
    void cmdZamowienie_Click();
    // The choice of the current cell: a click trims the first name, a move of the current cell does not.
    void MSFlexGrid4_Wybor(bool klikniecie);

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void pokaz(RekordyNaZadanie<Klient> wiersze);
    const Klient* wybranyKlient() const;
    void sprzedaz(int trybPliku);
    void pokazZadluzenie(const WynikZadluzenia& w);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaListyKlientow okna_;
    ModelKlientow* model_;
    int wybrany_ = 0;

    QTableView* MSFlexGrid4;
    QTableWidget* MSFlexGrid20;
    QLabel* Label2;
    QLabel* LBRazemDlug;
    QPushButton* cmdSprzedaz;
    QPushButton* cmdSprzedazPozostala;
    QPushButton* cmdNotaksiegowa;
    QPushButton* cmdOpakowania;
    QPushButton* cmdDodajK;
    QPushButton* cmdKoniec;
    QPushButton* CmdSortowanie;
    QPushButton* cmdDlugiKlienta;
    QPushButton* cmdDrukujZadluzenia;  // objectName cmdDrukujZadłuzenia
    QPushButton* cmdZnajdzK;
    QPushButton* cmdEdytuj;
    QPushButton* cmdUsun;
    QPushButton* cmdUsunPodwojne;
    QPushButton* cmdWZ;
    QPushButton* cmdZamowienie;        // objectName cmdZamówienie
};
