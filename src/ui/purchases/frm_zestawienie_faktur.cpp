/*
 * Lists purchase invoices of a month, or of a year from its start, with net, VAT and gross totals,
 * and leads from a row to the editor or to deletion. The register lives in r_: each load replaces
 * it whole, and pokaz then refreshes the grid, whose model reads r_ on demand, and the totals.
 * Form_Load starts from the working date and may hand a found invoice straight to the editor
 * instead of showing the list. The other windows are reached through the callbacks in okna_, with
 * the chosen invoice passed in the shared state.
 */
#include "ui/purchases/frm_zestawienie_faktur.h"

#include "core/app/odmowa_otwarcia.h"
#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"
#include "ui/purchases/model_wierszy.h"

#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaZestawieniaZakupow;
// The headings, the widths below and the K constants share one order of 14 columns, so a column
// added or moved must change in all three places. Too many widths for K::Liczba do not compile,
// but too few leave the last ones at 0.
const QStringList kNaglowki = {"Nr kol",   "Nazwa Kontrahenta ", "Miejscowosc", "NrFaktury", "DataZaku",
                               "DataPlatn", "WartNetto",         " VAT  ",      "WartBrutto", "Skrót",
                               "TYPKont",   "TYPFakt",           "NrKonta",     "Rozliczenie"};
constexpr int kSzerokosci[K::Liczba] = {700, 4100, 1400, 2500, 1000, 1000, 1000, 1000, 1000, 1000, 500, 500, 2800, 2000};
}  // namespace

frmZestawienieFaktur::frmZestawienieFaktur(AppState& stan, Uslugi& uslugi, OknaZestawieniaFaktur okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmZestawienieFaktur"));
    setWindowTitle(QStringLiteral("Zestawienie faktur zakupu za wybrany miesiąc "));
    auto* uklad = new QVBoxLayout(this);

    auto* pola = new QGridLayout;
    txtMiesiacFr = Kontrolka<QLineEdit>(this, "txtMiesiacFr");
    txtRokFr = Kontrolka<QLineEdit>(this, "txtRokFr");
    txtSkrot = Kontrolka<QLineEdit>(this, "txtSkrot");
    // Makes a caption and ties it to its field with Podpisz, so the field has to exist before its
    // caption.
    const auto podpis = [this](const char* nazwa, const QString& tekst, QWidget* pole) {
        auto* l = Kontrolka<QLabel>(this, nazwa, tekst);
        Podpisz(l, pole);
        return l;
    };
    pola->addWidget(podpis("Label1", QStringLiteral("Miesiąc (mm)"), txtMiesiacFr), 0, 0);
    pola->addWidget(txtMiesiacFr, 1, 0);
    pola->addWidget(podpis("Label2", QStringLiteral("Rok (RRR)"), txtRokFr), 0, 1);
    pola->addWidget(txtRokFr, 1, 1);
    pola->addWidget(podpis("Label6", QStringLiteral("Skrót Firmy"), txtSkrot), 0, 2);
    pola->addWidget(txtSkrot, 1, 2);
    pola->addWidget(Kontrolka<QLabel>(this, "Label7", QStringLiteral("Edycja faktury")), 1, 3);
    uklad->addLayout(pola);

    // The cell lambda does not check its indexes. It relies on the row count lambda reading the
    // same r_, which is why pokaz must follow every load that is to be shown.
    model_ = new ModelWierszy(
        kNaglowki, [this] { return static_cast<int>(r_.wiersze.size()); },
        [this](int w, int k) { return r_.wiersze[static_cast<std::size_t>(w)][k]; }, this);
    // Column 3 bold red, column 1 of a month's load bold dark blue, on the light yellow of the grid.
    model_->ustawWyglad([this](int, int k, int rola) -> QVariant {
        if (rola == Qt::BackgroundRole) return QBrush(QColor(255, 255, 192));
        // The name column is highlighted only for a register that has rows and was not broken off.
        // With r_.przerwane set, column 1 gets neither the blue nor the bold, while the invoice
        // number keeps its red.
        const bool granat = k == K::Nazwa && !r_.wiersze.empty() && !r_.przerwane;
        if (rola == Qt::ForegroundRole && k == K::NrFaktury) return QBrush(QColor(255, 0, 0));
        if (rola == Qt::ForegroundRole && granat) return QBrush(QColor(0, 0, 192));
        if (rola == Qt::FontRole && (k == K::NrFaktury || granat)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    });
    MSFlexGrid11 = Siatka(this, "MSFlexGrid11", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid11->setAccessibleName(QStringLiteral("Faktury zakupu"));
    for (int k = 0; k < K::Liczba; ++k) SzerokoscKolumny(MSFlexGrid11, k, kSzerokosci[k]);
    // The register opens with its columns in sight, as far as the screen allows.
    MSFlexGrid11->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid11));
    uklad->addWidget(MSFlexGrid11, 1);

    auto* sumy = new QGridLayout;
    lbRazemNetto = Kontrolka<QLabel>(this, "lbRazemNetto");
    lbRazemVat = Kontrolka<QLabel>(this, "lbRazemVat");
    lbRazemBrutto = Kontrolka<QLabel>(this, "lbRazemBrutto");
    sumy->addWidget(Kontrolka<QLabel>(this, "Label4", QStringLiteral("Razem netto")), 0, 0);
    sumy->addWidget(lbRazemNetto, 1, 0);
    sumy->addWidget(Kontrolka<QLabel>(this, "Label5", QStringLiteral("Razem VAT zak")), 0, 1);
    sumy->addWidget(lbRazemVat, 1, 1);
    sumy->addWidget(Kontrolka<QLabel>(this, "Label3", QStringLiteral("Razem brutto")), 0, 2);
    sumy->addWidget(lbRazemBrutto, 1, 2);
    uklad->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdZmiany = Kontrolka<QPushButton>(this, "cmdZmiany", QStringLiteral("&Pokaż nowy miesiąc"));
    cmdWszystkie = Kontrolka<QPushButton>(this, "cmdWszystkie", QStringLiteral("&Wszystkie faktury firmy od 01-01"));
    CmdDrukujZestawienie = Kontrolka<QPushButton>(this, "CmdDrukujZestawienie", QStringLiteral("&Drukuj zestawienie"));
    CmdUsunFakture = Kontrolka<QPushButton>(this, "CmdUsunFakture", QStringLiteral("&Usuń fakturę"));
    cmdNumeracjaFaktur = Kontrolka<QPushButton>(this, "cmdNumeracjaFaktur", QStringLiteral("&Numeracja faktur"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZmiany, cmdWszystkie, CmdDrukujZestawienie, CmdUsunFakture, cmdNumeracjaFaktur, cmdKoniec})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(Piksele(16000), 560);

    // The handler counts rows from 1, the view from 0: a click on the first invoice arrives as 1.
    connect(MSFlexGrid11, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid11_Click(i.row() + 1, i.column()); });
    connect(cmdZmiany, &QPushButton::clicked, this, &frmZestawienieFaktur::cmdZmiany_Click);
    connect(cmdWszystkie, &QPushButton::clicked, this, &frmZestawienieFaktur::cmdWszystkie_Click);
    connect(CmdUsunFakture, &QPushButton::clicked, this, &frmZestawienieFaktur::CmdUsunFakture_Click);
    connect(CmdDrukujZestawienie, &QPushButton::clicked, this, &frmZestawienieFaktur::CmdDrukujZestawienie_Click);
    connect(cmdNumeracjaFaktur, &QPushButton::clicked, this, &frmZestawienieFaktur::cmdNumeracjaFaktur_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmZestawienieFaktur::cmdKoniec_Click);
    // Last, as it needs the boxes, the model and the total labels, and may already call the
    // editor.
    Form_Load();
}

