/*
 * Shows the settlement of one raw material and keeps its figures in model_, which the widgets only
 * mirror. Data moves in a circle: zbierz copies the typed texts into model_, a function from the
 * production core works on model_, and pokaz writes the results back to the grid and labels.
 * Recalculating and printing both start with zbierz, so they use what stands in the fields at that
 * moment. The constructor builds every widget first and loads the model last, because pokaz needs
 * them all.
 */
#include "ui/production/frm_rozliczenie_surowcow.h"

#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/production/model_siatki_produkcji.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>


frmRozliczenieSurowcow::frmRozliczenieSurowcow(AppState& stan, Uslugi& uslugi, const QString& surowiec, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), siatka_(new ModelSiatkiProdukcji(NaglowkiRozliczeniaSurowca(), this)) {
    setObjectName(QStringLiteral("frmRozliczenieSurowcow"));
    setWindowTitle(QStringLiteral("Rozliczenie surowców"));
    auto* uklad = new QVBoxLayout(this);
    LbSurowiec = Kontrolka<QLabel>(this, "LbSurowiec");
    OpiszWartosc(LbSurowiec, QStringLiteral("Surowiec"));
    uklad->addWidget(LbSurowiec);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", siatka_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Rozliczenie surowca"));
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 10));
    // The widths come before the minimum width below, which is measured from the grid and so has
    // to find its columns already sized.
    SzerokosciKolumn(MSFlexGrid1, SzerokoscKolumnyRozliczeniaSurowca);
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
    uklad->addWidget(MSFlexGrid1, 1);

    lbRazemSurowiec = EtykietaWyniku(this, "lbRazemSurowiec");
    lbRazemUbytki = EtykietaWyniku(this, "lbRazemUbytki");
    lbOgolemZuzycie = EtykietaWyniku(this, "lbOgolemZuzycie");
    auto* sumy = new QHBoxLayout;
    sumy->addStretch(1);
    const std::pair<const char*, std::pair<const char*, QLabel*>> etykiety[] = {
        {"lblRazemSurowiec", {"Razem zużycie", lbRazemSurowiec}},
        {"lblRazemUbytki", {"Razem ubytki", lbRazemUbytki}},
        {"lblOgolemZuzycie", {"Ogółem zużycie", lbOgolemZuzycie}}};
    for (const auto& [nazwa, e] : etykiety) {
        sumy->addWidget(Kontrolka<QLabel>(this, nazwa, QString::fromUtf8(e.first)));
        sumy->addWidget(e.second);
    }
    uklad->addLayout(sumy);

    auto* stan_pola = new QGridLayout;
    // The table holds the addresses of the member pointers, not their values: the fields don't
    // exist yet, and the loop creates each one and stores it through its address. The order here
    // is the order of the columns on screen.
    const std::pair<QLineEdit**, std::pair<const char*, const char*>> pola[] = {
        {&txtDataPoczatkowa, {"txtDataPoczatkowa", "Okres od"}},
        {&txtDataKoncowa, {"txtDataKoncowa", "do"}},
        {&txtRemanentPoczatkowy, {"txtRemanentPoczatkowy", "Remanent początk"}},
        {&txtZakupy, {"txtZakupy", "Zakupy"}},
        {&txtInneUbytki, {"txtInneUbytki", "Inne  ubytki"}},
        {&txtRemanentKoncowy, {"txtRemanentKoncowy", "Pozostało"}}};
    int k = 0;
    for (const auto& [pole, nazwy] : pola) {
        *pole = Kontrolka<QLineEdit>(this, nazwy.first);
        // The label takes the field's name with a prefix, so txtZakupy gets lbltxtZakupy. The
        // joined name is a temporary that lives until the end of this statement, long enough for
        // the call that reads it.
        auto* l = Kontrolka<QLabel>(this, (QByteArray("lbl") + nazwy.first).constData(), QString::fromUtf8(nazwy.second));
        Podpisz(l, *pole);
        stan_pola->addWidget(l, 0, k);
        // The label went to row 0 of column k and the field goes to row 1 of the same column; k
        // may move on only here, after both are placed.
        stan_pola->addWidget(*pole, 1, k++);
    }
    uklad->addLayout(stan_pola);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");
    // The calendars belong to no layout, and as children they would appear together with the
    // window if they weren't hidden explicitly.
    MonthView1->hide();
    MonthView2->hide();

    auto* cmdPrzelicz = Kontrolka<QPushButton>(this, "cmdPrzelicz", QStringLiteral("&Przelicz"));
    auto* cmdDrukujRozliczenie = Kontrolka<QPushButton>(this, "cmdDrukujRozliczenie", QStringLiteral("DrukujRozliczenie"));
    auto* cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {cmdPrzelicz, cmdDrukujRozliczenie, cmdKoniec}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);

    // The handler counts grid rows from 1, while the model counts from 0: a click on the model's
    // row 0 arrives as row 1. Columns are passed on unchanged.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    PolaczPrzyciski(this, {{cmdPrzelicz, &frmRozliczenieSurowcow::cmdPrzelicz_Click},
                           {cmdDrukujRozliczenie, &frmRozliczenieSurowcow::cmdDrukujRozliczenie_Click},
                           {cmdKoniec, &frmRozliczenieSurowcow::cmdKoniec_Click}});
    new KalendarzPola(txtDataPoczatkowa, MonthView1, txtDataKoncowa);
    new KalendarzPola(txtDataKoncowa, MonthView2, nullptr);

    // The load.
    model_ = OtworzRozliczenie(stan_, uslugi_.dialogs, surowiec);
    setWindowTitle(model_.caption);
    LbSurowiec->setText(surowiec);
    // A text that doesn't parse as day-month-year, such as an empty one or 31-02-2024, gives an
    // invalid date, and then both calendars keep the day they already had.
    const QDate dzien = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    if (dzien.isValid()) {
        MonthView1->setSelectedDate(dzien);
        MonthView2->setSelectedDate(dzien);
    }
    pokaz();
}

