#pragma once
// The printout of the MM the window holds at that moment, saved or not: the title with the number, the
// firm, the two warehouses, the table of lines with the VAT summary, the value in figures and in words and
// the signatures, in fixed-pitch text. Each copy ("ORYGINAŁ" and "KOPIA", or the one "Oryginał/Kopia" of a
// dot-matrix printer) is a print job of its own. The table and its summary are the delivery note's
// (DrukujTabeleDokumentu) with the MM's rows as data (PlanStawekMM, InneStawkiMM), so that the MM correction and the PM
// printouts are tables of differences over this one.
#include "core/sales/wydruk_wz.h"

#include <QString>

struct AppState;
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
    int blankiMiejsca = 54;      // before "miejsce i data wystawienia"
    bool tylkoOryginal = false;  // one sheet
    bool adresWarunkowy = false; // the town, street and house number only when given (the town once)
    QString liniaZ, liniaDo;     // the two warehouse lines
    bool pustaPoZ = true;        // an empty line between them
    QString wartosc = QStringLiteral(" Wartośc przesuniętego towaru :");
    QString odebrano = QStringLiteral("Przedmioty sprzedaży odebrano zgodnie z MM");
    QString kropki = QString(40, u'.') + QString(16, u' ') + QString(36, u'.');
    QString podpis = QStringLiteral(" podpis obierajacego towar") + QString(30, u' ') + QStringLiteral("pieczeć i podpis wydającego towar ");
    QString dataOdbioru = QStringLiteral(" Data odbioru towaru ") + QString(18, u'.');
};
int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const OdmianaWydrukuMM& odmiana, Uslugi& uslugi);
