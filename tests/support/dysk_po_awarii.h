#pragma once
// A disk that keeps only what was flushed, for tests of what a save leaves after a power cut.
//
// While it lives it watches the engine's file calls (ObserwatorPlikow) under one folder: the files and folders
// made, renamed and removed, and every flush of a file (its bytes then) and of a folder (its names then). What a
// power cut after the first n calls leaves is then known: a file's bytes as its last flush left them, a folder's
// names as its last flush left them, everything as it stood at the start where nothing was flushed since. Files
// are told apart by their inode and by the calls that made them, so a number the file system gives again is a
// new file. The names a link gave one file are written back as links of one file again; the two names a rename
// leaves where only one of its folders was flushed, as two files.
#include "core/formats/utrwalenie.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

class DyskPoAwarii : public ObserwatorPlikow {
public:
    // Watches the calls under `korzen`, whose tree as it stands now is taken as on the disk.
    explicit DyskPoAwarii(const QString& korzen);
    ~DyskPoAwarii() override;
    DyskPoAwarii(const DyskPoAwarii&) = delete;
    DyskPoAwarii& operator=(const DyskPoAwarii&) = delete;

    // The test's save has reported success: what it wrote must by now be on the disk.
    void potwierdzono();
    // The names and bytes under the folders touched since the previous success that the disk would not keep:
    // a name made, renamed or removed in a folder not flushed after it, a file whose bytes were not flushed.
    // Empty when the save put everything on the disk before it reported success. Taken at each potwierdzono().
    const QStringList& nieutrwalone() const { return nieutrwalone_; }

    // The number of calls watched, and where each success stands among them (calls before it).
    std::size_t zdarzen() const { return zdarzenia_.size(); }
    const std::vector<std::size_t>& potwierdzenia() const { return potwierdzenia_; }
    // The tree a power cut after the first `n` calls leaves, written anew into the empty folder `cel`.
    void odtworz(std::size_t n, const QString& cel) const;

    void zdarzenie(const ZdarzeniePliku& z) override;

private:
    struct Klucz {
        quint64 ino = 0;
        int pokolenie = 0;
        bool folder = false;
        auto operator<=>(const Klucz&) const = default;
    };
    using Lista = std::map<QString, Klucz>;  // a folder's names
    struct Zdarzenie {
        ZdarzeniePliku::Rodzaj rodzaj;
        QString folder;  // a folder flushed: relative to the root
        Lista lista;
        Klucz plik;      // a file flushed: its bytes then
        QByteArray tresc;
    };
    QString wzgledna(const QString& sciezka) const;
    Klucz klucz(const QString& pelna, bool folder);
    Lista lista(const QString& wzglednyFolder);
    void dodajStan(const QString& wzglednyFolder);
    struct Trwale {
        std::map<QString, Lista> foldery;
        std::map<Klucz, QByteArray> pliki;
    };
    Trwale trwale(std::size_t n) const;

    QString korzen_;
    mutable std::mutex mutex_;
    std::map<quint64, int> pokolenia_;
    std::set<Klucz> polaczone_;  // files given a second name by a link
    Trwale poczatek_;
    std::vector<Zdarzenie> zdarzenia_;
    std::vector<std::size_t> potwierdzenia_;
    std::vector<QString> dotkniete_;  // folders touched since the last success (relative)
    QStringList nieutrwalone_;
};

// Every file under `folder` by its relative path with its bytes, for comparing the trees a power cut leaves.
std::map<QString, QByteArray> DrzewoPlikow(const QString& folder);

// A power cut after every call of the saves the disk watched, each tree then put right by `odzyskaj` (the
// start-up's recovery, given the tree's root): every tree must be the one before or after the save in progress,
// as `stany` holds them (stany[j] the tree after j successes). Gives a line for each cut that left another tree,
// and counts the cuts made.
QStringList SprawdzAwarie(const DyskPoAwarii& dysk, const std::vector<std::map<QString, QByteArray>>& stany,
                          const std::function<void(const QString& korzen)>& odzyskaj, int* ciec = nullptr);
