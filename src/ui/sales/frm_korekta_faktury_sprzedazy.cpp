/*
 * Shows a saved invoice correction and lets its lower lines be changed, saved again and printed.
 * The object k_ holds everything on screen. A handler first gathers the edited fields into k_ with
 * zbierz(), then lets a rule function work on k_ and stan_, and then redraws from k_ with pokaz();
 * printing skips the redraw. If opening is refused, the window still appears, but its save and
 * print buttons are hidden and grid clicks do nothing.
 */
#include "ui/sales/frm_korekta_faktury_sprzedazy.h"

#include "core/app/odmowa_otwarcia.h"
#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"
#include "ui/sales/siatka_korekty.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using OknoKorekty::Pola;
using OknoKorekty::Pole;
}  // namespace

frmKorektaFakturySprzedazy::frmKorektaFakturySprzedazy(AppState& stan, Uslugi& uslugi, OknaZapisanejKorekty okna,
                                                       QWidget* rodzic)
    : EdytorMagazynowy(stan, rodzic), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmKorektaFakturySprzedazy"));
    auto* uklad = new QVBoxLayout(this);

    auto* naglowek = new QGridLayout;
    zbudujNaglowek(this, naglowek);
    uklad->addLayout(naglowek);

    auto* nabywca = new QGridLayout;
    zbudujNabywce(this, nabywca);
    uklad->addLayout(nabywca);

    // Both models are built on lists inside k_. The load below assigns to k_ in place, so the
    // lists keep their addresses and odswiez() is enough to show the new content.
    jest_ = new ModelKorekty(k_.MSFlexGrid7, false, this);
    winno_ = new ModelKorekty(k_.MSFlexGrid8, true, this);
    // A click on the upper grid drops its row and column, since the handler only passes the
    // dialogs on; the lower grid needs both to know which cell to change.
    zbudujSiatki(this, uklad, jest_, winno_, [this](int, int) { MSFlexGrid7_Click(); },
                 [this](int w, int k) { MSFlexGrid8_Click(w, k); });

    auto* sumy = new QGridLayout;
    // Pola() gets the addresses of the label pointers and fills them in. They have no value before
    // that, so this must come ahead of the addWidget calls.
    Pola(this, {{&lbWartNettoF, "lbWartNettoF"}, {&lbWartVATF, "lbWartVATF"},
             {&LbWartoscBrSprzF, "LbWartoscBrSprzF"}, {&lbNetto, "lbNetto"}, {&lbVAT, "lbVAT"},
             {&LbWartoscBrSprz, "LbWartoscBrSprz"}, {&lbRazemNettoK, "lbRazemNettoK"},
             {&lbRazemVATK, "lbRazemVATK"}, {&lbRazemBruttoK, "lbRazemBruttoK"}, {&lbRoznica, "lbRoznica"}});
    lbZwrot = Kontrolka<QLabel>(this, "lbZwrot");
    lbSlownie = Kontrolka<QLabel>(this, "lbSlownie");
    Label20 = Kontrolka<QLabel>(this, "Label20");
    lbSlownie->setWordWrap(true);
    Label20->setWordWrap(true);
    // Columns 1 to 3 hold net, VAT and gross; rows 1 to 3 hold the values before the correction,
    // after it and the difference. lbNetto in row 2, column 1 is thus the net value after the
    // correction.
    sumy->addWidget(Napis(this, QStringLiteral("Netto")), 0, 1);
    sumy->addWidget(Napis(this, QStringLiteral("VAT")), 0, 2);
    sumy->addWidget(Napis(this, QStringLiteral("Brutto")), 0, 3);
    sumy->addWidget(Napis(this, QStringLiteral("Przed korektą")), 1, 0);
    sumy->addWidget(lbWartNettoF, 1, 1);
    sumy->addWidget(lbWartVATF, 1, 2);
    sumy->addWidget(LbWartoscBrSprzF, 1, 3);
    sumy->addWidget(Napis(this, QStringLiteral("Po korekcie")), 2, 0);
    sumy->addWidget(lbNetto, 2, 1);
    sumy->addWidget(lbVAT, 2, 2);
    sumy->addWidget(LbWartoscBrSprz, 2, 3);
    sumy->addWidget(Napis(this, QStringLiteral("Różnica")), 3, 0);
    sumy->addWidget(lbRazemNettoK, 3, 1);
    sumy->addWidget(lbRazemVATK, 3, 2);
    sumy->addWidget(lbRazemBruttoK, 3, 3);
    sumy->addWidget(lbRoznica, 1, 4);
    sumy->addWidget(lbZwrot, 2, 4);
    sumy->addWidget(lbSlownie, 4, 0, 1, 5);
    sumy->addWidget(Label20, 5, 0, 1, 5);
    uklad->addLayout(sumy);

    zbudujPrzyciski(this, uklad, QStringLiteral("&Zapisz zmiany"), QStringLiteral("&Drukuj korektę"));
    connect(cmdZapiszKorekte, &QPushButton::clicked, this, &frmKorektaFakturySprzedazy::cmdZapiszKorekte_Click);
    connect(cmdDrukujKorekte, &QPushButton::clicked, this, &frmKorektaFakturySprzedazy::cmdDrukujKorekte_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmKorektaFakturySprzedazy::cmdKoniec_Click);

    // The load: another stock-changing window open leaves this one empty under its form caption.
    if (OdmowaOtwarcia(WierszStrazy::ZapisanaKorekta, stan_, uslugi_.dialogs)) {
        // On refusal nothing is loaded and k_ keeps its initial values. The flag stops the grid
        // handlers, and the two false values make pokaz() hide the buttons.
        k_.odmowa = true;
        k_.cmdZapiszKorekte = k_.cmdDrukujKorekte = false;
    } else {
        k_ = OtworzZapisanaKorekte(stan_, uslugi_.dialogs);
    }
    pokaz();
}

