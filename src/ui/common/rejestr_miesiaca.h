#pragma once
// The pieces a month register window shares: the month and year boxes with their captions, the row of the
// three totals, the month of the working date put in the boxes.
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

// The month and year boxes of a register and the caption that names the month.
struct PolaRejestruMiesiaca {
    QLineEdit* mm;
    QLineEdit* rok;
    QLabel* podpisMM;
};

// Makes the boxes "txtMM" (named `nazwaMM`) and "txtRok", the month first in the tab order, and lays them out
// in the first two columns of `g` under their captions "Label1" (`podpisMM`) and "Label2", each naming its box.
// `dlugosci`: the boxes take two and four characters at most.
inline PolaRejestruMiesiaca PolaMiesiacaRoku(QWidget* okno, QGridLayout* g, const char* nazwaMM, const QString& podpisMM,
                                             bool dlugosci) {
    PolaRejestruMiesiaca p{Kontrolka<QLineEdit>(okno, nazwaMM), Kontrolka<QLineEdit>(okno, "txtRok"), nullptr};
    if (dlugosci) {
        p.mm->setMaxLength(2);
        p.rok->setMaxLength(4);
    }
    p.podpisMM = Kontrolka<QLabel>(okno, "Label1", podpisMM);
    Podpisz(p.podpisMM, p.mm);
    auto* podpisRok = Kontrolka<QLabel>(okno, "Label2", QStringLiteral(" ROK(RRRR)"));
    Podpisz(podpisRok, p.rok);
    g->addWidget(p.podpisMM, 0, 0);
    g->addWidget(p.mm, 1, 0);
    g->addWidget(podpisRok, 0, 1);
    g->addWidget(p.rok, 1, 1);
    return p;
}

// The month (the two digits after the day) and the year of a date "DD-MM-RRRR" put in a register's boxes.
inline void MiesiacRokDaty(QLineEdit* mm, QLineEdit* rok, const QString& data) {
    mm->setText(data.mid(3, 2));
    rok->setText(data.right(4));
}

// The three totals of a register under their captions.
struct SumyRejestruMiesiaca {
    QLabel* netto;
    QLabel* vat;
    QLabel* brutto;
};

// Makes the totals "lbRazemNetto", "LbRazemVAT" and "LbRazemBrutto" and lays them out in the first three
// columns of `g` under "Razem Netto", "Razem VAT" and "Razem Brutto". The captions bear the control names in
// `podpisy`; without names (nullptr) each caption names its total for a screen reader.
inline SumyRejestruMiesiaca SumyRazem(QWidget* okno, QGridLayout* g, const char* const (&podpisy)[3]) {
    const SumyRejestruMiesiaca s{Kontrolka<QLabel>(okno, "lbRazemNetto"), Kontrolka<QLabel>(okno, "LbRazemVAT"),
                         Kontrolka<QLabel>(okno, "LbRazemBrutto")};
    const QString teksty[3] = {QStringLiteral("Razem Netto"), QStringLiteral("Razem VAT"), QStringLiteral("Razem Brutto")};
    QLabel* const pola[3] = {s.netto, s.vat, s.brutto};
    for (int k = 0; k < 3; ++k) {
        QLabel* podpis = podpisy[k] ? Kontrolka<QLabel>(okno, podpisy[k], teksty[k]) : Napis(okno, teksty[k], pola[k]);
        g->addWidget(podpis, 0, k);
        g->addWidget(pola[k], 1, k);
    }
    return s;
}

// A listing that stopped part-way brings no totals: `z` keeps those the register shows.
template <class Zestawienie>
void SumyJakBylyGdyBrak(Zestawienie& z, const SumyRejestruMiesiaca& s) {
    if (z.lbRazemNetto) return;
    z.lbRazemNetto = s.netto->text();
    z.LbRazemVAT = s.vat->text();
    z.LbRazemBrutto = s.brutto->text();
}

// Shows the totals of `z` (none: empty).
template <class Zestawienie>
void PokazSumyRejestru(const Zestawienie& z, const SumyRejestruMiesiaca& s) {
    s.netto->setText(z.lbRazemNetto.value_or(QString()));
    s.vat->setText(z.LbRazemVAT.value_or(QString()));
    s.brutto->setText(z.LbRazemBrutto.value_or(QString()));
}
