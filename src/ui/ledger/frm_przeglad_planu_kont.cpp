/*
 * Shows the ledger's chart of accounts in a grid with an entry panel, and hands the work on the
 * accounts to core ledger functions. The state in p_ stands between the two sides: a button
 * handler gathers the panel into it with zPanelu, calls one core function, then pokaz writes the
 * state back to the widgets. A grid click and the sort skip the panel and refresh the grid alone.
 * zbuduj has to run before Form_Load, which fills the widgets it creates.
 */
#include "ui/ledger/frm_przeglad_planu_kont.h"

#include "core/common/app_state.h"
#include "core/ledger/otwarcie_fk.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/ledger/model_planu_kont.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

frmPrzegladPlanuKont::frmPrzegladPlanuKont(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmPrzegladPlanuKont"));
    setWindowTitle(QStringLiteral("Przegląd planu kont"));
    // Closing the window deletes it, so it has to be created with new, and a plain pointer kept
    // elsewhere dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    zbuduj();
    Form_Load();
}

namespace {
// Makes an editable list, so the user can type a text that is not among the items. The text is set
// after the items, because the first item added to an empty box becomes current and would replace
// it.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    c->setEditable(true);
    c->addItems(pozycje);
    c->setEditText(tekst);
    return c;
}
}  // namespace

