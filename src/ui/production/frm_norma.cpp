/*
 * Shows the norm card of one product and passes the user's actions on to the production functions.
 * The constructor builds the controls, loads model_ with OtworzNorme and calls pokaz, which copies
 * the model to the grid, the position box and the totals. Later actions work on model_ first and
 * show it afterwards, so the controls follow the model. The position box is the exception: its
 * text goes back into the model when the card is saved. Results leave the window through the two
 * callbacks of raport_, either of which may be empty.
 */
#include "ui/production/frm_norma.h"

#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/production/model_siatki_produkcji.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>


// The grid model is created in the initialiser list because the Siatka call below needs it; as a
// child of this window it is deleted with it.
frmNorma::frmNorma(AppState& stan, Uslugi& uslugi, const WyrobNormy& wyrob, RaportNormy raport, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), raport_(std::move(raport)),
      siatka_(new ModelSiatkiProdukcji(NaglowkiNormy(), this)) {
    setObjectName(QStringLiteral("frmNorma"));
    setWindowTitle(QStringLiteral("Karta wyrobu"));
    auto* uklad = new QVBoxLayout(this);
    Label4 = Kontrolka<QLabel>(this, "Label4", QStringLiteral("Karta Normowa"));
    QFont f = Label4->font();
    f.setBold(true);
    Label4->setFont(f);
    uklad->addWidget(Label4);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", siatka_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Karta normowa"));
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 12));
    SzerokosciKolumn(MSFlexGrid1, SzerokoscKolumnyNormy);
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
    uklad->addWidget(MSFlexGrid1, 1);

    auto* dol = new QGridLayout;
    txtIloscPozycjiNormy = Kontrolka<QLineEdit>(this, "txtIlosćPozycjiNormy");
    txtIloscPozycjiNormy->setToolTip(
        QStringLiteral("Uwaga! Jeżeli zmieniaz ilośc pozycji to wpisz zmiane i ponownie wejdz do karty"));
    // Room for seven digits in the current font, plus 12 pixels for the frame and margins.
    txtIloscPozycjiNormy->setMaximumWidth(txtIloscPozycjiNormy->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    lbRazemNorma = EtykietaWyniku(this, "lbRazemNorma");
    lbRazemWartosc = EtykietaWyniku(this, "lbRazemWartosc");
    lbIloscOperacji = EtykietaWyniku(this, "lbIloscOperacji");
    // Each entry gives a label's object name, its caption and the control it describes; the loop
    // puts the pair in one grid column, label above control.
    const std::pair<const char*, std::pair<const char*, QWidget*>> pola[] = {
        {"lblIloscPozycji", {"Ilość Pozycji", txtIloscPozycjiNormy}},
        {"lblRazemNorma", {"Razem  Czas", lbRazemNorma}},
        {"lblRazemWartosc", {"Razem wartość", lbRazemWartosc}},
        {"lblIloscOperacji", {"Razem Ilosc operacji", lbIloscOperacji}}};
    int k = 0;
    for (const auto& [nazwa, p] : pola) {
        auto* l = Kontrolka<QLabel>(this, nazwa, QString::fromUtf8(p.first));
        Podpisz(l, p.second);
        dol->addWidget(l, 0, k);
        dol->addWidget(p.second, 1, k++);
    }
    cmbSurowiec = Kontrolka<QComboBox>(this, "cmbSurowiec");
    cmbSurowiec->setEditable(true);
    cmbSurowiec->setEditText(QStringLiteral("Składnik"));
    cmbSurowiec->setAccessibleName(QStringLiteral("Składnik"));
    cmbSurowiec->setMinimumContentsLength(20);
    // The loop leaves k at 4, so the component box stands in column 4 beside the four values, and
    // the empty column 5 takes the spare width.
    dol->addWidget(cmbSurowiec, 1, k);
    dol->setColumnStretch(k + 1, 1);
    uklad->addLayout(dol);

    auto* cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz Zmiany"));
    auto* CmdDrukujKalkulacje = Kontrolka<QPushButton>(this, "CmdDrukujKalkulacje", QStringLiteral("&Drukuj kartę"));
    auto* cmdRozliczenieSurowcow =
        Kontrolka<QPushButton>(this, "cmdRozliczenieSurowcow", QStringLiteral("&Rozliczenie ogólne elementu"));
    auto* CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {cmdZapiszZmiany, CmdDrukujKalkulacje, cmdRozliczenieSurowcow, CmdKoniec}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);

    // The view counts rows from 0 and the handler from 1, so a click on the top row arrives as 1;
    // columns keep their count from 0.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    PolaczPrzyciski(this, {{cmdZapiszZmiany, &frmNorma::cmdZapiszZmiany_Click},
                           {CmdDrukujKalkulacje, &frmNorma::CmdDrukujKalkulacje_Click},
                           {cmdRozliczenieSurowcow, &frmNorma::cmdRozliczenieSurowcow_Click},
                           {CmdKoniec, &frmNorma::CmdKoniec_Click}});
    // The load.
    model_ = OtworzNorme(stan_, uslugi_.dialogs, wyrob);
    // The title and the heading set at the start give way to the texts of the loaded card.
    setWindowTitle(model_.caption);
    Label4->setText(model_.Label4);
    pokaz();
}

// Copies the whole model to the controls. Text typed in the position box but not yet taken into
// model_ is overwritten here.
void frmNorma::pokaz() {
    siatka_->ustaw(
        static_cast<int>(model_.wiersze.size()),
        [this](int w, int k) { return model_.wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; },
        [this](int, int k) {
            WygladKomorkiProdukcji s;
            // Only a card with wyroznione set gets this look, and then in columns 2 and 5 on every
            // row.
            if (model_.wyroznione && (k == 2 || k == 5)) s.pogrubiona = true, s.tekst = QColor(255, 0, 0);
            return s;
        });
    txtIloscPozycjiNormy->setText(model_.txtIloscPozycjiNormy);
    lbRazemNorma->setText(model_.lbRazemNorma);
    lbRazemWartosc->setText(model_.lbRazemWartosc);
    lbIloscOperacji->setText(model_.lbIloscOperacji);
}

void frmNorma::MSFlexGrid1_Click(int wiersz, int kolumna) {
    // The grid is filled again only when the edit reports a change, totals included.
    if (EdytujKomorkeNormy(model_, uslugi_.dialogs, wiersz, kolumna)) pokaz();
}

void frmNorma::cmdZapiszZmiany_Click() {
    // The typed count has to reach the model before the save reads it, and before pokaz writes the
    // model's value back to the box.
    model_.txtIloscPozycjiNormy = txtIloscPozycjiNormy->text();
    const std::optional<ZapisanaNorma> z = ZapiszNorme(stan_, uslugi_.dialogs, model_);
    pokaz();
    // The card is shown again whatever the outcome, but the report goes out only when the save
    // returned a result and a receiver was given.
    if (z && raport_.zapisano) raport_.zapisano(*z);
}

void frmNorma::CmdDrukujKalkulacje_Click() { DrukujKarteNormy(stan_, uslugi_, model_); }

void frmNorma::cmdRozliczenieSurowcow_Click() {
    // Takes the text of the editable box, typed or chosen. With no component returned, or no
    // callback set, nothing opens.
    if (const std::optional<QString> s = SkladnikRozliczenia(uslugi_.dialogs, cmbSurowiec->currentText());
        s && raport_.otworzRozliczenie)
        raport_.otworzRozliczenie(*s);
}

void frmNorma::CmdKoniec_Click() { close(); }
