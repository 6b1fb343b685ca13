// The invoice editor's buttons and header boxes: closing and saving, the corrections, the invoice's fiscal
// receipt, the recomputation, type and currency, the payment, dates and customer, and the printouts.
#include "ui/sales/frm_korekta_rachunku.h"

#include "core/common/app_state.h"
#include "core/common/nip.h"
#include "core/fiscal/paragon_faktury.h"
#include "core/office/faktura_word.h"
#include "core/sales/druk_faktury_prostej.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/klient_faktury.h"
#include "core/sales/korekta_minusowa.h"
#include "core/sales/zapis_edytora.h"
#include "core/sales/zmiany_edytora.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

// ---- closing and saving

void frmKorektaRachunku::cmdKoniec_Click() {
    // close() returns false when the window refuses to close. The editor is then still in use, so
    // the line counter and the open-document mark must keep their values.
    if (!close()) return;
    stan_.pozycje.LicznikPozycji = 0;
    UstawOtwartyDokument(StanDokumentu::sdBrak);
}

void frmKorektaRachunku::CmdZapiszFakture_Click() {
    // The order used by most handlers here: zbierz() before the core call that works on e_, and
    // pokaz() after it. Without the first, the call would work on older values than the boxes
    // show.
    zbierz();
    ZapiszFaktureEdytora(e_, stan_, uslugi_.dialogs);
    pokaz();
}

// ---- the corrections

void frmKorektaRachunku::CmdKorektaRachunku_Click() {
    zbierz();
    // The minus correction works on this editor's own e_ and stan_, so the window is refreshed
    // after it. The correction of lines belongs to another window, opened through a callback that
    // may be unset; nothing is refreshed then.
    switch (WybierzKorekte(e_, uslugi_.dialogs)) {
    case WyborKorekty::Minusowa:
        WykonajKorekteMinusowa(e_, stan_, uslugi_.dialogs);
        pokaz();
        break;
    case WyborKorekty::Pozycji:
        if (otworzKorektePozycji_) otworzKorektePozycji_();
        break;
    case WyborKorekty::Brak: break;
    }
}

// ---- the invoice's fiscal receipt

void frmKorektaRachunku::CmdDrukujParagon_Click() {
    // A receipt prints what the files hold: changes still waiting for the save would not be on it.
    if (OdmowaParagonuPrzyZmianach(e_, uslugi_.dialogs)) return;
    zbierz();
    DrukujParagonFaktury(e_, stan_, uslugi_);
    pokaz();
}

void frmKorektaRachunku::cmdPrzywrocParagon_Click() {
    if (OdmowaParagonuPrzyZmianach(e_, uslugi_.dialogs)) return;
    // The refusal comes before zbierz(), so a refused click leaves e_ as it was.
    zbierz();
    PrzywrocParagonFaktury(e_, stan_, uslugi_.dialogs);
    pokaz();
}

// ---- recomputation, type and currency

