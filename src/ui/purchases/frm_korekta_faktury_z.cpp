/*
 * Builds the editor for a stored purchase invoice and carries its data both ways between the boxes
 * and one state object, e_. Form_Load fills e_ and pokazEdytor spreads it over the window. For the
 * line being edited, a handler takes a copy of the boxes with pola, has it recalculated or stored
 * elsewhere, and writes any result back with pokazPola. The grid and the totals are drawn from e_,
 * so a change to the invoice has to be followed by pokazLinie or pokazEdytor. The flag
 * pokazywanie_ keeps a margin set by code from being taken for one typed by the user.
 */
#include "ui/purchases/frm_korekta_faktury_z.h"

#include "core/common/app_state.h"
#include "core/common/daty.h"
#include "core/common/nip.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/wydruki_zakupu.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/kontrolki_zakupu.h"
#include "ui/purchases/model_wierszy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaZakupu;
}  // namespace

// The order of the three calls matters: zbuduj creates the widgets, polacz needs their pointers to
// connect them, and Form_Load writes into them. Most widget pointers have no initial value, so
// none of them may be touched before zbuduj. The signals are already live during the load, so a
// text set there reaches the slots connected to it.
frmKorektaFakturyZ::frmKorektaFakturyZ(AppState& stan, Uslugi& uslugi, OknaKorektyFakturyZ okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaFakturyZ"));
    setWindowTitle(QStringLiteral("Korekta Faktury zakupu"));
    zbuduj();
    polacz();
    Form_Load();
}

// The order of the calls is the order of the parts from top to bottom. The grid is built on
// e_.wiersze while e_ is still empty. Form_Load later assigns into the same e_, so the vector
// keeps its address and a refresh of the model is enough to show the loaded lines.
void frmKorektaFakturyZ::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    zbudujNaglowek(glowny);
    zbudujPozycje(glowny);
    // model_ is null until this call sets it, and pokazLinie uses it without a check, so the grid
    // must be built before anything is shown.
    MSFlexGrid8 = OknoZakupu::SiatkaPozycji(this, e_.wiersze, true, model_);
    glowny->addWidget(MSFlexGrid8, 1);
    QHBoxLayout* sumy = OknoZakupu::Sumy(this, LbNettoRazem, LbVatRazem, lbBruttoRazem);
    sumy->addStretch();
    glowny->addLayout(sumy);
    zbudujPrzyciski(glowny);
}

void frmKorektaFakturyZ::zbudujNaglowek(QVBoxLayout* glowny) {
    auto* g = new QGridLayout;
    zbudujDostawce(this, g,
                   {{&txtImie, "txtImie"}, {&txtKodKrajuNadaniaNIP, "txtKodKrajuNadaniaNIP"}, {&txtSkrot, "txtSkrot"},
                    {&Text1, "Text1"}, QStringLiteral("Mie"), QStringLiteral("Lokal"), QStringLiteral("NrKonta"), QStringLiteral("Waluta"), true});
    zbudujDokument(this, Label36, "Label36",
                   {"Gotowka", "Przelew 3 dni", "Przelew 7 dni", "Przelew 14 dni", "Przelew 21 dni", "Przelew 30 dni",
                    "Przelew 60 dnii", "Przelew 90 dni", "Faktoring", "Pobranie", "Karta"},
                   QStringLiteral("Gotówka"), true);
    cmbTyp->setToolTip(QStringLiteral("FZV=FaktVAT, MPP= Podzielona Płatność,MRR=Rolnicza , IMP Import,WEW dok wewnętrzny,MK=Metoda kasowa"));
    // Reserves room for the type's description, which changes with the chosen type: half the width
    // of 31 letters M. With an M of 12 pixels that is 31 * 12 / 2 = 186 pixels.
    Label36->setMinimumWidth(Label36->fontMetrics().horizontalAdvance(QString(31, u'M')) / 2);
    OknoFaktury::UlozPary(g, {{5, 0, QStringLiteral("TypDokumentu"), cmbTyp}, {5, 5, QStringLiteral("Nr kolejny fr"), txtNumerKolejnyFakturyZakupu},
                              {6, 0, QStringLiteral("Nr faktury"), txtNumerFakturyZakupu}, {6, 2, QStringLiteral("Data zakupu"), txtDataZakupu},
                              {6, 4, QStringLiteral("Data wpływu Faktury"), txtDataWplywu},
                              {7, 0, QStringLiteral("Płatność"), CmbSposobPlatnosci}, {7, 2, QStringLiteral("Termin płatn"), txtTerminPlatnosci}});
    // The description fills columns 2 to 4 of row 5, the gap between the pairs that start at
    // columns 0 and 5. Moving either pair means changing this span too.
    g->addWidget(Label36, 5, 2, 1, 3);
    g->addWidget(LBIloscDNI, 7, 4);
    glowny->addLayout(g);
    zbudujKalendarze(this);
}

