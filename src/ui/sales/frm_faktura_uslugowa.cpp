/*
 * Runs the window in which a service invoice is typed line by line and saved. Input goes from the
 * boxes into a PozycjaUslugi, a rule function works on it, and the result goes back to the boxes
 * or into faktura_, which holds the lines and totals that the grid and the total labels show. The
 * window does no arithmetic itself: after a rule has changed faktura_, the handlers refresh the
 * grid model and the totals. Saving gathers boxes and lines into one DaneFaktury. The widgets must
 * be built before the signals are connected, and the connections must stand before the opening
 * data is loaded.
 */
#include "ui/sales/frm_faktura_uslugowa.h"

#include "core/common/app_state.h"
#include "core/documents/plik_faktury.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/zapis_faktury.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace P = KolumnaPozycji;
using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;
}  // namespace

// The model is built on faktura_.pozycje, so faktura_ has to stay declared before modelPozycji_ in
// the class: members are initialised in the order of declaration, not in the order of this list.
frmFakturaUslugowa::frmFakturaUslugowa(AppState& stan, Uslugi& uslugi, ZamowienieDoFaktury zamowienie,
                                       OknaFakturyUslugowej okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), zamowienie_(std::move(zamowienie)), okna_(std::move(okna)),
      modelPozycji_(new ModelPozycjiFaktury(faktura_.pozycje, NaglowkiPozycjiUslug(), QColor(192, 255, 255), this)) {
    setObjectName(QStringLiteral("frmFakturaUslugowa"));
    setWindowTitle(QStringLiteral("Faktura sprzedaży usług dla"));
    // The three steps depend on this order. polacz() needs the widgets that zbuduj() creates, and
    // Form_Load() relies on the connections, since the sale date it puts in the box reaches
    // faktura_ through textChanged alone.
    zbuduj();
    polacz();
    Form_Load();
}

