/*
 * Runs the window in which one purchase invoice is entered. It builds the boxes, fills them from
 * the supplier and settings held in the shared AppState, and turns clicks and keys into calls to
 * the purchase functions, which do the pricing, line and saving work. Price and line actions
 * mostly follow one path: pola() copies the boxes into a PolaPozycjiZakupu, a function works on
 * that copy, pokazPola() writes it back and fokus() places the cursor. The invoice lines live in
 * linie_, whose rows the grid model reads, so a change to them has to be followed by pokazLinie()
 * before the grid and the totals agree with them. Saving gathers the header boxes, the lines and
 * the shown gross total into one structure and closes the window only when the save reports
 * success.
 */
#include "ui/purchases/frm_faktura_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/nip.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/wydruki_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/records/towar.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/kontrolki_zakupu.h"
#include "ui/purchases/model_wierszy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
using OknoFaktury::Pole;
}  // namespace

// The order of the three calls matters. The widget pointers have no initial value, so zbuduj()
// must set them before polacz() connects them, and Form_Load() writes into boxes that are already
// connected, so a signal its writes raise would run a handler.
frmFakturaZakupu::frmFakturaZakupu(AppState& stan, Uslugi& uslugi, OknaFakturyZakupu okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmFakturaZakupu"));
    zbuduj();
    polacz();
    Form_Load();
}

