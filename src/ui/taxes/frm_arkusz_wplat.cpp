/*
 * Shows a yearly payments sheet in a grid and passes the user's commands to the core functions.
 * Most commands hand over arkusz_ and get back a result; when it is marked as done, pokaz stores
 * the new sheet and redraws the grid. The grid's items are therefore just a picture of arkusz_,
 * and changes have to go through the sheet. The year and month come from the PIT-5 window through
 * the callbacks in pit5_, which are tested before use because they may be unset.
 */
#include "ui/taxes/frm_arkusz_wplat.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/taxes/wydruk_arkusza_wplat.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {
QStandardItem* Wyrozniony(const QString& tekst) {
    auto* n = new QStandardItem(tekst);
    // font() returns a copy, so the bold font has to be set back on the item.
    QFont f = n->font();
    f.setBold(true);
    n->setFont(f);
    n->setForeground(QColor(255, 0, 0));
    n->setTextAlignment(Qt::AlignCenter);
    return n;
}
}  // namespace

frmArkuszWplat::frmArkuszWplat(AppState& stan, Uslugi& uslugi, OknoPIT5DlaArkusza pit5, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), pit5_(std::move(pit5)),
      model_(new QStandardItemModel(0, KolumnyArkuszaWplat, this)) {
    setObjectName(QStringLiteral("frmArkuszWplat"));
    // Closing the window also deletes it, so a caller must not keep its pointer past close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* glowny = new QVBoxLayout(this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Arkusz wpłat"));
    glowny->addWidget(MSFlexGrid1);
    auto* dol = new QHBoxLayout;
    glowny->addLayout(dol);
    txtRokWplat = Kontrolka<QLineEdit>(this, "txtRokWplat");
    // The sample has one digit more than a dd-MM-yyyy date, and 16 pixels are added for the edit's
    // frame and margins.
    txtRokWplat->setMaximumWidth(txtRokWplat->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 16);
    dol->addWidget(Napis(this, QStringLiteral("Data"), txtRokWplat));
    dol->addWidget(txtRokWplat);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->hide();
    auto* cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz Zmiany"));
    auto* cmdDrukujTabele = Kontrolka<QPushButton>(this, "cmdDrukujTabele", QStringLiteral("&Drukuj tabele"));
    auto* cmdImportVAT7 = Kontrolka<QPushButton>(this, "cmdImportVAT7", QStringLiteral("Import &Vat7"));
    auto* cmdImport = Kontrolka<QPushButton>(this, "cmdImport_z_Płac", QStringLiteral("Import danych z płac"));
    auto* cmdExportDoPIT = Kontrolka<QPushButton>(this, "cmdExportDoPIT", QStringLiteral("&Export danych do pit 5"));
    auto* cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZapiszZmiany, cmdDrukujTabele, cmdImportVAT7, cmdImport, cmdExportDoPIT, cmdKoniec})
        dol->addWidget(b);
    dol->addStretch();
    PolaczPrzyciski(this, {{cmdZapiszZmiany, &frmArkuszWplat::cmdZapiszZmiany_Click},
                           {cmdDrukujTabele, &frmArkuszWplat::cmdDrukujTabele_Click},
                           {cmdImportVAT7, &frmArkuszWplat::cmdImportVAT7_Click},
                           {cmdImport, &frmArkuszWplat::cmdImport_z_Plac_Click},
                           {cmdExportDoPIT, &frmArkuszWplat::cmdExportDoPIT_Click},
                           {cmdKoniec, &frmArkuszWplat::cmdKoniec_Click}});
    // The handler counts rows from 1, as the sheet does with its months, while model rows start at
    // 0.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    new KalendarzPola(txtRokWplat, MonthView1, MSFlexGrid1);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmArkuszWplat::MonthView1_DateClick);
    // Runs last because it fills the date box, the calendar and the grid made above.
    Form_Load();
}

void frmArkuszWplat::Form_Load() {
    // A provisional title: pokaz replaces it when the loaded sheet has a caption of its own.
    setWindowTitle(QStringLiteral("Arkusz wpłat własciceli za rok ") + (pit5_.txtROK ? pit5_.txtROK() : QString()));
    txtRokWplat->setText(stan_.data.DataListy);
    const QDate dzis = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    // A date that does not parse leaves the calendar on its own default day.
    if (dzis.isValid()) MonthView1->setSelectedDate(dzis);
    const auto& naglowki = NaglowkiArkuszaWplat();
    for (int k = 0; k < KolumnyArkuszaWplat; ++k) model_->setHorizontalHeaderItem(k, Wyrozniony(naglowki[static_cast<std::size_t>(k)]));
    // Without a period callback an empty period is passed, and the sheet that comes back is shown
    // either way.
    pokaz(OtworzArkuszWplat(stan_, pit5_.okres ? pit5_.okres() : std::nullopt, uslugi_.dialogs).arkusz);
    StaleWiersze(MSFlexGrid1, 13);
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return k == 0 ? 800 : 1200; });
    // Adds up the frame on both sides, the scroll bar and all columns, so no horizontal scrolling
    // is needed. The column widths must be set before this sum is taken.
    int szerokosc = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int k = 0; k < KolumnyArkuszaWplat; ++k) szerokosc += MSFlexGrid1->columnWidth(k);
    MSFlexGrid1->setMinimumWidth(szerokosc);
}

