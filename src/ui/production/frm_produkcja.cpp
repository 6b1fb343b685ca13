/*
 * Runs the production window on three grids: the products of a month, the workers, and the card of
 * one worker. The window holds the data in lista_, pracownicy_ and karta_, hands them with the
 * dialogs to the production functions, and fills the grid from the result. Beside each list stands
 * a vector of marked cells, addressed by the same row positions, to be resized, cleared or
 * shortened along with it. Clicks arrive with rows counted from 1, and WybranyPracownik_ keeps
 * that count, with 0 for nobody. Month and year are read from their boxes when an action runs.
 */
#include "ui/production/frm_produkcja.h"

#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/production/model_siatki_produkcji.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Yellow is the background of visited cells in all three grids; red and green set off worker
// columns and the product rows of a card.
const QColor kJasnozolty(255, 255, 128);
const QColor kCzerwony(255, 0, 0);
const QColor kZielony(0, 255, 0);
}  // namespace

// Builds the controls from top to bottom, connects them and loads the data last. The three grid
// models come first, as the grids are created on them, and are children of this window.
frmProdukcja::frmProdukcja(AppState& stan, Uslugi& uslugi, OknaProdukcji okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)),
      model1_(new ModelSiatkiProdukcji(NaglowkiListyProdukcji(), this)),
      model2_(new ModelSiatkiProdukcji(NaglowkiPracownikow(), this)),
      model3_(new ModelSiatkiProdukcji(NaglowkiKartyProdukcji(), this)) {
    setObjectName(QStringLiteral("frmProdukcja"));
    setWindowTitle(QStringLiteral("Produkcja towarów i usług"));
    auto* uklad = new QVBoxLayout(this);

    // The month and year of the list and of the cards, and the production value.
    auto* gora = new QHBoxLayout;
    cmbMiesiac = Kontrolka<QComboBox>(this, "cmbMiesiac");
    // Pads the month to two digits, so 3 is offered as "03". The box is editable, so its text can
    // also be something outside this list.
    for (int m = 1; m <= 12; ++m) cmbMiesiac->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cmbMiesiac->setEditable(true);
    txtRok = Kontrolka<QLineEdit>(this, "txtRok");
    txtRok->setMaximumWidth(txtRok->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto* Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Towary lub usługi do produkcji na"));
    auto* Label7 = Kontrolka<QLabel>(this, "Label7", QStringLiteral("MM"));
    auto* Label8 = Kontrolka<QLabel>(this, "Label8", QStringLiteral("RRRR"));
    Podpisz(Label7, cmbMiesiac);
    Podpisz(Label8, txtRok);
    lbWartoscProdukcji = EtykietaWyniku(this, "lbWartoscProdukcji");
    auto* Label9 = Kontrolka<QLabel>(this, "Label9", QStringLiteral("Wartość produkcji"));
    // The list's type is spelled out because the controls have different classes, from which no
    // common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label7, cmbMiesiac, Label8, txtRok}) gora->addWidget(w);
    gora->addStretch(1);
    gora->addWidget(Label9);
    gora->addWidget(lbWartoscProdukcji);
    uklad->addLayout(gora);

    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model1_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Towary lub usługi do produkcji"));
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 8));
    SzerokosciKolumn(MSFlexGrid1, SzerokoscKolumnyListyProdukcji);
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
    uklad->addWidget(MSFlexGrid1, 2);

    cmdZapiszTowar = Kontrolka<QPushButton>(this, "cmdZapiszTowar", QStringLiteral("&Zapisz Zmiany"));
    cmdZpoprzedniegoMiesiaca =
        Kontrolka<QPushButton>(this, "cmdZpoprzedniegoMiesiaca", QStringLiteral("Towary z &Poprzedniego miesiaca"));
    cmdDodajTowar = Kontrolka<QPushButton>(this, "cmdDodajTowar", QStringLiteral("D&odaj towar"));
    cmdUsunTowar = Kontrolka<QPushButton>(this, "cmdUsunTowar", QStringLiteral("U&Suń towar"));
    cmdUtworzNorme = Kontrolka<QPushButton>(this, "cmdUtworzNorme", QStringLiteral("&Norma dla wybranego towaru"));
    cmbProdukt = Kontrolka<QComboBox>(this, "cmbProdukt");
    cmbProdukt->setEditable(true);
    cmbProdukt->setEditText(QStringLiteral("Produkt"));
    cmbProdukt->setAccessibleName(QStringLiteral("Produkt"));
    cmbProdukt->setMinimumContentsLength(24);
    auto* towary = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdZapiszTowar, cmdZpoprzedniegoMiesiaca, cmdDodajTowar,
                                                      cmdUsunTowar, cmdUtworzNorme})
        towary->addWidget(w);
    towary->addStretch(1);
    towary->addWidget(cmbProdukt);
    uklad->addLayout(towary);

    // The workers, with the panel of one worker.
    auto* dol = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(Kontrolka<QLabel>(this, "Label2", QStringLiteral("Pracownicy")));
    MSFlexGrid2 = Siatka(this, "MSFlexGrid2", model2_, QAbstractItemView::SingleSelection);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Pracownicy"));
    MSFlexGrid2->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid2, 5));
    SzerokosciKolumn(MSFlexGrid2, SzerokoscKolumnyPracownikow);
    MSFlexGrid2->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid2));
    lewa->addWidget(MSFlexGrid2, 1);
    cmdOsoba = Kontrolka<QPushButton>(this, "cmdOsoba", QStringLiteral("&DodajOsobę"));
    cmdEdycjaOsoby = Kontrolka<QPushButton>(this, "cmdEdycjaOsoby", QStringLiteral("&Edytuj osobę"));
    cmdUsunOsobe = Kontrolka<QPushButton>(this, "cmdUsunOsobe", QStringLiteral("&Usuń osobę"));
    cmdLudzieZPoprzedniegoMiesiaca = Kontrolka<QPushButton>(this, "cmdLudzieZPoprzedniegoMiesiaca",
                                                            QStringLiteral("&Ludzie z poprzedniego okresu"));
    auto* osoby = new QGridLayout;
    osoby->addWidget(cmdOsoba, 0, 0);
    osoby->addWidget(cmdEdycjaOsoby, 0, 1);
    osoby->addWidget(cmdUsunOsobe, 1, 0);
    osoby->addWidget(cmdLudzieZPoprzedniegoMiesiaca, 1, 1);
    lewa->addLayout(osoby);
    frameDodajOsobe = Kontrolka<QGroupBox>(this, "frameDodajOsobe", QStringLiteral("Dodaj osobę"));
    auto* ramka = new QGridLayout(frameDodajOsobe);
    // Each entry holds the address of a member pointer, so the loop below both creates the field
    // and stores it in the member that the handlers use.
    const std::pair<QLineEdit**, std::pair<const char*, const char*>> pola[] = {
        {&txtNazwisko, {"txtNazwisko", "Nazwisko"}},
        {&txtImie, {"txtImie", "Imie"}},
        {&txtPesel, {"txtPesel", "PESEL"}},
        {&txtUwagi, {"txtUwagi", "Uwagi"}}};
    int r = 0;
    for (const auto& [pole, nazwy] : pola) {
        *pole = Kontrolka<QLineEdit>(frameDodajOsobe, nazwy.first);
        // The label's object name is built from the field's, as in "lbltxtNazwisko". The temporary
        // byte array lives until the end of this statement, which covers the call.
        auto* l = Kontrolka<QLabel>(frameDodajOsobe, (QByteArray("lbl") + nazwy.first).constData(),
                                    QString::fromUtf8(nazwy.second));
        Podpisz(l, *pole);
        ramka->addWidget(l, r, 0);
        ramka->addWidget(*pole, r++, 1);
    }
    cmdDodaj = Kontrolka<QPushButton>(frameDodajOsobe, "cmdDodaj", QStringLiteral("Dopisz &Osobę"));
    cmdZmianyOsoby = Kontrolka<QPushButton>(frameDodajOsobe, "cmdZmianyOsoby", QStringLiteral("Zapisz zmian&Y w pracownikach"));
    // After the four fields r is 4, so both buttons share the row below them; otworzPanel shows
    // one at a time.
    ramka->addWidget(cmdDodaj, r, 0);
    ramka->addWidget(cmdZmianyOsoby, r, 1);
    lewa->addWidget(frameDodajOsobe);
    // The panel starts hidden, and this has to come before Form_Load, which opens it when there
    // are no workers yet.
    frameDodajOsobe->hide();
    dol->addLayout(lewa, 0);

    // A worker's card of the month.
    auto* prawa = new QVBoxLayout;
    lbKartaDlaOsoby = Kontrolka<QLabel>(this, "lbKartaDlaOsoby");
    OpiszWartosc(lbKartaDlaOsoby, QStringLiteral("Karta dla"));
    prawa->addWidget(lbKartaDlaOsoby);
    MSFlexGrid3 = Siatka(this, "MSFlexGrid3", model3_, QAbstractItemView::SingleSelection);
    MSFlexGrid3->setAccessibleName(QStringLiteral("Karta produkcji"));
    MSFlexGrid3->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid3, 6));
    SzerokosciKolumn(MSFlexGrid3, SzerokoscKolumnyKartyProdukcji);
    // The card is the widest grid: beside the workers it scrolls to its last columns.
    MSFlexGrid3->setMinimumWidth(std::min(SzerokoscNaKolumny(MSFlexGrid3), 620));
    prawa->addWidget(MSFlexGrid3, 1);
    LbRazemIloscOP = EtykietaWyniku(this, "LbRazemIloscOP");
    lbRazemCzas = EtykietaWyniku(this, "lbRazemCzas");
    LbRazemWartosc = EtykietaWyniku(this, "LbRazemWartosc");
    auto* razem = new QHBoxLayout;
    // Pairs each total with its label's object name and caption; the loop sets them side by side
    // in this order.
    const std::pair<const char*, std::pair<const char*, QLabel*>> sumy[] = {
        {"Label10", {"Razem Ilość operacji", LbRazemIloscOP}},
        {"Label11", {"Razem Czas operacji", lbRazemCzas}},
        {"Label13", {"Razem wartość operacji", LbRazemWartosc}}};
    for (const auto& [nazwa, s] : sumy) {
        razem->addWidget(Kontrolka<QLabel>(this, nazwa, QString::fromUtf8(s.first)));
        razem->addWidget(s.second);
    }
    razem->addStretch(1);
    prawa->addLayout(razem);
    cmdTworzenieKart = Kontrolka<QPushButton>(this, "cmdTworzenieKart",
                                              QStringLiteral("&Twórz karty dla osób na  produkcje za  ustalony miesiąc"));
    cmdZapiszZmianyWKarcie = Kontrolka<QPushButton>(this, "cmdZapiszZmianyWKarcie", QStringLiteral("Zapisz zmiany w &karcie"));
    cmdDrukujWypelniona = Kontrolka<QPushButton>(this, "cmdDrukujWypelniona", QStringLiteral("Drukuj &wypełniną kartę"));
    cmdDrukujKartyPR = Kontrolka<QPushButton>(this, "cmdDrukujKartyPR", QStringLiteral("Drukuj karty &produkcji"));
    cmdusunKartyMiesieczne = Kontrolka<QPushButton>(this, "cmdusunKartyMiesieczne", QStringLiteral("Usuń &Karty produkcji"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* karty = new QGridLayout;
    // This long caption spans two columns, which leaves column 2 of the first row for the save
    // button.
    karty->addWidget(cmdTworzenieKart, 0, 0, 1, 2);
    karty->addWidget(cmdZapiszZmianyWKarcie, 0, 2);
    karty->addWidget(cmdDrukujWypelniona, 1, 0);
    karty->addWidget(cmdDrukujKartyPR, 1, 1);
    karty->addWidget(cmdusunKartyMiesieczne, 1, 2);
    karty->addWidget(cmdKoniec, 1, 3);
    prawa->addLayout(karty);
    dol->addLayout(prawa, 1);
    uklad->addLayout(dol, 2);

    // Rows are passed on counted from 1, as the handlers and the production functions take them;
    // columns stay counted from 0. The other two grids are connected the same way.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    // Ties each button to its handler. A button added to the window needs an entry here, or its
    // click does nothing.
    PolaczPrzyciski(this, {{cmdZapiszTowar, &frmProdukcja::cmdZapiszTowar_Click},
                           {cmdZpoprzedniegoMiesiaca, &frmProdukcja::cmdZpoprzedniegoMiesiaca_Click},
                           {cmdDodajTowar, &frmProdukcja::cmdDodajTowar_Click},
                           {cmdUsunTowar, &frmProdukcja::cmdUsunTowar_Click},
                           {cmdUtworzNorme, &frmProdukcja::cmdUtworzNorme_Click},
                           {cmdKoniec, &frmProdukcja::cmdKoniec_Click},
                           {cmdOsoba, &frmProdukcja::cmdOsoba_Click},
                           {cmdDodaj, &frmProdukcja::cmdDodaj_Click},
                           {cmdEdycjaOsoby, &frmProdukcja::cmdEdycjaOsoby_Click},
                           {cmdZmianyOsoby, &frmProdukcja::cmdZmianyOsoby_Click},
                           {cmdUsunOsobe, &frmProdukcja::cmdUsunOsobe_Click},
                           {cmdLudzieZPoprzedniegoMiesiaca, &frmProdukcja::cmdLudzieZPoprzedniegoMiesiaca_Click},
                           {cmdTworzenieKart, &frmProdukcja::cmdTworzenieKart_Click},
                           {cmdZapiszZmianyWKarcie, &frmProdukcja::cmdZapiszZmianyWKarcie_Click},
                           {cmdDrukujWypelniona, &frmProdukcja::cmdDrukujWypelniona_Click},
                           {cmdDrukujKartyPR, &frmProdukcja::cmdDrukujKartyPR_Click},
                           {cmdusunKartyMiesieczne, &frmProdukcja::cmdusunKartyMiesieczne_Click}});
    connect(MSFlexGrid2, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid2_Click(i.row() + 1, i.column()); });
    connect(MSFlexGrid3, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid3_Click(i.row() + 1, i.column()); });
    // This signal comes when the user picks an item, not when code sets the text, so filling the
    // box in Form_Load does not scroll the card.
    connect(cmbProdukt, &QComboBox::textActivated, this, &frmProdukcja::cmbProdukt_Click);
    // Has to stay last: it writes to the controls and models created above.
    Form_Load();
}

