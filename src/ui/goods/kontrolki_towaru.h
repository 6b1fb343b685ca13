#pragma once
// What the goods entry (frmDopiszTowar) and the goods editor (frmEdycjaPozycji) share: the boxes of one
// goods record with their texts going in and out, the focus a calculator or a check hands back, and the
// group code that follows the chosen group.
#include "core/goods/ceny_towaru.h"
#include "core/goods/dopisanie_towaru.h"

#include <QStringList>

class QComboBox;
class QWidget;
class QLineEdit;

// The boxes of one goods record, under the system's control names (also their objectNames). Each window
// makes them in its own order and with its own captions.
struct KontrolkiTowaru {
    QLineEdit* txtNazwaTowaru = nullptr;
    QLineEdit* txtIloscZakupu = nullptr;
    QLineEdit* txtCenaNettoZakupu = nullptr;
    QLineEdit* txtVat = nullptr;  // the sale rate of the entry, the one rate of the editor
    QLineEdit* txtCenaBruttoZakupu = nullptr;
    QLineEdit* txtMarza = nullptr;
    QLineEdit* txtCenaNettoSprzedazy = nullptr;
    QLineEdit* txtCenaBruttoSprzedazy = nullptr;
    QComboBox* cmbJednostkaMiary = nullptr;
    QComboBox* cmbGrupaTowarowa = nullptr;
    QLineEdit* txtKodGrupyTowarowej = nullptr;
    QLineEdit* txtKodTowaru = nullptr;
    QLineEdit* txtPkwiu = nullptr;
    QLineEdit* txtZapas = nullptr;
    QLineEdit* txtUwagi = nullptr;
    QLineEdit* txtVatZakupu = nullptr;  // the entry's purchase rate; the editor has none
    // The groups of the group box, in the order of grupy.dta, and their codes.
    QStringList nazwyGrup, kodyGrup;

    // The boxes' texts, and the texts into the boxes (the entry's with its purchase rate).
    void czytaj(PolaPozycji& p) const;
    void czytaj(PolaTowaru& p) const;
    void pokaz(const PolaPozycji& p) const;
    void pokaz(const PolaTowaru& p) const;
    // The box a calculator or a check names takes the focus.
    void fokus(Fokus f) const;
    // Runs a calculator on the boxes: `f` changes the window's texts (`Pola`) and names the box for the
    // focus; the texts are shown again and the focus set.
    template <class Pola, class F>
    void licz(F f) {
        Pola p;
        czytaj(p);
        const Fokus nowy = f(p);
        pokaz(p);
        fokus(nowy);
    }
    // The chosen group's code into the code box (the last group of that name when several share it).
    void kodGrupy() const;
};

// The box takes the focus with its text selected.
void PrzejdzDo(QLineEdit* pole);

// A box of the goods name as wide as the goods list's name column: it shows the names the list shows.
void SzerokoscNazwyTowaru(QWidget* pole);
