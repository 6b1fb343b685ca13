#pragma once
// MojaFirma.txt: the firm register, one Firma record of 31 items per firm, each item on a line of its own.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <optional>
#include <vector>

struct AppState;

struct Firma {
    Item NumerFirmy;                // 1 the record number (its position), compared by value: " 3" is 3
    Item SkrotFirmy;                // 2 the short name, the name of the firm's folder
    Item NazwaFirmy;                // 3
    Item NazwiskoWlasciciela;       // 4
    Item KodPocztowyFirmy;          // 5
    Item UrzadSkarbowyFirmy;        // 6
    Item UlicaFirmy;                // 7
    Item NumerDomuFirmy;            // 8
    Item KontoFirmy1;               // 9
    Item KontoFirmy2;               // 10
    Item KodyFirmy;                 // 11 the packed codes, 29 characters
    Item SymbolMagazynu;            // 12
    Item WyborKonta;                // 13 "0" account 1, "1" account 2, empty: none chosen
    Item NipFirmy;                  // 14
    Item RegonFirmy;                // 15
    Item PowiatFirmy;               // 16
    Item WojewodztwoFirmy;          // 17
    Item NumerLokaluFirmy;          // 18
    Item GminaFirmy;                // 19
    Item TelefonFirmy;              // 20
    Item MiejscowoscFirmy;          // 21
    Item RodzajPlatnika;            // 22 "F" or "N"
    Item PocztaFirmy;               // 23
    Item PeselWlasciciela;          // 24
    Item DataUrodzeniaWlasciciela;  // 25
    Item ImieWlasciciela;           // 26
    Item DowodWlasciciela;          // 27
    Item NazwaSkroconaFirmy;        // 28
    Item FormaOpodatkowania;        // 29 "Zasady ogólne" or "Podatek liniowy"
    Item PortKasyFiskalnej;         // 30
    Item EmailFirmy;                // 31
    TORVAN_POLA(NumerFirmy, SkrotFirmy, NazwaFirmy, NazwiskoWlasciciela, KodPocztowyFirmy, UrzadSkarbowyFirmy,
                UlicaFirmy, NumerDomuFirmy, KontoFirmy1, KontoFirmy2, KodyFirmy, SymbolMagazynu, WyborKonta, NipFirmy,
                RegonFirmy, PowiatFirmy, WojewodztwoFirmy, NumerLokaluFirmy, GminaFirmy, TelefonFirmy, MiejscowoscFirmy,
                RodzajPlatnika, PocztaFirmy, PeselWlasciciela, DataUrodzeniaWlasciciela, ImieWlasciciela,
                DowodWlasciciela, NazwaSkroconaFirmy, FormaOpodatkowania, PortKasyFiskalnej, EmailFirmy)
    // Item 1 as a whole number (0 when it is not one).
    int numer() const;
};

constexpr int LiczbaPozycjiFirmy = 31;

Sciezka PlikFirm(const QString& sciezkaProgramu);

// The records of the register. A record cut short by the end of the file is not among them; `uciety`
// tells that there was one.
struct OdczytFirm {
    std::vector<Firma> firmy;
    bool uciety = false;
};
// Error 53 (or 76) when the register is missing.
OdczytFirm CzytajFirmy(const Sciezka& plik);
OdczytFirm CzytajFirmy(QByteArray bajty);
// The register's records of a writer that changes it, read under its hold; a record cut short fails with
// error 62 naming the register.
std::vector<Firma> CzytajFirmyDoZmiany(const BlokadaZapisu& blokada);
// The temporary file of the register's rewrites. The workstation record beside it keeps the system's
// tym.dta, so that the two files never go through one temporary file.
inline constexpr char16_t TymczasowyFirm[] = u"MojaFirmaT.txt";
// Every record, each item on a line of its own.
QByteArray TrescFirm(const std::vector<Firma>& firmy);
// Writes every record through MojaFirmaT.txt beside the register.
void ZapiszFirmy(const Sciezka& plik, const std::vector<Firma>& firmy);
void ZapiszFirmy(BlokadaZapisu& blokada, const std::vector<Firma>& firmy);

// The record the start-up loads: the one whose number is `numer` and whose short name is `skrot`, else the
// first whose short name is `skrot` (letter case not counting), else the first record.
const Firma* ZnajdzFirmeAktywna(const std::vector<Firma>& firmy, int numer, const QString& skrot);

// The change of the firm window's save: every record carrying `numer` takes items 2 to 12 and 14 to 31
// from `zOkna` (item 2 trimmed, item 30 in upper case); items 1 and 13 and every other record stay as
// read.
void ZmienFirmeZOkna(std::vector<Firma>& firmy, int numer, const Firma& zOkna);
// The same as a rewrite of the register under its hold. A record cut short leaves the register as it was
// (error 62).
void ZapiszFirmeZOkna(const Sciezka& plik, int numer, const Firma& zOkna);

// The parts of the packed item KodyFirmy.
struct CzesciKodowFirmy {
    QString KodKrajuNip;        // characters 1-2
    QString KodKrajuSiedziby;   // characters 3-4
    QString KodGrupyTowarowej;  // characters 9-10
    QString NumerBdo;           // characters 11-19
};
constexpr int DlugoscKodowFirmy = 29;
// Each part padded with blanks or cut to its width, with four blanks after the seat code and ten at the end.
QString SpakujKodyFirmy(const CzesciKodowFirmy& czesci);
// The parts, only when the item is exactly 29 characters long.
std::optional<CzesciKodowFirmy> RozpakujKodyFirmy(const QString& kody);

// The firm part of the start-up and of the firm choice: the own-firm variables from the record (all but
// item 2), SkrotFirmyWybranej from item 2, NumerFirmy, AktywneKonto = account 1 and the unpacked codes
// (both country codes "PL" when KodyFirmy cannot be unpacked).
void WczytajFirme(AppState& stan, const Firma& firma);
