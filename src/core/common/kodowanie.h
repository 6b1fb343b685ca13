#pragma once
// Data files are single-byte Windows-1250 on disk; in memory every text is a QString.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

QString ZWindows1250(QByteArrayView bajty);
// The text of a literal of the source, written in UTF-8 (a caption or a control's name in a table of the program).
inline QString ZUtf8(const char* tekst) { return QString::fromUtf8(tekst); }
// The same characters written at `cel`, one for each byte (bajty.size() of them): a text put together in place.
void ZWindows1250Do(QByteArrayView bajty, QChar* cel);
QByteArray DoWindows1250(QStringView tekst);   // characters without a code become '?'
// The same bytes written at `cel`, one for each character (tekst.size() of them).
void DoWindows1250Do(QStringView tekst, char* cel);
// The character of one byte of the code page (U+FFFD for the five bytes it leaves undefined).
char16_t ZnakWindows1250(unsigned char bajt);
// True when the text of the bytes x comes before that of y as texts compare, by their characters' codes (a text
// before every longer one it begins), read off the bytes without building either text.
bool TekstPrzedWindows1250(QByteArrayView x, QByteArrayView y);
// True when the bytes x and y are the same text.
bool TenSamTekstWindows1250(QByteArrayView x, QByteArrayView y);
// The rank (from 1) of each byte's character among the characters of the code page in the order of their codes;
// the bytes of one character (the undefined ones) share a rank. Bytes taken as their ranks compare as their
// texts do.
const std::array<std::uint8_t, 256>& RangiZnakowWindows1250();
