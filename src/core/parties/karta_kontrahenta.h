#pragma once
// The supplier card: one supplier of the supplier file as a card of boxes, for a new supplier (appended to the
// file) or a chosen one (written back in its place), the hand-over of the card's supplier to the purchase
// invoice, and the workstation record the card's close updates.
#include "core/records/kontrahent.h"

#include <QString>

struct AppState;
class Dialogs;

// The boxes of the card, named as its controls.
struct PolaKarty {
    QString txtSkrotK, txtRodzajPlatnikaK, txtNazwiskoK, txtImieK, txtNIPpesK, txtRegonK, txtKODK, txtPocztK,
        txtMiejscK, txtUlicaK, txtNumerDomuK, txtlokK, txtGMINK, txtPowK, txtWOJK, txtTelK, txtKomorkaK, txtFaxK,
        txtMailK, txtWWWK, txtUwagiK, txtKodKontrahenta, txtKonto1K, txtKonto2K, txtKraj, txtKodKrajuNadaniaNIP,
        txtKodKrajuSiedziby, txtZEU;
    bool Option1 = false;  // "Konto1"
    bool Option2 = false;  // "Konto2"
    QString cmbWalutaKH = QStringLiteral("PLN");
    QString lbDataZmiany;        // shown only
    QString LbKodTypuDokumentu;  // shown only
    QString lbNazwaFirmyK;       // the short name as stored, shown only
};

// Which supplier the card shows, fixed when it opens: the chosen row's position and its name and name
// continued as the list shows them. Position 0 is a new supplier.
struct KluczKarty {
    int pozycja = 0;
    QString nazwa;
    QString nazwaCd;
    bool nowy() const { return pozycja == 0; }
};

struct ZaladowanieKarty {
    PolaKarty pola;
    bool znaleziono = false;  // change mode: the record at the position still carries the key
};

// The card's load. A new card says which boxes to fill and takes NipKlienta, "POLSKA", "PL" and "V"; a card
// of a chosen supplier sets WybranyWiersz to its position and shows the record there while it still carries
// the key (empty boxes otherwise). A missing file is asked about and nothing is created.
ZaladowanieKarty ZaladujKarteKontrahenta(AppState& stan, Dialogs& dialogs, const KluczKarty& klucz);

// "&Zapisz Zmiany": a new supplier is appended with the next record number; a chosen one replaces items 2
// to 29 of the record at its position while that record still carries the key, and nothing is written
// otherwise. `pola` receives what the boxes show after the save (the name with its first letter in upper
// case, the short name made from the name, the country defaults, the account in digits). After a save of a
// chosen supplier the key follows the saved name. True when the file was written.
bool ZapiszKarteKontrahenta(AppState& stan, Dialogs& dialogs, PolaKarty& pola, KluczKarty& klucz,
                            const PunktPrzepisania& przedZamiana = {});

// The record the boxes make (items 2 to 29; item 1 empty), as the save of a new supplier (`nowy`) or of a
// chosen one takes it. `pola` receives what the boxes show.
Kontrahent RekordZKarty(const AppState& stan, PolaKarty& pola, bool nowy);

// "&Do faktury zakupu": the supplier hand-over group from the boxes; an empty flat number box is then filled
// with "brak". True when the purchase invoice is to open (the name is not empty).
bool KartaDoFakturyZakupu(AppState& stan, Dialogs& dialogs, PolaKarty& pola);

// "&Koniec": item 7 of instalka.dat becomes NumerFirmy and every other item stays as read, which refreshes
// the workstation variables. True when the main window's firm and warehouse labels are to be refreshed.
bool ZamknijKarteKontrahenta(AppState& stan, Dialogs& dialogs);
