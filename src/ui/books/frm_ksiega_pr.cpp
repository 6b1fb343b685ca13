/*
 * Runs the tax book's month window: its grid, month summary, entry form, pulls of documents and
 * JPK exports. The constructor calls otworz() once the base part is ready; zbuduj() creates and
 * connects the controls, Form_Load() reads the month into wynik_ and pokazWynik() puts it on the
 * screen. The form's state lives in f_, which zbierz() fills from the controls and pokaz() writes
 * back, with wPokazie_ keeping the writing from being taken for typing. Form events go through
 * zdarzenie() to free functions that work on f_, while rows and sums live in wynik_.model and need
 * a refresh after a change.
 */
#include "ui/books/frm_ksiega_pr.h"

#include "core/books/dokument_wpisu.h"
#include "core/books/kontrahent_wpisu.h"
#include "core/books/podzial_vat.h"
#include "core/books/skoroszyt_jpk_vat.h"
#include "core/books/wydruki_rejestrow.h"
#include "core/books/zamkniecie_miesiaca.h"
#include "core/common/app_state.h"
#include "core/documents/rodzaj_transakcji.h"
#include "core/jpk/jpk_ewp.h"
#include "core/jpk/jpk_fa.h"
#include "core/jpk/jpk_pkpir.h"
#include "core/jpk/jpk_vat.h"
#include "core/jpk/uwagi_jpk.h"
#include "ui/books/model_nazw_firm.h"
#include "ui/books/okno_miesiaca.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// A cell of the book's grid: its text, the pulled number in bold red, the first cell of a marked row bold and
// a search's hits on light green.
QVariant KomorkaKsiegi(const ModelKsiegi& model, const QModelIndex& i, int rola) {
    const WierszKsiegi& w = model.wiersze[static_cast<std::size_t>(i.row())];
    // Bold is limited to column 0 of a marked row, and the search colour to columns 0 to 12: in a
    // row that was hit, column 12 is coloured and column 13 is not.
    return KomorkaMiesiaca(w, i, rola, KolumnaKsiegi::NrFaktury, w.pogrubiony && i.column() == 0,
                           w.podswietlony && i.column() <= 12);
}
}  // namespace

// The base gets this book's own operations as free functions, matched by position, so their order
// matters. The leading :: picks the free functions, since inside the class a method of the same
// name would be found first.
frmKsiegaPR::frmKsiegaPR(AppState& stan, Uslugi& uslugi, OknaKsiag okna, QWidget* rodzic)
    : OknoMiesiaca("frmKsiegaPR", stan, uslugi, std::move(okna),
                   {&::cmdDopisz_Click, &::CmdSortuj_Click, &::CmdZapiszZmiany_Click, &::cmdUsunPozycje_Click},
                   {&DrukujKsiazke, &DrukujSprzedazVat, &DrukujZakupyVat, false}, rodzic) {
    // Opened from here and not from the base: while the base part is under construction, a virtual
    // call cannot reach this class's methods, and its members do not exist yet.
    otworz();
}

