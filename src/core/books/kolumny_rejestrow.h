#pragma once
// The columns of the register printouts of the tax book and of the ledger: the tax book and the journal, and the
// sales and the purchase VAT registers of both. A printout is a table of the columns of an entry's two lines,
// each column with its heading, its width, its alignment and what fills it; the table head, the rulings and the
// lines of every entry are made from that table by one builder. The table of each kind of register (the book,
// the sales, the purchases) is made here once; a printout gives only what its table prints differently.
#include "core/books/ramka_rejestru.h"
#include "core/common/formaty.h"
#include "core/ports/printer.h"

#include <QStringList>

#include <functional>
#include <span>
#include <string>
#include <vector>

struct AppState;

// What fills a cell.
enum class Wypelnienie {
    Numer,      // the entry's number, in FormatLiczby5
    Dzien,      // the day of item 2, "." and the printed month
    Otrzymano,  // item 14, or the day as Dzien makes it when item 14 is empty or "0"
    Pole,       // an item's text
    Kwota,      // an amount of the register's values, or the dash text when it is 0
    Uwagi,      // the register's remark, else item 15; the dash text when neither holds one
};
// How a text takes the width of its cell.
enum class Wyrownanie {
    DoLewej,           // its first characters, blanks behind
    DoPrawej,          // its last characters, blanks in front
    PoczatekDoPrawej,  // its first characters, blanks in front
    Bez,               // as it stands, whatever its length
};

// One column of an entry line of a register whose values for an entry are a `W`.
template <class W>
struct KolumnaRejestru {
    Wypelnienie co;
    // The heading on the head line of the column's line; "{A}", "{B}" and "{C}" stand for the texts of the firm's
    // rates A, B and C. Null: a cell beyond the headings, outside the head and the rulings.
    QStringView naglowek;
    QStringView przedrostek;      // the cell's start: "!", or "! " before a number or an amount
    int szerokosc;                // the characters between this cell's "!" and the next
    Wyrownanie wyrownanie;        // of a text; Otrzymano: of the day
    Wyrownanie wyrownanie14 = Wyrownanie::DoLewej;  // Otrzymano: of item 14
    int pole = 0;                                   // Pole: the item
    QString (*format)(double) = nullptr;            // Kwota: the column format
    KwotaWydruku W::*kwota = nullptr;               // Kwota: the amount
    QStringView kreska = {};                        // Kwota: the cell of 0; Uwagi: the cell of no remark
    bool W::*zamiast = nullptr;                     // Kwota: when it holds, `tekstZamiast` is the cell
    QStringView tekstZamiast = {};
};

// The columns of one kind of values, made the one way each kind of cell is described.
template <class W>
struct Kolumny {
    using K = KolumnaRejestru<W>;
    static constexpr int Dlugosc(const char16_t* t) { return static_cast<int>(std::char_traits<char16_t>::length(t)); }
    static constexpr QStringView Tekst(const char16_t* t) { return t ? QStringView(t, Dlugosc(t)) : QStringView(); }
    static constexpr K Numer(const char16_t* przedrostek, const char16_t* naglowek) {
        return {Wypelnienie::Numer, Tekst(naglowek), Tekst(przedrostek), Dlugosc(przedrostek) - 1 + 5, Wyrownanie::DoPrawej};
    }
    static constexpr K Dzien(Wyrownanie w, const char16_t* naglowek) { return {Wypelnienie::Dzien, Tekst(naglowek), u"!", 5, w}; }
    static constexpr K Otrzymano(Wyrownanie dnia, Wyrownanie pola14, const char16_t* naglowek) {
        return {Wypelnienie::Otrzymano, Tekst(naglowek), u"!", 5, dnia, pola14};
    }
    static constexpr K Pole(int pole, int szerokosc, const char16_t* naglowek) {
        return {Wypelnienie::Pole, Tekst(naglowek), u"!", szerokosc, Wyrownanie::DoLewej, Wyrownanie::DoLewej, pole};
    }
    // `kreska` the whole cell of 0, its width the cell's.
    static constexpr K Kwota(const char16_t* przedrostek, QString (*format)(double), KwotaWydruku W::*kwota,
                             const char16_t* kreska, const char16_t* naglowek, bool W::*zamiast = nullptr,
                             const char16_t* tekstZamiast = nullptr) {
        return {Wypelnienie::Kwota, Tekst(naglowek), Tekst(przedrostek), Dlugosc(kreska) - 1, Wyrownanie::DoPrawej,
                Wyrownanie::DoLewej, 0, format, kwota, Tekst(kreska), zamiast, Tekst(tekstZamiast)};
    }
    static constexpr K Uwagi(int szerokosc, const char16_t* kreska, const char16_t* naglowek) {
        return {Wypelnienie::Uwagi, Tekst(naglowek), u"!", szerokosc, Wyrownanie::DoLewej, Wyrownanie::DoLewej, 15, nullptr,
                nullptr, Tekst(kreska)};
    }
};

