/*
 * Lists the postal code register in a grid and passes the six boxes to the core functions that
 * append or change an entry. Form_Load fills the grid once, from the constructor. Changing an
 * entry takes two steps: cmdEdytuj_Click copies the current row into the boxes and reveals the
 * save button, then cmdZapisz_Click sends the old key cells and the new texts to the core and
 * repaints the rows it reports. Between the steps the row is held in stan_.klient.WybranyWiersz,
 * which a click on the grid also sets, so the row saved is the one chosen last.
 */
#include "ui/firm/frm_kody_pocztowe.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/common/wyglad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is shared with kSzerokosci and with the komorki array in Form_Load. Columns 1 to 6
// must also stay in the order of the six boxes, because editing and saving pair box k with column
// k + 1.
const char* const kNaglowki[] = {"Nr.kol",      "KodPoczt",    "Poczta     ", "Miejscowosc",
                                 "Gmina      ", "Województwo", "Powiat     ", "Ulica      ",
                                 " nr1     ",   " nr2     ",   " nr3    "};
const int kSzerokosci[] = {600, 700, 1500, 2000, 1500, 1500, 1500, 1500, 1200, 800, 800};
// The hexadecimal value is in blue, green, red order: C0 blue, FF green, FF red, which QColor
// takes as red 255, green 255, blue 192.
const QColor kTlo(0xFF, 0xFF, 0xC0);  // &HC0FFFF

}  // namespace

frmKodyPocztowe::frmKodyPocztowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmKodyPocztowe"));
    setWindowTitle(QStringLiteral("Kody pocztowe"));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid1 = Kontrolka<QTableWidget>(this, "MSFlexGrid1");
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setAccessibleName(windowTitle());
    uklad->addWidget(MSFlexGrid1);

    auto* pola = new QGridLayout;
    // Puts a caption in row 0 and its box below it in row 1 of the same column. The member pointer
    // is passed by reference so that the new box is stored in it.
    const auto pole = [&](int k, const QString& napis, const char* nazwa, QLineEdit*& p) {
        p = Kontrolka<QLineEdit>(this, nazwa);
        pola->addWidget(Napis(this, napis, p), 0, k);
        pola->addWidget(p, 1, k);
    };
    pole(0, QStringLiteral("Kod Pocztowy"), "txtKodPocztowy", txtKodPocztowy);
    pole(1, QStringLiteral("Poczta"), "txtPoczta", txtPoczta);
    pole(2, QStringLiteral("Miejscowość"), "txtMiejscowosc", txtMiejscowosc);
    pole(3, QStringLiteral("Gmina"), "txtGmina", txtGmina);
    pole(4, QStringLiteral("Województwo"), "txtWojewodztwo", txtWojewodztwo);
    pole(5, QStringLiteral("Powiat"), "txtPowiat", txtPowiat);
    uklad->addLayout(pola);

    auto* przyciski = new QHBoxLayout;
    CmdDopisz = Kontrolka<QPushButton>(this, "CmdDopisz", QStringLiteral("&Dopisz"));
    cmdEdytuj = Kontrolka<QPushButton>(this, "cmdEdytuj", QStringLiteral("&Edytuj"));
    cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("Koniec"));
    for (QPushButton* b : {CmdDopisz, cmdEdytuj, cmdZapisz, cmdKoniec}) przyciski->addWidget(b);
    // Saving needs a row loaded into the boxes first, so the button stays hidden until
    // cmdEdytuj_Click shows it.
    cmdZapisz->hide();
    uklad->addLayout(przyciski);
    resize(Piksele(14000), 520);

    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int, int) { MSFlexGrid1_Click(); });
    connect(CmdDopisz, &QPushButton::clicked, this, &frmKodyPocztowe::CmdDopisz_Click);
    connect(cmdEdytuj, &QPushButton::clicked, this, &frmKodyPocztowe::cmdEdytuj_Click);
    connect(cmdZapisz, &QPushButton::clicked, this, &frmKodyPocztowe::cmdZapisz_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKodyPocztowe::cmdKoniec_Click);
    Form_Load();
}