void frmKorektaFakturyZ::zbudujPozycje(QVBoxLayout* glowny) {
    QGridLayout* e = zbudujEdycje(this,
                                  {{&txtVatZak, "txtVatZak"}, {&txtKodGRT, "txtKodGRT"},
                                   {"Towar", "KosztyUboczne", "PozostaleWydatki", "KosztyReprezentacji", "OPakowania"},
                                   QStringLiteral("Przelicz pozycje wg  :"), QStringLiteral("Ceny Neto zakup"),
                                   QStringLiteral("Ceny Brutto Zakup"), true});
    // Courier gives each character the same width, so text at the same position in the
    // dictionary's entries stands in one column.
    cmbNazwaTowaru->setFont(QFont(QStringLiteral("Courier")));
    OknoFaktury::UlozPary(e, {{0, 0, QStringLiteral("Nazwa towaru/usługi"), txtNazwaTowaru, 3}, {0, 4, QStringLiteral("Ilość "), txtIloscZakupu},
                              {0, 6, QStringLiteral("Kod Towaru"), txtKodTowaru}, {1, 0, QStringLiteral("Cena netto zakupu"), txtCenaNettoZakupu},
                              {1, 2, QStringLiteral("Vat zakupu np (23)"), txtVatZak}, {1, 4, QStringLiteral("Cena brutto zakupu"), txtCenaBruttoZakupu},
                              {1, 6, QStringLiteral("VAT Sprzedaży "), txtVat}, {2, 0, QStringLiteral("Marża np  (15)"), txtMarza},
                              {2, 2, QStringLiteral("Cena sprz netto"), txtCenaNettoSprzedazy},
                              {2, 4, QStringLiteral("Cena sprzed brutto"), txtCenaBruttoSprzedazy},
                              {3, 0, QStringLiteral("Jednostka miary"), cmbJednostkaMiary}, {3, 2, QStringLiteral("Grupa towarowa"), cmbGrupaTowarowa},
                              {3, 4, QStringLiteral("Kod GRT"), txtKodGRT}, {3, 6, QStringLiteral("PKWiU/CN"), txtPkwiu},
                              {4, 0, QStringLiteral("Zapas min."), txtZapas}, {4, 2, QStringLiteral("Uwagi"), txtUwagi, 2},
                              {4, 5, QStringLiteral("Kwalifikacja kosztów"), cmbKwKosztow, 2}});
    e->addWidget(CmdWprowadzNettoSprzedazy, 2, 6);
    e->addWidget(cmdWprowadzBruttoSprzedazy, 2, 7);
    e->addWidget(cmbNazwaTowaru, 5, 0, 1, 8);
    e->addWidget(frmPrzelicz, 6, 0, 1, 4);
    CmdZero = Kontrolka<QPushButton>(this, "CmdZero", QStringLiteral("&Wyczyszczenie pól Edycji "));
    // The edit grid belongs to a widget of its own, so that widget goes into the window's layout
    // and not the grid itself.
    glowny->addWidget(e->parentWidget());
    glowny->addWidget(CmdZero, 0, Qt::AlignLeft);
}