// Stacks the parts from top to bottom in one vertical layout: supplier, document, goods kind, line
// editor, grid, totals, buttons. The shared builders set up the inherited boxes, so tooltips,
// widths and placing come after the builder call for that part.
void frmFakturaZakupu::zbuduj() {
    auto* dostawca = new QGridLayout;
    zbudujDostawce(this, dostawca,
                   {{&txtImieK, "txtImieK"}, {&txtKodNadaniaNIP, "txtKodNadaniaNIP"}, {&txtSkrotK, "txtSkrótK"},
                    {&txtWaluta, "txtWaluta"}, QStringLiteral("Miejsc"), QStringLiteral("NrLok"), QStringLiteral("NrKonta Kontr"),
                    QStringLiteral("Valuta"), false});
    txtKodNadaniaNIP->setAccessibleName(QStringLiteral("Kod nadania NIP"));
    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(dostawca);

    auto* dokument = new QGridLayout;
    zbudujDokument(this, Label41, "Label41", SposobyPlatnosciZakupu(), QStringLiteral("Gotowka"), false);
    cmbTyp->setToolTip(QStringLiteral("FaktVat= FZS , MPP = mechanizm płatności podzielonej,RR=Rolnicza , IMP =Import,WEW= dok "
                                      "wewnnetrzny, MK = metoda kasowa"));
    Label41->setText(QStringLiteral("Faktura  zakupu VAT krajowa"));
    // Keeps room for five digits and 4 pixels more, so the neighbouring columns do not shift when
    // the day count goes from, say, 7 to 14.
    LBIloscDNI->setMinimumWidth(LBIloscDNI->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 4);
    // Each entry gives the row, the column of the caption and the box, which takes the next
    // column. The type is at columns 0 and 1 and the next pair starts at 4, which leaves columns 2
    // and 3 of row 0 for Label41, added below with a span of two.
    OknoFaktury::UlozPary(dokument, {{0, 0, QStringLiteral("Typ dokumentu"), cmbTyp}, {0, 4, QStringLiteral("NrKol"), txtNumerKolejnyFakturyZakupu},
                                     {0, 6, QStringLiteral("Numer faktury"), txtNumerFakturyZakupu}, {1, 0, QStringLiteral("Data zakupu"), txtDataZakupu},
                                     {1, 2, QStringLiteral("Data wpływu faktury"), txtDataWplywu},
                                     {1, 4, QStringLiteral("Termin    płatności"), txtTerminPlatnosci},
                                     {1, 6, QStringLiteral("Sposób    płatności"), CmbSposobPlatnosci}, {1, 8, QStringLiteral("Ilość dni"), LBIloscDNI}});
    dokument->addWidget(Label41, 0, 2, 1, 2);
    glowny->addLayout(dokument);
    zbudujKalendarze(this);

    // Qt makes radio buttons exclude one another within one parent, so this pair has a frame of
    // its own and its choice stays independent of Option5 and Option6. The save reads only
    // Option4.
    auto* framWybor = OknoFaktury::RamkaOpcji(this, "framWybor", QStringLiteral("Wybór magazynu - Towary i Pozostałe"),
                                              {&Option3, "Option3", QStringLiteral("Towary")},
                                              {&Option4, "Option4", QStringLiteral("Pozostałe sprzedaże")});
    glowny->addWidget(framWybor);

    QGridLayout* e = zbudujEdycje(this,
                                  {{&txtVATZak, "txtVATZak"}, {&txtKodGrupyTowaru, "txtKodGrupyTowaru"},
                                   {"Towar", "KosztyUboczne", "KosztyRreprezentacji", "PozostaleWydatki", "Opakowania"},
                                   QStringLiteral("Przelicz Pozycje wg "), QStringLiteral("Ceny Netto Zakup"),
                                   QStringLiteral("Ceny Brutto Zakup"), false});
    // The builder returns just the grid layout; the frame it is installed on is fetched back here,
    // to be the parent of the extra labels and to go into the main layout.
    QWidget* Frame1 = e->parentWidget();
    txtKodTowaru->setToolTip(QStringLiteral("Kod lub Pozycja w fakturze"));
    txtIloscZakupu->setToolTip(QStringLiteral("Brak ilości zakupionego towaru  jest błędem"));
    txtCenaNettoZakupu->setToolTip(QStringLiteral("Obowiązkowa cena zakupu netto lub kosztów własnych"));
    txtMarza->setToolTip(QStringLiteral("marża np 15 wyliczy cene netto i brutto sprzedaży z marża 15%"));
    CmdWprowadzNettoSprzedazy->setToolTip(QStringLiteral("Wyliczenie marży i ceny brutto"));
    cmdWprowadzBruttoSprzedazy->setToolTip(QStringLiteral("Wyliczenie Marży i ceny netto"));
    Label7 = Kontrolka<QLabel>(Frame1, "Label7", QStringLiteral("Vat zakupu np (np23)"));
    OknoFaktury::UlozPary(e, {{0, 0, QStringLiteral("Nazwa towaru/usługi"), txtNazwaTowaru, 3}, {0, 4, QStringLiteral("Kod Towaru"), txtKodTowaru},
                              {0, 6, QStringLiteral("Ilość "), txtIloscZakupu}, {1, 0, QStringLiteral("Cena netto zakupu"), txtCenaNettoZakupu},
                              {1, 4, QStringLiteral("Cena brutto zakupu"), txtCenaBruttoZakupu}, {1, 6, QStringLiteral("VATSprzedazy"), txtVat},
                              {2, 0, QStringLiteral("Marża np  (15)"), txtMarza}, {2, 2, QStringLiteral("Cena sprzedaży brutto"), txtCenaBruttoSprzedazy},
                              {2, 4, QStringLiteral("Cena sprzedaży netto"), txtCenaNettoSprzedazy},
                              {3, 0, QStringLiteral("Jednostka miary"), cmbJednostkaMiary}, {3, 2, QStringLiteral("Grupa towarowa"), cmbGrupaTowarowa},
                              {3, 5, QStringLiteral("PKWiU/CN"), txtPkwiu}, {4, 0, QStringLiteral("Zapas min."), txtZapas},
                              {4, 2, QStringLiteral("Uwagi"), txtUwagi, 2}, {4, 5, QStringLiteral("Kwalifikacja kosztów"), cmbKwKosztow}});
    // These widgets fill the cells the pairs above leave free. In row 1, for example, the net
    // price takes columns 0 and 1 and the gross price starts at 4, so the purchase rate and its
    // label go into 2 and 3. A pair moved above must not land on them.
    e->addWidget(Label7, 1, 2);
    e->addWidget(txtVATZak, 1, 3);
    e->addWidget(CmdWprowadzNettoSprzedazy, 2, 6);
    e->addWidget(cmdWprowadzBruttoSprzedazy, 2, 7);
    e->addWidget(txtKodGrupyTowaru, 3, 4);
    e->addWidget(Napis(Frame1, QStringLiteral("Słownik z bazy wybierz pozycje i nacisnij Enter"), cmbNazwaTowaru), 5, 0, 1, 2);
    e->addWidget(Napis(Frame1, QStringLiteral("Nazwa towaru = Enter                      |Nr Katalogowy  |CenaNTZa|Vt| Ilość |CenaBSp.|J.Mi|Grupa")),
                 5, 2, 1, 6);
    e->addWidget(cmbNazwaTowaru, 6, 0, 1, 8);
    e->addWidget(frmPrzelicz, 7, 0, 1, 4);
    glowny->addWidget(Frame1);

    // The model is tied to the row list inside linie_, so that list must outlive the grid;
    // strazWierszy_, the last member of the class, is there for that order of destruction.
    MSFlexGrid8 = OknoZakupu::SiatkaPozycji(this, linie_.wiersze, false, model_);
    // The stretch of 1 gives the grid the spare height when the window grows.
    glowny->addWidget(MSFlexGrid8, 1);

    glowny->addLayout(OknoZakupu::Sumy(this, LbNettoRazem, LbVatRazem, lbBruttoRazem));

    auto* przyciski = new QHBoxLayout;
    CmdDodajPozycje = Kontrolka<QPushButton>(this, "CmdDodajPozycje", QStringLiteral("&Dodaj pozycje"));
    CmdDodajPozycje->setToolTip(QStringLiteral("Dodaje pozycje do faktury"));
    cmdEdytujPozycje = Kontrolka<QPushButton>(this, "cmdEdytujPozycje", QStringLiteral("&Edytuj pozycje"));
    cmdZapiszPozycje = Kontrolka<QPushButton>(this, "cmdZapiszPozycje", QStringLiteral("Zapisz &Pozycje"));
    CmdUsunPozycje = Kontrolka<QPushButton>(this, "CmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    CmdZero = Kontrolka<QPushButton>(this, "CmdZero", QStringLiteral("0"));
    CmdZero->setToolTip(QStringLiteral("Wyczysczenie pól Edycji pozycji"));
    CmdZapiszfakture = Kontrolka<QPushButton>(this, "CmdZapiszfakture", QStringLiteral("&Zapisz fakturę"));
    CmdFakturaRR = Kontrolka<QPushButton>(this, "CmdFakturaRR", QStringLiteral("Drukuj fakturę &RR"));
    CmdFakturaRR->setToolTip(QStringLiteral("Drukuje fakture za rolnika ryczltowego"));
    // Hidden until Form_Load() knows the supplier's kind and decides whether this printout
    // applies.
    CmdFakturaRR->hide();
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdDodajPozycje, cmdEdytujPozycje, cmdZapiszPozycje, CmdUsunPozycje, CmdZero, CmdZapiszfakture,
                           CmdFakturaRR, cmdKoniec})
        przyciski->addWidget(b);
    glowny->addLayout(przyciski);
}

