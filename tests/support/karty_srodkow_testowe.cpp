/*
 * Builds fixed-asset card files from default records in which a test replaces single items by
 * number. Linia applies the changes and ends the line, RokTestowy and KartaTestowa supply the
 * defaults, and a card is its header line followed by its year lines. FormyPlikuKart then turns
 * one finished file into several layouts.
 */
#include "support/karty_srodkow_testowe.h"

#include "core/common/kodowanie.h"

#include <QStringList>

namespace {
QString Linia(QStringList pozycje, const ZmianyPozycji& zmiany) {
    // Items count from 1, so {8, x} replaces index 7; the number must lie within the record.
    for (const auto& [nr, tekst] : zmiany) pozycje[nr - 1] = tekst;
    return pozycje.join(u',') + QStringLiteral("\r\n");
}
}  // namespace

QString RokTestowy(const ZmianyPozycji& zmiany) {
    return Linia({"\"2024\"", "\"10000\"", "\"0\"", "\"0\"", "\"10000\"", "20", "\"2000\"", "\"166,67\"", "\"\"", "\"9\"",
                  "\"\"", "\"rok 1\"", "\"9\"", "\"2000\""},
                 zmiany);
}

std::vector<FormaPlikuKart> FormyPlikuKart(const QByteArray& wzor, int numer, const QString& nazwaDrugiej) {
    // The leading line end keeps card 1 from matching inside "11,", but it also means the very
    // first card of a file is not found.
    const QByteArray poczatek = "\r\n" + QByteArray::number(numer) + ',';
    const QByteArray nastepna = "\r\n" + QByteArray::number(numer + 1) + ',';
    QByteArray lf = wzor, dwieLinie = wzor, dwieKarty = wzor;
    lf.replace("\r\n", "\n");
    // For card 2 the match is CR, LF, "2", ",", so offset 3 is the comma, which becomes a line
    // end. This holds for one-digit numbers only.
    dwieLinie.replace(dwieLinie.indexOf(poczatek) + 3, 1, "\r\n");
    // The second card goes in just before card numer + 1, which must exist or nothing changes.
    // mid(2) drops that card's leading line end, as the inserted card already ends with one.
    dwieKarty.replace(nastepna,
                      "\r\n" + BajtyKart(KartaTestowa({{1, QString::number(numer)}, {2, u'"' + nazwaDrugiej + u'"'}})) +
                          nastepna.mid(2));
    return {
        {"lines as the writer writes them", wzor},
        {"LF line ends", lf},
        {"a header over two lines", dwieLinie},
        {"a second card of the number after it", dwieKarty},
        {"empty lines and an end mark after the last card", wzor + "\r\n\r\n\x1a"},
    };
}

QString KartaTestowa(const ZmianyPozycji& zmiany, const std::vector<QString>& lata) {
    // Item 11 follows the number of year lines, unless the caller sets it.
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

// Cards 2 and 3 have no year line, so their item 11 is 0; the other five have one each. In
// FormyPlikuKart this text suits numbers 2 to 6, which have a card on both sides.
QString KartyAmortyzacjiMiesiaca() {
    return KartaTestowa({{1, "1"}, {9, "\"15-03-2023\""}}, {RokTestowy({{8, "\"1166,67\""}})}) +
           KartaTestowa({{1, "2"}, {9, "\"05-03-2024\""}}) +
           KartaTestowa({{1, "3"}, {9, "\"15-03-2023\""}, {20, "\"31-12-2023\""}}) +
           KartaTestowa({{1, "4"}, {9, "\"15-03-2023\""}, {7, "\"0\""}, {8, "\"\""}, {16, "\"4\""}},
                        {RokTestowy({{6, "0"}, {7, "\"0\""}, {8, "\"0\""}})}) +
           KartaTestowa({{1, "5"}, {9, "\"15-03-2023\""}, {7, "\"100\""}, {16, "\"3\""}}, {RokTestowy({{8, "\"500\""}})}) +
           KartaTestowa({{1, "6"}, {9, "\"15-03-2020\""}}, {RokTestowy({{4, "\"10000\""}})}) +
           KartaTestowa({{1, "7"}, {9, "\"15-03-2023\""}, {13, "\"sprzedano\""}}, {RokTestowy({{8, "\"0\""}})});
}
