#pragma once
// frmPodgladKosztowWspolnych, the working month's shared costs with the reduction of input VAT, its printout
// and its record; and frmZestawienieKosztowWspolnych, the year statement of those records with the actual
// proportion of the year.
#include "core/books/koszty_wspolne.h"
#include "ui/purchases/model_wierszy.h"

#include <QWidget>
#include <functional>
#include <optional>

struct AppState;
struct Uslugi;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the month's window reads of the tax book window: its month and summary and its proportion box, or
// nothing while the book window is closed.
struct KsiegaDlaKosztow {
    std::function<std::optional<KsiegaWOknie>()> ksiega;
    std::function<std::optional<QString>()> wskaznik;
};

class frmPodgladKosztowWspolnych : public QWidget {
    Q_OBJECT
public:
    frmPodgladKosztowWspolnych(AppState& stan, Uslugi& uslugi, KsiegaDlaKosztow ksiega = {}, QWidget* rodzic = nullptr);

    void cmdWykazKosztowWspolnych_Click();
    void cmdZapisMiesiecznychKosztowWspolnych_Click();
    void cmdKoniec_Click();

private:
    void pokazEtykiety();

    AppState& stan_;
    Uslugi& uslugi_;
    KosztyWspolneMiesiaca m_;
    std::vector<QStringList> wiersze_;
    ModelWierszy* model_;

    QTableView* MSFlexGrid1;
    QLineEdit* txtWskaznikProporcji;
    QLabel *lbVatWspolny, *LbWartoscZmiejszeniaVAT, *LbVatNaliczony, *LbVatDoDeklaracji, *lbPrzychodNettoOgolem,
        *lbPrzychodZwolniony, *lbRzeczywistWskProp;
    QPushButton *cmdWykazKosztowWspolnych, *cmdZapisMiesiecznychKosztowWspolnych, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};

class frmZestawienieKosztowWspolnych : public QWidget {
    Q_OBJECT
public:
    // `powrot` opens the month's window; this one closes after it.
    frmZestawienieKosztowWspolnych(AppState& stan, Uslugi& uslugi, std::function<void()> powrot = {},
                                   QWidget* rodzic = nullptr);

    void cmdWyliczWskaznik_Click();
    void cmdDrukujRoczne_Click();
    void cmdPowrot_Click();
    void cmdKoniec_Click();

private:
    RamkaRoku ramka() const;

    AppState& stan_;
    Uslugi& uslugi_;
    std::function<void()> powrot_;
    ZestawienieKosztowWspolnych z_;
    std::vector<QStringList> wiersze_;
    ModelWierszy* model_;

    QTableView* MSFlexGrid1;
    QLabel *lbPrzychodOgolem, *lbPrzychodZwolniny, *LbKosztWspolny, *lbVatNaliczony, *lbVatWspolny, *LbKwotaKorekty,
        *lbWskaznik, *Label14;
    QLineEdit *txtWskaznikRokuPoprzedniego, *txtDochodyOgolemPR, *txtDochodyZwolnionePR, *txtKosztyWspolnePR, *txtVatWspolnyPR,
        *txtRzWskaznikProporcji, *txtKwotaKorektyVATPR, *txtRoznica;
    QPushButton *cmdWyliczWskaznik, *cmdDrukujRoczne, *cmdPowrot, *cmdKoniec;
    StrazWierszy strazWierszy_{this};  // last: goes before the rows its grids read
};
