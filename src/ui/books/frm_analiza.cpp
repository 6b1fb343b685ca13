/*
 * Builds the yearly analysis window, loads the year into m_ and shows it as a twelve-row grid
 * above a block of totals. The grid model is given lambdas that read m_.siatka, so a change to m_
 * reaches the screen through odswiez(). The constructor creates the controls first and fills them
 * from m_ once OtworzAnalize has returned. After that the grid click, the two saves and the print
 * pass m_ to core functions; the cell edit and the save of changes redraw when their function
 * returns true.
 */
#include "ui/books/frm_analiza.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmAnaliza::frmAnaliza(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmAnaliza"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    Label19 = Kontrolka<QLabel>(this, "Label19");
    txtMiesiac = Kontrolka<QLineEdit>(this, "txtMiesiac");
    txtMiesiac->setMaximumWidth(40);
    gora->addWidget(Napis(this, QStringLiteral("Od 01-01-")));
    gora->addWidget(Label19);
    gora->addWidget(Napis(this, QStringLiteral("do"), txtMiesiac));
    gora->addWidget(txtMiesiac);
    gora->addStretch();
    glowny->addLayout(gora);

    QStringList naglowki;
    for (const QString& n : NaglowkiAnalizy) naglowki << n;
    // Both lambdas run after this line, when the grid is drawn. The second goes through this to
    // m_, so it sees the result assigned from OtworzAnalize further down. The row count is fixed
    // at 12, so m_.siatka has to hold rows 0 to 11.
    model_ = new ModelWierszy(
        naglowki, [] { return 12; },
        [this](int w, int k) { return m_.siatka[static_cast<std::size_t>(w)].value(k); }, this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Analiza roku"));
    StaleWiersze(MSFlexGrid1, 12);
    glowny->addWidget(MSFlexGrid1, 1);

    auto* dol = new QGridLayout;
    const auto etykieta = [this](const char* nazwa) { return Kontrolka<QLabel>(this, nazwa); };
    txtRemanentPoczatkowyR = Kontrolka<QLineEdit>(this, "txtRemanentPoczatkowyR");
    txtDataRemanentuPoczatkowego = Kontrolka<QLineEdit>(this, "txtDataRemanentuPoczatkowego");
    txtWskaznikProporcji = Kontrolka<QLineEdit>(this, "txtWskaznikProporcji");
    lbRemanentKoncowy = etykieta("lbRemanentKoncowy");
    LbRoznicaRemanentow = etykieta("LbRoznicaRemanentow");
    lbRazemPrzychod = etykieta("lbRazemPrzychod");
    lbRazemZakupy = etykieta("lbRazemZakupy");
    LbRazemWydatki = etykieta("LbRazemWydatki");
    LbOgolemZakupy = etykieta("LbOgolemZakupy");
    LbZyskRoku = etykieta("LbZyskRoku");
    lbZyskNarastajaco = etykieta("lbZyskNarastajaco");
    LbMarzaSr = etykieta("LbMarzaSr");
    LbSredniaW = etykieta("LbSredniaW");
    lbRazemIloscPoz = etykieta("lbRazemIloscPoz");
    const std::pair<const char*, QWidget*> pary[] = {
        {"Remanent poczatkowy ", txtRemanentPoczatkowyR}, {"Data remanentu początkowego roku", txtDataRemanentuPoczatkowego},
        {"Remanent końcowy", lbRemanentKoncowy},           {"Różnica remanentów", LbRoznicaRemanentow},
        {"Przychody", lbRazemPrzychod},                    {"Zakupy towarów", lbRazemZakupy},
        {"Wydatki", LbRazemWydatki},                       {"Razem zakupy", LbOgolemZakupy},
        {"Dochód roczny remanentowy", LbZyskRoku},         {"Dochód narast", lbZyskNarastajaco},
        {"Marza średnia", LbMarzaSr},                      {"Srednia Wydatkow", LbSredniaW},
        {"Razem Ilość Poz", lbRazemIloscPoz},              {"Wskaznik Proporcji n.p (0,95", txtWskaznikProporcji}};
    // The pairs go two to a row, and each takes two columns, for the caption and its field. Pair
    // 5, "Zakupy towarów", lands in row 5 / 2 = 2 and column (5 % 2) * 2 = 2.
    int i = 0;
    for (const auto& [napis, pole] : pary) {
        Para(dol, i / 2, (i % 2) * 2, QString::fromUtf8(napis), pole);
        ++i;
    }
    glowny->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    cmdZapisDanych = Kontrolka<QPushButton>(this, "cmdZapisDanych", QStringLiteral("&Zapis remanentu"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz wprowadzone zmiany"));
    cmdDrukZestawienia = Kontrolka<QPushButton>(this, "cmdDrukZestawienia", QStringLiteral("&Drukuj zestawienie podsumowań"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZapisDanych, cmdZapiszZmiany, cmdDrukZestawienia, cmdKoniec}) przyciski->addWidget(b);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdZapisDanych, &frmAnaliza::cmdZapisDanych_Click},
                           {cmdZapiszZmiany, &frmAnaliza::cmdZapiszZmiany_Click},
                           {cmdDrukZestawienia, &frmAnaliza::cmdDrukZestawienia_Click},
                           {cmdKoniec, &frmAnaliza::cmdKoniec_Click}});
    // The handler and stan_.siatka count rows from 1 while the model counts from 0, so the first
    // row is passed as 1.
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1, i.column()); });
    // Moving the current cell only remembers it.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        stan_.siatka.KolumnaSiatki = i.column();
        stan_.siatka.WierszSiatki = i.row() + 1;
    });

    // The load.
    m_ = OtworzAnalize(stan_, uslugi_.dialogs);
    setWindowTitle(m_.caption);
    Label19->setText(m_.Label19);
    // The edit boxes are filled once, here. pokaz() leaves them alone, so the redraw after a save
    // does not overwrite what the user has typed.
    txtMiesiac->setText(m_.txtMiesiac);
    txtRemanentPoczatkowyR->setText(m_.txtRemanentPoczatkowyR);
    txtDataRemanentuPoczatkowego->setText(m_.txtDataRemanentuPoczatkowego);
    txtWskaznikProporcji->setText(m_.txtWskaznikProporcji);
    pokaz();
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciAnalizy[static_cast<std::size_t>(k)]; });
    MSFlexGrid1->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid1));
}

