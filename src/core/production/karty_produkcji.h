#pragma once
// The workers' production cards of a month (Produkcja\<symbol>KR<mm><yyyy>.dta, named from the month and year
// boxes): their creation from the workers, the month's list and the norm cards; a worker's card shown, the
// operations performed entered and saved; the blank cards of every worker and the filled card of one printed;
// the month's file deleted.
#include "core/formats/okres_miesiaca.h"
#include "core/formats/plik_danych.h"
#include "core/production/pracownicy.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;

// "&Twórz karty dla osób na  produkcje za  ustalony miesiąc": the whole file made and put in place at once;
// nothing is written when it exists, or when the workers, the list or the norm cards are missing or do not
// read whole. True once the file stands.
bool TworzKartyProdukcji(const AppState& stan, Dialogs& dialogs, const QString& cmbMiesiac, const QString& txtRok,
                         const PunktPrzepisania& przedZamiana = {});

// The worker a card belongs to: the surname, first name and PESEL of the worker grid's row.
struct KluczPracownika {
    QString nazwisko, imie, pesel;
    bool operator==(const KluczPracownika&) const = default;
};
KluczPracownika KluczWiersza(const Pracownik& p);

struct WierszKartyProdukcji {
    std::array<QString, 8> k;
    bool towar = false;  // a product line, bold red on green
};

// The card grid as the window shows it, and which card it is.
struct KartaNaEkranie {
    std::vector<WierszKartyProdukcji> wiersze;  // grid rows 1 to n
    QString lbKartaDlaOsoby, LbRazemIloscOP, lbRazemCzas, LbRazemWartosc;
    std::optional<OkresMiesiaca> okres;  // the month of the card file the card came from
    KluczPracownika pracownik;
    int karta = -1;  // the card's position in that file; -1: no card shown
    int wybrany = 0; // the card grid's row clicked last
    bool pokazana() const { return karta >= 0; }
};

// A click on column `kolumna` of worker `p` (row `wiersz` of the worker grid): the card grid emptied and, but on
// column 0, the worker's first card of the boxes' month shown with its totals.
KartaNaEkranie PokazKartePracownika(const AppState& stan, Dialogs& dialogs, const QString& cmbMiesiac,
                                    const QString& txtRok, const Pracownik& p, int kolumna);

// A click on cell (r, c) of the card grid: on column 2 the operations performed asked for, a whole number; the
// line's time and value and the totals worked out again. True when the grid changed.
bool WpiszWykonaneOperacje(KartaNaEkranie& karta, Dialogs& dialogs, int r, int c);

// "Zapisz zmiany w &karcie": the operation rows of the card shown written over that card, through the file's
// twin and one rename; the totals of the save shown. True once written.
bool ZapiszKartePracownika(const AppState& stan, Dialogs& dialogs, KartaNaEkranie& karta, const QString& cmbMiesiac,
                           const QString& txtRok, const PunktPrzepisania& przedZamiana = {});

// The combo cmbProdukt: the last row of the card grid whose name holds `tekst` (an empty text every row); -1
// when none does.
int WierszProduktuWKarcie(const KartaNaEkranie& karta, const QString& tekst);

// "Drukuj karty &produkcji": the blank card of every worker of the boxes' month, each a print job of its own.
bool DrukujKartyProdukcji(AppState& stan, const Uslugi& uslugi, const QString& cmbMiesiac, const QString& txtRok);
// "Drukuj &wypełniną kartę": the filled card of worker `p` (grid row Nr) of the boxes' month, its figures from
// the card itself.
bool DrukujWypelnionaKarte(AppState& stan, const Uslugi& uslugi, const QString& cmbMiesiac, const QString& txtRok,
                           const Pracownik& p);

// "Usuń &Karty produkcji": the boxes' month's card file deleted, without a question. True when it was.
bool UsunKartyProdukcji(const AppState& stan, Dialogs& dialogs, const QString& cmbMiesiac, const QString& txtRok);
