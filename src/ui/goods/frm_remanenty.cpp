/*
 * A stocktaking window kept as one state object, okno_, with the controls as its picture. Most
 * button handlers make the same round: zPol copies the boxes into okno_, a core function works on
 * okno_, and pokaz writes the result back into labels, boxes and grid. The grid's model reads
 * okno_ directly and keeps no rows of its own, so it has to be told after a change. Longer works
 * report through the callback of postep, which drives the labels and the bar while the handler is
 * still running. WierszSiatki holds the clicked row counted from 1, with 0 for none.
 */
#include "ui/goods/frm_remanenty.h"

#include "core/common/app_state.h"
#include "core/transfers/przeplywy_towaru.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// MSFlexGrid12: the header row and the rows of the window state.
class ModelRemanentow : public QAbstractTableModel {
public:
    // The model keeps a reference to the window's state, not a copy, so changed rows are there at
    // once but the view learns of them only through odswiez.
    ModelRemanentow(const OknoRemanentow& okno, QObject* rodzic) : QAbstractTableModel(rodzic), okno_(okno) {}
    // The reset is empty because the rows have already been replaced in okno_ by the time it runs.
    // It makes the view ask again for counts, headings and cells, and it drops the view's current
    // cell and selection.
    void odswiez() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(okno_.wiersze.size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(okno_.naglowki.size()); }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (rola != Qt::DisplayRole || !i.isValid()) return {};
        // value() instead of an index lets a row hold fewer cells than there are headings; the
        // missing ones show as empty.
        return okno_.wiersze[static_cast<std::size_t>(i.row())].value(i.column());
    }
    QVariant headerData(int k, Qt::Orientation o, int rola) const override {
        // The vertical header gets no text from here, and a column outside the headings gets
        // nothing instead of reading past the list.
        if (o != Qt::Horizontal || k < 0 || k >= okno_.naglowki.size()) return {};
        // The headings of the first five columns bold, red and to the left.
        switch (rola) {
        case Qt::DisplayRole: return okno_.naglowki[k];
        case Qt::FontRole:
            if (k <= 4) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        // Columns 0 to 4 get the red; from column 5 on the empty QVariant leaves the view's own
        // colour.
        case Qt::ForegroundRole: return k <= 4 ? QVariant(QColor(255, 0, 0)) : QVariant();
        case Qt::TextAlignmentRole: return k <= 4 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant();
        default: return {};
        }
    }

private:
    const OknoRemanentow& okno_;
};

namespace {
// One width per column. The last entry also serves the columns past the end of the table, see
// pokaz.
const int kSzerokosci[] = {500, 3500, 1000, 1000, 1000, 1500, 2500, 1500};

// The wait cursor while a long work of the window runs, until its first message (the end or a failure), which
// is shown with the usual cursor, or until the work returns.
class KursorPracy : public Dialogs {
public:
    // Qt keeps override cursors on a stack, so this one has to be matched by exactly one restore,
    // which zdejmij sees to.
    explicit KursorPracy(Dialogs& dialogi) : dialogi_(dialogi) { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Covers a work that ended without a message; after a message the cursor is already gone and
    // this does nothing.
    ~KursorPracy() override { zdejmij(); }
    // A copy would carry its own flag and restore the cursor a second time.
    KursorPracy(const KursorPracy&) = delete;
    KursorPracy& operator=(const KursorPracy&) = delete;

    // As in the other dialog methods here, the cursor goes before the call is passed on, since the
    // dialog blocks until the user answers. It is not set again afterwards, so the rest of the
    // work runs under the usual cursor.
    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) override {
        zdejmij();
        return dialogi_.Komunikat(tekst, przyciski, ikona, tytul);
    }
    std::optional<QString> Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                   bool maskowane) override {
        zdejmij();
        return dialogi_.Zapytaj(pytanie, tytul, domyslny, maskowane);
    }
    QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) override {
        zdejmij();
        return dialogi_.WybierzPlik(tytul, folder, filtr, doZapisu);
    }
    QString WybierzFolder(const QString& tytul, const QString& folder) override {
        zdejmij();
        return dialogi_.WybierzFolder(tytul, folder);
    }
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki& poczatkowa) override {
        zdejmij();
        return dialogi_.WybierzCzcionke(poczatkowa);
    }

