/*
 * Lets the user choose one of six charts of accounts with option buttons set beside the register
 * grid, and shows a chart in the grid below. Choosing and saving both work on w_ through a core
 * function, after which pokaz redraws both grids, the label and the checked option from it. The
 * buttons have no layout, so ulozOpcje places them by hand and runs again whenever the window is
 * shown or resized.
 */
#include "ui/ledger/frm_wybor_planu_kont.h"

#include "core/common/app_state.h"
#include "core/ledger/otwarcie_fk.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/ledger/model_planu_kont.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

frmWyborPlanuKont::frmWyborPlanuKont(AppState& stan, Uslugi& uslugi, OknaWyboruPlanu okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmWyborPlanuKont"));
    setWindowTitle(QStringLiteral("Wybor Planu kont"));
    // Closing also deletes the window, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    zbuduj();
    Form_Load();
}

void frmWyborPlanuKont::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    rejestr_ = new ModelZbioruPlanow(w_.rejestr, this);
    MSFlexGrid1 = static_cast<SiatkaSystemu*>(Siatka(this, "MSFlexGrid1", rejestr_, QAbstractItemView::SingleSelection));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Zbiór planów kont"));
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(false);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The options stand level with the register rows: a row is as high as an option button needs.
    kolumnaOpcji_ = Kontrolka<QWidget>(this, "kolumnaOpcji");
    auto* grupa = new QButtonGroup(this);
    // k counts from 1 in the object name, the group id and the click handler, while the array
    // counts from 0: Option3 is kept in Option[2].
    for (int k = 1; k <= 6; ++k) {
        QRadioButton* o = Kontrolka<QRadioButton>(kolumnaOpcji_, ("Option" + QByteArray::number(k)).constData());
        o->setAccessibleName(QStringLiteral("Plan kont nr %1").arg(k));
        grupa->addButton(o, k);
        Option[static_cast<std::size_t>(k) - 1] = o;
        // The clicked signal comes from the user's action and not from setChecked, so pokaz can
        // set the mark without choosing a chart again.
        connect(o, &QRadioButton::clicked, this, [this, k] { Option_Click(k); });
    }
    // The taller of text and button sets the row height: a font of 16 pixels needs 20, a button of
    // 22 wins, and rows become 22 high.
    const int wiersz = std::max(MSFlexGrid1->fontMetrics().height() + 4, Option[0]->sizeHint().height());
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(wiersz);
    StaleWiersze(MSFlexGrid1, 6);
    // The horizontal scroll bar is switched off above, so its thickness is taken off the height.
    MSFlexGrid1->setFixedHeight(WysokoscNaWiersze(MSFlexGrid1, 6) -
                                MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    kolumnaOpcji_->setFixedSize(Option[0]->sizeHint().width() + 4, MSFlexGrid1->height());
    gora->addWidget(MSFlexGrid1, 0, Qt::AlignTop);
    gora->addWidget(kolumnaOpcji_, 0, Qt::AlignTop);

    auto* prawa = new QVBoxLayout;
    Label1 = Kontrolka<QLabel>(this, "Label1");
    Label1->setMinimumWidth(Piksele(2400));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    prawa->addWidget(Label1);
    prawa->addWidget(cmdZapiszZmiany, 0, Qt::AlignLeft);
    prawa->addStretch();
    gora->addLayout(prawa);
    gora->addStretch();
    glowny->addLayout(gora);

    plan_ = new ModelPlanuKont(w_.plan, this);
    MSFlexGrid2 = static_cast<SiatkaSystemu*>(Siatka(this, "MSFlexGrid2", plan_, QAbstractItemView::SingleSelection));
    MSFlexGrid2->setAccessibleName(QStringLiteral("Plan kont"));
    MSFlexGrid2->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid2, 19));
    glowny->addWidget(MSFlexGrid2, 1);

    auto* dol = new QHBoxLayout;
    cmdDoEdycjiKont = Kontrolka<QPushButton>(this, "cmdDoEdycjiKont", QStringLiteral("&Edycja kont"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    dol->addStretch();
    dol->addWidget(cmdDoEdycjiKont);
    dol->addWidget(cmdKoniec);
    glowny->addLayout(dol);
    PolaczPrzyciski<frmWyborPlanuKont>(this, {{cmdZapiszZmiany, &frmWyborPlanuKont::cmdZapiszZmiany_Click},
                                              {cmdDoEdycjiKont, &frmWyborPlanuKont::cmdDoEdycjiKont_Click},
                                              {cmdKoniec, &frmWyborPlanuKont::cmdKoniec_Click}});
}

// Column widths are set after pokaz has supplied the headings. The register is then fixed at its
// width, while the chart grid may grow wider.
void frmWyborPlanuKont::Form_Load() {
    OtworzWyborPlanuKont(w_, stan_, uslugi_.dialogs);
    pokaz();
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciZbioruPlanow[static_cast<std::size_t>(k)]; });
    MSFlexGrid1->setFixedWidth(SzerokoscNaKolumny(MSFlexGrid1));
    SzerokosciKolumn(MSFlexGrid2, [](int k) { return SzerokosciPlanuKontFK[static_cast<std::size_t>(k)]; }, 200);
    MSFlexGrid2->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid2));
}