// Connects the window's own controls and the shared ones. It runs once, from the constructor; a
// second run would double the connections and each click would act twice.
void frmFakturaZakupu::polacz() {
    PolaczPrzyciski<frmFakturaZakupu>(
        this, {{CmdDodajPozycje, &frmFakturaZakupu::CmdDodajPozycje_Click}, {cmdEdytujPozycje, &frmFakturaZakupu::cmdEdytujPozycje_Click},
               {cmdZapiszPozycje, &frmFakturaZakupu::cmdZapiszPozycje_Click}, {CmdUsunPozycje, &frmFakturaZakupu::CmdUsunPozycje_Click},
               {CmdZero, &frmFakturaZakupu::CmdZero_Click}, {CmdZapiszfakture, &frmFakturaZakupu::CmdZapiszfakture_Click},
               {CmdFakturaRR, &frmFakturaZakupu::CmdFakturaRR_Click},
               {cmdPoprawDaneKontrahenta, &frmFakturaZakupu::cmdPoprawDaneKontrahenta_Click},
               {cmdSprNIP, &frmFakturaZakupu::cmdSprNIP_Click}, {cmdKoniec, &frmFakturaZakupu::cmdKoniec_Click}});
    polaczEdycje(this);
    // This signal comes for a choice from the list and also for each change of the edited text, so
    // the due date is worked out again while the user is still typing.
    connect(CmbSposobPlatnosci, &QComboBox::currentTextChanged, this, &frmFakturaZakupu::CmbSposobPlatnosci_Zmiana);
    // Typing into the payment form moves on to the due date, as Enter does; a choice from the list keeps the focus.
    connect(CmbSposobPlatnosci->lineEdit(), &QLineEdit::textEdited, this, [this] { txtTerminPlatnosci->setFocus(); });
    // The activated signal comes only from the user's choice, so filling the list and setting its
    // prompt in Form_Load() does not touch the group code.
    connect(cmbGrupaTowarowa, &QComboBox::activated, this, &frmFakturaZakupu::cmbGrupaTowarowa_Click);
    // Model rows count from 0 and the line functions from 1, so a click on the second line, model
    // row 1, is passed on as 2.
    connect(MSFlexGrid8, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid8_Click(i.row() + 1); });
    polaczKalendarze(txtNazwaTowaru);
    // The purchase date picked is the date of receipt too.
    connect(MonthView1, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { txtDataWplywu->setText(KalendarzPola::Tekst(d)); });
    // Only the boxes in this list send their keys to klawisz(), so a branch added there for
    // another box needs that box added here too. The casts give the list one element type, and the
    // captured w tells the handler which box the key came from.
    for (QWidget* w : {static_cast<QWidget*>(CmbSposobPlatnosci), static_cast<QWidget*>(txtNumerFakturyZakupu), static_cast<QWidget*>(cmbNazwaTowaru), static_cast<QWidget*>(cmbGrupaTowarowa),
                       static_cast<QWidget*>(txtNazwaTowaru), static_cast<QWidget*>(txtIloscZakupu), static_cast<QWidget*>(txtCenaNettoZakupu),
                       static_cast<QWidget*>(txtVATZak), static_cast<QWidget*>(txtVat), static_cast<QWidget*>(txtMarza),
                       static_cast<QWidget*>(txtCenaBruttoSprzedazy), static_cast<QWidget*>(txtCenaNettoSprzedazy)})
        NaKlawisz(w, [this, w](QKeyEvent* k) { return klawisz(w, k); });
}