private:
    void zdejmij() {
        // A second restore would take away an override cursor set by somebody else, so the flag
        // lets only the first call through.
        if (!wlaczony_) return;
        QApplication::restoreOverrideCursor();
        wlaczony_ = false;
    }
    Dialogs& dialogi_;
    bool wlaczony_ = true;
};
}  // namespace

frmRemanenty::frmRemanenty(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmRemanenty"));
    setWindowTitle(QStringLiteral("Remanenty"));
    auto* uklad = new QVBoxLayout(this);

    Label5 = Kontrolka<QLabel>(this, "Label5");
    QFont tytul = Label5->font();
    tytul.setBold(true);
    tytul.setPointSizeF(tytul.pointSizeF() * 1.2);
    Label5->setFont(tytul);
    uklad->addWidget(Label5);

    auto* srodek = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Data początkowa"));
    txtDataOd = Kontrolka<QLineEdit>(this, "txtDataOd");
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("Data końcowa(dd-mm-RRR)"));
    txtDataKoncowa = Kontrolka<QLineEdit>(this, "txtDataKoncowa");
    // Ten characters are just enough for a date such as 01-12-2024.
    for (QLineEdit* p : {txtDataOd, txtDataKoncowa}) p->setMaxLength(10);
    Podpisz(Label1, txtDataOd);
    Podpisz(Label2, txtDataKoncowa);
    txtDataOd->setAccessibleName(Label1->text());
    txtDataKoncowa->setAccessibleName(Label2->text());
    flstRemanenty = Kontrolka<QListWidget>(this, "flstRemanenty");
    flstRemanenty->setAccessibleName(QStringLiteral("Remanenty roku"));
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Druk opcja"));
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Z fakturą"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("Bez faktury"));
    // Both buttons share the parent Frame1, so checking one clears the other, and zPol needs to
    // read only Option2.
    Option1->setChecked(true);
    auto* ramka = new QVBoxLayout(Frame1);
    ramka->addWidget(Option1);
    ramka->addWidget(Option2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, txtDataOd, Label2, txtDataKoncowa}) lewa->addWidget(w);
    lewa->addWidget(flstRemanenty, 1);
    lewa->addWidget(Frame1);
    // The left column as wide as its date boxes need, the rest to the grid.
    const int lewaSzerokosc = std::max(Label2->sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("Re00-00-0000.REM")) + 30);
    for (QWidget* w : std::initializer_list<QWidget*>{txtDataOd, txtDataKoncowa, flstRemanenty, Frame1}) w->setFixedWidth(lewaSzerokosc);
    srodek->addLayout(lewa);

    // okno_ has no rows from the program yet; the grid fills when Form_Load ends in pokaz.
    model_ = new ModelRemanentow(okno_, this);
    MSFlexGrid12 = Siatka(this, "MSFlexGrid12", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid12->setAccessibleName(QStringLiteral("Remanent"));
    srodek->addWidget(MSFlexGrid12, 1);

    auto* prawa = new QVBoxLayout;
    CmdWykonajRemanent = Kontrolka<QPushButton>(this, "CmdWykonajRemanent", QStringLiteral("&Wykonaj remanent aktualny"));
    cmdRemanent = Kontrolka<QPushButton>(this, "cmdRemanent", QStringLiteral("&Remanent wybrany"));
    cmdUsun = Kontrolka<QPushButton>(this, "cmdUsun", QStringLiteral("&Usuń zaznaczona pozycję"));
    txtSzukanyTowar = Kontrolka<QLineEdit>(this, "txtSzukanyTowar");
    cmdWyszukanieTowaruS = Kontrolka<QPushButton>(this, "cmdWyszukanieTowaruS", QStringLiteral("Wyszukanie&S"));
    cmdWyszukanieZ = Kontrolka<QPushButton>(this, "cmdWyszukanieZ", QStringLiteral("Wyszukanie&Z"));
    cmdWyliczPrzeplywy = Kontrolka<QPushButton>(this, "cmdWyliczPrzeplywy", QStringLiteral("&Przepływy towaru"));
    cmdWyliczPrzeplywy->setToolTip(
        QStringLiteral("Porównanie remanetu początkowego + zakupy - sprzedaże z remanentem  końcowym"));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj zawartośc siatki"));
    cmdWyjscie = Kontrolka<QPushButton>(this, "cmdWyjscie", QStringLiteral("&Wyjscie"));
    txtSzukanyTowar->setAccessibleName(QStringLiteral("Szukany towar"));
    for (QWidget* w : std::initializer_list<QWidget*>{CmdWykonajRemanent, cmdRemanent, cmdUsun, cmdWyliczPrzeplywy, cmdDrukuj})
        prawa->addWidget(w);
    auto* szukanie = new QHBoxLayout;
    szukanie->addWidget(txtSzukanyTowar, 1);
    szukanie->addWidget(cmdWyszukanieTowaruS);
    szukanie->addWidget(cmdWyszukanieZ);
    // The stretch keeps the exit button at the bottom of the column, apart from the working
    // buttons.
    prawa->addStretch(1);
    prawa->addWidget(cmdWyjscie);
    srodek->addLayout(prawa);
    uklad->addLayout(szukanie);
    uklad->addLayout(srodek, 1);

    auto* dol = new QGridLayout;
    Label6 = Kontrolka<QLabel>(this, "Label6");
    Label3 = Kontrolka<QLabel>(this, "Label3");
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: #c00000;"));
    Label4 = Kontrolka<QLabel>(this, "Label4", QStringLiteral("Wartość "));
    lbwartosc = Kontrolka<QLabel>(this, "lbwartosc");
    lbwartosc->setMinimumWidth(Piksele(1500));
    lbwartosc->setFrameShape(QFrame::Panel);
    lbwartosc->setFrameShadow(QFrame::Sunken);
    ProgressBar1 = Kontrolka<QProgressBar>(this, "ProgressBar1");
    // A starting range only: each progress report sets the maximum of the work that is running.
    ProgressBar1->setRange(0, 10000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    dol->addWidget(Label6, 0, 0);
    dol->addWidget(Label4, 0, 2);
    dol->addWidget(lbwartosc, 0, 3);
    dol->addWidget(Label3, 1, 0, 1, 4);
    dol->addWidget(ProgressBar1, 2, 0, 1, 4);
    dol->setColumnStretch(1, 1);
    uklad->addLayout(dol);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");
    // Both calendars are tied to their boxes before the key hooks below are added. Qt asks the
    // filter installed last first, so turning the order round would let the calendar take Enter
    // away from the hooks.
    new KalendarzPola(txtDataOd, MonthView1, txtDataKoncowa);
    new KalendarzPola(txtDataKoncowa, MonthView2, nullptr);
    // Seen before the calendar's own filter, which swallows Enter.
    NaKlawisz(txtDataOd, [this](QKeyEvent* k) {
        if (KlawiszEnter(k)) txtDataOd_Enter();
        // False hands the key on, so the calendar's filter still gets Enter after the stocktaking
        // has been shown.
        return false;
    });
    NaKlawisz(txtDataKoncowa, [this](QKeyEvent* k) {
        if (KlawiszEnter(k)) txtDataKoncowa_Enter();
        return false;
    });

    PolaczPrzyciski<frmRemanenty>(this, {{CmdWykonajRemanent, &frmRemanenty::CmdWykonajRemanent_Click},
                                         {cmdRemanent, &frmRemanenty::cmdRemanent_Click},
                                         {cmdUsun, &frmRemanenty::cmdUsun_Click},
                                         {cmdWyszukanieTowaruS, &frmRemanenty::cmdWyszukanieTowaruS_Click},
                                         {cmdWyszukanieZ, &frmRemanenty::cmdWyszukanieZ_Click},
                                         {cmdWyliczPrzeplywy, &frmRemanenty::cmdWyliczPrzeplywy_Click},
                                         {cmdDrukuj, &frmRemanenty::cmdDrukuj_Click},
                                         {cmdWyjscie, &frmRemanenty::cmdWyjscie_Click}});
    connect(flstRemanenty, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { flstRemanenty_Click(i->text()); });
    // The view counts rows from 0, the handler from 1: a click on the top row arrives as row 1.
    connect(MSFlexGrid12, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid12_Click(i.row() + 1, i.column()); });
    resize(1240, 800);
    // Comes last because it writes into controls built above.
    Form_Load();
}