void frmKorektaFakturyZ::zbudujPrzyciski(QVBoxLayout* glowny) {
    // The captions come as plain char literals with Polish letters in them, so they must be read
    // as UTF-8. The first argument becomes the name given to the button.
    const auto przycisk = [this](const char* nazwa, const char* tekst) {
        return Kontrolka<QPushButton>(this, nazwa, QString::fromUtf8(tekst));
    };
    cmdEdytujPozycje = przycisk("cmdEdytujPozycje", "&Edytuj pozycje");
    cmdZapiszPozycje = przycisk("cmdZapiszPozycje", "Zapisz &Pozycje");
    CmdUsunPozycje = przycisk("CmdUsunPozycje", "&Usuń pozycje");
    CmdDodajPozycje = przycisk("CmdDodajPozycje", "&Dodaj pozycje");
    CmdDodajPozycje->setToolTip(QStringLiteral("Dodaje pozycje do faktury"));
    CmdZapiszZmiany = przycisk("CmdZapiszZmiany", "&Zapisz zmiany nagłówka ");
    cmdWpisanieDoBazy = przycisk("cmdWpisanieDoBazy", "WpiszPozycjeF-do Bazy");
    cmdKorektaFaktury = przycisk("cmdKorektaFaktury", "&Korekta faktury");
    cmdNotaKorygujaca = przycisk("cmdNotaKorygujaca", "&Nota Korygująca");
    CmdFakturaRR = przycisk("CmdFakturaRR", "Drukuj fakturę &RR");
    cmdPrzyjecie = przycisk("cmdPrzyjecie", "Drukuj &Przyjecie W");
    cmdDrukCeny = przycisk("cmdDrukCeny", "Druk etykiet &Ceny");
    cmd2zapisTowarow = przycisk("cmd2zapisTowarow", "2wpis");
    cmdKoniec = przycisk("cmdKoniec", "&Koniec");
    auto* r1 = new QHBoxLayout;
    auto* r2 = new QHBoxLayout;
    for (QPushButton* b : {cmdEdytujPozycje, cmdZapiszPozycje, CmdUsunPozycje, CmdDodajPozycje, CmdZapiszZmiany,
                           cmdWpisanieDoBazy, cmd2zapisTowarow})
        r1->addWidget(b);
    for (QPushButton* b : {cmdKorektaFaktury, cmdNotaKorygujaca, CmdFakturaRR, cmdPrzyjecie, cmdDrukCeny, cmdKoniec})
        r2->addWidget(b);
    r1->addStretch();
    r2->addStretch();
    glowny->addLayout(r1);
    glowny->addLayout(r2);
    // The printouts and the supplier correction are shown but do nothing yet.
    for (QWidget* w : {static_cast<QWidget*>(cmdPoprawDaneKontrahenta)})
        w->setEnabled(false);
    // Without a callback for the note the button stays visible but grey. The state is set once
    // here, so okna_ must be complete when the constructor gets it.
    cmdNotaKorygujaca->setEnabled(static_cast<bool>(okna_.notaKorygujaca));
}

// Combo boxes are connected through textActivated, which Qt sends only when the user picks an
// entry. Texts set by pokazEdytor therefore do not start cmbTyp_Click or CmbSposobPlatnosci_Click,
// and the loaded description and due date stay as stored.
void frmKorektaFakturyZ::polacz() {
    PolaczPrzyciski<frmKorektaFakturyZ>(
        this, {{cmdEdytujPozycje, &frmKorektaFakturyZ::cmdEdytujPozycje_Click}, {cmdZapiszPozycje, &frmKorektaFakturyZ::cmdZapiszPozycje_Click},
               {CmdUsunPozycje, &frmKorektaFakturyZ::CmdUsunPozycje_Click}, {CmdZero, &frmKorektaFakturyZ::CmdZero_Click},
               {CmdZapiszZmiany, &frmKorektaFakturyZ::CmdZapiszZmiany_Click},
               {cmdWpisanieDoBazy, &frmKorektaFakturyZ::cmdWpisanieDoBazy_Click},
               {cmdKorektaFaktury, &frmKorektaFakturyZ::cmdKorektaFaktury_Click},
               {cmdNotaKorygujaca, &frmKorektaFakturyZ::cmdNotaKorygujaca_Click}});
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdDodajPozycje, &QPushButton::clicked, this, &frmKorektaFakturyZ::CmdDodajPozycje_Click);
    // The printout mixes two sources: lines come from e_, while number, date, payment, type and
    // totals are what the window shows now, including header edits not yet saved.
    connect(cmdPrzyjecie, &QPushButton::clicked, this, [this] {
        const FakturaDoWydruku f{e_.wiersze, txtNumerFakturyZakupu->text(), txtDataZakupu->text(),
                                 CmbSposobPlatnosci->currentText(), txtTerminPlatnosci->text(), {}};
        DrukujPrzyjecieWewnetrzne(stan_, {f, cmbTyp->currentText(), LbNettoRazem->text(), LbVatRazem->text()}, uslugi_);
    });
    connect(CmdFakturaRR, &QPushButton::clicked, this, [this] {
        FakturaDoWydruku f{e_.wiersze, txtNumerFakturyZakupu->text(), txtDataZakupu->text(),
                           CmbSposobPlatnosci->currentText(), txtTerminPlatnosci->text(), {}};
        // The supplier's name and NIP for the REGON lookup come from the header held in e_, not
        // from the boxes, so an unsaved edit of those boxes does not alter the lookup. The account
        // number does come from its box.
        const NaglowekFakturyZakupu& h = e_.faktura.naglowek;
        f.zapisana = FakturaDoWydruku::Sprzedawca{RegonDostawcy(stan_, h.NazwaKontrahenta.tekst(), h.Nip.tekst()),
                                                  txtNrKOntaKontrahenta->text()};
        DrukujFaktureRR(stan_, f, uslugi_);
    });
    connect(cmdDrukCeny, &QPushButton::clicked, this, [this] { DrukujEtykietyCen(e_.wiersze, e_.wybrany, uslugi_); });
    connect(cmd2zapisTowarow, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmd2zapisTowarow_Click);
    connect(cmdSprNIP, &QPushButton::clicked, this, [this] { SprawdzNip(txtNip->text(), uslugi_.dialogs); });
    connect(cmbGrupaTowarowa, &QComboBox::textActivated, this, &frmKorektaFakturyZ::cmbGrupaTowarowa_Click);
    connect(CmbSposobPlatnosci, &QComboBox::textActivated, this, &frmKorektaFakturyZ::CmbSposobPlatnosci_Click);
    polaczEdycje(this);
    connect(cmbTyp, &QComboBox::textActivated, this, &frmKorektaFakturyZ::cmbTyp_Click);
    connect(txtMarza, &QLineEdit::textChanged, this, &frmKorektaFakturyZ::txtMarza_Change);
    // Qt counts rows from 0 and e_.wybrany from 1, so the first line arrives as 1.
    connect(MSFlexGrid8, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid8_Click(i.row() + 1); });
    polaczKalendarze(txtNazwaTowaru);
    for (QWidget* w : {static_cast<QWidget*>(txtNumerFakturyZakupu), static_cast<QWidget*>(cmbNazwaTowaru),
                       static_cast<QWidget*>(txtNazwaTowaru), static_cast<QWidget*>(txtIloscZakupu),
                       static_cast<QWidget*>(txtCenaNettoZakupu), static_cast<QWidget*>(txtVatZak),
                       static_cast<QWidget*>(txtVat), static_cast<QWidget*>(txtMarza),
                       static_cast<QWidget*>(txtCenaBruttoSprzedazy), static_cast<QWidget*>(cmbGrupaTowarowa),
                       static_cast<QWidget*>(CmbSposobPlatnosci),
                       // Attached after its calendar, so that it sees Enter before the calendar takes it.
                       static_cast<QWidget*>(txtDataZakupu)})
        NaKlawisz(w, [this, w](QKeyEvent* k) { return klawisz(w, k); });
    // This filter is what lets eventFilter see focus and mouse presses on the margin box; without
    // it the switch to the margin mode there would not happen.
    txtMarza->installEventFilter(this);
}

