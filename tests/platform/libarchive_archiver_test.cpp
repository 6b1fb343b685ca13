/*
 * Checks the zip writer by reading its output back with other tools: a document's parts are zipped
 * to a file on disk, each part is unpacked by name and compared byte for byte, then parsed by the
 * external xmllint. The text runs of the main part are read last, to show that quotes, ampersands
 * and Polish letters survive. The other test hands over one bad entry name at a time and expects
 * each to be refused with ZlaNazwaPliku.
 */
#include "core/common/bledy.h"
#include "core/office/model_dokumentu.h"
#include "platform/libarchive_archiver.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
// An entry of a zip file, read back with libarchive's reader.
QByteArray Rozpakuj(const QString& zip, const QString& wpis) {
    struct archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    QByteArray wynik;
    bool znaleziony = false;
    if (archive_read_open_filename(a, QFile::encodeName(zip).constData(), 16384) == ARCHIVE_OK) {
        struct archive_entry* e = nullptr;
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            if (QString::fromUtf8(archive_entry_pathname_utf8(e)) != wpis) continue;
            znaleziony = true;
            char bufor[4096];
            // A count of 0 ends the entry and a negative one reports an error; both stop the loop,
            // so a failed read shows up as a short result in the caller's comparison.
            for (la_ssize_t n; (n = archive_read_data(a, bufor, sizeof bufor)) > 0;) wynik.append(bufor, n);
            break;
        }
    }
    archive_read_free(a);
    EXPECT_TRUE(znaleziony) << wpis.toStdString();
    return wynik;
}
}  // namespace

TEST(LibarchiveArchiver, DokumentWracaZPliku) {
    ModelDokumentu m;
    m.dopisz("Nabywca: A & B \"<x>\"\r\nżółw");
    m.koniec({.rozmiar = 14, .gruba = true}, QStringLiteral("  TYTUŁ"));
    LibarchiveArchiver a;
    const std::vector<WpisArchiwum> czesci = CzesciDocx(m);
    QTemporaryDir d;
    const QString plik = d.filePath("Fs240200015.docx");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(a.Zip(czesci));
    f.close();
    for (const WpisArchiwum& c : czesci) {
        const QByteArray tresc = Rozpakuj(plik, c.nazwa);
        EXPECT_EQ(tresc, c.tresc) << c.nazwa.toStdString();
        const QString kopia = d.filePath("czesc.xml");
        QFile k(kopia);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(tresc);
        k.close();
        QProcess x;
        x.start("xmllint", {"--noout", kopia});
        ASSERT_TRUE(x.waitForFinished(-1));
        EXPECT_EQ(x.exitCode(), 0) << c.nazwa.toStdString();
    }
    QXmlStreamReader r(Rozpakuj(plik, "word/document.xml"));
    QString teksty;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"t") teksty += r.readElementText() + u'|';
    // CR LF has split the first text into two runs, and the title keeps its two leading spaces.
    EXPECT_EQ(teksty, "Nabywca: A & B \"<x>\"|żółw|  TYTUŁ|");
}

TEST(LibarchiveArchiver, NazwyWpisowSprawdzone) {
    LibarchiveArchiver a;
    for (const QString zla : {"", "/etc/passwd", "../x", "a/../../x", "a\\b", "C:x", "a//b", "./a"}) {
        try {
            a.Zip({{zla, "x"}});
            ADD_FAILURE() << zla.toStdString();
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::ZlaNazwaPliku) << zla.toStdString();
        }
    }
    // Single slashes and square brackets are accepted, so the check is not a plain ban on
    // punctuation.
    EXPECT_FALSE(a.Zip({{"word/document.xml", "x"}, {"[Content_Types].xml", "y"}}).isEmpty());
}
