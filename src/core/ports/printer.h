#pragma once
// The system's printing model: a document printed line by line on the default system printer.
// Positions are in twips (1440 to the inch) from the top left of the printable area; a printed line
// starts at the current position and moves it to the start of the next line.
//
// The port keeps every line of a printout: a line that would pass the printable bottom begins a new page
// and goes on at its top margin, in the same document (a printout that breaks its pages itself keeps its
// breaks), and a text that would pass the right edge goes on at the left margin of the next line instead
// of being cut.
#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The sheet every printout is laid out on: A4 with the margins the port keeps all round. The fixed-pitch
// face ("Courier New") is printed smaller than the size a printout asks for, by one factor for every text
// printout, so that a line of `kZnakowLinii` characters of its 10-point size fills the printable width of
// the portrait sheet: the widest lines the text printouts lay out fit between the margins. A printout onto
// pre-printed forms keeps the sizes it names and has the whole area the printer itself can print on, since
// its columns are counted from the sheet's edge, not from these margins.
namespace ArkuszWydruku {
inline constexpr double kSzerokoscMm = 210;
inline constexpr double kWysokoscMm = 297;
inline constexpr double kMarginesBocznyMm = 8;
inline constexpr double kMarginesPionowyMm = 10;
inline constexpr int kZnakowLinii = 110;
inline constexpr double kTwipowNaMm = 1440 / 25.4;

// The printable width and height in twips of the sheet, upright or on its side.
inline double Szerokosc(bool poziomo) {
    return ((poziomo ? kWysokoscMm : kSzerokoscMm) - 2 * kMarginesBocznyMm) * kTwipowNaMm;
}
inline double Wysokosc(bool poziomo) {
    return ((poziomo ? kSzerokoscMm : kWysokoscMm) - 2 * kMarginesPionowyMm) * kTwipowNaMm;
}
// Whether a line `wysokosc` twips high begun at `y` would pass the printable bottom `dol`: it then goes
// on at the top of a new page. A line at the top of a page stays there, however high.
inline bool PoDolnejKrawedzi(double y, double wysokosc, double dol) { return y > 0 && y + wysokosc > dol + 0.5; }

// A line of a form cut at the right edge after its first `zostaje` signs: the number whose digits the cut
// would drop, whole (its digits with the signs, commas, points and single blanks between them, so that
// "12 403,29" is one number); empty when what is cut off holds no digit.
QString LiczbaPoCieciu(const QString& tekst, qsizetype zostaje);
}  // namespace ArkuszWydruku

class Printer {
public:
    virtual ~Printer() = default;

    virtual void Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona = false, bool kursywa = false) = 0;
    // Underlined type on or off for the text that follows; a change of font keeps it.
    virtual void Podkreslenie(bool /*podkreslona*/) {}
    // Landscape sheets for the document, set before its first line.
    virtual void Poziomo(bool /*poziomo*/) {}
    // The document is printed onto pre-printed forms, set before its first line: the page is the whole area
    // the printer can print on (its own margins, not the port's), the fixed-pitch face keeps the sizes the
    // printout names and no page is begun at the bottom, since its lines and blank lines place the text on
    // the form. A text that passes the right edge is cut there, but never a number: a document whose line
    // would lose a digit at the edge is not sent (Przyjety is false and UcietaLiczba names the number).
    virtual void NaFormularzu() {}
    virtual void Pozycja(double x, double y) = 0;
    virtual double PozycjaX() const = 0;
    virtual double PozycjaY() const = 0;
    // The printable width and height of the page in twips.
    virtual double SzerokoscStrony() const = 0;
    virtual double WysokoscStrony() const = 0;
    // The width in twips that a text takes in the type in force; 0 when the printer cannot tell.
    virtual double SzerokoscTekstu(const QString& /*tekst*/) const { return 0; }
    // The width in twips that a text would take in the type given, the type in force left as it is; 0 when
    // the printer cannot tell.
    virtual double SzerokoscWCzcionce(const QString& /*tekst*/, const QString& /*nazwa*/, double /*rozmiar*/,
                                      bool /*pogrubiona*/) const {
        return 0;
    }
    // Prints a line at the current position and moves to the next line.
    virtual void Linia(const QString& tekst) = 0;
    // Prints a text at the current position and stays on the line (the position moves past the text).
    virtual void Tekst(const QString& tekst) = 0;
    virtual void NowaStrona() = 0;
    // Prints a whole page from a picture given as the bytes of an encoded image (PNG), scaled to fit the
    // printable area with its proportions kept; for documents printed as the picture of their window.
    virtual void ObrazStrony(const QByteArray& obraz) = 0;
    // The drawing of a form laid out in twips from the top left of the printable area (a document printed
    // as its window shows it); none of these moves the position. A text in its box, broken into lines at
    // the box's width and at each line feed:
    virtual void TekstWPolu(double x, double y, double /*szerokosc*/, double /*wysokosc*/, const QString& tekst) {
        Pozycja(x, y);
        Linia(tekst);
    }
    // An empty rectangle, a straight line between two points, and a picture file scaled into its rectangle
    // (nothing drawn for a file that is no picture).
    virtual void Ramka(double /*x*/, double /*y*/, double /*szerokosc*/, double /*wysokosc*/) {}
    virtual void Kreska(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}
    virtual void Obraz(double /*x*/, double /*y*/, double /*szerokosc*/, double /*wysokosc*/, const QString& /*plik*/) {}
    // Ends the document and sends it to the printer.
    virtual void Koniec() = 0;
    // After Koniec: false when the print service did not take the document.
    virtual bool Przyjety() const { return true; }
    // After Koniec: the number a line of a form would have lost at the right edge, whole; the document was
    // then dropped unsent. Empty otherwise.
    virtual QString UcietaLiczba() const { return {}; }
    // Drops the document without printing it.
    virtual void Anuluj() = 0;
    // Between Razem(true) and Razem(false) the lines stay together: when they would not fit on the rest of
    // the page, the page breaks before them (a block longer than a page begins at its top and goes on).
    // Kept for blocks that close a document, such as an invoice's totals and signatures; the position is
    // not read inside one.
    virtual void Razem(bool /*poczatek*/) {}
};

// The number that a line printed from `x` in the type given would lose at the right edge of a form (see
// ArkuszWydruku::LiczbaPoCieciu): empty when the line fits, when only signs other than digits pass the edge,
// or when the printer cannot measure. Asked before a form is printed, so that the user is told before any
// sheet goes out.
QString LiczbaPozaKrawedzia(const Printer& p, double x, const QString& tekst, const QString& nazwa, double rozmiar,
                            bool pogrubiona);

// The calls a printer holds back while a block that stays together is open, to lay it out once it is
// closed: each is replayed onto the printer (or a trial copy of it) through its ordinary calls.
class BlokRazem {
public:
    using Krok = std::function<void(Printer&)>;
    bool otwarty() const { return otwarty_; }
    void otworz() { otwarty_ = true; }
    // Holds back a call while the block is open; false when it is to be made at once (the call is then not
    // kept at all).
    template <class Wywolanie>
    bool zatrzymaj(Wywolanie&& k) {
        if (!otwarty_) return false;
        kroki_.emplace_back(std::forward<Wywolanie>(k));
        return true;
    }
    // Closes the block and hands over its calls.
    std::vector<Krok> zamknij() {
        otwarty_ = false;
        return std::exchange(kroki_, {});
    }
    static void odtworz(const std::vector<Krok>& kroki, Printer& p) {
        for (const Krok& k : kroki) k(p);
    }

private:
    bool otwarty_ = false;
    std::vector<Krok> kroki_;
};
