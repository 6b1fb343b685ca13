/*
 * Shows one day's takings in a grid and lets the user change the day, add or remove entries,
 * print, and mark lines for a cash document or a return. The report itself lives in okno_, which
 * the model reads by reference. Most handlers hand okno_ to a core function and then call pokaz(),
 * which copies the result back into the widgets. The constructor builds and connects the widgets
 * and ends with Form_Load(), which opens the report. Grid row 0 is the title row, so grid row n
 * stands for okno_.wiersze[n - 1].
 */
#include "ui/fiscal/frm_raport_dzienny.h"

#include "core/common/app_state.h"
#include "core/fiscal/korekty_utargu.h"
#include "core/fiscal/potwierdzenia.h"
#include "core/fiscal/zwrot_sprzedanego.h"
#include "core/ports/uslugi.h"
#include "ui/common/ekran.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace K = KolumnaUtargu;

namespace {
// One red serves three signs: the title text, the mark in column NrKol and the background of a
// loss line.
const QColor kCzerwony(255, 0, 0);

}  // namespace

// ---- the grid

int ModelRaportuDziennego::rowCount(const QModelIndex& rodzic) const {
    // One row more than the day has lines: 5 lines give 6 rows, and an empty day still shows its
    // titles. Cells have no children, so a valid parent gives 0.
    return rodzic.isValid() ? 0 : static_cast<int>(okno_.wiersze.size()) + 1;
}

int ModelRaportuDziennego::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

// Roles without an answer here return an empty QVariant, which leaves the view to its defaults.
// The index is not checked against the report, so it has to lie within rowCount() and
// columnCount().
QVariant ModelRaportuDziennego::data(const QModelIndex& indeks, int rola) const {
    const int r = indeks.row(), c = indeks.column();
    if (r == 0) {
        // Columns after WartoscBrutto get a title text but no bold, centring or red.
        const bool format = c <= K::WartoscBrutto;
        switch (rola) {
        case Qt::DisplayRole: return TytulyKolumnUtargu()[static_cast<std::size_t>(c)];
        case Qt::FontRole: return format ? QVariant(Pogrubiona()) : QVariant();
        case Qt::TextAlignmentRole: return format ? QVariant(Qt::AlignCenter) : QVariant();
        case Qt::ForegroundRole: return format ? QVariant(QBrush(kCzerwony)) : QVariant();
        default: return {};
        }
    }
    const WierszRaportuDziennego& w = okno_.wiersze[static_cast<std::size_t>(r - 1)];
    if (rola == Qt::DisplayRole) return w.k[static_cast<std::size_t>(c)];
    if (rola != Qt::BackgroundRole) return {};
    // This column returns here whether marked or not, so the loss colour below cannot reach it and
    // red in it means a marked row only.
    if (c == K::NrKol) return w.zaznaczony ? QVariant(QBrush(kCzerwony)) : QVariant();
    // A loss line is painted from its first columns up to and including NettoZakupu; the columns
    // after that stay plain.
    if (w.strata && c <= K::NettoZakupu) return QBrush(kCzerwony);
    return {};
}

// Resets the whole model, since a core call may change the rows, their number and their marks
// together. A reset also drops the view's current cell, which is why pokaz() and
// MSFlexGrid3_Click() set it again afterwards.
void ModelRaportuDziennego::odswiez() {
    beginResetModel();
    endResetModel();
}

// The rows are returned as copies, so the list stays usable after the report is reloaded. With
// nothing marked it is empty.
std::vector<WierszRaportuDziennego> ModelRaportuDziennego::zaznaczone() const {
    std::vector<WierszRaportuDziennego> wynik;
    for (const WierszRaportuDziennego& w : okno_.wiersze)
        if (w.zaznaczony) wynik.push_back(w);
    return wynik;
}

// ---- the window

