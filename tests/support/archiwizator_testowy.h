#pragma once
// An Archiver port for tests: keeps the entries of every container asked for and gives a plain listing
// of them as the container's bytes; opening gives back the entries of a listing it made.
#include "core/common/bledy.h"
#include "core/ports/archiver.h"

#include <optional>

class ArchiwizatorTestowy : public Archiver {
public:
    QByteArray Zip(const std::vector<WpisArchiwum>& wpisy) override {
        kontenery.push_back(wpisy);
        QByteArray b;
        for (const WpisArchiwum& w : wpisy) b += w.nazwa.toUtf8() + '\n' + w.tresc + '\n';
        return b;
    }
    std::vector<WpisArchiwum> Rozpakuj(const QByteArray& zip) override {
        for (const auto& k : kontenery) {
            QByteArray b;
            for (const WpisArchiwum& w : k) b += w.nazwa.toUtf8() + '\n' + w.tresc + '\n';
            if (b == zip) return k;
        }
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    }
    QByteArray Archiwum7z(const std::vector<WpisArchiwum>& wpisy) override { return Zip(wpisy); }
    std::vector<WpisArchiwum> Rozpakuj7z(const QByteArray& archiwum) override { return Rozpakuj(archiwum); }
    // The entries of a container as stored; `pozycje` set by a test stands for any archive it is given,
    // so that kinds no archive written here can carry (a hard link, a device) reach the reader.
    std::vector<PozycjaArchiwum> Przejrzyj7z(const QByteArray& archiwum) override {
        if (pozycje) return *pozycje;
        std::vector<PozycjaArchiwum> p;
        for (WpisArchiwum& w : Rozpakuj(archiwum)) p.push_back({w.nazwa, RodzajWpisuArchiwum::Plik, w.tresc});
        return p;
    }
    std::vector<std::vector<WpisArchiwum>> kontenery;
    std::optional<std::vector<PozycjaArchiwum>> pozycje;
};
