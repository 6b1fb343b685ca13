/*
 * Builds the window that lists the sales or purchase lines of a period, shows their totals and
 * saves them as a report. The last load is held in raport_, and the grid keeps no copy: its model
 * reads the rows from raport_ through callbacks each time it is asked. For that reason every
 * replacement of raport_ must be followed by a refresh of the model. Saving uses the rows already
 * loaded, so a load has to come first for the report to have content.
 */
#include "ui/reports/frm_raporty_sz.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "core/reports/wspolne_raportow.h"
#include "ui/common/ekran.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// One width for each grid column, indexed by column number. The array, the list of headings and
// the switch in the model callback must all keep the same six columns, or the lookup would run
// past the end.
constexpr int kSzerokosci[] = {600, 6500, 1200, 800, 1400, 1200};
}

frmRaportySZ::frmRaportySZ(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmRaportySZ"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* pola = new QGridLayout;
    txtDataOd = Kontrolka<QLineEdit>(this, "txtDataOd");
    txtDataDo = Kontrolka<QLineEdit>(this, "txtDataDo");
    for (QLineEdit* p : {txtDataOd, txtDataDo}) p->setMaximumWidth(110);
    cmbKatalogRaportu = Kontrolka<QComboBox>(this, "cmbKatalogRaportu");
    // The two entries are only suggestions: the box is editable, and cmdZapisz_Click takes its
    // current text, typed or picked.
    cmbKatalogRaportu->setEditable(true);
    cmbKatalogRaportu->addItems({QStringLiteral("Raporty"), QStringLiteral("Zestawienia")});
    UlozPary(pola, {{0, 0, QStringLiteral("Data od"), txtDataOd},
                    {1, 0, QStringLiteral("Data do"), txtDataDo},
                    {2, 0, QStringLiteral("Katalog"), cmbKatalogRaportu}});
    gora->addLayout(pola);
    auto* ramka = new QGroupBox(QStringLiteral("Wybór rodzaju operacji"), this);
    auto* r = new QVBoxLayout(ramka);
    Option1 = Kontrolka<QRadioButton>(ramka, "Option1", QStringLiteral("Sprzedaż"));
    Option2 = Kontrolka<QRadioButton>(ramka, "Option2", QStringLiteral("Zakupy"));
    r->addWidget(Option1);
    r->addWidget(Option2);
    gora->addWidget(ramka);
    auto* sumy = new QGridLayout;
    LbIlosc = Kontrolka<QLabel>(this, "LbIlosc");
    lbWartosc = Kontrolka<QLabel>(this, "lbWartosc");
    for (QLabel* l : {LbIlosc, lbWartosc}) l->setMinimumWidth(110);
    UlozPary(sumy, {{0, 0, QStringLiteral("Ilosc Razem"), LbIlosc}, {1, 0, QStringLiteral("Wartość brutto"), lbWartosc}});
    gora->addLayout(sumy);
    gora->addStretch();
    auto* przyciski = new QVBoxLayout;
    cmdPobierz = Kontrolka<QPushButton>(this, "cmdPobierz", QStringLiteral("&Pobierz"));
    cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPobierz, cmdZapisz, cmdKoniec}) przyciski->addWidget(b);
    gora->addLayout(przyciski);
    glowny->addLayout(gora);
    Label3 = Kontrolka<QLabel>(this, "Label3", QStringLiteral("Informacja"));
    glowny->addWidget(Label3);

    const QStringList naglowki = {QStringLiteral("Nr kol"), QStringLiteral("Nazwa towaru        "),
                                  QStringLiteral("CenaBrutto   "), QStringLiteral("Ilość"), QStringLiteral("WartoscBrutto"),
                                  QStringLiteral("DataOperacji")};
    // The model gets the headings, a callback for the row count and one for the text of a cell.
    // Both callbacks capture this and look at raport_ at the time of the call, so they follow each
    // new load without being set again.
    model_ = new ModelWierszy(
        naglowki, [this] { return static_cast<int>(raport_.wiersze.size()); },
        [this](int w, int k) {
            // The row is used unchecked, so it must be below the count given by the first
            // callback. The cast matches the unsigned index of the container.
            const WierszRaportuSZ& r = raport_.wiersze[static_cast<std::size_t>(w)];
            switch (k) {
            case 0: return QString::number(r.nr);
            case 1: return r.nazwa;
            case 2: return r.cena;
            case 3: return r.ilosc;
            case 4: return r.wartosc;
            // Column 5, the operation date, is served by the default branch.
            default: return r.data;
            }
        },
        this);
    // Columns 2 and 5 bold and red over the rows of a load that added rows.
    model_->ustawWyglad([](int, int k, int rola) -> QVariant {
        // Columns 2 and 5 are the gross price and the operation date. An empty QVariant leaves the
        // view's default look in place, both for the other columns and for roles not handled here.
        if (k != 2 && k != 5) return {};
        if (rola == Qt::ForegroundRole) return QColor(255, 0, 0);
        if (rola == Qt::FontRole) return Pogrubiona();
        return {};
    });
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return kSzerokosci[k]; });
    MSFlexGrid1->setAccessibleName(QStringLiteral("Pozycje raportu"));
    glowny->addWidget(MSFlexGrid1, 1);

    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");
    new KalendarzPola(txtDataOd, MonthView1, txtDataDo);
    new KalendarzPola(txtDataDo, MonthView2, nullptr);

    PolaczPrzyciski(this, {{cmdPobierz, &frmRaportySZ::cmdPobierz_Click},
                           {cmdZapisz, &frmRaportySZ::cmdZapisz_Click},
                           {cmdKoniec, &frmRaportySZ::cmdKoniec_Click}});
    setWindowTitle(QStringLiteral("Raporty sprzedaży i zakupów"));
    // Sales is the starting choice, and pola() also falls back to sales when Option2 is not
    // checked.
    Option1->setChecked(true);
    // Stands after the column widths have been set, since the minimum width of the grid is derived
    // from its columns.
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
}