void frmFakturaUslugowa::zbuduj() {
    // ---- the buyer
    QGridLayout* k = zbudujNabywce(this, 30);
    // blokNabywcy is the parent of this box, so zbudujNabywce() has to run first.
    txtZaliczkaKL = Pole(blokNabywcy, "txtZaliczkaKL", 10);
    Para(k, 3, 4, QStringLiteral("Odbiera"), txtOdbiorca, 3);
    Para(k, 4, 4, QStringLiteral("Zaliczka"), txtZaliczkaKL);
    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(blokNabywcy, 3, Qt::AlignTop);

    // ---- the document: kind, number, dates, payment, currency
    QHBoxLayout* typ = zbudujDokument(this, {RodzajeFakturyUslug(), QStringLiteral("V "), QStringLiteral("Nr.Kol"),
                                             SposobyPlatnosciUslug(), QStringLiteral("Gotówka"), false});
    cmbTyp->setToolTip(QStringLiteral("V-Zwykła VAT, S=MPP,R=Rolnicza, U=BezVAT,VK =korVAT,E=Export "));
    typ->addStretch(1);
    QGridLayout* f = ukladDokumentu();
    LbMagazyn = Kontrolka<QLabel>(frFaktura, "LbMagazyn");
    Label29 = Kontrolka<QLabel>(frFaktura, "Label29");
    f->addWidget(LbMagazyn, 4, 0);
    f->addWidget(Label29, 4, 1, 1, 3);
    frSposobVat = OknoFaktury::RamkaOpcji(frFaktura, "frSposobVat", QStringLiteral("Sposób płatności Vat"),
                                          {&Option4, "Option4", QStringLiteral("Waluta")},
                                          {&Option3, "Option3", QStringLiteral("Vat PLN")}, Qt::Vertical);
    f->addWidget(frWaluta, 5, 0, 1, 3);
    f->addWidget(frSposobVat, 5, 3);
    // Hidden until cmbWalutaKl_Zmiana() decides that the currency calls for it; it is then shown
    // or hidden together with frWaluta.
    frSposobVat->hide();
    gora->addWidget(frFaktura, 2);
    uklad->addLayout(gora);
    zbudujKalendarze(this);

    // ---- the entry boxes of one service line
    auto* wpis = new QGridLayout;
    txtNazwaTowaru = Pole(this, "txtNazwaTowaru", 40);
    txtJednostkaMiary = Pole(this, "txtJednostkaMiary", 5);
    txtPKWIU = Pole(this, "txtPKWIU", 10);
    txtIloscSprzedazy = Pole(this, "txtIloscSprzedazy", 8);
    txtCenaNettoSprzedazy = Pole(this, "txtCenaNettoSprzedazy", 10);
    txtVAT = Pole(this, "txtVAT", 4);
    txtCenaBruttoSprzedazy = Pole(this, "txtCenaBruttoSprzedazy", 10);
    txtWartoscBruttoSprzedazy = Pole(this, "txtWartoscBruttoSprzedazy", 10);
    const std::pair<const char*, QLineEdit*> pola[] = {
        {"Opis usługi", txtNazwaTowaru}, {"JednM", txtJednostkaMiary}, {"PKWIU", txtPKWIU},
        {"Ilość", txtIloscSprzedazy}, {"CenaNetto", txtCenaNettoSprzedazy}, {"VAT", txtVAT},
        {"Cena brutto", txtCenaBruttoSprzedazy}, {"Wartość brutto", txtWartoscBruttoSprzedazy}};
    // Captions go to row 0 and boxes to row 1. The counter moves on only in the second addWidget,
    // so a caption and its box share a column: "Opis usługi" takes column 0, "JednM" column 1, and
    // so on up to "Wartość brutto" in column 7.
    int kolumna = 0;
    for (const auto& [napis, pole] : pola) {
        wpis->addWidget(Napis(this, QString::fromUtf8(napis), pole), 0, kolumna);
        wpis->addWidget(pole, 1, kolumna++);
    }
    // The description column alone stretches, so a wider window gives its spare room to the
    // longest text.
    wpis->setColumnStretch(0, 1);
    uklad->addLayout(wpis);
    auto* przyciskiLinii = new QHBoxLayout;
    cmdDodajPozycje = Kontrolka<QPushButton>(this, "cmdDodajPozycje", QStringLiteral("Dodaj &Pozycje faktury"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję z faktury"));
    przyciskiLinii->addWidget(cmdDodajPozycje);
    przyciskiLinii->addWidget(cmdUsunPozycje);
    przyciskiLinii->addStretch(1);
    uklad->addLayout(przyciskiLinii);

    // ---- the lines and the totals
    MSFlexGrid18 = OknoFaktury::SiatkaLinii(this, modelPozycji_, QStringLiteral("Zawartość faktury"),
                                            &SzerokoscKolumnyPozycjiUslug, 8);
    uklad->addWidget(Napis(this, QStringLiteral("Zawartość faktury"), MSFlexGrid18));
    uklad->addWidget(MSFlexGrid18, 1);
    auto* dol = new QHBoxLayout;
    auto* sumy = new QGridLayout;
    OknoFaktury::SumyFaktury(this, sumy, 0, lbNetto, lbVAT, LbWartoscBrSprz);
    dol->addLayout(sumy);
    dol->addStretch(1);
    CmdZapiszFakture = Kontrolka<QPushButton>(this, "CmdZapiszFakture", QStringLiteral("&Zapisz Fakture"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    dol->addWidget(CmdZapiszFakture);
    dol->addWidget(CmdKoniec);
    uklad->addLayout(dol);
}

void frmFakturaUslugowa::polacz() {
    polaczDokument(this, nullptr, [this] { MonthView2_DateClick(); }, [this](bool zListy) { cmbWalutaKl_Zmiana(zListy); });
    // The line rules get faktura_ and not the date box, so the sale date is copied there on each
    // change of the text, including the one made by Form_Load().
    connect(txtDataSprzedazy, &QLineEdit::textChanged, this, [this](const QString& t) { faktura_.txtDataSprzedazy = t; });
    // clicked is sent for the user's own click and not for setChecked(), so the option set at
    // opening or after a save does not overwrite the document kind with "V".
    connect(Option1, &QRadioButton::clicked, this, [this] {
        if (Option1->isChecked()) cmbTyp->setEditText(QStringLiteral("V"));
    });
    // Runs on every change of the text, so also on half-typed rates. The whole line is read, the
    // rule reworks it, and pokazPozycje() writes back the dependent boxes but not txtVAT itself,
    // so what is being typed here is left alone.
    connect(txtVAT, &QLineEdit::textChanged, this, [this] {
        PozycjaUslugi p = pozycja();
        ZmienVatUslugi(p);
        pokazPozycje(p);
    });
    // Unlike the VAT box, the quantity box is among those pokazPozycje() writes back. The signal
    // blocker there keeps this handler from calling itself.
    connect(txtIloscSprzedazy, &QLineEdit::textChanged, this, [this] {
        PozycjaUslugi p = pozycja();
        ZmienIloscUslugi(p);
        pokazPozycje(p);
    });
    connect(MSFlexGrid18, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    connect(cmdDodajPozycje, &QPushButton::clicked, this, &frmFakturaUslugowa::cmdDodajPozycje_Click);
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmFakturaUslugowa::cmdUsunPozycje_Click);
    connect(CmdZapiszFakture, &QPushButton::clicked, this, &frmFakturaUslugowa::CmdZapiszFakture_Click);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmFakturaUslugowa::CmdKoniec_Click);
    NaKlawisz(CmbSposobPlatnosci, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        txtTerminPlatnosci->setFocus();
        return true;
    });
}

// Marks the sales invoice as the open document, then fills the window from what
// OtworzFaktureUslugowa() returns. The customer is optional: without one the buyer boxes, the
// advance and the currency are not filled, and pozycjaKlienta_ stays 0.
void frmFakturaUslugowa::Form_Load() {
    if (okna_.zamknijKlientow) okna_.zamknijKlientow();
    UstawOtwartyDokument(StanDokumentu::sdFakturaSprzedazy);
    const OtwarcieFakturyUslugowej o = OtworzFaktureUslugowa(stan_, zamowienie_, uslugi_.dialogs);
    txtDataSprzedazy->setText(o.dataSprzedazy);
    txtDataF->setText(o.dataWystawienia);
    // A date that cannot be read gives no value, and both calendars then keep the day they already
    // show.
    if (const auto d = DataZPola(o.dataSprzedazy))
        for (QCalendarWidget* c : {MonthView1, MonthView2}) c->setSelectedDate(*d);
    setWindowTitle(o.tytul);
    txtTerminPlatnosci->setText(o.termin);
    // The proposed number is kept apart from the box, whose text may change later, so that dane()
    // can still pass on the original proposal.
    numerProponowany_ = o.numer;
    txtNumerKolejnyFakturySprzedazy->setText(o.numer);
    LbMagazyn->setText(o.magazyn);
    if (o.klient) {
        const Klient& k = *o.klient;
        const std::pair<QLineEdit*, const Item*> pola[] = {
            {txtNazwisko, &k.NazwiskoKl}, {txtImie, &k.ImieKl},       {txtNip, &k.NipKl},         {txtNIPSEU, &k.NipSEU},
            {txtPeselKl, &k.PeselKl},     {txtSkrotK, &k.SkrotKl},    {txtKodK, &k.KodKl},        {txtPoczta, &k.PocztaKl},
            {txtMiejscowosc, &k.MiejscowoscKl}, {txtUlica, &k.UlicaKl}, {txtNrDomu, &k.NrDomuKl}, {txtNrLokalu, &k.NrLokaluKl},
            {txtTelefon, &k.TelefonKl},   {txtOdbiorca, &k.OdbiorcaKl}};
        for (const auto& [pole, item] : pola) pole->setText(item->tekst());
        pozycjaKlienta_ = o.pozycjaKlienta;
        txtNazwaTowaru->setText(o.nazwaUslugi);
        txtZaliczkaKL->setText(o.zaliczka);
        cmbWalutaKl->setEditText(o.waluta);
        // Called directly with false so that the frames follow the loaded currency both ways,
        // shown or hidden; with true a negative answer would leave them as they were.
        cmbWalutaKl_Zmiana(false);
        txtRabaTS->setText(QStringLiteral("0"));
        TxtNrSamochodu->setText(o.nrSamochodu);
        cmbTyp->setEditText(o.typ);
        // Three cases: true checks Option1, false checks Option2, and no value leaves both as they
        // are. The blockers cover both buttons because checking one can uncheck the other, which
        // would signal too.
        if (o.opcjaVat) {
            const QSignalBlocker b1(Option1), b2(Option2);
            (*o.opcjaVat ? Option1 : Option2)->setChecked(true);
        }
    }
    txtJednostkaMiary->setText(QStringLiteral("szt"));
    Label29->setText(o.metodaVat);
    pokazSumy();
}

// Takes the texts exactly as typed, without parsing or trimming; making numbers of them is left to
// the rule functions that receive the line.
PozycjaUslugi frmFakturaUslugowa::pozycja() const {
    PozycjaUslugi p;
    p.nazwa = txtNazwaTowaru->text();
    p.jednostka = txtJednostkaMiary->text();
    p.pkwiu = txtPKWIU->text();
    p.ilosc = txtIloscSprzedazy->text();
    p.cenaNetto = txtCenaNettoSprzedazy->text();
    p.vat = txtVAT->text();
    p.cenaBrutto = txtCenaBruttoSprzedazy->text();
    p.wartoscBrutto = txtWartoscBruttoSprzedazy->text();
    return p;
}

// Writes back five of the eight boxes. Unit, PKWIU and VAT are left out, so a rule that changed
// those fields would not be seen on screen.
void frmFakturaUslugowa::pokazPozycje(const PozycjaUslugi& p) {
    // The boxes take what the rule worked out; their own change handling has run in it.
    const std::pair<QLineEdit*, const QString*> pola[] = {
        {txtNazwaTowaru, &p.nazwa},       {txtIloscSprzedazy, &p.ilosc},           {txtCenaNettoSprzedazy, &p.cenaNetto},
        {txtCenaBruttoSprzedazy, &p.cenaBrutto}, {txtWartoscBruttoSprzedazy, &p.wartoscBrutto}};
    for (const auto& [pole, tekst] : pola) {
        const QSignalBlocker b(pole);
        // setText() moves the cursor to the end of the box, so equal text is not written again.
        // Someone correcting a digit in the middle of the quantity keeps their place as long as
        // the rule returns the same text.
        if (pole->text() != *tekst) pole->setText(*tekst);
    }
}

// The labels do not follow faktura_ by themselves, so whatever changes the lines has to call this
// afterwards.
void frmFakturaUslugowa::pokazSumy() {
    lbNetto->setText(faktura_.lbNetto);
    lbVAT->setText(faktura_.lbVAT);
    LbWartoscBrSprz->setText(faktura_.LbWartoscBrSprz);
}

void frmFakturaUslugowa::MSFlexGrid18_Click(int wiersz, int kolumna) {
    const bool linia = wiersz >= 0 && wiersz < modelPozycji_->rowCount();
    if (linia) wybranaPozycja_ = wiersz + 1;
    // The same corrections as the goods invoice's lines; a service line moves no goods list.
    KliknijPozycje(stan_, faktura_, linia ? wiersz + 1 : 0, linia ? kolumna : 0, uslugi_.dialogs);
    modelPozycji_->odswiez();
    pokazSumy();
}

// The line goes in as a local copy of the boxes. When the rule refuses it, boxes, grid and totals
// are not redrawn, so the typed text stays for correction; either way the focus returns to the
// description for the next entry.
void frmFakturaUslugowa::cmdDodajPozycje_Click() {
    PozycjaUslugi p = pozycja();
    const bool dodano = DodajPozycjeUslugi(stan_, faktura_, p, txtNumerKolejnyFakturySprzedazy->text(), txtSkrotK->text(),
                                           uslugi_.dialogs);
    if (dodano) {
        pokazPozycje(p);
        modelPozycji_->odswiez();
        pokazSumy();
    }
    txtNazwaTowaru->setFocus();
    // Without this check an empty grid would ask for row -1. With four lines the last one has
    // index 3, and the grid scrolls to it.
    if (modelPozycji_->rowCount() > 0)
        MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, 0), QAbstractItemView::PositionAtTop);
}

