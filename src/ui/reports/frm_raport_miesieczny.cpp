/*
 * Builds the monthly report window, fills its boxes from the application state and shows the
 * results of a calculation. The form does no report arithmetic of its own: it hands the texts of
 * the boxes to the core function, which fills wykres_ and returns the label texts and stock
 * values. Parts of that result can be absent, and the labels of an absent part keep what they
 * showed before. The chart view refers to the form's wykres_, so it needs only a repaint after
 * each run.
 */
#include "ui/reports/frm_raport_miesieczny.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/ports/uslugi.h"
#include "core/reports/raport_miesieczny.h"
#include "ui/common/kontrolki.h"
#include "ui/reports/widok_wykresu.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The widgets are created first, then joined to their handlers, and the boxes are filled last from
// the state. No calculation runs here, so apart from the daily cost the value labels get no result
// until CmdPrzelicz_Click.
frmRaportMiesieczny::frmRaportMiesieczny(AppState& stan, Uslugi& uslugi, std::function<void()> otworzRaportRoczny,
                                         QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), otworzRaportRoczny_(std::move(otworzRaportRoczny)),
      wykres_(ProjektRaportuMiesiecznego()) {
    setObjectName(QStringLiteral("frmRaportMiesieczny"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* pola = new QGridLayout;
    txtmm = Kontrolka<QLineEdit>(this, "txtmm");
    TxtRRRR = Kontrolka<QLineEdit>(this, "TxtRRRR");
    txtSkala = Kontrolka<QLineEdit>(this, "txtSkala");
    txtPoziomKosztow = Kontrolka<QLineEdit>(this, "txtPoziomKosztow");
    txtHaslo = Kontrolka<QLineEdit>(this, "txtHaslo");
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setAccessibleName(QStringLiteral("Hasło administratora"));
    for (QLineEdit* p : {txtmm, TxtRRRR, txtSkala, txtPoziomKosztow, txtHaslo}) p->setMinimumWidth(Piksele(1300));
    // Each entry gives a row, a column and then the caption with its widget. Pairs start at
    // columns 0 and 2, because a caption and its widget take a column each.
    UlozPary(pola, {{0, 0, QStringLiteral("mm"), txtmm},
                    {0, 2, QStringLiteral("RRRR"), TxtRRRR},
                    {1, 0, QStringLiteral("Skala"), txtSkala},
                    {1, 2, QStringLiteral("Koszty miesięczne"), txtPoziomKosztow}});
    pola->addWidget(txtHaslo, 2, 1);
    gora->addLayout(pola);

    auto* etykiety = new QGridLayout;
    // Creates one value label. The minimum width of 80 holds its column open while the label has
    // no text yet, so the layout shifts less when results arrive.
    const auto etykieta = [this](const char* nazwa) {
        QLabel* l = Kontrolka<QLabel>(this, nazwa);
        l->setMinimumWidth(80);
        return l;
    };
    Label3 = etykieta("Label3");
    Label4 = etykieta("Label4");
    Label5 = etykieta("Label5");
    Label13 = etykieta("Label13");
    lbKosztydzienne = etykieta("lbKosztydzienne");
    lbSredniUtarg = etykieta("lbSredniUtarg");
    LbSprzNetto = etykieta("LbSprzNetto");
    lbVATNaliczony = etykieta("lbVATNaliczony");
    lbSprzedazBrutto = etykieta("lbSprzedazBrutto");
    lbZakupNetto = etykieta("lbZakupNetto");
    LbVatZakupu = etykieta("LbVatZakupu");
    LBZakupBrutto = etykieta("LBZakupBrutto");
    lbVatDoZaplaty = etykieta("lbVatDoZaplaty");
    lbVatDoOdliczenia = etykieta("lbVatDoOdliczenia");
    // The object names of the first four labels say nothing of their content, so this table is the
    // place that ties them to a meaning. CmdPrzelicz_Click has to fill them in the same sense:
    // Label3 and Label4 for purchase net and gross, Label5 and Label13 for sales net and gross.
    UlozPary(etykiety, {{0, 0, QStringLiteral("Wartość netto zakup"), Label3},
                        {1, 0, QStringLiteral("Wartość brutto zakup"), Label4},
                        {2, 0, QStringLiteral("Wartość sprz netto"), Label5},
                        {3, 0, QStringLiteral("Wartość sprz brutto"), Label13},
                        {0, 2, QStringLiteral("Koszty dzienne"), lbKosztydzienne},
                        {1, 2, QStringLiteral("Śr.Zysk dz."), lbSredniUtarg},
                        {2, 2, QStringLiteral("Vat do zapłaty"), lbVatDoZaplaty},
                        {3, 2, QStringLiteral("Vat do odliczenia"), lbVatDoOdliczenia},
                        {0, 4, QStringLiteral("SprzNetto"), LbSprzNetto},
                        {1, 4, QStringLiteral("VatSprzed "), lbVATNaliczony},
                        {2, 4, QStringLiteral("SprzBrutto"), lbSprzedazBrutto},
                        {0, 6, QStringLiteral("ZakupN"), lbZakupNetto},
                        {1, 6, QStringLiteral("VatZak"), LbVatZakupu},
                        {2, 6, QStringLiteral("ZakBr"), LBZakupBrutto}});
    gora->addLayout(etykiety);
    gora->addStretch();
    auto* przyciski = new QVBoxLayout;
    CmdPrzelicz = Kontrolka<QPushButton>(this, "CmdPrzelicz", QStringLiteral("&Przelicz"));
    cmdRoczny = Kontrolka<QPushButton>(this, "cmdRoczny", QStringLiteral("&Raport Roczny"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdPrzelicz, cmdRoczny, CmdKoniec}) przyciski->addWidget(b);
    gora->addLayout(przyciski);
    glowny->addLayout(gora);
    // The size is in chart units; the view scales 12840 by 7560 to its current pixel size.
    widok_ = new WidokWykresu(wykres_, 12840, 7560, this);
    widok_->setObjectName(QStringLiteral("Wykres"));
    glowny->addWidget(widok_, 1);
    // An empty callback converts to false, which leaves the button greyed out.
    cmdRoczny->setEnabled(static_cast<bool>(otworzRaportRoczny_));
    PolaczPrzyciski(this, {{CmdPrzelicz, &frmRaportMiesieczny::CmdPrzelicz_Click},
                           {CmdKoniec, &frmRaportMiesieczny::CmdKoniec_Click},
                           {cmdRoczny, &frmRaportMiesieczny::cmdRoczny_Click}});

    // The load: the caption, the boxes and the daily cost of the firm's cost level.
    setWindowTitle(QStringLiteral("Raport miesięczny ") + stan_.firma.SkrotFirmyWybranej);
    // Positions count from 0, so mid(3, 2) takes the fourth and fifth characters: 17.08.2023 gives
    // 08 here and 2023 on the next line. This relies on a date text with a two-digit day first and
    // the year last.
    txtmm->setText(stan_.data.DataListy.mid(3, 2));
    TxtRRRR->setText(stan_.data.DataListy.right(4));
    txtSkala->setText(stan_.parametry.SkalaWykresow);
    txtPoziomKosztow->setText(TekstLiczbyPojedynczej(stan_.parametry.PoziomKosztow));
    // The daily cost is worked out from the stored cost level, the same value that was just put in
    // txtPoziomKosztow, so the box and the label agree when the window opens.
    lbKosztydzienne->setText(QString::number(KosztDzienny(stan_.parametry.PoziomKosztow)));
}

// Passes the boxes as raw text, so reading the numbers is left to the core function. The chart
// goes in as the form's own object and the label results come back in w.
void frmRaportMiesieczny::CmdPrzelicz_Click() {
    const WynikRaportuMiesiecznego w = PrzeliczRaportMiesieczny(
        stan_,
        {.txtmm = txtmm->text(), .TxtRRRR = TxtRRRR->text(), .txtSkala = txtSkala->text(),
         .txtPoziomKosztow = txtPoziomKosztow->text(), .txtHaslo = txtHaslo->text()},
        wykres_, uslugi_.dialogs);
    // Each part of the result is tested before it is dereferenced, since a run need not deliver
    // all of them.
    if (w.lbKosztydzienne) lbKosztydzienne->setText(*w.lbKosztydzienne);
    if (w.magazyn) {
        Label3->setText(TekstWartosciMagazynu(w.magazyn->nettoZakupu));
        Label4->setText(TekstWartosciMagazynu(w.magazyn->bruttoZakupu));
        Label5->setText(TekstWartosciMagazynu(w.magazyn->nettoSprzedazy));
        Label13->setText(TekstWartosciMagazynu(w.magazyn->bruttoSprzedazy));
    }
    if (w.lbSredniUtarg) lbSredniUtarg->setText(*w.lbSredniUtarg);
    // The eight sales, purchase and VAT texts come as one group, so they are replaced together and
    // never mix two runs.
    if (w.sumy) {
        LbSprzNetto->setText(w.sumy->LbSprzNetto);
        lbSprzedazBrutto->setText(w.sumy->lbSprzedazBrutto);
        lbVATNaliczony->setText(w.sumy->lbVATNaliczony);
        lbZakupNetto->setText(w.sumy->lbZakupNetto);
        LBZakupBrutto->setText(w.sumy->LBZakupBrutto);
        LbVatZakupu->setText(w.sumy->LbVatZakupu);
        lbVatDoZaplaty->setText(w.sumy->lbVatDoZaplaty);
        lbVatDoOdliczenia->setText(w.sumy->lbVatDoOdliczenia);
    }
    // Runs whatever parts came back, because wykres_ may have changed even when no label did.
    // update() only schedules the painting, which happens once control returns to the event loop.
    widok_->update();
}

void frmRaportMiesieczny::CmdKoniec_Click() { close(); }

// Guards the call itself as well as the button, since this public method can be called directly.
void frmRaportMiesieczny::cmdRoczny_Click() {
    if (otworzRaportRoczny_) otworzRaportRoczny_();
}