// Fills the window from the supplier handed over in stan_.kontrahent and from the settings. The
// plain fields come first, as they need no files; the reads that can fail follow in the try block,
// so a failure still leaves a filled header.
void frmFakturaZakupu::Form_Load() {
    // Marks a purchase invoice as the open document, which keeps other stock-changing editors from
    // opening meanwhile.
    UstawOtwartyDokument(StanDokumentu::sdFakturaZakupu);
    const PrzekazanieKontrahenta& k = stan_.kontrahent;
    const auto& stawki = stan_.parametry.StawkiVat;
    setWindowTitle(QStringLiteral("Faktura zakupu od - ") + k.NazwaKontrahenta + u' ' + k.NazwaKontrahentaCd +
                   QStringLiteral(" NIP-") + k.NipKontrahenta + k.RodzajKontrahenta);
    txtVATZak->setText(stawki[VatA]);
    txtDataZakupu->setText(stan_.data.DataListy);
    txtNazwaKontrahenta->setText(k.NazwaKontrahenta);
    txtImieK->setText(k.NazwaKontrahentaCd);
    // The code and the post office share one string: the first character is skipped, the next
    // seven hold the code and the office starts at index 8. From " 00-950 Warszawa" this line
    // takes "00-950 " and trims it to "00-950", and the next takes "Warszawa". With a shorter
    // string mid() gives an empty text and no error.
    txtkod->setText(k.KodPocztaKontrahenta.mid(1, 7).trimmed());
    txtPoczta->setText(k.KodPocztaKontrahenta.mid(8));
    txtSkrotK->setText(k.SkrotKontrahenta);
    txtUlica->setText(k.UlicaKontrahenta);
    txtNrDomu->setText(k.NumerDomuKontrahenta);
    txtNrLokalu->setText(k.NumerLokaluKontrahenta);
    txtNip->setText(k.NipKontrahenta);
    txtNrKOntaKontrahenta->setText(k.KontoKontrahenta);
    txtMiejscowosc->setText(k.MiejscowoscKontrahenta);
    txtDataWplywu->setText(stan_.data.DataListy);
    (stan_.tryby.VatOdBrutto ? Option6 : Option5)->setChecked(true);
    // The supplier's kind decides the document type, the title and whether the RR printout is
    // offered, so the title set while building is replaced here.
    const RodzajDokumentuZakupu r = RodzajDokumentu(k.RodzajKontrahenta);
    cmbTyp->setEditText(r.typ);
    Label41->setText(r.tytul);
    CmdFakturaRR->setVisible(r.drukRR);
    txtKodNadaniaNIP->setText(k.KodKrajuNip);
    Option3->setChecked(true);
    Label7->setText(QStringLiteral("Vat zakupu np (") + stawki[VatA] + u')');
    cmdEdytujPozycje->hide();
    cmdZapiszPozycje->hide();
    // Nothing in this method changes the payment form, so its change handler does not run, and the
    // due date of a cash purchase has to be set here to the purchase date.
    if (CmbSposobPlatnosci->currentText() == u"Gotowka") txtTerminPlatnosci->setText(txtDataZakupu->text());
    for (QCalendarWidget* m : {MonthView1, MonthView2, MonthView3}) m->hide();
    // Holds the step number passed to the error message: 13 for the proposed number, 14 for the
    // groups, 15 for the goods dictionary. A failure skips the later steps, so an error while
    // reading the groups reports 14, keeps the proposed number and leaves the dictionary unloaded.
    int krok = 13;
    try {
        // Kept apart from the box, which the user may overwrite, because the save is given both
        // the proposed number and the one in the box.
        numerProponowany_ = ProponowanyNumerZakupu(stan_, txtDataZakupu->text());
        txtNumerKolejnyFakturyZakupu->setText(numerProponowany_);
        krok = 14;
        grupy_ = CzytajTabeleGrup(stan_);
        QStringList nazwy;
        for (const GrupaZakupu& g : grupy_) nazwy << g.nazwa;
        cmbGrupaTowarowa->addItems(nazwy);
        // Set after the items are added, because filling an empty combo box makes its first item
        // current and would replace the prompt.
        cmbGrupaTowarowa->setEditText(QStringLiteral("Wybierz"));
        // The last group read becomes the shared current group. The check is needed because back()
        // on an empty table is undefined.
        if (!grupy_.empty()) stan_.siatka.NazwaGrupyTowarowej = grupy_.back().nazwa;
        krok = 15;
        slownikTowarow->ustaw(SlownikTowarowZakupu(CzytajPlik(SciezkaPlikuTowarowego(stan_, PlikTowarowy::Towary))));
        cmbNazwaTowaru->setEditText(QStringLiteral("Towary"));
    } catch (const Blad& b) {
        // Only Blad is caught. The window still opens after the message, with whatever was filled
        // before the failing step.
        PokazBlad(uslugi_.dialogs, b, krok,
                  WzorBledu{.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                            .dopisek = WzorBledu::Dopisek::OpisNumeru});
    }
    tryb_ = TrybCeny::tcMarza;
}

