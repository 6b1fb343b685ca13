/*
 * Shows the receipt queue in a grid and passes each command on it to the core functions. okno_ is
 * the shared state: the core functions work on it, the grid model is built over it, and pokaz
 * brings the grid, the totals and two of the buttons into line with it. Commands that change the
 * queue load it again through wczytaj, while a click in the grid only redraws. The card payment
 * choice lives in a radio button, so it is copied into okno_ before the calls that sell or select.
 */
#include "ui/fiscal/frm_paragon.h"

#include "core/common/app_state.h"
#include "core/fiscal/paragon_kolejki.h"
#include "core/fiscal/potwierdzenia.h"
#include "core/ports/uslugi.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QBrush>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace K = KolumnaParagonu;

namespace {

const QColor kCzerwony(255, 0, 0), kZielony(0, 255, 0), kCyjan(0, 255, 255), kZolty(255, 255, 0);

}  // namespace

// ---- the grid

int ModelParagonu::rowCount(const QModelIndex& rodzic) const {
    // The titles take row 0, so three lines give four rows. A valid parent gets 0 because the
    // table is flat and its cells have no children.
    return rodzic.isValid() ? 0 : static_cast<int>(okno_.wiersze.size()) + 1;
}

int ModelParagonu::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

// Expects a valid index within rowCount and columnCount, as the row and column go straight into
// the arrays. An empty QVariant leaves that role to the view's default.
QVariant ModelParagonu::data(const QModelIndex& indeks, int rola) const {
    const int r = indeks.row(), c = indeks.column();
    if (r == 0) {
        // The titles stay blank until Form_Load has accepted the window and set tytuly.
        if (!tytuly) return {};
        // Titles up to WartBruttoSp are bold, centred and red on green; those after it show plain
        // text.
        const bool format = c <= K::WartBruttoSp;
        switch (rola) {
        case Qt::DisplayRole: return TytulyKolumnParagonu()[static_cast<std::size_t>(c)];
        case Qt::FontRole: return format ? QVariant(Pogrubiona()) : QVariant();
        case Qt::TextAlignmentRole: return format ? QVariant(Qt::AlignCenter) : QVariant();
        case Qt::ForegroundRole: return format ? QVariant(QBrush(kCzerwony)) : QVariant();
        case Qt::BackgroundRole: return format ? QVariant(QBrush(kZielony)) : QVariant();
        default: return {};
        }
    }
    // Undoes the shift made by the title row: grid row 1 is element 0, row 3 is element 2.
    const WierszParagonu& w = okno_.wiersze[static_cast<std::size_t>(r - 1)];
    if (rola == Qt::DisplayRole) return w.k[static_cast<std::size_t>(c)];
    // The selection: the red number cell.
    if (c == K::NrKol) {
        // Returns for every role, so neither column colours nor line marks reach the number cell.
        if (rola == Qt::BackgroundRole && w.wybrany) return QBrush(kCzerwony);
        return {};
    }
    // The column colours lie over the line marks.
    if (kolory) {
        // Each listed column returns at once, even for roles it does not set, so a marked line
        // cannot recolour it. In WartBruttoSp, for example, only the background changes and the
        // text keeps its default colour. Other columns break out to the line mark below.
        switch (c) {
        case K::Marza:
            if (rola == Qt::ForegroundRole) return QBrush(kCzerwony);
            if (rola == Qt::BackgroundRole) return QBrush(kCyjan);
            return {};
        case K::Vat:
            if (rola == Qt::ForegroundRole) return QBrush(kCzerwony);
            if (rola == Qt::BackgroundRole) return QBrush(kZolty);
            return {};
        case K::Ilosc:
            if (rola == Qt::ForegroundRole) return QBrush(kCzerwony);
            if (rola == Qt::BackgroundRole) return QBrush(kZielony);
            if (rola == Qt::FontRole) return Pogrubiona();
            return {};
        case K::WartBruttoSp:
            if (rola == Qt::BackgroundRole) return QBrush(kCzerwony);
            return {};
        default: break;
        }
    }
    // The range is inclusive and relies on the column constants being numbered in screen order
    // from Nazwa to BruttoZakupu.
    if (w.oznaczony && c >= K::Nazwa && c <= K::BruttoZakupu) {
        if (rola == Qt::ForegroundRole) return QBrush(kCzerwony);
        if (rola == Qt::BackgroundRole) return QBrush(kZielony);
    }
    return {};
}