void frmKorektaRachunku::Option5_Click() {
    zbierz();
    // Option5 and Option6 differ just in the direction of the recomputation, from net or from
    // gross. The whole window is refreshed, not single boxes.
    PrzeliczOdNetto(e_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaRachunku::Option6_Click() {
    zbierz();
    PrzeliczOdBrutto(e_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaRachunku::cmbTyp_Change() {
    zbierz();
    ZmienTypDokumentu(e_);
    // Just the label and the option pair are written back; there is no full pokaz() after a change
    // of type.
    Label39->setText(e_.Label39);
    (e_.Option2 ? Option2 : Option1)->setChecked(true);
}

void frmKorektaRachunku::Option1_Click() {
    zbierz();
    KliknijOption1(e_);
    Label39->setText(e_.Label39);
}

void frmKorektaRachunku::Option2_Click() {
    zbierz();
    // Unlike Option1, this choice writes nothing back to the window; its result stays in e_.
    WybierzOption2(e_);
}

void frmKorektaRachunku::cmbWalutaKL_Click() {
    zbierz();
    ZmienWaluteFaktury(e_, stan_);
    // The currency text is written back from e_, so the box shows what ZmienWaluteFaktury left
    // there. The exchange-rate controls below appear or vanish together on the single flag
    // polaWaluty.
    cmbWalutaKL->setEditText(e_.cmbWalutaKL);
    for (QWidget* w : std::initializer_list<QWidget*>{Label27, Label28, txtKursNBP, txtDataKURSU, Frame2})
        w->setVisible(e_.polaWaluty);
}

// ---- the changes of the invoice

void frmKorektaRachunku::polaczZmiany() {
    connect(cmdOpakowania, &QPushButton::clicked, this, &frmKorektaRachunku::cmdOpakowania_Click);
    connect(cmdTAXFREE, &QPushButton::clicked, this, &frmKorektaRachunku::cmdTAXFREE_Click);
    MSFlexGrid18->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(0, 255, 0); selection-color: black; }"));
    connect(MSFlexGrid18, &QTableView::clicked, this, [this] { MSFlexGrid18_Click(); });
    // The selection model is made when the grid gets its model, so the model must be set before
    // this connection; a later setModel() would leave it tied to the old one. A mouse click can
    // raise both this signal and clicked, which MSFlexGrid18_RowColChange allows for.
    connect(MSFlexGrid18->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MSFlexGrid18_RowColChange(); });
    connect(MSFlexGrid11, &QTableView::clicked, this, [this] { MSFlexGrid11_Click(); });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmKorektaRachunku::cmdUsunPozycje_Click);
    // activated comes from the user's choice alone, so filling the box from code does not start
    // the payment change.
    connect(CmbSposobPlatnosci, &QComboBox::activated, this, [this] { CmbSposobPlatnosci_Click(); });
    // textEdited is not sent by setText(), so txtZadatek_Change can correct the box without
    // calling itself again.
    connect(txtZadatek, &QLineEdit::textEdited, this, &frmKorektaRachunku::txtZadatek_Change);
    new KalendarzPola(txtDataSprzedazy, MonthView1, CmbSposobPlatnosci);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, MSFlexGrid11);
    new KalendarzPola(txtDataKURSU, MonthView3, nullptr);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmKorektaRachunku::MonthView1_DateClick);
    connect(MonthView2, &QCalendarWidget::clicked, this, &frmKorektaRachunku::MonthView2_DateClick);
    connect(MonthView3, &QCalendarWidget::clicked, this, &frmKorektaRachunku::MonthView3_DateClick);
    connect(cmdPoprawdaneKlienta, &QPushButton::clicked, this, &frmKorektaRachunku::cmdPoprawdaneKlienta_Click);
    connect(cmdSprNip, &QPushButton::clicked, this, &frmKorektaRachunku::cmdSprNip_Click);
    // The window sees the key events of both grids before the grids do.
    for (QObject* o : std::initializer_list<QObject*>{MSFlexGrid18, MSFlexGrid11}) o->installEventFilter(this);
    // Enter is handed on as 13, the one code that CmbSposobPlatnosci_KeyPress accepts. For other
    // keys the lambda answers false.
    NaKlawisz(CmbSposobPlatnosci, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        CmbSposobPlatnosci_KeyPress(13);
        return true;
    });
}

void frmKorektaRachunku::CmbSposobPlatnosci_Click() {
    zbierz();
    // Choosing from the list refreshes the whole window, then moves the user on to the payment
    // date.
    ZmienSposobPlatnosciEdytora(e_, stan_, uslugi_.dialogs);
    pokaz();
    txtTerminPlatnosci->setFocus();
}

void frmKorektaRachunku::CmbSposobPlatnosci_KeyPress(int klawisz) {
    if (klawisz != 13) return;
    zbierz();
    // Enter just works out the payment date: the date and the number of days are written back,
    // without the full refresh that a choice from the list makes.
    TerminZSposobuPlatnosci(e_, uslugi_.dialogs);
    txtTerminPlatnosci->setText(e_.txtTerminPlatnosci);
    lbIloscDni->setText(e_.lbIloscDni);
    txtTerminPlatnosci->setFocus();
}

void frmKorektaRachunku::txtZadatek_Change() {
    // This runs at each typed character, so the two values needed are copied by hand instead of
    // gathering the whole window.
    e_.txtZadatek = txtZadatek->text();
    e_.LbWartoscBrSprz = LbWartoscBrSprz->text();
    ZmienZadatekEdytora(e_);
    // setText() moves the cursor to the end of the box. Writing only a text that differs lets the
    // user go on typing in the middle of the amount.
    if (txtZadatek->text() != e_.txtZadatek) txtZadatek->setText(e_.txtZadatek);
    LbPozostajeDoSplaty->setText(e_.LbPozostajeDoSplaty);
}

void frmKorektaRachunku::MonthView1_DateClick(const QDate& dzien) {
    zbierz();
    WybierzDateEdytora(e_, KalendarzEdytora::DataSprzedazy, dzien, uslugi_.dialogs);
    txtDataSprzedazy->setText(e_.txtDataSprzedazy);
}

void frmKorektaRachunku::MonthView2_DateClick(const QDate& dzien) {
    zbierz();
    WybierzDateEdytora(e_, KalendarzEdytora::TerminPlatnosci, dzien, uslugi_.dialogs);
    // A new payment date also changes the number of days, so both are written back; the other two
    // calendars return just their own date.
    txtTerminPlatnosci->setText(e_.txtTerminPlatnosci);
    lbIloscDni->setText(e_.lbIloscDni);
}

