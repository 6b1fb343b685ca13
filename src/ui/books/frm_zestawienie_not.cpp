/*
 * Lists the accounting notes of one month in a grid with totals, and from there opens, removes or
 * prints them. The window owns the listing in z_, and the model holds only a pointer to it, so a
 * new listing is stored first and then given to the model again. Clicks are sorted by column: one
 * marks the row, another opens the note. The chosen note travels through
 * stan_.dokument.NumerWybranegoDokumentu, and the window closes itself before the callback that
 * shows the note or reopens the register.
 */
#include "ui/books/frm_zestawienie_not.h"

#include "core/common/app_state.h"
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
namespace K = KolumnaNot;
const QColor kCzerwony(255, 0, 0), kGranat(0, 0, 192), kCzarny(0, 0, 0);
const char* const kNaglowki[K::Liczba] = {"Nr kol", "Nr Noty  ", "DataNoty", " Nazwa               ",
                                          " Adres               ", "   Dotyczy           ", "Kwota Obc", "Kwota Uzn"};
const int kSzerokosci[K::Liczba] = {500, 1150, 900, 4000, 3000, 3000, 1000, 1000};
}  // namespace

int ModelZestawieniaNot::rowCount(const QModelIndex& rodzic) const {
    // A valid parent means a question about children, which a flat table does not have. Before the
    // first ustaw z_ is null and the table counts as empty.
    return rodzic.isValid() || !z_ ? 0 : static_cast<int>(z_->wiersze.size());
}
int ModelZestawieniaNot::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

QVariant ModelZestawieniaNot::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || !z_) return {};
    const int r = i.row(), k = i.column();
    // Marking a row leaves out the name column, which keeps its own colour unless that very cell
    // is black by itself.
    const bool oznaczonaKomorka = oznaczony(r) && k != K::Nazwa;
    const bool czarnaKomorka = czarna(r, k) || oznaczonaKomorka;
    switch (rola) {
    case Qt::DisplayRole: return z_->wiersze[static_cast<std::size_t>(r)].kolumny[static_cast<std::size_t>(k)];
    case Qt::ForegroundRole:
        // Black is tested before the column colours, so a blackened note number is no longer red.
        // Boldness does not follow from black alone: in an unmarked row a black address cell stays
        // in the normal font, while a black note number stays bold.
        if (czarnaKomorka) return QBrush(kCzarny);
        if (k == K::NrNoty) return QBrush(kCzerwony);
        if (k == K::Nazwa) return QBrush(kGranat);
        return {};
    case Qt::FontRole:
        if (oznaczonaKomorka || k == K::NrNoty || k == K::Nazwa) return Pogrubiona();
        return {};
    default: return {};
    }
}

QVariant ModelZestawieniaNot::headerData(int sekcja, Qt::Orientation o, int rola) const {
    // The range check protects the index into kNaglowki; row headings and other roles go to the
    // base class.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= K::Liczba || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, o, rola);
    return QString::fromUtf8(kNaglowki[sekcja]);
}

// Takes a pointer without owning it, so the listing must outlive its use here. The pointer and the
// click marks change inside one reset, so views never combine new rows with old marks.
void ModelZestawieniaNot::ustaw(const ZestawienieNot* z) {
    beginResetModel();
    z_ = z;
    bezKlikniec();
    endResetModel();
}

void ModelZestawieniaNot::oznacz(int r) {
    // The second argument is the index of the last row, which is -1 for an empty table.
    oznaczWiersz(r, rowCount() - 1);
}

