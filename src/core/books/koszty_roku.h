#pragma once
// "Koszty miesięczne": the working year's monthly revenue and costs kept in Koszty\PrzychodyIkoszty<yy>.dat,
// taken from the tax book's year file, with the year's totals, the cost level and the average monthly costs.
// Amounts are exact to the grosz.
#include "core/books/ramka_rejestru.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <QStringList>
#include <array>

struct AppState;
class Dialogs;

inline constexpr int kKolumnyKosztow = 7;
extern const std::array<QString, kKolumnyKosztow> NaglowkiKosztow;
extern const std::array<int, kKolumnyKosztow> SzerokosciKosztow;

struct ModelKosztowRoku {
    bool wczytany = false;  // the file read whole: the save may write it
    std::array<QStringList, 12> siatka;  // month, name, revenue, costs, other costs, total costs, result
    KwotaWydruku przychod, koszty, razem;
    int miesiacePrzychodu = 0;  // months with revenue above 0
    QString caption;
    QString lbRazemPrzychod, LbRazemWydatki, lbSumaKosztowInnych, lbSumaKosztowRazem, LbSumaWynik;
    QString Label3, Label5, Label7;  // the cost level, the average monthly costs, the months averaged
};

// The opening: a missing file is made (twelve zero rows) through the rewrite mechanism; a missing Koszty folder
// or a file that does not read whole is named, the window then writing nothing.
ModelKosztowRoku OtworzKosztyRoku(const AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
// "&Pobierz koszty z Księgi": the twelve rows from the year file's revenue and expenses (purchases of goods are
// no costs here), the five sums refreshed. A missing or cut year file is named and changes nothing.
bool PobierzKosztyZKsiegi(const AppState& stan, ModelKosztowRoku& m, Dialogs& dialogs);
// "&Zapisz zmiany": revenue, costs and result of every row through PrzychodyIkosztyT<yy>.dat. True when written;
// every failure is named and leaves the file as it was.
bool ZapiszKosztyRoku(const AppState& stan, const ModelKosztowRoku& m, Dialogs& dialogs,
                      const PunktPrzepisania& przedZamiana = {});
