#include "core/common/pliki.h"

#include "core/common/bledy.h"

#include <QFileInfo>

QString PlikIstnieje(const QString& sciezka) {
    return QFileInfo(sciezka).isFile() ? QStringLiteral("tak") : QStringLiteral("nie");
}

bool SprawdzDrukarke(Dialogs& dialogs) {
    return dialogs.Komunikat(QStringLiteral("Upewnij się czy drukarka jest gotowa!"), Przyciski::TakNie, Ikona::Pytanie,
                             QStringLiteral("Sprawdź Drukarkę")) != Odpowiedz::Nie;
}

void PokazBladPliku(Dialogs& dialogs, int numerBledu) {
    if (numerBledu == NumerBledu::BrakPliku)
        dialogs.Komunikat(QStringLiteral("Brak zbioru !"), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Błąd"));
    else if (numerBledu == NumerBledu::NiepoprawneWywolanie)
        dialogs.Komunikat(QStringLiteral("Juz nie ma co usuwać !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Błąd"));
}
