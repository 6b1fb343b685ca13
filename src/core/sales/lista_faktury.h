#pragma once
// The goods list of the goods invoice window: the goods of one of the firm's two goods files, from which
// lines are sold onto the invoice. Its rows are the goods list's rows (WierszTowaru) shown in 21 columns
// of their own: purchase price with VAT, margin and the loss mark worked out per record, the other cells
// as stored. The two filters read the file again; the searches and the name sort work on the rows.
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"

#include <QString>
#include <QStringList>
#include <vector>

struct AppState;
class Dialogs;

namespace KolumnaListyFaktury {
constexpr int NrKol = 0, Nazwa = 1, Ilosc = 2, BruttoZa = 3, Vat = 4, BruttoS = 5, Marza = 6, NettoZaku = 7, JMiar = 8,
              DataZakup = 9, GrTowarow = 10, KodTow = 11, IlSprz = 12, PKWiU = 13, ODS = 14, NRpozFak = 15,
              NrFaktury = 16, NrKatalog = 17, Uwagi = 18, Zapas = 19, Kontrahent = 20;
constexpr int Liczba = 21;
}  // namespace KolumnaListyFaktury

// Header texts of the 21 columns, with their blanks, and their widths in twips (0: the grid's default).
const QStringList& NaglowkiListyFaktury();
int SzerokoscKolumnyListyFaktury(int kolumna);

// The text of a cell: what the grid changed (quantity, price, margin) or else the row's own. Rows of the
// full load (RodzajWiersza::Wczytanie) number the record's position and show the prices as stored; rows of
// a filter (RodzajWiersza::Filtr) show the record's Nr and the prices in their patterns.
QString KomorkaListyFaktury(const WierszTowaru& wiersz, int kolumna);
// The 21 cells of a row, in column order.
QStringList KomorkiListyFaktury(const WierszTowaru& wiersz);

// The full load of a goods file's bytes. A record cut short by the end of the file, or one whose net
// purchase price is not a number, ends the load with the rows read before it and the error in `blad`.
// It reads the fields `pola` of each record (kWszystkiePolaTowaru: each whole), those its rows' values come from
// by default.
ListaTowarow WczytajListeFaktury(QByteArray bajty, const PostepWczytania& postep = {}, std::uint32_t pola = kPolaCenTowaru);
// "Tylko &Grupa": the records of the group the combo text names; every record when the text is the
// general group (GrupaOgolna).
ListaTowarow FiltrujGrupeFaktury(QByteArray bajty, const QString& tekstGrupy);
// "&Faktura": the records whose purchase invoice number contains the combo text (letter case ignored);
// an empty text lists every record that has a purchase invoice number.
ListaTowarow FiltrujFaktureZakupu(QByteArray bajty, const QString& tekst);

// Sorts the rows by name as text, letter case counting, or by the gross sale price cell as a number;
// both keep the order of equal keys.
void SortujListeFaktury(std::vector<WierszTowaru>& wiersze, bool wgNazwy);

// The goods file behind the source options: 1 the goods file, 5 the file of other sales.
PlikTowarowy PlikZrodla(int trybWyboru);

// Loading and filtering from the window: the file of the chosen source is read; a file or data error is
// shown as the window's list errors are ("Błąd nr 53 w lini 4 File not found") and the list keeps the rows
// read before it. The purchase invoice filter ends without a message.
ListaTowarow WczytajZrodlo(const AppState& stan, PlikTowarowy plik, Dialogs& dialogs, const PostepWczytania& postep = {});
enum class FiltrListyFaktury { Grupa, Faktura };
ListaTowarow FiltrujZrodlo(const AppState& stan, PlikTowarowy plik, FiltrListyFaktury filtr, const QString& tekst,
                           Dialogs& dialogs);

// The message of a search started with an empty text: the word search of the names (column 1), the code
// search from the search box or from the code box (column 17).
QString BrakSlowaDoSzukania(int kolumna, bool zPolaKodu);
