/*
 * Checks a downloaded package against its detached signature and starts the updater only if that
 * check succeeds. The steps run strictly in order: find the package, verify it, find and launch
 * the updater. Each failing step shows a message and returns its own result, so nothing later
 * runs.
 */
#include "core/exchange/aktualizacja.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/ports/uslugi.h"

#include <QDir>
#include <QFileInfo>

#include <sodium.h>

bool PodpisProducentaPoprawny(const QByteArray& tresc, const QByteArray& podpis, const QString& kluczBase64) {
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure.
    if (sodium_init() < 0) return false;
    // With this option malformed base64 decodes to an empty array, which the size test below
    // rejects.
    const QByteArray klucz = QByteArray::fromBase64(kluczBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The verify call takes the key and signature as bare pointers without lengths, so wrong sizes
    // must be stopped here or it would read past the buffers.
    if (klucz.size() != crypto_sign_PUBLICKEYBYTES || podpis.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(podpis.constData()),
                                       reinterpret_cast<const unsigned char*>(tresc.constData()),
                                       static_cast<unsigned long long>(tresc.size()),
                                       reinterpret_cast<const unsigned char*>(klucz.constData())) == 0;
}

WynikAktualizacji RozpakujWersjeZInternetu(const AppState& stan, Uslugi& uslugi) {
    Dialogs& d = uslugi.dialogs;
    const QString program = stan.firma.SciezkaProgramu;
    Sciezka paczka = ZnajdzSciezke(program, u"Rizivuv.7z");
    // The zip is tried only when no .7z exists; a .7z that fails verification does not fall back
    // to it.
    if (!paczka.istniejePlik()) paczka = ZnajdzSciezke(program, u"Rizivuv.zip");
    if (!paczka.istniejePlik()) {
        d.Komunikat(QStringLiteral(" Brak paczki Rizivuv.zip lub Rizivuv.7z w katalogu ") + QDir::toNativeSeparators(program) + u'\\',
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" 1. Sciąg ze strony autora paczkę "));
        return WynikAktualizacji::BrakPaczki;
    }
    bool potwierdzona = false;
    try {
        const Sciezka podpis = ZnajdzSciezke(program, paczka.nazwa() + QStringLiteral(".sig"));
        // A missing signature file ends the test before either file is read.
        potwierdzona = podpis.istniejePlik() &&
                       PodpisProducentaPoprawny(CzytajPlik(paczka), CzytajPlik(podpis), stan.pulpit.KluczAktualizacji);
    } catch (const Blad&) {
        // A read error counts as unconfirmed, so it ends in the same refusal as a bad signature.
        potwierdzona = false;
    }
    if (!potwierdzona) {
        d.Komunikat(QStringLiteral(" Nie można potwierdzić podpisu producenta paczki ") + paczka.nazwa() +
                        QStringLiteral(" - aktualizacja nie zostanie uruchomiona "),
                    Przyciski::OK, Ikona::Krytyczna);
        return WynikAktualizacji::Niepotwierdzona;
    }
    const QString updater = QFileInfo(ZnajdzSciezke(program, u"Ulvarix7.exe").pelna()).absoluteFilePath();
    if (!QFileInfo(updater).isFile() || !uslugi.launcher.Uruchom(updater, {})) {
        d.Komunikat(QStringLiteral(" Brak w zasięgu programu pliku Ulvarix.exe(Windows<7), Ulvarix7.exe(Windows7) "), Przyciski::OK,
                    Ikona::Krytyczna);
        return WynikAktualizacji::BrakUpdatera;
    }
    return WynikAktualizacji::Uruchomiono;
}
