#pragma once
// The save of a sales invoice: where an invoice becomes a legal document. It takes the number, writes the
// invoice file, lowers the stock of its goods, queues its receipt lines for the fiscal printer, feeds the
// day's takings and records the debt of a credit sale, all as one save of several files, so that every file
// is new or every file is as it was.
//
// The save runs in two phases. The first writes nothing but the opening of the working day: it checks the
// boxes, reads the day's takings, the numbering table, every goods file the lines touch and the debts
// register, each held from its reading on, and makes sure that no invoice of that number exists. The second
// is one save of several files in this order: the invoice, the numbering table, the goods files, the receipt
// queue, the takings and the debts register. Any failure leaves every file as it was, shows its message and
// keeps the window open.
//
// The goods invoice and the service invoice go the same way; what differs between them is data
// (OdmianaZapisu): the packed header fields, the invoice kind's table, the currency block, stock, the
// takings' catalogue item, the number forms of the reversal and the advance line.
#include "core/formats/plik_danych.h"
#include "core/sales/dane_faktury.h"

#include <QString>
#include <optional>

struct AppState;
class Dialogs;

enum class RodzajZapisu { Towarowa, Uslugowa };

struct WynikZapisuFaktury {
    bool zapisano = false;
    QString numer;                 // the number box after the save
    QString plik;                  // "Fs<yy><mm><nnnnn>.dat", PlikDokumentu
    QString kurs, dataKursu;       // the rate boxes as the save leaves them
    QString termin;                // the due date box (a cash goods invoice: the sale date)
    QString podpisTypu;            // Label46 after a goods save; empty when the type is none of the 13
    std::optional<bool> opcjaVat;  // the option the save selects: true "VAT", false "Nie"
};

// Saves the invoice of the window. On success shows "Faktura zapisana " and sets PlikDokumentu,
// PeselKlienta, VatOdBrutto, Waluta and WybranyWiersz for the invoice editor, and LicznikPozycji to 0.
// `punkt` is handed to the save of several files (tests stop the save there).
WynikZapisuFaktury ZapiszFakture(AppState& stan, const DaneFaktury& f, RodzajZapisu rodzaj, Dialogs& dialogs,
                                 const ZapisWieluPlikow::PunktKroku& punkt = {});

// The location labels of the steps that the error messages name.
namespace KrokZapisu {
constexpr int Sprawdzenie = 1000, Numer = 1001, Utarg = 701, Faktura = 1, Numeracja = 10, Towary = 50,
              Kolejka = 6, DopisanieUtargu = 72, OdczytDlugow = 221, Dlugi = 222;
}