// Takes over the opening data and fills all three grids. The card is still empty at this point, so
// pokazKarte shows no rows and the empty card's own label texts.
void frmProdukcja::Form_Load() {
    OtwarcieProdukcji o = OtworzProdukcje(stan_, uslugi_.dialogs);
    cmbMiesiac->setEditText(o.cmbMiesiac);
    txtRok->setText(o.txtRok);
    lista_ = std::move(o.lista);
    cmbProdukt->addItems(o.cmbProdukt);
    // Adding items to an empty combo box selects the first one and puts it in the edit field, so
    // the prompt is written again afterwards.
    cmbProdukt->setEditText(QStringLiteral("Produkt"));
    pokazListe(true);
    pokazPracownikow({std::move(o.pracownicy), o.brakPracownikow});
    pokazKarte();
    // With no workers on file the panel opens at once for adding the first one.
    if (o.brakPracownikow) otworzPanel(false);
}

// Fills the product grid and the production value from lista_. With odNowa the marks start afresh,
// for a list whose rows were replaced; without it they stay with their row positions.
void frmProdukcja::pokazListe(bool odNowa) {
    if (odNowa) oznaczone_.assign(lista_.wiersze.size(), {});
    // Brings the marks to the number of rows before the grid asks for them: when 3 rows become 4,
    // the first three keep their marks and the fourth starts unmarked.
    oznaczone_.resize(lista_.wiersze.size());
    model1_->ustaw(
        static_cast<int>(lista_.wiersze.size()),
        [this](int w, int k) { return lista_.wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; },
        [this](int w, int k) {
            WygladKomorkiProdukcji s;
            if (oznaczone_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]) s.pogrubiona = true, s.tlo = kJasnozolty;
            return s;
        });
    lbWartoscProdukcji->setText(lista_.lbWartoscProdukcji);
}

