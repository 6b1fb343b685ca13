/*
 * Answers whether a file exists and puts shared questions and errors to the user through the
 * caller's Dialogs. Nothing here prints or deletes; callers act on the returned text or answer, or
 * have already met the error.
 */
#include "core/common/pliki.h"

#include "core/common/bledy.h"

#include <QFileInfo>

QString PlikIstnieje(const QString& sciezka) {
    return QFileInfo(sciezka).isFile() ? QStringLiteral("tak") : QStringLiteral("nie");
}

// Any answer other than Nie counts as consent.
bool SprawdzDrukarke(Dialogs& dialogs) {
    return dialogs.Komunikat(QStringLiteral("Upewnij się czy drukarka jest gotowa!"), Przyciski::TakNie, Ikona::Pytanie,
                             QStringLiteral("Sprawdź Drukarkę")) != Odpowiedz::Nie;
}

void PokazLiczbePozaFormularzem(Dialogs& dialogs, const QString& liczba, const QString& tytul) {
    // Works on a copy, so the caller's number keeps its no-break blanks.
    QString t = liczba;
    t.replace(QChar(0x00A0), u' ');  // the thousands of an amount read as the form prints them
    dialogs.Komunikat(QStringLiteral("Wartość %1 nie mieści się na formularzu - wydruk nie został wykonany !").arg(t),
                      Przyciski::OK, Ikona::Krytyczna, tytul);
}

// Takes the number of an error already caught; the two known ones exclude each other.
void PokazBladPliku(Dialogs& dialogs, int numerBledu) {
    if (numerBledu == NumerBledu::BrakPliku)
        dialogs.Komunikat(QStringLiteral("Brak zbioru !"), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Błąd"));
    else if (numerBledu == NumerBledu::NiepoprawneWywolanie)
        dialogs.Komunikat(QStringLiteral("Juz nie ma co usuwać !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Błąd"));
}