// Redraws the window from w_. The headings of the chart grid go into its model before the rows are
// refreshed.
void frmWyborPlanuKont::pokaz() {
    rejestr_->odswiez();
    plan_->ustawNaglowki(w_.siatkaPlanu);
    plan_->odswiez();
    Label1->setText(w_.Label1);
    for (int k = 1; k <= 6; ++k) {
        QRadioButton* o = Option[static_cast<std::size_t>(k) - 1];
        const QSignalBlocker cisza(o);
        // Checking one button is enough, because the exclusive group unchecks the previous one.
        if (w_.opcja == k) o->setChecked(true);
    }
    ulozOpcje();
}

void frmWyborPlanuKont::ulozOpcje() {
    // Option k beside register row k, whatever the rows' and the heading's height on this screen.
    const int wysokosc = MSFlexGrid1->verticalHeader()->defaultSectionSize();
    // Goes through screen coordinates because the grid and the option column are separate widgets.
    // The viewport begins below the heading, so the heading's height is already counted in.
    const QPoint poczatek = kolumnaOpcji_->mapFromGlobal(MSFlexGrid1->viewport()->mapToGlobal(QPoint(0, 0)));
    for (int k = 0; k < 6; ++k) {
        QRadioButton* o = Option[static_cast<std::size_t>(k)];
        const QSize s = o->sizeHint();
        // Centres each button in its row. With the origin at 24, rows of 22 and a button of 18,
        // the third button (k = 2) gets y = 24 + 44 + 2 = 70.
        o->setGeometry(2, poczatek.y() + k * wysokosc + (wysokosc - s.height()) / 2, s.width(), s.height());
    }
}

// The placing done during Form_Load comes before the window is shown, when the layout may not have
// given the widgets their final positions, so it is repeated here.
void frmWyborPlanuKont::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ulozOpcje();
}

// A resize can move the grid against the option column, so the offset is measured again.
void frmWyborPlanuKont::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ulozOpcje();
}

// k is the option's number from 1 to 6. After the call the mark follows w_.opcja, which need not
// be the button just clicked.
void frmWyborPlanuKont::Option_Click(int k) {
    WybierzRodzajPlanu(w_, k, stan_, uslugi_.dialogs);
    pokaz();
}

void frmWyborPlanuKont::cmdZapiszZmiany_Click() {
    ZapiszWyborPlanu(w_, stan_, uslugi_.dialogs);
    pokaz();
}

// The opener may be unset, and then no editor appears; this window closes in both cases. Nothing
// is saved on the way.
void frmWyborPlanuKont::cmdDoEdycjiKont_Click() {
    if (okna_.otworz) okna_.otworz(QStringLiteral("frmPrzegladPlanuKont"));
    close();
}

void frmWyborPlanuKont::cmdKoniec_Click() { close(); }
