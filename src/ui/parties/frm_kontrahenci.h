#pragma once
// frmKontrahenci ("Kontrahenci"): the supplier file of the active firm in one grid. The row chosen in it
// fills the supplier hand-over group; from here a purchase invoice, the packaging ledger, an accounting note
// or the supplier card is opened, and the file is searched, sorted, cleaned of duplicates and a supplier
// deleted.
#include "core/parties/karta_kontrahenta.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
class ModelKontrahentow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The windows the list opens. An empty member leaves its button disabled.
struct OknaListyKontrahentow {
    std::function<void(const KluczKarty&)> otworzKarte;  // the supplier card, new (position 0) or of a row
    std::function<void()> otworzFaktureZakupu;
    std::function<void()> otworzOpakowania;
    std::function<void()> otworzNote;
};

class frmKontrahenci : public QWidget {
    Q_OBJECT
public:
    frmKontrahenci(AppState& stan, Uslugi& uslugi, OknaListyKontrahentow okna = {}, QWidget* rodzic = nullptr);

    ModelKontrahentow* model() const { return model_; }
    // The row chosen in this list (1 for the first supplier), 0 while none is; other windows' choices of
    // WybranyWiersz never change it.
    int wybrany() const { return wybrany_; }
    // Shows the file again with no row chosen; after a save of the supplier card a spaced first account of
    // 32 characters shows in digits.
    void przeladuj(bool poZapisieKarty = false);

    void cmdDodajK_Click();
    void cmdEdytuj_Click();
    void cmdUsun_Click();
    void CmdSortowanie_Click();
    void cmdUsunPodwojne_Click();
    void cmdZnajdzK_Click();
    void cmdZakup_Click();
    // "Sprawdź sumę &obrotów za akt. miesiąc ": the chosen supplier's purchases of the month in the boxes.
    void cmdZestawienie_Click();
    void cmdOpakowania_Click();
    void cmdNotaksiegowa_Click();
    void cmdKoniec_Click();
    // The selection of the current cell (a click, Enter, a move of the current cell).
    void MSFlexGrid4_Wybor();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();
    void pokaz(RekordyNaZadanie<Kontrahent> wiersze, bool poZapisieKarty);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaListyKontrahentow okna_;
    ModelKontrahentow* model_;
    int wybrany_ = 0;

    QTableView* MSFlexGrid4;
    QLineEdit* txtMiesiacF;
    QLineEdit* txtRokF;
    QLabel* lbZestawienieBruttozakupu;
    QPushButton* cmdDodajK;
    QPushButton* cmdEdytuj;
    QPushButton* cmdUsun;
    QPushButton* CmdSortowanie;
    QPushButton* cmdUsunPodwojne;
    QPushButton* cmdZnajdzK;
    QPushButton* cmdZakup;
    QPushButton* cmdZestawienie;
    QPushButton* cmdOpakowania;
    QPushButton* cmdNotaksiegowa;
    QPushButton* cmdKoniec;
};
