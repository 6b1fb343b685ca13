/*
 * Shows the year's monthly costs in a grid, with five totals and a line on cost level and average
 * below, and takes the figures from m_. The constructor builds the controls, OtworzKosztyRoku then
 * fills m_, and pokaz() puts the rows and totals on screen. Fetching costs from the ledger works
 * on the same m_ and redraws on success; saving passes m_ on and redraws nothing.
 */
#include "ui/books/frm_koszty.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmKoszty::frmKoszty(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmKoszty"));
    auto* glowny = new QVBoxLayout(this);
    Label1 = Kontrolka<QLabel>(this, "Label1",
                               QStringLiteral("Pobranie kosztów i przychodów możliwe tylko jezeli w KPR jest zamknięta księga"));
    glowny->addWidget(Label1);
    QStringList naglowki;
    for (const QString& n : NaglowkiKosztow) naglowki << n;
    // The grid has twelve rows once the figures were read or the first row has content, and none
    // otherwise, which leaves just the headings. The condition groups as (wczytany || first row
    // not empty) ? 12 : 0. Both lambdas reach m_ through this, so they follow the result assigned
    // later in the constructor.
    model_ = new ModelWierszy(
        naglowki, [this] { return m_.wczytany || !m_.siatka[0].isEmpty() ? 12 : 0; },
        [this](int w, int k) { return m_.siatka[static_cast<std::size_t>(w)].value(k); }, this);
    MSFlexGrid2 = Siatka(this, "MSFlexGrid2", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Koszty miesięczne"));
    StaleWiersze(MSFlexGrid2, 12);
    glowny->addWidget(MSFlexGrid2, 1);

    auto* sumy = new QGridLayout;
    const auto etykieta = [this](const char* nazwa) { return Kontrolka<QLabel>(this, nazwa); };
    lbRazemPrzychod = etykieta("lbRazemPrzychod");
    LbRazemWydatki = etykieta("LbRazemWydatki");
    lbSumaKosztowInnych = etykieta("lbSumaKosztowInnych");
    lbSumaKosztowRazem = etykieta("lbSumaKosztowRazem");
    LbSumaWynik = etykieta("LbSumaWynik");
    Label3 = etykieta("Label3");
    Label5 = etykieta("Label5");
    Label7 = etykieta("Label7");
    const std::pair<const char*, QLabel*> pary[] = {{"Przychody", lbRazemPrzychod},       {"Koszty ", LbRazemWydatki},
                                                    {"InneKoszty", lbSumaKosztowInnych}, {"RazemKoszty", lbSumaKosztowRazem},
                                                    {"Wynik    ", LbSumaWynik}};
    int i = 0;
    // Each pair takes two columns of row 0: "Wynik" is pair 4 and starts at column 8.
    for (const auto& [napis, pole] : pary) Para(sumy, 0, 2 * i++, QString::fromUtf8(napis), pole);
    sumy->addWidget(Napis(this, QStringLiteral("Poziom kosztów"), Label3), 1, 0);
    sumy->addWidget(Label3, 1, 1);
    sumy->addWidget(Napis(this, QStringLiteral("%")), 1, 2);
    sumy->addWidget(Napis(this, QStringLiteral("Średnie koszty za"), Label7), 1, 3);
    sumy->addWidget(Label7, 1, 4);
    sumy->addWidget(Napis(this, QStringLiteral("mieś")), 1, 5);
    sumy->addWidget(Label5, 1, 6);
    glowny->addLayout(sumy);

    auto* przyciski = new QHBoxLayout;
    cmdPobierzKosztyzKsiegi = Kontrolka<QPushButton>(this, "cmdPobierzKosztyzKsiegi", QStringLiteral("&Pobierz koszty z Księgi"));
    cmdZapiszZmiany = Kontrolka<QPushButton>(this, "cmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPobierzKosztyzKsiegi, cmdZapiszZmiany, cmdKoniec}) przyciski->addWidget(b);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdPobierzKosztyzKsiegi, &frmKoszty::cmdPobierzKosztyzKsiegi_Click},
                           {cmdZapiszZmiany, &frmKoszty::cmdZapiszZmiany_Click},
                           {cmdKoniec, &frmKoszty::cmdKoniec_Click}});

    m_ = OtworzKosztyRoku(stan_, uslugi_.dialogs);
    setWindowTitle(m_.caption);
    pokaz();
    // These three texts are set once, at load time; pokaz() does not touch them.
    Label3->setText(m_.Label3);
    Label5->setText(m_.Label5);
    Label7->setText(m_.Label7);
    SzerokosciKolumn(MSFlexGrid2, [](int k) { return SzerokosciKosztow[static_cast<std::size_t>(k)]; });
    MSFlexGrid2->setMinimumWidth(SzerokoscNaKolumny(MSFlexGrid2));
}

// The row count can go from 0 to 12 when costs are fetched, so the model is refreshed together
// with the totals.
void frmKoszty::pokaz() {
    model_->odswiez();
    lbRazemPrzychod->setText(m_.lbRazemPrzychod);
    LbRazemWydatki->setText(m_.LbRazemWydatki);
    lbSumaKosztowInnych->setText(m_.lbSumaKosztowInnych);
    lbSumaKosztowRazem->setText(m_.lbSumaKosztowRazem);
    LbSumaWynik->setText(m_.LbSumaWynik);
}

void frmKoszty::cmdPobierzKosztyzKsiegi_Click() {
    // On false nothing is redrawn and the window goes on showing the earlier figures.
    if (PobierzKosztyZKsiegi(stan_, m_, uslugi_.dialogs)) pokaz();
}

void frmKoszty::cmdZapiszZmiany_Click() {
    // A successful save moves the focus to the closing button, so the keyboard can end the work
    // there; on false the focus is not moved.
    if (ZapiszKosztyRoku(stan_, m_, uslugi_.dialogs)) cmdKoniec->setFocus();
}

void frmKoszty::cmdKoniec_Click() { close(); }
