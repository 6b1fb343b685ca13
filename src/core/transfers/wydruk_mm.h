#pragma once
// The printout of the MM the window holds at that moment, saved or not: the title with the number, the
// firm, the two warehouses, the table of lines with the VAT summary, the value in figures and in words and
// the signatures, in fixed-pitch text. Each copy ("ORYGINAŁ" and "KOPIA", or the one "Oryginał/Kopia" of a
// dot-matrix printer) is a print job of its own. The table and its summary are the delivery note's
// (DrukujTabeleDokumentu) with the MM's rows as data (PlanStawekMM, InneStawkiMM), so that the MM correction and the PM
// printouts are tables of differences over this one.
#include "core/delivery/wydruk_wz.h"

#include <QString>

struct AppState;
struct KorektaMM;
struct MMNaEkranie;
struct Uslugi;

// The MM's summary rows: slot A, "5", slot B, slot D with their VAT, then "0" and "zw" without; slot A one
// blank further left than the rest.
const std::vector<RzadStawkiDokumentu>& PlanStawekMM();
// Any other rate text: a row of its own without VAT, labelled with its text alone.
const InneStawkiDokumentu& InneStawkiMM();

// Asks "Upewnij się czy drukarka jest gotowa!" first. `RodzajWydruku` "FP" titles the document "Dokument MM ",
// anything else "MM  Nr ". Gives the jobs the printer took.
int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const QString& RodzajWydruku, Uslugi& uslugi);

// The texts in which another document's printout differs from the MM's, as DrukujDokumentMM fills them.
struct OdmianaWydrukuMM {
    QString tytul;               // the bold title after the margin and three blanks: "MM  Nr A/17/03/24"
    int blankiPrzedMiejscem = 22;  // between the title and the place and date
    int blankiMiejsca = 54;      // before "miejsce i data wystawienia"
    bool tylkoOryginal = false;  // one sheet
    QString firma = QStringLiteral("Firma:");
    bool firmaProsto = false;    // the line above upright
    bool adresWarunkowy = false; // the town, street and house number only when given (the town once)
    bool blankBezLokalu = false; // with no flat number the address line ends with a blank
    // The seller's telephone, e-mail and account, then the buyer block an MM never fills and the recipient
    // when given, in place of the two warehouse lines.
    bool sprzedawcaINabywca = false;
    QString odbiorca;            // the recipient: its line and its place in the names line
    QString liniaZ, liniaDo;     // the two warehouse lines
    bool pustaPoZ = true;        // an empty line between them
    QString wartosc = QStringLiteral(" Wartośc przesuniętego towaru :");
    QString nieFiskalny;         // before the receipt line, with two empty lines after it
    QString odebrano = QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z MM");
    QString kropki = QString(40, u'.') + QString(16, u' ') + QString(36, u'.');
    QString podpis = QStringLiteral(" podpis obierajacego towar") + QString(30, u' ') + QStringLiteral("pieczeć i podpis wydającego towar ");
    QString dataOdbioru = QStringLiteral(" Data odbioru towaru ") + QString(18, u'.');
    int pusteNaKoncu = 2;        // the empty lines after it
    bool reklama = false;        // then the advertising line in size 8
};
int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const OdmianaWydrukuMM& odmiana, Uslugi& uslugi);

// The correction window's printout of the MM it shows, saved or not: " MM Nr " with the number read as a
// number and the four-digit year, the seller with telephone and account, the empty buyer block and the
// recipient, " Do zapłaty :" and the closing texts of that window, the advertising line.
OdmianaWydrukuMM WydrukKorektyMM(const AppState& stan, const KorektaMM& k);
// "&Drukuj" of the correction window. Gives the jobs the printer took.
int DrukujKorekteMM(const AppState& stan, const KorektaMM& k, Uslugi& uslugi);