void frmKsiegaPR::zbuduj() {
    // The menus; under them the period, the counters, the warehouses and the grid.
    QVBoxLayout* glowny = zbudujMiesiac(
        4, nullptr,
        {{QStringLiteral("&Operacje"), nullptr,
          wpisyMenu({"mnuDrukZakupow", "mnuDrukSprzedazy", "mnuDrukKsiazki", "mnuDrukStornoRU", "mnuDrukStornoFkturP",
                     "mnuRozliczenieMiesieczne", "mnuZamkniecie"},
                    {{"mnuDrukStornoFkturP", QStringLiteral("Druk &storno Faktur P(obcy towar)"),
                      QStringLiteral("frmPodgladStornoFakturP")}})},
         {QStringLiteral("A&nalizy"), nullptr, wpisyMenu({"mnuAnaliza"})},
         menuKosztowWspolnych(nullptr),
         {QStringLiteral("N&umeracja"), nullptr,
          {{"mnuNumeracja", QStringLiteral("&Numerator pozycji"), QStringLiteral("frmNumeracjaK")}}}},
        180, &lbiloscZwrotow, 150, QStringLiteral("Księga miesiąca"));

    // The month summary: the twelve sums under the book's captions, then its own labels.
    using E = EtykietyPodsumowania;
    // The twelve captions go with the sums by position. Each label after them names its control,
    // its caption and the field of EtykietyPodsumowania that supplies its text, so a new label
    // needs a field there as well.
    glowny->addLayout(zbudujPodsumowanie(
        EtykietySumMiesiaca<E>(
            {"1.Przychód Net", "2.Vat Przych.", "3.Przychod Brutt", "4.Zakup netto", "5.VATzakupów", "6.Zakup Brutto",
             "7.Koszty netto", "8.VAT Koszt.", "9.Koszt. Brutto", "10.Razem Zak+Koszt", "11.RazemVatZak+Koszt",
             "12.Razem Zak+Koszt"},
            {{"lbRazemRoznica", "Róznica Vat", &E::lbRazemRoznica}, {"LbZyskBrutto", "Zysk netto", &E::LbZyskBrutto},
             {"lb50", "-Vat50%", &E::lb50}, {"LbMarza", "Marża mies", &E::LbMarza}, {"lbStawka", "PodBr wg%", &E::lbStawka},
             {"lbPodPIT", "Podatek", &E::lbPodPIT}, {"lbKosztWspolny", "Koszt wspólny", &E::lbKosztWspolny},
             {"lbPrzychodZwolniony", "Przychód Zwol", &E::lbPrzychodZwolniony},
             {"lbVatWspolny", "VAT wspolny", &E::lbVatWspolny},
             {"LbKwotaZmniejszeniaVAT", "ZmniejszenieVatWsp", &E::LbKwotaZmniejszeniaVAT}}),
        80, true));

    // The entry form.
    glowny->addWidget(zbudujFormularz());
    using F = FormularzWpisu;
    // Ties each control to its field in FormularzWpisu, text boxes in the first list and combo
    // boxes in the second. Since zbierz() and pokaz() do not name these fields themselves, a new
    // box of this kind needs its pair here.
    nazwijPola({{txtNRFaktury, &F::txtNRFaktury}, {txtPoczta, &F::txtPoczta}, {txtDataWystawienia, &F::txtDataWystawienia},
                {txtTerminPlatnosci, &F::txtTerminPlatnosci}, {txt43, &F::txt43}, {txt44, &F::txt44},
                {txtKodNadaniaNIP, &F::txtKodNadaniaNIP}, {txtKodSiedziby, &F::txtKodSiedziby}},
               {{cmbRodzajPlatnosci, &F::cmbRodzajPlatnosci}, {cmbTyp, &F::cmbTyp},
                {cmbKodTypuDokumentu, &F::cmbKodTypuDokumentu}, {cmbKodGrupyTowarowej, &F::cmbKodGrupyTowarowej}});

    // The buttons under the frame; those of the book maintenance stay off until it is built.
    auto* przyciski = new QHBoxLayout;
    CmdNowy = Kontrolka<QPushButton>(this, "CmdNowy", QStringLiteral("&Nowy wpis"));
    // These helpers create buttons that are used by name further down, such as CmdDopisz,
    // CmdZapiszZmiany and cmdPobierzSprzedaz, so they have to run before the layouts are filled
    // and the signals connected.
    zbudujPrzyciskiWpisu("cmdDopisz");
    zbudujUsunISortuj();
    zbudujPobrania();
    cmdPobierzZwroty = Kontrolka<QPushButton>(this, "cmdPobierzZwroty", QStringLiteral("Pobierz Zwroty"));
    frmJPK = Kontrolka<QGroupBox>(this, "frmJPK", QStringLiteral("JPK"));
    auto* jpkl = new QGridLayout(frmJPK);
    cmdVAT_JPK = Kontrolka<QPushButton>(frmJPK, "cmdVAT_JPK", QStringLiteral("JPK_&VATxml"));
    cmdJPK_PKPiR = Kontrolka<QPushButton>(frmJPK, "cmdJPK_PKPiR", QStringLiteral("JPK_PKPiR"));
    cmdJPKfaktura = Kontrolka<QPushButton>(frmJPK, "cmdJPKfaktura", QStringLiteral("JPK_Faktura"));
    cmdJPK_EWP = Kontrolka<QPushButton>(frmJPK, "cmdJPK_EWP", QStringLiteral("JPK_EWP  ryczałt"));
    cmd_WB = Kontrolka<QPushButton>(frmJPK, "cmd_WB", QStringLiteral("JPK_WB"));
    cmdJPK_Magazyn = Kontrolka<QPushButton>(frmJPK, "cmdJPK_Magazyn", QStringLiteral("JPK_Magazyn"));
    cmdJPK = Kontrolka<QPushButton>(frmJPK, "cmdJPK", QStringLiteral("&JPK-VAT do Excel "));
    jpkl->addWidget(cmdVAT_JPK, 0, 0);
    jpkl->addWidget(cmdJPK_PKPiR, 0, 1);
    jpkl->addWidget(cmdJPKfaktura, 0, 2);
    jpkl->addWidget(cmdJPK_EWP, 0, 3);
    jpkl->addWidget(cmd_WB, 1, 0);
    jpkl->addWidget(cmdJPK_Magazyn, 1, 1);
    // Spans columns 2 and 3, so the second row is as wide as the four buttons above it.
    jpkl->addWidget(cmdJPK, 1, 2, 1, 2);
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    // Hidden from the start but still added to the layout below, so it takes its place in the row
    // once it is shown.
    CmdZapiszZmiany->setVisible(false);
    auto* szukanie = Kontrolka<QGroupBox>(this, "Szukanie", QStringLiteral("Szukanie"));
    auto* szukaniel = new QHBoxLayout(szukanie);
    cmdSzukajWpisu = Kontrolka<QPushButton>(szukanie, "cmdSzukajWpisu", QStringLiteral("Szukaj wpisu"));
    szukaniel->addWidget(cmdSzukajWpisu);
    // Gets its handler right here, which is why it is absent from the PolaczPrzyciski table below;
    // an entry there as well would run the handler twice for one click.
    cmdPokazFakture = przycisk(szukanie, "cmdPokazFakture", QStringLiteral("Pokaż fakture"), &frmKsiegaPR::cmdPokazFakture_Click);
    szukaniel->addWidget(cmdPokazFakture);
    auto* pobieranie = new QHBoxLayout;
    for (QWidget* b : std::initializer_list<QWidget*>{cmdPobierzSprzedaz, cmdPobierzZakupy, cmdPobierzNoty, cmdPobierzZwroty})
        pobieranie->addWidget(b);
    pobieranie->addStretch();
    glowny->addLayout(pobieranie);
    // The list's type is spelled out because it mixes buttons with group boxes, and a bare braced
    // list needs elements of one type.
    for (QWidget* b :
         std::initializer_list<QWidget*>{CmdNowy, CmdDopisz, CmdEdytujPozycje, CmdZapiszZmiany, cmdUsunPozycje, CmdSortuj, frmJPK, szukanie})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(cmdKoniec);
    glowny->addLayout(przyciski);

    // The first test guards the second, as an empty function would throw. Without a way to ask
    // whether the window is available the button stays off.
    cmdPodgladKsiegi->setEnabled(okna_.dostepne && okna_.dostepne(QStringLiteral("frmPodgladKsiegi")));

    // The events of the form.
    for (QWidget* w : std::initializer_list<QWidget*>{txtNRFaktury, cmbRodzajTR, cmbFirma, cmbRodzajPlatnosci, txtKod})
        NaKlawisz(w, [this, w](QKeyEvent* k) { return klawisz(w, k); });
    // activated comes from the user's choice and not from a change made by code, so no wPokazie_
    // test is needed. The chosen text is put into f_ first, because the free function reads its
    // input from there.
    connect(cmbRodzajTR, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            f_.cmbRodzajTR = cmbRodzajTR->itemText(i);
            cmbRodzajTR_Click(f_, stan_, uslugi_.dialogs);
        });
    });
    connect(cmbFirma, &QComboBox::editTextChanged, this, [this] {
        // editTextChanged also fires when code changes the text. Without this test pokaz() would
        // start the change handler while it is still writing f_ to the controls.
        if (!wPokazie_) zdarzenie([this] { cmbFirma_Change(f_); });
    });
    connect(cmbFirma, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            UstawFirme(f_, cmbFirma->itemText(i));
            cmbFirma_Click(f_, stan_);
        });
    });
    connect(cmbTyp, &QComboBox::editTextChanged, this, [this] {
        if (!wPokazie_) zdarzenie([this] { cmbTyp_Change(f_); });
    });
    // Here the chosen text is passed as an argument, while the other lists store it in f_ before
    // their handler runs.
    connect(cmbTyp, &QComboBox::activated, this, [this](int i) { zdarzenie([this, i] { cmbTyp_Click(f_, cmbTyp->itemText(i)); }); });
    connect(cmbRodzajPlatnosci, &QComboBox::activated, this, [this](int i) {
        zdarzenie([this, i] {
            f_.cmbRodzajPlatnosci = cmbRodzajPlatnosci->itemText(i);
            cmbRodzajPlatnosci_Click(f_, uslugi_.dialogs);
        });
    });
    // By the time clicked arrives the button has already switched, so f_.Option1 may hold the new
    // state. It is set to the opposite first, and UstawOpcje() meets a real change: false then
    // true for Option1, true then false for Option2.
    connect(Option1, &QRadioButton::clicked, this, [this] { zdarzenie([this] { f_.Option1 = false; UstawOpcje(f_, true); }); });
    connect(Option2, &QRadioButton::clicked, this, [this] { zdarzenie([this] { f_.Option1 = true; UstawOpcje(f_, false); }); });
    // Each of the pair clears the other by hand. setChecked() does not emit clicked, so the two
    // handlers cannot set each other off.
    connect(OpWspolne, &QRadioButton::clicked, this, [this] { OpZwolnione->setChecked(false); });
    connect(OpZwolnione, &QRadioButton::clicked, this, [this] { OpWspolne->setChecked(false); });
    connect(CmdNowy, &QPushButton::clicked, this, [this] { zdarzenie([this] { CmdNowy_Click(f_); }); });
    connect(cmdWyczysc, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdWyczysc_Click(f_); }); });
    connect(cmdWpiszK, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdWpiszK_Click(f_, stan_, uslugi_.dialogs); }); });
    connect(cmdSprNIP, &QPushButton::clicked, this, [this] { zdarzenie([this] { cmdSprNIP_Click(f_, stan_, uslugi_.dialogs); }); });
    connect(cmdWeryfikacja, &QPushButton::clicked, this,
            [this] { zdarzenie([this] { ::cmdWeryfikacja_Click(f_, stan_, uslugi_.dialogs); }); });
    using O = frmKsiegaPR;
    PolaczPrzyciski(this, {{cmdSzukajWpisu, &O::cmdSzukajWpisu_Click}, {cmdPobierzZwroty, &O::cmdPobierzZwroty_Click},
                           {cmdJPK, &O::cmdJPK_Click}, {cmdPodgladKsiegi, &O::cmdPodgladKsiegi_Click},
                           {cmdKoniec, &O::cmdKoniec_Click}, {cmdVAT_JPK, &O::cmdVAT_JPK_Click},
                           {cmdJPK_PKPiR, &O::cmdJPK_PKPiR_Click}, {cmdJPKfaktura, &O::cmdJPKfaktura_Click},
                           {cmdJPK_EWP, &O::cmdJPK_EWP_Click}, {cmd_WB, &O::cmd_WB_Click},
                           {cmdJPK_Magazyn, &O::cmdJPK_Magazyn_Click}});
}

