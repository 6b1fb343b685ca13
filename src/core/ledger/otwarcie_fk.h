#pragma once
// The opening of the financial ledger window: the rate fractions and captions, the caption, the period, the
// grid's layout, the year file's proportion, the one fill of the month journal with its summary, the sales
// and purchase counts of the month, the warehouse list and the chart of accounts grid, in that order; each
// missing file reported as the failure table below says, with the steps that still run after it.
//
// The opening only reads; the one thing it makes is the firm's Fk folder when it is missing. It reads the
// year file's header into its own record: the shared firm name and tax office keep their values.
#include "core/formats/okres_miesiaca.h"
#include "core/ledger/dziennik_fk.h"
#include "core/ports/dialogs.h"

#include <QStringList>
#include <array>
#include <optional>

struct AppState;

// Where the opening goes on after a rule of its failure table.
enum class DalejOtwarciaFK { Koniec, OdMagazynow };

// One rule of the failure table: the step, the condition, the messages (prompt, title, icon; a second one for
// the missing folder) and where the opening goes on.
struct RegulaOtwarciaFK {
    int krok;
    QStringView warunek;
    QStringView tekst, tytul;
    Ikona ikona;
    QStringView tekst2, tytul2;
    Ikona ikona2;
    DalejOtwarciaFK dalej;
};
// The rules: 1 no year file, 2 no Fk folder, 3 no month journal, 4 no sales counter, 5 no purchase counter,
// 6 no warehouse list, 7 no chart, 8 any other error (the general message).
extern const RegulaOtwarciaFK RegulyOtwarciaFK[8];

// The journal grid's headers and widths in twips (0: the grid's default), and those of the chart grid.
std::array<QString, kKolumnyDziennikaFK> NaglowkiDziennikaFK(const AppState& stan);
extern const std::array<int, kKolumnyDziennikaFK> SzerokosciDziennikaFK;
extern const std::array<QStringView, 16> NaglowkiPlanuKontFK;
extern const std::array<int, 16> SzerokosciPlanuKontFK;

struct WynikOtwarciaFK {
    QString caption;
    QString Label9, Label10, Label11, Label12, Label13, Label14;
    QString txtMM, txtRRRR, cmbDzien;
    OkresMiesiaca okres;  // the window's period for every later operation
    std::array<QString, kKolumnyDziennikaFK> naglowki;
    bool OpOpodatkowane = false;
    // What the steps that ran filled; nothing where a step did not run.
    std::optional<QString> txtWskaznikProporcji, lbIloscSprzedazy, lbIloscZakupow;
    std::optional<EtykietyDziennikaFK> etykiety;
    KontekstDziennikaFK kontekst;
    PlikiKsiegiMiesiecznej dziennik;
    ModelDziennikaFK model;
    QStringList magazyny;
    std::optional<QString> magazyn;    // the item of this installation's warehouse
    std::vector<QStringList> planKont;  // items 1 to 16 of each chart line
    int gornyWiersz = 0;     // the grid's top row, 0: not set
    int regula = 0;          // the rule of the failure table that applied (1 to 8), 0 none
    bool zakonczono = true;  // the last step ran
};

// Runs the opening for the working date.
WynikOtwarciaFK OtworzDziennikFK(AppState& stan, Dialogs& dialogs);
