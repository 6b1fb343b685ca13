#include "platform/qt_sejf_hasel.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {
// Runs a keychain job to its end on a local event loop: the keyring answers asynchronously.
QKeychain::Error Wykonaj(QKeychain::Job& zadanie) {
    zadanie.setAutoDelete(false);
    zadanie.setInsecureFallback(false);
    QEventLoop petla;
    QObject::connect(&zadanie, &QKeychain::Job::finished, &petla, &QEventLoop::quit);
    zadanie.start();
    petla.exec();
    return zadanie.error();
}
}  // namespace

QtSejfHasel::QtSejfHasel(QString usluga) : usluga_(std::move(usluga)) {}

bool QtSejfHasel::Dostepny() {
    if (dostepny_ < 0) {
        // A read of a key that is not there tells whether the service answers at all.
        QKeychain::ReadPasswordJob zadanie(usluga_);
        zadanie.setKey(QStringLiteral("torvan-proba-dostepnosci"));
        const QKeychain::Error e = Wykonaj(zadanie);
        dostepny_ = (e == QKeychain::NoError || e == QKeychain::EntryNotFound) ? 1 : 0;
    }
    return dostepny_ == 1;
}

std::optional<QString> QtSejfHasel::Odczytaj(const QString& klucz) {
    if (!Dostepny()) return std::nullopt;
    QKeychain::ReadPasswordJob zadanie(usluga_);
    zadanie.setKey(klucz);
    if (Wykonaj(zadanie) != QKeychain::NoError) return std::nullopt;
    return zadanie.textData();
}

bool QtSejfHasel::Zapisz(const QString& klucz, const QString& haslo) {
    if (!Dostepny()) return false;
    QKeychain::WritePasswordJob zadanie(usluga_);
    zadanie.setKey(klucz);
    zadanie.setTextData(haslo);
    return Wykonaj(zadanie) == QKeychain::NoError;
}

bool QtSejfHasel::Usun(const QString& klucz) {
    if (!Dostepny()) return false;
    QKeychain::DeletePasswordJob zadanie(usluga_);
    zadanie.setKey(klucz);
    const QKeychain::Error e = Wykonaj(zadanie);
    return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}
