/*
 * Runs the goods invoice window: rows of a goods file are clicked into invoice lines, totals
 * follow each change, and the finished form is saved or printed. The rules sit in free functions;
 * the methods here hand them stan_, faktura_ and the texts of the boxes, then copy the results
 * back to the widgets and the two grid models. faktura_ holds the lines and the texts of the
 * totals, typ_ the invoice type with its caption, and stan_ the modes and the grid position shared
 * with other windows. While stan_.tryby.TrybOtwarcia is not 0, the goods list's row change handler
 * does nothing, so code that moves or refills that list sets it to 1 first.
 */
#include "ui/sales/frm_faktura_sprzedazy.h"

#include "core/common/app_state.h"
#include "core/common/nip.h"
#include "core/common/program.h"
#include "core/common/zmiana_na_czas.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/dane_ogolne.h"
#include "core/sales/lista_faktury.h"
#include "core/sales/wydruk_faktury.h"
#include "core/sales/zapis_faktury.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/common/wyglad.h"
#include "ui/sales/kontrolki_faktury.h"
#include "ui/sales/modele_faktury.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {
namespace L = KolumnaListyFaktury;
namespace P = KolumnaPozycji;

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;
using OknoFaktury::Szerokosci;

}  // namespace

// modelPozycji_ is built over faktura_.pozycje, and members are initialised in the order the class
// declares them, so faktura_ must stay declared above the model.
frmFakturaSprzedazy::frmFakturaSprzedazy(AppState& stan, Uslugi& uslugi, OknaFakturySprzedazy okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)),
      modelListy_(new ModelListyFaktury(this)), modelPozycji_(new ModelPozycjiFaktury(faktura_.pozycje, this)) {
    setObjectName(QStringLiteral("frmFakturaSprzedazy"));
    // The order of these three calls is fixed. polacz connects widgets that zbuduj creates, and
    // Form_Load relies on the connections: checking Option7 or Option8 there is what loads the
    // goods list.
    zbuduj();
    polacz();
    Form_Load();
}

