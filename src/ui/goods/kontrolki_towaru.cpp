/*
 * Moves one goods record between a window's boxes and plain text structures, and places the focus.
 * The czytaj and pokaz overloads mirror each other box by box, so a field added to one belongs in
 * the other. Texts pass through unparsed, and the box pointers are used unchecked, so a window
 * must create its boxes before calling in.
 */
#include "ui/goods/kontrolki_towaru.h"

#include "core/goods/lista_towarow.h"
#include "ui/common/wyglad.h"

#include <QComboBox>
#include <QLineEdit>

void PrzejdzDo(QLineEdit* p) {
    p->setFocus();
    p->selectAll();
}

void KontrolkiTowaru::czytaj(PolaPozycji& p) const {
    p.nazwa = txtNazwaTowaru->text();
    p.ilosc = txtIloscZakupu->text();
    p.nettoZakupu = txtCenaNettoZakupu->text();
    p.vat = txtVat->text();
    p.bruttoZakupu = txtCenaBruttoZakupu->text();
    p.marza = txtMarza->text();
    p.nettoSprzedazy = txtCenaNettoSprzedazy->text();
    p.bruttoSprzedazy = txtCenaBruttoSprzedazy->text();
    p.jednostka = cmbJednostkaMiary->currentText();
    p.grupa = cmbGrupaTowarowa->currentText();
    p.kodGrupy = txtKodGrupyTowarowej->text();
    p.kod = txtKodTowaru->text();
    p.pkwiu = txtPkwiu->text();
    p.zapas = txtZapas->text();
    p.uwagi = txtUwagi->text();
}

void KontrolkiTowaru::czytaj(PolaTowaru& p) const {
    // The cast picks the overload for the shared fields; without it the call would resolve to this
    // same method and recurse endlessly.
    czytaj(static_cast<PolaPozycji&>(p));
    p.vatZakupu = txtVatZakupu->text();
}

void KontrolkiTowaru::pokaz(const PolaPozycji& p) const {
    txtNazwaTowaru->setText(p.nazwa);
    txtIloscZakupu->setText(p.ilosc);
    txtCenaNettoZakupu->setText(p.nettoZakupu);
    txtVat->setText(p.vat);
    txtCenaBruttoZakupu->setText(p.bruttoZakupu);
    txtMarza->setText(p.marza);
    txtCenaNettoSprzedazy->setText(p.nettoSprzedazy);
    txtCenaBruttoSprzedazy->setText(p.bruttoSprzedazy);
    // Needs an editable combo box; the text then appears even when the list has no such entry.
    cmbJednostkaMiary->setEditText(p.jednostka);
    cmbGrupaTowarowa->setEditText(p.grupa);
    txtKodGrupyTowarowej->setText(p.kodGrupy);
    txtKodTowaru->setText(p.kod);
    txtPkwiu->setText(p.pkwiu);
    txtZapas->setText(p.zapas);
    txtUwagi->setText(p.uwagi);
}

void KontrolkiTowaru::pokaz(const PolaTowaru& p) const {
    pokaz(static_cast<const PolaPozycji&>(p));
    txtVatZakupu->setText(p.vatZakupu);
}

void KontrolkiTowaru::fokus(Fokus f) const {
    QLineEdit* p = nullptr;
    switch (f) {
    case Fokus::Nazwa: p = txtNazwaTowaru; break;
    case Fokus::Ilosc: p = txtIloscZakupu; break;
    case Fokus::NettoZakupu: p = txtCenaNettoZakupu; break;
    case Fokus::Vat: p = txtVat; break;
    case Fokus::Marza: p = txtMarza; break;
    case Fokus::NettoSprzedazy: p = txtCenaNettoSprzedazy; break;
    case Fokus::BruttoSprzedazy: p = txtCenaBruttoSprzedazy; break;
    case Fokus::BruttoZakupu: p = txtCenaBruttoZakupu; break;
    // A combo box is no QLineEdit, so this case returns before PrzejdzDo; Bez leaves the focus
    // where it was.
    case Fokus::Grupa: cmbGrupaTowarowa->setFocus(); return;
    case Fokus::Bez: return;
    }
    PrzejdzDo(p);
}

void KontrolkiTowaru::kodGrupy() const {
    // With no matching name the old code stays. Both lists are read at the same index, so kodyGrup
    // must be as long as nazwyGrup.
    for (int i = 0; i < nazwyGrup.size(); ++i)
        if (nazwyGrup[i] == cmbGrupaTowarowa->currentText()) txtKodGrupyTowarowej->setText(kodyGrup[i]);
}

void SzerokoscNazwyTowaru(QWidget* pole) {
    pole->setMinimumWidth(Piksele(SzerokoscKolumnyTowaru(KolumnaTowaru::Nazwa)));
}
