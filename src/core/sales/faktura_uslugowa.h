#pragma once
// The service invoice: an invoice for services that a customer ordered, put together from typed lines for
// the customer of an open order. Its opening finds the customer by name, shows the next number and takes the
// order's number and advance; the entry boxes of one line work out its gross price; lines are added,
// corrected as the goods invoice's lines are and removed; the save is the goods invoice's (RodzajZapisu::
// Uslugowa).
#include "core/records/klient.h"
#include "core/sales/pozycje_faktury.h"

#include <QString>
#include <QStringList>
#include <optional>

struct AppState;
class Dialogs;

// What the order window hands the service invoice: its order number and its advance as its boxes show them.
struct ZamowienieDoFaktury {
    QString numer;
    QString zaliczka;
};

// The fixed lists of the window.
const QStringList& SposobyPlatnosciUslug();  // CmbSposobPlatnosci, "Gotówka" ... "Wpłata częściowa"
const QStringList& RodzajeFakturyUslug();    // cmbTyp, "V " ... "R "
// The headers and widths (twips) of the service lines grid.
const QStringList& NaglowkiPozycjiUslug();
int SzerokoscKolumnyPozycjiUslug(int kolumna);

struct OtwarcieFakturyUslugowej {
    QString tytul;
    QString dataSprzedazy, dataWystawienia, termin;
    QString numer;                   // the next number, plain; empty when the table could not be read
    QString magazyn;                 // LbMagazyn: SymbolMagazynu when it is not empty
    QString metodaVat;               // Label29
    std::optional<Klient> klient;    // the customer record found by name
    int pozycjaKlienta = 0;          // its place in the file, 1 for the first
    QString nazwaUslugi, zaliczka;   // txtNazwaTowaru and txtZaliczkaKL, set when the customer was found
    QString waluta;                  // cmbWalutaKl when the customer was found
    QString typ = QStringLiteral("V ");
    std::optional<bool> opcjaVat;    // the option the payer type selects: true "VAT", false "Nie"
    QString nrSamochodu;
};
// Sets the VAT fractions, KrajKlienta and Waluta; makes the numbering table of the sale year when it is
// missing. A table that cannot be read is reported and the number stays empty.
OtwarcieFakturyUslugowej OtworzFaktureUslugowa(AppState& stan, const ZamowienieDoFaktury& zamowienie, Dialogs& dialogs);

// The entry boxes of one service line.
struct PozycjaUslugi {
    QString nazwa, jednostka = QStringLiteral("szt"), pkwiu, ilosc, cenaNetto, vat, cenaBrutto, wartoscBrutto;
};
// The VAT box changed: the quantity becomes "1" and the gross price follows from the net price.
void ZmienVatUslugi(PozycjaUslugi& p);
// The quantity box changed: the gross value is the gross price times the quantity.
void ZmienIloscUslugi(PozycjaUslugi& p);

// Adds the typed line (false, after its message, when a box is missing or wrong) and refreshes the totals.
bool DodajPozycjeUslugi(const AppState& stan, PozycjeNaEkranie& f, PozycjaUslugi& p, const QString& numer,
                        const QString& skrot, Dialogs& dialogs);
// Removes line `wiersz` (1 for the first) and lowers the totals; refused for the only line and for none.
bool UsunPozycjeUslugi(PozycjeNaEkranie& f, int wiersz, Dialogs& dialogs);
