#pragma once
// The JPK_V7M file of a month ("Wykonaj  JPK_&V7M.xml"): the header, the taxpayer, the VAT-7 declaration from
// the window's boxes and the month's sales and purchase registers from the saved month book, written as
// JPK_VAT\JPK_V7M<mm><yyyy>.xml (a correction ...Kor.xml) in the firm folder.
//
// Every check runs before anything is written: the period, the taxpayer's data, every declaration box (a whole
// number within the schema's range, an empty box 0), the refund's term, the purpose asked of the user and the
// month book read whole. A refusal names what is wrong and writes nothing, so an older file of the month stays
// whole; the new file replaces it in one rename. The file is pure ASCII: every text goes through the JPK
// escaper.
#include "core/formats/plik_danych.h"
#include "core/jpk/ewidencja_v7m.h"
#include "core/ports/dialogs.h"
#include "core/taxes/deklaracja_vat7.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct AppState;
class Clock;

// The program's name as the file's NazwaSystemu.
QString NazwaSystemuJpkV7M();

// What the writer needs beyond the declaration.
struct UstawieniaJpkV7M {
    QString NazwaSystemu = NazwaSystemuJpkV7M();
    // Called after the temporary file is written and before it takes the final name (tests inject failures).
    PunktPrzepisania przedZamiana;
};

// The five figures the window shows after a run, as texts of the grosze they hold.
struct EtykietyJpkV7M {
    QString Label59;  // VAT of the FP rows
    QString Label66;  // nets of the sales rows at 5, 8 and 23 %
    QString Label67;  // PodatekNalezny
    QString Label70;  // PodatekNaliczony
    QString Label71;  // PodatekNalezny - PodatekNaliczony
};

struct WynikJpkV7M {
    bool zapisano = false;
    QString plik;  // the final file's full path, once written
    std::optional<EtykietyJpkV7M> etykiety;
};

// The whole command: checks, the purpose prompt, the registers, the file and the closing messages. The creation
// stamp is the working date with the clock's time of day.
WynikJpkV7M WykonajJpkV7M(const AppState& stan, const DeklaracjaVAT7& d, Dialogs& dialogs, const Clock& zegar,
                          const UstawieniaJpkV7M& ustawienia = {});

// The file's bytes for a checked declaration, purpose "1" or "2", and registers (for tests and the bench).
struct NaglowekJpkV7M {
    QString cel;             // "1" or "2"
    QString mm, rrrr;        // the period, the month in two digits
    QString kodUrzedu;       // four digits
    QString dataWytworzenia; // "yyyy-mm-ddThh:mm:ss"
    QString nazwaSystemu;
};
struct PodatnikJpkV7M {
    bool osobaFizyczna = false;
    QString nip;  // ten digits
    QString pelnaNazwa, imie, nazwisko;
    QDate dataUrodzenia;
    QString email, telefon;
};
QByteArray TrescJpkV7M(const NaglowekJpkV7M& n, const PodatnikJpkV7M& p, const DeklaracjaVAT7& d,
                       const EwidencjaV7M& e);
// The same bytes as pieces to be written one after another (the registers' rows made on a few threads).
std::vector<QByteArray> CzesciJpkV7M(const NaglowekJpkV7M& n, const PodatnikJpkV7M& p, const DeklaracjaVAT7& d,
                                     const EwidencjaV7M& e);
