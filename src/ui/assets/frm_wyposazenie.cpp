/*
 * Runs the equipment window: reads the entries, shows them all or filtered, and passes the text
 * boxes to the core functions that add, change or remove an entry. Pokaz is the one place that
 * fills the grid; it keeps lista_ parallel to the rows and resets wybrany_, so a row must be
 * clicked again after each refresh. A click copies the entry to the boxes and remembers its
 * number, which the change and remove handlers then use. After a successful operation the list is
 * read again from the firm's folder.
 */
#include "ui/assets/frm_wyposazenie.h"

#include "core/assets/amortyzacja.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// The column order here is shared with kSzerokosci, with the cells built in Pokaz and with the
// column numbers tested in MSFlexGrid1_Click; a moved column must be changed in all four.
const char* const kNaglowki[] = {"Nr.kol", "Nazwa wyposażenia", "DataZakupu", "NrDowodu", "WartośćNetto",
                                 "Lokalizacja", "Uwagi", "OsobaOdpowiedzialna"};
constexpr int kSzerokosci[] = {600, 4000, 1200, 1200, 1200, 1500, 1500, 2500};
constexpr int kKolumny = 8;

// Returns a heading cell without a parent; setHorizontalHeaderItem hands it to the model, which
// then deletes it.
QStandardItem* Naglowek(const QString& tekst) {
    auto* n = new QStandardItem(tekst);
    QFont f = n->font();
    f.setBold(true);
    n->setFont(f);
    n->setForeground(QColor(255, 0, 0));
    n->setTextAlignment(Qt::AlignCenter);
    return n;
}
}  // namespace

