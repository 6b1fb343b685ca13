/*
 * Runs the customer order window: a goods list to pick from, the order's lines below it, a header
 * with buyer, dates and currency, and buttons that save, print or convert the order. All of it
 * works on one record, z_. A handler usually copies the widgets into z_ with zbierz(), calls an
 * order function, and shows the result through poLiniach(), pokazSumy() or single boxes. The
 * shared state stan_ carries the grid position and the hand-overs to other windows. The
 * constructor must build the widgets, then connect them, then load the order.
 */
#include "ui/orders/frm_zamowienia.h"

#include "core/common/app_state.h"
#include "core/common/zmiana_na_czas.h"
#include "core/delivery/wz.h"
#include "core/documents/plik_faktury.h"
#include "core/fiscal/paragon_zamowienia.h"
#include "core/orders/faktura_uslugowa_z_zamowienia.h"
#include "core/orders/faktura_z_zamowien.h"
#include "core/orders/wydruk_zamowienia.h"
#include "core/orders/zapis_zamowienia.h"
#include "core/sales/faktura_sprzedazy.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/goods/model_towarow.h"
#include "ui/sales/modele_faktury.h"

#include <QCalendarWidget>
#include <QCloseEvent>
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
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace L = KolumnaListyZamowienia;
namespace P = KolumnaPozycji;

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;
using OknoFaktury::Szerokosci;

// A plain function with the signature of the cell reader whose address goes into the layout below.
QString KomorkaZamowienia(const WierszTowaru& w, int kolumna) { return KomorkaListyZamowienia(w, kolumna); }

// The order's goods grid: 23 columns with the price key, sorted by name or by the price's value.
const UkladSiatkiTowarow& UkladListyZamowienia() {
    // Built on the first call and kept for the rest of the program, so the reference returned
    // never dangles.
    static const UkladSiatkiTowarow u{&NaglowkiListyZamowienia, &KomorkaZamowienia, &SortujListeZamowienia, L::Liczba};
    return u;
}

// The lines grid's heading, light cyan under the red.
const QColor kTloNaglowkaPozycji(192, 255, 255);
}  // namespace

// The lines model is given z_.pozycje here and afterwards is only told to refresh. The order is
// therefore loaded by assigning into z_, which keeps that member in place.
frmZamowienia::frmZamowienia(AppState& stan, Uslugi& uslugi, OknaZamowienia okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)),
      modelTowarow_(new ModelTowarow(this, UkladListyZamowienia())),
      modelPozycji_(new ModelPozycjiFaktury(z_.pozycje, NaglowkiPozycjiZamowienia(), kTloNaglowkaPozycji, this)) {
    setObjectName(QStringLiteral("frmZamowienia"));
    setWindowTitle(QStringLiteral("Zamowienia dla"));
    zbuduj();
    // Has to follow zbuduj(), since it connects widgets created there, and to precede Form_Load(),
    // so that the calendars and grids are wired before any data comes in.
    polacz();
    Form_Load();
}

// ---- the controls