frmRaportDzienny::frmRaportDzienny(AppState& stan, Uslugi& uslugi, OknaRaportuDziennego okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)), model_(new ModelRaportuDziennego(okno_, this)) {
    setObjectName(QStringLiteral("frmRaportDzienny"));
    setWindowTitle(QStringLiteral("Raport dzienny sprzedazy"));
    auto* uklad = new QVBoxLayout(this);

    auto* gora = new QHBoxLayout;
    txtDataUtargu = Kontrolka<QLineEdit>(this, "txtDataUtargu");
    // Ten characters are just what dd-MM-yyyy takes, the form in which the calendar handlers write
    // the date and Form_Load() reads it.
    txtDataUtargu->setMaxLength(10);
    txtDataUtargu->setMinimumWidth(txtDataUtargu->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Data utargu (dd-mm-RRRR)"));
    Podpisz(Label1, txtDataUtargu);
    CmdZmienDateU = Kontrolka<QPushButton>(this, "CmdZmienDateU", QStringLiteral("&Zmień date"));
    gora->addWidget(Label1);
    gora->addWidget(txtDataUtargu);
    gora->addWidget(CmdZmienDateU);
    gora->addStretch(1);
    txtHaslo = Kontrolka<QLineEdit>(this, "txtHaslo");
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setAccessibleName(QStringLiteral("Hasło administratora"));
    cmdPokaz = Kontrolka<QPushButton>(this, "cmdPokaz", QStringLiteral("p&Okaż"));
    gora->addWidget(txtHaslo);
    gora->addWidget(cmdPokaz);
    uklad->addLayout(gora);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    // Starts hidden, and PokazUtargDnia() hides it again once its date has been taken.
    MonthView1->hide();
    uklad->addWidget(MonthView1, 0, Qt::AlignLeft);

    MSFlexGrid3 = Siatka(this, "MSFlexGrid3", model_, QAbstractItemView::SingleSelection);
    // The titles are row 0 of the model, which supplies no header texts, so the view's own header
    // would only add a line of column numbers.
    MSFlexGrid3->horizontalHeader()->hide();
    MSFlexGrid3->setAccessibleName(QStringLiteral("Utarg dnia"));
    uklad->addWidget(MSFlexGrid3, 1);

    auto* sumy = new QGridLayout;
    // Makes one sunken, right-aligned label for a sum. The sample text leaves room for a sign and
    // nine digits before the comma, so the layout does not move as the amounts change.
    const auto etykieta = [this](const char* nazwa) {
        QLabel* l = Kontrolka<QLabel>(this, nazwa);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-000 000 000,00")) + 12);
        return l;
    };
    LbUtargDzienny = etykieta("LbUtargDzienny");
    Label4 = Kontrolka<QLabel>(this, "Label4", QStringLiteral("Utarg dzienny brutto"));
    lbRazemKasa = etykieta("lbRazemKasa");
    Label5 = Kontrolka<QLabel>(this, "Label5", QStringLiteral("Stan kasy"));
    LbZyskD = etykieta("LbZyskD");
    Label3 = Kontrolka<QLabel>(this, "Label3", QStringLiteral("Zysk dzienny Br"));
    lbKosztD = etykieta("lbKosztD");
    Label6 = Kontrolka<QLabel>(this, "Label6", QStringLiteral("Koszt Dzienny"));
    LbZyskN = etykieta("LbZyskN");
    Label7 = Kontrolka<QLabel>(this, "Label7", QStringLiteral("Zysk netto"));
    sumy->addWidget(Label4, 0, 0);
    sumy->addWidget(LbUtargDzienny, 1, 0);
    sumy->addWidget(Label5, 0, 1);
    sumy->addWidget(lbRazemKasa, 1, 1);
    sumy->addWidget(Label3, 0, 2);
    sumy->addWidget(LbZyskD, 1, 2);
    sumy->addWidget(Label6, 0, 3);
    sumy->addWidget(lbKosztD, 1, 3);
    sumy->addWidget(Label7, 0, 4);
    sumy->addWidget(LbZyskN, 1, 4);
    // The empty sixth column takes the spare width and keeps the five sums together at the left.
    sumy->setColumnStretch(5, 1);
    uklad->addLayout(sumy);

    auto* wpis = new QHBoxLayout;
    cmbWpisNazwy = Kontrolka<QComboBox>(this, "cmbWpisNazwy");
    cmbWpisNazwy->setEditable(true);
    cmbWpisNazwy->addItems(OpisyWpisuDoUtargu());
    // Filling an empty combo box selects its first item, so the choice is cleared to start without
    // a description.
    cmbWpisNazwy->setCurrentIndex(-1);
    cmbWpisNazwy->setMinimumContentsLength(18);
    lbOpis = Kontrolka<QLabel>(this, "lbOpis", QStringLiteral("Opis wpisu do utargu"));
    Podpisz(lbOpis, cmbWpisNazwy);
    txtKwotaWpisu = Kontrolka<QLineEdit>(this, "txtKwotaWpisu");
    txtKwotaWpisu->setMinimumWidth(txtKwotaWpisu->fontMetrics().horizontalAdvance(QStringLiteral("-000 000,00")) + 12);
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral("Kwota  + lub -"));
    Podpisz(Label2, txtKwotaWpisu);
    CmdWpiszZmiany = Kontrolka<QPushButton>(this, "CmdWpiszZmiany", QStringLiteral("&Wpisz pozycje"));
    CmdUsunPozycje = Kontrolka<QPushButton>(this, "CmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    wpis->addWidget(lbOpis);
    wpis->addWidget(cmbWpisNazwy);
    wpis->addWidget(Label2);
    wpis->addWidget(txtKwotaWpisu);
    wpis->addWidget(CmdWpiszZmiany);
    wpis->addStretch(1);
    wpis->addWidget(CmdUsunPozycje);
    uklad->addLayout(wpis);

    cmdDrukujUtargDzienny = Kontrolka<QPushButton>(this, "cmdDrukujUtargDzienny", QStringLiteral("&Drukuj utarg dzienny"));
    cmdRaportMiesieczny = Kontrolka<QPushButton>(this, "cmdRaportMiesięczny", QStringLiteral("&Raport miesięczny"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    cmdKasaDniaPoprzedniego =
        Kontrolka<QPushButton>(this, "cmdKasaDniaPoprzedniego", QStringLiteral("&Kasa dnia poprzedniego"));
    cmdKPKW = Kontrolka<QPushButton>(this, "cmdKPKW", QStringLiteral("Do KP+/KW-"));
    cmdDrukujPotwierdzenie = Kontrolka<QPushButton>(this, "cmdDrukujPotwierdzenie", QStringLiteral("&Potwierdzenie zakupu"));
    cmdWpiszSPdoZbioru = Kontrolka<QPushButton>(this, "cmdWpiszSPdoZbioru",
                                                QStringLiteral("Wróć zaznaczony towar do zbioru=ZWROT z paragonem"));
    auto* przyciski = new QGridLayout;
    przyciski->addWidget(cmdDrukujUtargDzienny, 0, 0);
    przyciski->addWidget(cmdRaportMiesieczny, 0, 1);
    przyciski->addWidget(cmdKasaDniaPoprzedniego, 0, 2);
    przyciski->addWidget(cmdKPKW, 0, 3);
    przyciski->addWidget(cmdDrukujPotwierdzenie, 1, 0);
    przyciski->addWidget(cmdWpiszSPdoZbioru, 1, 1, 1, 2);
    przyciski->addWidget(cmdKoniec, 1, 3);
    uklad->addLayout(przyciski);
    // Only this button is disabled for want of a callback. cmdKPKW stays enabled, because its
    // click also proposes a number.
    cmdRaportMiesieczny->setEnabled(static_cast<bool>(okna_.otworzRaportMiesieczny));

    // A press or a key in the date box shows the calendar; Enter shows the day's takings.
    txtDataUtargu->installEventFilter(this);
    NaKlawisz(txtDataUtargu, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) {
            MonthView1->show();
            return false;
        }
        PokazUtargDnia();
        MSFlexGrid3->setFocus();
        return true;
    });
    const std::pair<QWidget*, QWidget*> enter[] = {{cmbWpisNazwy, txtKwotaWpisu}, {txtKwotaWpisu, CmdWpiszZmiany}};
    // The target pointer is copied into each handler. The array ends with the constructor, so a
    // reference into it would dangle by the time a key is pressed.
    for (const auto& [skad, dokad] : enter)
        NaKlawisz(skad, [dalej = dokad](QKeyEvent* k) {
            if (!KlawiszEnter(k)) return false;
            dalej->setFocus();
            return true;
        });

    connect(MSFlexGrid3, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid3_Click(i.row(), i.column()); });
    // The date box as typed is what the return's question and goods records name.
    connect(txtDataUtargu, &QLineEdit::textEdited, this, [this](const QString& t) { okno_.txtDataUtargu = t; });
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmRaportDzienny::MonthView1_DateClick);
    connect(CmdZmienDateU, &QPushButton::clicked, this, &frmRaportDzienny::CmdZmienDateU_Click);
    connect(cmdPokaz, &QPushButton::clicked, this, &frmRaportDzienny::cmdPokaz_Click);
    connect(cmdDrukujUtargDzienny, &QPushButton::clicked, this, &frmRaportDzienny::cmdDrukujUtargDzienny_Click);
    connect(cmdRaportMiesieczny, &QPushButton::clicked, this, &frmRaportDzienny::cmdRaportMiesieczny_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmRaportDzienny::cmdKoniec_Click);
    connect(cmdKasaDniaPoprzedniego, &QPushButton::clicked, this, &frmRaportDzienny::cmdKasaDniaPoprzedniego_Click);
    connect(cmdKPKW, &QPushButton::clicked, this, &frmRaportDzienny::cmdKPKW_Click);
    connect(CmdWpiszZmiany, &QPushButton::clicked, this, &frmRaportDzienny::CmdWpiszZmiany_Click);
    connect(CmdUsunPozycje, &QPushButton::clicked, this, &frmRaportDzienny::CmdUsunPozycje_Click);
    connect(cmdDrukujPotwierdzenie, &QPushButton::clicked, this, &frmRaportDzienny::cmdDrukujPotwierdzenie_Click);
    connect(cmdWpiszSPdoZbioru, &QPushButton::clicked, this, &frmRaportDzienny::cmdWpiszSPdoZbioru_Click);

    // Comes last because it calls pokaz(), which writes to the widgets made above.
    Form_Load();
}