void frmKsiegaPR::Form_Load() {
    {
        // The block ends the progress display before the window is filled. The load reports
        // through dialogi, which is created after postep and so destroyed before it.
        PostepOdPierwszego postep(1000000, QStringLiteral("Wczytywanie księgi"));
        DialogiPoPostepie dialogi(uslugi_.dialogs);
        wynik_ = OtworzKsiege(stan_, dialogi, postep.funkcja());
        postep.zakoncz();
    }
    // okres_ keeps the period's context and book for later work: the pulls, the month's closing
    // and the search for a row's document all take it.
    okres_.kontekst = wynik_.kontekst;
    okres_.ksiega = wynik_.ksiega;
    pokazWynik();
}

// Spreads the loaded result over the window. Form values are collected in f_ and reach the
// controls together in the closing pokaz(), so whatever is to appear in the form must be set
// before that call.
void frmKsiegaPR::pokazWynik() {
    const WynikOtwarciaKsiegi& w = wynik_;
    pokazOtwarcie(&KomorkaKsiegi);
    nazwijStawki(this);
    f_.txt50 = w.txt50;
    f_.txtKodNadaniaNIP = w.txtKodNadaniaNIP;
    f_.txtKodSiedziby = w.txtKodSiedziby;
    f_.cmbKodGrupyTowarowej = w.cmbKodGrupyTowarowej;
    f_.txtMM = w.txtMM;
    f_.txtRRRR = w.txtRRRR;
    f_.cmbDzien = w.cmbDzien;
    // A counter outside the entry form, so it is written straight to its label and not through f_.
    lbiloscZwrotow->setText(w.lbiloscZwrotow);
    // Columns with a width of 0 are left alone. The others get at least the room their heading
    // asks for: if the table gives 40 pixels and the heading needs 55, the column is 55 wide.
    for (int k = 0; k < kKolumnyKsiegi; ++k)
        if (SzerokosciKsiegi[static_cast<std::size_t>(k)] > 0)
            MSFlexGrid12->setColumnWidth(k, std::max(Piksele(SzerokosciKsiegi[static_cast<std::size_t>(k)]),
                                                     MSFlexGrid12->horizontalHeader()->sectionSizeHint(k)));
    // gornyWiersz counts from 1 and 0 means no row to scroll to: 5 brings the row with index 4 to
    // the top.
    if (w.gornyWiersz > 0) MSFlexGrid12->scrollTo(siatka_->index(w.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
    // The labels are optional; without them txt43 and txt44 keep what f_ already holds.
    if (w.etykiety) {
        pokazEtykiety(*w.etykiety);
        f_.txt43 = w.etykiety->txt43;
        f_.txt44 = w.etykiety->txt44;
    }
    pokaz();
}

QString frmKsiegaPR::proporcja() const { return txtWskaznikProporcji->text(); }

// Copies the controls into f_, the opposite of pokaz(). A field missed here would keep its old
// value, and the next pokaz() would write that over what the user typed.
void frmKsiegaPR::zbierz() {
    f_.txtMM = txtMM->text();
    f_.txtRRRR = txtRRRR->text();
    f_.txtWskaznikProporcji = txtWskaznikProporcji->text();
    zbierzPola();
    f_.OpWspolne = OpWspolne->isChecked();
    f_.OpZwolnione = OpZwolnione->isChecked();
}

// Writes f_ to the controls. wPokazie_ stays set throughout, so the combo boxes' text changes do
// not run their change handlers and alter f_ halfway.
void frmKsiegaPR::pokaz() {
    wPokazie_ = true;
    pokazPola();
    Label61->setText(f_.Label61);
    OpWspolne->setChecked(f_.OpWspolne);
    OpZwolnione->setChecked(f_.OpZwolnione);
    // A handler asks for the focus by setting f_.fokus. exchange() takes the request and resets it
    // to Brak, so it is carried out once and a later pokaz() does not pull the user back to the
    // same control.
    switch (std::exchange(f_.fokus, FokusFormularza::Brak)) {
    case FokusFormularza::cmbRodzajTR: cmbRodzajTR->setFocus(); break;
    case FokusFormularza::cmbFirma: cmbFirma->setFocus(); break;
    case FokusFormularza::txtTerminPlatnosci: txtTerminPlatnosci->setFocus(); break;
    case FokusFormularza::txtPoczta: txtPoczta->setFocus(); break;
    case FokusFormularza::txt44: txt44->setFocus(); break;
    case FokusFormularza::Brak: break;
    }
    wPokazie_ = false;
}

// Returns the action for a key without running it; an empty function means this window has none
// for that control. The shared keys are asked first and win. The key is captured by value because
// the action runs after this method has returned.
std::function<bool()> frmKsiegaPR::klawiszPola(QWidget* o, int k) {
    if (std::function<bool()> wspolny = klawiszWspolny(o, k, false)) return wspolny;
    if (o == txtNRFaktury) return [this, k] { return txtNRFaktury_KeyPress(f_, k); };
    if (o == cmbRodzajPlatnosci) return [this] { return cmbRodzajPlatnosci_KeyPress(f_, uslugi_.dialogs); };
    if (o == txtKod) return [this, k] { return txtKod_KeyPress(f_, stan_, uslugi_.dialogs, k); };
    if (o == txt43) return [this, k] { return txt43_KeyPress(f_, k); };
    return {};
}

bool frmKsiegaPR::klawiszStawki(PoleKwoty& p, int k) { return StawkaKeyPress(f_, stan_, p, k); }

void frmKsiegaPR::cmdKoniec_Click() { close(); }

// To be called when the model has changed: redraws the grid and works the labels out from the
// model's sums. The txt43 and proportion texts come from the boxes and not from f_, so what is
// typed there counts at once.
void frmKsiegaPR::pokazMiesiac() {
    siatka_->odswiez();
    pokazEtykiety(Etykiety(wynik_.model.sumy, stan_, okres_.kontekst, txt43->text(), txtWskaznikProporcji->text()));
}

void frmKsiegaPR::poSortowaniu() {
    // Counted from 1 as at opening, so 0 leaves the scroll position alone and 1 stands for the
    // first row.
    const int gora = wynik_.model.gornyWiersz();
    if (gora > 0) MSFlexGrid12->scrollTo(siatka_->index(gora - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmKsiegaPR::CmdEdytujPozycje_Click() {
    zdarzenie([this] {
        QString caption;
        QStringList typy;
        // The :: is required: without it the name would mean this very method. caption and typy
        // are filled by the call and used only when it returns an entry.
        auto w = ::CmdEdytujPozycje_Click(f_, stan_, wynik_.model, wybranyWiersz_, uslugi_.dialogs, &caption, &typy);
        // No entry, no change: wczytany_, the frame's title and the list of types stay as they
        // were.
        if (!w) return;
        wczytany_ = std::move(w);
        Frame1->setTitle(caption);
        // Clearing and refilling the list changes its text, which would run cmbTyp_Change() on the
        // entry just loaded into f_. The earlier value is put back instead of a plain false, so an
        // outer showing stays protected.
        const bool bylo = wPokazie_;
        wPokazie_ = true;
        cmbTyp->clear();
        cmbTyp->addItems(typy);
        wPokazie_ = bylo;
    });
}

void frmKsiegaPR::cmdSzukajWpisu_Click() {
    const int pierwszy = ::cmdSzukajWpisu_Click(wynik_.model, uslugi_.dialogs);
    // Redrawn even when nothing was found, since the highlighting is read from the model's rows.
    siatka_->odswiez();
    // This index counts from 0, unlike gornyWiersz, so 0 is a proper hit and a negative number
    // means none.
    if (pierwszy >= 0) MSFlexGrid12->scrollTo(siatka_->index(pierwszy, 0), QAbstractItemView::PositionAtTop);
}

// Uses the dialogs and progress function handed in by the caller, not uslugi_.dialogs, and takes
// the month, year and proportion from the boxes as they stand.
bool frmKsiegaPR::zamknijMiesiac(Dialogs& dialogi, const std::function<void(int)>& postep) {
    return ::mnuZamkniecie_Click(stan_, okres_, wynik_.model, txtMM->text(), txtRRRR->text(), txtWskaznikProporcji->text(),
                                 dialogi, postep);
}

// The chosen row is kept in three places: the shared state, this window, whose copy
// CmdEdytujPozycje_Click() uses, and the model. They have to be set together or they will point at
// different rows.
void frmKsiegaPR::MSFlexGrid12_Click(int wiersz) {
    stan_.klient.WybranyWiersz = wiersz;
    wybranyWiersz_ = wiersz;
    wynik_.model.ZapamietanyWiersz = wiersz;
}

// The common end of the four pulls: the start is shown with its counter, the rows go into the
// model and the screen follows. Each button differs in the function that collects the documents
// and in the label that counts them.
void frmKsiegaPR::pokazPobranie(WynikPobrania w, QLabel* licznik) {
    // On false the result is dropped before the model is touched. Past this point w is moved into
    // the model and must not be read again.
    if (!PokazPoczatekPobrania(w, licznik, uslugi_.dialogs)) return;
    DopiszPobrane(wynik_.model, std::move(w));
    pokazPobrane();
}

void frmKsiegaPR::cmdPobierzSprzedaz_Click() {
    pokazPobranie(PobierzSprzedaz(stan_, oknoPobrania(), okres_, wynik_.model), lbIloscSprzedazy);
}

void frmKsiegaPR::cmdPobierzZakupy_Click() {
    pokazPobranie(PobierzZakupy(stan_, oknoPobrania(), okres_, wynik_.model), lbIloscZakupow);
}

void frmKsiegaPR::cmdPobierzNoty_Click() {
    pokazPobranie(PobierzNoty(stan_, oknoPobrania(), okres_, wynik_.model), LbIosclNot);
}

// The workbook of the month shown in the boxes, from its file as last saved.
void frmKsiegaPR::cmdJPK_Click() { ::cmdJPK_Click(stan_, {txtMM->text(), txtRRRR->text()}, uslugi_); }

// Unlike the other three pulls, this one takes no oknoPobrania(); the state, the period and the
// model are all it is given.
void frmKsiegaPR::cmdPobierzZwroty_Click() { pokazPobranie(PobierzZwroty(stan_, okres_, wynik_.model), lbiloscZwrotow); }

// The JPK writers read the saved files of the window's period, never the grid.
void frmKsiegaPR::cmdVAT_JPK_Click() { WykonajJpkVat(stan_, {txtRRRR->text(), txtMM->text()}, uslugi_.dialogs, uslugi_.clock); }

// Gets the dialogs and nothing else, so it depends on neither the period nor the book; the Magazyn
// button works the same way.
void frmKsiegaPR::cmd_WB_Click() { UwagiJpkWB(uslugi_.dialogs); }

void frmKsiegaPR::cmdJPK_Magazyn_Click() { UwagiJpkMagazyn(uslugi_.dialogs); }

// JPK_PKPIR and JPK_EWP are files of the working date's month, whatever month the window shows.
void frmKsiegaPR::cmdJPK_PKPiR_Click() { WykonajJpkPkpir(stan_, uslugi_.dialogs, uslugi_.clock); }

void frmKsiegaPR::cmdJPKfaktura_Click() {
    // The month comes first here, as in cmdJPK_Click(), but WykonajJpkVat() takes the year first.
    // Both are texts, so a swapped pair would not be caught by the compiler.
    ZapiszJpkFa(stan_, {txtMM->text(), txtRRRR->text()}, uslugi_.clock, uslugi_.dialogs);
}

void frmKsiegaPR::cmdJPK_EWP_Click() { WykonajJpkEwp(stan_, uslugi_.dialogs, uslugi_.clock); }

// DokumentWpisuKsiegi() decides from the row and the clicked column which document is meant; the
// table turns its kind into the name of the window to open. A further kind needs its own entry
// here.
void frmKsiegaPR::pokazDokument(const WierszKsiegi& wiersz, int kolumna) {
    OtworzDokumentWiersza<DokumentWpisu, OknoDokumentu>(
        stan_, okna_, DokumentWpisuKsiegi(okres_, wiersz, kolumna),
        {{OknoDokumentu::FakturaSprzedazy, "frmKorektaRachunku"}, {OknoDokumentu::RejestrZakupow, "frmZestawienieFaktur", true}});
}

// The row goes into the model before the refresh, so the grid reads it at once. Just the grid is
// redrawn; recomputing the labels is the work of pokazMiesiac().
void frmKsiegaPR::dopiszWiersz(const QStringList& komorki) {
    wynik_.model.dopiszKomorki(komorki);
    siatka_->odswiez();
}
