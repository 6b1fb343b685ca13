#pragma once
// Containers of named entries: the zip container of office documents and exchange files. The platform
// builds it in memory; the caller writes the bytes where they belong, through the rewrite mechanism.
#include <QByteArray>
#include <QString>
#include <vector>

struct WpisArchiwum {
    QString nazwa;  // "word/document.xml": a relative path of plain components joined by "/"
    QByteArray tresc;
};

class Archiver {
public:
    virtual ~Archiver() = default;
    // The zip container of the entries, in their order. An entry name that is not a safe relative path
    // fails with error 52 before anything is built.
    virtual QByteArray Zip(const std::vector<WpisArchiwum>& wpisy) = 0;
};

// A name an entry may carry: not empty, no leading "/", no backslash, drive or control character, and
// no empty, "." or ".." component, so that no reader unpacks it outside its folder.
bool NazwaWpisuArchiwum(const QString& nazwa);