QWidget* frmZamowienia::zbudujNaglowek() {
    auto* naglowek = new QWidget(this);
    auto* gora = new QHBoxLayout(naglowek);
    gora->setContentsMargins(0, 0, 0, 0);

    QGridLayout* k = zbudujNabywce(naglowek, 34);
    // Read only after zbudujNabywce(), the call that builds the buyer's block.
    QWidget* klient = blokNabywcy;
    // The order keeps no PESEL: the shared buyer rows without it.
    txtPeselKl->hide();
    // The caption has no member of its own, so it is found through its buddy, the box it belongs
    // to. Hiding the box alone would leave the caption standing.
    for (QLabel* l : klient->findChildren<QLabel*>())
        if (l->buddy() == txtPeselKl) l->hide();
    txtZaliczkaKL = Pole(klient, "txtZaliczkaKL", 10);
    txtUwaga = Pole(klient, "txtUwaga", 25);
    Para(k, 3, 4, QStringLiteral("Odbiera"), txtOdbiorca, 3);
    Para(k, 4, 4, QStringLiteral("Zadatku"), txtZaliczkaKL);
    Para(k, 4, 6, QStringLiteral("Uwagi"), txtUwaga);
    gora->addWidget(klient, 3);

    Frame1 = Kontrolka<QGroupBox>(naglowek, "Frame1", QStringLiteral("Faktura"));
    auto* f = new QGridLayout(Frame1);
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("VAT"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Nie"));
    // Starts with no type chosen; pokazNaglowek() sets one only when the order carries it.
    cmbTyp = Lista(Frame1, "cmbTyp", TypyWz(), QString());
    cmbTyp->setAccessibleName(QStringLiteral("Typ faktury"));
    cmbTyp->setToolTip(PodpowiedzTypuWz());
    txtNumerKolejnyZamowienia = Pole(Frame1, "txtNumerKolejnyZamowienia", 6);
    txtDataSprzedazy = Pole(Frame1, "txtDataSprzedazy", 10);
    CmbSposobPlatnosci = Lista(Frame1, "CmbSposobPlatnosci", SposobyPlatnosci(), QStringLiteral("Gotówka"));
    txtTerminPlatnosci = Pole(Frame1, "txtTerminPlatnosci", 10);
    cmbWalutaKl = Lista(Frame1, "cmbWalutaKl", {QStringLiteral("PLN"), QStringLiteral("EUR")}, QStringLiteral("PLN"));
    LbMagazyn = Kontrolka<QLabel>(Frame1, "LbMagazyn");
    // Room for four wide letters, so the frame keeps its shape while the warehouse label is still
    // empty.
    LbMagazyn->setMinimumWidth(LbMagazyn->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    auto* vat = new QHBoxLayout;
    vat->addWidget(Option1);
    vat->addWidget(Option2);
    vat->addWidget(cmbTyp);
    vat->addStretch(1);
    vat->addWidget(Napis(Frame1, QStringLiteral("Magazyn /"), LbMagazyn));
    vat->addWidget(LbMagazyn);
    f->addLayout(vat, 0, 0, 1, 4);
    Para(f, 1, 0, QStringLiteral("Nr.Kol"), txtNumerKolejnyZamowienia);
    Para(f, 1, 2, QStringLiteral("Data Zam"), txtDataSprzedazy);
    Para(f, 2, 0, QStringLiteral("Płatność"), CmbSposobPlatnosci);
    Para(f, 2, 2, QStringLiteral("Termin Real"), txtTerminPlatnosci);
    Para(f, 3, 0, QStringLiteral("Waluta zamówienia"), cmbWalutaKl);

    Frame3 = Kontrolka<QGroupBox>(Frame1, "Frame3", QStringLiteral("Waluta"));
    auto* w = new QGridLayout(Frame3);
    txtKursNBP = Pole(Frame3, "txtKursNBP", 6);
    txtDataKURSU = Pole(Frame3, "txtDataKURSU", 10);
    Label25 = Kontrolka<QLabel>(Frame3, "Label25", QStringLiteral("Kurs waluty (4,1234)"));
    Label26 = Kontrolka<QLabel>(Frame3, "Label26", QStringLiteral("DataWaluty(dd-MM-rrrr)"));
    Podpisz(Label25, txtKursNBP);
    Podpisz(Label26, txtDataKURSU);
    w->addWidget(Label25, 0, 0);
    w->addWidget(txtKursNBP, 0, 1);
    w->addWidget(Label26, 1, 0);
    w->addWidget(txtDataKURSU, 1, 1);
    // A frame of its own makes Option3 and Option4 a separate radio group. Inside Frame1 they
    // would exclude Option1 and Option2.
    Frame2 = Kontrolka<QGroupBox>(Frame1, "Frame2", QStringLiteral("Sposób płatności Vat"));
    auto* v = new QHBoxLayout(Frame2);
    Option3 = Kontrolka<QRadioButton>(Frame2, "Option3", QStringLiteral("Vat PLN"));
    Option4 = Kontrolka<QRadioButton>(Frame2, "Option4", QStringLiteral("Waluta"));
    v->addWidget(Option3);
    v->addWidget(Option4);
    auto* waluta = new QHBoxLayout;
    waluta->addWidget(Frame3);
    waluta->addWidget(Frame2);
    f->addLayout(waluta, 4, 0, 1, 4);
    // Both currency frames start hidden and appear once z_.polaWaluty is set. The places that test
    // this flag only ever show them.
    for (QWidget* x : std::initializer_list<QWidget*>{Frame2, Frame3}) x->hide();

    Label30 = Kontrolka<QLabel>(Frame1, "Label30");
    Label28 = Kontrolka<QLabel>(Frame1, "Label28", QStringLiteral("Faktura z zamówienia została wykonana. "));
    Label28->hide();
    f->addWidget(Label30, 5, 0, 1, 4);
    f->addWidget(Label28, 6, 0, 1, 4);
    gora->addWidget(Frame1, 2);
    return naglowek;
}

// Builds the three extra lines typed by hand, outside the goods list. The frame stays hidden until
// cmdPozycjeDodatkowe is pressed, but its boxes exist from the start, so zbierz() can read them at
// any time.
QWidget* frmZamowienia::zbudujDodatkowe() {
    Frame4 = Kontrolka<QGroupBox>(this, "Frame4",
                                  QStringLiteral("Nr---------Nazwa towaru--------------------------------Cena netto-------VAt%"
                                                 "-------Cena brutto----------"));
    auto* g = new QGridLayout(Frame4);
    // The object names are written out because they follow no single pattern: txtVAT1, but txtVat2
    // and txtVat3.
    const char* nazwy[3][5] = {{"txtNr1", "txtNazwa1", "txtCenaNetto1", "txtVAT1", "txtCenaBrutto1"},
                               {"txtNr2", "txtNazwa2", "txtCenaNetto2", "txtVat2", "txtCenaBrutto2"},
                               {"txtNr3", "txtNazwa3", "txtCenaNetto3", "txtVat3", "txtCenaBrutto3"}};
    // i counts from 0 and the number shown is i + 1, so line "1" is index 0. The same index is
    // used for z_.dodatkowe.linie and for zmianaDodatkowej().
    for (int i = 0; i < 3; ++i) {
        const QString nr = QString::number(i + 1);
        txtNr[i] = Kontrolka<QLabel>(Frame4, nazwy[i][0], nr);
        txtNazwa[i] = Pole(Frame4, nazwy[i][1], 40);
        txtCenaNetto[i] = Pole(Frame4, nazwy[i][2], 10);
        txtVAT[i] = Pole(Frame4, nazwy[i][3], 3);
        // Each extra line starts at 23 percent VAT, and the user can type over it.
        txtVAT[i]->setText(QStringLiteral("23"));
        txtCenaBrutto[i] = Pole(Frame4, nazwy[i][4], 10);
        txtNazwa[i]->setAccessibleName(QStringLiteral("Nazwa pozycji dodatkowej ") + nr);
        txtCenaNetto[i]->setAccessibleName(QStringLiteral("Cena netto pozycji dodatkowej ") + nr);
        txtVAT[i]->setAccessibleName(QStringLiteral("VAT pozycji dodatkowej ") + nr);
        txtCenaBrutto[i]->setAccessibleName(QStringLiteral("Cena brutto pozycji dodatkowej ") + nr);
        g->addWidget(txtNr[i], i, 0);
        g->addWidget(txtNazwa[i], i, 1);
        g->addWidget(txtCenaNetto[i], i, 2);
        g->addWidget(txtVAT[i], i, 3);
        g->addWidget(txtCenaBrutto[i], i, 4);
    }
    txtWartoscZamowieniaOgolem = Pole(Frame4, "txtWartoscZamowieniaOgolem", 10);
    cmdDopiszDodatkowe = Kontrolka<QPushButton>(Frame4, "cmdDopiszDodatkowe", QStringLiteral("Dopisz dodatkowe do zamowienia"));
    g->addWidget(Napis(Frame4, QStringLiteral("Wartość zamówienia Ogółem"), txtWartoscZamowieniaOgolem), 0, 5);
    g->addWidget(txtWartoscZamowieniaOgolem, 1, 5);
    g->addWidget(cmdDopiszDodatkowe, 2, 5);
    Frame4->hide();
    return Frame4;
}

// Creates the widgets from top to bottom and leaves every signal to polacz(). The order matters in
// places: the width of the group column in the goods list is needed for the lines grid.
void frmZamowienia::zbuduj() {
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zbudujNaglowek());
    // Neither calendar is added to the layout; polacz() ties each of them to its date box.
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");

    // ---- the goods list and its panel
    auto* panel = new QHBoxLayout;
    txtSzukaj = Pole(this, "txtSzukaj", 14);
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj towaru"));
    CmdSzukajT = Kontrolka<QPushButton>(this, "CmdSzukajT", QStringLiteral("Szukaj &towaru"));
    cmdSzukajWgKOdu = Kontrolka<QPushButton>(this, "cmdSzukajWgKOdu", QStringLiteral("Szukaj &wg kodu"));
    cmdTylkoKod = Kontrolka<QPushButton>(this, "cmdTylkoKod", QStringLiteral("&Tylko kod"));
    // One box serves two filters: its text is a goods group for CmdTylkoGrupa and an invoice
    // number for cmdTylkoFaktura1. The groups are added in Form_Load().
    CmbTylkoGrupa = Lista(this, "CmbTylkoGrupa", {}, QStringLiteral("Ogólna"));
    CmbTylkoGrupa->setMinimumContentsLength(15);
    CmbTylkoGrupa->setAccessibleName(QStringLiteral("Grupa towarów lub numer faktury"));
    CmdTylkoGrupa = Kontrolka<QPushButton>(this, "CmdTylkoGrupa", QStringLiteral("Tylko &Grupa"));
    cmdTylkoFaktura1 = Kontrolka<QPushButton>(this, "cmdTylkoFaktura1", QStringLiteral("&Faktura"));
    cmdSortuj = Kontrolka<QPushButton>(this, "cmdSortuj", QStringLiteral("&Sortuj"));
    for (QWidget* x : std::initializer_list<QWidget*>{txtSzukaj, CmdSzukajT, cmdSzukajWgKOdu, cmdTylkoKod, CmbTylkoGrupa,
                                                      CmdTylkoGrupa, cmdTylkoFaktura1, cmdSortuj})
        panel->addWidget(x);
    panel->addStretch(1);
    uklad->addLayout(panel);

    MSFlexGrid11 = OknoFaktury::SiatkaTowarow(this, modelTowarow_, &SzerokoscKolumnyListyZamowienia, L::GrTowarow, 16);
    const int grupa = OknoFaktury::SzerokoscGrupy(MSFlexGrid11);
    uklad->addWidget(MSFlexGrid11, 3);

    MSFlexGrid18 = Siatka(this, "MSFlexGrid18", modelPozycji_, QAbstractItemView::SingleSelection);
    MSFlexGrid18->setAccessibleName(QStringLiteral("Pozycje zamówienia"));
    Szerokosci(MSFlexGrid18, P::Liczba, &SzerokoscKolumnyPozycjiZamowienia);
    // The group column gets the wider of two widths, so groups read the same in both grids: with
    // 90 set by the table and 120 in the goods list it becomes 120.
    MSFlexGrid18->setColumnWidth(P::GrTowaru, std::max(MSFlexGrid18->columnWidth(P::GrTowaru), grupa));
    MSFlexGrid18->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid18, 7));
    uklad->addWidget(MSFlexGrid18, 2);

    // ---- the totals and the extra lines
    auto* sumy = new QHBoxLayout;
    lbNetto = Kontrolka<QLabel>(this, "lbNetto");
    lbVAT = Kontrolka<QLabel>(this, "lbVAT");
    LbWartoscBrSprz = Kontrolka<QLabel>(this, "LbWartoscBrSprz");
    // The first pair spells out its type and the other two are converted to it.
    for (auto [l, napis] : {std::pair{lbNetto, "Netto"}, {lbVAT, "VAT"}, {LbWartoscBrSprz, "Brutto"}}) {
        OknoFaktury::PoleSumy(l);
        sumy->addWidget(Napis(this, QString::fromUtf8(napis), l));
        sumy->addWidget(l);
    }
    sumy->addStretch(1);
    uklad->addLayout(sumy);
    uklad->addWidget(zbudujDodatkowe());

    // ---- the buttons
    CmdZapiszFakture = Kontrolka<QPushButton>(this, "CmdZapiszFakture", QStringLiteral("&Zapisz zamówienie"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycję zamówienia"));
    cmdPozycjeDodatkowe = Kontrolka<QPushButton>(this, "cmdPozycjeDodatkowe", QStringLiteral("Dodatkowe"));
    cmdPotwierdzenieZaliczki = Kontrolka<QPushButton>(this, "cmdPotwierdzenieZaliczki", QStringLiteral("&Potwierdzenie zadatku"));
    cmdDrukFS = Kontrolka<QPushButton>(this, "cmdDrukFS", QStringLiteral("&Druk zamówienia"));
    // The number of copies is not part of the order: zbierz() skips it and cmdDrukFS_Click() reads
    // it when printing.
    cmbIloscKopii = Lista(this, "cmbIloscKopii", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, QStringLiteral("1"));
    cmdTworzFakture = Kontrolka<QPushButton>(this, "cmdTworzFakture", QStringLiteral("Wykonaj &Fakture "));
    cmdTworzWZ = Kontrolka<QPushButton>(this, "cmdTworzWZ", QStringLiteral("&Wykonaj WZ"));
    cmdFakturaUslugowa = Kontrolka<QPushButton>(this, "cmdFakturaUslugowa", QStringLiteral("Wykonaj fakture Usługową"));
    CmdWykonajParagon = Kontrolka<QPushButton>(this, "CmdWykonajParagon", QStringLiteral("Wykonaj Paragon"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {CmdZapiszFakture, cmdUsunPozycje, cmdPozycjeDodatkowe, cmdPotwierdzenieZaliczki, cmdDrukFS})
        przyciski->addWidget(b);
    przyciski->addWidget(Napis(this, QStringLiteral("Ilość kopii"), cmbIloscKopii));
    przyciski->addWidget(cmbIloscKopii);
    przyciski->addStretch(1);
    for (QPushButton* b : {cmdTworzFakture, cmdTworzWZ, cmdFakturaUslugowa, CmdWykonajParagon, CmdKoniec})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    // The deposit window, once its opener is handed over.
    cmdPotwierdzenieZaliczki->setEnabled(static_cast<bool>(okna_.pokazZaliczke));
}

// Connects the widgets to their handlers. It may run only once, since a second call would double
// the connections and each click would then act twice.
void frmZamowienia::polacz() {
    // The third argument is the control that follows the date: the payment form after the order
    // date, the goods list after the deadline.
    new KalendarzPola(txtDataSprzedazy, MonthView1, CmbSposobPlatnosci);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, MSFlexGrid11);
    // Covers a currency picked from the list; the connection below covers one that was typed.
    connect(cmbWalutaKl, &QComboBox::textActivated, this, [this] { cmbWalutaKl_Zmiana(); });
    // editingFinished also comes when the box merely loses focus, so the text is compared with the
    // currency already held in z_. After EUR has been applied, leaving the box with EUR in it does
    // nothing more.
    connect(cmbWalutaKl->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (cmbWalutaKl->currentText() != z_.cmbWalutaKl) cmbWalutaKl_Zmiana();
    });
    connect(MSFlexGrid11, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row(), i.column()); });
    connect(MSFlexGrid18, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid18_Click(i.row(), i.column()); });
    // Records the current cell for the order functions: the column from 0 but the row from 1, so
    // the top line is stored as 1. When no cell is current, Qt gives -1 for both and the row
    // becomes 0. The connection belongs to this selection model, and setting another model on the
    // grid would replace it.
    connect(MSFlexGrid18->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        stan_.siatka.KolumnaSiatki = i.column();
        stan_.siatka.WierszSiatki = i.row() + 1;
    });
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmZamowienia::cmdUsunPozycje_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmZamowienia::CmdSzukajT_Click);
    connect(txtSzukaj, &QLineEdit::returnPressed, this, &frmZamowienia::CmdSzukajT_Click);
    connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &frmZamowienia::cmdSzukajWgKOdu_Click);
    connect(cmdTylkoFaktura1, &QPushButton::clicked, this, &frmZamowienia::cmdTylkoFaktura1_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmZamowienia::CmdTylkoGrupa_Click);
    connect(cmdTylkoKod, &QPushButton::clicked, this, &frmZamowienia::cmdTylkoKod_Click);
    connect(cmdSortuj, &QPushButton::clicked, this, &frmZamowienia::cmdSortuj_Click);
    connect(cmdPozycjeDodatkowe, &QPushButton::clicked, this, &frmZamowienia::cmdPozycjeDodatkowe_Click);
    connect(cmdDopiszDodatkowe, &QPushButton::clicked, this, &frmZamowienia::cmdDopiszDodatkowe_Click);
    connect(cmdPotwierdzenieZaliczki, &QPushButton::clicked, this, &frmZamowienia::cmdPotwierdzenieZaliczki_Click);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmZamowienia::CmdKoniec_Click);
    connect(CmdZapiszFakture, &QPushButton::clicked, this, &frmZamowienia::CmdZapiszFakture_Click);
    connect(cmdTworzFakture, &QPushButton::clicked, this, &frmZamowienia::cmdTworzFakture_Click);
    connect(cmdTworzWZ, &QPushButton::clicked, this, &frmZamowienia::cmdTworzWZ_Click);
    connect(cmdFakturaUslugowa, &QPushButton::clicked, this, &frmZamowienia::cmdFakturaUslugowa_Click);
    connect(CmdWykonajParagon, &QPushButton::clicked, this, &frmZamowienia::CmdWykonajParagon_Click);
    connect(cmdDrukFS, &QPushButton::clicked, this, &frmZamowienia::cmdDrukFS_Click);
    for (int i = 0; i < 3; ++i) {
        // i is captured by value, because the loop variable no longer exists when the user types.
        // The flag tells which of the two prices was edited.
        connect(txtCenaBrutto[i], &QLineEdit::textEdited, this, [this, i] { zmianaDodatkowej(i, true); });
        connect(txtCenaNetto[i], &QLineEdit::textEdited, this, [this, i] { zmianaDodatkowej(i, false); });
    }
    // The filter catches Enter in the goods grid; eventFilter() below handles it.
    MSFlexGrid11->installEventFilter(this);
    NaKlawisz(CmbSposobPlatnosci, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        CmbSposobPlatnosci_Enter();
        return true;
    });
}