// A printout's table: the columns of the entry's first and second line, the ruling under the head and under every
// entry, how many characters of the day item 2 gives a date (-1 all), and an empty line before the head.
template <class W>
struct UkladRejestru {
    std::vector<KolumnaRejestru<W>> linia1, linia2;
    const char16_t* kreska = nullptr;
    int znakowDnia = -1;
    bool pustaPrzedGlowka = false;
};
// ---- the cells, the same for every kind of values ----

// The date cell: the first `znakow` characters of the day (all with -1), "." and `mm`, to five characters.
void KomorkaDnia(LiniaWydruku& l, const WpisKsiegi& w, const QString& mm, int znakow, Wyrownanie wyrownanie);
// The date received: item 14 in `wyrownanie14`, or the date cell when it is empty or "0".
void KomorkaOtrzymania(LiniaWydruku& l, const WpisKsiegi& w, const QString& mm, int znakow, Wyrownanie dnia,
                       Wyrownanie wyrownanie14);
// The remark cell: `uwagi` when it holds a text, else item 15; `kreska` when both are empty.
void KomorkaUwag(LiniaWydruku& l, const QString& uwagi, const Item& pole15, int szerokosc, QStringView kreska);
// A head line or a ruling of the columns that have a heading: "!", each heading or `szerokosc` dashes, "!" after
// each; `stawki` the texts of rates A, B and C for their marks.
QString LiniaGlowki(std::span<const QStringView> naglowki, std::span<const int> szerokosci, bool kreski,
                    const QStringList& stawki);
QStringList StawkiGlowki(const AppState& stan);

// ---- the builder ----

// The table head after the margin `m`: the ruling over the first line's columns, the head lines of both lines and
// the ruling under them.
template <class W>
QStringList GlowkaRejestru(const UkladRejestru<W>& u, const QString& m, const AppState& stan) {
    const QStringList stawki = StawkiGlowki(stan);
    QStringList l;
    if (u.pustaPrzedGlowka) l << QString();
    const auto linia = [&](const std::vector<KolumnaRejestru<W>>& kolumny, bool kreski) {
        std::vector<QStringView> naglowki;
        std::vector<int> szerokosci;
        for (const KolumnaRejestru<W>& k : kolumny) {
            if (k.naglowek.isNull()) continue;
            naglowki.push_back(k.naglowek);
            szerokosci.push_back(k.szerokosc);
        }
        return m + LiniaGlowki(naglowki, szerokosci, kreski, stawki);
    };
    l << linia(u.linia1, true) << linia(u.linia1, false) << linia(u.linia2, false) << m + QString::fromUtf16(u.kreska);
    return l;
}

// The two lines of an entry and the ruling under it; `numer` the number its first cell prints, `mm` the month
// its dates print, `kreska` the ruling with the margin.
template <class W>
void WpisRejestru(Printer& p, const UkladRejestru<W>& u, const QString& m, const QString& mm, const QString& kreska,
                  const WpisKsiegi& w, long long numer, const W& wartosci) {
    for (const auto* kolumny : {&u.linia1, &u.linia2}) {
        LiniaWydruku l(m);
        for (const KolumnaRejestru<W>& k : *kolumny) {
            switch (k.co) {
            case Wypelnienie::Numer: (l << k.przedrostek).liczba(FormatLiczby5, numer); break;
            case Wypelnienie::Dzien:
                l << u'!';
                KomorkaDnia(l, w, mm, u.znakowDnia, k.wyrownanie);
                break;
            case Wypelnienie::Otrzymano:
                l << u'!';
                KomorkaOtrzymania(l, w, mm, u.znakowDnia, k.wyrownanie, k.wyrownanie14);
                break;
            case Wypelnienie::Pole: (l << u'!').doLewej(w.pole(k.pole), k.szerokosc); break;
            case Wypelnienie::Kwota:
                if (k.zamiast && wartosci.*k.zamiast)
                    l << k.tekstZamiast;
                else
                    l.kwota(k.przedrostek, k.format, wartosci.*k.kwota, k.kreska);
                break;
            case Wypelnienie::Uwagi: KomorkaUwag(l, wartosci.uwagi, w.pole(k.pole), k.szerokosc, k.kreska); break;
            }
        }
        l << u'!';
        p.Linia(l.zabierz());
    }
    p.Linia(kreska);
}

// The table head of a register's frame: `linie` printed after the common lines of every page.
std::function<void(Printer&, const QString&)> GlowkaZLinii(QStringList linie);

// Prints the register `r` through the frame from its table `u` (which outlives the printout): the head made once
// for every page, each printed entry in the values `wylicz` works out for it, numbered `przedPierwszym` + its
// ordinal with `mm` the month of its dates, and after Yes to the ending question the summary
// `zakonczenie(printer, margin, ordinal reached, month, printed entries, values of the printed entries)`.
template <class W, class Wylicz, class Zakoncz>
WynikWydrukuRejestru DrukujZUkladu(const AppState& stan, Uslugi& uslugi, const OkresWydruku& okres, RejestrWydruku& r,
                                   const UkladRejestru<W>& u, const QString& mm, Wylicz wylicz, Zakoncz zakonczenie,
                                   long long przedPierwszym = 0) {
    Wydrukowane<W> wydrukowane;
    r.glowka = GlowkaZLinii(GlowkaRejestru(u, r.margines, stan));
    r.wpis = [&, kreska = r.margines + QString::fromUtf16(u.kreska)](Printer& p, const QString& m, const WpisKsiegi& w, int n) {
        const W k = wylicz(w);
        wydrukowane.zapamietaj(n, k);
        WpisRejestru(p, u, m, mm, kreska, w, przedPierwszym + n, k);
    };
    r.zakonczenie = [&](Printer& p, const QString& m, int n, const std::vector<WpisKsiegi>& wpisy,
                        const std::vector<char>& drukowane) { zakonczenie(p, m, n, wpisy, drukowane, wydrukowane); };
    return DrukujRejestr(stan, uslugi, okres, r);
}

