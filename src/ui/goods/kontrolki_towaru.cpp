#include "ui/goods/kontrolki_towaru.h"

#include "core/goods/lista_towarow.h"
#include "ui/common/wyglad.h"

#include <QComboBox>
#include <QLineEdit>

void PrzejdzDo(QLineEdit* p) {
    p->setFocus();
    p->selectAll();
}

void UstawFokus(const PolaFokusu& pola, Fokus f) {
    QLineEdit* p = nullptr;
    switch (f) {
    case Fokus::Nazwa: p = pola.nazwa; break;
    case Fokus::Ilosc: p = pola.ilosc; break;
    case Fokus::NettoZakupu: p = pola.nettoZakupu; break;
    case Fokus::Vat: p = pola.vat; break;
    case Fokus::Marza: p = pola.marza; break;
    case Fokus::NettoSprzedazy: p = pola.nettoSprzedazy; break;
    case Fokus::BruttoSprzedazy: p = pola.bruttoSprzedazy; break;
    case Fokus::BruttoZakupu: p = pola.bruttoZakupu; break;
    case Fokus::Grupa: pola.grupa->setFocus(); return;
    case Fokus::Bez: return;
    }
    PrzejdzDo(p);
}

void SzerokoscNazwyTowaru(QWidget* pole) {
    pole->setMinimumWidth(Piksele(SzerokoscKolumnyTowaru(KolumnaTowaru::Nazwa)));
}

void UstawKodGrupy(const QComboBox* grupa, QLineEdit* kod, const QStringList& nazwy, const QStringList& kody) {
    for (int i = 0; i < nazwy.size(); ++i)
        if (nazwy[i] == grupa->currentText()) kod->setText(kody[i]);
}
