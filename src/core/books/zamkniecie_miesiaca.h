#pragma once
// "&Zamkniecie miesiąca": the tax month of the book window closed into the year file. The stock of every
// listed warehouse is valued, a VAT correction entry is booked when the month has shared costs and a
// proportion indicator, storno entries reverse the revenue a fiscal device registered a second time, and the
// month's record of the year file gets the opening and closing stock, purchases, expenses, revenue, income
// and the number of entries.
//
// The closing works on the one month the window opened on and is one unit: everything is read and computed
// first, then the month file and the year file are replaced together (with the firm folder's journal), so a
// failure at any step leaves both as they were and a crash between the two is completed at the next start.
// A repeated closing replaces what an earlier closing of the month booked instead of booking it again.
#include "core/books/dopisanie_wpisu.h"
#include "core/books/przejscie_zamkniecia.h"
#include "core/books/wycena_towarow.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/plik_danych.h"

#include <QByteArrayView>
#include <functional>
#include <optional>

struct AppState;
class Dialogs;

// Everything the closing reads besides the files.
struct DaneZamkniecia {
    OkresOkna okres;               // the month the window opened on, and its month file
    QString txtMM, txtRRRR;        // the window's period boxes as they stand now
    QString txtWskaznikProporcji;  // the proportion box
    QString DataListy;             // the working date "dd-mm-yyyy"
    QString PortKasyFiskalnej;
    FirmaKsiegiRocznej firma;      // the own firm's identity: the closing's entries and a new year file
    QString KodPocztowyFirmy, MiejscowoscFirmy, UlicaFirmy, NumerDomuFirmy, NumerLokaluFirmy;
    QString katalogFirmy;          // Magazyny\Magazyny.dat, the first warehouse's goods, ksiega
    QString SciezkaProgramu;       // where the warehouses' data folders are found
    float UlamekVatA = 0;
};
DaneZamkniecia DaneZamknieciaOkna(const AppState& stan, const OkresOkna& okres, const QString& txtMM,
                                  const QString& txtRRRR, const QString& txtWskaznikProporcji);

// What a closing computed and what it gives the shared variables.
struct WynikZamkniecia {
    bool zamknieto = false;  // both files written
    bool przeladuj = false;  // the month file was rewritten with the storno entries: the grid is reloaded
    long long remanent = 0;  // the stock value in whole units
    QString NipFirmy;        // the firm's NIP as the storno entries carry it
    QString UrzadSkarbowyFirmy, PodatnikNazwisko, PodatnikImie, PodatnikNip;  // from the year file's header
};

// The stock of every warehouse of the firm's list in whole units: the first record is the firm folder's
// goods, the others their own folder's. Nothing after the message of a warehouse whose folder or goods file
// cannot be read. A missing list is refused, or with `bezListyFolderFirmy` values the firm folder alone
// after its message. `postep` hears each warehouse valued. `wTymCzasie`, when given, runs on one of the threads
// the warehouses are valued on, beside them, when their files are found; it says nothing and throws nothing.
std::optional<long long> WycenMagazynyZamkniecia(const QString& katalogFirmy, const QString& sciezkaProgramu,
                                                 bool bezListyFolderFirmy, Dialogs& dialogs,
                                                 const std::function<void(int)>& postep = {},
                                                 const std::function<void()>& wTymCzasie = {});

// The whole closing after the question. `postep` hears each warehouse valued; `punkt` stops the save of the
// two files where a crash could.
WynikZamkniecia ZamknijMiesiac(const DaneZamkniecia& d, Dialogs& dialogs, const std::function<void(int)>& postep = {},
                               const ZapisWieluPlikow::PunktKroku& punkt = {});

// The menu entry: the question, the closing, the shared variables set from its result and the grid reloaded
// where the storno entries were written. True when the month was closed.
bool mnuZamkniecie_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, const QString& txtMM,
                         const QString& txtRRRR, const QString& txtWskaznikProporcji, Dialogs& dialogs,
                         const std::function<void(int)>& postep = {}, const ZapisWieluPlikow::PunktKroku& punkt = {});
