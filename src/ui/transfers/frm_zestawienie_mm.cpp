/*
 * Lists a month's outgoing transfers in a grid and lets the user narrow, open, delete or print
 * them. Every listing goes through listuj, which reads the month and year boxes, replaces z_ and
 * points the grid model at its rows; the model keeps no rows of its own. Clicks and deletions then
 * find their document in z_ by row number. Opening a correction or reopening the register closes
 * this window first and goes on through a callback. The grid, the warehouse box and the check of
 * the choice are free functions, so another register can share them.
 */
#include "ui/transfers/frm_zestawienie_mm.h"

#include "core/app/odmowa_otwarcia.h"
#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/common/rejestr_miesiaca.h"
#include "ui/common/wyglad.h"

#include <QBrush>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaZestawieniaMM;
const QColor kCzerwony(255, 0, 0), kGranat(0, 0, 192);
}  // namespace

int ModelZestawieniaMM::rowCount(const QModelIndex& rodzic) const {
    // A valid parent is a cell, and cells of a flat table have no children. Before the first ustaw
    // there is no row vector, which counts as no rows.
    return rodzic.isValid() || !z_ ? 0 : static_cast<int>(z_->size());
}
int ModelZestawieniaMM::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : kolumny_; }

QVariant ModelZestawieniaMM::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || !z_) return {};
    const int k = i.column();
    // The flag serves both the colour and the bold font below, so the warehouse column gains or
    // loses the two together.
    const bool granat = granat_ && k == K::NrMagazynu;
    switch (rola) {
    // value() returns an empty text for a column past the stored cells, so the extra column after
    // a button listing needs no data in the rows.
    case Qt::DisplayRole: return (*z_)[static_cast<std::size_t>(i.row())].komorki.value(k);
    case Qt::ForegroundRole:
        if (k == K::NrMM) return QBrush(kCzerwony);
        if (granat) return QBrush(kGranat);
        return {};
    case Qt::FontRole: return k == K::NrMM || granat ? QVariant(Pogrubiona()) : QVariant();
    default: return {};
    }
}

QVariant ModelZestawieniaMM::headerData(int sekcja, Qt::Orientation o, int rola) const {
    // Row headings, sections out of range and roles other than the text go to the Qt default,
    // which numbers the rows.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= kolumny_ || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, o, rola);
    return naglowki_.value(sekcja);  // a column past the headings has none
}

// Keeps the pointer and copies nothing, so the vector must outlive the model's use of it, and
// ustaw has to be called again whenever its rows are replaced. The change stands between begin and
// end of a reset because rows and columns may both change in number; the views then drop what they
// remembered, the current row included.
void ModelZestawieniaMM::ustaw(const std::vector<WierszZestawieniaMM>* z, bool granat, int kolumny) {
    beginResetModel();
    z_ = z;
    granat_ = granat;
    kolumny_ = kolumny;
    endResetModel();
}

QTableView* SiatkaZestawieniaMM(QWidget* okno, ModelZestawieniaMM* model, const QString& nazwaDostepna,
                                int (*szerokoscKolumny)(int), const QString& wzorPliku) {
    QTableView* s = Siatka(okno, "MSFlexGrid12", model, QAbstractItemView::SingleSelection);
    s->setAccessibleName(nazwaDostepna);
    // The model starts with K::Liczba columns, so each of them exists here. A column added later
    // keeps the default width.
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(s, k, szerokoscKolumny(k));
    // Widens the name column when the sample name needs more room and never narrows it. With a
    // sample 130 pixels wide, a column of 100 becomes 142, while one of 160 stays. The widths from
    // the loop must be set before, as this line reads one of them.
    s->setColumnWidth(K::NrMM, std::max(s->columnWidth(K::NrMM), s->fontMetrics().horizontalAdvance(wzorPliku) + 12));
    return s;
}

