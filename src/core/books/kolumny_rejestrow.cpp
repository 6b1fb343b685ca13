/*
 * Builds the layouts of the tax book and of the sales and purchase registers, and writes the cells
 * and the monthly summary that need more than a plain field or amount. A layout holds two lists of
 * columns, because an entry takes two printed lines, and a ruling they must both fit. The variant
 * structures supply the headings, formats and cell order that differ between printouts. Widths are
 * fixed character counts throughout, so a changed cell has to be matched in the other line, in the
 * ruling and, for the book, in the summary.
 */
#include "core/books/kolumny_rejestrow.h"

#include "core/common/app_state.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"

#include <iterator>

namespace {
// `t` in a cell of five characters as `wyrownanie` puts it.
void PiecZnakow(LiniaWydruku& l, QStringView t, Wyrownanie wyrownanie) {
    // PoczatekDoPrawej cuts the text to its first five characters before aligning it; the minimum
    // is needed because first() must not be asked for more than the view holds. Bez writes the
    // text at its own length, so the following cells line up only if it has five characters.
    switch (wyrownanie) {
    case Wyrownanie::DoLewej: l.doLewej(t, 5); break;
    case Wyrownanie::DoPrawej: l.doPrawej(t, 5); break;
    case Wyrownanie::PoczatekDoPrawej: l.doPrawej(t.first(std::min<qsizetype>(t.size(), 5)), 5); break;
    case Wyrownanie::Bez: l << t; break;
    }
}
}  // namespace

void KomorkaDnia(LiniaWydruku& l, const WpisKsiegi& w, const QString& mm, int znakow, Wyrownanie wyrownanie) {
    QByteArrayView dzien = w.pole(2).wartoscBajty();
    // A negative `znakow` leaves the day whole. With a limit of 2, day "05" and month "03" give
    // "05.03", exactly the five characters of the cell.
    if (znakow >= 0 && dzien.size() > znakow) dzien = dzien.first(znakow);
    // A byte of the code page is one character of the text.
    QChar bufor[16];
    // The 1 is for the dot. A text that would not fit the stack buffer takes the slower way
    // through a QString, with the same result.
    if (dzien.size() + 1 + mm.size() > qsizetype(std::size(bufor))) {
        PiecZnakow(l, ZWindows1250(dzien) + u'.' + mm, wyrownanie);
        return;
    }
    ZWindows1250Do(dzien, bufor);
    qsizetype n = dzien.size();
    bufor[n++] = u'.';
    for (const QChar c : mm) bufor[n++] = c;
    PiecZnakow(l, QStringView(bufor, n), wyrownanie);
}

void KomorkaOtrzymania(LiniaWydruku& l, const WpisKsiegi& w, const QString& mm, int znakow, Wyrownanie dnia,
                       Wyrownanie wyrownanie14) {
    const Item& p = w.pole(14);
    QByteArrayView b = p.wartoscBajty();
    // With no date in field 14, or "0" there, the day of the entry from field 2 is printed in its
    // place.
    if (b.isEmpty() || b == "0") {
        KomorkaDnia(l, w, mm, znakow, dnia);
        return;
    }
    // Here the item goes out whole, without the cut to five characters made below.
    if (wyrownanie14 == Wyrownanie::Bez) {
        l << p.tekst();
        return;
    }
    // Five characters at most of the item: its last for DoPrawej, else its first.
    if (b.size() > 5) b = wyrownanie14 == Wyrownanie::DoPrawej ? b.last(5) : b.first(5);
    // Five places are enough only because `b` was cut above, and because one byte gives one
    // character.
    QChar bufor[5];
    ZWindows1250Do(b, bufor);
    PiecZnakow(l, QStringView(bufor, b.size()), wyrownanie14);
}

// The remark passed in goes first, then field 15, then the dash. `kreska` carries its own "!", so
// it must be `szerokosc` + 1 characters long, as "!     -   " is for a width of 9.
void KomorkaUwag(LiniaWydruku& l, const QString& uwagi, const Item& pole15, int szerokosc, QStringView kreska) {
    if (!uwagi.isEmpty())
        (l << u'!').doLewej(uwagi, szerokosc);
    else if (pole15.wartoscBajty().isEmpty())
        l << kreska;
    else
        (l << u'!').doLewej(pole15, szerokosc);
}

// The lines are moved into the returned function, which owns them and can print them again after
// the caller's list is gone. Its second argument is not used.
std::function<void(Printer&, const QString&)> GlowkaZLinii(QStringList linie) {
    return [linie = std::move(linie)](Printer& p, const QString&) {
        for (const QString& l : linie) p.Linia(l);
    };
}

