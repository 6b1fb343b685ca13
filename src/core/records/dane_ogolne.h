#pragma once
// dane\Dane.dta: the general parameters of the installation, 38 items, one item per line.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

struct AppState;
struct ParametryOgolne;

struct DaneOgolne {
    Item StawkaPodatku1, StawkaPodatku2, StawkaPodatku3, StawkaPodatku4;  // 1-4
    Item ProgPodatkowy1, ProgPodatkowy2, ProgPodatkowy3, ProgPodatkowy4;  // 5-8
    Item KwotaUlgi, KosztyUzyskania;                                      // 9, 10
    Item Zapas11, Zapas12, Zapas13, Zapas14, Zapas15, Zapas16;            // 11-16
    Item StawkaVatD;                                                      // 17
    Item SerwerFtpAdres, SerwerFtpUzytkownik, SerwerFtpHaslo;             // 18-20
    Item StawkaVatA;                                                      // 21
    Item PoziomKosztow;                                                   // 22
    Item StawkaVatB, StawkaVatC;                                          // 23, 24
    Item Zapas25;                                                         // 25
    Item TekstReklamowy;                                                  // 26
    Item Zapas27;                                                         // 27
    Item StawkaVatE;                                                      // 28
    Item AkcyzaKody;                                                      // 29
    Item Zapas30, Zapas31, Zapas32;                                       // 30-32
    Item StawkaVatG;                                                      // 33
    Item SkalaWykresow;                                                   // 34
    Item SciezkaPlac;                                                     // 35
    Item HasloDostepu;                                                    // 36, kept as its hash
    Item WystawiajacyImie, WystawiajacyNazwisko;                          // 37, 38
    TORVAN_POLA(StawkaPodatku1, StawkaPodatku2, StawkaPodatku3, StawkaPodatku4, ProgPodatkowy1, ProgPodatkowy2,
                ProgPodatkowy3, ProgPodatkowy4, KwotaUlgi, KosztyUzyskania, Zapas11, Zapas12, Zapas13, Zapas14, Zapas15,
                Zapas16, StawkaVatD, SerwerFtpAdres, SerwerFtpUzytkownik, SerwerFtpHaslo, StawkaVatA, PoziomKosztow,
                StawkaVatB, StawkaVatC, Zapas25, TekstReklamowy, Zapas27, StawkaVatE, AkcyzaKody, Zapas30, Zapas31,
                Zapas32, StawkaVatG, SkalaWykresow, SciezkaPlac, HasloDostepu, WystawiajacyImie, WystawiajacyNazwisko)
};

constexpr int LiczbaPozycjiDanychOgolnych = 38;

Sciezka PlikDanychOgolnych(const QString& sciezkaProgramu);

// The tax rates and thresholds (items 1 to 8) and the VAT slots A, B, C, D, E and G from their shared
// variables, as texts.
void WpiszStawkiIProgi(DaneOgolne& d, const ParametryOgolne& p);

// What a read found: the record and how many of its 38 items the file held.
struct OdczytDanychOgolnych {
    DaneOgolne dane;
    int przeczytane = 0;
    bool urwany = false;  // the file ends inside its last item
    bool pelny() const { return przeczytane == LiczbaPozycjiDanychOgolnych && !urwany; }
};
// Error 53 (or 76) when the file is missing.
OdczytDanychOgolnych CzytajDaneOgolne(const Sciezka& plik);
OdczytDanychOgolnych CzytajDaneOgolne(const BlokadaZapisu& blokada);
// The whole record; error 62 (naming the file) when the file holds fewer than 38 items or ends inside the
// last one, so that no writer writes it back.
DaneOgolne CzytajPelneDaneOgolne(const Sciezka& plik);
DaneOgolne CzytajPelneDaneOgolne(const BlokadaZapisu& blokada);

// Writes the 38 items, one per line, through dane\tymczd.dta (the tax parameters window names its own
// temporary file, dane\TYMCZ.dta). An access password still held in the clear (a file of an older
// installation) is written as its hash.
void ZapiszDaneOgolne(const Sciezka& plik, const DaneOgolne& dane,
                      const QString& nazwaTymczasowa = QStringLiteral("tymczd.dta"));
// The same under a hold the writer took before it read the file.
void ZapiszDaneOgolne(BlokadaZapisu& blokada, const DaneOgolne& dane,
                      const QString& nazwaTymczasowa = QStringLiteral("tymczd.dta"));

// The first `przeczytane` items into their shared variables (HasloDostepu included), slot O of StawkiVat
// set to "-". Nothing is derived.
void WczytajDaneOgolne(AppState& stan, const DaneOgolne& dane, int przeczytane = LiczbaPozycjiDanychOgolnych);

// What the start-up derives after loading: UlamekVatA to UlamekVatD, and the six excise variables when
// AkcyzaKody is longer than 30 characters.
void WyliczUlamkiVat(AppState& stan);
void RozdzielAkcyze(AppState& stan);

// Sets the defaults into the shared variables and writes a new dane\Dane.dta from them (items without a
// default take the value in memory; the spare items and the access password are empty).
void UtworzDaneOgolne(const Sciezka& plik, AppState& stan);