void ModelParagonu::odswiez() {
    // The row count may have changed along with the contents, so the whole model is reset instead
    // of announcing single cells.
    beginResetModel();
    endResetModel();
}

// ---- the window

frmParagon::frmParagon(AppState& stan, Uslugi& uslugi, OknaParagonu okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)), model_(new ModelParagonu(okno_, this)) {
    // The model was given okno_ when it was created, so changes there need no copying, only a call
    // to pokaz.
    setWindowTitle(QStringLiteral("Paragon"));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid2 = Siatka(this, "MSFlexGrid2", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Pozycje paragonu"));
    // The titles are drawn by the model in row 0, so the view's own header would be a second,
    // empty title line.
    MSFlexGrid2->horizontalHeader()->hide();
    // Lets eventFilter see Enter before the table handles it.
    MSFlexGrid2->installEventFilter(this);
    uklad->addWidget(MSFlexGrid2, 1);

    auto* sumy = new QHBoxLayout;
    LbIloscPozycjiDoKasy = Kontrolka<QLabel>(this, "LbIloscPozycjiDoKasy", QStringLiteral("0"));
    lbRazemBrutto = Kontrolka<QLabel>(this, "lbRazemBrutto");
    sumy->addWidget(Napis(this, QStringLiteral("Wybrane pozycje:")));
    sumy->addWidget(LbIloscPozycjiDoKasy);
    sumy->addStretch(1);
    sumy->addWidget(Napis(this, QStringLiteral("Razem brutto:")));
    sumy->addWidget(lbRazemBrutto);
    uklad->addLayout(sumy);

    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Płatność kartą"));
    auto* karta = new QHBoxLayout(Frame1);
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Tak"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Nie"));
    // No card is the default. Both buttons have Frame1 as parent, so checking one unchecks the
    // other.
    Option2->setChecked(true);
    karta->addWidget(Option1);
    karta->addWidget(Option2);

    cmdOdswierz = Kontrolka<QPushButton>(this, "cmdOdswierz", QStringLiteral("&Odśwież"));
    cmdUsunPozycje = Kontrolka<QPushButton>(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    cmdDosprzedazy = Kontrolka<QPushButton>(this, "cmdDosprzedazy", QStringLiteral("&Powrót do sprzedaży"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("Koniec"));
    cmdDrukujFiskalny = Kontrolka<QPushButton>(this, "cmdDrukujFiskalny", QStringLiteral("&Do kasy (paragon)+utarg"));
    cmdParagonPozycja = Kontrolka<QPushButton>(this, "cmdParagonPozycja", QStringLiteral("Do &Kasy paragon  (wybrane pozycje)"));
    cmdDoUtarguB = Kontrolka<QPushButton>(this, "cmdDoUtarguB", QStringLiteral("Do u&Targu wybrane pozycje"));
    cmdWrocPozycjeDoMagazynu = Kontrolka<QPushButton>(this, "cmdWrocPozycjeDoMagazynu", QStringLiteral("&Wróć poz do magazynu"));
    cmdDrukujPotwierdzenie =
        Kontrolka<QPushButton>(this, "cmdDrukujPotwierdzenie", QStringLiteral("d&Rukuj potwierdzenie wybranych pozycji"));
    cmdDrukWszystko = Kontrolka<QPushButton>(this, "cmdDrukWszystko", QStringLiteral("Druk-W&Szystko"));

    auto* przyciski = new QGridLayout;
    przyciski->addWidget(cmdDrukujFiskalny, 0, 0);
    przyciski->addWidget(cmdParagonPozycja, 0, 1);
    przyciski->addWidget(Frame1, 0, 2, 2, 1);
    przyciski->addWidget(cmdDoUtarguB, 0, 3);
    przyciski->addWidget(cmdWrocPozycjeDoMagazynu, 0, 4);
    przyciski->addWidget(cmdDrukujPotwierdzenie, 1, 0);
    przyciski->addWidget(cmdDrukWszystko, 1, 1);
    przyciski->addWidget(cmdOdswierz, 1, 3);
    przyciski->addWidget(cmdUsunPozycje, 1, 4);
    przyciski->addWidget(cmdDosprzedazy, 2, 0);
    przyciski->addWidget(cmdKoniec, 2, 4);
    uklad->addLayout(przyciski);

    connect(MSFlexGrid2, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid2_Click(i.row(), i.column()); });
    connect(cmdOdswierz, &QPushButton::clicked, this, &frmParagon::cmdOdswierz_Click);
    connect(cmdUsunPozycje, &QPushButton::clicked, this, &frmParagon::cmdUsunPozycje_Click);
    connect(cmdDosprzedazy, &QPushButton::clicked, this, &frmParagon::cmdDosprzedazy_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmParagon::cmdKoniec_Click);
    connect(cmdDrukujFiskalny, &QPushButton::clicked, this, &frmParagon::cmdDrukujFiskalny_Click);
    connect(cmdParagonPozycja, &QPushButton::clicked, this, &frmParagon::cmdParagonPozycja_Click);
    connect(cmdDoUtarguB, &QPushButton::clicked, this, &frmParagon::cmdDoUtarguB_Click);
    connect(cmdWrocPozycjeDoMagazynu, &QPushButton::clicked, this, &frmParagon::cmdWrocPozycjeDoMagazynu_Click);
    connect(cmdDrukujPotwierdzenie, &QPushButton::clicked, this, &frmParagon::cmdDrukujPotwierdzenie_Click);
    connect(cmdDrukWszystko, &QPushButton::clicked, this, &frmParagon::cmdDrukWszystko_Click);

    // Comes last because it writes to the controls created above.
    Form_Load();
}

