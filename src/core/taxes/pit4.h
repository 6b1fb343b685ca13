#pragma once
// The PIT-4 window frmPit4 as its boxes hold it, and its operations: the computation of the totals and of
// boxes 51 and 53, the save and load of Pit4\<firm><MM><RRRR>.dta and the fetch of row 1 from the outside
// payroll program's files.
//
// The payer's header of the file (items 1, 5, 7, 9 to 14, 16, 18, 54 to 56) is held with the declaration the
// window shows: a loaded declaration writes its header back as it was read, a new one takes it from the shared
// variables at its save; no operation here changes a shared variable.
#include "core/documents/deklaracja_pit4.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <optional>

struct AppState;
class Dialogs;

struct NaglowekPIT4 {
    std::optional<DeklaracjaPIT4> wczytany;  // the file the window loaded last
    std::optional<QString> ulica, miejscowosc;  // items 13 and 16 as the printout padded them
};

struct OknoPIT4 {
    QString Caption;
    QString txtMM, txtRRRR;
    std::array<QString, 8> txtIlosc{}, txtSumaWyplat{}, txtZaliczka{};  // rows 1 to 8
    QString TxtRazemIloscPod, txtRazemSumaWyplat, txtRazemZaliczka;
    // Boxes 44 to 53 of part C, box n at [n - 44].
    std::array<QString, 10> pole{};
    QString txtWyjasnienia;
    QString lbDoPlac;
    QString Label30;
    NaglowekPIT4 naglowek;
    QString& Pole(int nr) { return pole[static_cast<std::size_t>(nr - 44)]; }
    const QString& Pole(int nr) const { return pole[static_cast<std::size_t>(nr - 44)]; }
};

// The five results of the computation, worked out from the boxes.
struct PrzeliczeniePIT4 {
    double T1 = 0, T2 = 0, T3 = 0, pole51 = 0, pole53 = 0;
};
PrzeliczeniePIT4 PrzeliczPIT4(const OknoPIT4& o);

// The two text forms of a computed number: the point form (" 1234.5", " 0", "-3") and the plain form in the
// user's number format ("1234,5").
QString FormaKropkowa(double v);
QString FormaZwykla(double v);
// A number-of-taxpayers box and an amount box as the computations read them.
double IloscZPola(const QString& tekst);
double KwotaZPola(const QString& tekst);

// What each caller of the computation shows.
enum class PokazPIT4 { Wylicz, Zapis, Wydruk, Wczytanie };
void PokazPrzeliczeniePIT4(OknoPIT4& o, const PrzeliczeniePIT4& p, PokazPIT4 kto);

struct WynikPIT4 {
    OknoPIT4 okno;
    bool wykonano = false;
};

// The window as it opens: the caption, the month before the working date, the payroll folder's label.
OknoPIT4 OtworzPIT4(const AppState& stan);
// "0000.00" of txtSumaWyplat1 when it loses the focus.
QString FormatSumyWyplat(const QString& tekst);
// "&Zapisz": the 57 items through the file's temporary file; "Zapisane ! " once the file stands.
WynikPIT4 ZapiszPIT4(const OknoPIT4& o, const AppState& stan, Dialogs& dialogs,
                     const ZapisWieluPlikow::PunktKroku& punkt = {});
// "Ze z&bioru": the declaration of the period into the boxes; a missing file changes nothing and says nothing.
WynikPIT4 WczytajPIT4(const OknoPIT4& o, const AppState& stan, Dialogs& dialogs);
// "&Pobierz z kartotek": row 1 from the payroll program's cards of the period.
WynikPIT4 PobierzZKartotekPIT4(const OknoPIT4& o, const AppState& stan, Dialogs& dialogs);
// The 57 items of the boxes as the save writes them (after its computation).
DeklaracjaPIT4 DeklaracjaZOknaPIT4(const OknoPIT4& o, const AppState& stan);