// Amounts are handed over exactly as typed, and only the two dates lose their surrounding spaces.
// No number is checked or converted here.
void frmRozliczenieSurowcow::zbierz() {
    model_.txtRemanentPoczatkowy = txtRemanentPoczatkowy->text();
    model_.txtZakupy = txtZakupy->text();
    model_.txtInneUbytki = txtInneUbytki->text();
    model_.txtRemanentKoncowy = txtRemanentKoncowy->text();
    model_.txtDataPoczatkowa = txtDataPoczatkowa->text().trimmed();
    model_.txtDataKoncowa = txtDataKoncowa->text().trimmed();
}

void frmRozliczenieSurowcow::pokaz() {
    // The grid keeps copies of these texts, so a change in model_ stays invisible until pokaz runs
    // again. Each row of model_.wiersze must have a cell for every heading.
    siatka_->ustaw(static_cast<int>(model_.wiersze.size()), [this](int w, int k) {
        return model_.wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
    });
    lbRazemSurowiec->setText(model_.lbRazemSurowiec);
    lbRazemUbytki->setText(model_.lbRazemUbytki);
    lbOgolemZuzycie->setText(model_.lbOgolemZuzycie);
    // The closing stock is the one input field written back; the other five are only read, by
    // zbierz.
    txtRemanentKoncowy->setText(model_.txtRemanentKoncowy);
}

void frmRozliczenieSurowcow::MSFlexGrid1_Click(int wiersz, int kolumna) {
    // The grid and sums are redrawn only when the call reports a change; on false the window stays
    // as it was.
    if (ZmienKomorkeRozliczenia(model_, uslugi_.dialogs, wiersz, kolumna)) pokaz();
}

void frmRozliczenieSurowcow::cmdPrzelicz_Click() {
    zbierz();
    PrzeliczRozliczenie(model_);
    pokaz();
}

void frmRozliczenieSurowcow::cmdDrukujRozliczenie_Click() {
    // Fields edited since the last recalculation reach the printing call too, but no pokaz
    // follows, so the window keeps its displayed sums.
    zbierz();
    DrukujRozliczenie(stan_, uslugi_, model_);
}

void frmRozliczenieSurowcow::cmdKoniec_Click() { close(); }
