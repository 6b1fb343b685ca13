#pragma once
// The numbering editor of a counter: the year's numbering table of the working date shown as twelve month
// rows (month, name, first number, last number and, for a table with codes, the numbering code), edited
// cell by cell and written back whole. One editor serves every counter: what differs between them (the
// table, the caption, the texts of the questions, the month names, a question before the save and a
// message after it) is one OpisEdytoraNumeracji.
//
//     SiatkaNumeracji s = OtworzEdytorNumeracji(stan, opis, dialogs);    // reads or makes the table
//     ZmienKomorkeNumeracji(s, opis, 3, 2, dialogs);                      // March's first number
//     ZapiszEdytorNumeracji(s, opis, dialogs);                            // the twelve months written
//
// Every number typed is a whole number from 0 to 99 999 and every code "m", "c" or empty in either letter
// case; anything else is refused with a message and changes no cell. The save reads the table again
// first: when another window took numbers since the editor loaded it, the changed months are named and
// the user asked before they are overwritten. The save writes the year the editor loaded.
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <optional>

class Dialogs;
struct AppState;

// A message box of the editor's setup.
struct KomunikatEdytora {
    QString tekst;
    QString tytul;
};

// What makes the editor of one counter.
struct OpisEdytoraNumeracji {
    RodzajNumeru licznik;        // the counter: its table name (the file prefix, "NumS") and whether it keeps codes
    QString nazwaOkna;           // the form name of the window, "frmNumeracjaRachunkow"
    QString tytul;               // the caption before the year and "r.": "Numeracja faktur sprzedaży w "
    std::array<QString, 12> miesiace;  // the month names of column 1, January first
    QString etykieta;            // the note beside the code box (tables with codes)
    QString przyciskZapisu;      // "&Zapisz zmiany"
    QString nazwaPrzyciskuKoniec = QStringLiteral("cmdKoniec");  // the objectName of the closing button
    // The input boxes of the three editable columns: the first line of the prompt and the title, which
    // get " pozycja " and the row number after them.
    QString pytaniePoczatkowy, tytulPoczatkowy;
    QString pytanieKoncowy, tytulKoncowy;
    QString pytanieKodu, tytulKodu;
    bool kodDowolny = false;      // a code is any text, stored lower-cased (a table whose code nothing reads)
    bool kodDoWszystkich = true;  // the code box and "&Wstaw do wszystkich" under the grid (tables with codes)
    std::optional<KomunikatEdytora> pytaniePrzedZapisem;  // an OK/Cancel question before anything is written
    std::optional<KomunikatEdytora> komunikatPoZapisie;   // an information box once the table stands
};

// The sales invoice counter's editor (frmNumeracjaRachunkow).
const OpisEdytoraNumeracji& OpisNumeracjiRachunkow();
// The editor of a sales document counter in the shape of the invoices' one, asking before the save and
// confirming it: `skrot` ("Wz", "Zs") names the document in the caption and the question.
OpisEdytoraNumeracji OpisNumeracjiDokumentu(RodzajNumeru licznik, const QString& nazwaOkna, const QString& skrot,
                                            const QString& etykieta);

// One month row of the grid, as its cells show it.
struct WierszNumeracji {
    QString miesiac;     // column 0, the month item as read
    QString nazwa;       // column 1
    QString poczatek;    // column 2
    QString koniec;      // column 3
    QString kod;         // column 4
};

// The editor's state: the grid and the table it was loaded from.
struct SiatkaNumeracji {
    bool wczytana = false;          // false when the table could not be read: nothing may be saved
    MiejsceNumeru miejsce;          // the table of the year loaded; the save writes it
    QString rok;                    // the four digits of the caption
    TabelaNumeracji tabela;         // the table as loaded, to see what changed on the disk since
    std::array<WierszNumeracji, 12> wiersze;
    QString kodDoWszystkich;        // the code box: December's code, "m" when it has none
};

// Loading: the table of the working date's year, made with twelve zero months when missing. A table that
// cannot be read is reported and leaves the grid empty.
SiatkaNumeracji OtworzEdytorNumeracji(const AppState& stan, const OpisEdytoraNumeracji& opis, Dialogs& dialogs);

// The caption of the window.
QString TytulEdytoraNumeracji(const OpisEdytoraNumeracji& opis, const SiatkaNumeracji& siatka);

// A click on cell (wiersz 1..12, kolumna 0..4). Columns 2 and 3 ask for a number: an empty answer, Cancel
// or "0" leave the cell, a number is put in as typed, anything else is refused. Column 4 (tables with
// codes) asks for a code: it is put in lower-cased, Cancel empties it, anything else is refused unless the
// setup takes any code. Other
// columns do nothing. True when a cell changed.
bool ZmienKomorkeNumeracji(SiatkaNumeracji& siatka, const OpisEdytoraNumeracji& opis, int wiersz, int kolumna,
                           Dialogs& dialogs);

// "&Wstaw do wszystkich": the code box as typed into column 4 of every month; a code that is not "m", "c"
// or empty is refused and nothing changes. True when the cells changed.
bool WstawKodDoWszystkich(SiatkaNumeracji& siatka, const QString& kod, Dialogs& dialogs);

// The save: the twelve rows written as months 1 to 12 with the numeric values of their cells, through
// the table's temporary file (`przedZamiana` runs before the rename; tests stop the rewrite there). True
// when the table was written; a refusal of the user or a failure (reported) writes nothing. After a save
// the grid's table is the one written, so that the next save asks only about later changes.
bool ZapiszEdytorNumeracji(SiatkaNumeracji& siatka, const OpisEdytoraNumeracji& opis, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana = {});

// A typed number of the grid: a whole number 0 to 99 999, blanks around it allowed.
std::optional<int> NumerZKomorki(const QString& tekst);
// A typed code: "m", "c" or empty, in either letter case.
bool PoprawnyKodNumeracji(const QString& tekst);
