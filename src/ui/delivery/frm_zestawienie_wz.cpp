/*
 * Shows the delivery notes of one month as a register that can be filtered, printed, deleted from
 * and turned into an invoice. The window owns the listing in z_, and ModelZestawieniaWz only
 * points at it, adding the colours that depend on clicks. Each listing goes through listuj, which
 * reads the boxes, replaces z_ and calls pokaz to reset the model and show the totals. Clicks
 * change rows of z_ directly, so the model has to be told to repaint them. Deleting and opening a
 * correction may close the window first and then call a callback from okna_.
 */
#include "ui/delivery/frm_zestawienie_wz.h"

#include "core/common/app_state.h"
#include "core/delivery/faktura_z_wz.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/common/rejestr_miesiaca.h"
#include "ui/common/wyglad.h"

#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
namespace K = KolumnaZestawieniaWz;
const QColor kCzerwony(255, 0, 0), kGranat(0, 0, 192), kCzarny(0, 0, 0);
}  // namespace

// A valid parent gives 0 because the table is flat, and so does a model that has no listing yet.
int ModelZestawieniaWz::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() || !z_ ? 0 : static_cast<int>(z_->wiersze.size());
}
int ModelZestawieniaWz::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

// Black goes before red and red before navy. A marked row is black and bold up to column RodzajF,
// except for a navy name; the note number is red and bold elsewhere. A cell for which czarna holds
// turns black even if it would be red or navy, but keeps its bold type.
QVariant ModelZestawieniaWz::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || !z_) return {};
    const int r = i.row(), k = i.column();
    // Names are navy in the whole list when the listing asks for it, otherwise from row granatOd_
    // down: with granatOd_ at 2, rows 0 and 1 keep the default colour. -1 means that no row was
    // marked.
    const bool granat = k == K::Nazwisko && (z_->nazwyNiebieskie || (granatOd_ >= 0 && r >= granatOd_));
    const bool oznaczonaKomorka = oznaczony(r) && k <= K::RodzajF && !granat;
    const bool czarnaKomorka = czarna(r, k) || oznaczonaKomorka;
    switch (rola) {
    // The row is taken unchecked, so the index must fit the current listing; value() gives an
    // empty text when a row has fewer cells than the grid has columns.
    case Qt::DisplayRole: return z_->wiersze[static_cast<std::size_t>(r)].komorki.value(k);
    case Qt::ForegroundRole:
        if (czarnaKomorka) return QBrush(kCzarny);
        if (k == K::NrWz) return QBrush(kCzerwony);
        if (granat) return QBrush(kGranat);
        return {};
    case Qt::FontRole:
        if (oznaczonaKomorka || k == K::NrWz || granat) return Pogrubiona();
        return {};
    default: return {};
    }
}

QVariant ModelZestawieniaWz::headerData(int sekcja, Qt::Orientation o, int rola) const {
    // Everything but the column titles goes to Qt's default, which numbers the rows from 1.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= K::Liczba || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, o, rola);
    return NaglowkiZestawieniaWz()[sekcja];
}

// The model keeps the pointer and copies nothing, so the listing must outlive its use here. The
// marks are dropped within the reset because their row numbers belong to the previous listing.
void ModelZestawieniaWz::ustaw(const ZestawienieWz* z) {
    beginResetModel();
    z_ = z;
    bezKlikniec();
    granatOd_ = -1;
    endResetModel();
}

// Needed after a row of the listing was changed from outside the model, as views repaint only on
// this signal.
void ModelZestawieniaWz::odswiez(int r) { emit dataChanged(index(r, 0), index(r, K::Liczba - 1)); }

void ModelZestawieniaWz::oznacz(int r) {
    // Keeps the topmost row marked so far: marking rows 5, 3 and 7 in turn gives 5, 3 and 3, so
    // the names stay navy from row 3 to the end.
    granatOd_ = granatOd_ < 0 ? r : std::min(granatOd_, r);
    oznaczWiersz(r, rowCount() - 1);
}

