#pragma once
// A Printer port for tests: keeps every call as text, one entry per line or event, and lays the lines
// out on the sheet as the printer does, so that a test sees on which page each line landed and which line
// would pass the right edge. Its fixed-pitch face has the printer's proportions: a sign 0.6 of the size
// wide, lines 1.133 of the size apart, at the size the sheet's scale gives. On a form its page is the whole
// sheet less the printer's own margins (none, as a PDF file has, unless a test sets them), and a line that
// would lose a number's digits at the right edge makes the document refused, as the printer does.
#include "core/ports/printer.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class DrukarkaTestowa : public Printer {
public:
    void Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) override;
    // Kept among the fonts as "<podkreślenie>" and "</podkreślenie>".
    void Podkreslenie(bool podkreslona) override {
        if (blok_.zatrzymaj([podkreslona](Printer& p) { p.Podkreslenie(podkreslona); })) return;
        czcionki << (podkreslona ? QStringLiteral("<podkreślenie>") : QStringLiteral("</podkreślenie>"));
    }
    // Kept among the fonts as "<poziomo>" and "<pionowo>".
    void Poziomo(bool poziomo) override {
        poziomo_ = poziomo;
        czcionki << (poziomo ? QStringLiteral("<poziomo>") : QStringLiteral("<pionowo>"));
    }
    void NaFormularzu() override { formularz = true; }
    bool Przyjety() const override { return !odmowa && ucieta.isEmpty(); }
    QString UcietaLiczba() const override { return ucieta; }
    void Pozycja(double x, double y) override {
        if (blok_.zatrzymaj([x, y](Printer& p) { p.Pozycja(x, y); })) return;
        x_ = x;
        y_ = y;
        sprawdzona_ = false;
    }
    double PozycjaX() const override { return x_; }
    double PozycjaY() const override { return y_; }
    double SzerokoscStrony() const override;
    double WysokoscStrony() const override;
    double SzerokoscTekstu(const QString& tekst) const override {
        return static_cast<double>(tekst.size()) * szerokoscZnaku();
    }
    double SzerokoscWCzcionce(const QString& tekst, const QString& nazwa, double rozmiar, bool pogrubiona) const override;
    void Linia(const QString& tekst) override;
    void Tekst(const QString& tekst) override;
    void NowaStrona() override;
    // Kept among the lines as "<obraz>", the picture itself in `obrazy`.
    void ObrazStrony(const QByteArray& obraz) override {
        if (blok_.zatrzymaj([obraz](Printer& p) { p.ObrazStrony(obraz); })) return;
        obrazy << obraz;
        dopisz(QStringLiteral("<obraz>"));
    }
    // Kept among the lines as "<pole x,y,w,h> text", "<ramka x,y,w,h>", "<kreska x1,y1,x2,y2>" and
    // "<obraz x,y,w,h> file", the places in whole twips.
    void TekstWPolu(double x, double y, double szerokosc, double wysokosc, const QString& tekst) override {
        dopisz(QStringLiteral("<pole %1,%2,%3,%4> ").arg(x).arg(y).arg(szerokosc).arg(wysokosc) + tekst);
    }
    void Ramka(double x, double y, double szerokosc, double wysokosc) override {
        dopisz(QStringLiteral("<ramka %1,%2,%3,%4>").arg(x).arg(y).arg(szerokosc).arg(wysokosc));
    }
    void Kreska(double x1, double y1, double x2, double y2) override {
        dopisz(QStringLiteral("<kreska %1,%2,%3,%4>").arg(x1).arg(y1).arg(x2).arg(y2));
    }
    void Obraz(double x, double y, double szerokosc, double wysokosc, const QString& plik) override {
        dopisz(QStringLiteral("<obraz %1,%2,%3,%4> ").arg(x).arg(y).arg(szerokosc).arg(wysokosc) + plik);
    }
    void Koniec() override;
    void Anuluj() override {
        blok_.zamknij();
        anulowany = true;
    }
    void Razem(bool poczatek) override;

    // Where an entry of `linie` landed: the document (0 until the first one is ended) and its page from 1.
    struct Miejsce {
        int dokument = 0;
        int strona = 1;
        bool operator==(const Miejsce&) const = default;
    };
    // The lines of one page of a document, in order.
    QStringList linieStrony(int strona, int dokument = 0) const;
    // The page of a document that holds the first line beginning with `poczatek` once its blanks are
    // trimmed; 0 when there is none.
    int stronaLinii(const QString& poczatek, int dokument = 0) const;
    // The pages of a document.
    int stronyDokumentu(int dokument = 0) const;

    QStringList linie;        // the printed lines, an ordered page break as "<strona>"
    QList<Miejsce> miejsca;   // one for each entry of `linie`
    QList<double> rozmiary;   // the size of the type each entry of `linie` was printed at
    QStringList zaSzerokie;   // the lines whose text passes the printable width
    QStringList czcionki;     // "Courier New 10" and the like, in order
    QList<QByteArray> obrazy; // the page pictures, in order
    int zadania = 0;          // the documents ended (sent to the printer)
    bool zakonczony = false;
    bool anulowany = false;
    bool odmowa = false;  // the print service refuses the document
    bool formularz = false;  // printed onto pre-printed forms: at the sizes the printout names, on one sheet
    double marginesUrzadzeniaMm = 0;  // how near the sheet's edges the printer prints, all round, on a form
    QString ucieta;          // the number a line of a form lost at the right edge: the document is refused
    int strony = 1;           // the pages begun, by the printout or at the bottom of a sheet, from 1

