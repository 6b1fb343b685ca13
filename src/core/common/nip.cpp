/*
 * Reduces tax and account numbers to bare characters and checks a NIP's weighted sum modulo 11.
 * The check and its messages strip nothing themselves, so separators must go first; the cleaning
 * functions change their argument in place, while the account one returns a copy.
 */
#include "core/common/nip.h"

#include "core/ports/dialogs.h"

namespace {

int WartoscZnaku(QChar c) { return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0; }

QString BezBlankowIKresek(QStringView tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst)
        if (c != u' ' && c != u'-') wynik += c;
    return wynik;
}

}  // namespace

bool CyfraKontrolnaNipZgodna(const QString& nip) {
    if (nip.size() < 10) return false;
    static const int kWagi[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i) suma += kWagi[i] * WartoscZnaku(nip[i]);
    // For 1234563218 the sum is 118 and the remainder 8, equal to the last digit; a remainder of
    // 10 fits no digit.
    const int reszta = suma % 11;
    return reszta != 10 && reszta == WartoscZnaku(nip[9]);
}

void SprawdzNip(const QString& nip, Dialogs& dialogi) {
    // Tested before the length, so "12 3456789", ten characters long, gets the message about
    // blanks.
    if (nip.size() >= 3 && (nip[2] == u' ' || nip[2] == u'-')) {
        dialogi.Komunikat(QStringLiteral("Nip napisany ze spacjami "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Popraw !"));
    } else if (nip.size() != 10) {
        dialogi.Komunikat(QStringLiteral("Nip nie wpisany lub zła ilość znaków "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Popraw !"));
    } else if (CyfraKontrolnaNipZgodna(nip)) {
        dialogi.Komunikat(QStringLiteral("Wpisany numer NIP jest OK "), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("OK !!"));
    } else {
        dialogi.Komunikat(QStringLiteral("Wpisany numer NIP jest błędny !! , lub napisany ze spacjami"), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Popraw !!"));
    }
}

void OczyscNip(QString& nip) {
    // Blanks and dashes go first, so that a country prefix with blanks keeps every digit.
    nip = BezBlankowIKresek(nip).left(15).trimmed();
}

void NipBezKresek(QString& nip) {
    if (nip.size() < 13) return;
    // The cut counts separators: "123-456-78-90" fills all 13 characters and leaves ten digits.
    nip = BezBlankowIKresek(nip.trimmed().left(13));
}

QString KontoBezSpacji(const QString& konto) {
    if (konto.size() < 27) return konto;
    // 26 digits grouped as 2 and six fours take 32 characters, within the cut.
    QString wynik = konto.left(33);
    wynik.remove(u' ');
    return wynik;
}
