#pragma once
// The line-correction window (frmKorektaPozycjiRachunku) as plain data: the invoice's lines as they stand
// ("Jest", MSFlexGrid7), the lines chosen for correction as they should be ("Winno być", MSFlexGrid8,
// column 0 naming the upper row), the correction's number and date, the corrected invoice and its buyer,
// the currency, the totals and the difference, and the stock decreases waiting for the save.
#include "core/formats/plik_danych.h"
#include "core/ports/uslugi.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/rozbicie_stawek.h"

#include <vector>

struct AppState;
struct ParametryOgolne;
class Dialogs;

struct KorektaPozycjiRachunku {
    std::vector<WierszEdytora> MSFlexGrid7;  // rows 1, 2 ...: column 0 holds the row's number
    std::vector<WierszEdytora> MSFlexGrid8;  // one row per corrected line, column 0 the upper row's number
    QString txtNrKorekty, txtdataKorekty;
    QString lbNrFaktury, lbMiesiac, lbRok, lbDataSprzedazy;
    QString lbNazwaFirmy, lbImie, lbNip, lbKod, lbPoczta, lbMiejscowosc, lbUlica, lbNumerDomu, lbNrLokalu;
    QString cmbWalutaKL = QStringLiteral("PLN");
    QString lbRoznica;
    QString txtUzasadnienie = QStringLiteral("Zwrot towaru");
    QString cmbTaxFree = QStringLiteral("Korekta Sprzedaży");

    QString caption;
    QString LbMagazyn, lbMagazynK, lbSkrot, lbSposobPlatnosci, lbNrSamochodu, lbUwagi;
    QString LbWartoscBrSprzF, LbWartoscBrSprz, lbNetto, lbVAT, lbZwrot, lbSlownie;
    bool cmdZapiszKorekte = true;  // hidden once the correction is saved

    // What the load holds for the save: the corrected invoice's customer record number and its header
    // items 16, 17 and 21.
    qint16 NumerKlienta = 0;
    QString ZnacznikiFaktury, PlatnoscITermin, KodyJpk;
    // For each lower row, the upper row picked for it.
    std::vector<int> WierszeDoKorekty;

    // A quantity decrease typed in the lower grid: the row as the decrease left it and the change (negative).
    // The goods record and the takings line it gives are written by the save, in the order of the edits.
    struct Zmniejszenie {
        WierszEdytora wiersz;
        float zmiana = 0;
    };
    std::vector<Zmniejszenie> zmniejszenia;
};

// The load: the invoice named by PlikDokumentu read into the upper grid, the buyer and the held items, the
// reason box "Zwrot towaru"; the register closes and OtwartyDokument becomes sdFakturaSprzedazy (the caller
// closes the register). A file that cannot be read is said in a message: the window then stays empty and
// offers no save.
KorektaPozycjiRachunku OtworzKorektePozycji(AppState& stan, Dialogs& dialogs);

// A click on the upper grid (WierszSiatki, 1 for the first line): asks for the line and copies the clicked
// row into the lower grid, the correction date the working date and the number the table would give. An
// answer naming another row, a line picked already and a hundredth pick are refused with a message. True
// when a row was added.
bool WybierzPozycjeKorekty(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& dialogs);

// A click on the lower grid (WierszPozycji, KolumnaPozycji): the name, net price, quantity (a decrease no
// larger than the line's quantity, waiting for the save), VAT rate (a text of StawkiVat) or gross price of
// the row, then the totals. Any other column recomputes the totals only.
void ZmienPozycjeKorekty(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& dialogs);
// The totals below the grids: net, VAT and gross after, the difference, refund or payment, in words.
void SumyKorektyPozycji(KorektaPozycjiRachunku& k, AppState& stan);

// "&Zapisz korektę": the reason required, the correction date a real date of the working month; then the
// number of the working month, the document and the waiting goods records and takings lines as one save (a
// failure leaves every file as it was and the counter as before). On success PlikDokumentu names the new
// document, the save button is hidden and true returned; the caller then opens the saved correction.
bool ZapiszKorektePozycji(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& dialogs,
                          const ZapisWieluPlikow::PunktKroku& punkt = {});

// Closing the window with decreases waiting asks whether to save: Tak saves (a refused save keeps the window
// open), Nie closes writing none of them, Anuluj stays. True when the window may close; `zapisano` tells the
// caller that the save ran.
bool ZamknijKorektePozycji(KorektaPozycjiRachunku& k, AppState& stan, Dialogs& dialogs, bool* zapisano = nullptr);

// The rate classes of the printout: slot A, "5", slot B, slot D, "0" and "zw", in this order.
std::vector<KlasaStawki> KlasyKorektyPozycji(const ParametryOgolne& parametry);

// "&Drukuj korekte": asks whether the printer is ready once, then prints the correction: one sheet marked
// "Oryginał/Kopia" on a dot-matrix printer (RodzajDrukarki "I"), otherwise two print jobs marked
// "ORYGINAŁ" and "KOPIA". A lower row that names no upper row is refused before anything is printed. A
// printer failure is named in a message and its job dropped. The number of jobs printed.
int DrukujKorektePozycji(const KorektaPozycjiRachunku& k, AppState& stan, Uslugi& uslugi);

// "&Koniec": the line counter to 0 and no editor open any more; the window then closes.
void ZamknijKorektePozycji(AppState& stan);