// Creates the widgets and connects them, while p_ still holds its initial values; the chart itself
// arrives in Form_Load.
void frmPrzegladPlanuKont::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    model_ = new ModelPlanuKont(p_.wiersze, this);
    MSFlexGrid1 = static_cast<SiatkaSystemu*>(Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::ContiguousSelection));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Plan kont"));
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 19));
    glowny->addWidget(MSFlexGrid1, 1);
    // The ledger state counts rows from 1 and the view from 0, so a click on the top row is passed
    // on as 1. The column stays counted from 0.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });

    auto* linia = new QHBoxLayout;
    Label2 = Kontrolka<QLabel>(this, "Label2");
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Aktywacja konta"));
    linia->addWidget(Label2, 1);
    linia->addWidget(Label1);
    glowny->addLayout(linia);

    auto* dol = new QHBoxLayout;
    auto* przyciski = new QGridLayout;
    cmdDodajKonto = Kontrolka<QPushButton>(this, "cmdDodajKonto", QStringLiteral("&Dodaj konto"));
    cmdEdytujWybraneKonto = Kontrolka<QPushButton>(this, "cmdEdytujWybraneKonto", QStringLiteral("&Edytuj wybrane konto"));
    cmdUsunKonto = Kontrolka<QPushButton>(this, "cmdUsunKonto", QStringLiteral("&Usuń wybrane konto"));
    CmdSortowanieKont = Kontrolka<QPushButton>(this, "CmdSortowanieKont", QStringLiteral("&Sortowanie kont"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdDodajKonto, 0, 0);
    przyciski->addWidget(cmdEdytujWybraneKonto, 1, 0);
    przyciski->addWidget(cmdUsunKonto, 2, 0);
    przyciski->addWidget(CmdSortowanieKont, 3, 0);
    przyciski->addWidget(cmdZapiszZmiany, 4, 0);
    przyciski->addWidget(cmdKoniec, 5, 0);
    przyciski->setRowStretch(6, 1);
    dol->addLayout(przyciski);

    // The entry panel, hidden until an account is added or edited.
    Frame3 = Kontrolka<QGroupBox>(this, "Frame3", QStringLiteral("Dodawanie konta do zbioru kont"));
    auto* f = new QGridLayout(Frame3);
    txtGrupa = Kontrolka<QLineEdit>(Frame3, "txtGrupa");
    txtGrupa->setMaximumWidth(Piksele(900));
    // The number and name lists start empty, since their items come from the opened chart in
    // Form_Load. The three lists below have fixed items.
    cmbNrKonta = Lista(Frame3, "cmbNrKonta", {}, p_.cmbNrKonta);
    cmbNrKonta->setMinimumWidth(Piksele(1800));
    cmbNazwa = Lista(Frame3, "cmbNazwa", {}, p_.cmbNazwa);
    cmbNazwa->setMinimumWidth(Piksele(3600));
    cmbStatus = Lista(Frame3, "cmbStatus", {QStringLiteral("Analityczne"), QStringLiteral("Syntetyczne")}, p_.cmbStatus);
    cmbRodzaj = Lista(Frame3, "cmbRodzaj", {QStringLiteral("Jednostronne"), QStringLiteral("Dwustronne")}, p_.cmbRodzaj);
    cmbAktywnosc = Lista(Frame3, "cmbAktywnosc", {QStringLiteral("On"), QStringLiteral("Off")}, p_.cmbAktywnosc);
    lbPoziom = Kontrolka<QLabel>(Frame3, "lbPoziom");
    lbNrKol = Kontrolka<QLabel>(Frame3, "lbNrKol");
    UlozPary(f, {{0, 0, QStringLiteral("Nr kol."), lbNrKol},
                 {0, 2, QStringLiteral("Grupa"), txtGrupa},
                 {0, 4, QStringLiteral("Poziom"), lbPoziom},
                 {1, 0, QStringLiteral("Numer konta"), cmbNrKonta},
                 {1, 2, QStringLiteral("Nazwa konta"), cmbNazwa, 3},
                 {2, 0, QStringLiteral("Status"), cmbStatus},
                 {2, 2, QStringLiteral("Rodzaj"), cmbRodzaj},
                 {2, 4, QStringLiteral("Aktywność"), cmbAktywnosc}});
    cmdDopiszKonto = Kontrolka<QPushButton>(Frame3, "cmdDopiszKonto", QStringLiteral("&Dopisz &konto"));
    cmdZmien = Kontrolka<QPushButton>(Frame3, "cmdZmien", QStringLiteral("Zmień w siatce"));
    auto* panelPrzyciski = new QHBoxLayout;
    panelPrzyciski->addStretch();
    panelPrzyciski->addWidget(cmdDopiszKonto);
    panelPrzyciski->addWidget(cmdZmien);
    // The button row spans six grid columns, the width of the three label and control pairs above
    // it.
    f->addLayout(panelPrzyciski, 3, 0, 1, 6);
    dol->addWidget(Frame3, 1, Qt::AlignTop);
    dol->addStretch();

    // The year and month boxes and "z&Amień", which nothing uses.
    auto* okres = new QGridLayout;
    txtRok = Kontrolka<QLineEdit>(this, "txtRok");
    txtRok->setMaximumWidth(Piksele(900));
    Label3 = Kontrolka<QLabel>(this, "Label3", QStringLiteral("Rok(rrrr)"));
    Podpisz(Label3, txtRok);
    lstMM = Kontrolka<QListWidget>(this, "lstMM");
    // Months are padded to two digits, so the items run from 01 to 12.
    for (int m = 1; m <= 12; ++m) lstMM->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    lstMM->setAccessibleName(QStringLiteral("Miesiąc(mm)"));
    lstMM->setMaximumWidth(Piksele(900));
    // Room for four months at a time, the rest by scrolling: with rows of 18 pixels and a frame of
    // 1, the height is 4 * 18 + 2 * 1 = 74.
    lstMM->setMaximumHeight(lstMM->sizeHintForRow(0) * 4 + 2 * lstMM->frameWidth());
    Label4 = Kontrolka<QLabel>(this, "Label4", QStringLiteral("Miesiąc(mm)"));
    Podpisz(Label4, lstMM);
    cmdZamien = Kontrolka<QPushButton>(this, "cmdZamien", QStringLiteral("z&Amień"));
    okres->addWidget(Label3, 0, 0);
    okres->addWidget(txtRok, 0, 1);
    okres->addWidget(Label4, 1, 0, Qt::AlignTop);
    okres->addWidget(lstMM, 1, 1);
    okres->addWidget(cmdZamien, 2, 1);
    okres->setRowStretch(3, 1);
    dol->addLayout(okres);
    glowny->addLayout(dol);

    PolaczPrzyciski<frmPrzegladPlanuKont>(this, {{cmdDodajKonto, &frmPrzegladPlanuKont::cmdDodajKonto_Click},
                                                 {cmdDopiszKonto, &frmPrzegladPlanuKont::cmdDopiszKonto_Click},
                                                 {cmdEdytujWybraneKonto, &frmPrzegladPlanuKont::cmdEdytujWybraneKonto_Click},
                                                 {cmdZmien, &frmPrzegladPlanuKont::cmdZmien_Click},
                                                 {cmdUsunKonto, &frmPrzegladPlanuKont::cmdUsunKonto_Click},
                                                 {CmdSortowanieKont, &frmPrzegladPlanuKont::CmdSortowanieKont_Click},
                                                 {cmdZapiszZmiany, &frmPrzegladPlanuKont::cmdZapiszZmiany_Click},
                                                 {cmdKoniec, &frmPrzegladPlanuKont::cmdKoniec_Click}});
}

// Opens the chart into p_ first, because the caption, the lists and the grid are all filled from
// it.
void frmPrzegladPlanuKont::Form_Load() {
    OtworzPrzegladPlanuKont(p_, stan_, uslugi_.dialogs);
    setWindowTitle(p_.caption);
    txtRok->setText(p_.txtRok);
    cmbNrKonta->addItems(p_.listaNrKonta);
    cmbNazwa->addItems(p_.listaNazwa);
    // Filling an empty box makes its first item current and puts that into the edit field, so the
    // state's own text is written back.
    cmbNrKonta->setEditText(p_.cmbNrKonta);
    cmbNazwa->setEditText(p_.cmbNazwa);
    pokaz();
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciPlanuKontFK[static_cast<std::size_t>(k)]; }, 200);
    // The minimum width is worked out from the column widths, so it has to follow their setting.
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
}

