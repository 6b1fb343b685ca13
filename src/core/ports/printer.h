#pragma once
// The system's printing model: a document printed line by line on the default system printer.
// Positions are in twips (1440 to the inch) from the top left of the printable area; a printed line
// starts at the current position and moves it to the start of the next line.
#include <QByteArray>
#include <QString>

class Printer {
public:
    virtual ~Printer() = default;

    virtual void Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona = false, bool kursywa = false) = 0;
    // Underlined type on or off for the text that follows; a change of font keeps it.
    virtual void Podkreslenie(bool /*podkreslona*/) {}
    // Landscape sheets for the document, set before its first line.
    virtual void Poziomo(bool /*poziomo*/) {}
    virtual void Pozycja(double x, double y) = 0;
    virtual double PozycjaX() const = 0;
    virtual double PozycjaY() const = 0;
    // Prints a line at the current position and moves to the next line.
    virtual void Linia(const QString& tekst) = 0;
    // Prints a text at the current position and stays on the line (the position moves past the text).
    virtual void Tekst(const QString& tekst) = 0;
    virtual void NowaStrona() = 0;
    // Prints a whole page from a picture given as the bytes of an encoded image (PNG), scaled to fit the
    // printable area with its proportions kept; for documents printed as the picture of their window.
    virtual void ObrazStrony(const QByteArray& obraz) = 0;
    // Ends the document and sends it to the printer.
    virtual void Koniec() = 0;
    // After Koniec: false when the print service did not take the document.
    virtual bool Przyjety() const { return true; }
    // Drops the document without printing it.
    virtual void Anuluj() = 0;
};
