#pragma once
// plik_korekty_pozycji.h: the line correction of a sales invoice, a sales invoice file of its own
// (Rachunki\Fs<yy><mm><nnnnn>.dat) in the records of plik_faktury.h: the header (kind 8, the annotation
// "Korekta pozycji do faktury :" or "Korekta pozycji TAXFREE do f-ry " with the corrected invoice's full
// number and date, the reason at characters 61 to 85 of item 21), then the N corrected lines as they were
// (PozycjaJest), then the same N lines as they should be (PozycjaWinnoByc), the k-th of each pair carrying
// the same ZnacznikPozycjiKorekty in item 9. Items 4 and 6 of these lines hold the line's net and gross
// value. N stands in characters 2 and 3 of header item 16.
#include "core/documents/plik_faktury.h"

#include <optional>
#include <vector>

struct PlikKorektyPozycji {
    NaglowekFaktury naglowek;
    std::vector<PozycjaFaktury> PozycjaJest;
    std::vector<PozycjaFaktury> PozycjaWinnoByc;
};

// "FK" and the corrected invoice's line number in two digits ("FK03").
QString ZnacznikPozycjiKorekty(int nrPozycji);
// The line number a mark names: the value of its last two characters; nothing when they are no number.
std::optional<int> NumerZZnacznika(const QString& znacznik);

// N of header item 16: characters 2 and 3 of a 13-character item, the item's own value otherwise, 0 when
// it is empty.
int LiczbaPozycjiKorekty(const QString& znaczniki);
// Header item 16 of a correction of `n` lines (at most 99): the flag, n right-aligned in 2, the discount's
// two characters and the closing eight, taken from the corrected invoice's 13-character item 16, otherwise
// the VAT-from-gross flag, "00" and "00000,00".
QString ZnacznikiKorekty(const QString& znacznikiFaktury, int n, bool vatOdBrutto);

// The document read: the first N lines before, every later line after. A file cut inside a record reads
// as `urwany`.
struct OdczytKorektyPozycji {
    PlikKorektyPozycji korekta;
    bool urwany = false;
};
OdczytKorektyPozycji CzytajKorektePozycji(const QByteArray& bajty);
// The header and the lines before, then the lines after, in the invoice file's form.
QByteArray ZapiszKorektePozycji(const PlikKorektyPozycji& korekta);