// Overwrites the widgets with what k_ holds. Text typed since the last zbierz() is lost here, so
// handlers that work on input gather it first.
void frmKorektaFakturySprzedazy::pokaz() {
    setWindowTitle(k_.caption);
    pokazPola(k_);
    // The table refers to the strings in k_ instead of copying them, which is sound because it
    // lives no longer than this call.
    const struct {
        QLabel* l;
        const QString& t;
    } etykiety[] = {{lbWartNettoF, k_.lbWartNettoF},   {lbWartVATF, k_.lbWartVATF},
                    {LbWartoscBrSprzF, k_.LbWartoscBrSprzF}, {lbNetto, k_.lbNetto},
                    {lbVAT, k_.lbVAT},                 {LbWartoscBrSprz, k_.LbWartoscBrSprz},
                    {lbRazemNettoK, k_.lbRazemNettoK}, {lbRazemVATK, k_.lbRazemVATK},
                    {lbRazemBruttoK, k_.lbRazemBruttoK}, {lbRoznica, k_.lbRoznica},
                    {lbZwrot, k_.lbZwrot},             {lbSlownie, k_.lbSlownie},
                    {Label20, k_.Label20}};
    for (const auto& e : etykiety) e.l->setText(e.t);
    cmdZapiszKorekte->setVisible(k_.cmdZapiszKorekte);
    cmdDrukujKorekte->setVisible(k_.cmdDrukujKorekte);
    jest_->odswiez();
    winno_->odswiez();
}

void frmKorektaFakturySprzedazy::zbierz() {
    zbierzPola(k_);
}

void frmKorektaFakturySprzedazy::MSFlexGrid7_Click() {
    if (k_.odmowa) return;
    KliknijPozycjeJest(uslugi_.dialogs);
}

// The rule has no parameters for the cell, so row and column must stand in stan_.pozycje before it
// is called. Gathering first keeps a half-edited reason or buyer field from being overwritten by
// the redraw.
void frmKorektaFakturySprzedazy::MSFlexGrid8_Click(int wiersz, int kolumna) {
    if (k_.odmowa) return;
    zbierz();
    stan_.pozycje.WierszPozycji = wiersz;
    stan_.pozycje.KolumnaPozycji = kolumna;
    ZmienPozycjeZapisanejKorekty(k_, stan_, uslugi_.dialogs);
    pokaz();
}

// The outcome of the save is not looked at here; the redraw shows whatever the rule left in k_,
// the visibility of the buttons included.
void frmKorektaFakturySprzedazy::cmdZapiszKorekte_Click() {
    zbierz();
    ZapiszZapisanaKorekte(k_, stan_, uslugi_.dialogs);
    pokaz();
}

void frmKorektaFakturySprzedazy::cmdDrukujKorekte_Click() {
    zbierz();
    DrukujKorekteFaktury(k_, stan_, uslugi_);
}

// ZamknijZapisanaKorekte() runs twice on this path: here with true, then with false from
// closeEvent(), which close() triggers. The list window is asked for before this one closes.
void frmKorektaFakturySprzedazy::cmdKoniec_Click() {
    ZamknijZapisanaKorekte(stan_, true);
    if (okna_.pokazZestawienie) okna_.pokazZestawienie();
    close();
}

void frmKorektaFakturySprzedazy::closeEvent(QCloseEvent* e) {
    // Closed any way, refused at opening too, the open document is freed.
    ZamknijZapisanaKorekte(stan_, false);
    EdytorMagazynowy::closeEvent(e);
}
