#pragma once
// The opening of the tax book window: the rate captions, the caption, the period boxes, the grid's layout, the
// year file, the first load of the month with its summary, the sales and purchase counters of the month, the
// warehouse list and the number of returns, in that order; each missing file reported as the rule table below
// says, with the steps that still run after it.
#include "core/books/miesiac_ksiegi.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

struct AppState;

// Where the opening goes on after a rule of its failure table.
enum class DalejOtwarcia { Koniec, OdMagazynow };

// One rule of the failure table: the step's label and the error number it catches (0: any label above 0, or
// any error), the message (none when the prompt is null), and where the opening goes on.
struct RegulaOtwarcia {
    int etykieta;
    int blad;
    QStringView tekst, tytul;
    DalejOtwarcia dalej;
    bool zeroZwrotow;  // the returns label shows "0"
};
// The rules in the order the opening tests them; the last is the generic message.
extern const RegulaOtwarcia RegulyOtwarcia[9];

// The grid's headers and widths in twips (0: the design width).
std::array<QString, kKolumnyKsiegi> NaglowkiKsiegi(const AppState& stan);
extern const std::array<int, kKolumnyKsiegi> SzerokosciKsiegi;

struct WynikOtwarciaKsiegi {
    QString caption;
    QString Label9, Label10, Label11, Label12, Label13;
    QString txt50, txtKodNadaniaNIP, txtKodSiedziby, cmbKodGrupyTowarowej;
    QString txtMM, txtRRRR, cmbDzien;
    std::array<QString, kKolumnyKsiegi> naglowki;
    // What the steps that ran filled; nothing where a step did not run.
    std::optional<QString> txtWskaznikProporcji, lbIloscSprzedazy, lbIloscZakupow;
    QString lbiloscZwrotow = QStringLiteral("0");
    QStringList magazyny;
    std::optional<QString> magazyn;  // the item of this installation's warehouse
    KontekstKsiegi kontekst;
    PlikiKsiegiMiesiecznej ksiega;
    ModelKsiegi model;
    std::optional<EtykietyPodsumowania> etykiety;
    int gornyWiersz = 0;   // the grid's top row, 0: not set
    int regula = 0;        // the rule of the failure table that applied (1 to 9), 0 none
    bool zakonczono = true;  // the last step ran
};

// Runs the opening for the working date. `postep` hears how many entries of the month were read.
WynikOtwarciaKsiegi OtworzKsiege(AppState& stan, Dialogs& dialogs, const std::function<void(int)>& postep = {});

// The reload of the month from its file (OdswiezKsiege): the rows by the reload's display, the summary by the
// one set of rules, the remembered row made into the top row. A file that does not read whole keeps the rows
// before the entry where reading stopped, names that entry in " Błąd 62 w linii 14" and leaves the month
// unwritable until it is opened mended; a missing file leaves the rows as they were. False after a message.
bool OdswiezKsiege(ModelKsiegi& model, const KontekstKsiegi& k, const PlikiKsiegiMiesiecznej& ksiega, Dialogs& dialogs);
// The same from the month's bytes a writer has just put in the file under its hold, so that the month is not read
// back.
bool OdswiezKsiegeZBajtow(ModelKsiegi& model, const KontekstKsiegi& k, const PlikiKsiegiMiesiecznej& ksiega,
                          QByteArray bajty, Dialogs& dialogs);
// That reload in its two halves. The first makes the rows and the summary of the bytes in a model of their own (its
// rows, sums, bytes, entry starts and rekordPrzerwania), touching nothing else and saying nothing, so that it may run
// on another thread; the second puts them into the window's model as OdswiezKsiegeZBajtow does, with its message.
ModelKsiegi PrzeladowanaKsiega(const KontekstKsiegi& k, QByteArray bajty);
bool PrzyjmijPrzeladowanie(ModelKsiegi& model, ModelKsiegi nowy, const PlikiKsiegiMiesiecznej& ksiega, Dialogs& dialogs);

// A writer's last step: the held month file rewritten with `tresc` through `nazwaTymczasowa` as
// BlokadaZapisu::przepisz rewrites it, the first half of the reload of those bytes worked out while they are written
// and flushed. The model is the caller's to take in (PrzyjmijPrzeladowanie) once the new file stands in place; a
// failed write throws as przepisz does and leaves the old file whole.
ModelKsiegi PrzepiszIPrzeladuj(BlokadaZapisu& blokada, const QString& nazwaTymczasowa, const QByteArray& tresc,
                               const KontekstKsiegi& k, const PunktPrzepisania& przedZamiana);
