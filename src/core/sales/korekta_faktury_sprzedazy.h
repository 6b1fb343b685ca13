#pragma once
// The saved line correction window (frmKorektaFakturySprzedazy) as plain data: a line correction document
// read back, its lines as they were ("Jest", MSFlexGrid7) and as they should be ("Winno być",
// MSFlexGrid8), the totals before and after, their difference in figures and words, and the operations of
// the window: the opening with its guard, the refused choice of an upper line, the edits of a lower line,
// the save of the reason and the lower lines, the printout as a correcting invoice and the closing.
#include "core/formats/sciezka.h"
#include "core/ports/uslugi.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/rozbicie_stawek.h"

#include <vector>

struct AppState;
struct ParametryOgolne;
class Dialogs;

struct KorektaFakturySprzedazy {
    QString caption = QStringLiteral("Korekta pozycji faktury sprzedazy nr");
    std::vector<WierszEdytora> MSFlexGrid7, MSFlexGrid8;
    QString lbNazwaFirmy, lbImie, lbNip, lbKod, lbPoczta, lbMiejscowosc, lbUlica, lbNumerDomu, lbNrLokalu, lbSkrot;
    QString LbMagazyn, lbMagazynK, lbNrFaktury, lbDataSprzedazy, lbMiesiac, lbRok, lbSposobPlatnosci, lbNrSamochodu;
    QString txtNrKorekty, txtdataKorekty, txtUzasadnienie;
    QString lbWartNettoF, lbWartVATF, LbWartoscBrSprzF;
    QString lbNetto, lbVAT, LbWartoscBrSprz;
    QString lbRazemNettoK, lbRazemVATK, lbRazemBruttoK;
    QString lbRoznica, lbZwrot, lbSlownie, Label20;
    QString cmbTaxFree = QStringLiteral("Korekta Sprzedaży");
    bool cmdZapiszKorekte = true, cmdDrukujKorekte = true;
    bool odmowa = false;  // refused at opening: the window stays empty
    Sciezka plik;         // the document, once read
    int N = 0;            // the lines before correction
};

// The opening: refused, with the message of the open document and an empty window, while a purchase
// invoice, an MM transfer, a delivery note, the goods choice for a receipt or the warehouse operations are
// open; otherwise OtwartyDokument becomes sdFakturaSprzedazy and the document of PlikDokumentu is read: N
// lines into the upper grid, the rest into the lower, the totals and the difference. A document that cannot
// be read is said in a message and offers no save.
KorektaFakturySprzedazy OtworzZapisanaKorekte(AppState& stan, Dialogs& dialogs);

// A click on the upper grid: the lines before correction cannot be chosen (a message).
void KliknijPozycjeJest(Dialogs& dialogs);

// A click on the lower grid (WierszPozycji, KolumnaPozycji): the name, net price, quantity (a signed change
// of the grid alone), VAT rate (a text of StawkiVat) or gross price, then the totals.
void ZmienPozycjeZapisanejKorekty(KorektaFakturySprzedazy& k, AppState& stan, Dialogs& dialogs);

// "&Zapisz zmiany": the reason required; the document rewritten through Rachunki\tym.dat with kind 8, the
// reason at characters 61 to 85 of item 21 and a blank car number (every other character kept), the lines
// before as they stand (their marks from the lower grid) and the lower grid's rows. The save button is then
// hidden, also after a failure (the file left as it was).
bool ZapiszZapisanaKorekte(KorektaFakturySprzedazy& k, AppState& stan, Dialogs& dialogs);

// "&Koniec" and any other closing: the open document freed; "&Koniec" sets the line counter to 0 too.
void ZamknijZapisanaKorekte(AppState& stan, bool koniec);

// The rate classes of the correcting invoice: slot A (with "22"), "6", slots B, C and D, "zw".
std::vector<KlasaStawki> KlasyKorektyFaktury(const ParametryOgolne& parametry, const QString& rok);

// "&Drukuj korektę": after the printer question, the correcting invoice "Korekta faktury VAT" as one
// document marked "Oryginał/Kopia" on a dot-matrix printer, otherwise two, "ORYGINAŁ" and "KOPIA". The
// number of documents printed.
int DrukujKorekteFaktury(const KorektaFakturySprzedazy& k, AppState& stan, Uslugi& uslugi);
