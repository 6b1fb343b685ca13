#pragma once
// The FTP client: one request at a time, carried out beside the window and reported back on the window
// thread. Every request names its server folder and files as separate components, never as one joined text,
// so that no name can change what is asked. A request reports its progress by state number (1 resolving the
// host ... 12 completed, 11 an error) and ends either with its completion (reply code, text and data) or
// with an error.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class RodzajZadaniaFtp { Lista, ZmienFolder, Pobierz, Wyslij, Usun, ZmienNazwe, Rozmiar, NowyFolder, Zamknij };

struct ZadanieFtp {
    RodzajZadaniaFtp rodzaj = RodzajZadaniaFtp::Lista;
    // The server folder, component by component from the root; nothing: the log-on folder.
    std::optional<QStringList> folder;
    QString nazwa;      // the file or folder in it (Pobierz, Wyslij, Usun, ZmienNazwe, Rozmiar, NowyFolder)
    QString lokalny;    // the local file written (Pobierz) or read (Wyslij)
    QString nowaNazwa;  // ZmienNazwe: the new name, one component
};

struct PolaczenieFtp {
    QString host;
    int port = 21;
    QString uzytkownik;
    QString haslo;
    int limitSekund = 60;
};

// The states reported while a request runs, by number.
namespace StanFtp {
constexpr int Polaczono = 4;
constexpr int Blad = 11;
constexpr int Zakonczono = 12;
}

class FtpClient {
public:
    virtual ~FtpClient() = default;
    // The server the next requests go to.
    virtual void Ustaw(const PolaczenieFtp& polaczenie) = 0;
    // Starts a request and returns at once; false when another one is still running.
    virtual bool Rozpocznij(const ZadanieFtp& zadanie) = 0;
    virtual bool Wykonuje() const = 0;
    // Stops the running request; it reports no completion.
    virtual void Anuluj() = 0;

    // Set by the user of the client; called on the window thread.
    std::function<void(int stan)> naStan;
    // A completed request: the reply code and text and the data (a listing: one name a line, ended by CR LF,
    // a folder's name ending in "/"; a size: its digits).
    std::function<void(int kod, const QString& tekst, const QByteArray& dane)> naKoniec;
    std::function<void(int kod, const QString& tekst)> naBlad;
};
