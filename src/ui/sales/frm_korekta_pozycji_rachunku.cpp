/*
 * Corrects lines of an issued invoice: a click in the upper grid picks a line, clicks in the lower
 * grid change it, and saving leads on to the saved correction's window. As the shared state of the
 * window, k_ is filled from the widgets by zbierz(), changed by rule functions and shown again by
 * pokaz(). Clicked cells reach the rules through stan_, not as arguments. Closing is also a
 * decision point: the rule may refuse it, or report that the correction was saved on the way out.
 */
#include "ui/sales/frm_korekta_pozycji_rachunku.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/sales/siatka_korekty.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using OknoKorekty::Pola;
using OknoKorekty::Pole;
}  // namespace

frmKorektaPozycjiRachunku::frmKorektaPozycjiRachunku(AppState& stan, Uslugi& uslugi, OknaKorektyPozycji okna, QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaPozycjiRachunku"));
    setWindowTitle(QStringLiteral("Korekta pozycji rachunku nr"));
    auto* uklad = new QVBoxLayout(this);

    auto* naglowek = new QGridLayout;
    zbudujNaglowek(this, naglowek);
    // These two boxes are not part of the shared header, so they are placed in its grid after
    // zbudujNaglowek(), and pokaz() and zbierz() have to carry their values themselves.
    cmbTaxFree = Kontrolka<QComboBox>(this, "cmbTaxFree");
    cmbTaxFree->addItems({QStringLiteral("Korekta Sprzedaży"), QStringLiteral("Korekta TAX FREE")});
    cmbWalutaKL = Kontrolka<QComboBox>(this, "cmbWalutaKL");
    cmbWalutaKL->addItems({QStringLiteral("PLN"), QStringLiteral("EUR")});
    naglowek->addWidget(cmbTaxFree, 1, 5, 1, 2);
    naglowek->addWidget(Napis(this, QStringLiteral("Waluta faktury"), cmbWalutaKL), 2, 4);
    naglowek->addWidget(cmbWalutaKL, 2, 5);
    uklad->addLayout(naglowek);

    auto* nabywca = new QGridLayout;
    zbudujNabywce(this, nabywca);
    lbUwagi = Pole(this, "lbUwagi");
    nabywca->addWidget(lbUwagi, 2, 4, 1, 3);
    uklad->addLayout(nabywca);

    auto* instrukcja = Kontrolka<QLabel>(
        this, "Label21",
        QStringLiteral("1. Wskaz poz do korekty w górnej tabeli               2.  Popraw odpowiednia poz na dole                 "
                       "    3.  Zmiana w ilości przez wpisanie tylko na minus(-). 4 . Na plus tylko nowa faktura   "));
    instrukcja->setWordWrap(true);
    uklad->addWidget(instrukcja);

    // The models are built on the lists inside k_, which later loads overwrite in place; odswiez()
    // then makes them show the new content.
    jest_ = new ModelKorekty(k_.MSFlexGrid7, false, this);
    winno_ = new ModelKorekty(k_.MSFlexGrid8, true, this);
    zbudujSiatki(this, uklad, jest_, winno_, [this](int w, int) { MSFlexGrid7_Click(w); },
                 [this](int w, int k) { MSFlexGrid8_Click(w, k); });

    auto* sumy = new QGridLayout;
    Pola(this, {{&LbWartoscBrSprzF, "LbWartoscBrSprzF"}, {&LbWartoscBrSprz, "LbWartoscBrSprz"},
             {&lbNetto, "lbNetto"}, {&lbVAT, "lbVAT"}, {&lbRoznica, "lbRoznica"}});
    lbZwrot = Kontrolka<QLabel>(this, "lbZwrot");
    lbSlownie = Kontrolka<QLabel>(this, "lbSlownie");
    lbSlownie->setWordWrap(true);
    sumy->addWidget(Napis(this, QStringLiteral("Wartość faktury"), LbWartoscBrSprzF), 0, 0);
    sumy->addWidget(LbWartoscBrSprzF, 0, 1);
    sumy->addWidget(Napis(this, QStringLiteral("Netto"), lbNetto), 0, 2);
    sumy->addWidget(lbNetto, 0, 3);
    sumy->addWidget(Napis(this, QStringLiteral("VAT"), lbVAT), 0, 4);
    sumy->addWidget(lbVAT, 0, 5);
    sumy->addWidget(Napis(this, QStringLiteral("Brutto"), LbWartoscBrSprz), 0, 6);
    sumy->addWidget(LbWartoscBrSprz, 0, 7);
    sumy->addWidget(Napis(this, QStringLiteral("Różnica"), lbRoznica), 1, 0);
    sumy->addWidget(lbRoznica, 1, 1);
    sumy->addWidget(lbZwrot, 1, 2, 1, 2);
    sumy->addWidget(Napis(this, QStringLiteral("Słownie"), lbSlownie), 2, 0);
    sumy->addWidget(lbSlownie, 2, 1, 1, 7);
    uklad->addLayout(sumy);

    zbudujPrzyciski(this, uklad, QStringLiteral("&Zapisz korektę"), QStringLiteral("&Drukuj korekte"));
    connect(cmdZapiszKorekte, &QPushButton::clicked, this, &frmKorektaPozycjiRachunku::cmdZapiszKorekte_Click);
    connect(cmdDrukujKorekte, &QPushButton::clicked, this, &frmKorektaPozycjiRachunku::cmdDrukujKorekte_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKorektaPozycjiRachunku::cmdKoniec_Click);

    // The load.
    if (okna_.zamknijZestawienie) okna_.zamknijZestawienie();
    k_ = OtworzKorektePozycji(stan_, uslugi_.dialogs);
    pokaz();
    // Opens a long invoice at its last lines; with no lines there is nothing to scroll to.
    if (!k_.MSFlexGrid7.empty()) MSFlexGrid7->scrollToBottom();
}