// The order A, B, C matters: LiniaGlowki finds a rate by its letter's distance from "A".
QStringList StawkiGlowki(const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    return {s[VatA], s[VatB], s[VatC]};
}

// Each cell closes with "!", and one more opens the line. `szerokosci` is read only for a ruling
// and then needs an entry for every heading; `stawki` is read only for headings with a rate mark
// and then needs all three rates. A mark takes three characters in the source but prints as long
// as the rate: " VAT {A}%  " has 11 characters and with "23" prints as 10, while "  VAT {B}%  "
// has 12 and needs a one-character rate to print as 10.
QString LiniaGlowki(std::span<const QStringView> naglowki, std::span<const int> szerokosci, bool kreski,
                    const QStringList& stawki) {
    QString l(u'!');
    for (std::size_t i = 0; i < naglowki.size(); ++i) {
        if (kreski) {
            l += QString(szerokosci[i], u'-');
        } else {
            // "{A}", "{B}", "{C}": the rate's text.
            const QStringView n = naglowki[i];
            for (qsizetype j = 0; j < n.size(); ++j) {
                // The length test comes before the characters after the brace are read, so a "{"
                // near the end, or one that opens no mark, is copied as it stands.
                if (n[j] == u'{' && j + 2 < n.size() && n[j + 2] == u'}' && n[j + 1] >= u'A' && n[j + 1] <= u'C') {
                    l += stawki[n[j + 1].unicode() - u'A'];
                    // Skips the letter and the closing brace; the loop's own step takes the
                    // opening one.
                    j += 2;
                } else {
                    l += n[j];
                }
            }
        }
        l += u'!';
    }
    return l;
}

namespace {
using KK = Kolumny<KwotyKsiazki>;
using KS = Kolumny<KwotySprzedazy>;
using KZ = Kolumny<WartosciZakupu>;
using Z = WartosciZakupu;
}  // namespace

UkladRejestru<KwotyKsiazki> UkladKsiazki(const OdmianaKsiazki& o) {
    // Both cells are 13 characters wide, "!" with 12 or "! " with 11, so the second line can hold
    // them in either order without moving the amounts after them.
    const auto uwagi = KK::Uwagi(12, u"!            ", o.naglowekUwag);
    const auto przychod = KK::Kwota(u"! ", FormatKwoty11, &KwotyKsiazki::s8, u"!        -   ", u"PozostałeSpr");
    UkladRejestru<KwotyKsiazki> u;
    u.linia1 = {
        KK::Numer(u"! ", u" L.p  "),
        KK::Dzien(Wyrownanie::DoLewej, u"Dzien"),
        KK::Pole(3, 12, u"NumerDowodu "),
        KK::Pole(4, 43, u"  Imie i nazwisko  - Nazwa firmy           "),
        KK::Kwota(u"! ", FormatKwoty11, &KwotyKsiazki::s7, u"!        -   ", u"Sprzedaz tow", &KwotyKsiazki::korektaTaxFree,
                  u"!        0   "),
        KK::Kwota(u"! ", FormatKwoty11, &KwotyKsiazki::przychod, u"!        -   ", u"PrzychodRaze"),
        KK::Kwota(u"!", FormatKwoty13, &KwotyKsiazki::zakup, u"!         -   ", u" Zakup towaru"),
        KK::Kwota(u"!", o.formatWynagrodzen, &KwotyKsiazki::s11, o.kreskaWynagrodzen, o.naglowekWynagrodzen1,
                  &KwotyKsiazki::korektaTaxFree, u"!KorektaVAT"),
        KK::Kwota(u"! ", FormatKwoty11, &KwotyKsiazki::s13, u"!        -   ", u"PozostaleWyd"),
    };
    // The cells before the address take 12 + 14 = 26 characters, as the number, day and document
    // do above with 7 + 6 + 13, so the address stands under the name.
    u.linia2 = {
        KK::Pole(6, 11, u"Opis zdarze"),
        KK::Pole(17, 13, u"  N I P      "),
        KK::Pole(5, 43, u"  Adres - ulica - nr domu                  "),
        o.uwagiPrzedPrzychodem ? uwagi : przychod,
        o.uwagiPrzedPrzychodem ? przychod : uwagi,
        KK::Kwota(u"!", FormatKwoty13, &KwotyKsiazki::s10, u"!         -   ", u"KosztyUboczne"),
        KK::Kwota(u"!", o.formatWynagrodzen, &KwotyKsiazki::s12, o.kreskaWynagrodzen, o.naglowekWynagrodzen2),
        KK::Kwota(u"! ", FormatKwoty11, &KwotyKsiazki::wydatki, u"!        -   ", u"RazemWydatki"),
    };
    u.kreska = o.kreska;
    return u;
}

