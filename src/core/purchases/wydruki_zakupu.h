#pragma once
// The printouts of the purchase invoice on the screen, saved or not: the VAT RR invoice the buyer issues for
// a flat-rate farmer, and the two internal VAT documents (DWZ and DWP) of the lines bought without VAT ("np").
#include "core/purchases/pozycje_zakupu.h"

#include <QString>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;

// The window's boxes the printouts read.
struct FakturaDoWydruku {
    std::vector<WierszZakupu> wiersze;
    QString numerFaktury;  // txtNumerFakturyZakupu
    QString dataZakupu;    // txtDataZakupu
    QString sposob;        // CmbSposobPlatnosci
    QString termin;        // txtTerminPlatnosci
    // Set for the sheet of a saved invoice (frmKorektaFakturyZ): the seller's REGON or PESEL and account
    // printed are these, and the rate rows are those of that window.
    struct Sprzedawca {
        QString regon;  // of the supplier record found by the invoice's name and NIP; empty when none
        QString konto;  // the invoice's own account, txtNrKOntaKontrahenta
    };
    std::optional<Sprzedawca> zapisana;
};

// The REGON (or PESEL) of the supplier record whose name and NIP are these; empty when there is none or the
// supplier file cannot be read.
QString RegonDostawcy(const AppState& stan, const QString& nazwa, const QString& nip);

// "Drukuj fakturę &RR": one sheet "ORYGINAŁ  / KOPIA". Every line enters one rate bucket (A, "6", B, C, one
// of its own for each other numeric rate, D, zw), and the totals are the sums of the buckets, so that net
// and VAT add up to the amount due. False when the printer prompt is answered No.
bool DrukujFaktureRR(const AppState& stan, const FakturaDoWydruku& f, Uslugi& uslugi);

// The internal documents DWZ and DWP, two print jobs, of the lines whose purchase rate is exactly "np", with
// VAT at each line's sale rate. Sets MarginesWydruku to four blanks. False when the prompt is answered No.
bool DrukujDokumentyWewnetrzne(AppState& stan, const FakturaDoWydruku& f, Uslugi& uslugi);

// What the internal receipt reads of the editor besides the lines.
struct PrzyjecieDoWydruku {
    FakturaDoWydruku faktura;
    QString typ;          // cmbTyp
    QString nettoRazem;   // LbNettoRazem
    QString vatRazem;     // LbVatRazem
};
// "Drukuj &Przyjecie W": the invoice's goods with their values at the gross sale prices and the total taken
// in at sale prices, in figures and in words. False when the printer prompt is answered No.
bool DrukujPrzyjecieWewnetrzne(const AppState& stan, const PrzyjecieDoWydruku& f, Uslugi& uslugi);

// "Druk etykiet &Ceny": after the question, a pair of shelf labels for every line, five pairs to a print job,
// or five pairs of the line last clicked (`wybrany`, 1 for the first; with none clicked the choice is
// refused). False when nothing was printed.
bool DrukujEtykietyCen(const std::vector<WierszZakupu>& wiersze, int wybrany, Uslugi& uslugi);