// Fills the state from the program's data, sets both calendars to the working date and then shows
// state and file list.
void frmRemanenty::Form_Load() {
    ZaladujOknoRemanentow(stan_, okno_, uslugi_.dialogs);
    const std::optional<QDate> dzien = DzienZPola(stan_.data.DataListy);
    // When the working date can't be read as a day, the calendars stay on today, their default.
    if (dzien) {
        MonthView1->setSelectedDate(*dzien);
        MonthView2->setSelectedDate(*dzien);
    }
    pokaz();
    odswiezListe();
}


// Has to run before a core function that reads dates, search text or print option from okno_.
// Without it the work would use the previous values, and pokaz would then put those back over what
// the user typed. The texts are taken as typed, with no check here.
void frmRemanenty::zPol() {
    okno_.txtDataOd = txtDataOd->text();
    okno_.txtDataKoncowa = txtDataKoncowa->text();
    okno_.txtSzukanyTowar = txtSzukanyTowar->text();
    okno_.Option2 = Option2->isChecked();
}

// Writes the state into the controls, overwriting both date boxes. The search box is left out, so
// its text survives a search.
void frmRemanenty::pokaz() {
    txtDataOd->setText(okno_.txtDataOd);
    txtDataKoncowa->setText(okno_.txtDataKoncowa);
    model_->odswiez();
    SzerokosciKolumn(MSFlexGrid12, [](int k) {
        // A column past the table takes the last width: column 9 gives min(9, 7) = 7, which is
        // 1500.
        return kSzerokosci[std::min<std::size_t>(static_cast<std::size_t>(k), std::size(kSzerokosci) - 1)];
    });
    lbwartosc->setText(okno_.lbwartosc);
    Label5->setText(okno_.Label5);
    Label6->setText(okno_.Label6);
    Label3->setText(okno_.Label3);
    Label3->setVisible(okno_.Label3Widoczny);
    cmdDrukuj->setText(okno_.cmdDrukuj);
    // The model reset above has dropped the selection, so the row clicked before no longer counts.
    // cmdUsun_Click, which wants to keep it, saves the number first.
    WierszSiatki = 0;
}

