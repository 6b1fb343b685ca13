/*
 * Builds the debts file in memory as Windows-1250 bytes, leaving the writing to the caller. The
 * content depends on nothing but the customer count, so runs can be compared.
 */
#pragma once
// A generated debts file of a firm: 50 000 debts of 20 000 customers, one line each, as the sales write them,
// every seventh with a repayment.
#include "core/common/kodowanie.h"

#include <QByteArray>
#include <QString>

constexpr int kKlientow = 20000, kDlugow = 50000;
inline const QString kNazwy[] = {QStringLiteral("Kowalski"), QStringLiteral("Nowak"), QStringLiteral("Wiśniewska"),
                                 QStringLiteral("Łódzka Spółdzielnia"), QStringLiteral("Żabka"), QStringLiteral("Ćwik")};

inline QByteArray PlikDlugowFirmy(int klientow = kKlientow) {
    QByteArray wynik;
    wynik.reserve(kDlugow * 220);
    for (int i = 1; i <= kDlugow; ++i) {
        // Debts go round the customers, so klientow must be above zero. With 20 000 customers,
        // numbers 2 to 10001 get three debts and the others two.
        const int k = i % klientow + 1;
        // Each arg fills every place with its number. For i = 7: customer "Wiśniewska 8", KL8, day
        // 08, amount 17,50, repayment 10. Days stop at 28 to stay valid in February.
        const QString linia =
            QStringLiteral("%1,\"%2 %3\",\"Jan\",\"Warszawa\",\"Długa 5\",\"22 %3\",\"Warszawa\",\"5\",\"%4\","
                           "\"%5-02-2024\",\"%6,50\",\"00-950\",\"10-03-2024\",\"%7\",,\"\",,\"\",,\"\",,\"\",,\"\",,\"\","
                           ",\"\",,\"\",\"%5-03-2024\",\"Fs2402%4.dat\",\"\",\"KL%3\",\"%8\",,\"\",\r\n")
                .arg(i)
                .arg(kNazwy[k % 6])
                .arg(k)
                .arg(i % 99999 + 1, 5, 10, QChar(u'0'))
                .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                .arg(i % 5000 + 10)
                .arg(i % 7 == 0 ? QStringLiteral("10") : QString())
                .arg(5260000000LL + k);
        wynik.append(DoWindows1250(linia));
    }
    return wynik;
}