// The widget pointers declared in this class have no initialisers, so nothing may read them before
// this method has created them. Within it, too, some parts depend on earlier ones, such as the
// frames that later boxes are placed in.
void frmFakturaSprzedazy::zbuduj() {
    auto* uklad = new QVBoxLayout(this);

    // ---- the customer, the recipient and the codes on the left, the invoice's frame on the right
    auto* gora = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    QGridLayout* k = zbudujNabywce(this, 40);
    QWidget* klient = blokNabywcy;
    // Qt's default tab order follows the order of creation. The order of these lines therefore
    // matters apart from the layout below, which places the same boxes in a different order.
    txtNrKontaKlienta = Pole(klient, "txtNrKontaKlienta", 26);
    txtKODOdb = Pole(klient, "txtKODOdb", 6);
    txtPocztaOdb = Pole(klient, "txtPocztaOdb", 14);
    txtMiejscowoscOdb = Pole(klient, "txtMiejscowoscOdb", 14);
    txtAdresOdb = Pole(klient, "txtAdresOdb", 20);
    txtNIPOdb = Pole(klient, "txtNIPOdb", 13);
    txtUwaga = Pole(klient, "txtUwaga", 25);
    Para(k, 3, 4, QStringLiteral("NrKontaKl"), txtNrKontaKlienta, 3);
    Para(k, 4, 4, QStringLiteral("Odbiorca"), txtOdbiorca, 3);
    // The recipient's address and the remarks in rows of their own: their long captions widen no column.
    const auto rzad = [klient](std::initializer_list<std::pair<const char*, QLineEdit*>> pola) {
        auto* r = new QHBoxLayout;
        for (const auto& [napis, pole] : pola) {
            r->addWidget(Napis(klient, QString::fromUtf8(napis), pole));
            // The stretch factor is the box's own minimum width, so the boxes share the row in
            // proportion: one with a minimum of 200 pixels gets twice the share of one with 100.
            // The captions have no stretch and keep their natural width.
            r->addWidget(pole, pole->minimumWidth());
        }
        return r;
    };
    k->addLayout(rzad({{"KOD odb", txtKODOdb}, {"Poczta Odbiorcy", txtPocztaOdb},
                       {"Miejscowość Odbiorcy", txtMiejscowoscOdb}, {"NIP Odbiorcy", txtNIPOdb}}),
                 5, 0, 1, 8);
    k->addLayout(rzad({{"Uwagi", txtUwaga}, {"Adres (Ulica/nrdomu/nrlokalu) Odbiorcy", txtAdresOdb}}), 6, 0, 1, 8);
    lewa->addWidget(klient);

    frKody = Kontrolka<QGroupBox>(this, "frKody", QStringLiteral("Kody"));
    auto* kody = new QGridLayout(frKody);
    txtKodNadaniaNIP = Pole(frKody, "txtKodNadaniaNIP", 2);
    txtKodSiedziby = Pole(frKody, "txtKodSiedziby", 2);
    cmbKodTypuDokumentu = Lista(frKody, "cmbKodTypuDokumentu", ProceduryJpk(), PoczatkowaProcedura());
    cmbKodGrupyTowarowej = Lista(frKody, "cmbKodGrupyTowarowej", KodyGrupTowarowych(), PoczatkowyKodGrupy());
    Para(kody, 0, 0, QStringLiteral("KodKrajuNadaniaNIP"), txtKodNadaniaNIP);
    Para(kody, 0, 2, QStringLiteral("Kod Siedziby Kklienta"), txtKodSiedziby);
    Para(kody, 1, 0, QStringLiteral("Procedura sprzedaży"), cmbKodTypuDokumentu);
    Para(kody, 1, 2, QStringLiteral("KodGrupyTowaru"), cmbKodGrupyTowarowej);
    // Column 4 is left empty and takes the spare width, which keeps the captions and boxes
    // together at the left of the frame.
    kody->setColumnStretch(4, 1);
    lewa->addWidget(frKody);
    lewa->addStretch(1);
    gora->addLayout(lewa, 3);

    // ---- invoice type, number, dates, payment, currency, partial payment
    QHBoxLayout* typ = zbudujDokument(this, {TypyFaktury(), PoczatkowyTyp(), QStringLiteral("Numer Fakyury"),
                                             SposobyPlatnosci(), QStringLiteral("Gotowka"), true});
    Label46 = Kontrolka<QLabel>(frFaktura, "Label46", typ_.podpis);
    // The caption changes with the invoice type while the window is open. Reserving the width of
    // this long text plus 8 pixels keeps the header from shifting when a caption up to that length
    // appears.
    Label46->setMinimumWidth(Label46->fontMetrics().horizontalAdvance(QStringLiteral("Dokument wew. z kas fiskalnych")) + 8);
    typ->addWidget(Label46, 1);
    QGridLayout* f = ukladDokumentu();
    f->addWidget(frWaluta, 4, 0, 1, 4);
    txtZadatek = Pole(frFaktura, "txtZadatek", 10);
    lbPozostajeDoSplaty = Kontrolka<QLabel>(frFaktura, "lbPozostajeDoSplaty");
    Para(f, 5, 0, QStringLiteral("Wplata częściowa"), txtZadatek);
    f->addWidget(Napis(frFaktura, QStringLiteral("Pozostaje do Spłaty"), lbPozostajeDoSplaty), 5, 2);
    f->addWidget(lbPozostajeDoSplaty, 5, 3);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(frFaktura);
    prawa->addStretch(1);
    gora->addLayout(prawa, 2);
    uklad->addLayout(gora);
    zbudujKalendarze(this);

    // ---- the goods list and its panel
    auto* panel = new QHBoxLayout;
    zbudujPanel(this, panel);
    frMagazyn = Kontrolka<QGroupBox>(this, "frMagazyn", QStringLiteral("Wybór magazynu T i  P"));
    auto* m = new QHBoxLayout(frMagazyn);
    Option7 = Kontrolka<QRadioButton>(frMagazyn, "Option7", QStringLiteral("Towar"));
    Option8 = Kontrolka<QRadioButton>(frMagazyn, "Option8", QStringLiteral(" Pozostałe"));
    LbMagazyn = Kontrolka<QLabel>(frMagazyn, "LbMagazyn");
    m->addWidget(Option7);
    m->addWidget(Option8);
    m->addWidget(Napis(frMagazyn, QStringLiteral("Magazyn /")));
    m->addWidget(LbMagazyn);
    panel->addWidget(frMagazyn);
    panel->addStretch(1);
    uklad->addLayout(panel);

    // The lists keep room for eight rows each; the goods list takes most of a taller window.
    MSFlexGrid11 = OknoFaktury::SiatkaTowarow(this, modelListy_, &SzerokoscKolumnyListyFaktury, L::GrTowarow, 8);
    uklad->addWidget(MSFlexGrid11, 3);

    MSFlexGrid18 = OknoFaktury::SiatkaLinii(this, modelPozycji_, QStringLiteral("Pozycje faktury"), &SzerokoscKolumnyPozycji, 8);
    // The column is only ever widened here: std::max keeps the width it already has when that is
    // larger than what SzerokoscGrupy asks for.
    MSFlexGrid18->setColumnWidth(P::GrTowaru, std::max(MSFlexGrid18->columnWidth(P::GrTowaru), OknoFaktury::SzerokoscGrupy(MSFlexGrid18)));
    uklad->addWidget(MSFlexGrid18, 2);

    // ---- totals, the VAT method and the buttons
    auto* dol = new QHBoxLayout;
    auto* sumy = new QGridLayout;
    OknoFaktury::SumyFaktury(this, sumy, 0, lbNetto, lbVAT, LbWartoscBrSprz);
    OknoFaktury::PoleSumy(lbPozostajeDoSplaty);
    Label29 = Kontrolka<QLabel>(this, "Label29");
    sumy->addWidget(Label29, 0, 6);
    Label33 = Kontrolka<QLabel>(this, "Label33");
    Label33->setWordWrap(false);
    sumy->addWidget(Label33, 1, 0, 1, 8);
    dol->addLayout(sumy, 3);
    // The frame helper receives the addresses of Option5 and Option6 and fills them in, so both
    // pointers are usable only after this call. polacz and Form_Load depend on that.
    frPrzelicz = OknoFaktury::RamkaOpcji(this, "frPrzelicz", QStringLiteral("Przelicz fakture VAT wg :"),
                                         {&Option5, "Option5", QStringLiteral("CenyNet")},
                                         {&Option6, "Option6", QStringLiteral("WartBrutto")});
    dol->addWidget(frPrzelicz);
    uklad->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję z faktury"));
    CmdZapiszFakture = Kontrolka<QPushButton>(this, "CmdZapiszFakture", QStringLiteral("&Zapisz Fakture"));
    CmdDrukFs = Kontrolka<QPushButton>(this, "CmdDrukFs", QStringLiteral("&Drukuj fakture"));
    cmbIloscKopii = Lista(this, "cmbIloscKopii", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, QStringLiteral("1"));
    cmdPoprawDaneKlienta = Kontrolka<QPushButton>(this, "cmdPoprawDaneKlienta", QStringLiteral("&Popraw dane klienta w zbiorze klientów"));
    cmdOpakowania = Kontrolka<QPushButton>(this, "cmdOpakowania", QStringLiteral("&Opakowania"));
    cmdSprNIP = Kontrolka<QPushButton>(this, "cmdSprNIP", QStringLiteral("&Sprawdź NIP"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdUsunPozycje);
    przyciski->addStretch(1);
    przyciski->addWidget(CmdZapiszFakture);
    przyciski->addWidget(CmdDrukFs);
    przyciski->addWidget(Napis(this, QStringLiteral("Oryginał +"), cmbIloscKopii));
    przyciski->addWidget(cmbIloscKopii);
    for (QPushButton* b : {cmdPoprawDaneKlienta, cmdOpakowania, cmdSprNIP, CmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    // Without a callback for the packaging window the button stays disabled. cmdOpakowania_Click
    // is public and can be called without the button, so it tests the callback again.
    cmdOpakowania->setEnabled(static_cast<bool>(okna_.otworzOpakowania));
}

// A radio button emits toggled both when it is checked and when it loses its check to the other
// one. The handlers act only on true; otherwise one switch would load a list or recompute the
// invoice twice. The signal also comes from setChecked in code, which Form_Load uses on purpose
// and pokazTyp has to block.
void frmFakturaSprzedazy::polacz() {
    connect(Option7, &QRadioButton::toggled, this, [this](bool w) { if (w) wczytajZrodlo(1); });
    connect(Option8, &QRadioButton::toggled, this, [this](bool w) { if (w) wczytajZrodlo(5); });
    connect(Option5, &QRadioButton::toggled, this, [this](bool w) {
        if (!w) return;
        PrzeliczWgCenNetto(stan_, faktura_);
        pokazSumy();
    });
    connect(Option6, &QRadioButton::toggled, this, [this](bool w) {
        if (!w) return;
        PrzeliczWgWartosciBrutto(stan_, faktura_, uslugi_.dialogs);
        pokazSumy();
    });
    connect(Option1, &QRadioButton::toggled, this, [this](bool w) {
        if (!w) return;
        typ_.wybierzOpcje(TypFaktury::Vat);
        pokazTyp();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool w) {
        if (!w) return;
        typ_.wybierzOpcje(TypFaktury::Nie);
        pokazTyp();
    });
    // textEdited comes only from the user's typing, not from setEditText, so pokazTyp can write
    // the box without starting this again. The procedure is copied into typ_ first because
    // pokazTyp writes typ_.procedura back to its box: a procedure chosen by hand would otherwise
    // be replaced by the older one in typ_.
    connect(cmbTyp->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        typ_.procedura = cmbKodTypuDokumentu->currentText();
        typ_.zmienTekst(t);
        pokazTyp();
    });
    // textActivated comes only from a choice made by the user, also when the same entry is chosen
    // again. A chosen entry goes to wybierz, while typed text goes to zmienTekst above.
    connect(cmbTyp, &QComboBox::textActivated, this, [this](const QString& t) {
        typ_.procedura = cmbKodTypuDokumentu->currentText();
        typ_.wybierz(t);
        pokazTyp();
    });
    connect(CmbSposobPlatnosci, &QComboBox::textActivated, this, [this] { CmbSposobPlatnosci_Click(); });
    polaczDokument(this, MSFlexGrid11, [this] { MonthView2_DateClick(); }, [this](bool zListy) { cmbWalutaKl_Zmiana(zListy); });
    // Runs on each change of the text, including the "0" set by Form_Load. The amount is kept in
    // faktura_, and the remainder is worked out from the gross total as shown on its label, so
    // that label must be up to date. When PozostajePoWplacie returns nothing, the old remainder
    // stays on screen.
    connect(txtZadatek, &QLineEdit::textChanged, this, [this](const QString& t) {
        faktura_.txtZadatek = t;
        if (const auto r = PozostajePoWplacie(LbWartoscBrSprz->text(), t)) lbPozostajeDoSplaty->setText(*r);
    });
    // textChanged, unlike textEdited, is also emitted for setText. The discount written by
    // pokazKlienta and the date written by Form_Load thus reach faktura_ with no further code.
    connect(txtRabaTS, &QLineEdit::textChanged, this, [this](const QString& t) { faktura_.txtRabaTS = t; });
    connect(txtDataSprzedazy, &QLineEdit::textChanged, this, [this](const QString& t) { faktura_.txtDataSprzedazy = t; });

    connect(MSFlexGrid11, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row(), i.column()); });
    // The connection is to the selection model the view has now. Giving the view another model
    // would replace that selection model and silently lose this connection. On a mouse click the
    // current cell changes at the press and clicked comes at the release, so the row change
    // handler runs before MSFlexGrid11_Click.
    connect(MSFlexGrid11->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { MSFlexGrid11_RowColChange(); });
    connect(MSFlexGrid18, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdUsunPozycje_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmFakturaSprzedazy::CmdSzukajT_Click);
    connect(txtSzukaj, &QLineEdit::returnPressed, this, &frmFakturaSprzedazy::CmdSzukajT_Click);
    connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdSzukajWgKOdu_Click);
    connect(txtKodT, &QLineEdit::returnPressed, this, &frmFakturaSprzedazy::txtKodT_Enter);
    connect(cmdSortuj, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdSortuj_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmFakturaSprzedazy::CmdTylkoGrupa_Click);
    connect(cmdTylkoFaktura1, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdTylkoFaktura1_Click);
    connect(cmdSprNIP, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdSprNIP_Click);
    connect(cmdOpakowania, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdOpakowania_Click);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmFakturaSprzedazy::CmdKoniec_Click);
    connect(CmdZapiszFakture, &QPushButton::clicked, this, &frmFakturaSprzedazy::CmdZapiszFakture_Click);
    connect(CmdDrukFs, &QPushButton::clicked, this, &frmFakturaSprzedazy::CmdDrukFs_Click);
    connect(cmdPoprawDaneKlienta, &QPushButton::clicked, this, &frmFakturaSprzedazy::cmdPoprawDaneKlienta_Click);
    // The goods list is watched itself because the view receives the key events. The lines grid is
    // watched through its viewport because that is the widget which receives the mouse events.
    for (QObject* o : std::initializer_list<QObject*>{MSFlexGrid11, MSFlexGrid18->viewport()}) o->installEventFilter(this);
    // Enter in the payment box runs the same rule as choosing an entry, so the keyboard also leads
    // on to the due date box. For other keys the handler returns false.
    NaKlawisz(CmbSposobPlatnosci, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        CmbSposobPlatnosci_Click();
        return true;
    });
}

