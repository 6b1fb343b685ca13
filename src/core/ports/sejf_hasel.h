#pragma once
// The system keyring, for the secrets that must be sent as they are (the FTP password of a server) and
// therefore cannot be kept as a hash. Nothing of it is ever written into a data file.
#include <QString>

#include <optional>

class SejfHasel {
public:
    virtual ~SejfHasel() = default;
    // False when the system offers no keyring service; nothing can be kept then.
    virtual bool Dostepny() = 0;
    // The secret kept under `klucz`; nothing when none is kept or the service is not there.
    virtual std::optional<QString> Odczytaj(const QString& klucz) = 0;
    // Keeps the secret; false when it could not be kept.
    virtual bool Zapisz(const QString& klucz, const QString& haslo) = 0;
    // Forgets the secret; true also when none was kept.
    virtual bool Usun(const QString& klucz) = 0;
};
