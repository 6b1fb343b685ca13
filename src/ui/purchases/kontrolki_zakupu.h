#pragma once
// The controls both purchase invoice windows are built of: the supplier's grid, the date calendars, the line
// editor's lists and price buttons, the line grid and its totals, and the line editor's boxes read, shown and
// focused as one.
#include "core/purchases/pozycje_zakupu.h"

#include <QString>
#include <QStringList>

#include <cstddef>

class QAbstractItemModel;
class QCalendarWidget;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QTableView;
class QWidget;

namespace OknoZakupu {

// The grid's headings from the texts in UTF-8.
template <std::size_t N>
QStringList Naglowki(const char* const (&teksty)[N]) {
    QStringList n;
    for (const char* t : teksty) n << QString::fromUtf8(t);
    return n;
}

// The supplier's boxes and buttons, and the captions the two windows word differently.
struct Dostawca {
    QLineEdit *nazwa, *imie, *kod, *poczta, *miejscowosc, *ulica, *nrDomu, *nrLokalu, *nip, *kodKrajuNip;
    QPushButton* sprawdzNip;
    QLineEdit *skrot, *konto, *waluta;
    QPushButton* popraw;
    QString napisMiejscowosci, napisLokalu, napisKonta, napisWaluty;
};
// The supplier's address boxes, each sized for its text.
void PolaAdresu(QWidget* rodzic, QLineEdit*& txtkod, QLineEdit*& txtPoczta, QLineEdit*& txtMiejscowosc, QLineEdit*& txtUlica,
                QLineEdit*& txtNrDomu, QLineEdit*& txtNrLokalu);
// Lays out the supplier in `g`: the name and its continuation in row 0, the address in rows 1 and 2, the NIP
// with its country code and check button at the end of row 2, the short name, account and currency in row 3,
// the supplier correction button in row 4.
void UlozDostawce(QGridLayout* g, const Dostawca& d);

// The three date calendars, hidden until their date box asks for them.
void Kalendarze(QWidget* rodzic, QCalendarWidget*& MonthView1, QCalendarWidget*& MonthView2, QCalendarWidget*& MonthView3);

// The unit list and the goods group list of the line editor.
void JednostkaIGrupa(QWidget* rodzic, QComboBox*& cmbJednostkaMiary, QComboBox*& cmbGrupaTowarowa);
// The goods dictionary: a list over `slownik`, a goods file of any size one model, not a widget per goods.
QComboBox* SlownikTowarow(QWidget* rodzic, QStringListModel* slownik);
// The "Ne" and "Br" buttons of the sale prices.
void PrzyciskiCenSprzedazy(QWidget* rodzic, QPushButton*& CmdWprowadzNettoSprzedazy, QPushButton*& cmdWprowadzBruttoSprzedazy);

// The line grid over `model`, one row chosen at a time, the columns at the widths `szerokosc` gives.
QTableView* SiatkaPozycji(QWidget* rodzic, QAbstractItemModel* model, int (*szerokosc)(int));
// The net, VAT and gross totals under their captions in a row.
QHBoxLayout* Sumy(QWidget* rodzic, QLabel*& LbNettoRazem, QLabel*& LbVatRazem, QLabel*& lbBruttoRazem);

// The line editor's boxes.
struct PolaLinii {
    QLineEdit *nazwa, *ilosc, *cenaNettoZakupu, *vatZakupu, *cenaBruttoZakupu, *vatSprzedazy, *marza,
        *cenaNettoSprzedazy, *cenaBruttoSprzedazy;
    QComboBox *jednostka, *grupa;
    QLineEdit *uwagi, *kodTowaru, *pkwiu, *zapas;
    QComboBox* kwalifikacja;

    PolaPozycjiZakupu czytaj() const;
    void pokaz(const PolaPozycjiZakupu& p) const;
    // Moves the focus to `pole` (nowhere for Brak), its text selected where `zaznacz`.
    void fokus(PolePozycji pole, bool zaznacz) const;
};

}  // namespace OknoZakupu
