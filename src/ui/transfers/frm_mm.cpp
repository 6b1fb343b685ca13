/*
 * Runs the window that composes an outgoing transfer around one record, mm_. Form_Load fills the
 * widgets from a newly opened record, and zbierz copies the header fields back before the record
 * is titled, printed or saved. A successful save keeps the path of the written file and puts the
 * hand-over button in place of the save button, so that cmdDoPrzeniesienia_Click has a path to
 * work on. Window activation events drive a reminder to choose the target warehouse.
 */
#include "ui/transfers/frm_mm.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/documents/plik_faktury.h"
#include "core/orders/zamowienie.h"
#include "core/sales/lista_faktury.h"
#include "core/transfers/wydruk_mm.h"
#include "core/transfers/zapis_mm.h"
#include "ui/common/kontrolki.h"
#include "ui/goods/model_towarow.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace L = KolumnaListyWz;

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;

// The take of a goods row into the MM, as a click or Enter in the goods list takes it.
ZmienioneWiersze PobierzDoLiniiMM(AppState& stan, MMNaEkranie& mm, std::vector<WierszTowaru>& lista, int wiersz, int kolumna,
                                  bool enter, Dialogs& dialogs) {
    return PobierzTowarDoMM(stan, mm, lista, wiersz, kolumna, enter, dialogs);
}
}  // namespace

EdytorTowarow::Uklad UkladEdytoraMM() {
    // Built on the first call and kept for the life of the program, so the layout handed out may
    // refer to it.
    static const UkladSiatkiTowarow lista{&NaglowkiListyWz, &KomorkaListyMM, &SortujListeZamowienia, L::Liczba};
    return {.nazwaOkna = QStringLiteral("frmMM"), .tytul = QStringLiteral("Przesuniecie miedzymagazynowe"), .lista = lista,
            .naglowkiPozycji = NaglowkiPozycjiMM(), .szerokoscListy = &SzerokoscKolumnyListyMM,
            .szerokoscPozycji = &SzerokoscKolumnyPozycjiMM, .nazwaPozycji = QStringLiteral("Pozycje MM"), .sortowanie = true};
}

frmMM::frmMM(AppState& stan, Uslugi& uslugi, OknaMM okna, QWidget* rodzic)
    : EdytorMM(stan, uslugi, mm_.pozycje, UkladEdytoraMM(),
                    OperacjeDokumentu(stan, uslugi.dialogs, mm_, mm_, &PobierzDoLiniiMM, &PoprawPozycjeMM, &UsunPozycjeMM),
                    rodzic),
      okna_(std::move(okna)) {
    // Called from this body and not from a base constructor, because a virtual call made while a
    // base is being constructed does not reach the overrides of frmMM.
    otworz();
}

void frmMM::zbuduj(QVBoxLayout* uklad) {

    // ---- target, number, date
    auto* glowa = new QGridLayout;
    cmbMagazyny = Lista(this, "cmbMagazyny", {}, QString::fromUtf16(TekstBezMagazynuMM));
    cmbMagazyny->setMinimumContentsLength(40);
    txtNumerKolejnyMM = Pole(this, "txtNumerKolejnyMM", 7);
    txtDataMM = Pole(this, "txtDataMM", 10);
    Para(glowa, 0, 0, QStringLiteral("Na Mag Nr"), cmbMagazyny, 3);
    Para(glowa, 1, 0, QStringLiteral("Nr.Kol MM"), txtNumerKolejnyMM);
    Para(glowa, 1, 2, QStringLiteral("Data przesuniecia"), txtDataMM);
    glowa->setColumnStretch(4, 1);
    uklad->addLayout(glowa);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    // ---- the goods list and its panel, the lines, the totals and the buttons
    zbudujTowary(uklad);
    CmdKoniec = zbudujSumyIPrzyciski(uklad, QStringLiteral("&Usuń pozycję z MM"), QStringLiteral("&Drukuj MM"), "CmdKoniec",
                                     [this] { CmdKoniec_Click(); });
}