// Reads the invoice named in the shared state, so WybranaFakturaZakupu must be set before the
// window is created. The defaults go in around the load, and pokazEdytor comes last because it
// needs the finished e_.
void frmKorektaFakturyZ::Form_Load() {
    UstawOtwartyDokument(StanDokumentu::sdFakturaZakupu);
    txtVatZak->setText(stan_.parametry.StawkiVat[VatA]);
    e_ = WczytajEdytorZakupu(stan_, stan_.dokument.WybranaFakturaZakupu, uslugi_.dialogs);
    (e_.wgBrutto ? Option6 : Option5)->setChecked(true);
    // Editing and saving a line make sense only with a row chosen, so both buttons stay hidden
    // until MSFlexGrid8_Click shows them.
    cmdEdytujPozycje->hide();
    cmdZapiszPozycje->hide();
    cmd2zapisTowarow->hide();  // the firm's switch for the second entry is off
    const QDate dzien = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    for (QCalendarWidget* m : {MonthView1, MonthView2}) {
        // A DataListy that does not parse as dd-MM-yyyy gives an invalid date, and the calendars
        // then keep the day they already had. For example "05-03-2024" selects 5 March, while
        // "2024-03-05" selects nothing.
        if (dzien.isValid()) m->setSelectedDate(dzien);
        m->hide();
    }
    QStringList nazwy;
    for (const GrupaZakupu& g : e_.grupy) nazwy << g.nazwa;
    cmbGrupaTowarowa->addItems(nazwy);
    // Must follow addItems: adding entries to an empty combo box makes the first one current, and
    // its name would stand there as if the user had picked it.
    cmbGrupaTowarowa->setEditText(QStringLiteral("Wybierz"));
    pokazEdytor();
}

