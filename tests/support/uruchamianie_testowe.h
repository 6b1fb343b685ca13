#pragma once
// A Launcher port for tests: records what would have been opened or started.
#include "core/ports/launcher.h"

#include <QStringList>
#include <vector>

class UruchamianieTestowe : public Launcher {
public:
    struct Start {
        QString program;
        QStringList argumenty;
    };
    bool OtworzAdres(const QString& adres) override {
        adresy.push_back(adres);
        return udaje;
    }
    bool OtworzPlik(const QString& sciezka) override {
        pliki.push_back(sciezka);
        return udaje;
    }
    bool Uruchom(const QString& program, const QStringList& argumenty, const QString&) override {
        starty.push_back({program, argumenty});
        return udaje;
    }
    QStringList adresy;
    QStringList pliki;  // the local files handed over
    std::vector<Start> starty;
    bool udaje = true;  // what the calls answer
};
