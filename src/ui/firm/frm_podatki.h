/*
 * Declares a window that keeps no copy of the parameters: its working state is the text in its
 * controls, which pokaz and zbierz move to and from FormularzPodatkow.
 */
#pragma once
// frmPodatki: the tax, VAT, cost-level, payroll-folder and excise items of the general parameters, and
// the bulk price and VAT-rate changes of the goods file.
#include "core/firm/podatki.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPodatki : public QWidget {
    Q_OBJECT
public:
    frmPodatki(AppState& stan, Uslugi& uslugi, QWidget* rodzic = nullptr);

    void cmdZapisz_Click();
    void cmdKoniec_Click();
    void cmdZmianaStawekVAT_Click();
    void cmdPrzecena_Click();
    void cmdPrzecenaTowarow_Click();
    void cmdVATBR_Click();
    void cmdVATbz_Click();

private:
    void Form_Load();
    void pokaz(const FormularzPodatkow& f);
    FormularzPodatkow zbierz() const;
    StawkiFormularza aktualne() const;
    StawkiFormularza nowe() const;
    // Both VAT buttons end here; true lets the gross sale price change.
    void zmianaStawek(bool zeZmianaCeny);

    // Held by reference, so both objects must outlive the window.
    AppState& stan_;
    Uslugi& uslugi_;

    // None of the pointers below has a value before the constructor sets it.
    QLineEdit *txtStawka1, *txtStawka2, *txtStawka3, *txtStawka4;
    QLineEdit *txtProgI, *txtProgII, *txtProgIII, *txtProgIV;
    QLineEdit *txtKwotaUlgi, *txtKosztyUzyskania, *txtPoziomKosztow, *txtSciezkaDoPlac;
    QLineEdit *txtStVATA, *txtStVATB, *txtStVATC, *txtStVATD, *txtStVATG, *txtStVATE, *Text1;
    QLineEdit *txtAkcyza1, *txtAkcyza2, *txtAkcyza3, *txtStAkcyzy1, *txtStAkcyzy2, *txtStAkcyzy3;
    // Declared in the order of the rate arrays, with G before E.
    QLabel *lbA, *lbB, *lbC, *lbD, *lbG, *lbE;
    QPushButton *cmdZapisz, *cmdKoniec, *cmdZmianaStawekVAT, *cmdPrzecena;
    QGroupBox *Frame1, *Frame2;
    QPushButton *cmdVATBR, *cmdVATbz, *cmdPrzecenaTowarow;
    QLineEdit* txtZMB;
    QLabel *lbOgolnaWartoscZmiany, *lbWartoscZmiany;
};