QComboBox* PoleMagazynowZestawienia(QWidget* okno, QGridLayout* filtry) {
    auto* pole = Kontrolka<QComboBox>(okno, "cmbMagazyny");
    // Editable so that the box can show a text that is no entry of its list;
    // WybranyMagazynZestawienia therefore has to check the text as well as the index.
    pole->setEditable(true);
    pole->setMinimumContentsLength(30);
    pole->setAccessibleName(QStringLiteral("Magazyny"));
    filtry->addWidget(pole, 1, 2);
    return pole;
}

// The returned vector belongs to the entries of the box: an index in the box is later used as an
// index into the vector, so both must keep the same order.
std::vector<Magazyn> WypelnijMagazynyZestawienia(QComboBox* pole, const AppState& stan) {
    std::vector<Magazyn> magazyny = MagazynyZestawieniaMM(stan);
    pole->addItems(ListaMagazynowZestawieniaMM(magazyny));
    // Adding entries to an empty box selects the first one, so the choice is undone here. The text
    // comes after it, because setting the index to -1 clears the edit field.
    pole->setCurrentIndex(-1);
    pole->setEditText(QStringLiteral("Magazyny"));
    return magazyny;
}

std::optional<std::size_t> WybranyMagazynZestawienia(const QComboBox* pole, const std::vector<Magazyn>& magazyny,
                                                     Dialogs& dialogs) {
    const int i = pole->currentIndex();
    // The index alone is not enough, since typing over a chosen entry can leave it unchanged. If
    // entry 1 is picked and a letter is then added to its text, the index is still 1 but the texts
    // differ, and the choice is refused.
    if (i < 0 || i >= static_cast<int>(magazyny.size()) || pole->currentText() != pole->itemText(i)) {
        dialogs.Komunikat(QStringLiteral("Wybierz magazyn z listy !"), Przyciski::OK, Ikona::Wykrzyknik, {});
        return std::nullopt;
    }
    return static_cast<std::size_t>(i);
}