// Marks the visited cells, then lets the user edit the product. A row outside the list is ignored
// before anything is indexed with it.
void frmProdukcja::MSFlexGrid1_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(lista_.wiersze.size())) return;
    // The visited cells of the row, from the clicked column to column 7.
    auto& znaki = oznaczone_[static_cast<std::size_t>(wiersz - 1)];
    // Works in both directions: a click in column 3 marks 3 to 7, and a column beyond 7 marks from
    // 7 up to it.
    for (int k = std::min(kolumna, 7); k <= std::max(kolumna, 7); ++k) znaki[static_cast<std::size_t>(k)] = true;
    pokazListe(false);  // the marked cells show while the cell's question is asked
    EdytujTowarProdukcji(lista_, uslugi_.dialogs, wiersz, kolumna);
    // Shows the edited values and the production value, with the marks kept.
    pokazListe(false);
}

void frmProdukcja::cmdZapiszTowar_Click() {
    // Passes the month and year as they stand in the boxes now, so changing them after the load
    // changes what the save is given.
    ZapiszTowaryProdukcji(stan_, uslugi_.dialogs, lista_, cmbMiesiac->currentText(), txtRok->text());
}

void frmProdukcja::cmdZpoprzedniegoMiesiaca_Click() {
    PrzeniesTowaryZPoprzedniegoMiesiaca(stan_, uslugi_.dialogs, lista_, cmbMiesiac->currentText(), txtRok->text());
    // The rows may now be other products, so marks set on the former positions are dropped.
    pokazListe(true);
}

