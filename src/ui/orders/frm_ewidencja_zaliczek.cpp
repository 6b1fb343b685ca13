/*
 * Shows the deposit register as a read-only grid and runs its buttons. The loaded rows live in e_,
 * which the table model reads by reference, so each load, removal or save ends in pokaz(), which
 * resets the model and forgets the chosen row. A click stores that row in wybrany_. Editing hands
 * the row to the shared state before the deposit window is opened, and removals change e_ in
 * memory until the save button hands it over to be written.
 */
#include "ui/orders/frm_ewidencja_zaliczek.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

// The register's rows as a model: the cells as read, the headings of the first eleven columns bold, red and
// centred.
class ModelEwidencjiZaliczek : public QAbstractTableModel {
public:
    // The model keeps a reference to the window's register and no copy, so the window has to call
    // odswiez() after changing it.
    ModelEwidencjiZaliczek(const EwidencjaZaliczek& e, QObject* rodzic) : QAbstractTableModel(rodzic), e_(e) {}
    void odswiez() {
        beginResetModel();
        endResetModel();
    }
    // A valid parent gives 0 rows, as Qt expects of a flat table whose cells have no children.
    int rowCount(const QModelIndex& r = {}) const override { return r.isValid() ? 0 : static_cast<int>(e_.wiersze.size()); }
    int columnCount(const QModelIndex& r = {}) const override {
        return r.isValid() ? 0 : static_cast<int>(NaglowkiEwidencjiZaliczek().size());
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        // Only the display text is answered; an empty value for the other roles leaves the view's
        // default look.
        if (!i.isValid() || rola != Qt::DisplayRole) return {};
        return e_.wiersze[static_cast<std::size_t>(i.row())].komorka(i.column());
    }
    QVariant headerData(int s, Qt::Orientation k, int rola) const override {
        if (k != Qt::Horizontal || s < 0 || s >= columnCount()) return QAbstractTableModel::headerData(s, k, rola);
        if (rola == Qt::DisplayRole) return NaglowkiEwidencjiZaliczek()[s];
        // Headings that are not highlighted return nothing here, so the red, bold and centred
        // roles below reach the highlighted ones alone.
        if (!NaglowekEwidencjiWyrozniony(s)) return {};
        switch (rola) {
        case Qt::ForegroundRole: return QColor(255, 0, 0);
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        case Qt::FontRole: {
            QFont f;
            f.setBold(true);
            return f;
        }
        }
        return {};
    }

private:
    const EwidencjaZaliczek& e_;
};

// e_ is declared before model_, so it already exists when the model takes its reference.
frmEwidencjaZaliczek::frmEwidencjaZaliczek(AppState& stan, Uslugi& uslugi, OknaEwidencjiZaliczek okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)), model_(new ModelEwidencjiZaliczek(e_, this)) {
    setWindowTitle(QStringLiteral("Ewidencja zaliczek"));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid22 = Siatka(this, "MSFlexGrid22", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid22->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid22->setAccessibleName(QStringLiteral("Zadatki"));
    MSFlexGrid22->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid22, 20));
    uklad->addWidget(MSFlexGrid22, 1);
    // Wide enough for most of the 15 columns; the rest are scrolled to.
    setMinimumWidth(Piksele(17500));
    cmdEdycja = Kontrolka<QPushButton>(this, "cmdEdycja", QStringLiteral("&Edycja"));
    cmdUsunPozucje = Kontrolka<QPushButton>(this, "cmdUsunPozucje", QStringLiteral("Usuń wskazaną pozycje"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje rozliczone"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdWyjscie = Kontrolka<QPushButton>(this, "cmdWyjscie", QStringLiteral("&Wyjscie"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {cmdEdycja, cmdUsunPozucje, cmdUsunPozycje, cmdZapiszZmiany}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdWyjscie);
    uklad->addLayout(przyciski);

    connect(MSFlexGrid22, &QTableView::clicked, this, &frmEwidencjaZaliczek::MSFlexGrid22_Click);
    PolaczPrzyciski(this, {{cmdEdycja, &frmEwidencjaZaliczek::cmdEdycja_Click},
                           {cmdUsunPozucje, &frmEwidencjaZaliczek::cmdUsunPozucje_Click},
                           {cmdUsunPozycje, &frmEwidencjaZaliczek::cmdUsunPozycje_Click},
                           {cmdZapiszZmiany, &frmEwidencjaZaliczek::cmdZapiszZmiany_Click}});
    connect(cmdWyjscie, &QPushButton::clicked, this, &QWidget::close);
    Form_Load();
}

void frmEwidencjaZaliczek::Form_Load() {
    WczytanieEwidencjiZaliczek w = WczytajEwidencjeZaliczek(stan_, uslugi_.dialogs);
    // Assigning into e_ keeps the object the model refers to; pokaz() then makes the view read the
    // new rows.
    e_ = std::move(w.ewidencja);
    pokaz();
    if (w.nowyZadatek) {
        // A cut file: the deposit window is offered for a new deposit, whose save refuses the cut file.
        stan_.zadatek.TrybZadatku = 0;
        stan_.zadatek.PozycjaZadatku = 0;
        // Once this window stands: the deposit window opens through the window registry.
        if (okna_.pokazZaliczke) QMetaObject::invokeMethod(this, [this] { okna_.pokazZaliczke(); }, Qt::QueuedConnection);
    }
}

// Row numbers may have shifted after a removal, so both the stored choice and the grid's current
// cell are cleared. Otherwise the next button could act on a different deposit.
void frmEwidencjaZaliczek::pokaz() {
    model_->odswiez();
    wybrany_ = -1;
    MSFlexGrid22->setCurrentIndex({});
    SzerokosciKolumn(MSFlexGrid22, SzerokoscKolumnyEwidencjiZaliczek, 200);
    cmdZapiszZmiany->setVisible(e_.cmdZapiszZmiany);
}

void frmEwidencjaZaliczek::MSFlexGrid22_Click() {
    const QModelIndex i = MSFlexGrid22->currentIndex();
    wybrany_ = i.isValid() ? i.row() : -1;
}

// The hand-over comes first because the deposit window reads the shared state as it opens. When it
// is refused, this window stays open.
void frmEwidencjaZaliczek::cmdEdycja_Click() {
    if (!PrzekazZaliczkeDoEdycji(stan_, e_, wybrany_)) return;
    if (okna_.pokazZaliczke) okna_.pokazZaliczke();
    close();
}

void frmEwidencjaZaliczek::cmdUsunPozucje_Click() {
    // The current cell is read again because moving through the grid with the keyboard emits no
    // clicked signal.
    MSFlexGrid22_Click();
    if (UsunWskazanaZaliczke(e_, wybrany_, uslugi_.dialogs)) pokaz();
}

void frmEwidencjaZaliczek::cmdUsunPozycje_Click() {
    if (UsunRozliczoneZaliczki(e_, uslugi_.dialogs)) pokaz();
}

void frmEwidencjaZaliczek::cmdZapiszZmiany_Click() {
    ZapiszEwidencjeZaliczek(stan_, uslugi_.dialogs, e_);
    pokaz();
}
