#pragma once
// frmEdycjaPozycji: changing one goods record of the file the goods list shows, found by its number.
#include "core/goods/edycja_towaru.h"
#include "core/ports/uslugi.h"

#include <QPointer>
#include <QWidget>

struct AppState;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class frmTowary;

class frmEdycjaPozycji : public QWidget {
    Q_OBJECT
public:
    // `nr` is the record number of the goods list's current row.
    frmEdycjaPozycji(AppState& stan, Uslugi& uslugi, frmTowary* lista, const QString& nr, int wiersz,
                     QWidget* rodzic = nullptr);

    bool znaleziony() const { return znaleziony_; }
    void CmdZapiszZmiany_Click();
    void cmdKoniec_Click();
    void cmdWprowadzBruttoSprzedazy_Click();
    void CmdWprowadzNettoSprzedazy_Click();
    void cmbGrupaTowarowa_Click();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    PolaEdycji pola() const;
    void pokaz(const PolaEdycji& p);
    void fokus(Fokus f);
    template <class F>
    void licz(F f);
    PlikTowarowy plik() const;

    AppState& stan_;
    Uslugi& uslugi_;
    QPointer<frmTowary> lista_;
    QString nr_;
    bool znaleziony_ = false;
    KalkulatorEdycji kalkulator_;
    QStringList nazwyGrup_, kodyGrup_;

    QGroupBox* Frame1;
    QLineEdit* txtNazwaTowaru;
    QLineEdit* txtIloscZakupu;
    QLineEdit* txtCenaNettoZakupu;
    QLineEdit* txtVat;
    QLineEdit* txtCenaBruttoZakupu;
    QLineEdit* txtMarza;
    QLineEdit* txtCenaNettoSprzedazy;
    QLineEdit* txtCenaBruttoSprzedazy;
    QPushButton* CmdWprowadzNettoSprzedazy;
    QPushButton* cmdWprowadzBruttoSprzedazy;
    QComboBox* cmbJednostkaMiary;
    QComboBox* cmbGrupaTowarowa;
    QLineEdit* txtKodGrupyTowarowej;
    QLineEdit* txtUwagi;
    QLineEdit* txtKodTowaru;
    QLineEdit* txtPkwiu;
    QLineEdit* txtZapas;
    QPushButton* CmdZapiszZmiany;
    QPushButton* cmdKoniec;
};