frmZestawienieMM::frmZestawienieMM(AppState& stan, Uslugi& uslugi, OknaZestawieniaMM okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieMM"));
    setWindowTitle(QStringLiteral("Zestawienie MM za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtMM", QStringLiteral("Data zestawienia    (MM)"), true);
    txtMM = pola.mm;
    txtRok = pola.rok;
    cmbMagazyny = PoleMagazynowZestawienia(this, filtry);
    filtry->setColumnStretch(3, 1);
    uklad->addLayout(filtry);

    // The model holds the headings by reference, so the list has to outlive it.
    model_ = new ModelZestawieniaMM(NaglowkiZestawieniaMM(), this);
    MSFlexGrid12 = SiatkaZestawieniaMM(this, model_, QStringLiteral("MM miesiąca"), &SzerokoscKolumnyZestawieniaMM,
                                       QStringLiteral("MMWWW240300000.mmm"));
    uklad->addWidget(MSFlexGrid12);

    auto* sumy = new QGridLayout;
    const SumyRejestruMiesiaca razem = SumyRazem(this, sumy, {"Label3", "Label4", "Label5"});
    lbRazemNetto = razem.netto;
    LbRazemVAT = razem.vat;
    LbRazemBrutto = razem.brutto;
    sumy->setColumnStretch(3, 1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    cmdTylkoWybrane = Kontrolka<QPushButton>(this, "cmdTylkoWybrane", QStringLiteral("&Tylko wybrany magazyn"));
    CmdUsunMM = Kontrolka<QPushButton>(this, "CmdUsunMM", QStringLiteral("&Usuń MM"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPokazZmiany, cmdTylkoWybrane, CmdUsunMM, CmdDrukujZestawienie, cmdKoniec}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    resize(1240, 600);

    // The view counts rows from 0 and the handler from 1, so the first document arrives as row 1.
    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieMM::cmdPokazZmiany_Click);
    connect(cmdTylkoWybrane, &QPushButton::clicked, this, &frmZestawienieMM::cmdTylkoWybrane_Click);
    connect(CmdUsunMM, &QPushButton::clicked, this, &frmZestawienieMM::CmdUsunMM_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieMM::CmdDrukujZestawienie_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieMM::cmdKoniec_Click);

    // Form_Load: the month of the working date, the warehouses.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    magazyny_ = WypelnijMagazynyZestawienia(cmbMagazyny, stan_);
    // Comes after the month and year boxes are filled, because listuj reads the period from them.
    // The null pointer means no narrowing to one warehouse.
    listuj(nullptr, true);
}

void frmZestawienieMM::listuj(const Magazyn* tylko, bool granat, int kolumny) {
    std::optional<ZestawienieMM> z = ListujMM(stan_, txtMM->text(), txtRok->text(), tylko, uslugi_.dialogs);
    if (!z) return;  // a refused box leaves the register as it was
    // A listing that stopped part-way leaves the totals as they were.
    SumyJakBylyGdyBrak(*z, {lbRazemNetto, LbRazemVAT, LbRazemBrutto});
    // Moved into the member before the model gets the address of its rows; the local z ends with
    // this function.
    z_ = std::move(*z);
    model_->ustaw(&z_.wiersze, granat, kolumny);
    PokazSumyRejestru(z_, {lbRazemNetto, LbRazemVAT, LbRazemBrutto});
}

void frmZestawienieMM::MSFlexGrid12_Click(int wiersz, int kolumna) {
    // Back to an index from 0. Row 0 becomes -1 and is turned away by the next test, as is a click
    // outside the name column.
    const int r = wiersz - 1;
    if (r < 0 || r >= model_->rowCount() || kolumna != K::NrMM) return;
    // Two stock editors never work on one goods file.
    if (OdmowaOtwarcia(WierszStrazy::PrzesuniecieMM, stan_, uslugi_.dialogs)) return;
    // The row is handed over while the window still exists, since z_ goes with it; on false the
    // register stays open.
    if (!PrzekazWierszDoKorektyMM(stan_, z_.wiersze[static_cast<std::size_t>(r)])) return;
    if (okna_.pokazKorekteMM) {
        // A copy, because closing may destroy the window and okna_ with it. After close() only the
        // local function is used.
        const std::function<void()> pokaz = okna_.pokazKorekteMM;
        close();
        pokaz();
    }
}

// Lists all warehouses for the period now in the boxes, without the dark blue column and with the
// wider column count.
void frmZestawienieMM::cmdPokazZmiany_Click() { listuj(nullptr, false, K::LiczbaPoPrzycisku); }

void frmZestawienieMM::cmdTylkoWybrane_Click() {
    if (const std::optional<std::size_t> i = WybranyMagazynZestawienia(cmbMagazyny, magazyny_, uslugi_.dialogs))
        listuj(&magazyny_[*i], true, K::LiczbaPoPrzycisku);
}

void frmZestawienieMM::CmdUsunMM_Click() {
    // The row is -1 when the grid has no current cell, as after a new listing, so a row must be
    // clicked before each deletion.
    const int r = MSFlexGrid12->currentIndex().row();
    if (r < 0 || r >= model_->rowCount()) return;
    if (!UsunMMZestawienia(stan_, z_.wiersze[static_cast<std::size_t>(r)], uslugi_.dialogs)) return;
    if (okna_.otworzPonownie) {
        const std::function<void()> otworz = okna_.otworzPonownie;
        close();
        otworz();
        // Nothing of this object may be touched after close(), so the function ends here. Without
        // a callback the window stays and the lines below bring it back to the working month
        // themselves.
        return;
    }
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    listuj(nullptr, true);
}

// Prints the last listing that succeeded, even if the month or warehouse box has been edited
// since.
void frmZestawienieMM::CmdDrukujZestawienie_Click() { DrukujZestawienieMM(stan_, z_, uslugi_); }
void frmZestawienieMM::cmdKoniec_Click() { close(); }