void frmParagon::Form_Load() {
    // Drawn before the check, so the totals and buttons agree with okno_ even if the window is
    // refused.
    pokaz();
    // Must run before this window announces itself as the open document, since it judges the state
    // left by others. On refusal the window stays without titles and the queue is not loaded.
    if (const auto odmowa = OdmowaOknaParagonu(stan_.tryby.OtwartyDokument)) {
        uslugi_.dialogs.Komunikat(odmowa->tekst, Przyciski::OK, Ikona::Krytyczna, odmowa->tytul);
        return;
    }
    UstawOtwartyDokument(StanDokumentu::sdParagon);
    // Has to be set before the widths are measured, because data() returns nothing for row 0 while
    // it is false.
    model_->tytuly = true;
    // The system's widths, widened where a bold title of row 0 needs more room; a column of no width stays hidden.
    QFont pogrubiona = MSFlexGrid2->font();
    pogrubiona.setBold(true);
    const QFontMetrics miara(pogrubiona);
    // A set width of 80 pixels with a title measuring 90 gives 90 + 12 = 102; a set width of 120
    // stays 120.
    for (int k = 0; k < K::Liczba; ++k)
        if (SzerokoscKolumnyParagonu(k) > 0)
            MSFlexGrid2->setColumnWidth(k, std::max(Piksele(SzerokoscKolumnyParagonu(k)),
                                                    miara.horizontalAdvance(model_->index(0, k).data().toString()) + 12));
    wczytaj(true);
}

// The column colours need both the caller's wish and a queue that was really loaded. The flag is
// set before pokaz so that the redraw already uses it.
void frmParagon::wczytaj(bool kolory) {
    const StanWczytania s = WczytajKolejkeParagonu(okno_, stan_, uslugi_.dialogs);
    model_->kolory = kolory && s == StanWczytania::Wczytano;
    pokaz();
    // The grid is built anew from the queue: the title row is current again until a line is clicked.
    MSFlexGrid2->setCurrentIndex({});
}

// The one place where okno_ reaches the screen; call it after each change there. The two buttons
// for selected lines follow przyciskiWybranych().
void frmParagon::pokaz() {
    model_->odswiez();
    LbIloscPozycjiDoKasy->setText(QString::number(okno_.LbIloscPozycjiDoKasy));
    lbRazemBrutto->setText(okno_.lbRazemBrutto);
    cmdParagonPozycja->setEnabled(okno_.przyciskiWybranych());
    cmdDoUtarguB->setEnabled(okno_.przyciskiWybranych());
}