void frmZestawienieFaktur::Form_Load() {
    // The date is cut by position from dd-mm-yyyy: "15-03-2024" gives the year "2024" and the
    // month "03". If these make no valid period, nothing is loaded.
    const QString& data = stan_.data.DataListy;
    txtRokFr->setText(data.right(4));
    txtMiesiacFr->setText(data.mid(3, 2));
    const std::optional<OkresRejestru> okres = OkresZPol(txtRokFr->text(), txtMiesiacFr->text());
    if (!okres) return;
    r_ = ZbudujRejestrZakupow(stan_, *okres, BudowaRejestru::Wczytanie, {}, uslugi_.dialogs);
    if (r_.znaleziona) {
        // With an invoice open in the editor the refusal is shown and the list stands whole.
        if (!OdmowaOtwarcia(WierszStrazy::FakturaZakupuOtwarta, stan_, uslugi_.dialogs)) {
            // The invoice handed over by its supplier's number opens in the editor; the register goes.
            stan_.dokument.WybranaFakturaZakupu = *r_.znaleziona;
            if (okna_.pokazEdytor) okna_.pokazEdytor();
            // Form_Load also runs inside the constructor, before the window can have been shown,
            // so the close waits for the event loop. A direct close() would come too early to keep
            // the caller from showing the window afterwards.
            QTimer::singleShot(0, this, &QWidget::close);
            return;
        }
    }
    pokaz();
}

