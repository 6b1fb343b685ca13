#pragma once
// What an invoice window holds when its invoice is saved or printed: the texts of its boxes and lists and
// the cells of its lines grid, gathered by the window into this plain struct. The goods invoice and the
// service invoice fill the same fields; the few boxes only one of them has are marked.
#include "core/sales/pozycje_faktury.h"

#include <QString>
#include <optional>
#include <vector>

struct DaneFaktury {
    QString numer;             // txtNumerKolejnyFakturySprzedazy as it stands
    QString numerProponowany;  // the number the window showed when it opened; empty when it showed none
    QString numerRekorduKlienta;  // item 1 of the customer record found when the window opened

    QString nazwisko, imie, nip, nipSeu, pesel, skrot, telefon;
    QString kod, poczta, miejscowosc, ulica, nrDomu, nrLokalu;
    QString odbiorca, kodOdb, pocztaOdb, miejscowoscOdb, adresOdb, nipOdb;  // the recipient (goods invoice)
    QString nrSamochodu;
    QString kodNadaniaNip, kodSiedziby, procedura, kodGrupy, uwagi;         // the tax-file codes (goods invoice)

    QString typ;               // cmbTyp
    bool wartBrutto = false;   // Option6 "WartBrutto": VAT from gross values (goods invoice)
    bool vatPln = false;       // Option3 "Vat PLN": VAT settled in PLN (service invoice)
    bool opcjaVat = false;     // Option1 "VAT" selected (the service invoice keeps the user's choice)
    QString rabat;             // txtRabaTS
    QString zadatek;           // the part already paid: txtZadatek, or the advance txtZaliczkaKL
    QString platnosc, termin;  // CmbSposobPlatnosci, txtTerminPlatnosci
    QString dataSprzedazy, dataWystawienia;
    QString waluta, kurs, dataKursu;  // cmbWalutaKl, txtKursNBP, txtDataKURSU
    QString kopie;             // cmbIloscKopii (goods invoice)

    std::vector<WierszPozycji> pozycje;  // rows 1, 2 ... of the lines grid
};

// An exchange rate as a currency block holds it: six characters with four decimals, 0,0001 to 9,9999.
struct KursWaluty {
    double wartosc = 1;
    QString tekst = QStringLiteral("1,0000");
};
// A typed rate with a decimal comma or point ("4,321", "4.3215", "4"); nothing for any other text.
std::optional<KursWaluty> OdczytajKurs(const QString& tekst);

// The invoice is in a currency other than PLN: the currency box holds neither "", "0" nor "PLN".
bool FakturaWalutowa(const QString& waluta);