// OtworzRaportDzienny() has to fill okno_ first, as the title, the calendar and pokaz() all read
// from it. The column widths follow pokaz(), when the model already shows the loaded rows.
void frmRaportDzienny::Form_Load() {
    for (QWidget* w : std::initializer_list<QWidget*>{LbZyskD, Label3, lbKosztD, Label6, LbZyskN, Label7}) w->hide();
    OtworzRaportDzienny(okno_, stan_, uslugi_.dialogs);
    setWindowTitle(stan_.firma.SkrotFirmyWybranej + QStringLiteral("- raport dzienny sprzedaży ") + okno_.txtDataUtargu);
    const QDate data = QDate::fromString(okno_.txtDataUtargu, QStringLiteral("dd-MM-yyyy"));
    // The calendar must match the date box, because PokazUtargDnia() takes its day from the
    // calendar. A text that is not a date leaves the calendar on the day it had.
    if (data.isValid()) MonthView1->setSelectedDate(data);
    pokaz();
    // The system's widths, widened where the bold titles of row 0 or the first rows' texts need more room.
    SzerokosciKolumn(MSFlexGrid3, [](int k) { return SzerokoscKolumnyUtargu(k); });
    // The window opens with the columns at these widths in sight, as far as the screen allows, and a day's rows.
    MSFlexGrid3->setMinimumSize(SzerokoscNaKolumny(MSFlexGrid3), WysokoscNaWiersze(MSFlexGrid3, 12));
}