void frmZestawienieFaktur::pokaz() {
    // Comes first, because the indexes built below must belong to the new rows.
    model_->odswiez();
    lbRazemNetto->setText(r_.netto);
    lbRazemVat->setText(r_.vat);
    lbRazemBrutto->setText(r_.brutto);
    // An empty register has no row to scroll to or select: the last row would be -1.
    if (!r_.wiersze.empty()) {
        MSFlexGrid11->scrollTo(model_->index(static_cast<int>(r_.wiersze.size()) - 1, 0), QAbstractItemView::PositionAtTop);
        // The first row becomes the current one, so CmdUsunFakture_Click works on it until another
        // row is chosen.
        MSFlexGrid11->setCurrentIndex(model_->index(0, 1));
    }
}

// Two columns react: the invoice number opens the editor, the name copies the firm's short name
// into the filter box. The first refusal covers a click on any cell, the second only the opening
// of an invoice.
void frmZestawienieFaktur::MSFlexGrid11_Click(int wiersz, int kolumna) {
    if (OdmowaOtwarcia(WierszStrazy::ZestawienieZakupow, stan_, uslugi_.dialogs)) return;
    const int r = wiersz - 1;
    if (r < 0 || r >= static_cast<int>(r_.wiersze.size())) return;
    const WierszRejestruZakupow& w = r_.wiersze[static_cast<std::size_t>(r)];
    if (kolumna == K::NrFaktury) {
        if (OdmowaOtwarcia(WierszStrazy::FakturaZakupuOtwarta, stan_, uslugi_.dialogs)) return;
        // A row marked brak opens nothing, and the invoice chosen earlier stays in the state.
        if (w.brak) return;
        stan_.dokument.WybranaFakturaZakupu = w.plik;
        if (okna_.pokazEdytor) okna_.pokazEdytor();
    } else if (kolumna == K::Nazwa) {
        // Filters nothing by itself; the text is passed on at the next cmdZmiany_Click or
        // cmdWszystkie_Click.
        txtSkrot->setText(w[K::Skrot]);
    }
}

void frmZestawienieFaktur::cmdZmiany_Click() {
    const std::optional<OkresRejestru> okres = OkresZPol(txtRokFr->text(), txtMiesiacFr->text());
    // After a refusal r_ is untouched, so the grid and the totals still show the previous load,
    // whatever the boxes now hold.
    if (!okres) return OdmowaOkresu(uslugi_.dialogs);
    r_ = ZbudujRejestrZakupow(stan_, *okres, BudowaRejestru::NowyMiesiac, txtSkrot->text(), uslugi_.dialogs);
    pokaz();
}

void frmZestawienieFaktur::cmdWszystkie_Click() {
    const std::optional<int> rok = RokZPola(txtRokFr->text());
    if (!rok) return OdmowaOkresu(uslugi_.dialogs);
    // Month 0 goes with the yearly build. The month box is not read here, so a wrong month does
    // not stop this list: with "2024" in the year box the period is {2024, 0}.
    r_ = ZbudujRejestrZakupow(stan_, {*rok, 0}, BudowaRejestru::Roczne, txtSkrot->text(), uslugi_.dialogs);
    pokaz();
}

void frmZestawienieFaktur::CmdUsunFakture_Click() {
    if (OdmowaOtwarcia(WierszStrazy::FakturaZakupuOtwarta, stan_, uslugi_.dialogs)) return;
    // Without a current cell row() is -1, and an empty row is passed on; UsunFaktureZakupu then
    // decides, and false ends the method with the list unchanged.
    const int r = MSFlexGrid11->currentIndex().row();
    const WierszRejestruZakupow w = r >= 0 && r < static_cast<int>(r_.wiersze.size())
                                        ? r_.wiersze[static_cast<std::size_t>(r)]
                                        : WierszRejestruZakupow{};
    if (!UsunFaktureZakupu(stan_, w, uslugi_.dialogs)) return;
    if (okna_.otworzPonownie) {
        // Copied to a local because okna_ belongs to this window, which may go once it is closed.
        // After close() no member may be used, hence the return right after the call.
        const std::function<void()> otworz = okna_.otworzPonownie;
        close();
        otworz();
        return;
    }
    // With no callback to reopen it, the window reloads in place. Form_Load builds without a short
    // name and sets the boxes back to the working date's month, so the filter is cleared to match.
    txtSkrot->clear();
    Form_Load();
}

// Prints the register last loaded, not the period now typed in the boxes.
void frmZestawienieFaktur::CmdDrukujZestawienie_Click() { DrukujRejestrZakupow(stan_, r_, uslugi_); }

void frmZestawienieFaktur::cmdNumeracjaFaktur_Click() {
    // The callbacks are optional, and calling an empty std::function would throw.
    if (okna_.pokazNumeracje) okna_.pokazNumeracje();
}

void frmZestawienieFaktur::cmdKoniec_Click() { close(); }
