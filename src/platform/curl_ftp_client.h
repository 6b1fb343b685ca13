#pragma once
// The FtpClient port on libcurl: each request on a worker thread of its own, its states and result handed
// back to the thread the client lives on. The server address, user and password are curl options, never
// part of a URL; the URL is built from the host and the percent-encoded components of the request.
#include "core/ports/ftp_client.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

class CurlFtpClient : public QObject, public FtpClient {
public:
    explicit CurlFtpClient(QObject* rodzic = nullptr);
    ~CurlFtpClient() override;

    void Ustaw(const PolaczenieFtp& polaczenie) override;
    bool Rozpocznij(const ZadanieFtp& zadanie) override;
    bool Wykonuje() const override;
    void Anuluj() override;

private:
    void Zglos(int pokolenie, std::function<void()> f);

    PolaczenieFtp polaczenie_;
    std::thread watek_;
    std::shared_ptr<std::atomic<bool>> przerwij_;
    std::atomic<bool> wykonuje_{false};
    std::atomic<int> pokolenie_{0};
};

// A new client for the FTP window.
std::unique_ptr<FtpClient> NowyKlientFtp();

// The names and kinds of a listing (MLSD facts or a Unix-style LIST) as one name a line, ended by CR LF,
// a folder's name followed by "/"; "." and ".." left out.
QByteArray ListaZOdpowiedzi(const QByteArray& odpowiedz, bool mlsd);