// Hands over the line number remembered from the last click, counted from 1. Before any click it
// is 0, and the rule receives that too.
void frmFakturaUslugowa::cmdUsunPozycje_Click() {
    UsunPozycjeUslugi(faktura_, wybranaPozycja_, uslugi_.dialogs);
    modelPozycji_->odswiez();
    pokazSumy();
}

// Builds the complete input of the save from the present state. The lines come from faktura_ and
// not from the grid, and the customer's record number is filled in only when a record was found,
// that is when pozycjaKlienta_ is above 0.
DaneFaktury frmFakturaUslugowa::dane() const {
    DaneFaktury f;
    f.numerProponowany = numerProponowany_;
    if (pozycjaKlienta_ > 0) f.numerRekorduKlienta = QString::number(pozycjaKlienta_);
    daneNabywcy(f);
    daneDokumentu(f);
    f.vatPln = Option3->isChecked();
    f.zadatek = txtZaliczkaKL->text();
    f.pozycje = faktura_.pozycje;
    return f;
}

void frmFakturaUslugowa::CmdZapiszFakture_Click() {
    // Set before the save because ZapiszFakture() receives stan_ and no warehouse argument of its
    // own.
    stan_.dokument.MagazynDokumentu = stan_.wlasna.SymbolMagazynu;
    const WynikZapisuFaktury w = ZapiszFakture(stan_, dane(), RodzajZapisu::Uslugowa, uslugi_.dialogs);
    // The rate, its date and the VAT option are taken from the result even when nothing was saved;
    // only the step after a successful save depends on zapisano.
    txtKursNBP->setText(w.kurs);
    txtDataKURSU->setText(w.dataKursu);
    if (w.opcjaVat) {
        const QSignalBlocker b1(Option1), b2(Option2);
        (*w.opcjaVat ? Option1 : Option2)->setChecked(true);
    }
    if (w.zapisano) OknoFaktury::PoZapisie(this, txtNumerKolejnyFakturySprzedazy, w.numer, CmdZapiszFakture, CmdKoniec, okna_);
}

