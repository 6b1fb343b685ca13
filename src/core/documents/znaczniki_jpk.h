#pragma once
// Field 16 of a book entry: the JPK markers, one text of 161 characters with every part at a fixed place.
//
//   1-10 car marker | 11-12 NIP country | 13-14 seat country | 15-20 document type | 21-30 goods group,
//   right-aligned | 31-44 procedure | 45-85 blanks | 86-110 and 111-135 kept as they are | 136-151 payment
//   kind | 152-161 due date
//
// A part shorter than its place is padded with blanks, a longer one cut to its width, so the text always has
// 161 characters.
#include <QString>

struct ZnacznikiJPK {
    QString Samochod;           // 1-10
    QString KodKrajuNip;        // 11-12; "PL" when empty
    QString KodKrajuSiedziby;   // 13-14; "PL" when empty
    QString TypDokumentu;       // 15-20, left-aligned
    QString KodGrupyTowarowej;  // 21-30: the goods-group code ("00" to "13"), right-aligned
    QString Procedura;          // 31-44, left-aligned
    QString Srodek;             // 45-135 as read: blanks in a new entry, carried over by a copy
    QString RodzajPlatnosci;    // 136-151, left-aligned
    QString TerminPlatnosci;    // 152-161, "dd-mm-yyyy"

    QString Spakuj() const;
    // The parts of a stored field by their places (a shorter text reads as padded with blanks). The codes are
    // trimmed; the goods group is the last two characters of its place.
    static ZnacznikiJPK Rozpakuj(const QString& pole);
};

constexpr int DlugoscZnacznikowJPK = 161;
