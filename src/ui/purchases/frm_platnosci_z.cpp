/*
 * Shows the register of purchase invoices with their payments and, under it, a basket of invoices
 * gathered for a transfer. The core returns a view of the register as one RejestrPlatnosci, which
 * pokaz spreads over the controls and keeps in rejestr_. The grids hold no rows of their own:
 * their models read rejestr_, koszyk_ and drugaLista_ through callbacks, so a change shows after
 * odswiez. The transfer's fields travel to the core as a PolaPrzelewu, read by pola and written
 * back by ustawPola. WierszFaktury and WierszPrzelewu count rows from 1, the grids and lists from
 * 0.
 */
#include "ui/purchases/frm_platnosci_z.h"

#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace K = KolumnaRejestru;

namespace {
// The value holds red in its lowest byte, then green, then blue: 0x00FFFF gives red 255, green
// 255, blue 0, which is yellow. A negative value means no colour, and the empty QVariant leaves
// the cell to the grid's own look.
QVariant Kolor(KolorKomorki k) {
    const int v = WartoscKoloru(k);
    if (v < 0) return {};
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

// One width in twips for each of the register's 15 columns, in the order of model11_'s headings. A
// twip is 1/1440 inch, so 600 is 40 pixels at 96 dpi.
constexpr std::array<int, 15> kSzerokosciRejestru{600, 3500, 1200, 1000, 1500, 900, 900, 0, 900, 400, 900, 900, 900, 900, 1100};

// The array needs an entry for each column of the grid, because the column number indexes it
// directly.
template <std::size_t N>
void UstawSzerokosci(QTableView* siatka, const std::array<int, N>& twipy) {
    SzerokosciKolumn(siatka, [&](int k) { return twipy[static_cast<std::size_t>(k)]; });
}

// Takes two grid columns per call, the label in kolumna and the field in the next one: with
// kolumna 2 the field stands in column 3.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, QGridLayout* siatka, int wiersz, int kolumna, const QString& napis) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    siatka->addWidget(Napis(rodzic, napis, p), wiersz, kolumna);
    siatka->addWidget(p, wiersz, kolumna + 1);
    return p;
}
}  // namespace