void frmProdukcja::cmdDodajTowar_Click() {
    DodajTowarProdukcji(stan_, uslugi_.dialogs, lista_);
    pokazListe(false);
}

void frmProdukcja::cmdUsunTowar_Click() {
    // The chosen row and the size are noted before the call, because the call may change both.
    const int wybrany = lista_.wybrany;
    const std::size_t przed = lista_.wiersze.size();
    UsunTowarProdukcji(uslugi_.dialogs, lista_);
    // A smaller list means the row was removed. Its marks go too, so that those below move up with
    // their rows: with row 3 of 5 deleted, entry 2 is erased and the marks of row 4 now belong to
    // row 3. Trimming the end instead would leave marks on the wrong products.
    if (lista_.wiersze.size() < przed) oznaczone_.erase(oznaczone_.begin() + (wybrany - 1));
    pokazListe(false);
}

// Opens the norm card only when a product was returned for it and the owner of this window
// supplied the callback.
void frmProdukcja::cmdUtworzNorme_Click() {
    if (const std::optional<WyrobNormy> w = WyrobDoNormy(uslugi_.dialogs, lista_); w && okna_.otworzNorme)
        okna_.otworzNorme(*w);
}

// Takes a saved norm into the product list. The grid is filled again only when the list reports
// that a product was updated, and its marks stay.
void frmProdukcja::ZapisanoNorme(const ZapisanaNorma& zapis) {
    if (UstawNormeTowaru(lista_, zapis)) pokazListe(false);
}