// Prints the totals under the amount columns of the book, using the same layout as the entries so
// that the two cannot drift apart. `s` is printed as given, so its totals must already be worked
// out, as SumyKsiazki does with zRazem.
void PodsumowanieKsiazki(Printer& p, const QString& m, const OdmianaKsiazki& o, const KwotyKsiazki& s, int porzadkowy,
                         int miesiac, const QString& rrrr) {
    const UkladRejestru<KwotyKsiazki> u = UkladKsiazki(o);
    // The ruling's first two cells span the number, the day, the document and the name: 26 and 43 characters.
    const QString kreska = QString::fromUtf16(u.kreska);
    const QString lewa = QString(26, u' ') + u'!';
    // Skips the 27 characters of `lewa` and the 43 of the name; what is left starts with the "!"
    // before the first amount.
    const QString kwoty = kreska.mid(lewa.size() + 43);
    QString rowne = kreska;
    rowne.replace(u'-', u'=');
    p.Linia(m + rowne);
    p.Linia(m + lewa + QString(43, u' ') + kwoty);
    p.Linia(m + lewa + QStringLiteral("     PODSUMOWANIE MIESIACA                 ") + QString::fromUtf16(o.naglowekPodsumowania1));
    p.Linia(m + lewa + QString(43, u' ') + QString::fromUtf16(o.naglowekPodsumowania2));
    p.Linia(m + lewa + kreska.mid(lewa.size()));
    // Every sum in its column's format, 0 too; the remark's place blank.
    const auto komorki = [&](LiniaWydruku& l, const std::vector<KolumnaRejestru<KwotyKsiazki>>& kolumny) {
        // Number, day and field columns are passed over, because the caller has already filled
        // their place with `lewa` and 43 characters of text.
        for (const KolumnaRejestru<KwotyKsiazki>& k : kolumny) {
            if (k.co == Wypelnienie::Kwota)
                (l << k.przedrostek).kwota(k.format, s.*k.kwota);
            else if (k.co == Wypelnienie::Uwagi)
                l << u'!' << QString(k.szerokosc, u' ');
        }
        l << u'!';
        p.Linia(l.zabierz());
    };
    // The text after `lewa` must come to 43 characters: 32 for the caption, 5 for the count and 6
    // blanks.
    LiniaWydruku l1(m);
    (l1 << lewa << u"                  RAZEM pozycji ").liczba(FormatLiczby5, porzadkowy) << QString(6, u' ');
    komorki(l1, u.linia1);
    // Again 43 characters: 17 blanks, 15 for the month's name, 4 for the year and 7 for the
    // ending. A year of another length would shift the amounts.
    LiniaWydruku l2(m);
    (l2 << lewa << QString(17, u' ')).doLewej(NazwaMiesiaca(miesiac), 15) << rrrr << u"r.     ";
    komorki(l2, u.linia2);
    p.Linia(m + lewa + kreska.mid(lewa.size()));
    p.Linia(QString());
    p.Linia(QString());
}

// Adds up the amounts entry by entry and works out the totals once, at the end. `miesiac` must be
// in the printed order, since an entry is looked up by its running number alone.
KwotyKsiazki SumyKsiazki(const std::vector<WpisKsiegi>& miesiac, const Wydrukowane<KwotyKsiazki>& wydrukowane,
                         const std::function<KwotyKsiazki(const WpisKsiegi&)>& wylicz) {
    KwotyKsiazki s;
    int kolejny = 0;  // the book and the journal print every entry
    // Numbers start from 1 and rise with every entry. `wylicz` is handed over as a function, so it
    // runs only if wartosci calls it.
    for (const WpisKsiegi& w : miesiac) s.dodaj(wydrukowane.wartosci(++kolejny, [&] { return wylicz(w); }));
    return s.zRazem();
}

