#pragma once
// The JPK-VAT workbook of a month (SkoroszytJpkVat, ksiega\JPK-VAT\<yy><mm>.xlsx): the firm's VAT registers
// of one month of the tax book laid out in the cells of the user's template workbook
// ksiega\JPK-VAT\PrzykladPplikuCSVdoJPK.xlsx. The header cells of the firm, one row per sales entry, the
// sales control row, one row per purchase entry and the purchase control row are computed here from the
// month file as last saved; the template is never changed.
//
// The new workbook holds the texts, numbers and formulas of every worksheet of the template, its first
// worksheet with the computed cells written over them; the template's cell formats and its other parts
// are not carried over. It replaces an older workbook of the month in one rename.
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <vector>

struct AppState;
struct Uslugi;
class WorkbookWriter;

// The month of the window: it gives the book, the first and last day in G2 and H2, the row dates and the
// workbook's name. The working date gives F2 alone.
struct OkresSkoroszytuJpkVat {
    QString txtMM;    // "03"
    QString txtRRRR;  // "2024"
};

// What the cells are computed from: the VAT fractions of slots A, B and C and the firm's data.
struct DaneSkoroszytuJpkVat {
    double A = 0.23, B = 0.08, C = 0.05;
    QString DataListy;  // "dd-mm-yyyy"
    QString KodUrzeduSkarbowego, NipFirmy, NazwaFirmy, RegonFirmy, WojewodztwoFirmy, PowiatFirmy, GminaFirmy,
        UlicaFirmy, NumerDomuFirmy, NumerLokaluFirmy, MiejscowoscFirmy, KodPocztowyFirmy, PocztaFirmy;
};
DaneSkoroszytuJpkVat DaneSkoroszytuZeStanu(const AppState& stan);

// What the rows came to: the entries of each part and the VAT sums of the control rows, in grosze.
struct SumySkoroszytuJpkVat {
    int sprzedaz = 0, zakupy = 0;
    std::int64_t vatSprzedazy = 0, vatZakupow = 0;
};

// Writes the computed cells of the month's entries into the writer's current sheet, row 1 left alone.
SumySkoroszytuJpkVat WypelnijSkoroszytJpkVat(WorkbookWriter& arkusz, const DaneSkoroszytuJpkVat& dane,
                                             const OkresSkoroszytuJpkVat& okres, const std::vector<WpisKsiegi>& wpisy);

struct WynikSkoroszytuJpkVat {
    bool zapisano = false;
    Sciezka plik;  // the saved workbook
};

// The click of cmdJPK ("&JPK-VAT do Excel "): reads the window's month file and the template, writes the
// workbook, hands it to the desktop and says so. A missing folder or template, a month file missing or
// cut, and a save that fails are reported; nothing is then written.
WynikSkoroszytuJpkVat cmdJPK_Click(AppState& stan, const OkresSkoroszytuJpkVat& okres, Uslugi& uslugi);
