#pragma once
// The production window's month: the list of products to produce with their norms, as the product grid
// shows it (columns 0 to 9), the month and year of the list it shows, the row the window chose and the
// production value; the worker list it loads. Every operation works on these plain structs and the files;
// questions and messages go through Dialogs.
#include "core/formats/okres_miesiaca.h"
#include "core/formats/plik_danych.h"
#include "core/records/plik_produkcji.h"
#include "core/records/pracownik.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

using WierszProdukcji = std::array<QString, 10>;

// The product grid MSFlexGrid1: the headers and widths in twips (0: the grid's default).
const QStringList& NaglowkiListyProdukcji();
int SzerokoscKolumnyListyProdukcji(int kolumna);
// The worker grid MSFlexGrid2 and the card grid MSFlexGrid3.
const QStringList& NaglowkiPracownikow();
int SzerokoscKolumnyPracownikow(int kolumna);
const QStringList& NaglowkiKartyProdukcji();
int SzerokoscKolumnyKartyProdukcji(int kolumna);

struct ListaProdukcji {
    std::vector<WierszProdukcji> wiersze;  // grid rows 1 to n
    std::optional<OkresMiesiaca> okres;    // the month of the list shown: the one loaded, or the boxes' after a carry-over
    std::optional<OkresMiesiaca> okresNiepelny;  // a list that did not read whole: never saved over
    int wybrany = 0;                       // the window's chosen row, 0 when it opens
    QString lbWartoscProdukcji;            // empty until the first total
};

// The sum of the rows' production values, each NormaWartosci x IloscSzt rounded to grosze, as the label shows it.
QString WartoscProdukcji(const std::vector<WierszProdukcji>& wiersze);

struct OtwarcieProdukcji {
    QString cmbMiesiac, txtRok;  // from the working date
    ListaProdukcji lista;
    QStringList cmbProdukt;      // the names of the list read
    std::vector<Pracownik> pracownicy;
    bool brakPracownikow = false;  // the worker file is missing: the new-worker frame opens
};
// The window's load: the month of the working date, its list (a missing one gives the one row "Nowy towar"
// with the message, a list that does not read whole is named and shown as far as read) and the workers.
OtwarcieProdukcji OtworzProdukcje(const AppState& stan, Dialogs& dialogs);

// A click on cell (r, c) of the product grid: the row chosen, the cell asked for through its input box and the
// row's production time, value and the total worked out again. True when the grid changed.
bool EdytujTowarProdukcji(ListaProdukcji& lista, Dialogs& dialogs, int r, int c);

// "&Zapisz Zmiany": the grid written as the list of the month in the boxes, through the list's twin and one
// rename. True once the list stands.
bool ZapiszTowaryProdukcji(const AppState& stan, Dialogs& dialogs, ListaProdukcji& lista, const QString& cmbMiesiac,
                           const QString& txtRok, const PunktPrzepisania& przedZamiana = {});
// "Towary z &Poprzedniego miesiaca": the grid filled from the list of the month before the boxes' (December of
// the year before for January).
void PrzeniesTowaryZPoprzedniegoMiesiaca(const AppState& stan, Dialogs& dialogs, ListaProdukcji& lista,
                                         const QString& cmbMiesiac, const QString& txtRok);
// "D&odaj towar" and "U&Suń towar".
void DodajTowarProdukcji(const AppState& stan, Dialogs& dialogs, ListaProdukcji& lista);
void UsunTowarProdukcji(Dialogs& dialogs, ListaProdukcji& lista);

// The product handed to the norm card window: one row of the grid and the month of its list.
struct WyrobNormy {
    QString NazwaWyrobu;          // column 1
    QString CenaWyrobu;           // column 5, in the caption
    QString NormaCzasuWyrobu;     // column 4, a new card's field 4
    QString NormaWartosciWyrobu;  // column 6, a new card's fields 11 and 12
    int IloscSztukWyrobu = 0;     // column 2
    float LicznikPozycji = 0;     // column 3, the planned rows of the card
    int LicznikWierszy = 0;       // the row
    std::optional<OkresMiesiaca> okres;  // the month of the list the row belongs to
};
// "&Norma dla wybranego towaru": the chosen row (row 1 when none is chosen); nothing, after the message,
// when there is no such product.
std::optional<WyrobNormy> WyrobDoNormy(Dialogs& dialogs, const ListaProdukcji& lista);

// What a norm card save changed in the list of a month: items 3, 4 and 6 of the product's line.
struct ZapisanaNorma {
    QString NazwaWyrobu;
    int LicznikWierszy = 0;
    std::optional<OkresMiesiaca> okres;
    QString IloscOperacji, NormaCzasu, NormaWartosci;
    bool listaZmieniona = false;
};
// The row of the saved product, while the grid shows that month's list and the row that product, takes the
// card's totals with its derived values; the other rows stay as they are. True when the row changed.
bool UstawNormeTowaru(ListaProdukcji& lista, const ZapisanaNorma& zapis);
