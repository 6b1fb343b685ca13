#pragma once
// Parametry\Dodatki.dta of a firm: the firm's settings, one line of 10 items.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <optional>

struct AppState;

struct UstawieniaFirmy {
    Item KolorPanelu;          // 1 colour code of the main window: "1" to "4" or empty
    Item KodUrzeduSkarbowego;  // 2
    Item Zapas3, Zapas4, Zapas5, Zapas6;
    Item SciezkaBanku;         // 7 folder of the home-banking export files
    Item VatOdBrutto;          // 8 1: VAT from gross values, 0: from net values
    Item BezLiniiOdbioru;      // 9 "1": the invoice printouts leave out the receipt and discount lines
    Item FormatWyciagu;        // 10 bank statement layout
    TORVAN_POLA(KolorPanelu, KodUrzeduSkarbowego, Zapas3, Zapas4, Zapas5, Zapas6, SciezkaBanku, VatOdBrutto, BezLiniiOdbioru,
                FormatWyciagu)
    // Item 8 as the readers take it: anything other than 0 is 1.
    bool vatOdBrutto() const;
};

constexpr int LiczbaPozycjiUstawienFirmy = 10;

// The firm's Parametry folder and its Dodatki.dta, under the firm folder named by its short name.
Sciezka FolderParametrowFirmy(const QString& sciezkaProgramu, const QString& skrotFirmy);
Sciezka PlikUstawienFirmy(const QString& sciezkaProgramu, const QString& skrotFirmy);

// Error 53 (or 76) when missing, 62 (naming the file) when it holds fewer than 10 items or ends inside the
// last one.
UstawieniaFirmy CzytajUstawieniaFirmy(const Sciezka& plik);
UstawieniaFirmy CzytajUstawieniaFirmy(const BlokadaZapisu& blokada);
// The line the record is written as.
QByteArray TrescUstawienFirmy(const UstawieniaFirmy& rekord);
// Writes the line through DodatkiT.dta beside it.
void ZapiszUstawieniaFirmy(const Sciezka& plik, const UstawieniaFirmy& rekord);
// A new file's record: the colour code, the tax-office code and the VAT flag, every other item empty.
UstawieniaFirmy NoweUstawieniaFirmy(const QString& kolor, const QString& kodUrzedu, int vatOdBrutto);

// The main window's background colour, red, green and blue.
struct KolorRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const KolorRgb&) const = default;
};
// The colour of a code: "1" light green, "2" light grey, "3" light yellow, "4" and empty light orange;
// nothing for any other code, which leaves the colour as it is.
std::optional<KolorRgb> KolorPanelu(const QString& kod);

// Items 2, 8 and 9 into KodUrzeduSkarbowego, VatOdBrutto and BezLiniiOdbioru.
void WczytajUstawieniaFirmy(AppState& stan, const UstawieniaFirmy& rekord);