// Collects the period and the kind of operation from the controls. Loading and saving both go
// through it, so they read the controls in the same way.
PolaRaportuSZ frmRaportySZ::pola() const {
    PolaRaportuSZ p;
    p.txtDataOd = txtDataOd->text();
    p.txtDataDo = txtDataDo->text();
    p.rodzaj = Option2->isChecked() ? RodzajRaportuSZ::Zakupy : RodzajRaportuSZ::Sprzedaz;
    return p;
}

void frmRaportySZ::cmdPobierz_Click() {
    Label3->setText(QStringLiteral(" Proszę czekać !!! "));
    // The whole report is replaced at once, rows, totals and status text together. The refresh on
    // the next line must follow before the grid is used, because its row count may have changed.
    raport_ = PobierzRaportSZ(stan_, pola());
    model_->odswiez();
    Label3->setText(raport_.Label3);
    // The totals are replaced only by a load that reports itself finished; otherwise the labels
    // keep their earlier texts, while Label3 shows the new status in both cases.
    if (raport_.skonczony) {
        lbWartosc->setText(raport_.lbWartosc);
        LbIlosc->setText(raport_.LbIlosc);
        // With no rows there is no index (0, 1) to select. With rows, the cursor goes to the goods
        // name in the first row and the shared grid state in stan_ is reset along with it.
        if (!raport_.wiersze.empty()) {
            MSFlexGrid1->setCurrentIndex(model_->index(0, 1));
            stan_.siatka.KolumnaSiatki = 0;
            stan_.siatka.ZnacznikKlawisza = 5;
        }
        MSFlexGrid1->setFocus();
    }
    // Comes last, so the grid, the status and the totals already hold the new load when the list
    // in raport_.urwane goes to the dialogs.
    PokazUrwaneZbiory(uslugi_.dialogs, raport_.urwane);
}

// Writes the rows of the last load without fetching them again, and puts the returned text in
// Label3, the same label that shows the status of a load.
void frmRaportySZ::cmdZapisz_Click() {
    Label3->setText(ZapiszRaportSZ(stan_, pola(), cmbKatalogRaportu->currentText(), raport_.wiersze));
}

void frmRaportySZ::cmdKoniec_Click() { close(); }
