#pragma once
// The administrator window frmObsługa: the issuer, the access password, the administrator password and
// the FTP server list dane\Serwer.dta with the server in use. The FTP password of a server is kept in the
// system keyring under the program folder and the server number; item 4 of its record and the copy in
// Dane.dta (item 20) hold an empty text.
#include "core/records/serwer_ftp.h"

#include <QStringList>
#include <optional>

struct AppState;
class Dialogs;
class SejfHasel;

// The keyring key of a server's password.
QString KluczHaslaSerwera(const QString& sciezkaProgramu, int nrSerwera);
// The password of a server: a plain item 4 left by an older file, else the keyring's; empty when none.
QString HasloSerwera(const QString& sciezkaProgramu, const SerwerFtp& serwer, SejfHasel* sejf);

// "1.ftp.firma.pl || jan || ******": the list never shows the password.
QString WpisSerwera(const SerwerFtp& serwer);
// The server number an entry text names: the whole number before its first ".", 0 when there is none.
int NumerZWpisu(const QString& wpis);
// A record is the server in use when its items 1 and 10 are equal.
bool SerwerWUzyciu(const SerwerFtp& serwer);

// Makes the missing server list with one record: server 1 from the server settings in memory, the
// administrator password in memory, in use. A password held in memory goes to the keyring. Returns it.
SerwerFtp UtworzListeSerwerow(AppState& stan, SejfHasel* sejf);

// What the boxes show for a server.
struct WidokSerwera {
    QString numer, adres, uzytkownik, haslo;
};

// The window's load.
struct OtwarcieObslugi {
    bool zamknij = false;          // the administrator password was not given
    QString nazwisko, imie;        // txtNazwiskoA, txtImieA
    QStringList wpisy;             // cmbWybierzSerwer
    QString tekstListy;            // the list's text: the server in use
    std::optional<WidokSerwera> serwer;
};
OtwarcieObslugi OtworzObsluge(AppState& stan, Dialogs& dialogs, SejfHasel* sejf);

// Choosing an entry of the list: the boxes of the server its first character names (the last such).
std::optional<WidokSerwera> WybierzSerwer(AppState& stan, Dialogs& dialogs, SejfHasel* sejf,
                                          const QString& tekstListy);

// What the window's boxes hold on a save.
struct PolaObslugi {
    QString nazwisko, imie;        // txtNazwiskoA, txtImieA
    QString hasloAdministratora;   // txtHasłoW: empty keeps the stored password
    QString tekstListy;            // cmbWybierzSerwer
    QString adres, uzytkownik, haslo;  // txtAdresFTP, txtLoginFTP, txtHasloFTP
};
// "&Zapisz zmiany": Dane.dta items 18 to 20 and 36 to 38, every server record with the administrator
// password and the server in use. True when everything was written ("Zmiany zapisane").
bool ZapiszObsluge(AppState& stan, Dialogs& dialogs, SejfHasel* sejf, const PolaObslugi& pola);

// "NowySerwer": the proposed number and whether the user wants to add it.
struct NowySerwer {
    bool odczytano = false;  // false: the list could not be read; the window offers no save and no addition
    int numer = 0;
    bool dodac = false;
};
NowySerwer ProponujNowySerwer(AppState& stan, Dialogs& dialogs);

// "&Dodaj serwer": appends the server (not in use); its entry text, or nothing when refused or failed.
std::optional<QString> DodajSerwer(AppState& stan, Dialogs& dialogs, SejfHasel* sejf, const WidokSerwera& pola);

// "Zmiana &Hasła": the old access password (three tries), the new one twice (clearing it confirmed),
// written into item 36 of Dane.dta as its hash. True when changed.
bool ZmienHasloDostepu(AppState& stan, Dialogs& dialogs);

// The administrator check of the administrator functions: true when the workstation remembers the
// administrator password, or the password asked is it.
bool SprawdzAdministratora(AppState& stan, Dialogs& dialogs);