// The editor's header, lines, totals and dictionary into the window.
void frmKorektaFakturyZ::pokazEdytor() {
    if (!e_.plik.isEmpty()) setWindowTitle(e_.tytul);
    // The same fields are read back by naglowek, so a box added here has to be added there as
    // well, or its edits are lost on saving.
    const NaglowekEdytoraZakupu& n = e_.naglowek;
    const std::pair<QLineEdit*, QString> pola[] = {
        {txtNazwaKontrahenta, n.nazwa}, {txtImie, n.imie}, {txtNip, n.nip}, {txtkod, n.kod}, {txtPoczta, n.poczta},
        {txtMiejscowosc, n.miejscowosc}, {txtUlica, n.ulica}, {txtNrDomu, n.nrDomu}, {txtNrLokalu, n.nrLokalu},
        {txtSkrot, n.skrot}, {txtNrKOntaKontrahenta, n.konto}, {txtKodKrajuNadaniaNIP, n.kodKrajuNip},
        {txtNumerKolejnyFakturyZakupu, n.numerKolejny}, {txtNumerFakturyZakupu, n.numerFaktury},
        {txtDataZakupu, n.dataZakupu}, {txtTerminPlatnosci, n.termin}, {txtDataWplywu, n.dataWplywu}};
    for (const auto& [pole, tekst] : pola) pole->setText(tekst);
    // An empty code overwrites the box only when an invoice is loaded. With no file and no code
    // the box keeps what it holds.
    if (!n.kodGRT.isEmpty() || !e_.plik.isEmpty()) txtKodGRT->setText(n.kodGRT);
    cmbTyp->setEditText(n.typ);
    // The description comes from e_ because setting the type by code does not run cmbTyp_Click.
    Label36->setText(e_.Label36);
    CmbSposobPlatnosci->setEditText(n.sposob);
    CmdFakturaRR->setVisible(e_.fakturaRR);
    cmdWpisanieDoBazy->setVisible(e_.wpisDoBazy);
    slownikTowarow->ustaw(e_.slownik);
    cmbNazwaTowaru->setEditText(QStringLiteral("Towary"));
    // With no file behind the editor, the running number and the two dates set above are blanked
    // again, so no values are shown for an invoice that was not loaded.
    if (e_.plik.isEmpty()) {
        txtNumerKolejnyFakturyZakupu->clear();
        txtDataZakupu->clear();
        txtDataWplywu->clear();
    }
    pokazLinie();
}

// Call it after each change to the lines or sums in e_: the model does not learn of such a change
// by itself, and the three labels hold copies of the totals.
void frmKorektaFakturyZ::pokazLinie() {
    model_->odswiez();
    LbNettoRazem->setText(e_.sumy.netto);
    LbVatRazem->setText(e_.sumy.vat);
    lbBruttoRazem->setText(e_.sumy.brutto);
}

// The reverse of pokazEdytor: collects the header as it stands in the boxes without touching e_.
// The texts are passed on unchecked and untrimmed, so whoever receives the result has to judge
// them.
NaglowekEdytoraZakupu frmKorektaFakturyZ::naglowek() const {
    NaglowekEdytoraZakupu n;
    n.nazwa = txtNazwaKontrahenta->text();
    n.imie = txtImie->text();
    n.nip = txtNip->text();
    n.kod = txtkod->text();
    n.poczta = txtPoczta->text();
    n.miejscowosc = txtMiejscowosc->text();
    n.ulica = txtUlica->text();
    n.nrDomu = txtNrDomu->text();
    n.nrLokalu = txtNrLokalu->text();
    n.skrot = txtSkrot->text();
    n.konto = txtNrKOntaKontrahenta->text();
    n.kodKrajuNip = txtKodKrajuNadaniaNIP->text();
    n.kodGRT = txtKodGRT->text();
    n.typ = cmbTyp->currentText();
    n.numerKolejny = txtNumerKolejnyFakturyZakupu->text();
    n.numerFaktury = txtNumerFakturyZakupu->text();
    n.dataZakupu = txtDataZakupu->text();
    n.sposob = CmbSposobPlatnosci->currentText();
    n.termin = txtTerminPlatnosci->text();
    n.dataWplywu = txtDataWplywu->text();
    return n;
}

OknoZakupu::PolaLinii frmKorektaFakturyZ::linia() const { return polaLinii(txtVatZak); }

// Gives a copy of the line boxes. Changing it has no effect on the window until pokazPola writes
// it back.
PolaPozycjiZakupu frmKorektaFakturyZ::pola() const { return linia().czytaj(); }

// The fields shown; a margin whose text changed recalculates the sale prices in the current mode, as any change
// of the margin box does.
void frmKorektaFakturyZ::pokazPola(const PolaPozycjiZakupu& p) {
    // Has to be compared before the boxes are written, because afterwards the two texts are equal.
    const bool marzaZmieniona = txtMarza->text() != p.marza;
    {
        // Writing the margin box fires txtMarza_Change at once, when some boxes may still hold the
        // old line. The flag stops that. The earlier value is restored, not simply false, so that
        // a caller which had already set the flag keeps its protection.
        const bool poprzednio = std::exchange(pokazywanie_, true);
        linia().pokaz(p);
        pokazywanie_ = poprzednio;
    }
    // The held-back recalculation runs here once, with the boxes complete. If the box held 15 and
    // p.marza is 20, txtMarza_Change reads 20 and calls pokazPola again; as long as the margin is
    // still 20 the texts now match and the chain ends. A calculation that kept altering the margin
    // text would keep recursing.
    if (marzaZmieniona && !pokazywanie_) txtMarza_Change();
}

void frmKorektaFakturyZ::fokus(PolePozycji pole, bool zaznacz) { linia().fokus(pole, zaznacz); }

