#pragma once
// The KP and KW cash vouchers (frmKpKW) as plain data: the voucher made from the marked rows of the daily
// takings report, the parties it may be issued to, its save as one unit with its month counter, and its
// printout.
//
// One kind per voucher: the marked total decides it, KP above 0 and KW otherwise, with the number the report
// offered; each line keeps Winien or Ma by its own gross price. The values come from the report's rows as
// numbers. Choosing a party changes no shared variable.
#include "core/documents/plik_kpkw.h"
#include "core/fiscal/raport_dzienny.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

struct LiniaKPKW {
    QString nrKol, nazwa, brutto, ilosc, wartosc;  // the cells of the takings row: 0, 1, 4, 5 and 6
    std::int64_t wartoscGrosze = 0;
    std::int64_t winien = 0, ma = 0;  // grosze
};

struct DokumentKPKW {
    std::optional<RodzajKPKW> rodzaj;  // none while no row is marked
    std::vector<LiniaKPKW> linie;
    std::int64_t suma = 0;  // the signed total in grosze
    int oferta = 0;         // the number the report offered for the kind

    // The window's texts: its caption, Label1, Label4, the number box at the opening, LbKwotaRazem.
    QString caption() const;
    QString Label1() const;
    QString Label4() const;
    QString txtNrKPKW() const;
    QString LbKwotaRazem() const;
    // The grid's seven cells of a line: the row, name, gross price, quantity, gross value, Winien and Ma.
    static QStringList Komorki(const LiniaKPKW& l);
};
// The grid's headings and widths in twips.
const std::array<QString, 7>& NaglowkiKPKW();
const std::array<int, 7>& SzerokosciKPKW();

// The voucher of the marked rows (in grid order), with the number the report offered in `stan`.
DokumentKPKW DokumentZZaznaczonych(const std::vector<WierszRaportuDziennego>& zaznaczone, const AppState& stan);

// ---- the parties

struct StronaKPKW {
    QString wpis;  // the list entry: name and the rest of the name
    QString nazwisko, imie, adres, konto;
};
struct ListaStronKPKW {
    std::vector<StronaKPKW> strony;
    QString komunikat;  // the party file is missing or unreadable: the list is empty
};
// The customers for a KP, the suppliers otherwise, in file order.
ListaStronKPKW CzytajStronyKPKW(const AppState& stan, const DokumentKPKW& d);

// ---- the save

// What the save reads of the window's boxes.
struct PolaKPKW {
    QString txtNrKPKW, txtdataKPKW, txtNazwisko, txtImie, txtAdres, txtNumerKonta;
};
// The voucher the window holds after a save.
struct ZapisanyKPKW {
    int numer = 0;
    QDate data;
};
// The voucher and its counter written together. While the number box holds the offer the number is the one
// the counter gives at the save; a typed number (1 to 99 999) is used as typed, refused when a voucher of the
// kind and number exists in the month, and raises the month's last number to it. A voucher saved before is
// rewritten under its number and date and takes no number. Nothing is written after a refusal or a failure,
// each told through `dialogs`; the number box shows the number saved.
std::optional<ZapisanyKPKW> ZapiszKPKW(const AppState& stan, const DokumentKPKW& d, PolaKPKW& pola,
                                       const std::optional<ZapisanyKPKW>& zapisany, Dialogs& dialogs,
                                       const ZapisWieluPlikow::PunktKroku& punkt = {});

// ---- the printout

// The two passes "     Oryginał" and "     Kopia   " of the voucher as the window shows it, dated by its date
// box and numbered in line 4, after the question; false when nothing was printed.
bool DrukujKPKW(const DokumentKPKW& d, const PolaKPKW& pola, const AppState& stan, Uslugi& uslugi);
// The lines of one pass, for the printout and its tests.
QStringList LinieKPKW(const DokumentKPKW& d, const PolaKPKW& pola, const AppState& stan, const QString& znak);