// The models are set up before there is any data. Their callbacks read the members when asked, so
// the rows appear once Form_Load, called near the end, has filled them.
frmPlatnosciZ::frmPlatnosciZ(AppState& stan, Uslugi& uslugi, OknaPlatnosci okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmPlatnosciZ"));
    setWindowTitle(QStringLiteral("Płatności własne z faktur zakupu"));
    auto* glowny = new QVBoxLayout(this);

    // The headings, the cells k of a row and kSzerokosciRejestru share one column order; a new
    // column has to go into all three at the same place.
    model11_ = new ModelWierszy(
        {"Nr kol", "Nazwa Kontrahenta ", "Miejscowość", " Skrót ", "NrFaktury", "DataZakup", "WartNetto", " VAT  ", "WartBrutto",
         "Rodzaj", "Termin", "Wpłata ", "DataWpłat", "Do Wpłaty", "NrKolFaktury"},
        [this] { return static_cast<int>(rejestr_.wiersze.size()); },
        [this](int w, int k) { return rejestr_.wiersze[static_cast<std::size_t>(w)].k[static_cast<std::size_t>(k)]; }, this);
    // A coloured cell also gets black text, so that it stays readable on its fixed background when
    // the system's theme uses light text. Cells without a colour return nothing and keep the
    // theme's colours.
    model11_->ustawWyglad([this](int w, int k, int rola) -> QVariant {
        const KolorKomorki kolor = rejestr_.wiersze[static_cast<std::size_t>(w)].kolor[static_cast<std::size_t>(k)];
        if (rola == Qt::BackgroundRole) return Kolor(kolor);
        if (rola == Qt::ForegroundRole && kolor != KolorKomorki::Brak) return QColor(Qt::black);
        return {};
    });
    MSFlexGrid11 = Siatka(this, "MSFlexGrid11", model11_, QAbstractItemView::SingleSelection);
    MSFlexGrid11->setAccessibleName(QStringLiteral("Faktury zakupu"));
    UstawSzerokosci(MSFlexGrid11, kSzerokosciRejestru);
    glowny->addWidget(MSFlexGrid11, 3);

    // The selection of the register and its totals.
    auto* wybor = new QHBoxLayout;
    txtRokFr = Kontrolka<QLineEdit>(this, "txtRokFr");
    txtRokFr->setMaximumWidth(70);
    cmbMiesiacFr = Kontrolka<QComboBox>(this, "cmbMiesiacFr");
    // Editable, so a month can be typed as well as picked; pokaz also relies on it, since
    // setEditText works just on an editable box.
    cmbMiesiacFr->setEditable(true);
    for (int m = 1; m <= 12; ++m) cmbMiesiacFr->addItem(QString::number(m));
    txtSlowo = Kontrolka<QLineEdit>(this, "txtSlowo");
    Label22 = Kontrolka<QLabel>(this, "Label22");
    cmdTylkoNieSplacone = Kontrolka<QPushButton>(this, "cmdTylkoNieSplacone", QStringLiteral("&Tylko nie spłacone"));
    cmdTylkoKontrahent = Kontrolka<QPushButton>(this, "cmdTylkoKontrahent", QStringLiteral("&Tylko wybrany kontrahent"));
    cmdWszystkie = Kontrolka<QPushButton>(this, "cmdWszystkie", QStringLiteral("&Wszystkie"));
    cmdZmiany = Kontrolka<QPushButton>(this, "cmdZmiany", QStringLiteral("&Pokaż tylko miesiąc "));
    wybor->addWidget(Napis(this, QStringLiteral("RRRR"), txtRokFr));
    wybor->addWidget(txtRokFr);
    wybor->addWidget(Napis(this, QStringLiteral("mm"), cmbMiesiacFr));
    wybor->addWidget(cmbMiesiacFr);
    wybor->addWidget(Napis(this, QStringLiteral("Skrót"), txtSlowo));
    wybor->addWidget(txtSlowo);
    for (QPushButton* b : {cmdTylkoNieSplacone, cmdTylkoKontrahent, cmdWszystkie, cmdZmiany}) wybor->addWidget(b);
    wybor->addWidget(Label22, 1);
    glowny->addLayout(wybor);

    auto* sumy = new QHBoxLayout;
    LbRazemNetto = Kontrolka<QLabel>(this, "LbRazemNetto");
    lbRazemVat = Kontrolka<QLabel>(this, "lbRazemVat");
    lbRazemBrutto = Kontrolka<QLabel>(this, "lbRazemBrutto");
    lbWplaty = Kontrolka<QLabel>(this, "lbWplaty");
    lbZadluzenie = Kontrolka<QLabel>(this, "lbZadluzenie");
    const std::pair<QString, QLabel*> etykiety[] = {{QStringLiteral("Netto zakupu"), LbRazemNetto}, {QStringLiteral(" VAT zakupu"), lbRazemVat},
                                                    {QStringLiteral("Brutto zakupu"), lbRazemBrutto}, {QStringLiteral("Spłacono"), lbWplaty},
                                                    {QStringLiteral("Do spłaty"), lbZadluzenie}};
    for (const auto& [napis, l] : etykiety) {
        l->setMinimumWidth(90);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        sumy->addWidget(Napis(this, napis));
        sumy->addWidget(l);
    }
    sumy->addStretch();
    glowny->addLayout(sumy);

    auto* dol = new QHBoxLayout;
    // The transfer: the basket beside the payee's address, the account, amount and title under them, and the
    // buttons at the foot, so that the frame and the second list lie side by side within a common screen.
    frmPrzelewy = Kontrolka<QGroupBox>(this, "frmPrzelewy", QStringLiteral("Przelewy"));
    auto* przelew = new QGridLayout(frmPrzelewy);
    model1_ = new ModelWierszy(
        {"Nrkol", " Skrót ", "Faktura", "z Dnia ", "Kwota"}, [this] { return static_cast<int>(koszyk_.size()); },
        [this](int w, int k) {
            // The pointers stand in the order of the headings above, and k picks one of them. The
            // text is copied on return, so the grid keeps no reference into koszyk_.
            const WierszKoszyka& r = koszyk_[static_cast<std::size_t>(w)];
            const QString* pola[] = {&r.nrKol, &r.skrot, &r.faktura, &r.zDnia, &r.kwota};
            return *pola[k];
        },
        frmPrzelewy);
    MSFlexGrid1 = Siatka(frmPrzelewy, "MSFlexGrid1", model1_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Faktury do przelewu"));
    UstawSzerokosci(MSFlexGrid1, std::array<int, 5>{700, 1500, 2000, 1000, 1000});
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
    przelew->addWidget(MSFlexGrid1, 0, 0, 6, 2);
    txtRazemKwota = Pole(frmPrzelewy, "txtRazemKwota", przelew, 6, 0, QStringLiteral("Razem "));
    txtNazwa = Pole(frmPrzelewy, "txtNazwa", przelew, 0, 2, QStringLiteral("Nazwa"));
    txtImie = Pole(frmPrzelewy, "txtImie", przelew, 1, 2, QStringLiteral("CD (Imie) "));
    txtSkrot = Pole(frmPrzelewy, "txtSkrot", przelew, 2, 2, QStringLiteral("Skrót"));
    txtKODPOCZTOWY = Pole(frmPrzelewy, "txtKODPOCZTOWY", przelew, 3, 2, QStringLiteral("Kod Pocztowy"));
    txtMiejscowosc = Pole(frmPrzelewy, "txtMiejscowosc", przelew, 4, 2, QStringLiteral("Miejscowość"));
    txtUlica = Pole(frmPrzelewy, "txtUlica", przelew, 5, 2, QStringLiteral("Ulica"));
    txtNrDomu = Pole(frmPrzelewy, "txtNrDomu", przelew, 6, 2, QStringLiteral("Nr domu"));
    // The account with its digit count, and the amount, on one row; the title and the code on the next.
    txtNrKonta = Kontrolka<QLineEdit>(frmPrzelewy, "txtNrKonta");
    przelew->addWidget(Napis(frmPrzelewy, QStringLiteral("Numer konta"), txtNrKonta), 7, 0);
    auto* konto = new QHBoxLayout;
    konto->addWidget(txtNrKonta, 1);
    konto->addWidget(Napis(frmPrzelewy, QStringLiteral("26")));
    przelew->addLayout(konto, 7, 1);
    txtKwotaPrzelewu = Pole(frmPrzelewy, "txtKwotaPrzelewu", przelew, 7, 2, QStringLiteral("Kwota przelewu"));
    txtTytul = Pole(frmPrzelewy, "txtTytul", przelew, 8, 0, QStringLiteral("Tytuł wpłaty"));
    txtKodID = Pole(frmPrzelewy, "txtKodID", przelew, 8, 2, QStringLiteral("KodID"));
    // Measured in zeros of the field's own font, so the room for 18 digits holds at any font size.
    for (QLineEdit* p : {txtNazwa, txtImie, txtSkrot, txtKODPOCZTOWY, txtMiejscowosc, txtUlica, txtNrDomu, txtKwotaPrzelewu, txtKodID})
        p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QString(18, u'0')));
    txtNrKonta->setMinimumWidth(txtNrKonta->fontMetrics().horizontalAdvance(QString(34, u'0')));
    txtTytul->setMinimumWidth(txtTytul->fontMetrics().horizontalAdvance(QString(60, u'0')));
    przelew->setColumnStretch(1, 1);
    cmdWplataGotowka = Kontrolka<QPushButton>(frmPrzelewy, "cmdWplataGotowka", QStringLiteral("&Wpłata Gotówka"));
    cmdPobierzDaneKontrahenta = Kontrolka<QPushButton>(frmPrzelewy, "cmdPobierzDaneKontrahenta", QStringLiteral("&Pobierz konto kontrahenta"));
    cmdUsunPlatnosc = Kontrolka<QPushButton>(frmPrzelewy, "cmdUsunPlatnosc", QStringLiteral("Usuń"));
    cmdDoPrzeleu = Kontrolka<QPushButton>(frmPrzelewy, "cmdDoPrzeleu", QStringLiteral("Przenieś"));
    cmdDrukuj = Kontrolka<QPushButton>(frmPrzelewy, "cmdDrukuj", QStringLiteral("&Drukuj 4 przelew"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {cmdWplataGotowka, cmdPobierzDaneKontrahenta, cmdUsunPlatnosc, cmdDoPrzeleu, cmdDrukuj}) przyciski->addWidget(b);
    przelew->addLayout(przyciski, 9, 0, 1, 4);
    dol->addWidget(frmPrzelewy, 3);

    // The second list and the sort.
    auto* prawa = new QVBoxLayout;
    frmPrzelewyA = Kontrolka<QGroupBox>(this, "frmPrzelewyA", QStringLiteral("Przelewy"));
    auto* widoki = new QVBoxLayout(frmPrzelewyA);
    auto* opcje = new QHBoxLayout;
    // Radio buttons exclude one another within their parent. This pair belongs to frmPrzelewyA and
    // the sort pair to Frame1, so choosing a list does not clear the chosen sort.
    Option3 = Kontrolka<QRadioButton>(frmPrzelewyA, "Option3", QStringLiteral("na dziś"));
    Option4 = Kontrolka<QRadioButton>(frmPrzelewyA, "Option4", QStringLiteral("historia"));
    Label21 = Kontrolka<QLabel>(frmPrzelewyA, "Label21", QStringLiteral("Historia przelewów"));
    opcje->addWidget(Option3);
    opcje->addWidget(Option4);
    opcje->addStretch();
    widoki->addLayout(opcje);
    widoki->addWidget(Label21);
    // One model serves both the transfers due and the history: drugaLista_ holds whichever was
    // loaded last.
    model2_ = new ModelWierszy(
        {"Nrkol", " Data  ", " Kwota ", " Faktura  ", "Skrót K"}, [this] { return static_cast<int>(drugaLista_.size()); },
        [this](int w, int k) { return drugaLista_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; }, frmPrzelewyA);
    MSFlexGrid2 = Siatka(frmPrzelewyA, "MSFlexGrid2", model2_, QAbstractItemView::SingleSelection);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Przelewy"));
    widoki->addWidget(MSFlexGrid2, 1);
    prawa->addWidget(frmPrzelewyA, 1);
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("&Sortuj według"));
    auto* sort = new QHBoxLayout(Frame1);
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Daty &Zakupu"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Terminu &Płatności"));
    sort->addWidget(Option1);
    sort->addWidget(Option2);
    prawa->addWidget(Frame1);
    auto* koniec = new QHBoxLayout;
    CmdFaktura = Kontrolka<QPushButton>(this, "CmdFaktura", QStringLiteral("&Wyświetl wybraną fakturę"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    koniec->addWidget(CmdFaktura);
    koniec->addWidget(cmdKoniec);
    prawa->addLayout(koniec);
    dol->addLayout(prawa, 2);
    glowny->addLayout(dol, 2);

    connect(MSFlexGrid11, &QTableView::clicked, this, [this](const QModelIndex& i) { KliknijRejestr(i.row(), i.column()); });
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { KliknijKoszyk(i.row(), i.column()); });
    // Sorts rejestr_ itself, by purchase date here and by due date with the other option. The
    // options act when clicked; pokaz does not consult them, so a newly loaded register comes in
    // the order the core gives it.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        SortujRejestr(rejestr_, false);
        model11_->odswiez();
        MSFlexGrid11->selectColumn(K::DataZakupu);
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        SortujRejestr(rejestr_, true);
        model11_->odswiez();
        MSFlexGrid11->selectColumn(K::Termin);
    });
    connect(Option3, &QRadioButton::clicked, this, [this] {
        Label21->setText(QStringLiteral("Do przelewu"));
        // Emptied first, so that when the core returns no list the grid shows nothing instead of
        // the rows of the previous choice.
        drugaLista_.clear();
        if (auto l = DoPrzelewuNaDzis(stan_, txtRokFr->text(), uslugi_.dialogs)) drugaLista_ = std::move(*l);
        pokazDrugaListe();
    });
    connect(Option4, &QRadioButton::clicked, this, [this] {
        drugaLista_ = HistoriaPrzelewow(stan_);
        pokazDrugaListe();
    });
    connect(cmdTylkoNieSplacone, &QPushButton::clicked, this, &frmPlatnosciZ::cmdTylkoNieSplacone_Click);
    connect(cmdTylkoKontrahent, &QPushButton::clicked, this, &frmPlatnosciZ::cmdTylkoKontrahent_Click);
    connect(cmdWszystkie, &QPushButton::clicked, this, &frmPlatnosciZ::cmdWszystkie_Click);
    connect(cmdZmiany, &QPushButton::clicked, this, &frmPlatnosciZ::cmdZmiany_Click);
    connect(cmdWplataGotowka, &QPushButton::clicked, this, &frmPlatnosciZ::cmdWplataGotowka_Click);
    connect(cmdPobierzDaneKontrahenta, &QPushButton::clicked, this, &frmPlatnosciZ::cmdPobierzDaneKontrahenta_Click);
    connect(cmdUsunPlatnosc, &QPushButton::clicked, this, &frmPlatnosciZ::cmdUsunPlatnosc_Click);
    connect(cmdDoPrzeleu, &QPushButton::clicked, this, &frmPlatnosciZ::cmdDoPrzeleu_Click);
    connect(cmdDrukuj, &QPushButton::clicked, this, &frmPlatnosciZ::cmdDrukuj_Click);
    connect(CmdFaktura, &QPushButton::clicked, this, &frmPlatnosciZ::CmdFaktura_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmPlatnosciZ::cmdKoniec_Click);

    // Comes after the controls, models and connections, because pokaz writes into the fields and
    // refreshes the models.
    Form_Load();
    // The system's widths, widened where the loaded rows need more room; the register and the second list with
    // their columns in sight as far as the screen allows.
    UstawSzerokosci(MSFlexGrid11, kSzerokosciRejestru);
    MSFlexGrid11->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid11));
    UstawSzerokosci(MSFlexGrid2, std::array<int, 5>{500, 900, 900, 2200, 0});
    MSFlexGrid2->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid2));
}