// The steps build on each other. The dates come before the due date and the invoice number, which
// are both taken from the sale date box, and the VAT fractions come before the customer step,
// which can recompute the invoice by checking a VAT method. The totals are shown last, after the
// steps that may change them.
void frmFakturaSprzedazy::Form_Load() {
    // 1. The customer card and list close before the mode is set, so that their closing does not clear it.
    if (okna_.zamknijKlientow) okna_.zamknijKlientow();
    UstawOtwartyDokument(StanDokumentu::sdFakturaSprzedazy);
    // CmdKoniec_Click undoes this and the open document mark above: it puts 0 here and sdBrak
    // there. A change to one of the two places needs the matching change in the other.
    stan_.tryby.ZrodloEdycjiTowaru = 3;
    txtZadatek->setText(QStringLiteral("0"));
    // 2. The rate fractions of slots A to D.
    WyliczUlamkiVat(stan_);
    // 3. Both dates and both calendars on the working date.
    txtDataSprzedazy->setText(stan_.data.DataListy);
    txtDataF->setText(stan_.data.DataListy);
    // DataZPola gives nothing for a text it cannot turn into a date; the calendars then keep the
    // day they had.
    if (const auto d = DataZPola(stan_.data.DataListy))
        for (QCalendarWidget* c : {MonthView1, MonthView2}) c->setSelectedDate(*d);
    // 4.
    setWindowTitle(TytulFaktury(stan_));
    // 6. The goods source; the selection loads the list.
    if (stan_.tryby.TrybWyboru == 0) stan_.tryby.TrybWyboru = 1;
    // setChecked emits toggled only when the state changes, which holds here because the buttons
    // of a new window start unchecked. A TrybWyboru other than 1 or 5 checks neither button, so no
    // goods file is loaded.
    if (stan_.tryby.TrybWyboru == 1) Option7->setChecked(true);
    else if (stan_.tryby.TrybWyboru == 5) Option8->setChecked(true);
    // 7. The groups of the group filter. A firm without a groups file still sells: the list keeps its
    // starting text alone.
    try {
        // Reading and parsing finish before the first assignment. A Blad thrown on the way
        // therefore leaves the filter's list and the group stored in stan_.siatka exactly as they
        // were.
        const OdczytListyGrup g = ListaGrup(CzytajPlik(ZnajdzSciezke(KatalogFirmy(stan_), u"Parametry\\grupy.dta")));
        CmbTylkoGrupa->addItems(g.grupy);
        // An empty combo box selects the first item added to it, so the text is set again after
        // addItems. filtruj reads this text as the group to filter by.
        CmbTylkoGrupa->setEditText(QStringLiteral("OGÓLNA"));
        stan_.siatka.NumerGrupy = g.ostatnia.first;
        stan_.siatka.NazwaGrupyTowarowej = g.ostatnia.second;
    } catch (const Blad&) {
    }
    // 9. Cash: due on the sale date.
    txtTerminPlatnosci->setText(txtDataSprzedazy->text());
    lbIloscDni->setText(QStringLiteral("0"));
    // 10. The next number of the sale date's month; a missing numbering table is made first.
    try {
        // The proposed number carries a leading space, so 12 is stored and shown as " 12". The
        // same string goes to numerProponowany_ and to the box, and dane() later passes both on
        // for the save; changing the format in one place only would make an untouched number look
        // edited.
        numerProponowany_ = u' ' + QString::number(PobierzNastepnyNumer(stan_, RodzajNumeru::FakturaSprzedazy,
                                                                         FormaNumeru::Propozycja, txtDataSprzedazy->text()));
        txtNumerKolejnyFakturySprzedazy->setText(numerProponowany_);
    } catch (const Blad& b) {
        // A failure here is reported and the window still opens. numerProponowany_ then stays
        // empty and the number box is not filled.
        PokazBlad(uslugi_.dialogs, b, 10, {.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna});
    }
    // wczytajZrodlo writes this label only for source 1, so a window that opens on source 5 gets
    // its warehouse symbol here. The label matters beyond display: CmdZapiszFakture_Click stores
    // its text as the warehouse of the document.
    if (!stan_.wlasna.SymbolMagazynu.isEmpty()) LbMagazyn->setText(stan_.wlasna.SymbolMagazynu);
    // 11. The customer's record is found on the customer file; without one the boxes, the type and the
    // VAT method stay as they are.
    klient_ = ZnajdzKlientaFaktury(stan_);
    // The procedure is read from its box before pokazTyp writes typ_ to the widgets, so the
    // starting text of the box is not lost. Checking Option5 or Option6 afterwards runs its
    // handler in polacz, which recomputes the invoice and shows the totals.
    if (klient_) {
        pokazKlienta(klient_->pola);
        typ_.procedura = cmbKodTypuDokumentu->currentText();
        typ_.zPlatnika(klient_->VatKl);
        pokazTyp();
        (stan_.tryby.VatOdBrutto ? Option6 : Option5)->setChecked(true);
    }
    // 12.
    if (modelListy_->rowCount() > 0) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
    // 13.
    Label29->setText(OpisMetodyVat(stan_.tryby.VatOdBrutto));
    pokazSumy();
}