// Only remembers the row and offers the two buttons; the boxes keep their contents until
// cmdEdytujPozycje_Click loads the line.
void frmKorektaFakturyZ::MSFlexGrid8_Click(int wiersz) {
    e_.wybrany = wiersz;
    cmdEdytujPozycje->show();
    cmdZapiszPozycje->show();
}

// Loads the chosen row into the boxes. It starts from the current boxes, so a field that the
// reading leaves alone keeps its text. The invoice date and number boxes and the shared supplier
// short name are also taken from the row.
void frmKorektaFakturyZ::cmdEdytujPozycje_Click() {
    // Zero means no row, and the number may also be past the end once lines have been removed.
    // With 3 lines, 1 to 3 pass, and row 3 is read at index 2.
    if (e_.wybrany < 1 || e_.wybrany > static_cast<int>(e_.wiersze.size())) return;
    PolaPozycjiZakupu p = pola();
    NaglowekPozycji n;
    WczytajPozycje({e_.wiersze, e_.sumy, e_.wybrany}, p, n);
    const WierszZakupu& r = e_.wiersze[static_cast<std::size_t>(e_.wybrany - 1)];
    // The stored gross price must be in place before CenyZakupuEdycji, which works on p and is
    // told whether the gross choice is marked.
    p.cenaBruttoZakupu = r[K::CenaBruttoZakupu];
    CenyZakupuEdycji(p, Option6->isChecked());
    txtDataZakupu->setText(n.dataZakupu);
    txtNumerFakturyZakupu->setText(n.numerFaktury);
    stan_.kontrahent.SkrotKontrahenta = n.skrotKontrahenta;
    // Applies only when the row's Rozszerzenie has exactly 66 characters and no sale rate was
    // read: a purchase rate of 23 then also becomes the sale rate. A sale rate that is present is
    // left alone.
    if (r[K::Rozszerzenie].size() == 66 && p.vatSprzedazy.isEmpty()) p.vatSprzedazy = p.vatZakupu;
    e_.PozycjaWEdycji = 1;
    // The row's fields stand as the line stores them: loading its margin is no change of the margin.
    {
        // With the flag already up, pokazPola finds it true, puts it back as true and skips its
        // recalculation. Otherwise a stored margin that differs from the box would replace the
        // line's stored sale prices by computed ones.
        const bool poprzednio = std::exchange(pokazywanie_, true);
        pokazPola(p);
        pokazywanie_ = poprzednio;
    }
    // Adding and deleting are out of reach while a line is loaded; CmdZero_Click brings both
    // buttons back.
    CmdDodajPozycje->hide();
    CmdUsunPozycje->hide();
}

// The line is stored together with the date, number and type now in the header boxes. If the save
// reports false, the buttons and the typed values stay, so the user can correct them and try
// again.
void frmKorektaFakturyZ::cmdZapiszPozycje_Click() {
    if (ZapiszPozycjeEdytora(stan_, e_, pola(),
                             {txtDataZakupu->text(), txtNumerFakturyZakupu->text(), cmbTyp->currentText()},
                             uslugi_.dialogs)) {
        cmdEdytujPozycje->hide();
        cmdZapiszPozycje->hide();
        pokazLinie();
    }
}

void frmKorektaFakturyZ::CmdUsunPozycje_Click() {
    if (UsunPozycjeEdytora(stan_, e_, uslugi_.dialogs)) pokazLinie();
}

// Empties twelve line fields and resets the group. The purchase VAT is not among them, so the rate
// stays ready for the next line.
void frmKorektaFakturyZ::CmdZero_Click() {
    PolaPozycjiZakupu p = pola();
    for (QString* pole : {&p.marza, &p.nazwa, &p.ilosc, &p.cenaNettoZakupu, &p.vatSprzedazy, &p.cenaBruttoZakupu,
                          &p.cenaNettoSprzedazy, &p.cenaBruttoSprzedazy, &p.uwagi, &p.kodTowaru, &p.pkwiu, &p.zapas})
        pole->clear();
    p.grupa = QStringLiteral("Wybierz");
    // The margin goes first, so that its recalculation still sees the other fields.
    PolaPozycjiZakupu najpierw = pola();
    najpierw.marza.clear();
    // If the margin was filled, this first pass changes it to empty and so runs txtMarza_Change
    // while the prices are still there. The second pass then overwrites whatever was calculated,
    // and with the margin already empty it starts no new recalculation.
    pokazPola(najpierw);
    pokazPola(p);
    CmdDodajPozycje->show();
    CmdUsunPozycje->show();
}

void frmKorektaFakturyZ::CmdZapiszZmiany_Click() { ZapiszNaglowekEdytora(stan_, e_, naglowek(), uslugi_.dialogs); }