// Passes neither year nor month. When the loader returns the ones it used, pokaz puts them into
// the selection fields, where the later views read them.
void frmPlatnosciZ::Form_Load() {
    Label21->setText(QStringLiteral("Do przelewu"));
    pokaz(WczytajRejestrPlatnosci(stan_, WidokRejestru::Wczytanie, {}, {}, uslugi_.dialogs));
}

// Each optional part is written only when the loader supplied it; without label22, for example,
// the label keeps its text. r is taken by value so that its rows can be moved instead of copied.
void frmPlatnosciZ::pokaz(RejestrPlatnosci r) {
    if (r.rokFr) txtRokFr->setText(*r.rokFr);
    if (r.miesiacFr) cmbMiesiacFr->setEditText(*r.miesiacFr);
    if (r.label22) Label22->setText(*r.label22);
    if (r.sumy) pokazSumy(*r.sumy);
    if (r.drugaLista) {
        drugaLista_ = std::move(*r.drugaLista);
        pokazDrugaListe();
    }
    // Last use of r: the move empties it, so the parts above have to be read before. The model is
    // refreshed after the move, when its callbacks already see the new rows.
    rejestr_ = std::move(r);
    model11_->odswiez();
}

void frmPlatnosciZ::pokazDrugaListe() { model2_->odswiez(); }

