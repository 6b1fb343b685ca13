#pragma once
// The controls the goods entry (frmDopiszTowar) and the goods editor (frmEdycjaPozycji) share: the focus a
// calculator or a check hands back, and the group code that follows the chosen group.
#include "core/goods/ceny_towaru.h"

#include <QStringList>

class QComboBox;
class QWidget;
class QLineEdit;

// The boxes a Fokus names.
struct PolaFokusu {
    QLineEdit *nazwa, *ilosc, *nettoZakupu, *vat, *marza, *nettoSprzedazy, *bruttoSprzedazy;
    QComboBox* grupa;
    QLineEdit* bruttoZakupu;
};
void UstawFokus(const PolaFokusu& pola, Fokus f);

// The box takes the focus with its text selected.
void PrzejdzDo(QLineEdit* pole);

// The chosen group's code into the code box (the last group of that name when several share it).
// A box of the goods name as wide as the goods list's name column: it shows the names the list shows.
void SzerokoscNazwyTowaru(QWidget* pole);

void UstawKodGrupy(const QComboBox* grupa, QLineEdit* kod, const QStringList& nazwy, const QStringList& kody);