// The window closes only when the entry succeeded; after a refusal it stays open with its data.
void frmKorektaFakturyZ::cmdWpisanieDoBazy_Click() {
    if (WpiszFaktureDoBazy(stan_, e_, uslugi_.dialogs)) close();
}

// The minus correction works on this editor's own e_, so the whole window is redrawn before the
// list is reopened. The correction of lines belongs to another window, which is handed the file
// and opens only if there is one. A callback left empty is skipped, as calling an empty
// std::function throws.
void frmKorektaFakturyZ::cmdKorektaFaktury_Click() {
    switch (PytanieKorektyFaktury(uslugi_.dialogs)) {
    case WyborKorekty::Minusowa:
        if (WykonajFaktureMinusowa(stan_, e_, naglowek(), uslugi_.dialogs)) {
            pokazEdytor();
            if (okna_.otworzZestawienie) okna_.otworzZestawienie();
        }
        break;
    case WyborKorekty::Pozycji:
        if (okna_.korektaPozycji && !e_.plik.isEmpty()) okna_.korektaPozycji(e_.plik);
        break;
    case WyborKorekty::Nic: break;
    }
}

// The boxes are rewritten from p whether or not the line was added. The grid and totals are
// redrawn only on success, and the view then goes to the end. Focus returns to the goods name in
// both cases, ready for the next entry.
void frmKorektaFakturyZ::CmdDodajPozycje_Click() {
    PolaPozycjiZakupu p = pola();
    const bool dodano = DodajPozycjeEdytora(
        stan_, e_, p, {txtDataZakupu->text(), txtNumerFakturyZakupu->text(), cmbTyp->currentText()}, uslugi_.dialogs);
    pokazPola(p);
    if (dodano) {
        pokazLinie();
        MSFlexGrid8->scrollToBottom();
    }
    txtNazwaTowaru->setFocus();
}

void frmKorektaFakturyZ::cmd2zapisTowarow_Click() { WpiszTowaryPonownie(stan_, e_, uslugi_.dialogs); }

void frmKorektaFakturyZ::cmbGrupaTowarowa_Click() {
    // A name missing from the loaded groups, such as the initial "Wybierz", gives no code, and the
    // box then keeps the previous one.
    if (const auto kod = KodGrupyZTabeli(e_.grupy, cmbGrupaTowarowa->currentText())) txtKodGRT->setText(*kod);
}

// The due date depends on the purchase date box as well as on the payment form. When no term can
// be worked out, the message is shown and the old due date and number of days stay. klawisz calls
// this on Enter too, so a form typed by hand is handled the same way.
void frmKorektaFakturyZ::CmbSposobPlatnosci_Click() {
    const auto t = TerminPlatnosciZakupu(txtDataZakupu->text(), CmbSposobPlatnosci->currentText());
    if (!t) {
        uslugi_.dialogs.Komunikat(QStringLiteral("Popraw datę zakupu (dd-mm-rrrr) !"), Przyciski::OK, Ikona::Wykrzyknik,
                                  QStringLiteral(" Popraw !"));
        return;
    }
    txtTerminPlatnosci->setText(t->termin);
    LBIloscDNI->setText(t->dni);
    txtTerminPlatnosci->setFocus();
}

void frmKorektaFakturyZ::cmdNotaKorygujaca_Click() {
    // The callback is tested again although the button is greyed without it, because this method
    // is public and can be called directly.
    if (okna_.notaKorygujaca && !e_.plik.isEmpty()) okna_.notaKorygujaca(e_.plik);
}

void frmKorektaFakturyZ::cmbTyp_Click() {
    if (const auto opis = OpisTypuZakupuPoWyborze(cmbTyp->currentText())) Label36->setText(*opis);
}

// Runs on each edit of the margin text, so the sale prices follow the typing and not just Enter.
// The return at the top is for texts set by code; pokazPola makes up for those itself when needed.
void frmKorektaFakturyZ::txtMarza_Change() {
    if (pokazywanie_) return;
    PolaPozycjiZakupu p = pola();
    EnterMarza(p, e_.TrybCenySprzedazy, stan_.parametry.StawkiVat, uslugi_.dialogs, CenyEdytoraZakupu());
    pokazPola(p);
}

// The entry's data and the recalculated prices are gathered in p and shown in one go. If the entry
// brings a different margin, pokazPola adds the margin recalculation on top.
void frmKorektaFakturyZ::cmbNazwaTowaru_Enter() {
    PolaPozycjiZakupu p = pola();
    WybierzZeSlownika(cmbNazwaTowaru->currentText(), p);
    PrzeliczCenyZeSlownika(p, e_.TrybCenySprzedazy, uslugi_.dialogs);
    pokazPola(p);
    txtNazwaTowaru->setFocus();
}

