/*
 * Shows a month's orders in a grid with totals, and starts opening, deleting, printing,
 * transferring and invoicing them. Core functions fill z_, which the window owns; the table model
 * keeps only a pointer to it and turns it into text, colours and fonts. A list button runs
 * lista(), which replaces z_, then pokaz(), which resets the model and refreshes the totals. Grid
 * clicks and cursor moves go to the model as marks that colour part of a row. Model rows count
 * from 0, while the core functions and MSFlexGrid12_Click count from 1. Moving to another window
 * goes through the callbacks in okna_.
 */
#include "ui/orders/frm_zestawienie_zam.h"

#include "core/common/app_state.h"
#include "core/orders/faktura_z_zamowien.h"
#include "core/orders/transfer_zamowien.h"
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

namespace {
const QColor kCzerwony(255, 0, 0), kGranat(0, 0, 192), kZolty(255, 255, 0), kCzarny(0, 0, 0);
}  // namespace

int ModelZestawieniaZamowien::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() || !z_ ? 0 : static_cast<int>(z_->wiersze.size());
}
// The fallback of 14 columns applies before the first ustaw(), so the constructor can set widths
// for columns 0 to 13. Afterwards the list decides, for example 13 for an emptied list of changes.
int ModelZestawieniaZamowien::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : z_ ? z_->liczbaKolumn : 14;
}

// Column styling depends on two marks, the current cell and the clicked cell, each colouring from
// its own column rightwards. Where they overlap, the yellow background and the navy text appear
// together.
QVariant ModelZestawieniaZamowien::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || !z_) return {};
    const int r = i.row(), k = i.column();
    const bool nazwisko = k == 3 && z_->rodzaj != ListaZamowien::PokazZmiany;
    // With the cursor in column 2, columns 2 to 6 turn yellow; with it in column 8 the range is
    // empty and nothing does.
    const bool zolta = r == biezacy_.wiersz && k >= biezacy_.kolumna && k <= 6;
    const bool granatowa = r == klikniety_.wiersz && k >= klikniety_.kolumna && k <= 9;
    // A click in column 0 makes columns 0 to 8 navy and column 9 black. Column 9 also meets the
    // navy condition, so black has to be tested first below.
    const bool czarna = r == klikniety_.wiersz && klikniety_.kolumna == 0 && k == 9;
    switch (rola) {
    // The lookup is unchecked: liczbaKolumn must not exceed the number of texts held in a row's
    // kolumny.
    case Qt::DisplayRole: return z_->wiersze[static_cast<std::size_t>(r)].kolumny[static_cast<std::size_t>(k)];
    case Qt::ForegroundRole:
        if (czarna) return QBrush(kCzarny);
        if (granatowa) return QBrush(kGranat);
        if (k == 1) return QBrush(kCzerwony);
        if (k == 10 || nazwisko) return QBrush(kGranat);
        return {};
    case Qt::BackgroundRole:
        if (zolta) return QBrush(kZolty);
        return {};
    case Qt::FontRole:
        if (k == 1 || k == 10 || nazwisko || zolta || granatowa || czarna) return Pogrubiona();
        return {};
    case Qt::TextAlignmentRole:
        if (k >= 6 && k <= 8) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant ModelZestawieniaZamowien::headerData(int sekcja, Qt::Orientation o, int rola) const {
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount() || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, o, rola);
    return NaglowkiZestawieniaZamowien()[sekcja];
}

// Stores the address without copying, so the list must outlive its use here. Both marks are
// dropped because their row numbers belong to the previous list.
void ModelZestawieniaZamowien::ustaw(const ZestawienieZamowien* z) {
    beginResetModel();
    z_ = z;
    biezacy_ = klikniety_ = {};
    endResetModel();
}

// Repaints two rows: the one losing the mark and the one gaining it. The range checks let through
// a row of -1, which an invalid index gives, without a repaint.
void ModelZestawieniaZamowien::biezacy(int wiersz, int kolumna) {
    const int byl = biezacy_.wiersz;
    biezacy_ = {wiersz, kolumna};
    if (byl >= 0 && byl < rowCount()) odswiez(byl);
    if (wiersz >= 0 && wiersz < rowCount()) odswiez(wiersz);
}

void ModelZestawieniaZamowien::klikniety(int wiersz, int kolumna) {
    const int byl = klikniety_.wiersz;
    klikniety_ = {wiersz, kolumna};
    if (byl >= 0 && byl < rowCount()) odswiez(byl);
    if (wiersz >= 0 && wiersz < rowCount()) odswiez(wiersz);
}

// No roles are named in the signal, so views reread text, colours and font for the whole row.
void ModelZestawieniaZamowien::odswiez(int wiersz) { emit dataChanged(index(wiersz, 0), index(wiersz, columnCount() - 1)); }

