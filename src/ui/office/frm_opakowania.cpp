/*
 * Shows and edits one partner's packaging statement and day report, with the window state s_ as
 * the single source of what is displayed. The constructor builds the widgets, opens the state and
 * draws it. After that a handler copies the entry boxes into s_ with pobierz where it needs them,
 * lets a function of the core work on s_, and redraws with pokaz. While pokaz runs, pokazywanie_
 * is set so that the signals its own writes cause do not flow back into the state. If opening
 * fails, otwarte_ stays false and most buttons are disabled.
 */
#include "ui/office/frm_opakowania.h"

#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "ui/common/ekran.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Headings and widths go by position. Each of these four tables has eleven entries, as many as the
// columns Model creates, so a new column means changing both tables of its grid and the two 11s in
// Model.
const char* const kKolumnyZestawienia[] = {"NrKol",    "NumerOper", "DataOperacji", "IloscPrz", "WartoPrz",     "IloscWyd",
                                           "WartoscW", "RóżWarto",  "Kaucja",       "IloscPoz", "StatusRozlicz"};
constexpr int kSzerokosciZestawienia[] = {600, 1000, 1200, 1000, 1000, 1000, 1000, 1200, 1000, 1000, 1200};
const char* const kKolumnyRaportu[] = {"NrKol",    "Nazwa Opakowania", "Symbol", "Cena",  "IloscPrz",    "WartośćP",
                                       "IloscWy",  "WartośćW",         "Kaucja", "Jmiary", "DataOperacji"};
constexpr int kSzerokosciRaportu[] = {600, 3500, 900, 900, 800, 900, 800, 900, 900, 600, 1100};

const QColor kCzerwony(255, 0, 0), kNiebieski(0, 0, 255);

// Builds a model with headings and no rows. The headings arrive as a bare pointer that carries no
// length, so the table passed in must hold at least eleven UTF-8 strings. The parent owns the
// model, and the model owns the heading items.
QStandardItemModel* Model(QObject* rodzic, const char* const* naglowki) {
    auto* m = new QStandardItemModel(0, 11, rodzic);
    for (int k = 0; k < 11; ++k) {
        auto* n = new QStandardItem(QString::fromUtf8(naglowki[k]));
        QFont f = n->font();
        f.setBold(true);
        n->setFont(f);
        n->setForeground(kCzerwony);
        n->setTextAlignment(Qt::AlignCenter);
        m->setHorizontalHeaderItem(k, n);
    }
    return m;
}

// A row of cells, the columns named coloured bold.
void Dodaj(QStandardItemModel* m, const QStringList& komorki, std::initializer_list<std::pair<int, QColor>> kolory) {
    QList<QStandardItem*> wiersz;
    for (const QString& k : komorki) wiersz << new QStandardItem(k);
    // The column number indexes the cells just made, so the row must be longer than the highest
    // one named: a colour on column 6 needs at least seven cells.
    for (const auto& [kolumna, kolor] : kolory) {
        QFont f = wiersz[kolumna]->font();
        f.setBold(true);
        wiersz[kolumna]->setFont(f);
        wiersz[kolumna]->setForeground(kolor);
    }
    // appendRow hands the items over to the model, which deletes them when the row is removed.
    m->appendRow(wiersz);
}

// Equal text is skipped because setText moves the cursor to the end and drops the selection and
// the undo history even when nothing changes, which would disturb typing during a redraw.
void UstawTekst(QLineEdit* p, const QString& t) {
    if (p->text() != t) p->setText(t);
}

QLabel* Suma(QWidget* rodzic, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(Piksele(1100));
    return l;
}

}  // namespace