// Joins the shared line boxes with this window's own purchase rate box, so that reading, showing
// and focusing all work on the same set.
OknoZakupu::PolaLinii frmFakturaZakupu::linia() const { return polaLinii(txtVATZak); }

// Returns a copy of the box texts. Work done on it stays off the screen until pokazPola() is
// called.
PolaPozycjiZakupu frmFakturaZakupu::pola() const { return linia().czytaj(); }

void frmFakturaZakupu::pokazPola(const PolaPozycjiZakupu& p) { linia().pokaz(p); }

// The date and number come from the boxes, but the supplier's short name comes from the shared
// state and not from txtSkrotK, so typing in that box does not change what a line is stored with.
NaglowekPozycji frmFakturaZakupu::naglowek() const {
    return {txtDataZakupu->text(), txtNumerFakturyZakupu->text(), stan_.kontrahent.SkrotKontrahenta};
}

// Must follow each change to linie_. The model does not notice changes to the rows by itself, and
// the totals are copied from ready texts in linie_.sumy, not added up here.
void frmFakturaZakupu::pokazLinie() {
    model_->odswiez();
    LbNettoRazem->setText(linie_.sumy.netto);
    LbVatRazem->setText(linie_.sumy.vat);
    lbBruttoRazem->setText(linie_.sumy.brutto);
}

