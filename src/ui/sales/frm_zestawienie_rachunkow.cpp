/*
 * Lists the sales invoices of a month or year with their totals, and leads from there to an
 * invoice, its deletion, the printout and the numbering. The register is held in z_: the core
 * functions fill it, and pokaz() copies its rows to the model and its totals to the labels. The
 * filter boxes are only read when changes are asked for; opening, deleting and printing work on z_
 * as last loaded. Other windows are opened through the callbacks in okna_, each tested before use.
 */
#include "ui/sales/frm_zestawienie_rachunkow.h"

#include "core/app/odmowa_otwarcia.h"
#include "core/common/app_state.h"
#include "core/sales/wydruk_zestawienia.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/common/rejestr_miesiaca.h"
#include "ui/common/wyglad.h"

#include <QBrush>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaZestawienia;
const QColor kCzerwony(255, 0, 0), kGranat(0, 0, 192), kCzarny(0, 0, 0);

}  // namespace

int ModelZestawienia::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}
int ModelZestawienia::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

QVariant ModelZestawienia::data(const QModelIndex& i, int rola) const {
    if (!i.isValid()) return {};
    const int r = i.row(), k = i.column();
    // Marking a row reaches columns 0 to 9 only: in a marked row column 9 is black and bold, while
    // column 10 keeps its usual look.
    const bool oznaczonaKomorka = oznaczony(r) && k <= 9;
    const bool czarnaKomorka = czarna(r, k) || oznaczonaKomorka;
    switch (rola) {
    case Qt::DisplayRole: return wiersz(r)[static_cast<std::size_t>(k)];
    case Qt::ForegroundRole:
        // Black is tested first, so it wins over the red of the invoice number and the navy of the
        // surname. Those two columns stay bold even when black.
        if (czarnaKomorka) return QBrush(kCzarny);
        if (k == K::NrFaktury) return QBrush(kCzerwony);
        if (k == K::Nazwisko) return QBrush(kGranat);
        return {};
    case Qt::FontRole:
        if (oznaczonaKomorka || k == K::NrFaktury || k == K::Nazwisko) return Pogrubiona();
        return {};
    default: return {};
    }
}

QVariant ModelZestawienia::headerData(int sekcja, Qt::Orientation o, int rola) const {
    // Only horizontal headings within the column range are answered here; the rest, such as row
    // headings, goes to the base class.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= K::Liczba || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, o, rola);
    return NaglowkiZestawienia()[static_cast<std::size_t>(sekcja)];
}

void ModelZestawienia::ustaw(const std::vector<WierszZestawienia>& wiersze) {
    beginResetModel();
    wiersze_ = wiersze;
    // Click marks are looked up by row number, so they are dropped together with the old rows;
    // kept, they would fall on other invoices.
    bezKlikniec();
    endResetModel();
}

void ModelZestawienia::oznacz(int r) {
    // One row is passed as a range that starts and ends on itself.
    oznaczWiersz(r, r);
}

