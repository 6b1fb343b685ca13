/*
 * Runs the window for repair complaints: a form of boxes and lists, a grid of entries, three
 * calendars tied to date boxes, and buttons for editing, filtering, printing and mail. The form's
 * contents live in s_.pola under the widgets' object names, and pola_ and listy_ map those names
 * to the widgets. A typical handler calls zbierz to bring the form into s_, lets a function of the
 * core work on s_, then calls pokaz to draw the result. The grid model reads its rows directly
 * from the same s_, so it has to be reset after a change.
 */
#include "ui/office/frm_reklamacje.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QAbstractTableModel>
#include <QCalendarWidget>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The grid's rows straight from the window's state: a cell's text is made when the grid shows it.
class ModelReklamacji : public QAbstractTableModel {
public:
    // The state is kept by reference, so it must outlive the model and stay at the same address;
    // the window passes its own member s_.
    ModelReklamacji(const StanReklamacji& s, QObject* rodzic) : QAbstractTableModel(rodzic), s_(s) {}
    int rowCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(s_.wiersze.size());
    }
    int columnCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : WierszSiatkiReklamacji::kKolumn;
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        // Only the display text is answered; colours, fonts and alignment of the cells are left to
        // the view.
        if (!i.isValid() || rola != Qt::DisplayRole) return {};
        return s_.wiersze[static_cast<std::size_t>(i.row())].value(i.column());
    }
    QVariant headerData(int k, Qt::Orientation o, int rola) const override {
        // Row headings come from the base class, which numbers them from 1.
        if (o != Qt::Horizontal) return QAbstractTableModel::headerData(k, o, rola);
        switch (rola) {
        // value gives an empty string for a column beyond the list of headings.
        case Qt::DisplayRole: return naglowki_.value(k);
        case Qt::FontRole: return Pogrubiona();
        case Qt::ForegroundRole: return QColor(255, 0, 0);
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
        default: return {};
        }
    }
    // Needed after each change to s_.wiersze, as the views cannot notice it themselves. The reset
    // also drops the view's current row, which pokaz sets again.
    void odswiez() {
        beginResetModel();
        endResetModel();
    }

private:
    const StanReklamacji& s_;
    const QStringList naglowki_ = NaglowkiReklamacji();
};

