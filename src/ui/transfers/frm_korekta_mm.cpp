/*
 * Shows the correction of an MM, with its data held in k_. Form_Load fills k_ and the controls
 * from the core, and zbierz brings the editable header boxes back into k_ before printing, saving
 * or closing. Closing by the button or by the window frame ends in closeEvent, where the core can
 * refuse it.
 */
#include "ui/transfers/frm_korekta_mm.h"

#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/transfers/wydruk_mm.h"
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

// The MM's goods list and lines with the correction's own texts; no code search or filter, no sort, no green
// moves, no VAT total.
EdytorTowarow::Uklad UkladKorektyMM() {
    // Starts from the layout of the MM editor, so whatever is not overridden below follows that
    // window.
    EdytorTowarow::Uklad u = UkladEdytoraMM();
    u.nazwaOkna = QStringLiteral("frmKorektaMM");
    u.tytul = {};
    u.tekstSzukaj = QStringLiteral("&Szukaj towaru");
    u.tekstTylkoGrupa = QStringLiteral("Tylko grupa");
    u.grupa = QStringLiteral("OGÓLNA");
    u.wgKodu = u.sortowanie = u.ruchy = u.vat = u.wierszBezRuchu = false;
    return u;
}
}  // namespace

frmKorektaMM::frmKorektaMM(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : EdytorMM(stan, uslugi, k_.mm.pozycje, UkladKorektyMM(),
                    OperacjeDokumentu(stan, uslugi.dialogs, k_, k_.mm, &PobierzTowarDoKorektyMM, &PoprawPozycjeKorektyMM,
                                      &UsunPozycjeKorektyMM),
                    rodzic) {
    // By this point k_ is constructed and virtual calls reach this class. Neither holds inside the
    // base constructor.
    otworz();
}

void frmKorektaMM::Form_Load() {
    // k_ is assigned in place, so whatever the constructor bound to it now refers to the freshly
    // opened data.
    k_ = OtworzKorekteMM(stan_, uslugi_.dialogs);
    setWindowTitle(k_.tytul);
    ListaTowarow lista;
    lista.wiersze = k_.towary;
    pokazListeOtwarcia(std::move(lista), k_.grupy);
    modelPozycji_->odswiez();
    txtNumerKolejnyMM->setText(k_.mm.txtNumerKolejnyMM);
    txtDataMM->setText(k_.mm.txtDataMM);
    // When the text gives no date, the calendar keeps the selection it has.
    if (const auto d = DataZPola(k_.mm.txtDataMM)) MonthView1->setSelectedDate(*d);
    pokazSumy();
}

void frmKorektaMM::zbuduj(QVBoxLayout* uklad) {
    auto* glowa = new QGridLayout;
    txtNumerKolejnyMM = Pole(this, "txtNumerKolejnyMM", 7);
    // Read-only, so zbierz has no need to take the number back.
    txtNumerKolejnyMM->setReadOnly(true);
    txtDataMM = Pole(this, "txtDataMM", 10);
    txtOdbiorca = Pole(this, "txtOdbiorca", 40);
    Para(glowa, 0, 0, QStringLiteral("Nr MM"), txtNumerKolejnyMM);
    Para(glowa, 0, 2, QStringLiteral("Data MM"), txtDataMM);
    Para(glowa, 0, 4, QStringLiteral("Odbiorca"), txtOdbiorca);
    glowa->setColumnStretch(6, 1);
    uklad->addLayout(glowa);
    // The calendar is not placed in a layout, so it takes no room among the rows.
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    zbudujTowary(uklad)->addWidget(new QLabel(QStringLiteral("    M a g a z y n  "), this));
    cmdKoniec = zbudujSumyIPrzyciski(uklad, QStringLiteral("&Usuń pozycje"), QStringLiteral("&Drukuj"), "cmdKoniec",
                                     [this] { cmdKoniec_Click(); });
}

void frmKorektaMM::zbierz() {
    k_.mm.txtDataMM = txtDataMM->text();
    k_.txtOdbiorca = txtOdbiorca->text();
}

void frmKorektaMM::CmdDrukFs_Click() {
    zbierz();
    DrukujKorekteMM(stan_, k_, uslugi_);
}

void frmKorektaMM::CmdZapiszMM_Click() {
    zbierz();
    // The hand-over button appears only after a successful save. A failed one leaves it as it was.
    if (ZapiszKorekteMM(stan_, k_, uslugi_.dialogs)) cmdDoPrzeniesienia->show();
}

void frmKorektaMM::cmdDoPrzeniesienia_Click() { PrzekazKorekteMM(stan_, k_, uslugi_.dialogs); }

// The question to the core is left to closeEvent, which close() triggers.
void frmKorektaMM::cmdKoniec_Click() { close(); }

void frmKorektaMM::closeEvent(QCloseEvent* e) {
    // Once a close has been agreed, a further close event does not ask again. After a refusal the
    // flag is still false, so the next attempt asks anew.
    if (!zamykanie_) {
        zbierz();
        if (!ZamknijKorekteMM(stan_, k_, uslugi_.dialogs)) {
            e->ignore();
            return;
        }
    }
    zamykanie_ = true;
    // The base handler runs last, since a refused close has to leave the window working.
    EdytorMagazynowy::closeEvent(e);
}
