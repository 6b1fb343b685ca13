#pragma once
// The price arithmetic and the box checks shared by the goods entry (frmDopiszTowar) and the goods editor
// (frmEdycjaPozycji): how the boxes' texts are read, the price relations between the boxes, and the
// messages both windows give about them.
//
// The relations are templates so that each window keeps the precision of its own working values: the
// entry computes in single precision, the editor in double; the result is always rounded to grosze.
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"

#include <QString>

#include <algorithm>
#include <array>

// The box that gets the focus after a calculator or a check.
enum class Fokus { Bez, Nazwa, Ilosc, NettoZakupu, Vat, Marza, NettoSprzedazy, BruttoSprzedazy, Grupa, BruttoZakupu };

// The texts of the boxes of one goods record that the entry and the editor both have.
struct PolaPozycji {
    QString nazwa, ilosc, nettoZakupu, vat, bruttoZakupu, marza, nettoSprzedazy, bruttoSprzedazy,
        jednostka = QStringLiteral("szt"), grupa = QStringLiteral("Wybierz"), kodGrupy, kod, pkwiu, zapas, uwagi;
};

// A price as the price boxes show it: "######0.00".
QString TekstCeny(double cena);

// The net price of a gross one at the rate in percent: gross x 100 / (rate + 100), to grosze.
template <class B, class S>
float NettoZBrutto(B brutto, S stawka) {
    return ZaokraglijKwote(brutto * 100 / (stawka + 100));
}
// The amount raised by a percent (a VAT rate or a margin): (percent / 100 + 1) x amount, to grosze.
template <class P, class K>
float ZNarzutem(P procent, K kwota) {
    return ZaokraglijKwote((procent / 100 + 1) * kwota);
}
// The VAT of a net amount: net x rate / 100, to grosze.
template <class N, class S>
float KwotaVat(N netto, S stawka) {
    return ZaokraglijKwote(netto * stawka / 100);
}
// The margin in percent of a net sale price over the net purchase price: sale / purchase x 100 - 100, to
// grosze.
template <class S, class Z>
float MarzaProcent(S sprzedaz, Z zakup) {
    return ZaokraglijKwote(sprzedaz / zakup * 100 - 100);
}

// A rate is one of the program's VAT rates (Instalacyjne > STAWKI) when its text is one of them.
template <std::size_t N>
bool StawkaWTabeli(const std::array<QString, N>& stawki, const QString& vat) {
    return std::find(stawki.begin(), stawki.end(), vat) != stawki.end();
}

// A critical message about a box, titled with the program's title unless given another.
void KomunikatKrytycznyCeny(Dialogs& d, const QString& tekst, const QString& tytul = {});
// "Brak kompletu danych": a box left empty or wrong.
void KomunikatBrakuKompletu(Dialogs& d, const QString& tekst);
// The rate of the save is not one of the program's rates.
void KomunikatStawkiPozaTabela(Dialogs& d);
