#pragma once
// The TAX FREE form: every element of the refund form in one table, at its place in twips from the top left
// corner of the form, so that the window frmTAXFREE is laid out from it and the printout draws each sheet
// from it, and the sheet shows what the window shows.
#include <QString>
#include <vector>

enum class RodzajElementuTaxFree {
    Tekst,     // a fixed text
    Pole,      // a box of the window; its text is the document's (PolaTaxFree)
    Etykieta,  // a label the document fills (the totals, the mark)
    Ramka,     // an empty rectangle
    Kreska,    // a vertical line from (x, y) down `wysokosc` twips
    Logo,      // the firm's logo picture
};

struct ElementTaxFree {
    RodzajElementuTaxFree rodzaj;
    QString nazwa;  // the control's name (boxes, labels, the logo); empty for fixed texts, frames and lines
    int x = 0, y = 0, szerokosc = 0, wysokosc = 285;
    QString tekst;  // a fixed text
    double rozmiar = 8;  // points
    bool pogrubiona = false;
    bool zawijany = false;     // a text of several lines in its box
    unsigned tlo = 0xFFFFFF;   // the background, 0xRRGGBB
};

// The form's size and its elements, in the order they are drawn.
inline constexpr int SzerokoscFormularzaTaxFree = 11535;
inline constexpr int WysokoscFormularzaTaxFree = 11205;
const std::vector<ElementTaxFree>& FormularzTaxFree();

// The five goods rows' box names: "txtTresc0" ... for row 0 to 4.
QString NazwaPolaWiersza(const QString& kolumna, int wiersz);
// The eight box names of a goods row, left to right.
const std::vector<QString>& KolumnyWierszaTaxFree();
