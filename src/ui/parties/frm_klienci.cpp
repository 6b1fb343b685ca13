/*
 * Builds the customer grid window and turns its buttons into calls of the core functions, whose
 * results decide which callback in okna_ opens another window. Loading and reloading both go
 * through pokaz, which swaps the model's records and drops the choice. A click, Enter, a move of
 * the current cell or a search hit leads to MSFlexGrid4_Wybor, which keeps the 1-based row in
 * wybrany_ and hands the customer to the shared stan_. Handlers that act on one customer read that
 * choice through wybranyKlient. TrybOtwarcia in stan_ must be 0 for a moved cell to count as a
 * choice.
 */
#include "ui/parties/frm_klienci.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/zmiana_na_czas.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/parties/model_klientow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaKlienta;
// The difference, 6255 - 4335 = 1920 twips, is the least height of the debts grid, so the space
// the customer grid gives up is the space the panel needs. Change the two values together.
constexpr int kWysokoscListy = 6255, kWysokoscPrzyDlugach = 4335;  // twips
}  // namespace

frmKlienci::frmKlienci(AppState& stan, Uslugi& uslugi, OknaListyKlientow okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)), model_(new ModelKlientow(this)) {
    setWindowTitle(QStringLiteral("Klienci"));
    auto* uklad = new QVBoxLayout(this);

    MSFlexGrid4 = Siatka(this, "MSFlexGrid4", model_, QAbstractItemView::NoSelection);
    MSFlexGrid4->setAccessibleName(QStringLiteral("Klienci"));
    MSFlexGrid4->horizontalHeader()->setHighlightSections(false);
    MSFlexGrid4->installEventFilter(this);
    MSFlexGrid4->setFixedHeight(Piksele(kWysokoscListy));
    uklad->addWidget(MSFlexGrid4);

    // The debts panel: hidden until a scan lists a debt.
    MSFlexGrid20 = Kontrolka<QTableWidget>(this, "MSFlexGrid20");
    MSFlexGrid20->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid20->verticalHeader()->hide();
    MSFlexGrid20->setMinimumHeight(Piksele(kWysokoscListy - kWysokoscPrzyDlugach));
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("Razem zadłużenie przeterminowane"));
    LBRazemDlug = Kontrolka<QLabel>(this, "LBRazemDlug");
    LBRazemDlug->setMinimumWidth(LBRazemDlug->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    LBRazemDlug->setFrameShape(QFrame::Panel);
    LBRazemDlug->setFrameShadow(QFrame::Sunken);
    cmdDrukujZadluzenia = Kontrolka<QPushButton>(this, "cmdDrukujZadłuzenia", QStringLiteral("D&Rukuj Zadłużenia firmy"));
    uklad->addWidget(MSFlexGrid20, 1);
    auto* suma = new QHBoxLayout;
    suma->addWidget(Label2);
    suma->addWidget(LBRazemDlug);
    suma->addStretch(1);
    suma->addWidget(cmdDrukujZadluzenia);
    uklad->addLayout(suma);
    // A layout cannot be hidden as a whole, so each widget of the panel is hidden by itself;
    // hidden widgets take no room in the layout. pokazZadluzenie shows them again.
    for (QWidget* w : std::initializer_list<QWidget*>{MSFlexGrid20, Label2, LBRazemDlug, cmdDrukujZadluzenia}) w->hide();

    cmdSprzedaz = Kontrolka<QPushButton>(this, "cmdSprzedaz", QStringLiteral("&Sprzedaz towarów"));
    cmdSprzedazPozostala = Kontrolka<QPushButton>(this, "cmdSprzedazPozostala", QStringLiteral("Sprzedaż po&Została"));
    cmdDlugiKlienta = Kontrolka<QPushButton>(this, "cmdDlugiKlienta", QStringLiteral("Dłu&Gi klienta"));
    cmdZnajdzK = Kontrolka<QPushButton>(this, "cmdZnajdzK", QStringLiteral("z&Najdź klienta"));
    cmdEdytuj = Kontrolka<QPushButton>(this, "cmdEdytuj", QStringLiteral("&Edytuj klienta"));
    cmdDodajK = Kontrolka<QPushButton>(this, "cmdDodajK", QStringLiteral("&Dopisz klienta"));
    cmdUsun = Kontrolka<QPushButton>(this, "cmdUsun", QStringLiteral("&Usuń klienta"));
    cmdUsunPodwojne = Kontrolka<QPushButton>(this, "cmdUsunPodwojne", QStringLiteral("Usuń &Podwójne wpisy"));
    CmdSortowanie = Kontrolka<QPushButton>(this, "CmdSortowanie", QStringLiteral("Sor&Towanie klientów"));
    cmdWZ = Kontrolka<QPushButton>(this, "cmdWZ", QStringLiteral("&WZ lub ProForma i zadatek"));
    cmdZamowienie = Kontrolka<QPushButton>(this, "cmdZamówienie", QStringLiteral("&Zamówienie klienta i zadatek"));
    cmdNotaksiegowa = Kontrolka<QPushButton>(this, "cmdNotaksiegowa", QStringLiteral("&Nota ksiegowa"));
    cmdOpakowania = Kontrolka<QPushButton>(this, "cmdOpakowania", QStringLiteral("&Opakowania"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QGridLayout;
    const QPushButton* kolejnosc[] = {cmdSprzedaz, cmdSprzedazPozostala, cmdDlugiKlienta, cmdZnajdzK, cmdEdytuj,
                                      cmdDodajK,   cmdUsun,              cmdUsunPodwojne, CmdSortowanie, cmdWZ,
                                      cmdZamowienie, cmdNotaksiegowa,    cmdOpakowania,   cmdKoniec};
    int n = 0;
    // Seven buttons to a row: cmdWZ has n = 9, so it lands in row 9 / 7 = 1, column 9 % 7 = 2. The
    // order of the array alone sets the places.
    for (const QPushButton* b : kolejnosc) {
        przyciski->addWidget(const_cast<QPushButton*>(b), n / 7, n % 7);
        ++n;
    }
    uklad->addLayout(przyciski);
    uklad->addStretch(0);

    // The windows that have not come yet leave their buttons disabled.
    cmdSprzedaz->setEnabled(static_cast<bool>(okna_.otworzFakture));
    cmdSprzedazPozostala->setEnabled(static_cast<bool>(okna_.otworzFakture));
    cmdNotaksiegowa->setEnabled(static_cast<bool>(okna_.otworzNote));
    cmdOpakowania->setEnabled(static_cast<bool>(okna_.otworzOpakowania));
    cmdWZ->setEnabled(static_cast<bool>(okna_.otworzWZ));
    cmdZamowienie->setEnabled(static_cast<bool>(okna_.otworzZamowienie));
    cmdDrukujZadluzenia->setEnabled(static_cast<bool>(okna_.otworzRozliczenie));

    connect(cmdSprzedaz, &QPushButton::clicked, this, &frmKlienci::cmdSprzedaz_Click);
    connect(cmdSprzedazPozostala, &QPushButton::clicked, this, &frmKlienci::cmdSprzedazPozostala_Click);
    connect(cmdDlugiKlienta, &QPushButton::clicked, this, &frmKlienci::cmdDlugiKlienta_Click);
    connect(cmdDrukujZadluzenia, &QPushButton::clicked, this, &frmKlienci::cmdDrukujZadluzenia_Click);
    connect(cmdZnajdzK, &QPushButton::clicked, this, &frmKlienci::cmdZnajdzK_Click);
    connect(cmdEdytuj, &QPushButton::clicked, this, &frmKlienci::cmdEdytuj_Click);
    connect(cmdDodajK, &QPushButton::clicked, this, &frmKlienci::cmdDodajK_Click);
    connect(cmdUsun, &QPushButton::clicked, this, &frmKlienci::cmdUsun_Click);
    connect(cmdUsunPodwojne, &QPushButton::clicked, this, &frmKlienci::cmdUsunPodwojne_Click);
    connect(CmdSortowanie, &QPushButton::clicked, this, &frmKlienci::CmdSortowanie_Click);
    connect(cmdWZ, &QPushButton::clicked, this, &frmKlienci::cmdWZ_Click);
    connect(cmdZamowienie, &QPushButton::clicked, this, &frmKlienci::cmdZamowienie_Click);
    connect(cmdNotaksiegowa, &QPushButton::clicked, this, &frmKlienci::cmdNotaksiegowa_Click);
    connect(cmdOpakowania, &QPushButton::clicked, this, &frmKlienci::cmdOpakowania_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKlienci::cmdKoniec_Click);
    // A click on the cell that is already current gives no currentChanged, so clicks need their
    // own connection. A click on another cell runs the choice twice, first with false from the
    // move, then with true from here.
    connect(MSFlexGrid4, &QTableView::clicked, this, [this] { MSFlexGrid4_Wybor(true); });
    // The selection model belongs to the model set on the grid, so this connection has to come
    // after Siatka and would be lost if the grid were given another model. pokaz therefore changes
    // the records inside model_ and never the model itself.
    connect(MSFlexGrid4->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (stan_.tryby.TrybOtwarcia == 0) MSFlexGrid4_Wybor(false);
    });

    resize(1100, 640);
    // Comes last because loading fills the grid and sets column widths, which needs the controls
    // and the model in place.
    Form_Load();
}

void frmKlienci::Form_Load() {
    // Declared outside the block so that the result outlives the progress window. The closing
    // brace destroys that window before the grid is filled, and until then it must live, as the
    // loader calls back into it.
    WynikOtwarciaKlientow w;
    {
        // The shared progress window while the file loads; the list itself holds any number of customers.
        PostepProcesu postep(7500, QStringLiteral("Postęp pobierania danych klientów  PROSZĘ CZEKAĆ !!!"));
        w = OtworzListeKlientow(stan_, uslugi_.dialogs, postep.funkcja());
    }
    pokaz(std::move(w.wiersze));
    // The card of the first customer opens once this list is shown, so that the card finds it to hide.
    if (w.dopiszKlienta && okna_.otworzKarte)
        QMetaObject::invokeMethod(this, [this] { okna_.otworzKarte({}); }, Qt::QueuedConnection);
}

void frmKlienci::pokaz(RekordyNaZadanie<Klient> wiersze) {
    // TrybOtwarcia 1 while the grid is rebuilt: its current-cell handler then does nothing.
    ZmianaNaCzas przebudowa(stan_.tryby.TrybOtwarcia, 1);
    model_->ustaw(std::move(wiersze));
    // A list loaded anew has no customer chosen.
    MSFlexGrid4->setCurrentIndex({});
    // The number refers to the old records; kept, it would point at whichever customer now stands
    // in that row.
    wybrany_ = 0;
    SzerokosciKolumn(MSFlexGrid4, SzerokoscKolumnyKlienta);
}

// Reads the file again without the progress window. Row numbers may differ afterwards, so callers
// must not carry one over from before the call.
void frmKlienci::przeladuj() { pokaz(WczytajListeKlientow(stan_)); }

// wybrany_ counts from 1 and the model from 0: 3 gives model row 2, and 0 gives a null pointer.
// The pointer leads into the model's records, so take it anew for each call and do not keep it
// across przeladuj.
const Klient* frmKlienci::wybranyKlient() const { return wybrany_ > 0 ? &model_->wiersz(wybrany_ - 1) : nullptr; }

bool frmKlienci::eventFilter(QObject* obiekt, QEvent* e) {
    // Enter chooses the current cell even when it has not moved, a case currentChanged does not
    // report. Returning true keeps the key from the grid's own handling.
    if (obiekt == MSFlexGrid4 && KlawiszEnter(e)) {
        MSFlexGrid4_Wybor(false);
        return true;
    }
    return QWidget::eventFilter(obiekt, e);
}

void frmKlienci::closeEvent(QCloseEvent* e) {
    // Stands here so that every way of closing the window runs it, including the title bar and the
    // close() calls in the handlers.
    ZamknijListeKlientow(stan_);
    QWidget::closeEvent(e);
}

void frmKlienci::MSFlexGrid4_Wybor(bool klikniecie) {
    const QModelIndex i = MSFlexGrid4->currentIndex();
    // With no current cell the earlier choice stays as it is; clearing it is left to pokaz and the
    // search.
    if (!i.isValid()) return;
    // Model row 0 becomes 1. The number is set first because the same value goes on to
    // WybierzKlienta, which keeps this window and the shared state on one row.
    wybrany_ = i.row() + 1;
    WybierzKlienta(stan_, &model_->wiersz(i.row()), wybrany_, klikniecie);
    model_->oznacz(i.row(), i.column(), K::Kod);
}

void frmKlienci::pokazZadluzenie(const WynikZadluzenia& w) {
    // A result with nothing to update leaves the panel as it was, including the figures of an
    // earlier scan.
    if (!w.zaktualizuj()) return;
    // The order matters: clear() also deletes the header items, the column count must stand before
    // the labels are set, and the labels create the header items that the loop below formats.
    // NaglowkiZadluzenia has to give nine labels, since horizontalHeaderItem returns null for a
    // column without one.
    MSFlexGrid20->clear();
    MSFlexGrid20->setColumnCount(9);
    MSFlexGrid20->setRowCount(static_cast<int>(w.wiersze.size()));
    MSFlexGrid20->setHorizontalHeaderLabels(NaglowkiZadluzenia());
    QFont pogrubiona = MSFlexGrid20->font();
    pogrubiona.setBold(true);
    for (int k = 0; k < 9; ++k) {
        auto* n = MSFlexGrid20->horizontalHeaderItem(k);
        n->setFont(pogrubiona);
        n->setForeground(QColor(255, 0, 0));
        n->setTextAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < static_cast<int>(w.wiersze.size()); ++r)
        for (int k = 0; k < 9; ++k)
            MSFlexGrid20->setItem(r, k, new QTableWidgetItem(w.wiersze[static_cast<std::size_t>(r)].komorka(k)));
    SzerokosciKolumn(MSFlexGrid20, SzerokoscKolumnyZadluzenia);
    LBRazemDlug->setText(w.razem);
    // The print button and the panel are shown on separate flags, so either can appear without the
    // other. No later call hides them, so once shown they stay while the window lives.
    if (w.pokazDrukuj) cmdDrukujZadluzenia->show();
    if (w.pokazPanel) {
        MSFlexGrid4->setFixedHeight(Piksele(kWysokoscPrzyDlugach));
        for (QWidget* x : std::initializer_list<QWidget*>{MSFlexGrid20, LBRazemDlug, Label2}) x->show();
    }
}

void frmKlienci::sprzedaz(int trybPliku) {
    // The debts are shown before the invoice opens, and also when the result does not allow the
    // invoice.
    const WynikSprzedazy w = SprzedazKlientowi(stan_, uslugi_.dialogs, wybranyKlient(), trybPliku);
    pokazZadluzenie(w.zadluzenie);
    if (w.otworzFakture && okna_.otworzFakture) okna_.otworzFakture();
}

void frmKlienci::cmdSprzedaz_Click() { sprzedaz(1); }
void frmKlienci::cmdSprzedazPozostala_Click() { sprzedaz(5); }

void frmKlienci::cmdDlugiKlienta_Click() {
    try {
        // A Blad thrown by the scan skips pokazZadluzenie, so a panel already on screen keeps its
        // contents. Exceptions of other types pass on to the caller.
        pokazZadluzenie(SprawdzZadluzenieKlienta(stan_, uslugi_.dialogs, wybranyKlient()));
    } catch (const Blad&) {
        // The debts file could not be opened: nothing to show.
    }
}

void frmKlienci::cmdDrukujZadluzenia_Click() {
    if (okna_.otworzRozliczenie) okna_.otworzRozliczenie();
}

void frmKlienci::cmdNotaksiegowa_Click() {
    // The hand-over stands first in the condition, so it runs even without a callback, and the
    // note opens only after it has reported success.
    if (PrzekazDoNotyKlienta(stan_, uslugi_.dialogs, wybranyKlient()) && okna_.otworzNote) okna_.otworzNote();
}

void frmKlienci::cmdOpakowania_Click() {
    if (PrzekazDoOpakowanKlienta(stan_, uslugi_.dialogs, wybranyKlient()) && okna_.otworzOpakowania)
        okna_.otworzOpakowania();
}

void frmKlienci::cmdDodajK_Click() {
    DopiszKlientaZListy(stan_, model_->rowCount());
    // The card opens while this list is still open; close() follows as the last step and runs
    // closeEvent.
    if (okna_.otworzKarte) okna_.otworzKarte({});
    close();
}

void frmKlienci::cmdKoniec_Click() {
    // close() leads to closeEvent, which makes this call again, so ZamknijListeKlientow has to
    // bear being run twice in a row.
    ZamknijListeKlientow(stan_);
    close();
}

void frmKlienci::CmdSortowanie_Click() {
    // Only a true result reloads the grid; otherwise the rows and the chosen customer stay
    // untouched.
    if (SortujKlientow(stan_, uslugi_.dialogs)) przeladuj();
}

void frmKlienci::cmdUsunPodwojne_Click() {
    if (UsunPodwojneKlientow(stan_, uslugi_.dialogs)) przeladuj();
}

void frmKlienci::cmdUsun_Click() {
    // With no choice this passes 0 and a null pointer. The reload is needed because rows move up:
    // after row 4 is deleted, the former row 5 is row 4.
    if (UsunKlienta(stan_, uslugi_.dialogs, wybrany_, wybranyKlient())) przeladuj();
}

void frmKlienci::cmdEdytuj_Click() {
    // Runs with no customer chosen too, passing 0 and null, and the card then opens with whatever
    // key comes back. Unlike cmdDodajK_Click, the list stays open.
    const KluczKartyKlienta klucz = EdytujKlienta(stan_, wybrany_, wybranyKlient());
    if (okna_.otworzKarte) okna_.otworzKarte(klucz);
}

void frmKlienci::cmdZnajdzK_Click() {
    const WynikSzukaniaKlienta w = SzukajKlienta(stan_, uslugi_.dialogs, model_->wiersze());
    // A search that ran drops the old choice, so one without hits ends with no customer chosen. If
    // it did not run, choice and marks stay. Clearing the current cell also makes a hit on that
    // same cell count as a change. The guard ends with this block, before the hits are walked.
    if (w.szukano) {
        model_->zdejmijPogrubienie();
        ZmianaNaCzas bezWyboru(stan_.tryby.TrybOtwarcia, 1);
        MSFlexGrid4->setCurrentIndex({});
        wybrany_ = 0;
    }
    bool pierwsze = true;
    // Hits are 1-based rows. For hits 3 and 8 the model rows are 2 and 7; row 3 is scrolled to the
    // top, but each hit replaces the choice, so wybrany_ ends as 8.
    for (int r : w.trafienia) {
        // Each hit becomes the current row, which runs the choice on it.
        const QModelIndex i = model_->index(r - 1, K::NrKol);
        MSFlexGrid4->setCurrentIndex(i);
        MSFlexGrid4_Wybor(false);
        if (pierwsze) {
            model_->oznacz(r - 1, K::NrKol, K::Ostatnia);
            MSFlexGrid4->scrollTo(i, QAbstractItemView::PositionAtTop);
            pierwsze = false;
        }
    }
    if (w.dopisz) {
        if (okna_.otworzKarte) okna_.otworzKarte({});
        close();
    }
}

void frmKlienci::cmdWZ_Click() {
    // Gives no result to test, so the window opens even when the customer passed is null.
    PrzekazDoWZ(stan_, wybranyKlient());
    if (okna_.otworzWZ) okna_.otworzWZ();
}

void frmKlienci::cmdZamowienie_Click() {
    const WynikZamowieniaKlienta w = ZamowienieKlienta(stan_, uslugi_.dialogs, wybranyKlient());
    // The two flags are tested separately; if both are set, the new order opens before the
    // register.
    if (w.nowe && okna_.otworzZamowienie) okna_.otworzZamowienie();
    if (w.rejestr && okna_.otworzRejestrZamowien) okna_.otworzRejestrZamowien(w.etykietaRejestru);
}