UkladRejestru<KwotySprzedazy> UkladSprzedazy(const OdmianaSprzedazy& o) {
    UkladRejestru<KwotySprzedazy> u;
    u.linia1 = {
        KS::Numer(u"!", u" L.p "),
        KS::Dzien(Wyrownanie::DoLewej, u"Wysta"),
        KS::Otrzymano(Wyrownanie::DoLewej, Wyrownanie::DoLewej, u"Otrzy"),
        KS::Pole(3, 20, u"  Numer Faktury     "),
        KS::Pole(4, 31, u"  Imie i nazwisko (Skrot Firmy)"),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::zeroZwNp, u"!      -   ", o.naglowekZwolnionych),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::brutto, u"!      -   ", o.naglowekBrutto),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::nettoA, u"!      -   ", u" Netto {A}%"),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::nettoB, u"!      -   ", u"  Netto {B}%"),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::nettoC, u"!     -    ", u"Netto   {C}%"),
    };
    // Amounts stand in pairs with the line above: the VAT of rates A, B and C is printed under the
    // net amount of the same rate, so a column moved in one line must move in the other.
    u.linia2 = {
        KS::Pole(17, 17, u" NIP             "),
        KS::Pole(6, 20, u"PrzedmiotOpodatkowan"),
        KS::Pole(5, 31, u"  Adres                        "),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::bruttoRaportu, u"!      -   ", u"BSprzBrutt"),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::vat, u"!      -   ", u"VATnalezny"),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::vatA, u"!      -   ", u" VAT {A}%  "),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::vatB, u"!      -   ", u"  VAT {B}%  "),
        KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::vatC, o.kreskaVatC, u"Vat    {C}% "),
    };
    // The last cell of 0 is a dash one place further left.
    if (o.vat22) u.linia2.push_back(KS::Kwota(u"!", FormatKwoty10, &KwotySprzedazy::vat22, u"!     -    ", nullptr));
    // The 17 dashes cover the number and both dates of the first line, 5 + 1 + 5 + 1 + 5, and the
    // NIP of the second. Five amount cells follow; the optional vat22 cell has no heading and
    // stands to the right of the ruling.
    u.kreska = u"!-----------------!--------------------!-------------------------------!----------!----------!----------!----------!----------!";
    u.znakowDnia = o.znakowDnia;
    return u;
}

UkladRejestru<WartosciZakupu> UkladZakupow(const OdmianaZakupow& o) {
    UkladRejestru<WartosciZakupu> u;
    u.linia1 = {
        KZ::Numer(u"!", u" L.p "),
        KZ::Dzien(o.dnia, u"Wysta"),
        KZ::Otrzymano(o.otrzymania, o.pola14, u"Otrzy"),
        KZ::Pole(3, 13, u"Numer Faktury"),
        KZ::Pole(4, 29, u" Imie i Nazwisko (Firma Nazwa"),
        KZ::Kwota(u"!", FormatKwoty10, &Z::brutto, u"!       -  ", u"WartZakBru"),
        KZ::Kwota(u"!", FormatKwoty10, &Z::nettoA, u"!       -  ", u"Netto  {A}%"),
        KZ::Kwota(u"!", FormatKwoty9, &Z::nettoB, u"!      -  ", u"Netto  {B}%"),
        KZ::Kwota(u"!", FormatKwoty9, &Z::nettoC, u"!      -  ", u"Netto {C}% "),
        KZ::Kwota(u"!", FormatKwoty9, &Z::netto0, u"!     -   ", u"Netto  0%"),
        KZ::Kwota(u"!", FormatKwoty9, &Z::kosztOpodatkowany, u"!     -   ", u"KosztOpod"),
        KZ::Kwota(u"!", FormatKwoty9, &Z::kosztNieopodatkowany, u"!    -    ", u"KosztNieO"),
    };
    // Seven cells follow the address, as seven follow the name above: two of 10 characters, then
    // five of 9. The remark takes the last place, under kosztNieopodatkowany, so it has to keep
    // the width of 9.
    u.linia2 = {
        KZ::Pole(17, 17, u" NIP             "),
        KZ::Pole(6, 13, u"PrzedmiOpodat"),
        KZ::Pole(5, 29, u" Adres                       "),
        KZ::Kwota(u"!", FormatKwoty10, &Z::doOdliczenia, u"!       -  ", u"VATdoOdlic"),
        KZ::Kwota(u"!", FormatKwoty10, &Z::vatA, u"!       -  ", u"VAT {A}%   "),
        KZ::Kwota(u"!", FormatKwoty9, &Z::vatB, u"!      -  ", u"VAT {B}%   "),
        KZ::Kwota(u"!", FormatKwoty9, &Z::vatC, u"!     -   ", u"Vat {C}%   "),
        KZ::Kwota(u"!", FormatKwoty9, &Z::zwolnione, u"!    -    ", o.naglowekZwolnionych),
        KZ::Kwota(u"!", FormatKwoty9, &Z::vatKosztow, u"!     -   ", u"VatK.Opod"),
        KZ::Uwagi(9, u"!     -   ", u" Uwagi   "),
    };
    // Must agree with both lines: 17, 13 and 29 characters, two cells of 10 and five of 9.
    u.kreska = u"!-----------------!-------------!-----------------------------!----------!----------!---------!---------!---------!---------!---------!";
    u.znakowDnia = 2;
    u.pustaPrzedGlowka = o.pustaPrzedGlowka;
    return u;
}
