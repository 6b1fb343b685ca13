#include "ui/purchases/kontrolki_zakupu.h"

#include "ui/common/kontrolki.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringListModel>

#include <utility>

namespace OknoZakupu {

using OknoFaktury::Lista;
using OknoFaktury::Para;

void PolaAdresu(QWidget* rodzic, QLineEdit*& txtkod, QLineEdit*& txtPoczta, QLineEdit*& txtMiejscowosc, QLineEdit*& txtUlica,
                QLineEdit*& txtNrDomu, QLineEdit*& txtNrLokalu) {
    using OknoFaktury::Pole;
    txtkod = Pole(rodzic, "txtkod", 6);
    txtPoczta = Pole(rodzic, "txtPoczta", 16);
    txtMiejscowosc = Pole(rodzic, "txtMiejscowosc", 16);
    txtUlica = Pole(rodzic, "txtUlica", 16);
    txtNrDomu = Pole(rodzic, "txtNrDomu", 4);
    txtNrLokalu = Pole(rodzic, "txtNrLokalu", 4);
}

void UlozDostawce(QGridLayout* g, const Dostawca& d) {
    Para(g, 0, 0, QStringLiteral("Nazwa"), d.nazwa, 3);
    Para(g, 0, 4, QStringLiteral("Nazwa cd"), d.imie, 3);
    Para(g, 1, 0, QStringLiteral("Kod"), d.kod);
    Para(g, 1, 2, QStringLiteral("Poczta"), d.poczta);
    Para(g, 1, 4, d.napisMiejscowosci, d.miejscowosc);
    Para(g, 1, 6, QStringLiteral("Ulica"), d.ulica);
    Para(g, 2, 0, QStringLiteral("Nr.Domu"), d.nrDomu);
    Para(g, 2, 2, d.napisLokalu, d.nrLokalu);
    Para(g, 2, 4, QStringLiteral("NIP"), d.nip);
    if (d.kodKrajuNip->accessibleName().isEmpty()) d.kodKrajuNip->setAccessibleName(QStringLiteral("Kod kraju nadania NIP"));
    g->addWidget(d.kodKrajuNip, 2, 6);
    g->addWidget(d.sprawdzNip, 2, 7);
    Para(g, 3, 0, QStringLiteral("Skrót"), d.skrot);
    Para(g, 3, 2, d.napisKonta, d.konto, 3);
    Para(g, 3, 6, d.napisWaluty, d.waluta);
    g->addWidget(d.popraw, 4, 0, 1, 3);
}

void Kalendarze(QWidget* rodzic, QCalendarWidget*& MonthView1, QCalendarWidget*& MonthView2, QCalendarWidget*& MonthView3) {
    MonthView1 = Kontrolka<QCalendarWidget>(rodzic, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(rodzic, "MonthView2");
    MonthView3 = Kontrolka<QCalendarWidget>(rodzic, "MonthView3");
    for (QCalendarWidget* k : {MonthView1, MonthView2, MonthView3}) k->hide();
}

void JednostkaIGrupa(QWidget* rodzic, QComboBox*& cmbJednostkaMiary, QComboBox*& cmbGrupaTowarowa) {
    cmbJednostkaMiary = Lista(rodzic, "cmbJednostkaMiary", {"szt", "m", "kg", "mkw", "godz", "ton", "opk", "kpl", "litr", "par"},
                              QStringLiteral("szt"));
    cmbGrupaTowarowa = Lista(rodzic, "cmbGrupaTowarowa", {}, QStringLiteral("Wybierz"));
    cmbGrupaTowarowa->setToolTip(QStringLiteral("Listę grup towarowych ustal w zakładce Instalacyjne"));
    // Room for a group's whole name with its number, as "POŻYWCZE 2".
    cmbGrupaTowarowa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbGrupaTowarowa->setMinimumContentsLength(16);
}

QComboBox* SlownikTowarow(QWidget* rodzic, QStringListModel* slownik) {
    QComboBox* c = Lista(rodzic, "cmbNazwaTowaru", {}, QStringLiteral("Towary"));
    c->setModel(slownik);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(60);
    return c;
}

void PrzyciskiCenSprzedazy(QWidget* rodzic, QPushButton*& CmdWprowadzNettoSprzedazy, QPushButton*& cmdWprowadzBruttoSprzedazy) {
    CmdWprowadzNettoSprzedazy = Kontrolka<QPushButton>(rodzic, "CmdWprowadzNettoSprzedazy", QStringLiteral("Ne"));
    cmdWprowadzBruttoSprzedazy = Kontrolka<QPushButton>(rodzic, "cmdWprowadzBruttoSprzedazy", QStringLiteral("Br"));
}

QTableView* SiatkaPozycji(QWidget* rodzic, QAbstractItemModel* model, int (*szerokosc)(int)) {
    QTableView* s = Siatka(rodzic, "MSFlexGrid8", model, QAbstractItemView::SingleSelection);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    OknoFaktury::Szerokosci(s, KolumnaZakupu::Liczba, szerokosc);
    // Eight lines of the invoice in sight at least, under the header, above a scroll bar.
    s->setMinimumHeight(WysokoscNaWiersze(s, 8));
    return s;
}

QHBoxLayout* Sumy(QWidget* rodzic, QLabel*& LbNettoRazem, QLabel*& LbVatRazem, QLabel*& lbBruttoRazem) {
    auto* sumy = new QHBoxLayout;
    LbNettoRazem = Kontrolka<QLabel>(rodzic, "LbNettoRazem");
    LbVatRazem = Kontrolka<QLabel>(rodzic, "LbVatRazem");
    lbBruttoRazem = Kontrolka<QLabel>(rodzic, "lbBruttoRazem");
    sumy->addWidget(Napis(rodzic, QStringLiteral("Wartość faktury netto")));
    sumy->addWidget(LbNettoRazem);
    sumy->addWidget(Napis(rodzic, QStringLiteral("Vat do odliczenia")));
    sumy->addWidget(LbVatRazem);
    sumy->addWidget(Napis(rodzic, QStringLiteral("Wartość faktury brutto")));
    sumy->addWidget(lbBruttoRazem);
    return sumy;
}

PolaPozycjiZakupu PolaLinii::czytaj() const {
    PolaPozycjiZakupu p;
    p.nazwa = nazwa->text();
    p.ilosc = ilosc->text();
    p.cenaNettoZakupu = cenaNettoZakupu->text();
    p.vatZakupu = vatZakupu->text();
    p.cenaBruttoZakupu = cenaBruttoZakupu->text();
    p.vatSprzedazy = vatSprzedazy->text();
    p.marza = marza->text();
    p.cenaNettoSprzedazy = cenaNettoSprzedazy->text();
    p.cenaBruttoSprzedazy = cenaBruttoSprzedazy->text();
    p.jednostka = jednostka->currentText();
    p.grupa = grupa->currentText();
    p.uwagi = uwagi->text();
    p.kodTowaru = kodTowaru->text();
    p.pkwiu = pkwiu->text();
    p.zapas = zapas->text();
    p.kwalifikacja = kwalifikacja->currentText();
    return p;
}

void PolaLinii::pokaz(const PolaPozycjiZakupu& p) const {
    const std::pair<QLineEdit*, const QString&> pola[] = {
        {nazwa, p.nazwa}, {ilosc, p.ilosc}, {cenaNettoZakupu, p.cenaNettoZakupu}, {vatZakupu, p.vatZakupu},
        {cenaBruttoZakupu, p.cenaBruttoZakupu}, {marza, p.marza}, {vatSprzedazy, p.vatSprzedazy},
        {cenaNettoSprzedazy, p.cenaNettoSprzedazy}, {cenaBruttoSprzedazy, p.cenaBruttoSprzedazy}, {uwagi, p.uwagi},
        {kodTowaru, p.kodTowaru}, {pkwiu, p.pkwiu}, {zapas, p.zapas}};
    for (const auto& [pole, tekst] : pola) pole->setText(tekst);
    jednostka->setEditText(p.jednostka);
    grupa->setEditText(p.grupa);
    kwalifikacja->setEditText(p.kwalifikacja);
}

void PolaLinii::fokus(PolePozycji pole, bool zaznacz) const {
    QWidget* w = nullptr;
    switch (pole) {
    case PolePozycji::Brak: return;
    case PolePozycji::Nazwa: w = nazwa; break;
    case PolePozycji::Ilosc: w = ilosc; break;
    case PolePozycji::CenaNettoZakupu: w = cenaNettoZakupu; break;
    case PolePozycji::VatZakupu: w = vatZakupu; break;
    case PolePozycji::CenaBruttoZakupu: w = cenaBruttoZakupu; break;
    case PolePozycji::VatSprzedazy: w = vatSprzedazy; break;
    case PolePozycji::Marza: w = marza; break;
    case PolePozycji::CenaBruttoSprzedazy: w = cenaBruttoSprzedazy; break;
    case PolePozycji::CenaNettoSprzedazy: w = cenaNettoSprzedazy; break;
    case PolePozycji::Grupa: w = grupa; break;
    }
    w->setFocus();
    if (auto* l = qobject_cast<QLineEdit*>(w); l && zaznacz) l->selectAll();
}

}  // namespace OknoZakupu