void frmKodyPocztowe::Form_Load() {
    MSFlexGrid1->setColumnCount(11);
    for (int k = 0; k < 11; ++k) {
        auto* n = new QTableWidgetItem(QString::fromUtf8(kNaglowki[k]));
        // The first ten headings are bold, red and centred; the last, column 10, gets just the
        // background.
        if (k <= 9) {
            QFont f = n->font();
            f.setBold(true);
            n->setFont(f);
            n->setForeground(Qt::red);
            n->setTextAlignment(Qt::AlignCenter);
        }
        n->setBackground(kTlo);
        MSFlexGrid1->setHorizontalHeaderItem(k, n);
        SzerokoscKolumny(MSFlexGrid1, k, kSzerokosci[k]);
    }
    std::vector<WpisKoduPocztowego> wpisy;
    {
        // The inner block ends the life of the progress object as soon as reading is over, before
        // the grid is filled.
        const PostepProcesu postep(MaksimumPostepuKodow);
        wpisy = WczytajKodyPocztowe(stan_, postep.funkcja());
    }
    MSFlexGrid1->setRowCount(static_cast<int>(wpisy.size()));
    for (int r = 0; r < static_cast<int>(wpisy.size()); ++r) {
        const WpisKoduPocztowego& w = wpisy[static_cast<std::size_t>(r)];
        const Item* komorki[] = {&w.Nr,          &w.KodPocztowy, &w.Poczta, &w.Miejscowosc, &w.Gmina, &w.Wojewodztwo,
                                 &w.Powiat,      &w.Ulica,       &w.Nr1,    &w.Nr2,         &w.Nr3};
        for (int k = 0; k < 11; ++k) MSFlexGrid1->setItem(r, k, new QTableWidgetItem(komorki[k]->tekst()));
    }
    // With no entries item(0, k) would be null, hence the test.
    if (MSFlexGrid1->rowCount() > 0)
        for (int k = 0; k < 11; ++k) MSFlexGrid1->item(0, k)->setBackground(kTlo);
    MSFlexGrid1->setCurrentCell(-1, -1);
}

QString frmKodyPocztowe::komorka(int wiersz, int kolumna) const {
    // The heading row has no cells of its own in a QTableWidget, so row 0 is read from the header
    // items. Row 3 reads the grid's row 2. The column must be one of the 11 that Form_Load
    // creates.
    if (wiersz == 0) return MSFlexGrid1->horizontalHeaderItem(kolumna)->text();
    const QTableWidgetItem* i = MSFlexGrid1->item(wiersz - 1, kolumna);
    return i ? i->text() : QString();
}

PolaKoduPocztowego frmKodyPocztowe::pola() const {
    // Filled by position, so this order must match the members of PolaKoduPocztowego.
    return {txtKodPocztowy->text(), txtPoczta->text(), txtMiejscowosc->text(),
            txtGmina->text(),       txtWojewodztwo->text(), txtPowiat->text()};
}

void frmKodyPocztowe::MSFlexGrid1_Click() { stan_.klient.WybranyWiersz = MSFlexGrid1->currentRow() + 1; }

void frmKodyPocztowe::CmdDopisz_Click() { DopiszKodPocztowy(stan_, pola(), uslugi_.dialogs); }

void frmKodyPocztowe::cmdEdytuj_Click() {
    // With no current row this is 0, and the boxes then receive the heading texts through komorka.
    const int w = MSFlexGrid1->currentRow() + 1;
    stan_.klient.WybranyWiersz = w;
    QLineEdit* pola[] = {txtKodPocztowy, txtPoczta, txtMiejscowosc, txtGmina, txtWojewodztwo, txtPowiat};
    for (int k = 0; k < 6; ++k) pola[k]->setText(komorka(w, k + 1));
    cmdZapisz->show();
}

void frmKodyPocztowe::cmdZapisz_Click() {
    const int w = stan_.klient.WybranyWiersz;
    // The chosen row is a shared value that another window may have moved past the grid: no such row,
    // no save (otherwise the empty cells would match every entry without a code, town and post office).
    if (w < 0 || w > MSFlexGrid1->rowCount()) {
        cmdZapisz->hide();
        return;
    }
    const PolaKoduPocztowego p = pola();
    // Code, post office and town as the grid still shows them tell the core which entry is meant,
    // so they are read before any cell is rewritten.
    const auto zmienione =
        ZapiszKodPocztowy(stan_, komorka(w, 1), komorka(w, 2), komorka(w, 3), p, uslugi_.dialogs);
    if (zmienione) {
        const QString teksty[] = {p.txtKodPocztowy, p.txtPoczta, p.txtMiejscowosc,
                                  p.txtGmina,       p.txtWojewodztwo, p.txtPowiat};
        for (int r : *zmienione) {
            // The numbers returned count from 1 and may go past the rows loaded at the start;
            // those have no cells to update. Number 5 rewrites columns 1 to 6 of the grid's row 4.
            if (r > MSFlexGrid1->rowCount()) continue;
            for (int k = 0; k < 6; ++k) {
                QTableWidgetItem* i = MSFlexGrid1->item(r - 1, k + 1);
                if (i) i->setText(teksty[k]);
            }
        }
    }
    cmdZapisz->hide();
}

void frmKodyPocztowe::cmdKoniec_Click() { close(); }
