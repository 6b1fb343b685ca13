/*
 * Shows the goods groups in a three-column grid and lets the user add, rename, delete and sort
 * them. siatka_ holds the rows: the core functions get it together with the texts of the boxes,
 * and pokazSiatke then rebuilds the grid from it, so texts are read from siatka_ and not from the
 * grid's cells. Rows are counted from 1, with 0 for no row, while Qt counts from 0, hence the
 * added or subtracted one at each crossing. The chosen row is also kept in
 * stan_.siatka.WierszSiatki, outside this window.
 */
#include "ui/firm/frm_grupy_towarowe.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmGrupyTowarowe::frmGrupyTowarowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmGrupyTowarowe"));
    setWindowTitle(QStringLiteral("Grupy towarowe"));
    auto* uklad = new QVBoxLayout(this);

    MSFlexGrid10 = Kontrolka<QTableWidget>(this, "MSFlexGrid10");
    MSFlexGrid10->setColumnCount(3);
    MSFlexGrid10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid10->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid10->verticalHeader()->hide();
    MSFlexGrid10->setAccessibleName(windowTitle());
    const char* naglowki[] = {"Nr kol", "Nazwa gr", "Kod gr"};
    const int szerokosci[] = {700, 2700, 600};
    for (int k = 0; k < 3; ++k) {
        auto* n = NaglowekWyrozniony(QString::fromUtf8(naglowki[k]));
        MSFlexGrid10->setHorizontalHeaderItem(k, n);
        SzerokoscKolumny(MSFlexGrid10, k, szerokosci[k]);
    }
    uklad->addWidget(MSFlexGrid10);

    auto* licznik = new QHBoxLayout;
    licznik->addWidget(Napis(this, QStringLiteral("Razmem pozycji")));
    lbIloscGrup = Kontrolka<QLabel>(this, "lbIloscGrup");
    licznik->addWidget(lbIloscGrup);
    CmdDodajNazwe = Kontrolka<QPushButton>(this, "CmdDodajNazwe", QStringLiteral("&Dodaj"));
    CmdUsunGrupe = Kontrolka<QPushButton>(this, "CmdUsunGrupe", QStringLiteral("&Usuń"));
    licznik->addWidget(CmdDodajNazwe);
    licznik->addWidget(CmdUsunGrupe);
    uklad->addLayout(licznik);

    auto* edycja = new QGridLayout;
    Label2 = Kontrolka<QLabel>(this, "Label2");
    txtNowaNazwa = Kontrolka<QLineEdit>(this, "txtNowaNazwa");
    txtGrupaRabatowa = Kontrolka<QLineEdit>(this, "txtGrupaRabatowa");
    edycja->addWidget(Napis(this, QStringLiteral("Nazwa grupy 13 zn"), txtNowaNazwa), 0, 2);
    edycja->addWidget(Napis(this, QStringLiteral("Kod grupy 2 zn"), txtGrupaRabatowa), 0, 3);
    edycja->addWidget(Napis(this, QStringLiteral("Nr")), 1, 0);
    edycja->addWidget(Label2, 1, 1);
    edycja->addWidget(txtNowaNazwa, 1, 2);
    edycja->addWidget(txtGrupaRabatowa, 1, 3);
    uklad->addLayout(edycja);

    auto* dol = new QHBoxLayout;
    cmdSortuj = Kontrolka<QPushButton>(this, "cmdSortuj", QStringLiteral("&Sortuj i zapisz"));
    cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdSortuj, cmdZapisz, cmdKoniec}) dol->addWidget(b);
    uklad->addLayout(dol);
    // The three columns add up to 700 + 2700 + 600 = 4000, which leaves 400 of the window's 4400
    // for the rest.
    resize(Piksele(4400), 420);

    connect(MSFlexGrid10, &QTableWidget::cellClicked, this, [this](int r, int) { MSFlexGrid10_Click(r + 1); });
    // The arrow keys move the current cell without a click, so the shared row number is kept up
    // here too. When no cell is current Qt passes -1, stored as 0.
    connect(MSFlexGrid10, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int, int) { stan_.siatka.WierszSiatki = r + 1; });
    connect(CmdDodajNazwe, &QPushButton::clicked, this, &frmGrupyTowarowe::CmdDodajNazwe_Click);
    connect(CmdUsunGrupe, &QPushButton::clicked, this, &frmGrupyTowarowe::CmdUsunGrupe_Click);
    connect(cmdZapisz, &QPushButton::clicked, this, &frmGrupyTowarowe::cmdZapisz_Click);
    connect(cmdSortuj, &QPushButton::clicked, this, &frmGrupyTowarowe::cmdSortuj_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmGrupyTowarowe::cmdKoniec_Click);

    // Loading comes last because the two calls after it write to the grid and to lbIloscGrup,
    // which must exist by then.
    siatka_ = OtworzGrupyTowarowe(stan_);
    pokazSiatke();
    odswiezLiczbe();
}