private:
    void dopisz(const QString& linia);
    void naStronie();
    void dalejNaNowejStronie();
    double wysokoscLinii() const;
    double szerokoscZnaku() const;
    double szerokoscZnaku(double rozmiar) const;

    QString biezaca_;
    double x_ = 0, y_ = 0;
    double rozmiar_ = 10;
    bool poziomo_ = false;
    bool sprawdzona_ = false;  // the current line was checked against the bottom of the page
    double tusz_ = 0;          // how far the printed signs of the current line reach
    int strona_ = 1;           // the page of the current document
    int przelamane_ = 0;       // the pages begun at the bottom of a sheet
    BlokRazem blok_;
};

// Hands a window its own print document while the test keeps what was printed in `d`.
class DrukarkaPrzekazana : public Printer {
public:
    explicit DrukarkaPrzekazana(DrukarkaTestowa& d) : d_(d) {}
    void Czcionka(const QString& n, double r, bool p, bool k) override { d_.Czcionka(n, r, p, k); }
    void Podkreslenie(bool p) override { d_.Podkreslenie(p); }
    void Poziomo(bool p) override { d_.Poziomo(p); }
    void NaFormularzu() override { d_.NaFormularzu(); }
    bool Przyjety() const override { return d_.Przyjety(); }
    QString UcietaLiczba() const override { return d_.UcietaLiczba(); }
    double SzerokoscWCzcionce(const QString& t, const QString& n, double r, bool p) const override {
        return d_.SzerokoscWCzcionce(t, n, r, p);
    }
    void Pozycja(double x, double y) override { d_.Pozycja(x, y); }
    double PozycjaX() const override { return d_.PozycjaX(); }
    double PozycjaY() const override { return d_.PozycjaY(); }
    double SzerokoscStrony() const override { return d_.SzerokoscStrony(); }
    double WysokoscStrony() const override { return d_.WysokoscStrony(); }
    void Linia(const QString& t) override { d_.Linia(t); }
    void Tekst(const QString& t) override { d_.Tekst(t); }
    void NowaStrona() override { d_.NowaStrona(); }
    void Razem(bool poczatek) override { d_.Razem(poczatek); }
    void ObrazStrony(const QByteArray& o) override { d_.ObrazStrony(o); }
    void TekstWPolu(double x, double y, double w, double h, const QString& t) override { d_.TekstWPolu(x, y, w, h, t); }
    void Ramka(double x, double y, double w, double h) override { d_.Ramka(x, y, w, h); }
    void Kreska(double x1, double y1, double x2, double y2) override { d_.Kreska(x1, y1, x2, y2); }
    void Obraz(double x, double y, double w, double h, const QString& p) override { d_.Obraz(x, y, w, h, p); }
    void Koniec() override { d_.Koniec(); }
    void Anuluj() override { d_.Anuluj(); }

private:
    DrukarkaTestowa& d_;
};

// Compares printed lines with a golden text line by line, so that a failure shows the lines that differ.
void PorownajWydruk(const QStringList& wydrukowane, const QStringList& wzor);
