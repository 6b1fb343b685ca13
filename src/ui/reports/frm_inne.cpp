/*
 * Shows a year's payments and takings by month, with totals beneath. The calculating buttons pass
 * the year in the text box to WyliczWplatyMW and keep its result in wynik_. The grid's model holds
 * no figures of its own and reads wynik_ whenever the view asks, so a new result must be followed
 * by odswiez. The totals are plain labels and are filled separately.
 */
#include "ui/reports/frm_inne.h"

#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "core/reports/wspolne_raportow.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmInne::frmInne(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmInne"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    txtROKUtargu = Kontrolka<QLineEdit>(this, "txtROKUtargu");
    txtROKUtargu->setMaximumWidth(110);
    gora->addWidget(Napis(this, QStringLiteral("Rok"), txtROKUtargu));
    gora->addWidget(txtROKUtargu);
    gora->addStretch();
    cmdWplaty = Kontrolka<QPushButton>(this, "cmdWpłaty", QStringLiteral("Wylicz &MWpłaty"));
    cmdTylkoPM = Kontrolka<QPushButton>(this, "cmdTylkoPM", QStringLiteral("&Tylko MW"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdWplaty, cmdTylkoPM, cmdKoniec}) gora->addWidget(b);
    glowny->addLayout(gora);

    model_ = new ModelWierszy(
        {QStringLiteral("Miesiąc"), QStringLiteral("WpłatyMW"), QStringLiteral("Sprzedaż"), QStringLiteral("RazemUtarg"),
         QStringLiteral("OdbiorG"), QStringLiteral("Róznica")},
        [this] { return static_cast<int>(wynik_.miesiace.size()); },
        [this](int w, int k) {
            // Column 0 is the month and columns 1 to 5 are the amounts, hence k - 1: column 3,
            // "RazemUtarg", reads kwoty[2], which is razemUtarg. The amounts must keep the order
            // of the headings.
            const MiesiacWplat& m = wynik_.miesiace[static_cast<std::size_t>(w)];
            const std::int64_t kwoty[] = {m.wplaty, m.sprzedaz, m.razemUtarg, m.odbior, m.roznica};
            return k == 0 ? QString::number(m.miesiac) : TekstKwotyWplat(kwoty[k - 1]);
        },
        this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    // The column widths come first, because the minimum width is then worked out from the grid.
    SzerokosciKolumn(MSFlexGrid1, [](int) { return 1500; });
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Wpłaty i utargi miesięcy"));
    StaleWiersze(MSFlexGrid1, 12);
    glowny->addWidget(MSFlexGrid1, 1);

    auto* sumy = new QGridLayout;
    lbWplatyMW = Kontrolka<QLabel>(this, "lbWpłatyMW");
    lbSprzedaz = Kontrolka<QLabel>(this, "lbSprzedaz");
    lbObrot = Kontrolka<QLabel>(this, "lbObrót");
    lbOdbiorGotowki = Kontrolka<QLabel>(this, "lbOdbiorGotowki");
    lbRoznica = Kontrolka<QLabel>(this, "lbRoznica");
    const std::pair<const char*, const char*> podpisy[] = {{"lbWlpatyWM", "Wpłaty WM"},
                                                           {"Label6", "Sprzedaz"},
                                                           {"lbOgolemS", "Sprzedaż ogółem"},
                                                           {"Label1", "Odbiór gotówki"},
                                                           {"Label2", "Różnica"}};
    // Matched to podpisy by index, each value in row 0 standing above its caption in row 1: index
    // 2 puts lbObrot over "Sprzedaż ogółem".
    QLabel* wartosci[] = {lbWplatyMW, lbSprzedaz, lbObrot, lbOdbiorGotowki, lbRoznica};
    for (int i = 0; i < 5; ++i) {
        wartosci[i]->setMinimumWidth(110);
        wartosci[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sumy->addWidget(wartosci[i], 0, i);
        sumy->addWidget(Kontrolka<QLabel>(this, podpisy[i].first, QString::fromUtf8(podpisy[i].second)), 1, i);
    }
    glowny->addLayout(sumy);

    PolaczPrzyciski(this, {{cmdWplaty, &frmInne::cmdWplaty_Click},
                           {cmdTylkoPM, &frmInne::cmdWplaty_Click},
                           {cmdKoniec, &frmInne::cmdKoniec_Click}});
    setWindowTitle(QStringLiteral("Inne"));
    // Takes the last four characters, so DataListy has to end with the year; a shorter text is
    // taken whole.
    txtROKUtargu->setText(stan_.data.DataListy.right(4));
}

void frmInne::cmdWplaty_Click() {
    // The result is stored before odswiez, since the refreshed view reads its rows from wynik_.
    wynik_ = WyliczWplatyMW(KatalogFirmy(stan_), txtROKUtargu->text());
    model_->odswiez();
    // When the result carries no totals, the labels keep their present text. Otherwise the five
    // texts must come in the order of the labels listed here.
    if (wynik_.sumy) {
        QLabel* wartosci[] = {lbWplatyMW, lbSprzedaz, lbObrot, lbOdbiorGotowki, lbRoznica};
        for (std::size_t i = 0; i < 5; ++i) wartosci[i]->setText((*wynik_.sumy)[i]);
    }
    // Comes last, once the grid and the totals hold the new result.
    PokazUrwaneZbiory(uslugi_.dialogs, wynik_.urwane);
}

void frmInne::cmdKoniec_Click() { close(); }
