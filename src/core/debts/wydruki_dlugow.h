#pragma once
// The printouts of the debts register: the table of the rows the grid shows and one customer's statement of
// debts and repayments, fixed-pitch on the default printer.
#include "core/debts/rejestr_dlugow.h"

struct AppState;
struct Uslugi;

// "Druk&Tabeli": the rows listed, numbered by grid row, with the totals. False when nothing was printed.
bool DrukujTabeleDlugow(AppState& stan, const Uslugi& uslugi, const std::vector<WierszRejestruDlugow>& wiersze);

// "D&Rukuj  rozliczenie Klienta": the debts of the view's file whose name and first name are the panel's, each
// with its repayments and what was left after each. With `dataZakupu` (the panel's sale date box) empty the
// first repayment date stands for the sale date. A file that does not read whole is named and not printed.
bool DrukujRozliczenieDlugowKlienta(AppState& stan, const Uslugi& uslugi, WidokDlugow widok, const QString& nazwisko,
                                    const QString& imie, const QString& dataZakupu);

// "D&Rukuj stan zadłuzenia - spłaty": the statement of the instalments whose name and first name are the
// panel's, laid out as the debts' statement under its own rulers and heading.
bool DrukujZestawienieRat(AppState& stan, const Uslugi& uslugi, const QString& nazwisko, const QString& imie,
                          const QString& dataZakupu);