// Copies okno_ into the widgets and reads nothing back from them. The date box is overwritten too,
// so a typed date survives only because the textEdited handler has already stored it in okno_.
void frmRaportDzienny::pokaz() {
    model_->odswiez();
    txtDataUtargu->setText(okno_.txtDataUtargu);
    const EtykietyRaportu e = Etykiety(okno_);
    LbUtargDzienny->setText(e.LbUtargDzienny);
    lbRazemKasa->setText(e.lbRazemKasa);
    LbZyskD->setText(e.LbZyskD);
    lbKosztD->setText(e.lbKosztD);
    LbZyskN->setText(e.LbZyskN);
    CmdUsunPozycje->setVisible(okno_.usunWidoczny);
    for (QWidget* w : std::initializer_list<QWidget*>{LbZyskD, Label3, lbKosztD, Label6, LbZyskN, Label7})
        w->setVisible(okno_.pozycjeAdministratora);
    // Puts back the current cell that the model reset dropped. With 3 lines rowCount() is 4, so
    // rows 1 to 3 pass; the title row and a row beyond a shorter day are skipped.
    if (okno_.biezacyWiersz > 0 && okno_.biezacyWiersz < model_->rowCount())
        MSFlexGrid3->setCurrentIndex(model_->index(okno_.biezacyWiersz, K::Nazwa));
}

// The event is passed on after the calendar is shown, so the press still places the cursor in the
// box.
bool frmRaportDzienny::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == txtDataUtargu && e->type() == QEvent::MouseButtonPress) MonthView1->show();
    return QWidget::eventFilter(obiekt, e);
}

// Picking a day only fills the date box. The grid keeps the old day until Enter in the box or
// CmdZmienDateU runs PokazUtargDnia(), and the focus goes back to the box so that Enter works at
// once.
void frmRaportDzienny::MonthView1_DateClick(const QDate& data) {
    txtDataUtargu->setText(data.toString(QStringLiteral("dd-MM-yyyy")));
    // setText() does not emit textEdited, so the handler that stores typed dates does not run and
    // the report's copy is set here.
    okno_.txtDataUtargu = txtDataUtargu->text();
    txtDataUtargu->setFocus();
}

