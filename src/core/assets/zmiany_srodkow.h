#pragma once
// The register's changes of the card file: a new year record for the chosen card, the removal of one of its
// year records, the removal of the chosen asset into the file of removed assets; and the month's write-off of
// the cards being depreciated, with its posting into the tax book.
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/plik_danych.h"
#include "core/records/karta_srodka.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class Dialogs;
struct AppState;

// The next year record of a card from its last one, for the year `rok` (four digits, later than the last
// record's year). Nothing when the year is refused or the card has no year record.
std::optional<RokAmortyzacji> NowyRokAmortyzacji(const KartaSrodka& karta, const QString& rok);

// "Dopisz nową kartę": the year answered (nothing after Cancel) appended as a record of the chosen card
// (AppState::srodki.NumerWybranejKarty), SrodkiT.dta rewritten through SrodkiTym.dta. Gives the new record;
// nothing when nothing was written (an answer refused silently, any other refusal with its message).
std::optional<RokAmortyzacji> DopiszRokKarty(AppState& stan, const std::optional<QString>& odpowiedz, Dialogs& dialogs,
                                             const PunktPrzepisania& przedZamiana = {});

// "Usuń kartę": the record `ktory` (1 for the first) of the chosen card removed. `numerKartyLat` is the card
// the year grid shows; a grid of another card, or a row that is none of its records, is refused with a
// message. True when the file was rewritten.
bool UsunRokKarty(AppState& stan, int numerKartyLat, int ktory, Dialogs& dialogs,
                  const PunktPrzepisania& przedZamiana = {});

// "Usuń Środek": the chosen card moved whole from SrodkiT.dta to the end of SrodkiU.dta in one save of
// both files. "Usunięto środek " only once both are written. True when the card moved.
bool UsunSrodek(AppState& stan, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// One card's part of the month's write-off.
struct PozycjaAmortyzacjiMiesiaca {
    int ktoraKarta = 0;           // the card's ordinal in SrodkiT.dta, 0 for the first
    std::int64_t groszeMiesiaca = 0;  // the monthly write-off, the register's column 6
};
struct AmortyzacjaMiesiaca {
    std::vector<PozycjaAmortyzacjiMiesiaca> pozycje;  // every card counted, in file order
    std::int64_t suma = 0;                            // in grosze
    QStringList komunikaty;                           // cards left out for an unreadable date or amount
    QString sumaTekst() const;                        // "1666,67"
};
// The write-off of the working month `dataListy` ("dd-mm-yyyy") over the cards of SrodkiT.dta: the cards the
// view "Środki amortyzowane" holds, less those put into use in that month or later and those whose earlier
// write-offs have reached their initial value with its improvement.
AmortyzacjaMiesiaca ObliczAmortyzacjeMiesiaca(const OdczytKartSrodkow& odczyt, const QString& dataListy);
// The same read from the bytes of SrodkiT.dta card by card, without keeping the cards; `odczyt` takes where reading
// stopped (the write-off stands only for a file read whole).
AmortyzacjaMiesiaca AmortyzacjaMiesiacaZBajtow(QByteArray dane, const QString& dataListy, OdczytKartSrodkow& odczyt);
// The same of the file `plik` (SrodkiT.dta), its parts read on the threads that go through them.
AmortyzacjaMiesiaca AmortyzacjaMiesiacaZPliku(const Sciezka& plik, const QString& dataListy, OdczytKartSrodkow& odczyt);

// The tax-book entry of the month's write-off `suma` (decimal-comma text) for the working date, in the
// layout of `liczbaPol` items.
WpisKsiegi WpisAmortyzacji(const AppState& stan, const QString& suma, int dzienOstatni);

// "Wpisz do księgi amortyzacje miesieczna": the month's write-off appended to the working month's book file.
// Refused with its message when the card file or the month file does not read whole, the working date is no
// date, the month already holds the write-off or the ksiega folder is missing. True when written, after the
// closing message titled "Posortuj".
bool WpiszAmortyzacjeDoKsiegi(AppState& stan, Dialogs& dialogs);