frmZestawienieRachunkow::frmZestawienieRachunkow(AppState& stan, Uslugi& uslugi, OknaZestawienia okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieRachunkow"));
    setWindowTitle(QStringLiteral("Zestawienie faktur i rachunków sprzedaży za miesiac"));
    auto* uklad = new QVBoxLayout(this);

    auto* filtry = new QGridLayout;
    const PolaRejestruMiesiaca pola = PolaMiesiacaRoku(this, filtry, "txtMM", QStringLiteral("Data zestawienia    (MM)"), false);
    txtMM = pola.mm;
    txtRok = pola.rok;
    txtNazwaLubSkrot = Kontrolka<QLineEdit>(this, "txtNazwaLubSkrót");
    txtNIPK = Kontrolka<QLineEdit>(this, "txtNIPK");
    Label12 = Kontrolka<QLabel>(this, "Label12");
    // The filter captions name their boxes for a screen reader.
    const auto podpis = [this](const char* nazwa, const QString& tekst, QWidget* pole) {
        auto* l = Kontrolka<QLabel>(this, nazwa, tekst);
        Podpisz(l, pole);
        return l;
    };
    filtry->addWidget(podpis("Label5", QStringLiteral("Nazwa klienta  lub Skrót"), txtNazwaLubSkrot), 0, 2);
    filtry->addWidget(txtNazwaLubSkrot, 1, 2);
    filtry->addWidget(podpis("Label11", QStringLiteral("NIP"), txtNIPK), 0, 3);
    filtry->addWidget(txtNIPK, 1, 3);
    filtry->addWidget(
        Kontrolka<QLabel>(this, "Label10",
                          QStringLiteral("Nazwa Klienta pusta= wszystkie z miesiąca,  MM = puste wszystkie z roku  ")),
        2, 0, 1, 4);
    filtry->addWidget(Label12, 3, 0, 1, 2);
    filtry->addWidget(Kontrolka<QLabel>(this, "Label3", QStringLiteral("Korekta, edycja, podgląd=kliknij na  nr faktury |  ")),
                      3, 2, 1, 2);
    uklad->addLayout(filtry);

    model_ = new ModelZestawienia(this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Faktury"));
    // The widths must be set before the minimum width below, which is worked out from the grid's
    // columns.
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(MSFlexGrid12, k, SzerokoscKolumnyZestawienia(k));
    // The register opens with its columns in sight, as far as the screen allows.
    MSFlexGrid12->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid12));
    uklad->addWidget(MSFlexGrid12);

    auto* sumy = new QGridLayout;
    const SumyRejestruMiesiaca razem = SumyRazem(this, sumy, {"Label6", "Label7", "Label8"});
    lbRazemNetto = razem.netto;
    LbRazemVAT = razem.vat;
    LbRazemBrutto = razem.brutto;
    lbRazemWaluta = Kontrolka<QLabel>(this, "lbRazemWaluta");
    sumy->addWidget(Kontrolka<QLabel>(this, "Label4", QStringLiteral("PLN w tym")), 1, 3);
    sumy->addWidget(lbRazemWaluta, 1, 4);
    sumy->addWidget(Kontrolka<QLabel>(this, "Label9", QStringLiteral("EUR")), 1, 5);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdPokazZmiany = Kontrolka<QPushButton>(this, "cmdPokazZmiany", QStringLiteral("&Pokaż zmiany"));
    CmdUsunFakture = Kontrolka<QPushButton>(this, "CmdUsunFakture", QStringLiteral("&Usuń fakture"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    cmdNumeracjaRachunkow = Kontrolka<QPushButton>(this, "cmdNumeracjaRachunków", QStringLiteral("&Numeracja rachunków"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPokazZmiany, CmdUsunFakture, CmdDrukujZestawienie, cmdNumeracjaRachunkow, cmdKoniec})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(Piksele(14000), 560);

    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    connect(cmdPokazZmiany, &QPushButton::clicked, this, &frmZestawienieRachunkow::cmdPokazZmiany_Click);
    connect(CmdUsunFakture, &QPushButton::clicked, this, &frmZestawienieRachunkow::CmdUsunFakture_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieRachunkow::CmdDrukujZestawienie_Click);
    connect(cmdNumeracjaRachunkow, &QPushButton::clicked, this, &frmZestawienieRachunkow::cmdNumeracjaRachunkow_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieRachunkow::cmdKoniec_Click);

    // Form_Load: the note on the firm's VAT method is set before any invoice is read.
    Label12->setText(stan_.tryby.VatOdBrutto ? QStringLiteral(" Vat wyliczono od wartosci Brutta !")
                                             : QStringLiteral(" Vat wyliczono od wartosci netta !"));
    z_ = OtworzZestawienieRachunkow(stan_, uslugi_.dialogs);
    // pokaz() does not write the filter boxes, so the month and year chosen at opening are set
    // here.
    txtMM->setText(z_.txtMM);
    txtRok->setText(z_.txtRok);
    pokaz();
}

void frmZestawienieRachunkow::pokaz() {
    // The rows are replaced through a model reset, which also clears the grid's current cell and
    // selection.
    model_->ustaw(z_.wiersze);
    lbRazemNetto->setText(z_.lbRazemNetto);
    LbRazemVAT->setText(z_.LbRazemVAT);
    LbRazemBrutto->setText(z_.LbRazemBrutto);
    lbRazemWaluta->setText(z_.lbRazemWaluta);
}

void frmZestawienieRachunkow::MSFlexGrid12_Click(int wiersz, int kolumna) {
    // The refusal is tested before anything changes, so a refused click leaves no black cell
    // behind.
    if (OdmowaOtwarcia(WierszStrazy::FakturaZZestawienia, stan_, uslugi_.dialogs)) return;
    const int r = wiersz - 1;
    // Row 0, the heading, becomes -1 here and is ignored, as is a row past the end of the list.
    if (r < 0 || r >= model_->rowCount()) return;
    // A click blackens its cell in whatever column it falls. The number column then also marks the
    // row, the invoice number opens the invoice, and the other columns stop there.
    model_->zaczern(r, kolumna);
    if (kolumna == K::NrKol) {
        model_->oznacz(r);
        return;
    }
    if (kolumna != K::NrFaktury) return;
    // The year comes from the loaded register, not from txtRok, which may have been retyped since;
    // the invoice number is read from the clicked row.
    switch (OtworzFaktureZZestawienia(stan_, z_.rok, model_->wiersz(r)[K::NrFaktury], uslugi_.dialogs)) {
    case OknoZZestawienia::Edytor:
        if (okna_.pokazEdytor) okna_.pokazEdytor();
        break;
    case OknoZZestawienia::KorektaPozycji:
        if (okna_.pokazKorektePozycji) okna_.pokazKorektePozycji();
        break;
    case OknoZZestawienia::Zadne: break;
    }
}

void frmZestawienieRachunkow::cmdPokazZmiany_Click() {
    // The boxes are passed as typed; an empty month stands for the whole year and an empty name
    // for all customers, as Label10 tells the user.
    const FiltrZestawienia f{txtMM->text(), txtRok->text(), txtNazwaLubSkrot->text(), txtNIPK->text()};
    // A refused box leaves the register as it was; a listing stopped part-way shows the rows it reached.
    PokazZmianyZestawienia(stan_, f, z_, uslugi_.dialogs);
    pokaz();
    MSFlexGrid12->setCurrentIndex(model_->index(MSFlexGrid12->currentIndex().row(), 0));
}

void frmZestawienieRachunkow::CmdUsunFakture_Click() {
    // row() is -1 when the grid has no current cell, which the test below catches.
    const int r = MSFlexGrid12->currentIndex().row();
    // Without a listed row there is nothing to delete.
    if (r < 0 || r >= model_->rowCount()) return;
    const WynikUsuniecia w = UsunFaktureZZestawienia(stan_, z_.rok, model_->wiersz(r)[K::NrFaktury], uslugi_.dialogs);
    // Without przeladuj the list, totals and filters stay as they are.
    if (!w.przeladuj) return;
    if (okna_.otworzPonownie) {
        // The callback is copied first because close() may destroy this window, and okna_ with it,
        // if it is set to delete on close. For the same reason no member is used after close().
        // The old window closes before the new one opens, so closeEvent() cannot clear a document
        // state set by the new window.
        const std::function<void()> otworz = okna_.otworzPonownie;
        close();
        otworz();
        return;
    }
    // Without that callback the register is loaded again in this same window, and the filters
    // return to their opening state: month and year from z_, name and NIP empty.
    z_ = OtworzZestawienieRachunkow(stan_, uslugi_.dialogs);
    txtMM->setText(z_.txtMM);
    txtRok->setText(z_.txtRok);
    txtNazwaLubSkrot->clear();
    txtNIPK->clear();
    pokaz();
}

// Prints the register in z_, so filters typed but not yet applied do not affect the printout.
void frmZestawienieRachunkow::CmdDrukujZestawienie_Click() { DrukujZestawienie(z_, stan_, uslugi_); }

void frmZestawienieRachunkow::cmdNumeracjaRachunkow_Click() {
    if (okna_.pokazNumeracje) okna_.pokazNumeracje();
}

void frmZestawienieRachunkow::cmdKoniec_Click() { close(); }

void frmZestawienieRachunkow::closeEvent(QCloseEvent* e) {
    // The state is cleared here rather than in cmdKoniec_Click, so that closing by the title bar
    // or from code does it too.
    stan_.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    QWidget::closeEvent(e);
}
