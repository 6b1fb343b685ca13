#pragma once
// frmFirmaKlienta ("Firma Klienta"): the customer card. It shows one customer of the customer file in boxes,
// for a new customer (appended to the file) or the customer chosen in the list (written back in its place),
// looks addresses up in the firm's postal-code register and adds new ones to it, checks the NIP, and hands the
// customer to the goods invoice or the orders.
#include "core/parties/karta_klienta.h"
#include "core/ports/uslugi.h"
#include "ui/common/klasy_kontrolek.h"

#include <QWidget>
#include <functional>
#include <map>

class QKeyEvent;

// What the card may ask of the customer list and of the windows it opens; an empty member does nothing, and
// leaves the button of a window that has not come disabled.
struct OknaKartyKlienta {
    std::function<void()> ukryjListe;
    std::function<void()> zamknijListe;
    std::function<void()> otworzListe;
    std::function<void()> otworzFakture;
    std::function<void()> otworzZamowienie;
};

class frmFirmaKlienta : public QWidget {
    Q_OBJECT
public:
    frmFirmaKlienta(AppState& stan, Uslugi& uslugi, KluczKartyKlienta klucz, OknaKartyKlienta okna = {},
                    QWidget* rodzic = nullptr);

    PolaKartyKlienta pola() const;

    void cmdDopiszKlienta_Click();
    void cmdZmianyK_Click();
    void CmdDoSprzedazy_Click();
    void cmdZamowienie_Click();
    void cmdDoKlientow_Click();
    void cmdSprNIP_Click();
    void cmdNowyAdres_Click();
    void cmdKoniecM_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // A key pressed in one of the boxes; true when it is taken.
    bool klawisz(QLineEdit* skad, QKeyEvent* e);
    void Form_Load();
    void ustaw(const PolaKartyKlienta& p);
    void pokazPrzyciski();
    QLineEdit* pole(const char* nazwa) const;
    // Enter in a box of the chain: the lookup of an address box first, then the next box.
    void enter(QLineEdit* skad);

    AppState& stan_;
    Uslugi& uslugi_;
    KluczKartyKlienta klucz_;
    OknaKartyKlienta okna_;
    PrzyciskiKarty przyciski_;
    std::map<QString, QLineEdit*> pola_;

    QGroupBox* ramkaSkrotu;
    QLabel* podpowiedzSkrotu;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QComboBox* cmbWaluta;
    QLabel* LBNumer;
    QPushButton* cmdDopiszKlienta;
    QPushButton* cmdZmianyK;
    QPushButton* CmdDoSprzedazy;
    QPushButton* cmdZamowienie;  // objectName cmdZamówienie
    QPushButton* cmdDoKlientow;
    QPushButton* cmdSprNIP;
    QPushButton* cmdNowyAdres;
    QPushButton* cmdKoniecM;
};
