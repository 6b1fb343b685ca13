/*
 * Builds the totals and buttons shared by the MM windows and attaches the calendar to the date
 * box.
 */
#include "ui/transfers/edytor_mm.h"

#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

QPushButton* EdytorMM::zbudujSumyIPrzyciski(QVBoxLayout* uklad, const QString& usun, const QString& druk,
                                            const char* nazwaKonca, const std::function<void()>& koniec) {
    zbudujSumy(uklad)->addStretch(1);
    using E = EdytorMM;
    // Filled through its address by ZbudujPrzyciski below, so it is valid only after that call.
    QPushButton* zamknij = nullptr;
    zbudujPrzyciski(uklad, ZbudujPrzyciski<E>(
                               this, {{&cmdUsunPozycje, "cmdUsunPozycje", usun},
                                      {&CmdDrukFs, "CmdDrukFs", druk, &E::CmdDrukFs_Click},
                                      {&CmdZapiszMM, "CmdZapiszMM", QStringLiteral("&Zapisz MM"), &E::CmdZapiszMM_Click},
                                      {&cmdDoPrzeniesienia, "cmdDoPrzeniesienia", QStringLiteral("Do &Internetu MM"),
                                       &E::cmdDoPrzeniesienia_Click},
                                      {&zamknij, nazwaKonca, QStringLiteral("&Koniec")}}));
    // The closing button has no handler in the table, because what it runs is supplied by the
    // derived window.
    connect(zamknij, &QPushButton::clicked, this, koniec);
    cmdDoPrzeniesienia->hide();
    return zamknij;
}

void EdytorMM::polacz() {
    // The date box and the calendar are null until the derived window has made them, so its layout
    // must be built first.
    new KalendarzPola(txtDataMM, MonthView1, MSFlexGrid11);
    polaczTowary();
}