void frmArkuszWplat::pokaz(const ArkuszWplat& a) {
    // Kept first, so that the next command works on the same sheet the grid is about to show.
    arkusz_ = a;
    if (!a.Caption.isEmpty()) setWindowTitle(a.Caption);
    std::vector<int> wiersze;
    // Sheet rows 1 to 12 are the months; one whose column 0 is empty gets no grid row. With all
    // twelve filled and totals present, the list is 1 to 13.
    for (int w = 1; w <= 12; ++w)
        if (!a.komorka(w, 0).isEmpty()) wiersze.push_back(w);
    if (a.maSumy) wiersze.push_back(13);
    // The same rows get their new texts in place, so that the clicked cell stays the current one.
    const bool teSame = model_->rowCount() == static_cast<int>(wiersze.size());
    // Removes the old rows but keeps the column headers, which clear() would also drop.
    if (!teSame) model_->setRowCount(0);
    for (std::size_t r = 0; r < wiersze.size(); ++r) {
        const int w = wiersze[r];
        QList<QStandardItem*> wiersz;
        for (int k = 0; k < KolumnyArkuszaWplat; ++k) {
            if (teSame) {
                model_->item(static_cast<int>(r), k)->setText(a.komorka(w, k));
                continue;
            }
            // A new item belongs to the model once appendRow takes its row below.
            auto* c = new QStandardItem(a.komorka(w, k));
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (w == 13) c->setBackground(QColor(0, 255, 0));  // the totals row in green
            wiersz << c;
        }
        if (!teSame) model_->appendRow(wiersz);
    }
}

int frmArkuszWplat::miesiac() const {
    // Reads the month as it stands in the open PIT-5 window, so a change made there after the load
    // counts. Text that gives no number yields 0, which is passed on to the imports as it is.
    if (pit5_.otwarte && pit5_.otwarte() && pit5_.txtMM) return LiczbaCalkowita(pit5_.txtMM().trimmed()).value_or(0);
    return arkusz_.miesiac;
}

void frmArkuszWplat::MSFlexGrid1_Click(int wiersz, int kolumna) {
    // The clicked position is also put in the shared application state, before the cell is edited.
    stan_.siatka.WierszSiatki = wiersz;
    stan_.siatka.KolumnaSiatki = kolumna;
    const WynikArkuszaWplat w = ZmienKomorkeArkusza(arkusz_, wiersz, kolumna, uslugi_.dialogs);
    // If the edit was not carried out, the sheet and the grid stay as they were.
    if (w.wykonano) pokaz(w.arkusz);
}

void frmArkuszWplat::MonthView1_DateClick(const QDate&) {
    // The sheet is always the PIT-5 window's year: a picked day loads it again from its file.
    const auto okres = pit5_.okres ? pit5_.okres() : std::nullopt;
    // With no period to be had from the PIT-5 window, the year and month of the sheet already
    // shown are used.
    const int rok = okres ? okres->rok : arkusz_.rok;
    // The loaded sheet replaces arkusz_ without a test of the result, so edits not yet saved are
    // lost.
    pokaz(WczytajArkuszWplat(stan_, rok, okres ? okres->miesiac : arkusz_.miesiac, uslugi_.dialogs).arkusz);
}

void frmArkuszWplat::cmdZapiszZmiany_Click() {
    const WynikArkuszaWplat w = ZapiszArkuszWplat(arkusz_, stan_, uslugi_.dialogs);
    // Saving also returns a sheet, and showing it keeps the grid in step with what was saved.
    if (w.wykonano) pokaz(w.arkusz);
}
void frmArkuszWplat::cmdDrukujTabele_Click() { DrukujArkuszWplat(arkusz_, stan_, uslugi_); }
void frmArkuszWplat::cmdImportVAT7_Click() {
    // The import works on the current sheet, unsaved edits included, for the month that miesiac()
    // gives.
    const WynikArkuszaWplat w = ImportujVat7DoArkusza(arkusz_, miesiac(), stan_, uslugi_.dialogs);
    if (w.wykonano) pokaz(w.arkusz);
}
void frmArkuszWplat::cmdImport_z_Plac_Click() {
    const WynikArkuszaWplat w = ImportujPlaceDoArkusza(arkusz_, miesiac(), stan_, uslugi_.dialogs);
    if (w.wykonano) pokaz(w.arkusz);
}
void frmArkuszWplat::cmdExportDoPIT_Click() {
    const auto e = EksportujArkuszDoPIT5(arkusz_, pit5_.okres ? pit5_.okres() : std::nullopt, uslugi_.dialogs);
    // No result means nothing was exported, and the window stays open.
    if (!e) return;
    // The sums go to the PIT-5 window before close(), since closing ends this window's life.
    if (pit5_.wpiszSkladki) pit5_.wpiszSkladki(e->txtSumaZaliczek, e->txtSkladkiZUS, e->txtSkladkiNFZ);
    close();
}
void frmArkuszWplat::cmdKoniec_Click() { close(); }