void frmPlatnosciZ::pokazSumy(const SumyRejestru& s) {
    LbRazemNetto->setText(s.netto);
    lbRazemVat->setText(s.vat);
    lbRazemBrutto->setText(s.brutto);
    lbWplaty->setText(s.wplaty);
    lbZadluzenie->setText(s.zadluzenie);
}

// Filled by position, and the values are all texts, so two swapped entries would still compile and
// put, say, the street into the town. The order must follow the members of PolaPrzelewu. The
// basket's total and txtKodID are not part of it.
PolaPrzelewu frmPlatnosciZ::pola() const {
    return {txtNazwa->text(), txtImie->text(),   txtSkrot->text(),    txtKODPOCZTOWY->text(),   txtMiejscowosc->text(),
            txtUlica->text(), txtNrDomu->text(), txtNrKonta->text(), txtKwotaPrzelewu->text(), txtTytul->text()};
}

// Writes just the fields whose text differs, since setText moves the cursor to the end and clears
// the field's undo history even when the text is the same.
void frmPlatnosciZ::ustawPola(const PolaPrzelewu& p) {
    const std::pair<QLineEdit*, const QString*> pary[] = {
        {txtNazwa, &p.txtNazwa}, {txtImie, &p.txtImie}, {txtSkrot, &p.txtSkrot}, {txtKODPOCZTOWY, &p.txtKODPOCZTOWY},
        {txtMiejscowosc, &p.txtMiejscowosc}, {txtUlica, &p.txtUlica}, {txtNrDomu, &p.txtNrDomu}, {txtNrKonta, &p.txtNrKonta},
        {txtKwotaPrzelewu, &p.txtKwotaPrzelewu}, {txtTytul, &p.txtTytul}};
    for (const auto& [pole, tekst] : pary)
        if (pole->text() != *tekst) pole->setText(*tekst);
}

