#pragma once
// A new fixed asset: its card with the first year record appended to SrodkiT.dta.
#include "core/assets/rejestr_srodkow.h"

#include <QString>
#include <optional>

class Dialogs;
struct AppState;

// The boxes of the new-asset window as the save takes them. `sposob` is the chosen option, 0 for none,
// 1 "Liniowa", 2 "Degresywna", 3 "Ekspresowa", 4 "Bez( leasing)".
struct PolaNowegoSrodka {
    QString txtNazwaST, txtDataZakupu, txtNrFakturySt, txtsymbolKRS, txtPoczatkowa, txtStawkaAmortyzacji;
    QString txtDataRozpoczecia, txtUwagiOgolne, txtNrNadwozia, txtNrRejestracyjny, txtIloscLatAmortyzacji;
    QString txtRokProdukcji, txtIloscMiesiecy;
    QString LbMiesieczna, LbRoczna;
    int sposob = 0;
};

// The number a new card gets: the highest card number of SrodkiT.dta and SrodkiU.dta + 1. Nothing when either
// file does not read whole; `komunikat` then names the card where reading stopped.
std::optional<int> NumerNowejKarty(const QString& katalogFirmy, QString* komunikat = nullptr);

// The calculation "&Wylicz" on the boxes: the messages of an empty or unreadable value or rate, otherwise rule 1
// into the months, years and the two labels. False when refused.
bool WyliczNowySrodek(PolaNowegoSrodka& pola, Dialogs& dialogs);

// The card the save writes, number `numer`, working date `dataListy`.
KartaSrodka KartaNowegoSrodka(const PolaNowegoSrodka& pola, int numer, const QString& dataListy);

// The save "&Dopisz środek": asks its question, checks the boxes, numbers the card under the hold of SrodkiT.dta
// and appends header and first record as one whole append. Gives the card written; nothing when nothing was
// written (Cancel, a refused box, a file that does not read whole, a failed write: each with its message).
struct ZapisanySrodek {
    KartaSrodka karta;
    int numer = 0;
};
// `anulowano` tells that the question was not answered OK (the window then closes).
std::optional<ZapisanySrodek> DopiszSrodek(AppState& stan, const PolaNowegoSrodka& pola, Dialogs& dialogs,
                                           bool* anulowano = nullptr);

// The check of the number boxes before anything is written: the message naming the first box that is not a
// number, empty when all are.
QString SprawdzLiczbySrodka(std::initializer_list<std::pair<QString, QString>> pola);
