#pragma once
// "&Zamkniecie miesiąca" of the financial ledger window: the month of the window's period closed into the
// year file. The stock of every warehouse of the firm is valued; with a fiscal device one storno entry takes
// back the revenue of the month's invoices to buyers who are no VAT payers ("U"), which the device registered
// a second time; and the month's record of the year file gets the opening and closing stock, purchases,
// costs, revenue, income and the number of entries.
//
// The closing is one unit: everything is read and computed first, then the month journal (when its storno
// changed) and the year file are replaced together, so a failure at any step leaves both as they were. A
// repeated closing replaces the storno an earlier one wrote. The year file's header is the closing's own:
// the shared firm data keep their values.
#include "core/documents/ksiega_roczna.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/plik_danych.h"
#include "core/ledger/dziennik_fk.h"

#include <functional>

struct AppState;
class Dialogs;

struct DaneZamknieciaFK {
    OkresMiesiaca okres;            // the window's period
    PlikiKsiegiMiesiecznej dziennik;  // its journal file and layout
    QString txtMM, txtRRRR;         // the period boxes as they stand now
    QString DataListy;              // the working date "dd-mm-yyyy"
    QString PortKasyFiskalnej;
    FirmaKsiegiRocznej firma;       // the own firm: the storno's counterparty and a new year file's header
    QString KodPocztowyFirmy, MiejscowoscFirmy, UlicaFirmy, NumerDomuFirmy;
    QString katalogFirmy, SciezkaProgramu;
};
DaneZamknieciaFK DaneZamknieciaFKOkna(const AppState& stan, const OkresMiesiaca& okres,
                                      const PlikiKsiegiMiesiecznej& dziennik, const QString& txtMM,
                                      const QString& txtRRRR);

struct WynikZamknieciaFK {
    bool zamknieto = false;  // both files written
    bool przeladuj = false;  // the month journal was rewritten: the grid is filled again
    long long remanent = 0;  // the stock value in whole units
};

// The closing after the question: every refusal and failure is told through `dialogs`, with nothing written.
// `punkt` stops the save of the two files where a failure could.
WynikZamknieciaFK ZamknijMiesiacFK(const DaneZamknieciaFK& d, Dialogs& dialogs,
                                   const std::function<void(int)>& postep = {},
                                   const ZapisWieluPlikow::PunktKroku& punkt = {});

// The menu entry: the question, the closing, the grid filled again when the journal changed and, only after
// both files were written, "Miesiąc zamkniety  ". True when the month was closed.
bool mnuZamkniecieFK_Click(const AppState& stan, const OkresMiesiaca& okres, const PlikiKsiegiMiesiecznej& dziennik,
                           const KontekstDziennikaFK& kontekst, ModelDziennikaFK& model, const QString& txtMM,
                           const QString& txtRRRR, Dialogs& dialogs, const std::function<void(int)>& postep = {},
                           const ZapisWieluPlikow::PunktKroku& punkt = {});