frmReklamacje::frmReklamacje(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmReklamacje"));
    setWindowTitle(QStringLiteral("Reklamacje"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The grid model created here already refers to s_. The assignment in the next step replaces
    // the contents of s_ but not the object, so the reference stays valid and pokaz only has to
    // reset the model.
    zbuduj();
    s_ = OtworzReklamacje(stan_, uslugi_.dialogs, katalog());
    // The calendars start on the list date, read as day-month-year: 05-03-2024 is 5 March. pokaz
    // comes after this, so the boxes end up showing the state.
    for (QCalendarWidget* k : {MonthView1, MonthView2, MonthView3})
        k->setSelectedDate(QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy")));
    pokaz();
}

QString frmReklamacje::katalog() const { return KatalogFirmy(stan_); }

// Creates a box and enters it in pola_ under its object name. That entry is what makes zbierz and
// pokaz handle the box, so a new field needs no code there, but its name must be unique and equal
// to the key used in s_.
QLineEdit* frmReklamacje::pole(QWidget* rodzic, const char* nazwa) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    p->setMinimumWidth(Piksele(1800));
    pola_.insert(ZUtf8(nazwa), p);
    return p;
}

// The counterpart of pole for lists: the entry in listy_ ties the list to the state. The text may
// be typed freely and is not added to the entries.
QComboBox* frmReklamacje::lista(QWidget* rodzic, const char* nazwa, const QStringList& wpisy) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(wpisy);
    c->setMinimumWidth(Piksele(2600));
    listy_.insert(ZUtf8(nazwa), c);
    return c;
}

void frmReklamacje::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    glowny->setSpacing(4);

    auto* gora = new QHBoxLayout;
    auto* nr = new QVBoxLayout;
    nr->addWidget(Napis(this, QStringLiteral("Nr reklamacji")));
    lbNrReklamacji = Kontrolka<QLabel>(this, "lbNrReklamacji");
    QFont duza = Pogrubiona();
    // Twice the size of the bold font: 9 points become 18.
    duza.setPointSizeF(duza.pointSizeF() * 2);
    lbNrReklamacji->setFont(duza);
    lbNrReklamacji->setMinimumWidth(Piksele(1200));
    nr->addWidget(lbNrReklamacji);
    gora->addLayout(nr);

    // Customer, equipment and repair, two columns of caption and box.
    auto* g = new QGridLayout;
    g->setVerticalSpacing(3);
    UlozPary(g, {
                    {0, 0, QStringLiteral("Nazwisko i Imie"), pole(this, "txtNazwa"), 3},
                    {1, 0, QStringLiteral("Adres"), pole(this, "txtAdres"), 3},
                    {2, 0, QStringLiteral("nr telefonu"), pole(this, "txtNrTelefonu")},
                    {2, 2, QStringLiteral("Email"), pole(this, "txtEmail")},
                    {3, 0, QStringLiteral("Data Zakupu"), pole(this, "txtDataZakupu")},
                    {3, 2, QStringLiteral("Data przyjęcia"), pole(this, "txtDataPrzyjecia")},
                    {4, 0, QStringLiteral("Prognozowany odbiór"), pole(this, "txtPrognozowanaDataOdbioru")},
                    {4, 2, QStringLiteral("Data odbioru sprzetu"), pole(this, "txtdataOdbioru")},
                    {0, 4, QStringLiteral("Nazwa sprzętu"), pole(this, "txtNazwaSprzetu"), 3},
                    {1, 4, QStringLiteral("Nr  Katalogowy"), pole(this, "txtNrKatalogowy")},
                    {1, 6, QStringLiteral("Nr Fabryczny seria"), pole(this, "txtNrFabryczny")},
                    {2, 4, QStringLiteral("W komplecie "), pole(this, "txtKompletacja"), 3},
                    {3, 4, QStringLiteral("Opis stanu sprzętu"), pole(this, "txtOpisSprzetu"), 3},
                    {4, 4, QStringLiteral("Opis usterki"), pole(this, "txtOpisUsterki"), 3},
                    {5, 4, QStringLiteral("Uwagi"), pole(this, "txtUwagi"), 3},
                    {5, 0, QStringLiteral("Prognozowany koszt"), pole(this, "txtUstalonykoszt")},
                    {5, 2, QStringLiteral("Która naprawa"), pole(this, "txtKtora")},
                    {6, 0, QStringLiteral("Rodzaj naprawy"), lista(this, "cmbRodzajNaprawy", ListaRodzajowNaprawy())},
                });
    QComboBox* status = lista(this, "cmbStatus", ListaStatusowNaprawy());
    status->setAccessibleName(QStringLiteral("Status naprawy"));
    // This list and the next take up the caption's column as well as the box's, here columns 2 and
    // 3. Having no caption, they get an accessible name instead.
    g->addWidget(status, 6, 2, 1, 2);
    // Created without entries; pokaz fills it from s_.serwisy.
    QComboBox* serwis = lista(this, "cmbSerwis", {});
    serwis->setAccessibleName(QStringLiteral("Serwis"));
    // Replaces the narrower minimum width that lista has just set.
    serwis->setMinimumWidth(Piksele(5000));
    g->addWidget(serwis, 6, 4, 1, 4);
    gora->addLayout(g, 1);
    glowny->addLayout(gora);

    auto* przyciski = new QHBoxLayout;
    cmdDopiszPozycje = Kontrolka<QPushButton>(this, "cmdDopiszPozycje", QStringLiteral("&Dopisz pozycję"));
    cmdEdycja = Kontrolka<QPushButton>(this, "cmdEdycja", QStringLiteral("&Edycja pozycji"));
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    cmdZapiszSerwis = Kontrolka<QPushButton>(this, "cmdZapiszSerwis", QStringLiteral("Zapisz Serwis"));
    cmdDrukujPrzyjecie = Kontrolka<QPushButton>(this, "cmdDrukujPrzyjecie", QStringLiteral("&Drukuj przyjęcie"));
    cmdWyslijMail = Kontrolka<QPushButton>(this, "cmdWyslijMail", QStringLiteral("&Wyślij mail"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Pokaż tylko :"));
    auto* f = new QHBoxLayout(Frame1);
    f->setContentsMargins(6, 2, 6, 2);
    // Both options have Frame1 as parent, which makes them exclude each other. Neither is checked
    // here, so the window opens with no filter marked.
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("po naprawie"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("w naprawie"));
    f->addWidget(Option1);
    f->addWidget(Option2);
    for (QPushButton* b : {cmdDopiszPozycje, cmdEdycja, CmdZapiszZmiany, cmdUsunPozycje, cmdZapiszSerwis,
                           cmdDrukujPrzyjecie, cmdWyslijMail})
        przyciski->addWidget(b);
    przyciski->addWidget(Frame1);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    glowny->addLayout(przyciski);

    // The model gets this window as parent and is destroyed with it.
    model_ = new ModelReklamacji(s_, this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Reklamacje"));
    MSFlexGrid12->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid12, 14));
    // The view counts rows from 0 and the state from 1, which leaves 0 free for no row chosen.
    connect(MSFlexGrid12, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1); });
    glowny->addWidget(MSFlexGrid12, 1);

    const auto kalendarz = [this](const char* nazwa, const char* pole) {
        auto* k = Kontrolka<QCalendarWidget>(this, nazwa);
        // The box is looked up by name in pola_, so the calendars can be made only after the form
        // above has been built, and the name must match the one given to pole exactly.
        new KalendarzPola(pola_.value(ZUtf8(pole)), k, nullptr);
        return k;
    };
    MonthView1 = kalendarz("MonthView1", "txtdataOdbioru");
    MonthView2 = kalendarz("MonthView2", "txtPrognozowanaDataOdbioru");
    MonthView3 = kalendarz("MonthView3", "txtDataZakupu");

    // clicked answers the user's click alone, also on an option already checked, so a second click
    // runs the same filter again.
    connect(Option1, &QRadioButton::clicked, this, &frmReklamacje::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmReklamacje::Option2_Click);
    PolaczPrzyciski(this, {{cmdDopiszPozycje, &frmReklamacje::cmdDopiszPozycje_Click},
                           {cmdEdycja, &frmReklamacje::cmdEdycja_Click},
                           {CmdZapiszZmiany, &frmReklamacje::CmdZapiszZmiany_Click},
                           {cmdUsunPozycje, &frmReklamacje::cmdUsunPozycje_Click},
                           {cmdZapiszSerwis, &frmReklamacje::cmdZapiszSerwis_Click},
                           {cmdDrukujPrzyjecie, &frmReklamacje::cmdDrukujPrzyjecie_Click},
                           {cmdWyslijMail, &frmReklamacje::cmdWyslijMail_Click},
                           {cmdKoniec, &frmReklamacje::cmdKoniec_Click}});
}

