#include "support/karty_srodkow_testowe.h"

#include "core/common/kodowanie.h"

#include <QStringList>

namespace {
QString Linia(QStringList pozycje, const ZmianyPozycji& zmiany) {
    for (const auto& [nr, tekst] : zmiany) pozycje[nr - 1] = tekst;
    return pozycje.join(u',') + QStringLiteral("\r\n");
}
}  // namespace

QString RokTestowy(const ZmianyPozycji& zmiany) {
    return Linia({"\"2024\"", "\"10000\"", "\"0\"", "\"0\"", "\"10000\"", "20", "\"2000\"", "\"166,67\"", "\"\"", "\"9\"",
                  "\"\"", "\"rok 1\"", "\"9\"", "\"2000\""},
                 zmiany);
}

QString KartaTestowa(const ZmianyPozycji& zmiany, const std::vector<QString>& lata) {
    ZmianyPozycji z = {{11, QString::number(lata.size())}};
    for (const auto& [nr, tekst] : zmiany) z[nr] = tekst;
    QString wynik = Linia({"1", "\"Maszyna\"", "\"10-01-2024\"", "\"FV 1\"", "\"491\"", "\"10000\"", "\"20\"", "\"166,67\"",
                           "\"15-03-2024\"", "\"\"", "1", "\"\"", "\"\"", "\"\"", "\"\"", "\"1\"", "\"5\"", "\"\"", "\"60\"",
                           "\"\"", "\"2000\"", "\"\"", "\"\""},
                          z);
    for (const auto& rok : lata) wynik += rok;
    return wynik;
}

QByteArray BajtyKart(const QString& tekst) { return DoWindows1250(tekst); }
