#include "support/drukarka_testowa.h"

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