void frmProdukcja::cmdKoniec_Click() { close(); }

// The text as it stands in the box, typed or chosen; nothing is checked or padded here.
QString frmProdukcja::mm() const { return cmbMiesiac->currentText(); }
QString frmProdukcja::rrrr() const { return txtRok->text(); }

// Takes in a new list of workers and clears all marks, since positions may now mean other people.
void frmProdukcja::pokazPracownikow(ListaPracownikow lista) {
    pracownicy_ = std::move(lista);
    oznaczeniPracownicy_.assign(pracownicy_.pracownicy.size(), {});
    // A choice beyond the end of the new list falls back to none: 5 becomes 0 when four workers
    // remain. A choice still in range keeps its number, so callers that reorder or remove workers
    // set it to 0 themselves.
    if (WybranyPracownik_ > static_cast<int>(pracownicy_.pracownicy.size())) WybranyPracownik_ = 0;
    odswiezPracownikow();
}

// Fills the worker grid again without touching the marks or the choice, which is why a click uses
// it instead of pokazPracownikow.
void frmProdukcja::odswiezPracownikow() {
    model2_->ustaw(
        static_cast<int>(pracownicy_.pracownicy.size()),
        [this](int w, int k) {
            const Pracownik& p = pracownicy_.pracownicy[static_cast<std::size_t>(w)];
            // Puts the record's items in column order; the array has five entries, so k has to
            // stay within 0 to 4.
            const Item* pola[] = {&p.Nr, &p.Nazwisko, &p.Imie, &p.PESEL, &p.Uwagi};
            return pola[k]->tekst();
        },
        [this](int w, int k) {
            WygladKomorkiProdukcji s;
            if (k == 2 || k == 4) s.pogrubiona = true, s.tekst = kCzerwony;
            // Comes after the column style: a visited cell in column 2 or 4 keeps its red text and
            // gains the yellow background.
            if (oznaczeniPracownicy_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]) s.pogrubiona = true, s.tlo = kJasnozolty;
            return s;
        });
}

