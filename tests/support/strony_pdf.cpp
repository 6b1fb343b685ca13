/*
 * Turns a PDF into text through the external pdftotext and compares that text with the lines a
 * test printed. Both sides pass through Slowa(), so column padding never counts as a difference.
 */
#include "support/strony_pdf.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

QStringList StronyPdf(const QString& pdf) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils in scripts/deps) is not installed";
        return {};
    }
    QProcess p;
    p.start(program, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(120000);
    // pdftotext ends every page with a form feed: two pages split into three parts, and the blank
    // last one is dropped.
    QStringList strony = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!strony.isEmpty() && strony.back().trimmed().isEmpty()) strony.removeLast();
    return strony;
}

QString Slowa(const QString& t) { return t.simplified(); }

QStringList BrakujaceLinie(const QStringList& wydrukowane, const QStringList& strony) {
    QStringList naStronach;
    for (const QString& s : strony)
        for (const QString& l : s.split(u'\n')) naStronach << Slowa(l);
    QStringList brak;
    qsizetype od = 0;
    for (const QString& l : wydrukowane) {
        const QString szukana = Slowa(l);
        if (szukana.isEmpty() || l == u"<strona>") continue;
        const qsizetype i = naStronach.indexOf(szukana, od);
        // A missing line leaves `od` in place, so the lines after it can still be found. Printed
        // A, B, A against pages holding A, B reports the second A.
        if (i < 0) brak << l;
        else od = i + 1;
    }
    return brak;
}

QString FolderWydrukow(const FolderTestowy& f) {
    const QString zachowaj = qEnvironmentVariable("TORVAN_WYDRUKI");
    return zachowaj.isEmpty() ? f.sciezka() : zachowaj;
}
