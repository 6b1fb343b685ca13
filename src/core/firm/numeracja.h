#pragma once
// The numbering service: every document counter of the firm takes, shows and gives back its numbers here,
// from its yearly numbering table (TabelaNumeracji), so that no window counts on its own.
//
// A counter is one row of the counter table below: the table's name and its temporary name, the date that
// picks the year file and the month, the code test that says whether a month without a code (or with an
// unknown one) starts again at 1 or goes on after the previous month, the purchase table's three items,
// and the cash counters' start rule. A counter proposes with the same code test it takes numbers with, so
// that the number a window shows is the number its save takes.
#include "core/formats/plik_danych.h"
#include "core/formats/tabela_numeracji.h"

#include <QString>
#include <QStringView>
#include <optional>

struct AppState;

enum class RodzajNumeru {
    FakturaSprzedazy,  // goods and service invoices, invoices from delivery notes and orders
    KorektaSprzedazy,  // line corrections and minus corrections of sales invoices
    PrzesuniecieMM,
    KorektaMM,
    WydanieWZ,         // delivery notes and pro formas
    KorektaWZ,
    Zamowienie,        // customer orders
    NotaKsiegowa,
    Akcyza,            // excise documents of an invoice
    TaxFree,
    KasaPrzyjmie,      // KP vouchers
    KasaWyda,          // KW vouchers
    FakturaZakupu,     // purchase invoices and their corrections
};

// How a month without the codes "m" and "c" is numbered. The two tests agree for "m", "c" and an empty code.
enum class TestKodu {
    tkM,     // monthly unless the code is something else than "m" or empty
    tkC,     // continuing only for "c"
    tkBrak,  // always monthly, the code is not read
};

// Which date picks the year file and the month: the document's date box, or the working date DataListy.
enum class DataNumeru { dnDokumentu, dnListy };

struct Licznik {
    RodzajNumeru rodzaj;
    QStringView nazwa;             // "NumS": the table is Parametry\NumS<yy>.dat
    bool tymczasowyPoRoku;         // the temporary file carries T after the year (LicznikKP24T.dat)
    DataNumeru data;
    TestKodu test;
    bool zKodem;                   // false: the purchase table's records of three items
    std::optional<RodzajNumeru> blizniak;  // the cash counters: made together, the working month starting at 1
    bool zapisTworzyTabele;        // the save itself makes a missing table (notes, TAX FREE)
};

// The row of a counter.
const Licznik& DaneLicznika(RodzajNumeru rodzaj);

// The table and the month a number is taken in.
struct MiejsceNumeru {
    const Licznik* licznik = nullptr;
    QString rok;               // the two digits of the year in the file name
    int miesiac = 0;           // 1 to 12
    Sciezka tabela;            // Parametry\<nazwa><yy>.dat of the active firm
    QString nazwaTymczasowa;   // NumST24.dat, LicznikKP24T.dat
};
// For the date "dd-mm-yyyy"; a counter of the working date takes DataListy when `data` is empty. A date
// that is not a real date fails with error 13.
MiejsceNumeru MiejsceNumeruDokumentu(const AppState& stan, RodzajNumeru rodzaj, const QString& data = {});
// For the two digits of a year and a month (a register that gives a number back).
MiejsceNumeru MiejsceNumeruMiesiaca(const AppState& stan, RodzajNumeru rodzaj, const QString& rok, int miesiac);

// The text of a refused number above the five digits: it names the counter's table.
QString KomunikatNajwyzszegoNumeru(const MiejsceNumeru& miejsce, long long numer);

// ---- the rules on a table read into memory

// The number the month's next document gets; the table is not changed.
int ProponowanyNumer(const TabelaNumeracji& tabela, int miesiac, TestKodu test);
// Takes the month's next number: a month's first document first sets the month's start (1, or the previous
// month's last number + 1 for a continuing month), then the last number grows by one and is the number.
// A number above 99 999 is refused with error 6 and the table stays as it was.
int ZatwierdzNumer(TabelaNumeracji& tabela, int miesiac, TestKodu test, const MiejsceNumeru& miejsce);
// Makes the month's range hold a number used as typed: the month's start set as for a first document when
// it has none, its first number at most and its last number at least `numer`.
void PodniesNumerKoncowy(TabelaNumeracji& tabela, int miesiac, int numer, TestKodu test);
// Gives the month's last number back when `numer` is that number; false (nothing changed) otherwise.
bool CofnijNumer(TabelaNumeracji& tabela, int miesiac, int numer);

// The numbers of a month's documents as a pull of the month reads them, from `pierwszy` to `ostatni` (none
// when `ostatni` < `pierwszy`). The purchase table's month always starts at 1; a month of another table
// without a first number starts at 1 when the code test numbers it from 1, and lists nothing when the test
// makes it continuing.
struct ZakresNumerow {
    int pierwszy = 1, ostatni = 0;
};
ZakresNumerow ZakresMiesiaca(const TabelaNumeracji& tabela, int miesiac, TestKodu test);
// The table file of a counter of the year `rok` (two digits) under a firm or warehouse folder, as it is there.
Sciezka TabelaNumeracjiWKatalogu(const QString& katalog, RodzajNumeru rodzaj, const QString& rok);

// ---- the service on the table files

enum class FormaNumeru {
    Propozycja,     // read only; a missing table is made first (a cash table with its twin)
    Zatwierdzenie,  // the table rewritten through its temporary file with the month advanced
};
// The table of a counter, made when missing as the opening windows make it.
TabelaNumeracji OtworzTabeleNumeracji(const MiejsceNumeru& miejsce, const AppState& stan);
int PobierzNastepnyNumer(const AppState& stan, RodzajNumeru rodzaj, FormaNumeru forma, const QString& data = {});
// The month's last number given back after the document numbered `numer` was deleted; true when it was the
// month's last number and the table was rewritten.
bool CofnijNumer(const AppState& stan, RodzajNumeru rodzaj, const QString& rok, int miesiac, int numer);
// The range of the date's month made to hold a number used as typed, written through the temporary file.
void PodniesNumerKoncowy(const AppState& stan, RodzajNumeru rodzaj, int numer, const QString& data = {});

// ---- a number taken as one step of a save of several files

// The number and the table's new content; the table is held and read in the save (its hold reported at
// step `krok`), and ZapiszTabele makes its rewrite a step of the save, where the save lists it.
struct PobranyNumer {
    int numer = 0;
    MiejsceNumeru miejsce;
    QByteArray tabela;
};
PobranyNumer PobierzNastepnyNumer(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj,
                                  const QString& data = {}, int krok = 0);
PobranyNumer PodniesNumerKoncowy(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj, int numer,
                                 const QString& data = {}, int krok = 0);
void ZapiszTabele(ZapisWieluPlikow& zapis, const PobranyNumer& n, const PunktPrzepisania& przedZamiana = {});
// The month's last number given back as a step of a save: true when `numer` was that number and the
// table's rewrite was listed (`przedZamiana` runs before the table takes its place). A missing table gives
// nothing back.
bool CofnijNumer(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj, const QString& rok, int miesiac,
                 int numer, int krok = 0, const PunktPrzepisania& przedZamiana = {});
