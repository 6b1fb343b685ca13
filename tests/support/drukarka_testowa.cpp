/*
 * Lays text out on an imagined sheet, tracking the place of the next sign in twips, and files each
 * finished line with its document and page. Tekst gathers the pieces of a line and Linia ends it;
 * the first inked piece may push the line to a new page. Between Razem(true) and Razem(false)
 * printing calls are held in blok_, then tried on a copy and replayed for real, on a fresh page if
 * the sheet's end would split them.
 */
#include "support/drukarka_testowa.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The fixed-pitch face's proportions to its size: the advance of a sign and the distance of two lines.
constexpr double kZnak = 0.6;
constexpr double kOdstep = 1.133;
// On a form at size 10 a sign is 10 x 0.6 x 20 = 120 twips wide and lines stand 226.6 twips apart.
constexpr double kTwipowNaPunkt = 20;

// The printer's scale of the fixed-pitch face: `kZnakowLinii` signs of its 10-point size fill the width.
double Skala() { return ArkuszWydruku::Szerokosc(false) / (ArkuszWydruku::kZnakowLinii * kZnak * 10 * kTwipowNaPunkt); }

bool BezTuszu(QStringView t) { return t.trimmed().isEmpty(); }
}  // namespace

void DrukarkaTestowa::Czcionka(const QString& nazwa, double rozmiar, bool pogrubiona, bool kursywa) {
    // A held step runs after the caller has returned, so it captures its values by copy, not by
    // reference.
    if (blok_.zatrzymaj([=](Printer& p) { p.Czcionka(nazwa, rozmiar, pogrubiona, kursywa); })) return;
    czcionki << nazwa + u' ' + QString::number(rozmiar) + (pogrubiona ? QStringLiteral(" B") : QString()) +
                    (kursywa ? QStringLiteral(" I") : QString());
    rozmiar_ = rozmiar > 0 ? rozmiar : 10;
}
double DrukarkaTestowa::wysokoscLinii() const { return rozmiar_ * (formularz ? 1 : Skala()) * kOdstep * kTwipowNaPunkt; }
double DrukarkaTestowa::szerokoscZnaku() const { return szerokoscZnaku(rozmiar_); }
double DrukarkaTestowa::szerokoscZnaku(double rozmiar) const {
    return (rozmiar > 0 ? rozmiar : 10) * (formularz ? 1 : Skala()) * kZnak * kTwipowNaPunkt;
}
double DrukarkaTestowa::SzerokoscStrony() const {
    if (!formularz) return ArkuszWydruku::Szerokosc(poziomo_);
    using namespace ArkuszWydruku;
    return ((poziomo_ ? kWysokoscMm : kSzerokoscMm) - 2 * marginesUrzadzeniaMm) * kTwipowNaMm;
}
double DrukarkaTestowa::WysokoscStrony() const {
    if (!formularz) return ArkuszWydruku::Wysokosc(poziomo_);
    using namespace ArkuszWydruku;
    return ((poziomo_ ? kSzerokoscMm : kWysokoscMm) - 2 * marginesUrzadzeniaMm) * kTwipowNaMm;
}
double DrukarkaTestowa::SzerokoscWCzcionce(const QString& tekst, const QString& /*nazwa*/, double rozmiar,
                                           bool /*pogrubiona*/) const {
    return static_cast<double>(tekst.size()) * szerokoscZnaku(rozmiar);
}