// Returning true consumes Enter, so the table does not react to it as well. Every other event goes
// on to the base class, or the grid would lose its normal handling.
bool frmZamowienia::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == MSFlexGrid11 && KlawiszEnter(e)) {
        MSFlexGrid11_Enter();
        return true;
    }
    return QWidget::eventFilter(obiekt, e);
}

void frmZamowienia::closeEvent(QCloseEvent* e) {
    // However the window closes, the next opening starts as the customer windows set it.
    ZamknijZamowienie(stan_);
    QWidget::closeEvent(e);
}

// ---- the opening

void frmZamowienia::Form_Load() {
    // Both hand-over functions and windows are optional here: an empty function is skipped.
    if (okna_.zamknijKlientow) okna_.zamknijKlientow();
    // A first title from the shared state, visible while the goods are being read; the loaded
    // order's own title replaces it below.
    setWindowTitle(TytulZamowienia(stan_));
    // When the list date cannot be read as a date, both calendars keep the day they show.
    if (const auto d = DataZPola(stan_.data.DataListy))
        for (QCalendarWidget* c : {MonthView1, MonthView2}) c->setSelectedDate(*d);
    OtwarcieZamowienia o;
    {
        // The inner block limits the life of the progress display and the dialog wrapper: both are
        // gone before the window is filled. postep is declared last and so is destroyed first,
        // while dialogi still exists.
        DialogiPoPostepie dialogi(uslugi_.dialogs);
        PostepProcesu postep(7500, QStringLiteral("Postęp pobierania danych z magazynu PROSZĘ CZEKAĆ !!!"));
        o = OtworzZamowienie(stan_, dialogi, postep.funkcja());
    }
    // Only the order is moved out of o; its goods, groups and closing flag are still used below.
    z_ = std::move(o.zamowienie);
    setWindowTitle(z_.tytul);
    // The close is queued because the constructor is still running. It is carried out from the
    // event loop, after the opener has got its window back.
    if (o.zamknij) {
        // The saved order could not be read: nothing of it is shown, and the window goes.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    CmbTylkoGrupa->addItems(o.grupy);
    // Adding items to an empty combo box selects the first one, so the default text is written
    // again afterwards.
    CmbTylkoGrupa->setEditText(QStringLiteral("Ogólna"));
    pokazListe(std::move(o.towary), true);
    // The columns as wide as the first goods rows need, so that no group or margin is cut.
    SzerokosciKolumn(MSFlexGrid11, &SzerokoscKolumnyListyZamowienia);
    // z_ has been replaced as a whole, and the lines grid learns of it only through this call.
    modelPozycji_->odswiez();
    pokazNaglowek();
    // The flag is tested here and again after printing a receipt, as printing may change it.
    CmdWykonajParagon->setVisible(!z_.bezParagonu);
    // An order already invoiced is neither saved nor converted again.
    if (z_.zrealizowane)
        for (QPushButton* b : {cmdFakturaUslugowa, cmdTworzFakture, cmdTworzWZ, cmdUsunPozycje, CmdZapiszFakture,
                               cmdDopiszDodatkowe, cmdPozycjeDodatkowe})
            b->hide();
}

// The one list that pairs header boxes with fields of z_, used in both directions: pokazNaglowek()
// writes the boxes from it and zbierz() reads them into it. A new text box needs only a line here.
// The pointers lead into z_ itself, so they are fetched afresh for each use and not stored.
std::vector<std::pair<QLineEdit*, QString*>> frmZamowienia::polaNaglowka() {
    return {{txtNumerKolejnyZamowienia, &z_.txtNumerKolejnyZamowienia},
            {txtDataSprzedazy, &z_.txtDataSprzedazy},
            {txtTerminPlatnosci, &z_.txtTerminPlatnosci},
            {txtNazwisko, &z_.txtNazwisko},
            {txtImie, &z_.txtImie},
            {txtNip, &z_.txtNip},
            {txtNIPSEU, &z_.txtNIPSEU},
            {txtSkrotK, &z_.txtSkrotK},
            {txtKodK, &z_.txtKodK},
            {txtPoczta, &z_.txtPoczta},
            {txtMiejscowosc, &z_.txtMiejscowosc},
            {txtUlica, &z_.txtUlica},
            {txtNrDomu, &z_.txtNrDomu},
            {txtNrLokalu, &z_.txtNrLokalu},
            {txtOdbiorca, &z_.txtOdbiorca},
            {txtTelefon, &z_.txtTelefon},
            {TxtNrSamochodu, &z_.TxtNrSamochodu},
            {txtZaliczkaKL, &z_.txtZaliczkaKL},
            {txtRabaTS, &z_.txtRabaTS},
            {txtUwaga, &z_.txtUwaga},
            {txtKursNBP, &z_.txtKursNBP},
            {txtDataKURSU, &z_.txtDataKURSU}};
}

// Shows the header and the totals from z_. The three extra lines are not written back here,
// although zbierz() reads them.
void frmZamowienia::pokazNaglowek() {
    for (const auto& [pole, tekst] : polaNaglowka())
        if (pole->text() != *tekst) pole->setText(*tekst);
    CmbSposobPlatnosci->setEditText(z_.CmbSposobPlatnosci);
    cmbWalutaKl->setEditText(z_.cmbWalutaKl);
    // If neither flag is set, the radio buttons stay as they are; an order without the choice does
    // not force one.
    if (z_.Option1) Option1->setChecked(true);
    if (z_.Option2) Option2->setChecked(true);
    // An empty type is skipped, so it does not disturb what the list shows.
    if (!z_.cmbTyp.isEmpty()) cmbTyp->setCurrentText(z_.cmbTyp);
    (z_.Option3 ? Option3 : Option4)->setChecked(true);
    LbMagazyn->setText(z_.LbMagazyn);
    Label30->setText(z_.Label30);
    for (QWidget* x : std::initializer_list<QWidget*>{Frame2, Frame3})
        if (z_.polaWaluty) x->show();
    pokazSumy();
}

// Brings z_ up to date with the window. Handlers call it before the order functions, which see z_
// and not the widgets; without it they would work on the text of the previous action. The order's
// lines and totals are not collected, since they are kept in z_ from the start.
void frmZamowienia::zbierz() {
    for (const auto& [pole, tekst] : polaNaglowka()) *tekst = pole->text();
    z_.CmbSposobPlatnosci = CmbSposobPlatnosci->currentText();
    z_.cmbWalutaKl = cmbWalutaKl->currentText();
    z_.Option1 = Option1->isChecked();
    z_.Option2 = Option2->isChecked();
    z_.cmbTyp = cmbTyp->currentText();
    // Option4 needs no field of its own: Option3 being false stands for it.
    z_.Option3 = Option3->isChecked();
    for (std::size_t i = 0; i < 3; ++i) {
        PozycjaDodatkowa& l = z_.dodatkowe.linie[i];
        l.txtNazwa = txtNazwa[i]->text();
        l.txtCenaNetto = txtCenaNetto[i]->text();
        l.txtVAT = txtVAT[i]->text();
        l.txtCenaBrutto = txtCenaBrutto[i]->text();
    }
}

void frmZamowienia::pokazSumy() {
    lbNetto->setText(z_.lbNetto());
    lbVAT->setText(z_.lbVAT());
    LbWartoscBrSprz->setText(z_.LbWartoscBrSprz());
}

// Takes the list by value and moves its rows into the model, so callers that are done with theirs
// can pass it with std::move.
void frmZamowienia::pokazListe(ListaTowarow lista, bool emfaza) {
    modelTowarow_->ustaw(std::move(lista.wiersze), emfaza);
}

// ---- the goods list

void frmZamowienia::poLiniach(const std::vector<int>& zmienioneTowary) {
    // The common ending after the order's lines change. The argument names the goods rows to
    // redraw, while the lines grid and the totals are refreshed in full. An empty vector means
    // that no goods row changed.
    modelTowarow_->odswiez(zmienioneTowary);
    modelPozycji_->odswiez();
    pokazSumy();
}

// The click goes to the same order function as Enter in the list; the false near the end of the
// call tells the two apart.
void frmZamowienia::MSFlexGrid11_Click(int wiersz, int kolumna) {
    zbierz();
    const std::vector<int> zmienione =
        KliknijListeZamowienia(stan_, z_, modelTowarow_->wiersze(), wiersz, kolumna, false, uslugi_.dialogs);
    poLiniach(zmienione);
    // An empty result means that the click changed no goods row, so the lines grid is not
    // scrolled.
    if (zmienione.empty()) return;
    // The lines grid shows the last line.
    if (modelPozycji_->rowCount() > 0) MSFlexGrid18->scrollTo(modelPozycji_->index(modelPozycji_->rowCount() - 1, P::Nazwa));
}

void frmZamowienia::MSFlexGrid11_Enter() {
    const QModelIndex i = MSFlexGrid11->currentIndex();
    // Without a current cell, as in an empty list, Enter does nothing.
    if (!i.isValid()) return;
    zbierz();
    // The marker is set before the call so that the order function finds it set. It goes back to 0
    // only when nothing changed; after a change it stays at 1.
    stan_.siatka.ZnacznikKlawisza = 1;
    const std::vector<int> zmienione =
        KliknijListeZamowienia(stan_, z_, modelTowarow_->wiersze(), i.row(), i.column(), true, uslugi_.dialogs);
    if (zmienione.empty()) stan_.siatka.ZnacznikKlawisza = 0;
    poLiniach(zmienione);
}

// Searches the goods shown by name or by code and marks what it finds. No result at all leaves the
// earlier marks alone, while an empty list of matches clears them and stops there.
void frmZamowienia::szukaj(bool wgKodu) {
    QString tekst = txtSzukaj->text();
    const std::optional<std::vector<int>> trafienia =
        SzukajWListeZamowienia(modelTowarow_->wiersze(), tekst, wgKodu, uslugi_.dialogs);
    // The text goes back into the box in either case, since the search works on its own copy and
    // may alter it.
    txtSzukaj->setText(tekst);
    if (!trafienia) return;
    // Marks of the previous search are removed first, or the matches of both would be bold
    // together.
    modelTowarow_->zdejmijPogrubienie();
    for (std::size_t n = 0; n < trafienia->size(); ++n) {
        std::uint8_t znak = ZnakSzukania::NazwaPogrubiona;
        // The first match gets all three marks, the others only the bold name. With matches in
        // rows 4, 9 and 12, row 4 also gets the background and the bold counter.
        if (n == 0) znak |= ZnakSzukania::TloTrafienia | ZnakSzukania::LicznikPogrubiony;
        modelTowarow_->oznacz((*trafienia)[n], znak);
    }
    if (trafienia->empty()) return;
    // The first match is scrolled to the top and its columns 0 to 20 are chosen.
    const int r = trafienia->front();
    MSFlexGrid11->scrollTo(modelTowarow_->index(r, L::NrKol), QAbstractItemView::PositionAtTop);
    // NoUpdate moves the current cell without touching the selection; the next call then replaces
    // the selection with the whole stretch of cells.
    MSFlexGrid11->selectionModel()->setCurrentIndex(modelTowarow_->index(r, L::NrKol), QItemSelectionModel::NoUpdate);
    MSFlexGrid11->selectionModel()->select(
        QItemSelection(modelTowarow_->index(r, L::NrKol), modelTowarow_->index(r, L::Kontrahent)),
        QItemSelectionModel::ClearAndSelect);
}

void frmZamowienia::CmdSzukajT_Click() { szukaj(false); }
void frmZamowienia::cmdSzukajWgKOdu_Click() { szukaj(true); }

// Replaces the goods list with the rows the filter finds. Without a result the grid is emptied, so
// rows of the former filter are not left looking like the answer.
void frmZamowienia::filtruj(FiltrListyZamowienia filtr, const QString& tekst) {
    std::optional<ListaTowarow> l = FiltrujTowaryZamowienia(stan_, filtr, tekst, uslugi_.dialogs);
    if (!l) {
        pokazListe({}, false);
        return;
    }
    const bool grupa = filtr == FiltrListyZamowienia::Grupa;
    // Checked before the list is moved into the model below, as its rows can no longer be relied
    // on after that. The two grid markers are set only for a group that has goods.
    if (grupa && !l->wiersze.empty()) {
        stan_.siatka.KolumnaSiatki = 0;
        stan_.siatka.ZnacznikKlawisza = 5;
    }
    pokazListe(std::move(*l), grupa);
}

void frmZamowienia::cmdTylkoFaktura1_Click() { filtruj(FiltrListyZamowienia::Faktura, CmbTylkoGrupa->currentText()); }
void frmZamowienia::CmdTylkoGrupa_Click() { filtruj(FiltrListyZamowienia::Grupa, CmbTylkoGrupa->currentText()); }
// The code comes from the search box, unlike the other two filters, which read the group box.
void frmZamowienia::cmdTylkoKod_Click() { filtruj(FiltrListyZamowienia::Kod, txtSzukaj->text()); }

// SortowanieWgNazwy() works through the dialogs to settle the order of sorting; the model then
// sorts its rows with the function given in UkladListyZamowienia().
void frmZamowienia::cmdSortuj_Click() { modelTowarow_->sortuj(SortowanieWgNazwy(uslugi_.dialogs)); }

// ---- the lines

void frmZamowienia::MSFlexGrid18_Click(int wiersz, int kolumna) {
    zbierz();
    // The order function counts lines from 1, so grid row 0 is passed as 1, in step with the row
    // that polacz() stores in the shared state.
    poLiniach(PoprawPozycjeZamowienia(stan_, z_, modelTowarow_->wiersze(), wiersz + 1, kolumna, uslugi_.dialogs));
}

// The selected grid row is not passed on. The goods rows that come back are redrawn together with
// the lines and the totals.
void frmZamowienia::cmdUsunPozycje_Click() {
    poLiniach(UsunPozycjeZamowienia(z_, modelTowarow_->wiersze(), uslugi_.dialogs));
}

// ---- the extra lines

void frmZamowienia::cmdPozycjeDodatkowe_Click() { Frame4->show(); }

// Typing one price of an extra line works out the other: a gross price fills the net box, and a
// net price the gross box. Only the opposite box is written, so the cursor stays put where the
// user types, and setText() emits no textEdited, so the two boxes do not set each other off.
void frmZamowienia::zmianaDodatkowej(int linia, bool brutto) {
    zbierz();
    if (brutto) ZmianaBruttoDodatkowej(z_, linia);
    else ZmianaNettoDodatkowej(z_, linia);
    const PozycjaDodatkowa& l = z_.dodatkowe.linie[static_cast<std::size_t>(linia)];
    QLineEdit* inna = brutto ? txtCenaNetto[linia] : txtCenaBrutto[linia];
    inna->setText(brutto ? l.txtCenaNetto : l.txtCenaBrutto);
    txtWartoscZamowieniaOgolem->setText(z_.dodatkowe.txtWartoscZamowieniaOgolem);
}

void frmZamowienia::cmdDopiszDodatkowe_Click() {
    zbierz();
    // On refusal nothing is redrawn, and the extra lines stay in their boxes for correction.
    if (!DopiszDodatkowe(stan_, z_, uslugi_.dialogs)) return;
    // The order date is shown again because it is part of z_ and may have been set during the
    // call.
    txtDataSprzedazy->setText(z_.txtDataSprzedazy);
    // The extra lines do not come from the goods list, so no goods row is named for redrawing.
    poLiniach({});
}

// ---- the header

void frmZamowienia::CmbSposobPlatnosci_Enter() {
    zbierz();
    // The deadline box is rewritten only when a deadline was worked out from the payment form; the
    // focus moves there in both cases, so the user can type one.
    if (TerminZFormyZamowienia(z_, uslugi_.dialogs)) txtTerminPlatnosci->setText(z_.txtTerminPlatnosci);
    txtTerminPlatnosci->setFocus();
}

void frmZamowienia::cmbWalutaKl_Zmiana() {
    zbierz();
    // The change may not end with the currency that was picked, so the combo box is set from z_
    // afterwards. Its signals are blocked meanwhile, so that writing the text cannot start another
    // change.
    ZmienWaluteZamowienia(stan_, z_, uslugi_.dialogs);
    const QSignalBlocker b(cmbWalutaKl);
    cmbWalutaKl->setEditText(z_.cmbWalutaKl);
    for (QWidget* x : std::initializer_list<QWidget*>{Frame2, Frame3})
        if (z_.polaWaluty) x->show();
}

void frmZamowienia::cmdPotwierdzenieZaliczki_Click() {
    zbierz();
    // The deposit window loads its deposit from the shared state as it is created, so the
    // hand-over has to come before the opening. This window stays open behind it.
    PrzekazZadatekZamowienia(stan_, z_);
    if (okna_.pokazZaliczke) okna_.pokazZaliczke();
}

void frmZamowienia::CmdZapiszFakture_Click() {
    zbierz();
    const WynikZapisuZamowienia w = ZapiszZamowienie(stan_, z_, uslugi_.dialogs);
    // After a failed or refused save the button stays, and the user can try again.
    if (!w.zapisano) return;
    // The number and the discount are shown again, because saving may have settled them in z_.
    txtNumerKolejnyZamowienia->setText(z_.txtNumerKolejnyZamowienia);
    txtRabaTS->setText(z_.txtRabaTS);
    // The order is written again only after it is opened from the register.
    CmdZapiszFakture->hide();
}

void frmZamowienia::cmdTworzFakture_Click() {
    zbierz();
    // Without a saved invoice the order stays open and the correction window is not called.
    if (!FakturaZZamowienia(stan_, z_, uslugi_.dialogs).zapisano) return;
    if (okna_.pokazKorekteRachunku) okna_.pokazKorekteRachunku();
    close();
}

void frmZamowienia::cmdTworzWZ_Click() {
    uslugi_.dialogs.Komunikat(QStringLiteral("Jeszcze nad tym pracuję"), Przyciski::OK, Ikona::Wykrzyknik,
                              QStringLiteral("Tylko z faktury uslugowej  !"));
}

void frmZamowienia::cmdFakturaUslugowa_Click() {
    zbierz();
    const std::optional<ZamowienieDoFaktury> z = PrzekazZamowienieDoFakturyUslugowej(stan_, z_, uslugi_.dialogs);
    if (!z) return;
    // The window is hidden and not closed, so closeEvent() with its ZamknijZamowienie() does not
    // run at this point.
    hide();
    // z is local to this method, so a window that outlives the call needs its own copy of the
    // order data.
    if (okna_.pokazFaktureUslugowa) okna_.pokazFaktureUslugowa(*z);
}

void frmZamowienia::CmdWykonajParagon_Click() {
    zbierz();
    DrukujParagonZamowienia(stan_, z_, uslugi_);
    // Printing may set bezParagonu in z_, and the button then disappears so that the receipt is
    // not issued again from here.
    CmdWykonajParagon->setVisible(!z_.bezParagonu);
}

void frmZamowienia::cmdDrukFS_Click() {
    zbierz();
    DrukujZamowienie(stan_, z_, cmbIloscKopii->currentText(), uslugi_);
    // The currency frames are tested once more in case printing has set polaWaluty.
    for (QWidget* x : std::initializer_list<QWidget*>{Frame2, Frame3})
        if (z_.polaWaluty) x->show();
}

void frmZamowienia::CmdKoniec_Click() {
    // Only this button closes the customer list as well. Closing the window by its frame leaves
    // the list open, while closeEvent() runs either way.
    if (okna_.zamknijListeKlientow) okna_.zamknijListeKlientow();
    close();
}
