#pragma once
// The correction of a saved delivery note in a test: the firm FIRMA on the working date 14-03-2025 with a
// fiscal printer on port "1", a goods file of the goods 1, 2, 12, 20 and 21, the note Wz250300012.dat of
// NOWAK (no VAT payer, "Przelew 14 dni") with three lines (goods 1: 5 at 12,3; goods 2: 2,5 at 5,4;
// goods 21: 1 at 3,15), its debt, an invoice debt of the same customer and number, another customer's
// debt, and the day's takings holding another sale of goods 1. PlikDokumentu names the note.
#include "core/delivery/korekta_wz.h"
#include "support/wz_testowe.h"

#include <QString>

// Lays the fixture above into the firm FIRMA of an environment whose working date is 14-03-2025.
void UlozKorekteWz(SrodowiskoTestowe& s);
// The note's file with `naglowek` and `linie` (raw lines of the file).
void ZapiszWzTestowa(const FolderTestowy& folder, const QString& naglowek, const QStringList& linie,
                     const QString& nazwa = QStringLiteral("Wz250300012.dat"));

struct SrodowiskoKorektyWz : SrodowiskoWz {
    SrodowiskoKorektyWz();
    // The note's file with `naglowek` and `linie` (raw lines of the file) in place of the fixture's.
    void zapiszWz(const QString& naglowek, const QStringList& linie, const QString& nazwa = QStringLiteral("Wz250300012.dat"));
    // Opens the correction of PlikDokumentu; the test fails when it does not open.
    KorektaWz otworzKorekte();
};

// The fixture note's header line with item 12 `vat` and item 17 the payment form `platnosc`.
QString NaglowekWzTestowej(const QString& vat = QStringLiteral("2"), const QString& platnosc = QStringLiteral("Przelew 14 dni"));
// The fixture note's three lines, the last marked `znacznik`.
QStringList LinieWzTestowej(const QString& znacznik = QStringLiteral("WZ"));