frmOpakowania::frmOpakowania(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmOpakowania"));
    setWindowTitle(QStringLiteral("Opakowania"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The widgets come first: the button loop and pokaz below both use them.
    zbuduj();
    // the partner of the hand-over, kept for the window's life
    if (auto otwarte = OtworzOpakowania(katalog(), PartnerZPrzekazania(stan_), stan_.data.DataListy, uslugi_.dialogs)) {
        // On success the opened state moves into the window. Otherwise s_ keeps its default
        // contents and the window still appears, with the nine buttons of the next loop disabled.
        s_ = std::move(*otwarte);
        otwarte_ = true;
    }
    // cmdKoniec is left out so that the window can be closed either way, and cmdUsun so that the
    // loop does not enable what zbuduj disabled.
    for (QPushButton* b : {cmdZatwierdz, cmdUsunZRaportu, cmdNowe2, cmdZapiszZmiany, cmdZapisDoRozliczenia,
                           cmdUsunZZestawienia, cmdZapiszSlownik, cmdDrukujRaport, cmdDrukojZestawienie})
        b->setEnabled(otwarte_);
    pokaz();
    // every column whole, its header and the statement's rows as opened
    for (auto [siatka, twipy] : {std::pair{MSFlexGrid1, kSzerokosciZestawienia}, std::pair{MSFlexGrid2, kSzerokosciRaportu}}) {
        // The widths are set before the minimum width is asked for, so that it can follow from
        // them. The statement's widths add up to 11200 and the report's to 11900.
        SzerokosciKolumn(siatka, [twipy](int k) { return twipy[k]; });
        siatka->setMinimumWidth(SzerokoscNaKolumny(siatka));
    }
}

QString frmOpakowania::katalog() const { return KatalogFirmy(stan_); }

// Runs once, from the constructor: creates the widgets, lays them out and connects them. The
// totals and entry boxes stay empty until pokaz fills them from the state.
void frmOpakowania::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    glowny->setSpacing(4);
    lbZestawienie = Kontrolka<QLabel>(this, "lbZestawienie");
    glowny->addWidget(lbZestawienie);
    model1_ = Model(this, kKolumnyZestawienia);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model1_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Zestawienie"));
    auto* gora = new QHBoxLayout;
    gora->addWidget(MSFlexGrid1, 1);
    auto* razem = new QGridLayout;
    lbIloscPrzyjeta = Suma(this, "lbIloscPrzyjeta");
    lbIloscWydana = Suma(this, "lbIloscWydana");
    lbRoznica = Suma(this, "lbRoznica");
    UlozPary(razem, {{0, 0, QStringLiteral("Ilość Przyjęta"), lbIloscPrzyjeta},
                     {1, 0, QStringLiteral("Ilość Wydana"), lbIloscWydana},
                     {2, 0, QStringLiteral("Róznica"), lbRoznica}});
    razem->setRowStretch(3, 1);
    gora->addLayout(razem);
    glowny->addLayout(gora, 1);

    lbRaport = Kontrolka<QLabel>(this, "lbRaport");
    glowny->addWidget(lbRaport);
    model2_ = Model(this, kKolumnyRaportu);
    MSFlexGrid2 = Siatka(this, "MSFlexGrid2", model2_, QAbstractItemView::SingleSelection);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Raport"));
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(MSFlexGrid2, 1);
    auto* sumy = new QGridLayout;
    // Names, captions and sumy_ share one index, and pokaz fills sumy_ from SumyRaportuOpakowan by
    // the same index, so the order here must match the order of that list.
    const char* const nazwy[] = {"lbRazemIloscP", "lbRazemWartoscP", "lbRazemIloscW", "lbRazemWartoscW",
                                 "lbRazemRoznicaWartości", "lbRazemKaucja"};
    const char* const podpisy[] = {"Razem Ilość Przyjęta", "WartośćP", "Razem ilość Wydana", "WartośćW",
                                   "Razem Róznica Wartości", "Razem Kaucja"};
    for (int i = 0; i < 6; ++i) {
        sumy_[i] = Suma(this, nazwy[i]);
        Para(sumy, i, 0, QString::fromUtf8(podpisy[i]), sumy_[i]);
    }
    sumy->setRowStretch(6, 1);
    srodek->addLayout(sumy);
    glowny->addLayout(srodek, 1);

    // the entry line of a report
    auto* wpis = new QGridLayout;
    cmbSlownik = Kontrolka<QComboBox>(this, "cmbSlownik");
    cmbSlownik->setEditable(true);
    // Text typed into the box stays out of the list on Enter; entries come from s_.slownik through
    // pokaz.
    cmbSlownik->setInsertPolicy(QComboBox::NoInsert);
    cmbSlownik->setMinimumWidth(Piksele(3500));
    const auto pole = [this](const char* nazwa) { return Kontrolka<QLineEdit>(this, nazwa); };
    txtSymbol = pole("txtSymbol");
    txtCena = pole("txtCena");
    txtJednMiary = pole("txtJednMiary");
    txtJednostkowaKaucja = pole("txtJednostkowaKaucja");
    txtKaucja = pole("txtKaucja");
    txtIloscPrzyjeta = pole("txtIloscPrzyjeta");
    txtIloscW = pole("txtIloscW");
    lbRoznicaIlosci = Suma(this, "lbRoznicaIlosci");
    lbRoznicaWartosci = Suma(this, "lbRoznicaWartosci");
    UlozPary(wpis, {{0, 0, QStringLiteral("Słownik opakowań"), cmbSlownik, 3},
                    {1, 0, QStringLiteral("Symbol"), txtSymbol},
                    {1, 2, QStringLiteral("Cena"), txtCena},
                    {1, 4, QStringLiteral("Jednostka miary"), txtJednMiary},
                    {2, 0, QStringLiteral("Jednostkowa Kaucja"), txtJednostkowaKaucja},
                    {2, 2, QStringLiteral("Ilość Pyrzyjęta"), txtIloscPrzyjeta},
                    {2, 4, QStringLiteral("Ilość Wydana"), txtIloscW},
                    {3, 0, QStringLiteral("Kaucja"), txtKaucja},
                    {3, 2, QStringLiteral("Różnica Ilości"), lbRoznicaIlosci},
                    {3, 4, QStringLiteral("Różnica Wartości"), lbRoznicaWartosci}});
    glowny->addLayout(wpis);

    const auto przycisk = [this](const char* nazwa, const QString& tekst) {
        return Kontrolka<QPushButton>(this, nazwa, tekst);
    };
    cmdZatwierdz = przycisk("cmdZatwierdz", QStringLiteral("Do rapor&Tu rozliczenia"));
    cmdUsunZRaportu = przycisk("cmdUsunZRaportu", QStringLiteral("&Usuń pozycje z raportu"));
    cmdNowe2 = przycisk("cmdNowe2", QStringLiteral("&Nowy Raport"));
    cmdZapiszZmiany = przycisk("cmdZapiszZmiany", QStringLiteral("Z&Apis  zmiany w raporcie"));
    cmdZapisDoRozliczenia = przycisk("cmdZapisDoRozliczenia", QStringLiteral("&Zapis do zestawienia  "));
    cmdUsunZZestawienia = przycisk("cmdUsunZZestawienia", QStringLiteral("Usuń &Pozycje z zestawienia"));
    cmdZapiszSlownik = przycisk("cmdZapiszSlownik", QStringLiteral("Zapisz w  &Słowniku"));
    cmdUsun = przycisk("cmdUsuń", QStringLiteral("&Usuń ze słownika"));
    cmdUsun->setEnabled(false);  // the dictionary keeps its kinds
    cmdDrukujRaport = przycisk("cmdDrukujRaport", QStringLiteral("&Drukuj raport"));
    cmdDrukojZestawienie = przycisk("cmdDrukojZestawienie", QStringLiteral("D&Rukuj zestawienie"));
    cmdKoniec = przycisk("cmdKoniec", QStringLiteral("&Koniec"));
    auto* rzad1 = new QHBoxLayout;
    for (QPushButton* b : {cmdZatwierdz, cmdUsunZRaportu, cmdNowe2, cmdZapiszZmiany, cmdZapisDoRozliczenia,
                           cmdUsunZZestawienia})
        rzad1->addWidget(b);
    rzad1->addStretch(1);
    auto* rzad2 = new QHBoxLayout;
    for (QPushButton* b : {cmdZapiszSlownik, cmdUsun, cmdDrukujRaport, cmdDrukojZestawienie}) rzad2->addWidget(b);
    rzad2->addStretch(1);
    rzad2->addWidget(cmdKoniec);
    glowny->addLayout(rzad1);
    glowny->addLayout(rzad2);

    // The view counts data rows from 0, the click methods from 1, so the first data row, i.row()
    // 0, is passed on as 1.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    connect(MSFlexGrid2, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid2_Click(i.row() + 1, i.column()); });
    // A click on a heading of the statement is passed on as row 0 with its column. The report grid
    // has no such connection.
    connect(MSFlexGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int kolumna) { MSFlexGrid1_Click(0, kolumna); });
    // The other boxes are read into the state before WybranoOpakowanie runs; otherwise the pokaz
    // that follows would put older text back over what was typed.
    connect(cmbSlownik, &QComboBox::textActivated, this, [this](const QString& t) {
        s_.cmbSlownik = t;
        pobierz();
        WybranoOpakowanie(s_, katalog());
        pokaz();
    });
    connect(cmbSlownik, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // While pokaz refills the list, clear and addItems change the edit text. Without this test
        // the empty text or the first entry would replace s_.cmbSlownik before pokaz gets to write
        // it back.
        if (!pokazywanie_) s_.cmbSlownik = t;
    });
    // textEdited fires for the user's typing but not for setText, so these boxes need no test of
    // pokazywanie_.
    for (QLineEdit* p : {txtSymbol, txtCena, txtJednMiary, txtJednostkowaKaucja, txtKaucja, txtIloscPrzyjeta})
        connect(p, &QLineEdit::textEdited, this, [this] { pobierz(); });
    // every change of the quantity issued, the window's own too, recomputes the line
    connect(txtIloscW, &QLineEdit::textChanged, this, [this] {
        // textChanged also fires for setText, so the write to txtIloscW inside pokaz arrives here.
        // Returning early stops the half-drawn boxes from being read back and pokaz from being
        // called again.
        if (pokazywanie_) return;
        pobierz();
        PrzeliczLinieOpakowan(s_);
        pokaz();
    });
    // Enter in the quantity received moves on to the quantity issued and selects its text, so that
    // the next digits replace the old value. Other keys return false.
    NaKlawisz(txtIloscPrzyjeta, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        txtIloscW->setFocus();
        txtIloscW->selectAll();
        return true;
    });

    connect(cmdZatwierdz, &QPushButton::clicked, this, [this] {
        // The line is put together from s_, so the boxes are read first and whatever the function
        // changed is drawn afterwards.
        pobierz();
        DodajLinieOpakowan(s_, stan_.data.DataListy, uslugi_.dialogs);
        pokaz();
    });
    connect(cmdUsunZRaportu, &QPushButton::clicked, this, [this] {
        UsunLinieRaportuOpakowan(s_, MSFlexGrid2->currentIndex().isValid() ? MSFlexGrid2->currentIndex().row() + 1 : 0,
                                 uslugi_.dialogs);
        pokaz();
    });
    // This handler does without pobierz, as do the report and statement buttons after it; the edit
    // signals above have already carried typed text into s_.
    connect(cmdNowe2, &QPushButton::clicked, this, [this] {
        NowyRaportOpakowan(s_);
        pokaz();
    });
    connect(cmdZapiszZmiany, &QPushButton::clicked, this, [this] {
        ZapiszZmianyRaportuOpakowan(s_, katalog(), uslugi_.dialogs);
        pokaz();
    });
    connect(cmdZapisDoRozliczenia, &QPushButton::clicked, this, [this] {
        DopiszRaportOpakowan(s_, katalog(), stan_.data.DataListy, uslugi_.dialogs);
        pokaz();
    });
    connect(cmdUsunZZestawienia, &QPushButton::clicked, this, [this] {
        UsunRaportOpakowan(s_, katalog(), uslugi_.dialogs);
        pokaz();
    });
    connect(cmdZapiszSlownik, &QPushButton::clicked, this, [this] {
        pobierz();
        ZapiszSlownikOpakowan(s_, katalog(), stan_.data.DataListy, uslugi_.dialogs);
        pokaz();
    });
    // The two printouts work from s_ and are not followed by a redraw.
    connect(cmdDrukujRaport, &QPushButton::clicked, this, [this] { DrukujRaportOpakowan(s_, stan_, uslugi_); });
    connect(cmdDrukojZestawienie, &QPushButton::clicked, this,
            [this] { DrukujZestawienieOpakowan(s_, katalog(), stan_, uslugi_); });
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
}

