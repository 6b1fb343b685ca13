#pragma once
// A generated month of the tax book of a busy firm, 44 fields an entry: sales, purchases of goods, other
// expenses, fiscal reports and side costs in turn, with their nets at slot A, cars at 50 % and shared costs.
#include "core/documents/wpis_ksiegi.h"

#include <QString>
#include <vector>

inline QByteArray MiesiacKsiegiTestowy(int liczba) {
    const char* rodzaje[] = {"SprzedFakt", "Zakupy", "PozostWydatki", "RaportFiskalny", "KosztUboczZaku"};
    std::vector<WpisKsiegi> wpisy(static_cast<std::size_t>(liczba));
    for (int i = 0; i < liczba; ++i) {
        WpisKsiegi& w = wpisy[static_cast<std::size_t>(i)];
        for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst(QStringLiteral("0"));
        const int r = i % 5;
        const QString kwota = QStringLiteral("%1,%2").arg(i % 5000 + 1).arg(i % 100, 2, 10, QChar(u'0'));
        w.NrPozycji = Item::Liczba(i + 1);
        w.Dzien = Item::Tekst(QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QChar(u'0')));
        w.NrDokumentu = Item::Tekst(QStringLiteral("FV/%1/03/2021").arg(i + 1));
        w.NazwaPodmiotu = Item::Tekst(QStringLiteral("Łódzka Hurtownia Spożywcza %1").arg(i % 700));
        w.AdresPodmiotu = Item::Tekst(QStringLiteral(" 90-%1 Łódź").arg(i % 900 + 100));
        w.RodzajTransakcji = Item::Tekst(QString::fromLatin1(rodzaje[r]));
        w.pole(r == 0 || r == 3 ? 7 : r == 1 ? 9 : r == 2 ? 13 : 10) = Item::Tekst(kwota);
        w.pole(r <= 1 || r == 3 ? 22 : 28) = Item::Tekst(kwota);
        w.DataWystawienia = Item::Tekst(QStringLiteral("05-03-2021"));
        w.Uwagi = Item::Tekst(QString(25, u' '));
        w.ZnacznikiJPK = Item::Tekst(QStringLiteral("          PLPLFSV           00nie dotyczy   ") + QString(91, u' ') +
                                     QStringLiteral("Gotowka         05-03-2021"));
        w.NipPodmiotu = Item::Tekst(QStringLiteral("725-100-%1").arg(i % 10000, 4, 10, QChar(u'0')));
        w.ProcentOdliczeniaVat = Item::Tekst(i % 17 == 0 ? QStringLiteral("50") : QStringLiteral("100"));
        w.KwalifikacjaKosztu = Item::Tekst(i % 11 == 0 ? QStringLiteral("1") : QString());
        w.Miejscowosc = Item::Tekst(QStringLiteral("Łódź"));
        w.Ulica = Item::Tekst(QStringLiteral("Piotrkowska"));
    }
    return ZapiszWpisyKsiegi(wpisy, kPolaKsiegiDlugiej);
}

// The year file of a benchmark firm's 2021: a header and twelve months of 100 entries each.
inline QByteArray RokKsiegiTestowy() {
    QByteArray rok = "\"F\",\"N\",\"I\",\"US\",\"1\",\"\",0,\"02-01-2021\",0,0,0\r\n";
    for (int m = 1; m <= 12; ++m) rok += QByteArray::number(m) + ",0,0,0,0,0,0,0,0,\"0,9\",100\r\n";
    return rok;
}
