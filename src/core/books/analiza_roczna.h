#pragma once
// "Analiza przychodów i dochodow z ksiegi": the year file of the working year month by month, with the running
// margin, the income by stocktaking from the start of the year and the year's totals; the edits of its monthly
// values, the two saves, and the printed summary of the month files up to a chosen month.
//
// The year file is held as read: its header is written back as it stands in the file, whatever the shared
// firm variables hold. Amounts are exact to the grosz.
#include "core/books/ramka_rejestru.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <QStringList>
#include <array>

struct AppState;
class Dialogs;
struct Uslugi;

inline constexpr int kKolumnyAnalizy = 10;
extern const std::array<QString, kKolumnyAnalizy> NaglowkiAnalizy;
extern const std::array<int, kKolumnyAnalizy> SzerokosciAnalizy;

// The year's figures as numbers, and the labels showing them.
struct SumyAnalizy {
    KwotaWydruku przychod, zakupy, wydatki;
    KwotaWydruku remanentPoczatkowy, remanentKoncowy;
    int miesiaceZDanymi = 0;
    long long pozycje = 0;
    double sumaMarz = 0;
};

struct ModelAnalizy {
    bool wczytany = false;  // the year file read whole: the saves may write it
    KsiegaRoczna rok;       // the year file as the window loaded it
    std::array<QStringList, 12> siatka;  // the grid's rows, kKolumnyAnalizy cells each
    SumyAnalizy sumy;
    QString caption, Label19, txtMiesiac;
    QString txtRemanentPoczatkowyR, txtDataRemanentuPoczatkowego, txtWskaznikProporcji;
    QString lbRemanentKoncowy, LbRoznicaRemanentow, lbRazemPrzychod, lbRazemZakupy, LbRazemWydatki, LbOgolemZakupy,
        LbZyskRoku, lbZyskNarastajaco, LbMarzaSr, LbSredniaW, lbRazemIloscPoz;
};

// The opening. A missing year file is said and made (through the rewrite mechanism), then loaded; one that
// does not read whole is named and left as it is, the window then writing nothing.
ModelAnalizy OtworzAnalize(const AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// A click on a cell (row 1 to 12, column 1 to 5): the value asked in an input box. Cancel, an empty answer
// and "0" change nothing; a comma or a point is the decimal sign. True when the cell changed.
bool EdytujKomorkeAnalizy(ModelAnalizy& m, int wiersz, int kolumna, Dialogs& dialogs);

// The boxes of the window as the saves and the printout read them.
struct PolaAnalizy {
    QString txtRemanentPoczatkowyR, txtDataRemanentuPoczatkowego, txtWskaznikProporcji, txtMiesiac;
};

// "&Zapis remanentu": header items 6 and 7 (each only when its box is not empty) and item 10 of every month,
// through ksiaTymcz.dta. True after its message; every failure is named and leaves the file as it was.
bool ZapiszRemanentAnalizy(const AppState& stan, ModelAnalizy& m, const PolaAnalizy& pola, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana = {});

// "&Zapisz wprowadzone zmiany": the twelve month records rebuilt from the grid through ksia<yyyy>.dtt, the
// computed columns and the labels refreshed. Months whose records changed in the file since the opening (a
// closing) are named and asked about first. True when the file was written.
bool ZapiszZmianyAnalizy(const AppState& stan, ModelAnalizy& m, const PolaAnalizy& pola, Dialogs& dialogs,
                         const PunktPrzepisania& przedZamiana = {});

// "&Drukuj zestawienie podsumowań": the month files from January to txtMiesiac (1 to 12), each month with an
// entry printed and summed, then the settlement by stocktaking with the boxes and labels as they stand.
bool DrukujZestawienieAnalizy(const AppState& stan, Uslugi& uslugi, const ModelAnalizy& m, const PolaAnalizy& pola);