frmWyposazenie::frmWyposazenie(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), model_(new QStandardItemModel(0, kKolumny, this)) {
    setObjectName(QStringLiteral("frmWyposazenie"));
    setWindowTitle(QStringLiteral("Wyposażenie firmy"));
    auto* uklad = new QVBoxLayout(this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Wyposażenie firmy"));
    for (int k = 0; k < kKolumny; ++k) model_->setHorizontalHeaderItem(k, Naglowek(QString::fromUtf8(kNaglowki[k])));
    uklad->addWidget(MSFlexGrid1, 1);

    auto* pola = new QGridLayout;
    // Creates the box, stores it in the member through the reference and places it with its
    // caption at the given grid position.
    const auto pole = [&](QLineEdit*& p, const char* nazwa, const QString& podpis, int wiersz, int kolumna) {
        p = Kontrolka<QLineEdit>(this, nazwa);
        Para(pola, wiersz, kolumna, podpis, p);
    };
    pole(txtNazwaW, "txtNazwaW", QStringLiteral("Nazwa wyposażenia"), 0, 0);
    pole(txtDataW, "txtDataW", QStringLiteral("Data zakupu"), 0, 2);
    pole(txtNumerDW, "txtNumerDW", QStringLiteral("Nr dowodu zakupu"), 1, 0);
    pole(txtWartoscW, "txtWartoscW", QStringLiteral("Wartość netto"), 1, 2);
    pole(txtLokalizacjaW, "txtLokalizacjaW", QStringLiteral("Lokalizacja"), 2, 0);
    pole(txtUwagiW, "txtUwagiW", QStringLiteral("Uwagi"), 2, 2);
    pole(txtOsobaOdpowiedzialna, "txtOsobaOdpowiedzialna", QStringLiteral("Osoba ospowiedzialna"), 3, 0);
    txtNazwaW->setMinimumWidth(Piksele(4000));
    cmbWybrane = Kontrolka<QComboBox>(this, "cmbWybrane");
    // Editable because the list itself gets only the entry for everything; a place or person is
    // typed in or taken over by a click in the grid.
    cmbWybrane->setEditable(true);
    cmbWybrane->addItem(WszystkieWyposazenie);
    cmbWybrane->setMinimumWidth(Piksele(2500));
    Para(pola, 4, 0, QStringLiteral("Wybor wg osoby odpowiedzialnej lub lokalizacji"), cmbWybrane);
    lbRazemWartosc = Kontrolka<QLabel>(this, "lbRazemWartosc");
    lbRazemWartosc->setFrameShape(QFrame::Panel);
    lbRazemWartosc->setFrameShadow(QFrame::Sunken);
    lbRazemWartosc->setMinimumWidth(Piksele(1500));
    Para(pola, 4, 2, QStringLiteral("Razem"), lbRazemWartosc);
    uklad->addLayout(pola);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->hide();
    new KalendarzPola(txtDataW, MonthView1, txtNumerDW);

    auto* przyciski = new QHBoxLayout;
    cmdDodajSrodek = Kontrolka<QPushButton>(this, "cmdDodajSrodek", QStringLiteral("&Dodaj wyposażenie"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdUsunSrodek = Kontrolka<QPushButton>(this, "cmdUsunSrodek", QStringLiteral("&Usuń wyposażenie"));
    cmdWybrane = Kontrolka<QPushButton>(this, "cmdWybrane", QStringLiteral("&Tylko wybrane"));
    cmdZerujTXT = Kontrolka<QPushButton>(this, "cmdZerujTXT", QStringLiteral("O"));
    cmdDrukujWkaz = Kontrolka<QPushButton>(this, "cmdDrukujWkaz", QStringLiteral("&Drukuj wykaz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdDodajSrodek, cmdZapiszZmiany, cmdUsunSrodek, cmdWybrane, cmdZerujTXT, cmdDrukujWkaz})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);
    // Saving needs a chosen entry, so the button appears only after a click on a row.
    cmdZapiszZmiany->hide();
    PolaczPrzyciski(this, {{cmdDodajSrodek, &frmWyposazenie::cmdDodajSrodek_Click},
                           {cmdZapiszZmiany, &frmWyposazenie::cmdZapiszZmiany_Click},
                           {cmdUsunSrodek, &frmWyposazenie::cmdUsunSrodek_Click},
                           {cmdWybrane, &frmWyposazenie::cmdWybrane_Click},
                           {cmdZerujTXT, &frmWyposazenie::cmdZerujTXT_Click},
                           {cmdDrukujWkaz, &frmWyposazenie::cmdDrukujWkaz_Click}});
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row(), i.column()); });
    // The activated signal is sent for a choice by the user, not for setCurrentText, so
    // MSFlexGrid1_Click has to update the remove button itself.
    connect(cmbWybrane, &QComboBox::activated, this, [this](int) { cmbWybrane_Click(); });
    resize(1200, 700);
    Form_Load();
}

void frmWyposazenie::Form_Load() {
    const QDate dzis = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    // A text that is no date in that format leaves the calendar at its own default day.
    if (dzis.isValid()) MonthView1->setSelectedDate(dzis);
    // Declared outside the try block: after a failed read it is still empty, and Pokaz then shows
    // an empty grid.
    ListaWyposazenia l;
    try {
        l = WczytajWyposazenie(KatalogFirmy(stan_));
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, 2);
    }
    Pokaz(l.pozycje);
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return kSzerokosci[k]; });
    if (l.brakPliku) {
        // Must follow Pokaz, which has just written the total of an empty list; without a file the
        // box is to be blank.
        lbRazemWartosc->clear();
        uslugi_.dialogs.Komunikat(QStringLiteral("Brak wpisów - dopisz wyposażenie!"), Przyciski::OK, Ikona::Informacja);
    }
    cmdUsunSrodek->setVisible(cmbWybrane->currentText() == WszystkieWyposazenie);
}

void frmWyposazenie::Pokaz(const std::vector<PozycjaWyposazenia>& pozycje) {
    // Kept in the same order as the grid rows, so that a model row is also an index into lista_.
    lista_ = pozycje;
    wybrany_ = 0;
    // Removes the rows but keeps the headings, which clear() would delete as well.
    model_->setRowCount(0);
    for (const auto& p : pozycje) {
        QList<QStandardItem*> wiersz;
        // One cell for each column in heading order; the model takes ownership of the cells when
        // the row is appended.
        for (const Item* i : {&p.NrPozycji, &p.NazwaWyposazenia, &p.DataZakupu, &p.NumerDowodu, &p.WartoscNetto, &p.Lokalizacja,
                              &p.Uwagi, &p.OsobaOdpowiedzialna})
            wiersz << new QStandardItem(i->tekst());
        model_->appendRow(wiersz);
    }
    // No row stays current, which agrees with wybrany_ being 0.
    MSFlexGrid1->setCurrentIndex({});
    // The sum is in hundredths: 12345 becomes 123.45. The cast and the divisor 100.0 keep the
    // fraction. For a filtered list this is the total of the rows shown.
    lbRazemWartosc->setText(TekstKwotySrodka(static_cast<double>(SumaWyposazenia(pozycje)) / 100.0));
}

