#pragma once
// The state and the operations of the FTP window frmFTPTorvan, without the window: the server boxes and
// list, the server folder tree keyed by server path, the file list, the state log and status line, and the
// requests handed to the FtpClient port with their names apart. The operation texts of the requests
// ("DIR", " CD /a/b", "GET ...") are kept as the window's own record of what it asked, never sent as
// such. The password is never part of a list item, a log line, the status line or a message.
#include "core/ports/ftp_client.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct AppState;
struct Uslugi;

// A node of the server folder tree: the root has the key "ROOT", every other node its server path.
struct WezelFtp {
    QString klucz;
    QString tekst;
    QString rodzic;  // the parent's key; empty for the root
    QString obraz = QStringLiteral("CloseFld");
};

enum class KolorStatusuFtp { Zwykly, Czerwony, Niebieski };

struct StanOknaFtp {
    QString tytul;
    QString OstatniaKomenda;
    QString TekstOperacji;   // the operation text of the last request
    QString DaneOdpowiedzi;
    QString txtFTPURL, txtUserName, txtPassword;
    QStringList serwery;      // cmbWybierzSerwer
    QString cmbWybierzSerwer; // its text
    std::vector<WezelFtp> drzewo;
    QString zaznaczonyWezel;  // its key
    QStringList lvFTPFiles;
    int zaznaczonyPlik = -1;
    QStringList lstState;
    QString lblStatusInfo;
    KolorStatusuFtp kolor = KolorStatusuFtp::Zwykly;
    QString folderLokalny;    // Dir1
    QString plikLokalny;      // the name chosen in File1
    QString txtReName, txtMkDir;
    std::optional<QStringList> folderSerwera;  // the current server folder; nothing: the log-on folder
    QString pobieranyTymczasowy, pobieranyDocelowy;  // a fetch under way
    bool odswiezPliki = false;  // File1 is to show its folder anew

    const WezelFtp* wezel(const QString& klucz) const;
};

// The firm's internet folder, where Dir1 starts.
QString FolderInternetuFirmy(const AppState& stan);

// Opening of the window.
void ZaladujOknoFtp(StanOknaFtp& s, AppState& stan, Uslugi& uslugi);
// A choice in cmbWybierzSerwer (its text set before): the boxes of the server its number names.
void WybierzSerwerFtp(StanOknaFtp& s, AppState& stan, Uslugi& uslugi);
// "&Połącz z serwerem".
void PolaczFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
// A click on the tree node `klucz`.
void KliknijWezelFtp(StanOknaFtp& s, const QString& klucz, Uslugi& uslugi, FtpClient& klient);

// The reports of the client: a state, a completion (after which the window runs ObsluzOdpowiedz), an error.
void StanZadaniaFtp(StanOknaFtp& s, int stan);
void ZakonczenieZadaniaFtp(StanOknaFtp& s, int kod, const QString& tekst, const QByteArray& dane);
void BladZadaniaFtp(StanOknaFtp& s, int kod, const QString& tekst);
void ObsluzOdpowiedz(StanOknaFtp& s, AppState& stan, Uslugi& uslugi, FtpClient& klient);

// The buttons on server files, the send and the close.
void PobierzPlikFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
void WyslijPlikFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
void UsunPlikFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
void ZmienNazwePlikuFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
void RozmiarPlikuFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
void NowyKatalogFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient);
void ZamknijPolaczenieFtp(StanOknaFtp& s, FtpClient& klient);
// "U&suń plik lokalny".
void UsunPlikLokalny(StanOknaFtp& s, Uslugi& uslugi);
