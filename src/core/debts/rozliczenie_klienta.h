#pragma once
// The settlement of one customer's debts (frmRozliczenieKlienta): the customer's records of the debts file
// with their days overdue and interest, the three totals, the on-screen texts of the three letters and the
// printed letter.
#include "core/debts/rejestr_dlugow.h"

#include <optional>

struct AppState;
struct Uslugi;

// Header texts of the grid MSFlexGrid1 and their widths in twips (0: the grid's default).
const QStringList& NaglowkiRozliczenia();
int SzerokoscKolumnyRozliczenia(int kolumna);

struct WierszRozliczenia {
    WierszRejestruDlugow dlug;
    std::optional<int> dni;      // days overdue; nothing when a sale or due date is not a date
    std::int64_t odsetki = 0;    // in grosze
    bool przeterminowany() const { return dni && *dni > 0; }  // the row shows red with light cyan text
    QString komorka(int kolumna) const;
};

// The buyer of the letter: the last listed record, its short name its name when empty.
struct NabywcaRozliczenia {
    QString nazwisko, imie, nip, miejscowosc, ulica, nrDomu, lokal, telefon, kod, skrot;
};

struct RozliczenieKlienta {
    std::vector<WierszRozliczenia> wiersze;
    std::int64_t razem = 0;
    std::optional<std::int64_t> przeterminowane, odsetki;  // nothing while no listed debt is overdue
    NabywcaRozliczenia nabywca;
    bool stopa = true;         // the interest rate is known; without it the interest cells and total stay empty
    int rekordPrzerwania = 0;  // the record that could not be read (named); 0 when the file read whole
    QString Label1() const;
    QString LBRazemDlug() const;
    QString lbPrzeterminowane() const;
    QString lbRazemOdsetki() const;
};

// The load: the records whose short name (item 34, else item 2) equals SkrotKlienta or whose item 2 equals
// NazwiskoKlienta, blanks around and letter case aside, each test only for a text that is not empty.
RozliczenieKlienta RozliczKlienta(AppState& stan, Dialogs& dialogs, const StopaOdsetek& stopa);

enum class PismoRozliczenia { Brak, Powiadomienie, Nota, Wezwanie };
// Label2: the on-screen text of the letter, its lines joined by CR LF.
QString TekstPismaNaEkranie(const RozliczenieKlienta& r, const AppState& stan, PismoRozliczenia pismo);
// "&Drukuj": the letter, at once, without the printer question. `dataWplaty` is the date until which the
// interest is waived: a real date "dd-mm-yyyy" or empty. False when nothing was printed.
bool DrukujPismoRozliczenia(const AppState& stan, const Uslugi& uslugi, const RozliczenieKlienta& r,
                            PismoRozliczenia pismo, const QString& dataWplaty);
