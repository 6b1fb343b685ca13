/*
 * Shows an obligation as a numbered table whose third column can be corrected, and prints it. The
 * panel of the instalment window comes through the callback in pola_, is copied into panel_ at
 * opening and turned into the cell texts. From then on the cells themselves hold the data: a click
 * changes a cell, and printing reads them back through dane. The date of the obligation is kept
 * apart, in the date picker.
 */
#include "ui/debts/frm_podglad_zobowiazania.h"

#include "core/common/app_state.h"
#include "core/ports/dialogs.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Lays out the table and the date row, then fills them through Form_Load, which needs the cells to
// exist already.
frmPodgladZobowiazania::frmPodgladZobowiazania(AppState& stan, Uslugi& uslugi, PolaRatDlaZobowiazania pola,
                                               QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), pola_(std::move(pola)) {
    setWindowTitle(QStringLiteral("Podląd zobowiązania"));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid1 = Kontrolka<QTableWidget>(this, "MSFlexGrid1");
    MSFlexGrid1->setAccessibleName(QStringLiteral("Dane zobowiązania"));
    MSFlexGrid1->setColumnCount(3);
    MSFlexGrid1->setRowCount(kWierszeZobowiazania);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->verticalHeader()->hide();
    const QString naglowki[] = {QStringLiteral("Nr kol"), QStringLiteral(" Specyfikacja "),
                                QStringLiteral("       Dane     ")};
    // Widths in twips, 1440 to an inch: on a 96-dpi screen 6000 twips come to 400 pixels.
    const int szerokosci[] = {700, 2000, 6000};
    for (int k = 0; k < 3; ++k) {
        MSFlexGrid1->setHorizontalHeaderItem(k, NaglowekWyrozniony(naglowki[k]));
        MSFlexGrid1->setColumnWidth(k, Piksele(szerokosci[k]));
    }
    for (int r = 0; r < kWierszeZobowiazania; ++r) {
        MSFlexGrid1->setItem(r, 0, NaglowekWyrozniony(QString::number(r + 1)));
        MSFlexGrid1->setItem(r, 1, new QTableWidgetItem(OpisyZobowiazania()[static_cast<std::size_t>(r)]));
        // Every row gets an empty item here, because the other methods use item(r, 2) without a
        // null check.
        MSFlexGrid1->setItem(r, 2, new QTableWidgetItem);
    }
    // Replaces the width set in the loop by that of the longest description. It runs before the
    // widths are summed below, so the minimum width counts the real column.
    MSFlexGrid1->resizeColumnToContents(1);
    // The header, all the rows and both frame edges, with a few pixels to spare, so that the whole
    // obligation is visible without scrolling.
    const int wysokosc = MSFlexGrid1->horizontalHeader()->sizeHint().height() +
                         kWierszeZobowiazania * MSFlexGrid1->verticalHeader()->defaultSectionSize() +
                         2 * MSFlexGrid1->frameWidth() + 4;
    MSFlexGrid1->setMinimumHeight(wysokosc);
    int szerokosc = 2 * MSFlexGrid1->frameWidth() + 4;
    for (int k = 0; k < 3; ++k) szerokosc += MSFlexGrid1->columnWidth(k);
    MSFlexGrid1->setMinimumWidth(szerokosc);
    uklad->addWidget(MSFlexGrid1, 1);

    DTPicker1 = Kontrolka<QDateEdit>(this, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPicker1->setAccessibleName(QStringLiteral("Data zobowiązania"));
    // The editor inside the date picker is a separate child widget and does not take over the
    // accessible name, so it is given the same one.
    if (auto* pole = DTPicker1->findChild<QLineEdit*>()) pole->setAccessibleName(DTPicker1->accessibleName());
    cmdDrukZobowiazania = Kontrolka<QPushButton>(this, "cmdDrukZobowiazania", QStringLiteral("&Drukuj zobowiązanie"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* dol = new QHBoxLayout;
    auto* lbl = Kontrolka<QLabel>(this, "lblDTPicker1", QStringLiteral("Data zobowiązania"));
    Podpisz(lbl, DTPicker1);
    dol->addWidget(lbl);
    dol->addWidget(DTPicker1);
    dol->addStretch(1);
    dol->addWidget(cmdDrukZobowiazania);
    dol->addWidget(cmdKoniec);
    uklad->addLayout(dol);

    connect(MSFlexGrid1, &QTableWidget::cellClicked, this,
            [this](int r, int k) { MSFlexGrid1_Click(r + 1, k); });
    PolaczPrzyciski(this, {{cmdDrukZobowiazania, &frmPodgladZobowiazania::cmdDrukZobowiazania_Click},
                           {cmdKoniec, &frmPodgladZobowiazania::cmdKoniec_Click}});
    Form_Load();
}

// Without a callback, or when it returns nothing, panel_ keeps its default contents and the table
// is filled from those.
void frmPodgladZobowiazania::Form_Load() {
    if (pola_.panel)
        if (const std::optional<PanelRat> p = pola_.panel()) panel_ = *p;
    setWindowTitle(TytulZobowiazania(panel_));
    // The list's date is written day first, while the picker shows the year first: 05-03-2024
    // appears as 2024-03-05. A text that does not parse leaves the picker's date alone.
    const QDate data = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    if (data.isValid()) DTPicker1->setDate(data);
    const DaneZobowiazania dane = WypelnijZobowiazanie(panel_);
    for (int r = 0; r < kWierszeZobowiazania; ++r) MSFlexGrid1->item(r, 2)->setText(dane[static_cast<std::size_t>(r)]);
    // Without an instalment amount the user is told to set the number of instalments; the window
    // stays open with its table filled.
    if (!KwotaRatyZobowiazania(panel_.txtKwotaDlugu, panel_.txtIloscRat))
        uslugi_.dialogs.Komunikat(QStringLiteral("Ustal ilość rat w panelu Rat !"), Przyciski::OK, Ikona::Krytyczna, {});
}

// Collects the third column as it stands, corrections included.
DaneZobowiazania frmPodgladZobowiazania::dane() const {
    DaneZobowiazania d;
    for (int r = 0; r < kWierszeZobowiazania; ++r) d[static_cast<std::size_t>(r)] = MSFlexGrid1->item(r, 2)->text();
    return d;
}

// Only the data column can be corrected, and rows count from 1 here. An empty result leaves the
// cell unchanged; a new text goes into the cell alone, not into panel_ or the instalment window.
void frmPodgladZobowiazania::MSFlexGrid1_Click(int wiersz, int kolumna) {
    if (kolumna != 2 || wiersz < 1 || wiersz > kWierszeZobowiazania) return;
    QTableWidgetItem* komorka = MSFlexGrid1->item(wiersz - 1, 2);
    if (const std::optional<QString> nowy = PoprawkaZobowiazania(uslugi_.dialogs, wiersz, komorka->text()))
        komorka->setText(*nowy);
}

void frmPodgladZobowiazania::cmdDrukZobowiazania_Click() {
    // The purchase date as the instalment window shows it now; once that window is closed, as it was at opening.
    QString dataZakupu = panel_.txtDataZakupu;
    if (pola_.panel)
        if (const std::optional<PanelRat> p = pola_.panel()) dataZakupu = p->txtDataZakupu;
    // The grid supplies the obligation's data and the picker its date; only the purchase date is
    // asked for afresh.
    DrukujZobowiazanie(stan_, uslugi_, dane(), DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd")), dataZakupu);
}

void frmPodgladZobowiazania::cmdKoniec_Click() { close(); }