// Copies the fields the user can edit into p_. It has to run before a core call that ends in
// pokaz, which would otherwise overwrite freshly typed text with the older state. The level and
// column number are labels, so they are not read back.
void frmPrzegladPlanuKont::zPanelu() {
    p_.txtGrupa = txtGrupa->text();
    p_.cmbNrKonta = cmbNrKonta->currentText();
    p_.cmbNazwa = cmbNazwa->currentText();
    p_.cmbStatus = cmbStatus->currentText();
    p_.cmbRodzaj = cmbRodzaj->currentText();
    p_.cmbAktywnosc = cmbAktywnosc->currentText();
}

// Writes p_ to the widgets, including which parts of the entry panel are visible. The model is
// refreshed first, because the scroll check below relies on its row count.
void frmPrzegladPlanuKont::pokaz() {
    model_->odswiez();
    Label2->setText(p_.Label2);
    txtGrupa->setText(p_.txtGrupa);
    cmbNrKonta->setEditText(p_.cmbNrKonta);
    cmbNazwa->setEditText(p_.cmbNazwa);
    cmbStatus->setEditText(p_.cmbStatus);
    cmbRodzaj->setEditText(p_.cmbRodzaj);
    cmbAktywnosc->setEditText(p_.cmbAktywnosc);
    lbPoziom->setText(p_.lbPoziom);
    lbNrKol->setText(p_.lbNrKol);
    Frame3->setVisible(p_.Frame3);
    cmdDopiszKonto->setVisible(p_.cmdDopiszKonto);
    cmdZmien->setVisible(p_.cmdZmien);
    // gornyWiersz is a request to bring a row to the top, counted from 1, with 0 for none. A value
    // of 5 scrolls to model row 4, and one past the last row is ignored.
    if (p_.gornyWiersz > 0 && p_.gornyWiersz <= model_->rowCount())
        MSFlexGrid1->scrollTo(model_->index(p_.gornyWiersz - 1, 0), QAbstractItemView::PositionAtTop);
    // The request is served once; left in place, it would make the grid jump back at each later
    // refresh.
    p_.gornyWiersz = 0;
}

// Refreshes the grid alone, so text being typed in the entry panel is not overwritten by a click
// on a row.
void frmPrzegladPlanuKont::MSFlexGrid1_Click(int wiersz, int kolumna) {
    KliknieciePlanuKont(p_, wiersz, kolumna, uslugi_.dialogs);
    model_->odswiez();
}

// The panel is gathered first so that fields the core function leaves alone come back from pokaz
// as the user typed them.
void frmPrzegladPlanuKont::cmdDodajKonto_Click() {
    zPanelu();
    OtworzPanelNowegoKonta(p_);
    pokaz();
}

void frmPrzegladPlanuKont::cmdDopiszKonto_Click() {
    zPanelu();
    DopiszKontoPlanu(p_, stan_, uslugi_.dialogs);
    pokaz();
}

// No row is passed, so the account to edit has to be found from p_.
void frmPrzegladPlanuKont::cmdEdytujWybraneKonto_Click() {
    zPanelu();
    EdytujKontoPlanu(p_, uslugi_.dialogs);
    pokaz();
}

// Gets neither the application state nor the dialogs: the change is made in p_ alone and appears
// with the refresh.
void frmPrzegladPlanuKont::cmdZmien_Click() {
    zPanelu();
    ZmienKontoWSiatce(p_);
    pokaz();
}

void frmPrzegladPlanuKont::cmdUsunKonto_Click() {
    zPanelu();
    UsunKontoPlanu(p_, stan_, uslugi_.dialogs);
    pokaz();
}

// Works out the first and last row to sort, both counted from 1. With no selection, both bounds
// are the current WierszKonta. Equal bounds are passed on as they are, and SortujKontaPlanu
// decides what they mean.
void frmPrzegladPlanuKont::CmdSortowanieKont_Click() {
    // The rows of the selection when it spans several, every row otherwise.
    int od = p_.WierszKonta, doWiersza = p_.WierszKonta;
    // The selection lists cells, not rows, and in no promised order, so both ends are searched
    // for. Cells in model rows 4, 2 and 3 give od = 3 and doWiersza = 5. The grid allows
    // contiguous selections only, so no unselected row falls between the ends.
    const QModelIndexList wybrane = MSFlexGrid1->selectionModel()->selectedIndexes();
    if (!wybrane.isEmpty()) {
        od = doWiersza = wybrane.front().row() + 1;
        for (const QModelIndex& i : wybrane) {
            od = std::min(od, i.row() + 1);
            doWiersza = std::max(doWiersza, i.row() + 1);
        }
    }
    SortujKontaPlanu(p_, od, doWiersza, uslugi_.dialogs);
    // The panel was not gathered, so a full pokaz here would discard what is typed in it.
    model_->odswiez();
}

// The panel's current text goes into p_ before the save, and pokaz then shows the state the save
// leaves behind.
void frmPrzegladPlanuKont::cmdZapiszZmiany_Click() {
    zPanelu();
    ZapiszPlanZSiatki(p_, stan_, uslugi_.dialogs);
    pokaz();
}

// Closes without calling the save function, and the window's p_ is destroyed with it.
void frmPrzegladPlanuKont::cmdKoniec_Click() { close(); }