void frmKorektaRachunku::MonthView3_DateClick(const QDate& dzien) {
    zbierz();
    WybierzDateEdytora(e_, KalendarzEdytora::DataKursu, dzien, uslugi_.dialogs);
    txtDataKURSU->setText(e_.txtDataKURSU);
}

void frmKorektaRachunku::cmdPoprawdaneKlienta_Click() {
    zbierz();
    if (PoprawKlientaEdytora(e_, stan_, uslugi_.dialogs)) {
        txtNazwisko->setText(e_.txtNazwisko);
        txtImie->setText(e_.txtImie);
    }
}

void frmKorektaRachunku::cmdSprNip_Click() { SprawdzNip(txtNip->text(), uslugi_.dialogs); }

void frmKorektaRachunku::ustawOpakowania(std::function<void()> otworz) {
    otworzOpakowania_ = std::move(otworz);
    // An empty callback leaves the button disabled. The method can be called again to replace the
    // callback or take it away.
    cmdOpakowania->setEnabled(static_cast<bool>(otworzOpakowania_));
}

void frmKorektaRachunku::cmdOpakowania_Click() {
    // The customer is read straight from the boxes, so edits not yet gathered into e_ are
    // included.
    const KlientDoOpakowan k{txtNazwisko->text(), txtImie->text(),        txtNip->text(),   txtSkrotK->text(),
                             txtKod->text(),      txtPoczta->text(),      txtMiejscowosc->text(), txtUlica->text(),
                             txtNrDomu->text()};
    // The handover runs first, even without a callback; the window opens only if the handover
    // answers true and there is a callback.
    if (PrzekazDoOpakowan(stan_, k, uslugi_.dialogs) && otworzOpakowania_) otworzOpakowania_();
}

bool frmKorektaRachunku::pytanieZamkniecia() { return ZamknijEdytorFaktury(e_, stan_, uslugi_.dialogs); }

// ---- the printouts

void frmKorektaRachunku::polaczWydruki() {
    for (QPushButton* b : {CmdDrukFs, cmdFakturaMarza, cmdUproszczonyRachunek, cmdWord}) b->setEnabled(true);
}

OpcjeDrukuFaktury frmKorektaRachunku::opcjeDruku() const {
    return {.cmbIloscKopii = cmbIloscKopii->currentText(), .chkDuplikat = chkDuplikat->isChecked(),
            .Option7 = Option7->isChecked()};
}

void frmKorektaRachunku::pokazAkcyze(const std::optional<QString>& numer) {
    // Without a number the label and any number shown earlier stay as they are.
    if (!numer) return;
    lbNrAkcyzy->setText(*numer);
    Label36->show();
}

void frmKorektaRachunku::CmdDrukFs_Click() {
    zbierz();
    const WynikDrukuFaktury w = DrukujFaktureVat(stan_, e_, opcjeDruku(), uslugi_);
    pokaz();
    // The excise number is written after pokaz(), so the refresh cannot overwrite it.
    pokazAkcyze(w.numerAkcyzy);
}

void frmKorektaRachunku::cmdFakturaMarza_Click() {
    zbierz();
    // No result is taken from the simple printouts, so the window is not refreshed. The margin and
    // the simplified invoice differ in the last argument alone.
    DrukujFaktureProsta(stan_, e_, opcjeDruku(), uslugi_, FakturaProsta::Marza);
}

void frmKorektaRachunku::cmdUproszczonyRachunek_Click() {
    zbierz();
    DrukujFaktureProsta(stan_, e_, opcjeDruku(), uslugi_, FakturaProsta::Uproszczona);
}

void frmKorektaRachunku::cmdWord_Click() {
    // The documents stay open in the desktop's program after the window closes: the folder lasts the run.
    static QTemporaryDir folder;
    zbierz();
    // The static folder is made at the first export and shared by later ones, also from other
    // editor windows. QTemporaryDir removes it when the program ends normally.
    const WynikEksportuWord w = WykonajFaktureWord(stan_, e_, opcjeDruku(), uslugi_, folder.path());
    pokaz();
    pokazAkcyze(w.numerAkcyzy);
}

void frmKorektaRachunku::ustawTaxFree(std::function<void(const QString& plikFaktury)> otworz) {
    otworzTaxFree_ = std::move(otworz);
    cmdTAXFREE->setEnabled(static_cast<bool>(otworzTaxFree_));
    cmdTAXFREE->setToolTip(QString());
}

void frmKorektaRachunku::cmdTAXFREE_Click() {
    // Needs both the callback and an invoice that already has a file; otherwise the click does
    // nothing.
    if (otworzTaxFree_ && !e_.plikFaktury.pusta()) otworzTaxFree_(e_.plikFaktury.pelna());
}
