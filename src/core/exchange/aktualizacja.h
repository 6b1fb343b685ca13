#pragma once
// "&Rozpakuj wersje z Internetu": a downloaded program update (Rizivuv.7z, else Rizivuv.zip in the program
// folder) is handed to the updater program only when it carries the maker's signature: a detached Ed25519
// signature in "<package name>.sig" beside it that verifies over the package's bytes under the maker's
// public key of the desktop settings (KluczAktualizacji). No key is built into the program.
#include <QByteArray>
#include <QString>

struct AppState;
struct Uslugi;

enum class WynikAktualizacji {
    Uruchomiono,     // the updater was started (not waited for)
    Niepotwierdzona, // the package could not be verified: nothing started
    BrakUpdatera,    // the updater could not be started
    BrakPaczki,      // neither package: the main window closes
};

// True when `podpis` (64 bytes) verifies over `tresc` under the base64 public key `kluczBase64` (32 bytes).
bool PodpisProducentaPoprawny(const QByteArray& tresc, const QByteArray& podpis, const QString& kluczBase64);

WynikAktualizacji RozpakujWersjeZInternetu(const AppState& stan, Uslugi& uslugi);
