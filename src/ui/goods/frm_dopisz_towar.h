#pragma once
// frmDopiszTowar: entering one goods item by hand into the goods file the goods list shows, with the goods
// already in the file as templates and the price calculators between the price boxes.
#include "core/goods/dopisanie_towaru.h"
#include "core/ports/uslugi.h"

#include <QPointer>
#include <QWidget>

struct AppState;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class frmTowary;

class frmDopiszTowar : public QWidget {
    Q_OBJECT
public:
    frmDopiszTowar(AppState& stan, Uslugi& uslugi, frmTowary* lista, QWidget* rodzic = nullptr);

    KalkulatorDopisania& kalkulator() { return kalkulator_; }

    void cmdWpiszDoZbioru_Click();
    void cmdZero_Click();
    void cmdKoniec_Click();
    void cmdWprowadzBruttoSprzedazy_Click();
    void CmdWprowadzNettoSprzedazy_Click();
    void cmbNazwaTowaru_Enter();
    void cmbGrupaTowarowa_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Form_Load();
    PolaTowaru pola() const;
    void pokaz(const PolaTowaru& p);
    void fokus(Fokus f);
    PlikTowarowy plik() const;
    // Runs a calculator on the boxes and shows what it left in them.
    template <class F>
    void licz(F f);

    AppState& stan_;
    Uslugi& uslugi_;
    QPointer<frmTowary> lista_;
    KalkulatorDopisania kalkulator_;
    QStringList nazwyGrup_, kodyGrup_;

    QGroupBox* Frame1;
    QComboBox* cmbNazwaTowaru;
    QLineEdit* txtNazwaTowaru;
    QLineEdit* txtIloscZakupu;
    QLineEdit* txtCenaNettoZakupu;
    QLineEdit* txtVatZakupu;
    QLineEdit* txtCenaBruttoZakupu;
    QLineEdit* txtMarza;
    QLineEdit* txtVat;
    QLineEdit* txtCenaNettoSprzedazy;
    QLineEdit* txtCenaBruttoSprzedazy;
    QComboBox* cmbJednostkaMiary;
    QComboBox* cmbGrupaTowarowa;
    QLineEdit* txtKodGrupyTowarowej;
    QLineEdit* txtKodTowaru;
    QLineEdit* txtPkwiu;
    QLineEdit* txtZapas;
    QLineEdit* txtUwagi;
    QPushButton* cmdWpiszDoZbioru;
    QPushButton* cmdZero;
    QPushButton* cmdKoniec;
    QPushButton* cmdWprowadzBruttoSprzedazy;
    QPushButton* CmdWprowadzNettoSprzedazy;
};
