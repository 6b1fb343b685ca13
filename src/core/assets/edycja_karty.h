#pragma once
// The card editor: one card of SrodkiT.dta with one chosen year record, its two recomputations and its save.
#include "core/assets/rejestr_srodkow.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <optional>

class Dialogs;
struct AppState;

// The boxes and labels of the editor window, under their control names. `sposob` is the option set, 0 for
// none, 1 "Liniowa", 2 "Degresywna", 3 "Expresowa", 4 "Bez(leasing)".
struct PolaEdycjiKarty {
    QString lbNrSR, txtNazwa, txtDataZakupu, txtNrFakturyZakupu, txtSymbolKRS, txtWartoscPoczatkowa,
        lbWartoscPoczatkowa, txtStawkaAmortyzacji, lbMiesieczna, LbRoczna, txtDataRozpoczecia, txtUwagiOgolne,
        txtDataLikwidacji, cmbPrzyczynaLikwidacji, txtNrNadwozia, txtNrRejestracyjny, txtIloscLatAmortyzacji,
        txtRokProdukcji, txtIleMiesiecy, txtKoniecAmortyzacji, cmbTyp, LbKtoryRok, txtRokAm, txtWartoscUlepszenia,
        txtUmorzeniaPoprzednie, txtIleMiesiecyUmorzen, txtPodstawaAmortyzacji, txtAmortyzacjaRoku,
        txtMiesiecznaAktualna, txtDataAktualizacji, txtUwagiRoczne, txtIloscMiesiecyWRoku, lbIloscMiesiecyDoU,
        lbWartoscDoUmorzenia;
    int sposob = 0;
};

// What the load found: the boxes, and the card and year it loaded (the save writes to those).
struct WczytanaKarta {
    PolaEdycjiKarty pola;
    bool wczytano = false;  // a card bears the number and has the chosen year record
    int numerKarty = 0;
    int ktoryRok = 0;
};

// The load of the window for the card `numer` and the year ordinal `ktoryRok` of SrodkiT.dta; a card no card
// bears, a year it has not, a rate of 0 with a method other than "4" or a file that does not read whole are
// said in a message and load nothing.
WczytanaKarta WczytajKarteSrodka(const QString& katalogFirmy, int numer, int ktoryRok, Dialogs& dialogs);
// The same on the cards of a file already read.
WczytanaKarta WczytajKarteZOdczytu(const OdczytKartSrodkow& odczyt, int numer, int ktoryRok, Dialogs& dialogs);

// "Przelicz amortyzacje": rule 1 on the value and rate boxes. False when refused.
bool PrzeliczAmortyzacjeKarty(PolaEdycjiKarty& pola, Dialogs& dialogs);
// "&Przelicz kartę": the card recomputed by its method.
void PrzeliczKarte(PolaEdycjiKarty& pola);

// The save: rewrites SrodkiT.dta through SrodkiTym.dta under its hold, the loaded card's header and chosen
// year replaced, every other card and year record written back as read. Gives the year row for the register's
// year grid; nothing when nothing was written (each refusal with its message). `przedZamiana` runs before the
// new file takes the old one's place (tests stop the save there).
std::optional<WierszSrodka> ZapiszZmianyKarty(AppState& stan, const WczytanaKarta& karta, const PolaEdycjiKarty& pola,
                                             Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
// The new content of the file: the cards of `odczyt` with the loaded card changed, and the year row; nothing
// when no card bears the number or it has not the year.
struct NowaZawartoscKart {
    QByteArray tresc;
    WierszSrodka wiersz;
};
std::optional<NowaZawartoscKart> ZmienKarte(const OdczytKartSrodkow& odczyt, int numer, int ktoryRok,
                                            const PolaEdycjiKarty& pola);
