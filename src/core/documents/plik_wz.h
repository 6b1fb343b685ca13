#pragma once
// plik_wz.h: one delivery note, WZ\Wz<yy><mm><nnnnn>.dat of the firm folder: the header line of the sales
// documents (22 items) and one line of 19 items for each line of the note, in the records and packers of
// the invoice file. The delivery note window writes it; the register, the correction window and the
// conversions into invoices and receipts read and rewrite it here, and nowhere else.
//
// What the note keeps in the invoice's places: header field 12 the VAT mark (1 with VAT, 2 without; 7,
// written by older programs, reads as with VAT), 16 an empty item, 17 PlatnoscITermin, 20 the recipient and
// 21 the vehicle registration number as plain texts, 22 the warehouse symbol; line field 4 the net value, 6
// the gross value and 9 the state of the line, "WZ" as saved and "WF" once invoiced. Unedited items keep
// their bytes, so a note an operation does not change goes back into its file byte for byte.
#include "core/documents/plik_faktury.h"

#include <QDate>
#include <QString>
#include <vector>

// The invoice file's records, read and written as an invoice is (the lines' unedited items keep their bytes).
using PlikWz = PlikFaktury;
using OdczytWz = OdczytFaktury;
OdczytWz CzytajWz(QByteArray bajty);
// Error 53 when the file is missing, 76 when its folder is.
OdczytWz CzytajWz(const Sciezka& plik);
// The header line and one line for each note line, each ended by CR LF.
QByteArray ZapiszPlikWz(const PlikWz& wz);

// "Wz" + yy + mm + the NumerDokumentuTekst of the number + ".dat", yy and mm those of the sale date.
QString NazwaPlikuWz(const QDate& dataSprzedazy, long long numer);
// The same under the firm folder's WZ folder: "WZ\\Wz250300007.dat".
QString SciezkaPlikuWz(const QDate& dataSprzedazy, long long numer);

// Header field 12: 1 with VAT, 2 without.
Item ZnacznikVatWz(bool zVat);
// True for the marks 1 and 7.
bool WzZVat(const NaglowekFaktury& naglowek);

// Line field 9.
inline constexpr char16_t ZnacznikPozycjiWz[] = u"WZ";
inline constexpr char16_t ZnacznikPozycjiZafakturowanej[] = u"WF";
// True when the last line carries "WF": the note has been turned into an invoice.
bool WzZafakturowana(const PlikWz& wz);