// The fields go to the core as they stand and come back as it leaves them, so the order is read,
// call, write. The total is replaced only when the core returns one, and both grids are refreshed
// because the call receives both lists.
void frmPlatnosciZ::KliknijRejestr(int wiersz, int kolumna) {
    WierszFaktury = wiersz + 1;
    PolaPrzelewu p = pola();
    // The leading :: calls the core function; without it the name would find this method. The core
    // gets the row from 0, while WierszFaktury already holds it from 1: the top row is 0 here and
    // 1 there.
    const KlikRejestru k = ::KliknijRejestr(stan_, rejestr_, koszyk_, wiersz, kolumna, p, uslugi_.dialogs);
    txtSlowo->setText(k.slowo);
    ustawPola(p);
    if (k.razem) txtRazemKwota->setText(*k.razem);
    model11_->odswiez();
    model1_->odswiez();
}

// Does no more than remember the row, from 1, for cmdUsunPlatnosc_Click: a click on the third row
// leaves 3.
void frmPlatnosciZ::KliknijKoszyk(int wiersz, int) { WierszPrzelewu = wiersz + 1; }

// Passes the year as it stands in the field but no month, so a month typed in the box has no part
// in this view. cmdZmiany_Click passes both, cmdWszystkie_Click neither.
void frmPlatnosciZ::cmdTylkoNieSplacone_Click() {
    pokaz(WczytajRejestrPlatnosci(stan_, WidokRejestru::TylkoNieSplacone, txtRokFr->text(), {}, uslugi_.dialogs));
}

