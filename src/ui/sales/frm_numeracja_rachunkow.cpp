/*
 * Shows one counter's numbering for twelve months in a grid and lets the user change it by
 * clicking cells. The setup in opis_ decides the captions, the number of columns and whether there
 * is a code box. The edited data live in siatka_, loaded at the end of the constructor; clicks
 * hand it to the core functions, and the grid is redrawn from it when they answer true. Edits are
 * passed on for saving only by the save button.
 */
#include "ui/sales/frm_numeracja_rachunkow.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The setup is copied, but stan and uslugi are kept as references and must outlive the window. The
// data are loaded last, because pokazSiatke() fills the grid by the column count set here.
frmNumeracjaRachunkow::frmNumeracjaRachunkow(AppState& stan, Uslugi& uslugi, const OpisEdytoraNumeracji& opis,
                                             QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), opis_(opis) {
    setObjectName(opis_.nazwaOkna);
    const bool zKodem = DaneLicznika(opis_.licznik).zKodem;
    auto* uklad = new QVBoxLayout(this);

    // Without codes the loop below stops at four columns, so the fifth heading and width are not
    // used.
    const int kolumny = zKodem ? 5 : 4;
    MSFlexGrid2 = Kontrolka<QTableWidget>(this, "MSFlexGrid2");
    MSFlexGrid2->setColumnCount(kolumny);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->setAccessibleName(QStringLiteral("Numeracja"));
    const char* naglowki[] = {"Nr.kol", "Miesiac  ", "Poczatek", "Koniec  ", "Numeracja"};
    const int szerokosci[] = {600, 1000, 1000, 1000, 1000};
    for (int k = 0; k < kolumny; ++k) {
        // The headings of the month and its numbers stand out; the code column's heading is plain.
        const QString tekst = QString::fromUtf8(naglowki[k]);
        auto* n = k < 4 ? NaglowekWyrozniony(tekst) : new QTableWidgetItem(tekst);
        MSFlexGrid2->setHorizontalHeaderItem(k, n);
        SzerokoscKolumny(MSFlexGrid2, k, szerokosci[k]);
    }
    // The twelve months in sight at once.
    StaleWiersze(MSFlexGrid2, 12);
    uklad->addWidget(MSFlexGrid2, 1);

    if (zKodem) {
        auto* kod = new QHBoxLayout;
        Label1 = Kontrolka<QLabel>(this, "Label1", opis_.etykieta);
        kod->addWidget(Label1);
        // The label belongs to each setup with codes, the box and button only to those with
        // kodDoWszystkich. Elsewhere their pointers stay null, which is why the box is tested
        // before it is filled.
        if (opis_.kodDoWszystkich) {
            txtKodNumeracji = Kontrolka<QLineEdit>(this, "txtKodNumeracji");
            Podpisz(Label1, txtKodNumeracji);
            cmdWstawDoWszystkich =
                Kontrolka<QPushButton>(this, "cmdWstawDoWszystkich", QStringLiteral("&Wstaw do wszystkich"));
            kod->addWidget(txtKodNumeracji);
            kod->addWidget(cmdWstawDoWszystkich);
            connect(cmdWstawDoWszystkich, &QPushButton::clicked, this, &frmNumeracjaRachunkow::cmdWstawDoWszystkich_Click);
        }
        uklad->addLayout(kod);
    }
    auto* dol = new QHBoxLayout;
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", opis_.przyciskZapisu);
    // The temporary byte array lives until the end of this statement, so the name's pointer is
    // valid throughout the call.
    cmdKoniec = Kontrolka<QPushButton>(this, opis_.nazwaPrzyciskuKoniec.toUtf8().constData(), QStringLiteral("&Koniec"));
    dol->addWidget(cmdZapiszZmiany);
    dol->addWidget(cmdKoniec);
    uklad->addLayout(dol);
    resize(Piksele(zKodem ? 5200 : 4200), sizeHint().height());

    // cellClicked counts rows from 0, the handler from 1 with the heading as 0: January arrives as
    // row 0 and is passed as 1.
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int r, int k) { MSFlexGrid2_Click(r + 1, k); });
    connect(cmdZapiszZmiany, &QPushButton::clicked, this, &frmNumeracjaRachunkow::cmdZapiszZmiany_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmNumeracjaRachunkow::cmdKoniec_Click);

    // Form_Load
    siatka_ = OtworzEdytorNumeracji(stan_, opis_, uslugi_.dialogs);
    setWindowTitle(TytulEdytoraNumeracji(opis_, siatka_));
    if (txtKodNumeracji) txtKodNumeracji->setText(siatka_.kodDoWszystkich);
    pokazSiatke();
}

void frmNumeracjaRachunkow::pokazSiatke() {
    const QSignalBlocker blokada(MSFlexGrid2);
    // Numbering that was not loaded leaves just the headings.
    if (!siatka_.wczytana) {
        MSFlexGrid2->setRowCount(0);
        return;
    }
    MSFlexGrid2->setRowCount(12);
    for (int r = 0; r < 12; ++r) {
        const WierszNumeracji& w = siatka_.wiersze[static_cast<std::size_t>(r)];
        const QString komorki[] = {w.miesiac, w.nazwa, w.poczatek, w.koniec, w.kod};
        // The cells follow the order of the headings, so a four-column grid leaves out the code.
        // setItem() takes ownership and deletes the item it replaces, so redrawing does not pile
        // up items.
        for (int k = 0; k < MSFlexGrid2->columnCount(); ++k) MSFlexGrid2->setItem(r, k, new QTableWidgetItem(komorki[k]));
    }
}

void frmNumeracjaRachunkow::MSFlexGrid2_Click(int wiersz, int kolumna) {
    stan_.siatka.WierszSiatki = wiersz;
    stan_.siatka.KolumnaSiatki = kolumna;
    if (ZmienKomorkeNumeracji(siatka_, opis_, wiersz, kolumna, uslugi_.dialogs)) pokazSiatke();
}

void frmNumeracjaRachunkow::cmdWstawDoWszystkich_Click() {
    // Needs a setup with kodDoWszystkich, since the code box does not exist otherwise.
    if (WstawKodDoWszystkich(siatka_, txtKodNumeracji->text(), uslugi_.dialogs)) pokazSiatke();
}

void frmNumeracjaRachunkow::cmdZapiszZmiany_Click() {
    ZapiszEdytorNumeracji(siatka_, opis_, uslugi_.dialogs);
    cmdKoniec->setFocus();
}

void frmNumeracjaRachunkow::cmdKoniec_Click() { close(); }