// Builds the file list anew, which is needed at opening and after a new stocktaking has been made.
void frmRemanenty::odswiezListe() {
    flstRemanenty->clear();
    flstRemanenty->addItems(ListaRemanentowRoku(stan_));
}

// The callback holds this window's pointer and is meant to be used only while the handler that
// asked for it is running.
PostepRemanentow frmRemanenty::postep() {
    return [this](int wartosc, int maksimum) {
        // The labels first: they name the step the bar shows.
        Label6->setText(okno_.Label6);
        Label3->setText(okno_.Label3);
        Label3->setVisible(okno_.Label3Widoczny);
        // A range of 0 to 0 would turn the bar into Qt's endless busy display, hence a maximum of
        // at least 1.
        ProgressBar1->setRange(0, std::max(1, maksimum));
        // QProgressBar ignores a value above its maximum, so a report of 120 out of 100 is cut to
        // 100 and fills the bar instead of leaving it where it stood.
        ProgressBar1->setValue(std::min(wartosc, maksimum));
        // Lets labels and bar repaint during the work. Clicks and keys wait until later, so a
        // second work can't start on the same okno_ in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void frmRemanenty::CmdWykonajRemanent_Click() {
    zPol();
    bool wykonany = false;
    {
        // The inner block ends the cursor's life before the list and grid are refreshed. The work
        // gets this wrapper in place of the plain dialogs, so its first message lifts the wait
        // cursor.
        KursorPracy dialogi(uslugi_.dialogs);
        wykonany = WykonajRemanent(stan_, okno_, dialogi, postep());
    }
    // The list of files needs reading again only when a stocktaking was really made.
    if (wykonany) odswiezListe();
    ProgressBar1->setValue(0);
    pokaz();
}

void frmRemanenty::cmdRemanent_Click() {
    zPol();
    WybierzRemanent(stan_, okno_, uslugi_.dialogs);
    pokaz();
}

void frmRemanenty::cmdUsun_Click() {
    UsunWierszRemanentow(okno_, WierszSiatki, uslugi_.dialogs);
    // pokaz sets WierszSiatki to 0, so the number is kept aside to let repeated clicks work on
    // from the same place.
    const int w = WierszSiatki;
    pokaz();
    // With five rows and the fifth removed, min(5, 4) moves the mark to row 4; when no rows are
    // left it becomes 0, meaning none.
    WierszSiatki = std::min(w, static_cast<int>(okno_.wiersze.size()));
}

void frmRemanenty::cmdWyszukanieTowaruS_Click() {
    zPol();
    SzukajSprzedazy(stan_, okno_, uslugi_.dialogs, postep());
    ProgressBar1->setValue(0);
    pokaz();
}

void frmRemanenty::cmdWyszukanieZ_Click() {
    zPol();
    SzukajZakupow(stan_, okno_, uslugi_.dialogs, postep());
    ProgressBar1->setValue(0);
    pokaz();
}

void frmRemanenty::cmdWyliczPrzeplywy_Click() {
    zPol();
    WyliczPrzeplywy(stan_, okno_, uslugi_.dialogs, postep());
    ProgressBar1->setValue(0);
    pokaz();
}

void frmRemanenty::cmdDrukuj_Click() {
    zPol();
    // The print works from the state, and no pokaz follows, so the grid and the clicked row stay
    // as they were.
    DrukujSiatkeRemanentow(stan_, okno_, uslugi_);
}

void frmRemanenty::cmdWyjscie_Click() { close(); }

void frmRemanenty::flstRemanenty_Click(const QString& plik) {
    zPol();
    // Only the start date box follows the chosen file. The grid keeps its rows until a button or
    // Enter asks for a stocktaking.
    if (WybierzPlikRemanentu(okno_, plik)) txtDataOd->setText(okno_.txtDataOd);
}

void frmRemanenty::MSFlexGrid12_Click(int wiersz, int kolumna) {
    // WierszSiatki is changed only for a row that exists, so the index wiersz - 1 below stays
    // within the rows.
    if (wiersz < 1 || wiersz > static_cast<int>(okno_.wiersze.size())) return;
    WierszSiatki = wiersz;
    // The position also goes into the program-wide grid state, apart from this window's own
    // WierszSiatki.
    stan_.siatka.WierszSiatki = wiersz;
    stan_.siatka.KolumnaSiatki = kolumna;
    // The text of the clicked cell lands in the search box, ready for either search button.
    txtSzukanyTowar->setText(okno_.wiersze[static_cast<std::size_t>(wiersz - 1)].value(kolumna));
}

// Both Enter handlers show one stocktaking through the same function; they differ only in which
// box supplies the date.
void frmRemanenty::txtDataOd_Enter() {
    zPol();
    PokazRemanentZPola(stan_, okno_, okno_.txtDataOd, uslugi_.dialogs);
    pokaz();
}

void frmRemanenty::txtDataKoncowa_Enter() {
    zPol();
    PokazRemanentZPola(stan_, okno_, okno_.txtDataKoncowa, uslugi_.dialogs);
    pokaz();
}
