#pragma once
// The settlement of one raw material over a period: a row per norm card with the planned pieces, the amount
// of the material per piece, its consumption and losses; the closing stock from the opening stock, the
// purchases, the consumption and the other losses; the printout. The norm file is only read.
#include "core/formats/wiersze_na_zadanie.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

using WierszRozliczeniaSurowca = std::array<QString, 8>;  // the grid's columns 0 to 7

// The rows of a settlement as the load leaves them: for each card where its product's name stands in the norm file's
// bytes, its figures and its consumption and losses in grosze; a row's texts are made the first time it is asked for.
struct ZrodloRozliczenia {
    struct Szkic {
        std::uint32_t nazwaOd = 0, nazwaDlugosc = 0;  // the name's value bytes
        double sztuki = 0, ilosc = 0;                 // the planned pieces and the amount per piece
        std::int64_t zuzycie = 0, ubytki = 0;
    };
    QByteArray bajty;  // the norm file's bytes
    std::vector<Szkic> szkice;
    std::size_t liczba() const { return szkice.size(); }
    void zrob(WierszRozliczeniaSurowca& w, std::uint32_t miejsce, std::size_t wiersz) const;
};
using WierszeRozliczenia = WierszeNaZadanie<WierszRozliczeniaSurowca, ZrodloRozliczenia>;

const QStringList& NaglowkiRozliczeniaSurowca();
int SzerokoscKolumnyRozliczeniaSurowca(int kolumna);

struct ModelRozliczenia {
    QString surowiec;  // R, the component chosen in the norm card window
    QString caption;
    WierszeRozliczenia wiersze;
    QString lbRazemSurowiec, lbRazemUbytki, lbOgolemZuzycie;
    QString txtRemanentPoczatkowy, txtZakupy, txtInneUbytki, txtRemanentKoncowy;
    QString txtDataPoczatkowa, txtDataKoncowa;
};

// The load: every card of the norm file gives a row, with the last row of R on it (none: an empty unit and
// zeros). A norm file that is missing or does not read whole shows "Błąd"; the rows read stay.
ModelRozliczenia OtworzRozliczenie(const AppState& stan, Dialogs& dialogs, const QString& surowiec);

// A click on cell (r, c), c from 1: the cell's text asked for; nothing is worked out. True when it changed.
bool ZmienKomorkeRozliczenia(ModelRozliczenia& model, Dialogs& dialogs, int r, int c);

// "&Przelicz": the rows, the sums and the closing stock worked out again.
void PrzeliczRozliczenie(ModelRozliczenia& model);

// "DrukujRozliczenie". A period box holds a date "dd-mm-yyyy" or nothing. False when nothing was printed.
bool DrukujRozliczenie(const AppState& stan, const Uslugi& uslugi, const ModelRozliczenia& model);
