#pragma once
// The customer card: one customer of the customer file as a card of boxes, for a new customer (appended to the
// file) or a chosen one (written back in its place by a rewrite of the file), the postal-code lookups of its
// address boxes and the hand-over of the card's customer to the goods invoice and the orders.
#include "core/firm/kody_pocztowe_rejestr.h"
#include "core/parties/lista_klientow.h"
#include "core/records/klient.h"

#include <QString>

struct AppState;
class Dialogs;

// The boxes of the card, named as its controls.
struct PolaKartyKlienta {
    QString txtSkrotK, txtRodzajPlatnikaK = QStringLiteral("V"), txtNazwiskoK, txtImieK, txtNipSEU, txtNIPpesK,
        txtPESELkl, txtKraj, txtKodKrajuNadaniaNIP, txtKodKrajuSiedziby, txtKODK, txtPocztK, txtMiejscK, txtUlicaK,
        txtNumerDomuK, txtlokK, txtWOJK, txtPowK, txtGMINK, txtKonto1K, txtKonto2K, txtKontoWnMA, txtTelK,
        txtKomorkaK, txtFaxK, txtWWWK, txtMailK, txtUwagiK, txtNrSamochodu, txtOdbiorca, txtRabatS;
    bool Option2 = false;  // "Konto2" is the active account; "Konto1" otherwise
    QString cmbWaluta = QStringLiteral("PLN");
    QString LBNumer;
    QString podpowiedzSkrotu = QStringLiteral("Dla stałych klientów wpisz skrót  !");  // the short-name frame's hint
};

// Which of the three buttons that the card's steps hide and show are visible.
struct PrzyciskiKarty {
    bool cmdDopiszKlienta = true;
    bool cmdZmianyK = true;
    bool CmdDoSprzedazy = true;
};

// The card's mode: 2 adding, 4 adding after a find that found nothing, 1 editing, 0 after an add or a save.
struct ZaladowanieKartyKlienta {
    PolaKartyKlienta pola;
    PrzyciskiKarty przyciski;
    bool znaleziono = false;  // mode 1: the record at the key's position is still the key's customer
};

// The card's load in the mode TrybWyboru holds. Adding shows the country defaults and NipKlienta; editing shows
// the record at the key's position while it is still the key's customer, and says otherwise that it was not
// found. A missing file is asked about and nothing is created.
ZaladowanieKartyKlienta ZaladujKarteKlienta(AppState& stan, Dialogs& dialogs, const KluczKartyKlienta& klucz);

// Name capitalisation: a text of two or more characters gets its first character in upper case.
QString WielkaLitera(const QString& tekst);

struct WynikZapisuKarty {
    bool zapisano = false;  // the file was written
    int pozycja = 0;        // an add: the position the new customer took
    bool zamknijListe = false;  // the save ran: the customer list closes
};

// "&Dopisz klienta": the new record at the end of the file, numbered with the number of records + 1 counted now.
// `pola` receives what the boxes show; `przyciski` and TrybWyboru change as the add goes.
WynikZapisuKarty DopiszKlientaZKarty(AppState& stan, Dialogs& dialogs, PolaKartyKlienta& pola,
                                     PrzyciskiKarty& przyciski);

// "&Zapisz Zmiany": the record at the key's position takes the boxes while it is still the key's customer;
// every other record stays as read but for item 38. `pola` receives what the boxes show.
WynikZapisuKarty ZapiszZmianyKlienta(AppState& stan, Dialogs& dialogs, PolaKartyKlienta& pola,
                                     PrzyciskiKarty& przyciski, const KluczKartyKlienta& klucz,
                                     const PunktPrzepisania& przedZamiana = {});

// The repairs the card's save applies to the record it saves: 1 to 7 before the boxes, 9 and 10 after them.
void NaprawKlientaPrzedKarta(Klient& k);
void NaprawKlientaPoKarcie(Klient& k);

// "&Do faktury sprzedazy": the hand-over of the card's customer to the goods invoice.
void KartaDoFakturySprzedazy(AppState& stan, const PolaKartyKlienta& pola);
// "&Zamówienie i zadatek": true when the order window is to open (the name box is filled).
bool KartaDoZamowienia(AppState& stan, Dialogs& dialogs, const PolaKartyKlienta& pola);
// "Przejdź do &Klientów": the list opens in its adding mode; no document is open.
void KartaDoKlientow(AppState& stan);

// Enter in the postal code, post office or town box: the first matching entry of the register fills the other
// address boxes; without one the card says so and fills nothing. A register that cannot be read says nothing.
void SzukajAdresuKarty(AppState& stan, Dialogs& dialogs, PoleAdresu pole, PolaKartyKlienta& pola);
// "Nowy adres do Kodów": the card's address as a new entry of the register.
NowyAdres NowyAdresDoKodow(AppState& stan, Dialogs& dialogs, const PolaKartyKlienta& pola);