// Shows karta_ and its totals. The marks are only fitted to the number of rows here; a caller that
// loads another worker's card has to clear them first.
void frmProdukcja::pokazKarte() {
    oznaczoneKarty_.resize(karta_.wiersze.size());
    model3_->ustaw(
        static_cast<int>(karta_.wiersze.size()),
        [this](int w, int k) { return karta_.wiersze[static_cast<std::size_t>(w)].k[static_cast<std::size_t>(k)]; },
        [this](int w, int k) {
            WygladKomorkiProdukcji s;
            if (karta_.wiersze[static_cast<std::size_t>(w)].towar) s.pogrubiona = true, s.tekst = kCzerwony, s.tlo = kZielony;
            // Comes after the product style, so a visited cell of a product row turns from green
            // to yellow while its text stays red.
            if (oznaczoneKarty_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]) s.pogrubiona = true, s.tlo = kJasnozolty;
            return s;
        });
    lbKartaDlaOsoby->setText(karta_.lbKartaDlaOsoby);
    LbRazemIloscOP->setText(karta_.LbRazemIloscOP);
    lbRazemCzas->setText(karta_.lbRazemCzas);
    LbRazemWartosc->setText(karta_.LbRazemWartosc);
}

// Makes the clicked worker the chosen one and loads that worker's card for the month and year in
// the boxes. The choice is kept for the edit, delete and print buttons.
void frmProdukcja::MSFlexGrid2_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(pracownicy_.pracownicy.size())) return;
    WybranyPracownik_ = wiersz;
    KolumnaSiatki_ = kolumna;
    auto& znaki = oznaczeniPracownicy_[static_cast<std::size_t>(wiersz - 1)];
    // Marks from the clicked column to the last one: a click in column 1 marks 1 to 4.
    for (int k = std::min(kolumna, 4); k <= 4; ++k) znaki[static_cast<std::size_t>(k)] = true;
    // The marks are shown before the card is read, as that call is given the dialogs and may stop
    // to show one.
    odswiezPracownikow();
    // The label texts are kept before the new card replaces karta_; a click in column 0 needs them
    // below.
    const QString opis = lbKartaDlaOsoby->text(), ilosc = LbRazemIloscOP->text(), czas = lbRazemCzas->text(),
                  wartosc = LbRazemWartosc->text();
    karta_ = PokazKartePracownika(stan_, uslugi_.dialogs, mm(), rrrr(),
                                  pracownicy_.pracownicy[static_cast<std::size_t>(wiersz - 1)], kolumna);
    // Marks made on the former card do not belong to the rows of this one.
    oznaczoneKarty_.assign(karta_.wiersze.size(), {});
    if (kolumna == 0) {
        // The card grid emptied; the labels keep their captions.
        karta_.lbKartaDlaOsoby = opis, karta_.LbRazemIloscOP = ilosc, karta_.lbRazemCzas = czas, karta_.LbRazemWartosc = wartosc;
    }
    pokazKarte();
}

// Marks the visited cells and lets the user enter operations in the card. The first pokazKarte
// shows the marks before any question, the second the entered values and new totals.
void frmProdukcja::MSFlexGrid3_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(karta_.wiersze.size())) return;
    auto& znaki = oznaczoneKarty_[static_cast<std::size_t>(wiersz - 1)];
    // The marks end at column 7: a click in column 5 marks 5 to 7, and a column beyond 7 marks
    // only 7 itself, unlike in the product list.
    for (int k = std::min(kolumna, 7); k <= 7; ++k) znaki[static_cast<std::size_t>(k)] = true;
    pokazKarte();
    WpiszWykonaneOperacje(karta_, uslugi_.dialogs, wiersz, kolumna);
    pokazKarte();
}

// Switches the one panel between adding and editing: the title changes and only the button that
// fits the mode is visible. The fields are left alone, so the caller fills or clears them.
void frmProdukcja::otworzPanel(bool edycja) {
    frameDodajOsobe->setTitle(edycja ? QStringLiteral("Edytuj osobę") : QStringLiteral("Dodaj osobę"));
    cmdDodaj->setVisible(!edycja);
    cmdZmianyOsoby->setVisible(edycja);
    cmdLudzieZPoprzedniegoMiesiaca->hide();
    frameDodajOsobe->show();
}

void frmProdukcja::cmdOsoba_Click() {
    // Clears what an earlier edit or entry left in the fields, so a new worker does not start with
    // another's data.
    for (QLineEdit* t : {txtNazwisko, txtImie, txtPesel, txtUwagi}) t->clear();
    otworzPanel(false);
    txtNazwisko->setFocus();
}