void frmFakturaZakupu::fokus(PolePozycji pole, bool zaznacz) { linia().fokus(pole, zaznacz); }
void frmFakturaZakupu::fokus(const WynikCen& w) { fokus(w.fokus, w.zaznacz); }

// The price mode is tcCzyszczenie while the line is added and the boxes are rewritten, and goes
// back to tcMarza whatever the result. A refused line leaves the typed values in place and only
// moves the cursor to the box named in the result.
void frmFakturaZakupu::CmdDodajPozycje_Click() {
    PolaPozycjiZakupu p = pola();
    tryb_ = TrybCeny::tcCzyszczenie;
    const WynikPozycji w = DodajPozycje(linie_, p, naglowek(), stan_.parametry.StawkiVat, uslugi_.dialogs);
    if (w.wykonano) {
        pokazPola(p);
        pokazLinie();
        MSFlexGrid8->scrollToBottom();
    }
    tryb_ = TrybCeny::tcMarza;
    fokus(w.fokus);
}

// The copies start from the current boxes, so whatever WczytajPozycje leaves alone comes back
// unchanged. The line's date, invoice number and short name go back to the three places naglowek()
// reads, so saving the line afterwards uses the same values unless they are edited.
void frmFakturaZakupu::cmdEdytujPozycje_Click() {
    PolaPozycjiZakupu p = pola();
    NaglowekPozycji n = naglowek();
    WczytajPozycje(linie_, p, n);
    pokazPola(p);
    txtDataZakupu->setText(n.dataZakupu);
    txtNumerFakturyZakupu->setText(n.numerFaktury);
    stan_.kontrahent.SkrotKontrahenta = n.skrotKontrahenta;
}

// On success the two editing buttons disappear until a line is clicked again. On refusal they
// stay, with the typed values, so the user can correct the box that gets the focus and try again.
void frmFakturaZakupu::cmdZapiszPozycje_Click() {
    const WynikPozycji w = ZapiszPozycje(linie_, pola(), naglowek(), stan_.parametry.StawkiVat, uslugi_.dialogs);
    if (w.wykonano) {
        cmdEdytujPozycje->hide();
        cmdZapiszPozycje->hide();
        pokazLinie();
    }
    fokus(w.fokus);
}

// The grid and totals are refreshed only when UsunPozycje reports that a line went; otherwise
// there is nothing new to show.
void frmFakturaZakupu::CmdUsunPozycje_Click() {
    if (UsunPozycje(linie_, uslugi_.dialogs)) pokazLinie();
}

// Resets only the line editor, by showing an emptied set of fields; the invoice lines and the
// document header stay as they are.
void frmFakturaZakupu::CmdZero_Click() {
    PolaPozycjiZakupu p;
    WyczyscPola(p);
    pokazPola(p);
    CmdUsunPozycje->show();
    CmdDodajPozycje->show();
}

// Only records the choice, counted from 1, both for the line functions and in the shared state.
// The line is not loaded into the boxes until cmdEdytujPozycje_Click() runs, so a click does not
// overwrite a line being typed.
void frmFakturaZakupu::MSFlexGrid8_Click(int wiersz) {
    linie_.wybrany = wiersz;
    stan_.klient.WybranyWiersz = wiersz;
    cmdEdytujPozycje->show();
    cmdZapiszPozycje->show();
}