void frmGrupyTowarowe::pokazSiatke() {
    // Without the blocker, resetting the current cell below would emit currentCellChanged and
    // overwrite the shared WierszSiatki with 0 at each redraw.
    const QSignalBlocker blokada(MSFlexGrid10);
    MSFlexGrid10->setRowCount(static_cast<int>(siatka_.size()));
    for (int r = 0; r < static_cast<int>(siatka_.size()); ++r) {
        const WierszGrupy& w = siatka_[static_cast<std::size_t>(r)];
        const QString komorki[] = {w.pozycja, w.nazwa, w.kod};
        for (int k = 0; k < 3; ++k) MSFlexGrid10->setItem(r, k, new QTableWidgetItem(komorki[k]));
    }
    // After a redraw no row is current, so biezacyWiersz gives 0 until the user picks one; a
    // caller that wants to keep the row must put it back itself.
    MSFlexGrid10->setCurrentCell(-1, -1);
}

void frmGrupyTowarowe::odswiezLiczbe() { lbIloscGrup->setText(QString::number(siatka_.size())); }

int frmGrupyTowarowe::biezacyWiersz() const { return MSFlexGrid10->currentRow() + 1; }

void frmGrupyTowarowe::MSFlexGrid10_Click(int wiersz) {
    // Stored before the range check, so the shared number follows the call even when no group has
    // that row.
    stan_.siatka.WierszSiatki = wiersz;
    if (wiersz < 1 || wiersz > static_cast<int>(siatka_.size())) return;
    const WierszGrupy& w = siatka_[static_cast<std::size_t>(wiersz - 1)];
    txtNowaNazwa->setText(w.nazwa);
    txtGrupaRabatowa->setText(w.kod);
    Label2->setText(w.pozycja);
    // The current cell is set first, since in single selection mode that clears the old selection;
    // the range then marks name and code together. Row 3 marks cells (2,1) and (2,2).
    MSFlexGrid10->setCurrentCell(wiersz - 1, 1);
    MSFlexGrid10->setRangeSelected(QTableWidgetSelectionRange(wiersz - 1, 1, wiersz - 1, 2), true);
}

void frmGrupyTowarowe::CmdDodajNazwe_Click() {
    // A refused addition leaves the typed name and code in the boxes for correction; a successful
    // one prepares them for the next group.
    if (DodajGrupeTowarowa(stan_, siatka_, txtNowaNazwa->text(), txtGrupaRabatowa->text(), uslugi_.dialogs)) {
        pokazSiatke();
        txtNowaNazwa->clear();
        txtGrupaRabatowa->setText(QStringLiteral("00"));
    }
    odswiezLiczbe();
}

void frmGrupyTowarowe::CmdUsunGrupe_Click() {
    // With no group row, or the heading row current, nothing changes.
    const bool wybrany = !siatka_.empty() && biezacyWiersz() > 0;
    // wybrany is worked out before this call because deleting the last group empties siatka_, and
    // a later test would skip the redraw that removes its row.
    UsunGrupeTowarowa(stan_, siatka_, biezacyWiersz(), txtNowaNazwa->text(), uslugi_.dialogs);
    if (!wybrany) return;
    pokazSiatke();
    txtNowaNazwa->clear();
    txtGrupaRabatowa->clear();
    odswiezLiczbe();
}

void frmGrupyTowarowe::cmdZapisz_Click() {
    // Read before pokazSiatke, which drops the current cell; the same row is made current again
    // afterwards, and that also refreshes WierszSiatki.
    const int wiersz = biezacyWiersz();
    ZapiszEdycjeGrup(stan_, siatka_, wiersz, txtNowaNazwa->text(), txtGrupaRabatowa->text(), uslugi_.dialogs);
    pokazSiatke();
    if (wiersz > 0) MSFlexGrid10->setCurrentCell(wiersz - 1, 1);
}

void frmGrupyTowarowe::cmdSortuj_Click() {
    SortujIZapiszGrupy(stan_, siatka_, uslugi_.dialogs);
    // Sorting can move groups to other rows, so the former current row is not restored.
    pokazSiatke();
}

void frmGrupyTowarowe::cmdKoniec_Click() { close(); }