void frmPlatnosciZ::cmdWszystkie_Click() {
    pokaz(WczytajRejestrPlatnosci(stan_, WidokRejestru::Wszystkie, {}, {}, uslugi_.dialogs));
}

void frmPlatnosciZ::cmdZmiany_Click() {
    pokaz(WczytajRejestrPlatnosci(stan_, WidokRejestru::Miesiac, txtRokFr->text(), cmbMiesiacFr->currentText(), uslugi_.dialogs));
}

// Starts from a copy of the register on screen, so a filter that is not carried out leaves
// rejestr_ and the grid as they were. The word is written back in both cases, and a refused filter
// also clears Label22.
void frmPlatnosciZ::cmdTylkoKontrahent_Click() {
    RejestrPlatnosci r = rejestr_;
    const FiltrKontrahenta f = TylkoKontrahent(stan_, r, txtSlowo->text(), uslugi_.dialogs);
    txtSlowo->setText(f.slowo);
    if (!f.wykonany) {
        Label22->clear();
        return;
    }
    // The copy still carries the year and month of the last load. Without the reset pokaz would
    // put them back over what was typed since: a register loaded for month 5 would turn a freshly
    // typed 6 back into 5.
    r.rokFr.reset();
    r.miesiacFr.reset();
    pokaz(std::move(r));
}

