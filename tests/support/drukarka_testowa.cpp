#include "support/drukarka_testowa.h"

#include <gtest/gtest.h>

#include <algorithm>

void DrukarkaTestowa::Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) {
    czcionki << nazwa + u' ' + QString::number(rozmiar) + (pogrubiona ? QStringLiteral(" B") : QString()) +
                    (kursywa ? QStringLiteral(" I") : QString());
}
void DrukarkaTestowa::Linia(const QString& tekst) {
    linie << biezaca_ + tekst;
    biezaca_.clear();
    x_ = 0;
    y_ += 240;
}
void DrukarkaTestowa::Tekst(const QString& tekst) { biezaca_ += tekst; }
void DrukarkaTestowa::NowaStrona() {
    if (!biezaca_.isEmpty()) Linia({});
    linie << QStringLiteral("<strona>");
    ++strony;
    x_ = y_ = 0;
}

void PorownajWydruk(const QStringList& wydrukowane, const QStringList& wzor) {
    const qsizetype n = std::max(wydrukowane.size(), wzor.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString jest = i < wydrukowane.size() ? wydrukowane[i] : QStringLiteral("<brak>");
        const QString ma = i < wzor.size() ? wzor[i] : QStringLiteral("<brak>");
        EXPECT_EQ(jest.toStdString(), ma.toStdString()) << "line " << i + 1;
    }
}
