#pragma once
// linia_przelewu.h: one transfer of a home-banking transfer package (PaczkaPrzelewow): a plain text line
// of fourteen items joined by commas, the first "111". The wages subsystem writes its packages in it; the
// package file, its folder and its name belong to that writer.
#include <QDate>
#include <QString>

struct DaneLiniiPrzelewu {
    QDate data;                 // 2 the date of the order, "yyyymmdd"
    QString kwota;              // 3 the amount with a decimal comma (or point): written in grosze
    QString kontoPlatnika;      // 6 the firm's active account, as stored
    QString kontoOdbiorcy;      // 7 the payee's account, trimmed
    // 8 the payer: name, second name line, postal code, town, street, house number
    QString nazwaPlatnika, nazwaPlatnikaCd, kodPlatnika, miejscowoscPlatnika, ulicaPlatnika, domPlatnika;
    // 9 the payee, the same parts
    QString nazwaOdbiorcy, nazwaOdbiorcyCd, kodOdbiorcy, miejscowoscOdbiorcy, ulicaOdbiorcy, domOdbiorcy;
    QString tytul;              // 12 cut into lines of 35 characters
    int liniiTytulu = 4;        // 12 how many title lines the writer gives
    QString pole14;             // 14 padded and cut to thirty characters
};

// The line, without its line end. Every free text (names, address parts, title, item 14) has its commas,
// "|" and control characters made blanks first, so that the line always holds fourteen items and every
// name block three lines. An amount that is no number fails with error 13.
QString LiniaPrzelewu(const DaneLiniiPrzelewu& d);

// The whole grosze of an amount text, taken from its decimal digits (no binary fraction): "123,45" gives
// 12345, "0,5" 50, "100000,00" 10000000; a third decimal of 5 or more rounds away from zero. Error 13 when
// the text is no amount.
long long GroszeZTekstu(const QString& kwota);
