#pragma once
// Accounting notes: the note window's opening and save, and the month's register of notes with its
// printout. A note is Noty\Nota<mm-yyyy><nnnnn>.dat of the firm folder (nota_ksiegowa.h), numbered from the
// month's record of Parametry\NumNOT<yy>.dat.
//
//     NotaKsiegowaNaEkranie e = OtworzNoteKsiegowa(stan, dialogs);     // a chosen note or a new one
//     e.obciazenie[0] = "100";
//     ZapiszNoteKsiegowaZOkna(stan, e, dialogs);                        // " Zapisana nota nr 00001"
//     std::optional<ZestawienieNot> z = ListujNoty(stan, "03", "2024", dialogs);
//
// Amounts are held in grosze: a box reads a decimal comma or point, the file gets the shortest form with
// a point, and every total is an exact sum.
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Dialogs;
struct AppState;
struct Uslugi;

// The boxes of frmNotaKsiegowa and the note they hold.
struct NotaKsiegowaNaEkranie {
    QString txtNrNOTY, txtMiejscowosc, txtDataWystawienia;
    QString txtNazwaM, txtNazwiskoM, txtKonto, txtKODM, txtADRESM, txtPocztaM, txtNIPM;  // the issuer
    QString txtNazwa1, txtNazwisko, txtImie, txtKOd, txtPoczta, txtAdres, txtNIP;       // the recipient
    QString txtNrFaktury, txtDataFaktury;
    std::array<QString, 5> tresc;       // txtTresc1, txtTresc2, txtTresc3, txttTresc4, txtTresc5
    std::array<QString, 5> obciazenie;  // txtOBC1, txtObc2, txtOBc3, txtOBC4, txtOBC5
    std::array<QString, 5> uznanie;     // txtUZN1 ... txtUZN5
    QString txtIloscZalacznikow, txtTelefonM;

    QString plik;        // the full path of the note the window holds; empty for a note not yet saved
    int numer = 0;       // the proposal of a new note, the number of a held one
    bool doZapisu = true;  // false when the chosen note did not read whole
    std::optional<QString> logo;  // the full path of Dane\Logo1.bmp when it is there
};

// Opening: the note of NumerWybranegoDokumentu, or a new note with the proposal of the working month and the
// customer or supplier of the hand-over as recipient. A chosen note that does not read whole is reported,
// shown as far as it was read and cannot be saved. A new note whose numbering table cannot be read is
// reported and cannot be saved.
NotaKsiegowaNaEkranie OtworzNoteKsiegowa(const AppState& stan, Dialogs& dialogs);

// A column's total as its label shows it: the boxes added, a box that is no amount counting 0 ("120,5").
struct SumaKolumnyNoty {
    std::int64_t grosze = 0;
    QString tekst;
};
SumaKolumnyNoty SumujKolumneNoty(const std::array<QString, 5>& kwoty);

// "&Zapis". A new note takes the next number of the working month (the table and the note written as one
// save of two files, refused when the file of that number exists); a held note is written back to its
// own file and takes no number. Every amount box must hold an amount or nothing and a held note's issue
// date a real date of its file's month; anything else is refused naming the box. True when the note was
// written: the window then holds it (`plik`, `numer`, the number box) and NumerWybranegoDokumentu names it.
// `przedZamiana` runs before each of the two files takes its place (tests stop the save there).
bool ZapiszNoteKsiegowaZOkna(AppState& stan, NotaKsiegowaNaEkranie& e, Dialogs& dialogs,
                             const PunktPrzepisania& przedZamiana = {});

// ---- the register of notes (frmZestawienieNot)

namespace KolumnaNot {
enum : int { NrKol, NrNoty, DataNoty, Nazwa, Adres, Dotyczy, KwotaObc, KwotaUzn, Liczba };
}
struct WierszZestawieniaNot {
    std::array<QString, KolumnaNot::Liczba> kolumny;
    QString plik;  // the full path of the listed number's note; empty for a number without its file
};
struct ZestawienieNot {
    int miesiac = 0, rok = 0;  // the month listed
    std::vector<WierszZestawieniaNot> wiersze;
    QString lbKwotaObciazenia, lbKwotaUznania, LbRazemBrutto;
};

// The month's notes, every number from the month's first to its last. `txtMM` must be a month 1 to 12 and
// `txtRok` a four-digit year: anything else is refused with a message and nothing is read. A number
// without its file is listed as "Brak noty o tym numerze"; a note that does not read whole is named in its
// row with 0 amounts. A year without its table lists nothing, with empty totals. Nothing when refused or when
// the table cannot be read (reported).
std::optional<ZestawienieNot> ListujNoty(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                         Dialogs& dialogs);

// The note file of a listed row (0 for the first), nothing for a row without one.
std::optional<QString> PlikWierszaNot(const ZestawienieNot& z, int wiersz);

// "&Usuń Notę" on a listed row: asked first, then the row's note file deleted and named. True when the
// user confirmed (the register then opens again on the working month).
bool UsunNoteZZestawienia(const ZestawienieNot& z, int wiersz, Dialogs& dialogs);

// "&Drukuj zestawienie": the listed month on the printer, landscape Courier New 10; rows of numbers without
// a note are left out. False when the printer was not ready or the printout failed (reported).
bool DrukujZestawienieNot(const ZestawienieNot& z, const AppState& stan, Uslugi& uslugi);