// ---- the goods list

void frmFakturaSprzedazy::wczytajZrodlo(int tryb) {
    // The mode is stored first because filtruj later finds the goods file through it, not through
    // the radio buttons.
    stan_.tryby.TrybWyboru = tryb;
    const PlikTowarowy plik = PlikZrodla(tryb);
    ListaTowarow lista;
    if (tryb == 1) {
        LbMagazyn->setText(stan_.wlasna.SymbolMagazynu);
        // The progress window shows while the goods file is read; its bar stays full past its maximum.
        std::optional<PostepProcesu> postep;
        postep.emplace(7500, QStringLiteral("Postęp pobierania danych PROSZĘ CZEKAĆ !!!"));
        // postep lives to the end of this block. It thus outlasts the callback handed to the
        // reading, and it is gone before the list is put on screen.
        lista = WczytajZrodlo(stan_, plik, uslugi_.dialogs, postep->funkcja());
    } else {
        lista = WczytajZrodlo(stan_, plik, uslugi_.dialogs);
    }
    // Whether there are rows must be noted before std::move hands the list over; afterwards its
    // contents can no longer be relied on. An empty list leaves the grid position in stan_
    // untouched.
    const bool zWierszami = !lista.wiersze.empty();
    pokazListe(std::move(lista), true);
    if (zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
}

void frmFakturaSprzedazy::pokazListe(ListaTowarow lista, bool emfaza) {
    // For the life of this object TrybOtwarcia is 1. A change of the current cell while the rows
    // are replaced is then not taken for a move by the user and does not overwrite the stored
    // position.
    const ZmianaNaCzas<int> zmiana(stan_.tryby.TrybOtwarcia, 1);
    modelListy_->ustaw(std::move(lista.wiersze), emfaza);
}

// The two columns may come in either order: from 7 to 3 selects 3 to 7, just as from 3 to 7 does.
// Only the selection changes, not the current cell, so calling this from the row change handler
// does not trigger that handler again.
void frmFakturaSprzedazy::zaznaczWiersz(int wiersz, int od, int doKolumny) {
    const QItemSelection s(modelListy_->index(wiersz, std::min(od, doKolumny)),
                           modelListy_->index(wiersz, std::max(od, doKolumny)));
    MSFlexGrid11->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

// Keeps the position in stan_ in step with the current cell. The row is stored counting from 1 and
// the column from 0, so the top left cell gives row 1, column 0. ZnacznikKlawisza goes back to 0,
// which ends the 5 set after loading.
void frmFakturaSprzedazy::MSFlexGrid11_RowColChange() {
    if (stan_.tryby.TrybOtwarcia != 0) return;
    const QModelIndex i = MSFlexGrid11->currentIndex();
    if (!i.isValid()) return;
    stan_.siatka.KolumnaSiatki = i.column();
    stan_.siatka.WierszSiatki = i.row() + 1;
    stan_.siatka.ZnacznikKlawisza = 0;
    zaznaczWiersz(i.row(), i.column(), L::Marza);
}

// One click can change cells of the list row, add an invoice line, or both. KliknijListeTowarow
// works on stan_ and faktura_ and reports the changed cells and whether a line was added; the
// models and totals are then brought into line with that. Its row counts from 1, so row 0 of the
// model is passed as 1. A row outside the list is ignored, which covers calls on an empty list.
void frmFakturaSprzedazy::MSFlexGrid11_Click(int wiersz, int kolumna) {
    if (wiersz < 0 || wiersz >= modelListy_->rowCount()) return;
    const WynikKlikuListy w = KliknijListeTowarow(
        stan_, faktura_, {KomorkiListyFaktury(modelListy_->wiersz(wiersz)), wiersz + 1, kolumna}, uslugi_.dialogs);
    for (const auto& [k, tekst] : w.komorki) modelListy_->zmienKomorke(wiersz, k, tekst);
    if (w.dodano) modelPozycji_->odswiez();
    pokazSumy();
    if (!w.doKonca) return;
    // The lines grid shows the last line; the current columns go back to the name and the quantity.
    if (w.dodano) MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, P::Nazwa));
    // TrybOtwarcia is 1 while the current cell moves to the quantity, so MSFlexGrid11_RowColChange
    // does not record the move or reset ZnacznikKlawisza. NoUpdate keeps the selection as it is.
    const ZmianaNaCzas<int> zmiana(stan_.tryby.TrybOtwarcia, 1);
    MSFlexGrid11->selectionModel()->setCurrentIndex(modelListy_->index(wiersz, L::Ilosc), QItemSelectionModel::NoUpdate);
}

