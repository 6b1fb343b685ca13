#pragma once
// Wykres: the bar chart of a statistics window as plain elements in twips (1440 an inch, y growing
// downwards): rectangles (bars), labels (value labels, captions, legends) and lines (axes, levels). A
// computation sets only the vertical properties and texts of the elements it reaches; every other element
// keeps what the window's design or an earlier computation gave it, so the window keeps one Wykres for its
// whole life and hands it to each computation.
#include <QString>
#include <QStringList>
#include <vector>

// Fill styles of the rectangle control.
namespace StylWypelnienia {
enum : int { Pelny = 0, Przezroczysty = 1, Poziome = 2, UkosneWDol = 5, Krzyzowe = 6, UkosneKrzyzowe = 7 };
}
// Colour values as the system writes them: 0xBBGGRR.
namespace KolorWykresu {
enum : int { Czarny = 0, Czerwony = 255, Niebieski = 0xFF0000 };
}

enum class RodzajElementuWykresu { Prostokat, Etykieta, Linia };

struct ElementWykresu {
    RodzajElementuWykresu rodzaj = RodzajElementuWykresu::Prostokat;
    QString nazwa;    // the control's name
    int indeks = -1;  // its element in a control array; -1 for a single control
    // A rectangle or a label: left, top, width, height. A line: from (x, y) to (x2, y2).
    double x = 0, y = 0, szerokosc = 0, wysokosc = 0;
    double x2 = 0, y2 = 0;
    int styl = StylWypelnienia::Przezroczysty;
    int kolor = KolorWykresu::Czarny;
    QString tekst;  // a label's caption
};

class Wykres {
public:
    // The element of that name and index; made (empty, at 0) when the design did not place it.
    ElementWykresu& element(const QString& nazwa, int indeks = -1);
    const ElementWykresu* znajdz(const QString& nazwa, int indeks = -1) const;
    const std::vector<ElementWykresu>& elementy() const { return elementy_; }

    // The design: elements placed once, with their fixed horizontal place.
    void prostokat(const QString& nazwa, int indeks, double x, double szerokosc, double gora, double wysokosc);
    void etykieta(const QString& nazwa, int indeks, double x, double gora, const QString& tekst, double szerokosc = 0);
    void linia(const QString& nazwa, int indeks, double x1, double y1, double x2, double y2);

    // What a computation sets: a bar of height h with its top, fill style and colour; an emptied bar (height
    // 0 at `gora`); a label's caption and top; a level line (both ends at y).
    void slupek(const QString& nazwa, int indeks, double gora, double wysokosc, int styl, int kolor);
    void pustySlupek(const QString& nazwa, int indeks, double gora);
    void napis(const QString& nazwa, int indeks, const QString& tekst, double gora);
    void poziom(const QString& nazwa, int indeks, double y);
    // The top alone (a bar whose height is set in a later step).
    void gora(const QString& nazwa, int indeks, double gora);

    // One line per element in the order placed, for golden lists: "Shape1(0) R x=480 y=6135 w=375 h=0 s=1 c=0".
    QStringList opis() const;

private:
    std::vector<ElementWykresu> elementy_;
};
