/*
 * Walks two folder trees and hands each file's bytes and path to the caller's check.
 */
#include "support/pliki_testowe.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

void KazdyPlikTestowy(const std::function<void(const QByteArray& bajty, const std::string& nazwa)>& porownaj) {
    for (const QString& folder : {QStringLiteral(TORVAN_FIXTURES), QStringLiteral(TORVAN_FIXTURES "/../../fuzz/korpus")}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A file that cannot be opened fails the test and ends the walk, leaving later files
            // unchecked.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            porownaj(f.readAll(), f.fileName().toStdString());
        }
    }
}
