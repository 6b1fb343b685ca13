#pragma once
// The Archiver port on libarchive: zip containers built in memory, no archiver program started.
#include "core/ports/archiver.h"

class LibarchiveArchiver : public Archiver {
public:
    QByteArray Zip(const std::vector<WpisArchiwum>& wpisy) override;
    std::vector<WpisArchiwum> Rozpakuj(const QByteArray& zip) override;
};