// Returns a grid row, so lines count from 1, and 0 means that no line is current.
int frmParagon::biezacyWiersz() const {
    const QModelIndex i = MSFlexGrid2->currentIndex();
    return i.isValid() ? i.row() : 0;
}

// Enter is consumed even when no cell is current, so the table never acts on it itself. Other
// events go on to the base class.
bool frmParagon::eventFilter(QObject* obiekt, QEvent* e) {
    // Enter in the grid acts as a click on the current cell.
    if (obiekt == MSFlexGrid2 && KlawiszEnter(e)) {
        const QModelIndex i = MSFlexGrid2->currentIndex();
        if (i.isValid()) MSFlexGrid2_Click(i.row(), i.column());
        return true;
    }
    return EdytorMagazynowy::eventFilter(obiekt, e);
}

void frmParagon::MSFlexGrid2_Click(int wiersz, int kolumna) {
    // Copied first, because the core function sees only okno_ and not the radio button.
    okno_.Option1 = Option1->isChecked();
    KliknijKomorkeParagonu(okno_, wiersz, kolumna, uslugi_.dialogs);
    pokaz();
}

void frmParagon::cmdOdswierz_Click() {
    // Announced again because cmdParagonPozycja_Click leaves the state at sdBrak while this window
    // stays open.
    UstawOtwartyDokument(StanDokumentu::sdParagon);
    wczytaj(true);
}

void frmParagon::cmdUsunPozycje_Click() {
    // The queue is read again only if something was removed, and then without the column colours.
    if (UsunPozycjeKolejki(stan_, uslugi_.dialogs, okno_, biezacyWiersz())) wczytaj(false);
}

void frmParagon::cmdDosprzedazy_Click() {
    // Closing may destroy this window and okna_ with it, so the callback is copied first and no
    // member is used after close(). An empty callback is skipped.
    const std::function<void()> otworz = okna_.otworzTowary;
    close();
    if (otworz) otworz();
}

void frmParagon::cmdKoniec_Click() { close(); }

void frmParagon::cmdDrukujFiskalny_Click() {
    okno_.Option1 = Option1->isChecked();
    const WynikParagonuKolejki w = DrukujParagonKolejki(stan_, uslugi_, okno_, ZakresParagonu::CalaKolejka);
    // Closes after a completed sale and after an error alike. If neither is reported, the window
    // stays open with the queue unchanged on screen.
    if (w.wykonano || w.blad) close();
}

void frmParagon::cmdParagonPozycja_Click() {
    okno_.Option1 = Option1->isChecked();
    // Sells only the selected lines, so the window stays open and reloads what is left in the
    // queue.
    const WynikParagonuKolejki w = DrukujParagonKolejki(stan_, uslugi_, okno_, ZakresParagonu::Wybrane);
    if (w.wykonano) wczytaj(true);
    // Runs whether or not the sale went through.
    UstawOtwartyDokument(StanDokumentu::sdBrak);
}

void frmParagon::cmdDoUtarguB_Click() {
    okno_.Option1 = Option1->isChecked();
    // The current row goes along with the selection held in okno_. A false result leaves the grid
    // as it was.
    if (PrzeniesWybraneDoUtargu(stan_, uslugi_.dialogs, okno_, biezacyWiersz())) wczytaj(true);
}

void frmParagon::cmdWrocPozycjeDoMagazynu_Click() {
    // Like removal, a return to stock reloads without the column colours.
    if (WrocPozycjeDoMagazynu(stan_, uslugi_.dialogs, okno_, biezacyWiersz())) wczytaj(false);
}

// Neither this nor the print of all lines reloads or redraws the grid.
void frmParagon::cmdDrukujPotwierdzenie_Click() { DrukujPotwierdzenieWybranych(stan_, uslugi_, okno_); }

void frmParagon::cmdDrukWszystko_Click() { DrukujPotwierdzenieWszystkich(stan_, uslugi_, okno_); }