void frmRaportDzienny::PokazUtargDnia() {
    // The calendar decides the day: a text typed in the box is replaced by the selected date.
    okno_.txtDataUtargu = MonthView1->selectedDate().toString(QStringLiteral("dd-MM-yyyy"));
    MonthView1->hide();
    // The leading :: picks the core function. Without it the name would find this method, which
    // takes no arguments, and the call would not compile.
    const bool pokazano = ::PokazUtargDnia(okno_, stan_, uslugi_.dialogs);
    // The row kept in the shared state is cleared only when the core reports the day as shown.
    // pokaz() runs either way, since the date in okno_ has already been changed.
    if (pokazano) stan_.klient.WybranyWiersz = 0;
    pokaz();
}

void frmRaportDzienny::CmdZmienDateU_Click() { PokazUtargDnia(); }

// Only the grid is refreshed after a click; the sums and buttons are left as they are. The reset
// drops the current cell, so the clicked one is set again unless it is a title.
void frmRaportDzienny::MSFlexGrid3_Click(int wiersz, int kolumna) {
    KliknijRaport(okno_, stan_, wiersz, kolumna);
    model_->odswiez();
    if (wiersz > 0) MSFlexGrid3->setCurrentIndex(model_->index(wiersz, kolumna));
}

void frmRaportDzienny::cmdPokaz_Click() {
    PokazPozycjeAdministratora(okno_, stan_, txtHaslo->text());
    pokaz();
}

void frmRaportDzienny::cmdDrukujUtargDzienny_Click() { DrukujUtargDzienny(stan_, uslugi_, okno_); }

void frmRaportDzienny::cmdRaportMiesieczny_Click() {
    if (okna_.otworzRaportMiesieczny) okna_.otworzRaportMiesieczny();
}

void frmRaportDzienny::cmdKoniec_Click() { close(); }

void frmRaportDzienny::cmdKasaDniaPoprzedniego_Click() {
    // A false result leaves the window untouched, with its current cell. CmdUsunPozycje_Click()
    // follows the same rule.
    if (PrzeniesKaseDniaPoprzedniego(okno_, stan_, uslugi_.dialogs)) pokaz();
}

void frmRaportDzienny::cmdKPKW_Click() {
    // The number is proposed first, and the window opens only if that succeeded and a callback was
    // given. It receives the model, whose zaznaczone() gives the marked rows.
    if (ZaproponujNumerKasowy(stan_, okno_) && okna_.otworzKpKw) okna_.otworzKpKw(*model_);
}

void frmRaportDzienny::CmdWpiszZmiany_Click() {
    // A refused entry returns before the boxes are cleared, so the user can correct the text
    // already typed.
    if (!WpiszPozycjeUtargu(okno_, stan_, cmbWpisNazwy->currentText(), txtKwotaWpisu->text(), uslugi_.dialogs)) return;
    cmbWpisNazwy->setCurrentIndex(-1);
    // The box is editable and may hold a text that is not in its list, so the text is emptied as
    // well as the choice.
    cmbWpisNazwy->setEditText(QString());
    txtKwotaWpisu->clear();
    pokaz();
}

void frmRaportDzienny::CmdUsunPozycje_Click() {
    if (UsunPozycjeUtargu(okno_, stan_, uslugi_.dialogs)) pokaz();
}

void frmRaportDzienny::cmdDrukujPotwierdzenie_Click() {
    const int r = okno_.biezacyWiersz;
    WierszRaportu linia;
    // wiersze counts from 0 and the grid from 1 below the titles: with 4 lines, rows 1 to 4 pass
    // and row 4 reads wiersze[3]. For another row linia stays empty, and the core is still called
    // with r.
    if (r > 0 && r <= static_cast<int>(okno_.wiersze.size())) {
        const auto& k = okno_.wiersze[static_cast<std::size_t>(r - 1)].k;
        // The values go in by position, so their order has to follow that of the fields in
        // WierszRaportu.
        linia = {k[K::Nazwa], k[K::Brutto], k[K::Ilosc], k[K::WartoscBrutto]};
    }
    DrukujPotwierdzenieRaportu(stan_, uslugi_, r, linia);
}

void frmRaportDzienny::cmdWpiszSPdoZbioru_Click() {
    ZwrocTowarDoZbioru(okno_, stan_, uslugi_);
    // No result is tested here, so the window is redrawn whether or not goods were returned.
    pokaz();
}
