#pragma once
// An FtpClient port for tests: records every request started and runs none; the test ends the request
// with zakoncz() or blad(), which report as the real client does (states, then the completion or error).
// A fetch completed with data writes it into the local file the request named.
#include "core/ports/ftp_client.h"

#include <QFile>
#include <vector>

class FtpTestowy : public FtpClient {
public:
    void Ustaw(const PolaczenieFtp& p) override { polaczenia.push_back(p); }
    bool Rozpocznij(const ZadanieFtp& z) override {
        if (wykonuje) return false;
        zadania.push_back(z);
        wykonuje = true;
        return true;
    }
    bool Wykonuje() const override { return wykonuje; }
    void Anuluj() override {
        wykonuje = false;
        ++anulowane;
    }

    void zakoncz(const QByteArray& dane = {}, int kod = 226, const QString& tekst = QStringLiteral("Transfer complete")) {
        wykonuje = false;
        if (!zadania.empty() && zadania.back().rodzaj == RodzajZadaniaFtp::Pobierz) {
            QFile f(zadania.back().lokalny);
            if (f.open(QIODevice::WriteOnly)) f.write(dane);
        }
        for (int s : {1, 2, 3, 4, 5, 6, 7, 8})
            if (naStan) naStan(s);
        if (naKoniec) naKoniec(kod, tekst, dane);
    }
    // A failure part way: a fetch leaves what it wrote so far.
    void blad(int kod = 550, const QString& tekst = QStringLiteral("Failed"), const QByteArray& czesc = {}) {
        wykonuje = false;
        if (!zadania.empty() && zadania.back().rodzaj == RodzajZadaniaFtp::Pobierz && !czesc.isEmpty()) {
            QFile f(zadania.back().lokalny);
            if (f.open(QIODevice::WriteOnly)) f.write(czesc);
        }
        if (naStan) naStan(3);
        if (naBlad) naBlad(kod, tekst);
    }

    std::vector<PolaczenieFtp> polaczenia;
    std::vector<ZadanieFtp> zadania;
    bool wykonuje = false;
    int anulowane = 0;
};
