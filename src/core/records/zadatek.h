#pragma once
// The deposits file of a firm, zaliczki\zaliczki.dta: one Zadatek record of 16 items per deposit taken on goods
// delivered later, each item a quoted text on a line of its own, in the order the deposits were taken. A deposit
// is found by its position in the file (1 for the first) and by its link key, item 14.
//
// Here too are the readers and writers of the two items that carry the life of a deposit: the history of
// events (item 11) and the settlement (item 15).
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/formats/tresc_zapisu.h"

#include <QString>

#include <optional>
#include <vector>

struct Zadatek {
    Item NrZaliczki;        // 1 "nn/mm": the ordinal (its last two digits) and the month
    Item DataWplaty;        // 2 payment date "dd-mm-yyyy"
    Item Nazwisko;          // 3 surname or firm name
    Item Adres;             // 4 address on one line
    Item NazwaTowaru;       // 5 goods name
    Item KwotaZaliczki;     // 6 deposit amount, an amount text
    Item CenaTowaru;        // 7 agreed price of the goods
    Item DoZaplaty;         // 8 amount to pay on delivery
    Item DataDostawy;       // 9 approximate delivery date
    Item Uwaga;             // 10 customer remarks; the reason of a return
    Item Historia;          // 11 events of 11 characters: a letter and a date
    Item Imie;              // 12 first name, or the firm name continued
    Item DoDokumentu;       // 13 the document title
    Item KluczDokumentu;    // 14 link key: the document the deposit was taken for
    Item Rozliczenie;       // 15 "nie rozliczono", or date, letter and amount
    Item Telefon;           // 16 the customer's phone
    TORVAN_POLA(NrZaliczki, DataWplaty, Nazwisko, Adres, NazwaTowaru, KwotaZaliczki, CenaTowaru, DoZaplaty, DataDostawy,
                Uwaga, Historia, Imie, DoDokumentu, KluczDokumentu, Rozliczenie, Telefon)
};

constexpr int LiczbaPozycjiZadatku = 16;

// zaliczki\zaliczki.dta of a firm folder; its folder; the temporary files of the window's rewrite of one
// deposit and of the register's rewrite of them all.
Sciezka SciezkaZadatkow(const QString& katalogFirmy);
Sciezka FolderZadatkow(const QString& katalogFirmy);
inline constexpr char16_t kTymczasowyZadatkow[] = u"zaliczkiT.dta";
inline constexpr char16_t kTymczasowyEwidencjiZadatkow[] = u"TymczZ.dta";

// The records of the bytes in order, up to the first one the end of the file cuts short.
using OdczytZadatkow = OdczytZbioru<Zadatek>;
OdczytZadatkow CzytajZadatki(QByteArray bajty);
// The records, each item on a line of its own.
QByteArray ZapiszZadatki(const std::vector<Zadatek>& zadatki);
QByteArray ZapiszZadatek(const Zadatek& zadatek);

// The records of a deposits file's bytes as CzytajZadatki reads them, found without splitting them: an index of the
// bytes (IndeksWKawalkach) and the records stepped over in runs on a few threads, each run by a reader of its own,
// up to the first record that is cut: one the bytes end before its last item, or whose last item is a text the line
// end cut short. `starty` holds where each whole record starts, then where the last of them ends.
struct StartyZadatkow {
    std::vector<qsizetype> starty;
    bool caly = true;  // no record was cut
    std::size_t rekordow() const { return starty.empty() ? 0 : starty.size() - 1; }
};
StartyZadatkow ZnajdzZadatki(const CzytnikPozycji& czytnik);
// Record `i` of those found.
Zadatek ZadatekOd(const CzytnikPozycji& czytnik, const StartyZadatkow& starty, std::size_t i);
// The bytes ZapiszZadatki gives for the records found with record `i` put as `nowy`, as pieces of `bajty` (the
// bytes the reader reads) wherever records stand as it writes them: the records are split and written in runs on a
// few threads.
TrescZapisu ZadatkiZZamienionym(const QByteArray& bajty, const StartyZadatkow& starty, std::size_t i, const Zadatek& nowy);

// The deposit number of position `n` (1 for the first) in the month "mm": its last two digits, "/", the month.
QString NumerZadatku(long long n, const QString& miesiac);
// The link key of a new deposit: one more than the highest whole-number link key of the records (1 for none).
long long NastepnyKluczZadatku(const std::vector<Zadatek>& zadatki);

// ---- item 11, the history of a deposit
struct ZdarzenieZadatku {
    QChar litera;  // 'Z' saved (first) or returned (later), 'U' entered into the takings, 'R' settled
    QString data;  // "dd-mm-yyyy"
};
// The events of the history, 11 characters each; a last piece shorter than an event is left out.
std::vector<ZdarzenieZadatku> CzytajHistorie(const QString& historia);
QString ZapiszHistorie(const std::vector<ZdarzenieZadatku>& zdarzenia);
// Whether the events hold the takings entry, and a closing event (a settlement or a return) after the first.
bool WpisanyDoUtargu(const std::vector<ZdarzenieZadatku>& zdarzenia);
bool ZamknietyZadatek(const std::vector<ZdarzenieZadatku>& zdarzenia);
// Settled: three events, the third not a return.
bool RozliczonyZadatek(const std::vector<ZdarzenieZadatku>& zdarzenia);

// ---- item 15, the settlement
inline constexpr char16_t kNieRozliczono[] = u"nie rozliczono";
struct RozliczenieZadatku {
    QString data;   // the first 10 characters
    QChar litera;   // 'K' settled, 'Z' returned
    QString kwota;  // the rest: at least 8 characters, right-aligned
};
// A settlement of 19 characters or more: the date, the letter, the amount; nothing for any other text.
std::optional<RozliczenieZadatku> CzytajRozliczenie(const QString& tekst);
// The date, the letter and the amount right-aligned in 8 characters (a longer amount whole).
QString ZapiszRozliczenie(const RozliczenieZadatku& r);