void frmKorektaFakturyZ::CmdWprowadzNettoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    const WynikCen w = PrzyciskNetto(p, e_.TrybCenySprzedazy, uslugi_.dialogs, CenyEdytoraZakupu());
    pokazPola(p);
    // Focus comes after the boxes are written, because setting the text of a box drops its
    // selection.
    fokus(w.fokus, w.zaznacz);
}

void frmKorektaFakturyZ::cmdWprowadzBruttoSprzedazy_Click() {
    PolaPozycjiZakupu p = pola();
    PrzyciskBrutto(p, e_.TrybCenySprzedazy, uslugi_.dialogs, false, CenyEdytoraZakupu());
    pokazPola(p);
}

void frmKorektaFakturyZ::Option5_MouseDown() { przeliczWgCen(false); }
void frmKorektaFakturyZ::Option6_MouseDown() { przeliczWgCen(true); }

// The mark and e_.wgBrutto must agree, since cmdEdytujPozycje_Click reads the radio button. It is
// set by code because a mouse press comes before the button switches itself, which happens on
// release.
void frmKorektaFakturyZ::przeliczWgCen(bool brutto) {
    (brutto ? Option6 : Option5)->setChecked(true);
    e_.wgBrutto = brutto;
    PolaPozycjiZakupu p = pola();
    PrzeliczWgCenZakupu(p, brutto, uslugi_.dialogs);
    pokazPola(p);
}

bool frmKorektaFakturyZ::eventFilter(QObject* obiekt, QEvent* e) {
    // A press is watched as well as focus, because clicking a box that already has focus sends no
    // FocusIn. That matters when another price button has changed the mode meanwhile. The event is
    // not consumed and goes on to the base.
    if (obiekt == txtMarza && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        e_.TrybCenySprzedazy = TrybCeny::tcMarza;
    return EdytorMagazynowy::eventFilter(obiekt, e);
}

// Sees the key before the box does, so pola still gives the text without the new character. True
// swallows the key; false lets the box handle it.
bool frmKorektaFakturyZ::klawisz(QWidget* o, QKeyEvent* e) {
    const bool enter = KlawiszEnter(e);
    // Enter in the purchase date copies it into the receipt date; the calendar then moves on.
    if (o == txtDataZakupu) {
        if (enter) txtDataWplywu->setText(txtDataZakupu->text());
        return false;
    }
    // Enter in the goods group moves on to the addition; in the payment form it sets the due date.
    if (o == cmbGrupaTowarowa || o == CmbSposobPlatnosci) {
        if (!enter) return false;
        if (o == cmbGrupaTowarowa) CmdDodajPozycje->setFocus();
        else CmbSposobPlatnosci_Click();
        return true;
    }
    // Arrows, Shift and other keys that carry no text leave here, before any box is read or
    // rewritten.
    if (!enter && e->text().isEmpty()) return false;
    PolaPozycjiZakupu p = pola();
    WynikCen w;
    if (o == txtVatZak) {
        // The purchase VAT box reacts to typed characters as well as to Enter, which is why it is
        // handled before the branch that drops other keys.
        w = KlawiszVatZakupu(p, enter, uslugi_.dialogs, CenyEdytoraZakupu());
    } else if (o == txtVat) {
        if (p.vatSprzedazy.isEmpty() || p.vatSprzedazy == u" ")
            uslugi_.dialogs.Komunikat(QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"),
                                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zmień !"));
        else if (enter) w = {PolePozycji::Marza};
        if (!enter) return false;
    } else if (!enter) {
        // From here on only Enter counts. The boxes with work of their own come first, then those
        // where enterDalej just names the next field.
        return false;
    } else if (o == cmbNazwaTowaru) {
        cmbNazwaTowaru_Enter();
        return true;
    } else if (o == txtNumerFakturyZakupu) {
        CmbSposobPlatnosci->setFocus();
        return true;
    } else if (const auto dalej = enterDalej(o)) {
        w = *dalej;
    } else if (o == txtCenaNettoZakupu) {
        w = EnterCenaNettoZakupu(p, uslugi_.dialogs, CenyEdytoraZakupu());
    } else if (o == txtMarza) {
        // No calculation is needed here, since txtMarza_Change has already followed the typing.
        // Enter only moves to the gross sale price and selects it.
        w = {PolePozycji::CenaBruttoSprzedazy, true};
    } else if (o == txtCenaBruttoSprzedazy) {
        w = EnterCenaBruttoSprzedazy(p, e_.TrybCenySprzedazy, uslugi_.dialogs, CenyEdytoraZakupu());
    } else {
        return false;
    }
    pokazPola(p);
    fokus(w.fokus, w.zaznacz);
    // Enter is used up, while a typed character still has to reach the box it was meant for.
    return enter;
}
