#pragma once
// frmPrzegladPlanuKont ("Przegląd planu kont"): the chart editor of the financial ledger over the chart that the
// register of charts marks active.
//
// Controls (objectNames): MSFlexGrid1, Label2, Label1, Frame3 with txtGrupa, cmbNrKonta, lbPoziom, cmbNazwa,
// cmbStatus, cmbRodzaj, cmbAktywnosc, lbNrKol, cmdDopiszKonto, cmdZmien; the buttons cmdDodajKonto,
// cmdEdytujWybraneKonto, cmdUsunKonto, CmdSortowanieKont, cmdZapiszZmiany, cmdKoniec; txtRok with Label3, lstMM
// with Label4, cmdZamien.
#include "core/ledger/przeglad_planu_kont.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class ModelPlanuKont;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SiatkaSystemu;

class frmPrzegladPlanuKont : public QWidget {
    Q_OBJECT
public:
    frmPrzegladPlanuKont(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    const PrzegladPlanuKont& stanOkna() const { return p_; }
    void MSFlexGrid1_Click(int wiersz, int kolumna);
    void cmdDodajKonto_Click();
    void cmdDopiszKonto_Click();
    void cmdEdytujWybraneKonto_Click();
    void cmdZmien_Click();
    void cmdUsunKonto_Click();
    void CmdSortowanieKont_Click();
    void cmdZapiszZmiany_Click();
    void cmdKoniec_Click();

private:
    void zbuduj();
    void Form_Load();
    void zPanelu();
    void pokaz();

    AppState& stan_;
    Uslugi& uslugi_;
    PrzegladPlanuKont p_;
    ModelPlanuKont* model_ = nullptr;

    SiatkaSystemu* MSFlexGrid1;
    QLabel *Label1, *Label2, *Label3, *Label4, *lbPoziom, *lbNrKol;
    QGroupBox* Frame3;
    QLineEdit *txtGrupa, *txtRok;
    QComboBox *cmbNrKonta, *cmbNazwa, *cmbStatus, *cmbRodzaj, *cmbAktywnosc;
    QListWidget* lstMM;
    QPushButton *cmdDopiszKonto, *cmdZmien, *cmdDodajKonto, *cmdEdytujWybraneKonto, *cmdUsunKonto, *CmdSortowanieKont,
        *cmdZapiszZmiany, *cmdKoniec, *cmdZamien;
};