// ---- the values and the columns the tax book and the ledger share ----

// An entry of the tax book or of the journal as their printouts print and sum it.
struct KwotyKsiazki {
    KwotaWydruku s7, s8, zakup, s10, s11, s12, s13;
    KwotaWydruku przychod, wydatki;  // 7 + 8; 10 + 11 + 12 + 13
    QString uwagi;                   // the remark in place of item 15's; null: item 15
    bool korektaTaxFree = false;     // a TAX FREE correction, printed without its revenue
    // The amounts of another entry added to these (the totals apart).
    void dodaj(const KwotyKsiazki& k) {
        s7 += k.s7, s8 += k.s8, zakup += k.zakup, s10 += k.s10, s11 += k.s11, s12 += k.s12, s13 += k.s13;
    }
    // The two totals of the amounts as they stand.
    KwotyKsiazki& zRazem() {
        przychod = s7 + s8;
        wydatki = s10 + s11 + s12 + s13;
        return *this;
    }
};
// The cells of a sales register entry.
struct KwotySprzedazy {
    KwotaWydruku zeroZwNp, brutto, nettoA, nettoB, nettoC;    // line 1
    KwotaWydruku bruttoRaportu, vat, vatA, vatB, vatC, vat22;  // line 2
    KwotaWydruku s7, przychod;                                 // item 7; 7 + 8, as the summaries add them
    bool raport = false;                                       // a fiscal report
    QString uwagi;                                             // (no remark column)
};
// The values a purchase register works out for an entry, its lines and its summary alike.
struct WartosciZakupu {
    bool czescTowarowa = false;
    KwotaWydruku nettoA, nettoB, nettoC, netto0, zwolnione;  // zwolnione: exempt and not taxed
    KwotaWydruku vatA, vatB, vatC, vat22;                    // of the goods
    KwotaWydruku kosztOpodatkowany, kosztNieopodatkowany, vatKosztow;
    KwotaWydruku doOdliczenia, netto, brutto;
    QString uwagi;  // the remark in place of item 15's; null: item 15
};

// The tables of the tax book and of the journal, alike but for these.
struct OdmianaKsiazki {
    QString (*formatWynagrodzen)(double);  // the wages of lines 1 and 2
    const char16_t* kreskaWynagrodzen;
    const char16_t* naglowekWynagrodzen1;
    const char16_t* naglowekWynagrodzen2;
    const char16_t* naglowekUwag;
    bool uwagiPrzedPrzychodem;  // the remark before the other revenue on line 2
    const char16_t* kreska;
    const char16_t* naglowekPodsumowania1;  // the month summary's head lines over its amounts
    const char16_t* naglowekPodsumowania2;
};
UkladRejestru<KwotyKsiazki> UkladKsiazki(const OdmianaKsiazki& o);
// The month summary that closes the tax book and the journal: the sums `s` of the month in the columns of the
// table from the revenue on, `porzadkowy` the entries printed, the month and the year named; two empty lines.
void PodsumowanieKsiazki(Printer& p, const QString& m, const OdmianaKsiazki& o, const KwotyKsiazki& s, int porzadkowy,
                         int miesiac, const QString& rrrr);
// The sums of every entry of the month, each in its values as printed or as `wylicz` works them out.
KwotyKsiazki SumyKsiazki(const std::vector<WpisKsiegi>& miesiac, const Wydrukowane<KwotyKsiazki>& wydrukowane,
                         const std::function<KwotyKsiazki(const WpisKsiegi&)>& wylicz);

// The tables of the sales registers, alike but for these.
struct OdmianaSprzedazy {
    const char16_t* naglowekZwolnionych;  // the first two amounts of line 1
    const char16_t* naglowekBrutto;
    const char16_t* kreskaVatC;  // the rate-C VAT's cell of 0
    bool vat22;                  // line 2 ends in the former 22 % VAT, beyond the headings
    int znakowDnia;
};
UkladRejestru<KwotySprzedazy> UkladSprzedazy(const OdmianaSprzedazy& o);

// The tables of the purchase registers, alike but for these.
struct OdmianaZakupow {
    Wyrownanie dnia, otrzymania, pola14;   // the issue date, the date received from the day and from item 14
    const char16_t* naglowekZwolnionych;  // the exempt net's heading
    bool pustaPrzedGlowka;
};
UkladRejestru<WartosciZakupu> UkladZakupow(const OdmianaZakupow& o);
