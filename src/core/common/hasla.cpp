/*
 * Hashes passwords with libsodium and checks them, accepting plain values as well as hashes.
 * JestSkrotemHasla tells the two forms apart by their prefix, and the other functions choose their
 * comparison by it. Letter case is settled before hashing, so a check must use the same case
 * setting as the hash was made with. PrzygotujSodium has to run before any hashing call.
 */
#include "core/common/hasla.h"

#include <sodium.h>

#include <stdexcept>

namespace {

// The static runs sodium_init once, on first use; its result 1 means already initialised, so only
// a negative one is a failure.
void PrzygotujSodium() {
    static const bool gotowe = sodium_init() >= 0;
    if (!gotowe) throw std::runtime_error("libsodium could not be initialised");
}

// Hash and check both fold through here, because a hash cannot be compared loosely afterwards.
QByteArray Postac(const QString& haslo, Qt::CaseSensitivity wielkosc) {
    return (wielkosc == Qt::CaseInsensitive ? haslo.toUpper() : haslo).toUtf8();
}

}  // namespace

bool JestSkrotemHasla(const QString& zapisane) { return zapisane.startsWith(QStringLiteral("$argon2id$")); }

QString ZakodujHaslo(const QString& jawne, Qt::CaseSensitivity wielkosc) {
    if (jawne.isEmpty()) return {};
    PrzygotujSodium();
    const QByteArray haslo = Postac(jawne, wielkosc);
    char skrot[crypto_pwhash_STRBYTES];
    // A fresh salt goes into each hash, so hashing one password twice gives two different texts.
    if (crypto_pwhash_str(skrot, haslo.constData(), static_cast<unsigned long long>(haslo.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return QString::fromLatin1(skrot);
}

bool HasloZgodne(const QString& zapisane, const QString& podane, Qt::CaseSensitivity wielkosc) {
    if (zapisane.isEmpty()) return podane.isEmpty();
    if (!JestSkrotemHasla(zapisane)) return zapisane.compare(podane, wielkosc) == 0;
    PrzygotujSodium();
    const QByteArray skrot = zapisane.toLatin1();
    const QByteArray haslo = Postac(podane, wielkosc);
    return crypto_pwhash_str_verify(skrot.constData(), haslo.constData(),
                                    static_cast<unsigned long long>(haslo.size())) == 0;
}

bool HaslaStanowiskaIAdministratoraRowne(const QString& hasloStanowiska, const QString& hasloAdministratora) {
    // An empty password equals only another empty one; it never reaches the hash check.
    if (hasloStanowiska.isEmpty() || hasloAdministratora.isEmpty()) return hasloStanowiska == hasloAdministratora;
    if (hasloStanowiska == hasloAdministratora) return true;
    const bool skrotS = JestSkrotemHasla(hasloStanowiska), skrotA = JestSkrotemHasla(hasloAdministratora);
    // Two plain texts of older files compare without regard to letter case, as a plain value against a
    // hash does; two hashes of their own never match.
    if (skrotS == skrotA) return !skrotS && hasloStanowiska.compare(hasloAdministratora, Qt::CaseInsensitive) == 0;
    // The hashed side must be the first argument, as the stored value, and the plain side the
    // answer tried against it.
    return skrotA ? HasloZgodne(hasloAdministratora, hasloStanowiska, Qt::CaseInsensitive)
                  : HasloZgodne(hasloStanowiska, hasloAdministratora, Qt::CaseInsensitive);
}

QString HasloStanowiskaDoZapisu(const QString& hasloLubZapisane, const QString& hasloAdministratora) {
    if (hasloLubZapisane.isEmpty() || JestSkrotemHasla(hasloLubZapisane)) return hasloLubZapisane;
    // The administrator's hash text is copied because two separately salted hashes of one password
    // could not be recognised as equal later. While the administrator password is still plain, the
    // new hash ignores letter case, so HaslaStanowiskaIAdministratoraRowne can still check the
    // plain value against it.
    if (!hasloAdministratora.isEmpty() && HasloZgodne(hasloAdministratora, hasloLubZapisane, Qt::CaseInsensitive))
        return JestSkrotemHasla(hasloAdministratora) ? hasloAdministratora
                                                     : ZakodujHaslo(hasloLubZapisane, Qt::CaseInsensitive);
    return ZakodujHaslo(hasloLubZapisane);
}
