#pragma once
// frmZestawienieMM: the register of the outgoing MM of a month, its grid over the listed rows, the month's
// totals, the warehouse combo of "&Tylko wybrany magazyn", and the buttons that list, delete and print. A
// click on a document's name opens it in the correction window through the open-document guard.
#include "core/ports/uslugi.h"
#include "core/transfers/zestawienie_mm.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <optional>

struct AppState;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The grid MSFlexGrid12 of the MM and PM registers: column 1 bold red, column 3 bold dark blue (not after
// "&Pokaż zmiany").
class ModelZestawieniaMM : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelZestawieniaMM(const QStringList& naglowki, QObject* rodzic = nullptr)
        : QAbstractTableModel(rodzic), naglowki_(naglowki) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    // `kolumny`: the register's columns and, past them, empty columns without a heading.
    void ustaw(const std::vector<WierszZestawieniaMM>* wiersze, bool granat, int kolumny = KolumnaZestawieniaMM::Liczba);

private:
    const QStringList& naglowki_;
    const std::vector<WierszZestawieniaMM>* z_ = nullptr;
    bool granat_ = true;
    int kolumny_ = KolumnaZestawieniaMM::Liczba;
};

// The grid "MSFlexGrid12" of the MM and PM registers over `model`: the system's column widths, the document's
// file name (as wide as `wzorPliku`) whole in the window's font.
QTableView* SiatkaZestawieniaMM(QWidget* okno, ModelZestawieniaMM* model, const QString& nazwaDostepna,
                                int (*szerokoscKolumny)(int), const QString& wzorPliku);
// The warehouse box "cmbMagazyny" of the MM and PM registers, put at row 1, column 2 of `filtry`.
QComboBox* PoleMagazynowZestawienia(QWidget* okno, QGridLayout* filtry);
// The firm's warehouses listed in the box, none chosen, "Magazyny" in sight.
std::vector<Magazyn> WypelnijMagazynyZestawienia(QComboBox* pole, const AppState& stan);
// The warehouse chosen from the box's list (an index into `magazyny`); none, told with "Wybierz magazyn z
// listy !", when the box shows no warehouse of its list.
std::optional<std::size_t> WybranyMagazynZestawienia(const QComboBox* pole, const std::vector<Magazyn>& magazyny,
                                                     Dialogs& dialogs);

struct OknaZestawieniaMM {
    std::function<void()> pokazKorekteMM;  // frmKorektaMM, for the document handed over
    std::function<void()> otworzPonownie;  // the register closed and opened again on the working month
};

class frmZestawienieMM : public QWidget {
    Q_OBJECT
public:
    frmZestawienieMM(AppState& stan, Uslugi& uslugi, OknaZestawieniaMM okna = {}, QWidget* rodzic = nullptr);

    // Row 1 is the first listed document.
    void MSFlexGrid12_Click(int wiersz, int kolumna);
    void cmdPokazZmiany_Click();
    void cmdTylkoWybrane_Click();
    void CmdUsunMM_Click();
    void CmdDrukujZestawienie_Click();
    void cmdKoniec_Click();

    const ZestawienieMM& zestawienie() const { return z_; }

private:
    // `kolumny`: the grid's columns, ten at the load, one empty more after the listing buttons.
    void listuj(const Magazyn* tylko, bool granat, int kolumny = KolumnaZestawieniaMM::Liczba);

    AppState& stan_;
    Uslugi& uslugi_;
    OknaZestawieniaMM okna_;
    ZestawienieMM z_;
    std::vector<Magazyn> magazyny_;
    ModelZestawieniaMM* model_;

    QTableView* MSFlexGrid12;
    QLineEdit *txtMM, *txtRok;
    QComboBox* cmbMagazyny;
    QLabel *lbRazemNetto, *LbRazemVAT, *LbRazemBrutto;
    QPushButton *cmdPokazZmiany, *cmdTylkoWybrane, *CmdUsunMM, *CmdDrukujZestawienie, *cmdKoniec;
};
