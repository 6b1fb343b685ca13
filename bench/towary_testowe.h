/*
 * Builds the goods file as Windows-1250 bytes, one line a record, with the varying values derived
 * from the record number, so the same n gives the same bytes.
 */
#pragma once
// A goods file of a real firm's size for the benchmarks: n records of six names, four rates, every fiftieth
// reserved by an order.
#include "core/common/kodowanie.h"

#include <QByteArray>
#include <QString>

inline QByteArray PlikTowarowTestowy(int n) {
    const QString nazwy[] = {QStringLiteral("MĄKA ŻYTNIA TYP 720"), QStringLiteral("CUKIER BIAŁY KRYSZTAŁ"),
                             QStringLiteral("ŚRUBA M8x40 OCYNK"), QStringLiteral("FARBA EMULSYJNA ŚNIEŻKA 10L"),
                             QStringLiteral("ŁOŻYSKO KULKOWE 6204"), QStringLiteral("JOGURT NATURALNY 400G")};
    const QString stawki[] = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("zw"), QStringLiteral("5")};
    QByteArray wynik;
    wynik.reserve(n * 170);
    for (int i = 1; i <= n; ++i) {
        // Record 50 shows the remainders at work: name 50 % 6 = 2, first amount 51,50, rate 50 % 4
        // = 2, day 50 % 28 + 1 = 23, which never passes 28, and the reservation, as 50 % 50 is 0.
        // Place markers take up to two digits, so %10 is not read as %1 and a zero.
        const QString linia =
            QStringLiteral("%1,\"%2 %3\",\"HURTPOL\",\"%4,%5\",\"%6\",\"%7,00\",\"%8,99\",\"szt\",\"%9-11-2026\","
                           "\"OGÓLNA       01\",\"%10,20\",\"\",\"10.71.11\",\"\",\"brak\",\"wpis ręczny\",\"KT%11\",\"%12\",\"5\"\r\n")
                .arg(i)
                .arg(nazwy[i % 6])
                .arg(i)
                .arg(i % 900 + 1)
                .arg(i % 100, 2, 10, QChar(u'0'))
                .arg(stawki[i % 4])
                .arg(i % 250)
                .arg(i % 700 + 2)
                .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                .arg(i % 800 + 1)
                .arg(i, 6, 10, QChar(u'0'))
                .arg(i % 50 == 0 ? QStringLiteral("Zam_Nowak") : QString());
        wynik.append(DoWindows1250(linia));
    }
    return wynik;
}
