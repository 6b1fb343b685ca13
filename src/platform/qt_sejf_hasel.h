#pragma once
// The system keyring through QtKeychain (Secret Service, KWallet, the platform's own store). No
// plain-text fallback: where no keyring service runs, nothing is kept.
#include "core/ports/sejf_hasel.h"

class QtSejfHasel : public SejfHasel {
public:
    explicit QtSejfHasel(QString usluga = QStringLiteral("Torvan"));
    bool Dostepny() override;
    std::optional<QString> Odczytaj(const QString& klucz) override;
    bool Zapisz(const QString& klucz, const QString& haslo) override;
    bool Usun(const QString& klucz) override;

private:
    QString usluga_;
    int dostepny_ = -1;  // -1 not tried yet
};
