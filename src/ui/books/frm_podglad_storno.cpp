/*
 * Fills a read-only grid with one of two storno listings and offers to print it. The kind given to
 * the constructor selects the names, titles, headings and column widths, so the code has no
 * separate branch for either listing. The constructor builds the controls and then loads the grid,
 * in the order headings, numbered entries, totals row; printing passes on the kind and not the
 * grid's contents.
 */
#include "ui/books/frm_podglad_storno.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "ui/common/kontrolki.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QColor kCzerwony(255, 0, 0), kZielony(0, 255, 0);
}  // namespace

frmPodgladStorno::frmPodgladStorno(AppState& stan, Uslugi& uslugi, RodzajWykazuStorno rodzaj, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), rodzaj_(rodzaj) {
    const OpisWykazuStorno& o = OpisWykazu(rodzaj_);
    setObjectName(o.nazwaOkna);
    setWindowTitle(o.tytulOkna);
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid1 = Kontrolka<QTableWidget>(this, "MSFlexGrid1");
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->setAccessibleName(o.tytulOkna.trimmed());
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 4);
    uklad->addWidget(MSFlexGrid1, 1);
    // The button's object name comes from the description too, so it differs between the two
    // listings while the member is the same.
    cmdDrukuj = Kontrolka<QPushButton>(this, o.przycisk.toUtf8().constData(), o.tekstPrzycisku);
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdDrukuj);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);
    connect(cmdDrukuj, &QPushButton::clicked, this, &frmPodgladStorno::cmdDrukuj_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmPodgladStorno::cmdKoniec_Click);
    resize(960, 420);
    Form_Load();
}

void frmPodgladStorno::Form_Load() {
    const WczytanieWykazu w = WczytajWykazStorno(stan_, rodzaj_, uslugi_.dialogs);
    // Without headings the grid stays with no columns at all. With headings but no entries part,
    // only the heading row is shown.
    if (!w.naglowki) return;
    const auto& naglowki = NaglowkiWykazuStorno(rodzaj_);
    MSFlexGrid1->setColumnCount(8);
    MSFlexGrid1->setRowCount(1);
    // Qt's own header is hidden, so the headings are ordinary items in row 0 and the entries start
    // at row 1.
    for (int k = 0; k < 8; ++k) MSFlexGrid1->setItem(0, k, NaglowekWyrozniony(naglowki[static_cast<std::size_t>(k)]));
    if (w.pozycje) {
        const auto dodaj = [this](const std::array<QString, 8>& komorki) {
            const int r = MSFlexGrid1->rowCount();
            // The row must exist before setItem is called for it. The returned index is that of
            // the new row: with three entries they take rows 1 to 3 and the totals land in row 4.
            MSFlexGrid1->setRowCount(r + 1);
            for (int k = 0; k < 8; ++k) MSFlexGrid1->setItem(r, k, new QTableWidgetItem(komorki[static_cast<std::size_t>(k)]));
            return r;
        };
        int n = 0;
        for (const PozycjaWykazuStorno& p : w.wykaz.pozycje) dodaj(WierszWykazuStorno(p, ++n));
        const int razem = dodaj(WierszRazemWykazuStorno(w.wykaz));
        const int ostatnia = OpisWykazu(rodzaj_).ostatniaKolumnaRazem;
        // Column 0 of the totals row is neither coloured nor selected; ostatnia is included in
        // both.
        for (int k = 1; k <= ostatnia; ++k) {
            QTableWidgetItem* c = MSFlexGrid1->item(razem, k);
            c->setForeground(kCzerwony);
            c->setBackground(kZielony);
        }
        MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(razem, 1, razem, ostatnia), true);
    }
    // Comes last because the widths can be set only on columns that already exist.
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokoscKolumnyWykazuStorno(k); });
}

void frmPodgladStorno::cmdDrukuj_Click() { DrukujWykazStorno(stan_, uslugi_, rodzaj_); }

void frmPodgladStorno::cmdKoniec_Click() { close(); }