void frmMM::polacz() {
    EdytorMM::polacz();
    connect(cmbMagazyny, &QComboBox::currentTextChanged, this, [this] { cmbMagazyny_Change(); });
}

void frmMM::Form_Load() {
    mm_ = OtworzMM(stan_);
    if (const auto d = DataZPola(stan_.data.DataListy)) MonthView1->setSelectedDate(*d);
    const bool zWierszami = wczytajListeOtwarcia();
    {
        // A text change in the box runs cmbMagazyny_Change, and its zbierz would copy the number
        // and date fields, not filled yet at this point, over the values OtworzMM has just put in
        // mm_. Both would then be lost before they are shown below.
        const QSignalBlocker cisza(cmbMagazyny);
        cmbMagazyny->addItems(ListaMagazynowMM(stan_));
        cmbMagazyny->setEditText(mm_.cmbMagazyny);
    }
    txtNumerKolejnyMM->setText(mm_.txtNumerKolejnyMM);
    txtDataMM->setText(mm_.txtDataMM);
    setWindowTitle(TytulMM(stan_, mm_));
    if (zWierszami) naPoczatekListy();
    pokazSumy();
}

// Only the header fields are copied. The lines need no gathering, since the base editor was given
// mm_.pozycje itself.
void frmMM::zbierz() {
    mm_.cmbMagazyny = cmbMagazyny->currentText();
    mm_.txtNumerKolejnyMM = txtNumerKolejnyMM->text();
    mm_.txtDataMM = txtDataMM->text();
}

void frmMM::cmbMagazyny_Change() {
    // The title is made from mm_, so the newly chosen warehouse has to be in the record first.
    zbierz();
    setWindowTitle(TytulMM(stan_, mm_));
}

void frmMM::Form_Activate() {
    if (!zInnegoOkna_) return;
    // Cleared before the message, since a modal message can deactivate and reactivate this window,
    // and a flag still set would show the reminder again. The flag starts as true, so the first
    // activation reminds too.
    zInnegoOkna_ = false;
    uslugi_.dialogs.Komunikat(QStringLiteral(" Wybierz na który magazyn przenosisz towar !"), Przyciski::OK, Ikona::Informacja,
                              QStringLiteral(" Przesunięcie MM"));
}

bool frmMM::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        Form_Activate();
    } else if (e->type() == QEvent::WindowDeactivate) {
        // Left for another window of the program, not for a message or question of this window.
        QWidget* nowe = QApplication::activeWindow();
        // Another plain window of the program gives true, a QDialog gives false, and a null active
        // window, as when the user goes to another application, gives false as well.
        zInnegoOkna_ = nowe && nowe != window() && !qobject_cast<QDialog*>(nowe);
    }
    return EdytorMagazynowy::event(e);
}

// ---- print, save, hand-over, close

void frmMM::CmdDrukFs_Click() {
    RodzajWydruku = QStringLiteral("MM");
    zbierz();
    DrukujDokumentMM(stan_, mm_, RodzajWydruku, uslugi_);
}

void frmMM::CmdZapiszMM_Click() {
    zbierz();
    const WynikZapisuMM w = ZapiszMM(stan_, mm_, uslugi_.dialogs);
    // The save dates the MM with the working date, whatever it ends in.
    txtDataMM->setText(mm_.txtDataMM);
    if (const auto d = DataZPola(mm_.txtDataMM)) MonthView1->setSelectedDate(*d);
    // After a refused or failed save the save button stays, so the user can try again.
    if (!w.zapisano) return;
    txtNumerKolejnyMM->setText(w.numer);
    sciezkaZapisanegoMM_ = w.sciezka;
    // The buttons change places only now, when sciezkaZapisanegoMM_ names a saved file.
    CmdZapiszMM->hide();
    cmdDoPrzeniesienia->show();
}

void frmMM::cmdDoPrzeniesienia_Click() { PrzekazMMDoWyslania(stan_, sciezkaZapisanegoMM_, uslugi_.dialogs); }

void frmMM::CmdKoniec_Click() { zakoncz(okna_.zamknijListeKlientow); }
