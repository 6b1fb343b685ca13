#pragma once
// A Printer port for tests: keeps every call as text, one entry per line or event.
#include "core/ports/printer.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class DrukarkaTestowa : public Printer {
public:
    void Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) override;
    // Kept among the fonts as "<podkreślenie>" and "</podkreślenie>".
    void Podkreslenie(bool podkreslona) override {
        czcionki << (podkreslona ? QStringLiteral("<podkreślenie>") : QStringLiteral("</podkreślenie>"));
    }
    // Kept among the fonts as "<poziomo>" and "<pionowo>".
    void Poziomo(bool poziomo) override { czcionki << (poziomo ? QStringLiteral("<poziomo>") : QStringLiteral("<pionowo>")); }
    bool Przyjety() const override { return !odmowa; }
    void Pozycja(double x, double y) override { x_ = x; y_ = y; }
    double PozycjaX() const override { return x_; }
    double PozycjaY() const override { return y_; }
    void Linia(const QString& tekst) override;
    void Tekst(const QString& tekst) override;
    void NowaStrona() override;
    // Kept among the lines as "<obraz>", the picture itself in `obrazy`.
    void ObrazStrony(const QByteArray& obraz) override {
        obrazy << obraz;
        linie << QStringLiteral("<obraz>");
    }
    void Koniec() override {
        zakonczony = true;
        ++zadania;
    }
    void Anuluj() override { anulowany = true; }

    QStringList linie;        // the printed lines, a page break as "<strona>"
    QStringList czcionki;     // "Courier New 10" and the like, in order
    QList<QByteArray> obrazy; // the page pictures, in order
    int zadania = 0;          // the documents ended (sent to the printer)
    bool zakonczony = false;
    bool anulowany = false;
    bool odmowa = false;  // the print service refuses the document
    int strony = 1;

private:
    QString biezaca_;
    double x_ = 0, y_ = 0;
};

// Hands a window its own print document while the test keeps what was printed in `d`.
class DrukarkaPrzekazana : public Printer {
public:
    explicit DrukarkaPrzekazana(DrukarkaTestowa& d) : d_(d) {}
    void Czcionka(const QString& n, double r, bool p, bool k) override { d_.Czcionka(n, r, p, k); }
    void Podkreslenie(bool p) override { d_.Podkreslenie(p); }
    void Poziomo(bool p) override { d_.Poziomo(p); }
    bool Przyjety() const override { return d_.Przyjety(); }
    void Pozycja(double x, double y) override { d_.Pozycja(x, y); }
    double PozycjaX() const override { return d_.PozycjaX(); }
    double PozycjaY() const override { return d_.PozycjaY(); }
    void Linia(const QString& t) override { d_.Linia(t); }
    void Tekst(const QString& t) override { d_.Tekst(t); }
    void NowaStrona() override { d_.NowaStrona(); }
    void ObrazStrony(const QByteArray& o) override { d_.ObrazStrony(o); }
    void Koniec() override { d_.Koniec(); }
    void Anuluj() override { d_.Anuluj(); }

private:
    DrukarkaTestowa& d_;
};

// Compares printed lines with a golden text line by line, so that a failure shows the lines that differ.
void PorownajWydruk(const QStringList& wydrukowane, const QStringList& wzor);
