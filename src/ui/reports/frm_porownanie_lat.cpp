/*
 * Builds the window of the ten-year comparison chart and recalculates it on request. The form owns
 * the chart data in wykres_, while the view under the input row only refers to it. A recalculation
 * therefore changes wykres_ in place and then asks the view to repaint. The annual report is
 * reached through a callback handed to the constructor, so this form needs no knowledge of that
 * window.
 */
#include "ui/reports/frm_porownanie_lat.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "core/reports/porownanie_lat.h"
#include "ui/common/kontrolki.h"
#include "ui/reports/widok_wykresu.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

// wykres_ is set up in the initializer list because the view created in the body binds to it.
frmPorownanieLat::frmPorownanieLat(AppState& stan, Uslugi& uslugi, std::function<void()> otworzRaportRoczny, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), otworzRaportRoczny_(std::move(otworzRaportRoczny)),
      wykres_(ProjektPorownaniaLat()) {
    setObjectName(QStringLiteral("frmPorownanieLat"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* pola = new QGridLayout;
    TxtRRRR = Kontrolka<QLineEdit>(this, "TxtRRRR");
    txtSkala = Kontrolka<QLineEdit>(this, "txtSkala");
    txtHaslo = Kontrolka<QLineEdit>(this, "txtHaslo");
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setAccessibleName(QStringLiteral("Hasło administratora"));
    for (QLineEdit* p : {TxtRRRR, txtSkala, txtHaslo}) p->setMaximumWidth(110);
    UlozPary(pola, {{0, 0, QStringLiteral("RRRR"), TxtRRRR}, {0, 2, QStringLiteral("Skala"), txtSkala}});
    pola->addWidget(txtHaslo, 0, 4);
    gora->addLayout(pola);
    gora->addStretch();
    CmdPrzelicz = Kontrolka<QPushButton>(this, "CmdPrzelicz", QStringLiteral("&Przelicz"));
    cmdRoczny = Kontrolka<QPushButton>(this, "cmdRoczny", QStringLiteral("&Raport Roczny"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdPrzelicz, cmdRoczny, CmdKoniec}) gora->addWidget(b);
    glowny->addLayout(gora);
    // 11880 by 7900 is the chart's own coordinate space, not pixels; the view stretches it to
    // whatever size the layout gives.
    widok_ = new WidokWykresu(wykres_, 11880, 7900, this);
    widok_->setObjectName(QStringLiteral("Wykres"));
    glowny->addWidget(widok_, 1);
    cmdRoczny->setEnabled(static_cast<bool>(otworzRaportRoczny_));
    PolaczPrzyciski(this, {{CmdPrzelicz, &frmPorownanieLat::CmdPrzelicz_Click},
                           {CmdKoniec, &frmPorownanieLat::CmdKoniec_Click},
                           {cmdRoczny, &frmPorownanieLat::cmdRoczny_Click}});

    setWindowTitle(QStringLiteral("Porownanie lat ") + stan_.firma.SkrotFirmyWybranej +
                   QStringLiteral(" z danych ksiag przychodu i rozchodu z faktycznnie poniesionymi kosztami"));
    // The last four characters of DataListy are taken as the year, so 31.12.2023 gives 2023.
    TxtRRRR->setText(stan_.data.DataListy.right(4));
    txtSkala->setText(stan_.parametry.SkalaWykresow);
}

void frmPorownanieLat::CmdPrzelicz_Click() {
    PrzeliczPorownanieLat(stan_, {.txtSkala = txtSkala->text(), .txtHaslo = txtHaslo->text()}, wykres_, uslugi_.dialogs);
    widok_->update();
}

void frmPorownanieLat::CmdKoniec_Click() { close(); }

void frmPorownanieLat::cmdRoczny_Click() {
    // The method is public and can be called even while the button is disabled, and calling an
    // empty std::function would throw.
    if (otworzRaportRoczny_) otworzRaportRoczny_();
}