// Draws everything from k_, so values not yet gathered by zbierz() are overwritten. Of the buttons
// only the save button follows k_; the print button is not touched here.
void frmKorektaPozycjiRachunku::pokaz() {
    setWindowTitle(k_.caption);
    pokazPola(k_);
    cmbTaxFree->setCurrentText(k_.cmbTaxFree);
    cmbWalutaKL->setCurrentText(k_.cmbWalutaKL);
    const struct {
        QLabel* l;
        const QString& t;
    } etykiety[] = {{lbUwagi, k_.lbUwagi},           {LbWartoscBrSprzF, k_.LbWartoscBrSprzF},
                    {LbWartoscBrSprz, k_.LbWartoscBrSprz}, {lbNetto, k_.lbNetto},
                    {lbVAT, k_.lbVAT},               {lbRoznica, k_.lbRoznica},
                    {lbZwrot, k_.lbZwrot},           {lbSlownie, k_.lbSlownie}};
    for (const auto& e : etykiety) e.l->setText(e.t);
    cmdZapiszKorekte->setVisible(k_.cmdZapiszKorekte);
    jest_->odswiez();
    winno_->odswiez();
}

// Adds the two boxes of this window to the shared fields. A field missing here would fall back to
// its old value at the next redraw.
void frmKorektaPozycjiRachunku::zbierz() {
    zbierzPola(k_);
    k_.cmbTaxFree = cmbTaxFree->currentText();
    k_.cmbWalutaKL = cmbWalutaKL->currentText();
}

// Picks a whole line, so the column is fixed at 0. The position goes to stan_.siatka, while the
// lower grid's handler uses stan_.pozycje; the two rules are given their cell through different
// fields.
void frmKorektaPozycjiRachunku::MSFlexGrid7_Click(int wiersz) {
    zbierz();
    stan_.siatka.WierszSiatki = wiersz;
    stan_.siatka.KolumnaSiatki = 0;
    WybierzPozycjeKorekty(k_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaPozycjiRachunku::MSFlexGrid8_Click(int wiersz, int kolumna) {
    zbierz();
    stan_.pozycje.WierszPozycji = wiersz;
    stan_.pozycje.KolumnaPozycji = kolumna;
    ZmienPozycjeKorekty(k_, stan_, uslugi_.dialogs);
    pokaz();
}

// Redraws before looking at the result, so a failed save also shows what the rule left in k_.
// After a success the summary is closed and the saved correction opened, while this window is not
// closed here.
void frmKorektaPozycjiRachunku::cmdZapiszKorekte_Click() {
    zbierz();
    const bool zapisano = ZapiszKorektePozycji(k_, stan_, uslugi_.dialogs);
    pokaz();
    if (!zapisano) return;
    if (okna_.zamknijZestawienie) okna_.zamknijZestawienie();
    if (okna_.pokazZapisanaKorekte) okna_.pokazZapisanaKorekte();
}

void frmKorektaPozycjiRachunku::cmdDrukujKorekte_Click() {
    zbierz();
    DrukujKorektePozycji(k_, stan_, uslugi_);
}

// close() calls closeEvent() before it returns, so the flag is true exactly while that close is
// handled. Resetting it matters when the close is refused: a later close from the window frame
// must not count as this button.
void frmKorektaPozycjiRachunku::cmdKoniec_Click() {
    koniec_ = true;
    close();
    koniec_ = false;
}

// The fields are gathered first so that the rule judges the current input. If it returns false,
// the event is ignored and the window stays open, redrawn from k_.
void frmKorektaPozycjiRachunku::closeEvent(QCloseEvent* e) {
    zbierz();
    bool zapisano = false;
    if (!ZamknijKorektePozycji(k_, stan_, uslugi_.dialogs, &zapisano)) {
        pokaz();
        e->ignore();
        return;
    }
    // This shorter overload runs only for a close started by the button; closing from the window
    // frame skips it.
    if (koniec_) ZamknijKorektePozycji(stan_);
    EdytorMagazynowy::closeEvent(e);
    // Comes last, after the base class has handled the close, and only if the rule reported a save
    // made during closing. The save button opens that window by itself.
    if (zapisano && okna_.pokazZapisanaKorekte) okna_.pokazZapisanaKorekte();
}