frmZestawienieNot::frmZestawienieNot(AppState& stan, Uslugi& uslugi, OknaZestawieniaNot okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieNot"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtMM", QStringLiteral("Data zestawienia    (Not)"), true);
    txtMM = pola.mm;
    txtRok = pola.rok;
    filtry->setColumnStretch(2, 1);
    uklad->addLayout(filtry);

    model_ = new ModelZestawieniaNot(this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Noty miesiąca"));
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(MSFlexGrid12, k, kSzerokosci[k]);
    // The grid asks for enough room to show its columns, but for no more than 1240 pixels.
    MSFlexGrid12->setMinimumWidth(std::min(SzerokoscNaKolumny(MSFlexGrid12), 1240));
    uklad->addWidget(MSFlexGrid12);

    auto* sumy = new QGridLayout;
    lbKwotaObciazenia = Kontrolka<QLabel>(this, "lbKwotaObciazenia");
    lbKwotaUznania = Kontrolka<QLabel>(this, "lbKwotaUznania");
    LbRazemBrutto = Kontrolka<QLabel>(this, "LbRazemBrutto");
    sumy->addWidget(Kontrolka<QLabel>(this, "Label3", QStringLiteral("Kwota Obciążenia")), 0, 0);
    sumy->addWidget(lbKwotaObciazenia, 1, 0);
    sumy->addWidget(Kontrolka<QLabel>(this, "Label4", QStringLiteral("Kwota uznania")), 0, 1);
    sumy->addWidget(lbKwotaUznania, 1, 1);
    sumy->addWidget(Kontrolka<QLabel>(this, "Label5", QStringLiteral("Razem Brutto")), 0, 2);
    sumy->addWidget(LbRazemBrutto, 1, 2);
    sumy->setColumnStretch(3, 1);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    CmdUsunMM = Kontrolka<QPushButton>(this, "CmdUsunMM", QStringLiteral("&Usuń Notę"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPokazZmiany, CmdUsunMM, CmdDrukujZestawienie, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(std::min(Piksele(15000), 1260), 600);

    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieNot::cmdPokazZmiany_Click);
    connect(CmdUsunMM, &QPushButton::clicked, this, &frmZestawienieNot::CmdUsunMM_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieNot::CmdDrukujZestawienie_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieNot::cmdKoniec_Click);

    // Form_Load: the month of the working date.
    stan_.dokument.NumerWybranegoDokumentu.clear();
    // The month and year boxes must be filled before the title and the listing, as both read them.
    MiesiacRokDaty(txtMM, txtRok, stan_.data.DataListy);
    setWindowTitle(QStringLiteral("Zestawienie Not za miesiac ") + txtMM->text());
    listuj();
}

void frmZestawienieNot::listuj() {
    std::optional<ZestawienieNot> z = ListujNoty(stan_, txtMM->text(), txtRok->text(), uslugi_.dialogs);
    if (!z) return;  // a refused box or an unreadable table leaves the register as it was
    // The model already points at z_ after the first listing, so the assignment changes the rows
    // under it. The ustaw call right after is needed even though the address is the same, because
    // its reset makes the views read again.
    z_ = std::move(*z);
    model_->ustaw(&z_);
    lbKwotaObciazenia->setText(z_.lbKwotaObciazenia);
    lbKwotaUznania->setText(z_.lbKwotaUznania);
    LbRazemBrutto->setText(z_.LbRazemBrutto);
}

void frmZestawienieNot::cmdPokazZmiany_Click() {
    setWindowTitle(QStringLiteral("Zestawienie Not za miesiąc ") + txtMM->text());
    listuj();
}

void frmZestawienieNot::MSFlexGrid12_Click(int wiersz, int kolumna) {
    const int r = wiersz - 1;
    // Turns away the heading row, which gives r = -1, and rows past the end, before r is used as
    // an index.
    if (r < 0 || r >= model_->rowCount()) return;
    // Runs for a click in any column, ahead of the column tests, so a cell that leads nowhere is
    // blackened too.
    model_->zaczern(r, kolumna);
    if (kolumna == K::NrKol) {
        model_->oznacz(r);
        return;
    }
    if (kolumna != K::NrNoty) return;
    const std::optional<QString> plik = PlikWierszaNot(z_, r);
    if (!plik) return;  // a number without its note opens nothing
    stan_.dokument.NumerWybranegoDokumentu = *plik;
    if (okna_.pokazNote) {
        // The callback is copied to a local before close(), so the call after it does not depend
        // on this window's members. The file name is stored earlier still, for the window that
        // opens to find.
        const std::function<void()> pokaz = okna_.pokazNote;
        close();
        pokaz();
    }
}

void frmZestawienieNot::CmdUsunMM_Click() {
    const QModelIndex biezacy = MSFlexGrid12->currentIndex();
    if (!biezacy.isValid()) return;
    // A false result keeps the window and its listing as they are. Otherwise the register is not
    // listed again in place: the window closes and otworzPonownie, if given, is called to open it
    // anew.
    if (!UsunNoteZZestawienia(z_, biezacy.row(), uslugi_.dialogs)) return;
    const std::function<void()> ponownie = okna_.otworzPonownie;
    close();
    if (ponownie) ponownie();
}

// Prints from the listing in z_, so a month typed into the boxes but not yet listed does not
// change which notes are passed on.
void frmZestawienieNot::CmdDrukujZestawienie_Click() { DrukujZestawienieNot(z_, stan_, uslugi_); }

void frmZestawienieNot::cmdKoniec_Click() { close(); }