PolaWyposazenia frmWyposazenie::pola() const {
    // The values are matched by position, so their order must follow PolaWyposazenia; two swapped
    // texts would still compile.
    return {txtNazwaW->text(),       txtDataW->text(),  txtNumerDW->text(), txtWartoscW->text(),
            txtLokalizacjaW->text(), txtUwagiW->text(), txtOsobaOdpowiedzialna->text()};
}

void frmWyposazenie::Zeruj() {
    for (QLineEdit* p : {txtNazwaW, txtDataW, txtNumerDW, txtWartoscW, txtLokalizacjaW, txtUwagiW, txtOsobaOdpowiedzialna}) p->clear();
}

void frmWyposazenie::MSFlexGrid1_Click(int wiersz, int kolumna) {
    // Guards the index into lista_; an invalid model index would arrive as row -1.
    if (wiersz < 0 || wiersz >= static_cast<int>(lista_.size())) return;
    const PozycjaWyposazenia& p = lista_[static_cast<std::size_t>(wiersz)];
    // The number comes from the entry and not from the row, because in a filtered list they
    // differ: the first row may hold entry 7. Text that is no whole number gives 0, meaning none.
    wybrany_ = LiczbaCalkowita(p.NrPozycji.tekst()).value_or(0);
    txtNazwaW->setText(p.NazwaWyposazenia.tekst());
    txtDataW->setText(p.DataZakupu.tekst());
    txtNumerDW->setText(p.NumerDowodu.tekst());
    txtWartoscW->setText(p.WartoscNetto.tekst());
    txtLokalizacjaW->setText(p.Lokalizacja.tekst());
    txtUwagiW->setText(p.Uwagi.tekst());
    txtOsobaOdpowiedzialna->setText(p.OsobaOdpowiedzialna.tekst());
    // Columns 5 and 7 are the place and the responsible person, the two things the list can be
    // narrowed by. The clicked text becomes the filter, but the list changes only with cmdWybrane.
    if (kolumna == 5 || kolumna == 7) {
        // With an editable box this writes the text even if the list has no such item.
        cmbWybrane->setCurrentText(model_->item(wiersz, kolumna)->text());
        // Removal is offered only while the filter box stands at everything, the same rule as in
        // cmbWybrane_Click.
        cmdUsunSrodek->hide();
    }
    cmdZapiszZmiany->show();
}

void frmWyposazenie::cmdDodajSrodek_Click() {
    // On refusal the boxes keep their contents, so the user can correct them and try again.
    if (!DodajWyposazenie(KatalogFirmy(stan_), pola(), uslugi_.dialogs)) return;
    // Shows the whole list again, whatever the filter box says.
    Pokaz(WczytajWyposazenie(KatalogFirmy(stan_)).pozycje);
    Zeruj();
}

void frmWyposazenie::cmdZapiszZmiany_Click() {
    if (!ZmienWyposazenie(KatalogFirmy(stan_), wybrany_, pola(), uslugi_.dialogs)) return;
    Zeruj();
    cmdZapiszZmiany->hide();
    // Refreshes through the filter, so the user stays in the selection being worked on; Pokaz also
    // drops the chosen number.
    cmdWybrane_Click();
}

void frmWyposazenie::cmdUsunSrodek_Click() {
    if (!UsunWyposazenie(KatalogFirmy(stan_), wybrany_, uslugi_.dialogs)) return;
    Pokaz(WczytajWyposazenie(KatalogFirmy(stan_)).pozycje);
    Zeruj();
}

void frmWyposazenie::cmdWybrane_Click() {
    // Reads the file afresh and filters that, not lista_, which may already be narrowed to another
    // place or person.
    Pokaz(WybraneWyposazenie(WczytajWyposazenie(KatalogFirmy(stan_)).pozycje, cmbWybrane->currentText()));
}

void frmWyposazenie::cmbWybrane_Click() { cmdUsunSrodek->setVisible(cmbWybrane->currentText() == WszystkieWyposazenie); }

// Empties the boxes and withdraws the save button; the grid and its filter stay as they are.
void frmWyposazenie::cmdZerujTXT_Click() {
    Zeruj();
    cmdZapiszZmiany->hide();
}

// Prints lista_, so a filtered grid gives a filtered printout.
void frmWyposazenie::cmdDrukujWkaz_Click() { DrukujWykazWyposazenia(lista_, stan_, uslugi_); }
