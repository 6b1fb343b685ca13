#pragma once
// The delivery note register of a test: the firm FIRMA of SrodowiskoWz (working date 14-03-2025) with the
// notes of May 2025 numbered 1 to 8 in the WZ counter table, number 7 missing:
//   1 NOWAK (VAT mark 1): KAWA 2 at net 10,00, gross 12,30, and HERBATA 1 at 5,00 / 6,15
//   2 KOWALSKI (mark 2): CUKIER 3 at 4,00 / 4,00 "zw"
//   3 NOWAK (mark 7): KAWA 1 at 10,00 / 12,30
//   4 NOWAK invoiced: its lines "WF" and header field 18 "00041"
//   5 NOWAK, the gross price edited: KAWA 1 at 10,00 / 13,00
//   6 a header without lines and with an empty customer name
//   8 KOWALSKI: SÓL 1 at 2,00 / 2,00 "zw"
#include "support/srodowisko_testowe.h"

#include <QString>
#include <QStringList>

// A note's header line: customer `nazwisko`, `imie`, `nip`, VAT mark `vat`, payment `platnosc`, number
// item `numer`, sale date `data`.
QString NaglowekWzZestawienia(const QString& nazwisko, const QString& imie, const QString& nip, const QString& vat,
                              const QString& numer, const QString& data = QStringLiteral("14-05-2025"),
                              const QString& platnosc = QStringLiteral("Gotowka"));
// A note's line: name, net price, quantity, rate, gross price, mark, goods number, group.
QString LiniaWzZestawienia(const QString& nazwa, const QString& netto, const QString& ilosc, const QString& vat,
                           const QString& brutto, const QString& znacznik = QStringLiteral("WZ"),
                           const QString& nr = QStringLiteral("1"), const QString& grupa = QStringLiteral("Ogolna       00"));
// Writes FIRMA\WZ\<nazwa> with the header and the lines, CR LF ended.
void ZapiszWzZestawienia(const FolderTestowy& folder, const QString& nazwa, const QString& naglowek, const QStringList& linie);
// The WZ counter table of 2025, month `miesiac` from `pierwszy` to `ostatni`, the others empty.
void ZapiszNumeracjeWz(const FolderTestowy& folder, int miesiac, int pierwszy, int ostatni);
// The month of May described above.
void UlozMiesiacWz(const FolderTestowy& folder);