// The call reports no result here, so both grids are refreshed however it ends.
void frmPlatnosciZ::cmdWplataGotowka_Click() {
    WplataGotowka(stan_, rejestr_, koszyk_, uslugi_);
    model11_->odswiez();
    model1_->odswiez();
}

// Without an account from the core the field keeps its number, including one typed by hand.
void frmPlatnosciZ::cmdPobierzDaneKontrahenta_Click() {
    if (const auto konto = PobierzKontoKontrahenta(stan_, koszyk_, uslugi_.dialogs)) txtNrKonta->setText(*konto);
}

// Removes the row remembered by the last click in the basket, not the grid's current cell, so
// moving with the arrow keys does not change which one goes. The total is rewritten only when the
// core returns a new one.
void frmPlatnosciZ::cmdUsunPlatnosc_Click() {
    if (const auto razem = UsunZKoszyka(koszyk_, WierszPrzelewu)) txtRazemKwota->setText(*razem);
    model1_->odswiez();
}

// p starts as the fields on screen, so whatever the core does not fill in keeps the typed text.
// The total is passed as the text of its field, so a total changed by hand is the one used.
void frmPlatnosciZ::cmdDoPrzeleu_Click() {
    PolaPrzelewu p = pola();
    PrzeniesDoPrzelewu(koszyk_, txtRazemKwota->text(), p);
    ustawPola(p);
}

// Prints from the fields alone. The basket is not passed, so a change in it reaches the transfer
// only once the fields have been filled again.
void frmPlatnosciZ::cmdDrukuj_Click() { DrukujPrzelew(stan_, pola(), uslugi_); }

void frmPlatnosciZ::CmdFaktura_Click() {
    // Uses the current cell and not the last click, so a row reached with the keyboard counts too.
    // The row is checked against rejestr_ because there may be no current cell or no rows.
    const QModelIndex i = MSFlexGrid11->currentIndex();
    if (!i.isValid() || i.row() >= static_cast<int>(rejestr_.wiersze.size())) return;
    WierszFaktury = i.row() + 1;
    // Must be set before the callback, which takes no argument: the choice is handed over through
    // the shared state.
    stan_.dokument.WybranaFakturaZakupu = rejestr_.wiersze[static_cast<std::size_t>(i.row())].k[K::Plik];
    if (okna_.pokazEdytorFaktury) okna_.pokazEdytorFaktury();
}

void frmPlatnosciZ::cmdKoniec_Click() { close(); }
