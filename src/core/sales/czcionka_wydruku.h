#pragma once
// The type of a text printout: face, size and styles as the printout sets them one at a time; the printer
// is given a font only when it changes. The face "Italic" is the fixed-pitch face in italic. The printer
// keeps its font from one document to the next, so a printout that goes on in a new document (the next
// copy) hands the same type over: what the new document prints before the first change comes out in the
// type the last one left.
#include "core/ports/printer.h"

#include <QString>

class CzcionkaWydruku {
public:
    explicit CzcionkaWydruku(Printer& p) : p_(&p) {}
    // The next document of the same printout: the type stays as it was.
    void nowyDokument(Printer& p) { p_ = &p; }

    void twarz(const QString& t) { ustaw(t, rozmiar_, gruba_, kursywa_); }
    void rozmiar(double r) { ustaw(twarz_, r, gruba_, kursywa_); }
    void gruba(bool g) { ustaw(twarz_, rozmiar_, g, kursywa_); }
    void kursywa(bool k) { ustaw(twarz_, rozmiar_, gruba_, k); }
    void podkreslenie(bool p) { p_->Podkreslenie(p); }

private:
    void ustaw(const QString& t, double r, bool g, bool k);

    Printer* p_;
    QString twarz_ = QStringLiteral("Courier New");
    double rozmiar_ = 12;
    bool gruba_ = false, kursywa_ = false;
    // What the printer was last given.
    bool wyslano_ = false;
    QString wyslana_;
    double wyslanyRozmiar_ = 0;
    bool wyslanaGruba_ = false, wyslanaPochyla_ = false;
};

// Fixed-width cells: n blanks; a text padded on the right and cut to its first n characters; a text padded
// on the left and cut to its last n characters.
inline QString Blanki(int n) { return QString(n, u' '); }
inline QString Lewo(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
inline QString Prawo(const QString& t, int n) { return t.right(n).rightJustified(n, u' '); }
// A box of the invoice counts as filled in when it holds more than blanks: the car-number box, for one,
// always holds ten characters.
inline bool Wypelnione(const QString& t) { return !t.trimmed().isEmpty(); }
