/*
 * Asks the user for a printer kind, a date or a time of day, checks the answer and applies it. The
 * printer kind goes into the workstation record on disk and from there into AppState; a date or a
 * time goes to the system clock. The two clock functions each build a full QDateTime, taking the
 * half that was not typed from the Clock port, and share one helper that reports a refusal. A
 * cancelled or empty answer ends each of the three operations with false and nothing stored or
 * set.
 */
#include "core/app/srodowisko.h"

#include "core/app/uruchomienie.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/ports/clock.h"
#include "core/ports/czas_systemowy.h"
#include "core/ports/dialogs.h"
#include "core/records/ustawienia_stanowiska.h"

QString NazwaRodzajuDrukarki(const QString& rodzaj) {
    if (rodzaj == u"I") return QStringLiteral("Igłowa");
    if (rodzaj == u"A") return QStringLiteral("Atramentowa");
    if (rodzaj == u"L") return QStringLiteral("Laserowa");
    return rodzaj;
}

bool ZmienRodzajDrukarki(AppState& stan, Dialogs& dialogs) {
    const Sciezka instalka = PlikStanowiska(stan.firma.SciezkaProgramu);
    UstawieniaStanowiska rekord;
    try {
        rekord = CzytajUstawieniaStanowiska(instalka);
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral(" Źle wybrana sciezka do danych !"), Przyciski::OK, Ikona::Krytyczna, {});
        return false;
    }
    // Loaded before the question, so the prompt names the kind the file holds now and not an older
    // one in memory.
    WczytajUstawieniaStanowiska(stan, rekord);
    const QString nazwa = NazwaRodzajuDrukarki(stan.druk.RodzajDrukarki);
    const QString pytanie = QStringLiteral("Podaj rodzaj przyłączonej drukarki") + QString(8, u' ') +
                            QStringLiteral("A=atramentowa,I=igłowa,L=laserowa") + QString(38, u' ') +
                            QStringLiteral(" Aktualnie przyłączona = ") + nazwa;
    const std::optional<QString> odp = dialogs.Zapytaj(pytanie, QStringLiteral("Zmiana przyłączonej drukarki"), nazwa);
    if (!odp || odp->isEmpty()) return false;
    // The first character decides: "laserowa" and "l" both give "L".
    const QString rodzaj = odp->left(1).toUpper();
    try {
        rekord = PrzepiszUstawieniaStanowiska(
            instalka, [&](UstawieniaStanowiska& r) { r.RodzajDrukarki = Item::Tekst(rodzaj); },
            stan.dostep.HasloAdministratora);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 6, BladStanowiska());
        return false;
    }
    // The state is loaded from the record that came back from the rewrite, so after a failed write
    // it keeps the old kind.
    WczytajUstawieniaStanowiska(stan, rekord);
    return true;
}

namespace {
bool UstawZegar(Dialogs& dialogs, UstawianieCzasu& czas, const QDateTime& nowy, const QString& tytul) {
    // An empty text means the system took the new time; anything else is its reason for refusing.
    const QString blad = czas.UstawCzasSystemowy(nowy);
    if (blad.isEmpty()) return true;
    dialogs.Komunikat(QStringLiteral("System nie zmienił ustawienia: ") + blad, Przyciski::OK, Ikona::Krytyczna,
                      tytul);
    return false;
}
}  // namespace

bool ZmienDateSystemowa(Dialogs& dialogs, UstawianieCzasu& czas, const Clock& zegar) {
    const QString tytul = QStringLiteral("Zmiana daty systemowej !");
    const std::optional<QString> odp =
        dialogs.Zapytaj(QStringLiteral("Podaj zmienioną date w formacie rrrr-mm-dd"), tytul, {});
    if (!odp || odp->trimmed().isEmpty()) return false;
    const QString t = odp->trimmed();
    QDate dzien = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    // The second pattern takes single digits: "2024-3-5" fails the first and passes here, while
    // "2024-02-30" fails both.
    if (!dzien.isValid()) dzien = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
    if (!dzien.isValid()) {
        dialogs.Komunikat(QStringLiteral(" Źle wpisana data - popraw wg. wzoru :rrrr-mm-dd "), Przyciski::OK,
                          Ikona::Brak, tytul);
        return false;
    }
    // The clock is read after the dialog has closed, so the minutes spent typing are not lost from
    // the time of day.
    return UstawZegar(dialogs, czas, QDateTime(dzien, zegar.Teraz().time()), tytul);
}

bool ZmienCzasSystemowy(Dialogs& dialogs, UstawianieCzasu& czas, const Clock& zegar) {
    const QString tytul = QStringLiteral("Zmiana czasu systemowego !");
    const std::optional<QString> odp =
        dialogs.Zapytaj(QStringLiteral("Podaj zmieniony czas w formacie gg:ss"), tytul, {});
    if (!odp || odp->trimmed().isEmpty()) return false;
    const QString t = odp->trimmed();
    QTime godzina;
    // The first pattern that fits ends the loop: "14:05:30" fits the first, "14:05" the second
    // with the seconds at 0.
    for (const char* wzor : {"H:mm:ss", "H:mm", "HH:mm:ss", "HH:mm"}) {
        godzina = QTime::fromString(t, QString::fromLatin1(wzor));
        if (godzina.isValid()) break;
    }
    if (!godzina.isValid()) {
        dialogs.Komunikat(QStringLiteral(" Źle wpisany czas - popraw wg. wzoru :gg:ss "), Przyciski::OK, Ikona::Brak,
                          tytul);
        return false;
    }
    return UstawZegar(dialogs, czas, QDateTime(zegar.Teraz().date(), godzina), tytul);
}
