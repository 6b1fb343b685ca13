#pragma once
// A real FTP server for tests: pyftpdlib on 127.0.0.1 on a free port, rooted in a folder of the test, with
// one user. The password reaches the server on its standard input, never on its command line. The server
// ends by itself after `limitSekund` and is stopped when the object goes.
#include <QProcess>
#include <QString>

class SerwerFtpTestowy {
public:
    SerwerFtpTestowy(const QString& korzen, const QString& uzytkownik, const QString& haslo, int limitSekund = 120);
    ~SerwerFtpTestowy();
    SerwerFtpTestowy(const SerwerFtpTestowy&) = delete;
    SerwerFtpTestowy& operator=(const SerwerFtpTestowy&) = delete;

    // 0 when the server could not start (the reason in blad()).
    int port() const { return port_; }
    const QString& blad() const { return blad_; }

private:
    QProcess proces_;
    int port_ = 0;
    QString blad_;
};
