#include "core/common/pliki.h"

#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/formats/plik_danych.h"

#include <QFileInfo>

QString PlikIstnieje(const QString& sciezka) {
    return QFileInfo(sciezka).isFile() ? QStringLiteral("tak") : QStringLiteral("nie");
}

bool PlikZajety(const QString& sciezka, Dialogs& dialogs) {
    const BlokadaZapisu proba(Sciezka(QFileInfo(sciezka).absoluteFilePath()), true);
    if (proba.wzieta()) return false;
    dialogs.Komunikat(QStringLiteral("Zbiór ") + sciezka +
                          QStringLiteral(" jest zajęty do zapisu poczekaj chwilkę !,lub wybierz scieżke do zbioru: "
                                         "Instalacyjne>Wybierz firme >Wybierz .Błąd #") +
                          u' ' + QString::number(proba.numerBledu()) + QStringLiteral(" - ") + proba.opisBledu(),
                      Przyciski::OK, Ikona::Brak, TytulProgramu());
    return true;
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
