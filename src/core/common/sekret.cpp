/*
 * Seals a text with libsodium's secretbox under a key given as base64, and opens it again.
 * Zapieczetuj writes the prefix and then the base64 of nonce, authentication tag and ciphertext;
 * Odpieczetuj cuts the same layout apart, so the two must change together. A key of the wrong
 * length gives nullopt, while a library that will not start throws.
 */
#include "core/common/sekret.h"

#include <sodium.h>
#include <stdexcept>

namespace {

const QString Przedrostek = QStringLiteral("#SEJF1#");

// sodium_init() runs once, in the static's initialiser, and a failure is remembered, so later
// calls throw too.
void PrzygotujSodium() {
    static const bool gotowe = sodium_init() >= 0;
    if (!gotowe) throw std::runtime_error("libsodium could not be initialised");
}

// fromBase64 skips characters outside the alphabet, so the decoded length is the test of a key
// here.
std::optional<QByteArray> Klucz(const QString& tekst) {
    const QByteArray k = QByteArray::fromBase64(tekst.toLatin1());
    if (k.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return k;
}

}  // namespace

QString NowyKluczSekretu() {
    PrzygotujSodium();
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(k.data()));
    const QString tekst = QString::fromLatin1(k.toBase64());
    sodium_memzero(k.data(), static_cast<size_t>(k.size()));
    return tekst;
}

bool JestZapieczetowany(const QString& zapisany) { return zapisany.startsWith(Przedrostek); }

std::optional<QString> Zapieczetuj(const QString& klucz, const QString& jawny) {
    // Returned before the key is looked at, so an empty text succeeds even with a bad key.
    if (jawny.isEmpty()) return QString();
    PrzygotujSodium();
    const std::optional<QByteArray> k = Klucz(klucz);
    if (!k) return std::nullopt;
    const QByteArray tresc = jawny.toUtf8();
    // With a 24-byte nonce and a 16-byte tag, 5 bytes of text take 45 bytes, or 60 characters of
    // base64.
    QByteArray wynik(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + tresc.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(wynik.data());
    // A nonce must not repeat under one key; a new one each time also makes equal texts seal
    // differently.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(tresc.constData()),
                          static_cast<unsigned long long>(tresc.size()), nonce,
                          reinterpret_cast<const unsigned char*>(k->constData()));
    return Przedrostek + QString::fromLatin1(wynik.toBase64());
}

std::optional<QString> Odpieczetuj(const QString& klucz, const QString& zapisany) {
    if (!JestZapieczetowany(zapisany)) return std::nullopt;
    PrzygotujSodium();
    const std::optional<QByteArray> k = Klucz(klucz);
    if (!k) return std::nullopt;
    const QByteArray dane = QByteArray::fromBase64(zapisany.mid(Przedrostek.size()).toLatin1());
    // Anything shorter would give `jawne` a negative size; exactly nonce and tag is a sealed empty
    // text.
    if (dane.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    QByteArray jawne(dane.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(dane.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(jawne.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(dane.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(k->constData())) != 0)
        return std::nullopt;
    return QString::fromUtf8(jawne);
}
