/*
 * Holds a chart's elements in a vector, in the order they were first named, and finds them by name
 * and index with a plain search. The setters reach their element through element(), which makes a
 * missing one, while znajdz only looks. Design setters also fix the kind and horizontal place; the
 * setters of a computation leave both alone, so the design has to come first.
 */
#include "core/reports/wykres.h"

#include "core/common/liczby.h"

ElementWykresu& Wykres::element(const QString& nazwa, int indeks) {
    for (auto& e : elementy_)
        if (e.indeks == indeks && e.nazwa == nazwa) return e;
    // A new element may move the vector's storage, so a reference or pointer got earlier must not
    // be used after this.
    ElementWykresu& e = elementy_.emplace_back();
    e.nazwa = nazwa;
    e.indeks = indeks;
    return e;
}

const ElementWykresu* Wykres::znajdz(const QString& nazwa, int indeks) const {
    for (const auto& e : elementy_)
        if (e.indeks == indeks && e.nazwa == nazwa) return &e;
    return nullptr;
}

void Wykres::prostokat(const QString& nazwa, int indeks, double x, double szerokosc, double gora, double wysokosc) {
    ElementWykresu& e = element(nazwa, indeks);
    e.rodzaj = RodzajElementuWykresu::Prostokat;
    e.x = x;
    e.szerokosc = szerokosc;
    e.y = gora;
    e.wysokosc = wysokosc;
}

void Wykres::etykieta(const QString& nazwa, int indeks, double x, double gora, const QString& tekst, double szerokosc) {
    ElementWykresu& e = element(nazwa, indeks);
    e.rodzaj = RodzajElementuWykresu::Etykieta;
    e.x = x;
    e.y = gora;
    e.tekst = tekst;
    e.szerokosc = szerokosc;
    e.wysokosc = 255;
}

void Wykres::linia(const QString& nazwa, int indeks, double x1, double y1, double x2, double y2) {
    ElementWykresu& e = element(nazwa, indeks);
    e.rodzaj = RodzajElementuWykresu::Linia;
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
}

// The kind is not set here: an index the design never placed becomes a rectangle at x 0 with width
// 0.
void Wykres::slupek(const QString& nazwa, int indeks, double gora, double wysokosc, int styl, int kolor) {
    ElementWykresu& e = element(nazwa, indeks);
    e.y = gora;
    e.wysokosc = wysokosc;
    e.styl = styl;
    e.kolor = kolor;
}

// Fill style and colour stay as they were; only the height goes to 0.
void Wykres::pustySlupek(const QString& nazwa, int indeks, double gora) {
    ElementWykresu& e = element(nazwa, indeks);
    e.y = gora;
    e.wysokosc = 0;
}

void Wykres::napis(const QString& nazwa, int indeks, const QString& tekst, double gora) {
    ElementWykresu& e = element(nazwa, indeks);
    e.tekst = tekst;
    e.y = gora;
}

void Wykres::poziom(const QString& nazwa, int indeks, double y) {
    ElementWykresu& e = element(nazwa, indeks);
    e.y = y;
    e.y2 = y;
}

void Wykres::gora(const QString& nazwa, int indeks, double gora) { element(nazwa, indeks).y = gora; }

QStringList Wykres::opis() const {
    QStringList wynik;
    for (const auto& e : elementy_) {
        QString w = e.nazwa;
        // A single control has index -1 and is written without brackets: "Shape1", not
        // "Shape1(-1)".
        if (e.indeks >= 0) w += u'(' + QString::number(e.indeks) + u')';
        switch (e.rodzaj) {
        case RodzajElementuWykresu::Prostokat:
            w += QStringLiteral(" R x=%1 y=%2 w=%3 h=%4 s=%5 c=%6")
                     .arg(TekstLiczby(e.x), TekstLiczby(e.y), TekstLiczby(e.szerokosc), TekstLiczby(e.wysokosc))
                     .arg(e.styl)
                     .arg(e.kolor);
            break;
        case RodzajElementuWykresu::Etykieta:
            // The texts go in through one arg call, so a caption holding "%1" is not filled in
            // again.
            w += QStringLiteral(" T x=%1 y=%2 \"%3\"").arg(TekstLiczby(e.x), TekstLiczby(e.y), e.tekst);
            break;
        case RodzajElementuWykresu::Linia:
            w += QStringLiteral(" L %1,%2-%3,%4").arg(TekstLiczby(e.x), TekstLiczby(e.y), TekstLiczby(e.x2), TekstLiczby(e.y2));
            break;
        }
        wynik << w;
    }
    return wynik;
}
