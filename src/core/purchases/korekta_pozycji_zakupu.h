#pragma once
// The line correction of a saved purchase invoice (frmKorektaPozycjiFakturyZ) as plain data: the invoice's
// lines as they are ("Jest", MSFlexGrid7), the picked lines as they should be ("Winno być", MSFlexGrid8), the
// picks pairing them, the difference with its wording and words, the difference view by VAT rate
// (MSFlexGrid1), and the save of the correction as a new purchase document numbered from the purchase
// counter of its own date.
//
// The saved document holds the should-be lines and then the as-is lines with their quantity, net and gross
// value negated, so that every reader that sums a purchase document's lines sees the difference.
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <vector>

struct AppState;
class Dialogs;

namespace KolumnaKorektyZakupu {
enum : int {
    Nr = 0, Nazwa = 1, CenaNetto = 2, Ilosc = 3, WarNetto = 4, Vat = 5, WarBrutto = 6, JMiary = 7, CNetSprz = 8,
    Marza = 9, CBrSprz = 10, DataZakupu = 11, GrRabat = 12, PKWiU = 13, DataSprzed = 14, NrFaktZakupu = 15,
    NrKatalogowy = 16, Dostawca = 17, NrTowaru = 18, GrTowaru = 19, IndexT = 20, Liczba = 21
};
}
using WierszKorektyZakupu = std::array<QString, KolumnaKorektyZakupu::Liczba>;

// One row of the difference view: the rate text (or " Ogółem "), net, VAT and gross.
using WierszRoznicy = std::array<QString, 4>;

struct KorektaPozycjiZakupu {
    QString plik;                 // "Fz<yy><mm><nnnnn>.dat" of the corrected invoice, as the editor handed it
    bool otwarta = false;         // false: the invoice could not be read whole and the window closes
    QString caption;
    std::vector<WierszKorektyZakupu> MSFlexGrid7;  // "Jest": one row per invoice line, column 0 its number
    std::vector<WierszKorektyZakupu> MSFlexGrid8;  // "Winno być": one row per pick
    std::vector<int> PozycjeDoKorekty;             // the "Jest" row of each "Winno być" row; its size is
                                                   // LiczbaPozycjiDoKorekty
    std::vector<WierszRoznicy> MSFlexGrid1;        // the difference view, without its caption row

    QString txtNrFaktKorygowanej, txtDataFakKoryg, txtNrKorekty, txtdataKorekty;
    QString cmbWalutaKL = QStringLiteral("PLN");
    QString List1;                // the document type chosen: "VAT", "RC " or nothing
    // The header labels; filled from the lines, so an invoice without lines leaves them as designed.
    bool etykiety = false;
    QString lbNrFaktury, lbDataSprzedazy, lbNazwaFirmy, lbImie, lbKod, lbPoczta, lbMiejscowosc, lbUlica, lbNumerDomu,
        lbNrLokalu, lbNip, lbSkrot, lbSposobPlatnosci, lbMagazyn, lbMiesiac, lbRok;
    QString lbMagazynK, LbWartoscBrSprzF, lbRoznica, lbZwrot, lbSlownie;
    bool cmdZapiszKorekte = true; // hidden once the correction is saved

    // The supplier as the window read it at opening: header items 2 to 11, the short name of the last line.
    std::array<QString, 10> dostawca;
};

// The load: the invoice `plik` of the active firm's Faktury into the "Jest" grid, the boxes and labels, the
// supplier hand-over group. A name that is no purchase invoice's, a missing invoice, one that cannot be read
// or is cut short is reported and `otwarta` stays false. Sets OtwartyDokument to sdFakturaZakupu.
KorektaPozycjiZakupu OtworzKorektePozycjiZakupu(AppState& stan, const QString& plik, Dialogs& dialogs);

// A click on the "Jest" grid (WierszSiatki): the line asked for and copied into "Winno być", the correction
// date the working date and the number proposed. The answer must name the clicked row; a line picked
// already and a 101st pick are refused. True when a row was added.
bool WybierzPozycjeKorektyZakupu(KorektaPozycjiZakupu& k, AppState& stan, Dialogs& dialogs);

// A click on the "Winno być" grid (WierszPozycji, KolumnaPozycji): the name, quantity, net price, VAT rate or
// gross price of the row asked for and the row computed again, then the difference. An answer that ends the
// edit, or one that is no number, changes nothing. True when the difference was computed.
bool ZmienPozycjeKorektyZakupu(KorektaPozycjiZakupu& k, AppState& stan, Dialogs& dialogs);

// The difference of the "Winno być" rows against their "Jest" rows: lbRoznica, lbZwrot, lbSlownie and
// TekstKwotySlownie.
void RoznicaKorektyZakupu(KorektaPozycjiZakupu& k, AppState& stan);

// "W Y L I C Z": for each VAT rate text of the picked lines, in order of first appearance, the as-is values
// negated, the should-be values and the difference, summed over the picks.
void WyliczRozniceKorektyZakupu(KorektaPozycjiZakupu& k);

// "&Zapisz korektę": refused without a pick, with a correction date that is no real "dd-mm-yyyy" date, or
// under a file name that exists; then the number of the correction date's month and the new document as one
// save. On success WybranaFakturaZakupu names the new document, the save button is hidden and true is
// returned (the caller closes the monthly purchase register). A failure leaves both files as they were.
bool ZapiszKorektePozycjiZakupu(KorektaPozycjiZakupu& k, AppState& stan, Dialogs& dialogs,
                                const ZapisWieluPlikow::PunktKroku& punkt = {});

// Closing: the line counter to 0 and the open-document mode back to the purchase editor's while that is
// still open, none otherwise.
void ZamknijKorektePozycjiZakupu(AppState& stan, bool edytorOtwarty);

// Line item 19 of a correction line: the row number right-aligned in 2 (its last two digits), the rate
// text right-aligned in 2 (its last two characters), a blank, "V" and sixty blanks.
QString RozszerzenieKorektyZakupu(int wiersz, const QString& stawka);
