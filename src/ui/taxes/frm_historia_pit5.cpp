/*
 * Fills a grid with the rows CzytajHistoriePIT5 returns and places a date box with a pop-up
 * calendar below it. The constructor builds the controls, and Form_Load then sets the headings,
 * the rows and the title once. Nothing here reads the rows again, so a date picked later changes
 * the text of the box and leaves the grid as it was. The box and the calendar drive each other
 * through signals, which makes the order of connecting, writing and hiding matter.
 */
#include "ui/taxes/frm_historia_pit5.h"

#include "core/common/app_state.h"
#include "core/taxes/historia_pit5.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The headings of the first eight columns: bold, red and centred.
QStandardItem* Wyrozniony(const QString& tekst) {
    auto* n = new QStandardItem(tekst);
    QFont f = n->font();
    f.setBold(true);
    n->setFont(f);
    n->setForeground(QColor(255, 0, 0));
    n->setTextAlignment(Qt::AlignCenter);
    return n;
}
}  // namespace

frmHistoriaPIT5::frmHistoriaPIT5(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), model_(new QStandardItemModel(0, 18, this)) {
    setObjectName(QStringLiteral("frmHistoriaPIT5"));
    setWindowTitle(QStringLiteral("Historia PIT5"));
    // Closing destroys the window, so it has to be created with new, and a pointer kept to it
    // dangles after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* glowny = new QVBoxLayout(this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Historia PIT5"));
    glowny->addWidget(MSFlexGrid1);
    auto* dol = new QHBoxLayout;
    glowny->addLayout(dol);
    dol->addWidget(Napis(this, QStringLiteral("Data")));
    txtDataPIT5 = Kontrolka<QLineEdit>(this, "txtDataPIT5");
    txtDataPIT5->setAccessibleName(QStringLiteral("Data"));
    txtDataPIT5->setMaximumWidth(txtDataPIT5->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 16);
    dol->addWidget(txtDataPIT5);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->hide();
    dol->addWidget(MonthView1);
    dol->addStretch();
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    dol->addWidget(cmdKoniec);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmHistoriaPIT5::cmdKoniec_Click);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmHistoriaPIT5::MonthView1_DateClick);
    Form_Load();
    // Connected after Form_Load, which writes the working date into the box; with the signal
    // already connected, that write would open the calendar at once.
    connect(txtDataPIT5, &QLineEdit::textChanged, this, &frmHistoriaPIT5::txtDataPIT5_Change);
}

void frmHistoriaPIT5::Form_Load() {
    txtDataPIT5->setText(stan_.data.DataListy);
    const QDate dzis = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    // A working date that does not parse as dd-MM-yyyy leaves the calendar on its own default day.
    if (dzis.isValid()) MonthView1->setSelectedDate(dzis);
    const QStringList& naglowki = NaglowkiHistoriiPIT5();
    for (int k = 0; k < naglowki.size(); ++k) {
        auto* n = k <= 7 ? Wyrozniony(naglowki[k]) : new QStandardItem(naglowki[k]);
        model_->setHorizontalHeaderItem(k, n);
    }
    // Without an item of its own this column would show Qt's default heading, the number 18.
    model_->setHorizontalHeaderItem(17, new QStandardItem(QString()));
    const HistoriaPIT5 h = CzytajHistoriePIT5(stan_, uslugi_.dialogs);
    setWindowTitle(h.caption);
    for (const WierszHistoriiPIT5& w : h.wiersze) {
        QList<QStandardItem*> wiersz;
        for (const QString& k : w.komorki()) wiersz << new QStandardItem(k);
        wiersz << new QStandardItem(QString());
        model_->appendRow(wiersz);
    }
    MSFlexGrid1->resizeColumnsToContents();
    // The seventeen columns of a year side by side, as far as the screen allows.
    int szerokosc = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int k = 0; k < model_->columnCount(); ++k) szerokosc += MSFlexGrid1->columnWidth(k);
    // Columns adding up to 900 pixels give a minimum width of 900; a sum of 1500 is cut to 1200
    // and the grid scrolls.
    MSFlexGrid1->setMinimumWidth(std::min(szerokosc, 1200));
    StaleWiersze(MSFlexGrid1, 12);
}

void frmHistoriaPIT5::txtDataPIT5_Change() { MonthView1->show(); }

void frmHistoriaPIT5::MonthView1_DateClick(const QDate& data) {
    // The text goes in before the calendar is hidden: setText fires textChanged, and
    // txtDataPIT5_Change shows the calendar again. In the other order it would stay open after a
    // pick.
    txtDataPIT5->setText(data.toString(QStringLiteral("dd-MM-yyyy")));
    MonthView1->hide();
}

void frmHistoriaPIT5::cmdKoniec_Click() { close(); }
