#include "ui/transfers/frm_korekta_mm.h"

#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/transfers/wydruk_mm.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"
#include "ui/transfers/frm_mm.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using OknoFaktury::Para;
using OknoFaktury::Pole;
}  // namespace

frmKorektaMM::frmKorektaMM(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : EdytorTowarow(stan, uslugi, k_.mm.pozycje,
                    // Its own texts; no code search or filter, no green moves, no VAT total.
                    {.lista = UkladListyMM(), .naglowkiPozycji = NaglowkiPozycjiMM(),
                     .szerokoscListy = &SzerokoscKolumnyListyMM, .szerokoscPozycji = &SzerokoscKolumnyPozycjiMM,
                     .nazwaPozycji = QStringLiteral("Pozycje MM"), .tekstSzukaj = QStringLiteral("&Szukaj towaru"),
                     .tekstTylkoGrupa = QStringLiteral("Tylko grupa"), .grupa = QStringLiteral("OGÓLNA"), .wgKodu = false,
                     .ruchy = false, .vat = false, .wierszBezRuchu = false},
                    rodzic) {
    setObjectName(QStringLiteral("frmKorektaMM"));
    zbuduj();
    polacz();
    resize(1240, 860);
    k_ = OtworzKorekteMM(stan_, uslugi_.dialogs);
    setWindowTitle(k_.tytul);
    ListaTowarow lista;
    lista.wiersze = k_.towary;
    pokazListeOtwarcia(std::move(lista), k_.grupy);
    modelPozycji_->odswiez();
    txtNumerKolejnyMM->setText(k_.mm.txtNumerKolejnyMM);
    txtDataMM->setText(k_.mm.txtDataMM);
    if (const auto d = DataZPola(k_.mm.txtDataMM)) MonthView1->setSelectedDate(*d);
    pokazSumy();
}

void frmKorektaMM::zbuduj() {
    auto* uklad = new QVBoxLayout(this);
    auto* glowa = new QGridLayout;
    txtNumerKolejnyMM = Pole(this, "txtNumerKolejnyMM", 7);
    txtNumerKolejnyMM->setReadOnly(true);
    txtDataMM = Pole(this, "txtDataMM", 10);
    txtOdbiorca = Pole(this, "txtOdbiorca", 40);
    Para(glowa, 0, 0, QStringLiteral("Nr MM"), txtNumerKolejnyMM);
    Para(glowa, 0, 2, QStringLiteral("Data MM"), txtDataMM);
    Para(glowa, 0, 4, QStringLiteral("Odbiorca"), txtOdbiorca);
    glowa->setColumnStretch(6, 1);
    uklad->addLayout(glowa);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    zbudujTowary(uklad)->addWidget(new QLabel(QStringLiteral("    M a g a z y n  "), this));
    zbudujSumy(uklad)->addStretch(1);

    auto* przyciski = new QHBoxLayout;
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    CmdDrukFs = Kontrolka<QPushButton>(this, "CmdDrukFs", QStringLiteral("&Drukuj"));
    CmdZapiszMM = Kontrolka<QPushButton>(this, "CmdZapiszMM", QStringLiteral("&Zapisz MM"));
    cmdDoPrzeniesienia = Kontrolka<QPushButton>(this, "cmdDoPrzeniesienia", QStringLiteral("Do &Internetu MM"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdUsunPozycje);
    przyciski->addStretch(1);
    for (QPushButton* b : {CmdDrukFs, CmdZapiszMM, cmdDoPrzeniesienia, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    cmdDoPrzeniesienia->hide();
}

void frmKorektaMM::polacz() {
    new KalendarzPola(txtDataMM, MonthView1, MSFlexGrid11);
    polaczTowary();
    connect(CmdDrukFs, &QPushButton::clicked, this, &frmKorektaMM::CmdDrukFs_Click);
    connect(CmdZapiszMM, &QPushButton::clicked, this, &frmKorektaMM::CmdZapiszMM_Click);
    connect(cmdDoPrzeniesienia, &QPushButton::clicked, this, &frmKorektaMM::cmdDoPrzeniesienia_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKorektaMM::cmdKoniec_Click);
}

void frmKorektaMM::zbierz() {
    k_.mm.txtDataMM = txtDataMM->text();
    k_.txtOdbiorca = txtOdbiorca->text();
}

void frmKorektaMM::pokazSumy() {
    lbNetto->setText(k_.mm.lbNetto());
    LbWartoscBrSprz->setText(k_.mm.LbWartoscBrSprz());
}

ZmienioneWiersze frmKorektaMM::pobierz(std::vector<WierszTowaru>& lista, int wiersz, int kolumna, bool enter) {
    return PobierzTowarDoKorektyMM(stan_, k_, lista, wiersz, kolumna, enter, uslugi_.dialogs);
}

ZmienioneWiersze frmKorektaMM::popraw(std::vector<WierszTowaru>& lista, int pozycja, int kolumna) {
    return PoprawPozycjeKorektyMM(stan_, k_, lista, pozycja, kolumna, uslugi_.dialogs);
}

ZmienioneWiersze frmKorektaMM::usun(std::vector<WierszTowaru>& lista) {
    return UsunPozycjeKorektyMM(stan_, k_, lista, uslugi_.dialogs);
}

void frmKorektaMM::CmdDrukFs_Click() {
    zbierz();
    DrukujKorekteMM(stan_, k_, uslugi_);
}

void frmKorektaMM::CmdZapiszMM_Click() {
    zbierz();
    if (ZapiszKorekteMM(stan_, k_, uslugi_.dialogs)) cmdDoPrzeniesienia->show();
}

void frmKorektaMM::cmdDoPrzeniesienia_Click() { PrzekazKorekteMM(stan_, k_, uslugi_.dialogs); }

void frmKorektaMM::cmdKoniec_Click() { close(); }

void frmKorektaMM::closeEvent(QCloseEvent* e) {
    if (!zamykanie_) {
        zbierz();
        if (!ZamknijKorekteMM(stan_, k_, uslugi_.dialogs)) {
            e->ignore();
            return;
        }
    }
    zamykanie_ = true;
    EdytorMagazynowy::closeEvent(e);
}
