#pragma once
// The test for a second running copy of the program on the same program folder.
//
// The running program holds a lock on a small file named after its program folder, kept in the user's
// runtime folder (XDG_RUNTIME_DIR, else the temporary folder; not in the data folder, which other workstations may share). The operating system
// drops the lock when the process ends in any way, so a crash leaves nothing that blocks the next start.
#include <QString>

class BlokadaKopiiProgramu {
public:
    // Tries to take the lock of `folderProgramu`; `folderBlokad` names where the lock files lie (the
    // runtime folder when empty).
    explicit BlokadaKopiiProgramu(const QString& folderProgramu, const QString& folderBlokad = {});
    ~BlokadaKopiiProgramu();
    BlokadaKopiiProgramu(const BlokadaKopiiProgramu&) = delete;
    BlokadaKopiiProgramu& operator=(const BlokadaKopiiProgramu&) = delete;

    // False when another running copy holds the folder. When the lock file cannot be made at all the
    // test cannot tell, and the start goes on.
    bool wzieta() const { return wzieta_; }
    const QString& plik() const { return plik_; }

private:
    int fd_ = -1;
    bool wzieta_ = false;
    QString plik_;
};

// The lock file of a program folder.
QString PlikBlokadyKopii(const QString& folderProgramu, const QString& folderBlokad = {});