// Resets the shared line counter and the open-document mark before closing, as both live in state
// that outlasts this window.
void frmFakturaUslugowa::CmdKoniec_Click() {
    stan_.pozycje.LicznikPozycji = 0;
    UstawOtwartyDokument(StanDokumentu::sdBrak);
    if (okna_.zamknijListeKlientow) okna_.zamknijListeKlientow();
    close();
}

// Counts from the sale date, not from the issue date in txtDataF. Both dates are read from the
// boxes, so the due date must already be written there.
void frmFakturaUslugowa::MonthView2_DateClick() {
    lbIloscDni->setText(DniDoTerminuNaEtykiete(txtDataSprzedazy->text(), txtTerminPlatnosci->text(), uslugi_.dialogs));
}

// An empty answer changes nothing. Otherwise a typed or loaded currency (zListy false) sets both
// frames to the answer, while a choice from the list can show them but not hide them.
void frmFakturaUslugowa::cmbWalutaKl_Zmiana(bool zListy) {
    if (const auto widoczna = ZmienWalute(stan_, cmbWalutaKl->currentText(), zListy)) {
        // A currency from the list shows the frames; PLN chosen from the list leaves them as they are.
        if (!zListy || *widoczna) {
            frWaluta->setVisible(*widoczna);
            frSposobVat->setVisible(*widoczna);
        }
    }
}