void frmProdukcja::cmdDodaj_Click() {
    std::optional<ListaPracownikow> l = DopiszPracownika(
        stan_, uslugi_.dialogs, {txtNazwisko->text(), txtImie->text(), txtPesel->text(), txtUwagi->text()});
    // Without a new list the panel stays open and the typed texts remain for another try.
    if (!l) return;
    pokazPracownikow(std::move(*l));
    frameDodajOsobe->hide();
}

// Fills the panel from the chosen worker's row. When no panel data comes back for the choice, the
// fields and the panel stay as they are.
void frmProdukcja::cmdEdycjaOsoby_Click() {
    const std::optional<PanelPracownika> p = PanelWiersza(pracownicy_, WybranyPracownik_);
    if (!p) return;
    txtNazwisko->setText(p->txtNazwisko);
    txtImie->setText(p->txtImie);
    txtPesel->setText(p->txtPesel);
    txtUwagi->setText(p->txtUwagi);
    otworzPanel(true);
}

// Writes the panel's texts over the worker at WybranyPracownik_. As with adding, the panel closes
// only when a new list comes back.
void frmProdukcja::cmdZmianyOsoby_Click() {
    std::optional<ListaPracownikow> l =
        ZapiszPracownika(stan_, uslugi_.dialogs, pracownicy_, WybranyPracownik_,
                         {txtNazwisko->text(), txtImie->text(), txtPesel->text(), txtUwagi->text()});
    if (!l) return;
    pokazPracownikow(std::move(*l));
    frameDodajOsobe->hide();
}

void frmProdukcja::cmdUsunOsobe_Click() {
    std::optional<ListaPracownikow> l = UsunPracownika(stan_, uslugi_.dialogs, pracownicy_, WybranyPracownik_);
    if (!l) return;
    // After the deletion the old number would point at the next worker, so the choice is dropped
    // before the new list is shown.
    WybranyPracownik_ = 0;
    pokazPracownikow(std::move(*l));
}

void frmProdukcja::cmdLudzieZPoprzedniegoMiesiaca_Click() {
    ListaPracownikow l = WczytajPracownikow(stan_, uslugi_.dialogs);
    // The flag is read before the list is moved away on the way to the grid.
    const bool brak = l.brakPliku;
    WybranyPracownik_ = 0;
    pokazPracownikow(std::move(l));
    // With no worker file, this goes on as if the add button had been pressed: empty fields, an
    // open panel and the focus on the surname.
    if (brak) cmdOsoba_Click();
}

void frmProdukcja::cmdTworzenieKart_Click() { TworzKartyProdukcji(stan_, uslugi_.dialogs, mm(), rrrr()); }

void frmProdukcja::cmdZapiszZmianyWKarcie_Click() {
    ZapiszKartePracownika(stan_, uslugi_.dialogs, karta_, mm(), rrrr());
    // Shows the card as the save left it; the marks stay, since the rows are still the same
    // worker's.
    pokazKarte();
}

void frmProdukcja::cmdDrukujWypelniona_Click() {
    // Stops when nobody is chosen (0) or the number lies outside the list, since it is used as an
    // index below.
    if (WybranyPracownik_ < 1 || WybranyPracownik_ > static_cast<int>(pracownicy_.pracownicy.size())) return;
    // Hands over the worker and the period, not the card shown in the grid.
    DrukujWypelnionaKarte(stan_, uslugi_, mm(), rrrr(), pracownicy_.pracownicy[static_cast<std::size_t>(WybranyPracownik_ - 1)]);
}

void frmProdukcja::cmdDrukujKartyPR_Click() { DrukujKartyProdukcji(stan_, uslugi_, mm(), rrrr()); }

void frmProdukcja::cmdusunKartyMiesieczne_Click() { UsunKartyProdukcji(stan_, uslugi_.dialogs, mm(), rrrr()); }

// Brings the picked product's row to the top of the card grid. The row number counts from 1, so 0
// means the card has no such product and the grid stays where it is; marks and choice do not
// change.
void frmProdukcja::cmbProdukt_Click(const QString& tekst) {
    const int w = WierszProduktuWKarcie(karta_, tekst);
    if (w > 0) MSFlexGrid3->scrollTo(model3_->index(w - 1, 0), QAbstractItemView::PositionAtTop);
}