// Passes the texts as they stand to ZapiszFaktureZakupu and acts on its result. When the save is
// refused the window stays open with the entries kept.
void frmFakturaZakupu::CmdZapiszfakture_Click() {
    DaneFakturyZakupu f;
    // The values are matched by position and are all texts, so two swapped entries would still
    // compile and put data in the wrong field. cmdPoprawDaneKontrahenta_Click() lists the same
    // values in the same order; change both together.
    f.kontrahent = {txtNazwaKontrahenta->text(), txtImieK->text(), txtkod->text(), txtPoczta->text(), txtMiejscowosc->text(),
                    txtUlica->text(), txtNrDomu->text(), txtNrLokalu->text(), txtNip->text(), txtKodNadaniaNIP->text(),
                    txtSkrotK->text(), txtNrKOntaKontrahenta->text(), txtWaluta->text()};
    f.typ = cmbTyp->currentText();
    f.numerKolejny = txtNumerKolejnyFakturyZakupu->text();
    f.numerProponowany = numerProponowany_;
    f.numerFaktury = txtNumerFakturyZakupu->text();
    f.dataZakupu = txtDataZakupu->text();
    f.dataWplywu = txtDataWplywu->text();
    f.termin = txtTerminPlatnosci->text();
    f.sposob = CmbSposobPlatnosci->currentText();
    f.kodGrupy = txtKodGrupyTowaru->text();
    f.pozostale = Option4->isChecked();
    f.wiersze = linie_.wiersze;
    // The total is the text pokazLinie() last put in the label, not a fresh sum, so lines changed
    // without that call would be saved with an old total.
    f.bruttoRazem = lbBruttoRazem->text();
    const WynikZapisuZakupu w = ZapiszFaktureZakupu(stan_, f, uslugi_.dialogs);
    // The tax number and date of receipt are written back before the result is checked, so the
    // boxes show the values the save returned even when it was refused.
    txtNip->setText(w.nip);
    txtDataWplywu->setText(w.dataWplywu);
    if (!w.zapisano) return;
    txtNumerKolejnyFakturyZakupu->setText(w.numer);
    // The callback is empty when the opener gives none, as with the default argument, and calling
    // an empty std::function throws.
    if (okna_.zamknijListeKontrahentow) okna_.zamknijListeKontrahentow();
    close();
}

// Prints the lines and the box values as they are now, whether or not the invoice has been saved.
void frmFakturaZakupu::CmdFakturaRR_Click() {
    DrukujFaktureRR(stan_, {linie_.wiersze, txtNumerFakturyZakupu->text(), txtDataZakupu->text(), CmbSposobPlatnosci->currentText(),
                            txtTerminPlatnosci->text()},
                    uslugi_);
}

void frmFakturaZakupu::cmdPoprawDaneKontrahenta_Click() {
    PoprawKontrahenta(stan_,
                      {txtNazwaKontrahenta->text(), txtImieK->text(), txtkod->text(), txtPoczta->text(), txtMiejscowosc->text(),
                       txtUlica->text(), txtNrDomu->text(), txtNrLokalu->text(), txtNip->text(), txtKodNadaniaNIP->text(),
                       txtSkrotK->text(), txtNrKOntaKontrahenta->text(), txtWaluta->text()},
                      uslugi_.dialogs);
}

// Only a text longer than 10 characters goes through NipBezKresek, and the box then shows the
// result. "123-456-78-19" has 13 characters and is converted first, while "1234567819" has exactly
// 10 and goes straight to the check.
void frmFakturaZakupu::cmdSprNIP_Click() {
    QString nip = txtNip->text();
    if (nip.size() > 10) {
        NipBezKresek(nip);
        txtNip->setText(nip);
    }
    SprawdzNip(txtNip->text(), uslugi_.dialogs);
}

void frmFakturaZakupu::cmdKoniec_Click() { close(); }

void frmFakturaZakupu::closeEvent(QCloseEvent* e) { EdytorMagazynowy::closeEvent(e); }

// Runs on each change of the payment form and again on Enter there, which also takes in a purchase
// date changed since. When no term comes back, as can happen with a half-typed name, the due date
// and day count keep their earlier values.
void frmFakturaZakupu::CmbSposobPlatnosci_Zmiana() {
    if (const auto t = TerminPlatnosciZakupu(txtDataZakupu->text(), CmbSposobPlatnosci->currentText())) {
        txtTerminPlatnosci->setText(t->termin);
        LBIloscDNI->setText(t->dni);
    }
}

// Fills the copy from the chosen dictionary entry, then runs the gross price step on that same
// copy, so the boxes are written once with both results. The focus result of the price step is
// ignored, as the cursor goes to the goods name here.
void frmFakturaZakupu::cmbNazwaTowaru_Enter() {
    PolaPozycjiZakupu p = pola();
    WybierzZeSlownika(cmbNazwaTowaru->currentText(), p);
    PrzyciskBrutto(p, tryb_, uslugi_.dialogs, true);
    pokazPola(p);
    txtNazwaTowaru->setFocus();
}

