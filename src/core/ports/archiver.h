#pragma once
// Containers of named entries: the zip container of office documents and exchange files, and the 7z
// archive of the data packages sent to other installations. The platform
// builds and opens it in memory; the caller reads and writes the bytes where they belong, through the
// rewrite mechanism.
#include <QByteArray>
#include <QString>
#include <vector>

struct WpisArchiwum {
    QString nazwa;  // "word/document.xml": a relative path of plain components joined by "/"
    QByteArray tresc;
    qint64 czas = 0;  // the modification time in seconds since 1970; 0: a fixed time (the same entries give the same bytes)
};

// What an entry of an archive is, as it is stored there.
enum class RodzajWpisuArchiwum { Plik, Folder, Inny };  // Inny: a link (symbolic or hard), a device, a pipe

// An entry as it stands in the archive: its name unchecked, its kind, the bytes of a regular file.
struct PozycjaArchiwum {
    QString nazwa;
    RodzajWpisuArchiwum rodzaj = RodzajWpisuArchiwum::Plik;
    QByteArray tresc;
};

class Archiver {
public:
    virtual ~Archiver() = default;
    // The zip container of the entries, in their order. An entry name that is not a safe relative path
    // fails with error 52 before anything is built.
    virtual QByteArray Zip(const std::vector<WpisArchiwum>& wpisy) = 0;
    // The files of a zip container, in its order (folders left out). A container that cannot be read
    // fails with error 75; an entry whose name is not a safe relative path is left out, so that no
    // caller ever takes it for a file of its own.
    virtual std::vector<WpisArchiwum> Rozpakuj(const QByteArray& zip) = 0;
    // The same for a 7z archive.
    virtual QByteArray Archiwum7z(const std::vector<WpisArchiwum>& wpisy) = 0;
    virtual std::vector<WpisArchiwum> Rozpakuj7z(const QByteArray& archiwum) = 0;
    // Every entry of a 7z archive read whole, in its order, names and kinds as stored, for a caller that
    // decides itself what it takes. An archive that cannot be read to its end fails with error 75.
    virtual std::vector<PozycjaArchiwum> Przejrzyj7z(const QByteArray& archiwum) = 0;
};

// A name an entry may carry: not empty, no leading "/", no backslash, drive or control character, and
// no empty, "." or ".." component, so that no reader unpacks it outside its folder.
bool NazwaWpisuArchiwum(const QString& nazwa);
