/*
 * Builds the annual report window, where the user picks a year, a scale and the source of the
 * costs, and shows the resulting stock values and bar chart. A recalculation gathers the controls
 * into one PolaRaportuRoku, lets the core function fill wykres_ and return the stock values, then
 * repaints the view that refers to the same wykres_. The constructor only prepares the controls
 * and their starting values.
 */
#include "ui/reports/frm_raport_roku.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/uslugi.h"
#include "core/reports/raport_roku.h"
#include "ui/common/kontrolki.h"
#include "ui/reports/widok_wykresu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// wykres_ must be ready before the body runs, because the view made there keeps a reference to it
// for later painting.
frmRaportRoku::frmRaportRoku(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), wykres_(ProjektRaportuRoku()) {
    setObjectName(QStringLiteral("frmRaportRoku"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* pola = new QGridLayout;
    txtRRRR = Kontrolka<QLineEdit>(this, "txtRRRR");
    txtSkala = Kontrolka<QLineEdit>(this, "txtSkala");
    txtHaslo = Kontrolka<QLineEdit>(this, "txtHaslo");
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setAccessibleName(QStringLiteral("Hasło administratora"));
    for (QLineEdit* p : {txtRRRR, txtSkala, txtHaslo}) p->setMaximumWidth(110);
    Para(pola, 0, 0, QStringLiteral("Rok rozliczenia"), txtRRRR);
    Para(pola, 1, 0, QStringLiteral("Skala"), txtSkala);
    pola->addWidget(txtHaslo, 2, 1);
    gora->addLayout(pola);

    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Poziom Kosztów"));
    // The layout belongs to Frame1, so the three radio buttons become its children. Qt makes radio
    // buttons with one parent exclusive, which means that checking one clears the other two
    // without a button group.
    auto* ramka = new QVBoxLayout(Frame1);
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Stałe"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Zmienne"));
    Option3 = Kontrolka<QRadioButton>(Frame1, "Option3", QStringLiteral("Z księgi"));
    Option1->setToolTip(QStringLiteral("Koszty zapisane w panelu Instalcyjne\\Stawki"));
    Option2->setToolTip(QStringLiteral("Zmienne ustalone w panelu wynagrodzenia"));
    Option3->setToolTip(QStringLiteral("Pobrane z ksiegi "));
    for (QRadioButton* o : {Option1, Option2, Option3}) ramka->addWidget(o);
    // One option is checked from the start, so a cost source is visible before the user picks any.
    // It matches the fallback in CmdPrzelicz_Click.
    Option1->setChecked(true);
    gora->addWidget(Frame1);

    auto* magazyn = new QGroupBox(QStringLiteral("Magazyn"), this);
    auto* m = new QGridLayout(magazyn);
    Label4 = Kontrolka<QLabel>(magazyn, "Label4");
    Label6 = Kontrolka<QLabel>(magazyn, "Label6");
    Label5 = Kontrolka<QLabel>(magazyn, "Label5");
    Label7 = Kontrolka<QLabel>(magazyn, "Label7");
    // The labels do not run in numeric order: Label4 and Label6 form the purchase row, Label5 and
    // Label7 the sales row, with net on the left and gross on the right. CmdPrzelicz_Click relies
    // on the same pairing.
    UlozPary(m, {{0, 0, QStringLiteral("Nz"), Label4}, {0, 2, QStringLiteral("Bz"), Label6},
                 {1, 0, QStringLiteral("Ns"), Label5}, {1, 2, QStringLiteral("Bs"), Label7}});
    for (QLabel* l : {Label4, Label5, Label6, Label7}) l->setMinimumWidth(110);
    gora->addWidget(magazyn);
    gora->addStretch();

    auto* przyciski = new QVBoxLayout;
    CmdPrzelicz = Kontrolka<QPushButton>(this, "CmdPrzelicz", QStringLiteral("&Przelicz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(CmdPrzelicz);
    przyciski->addWidget(cmdKoniec);
    gora->addLayout(przyciski);
    glowny->addLayout(gora);

    // Chart units again, not pixels: at a view width of 612 pixels one unit is 612 / 12240 = 0.05
    // pixel.
    widok_ = new WidokWykresu(wykres_, 12240, 7200, this);
    widok_->setObjectName(QStringLiteral("Wykres"));
    glowny->addWidget(widok_, 1);
    PolaczPrzyciski(this, {{CmdPrzelicz, &frmRaportRoku::CmdPrzelicz_Click}, {cmdKoniec, &frmRaportRoku::cmdKoniec_Click}});

    // The load: the caption and the boxes; nothing is computed.
    setWindowTitle(QStringLiteral("Raport roku ") + stan_.data.DataListy.right(4) + u' ' + stan_.firma.SkrotFirmy);
    // Takes the year from the end of the date text, so 31.12.2023 puts 2023 in the box; the user
    // may change it before calculating.
    txtRRRR->setText(stan_.data.DataListy.right(4));
    txtSkala->setText(stan_.parametry.SkalaWykresow);
}

void frmRaportRoku::CmdPrzelicz_Click() {
    PolaRaportuRoku pola;
    pola.txtRRRR = txtRRRR->text();
    pola.txtSkala = txtSkala->text();
    pola.txtHaslo = txtHaslo->text();
    // Option1 is not tested: whatever is neither Option2 nor Option3 counts as Stale, so zrodlo
    // always receives a value. A fourth option would need its own branch, or it would fall into
    // Stale.
    pola.zrodlo = Option2->isChecked()   ? ZrodloKosztowRoku::Zmienne
                  : Option3->isChecked() ? ZrodloKosztowRoku::ZKsiegi
                                         : ZrodloKosztowRoku::Stale;
    const WynikRaportuRoku w = PrzeliczRaportRoku(stan_, pola, wykres_, uslugi_.dialogs);
    // Without stock values the four labels keep the texts of the previous run.
    if (w.magazyn) {
        Label4->setText(TekstWartosciMagazynu(w.magazyn->nettoZakupu));
        Label6->setText(TekstWartosciMagazynu(w.magazyn->bruttoZakupu));
        Label5->setText(TekstWartosciMagazynu(w.magazyn->nettoSprzedazy));
        Label7->setText(TekstWartosciMagazynu(w.magazyn->bruttoSprzedazy));
    }
    // The repaint does not depend on the stock values, as the chart is filled separately from
    // them.
    widok_->update();
}

void frmRaportRoku::cmdKoniec_Click() { close(); }
