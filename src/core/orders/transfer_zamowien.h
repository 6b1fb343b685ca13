#pragma once
// "&Transfer zamówień" of the order register: the order files of the active firm changed on or after the
// working date packed into internet\<XX><dd><mm><yyyy>.7z of the firm folder for another installation.
// The package is written in the program through the Archiver port: no copy command, archiver program or
// command line is started. A second transfer of the same working date keeps the archive's entries and
// adds or replaces the new ones; the archive is written anew through a temporary file and takes its name
// in one rename, so that a failure leaves the old archive whole.
#include <QString>

struct AppState;
struct Uslugi;

struct WynikTransferuZamowien {
    bool spakowano = false;
    QString etykieta;  // Label1's caption with the package's line added (once the question is asked)
    int wpisy = 0;     // the entries of the archive written
};

// `etykieta` is Label1's caption as it stands. XX is the firm's package code (KodPaczkiFirmy), which must be
// letters or digits; the entries are named "ZamowieniaS/<file name>".
WynikTransferuZamowien TransferZamowien(AppState& stan, Uslugi& uslugi, const QString& etykieta);
