/*
 * Generates goods files of 19 items a record from the caller's random generator, so the same seed
 * and count give the same bytes. An added or removed draw changes everything after it.
 */
#include "support/pliki_towarowe_testowe.h"

QByteArray PlikTowarowWOsobliwychFormach(std::mt19937& los, int n) {
    const char* const konce[] = {"\r\n", "\n", "\r"};
    const auto koniec = [&] { return konce[los() % 3]; };
    QByteArray b;
    for (int i = 1; i <= n; ++i) {
        switch (los() % 6) {
        case 0: b += ' ' + QByteArray::number(i) + ' '; break;
        case 1: b += '"' + QByteArray::number(i) + '"'; break;
        default: b += QByteArray::number(i);
        }
        b += los() % 4 == 0 ? ",\"A, \xb9" + QByteArray::number(i) + "\"" : ",\"T" + QByteArray::number(i) + "\"";
        for (int k = 3; k <= 19; ++k) {
            // About one separator in twenty is a line end, which spreads a record over several
            // lines.
            b += los() % 20 == 0 ? QByteArray(koniec()) : QByteArray(",");
            // Item 6 is a quoted "42,50" or a bare 7.25.
            if (k == 6) b += los() % 2 ? "\"" + QByteArray::number(static_cast<int>(los() % 100)) + ",50\"" : QByteArray("7.25");
            else if (los() % 3 == 0) b += "\"x\"";
            if (los() % 10 == 0) b += ' ';
        }
        if (i < n || los() % 2) b += koniec();
        if (los() % 15 == 0) b += koniec();
    }
    switch (los() % 4) {
    case 0: b += '\x1a'; break;
    case 1: b += "\r\n\r\n"; break;
    default: break;
    }
    return b;
}