// Copies the eight entry fields as plain text, with no parsing or checking here. The difference
// labels and the totals are not read back: they are output, written by pokaz.
void frmOpakowania::pobierz() {
    s_.cmbSlownik = cmbSlownik->currentText();
    s_.txtSymbol = txtSymbol->text();
    s_.txtCena = txtCena->text();
    s_.txtJednMiary = txtJednMiary->text();
    s_.txtJednostkowaKaucja = txtJednostkowaKaucja->text();
    s_.txtKaucja = txtKaucja->text();
    s_.txtIloscPrzyjeta = txtIloscPrzyjeta->text();
    s_.txtIloscW = txtIloscW->text();
}

void frmOpakowania::pokaz() {
    // The earlier value is kept and put back at the end instead of plain false, so a nested call
    // would not lift the guard while an outer pokaz is still writing.
    const bool bylo = pokazywanie_;
    pokazywanie_ = true;
    // An empty title leaves the one set in the constructor, and the two section labels below fall
    // back to a fixed caption in the same way.
    if (!s_.tytul.isEmpty()) setWindowTitle(s_.tytul);
    lbZestawienie->setText(s_.lbZestawienie.isEmpty() ? QStringLiteral("Zestawienie gospodarki opakowaniami dla firmy :")
                                                      : s_.lbZestawienie);
    lbRaport->setText(s_.lbRaport.isEmpty() ? QStringLiteral("Raport przyjęcia i wydania opakowań z dnia :") : s_.lbRaport);
    // Setting the row count to 0 removes the rows but keeps the heading items, so the model can be
    // filled again without rebuilding them.
    model1_->setRowCount(0);
    int wiersz = 0;
    // The rows are numbered from 1 as they are added. The operation number in column 1 is red, the
    // quantities in columns 3 and 5 are blue.
    for (const auto& w : s_.zestawienie)
        Dodaj(model1_, KomorkiZestawieniaOpakowan(w, ++wiersz), {{1, kCzerwony}, {3, kNiebieski}, {5, kNiebieski}});
    lbIloscPrzyjeta->setText(s_.lbIloscPrzyjeta);
    lbIloscWydana->setText(s_.lbIloscWydana);
    lbRoznica->setText(s_.lbRoznica);
    model2_->setRowCount(0);
    wiersz = 0;
    for (const auto& l : s_.raport) Dodaj(model2_, KomorkiRaportuOpakowan(l, ++wiersz), {{4, kNiebieski}, {6, kNiebieski}});
    const QStringList sumy = SumyRaportuOpakowan(s_);
    // value returns an empty string past the end of the list, so a shorter list of totals leaves
    // the remaining labels blank.
    for (int i = 0; i < 6; ++i) sumy_[i]->setText(sumy.value(i));
    // The number of entries alone decides on a refill: 4 in the box against 5 in the state
    // rebuilds the list. The refill alters the edit text, which is why the text is written only
    // after it.
    if (cmbSlownik->count() != s_.slownik.size()) {
        cmbSlownik->clear();
        cmbSlownik->addItems(s_.slownik);
    }
    if (cmbSlownik->currentText() != s_.cmbSlownik) cmbSlownik->setEditText(s_.cmbSlownik);
    UstawTekst(txtSymbol, s_.txtSymbol);
    UstawTekst(txtCena, s_.txtCena);
    UstawTekst(txtJednMiary, s_.txtJednMiary);
    UstawTekst(txtJednostkowaKaucja, s_.txtJednostkowaKaucja);
    UstawTekst(txtKaucja, s_.txtKaucja);
    UstawTekst(txtIloscPrzyjeta, s_.txtIloscPrzyjeta);
    UstawTekst(txtIloscW, s_.txtIloscW);
    lbRoznicaIlosci->setText(s_.lbRoznicaIlosci);
    lbRoznicaWartosci->setText(s_.lbRoznicaWartosci);
    pokazywanie_ = bylo;
}

void frmOpakowania::MSFlexGrid1_Click(int wiersz, int kolumna) {
    // Without an opened state there is no statement to act on, so the click is dropped. Row 0
    // passes, since it stands for the headings.
    if (!otwarte_) return;
    KliknietoZestawienieOpakowan(s_, katalog(), wiersz, kolumna, uslugi_.dialogs);
    pokaz();
}

// The report changes in s_ and not in the grid's model; pokaz then rebuilds the rows and totals
// from it.
void frmOpakowania::MSFlexGrid2_Click(int wiersz, int kolumna) {
    ZmienKomorkeRaportuOpakowan(s_, wiersz, kolumna, uslugi_.dialogs);
    pokaz();
}

