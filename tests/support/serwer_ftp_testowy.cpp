/*
 * Runs a real FTP server on the local machine in a Python child process, for as long as the object
 * lives. The constructor starts the script, sends the password, then waits for the port the script
 * prints; if none comes, the error text is set instead.
 */
#include "support/serwer_ftp_testowy.h"

#include <QFileInfo>

namespace {
// Port 0 lets the system pick a free port. The timer ends the server after the limit even if the
// destructor never runs.
const char* const kSkrypt = R"(
import os, sys, threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
korzen, uzytkownik, limit = sys.argv[1], sys.argv[2], float(sys.argv[3])
haslo = sys.stdin.readline().rstrip('\n')
a = DummyAuthorizer()
a.add_user(uzytkownik, haslo, korzen, perm='elradfmwM')
FTPHandler.authorizer = a
s = FTPServer(('127.0.0.1', 0), FTPHandler)
threading.Timer(limit, lambda: os._exit(0)).start()
print(s.socket.getsockname()[1], flush=True)
s.serve_forever(timeout=0.2)
)";
}  // namespace

SerwerFtpTestowy::SerwerFtpTestowy(const QString& korzen, const QString& uzytkownik, const QString& haslo, int limitSekund) {
    proces_.setProcessChannelMode(QProcess::SeparateChannels);
    // The system's interpreter, which the system's pyftpdlib package serves.
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    proces_.start(python, {QStringLiteral("-c"), QString::fromUtf8(kSkrypt), korzen, uzytkownik,
                                              QString::number(limitSekund)});
    if (!proces_.waitForStarted(10000)) {
        blad_ = QStringLiteral("python3 nie wystartował: ") + proces_.errorString();
        return;
    }
    // The script reads one line, so the line end is needed for it to go on.
    proces_.write(haslo.toUtf8() + '\n');
    proces_.waitForBytesWritten(5000);
    while (!proces_.canReadLine() && proces_.state() == QProcess::Running) proces_.waitForReadyRead(10000);
    // Missing or unreadable output converts to 0, which counts as a failed start.
    port_ = proces_.readLine().trimmed().toInt();
    if (port_ <= 0) blad_ = QString::fromUtf8(proces_.readAllStandardError());
}

SerwerFtpTestowy::~SerwerFtpTestowy() {
    if (proces_.state() != QProcess::NotRunning) {
        proces_.kill();
        proces_.waitForFinished(5000);
    }
}