// Shows the current content of m_: refreshes the grid, then copies the eleven totals into their
// labels. It runs after the load and after a successful save of changes.
void frmAnaliza::pokaz() {
    model_->odswiez();
    const std::pair<QLabel*, const QString*> e[] = {
        {lbRemanentKoncowy, &m_.lbRemanentKoncowy}, {LbRoznicaRemanentow, &m_.LbRoznicaRemanentow},
        {lbRazemPrzychod, &m_.lbRazemPrzychod},     {lbRazemZakupy, &m_.lbRazemZakupy},
        {LbRazemWydatki, &m_.LbRazemWydatki},       {LbOgolemZakupy, &m_.LbOgolemZakupy},
        {LbZyskRoku, &m_.LbZyskRoku},               {lbZyskNarastajaco, &m_.lbZyskNarastajaco},
        {LbMarzaSr, &m_.LbMarzaSr},                 {LbSredniaW, &m_.LbSredniaW},
        {lbRazemIloscPoz, &m_.lbRazemIloscPoz}};
    for (const auto& [l, t] : e) l->setText(*t);
}

// Gathers the box texts by position, so the order has to follow the fields of PolaAnalizy; two
// texts swapped here would still compile.
PolaAnalizy frmAnaliza::pola() const {
    return {txtRemanentPoczatkowyR->text(), txtDataRemanentuPoczatkowego->text(), txtWskaznikProporcji->text(),
            txtMiesiac->text()};
}

void frmAnaliza::MSFlexGrid1_Click(int wiersz, int kolumna) {
    // A click on the cell that is already current raises no currentChanged, so the position is
    // stored here as well.
    stan_.siatka.KolumnaSiatki = kolumna;
    stan_.siatka.WierszSiatki = wiersz;
    // An edit refreshes the grid alone. The totals keep their old text until
    // cmdZapiszZmiany_Click() succeeds and calls pokaz().
    if (EdytujKomorkeAnalizy(m_, wiersz, kolumna, uslugi_.dialogs)) model_->odswiez();
}

void frmAnaliza::cmdZapisDanych_Click() { ZapiszRemanentAnalizy(stan_, m_, pola(), uslugi_.dialogs); }

void frmAnaliza::cmdZapiszZmiany_Click() {
    if (ZapiszZmianyAnalizy(stan_, m_, pola(), uslugi_.dialogs)) pokaz();
}

// Prints with the box texts as they stand at this moment, whether or not they have been saved.
void frmAnaliza::cmdDrukZestawienia_Click() { DrukujZestawienieAnalizy(stan_, uslugi_, m_, pola()); }

void frmAnaliza::cmdKoniec_Click() { close(); }
