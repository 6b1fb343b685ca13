/*
 * Shows the warehouses in an eight-column grid, with the grid itself as the working copy of cell
 * edits. Form_Load fills it from the core through PokazWiersze, and DodajWiersz turns one record
 * into a row. A click on a cell lets the core ask for a new text, which stays in the grid until
 * cmdZapiszZmiany_Click gathers the rows and hands them over together. Rows passed to the core
 * count from 1.
 */
#include "ui/firm/frm_magazyny.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* p = new QPushButton(tekst, rodzic);
    p->setObjectName(QString::fromUtf8(nazwa));
    return p;
}
}  // namespace

frmMagazyny::frmMagazyny(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmMagazyny"));
    // The title takes the last four characters of DataListy: a value ending in 2024 gives "Wykaz
    // magazynów 2024r.".
    setWindowTitle(QStringLiteral("Wykaz magazynów ") + stan_.data.DataListy.right(4) + QStringLiteral("r."));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid2 = new QTableWidget(0, 8, this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    const int szerokosci[8] = {800, 800, 1500, 2500, 3000, 1300, 3100, 3100};
    const char* naglowki[8] = {"Nr.Mag", "Symbol", " Miejsce ", "Nazwisko odpowiedzialnego",
                               "Ścieżka dostepu do zbioru i faktur", "PoziomKosztówSredn",
                               "Ścieżka dostepu do Oddz2 ", "Ścieżka dostepu do Oddz3"};
    for (int k = 0; k < 8; ++k) {
        const QString tekst = QString::fromUtf8(naglowki[k]);
        // Columns 0 to 4 get the highlighted heading, the last three a plain one.
        auto* n = k <= 4 ? NaglowekWyrozniony(tekst) : new QTableWidgetItem(tekst);
        MSFlexGrid2->setHorizontalHeaderItem(k, n);
        SzerokoscKolumny(MSFlexGrid2, k, szerokosci[k]);
    }
    MSFlexGrid2->setAccessibleName(windowTitle());
    uklad->addWidget(MSFlexGrid2);
    auto* przyciski = new QHBoxLayout;
    cmdDodaj = Przycisk(this, "cmdDodaj", QStringLiteral("&Dodaj magazyn"));
    cmdUsun = Przycisk(this, "cmdUsun", QStringLiteral("&Usuń magazyn"));
    cmdZapiszZmiany = Przycisk(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    CmdkONIEC = Przycisk(this, "CmdkONIEC", QStringLiteral("&Koniec"));
    for (QPushButton* p : {cmdDodaj, cmdUsun, cmdZapiszZmiany, CmdkONIEC}) przyciski->addWidget(p);
    uklad->addLayout(przyciski);
    resize(1100, 400);

    connect(cmdDodaj, &QPushButton::clicked, this, &frmMagazyny::cmdDodaj_Click);
    connect(cmdUsun, &QPushButton::clicked, this, &frmMagazyny::cmdUsun_Click);
    connect(cmdZapiszZmiany, &QPushButton::clicked, this, &frmMagazyny::cmdZapiszZmiany_Click);
    connect(CmdkONIEC, &QPushButton::clicked, this, &frmMagazyny::CmdkONIEC_Click);
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int w, int k) { MSFlexGrid2_Click(w + 1, k); });
    Form_Load();
}

void frmMagazyny::Form_Load() {
    try {
        // Reading and showing stand in one try block, so a standard exception from loading leaves
        // the window open with no rows.
        PokazWiersze(ZaladujMagazyny(stan_));
    } catch (const std::exception&) {
        // A firm folder that cannot be named leaves the grid empty.
    }
}

void frmMagazyny::PokazWiersze(const std::vector<Magazyn>& magazyny) {
    // Dropping the rows also drops cell edits not yet saved, so what is shown afterwards is
    // exactly the list passed in.
    MSFlexGrid2->setRowCount(0);
    for (const Magazyn& m : magazyny) DodajWiersz(m);
    MSFlexGrid2->setCurrentCell(-1, -1);
}

void frmMagazyny::DodajWiersz(const Magazyn& m) {
    // The row count is the index of the row about to be appended: with 3 rows present the new one
    // is row 3. Existing rows, and edits waiting in them, are not touched.
    const int w = MSFlexGrid2->rowCount();
    MSFlexGrid2->insertRow(w);
    const WierszMagazynu kolumny = KolumnyMagazynu(m);
    for (int k = 0; k < 8; ++k) MSFlexGrid2->setItem(w, k, new QTableWidgetItem(kolumny[static_cast<std::size_t>(k)]));
}

int frmMagazyny::BiezacyWiersz() const { return MSFlexGrid2->currentRow() + 1; }

void frmMagazyny::cmdDodaj_Click() {
    // The number offered is that of the next row, 4 when the grid has 3. An empty result leaves
    // the grid as it is.
    if (const auto m = DodajMagazyn(stan_, uslugi_.dialogs, MSFlexGrid2->rowCount() + 1)) DodajWiersz(*m);
}

void frmMagazyny::cmdUsun_Click() {
    const int wiersz = BiezacyWiersz();
    // Row 0, when nothing is current, is passed on as well and left to UsunMagazyn. If a list
    // comes back it replaces the whole grid, since the rows after a deleted one move up.
    if (const auto lista = UsunMagazyn(stan_, uslugi_.dialogs, wiersz)) PokazWiersze(*lista);
}

void frmMagazyny::MSFlexGrid2_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > MSFlexGrid2->rowCount()) return;
    WierszMagazynu komorki;
    for (int k = 0; k < 8; ++k) {
        const QTableWidgetItem* i = MSFlexGrid2->item(wiersz - 1, k);
        komorki[static_cast<std::size_t>(k)] = i ? i->text() : QString();
    }
    // The core sees the whole row but returns the text of one cell, or nothing when there is no
    // change. The cell exists because DodajWiersz creates all eight items of a row.
    if (const auto nowy = EdytujKomorkeMagazynu(stan_, uslugi_.dialogs, kolumna, wiersz, komorki))
        MSFlexGrid2->item(wiersz - 1, kolumna)->setText(*nowy);
}

void frmMagazyny::cmdZapiszZmiany_Click() {
    std::vector<WierszMagazynu> wiersze;
    // Every row is sent in the order shown, edited or not, as the core gets no record of which
    // cells changed.
    for (int w = 0; w < MSFlexGrid2->rowCount(); ++w) {
        WierszMagazynu r;
        for (int k = 0; k < 8; ++k) {
            const QTableWidgetItem* i = MSFlexGrid2->item(w, k);
            r[static_cast<std::size_t>(k)] = i ? i->text() : QString();
        }
        wiersze.push_back(r);
    }
    // After a successful save the focus goes to the closing button, so the keyboard can finish the
    // work; otherwise it stays where it was.
    if (ZapiszMagazynyZSiatki(stan_, uslugi_.dialogs, wiersze)) CmdkONIEC->setFocus();
}

// Closes without gathering the grid, so cell edits not saved before are not written.
void frmMagazyny::CmdkONIEC_Click() { close(); }