// Enter is handled as a click on the current cell, with ZnacznikKlawisza at 1 so that the code
// receiving stan_ can tell the two apart. The mark must go back to 0 afterwards, or the next mouse
// click would pass for Enter.
void frmFakturaSprzedazy::MSFlexGrid11_Enter() {
    const QModelIndex i = MSFlexGrid11->currentIndex();
    if (!i.isValid()) return;
    stan_.siatka.ZnacznikKlawisza = 1;
    MSFlexGrid11_Click(i.row(), i.column());
    stan_.siatka.ZnacznikKlawisza = 0;
}

// An empty word only brings up a message and leaves the marks of the last search. Any other word
// clears those marks first, so a search without matches ends with no marks and the current row
// unchanged. zPolaKodu affects nothing but the choice of that message.
void frmFakturaSprzedazy::szukaj(QLineEdit* pole, int kolumna, bool zPolaKodu) {
    pole->setText(pole->text().toUpper());
    if (pole->text().isEmpty()) {
        uslugi_.dialogs.Komunikat(BrakSlowaDoSzukania(kolumna, zPolaKodu), Przyciski::OK, Ikona::Brak, TytulProgramu());
        return;
    }
    modelListy_->zdejmijZnaki();
    const std::vector<int> trafienia = SzukajWKolumnie(modelListy_->wiersze(), kolumna, pole->text());
    for (std::size_t n = 0; n < trafienia.size(); ++n) {
        std::uint8_t znak = ZnakSzukania::NazwaPogrubiona;
        // With matches in rows 4, 9 and 12, all three get the bold name and only row 4 also gets
        // the background.
        if (n == 0) znak |= ZnakSzukania::TloTrafienia;
        modelListy_->oznacz(trafienia[n], znak);
    }
    if (trafienia.empty()) return;
    // The first match is scrolled to the top and becomes the current row.
    const QModelIndex i = modelListy_->index(trafienia.front(), L::NrKol);
    MSFlexGrid11->scrollTo(i, QAbstractItemView::PositionAtTop);
    // This move is deliberately not shielded by TrybOtwarcia: MSFlexGrid11_RowColChange is meant
    // to record it and select the row. A match in row 4 is stored as WierszSiatki 5. NoUpdate
    // leaves the selecting to that handler.
    MSFlexGrid11->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

void frmFakturaSprzedazy::CmdSzukajT_Click() { szukaj(txtSzukaj, L::Nazwa, false); }
void frmFakturaSprzedazy::cmdSzukajWgKOdu_Click() { szukaj(txtSzukaj, L::NrKatalog, false); }
void frmFakturaSprzedazy::txtKodT_Enter() { szukaj(txtKodT, L::NrKatalog, true); }

// Any answer other than Tak sorts by price. The guard set before sorting keeps the reordering from
// being recorded as a move in the list.
void frmFakturaSprzedazy::cmdSortuj_Click() {
    const bool wgNazwy = uslugi_.dialogs.Komunikat(QStringLiteral("Sortowanie wg Nazwy =Tak lub Ceny=Nie "),
                                                  Przyciski::TakNie, Ikona::Pytanie,
                                                  QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
    const ZmianaNaCzas<int> zmiana(stan_.tryby.TrybOtwarcia, 1);
    modelListy_->sortuj(wgNazwy);
}

// filtr is a FiltrListyFaktury value cast to int. The rows come from the goods file of the current
// source, not from the rows on screen, so a second filter replaces the first instead of narrowing
// it. Only the group filter shows its rows with emphasis and resets the grid position.
void frmFakturaSprzedazy::filtruj(int filtr) {
    const auto rodzaj = static_cast<FiltrListyFaktury>(filtr);
    ListaTowarow l = FiltrujZrodlo(stan_, PlikZrodla(stan_.tryby.TrybWyboru), rodzaj, CmbTylkoGrupa->currentText(),
                                   uslugi_.dialogs);
    const bool grupa = rodzaj == FiltrListyFaktury::Grupa;
    const bool zWierszami = !l.wiersze.empty();
    pokazListe(std::move(l), grupa);
    if (grupa && zWierszami) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
}

void frmFakturaSprzedazy::CmdTylkoGrupa_Click() { filtruj(static_cast<int>(FiltrListyFaktury::Grupa)); }
void frmFakturaSprzedazy::cmdTylkoFaktura1_Click() { filtruj(static_cast<int>(FiltrListyFaktury::Faktura)); }

// ---- the lines

void frmFakturaSprzedazy::zastosujDoListy(const std::optional<ZmianaIlosciNaLiscie>& zmiana) {
    if (zmiana) modelListy_->odswiez(ZmienIlosciNaLiscie(modelListy_->wiersze(), *zmiana));
}

void frmFakturaSprzedazy::MSFlexGrid18_Click(int wiersz, int kolumna) {
    // A click beside the lines (no line under it) only refreshes the totals.
    const bool linia = wiersz >= 0 && wiersz < modelPozycji_->rowCount();
    // The chosen line is kept counting from 1, so a click on row 2 stores 3. A click beside the
    // lines leaves the earlier choice standing for cmdUsunPozycje_Click and passes 0 for both line
    // and column.
    if (linia) wybranaPozycja_ = wiersz + 1;
    const WynikKlikuPozycji w = KliknijPozycje(stan_, faktura_, linia ? wiersz + 1 : 0, linia ? kolumna : 0, uslugi_.dialogs);
    zastosujDoListy(w.lista);
    modelPozycji_->odswiez();
    pokazSumy();
}

// The line number is passed as it stands, which is 0 until a line has been clicked. The lines
// model is refreshed straight after the call because faktura_ may have changed under it; a
// returned quantity change is then carried over to the goods list.
void frmFakturaSprzedazy::cmdUsunPozycje_Click() {
    const auto zmiana = UsunPozycje(faktura_, wybranaPozycja_, uslugi_.dialogs);
    modelPozycji_->odswiez();
    zastosujDoListy(zmiana);
    pokazSumy();
}

// Copies one way, from faktura_ to the labels, and computes nothing. Code that changes the lines
// or the VAT method has to call this afterwards, also because the partial payment handler reads
// the gross total from its label.
void frmFakturaSprzedazy::pokazSumy() {
    lbNetto->setText(faktura_.lbNetto);
    lbVAT->setText(faktura_.lbVAT);
    LbWartoscBrSprz->setText(faktura_.LbWartoscBrSprz);
    lbPozostajeDoSplaty->setText(faktura_.lbPozostajeDoSplaty);
    Label33->setText(faktura_.Label33);
}

// ---- the header

void frmFakturaSprzedazy::pokazTyp() {
    // Without the blockers, checking a button here would run its handler, which changes typ_ and
    // calls this method again.
    const QSignalBlocker b1(cmbTyp), b2(Option1), b3(Option2), b4(cmbKodTypuDokumentu);
    // The text is written only when it differs. This method runs while the user types in the box,
    // and setting the same text again would move the cursor to the end.
    if (cmbTyp->currentText() != typ_.typ) cmbTyp->setEditText(typ_.typ);
    if (typ_.opcja == TypFaktury::Vat) Option1->setChecked(true);
    if (typ_.opcja == TypFaktury::Nie) Option2->setChecked(true);
    Label46->setText(typ_.podpis);
    if (cmbKodTypuDokumentu->currentText() != typ_.procedura) cmbKodTypuDokumentu->setEditText(typ_.procedura);
}

// When TerminDlaFormy gives nothing, the due date and the days stay as they are. The focus goes to
// the due date box in both cases, so the date can be corrected at once.
void frmFakturaSprzedazy::CmbSposobPlatnosci_Click() {
    if (const auto t = TerminDlaFormy(CmbSposobPlatnosci->currentText(), txtDataSprzedazy->text())) {
        txtTerminPlatnosci->setText(t->termin);
        lbIloscDni->setText(t->dni);
    }
    txtTerminPlatnosci->setFocus();
}

void frmFakturaSprzedazy::MonthView2_DateClick() {
    lbIloscDni->setText(DniDoTerminuNaEtykiete(txtDataSprzedazy->text(), txtTerminPlatnosci->text(), uslugi_.dialogs));
}

// ZmienWalute answers with nothing when the currency frame should stay as it is, and otherwise
// with whether it is to be visible. zListy tells a choice from the list from typed text.
void frmFakturaSprzedazy::cmbWalutaKl_Zmiana(bool zListy) {
    if (const auto widoczna = ZmienWalute(stan_, cmbWalutaKl->currentText(), zListy)) frWaluta->setVisible(*widoczna);
}

// Each box is paired with the address of its text in p, so a new field needs one more pair here
// and its counterpart in polaKlienta. Writing the discount box also updates faktura_ through its
// textChanged handler.
void frmFakturaSprzedazy::pokazKlienta(const PolaKlientaFaktury& p) {
    const std::pair<QLineEdit*, const QString*> pola[] = {
        {txtNazwisko, &p.txtNazwisko},   {txtImie, &p.txtImie},         {txtNip, &p.txtNip},
        {txtNIPSEU, &p.txtNIPSEU},       {txtPeselKl, &p.txtPeselKl},   {txtSkrotK, &p.txtSkrotK},
        {txtKodK, &p.txtKodK},           {txtPoczta, &p.txtPoczta},     {txtMiejscowosc, &p.txtMiejscowosc},
        {txtUlica, &p.txtUlica},         {txtNrDomu, &p.txtNrDomu},     {txtNrLokalu, &p.txtNrLokalu},
        {txtOdbiorca, &p.txtOdbiorca},   {txtNrKontaKlienta, &p.txtNrKontaKlienta},
        {txtTelefon, &p.txtTelefon},     {txtRabaTS, &p.txtRabaTS},     {txtKodNadaniaNIP, &p.txtKodNadaniaNIP},
        {txtKodSiedziby, &p.txtKodSiedziby}, {TxtNrSamochodu, &p.TxtNrSamochodu}};
    for (const auto& [pole, tekst] : pola) pole->setText(*tekst);
    // The currency box runs its rule as a typed text does.
    stan_.klient.Waluta = p.cmbWalutaKl;
    cmbWalutaKl->setEditText(p.cmbWalutaKl);
    cmbWalutaKl_Zmiana(false);
    cmbKodGrupyTowarowej->setEditText(p.cmbKodGrupyTowarowej);
}

// The values are matched to the members of PolaKlientaFaktury by position alone. All of them are
// strings, so two swapped entries would compile and put, say, the post office where the town
// belongs. Keep the order equal to that of the struct.
PolaKlientaFaktury frmFakturaSprzedazy::polaKlienta() const {
    return {txtNazwisko->text(),       txtImie->text(),        txtNip->text(),        txtNIPSEU->text(),
            txtPeselKl->text(),        txtSkrotK->text(),      txtKodK->text(),       txtPoczta->text(),
            txtMiejscowosc->text(),    txtUlica->text(),       txtNrDomu->text(),     txtNrLokalu->text(),
            txtOdbiorca->text(),       txtNrKontaKlienta->text(), txtTelefon->text(), txtRabaTS->text(),
            txtKodNadaniaNIP->text(),  txtKodSiedziby->text(), TxtNrSamochodu->text(), cmbWalutaKl->currentText(),
            cmbKodGrupyTowarowej->currentText()};
}

void frmFakturaSprzedazy::cmdPoprawDaneKlienta_Click() {
    // Without a customer record a null pointer is passed in its place. If nothing comes back, the
    // boxes keep what was typed; otherwise the names are shown as they were stored.
    const auto zapisany = PoprawKlientaFaktury(stan_, klient_ ? &*klient_ : nullptr, polaKlienta(), cmbTyp->currentText(),
                                               uslugi_.dialogs);
    if (!zapisany) return;
    txtNazwisko->setText(zapisany->nazwisko);
    txtImie->setText(zapisany->imie);
}

void frmFakturaSprzedazy::cmdSprNIP_Click() { SprawdzNip(txtNip->text(), uslugi_.dialogs); }

void frmFakturaSprzedazy::cmdOpakowania_Click() {
    KlientDoOpakowan k{txtNazwisko->text(), txtImie->text(),        txtNip->text(),   txtSkrotK->text(), txtKodK->text(),
                       txtPoczta->text(),   txtMiejscowosc->text(), txtUlica->text(), txtNrDomu->text()};
    // The packaging window opens only after PrzekazDoOpakowan has accepted the customer's data, so
    // the order of the two conditions matters: the first one does the handing over.
    if (PrzekazDoOpakowan(stan_, k, uslugi_.dialogs) && okna_.otworzOpakowania) okna_.otworzOpakowania();
}

// Takes the contents of the window at the moment of the call, so the save and the printout both
// work on the current texts. The two helpers fill the buyer and document parts; the rest is added
// here. Without a customer record numerRekorduKlienta keeps its default. wartBrutto is false also
// when neither VAT method is checked.
DaneFaktury frmFakturaSprzedazy::dane() const {
    DaneFaktury f;
    f.numerProponowany = numerProponowany_;
    if (klient_) f.numerRekorduKlienta = QString::number(klient_->pozycja);
    daneNabywcy(f);
    daneDokumentu(f);
    f.kodOdb = txtKODOdb->text();
    f.pocztaOdb = txtPocztaOdb->text();
    f.miejscowoscOdb = txtMiejscowoscOdb->text();
    f.adresOdb = txtAdresOdb->text();
    f.nipOdb = txtNIPOdb->text();
    f.kodNadaniaNip = txtKodNadaniaNIP->text();
    f.kodSiedziby = txtKodSiedziby->text();
    f.procedura = cmbKodTypuDokumentu->currentText();
    f.kodGrupy = cmbKodGrupyTowarowej->currentText();
    f.uwagi = txtUwaga->text();
    f.wartBrutto = Option6->isChecked();
    f.zadatek = txtZadatek->text();
    f.kopie = cmbIloscKopii->currentText();
    f.pozycje = faktura_.pozycje;
    return f;
}

void frmFakturaSprzedazy::CmdZapiszFakture_Click() {
    // The warehouse has to be in stan_ before the save, which receives it through stan_ and not
    // through dane().
    stan_.dokument.MagazynDokumentu = LbMagazyn->text();
    const WynikZapisuFaktury w = ZapiszFakture(stan_, dane(), RodzajZapisu::Towarowa, uslugi_.dialogs);
    // The due date and the exchange rate boxes take over the values from the result whether or not
    // the invoice was saved.
    txtTerminPlatnosci->setText(w.termin);
    txtKursNBP->setText(w.kurs);
    txtDataKURSU->setText(w.dataKursu);
    // opcjaVat has three states: nothing leaves the type alone, while true and false choose
    // between Vat and Nie. Testing only its value would lose the difference between nothing and
    // false.
    if (w.opcjaVat) {
        typ_.wybierzOpcje(*w.opcjaVat ? TypFaktury::Vat : TypFaktury::Nie);
        pokazTyp();
    }
    // This must follow pokazTyp, which writes typ_.podpis to the same label and would overwrite
    // the caption that came from the save.
    if (!w.podpisTypu.isEmpty()) Label46->setText(w.podpisTypu);
    if (w.zapisano) OknoFaktury::PoZapisie(this, txtNumerKolejnyFakturySprzedazy, w.numer, CmdZapiszFakture, CmdKoniec, okna_);
}

void frmFakturaSprzedazy::CmdDrukFs_Click() {
    const WynikWydrukuFaktury w = DrukujFakture(stan_, dane(), uslugi_);
    // The printout reports through pokazKurs whether there is a rate to show. The currency frame
    // may be hidden at this point, so it is made visible along with the filled boxes.
    if (!w.pokazKurs) return;
    frWaluta->setVisible(true);
    txtKursNBP->setText(w.kurs);
    txtDataKURSU->setText(w.dataKursu);
}

// The shared state is released before close(), so that other windows no longer find an invoice
// marked as open. The callback for the customer list is optional.
void frmFakturaSprzedazy::CmdKoniec_Click() {
    stan_.pozycje.LicznikPozycji = 0;
    stan_.tryby.ZrodloEdycjiTowaru = 0;
    UstawOtwartyDokument(StanDokumentu::sdBrak);
    if (okna_.zamknijListeKlientow) okna_.zamknijListeKlientow();
    close();
}

bool frmFakturaSprzedazy::eventFilter(QObject* obiekt, QEvent* e) {
    // Returning true consumes Enter, so the table view does not handle the same key a second time.
    if (obiekt == MSFlexGrid11 && KlawiszEnter(e)) {
        MSFlexGrid11_Enter();
        return true;
    }
    // QTableView emits clicked only for a valid cell, so a release on the empty area has to be
    // caught here; it is passed on as row -1, which only refreshes the grid and the totals.
    // Returning false lets the view go on with its own handling of the mouse.
    if (obiekt == MSFlexGrid18->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (!MSFlexGrid18->indexAt(m->position().toPoint()).isValid()) MSFlexGrid18_Click(-1, 0);
        return false;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}
