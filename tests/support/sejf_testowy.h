/*
 * Keeps secrets in a map, or acts as a missing service when built with false: reads then give
 * nothing and writes and removals return false.
 */
#pragma once
// A keyring for tests: secrets in memory, or no service at all.
#include "core/ports/sejf_hasel.h"

#include <map>

class SejfTestowy : public SejfHasel {
public:
    explicit SejfTestowy(bool dostepny = true) : dostepny_(dostepny) {}
    bool Dostepny() override { return dostepny_; }
    std::optional<QString> Odczytaj(const QString& klucz) override {
        const auto i = hasla_.find(klucz);
        if (!dostepny_ || i == hasla_.end()) return std::nullopt;
        return i->second;
    }
    bool Zapisz(const QString& klucz, const QString& haslo) override {
        if (!dostepny_) return false;
        // An existing secret under the key is replaced.
        hasla_[klucz] = haslo;
        return true;
    }
    bool Usun(const QString& klucz) override {
        if (!dostepny_) return false;
        // Removing a key that is not there also succeeds.
        hasla_.erase(klucz);
        return true;
    }
    const std::map<QString, QString>& hasla() const { return hasla_; }

private:
    bool dostepny_;
    std::map<QString, QString> hasla_;
};