// Copies the whole form into s_.pola as plain text, boxes and lists alike, under their object
// names. Handlers call it first: pokaz writes s_ back into the form, so typing not collected
// before would be lost.
void frmReklamacje::zbierz() {
    for (auto i = pola_.cbegin(); i != pola_.cend(); ++i) s_.pola[i.key()] = i.value()->text();
    for (auto i = listy_.cbegin(); i != listy_.cend(); ++i) s_.pola[i.key()] = i.value()->currentText();
}

// Draws the window from s_: number, boxes, lists, then the grid with its chosen row and scroll
// position. It may be called repeatedly; the one thing it changes in s_ is gornyWiersz.
void frmReklamacje::pokaz() {
    lbNrReklamacji->setText(s_.lbNrReklamacji);
    CmdZapiszZmiany->setVisible(s_.CmdZapiszZmianyWidoczny);
    // Boxes that already show the right text are left alone, since setText would move the cursor
    // and clear the undo history.
    for (auto i = pola_.cbegin(); i != pola_.cend(); ++i)
        if (i.value()->text() != s_.tekst(i.key())) i.value()->setText(s_.tekst(i.key()));
    QComboBox* serwis = listy_.value(QStringLiteral("cmbSerwis"));
    // The list is rebuilt when its number of entries differs from the state's. This has to precede
    // the setEditText loop, because clear and addItems change the text shown in the box.
    if (serwis->count() != s_.serwisy.size()) {
        serwis->clear();
        serwis->addItems(s_.serwisy);
    }
    // Sets the text without choosing an entry, so a value that is not in the list can be shown
    // too.
    for (auto i = listy_.cbegin(); i != listy_.cend(); ++i) i.value()->setEditText(s_.tekst(i.key()));

    // The reset comes before the current row is set: in the other order it would wipe out the
    // selection.
    model_->odswiez();
    const auto szerokosci = SzerokosciReklamacji();
    for (int k = 0; k < 8; ++k) SzerokoscKolumny(MSFlexGrid12, k, szerokosci[static_cast<std::size_t>(k)]);
    // WybranyWiersz counts from 1, so 3 selects model row 2. Zero or a negative value means that
    // no row is chosen and clears the current index.
    if (s_.WybranyWiersz > 0) MSFlexGrid12->setCurrentIndex(model_->index(s_.WybranyWiersz - 1, 0));
    else MSFlexGrid12->setCurrentIndex({});
    // A one-time request to bring a row to the top of the grid. It is served after the current row
    // is set, since that can scroll the view as well, and then becomes -1 so that later redraws
    // leave the scroll position alone.
    if (s_.gornyWiersz > 0) {
        MSFlexGrid12->scrollTo(model_->index(s_.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
        s_.gornyWiersz = -1;
    }
}

// Only remembers the row, counted from 1; a click alone does not load the entry into the form.
void frmReklamacje::MSFlexGrid12_Click(int wiersz) { s_.WybranyWiersz = wiersz; }

void frmReklamacje::Option1_Click() {
    zbierz();
    // The two options differ only in the status text passed to the filter. The filter works on s_,
    // and the grid shows its result once pokaz resets the model.
    FiltrujReklamacje(s_, QStringLiteral("po naprawie"), katalog());
    pokaz();
}

void frmReklamacje::Option2_Click() {
    zbierz();
    FiltrujReklamacje(s_, QStringLiteral("w naprawie"), katalog());
    pokaz();
}

void frmReklamacje::cmdDopiszPozycje_Click() {
    zbierz();
    // The new entry is made from what zbierz has just put into s_, so the order of these three
    // steps matters.
    DopiszPozycjeReklamacji(s_, stan_, uslugi_.dialogs, katalog());
    pokaz();
}

void frmReklamacje::cmdEdycja_Click() {
    zbierz();
    // Unlike the handlers that add, save or delete, this one passes no dialogs. Whatever the
    // function puts into s_ reaches the boxes through pokaz.
    EdycjaReklamacji(s_, katalog());
    pokaz();
}

void frmReklamacje::CmdZapiszZmiany_Click() {
    // The button behind this is shown only while s_.CmdZapiszZmianyWidoczny is set; pokaz applies
    // that flag each time it runs.
    zbierz();
    ZapiszZmianyReklamacji(s_, stan_, uslugi_.dialogs, katalog());
    pokaz();
}

void frmReklamacje::cmdUsunPozycje_Click() {
    zbierz();
    // The function receives the chosen row as part of s_, where MSFlexGrid12_Click left it.
    UsunPozycjeReklamacji(s_, uslugi_.dialogs, katalog());
    pokaz();
}

void frmReklamacje::cmdZapiszSerwis_Click() {
    zbierz();
    // A change in the number of entries in s_.serwisy makes the following pokaz refill the
    // cmbSerwis list.
    ZapiszSerwisReklamacji(s_, uslugi_.dialogs, katalog());
    pokaz();
}

void frmReklamacje::cmdDrukujPrzyjecie_Click() {
    // The printout takes the text now in the form, saved or not, and no redraw follows.
    zbierz();
    DrukujPrzyjecieReklamacji(s_, stan_, uslugi_);
}

void frmReklamacje::cmdWyslijMail_Click() {
    // As with the printout, the message is based on the current form, and the window is not
    // redrawn.
    zbierz();
    WyslijMailNaprawy(s_, stan_, uslugi_.dialogs, uslugi_.launcher);
}

// Closing also destroys the window, as WA_DeleteOnClose is set; the form is neither collected nor
// saved here.
void frmReklamacje::cmdKoniec_Click() { close(); }
