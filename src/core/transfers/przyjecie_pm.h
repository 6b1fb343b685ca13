#pragma once
// The receipt of inter-warehouse transfers: an MM file received into Internet\Przeniesienia\DoPrzyjecia is
// moved into the PM folder as a waiting PM document ("P", this firm's initial, the sender and receiver
// symbols, yy, mm, the number, ".pmm"), and taken into stock: every line becomes a new goods record at the
// end of bazy\Towary.dta and the document takes its taken name (".pmr"), under which the PM register and the
// flow of goods read it.
//
// A received file comes from outside. Only names of the MM form addressed to this warehouse by another
// warehouse of Magazyny.dat are offered, every file is opened through the path resolver inside its folder,
// and a document is read whole and strictly (8 header items, 19 per line, the receiver this warehouse, the
// quantity and the prices numbers) before anything is moved or appended. The take-in appends the lines and
// renames the document in one save of several files, so that a transfer is taken in whole and once.
#include "core/documents/dokument_mm.h"
#include "core/formats/plik_danych.h"
#include "core/records/magazyn.h"
#include "core/sales/pozycje_faktury.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

// The parts of a PM document's name, letter case aside.
struct NazwaPM {
    QChar inicjal;         // the first character of this firm's SkrotFirmy
    QChar symbol;          // the sending warehouse's symbol
    QChar symbolDocelowy;  // this warehouse's symbol
    int rok = 0, miesiac = 0, numer = 0;
    bool przyjety = false;  // the taken name (".pmr")

    QString oczekujacy() const;  // "PGAB240300012.pmm"
    QString przyjetyPlik() const;  // "PGAB240300012.pmr"
};
std::optional<NazwaPM> CzytajNazwePM(QStringView plik);
// The PM name of a received MM: the MM's symbols, month and number under this firm's initial.
NazwaPM NazwaPMZMM(const NazwaMM& mm, QChar inicjal);

// The PM documents of a folder by their parsed names, any letter case, in name order: one reading of the
// folder that the receipt window, the PM register and the flow of goods list from.
struct PlikPM {
    NazwaPM nazwa;
    QString plik;  // the name as it stands in the folder
};
std::vector<PlikPM> ListaPlikowPM(const QString& folder);

// The folders, made when missing.
Sciezka FolderDoPrzyjecia(const AppState& stan);
Sciezka FolderPM(const AppState& stan);

// flstMM: the received files whose names are of the MM form (any letter case), addressed to SymbolMagazynu
// by another warehouse of Magazyny.dat, in name order.
QStringList ListaDoPrzyjecia(const AppState& stan);
// flstPM: the waiting PM documents of the PM folder, in name order.
QStringList ListaOczekujacychPM(const AppState& stan);

// A document read strictly; `blad` names the file and the line when it does not read.
struct OdczytPrzyjecia {
    DokumentMM mm;
    QString blad;
};
OdczytPrzyjecia CzytajDokumentPrzyjecia(const QByteArray& bajty, const QString& plik, const QString& SymbolMagazynu);

// A document shown in the window: the caption, the labels, the date box and the lines grid with its totals.
struct PodgladPM {
    QString tytul, LBMagazyn, lbNazwaM, txtDataMM, lbNetto, LbWartoscBrSprz;
    NaglowekMM naglowek;
    std::vector<WierszPozycji> pozycje;
    bool pm = false;  // a waiting PM document (the printout prints only these)
    QString plik;
};
// The view of a received file (`pm` false) or a waiting PM document; nothing, after the message, for a name
// the list does not offer or a document that does not read.
std::optional<PodgladPM> PokazDokumentPM(AppState& stan, const QString& plik, bool pm, Dialogs& dialogs);

// "&Przenieś do PM -->": the received file `plik` (a name flstMM offers), read strictly, copied through the
// rewrite mechanism to its waiting name (replacing a waiting copy), then removed. Refused, with every file
// as it was, when its taken name exists. True when moved.
bool PrzeniesDoPM(const AppState& stan, const QString& plik, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// "&Rozpakuj do Baz": the waiting PM document the grid shows (`pokazany`; none or a received file refused),
// its taken name tested first, read strictly, its lines appended to the goods file (busy test, the hold
// from its reading on, Nr by NumerNowegoTowaru) and the document renamed, in one save. A failure appends
// nothing, keeps the waiting name and says what failed with "Błąd !". True when taken in.
bool RozpakujPM(const AppState& stan, const PodgladPM* pokazany, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Drukuj PM": the waiting PM document the grid shows, as the MM printout prints an MM, with its own title
// ("PM  Nr ", the symbol, the file name, mm/yy), the sender (its symbol, the name's third character, and its
// place from Magazyny.dat), this warehouse and the document's target place, one sheet. Refused while the
// grid shows no PM document. Gives the jobs the printer took.
int DrukujDokumentPM(const AppState& stan, const PodgladPM* pokazany, Uslugi& uslugi);

// "Usuń &MM" / "Usuń  &PM": after the question, the received file or the waiting document of that name
// (a name its list offers) deleted; true when deleted.
bool UsunPlikMM(const AppState& stan, const QString& plik, Dialogs& dialogs);
bool UsunPlikPM(const AppState& stan, const QString& plik, Dialogs& dialogs);