frmZestawienieZAM::frmZestawienieZAM(AppState& stan, Uslugi& uslugi, OknaZestawieniaZamowien okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)), model_(new ModelZestawieniaZamowien(this)) {
    setObjectName(QStringLiteral("frmZestawienieZAM"));
    setWindowTitle(QStringLiteral("Zestawienie zamówień za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* pola = new QGridLayout;
    const PolaRejestruMiesiaca pm = PolaMiesiacaRoku(this, pola, "txtMM", QStringLiteral("Data zestawienia    (MM)"), false);
    txtMM = pm.mm;
    txtRok = pm.rok;
    Label1 = pm.podpisMM;
    txtFirma = Kontrolka<QLineEdit>(this, "txtFirma");
    auto* firma = Kontrolka<QLabel>(this, "Label3", QStringLiteral("Skrót lub NIP"));
    Podpisz(firma, txtFirma);
    Label4 = Kontrolka<QLabel>(this, "Label4", QStringLiteral("Miesiąc 0 = cały rok (tylko \"Tylko wybrane\")"));
    lbFakturaSprzedazy = Kontrolka<QLabel>(this, "lbFakturaSprzedazy");
    pola->addWidget(firma, 0, 2);
    pola->addWidget(txtFirma, 1, 2);
    pola->addWidget(Label4, 2, 0, 1, 2);
    pola->addWidget(lbFakturaSprzedazy, 2, 2, 1, 2);
    pola->setColumnStretch(3, 1);
    uklad->addLayout(pola);

    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Zamówienia"));
    for (int k = 0; k < 14; ++k) SzerokoscKolumny(MSFlexGrid12, k, SzerokoscKolumnyZestawieniaZamowien(k));
    uklad->addWidget(MSFlexGrid12, 1);

    auto* sumy = new QGridLayout;
    const SumyRejestruMiesiaca razem = SumyRazem(this, sumy, {nullptr, nullptr, nullptr});
    lbRazemNetto = razem.netto;
    LbRazemVAT = razem.vat;
    LbRazemBrutto = razem.brutto;
    sumy->setColumnStretch(3, 1);
    uklad->addLayout(sumy);

    auto* przyciski = new QGridLayout;
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    cmdTylkoWybrane = Kontrolka<QPushButton>(this, "cmdTylkoWybrane", QStringLiteral("&Tylko wybrane"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    CmdUsunFakture = Kontrolka<QPushButton>(this, "CmdUsunFakture", QStringLiteral("&Usuń Zamowienie"));
    cmdWykonajFakture =
        Kontrolka<QPushButton>(this, "cmdWykonajFakture", QStringLiteral("&Wykonaj fakture z wybranych zamówień "));
    cmdTransferZamowien = Kontrolka<QPushButton>(this, "cmdTransferZamowien", QStringLiteral("&Transfer zamówień"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    int n = 0;
    // Four buttons to a row: the seventh has n = 6 and lands in row 1, column 2.
    for (QPushButton* b : {cmdPokazZmiany, cmdTylkoWybrane, CmdDrukujZestawienie, CmdUsunFakture, cmdWykonajFakture,
                           cmdTransferZamowien, cmdKoniec}) {
        b->setMinimumWidth(b->sizeHint().width());
        przyciski->addWidget(b, n / 4, n % 4);
        ++n;
    }
    uklad->addLayout(przyciski);
    resize(std::min(Piksele(18500), 1260), 640);

    connect(MSFlexGrid12, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    // The selection model belongs to the model now set on the grid; setting another model would
    // replace it and leave this connection behind.
    connect(MSFlexGrid12->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { model_->biezacy(i.row(), i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieZAM::cmdPokazZmiany_Click);
    connect(cmdTylkoWybrane, &QPushButton::clicked, this, &frmZestawienieZAM::cmdTylkoWybrane_Click);
    connect(cmdWykonajFakture, &QPushButton::clicked, this, &frmZestawienieZAM::cmdWykonajFakture_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieZAM::CmdDrukujZestawienie_Click);
    connect(CmdUsunFakture, &QPushButton::clicked, this, &frmZestawienieZAM::CmdUsunFakture_Click);
    connect(cmdTransferZamowien, &QPushButton::clicked, this, &frmZestawienieZAM::cmdTransferZamowien_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieZAM::cmdKoniec_Click);

    // Form_Load: the working date's month.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    // Has to come last, since listing reads the month and year boxes and fills the grid and total
    // labels built above.
    lista(ListaZamowien::Otwarcie);
}

void frmZestawienieZAM::lista(ListaZamowien rodzaj) {
    std::optional<ZestawienieZamowien> z =
        ListujZamowienia(stan_, rodzaj, txtMM->text(), txtRok->text(), txtFirma->text(), uslugi_.dialogs);
    if (!z) {
        // A refused box lists nothing; "&Pokaż zmiany" of the whole year leaves the grid empty.
        if (rodzaj == ListaZamowien::PokazZmiany) {
            z_.wiersze.clear();
            z_.liczbaKolumn = 13;
            pokaz();
        }
        return;
    }
    // The model already points at z_, so its rows change with this assignment; pokaz() must follow
    // at once so that the view learns of it.
    z_ = std::move(*z);
    pokaz();
}

void frmZestawienieZAM::pokaz() {
    model_->ustaw(&z_);
    // When neither condition holds, the labels keep the totals they showed before.
    if (z_.sumyUstawione || z_.rodzaj == ListaZamowien::TylkoWybrane) {
        lbRazemNetto->setText(z_.lbRazemNetto);
        LbRazemVAT->setText(z_.LbRazemVAT);
        LbRazemBrutto->setText(z_.LbRazemBrutto);
    }
}

// Shares its label with cmdWykonajFakture_Click, which passes the current text on and may replace
// it.
void frmZestawienieZAM::ustawKomunikat(const QString& tekst) { lbFakturaSprzedazy->setText(tekst); }

void frmZestawienieZAM::MSFlexGrid12_Click(int wiersz, int kolumna) {
    if (wiersz < 1 || wiersz > static_cast<int>(z_.wiersze.size())) return;
    // The mark is set before the column's action, so the row is coloured even when opening or
    // marking the order is refused.
    model_->klikniety(wiersz - 1, kolumna);
    if (kolumna == 1) {
        if (!OtworzZamowienieZWiersza(stan_, z_, wiersz)) return;
        // A local copy of the callback stays usable whatever closing does to this window and its
        // okna_.
        const std::function<void()> otworz = okna_.otworzZamowienie;
        close();
        if (otworz) otworz();
    } else if (kolumna == 3) {
        // Only fills the box; the list stays as it is until a list button reads the text.
        txtFirma->setText(z_.wiersze[static_cast<std::size_t>(wiersz - 1)].kolumny[3]);
    } else if (kolumna == 10) {
        // The order's mark changes inside z_, behind the model's back, so its row is repainted by
        // hand.
        if (OznaczDoFaktury(z_, wiersz, uslugi_.dialogs)) model_->odswiez(wiersz - 1);
    }
}

void frmZestawienieZAM::cmdPokazZmiany_Click() { lista(ListaZamowien::PokazZmiany); }
void frmZestawienieZAM::cmdTylkoWybrane_Click() { lista(ListaZamowien::TylkoWybrane); }
// Passes the rows last listed; a month typed since then without listing again does not change
// them.
void frmZestawienieZAM::CmdDrukujZestawienie_Click() { DrukujZestawienieZamowien(z_, stan_, uslugi_); }

void frmZestawienieZAM::cmdWykonajFakture_Click() {
    QString lb = lbFakturaSprzedazy->text();
    // Converts to a row counted from 1, and falls back to 1 when the grid has no current cell.
    const int biezacy = MSFlexGrid12->currentIndex().isValid() ? MSFlexGrid12->currentIndex().row() + 1 : 1;
    // If nothing was saved, the window stays open and the label keeps its text, because lb is only
    // a copy.
    if (!FakturaZWybranychZamowien(stan_, z_, biezacy, lb, uslugi_.dialogs).zapisano) return;
    lbFakturaSprzedazy->setText(lb);
    // The call receives the whole list and may alter more than the current row, so every row is
    // repainted.
    for (int r = 0; r < model_->rowCount(); ++r) model_->odswiez(r);
    hide();
    if (okna_.pokazEdytor) okna_.pokazEdytor();
}

void frmZestawienieZAM::CmdUsunFakture_Click() {
    // An invalid current index gives row -1, so having no selection ends at the check below.
    const int r = MSFlexGrid12->currentIndex().row();
    if (r < 0 || r >= model_->rowCount()) return;
    if (!UsunZamowienie(stan_, z_, r + 1, uslugi_.dialogs)) return;
    // After a deletion the rows here are not updated; the window closes and the callback, copied
    // beforehand, takes over.
    const std::function<void()> otworz = okna_.otworzPonownie;
    close();
    if (otworz) otworz();
}

void frmZestawienieZAM::cmdTransferZamowien_Click() {
    // The caption of Label1 is both input and output: its present text goes into the transfer and
    // the returned etykieta replaces it.
    Label1->setText(TransferZamowien(stan_, uslugi_, Label1->text()).etykieta);
}

void frmZestawienieZAM::cmdKoniec_Click() { close(); }
