#include "core/common/bledy.h"
#include "core/office/model_dokumentu.h"
#include "platform/libarchive_archiver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
QByteArray Rozpakuj(const QString& zip, const QString& wpis) {
    QProcess p;
    p.start("unzip", {"-p", zip, wpis});
    EXPECT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), 0) << wpis.toStdString();
    return p.readAllStandardOutput();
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
        const QByteArray tresc = Rozpakuj(plik, c.nazwa.startsWith(u'[') ? "\\" + c.nazwa : c.nazwa);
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
    EXPECT_FALSE(a.Zip({{"word/document.xml", "x"}, {"[Content_Types].xml", "y"}}).isEmpty());
}