frmZestawienieWz::frmZestawienieWz(AppState& stan, Uslugi& uslugi, OknaZestawieniaWz okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieWz"));
    setWindowTitle(QStringLiteral("Zestawienie Wz za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtMM", QStringLiteral("Data zestawienia    (MM)"), true);
    txtMM = pola.mm;
    txtRok = pola.rok;
    txtFirma = Kontrolka<QLineEdit>(this, "txtFirma");
    auto* podpisFirmy = Kontrolka<QLabel>(this, "Label6", QStringLiteral("Nazwa firmy (Tylko wybrane)"));
    Podpisz(podpisFirmy, txtFirma);
    filtry->addWidget(podpisFirmy, 0, 2);
    filtry->addWidget(txtFirma, 1, 2);
    filtry->setColumnStretch(2, 1);
    uklad->addLayout(filtry);

    model_ = new ModelZestawieniaWz(this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Wz miesiąca"));
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(MSFlexGrid12, k, SzerokoscKolumnyZestawieniaWz(k));
    // The transfer column shows "Przen" and the invoice number whole in the window's font.
    MSFlexGrid12->setColumnWidth(K::DoFaktury, std::max(MSFlexGrid12->columnWidth(K::DoFaktury),
                                                        MSFlexGrid12->fontMetrics().horizontalAdvance(QStringLiteral("Przen00000")) + 12));
    // Comes after the column widths are set, because the minimum is computed from them.
    MSFlexGrid12->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid12));
    uklad->addWidget(MSFlexGrid12);

    auto* sumy = new QGridLayout;
    const SumyRejestruMiesiaca razem = SumyRazem(this, sumy, {"Label3", "Label4", "Label5"});
    lbRazemNetto = razem.netto;
    LbRazemVAT = razem.vat;
    LbRazemBrutto = razem.brutto;
    lbFakturaSprzedazy = Kontrolka<QLabel>(this, "lbFakturaSprzedazy");
    sumy->addWidget(lbFakturaSprzedazy, 1, 3);
    sumy->setColumnStretch(3, 1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    cmdTylkoWybrane = Kontrolka<QPushButton>(this, "cmdTylkoWybrane", QStringLiteral("&Tylko wybrane"));
    CmdUsunFakture = Kontrolka<QPushButton>(this, "CmdUsunFakture", QStringLiteral("&Usuń Wz"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdWykonajFakture = Kontrolka<QPushButton>(this, "cmdWykonajFakture", QStringLiteral("&Wykonaj fakture z wybranych WZ "));
    cmdFakturaZbiorczaUslugowa =
        Kontrolka<QPushButton>(this, "cmdFakturaZbiorczaUslugowa", QStringLiteral("&Faktura zbiorcza usługowa"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPokazZmiany, cmdTylkoWybrane, CmdUsunFakture, CmdDrukujZestawienie, cmdWykonajFakture,
                           cmdFakturaZbiorczaUslugowa, cmdKoniec})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(Piksele(14000), 600);

    // Qt counts rows from 0, while MSFlexGrid12_Click expects the first listed row as 1, so the
    // row is raised here and lowered again there.
    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieWz::cmdPokazZmiany_Click);
    connect(cmdTylkoWybrane, &QPushButton::clicked, this, &frmZestawienieWz::cmdTylkoWybrane_Click);
    connect(CmdUsunFakture, &QPushButton::clicked, this, &frmZestawienieWz::CmdUsunFakture_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieWz::CmdDrukujZestawienie_Click);
    connect(cmdWykonajFakture, &QPushButton::clicked, this, &frmZestawienieWz::cmdWykonajFakture_Click);
    connect(cmdFakturaZbiorczaUslugowa, &QPushButton::clicked, this, &frmZestawienieWz::cmdFakturaZbiorczaUslugowa_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieWz::cmdKoniec_Click);

    // Form_Load: the month of the working date.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    // Runs last, since it reads the month and year boxes filled just above and writes into the
    // grid and the total labels.
    listuj(ListowanieWz::Zaladowanie);
}

void frmZestawienieWz::listuj(ListowanieWz l) {
    std::optional<ZestawienieWz> z = ListujWz(stan_, txtMM->text(), txtRok->text(), txtFirma->text(), l, uslugi_.dialogs);
    if (!z) return;  // a refused box leaves the register as it was
    // A listing that stopped part-way leaves the totals as they were.
    SumyJakBylyGdyBrak(*z, {lbRazemNetto, LbRazemVAT, LbRazemBrutto});
    // The model already points at z_, so the assignment changes its rows without a signal; pokaz
    // must follow at once for the view to learn of the new row count.
    z_ = std::move(*z);
    pokaz();
}

void frmZestawienieWz::pokaz() {
    model_->ustaw(&z_);
    PokazSumyRejestru(z_, {lbRazemNetto, LbRazemVAT, LbRazemBrutto});
}

// Only the clicked column decides what happens. Row numbers outside the listing are refused before
// any row is read, including 0, which would give r = -1.
void frmZestawienieWz::MSFlexGrid12_Click(int wiersz, int kolumna) {
    const int r = wiersz - 1;
    if (r < 0 || r >= model_->rowCount()) return;
    model_->zaczern(r, kolumna);
    WierszZestawieniaWz& w = z_.wiersze[static_cast<std::size_t>(r)];
    switch (kolumna) {
    case K::NrKol: model_->oznacz(r); break;
    case K::NrWz:
        // When the hand-over is refused the register stays open and nothing else changes.
        if (!PrzekazWierszDoKorektyWz(stan_, z_.miesiac, w)) return;
        if (okna_.pokazKorekteWz) {
            // The callback is copied first because closing may destroy this window and okna_ with
            // it; after close() only the local copy is used.
            const std::function<void()> pokaz = okna_.pokazKorekteWz;
            close();
            pokaz();
        }
        break;
    // Fills the company filter only; the list changes with the next listing.
    case K::Nazwisko: txtFirma->setText(w.komorki.value(K::Nazwisko)); break;
    case K::DoFaktury:
        // Works on the row inside z_ through the reference w, hence the repaint of that row right
        // after it.
        OznaczDoFakturyWz(w, uslugi_.dialogs);
        model_->odswiez(r);
        break;
    default: break;
    }
}

void frmZestawienieWz::cmdPokazZmiany_Click() { listuj(ListowanieWz::PokazZmiany); }
void frmZestawienieWz::cmdTylkoWybrane_Click() { listuj(ListowanieWz::TylkoWybrane); }

// Acts on the grid's current row; without one the row is -1 and nothing is deleted. A deletion
// that returns false leaves the register untouched.
void frmZestawienieWz::CmdUsunFakture_Click() {
    const int r = MSFlexGrid12->currentIndex().row();
    // Without a listed row there is nothing to delete.
    if (r < 0 || r >= model_->rowCount()) return;
    if (!UsunWzZestawienia(stan_, z_.miesiac, z_.wiersze[static_cast<std::size_t>(r)], uslugi_.dialogs)) return;
    if (okna_.otworzPonownie) {
        // Copied before close() for the same reason as in the click on the note number.
        const std::function<void()> otworz = okna_.otworzPonownie;
        close();
        otworz();
        return;
    }
    // With no callback to reopen the register, it is listed again in place, and the boxes return
    // to the month of the working date, as at opening.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    listuj(ListowanieWz::Zaladowanie);
}

// Prints the listing held in z_, so boxes changed since the last listing have no effect on the
// paper.
void frmZestawienieWz::CmdDrukujZestawienie_Click() { DrukujZestawienieWz(stan_, z_, uslugi_); }

// Makes one invoice from the chosen notes, as a service invoice when uslugowa is true. The label's
// text travels in lb, which the call may change; it reaches the label only when the invoice was
// saved.
void frmZestawienieWz::zamien(bool uslugowa) {
    QString lb = lbFakturaSprzedazy->text();
    // The current row is passed counted from 1, so grid index 2 becomes 3; without a current row
    // the first one is given.
    const int biezacy = MSFlexGrid12->currentIndex().isValid() ? MSFlexGrid12->currentIndex().row() + 1 : 1;
    const WynikZamianyWz w = FakturaZWybranychWz(stan_, z_, biezacy, uslugowa, lb, uslugi_.dialogs);
    if (!w.zapisano) return;
    lbFakturaSprzedazy->setText(lb);
    // The invoice can draw on several notes, so every row is repainted and not just the current
    // one.
    for (int r = 0; r < model_->rowCount(); ++r) model_->odswiez(r);
    // Hiding instead of closing keeps the window and its listing, so okna_ can still be read on
    // the next line.
    hide();
    if (okna_.pokazEdytor) okna_.pokazEdytor();
}

void frmZestawienieWz::cmdWykonajFakture_Click() { zamien(false); }
void frmZestawienieWz::cmdFakturaZbiorczaUslugowa_Click() { zamien(true); }
void frmZestawienieWz::cmdKoniec_Click() { close(); }
