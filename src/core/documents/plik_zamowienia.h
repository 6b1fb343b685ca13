#pragma once
// plik_zamowienia.h: one customer order, ZamowieniaS\Zs<yy><mm><nnnnn>.dat of the firm folder: the header
// line of the sales documents (22 items) and one line of 19 items for each order line, in the records and
// packers of the invoice file. The order window's save writes it; the order register, the loading of a
// saved order and the conversions into invoices and receipts read and rewrite it here, and nowhere else.
//
// What the order keeps in the invoice's places: header field 4 the EU prefix followed by the NIP, 5 to 10
// the address as typed, 12 the VAT mark (1 with VAT, 2 without), 16 "0", 17 PlatnoscITermin, 20 the free
// recipient text, 21 the car number, "PL" twice, the order's status at positions 86 to 110 and the remark;
// line field 4 BlokWaluty, 6 the working date of the save and 9 the order mark "ZS" + yy + mm + nnnnn
// (a text beginning with "Fs" once an invoice or a receipt was made of it). Every text item goes through
// the codec, so a typed double quote is stored as two apostrophes and a line break as a blank.
#include "core/documents/plik_faktury.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

using NaglowekZamowienia = NaglowekFaktury;
using PozycjaZamowienia = PozycjaFaktury;
using PlikZamowienia = PlikFaktury;
using OdczytZamowienia = OdczytFaktury;

OdczytZamowienia CzytajZamowienie(QByteArray bajty);
// Error 53 when the file is missing, 76 when its folder is.
OdczytZamowienia CzytajZamowienie(const Sciezka& plik);
// The header line and one line for each order line, each ended by CR LF.
QByteArray ZapiszPlikZamowienia(const PlikZamowienia& zamowienie);

// ---- the name

// "Zs" + yy + mm + the NumerDokumentuTekst of the number + ".dat", yy and mm those of the order date.
QString NazwaPlikuZamowienia(const QDate& dataZamowienia, long long numer);
// The same under the firm folder's ZamowieniaS: "ZamowieniaS\\Zs240300017.dat".
QString SciezkaPlikuZamowienia(const QDate& dataZamowienia, long long numer);
// The temporary file of a marking rewrite beside it: "ZamowieniaS\\ZsT240300017.dat", or with the
// receipt's suffix before ".dat" ("ZsT240300017_1.dat").
QString SciezkaTymczasowaZamowienia(const QDate& dataZamowienia, long long numer, const QString& przyrostek = {});
// Line field 9 of a saved order: "ZS" + yy + mm + the five digits of the number.
QString ZnacznikPozycjiZamowienia(const QDate& dataZamowienia, long long numer);

// ---- the status in header field 21, positions 86 to 110

namespace StatusZamowienia {
// "Kompletowane" + the last two digits of the number + "/" + the working date: "Kompletowane17/05-03-2024".
QString Kompletowane(long long numer, const QString& dataListy);
// "WplataZad" + the five digits of the number (+ the receipt's suffix) + "/" + the working date.
QString WplataZad(long long numer, const QString& dataListy, const QString& przyrostek = {});
// The 25 characters of the status as the header holds them, blanks kept.
QString ZNaglowka(const NaglowekZamowienia& naglowek);
// True when positions 86 to 97 read "Kompletowane".
bool Kompletowane(const NaglowekZamowienia& naglowek);
}  // namespace StatusZamowienia

// ---- building the records from the window's values

// The header's values: the texts as the boxes hold them, the number and the date parsed.
struct DaneNaglowkaZamowienia {
    int nrRekorduKlienta = 0;  // the customer's place in klient.dta, 0 when none
    QString nazwisko, imie, prefiksNip, nip, kodPocztowy, poczta, miejscowosc, ulica, nrDomu, nrLokalu, skrot;
    bool zVat = false;
    QString telefon, zaliczka;
    QString formaPlatnosci, terminPlatnosci;
    long long numer = 0;
    QDate data;
    QString odbiorca, nrSamochodu, status, uwagi, magazyn;
};
NaglowekZamowienia NaglowekZamowieniaZDanych(const DaneNaglowkaZamowienia& dane);

// One order line from the 20 cells of a row of the window's lines grid: items 1 to 3, 5, 7, 8 and 10 to 19
// from the columns of the same numbers, item 4 the currency block, item 6 the working date and item 9 the
// order mark. The computed columns 0, 4, 6 and 9 are not stored.
PozycjaZamowienia PozycjaZamowieniaZWiersza(const std::array<QString, 20>& wiersz, const BlokWaluty& waluta,
                                            const QString& dataListy, const QString& znacznik);
