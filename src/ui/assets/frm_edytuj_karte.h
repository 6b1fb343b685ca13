/*
 * Declares the editor window in which pola() hands out the form's contents as one PolaEdycjiKarty
 * and pokaz() takes the same type, so both directions share one set of fields. The loaded card is
 * held apart from the widgets in karta_. A save is reported through the callback in rejestr_,
 * which keeps this class independent of the register window.
 */
#pragma once
// frmEdytujKarte: one card of SrodkiT.dta with its chosen year, recomputed and saved back; the register is
// handed the year row of the save.
#include "core/assets/edycja_karty.h"

#include <QWidget>
#include <functional>

struct AppState;
struct Uslugi;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the editor may tell the register.
struct RejestrEdycjiKarty {
    // An empty function is allowed and must be tested before the call. The register counts
    // ktoryRok from 1: 3 replaces row 2 of its year grid.
    std::function<void(int numerKarty, int ktoryRok, const WierszSrodka& wiersz)> zapisano;
};

class frmEdytujKarte : public QWidget {
    Q_OBJECT
public:
    frmEdytujKarte(AppState& stan, Uslugi& uslugi, RejestrEdycjiKarty rejestr = {}, QWidget* rodzic = nullptr);

    void cmdWylicz_Click();
    void cmdPrzelicz_Click();
    void cmdZapiszZmiany_Click();
    void mdKoniec_Click();
    PolaEdycjiKarty pola() const;
    const WczytanaKarta& wczytana() const { return karta_; }

private:
    void Form_Load();
    void pokaz(const PolaEdycjiKarty& p);

    // Held by reference, so both objects must outlive the window.
    AppState& stan_;
    Uslugi& uslugi_;
    RejestrEdycjiKarty rejestr_;
    WczytanaKarta karta_;

    QLabel *lbNrSR, *lbWartoscPoczatkowa, *lbMiesieczna, *LbRoczna, *LbKtoryRok, *lbIloscMiesiecyDoU, *lbWartoscDoUmorzenia;
    QLineEdit *txtNazwa, *txtDataZakupu, *txtNrFakturyZakupu, *txtSymbolKRS, *txtWartoscPoczatkowa, *txtStawkaAmortyzacji,
        *txtDataRozpoczecia, *txtUwagiOgolne, *txtDataLikwidacji, *txtNrNadwozia, *txtNrRejestracyjny,
        *txtIloscLatAmortyzacji, *txtRokProdukcji, *txtIleMiesiecy, *txtKoniecAmortyzacji, *txtRokAm,
        *txtWartoscUlepszenia, *txtUmorzeniaPoprzednie, *txtIleMiesiecyUmorzen, *txtPodstawaAmortyzacji,
        *txtAmortyzacjaRoku, *txtMiesiecznaAktualna, *txtDataAktualizacji, *txtUwagiRoczne, *txtIloscMiesiecyWRoku;
    QComboBox *cmbPrzyczynaLikwidacji, *cmbTyp;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QPushButton *cmdWylicz, *cmdPrzelicz, *cmdZapiszZmiany, *mdKoniec;
};