// The three lists share one index, and the page searches read miejsca[i] for linie[i], so an entry
// must go into all of them together.
void DrukarkaTestowa::dopisz(const QString& linia) {
    linie << linia;
    miejsca << Miejsce{zadania, strona_};
    rozmiary << rozmiar_;
}
void DrukarkaTestowa::naStronie() {
    // Checked once a line, at its first ink, so blank lines at the foot do not begin a page.
    if (sprawdzona_) return;
    sprawdzona_ = true;
    if (formularz || !ArkuszWydruku::PoDolnejKrawedzi(y_, wysokoscLinii(), WysokoscStrony())) return;
    dalejNaNowejStronie();
}
// The height returns to the top but x_ stays, as the line being set goes on at its column; no page
// entry is filed, unlike in NowaStrona.
void DrukarkaTestowa::dalejNaNowejStronie() {
    ++strony;
    ++strona_;
    ++przelamane_;
    y_ = 0;
}
void DrukarkaTestowa::Razem(bool poczatek) {
    if (poczatek) {
        blok_.otworz();
        return;
    }
    if (!blok_.otwarty()) return;
    // The block is closed before the copy is made, or both replays would be held again instead of
    // printed.
    const std::vector<BlokRazem::Krok> kroki = blok_.zamknij();
    // Laid out first on a copy: a block the bottom of the sheet would break begins a new page.
    DrukarkaTestowa proba = *this;
    BlokRazem::odtworz(kroki, proba);
    // A page is begun early only between lines and below the top; at y_ 0 it would just leave an
    // empty sheet before a block longer than a page.
    if (proba.przelamane_ != przelamane_ && biezaca_.isEmpty() && y_ > 0) dalejNaNowejStronie();
    BlokRazem::odtworz(kroki, *this);
}
void DrukarkaTestowa::Linia(const QString& tekst) {
    if (blok_.zatrzymaj([tekst](Printer& p) { p.Linia(tekst); })) return;
    Tekst(tekst);
    // Filed after Tekst, which may have moved the line to a new page.
    dopisz(biezaca_);
    if (tusz_ > SzerokoscStrony() + 0.5) zaSzerokie << biezaca_;
    biezaca_.clear();
    x_ = 0;
    tusz_ = 0;
    y_ += wysokoscLinii();
    sprawdzona_ = false;
}
void DrukarkaTestowa::Tekst(const QString& tekst) {
    if (blok_.zatrzymaj([tekst](Printer& p) { p.Tekst(tekst); })) return;
    biezaca_ += tekst;
    // Only the first cut number is kept. With 600 twips left and signs of 120, 5 fit; the added
    // 0.5 stops a rounding loss from making that 4.
    if (formularz && ucieta.isEmpty()) {
        // The signs that fit before the right edge, as the printer cuts a form's line there.
        const qsizetype miesci = static_cast<qsizetype>((SzerokoscStrony() - x_ + 0.5) / szerokoscZnaku());
        ucieta = ArkuszWydruku::LiczbaPoCieciu(tekst, miesci);
    }
    if (!BezTuszu(tekst)) {
        naStronie();
        qsizetype n = tekst.size();
        while (n > 0 && tekst[n - 1].isSpace()) --n;
        // Trailing blanks are no ink: "Suma" with two blanks after it reaches 4 signs past x_,
        // though x_ then moves by 6.
        tusz_ = x_ + static_cast<double>(n) * szerokoscZnaku();
    }
    x_ += static_cast<double>(tekst.size()) * szerokoscZnaku();
}
void DrukarkaTestowa::NowaStrona() {
    if (blok_.zatrzymaj([](Printer& p) { p.NowaStrona(); })) return;
    // An unfinished line is ended first, so that it is filed on the old page.
    if (!biezaca_.isEmpty()) Linia({});
    ++strony;
    ++strona_;
    dopisz(QStringLiteral("<strona>"));
    x_ = y_ = 0;
    sprawdzona_ = false;
}
void DrukarkaTestowa::Koniec() {
    // A block left open is printed now, before zadania grows, so that its lines count in this
    // document.
    Razem(false);
    zakonczony = true;
    ++zadania;
    strona_ = 1;
    x_ = y_ = 0;
    sprawdzona_ = false;
}

QStringList DrukarkaTestowa::linieStrony(int strona, int dokument) const {
    QStringList l;
    for (qsizetype i = 0; i < linie.size(); ++i)
        if (miejsca[i] == Miejsce{dokument, strona} && linie[i] != u"<strona>") l << linie[i];
    return l;
}
int DrukarkaTestowa::stronaLinii(const QString& poczatek, int dokument) const {
    for (qsizetype i = 0; i < linie.size(); ++i)
        if (miejsca[i].dokument == dokument && linie[i].trimmed().startsWith(poczatek)) return miejsca[i].strona;
    return 0;
}
int DrukarkaTestowa::stronyDokumentu(int dokument) const {
    int n = 0;
    for (const Miejsce& m : miejsca)
        if (m.dokument == dokument) n = std::max(n, m.strona);
    return n;
}

void PorownajWydruk(const QStringList& wydrukowane, const QStringList& wzor) {
    // The longer length is used, so a missing or extra line shows up as a difference too.
    const qsizetype n = std::max(wydrukowane.size(), wzor.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString jest = i < wydrukowane.size() ? wydrukowane[i] : QStringLiteral("<brak>");
        const QString ma = i < wzor.size() ? wzor[i] : QStringLiteral("<brak>");
        EXPECT_EQ(jest.toStdString(), ma.toStdString()) << "line " << i + 1;
    }
}
