#pragma once
// frmDopiszSrodek: a new fixed asset, its write-off worked out and its card appended to SrodkiT.dta; the
// register is told of the card written.
#include "core/assets/nowy_srodek.h"

#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the window may tell the register.
struct RejestrNowegoSrodka {
    std::function<void(const ZapisanySrodek&)> dopisano;
};

class frmDopiszSrodek : public QWidget {
    Q_OBJECT
public:
    frmDopiszSrodek(AppState& stan, Uslugi& uslugi, RejestrNowegoSrodka rejestr = {}, QWidget* rodzic = nullptr);

    void cmdWylicz_Click();
    void cmdZapiszZmiany_Click();
    void cmdKoniec_Click();
    void MonthView1_DateClick(const QDate& dzien);
    PolaNowegoSrodka pola() const;

private:
    void Form_Load();
    void pokazWyliczenie(const PolaNowegoSrodka& p);

    AppState& stan_;
    Uslugi& uslugi_;
    RejestrNowegoSrodka rejestr_;

    QLabel *lbNumerkolejny, *LbMiesieczna, *LbRoczna;
    QLineEdit *txtNazwaST, *txtDataZakupu, *txtNrFakturySt, *txtsymbolKRS, *txtPoczatkowa, *txtStawkaAmortyzacji,
        *txtDataRozpoczecia, *txtUwagiOgolne, *txtNrNadwozia, *txtNrRejestracyjny, *txtIloscLatAmortyzacji,
        *txtRokProdukcji, *txtIloscMiesiecy;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QCalendarWidget* MonthView1;
    QPushButton *cmdWylicz, *cmdZapiszZmiany, *cmdKoniec;
};