// When the table gives no code for the name, the code already in the box stays.
void frmFakturaZakupu::cmbGrupaTowarowa_Click() {
    if (const auto kod = KodGrupyZTabeli(grupy_, cmbGrupaTowarowa->currentText())) txtKodGrupyTowaru->setText(*kod);
}

// The boxes are written before the focus is set, because setText() on a line edit drops its
// selection and would undo one made by fokus().
void frmFakturaZakupu::CmdWprowadzNettoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    const WynikCen w = PrzyciskNetto(p, tryb_, uslugi_.dialogs);
    pokazPola(p);
    fokus(w);
}

void frmFakturaZakupu::cmdWprowadzBruttoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    const WynikCen w = PrzyciskBrutto(p, tryb_, uslugi_.dialogs);
    pokazPola(p);
    fokus(w);
}

void frmFakturaZakupu::Option5_MouseDown() { przeliczWgCen(false); }
void frmFakturaZakupu::Option6_MouseDown() { przeliczWgCen(true); }

// Marks the option itself, because Qt checks a radio button only when the mouse is released and
// this runs on the press. The prices are recalculated even if the option was already marked, and
// the cursor is left where it was.
void frmFakturaZakupu::przeliczWgCen(bool brutto) {
    (brutto ? Option6 : Option5)->setChecked(true);
    PolaPozycjiZakupu p = pola();
    PrzeliczWgCenZakupu(p, brutto, uslugi_.dialogs);
    pokazPola(p);
}

// Handles a key before the box does. Branches that only move the focus return at once; the price
// branches change the copy p and fall through to the shared end, which shows it. Returning false
// lets the box process the key as usual.
bool frmFakturaZakupu::klawisz(QWidget* o, QKeyEvent* e) {
    const bool enter = KlawiszEnter(e);
    // Keys that type nothing (Tab, arrows) move about without running the boxes' handlers.
    if (!enter && e->text().isEmpty()) return false;
    // Read before the key takes effect: with "2" in a rate box and "3" pressed, p still holds "2"
    // while the handler runs, and the "3" is typed afterwards.
    PolaPozycjiZakupu p = pola();
    WynikCen w;
    // The keys of the rate boxes act on every key, from the text before it; the others on Enter only.
    if (o == txtVATZak) {
        w = KlawiszVatZakupu(p, enter, uslugi_.dialogs);
    } else if (o == txtVat) {
        w = KlawiszVatSprzedazy(p, tryb_, enter, uslugi_.dialogs);
    } else if (!enter) {
        // For the remaining boxes an ordinary key leaves here, before anything is written, so
        // plain typing does not rewrite the boxes.
        return false;
    } else if (o == CmbSposobPlatnosci) {
        CmbSposobPlatnosci_Zmiana();
        txtTerminPlatnosci->setFocus();
        return true;
    } else if (o == txtNumerFakturyZakupu) {
        CmbSposobPlatnosci->setFocus();
        return true;
    } else if (o == cmbNazwaTowaru) {
        cmbNazwaTowaru_Enter();
        return true;
    } else if (o == cmbGrupaTowarowa) {
        CmdDodajPozycje->setFocus();
        return true;
    } else if (const auto dalej = enterDalej(o)) {
        // A box that enterDalej() recognises gets its next focus from there and never reaches the
        // price branches below, so the order of these tests matters.
        w = *dalej;
    } else if (o == txtCenaNettoZakupu) {
        w = EnterCenaNettoZakupu(p, uslugi_.dialogs);
    } else if (o == txtMarza) {
        w = EnterMarza(p, tryb_, stan_.parametry.StawkiVat, uslugi_.dialogs);
    } else if (o == txtCenaBruttoSprzedazy) {
        w = EnterCenaBruttoSprzedazy(p, tryb_, uslugi_.dialogs);
    } else if (o == txtCenaNettoSprzedazy) {
        // Enter in the net sale price is taken but changes nothing and leaves the cursor there;
        // the recalculation from that price runs from CmdWprowadzNettoSprzedazy.
        return true;
    } else {
        return false;
    }
    pokazPola(p);
    fokus(w);
    // Enter is swallowed; another key in a rate box still types into it.
    return enter;
}
