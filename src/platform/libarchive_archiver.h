#pragma once
// The Archiver port on libarchive: zip containers and 7z archives built in memory, no archiver program started.
#include "core/ports/archiver.h"

class LibarchiveArchiver : public Archiver {
public:
    QByteArray Zip(const std::vector<WpisArchiwum>& wpisy) override;
    std::vector<WpisArchiwum> Rozpakuj(const QByteArray& zip) override;
    QByteArray Archiwum7z(const std::vector<WpisArchiwum>& wpisy) override;
    std::vector<WpisArchiwum> Rozpakuj7z(const QByteArray& archiwum) override;
    std::vector<PozycjaArchiwum> Przejrzyj7z(const QByteArray& archiwum) override;
};
