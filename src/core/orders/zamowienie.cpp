/*
 * Keeps an order window's data and carries out its actions: a list of goods with working stock,
 * the order's lines, three extra lines, the customer and the sums. Opening fills the window from
 * the goods, group and customer files, or from a stored order when the shared mode is 3. A click
 * on the goods list turns a row into a line and takes the quantity off the row's stock cell; edits
 * and removals of lines move that stock back through the goods number. After lines change,
 * PrzeliczSumyZamowienia must run, since the total labels read only the sums it stores. Row and
 * counter positions are shared through AppState.
 */
#include "core/orders/zamowienie.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/wz.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/ceny_towaru.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/grupa_towarowa.h"
#include "core/records/klient.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/faktura_uslugowa.h"
#include "core/sales/przekazanie_dokumentu.h"
#include "core/sales/zapis_faktury.h"

#include <algorithm>
#include <cmath>

namespace {
namespace L = KolumnaListyZamowienia;
namespace P = KolumnaPozycji;

// The two-decimal patterns of the cells and labels ("######0.00" and its kin print alike).
QString Dwa(double x) { return FormatujLiczbe(x, u"######0.00"); }

// The rate of a line in per cent: 0 for "np", "zw" and an empty text, otherwise its number to a whole
// number, halves to the even one.
double StawkaLinii(const QString& vat) {
    const QString m = vat.toLower();
    if (m == u"np" || m == u"zw" || m.isEmpty()) return 0;
    return std::nearbyint(LiczbaNaPoczatku(vat, Przecinek::JakKropka));
}

// ---- the goods list

void WyliczWiersz(WierszTowaru& w, bool netto2) {
    const Towar& t = w.rekord;
    w.stawka = LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe);
    w.cenaBruttoSprzedazy = LiczbaNaPoczatku(t.CenaBruttoSprzedazy.wartoscBajty(), Przecinek::JakKropka);
    // The stored price is gross, so the net is worked back from it: 123 at 23% gives 123 * 100 /
    // 123 = 100. With `netto2` the net is rounded before the margin is taken from it, so the
    // margin agrees with the price shown.
    double netto = w.cenaBruttoSprzedazy * 100 / (100 + w.stawka);
    if (netto2) netto = ZaokraglijFormatem(netto);
    w.cenaNettoSprzedazy = netto;
    const double zakup = LiczbaNaPoczatku(t.CenaNettoZakupu.wartoscBajty(), Przecinek::JakKropka);
    w.cenaNettoZakupu = zakup;
    // Both stay 0 when there is no purchase price, which also keeps the division below away from
    // zero; KomorkaListyZamowienia then prints "0" for them.
    w.marza = w.cenaBruttoZakupu = 0;
    if (zakup > 0) {
        // A filter's row keeps its figures unrounded and is formatted to two decimals when shown.
        // A row of the load is rounded here, because its cells print the plain number. For a
        // purchase price of 10 at 23% the rounded way gives 10 + 2.30 = 12.30.
        if (w.rodzaj == RodzajWiersza::Filtr) {
            w.marza = netto / zakup * 100 - 100;
            w.cenaBruttoZakupu = zakup * (1 + w.stawka / 100);
        } else {
            w.marza = ZaokraglijKwote(netto / zakup * 100 - 100);
            w.cenaBruttoZakupu = ZaokraglijFormatem(zakup + ZaokraglijFormatem(zakup * w.stawka / 100));
        }
    }
    w.zamowiony = t.Uwagi.wartoscBajty().startsWith("Zam");
}

// The rows of a filter, of the records `wybierz` picks. A record is read for them in the fields of the prices and
// marks that WyliczWiersz works out (kPolaCenTowaru) and `pola` more, those `wybierz` reads; a listed row holds its
// record whole.
ListaTowarow Listuj(QByteArray bajty, RodzajWiersza rodzaj, const std::function<bool(const Towar&)>& wybierz,
                    bool netto2, std::uint32_t pola = 0) {
    return ListujTowary(std::move(bajty), rodzaj, wybierz, [netto2](WierszTowaru& w) { WyliczWiersz(w, netto2); }, 2,
                        kPolaCenTowaru | pola);
}

// The Nr of a goods record and of a line, compared by value ("12" is not "112").
bool TenSamTowar(const WierszTowaru& w, const QString& nr) {
    // A line without a goods number matches no row; the empty text is turned away before it can be
    // compared as a number.
    return !nr.trimmed().isEmpty() &&
           LiczbaNaPoczatku(w.rekord.Nr.wartoscBajty(), Przecinek::JakKropka) == LiczbaNaPoczatku(nr, Przecinek::JakKropka);
}

// The working stock of every list row of the line's goods moved by `zmiana`, as a plain number.
std::vector<int> ZmienStan(std::vector<WierszTowaru>& lista, const QString& nrTowaru, double zmiana) {
    // Several rows may hold the same goods, so the loop runs to the end of the list. The result
    // holds the zero-based places of the changed rows, so the caller knows which to show again.
    // The change goes to the row's cell; no file is written here.
    std::vector<int> zmienione;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        WierszTowaru& w = lista[i];
        if (!TenSamTowar(w, nrTowaru)) continue;
        w.zmien(L::Ilosc,
                TekstLiczbyPojedynczej(LiczbaNaPoczatku(KomorkaListyZamowienia(w, L::Ilosc), Przecinek::JakKropka) + zmiana));
        zmienione.push_back(static_cast<int>(i));
    }
    return zmienione;
}

// ---- the goods list's clicks

// An answer that ends a prompt: Cancel, an empty text or "0".
bool Konczy(const std::optional<QString>& odp) { return !odp || odp->isEmpty() || *odp == u"0"; }

// Asks for a quantity, takes it off the row's stock and appends a line built from the row's cells.
// `nr` is the row number counted from 1 and serves only the prompt. False means the prompt was
// ended and nothing changed, the line counter included.
bool DodajPozycje(AppState& stan, ZamowienieNaEkranie& z, WierszTowaru& w, int nr, Dialogs& d) {
    const QString n = QString::number(nr);
    const std::optional<QString> odp =
        d.Zapytaj(QStringLiteral("Wpisz ilość sprzedawanego towaru !\n") + n + u'.' + KomorkaListyZamowienia(w, L::Nazwa) +
                      QStringLiteral("\nAktualna ilość towaru = ") + KomorkaListyZamowienia(w, L::Ilosc),
                  QStringLiteral("Sprzedaż towaru ! pozycja ") + n);
    if (Konczy(odp)) return false;
    const double q = LiczbaNaPoczatku(*odp, Przecinek::JakKropka);
    stan.pozycje.LicznikPozycji += 1;
    // The new stock replaces the cell's text, so the next click on the same row starts from it: 10
    // in stock and "2,5" typed leave 7.50.
    w.zmien(L::Ilosc,
            FormatujLiczbe(ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyZamowienia(w, L::Ilosc), Przecinek::JakKropka) - q),
                           u"####0.00"));

    const double r = StawkaPozycji(KomorkaListyZamowienia(w, L::Vat));
    const double g = LiczbaNaPoczatku(KomorkaListyZamowienia(w, L::BruttoS), Przecinek::JakKropka);
    // The net unit price is rounded first and the net value is taken from the rounded price, while
    // the gross value comes straight from the gross price. For 3 pieces at 9.99 gross and 23%: the
    // price is 999 / 123 = 8.12, the net value 24.36 and the gross value 29.97.
    const float p = ZaokraglijKwote(g * 100 / (100 + r));
    const float b = ZaokraglijKwote(q * g);
    const double c = LiczbaNaPoczatku(KomorkaListyZamowienia(w, L::NettoZaku), Przecinek::JakKropka);
    WierszPozycji l;
    l[P::NrKol] = TekstLiczbyPojedynczej(stan.pozycje.LicznikPozycji);
    l[P::Nazwa] = KomorkaListyZamowienia(w, L::Nazwa);
    l[P::CenaNetto] = TekstLiczbyPojedynczej(p);
    l[P::Ilosc] = TekstLiczbyPojedynczej(q);
    l[P::WartNetto] = Dwa(ZaokraglijKwote(q * p));
    l[P::Vat] = KomorkaListyZamowienia(w, L::Vat);
    l[P::WartBrutto] = TekstLiczbyPojedynczej(b);
    l[P::JMiary] = KomorkaListyZamowienia(w, L::JMiar);
    l[P::CNettoZak] = TekstLiczbyPojedynczej(c);
    // Without a purchase price the margin is 0 instead of a division by zero. A net price of 8.12
    // on a purchase price of 5 gives 62.4.
    l[P::Marza] = TekstLiczbyPojedynczej(c != 0 ? ZaokraglijKwote(p / c * 100 - 100) : 0);
    l[P::CBrSprzed] = TekstLiczbyPojedynczej(g);
    l[P::DataZakupu] = KomorkaListyZamowienia(w, L::DataZakup);
    l[P::KodTowaru] = KomorkaListyZamowienia(w, L::KodTow);
    l[P::PKWiU] = KomorkaListyZamowienia(w, L::PKWiU);
    l[P::DataSprzed] = z.txtDataSprzedazy;
    l[P::NrFaktZakupu] = KomorkaListyZamowienia(w, L::NrFaktury);
    l[P::NrKatalogowy] = KomorkaListyZamowienia(w, L::NrKatalog);
    l[P::Dostawca] = KomorkaListyZamowienia(w, L::Kontrahent);
    // Taken from the record and not from the first cell, because a row of the load shows its
    // position there. ZmienStan later finds the goods by this number when the line is edited or
    // removed.
    l[P::NrTowaru] = w.rekord.Nr.tekst();
    l[P::GrTowaru] = KomorkaListyZamowienia(w, L::GrTowarow);
    z.pozycje.push_back(std::move(l));
    stan.siatka.ZnacznikKlawisza = 0;
    PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoDodaniu);
    return true;
}

// Changes the gross price, net price and margin in the cells of one list row. Lines already in the
// order keep their old price; a line added later from this row takes the new one, because
// DodajPozycje reads the cells.
bool ZmienCene(WierszTowaru& w, int nr, Dialogs& d) {
    const QString n = QString::number(nr);
    const QString cena = KomorkaListyZamowienia(w, L::BruttoS);
    std::optional<QString> odp =
        d.Zapytaj(QStringLiteral("Wpisz zmienioną kwotę brutto sprzedaży !\n") + n + u'.' + KomorkaListyZamowienia(w, L::Nazwa) +
                      QStringLiteral("\nKwota zmieniana = ") + cena,
                  QStringLiteral("Zmiana ceny brutto sprzedazy ! pozycja ") + n, cena);
    if (Konczy(odp)) return false;
    const double r = StawkaPozycji(KomorkaListyZamowienia(w, L::Vat));
    // The comma must become a dot before the next line, which reads the number with a comma as its
    // end; the cell also keeps the answer in this form. A price of 24.60 at 23% then gives a net
    // of 2460 / 123 = 20.
    PrzecinekNaKropke(*odp);
    const double x = LiczbaNaPoczatku(*odp, Przecinek::KonczyLiczbe);
    const float p = ZaokraglijKwote(x * 100 / (r + 100));
    const double c = LiczbaNaPoczatku(KomorkaListyZamowienia(w, L::NettoZaku), Przecinek::JakKropka);
    w.zmien(L::BruttoS, *odp);
    w.zmien(L::Marza, TekstLiczbyPojedynczej(c != 0 ? ZaokraglijKwote(p / c * 100 - 100) : 0));
    w.zmien(L::NettoSpr, TekstLiczbyPojedynczej(p));
    return true;
}

// ---- the lines grid

struct Poprawka {
    // PoprawPozycjeZamowienia builds the prompt from these: the line's number and name, then on a
    // new line the label with the cell's present text, then the instruction.
    const char16_t* etykieta;
    const char16_t* polecenie;
    const char16_t* tytul;
};
// Null means the column cannot be edited by a prompt. The texts are static, so the pointer stays
// valid after the call. A column added here also needs its case in PoprawLinie, which otherwise
// refuses the answer.
const Poprawka* PoprawkaKolumny(int kolumna) {
    static const Poprawka nazwa{u"Aktualna nazwa towaru = ", u"Wpisz poprawioną nazwę towaru !",
                                u" Zmiana nazwy towaru na fakturze sprzedaży poz."};
    static const Poprawka ilosc{u"Aktualna ilość towaru = ", u"Wpisz poprawioną ilość sprzedawanego towaru !",
                                u"Sprzedaż towaru !"};
    static const Poprawka wartosc{u"Aktualna wartość brutto = ", u"Wpisz poprawioną wartość brutto towaru !",
                                  u"Zmiana wartości brutto towaru!"};
    static const Poprawka netto{u"Aktualna cena netto towaru = ", u"Wpisz poprawioną cenę netto sprzedazy towaru !",
                                u"Zmiana ceny netto sprzedazy towaru!"};
    static const Poprawka vat{u"Aktualna stawka VAT = ", u"Wpisz poprawioną stawke VAT !", u"Zmiana stawki VAT!"};
    static const Poprawka pkwiu{u"Aktualny Symbol PKWiU = ", u"Wpisz poprawioną PKWiU !", u"Zmiana PKWiU !"};
    static const Poprawka brutto{u"Aktualna cena brutto towaru = ", u"Wpisz poprawioną cenę brutto towaru !",
                                 u"Zmiana ceny brutto towaru!"};
    switch (kolumna) {
    case P::Nazwa: return &nazwa;
    case P::Ilosc: return &ilosc;
    case P::WartBrutto: return &wartosc;
    case P::CenaNetto: return &netto;
    case P::Vat: return &vat;
    case P::PKWiU: return &pkwiu;
    case P::CBrSprzed: return &brutto;
    default: return nullptr;
    }
}

// The net value, its VAT and the gross value of a line from its quantity and net unit price.
void WartosciLinii(WierszPozycji& p, double q, double netto, double stawka) {
    // VAT is taken from the rounded net value, so the gross is the sum of the two printed amounts.
    // For 3 pieces at 8.12 and 23%: 24.36 + 5.60 = 29.96, one grosz less than DodajPozycje gets
    // from a gross price of 9.99.
    const double n = ZaokraglijKwote(q * netto);
    const float t = ZaokraglijKwote(stawka * n / 100);
    p[P::WartNetto] = Dwa(n);
    p[P::WartBrutto] = Dwa(n + t);
}

// The edit of one column on a copy of the line; false when the answer is refused.
bool PoprawLinie(WierszPozycji& p, int kolumna, QString odp, double v, double& zmianaStanu, const AppState& stan,
                 Dialogs& d) {
    const double a = LiczbaNaPoczatku(odp, Przecinek::JakKropka);
    // The quantity and purchase price are read from the line before the edit; `v` is likewise the
    // rate before it, so the VAT case has to use the new rate instead.
    const double q = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka), c = LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka);
    switch (kolumna) {
    case P::Nazwa: p[P::Nazwa] = ZamienCudzyslowy(odp); return true;
    case P::PKWiU: p[P::PKWiU] = odp; return true;
    case P::Ilosc: {
        // The answer is added to the quantity and does not replace it: a line of 5 becomes 7 when
        // 2 is typed and 3 when -2 is typed.
        const float nowa = ZaokraglijKwote(q + a);
        p[P::Ilosc] = TekstLiczbyPojedynczej(nowa);
        // The net value is formatted and read back, so the VAT below is counted from the two
        // decimals that the cell shows.
        const double n = LiczbaNaPoczatku(Dwa(nowa * LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka)), Przecinek::JakKropka);
        p[P::WartNetto] = Dwa(n);
        p[P::WartBrutto] = Dwa(n + ZaokraglijKwote(n * v / 100));
        // The stock moves against the quantity: 2 more on the line means 2 less in stock. The
        // caller applies it once the edited copy has been accepted.
        zmianaStanu = -a;
        return true;
    }
    case P::WartBrutto: {
        // The unit prices are worked back from the typed value, which itself stays as typed. For
        // 100 on 3 pieces at 23%: gross price 33.33, net price 3333 / 123 = 27.10 and net value
        // 81.30, although 3 * 33.33 is 99.99. A quantity of 0 gives unit prices of 0 instead of a
        // division by zero.
        const float g = q != 0 ? ZaokraglijKwote(a / q) : 0.f;
        const float n = 100 + v > 0 ? ZaokraglijKwote(g * 100 / (100 + v)) : 0.f;
        p[P::WartBrutto] = TekstLiczbyPojedynczej(a);
        p[P::Marza] = c > 0 ? FormatujLiczbe(n / c * 100 - 100, u"#####0.00") : QString();
        p[P::CenaNetto] = Dwa(n);
        p[P::WartNetto] = Dwa(ZaokraglijKwote(q * n));
        p[P::CBrSprzed] = TekstLiczbyPojedynczej(g);
        return true;
    }
    case P::CenaNetto: {
        // The net price leads here: the gross price and both values follow from it. They are
        // counted from the number as typed, while the cell shows it with two decimals.
        const double n = a;
        p[P::Marza] = TekstLiczbyPojedynczej(c != 0 ? ZaokraglijKwote(n / c * 100 - 100) : 0);
        p[P::CenaNetto] = Dwa(n);
        p[P::CBrSprzed] = Dwa(n + ZaokraglijKwote(v * n / 100));
        WartosciLinii(p, q, n, v);
        return true;
    }
    case P::Vat: {
        // Only a rate of the program's table gives a line that a VAT summary and the tax files place.
        PrzecinekNaKropke(odp);
        if (!StawkaWTabeli(stan.parametry.StawkiVat, odp)) {
            KomunikatStawkiPozaTabela(d);
            return false;
        }
        // The net price is kept and the gross follows the new rate: a net of 100 moved from 23% to
        // 8% changes the gross price from 123.00 to 108.00.
        const double nowa = StawkaLinii(odp);
        const double netto = LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka);
        p[P::Vat] = odp;
        p[P::Marza] = c > 0 ? TekstLiczbyPojedynczej(ZaokraglijKwote(netto / c * 100 - 100)) : QString();
        p[P::CBrSprzed] = Dwa(netto + ZaokraglijKwote(nowa * netto / 100));
        WartosciLinii(p, q, netto, nowa);
        return true;
    }
    case P::CBrSprzed: {
        // The gross price leads: the net is worked back and rounded, then the values are built
        // from that net. The line's gross value can therefore differ by a grosz or so from
        // quantity times the typed price.
        const float n = ZaokraglijKwote(a * 100 / (100 + v));
        p[P::CBrSprzed] = TekstLiczbyPojedynczej(a);
        p[P::CenaNetto] = Dwa(n);
        p[P::Marza] = c > 0 ? Dwa(n / c * 100 - 100) : QStringLiteral("0");
        WartosciLinii(p, q, n, v);
        return true;
    }
    default: return false;
    }
}

// ---- the extra lines

// The number a price box holds with its decimal comma; nothing for a text that is no number.
std::optional<double> CenaZPola(const QString& t) {
    // The check comes before the conversion so that a half-typed or empty box gives nothing, which
    // the callers treat as "leave everything as it is".
    if (!JestLiczbaRegionalna(t.trimmed())) return std::nullopt;
    return LiczbaRegionalna(t.trimmed());
}

// The changed line counts with the number its caller has just stored, the other two with the text
// in their gross boxes. Callers must therefore set CenaBruttoDodatkowa before the call. `linia`
// runs from 0 to 2.
void SumaDodatkowych(PozycjeDodatkowe& d, int linia) {
    double suma = d.linie[static_cast<std::size_t>(linia)].CenaBruttoDodatkowa;
    for (int i = 0; i < 3; ++i)
        if (i != linia) suma += LiczbaNaPoczatku(d.linie[static_cast<std::size_t>(i)].txtCenaBrutto, Przecinek::JakKropka);
    d.WartoscDodatkowychRazem = ZaokraglijKwote(suma);
    d.txtWartoscZamowieniaOgolem = TekstLiczbyPojedynczej(d.WartoscDodatkowychRazem);
}

// Builds a line that has no goods record behind it, so the cells a goods row would supply get
// fixed texts. The quantity is always 1, which makes the unit prices equal to the values, and the
// purchase price equals the net price, which makes the margin 0.
WierszPozycji WierszDodatkowy(const AppState& stan, const ZamowienieNaEkranie& z, const PozycjaDodatkowa& l, int nr) {
    WierszPozycji w;
    w[P::NrKol] = QString::number(nr);
    w[P::Nazwa] = l.txtNazwa;
    w[P::CenaNetto] = l.txtCenaNetto;
    w[P::Ilosc] = QStringLiteral("1");
    w[P::WartNetto] = l.txtCenaNetto;
    w[P::Vat] = l.txtVAT;
    w[P::WartBrutto] = l.txtCenaBrutto;
    w[P::JMiary] = QStringLiteral("szt");
    w[P::CNettoZak] = l.txtCenaNetto;
    w[P::Marza] = QStringLiteral("0");
    w[P::CBrSprzed] = l.txtCenaBrutto;
    w[P::DataZakupu] = stan.data.DataListy;
    w[P::KodTowaru] = QStringLiteral("00");
    w[P::DataSprzed] = z.txtDataSprzedazy;
    w[P::NrFaktZakupu] = z.txtNumerKolejnyZamowienia + u'/' + stan.data.DataListy.right(7);
    w[P::NrKatalogowy] = QStringLiteral("z zamowienia");
    w[P::Dostawca] = QStringLiteral("WpisRęczny");
    w[P::NrTowaru] = QStringLiteral("bez");
    w[P::GrTowaru] = QStringLiteral("1,00");
    return w;
}

// ---- opening

void UlamkiVat(AppState& stan, Dialogs& d) {
    ParametryOgolne& p = stan.parametry;
    // Paired by index with the first four entries of the rate table, so the order of fractions,
    // letters and table entries must stay the same.
    float* ulamki[] = {&p.UlamekVatA, &p.UlamekVatB, &p.UlamekVatC, &p.UlamekVatD};
    const char16_t* litery[] = {u"A", u"B", u"C", u"D"};
    for (int i = 0; i < 4; ++i) {
        const QString s = p.StawkiVat[static_cast<std::size_t>(i)].trimmed();
        // A rate that is not a number is reported and its fraction keeps the value it had; the
        // remaining rates are still set. A rate of 23 is stored as 0.23.
        if (!JestLiczbaRegionalna(s, Kropka::JakPrzecinek)) {
            d.Komunikat(QStringLiteral("Stawka VAT ") + QString::fromUtf16(litery[i]) + QStringLiteral(" = \"") + s +
                            QStringLiteral("\" nie jest liczbą. Popraw tabelę stawek VAT (Instalacyjne > STAWKI) "),
                        Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
            continue;
        }
        *ulamki[i] = static_cast<float>(LiczbaRegionalna(s, Kropka::JakPrzecinek) / 100);
    }
}

}  // namespace

// ---- the goods list

const QStringList& NaglowkiListyZamowienia() {
    // The WZ's goods list headed as the order's in four columns, and two columns more.
    static const QStringList n = TekstyZeZmianami(NaglowkiListyWz(), {{L::NrKol, QStringLiteral("Nr kol")},
                                                                     {L::BruttoZak, QStringLiteral("BruttoZak")},
                                                                     {L::NrPozFAK, QStringLiteral("NRpozFak")},
                                                                     {L::Zapas, QStringLiteral("Zapas")}})
                                 << QStringLiteral("NettoZaku") << QStringLiteral("Sortowanie");
    return n;
}

int SzerokoscKolumnyListyZamowienia(int kolumna) {
    static const int s[L::Liczba] = {600,  5450, 800,  0,    400,  1000, 700,  1000, 500,  1100, 1100, 1100,
                                     1100, 1100, 1100, 1100, 2200, 1000, 2500, 2000, 1500, 1500, 2000};
    // A column outside the table gets width 0 instead of a read past the array.
    return kolumna >= 0 && kolumna < L::Liczba ? s[kolumna] : 0;
}

// The text of one cell. A cell changed in the window comes first, then the figures worked out for
// the row, then the record's own field. Stock and price changes made by clicks and line edits are
// seen by the other methods through this order, so they should read cells here and not from the
// record.
QString KomorkaListyZamowienia(const WierszTowaru& w, int kolumna) {
    if (const QString* z = w.zmieniona(kolumna)) return *z;
    const Towar& t = w.rekord;
    const bool filtr = w.rodzaj == RodzajWiersza::Filtr;
    const bool zakup = w.cenaNettoZakupu > 0;
    switch (kolumna) {
    // A filter's row shows the goods number, since its place in the filtered list says nothing
    // about the file; a row of the load shows its position.
    case L::NrKol: return filtr ? t.Nr.tekst() : QString::number(w.pozycja);
    case L::NettoSpr: return Dwa(w.cenaNettoSprzedazy);
    case L::BruttoS: return Dwa(w.cenaBruttoSprzedazy);
    case L::Marza:
        if (!zakup) return QStringLiteral("0");
        return filtr ? FormatujLiczbe(w.marza, u"####0.00") : TekstLiczbyPojedynczej(w.marza);
    case L::BruttoZak:
        if (!zakup) return QStringLiteral("0");
        return filtr ? Dwa(w.cenaBruttoZakupu) : TekstLiczbyPojedynczej(w.cenaBruttoZakupu);
    case L::Sortowanie:
        // A key for ordering as text: the price is padded with zeros to four whole digits and
        // followed by ten characters of the name. 12.5 begins with "0012" and so stands before
        // 100, which begins with "0100"; this holds for prices below 10000.
        return FormatujLiczbe(w.cenaBruttoSprzedazy, u"######0000.00") + t.Nazwa.tekst().left(10).leftJustified(10, u' ');
    default: return PoleWKolumnieTowaru(t, kolumna);
    }
}

// The values of a row of the window's load.
void WyliczWierszWczytania(WierszTowaru& w) { WyliczWiersz(w, false); }

ListaTowarow WczytajListeZamowienia(QByteArray bajty, const PostepWczytania& postep) {
    // Every record listed: the rows are made when they are asked for (their values never fail to work out).
    return ListujTowaryNaZadanie(std::move(bajty), RodzajWiersza::Wczytanie, &WyliczWierszWczytania, 2, postep);
}

ListaTowarow WczytajListeZamowienia(const Sciezka& plik, const PostepWczytania& postep) {
    return ListujTowaryNaZadanie(plik, RodzajWiersza::Wczytanie, &WyliczWierszWczytania, 2, postep);
}

ListaTowarow FiltrujListeZamowienia(QByteArray bajty, FiltrListyZamowienia filtr, const QString& tekst) {
    // Both sides of each comparison are put in upper case, so the filters ignore the case of
    // letters.
    const QString szukany = tekst.toUpper();
    switch (filtr) {
    // The invoice and code filters accept the text anywhere in the field, so an empty text lists
    // every record. They also ask for the rounded net price, which the group filter does not.
    case FiltrListyZamowienia::Faktura:
        return Listuj(std::move(bajty), RodzajWiersza::Filtr,
                      [&](const Towar& t) { return t.NrFakturyZakupu.tekst().toUpper().contains(szukany); }, true,
                      PoleTowaru(16));
    case FiltrListyZamowienia::Kod:
        return Listuj(std::move(bajty), RodzajWiersza::Filtr,
                      [&](const Towar& t) { return t.KodTowaru.tekst().trimmed().toUpper().contains(szukany); }, true,
                      PoleTowaru(17));
    case FiltrListyZamowienia::Grupa:
        // The group case continues below the switch, because the general group is decided first
        // and lists the whole file.
        break;
    }
    if (GrupaOgolna(tekst)) return Listuj(std::move(bajty), RodzajWiersza::Filtr, [](const Towar&) { return true; }, false);
    // A group has to match as a whole, apart from case and outer spaces; a part of its name finds
    // nothing.
    const QString grupa = szukany.trimmed();
    return Listuj(std::move(bajty), RodzajWiersza::Filtr,
                  [&](const Towar& t) { return t.Grupa.tekst().toUpper().trimmed() == grupa; }, false, PoleTowaru(10));
}

// Runs the filter on the goods file as it is now, so the rows come without the stock and price
// changes made in the window's list. Nothing is returned when the file could not be read, which
// lets the caller keep the list it has.
std::optional<ListaTowarow> FiltrujTowaryZamowienia(const AppState& stan, FiltrListyZamowienia filtr,
                                                    const QString& tekst, Dialogs& d) {
    ListaTowarow lista;
    try {
        lista = FiltrujListeZamowienia(CzytajPlik(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary)), filtr, tekst);
    } catch (const Blad& b) {
        PokazBlad(d, b, 2, BladTowarow());
        return std::nullopt;
    }
    // An error met while the rows were being made is shown, but the list is still returned with
    // the rows it holds.
    if (lista.blad) PokazBlad(d, lista.blad->blad, lista.blad->krok, BladTowarow());
    return lista;
}

std::optional<std::vector<int>> SzukajWListeZamowienia(const std::vector<WierszTowaru>& wiersze, QString& txtSzukaj,
                                                       bool wgKodu, Dialogs& d) {
    // The search text is changed in the caller's box too. An empty one ends with a message and no
    // result, which differs from a search that ran and found no rows.
    txtSzukaj = txtSzukaj.toUpper();
    if (txtSzukaj.isEmpty()) {
        d.Komunikat(wgKodu ? QStringLiteral(" Nie wybrałeś kodu towaru do wyszukania !?")
                           : QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"),
                    Przyciski::OK, Ikona::Brak, TytulProgramu());
        return std::nullopt;
    }
    // The goods list's search reads the same record fields: the name in column 1, the code in column 17.
    return SzukajWKolumnie(wiersze, wgKodu ? L::NrKatalog : L::Nazwa, txtSzukaj);
}

// Reorders the rows in place, so row indexes obtained earlier, such as those from ZmienStan, no
// longer point at the same goods.
void SortujListeZamowienia(std::vector<WierszTowaru>& wiersze, bool wgNazwy) {
    if (wgNazwy) {
        SortujWiersze(wiersze, true);
        return;
    }
    struct Klucz {
        double cena;
        QString nazwa;
        std::size_t i;
    };
    // The price is read from the cell, so a changed price counts, and it is parsed once for each
    // row instead of at every comparison. The index leads back to the row after sorting.
    std::vector<Klucz> klucze;
    klucze.reserve(wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        klucze.push_back({LiczbaNaPoczatku(KomorkaListyZamowienia(wiersze[i], L::BruttoS), Przecinek::JakKropka),
                          wiersze[i].rekord.Nazwa.tekst(), i});
    // Lowest price first, then the name; rows equal in both keep their present order because the
    // sort is stable.
    std::stable_sort(klucze.begin(), klucze.end(), [](const Klucz& a, const Klucz& b) {
        return a.cena != b.cena ? a.cena < b.cena : a.nazwa < b.nazwa;
    });
    std::vector<WierszTowaru> posortowane;
    posortowane.reserve(wiersze.size());
    // Each index occurs once among the keys, so every row is moved exactly once, together with its
    // changed cells.
    for (const Klucz& k : klucze) posortowane.push_back(std::move(wiersze[k.i]));
    wiersze = std::move(posortowane);
}

// An answer other than Yes means sorting by price.
bool SortowanieWgNazwy(Dialogs& d) {
    return d.Komunikat(QStringLiteral("Sortowanie wg Nazwy =Tak lub Ceny=Nie "), Przyciski::TakNie, Ikona::Pytanie,
                       QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
}

// ---- the order

// The order's lines are headed and sized as the service invoice's.
const QStringList& NaglowkiPozycjiZamowienia() { return NaglowkiPozycjiUslug(); }
int SzerokoscKolumnyPozycjiZamowienia(int kolumna) { return SzerokoscKolumnyPozycjiUslug(kolumna); }

// The three labels stay empty until the sums have been worked out for the first time.
QString ZamowienieNaEkranie::lbNetto() const { return sumyPokazane && !nettoPuste ? Dwa(netto) : QString(); }
QString ZamowienieNaEkranie::lbVAT() const { return sumyPokazane ? Dwa(vat) : QString(); }
QString ZamowienieNaEkranie::LbWartoscBrSprz() const {
    if (!sumyPokazane) return {};
    // After a removal the gross is printed as a plain number, otherwise with two decimals; `pokaz`
    // remembers which action came last.
    return pokaz == PokazSumZamowienia::PoUsunieciu ? TekstLiczby(brutto) : Dwa(brutto);
}

// Adds up the lines' stored values and does not count VAT again from the rates. The VAT is the
// difference of the two sums in whole grosze, which avoids fractions that binary numbers cannot
// hold: 12300 - 10000 = 2300, so 23.00. Call it after every change of the lines.
void PrzeliczSumyZamowienia(ZamowienieNaEkranie& z, PokazSumZamowienia pokaz) {
    const auto [netto, brutto] = SumujPozycje(z.pozycje);
    z.netto = netto.wartosc();
    z.brutto = brutto.wartosc();
    z.vat = static_cast<double>(brutto.grosze() - netto.grosze()) / 100.0;
    z.pokaz = pokaz;
    z.sumyPokazane = true;
}

WzorBledu BladZamowienia() {
    return {.przedrostek = QStringLiteral("Błąd nr "), .wLinii = QStringLiteral(" w lini "),
            .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .tytul = TytulProgramu()};
}

// ---- opening

QString TytulZamowienia(const AppState& stan) {
    const PrzekazanieKlienta& k = stan.klient;
    return stan.firma.SkrotFirmy + QStringLiteral(" Zamowienie sprzedaży dla ") + k.NazwiskoKlienta + u' ' + k.ImieKlienta +
           QStringLiteral(" NIP-") + k.NipKlienta;
}

// Fills the window in a fixed order. A goods, group or number error is shown and the opening goes
// on with what could be read; only a stored order that fails to load sets `zamknij`, which tells
// the caller not to keep the window.
OtwarcieZamowienia OtworzZamowienie(AppState& stan, Dialogs& d, const PostepWczytania& postep) {
    OtwarcieZamowienia o;
    ZamowienieNaEkranie& z = o.zamowienie;
    UlamkiVat(stan, d);
    // Set before the number is asked for below, because the proposed number depends on this date.
    z.txtDataSprzedazy = stan.data.DataListy;
    z.VatOdBrutto = stan.tryby.VatOdBrutto;
    z.tytul = TytulZamowienia(stan);
    try {
        o.towary = WczytajListeZamowienia(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary), postep);
        if (o.towary.blad) PokazBlad(d, o.towary.blad->blad, o.towary.blad->krok, BladZamowienia());
    } catch (const Blad& b) {
        PokazBlad(d, b, 2, BladZamowienia());
    }
    // A separate try block, so that a missing group file does not stop the order from opening; the
    // number given with the message tells which step failed.
    try {
        const OdczytListyGrup grupy = ListaGrup(CzytajPlik(PlikGrupTowarowych(KatalogFirmy(stan))));
        o.grupy = grupy.grupy;
        stan.siatka.NumerGrupy = grupy.ostatnia.first;
        stan.siatka.NazwaGrupyTowarowej = grupy.ostatnia.second;
    } catch (const Blad& b) {
        PokazBlad(d, b, 3, BladZamowienia());
    }
    // Mode 3 opens a stored order, any other value a new one. ZamknijZamowienie sets the mode back
    // to 0.
    if (stan.tryby.TrybOtwarcia == 3) {
        z.zRejestru = true;
        if (!WczytajZapisaneZamowienie(stan, z, d)) {
            o.zamknij = true;
            return o;
        }
    } else {
        try {
            z.txtNumerKolejnyZamowienia =
                u' ' + QString::number(PobierzNastepnyNumer(stan, RodzajNumeru::Zamowienie, FormaNumeru::Propozycja,
                                                            z.txtDataSprzedazy));
            // The proposal is kept beside the box, so that it is still known after the box has
            // been edited.
            z.numerProponowany = z.txtNumerKolejnyZamowienia;
        } catch (const Blad& b) {
            PokazBlad(d, b, 4, BladZamowienia());
        }
        if (!stan.wlasna.SymbolMagazynu.isEmpty()) z.LbMagazyn = stan.wlasna.SymbolMagazynu;
        // Runs after VatOdBrutto was taken from the shared mode, because a customer that is found
        // switches it off for this order.
        ZnajdzKlientaZamowienia(stan, z, d);
    }
    // The payment box's own text is cash: the due date is the order date.
    if (GotowkaWKoncowce(z.CmbSposobPlatnosci)) z.txtTerminPlatnosci = z.txtDataSprzedazy;
    if (!o.towary.wiersze.empty()) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
    // Must follow both branches: for a new order Option1 is set only while the customer is being
    // looked up.
    z.bezParagonu = z.Option1 || z.zrealizowane;
    return o;
}

// The country, currency and record number are reset before the file is read, so a read error or an
// unknown customer leaves an order in PLN with record number 0 and not the data of the previous
// customer.
void ZnajdzKlientaZamowienia(AppState& stan, ZamowienieNaEkranie& z, Dialogs& d) {
    stan.klient.KrajKlienta.clear();
    stan.klient.Waluta = QStringLiteral("PLN");
    z.cmbWalutaKl = stan.klient.Waluta;
    z.nrRekorduKlienta = 0;
    OdczytKlientow odczyt;
    try {
        odczyt = CzytajKlientow(PlikKlientow(KatalogFirmy(stan)));
    } catch (const Blad& b) {
        PokazBlad(d, b, 5, BladZamowienia());
        return;
    }
    const std::optional<KlientDokumentu> znaleziony = ZnajdzKlientaDokumentu(stan, odczyt);
    if (!znaleziony) return;
    const Klient& k = znaleziony->rekord;
    z.nrRekorduKlienta = znaleziony->pozycja;
    PokazKlientaWPolach(z, k);
    z.txtNIPSEU = k.NipSEU;
    // A tax number of at least 10 characters chooses Option1, a shorter or empty one Option2;
    // exactly one of the two is set.
    z.Option1 = k.NipKl.tekst().size() >= 10;
    z.Option2 = !z.Option1;
    z.VatOdBrutto = false;
    stan.klient.AdresKlienta = k.KodKl.tekst() + u' ' + k.PocztaKl.tekst() + QStringLiteral("  ") + k.UlicaKl.tekst() + u' ' +
                               k.NrDomuKl.tekst();
    stan.klient.KrajKlienta = k.KRAJ;
    // Only the exact text "EUR" gives an order in EUR; an empty or other currency in the
    // customer's record becomes PLN.
    stan.klient.Waluta = k.WalutaKL.tekst() == u"EUR" ? QStringLiteral("EUR") : QStringLiteral("PLN");
    z.cmbWalutaKl = stan.klient.Waluta;
    // A customer in EUR gets the rate boxes that the save of an order in EUR reads.
    z.polaWaluty = stan.klient.Waluta == u"EUR";
}

// ---- the goods list's clicks

std::vector<int> KliknijListeZamowienia(AppState& stan, ZamowienieNaEkranie& z, std::vector<WierszTowaru>& lista,
                                        int wiersz, int kolumna, bool enter, Dialogs& d) {
    // The shared position is written before the row is checked, so it follows clicks outside the
    // rows as well. It counts rows from 1, while `wiersz` counts from 0.
    stan.siatka.WierszSiatki = wiersz + 1;
    stan.siatka.KolumnaSiatki = kolumna;
    // Enter asks for a quantity from whichever column it is pressed in; the shared state keeps the
    // real column.
    if (enter) kolumna = L::Ilosc;
    if (wiersz < 0 || wiersz >= static_cast<int>(lista.size())) return {};
    WierszTowaru& w = lista[static_cast<std::size_t>(wiersz)];
    bool zmieniono = false;
    if (kolumna == L::Ilosc) zmieniono = DodajPozycje(stan, z, w, wiersz + 1, d);
    else if (kolumna == L::BruttoS) zmieniono = ZmienCene(w, wiersz + 1, d);
    // An empty result tells the caller that no row needs showing again: the prompt was ended or
    // the column takes no click.
    if (!zmieniono) return {};
    stan.siatka.KolumnaSiatki = 0;
    // Comes after DodajPozycje, which sets the same mark to 0, so 5 is what remains after a
    // successful change.
    stan.siatka.ZnacznikKlawisza = 5;
    return {wiersz};
}

// ---- the lines grid

std::vector<int> PoprawPozycjeZamowienia(AppState& stan, ZamowienieNaEkranie& z, std::vector<WierszTowaru>& lista,
                                         int wiersz, int kolumna, Dialogs& d) {
    // Lines are counted from 1 here, so row 0 of the grid is no line. The accepted row is
    // remembered in wybranaPozycja, and UsunPozycjeZamowienia removes that one.
    if (wiersz < 1 || wiersz > static_cast<int>(z.pozycje.size())) return {};
    z.wybranaPozycja = wiersz;
    stan.pozycje.WierszPozycji = wiersz;
    stan.pozycje.KolumnaPozycji = kolumna;
    WierszPozycji& p = z.pozycje[static_cast<std::size_t>(wiersz - 1)];
    // The rate is read before the edit and handed on as the old rate.
    const double v = StawkaLinii(p[P::Vat]);
    std::vector<int> zmienione;
    if (const Poprawka* k = PoprawkaKolumny(kolumna)) {
        const QString nr = QString::number(wiersz);
        const bool nazwa = kolumna == P::Nazwa;
        std::optional<QString> odp =
            d.Zapytaj(QStringLiteral("Poz.") + nr + u'.' + p[P::Nazwa] + u'\n' + QString::fromUtf16(k->etykieta) + p[kolumna] +
                          u'\n' + QString::fromUtf16(k->polecenie),
                      QString::fromUtf16(k->tytul) + (nazwa ? nr : QStringLiteral(" pozycja ") + nr),
                      nazwa ? p[P::Nazwa] : QString());
        // The PKWiU edit takes every answer, Cancel emptying the cell; the VAT edit takes every typed
        // answer, an empty one being no rate of the table; the others end on "0", empty or Cancel.
        if (kolumna == P::Vat ? !odp : kolumna != P::PKWiU && Konczy(odp)) return {};
        // The edit works on a copy, so a refused answer, such as a VAT rate outside the table,
        // leaves the line and the stock untouched.
        WierszPozycji nowa = p;
        double zmianaStanu = 0;
        if (!PoprawLinie(nowa, kolumna, odp.value_or(QString()), v, zmianaStanu, stan, d)) return {};
        p = std::move(nowa);
        // Only a quantity edit sets a stock change. The goods number is read from the line already
        // replaced, which is right because no edit touches that column.
        if (zmianaStanu != 0) zmienione = ZmienStan(lista, p[P::NrTowaru], zmianaStanu);
    }
    PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoPoprawce);
    return zmienione;
}

// Removes the line last clicked and gives its quantity back to the goods list. The only remaining
// line is never removed: the user is told to add another first.
std::vector<int> UsunPozycjeZamowienia(ZamowienieNaEkranie& z, std::vector<WierszTowaru>& lista, Dialogs& d) {
    if (z.pozycje.empty()) {
        d.Komunikat(QStringLiteral("Nie ma juz co usuwać"), Przyciski::OK, Ikona::Brak, TytulProgramu());
        return {};
    }
    if (z.pozycje.size() == 1) {
        d.Komunikat(QStringLiteral("Tyle razy mówiłem że jedynej poz się nie usuwa - możesz ją usunąć dodając najpierw "
                                   "druga albo skasować- Fakture!!!  "),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zastanów sie co robisz!"));
        return {};
    }
    const int wiersz = z.wybranaPozycja;
    if (wiersz < 1 || wiersz > static_cast<int>(z.pozycje.size())) return {};
    // A copy, because the goods number and quantity are still needed after the line has been
    // erased.
    const WierszPozycji p = z.pozycje[static_cast<std::size_t>(wiersz - 1)];
    z.pozycje.erase(z.pozycje.begin() + (wiersz - 1));
    // The row clicked is gone: a second removal without a new click removes nothing.
    z.wybranaPozycja = 0;
    PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoUsunieciu);
    // Stock of 7 and a removed line of 3 give 10 again, in every list row of these goods.
    return ZmienStan(lista, p[P::NrTowaru], LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka));
}

// ---- the extra lines

void ZmianaBruttoDodatkowej(ZamowienieNaEkranie& z, int linia) {
    // The counterpart of ZmianaNettoDodatkowej: the box typed in leads and the other one is
    // rewritten. A gross of 50 at 8% gives a net of 5000 / 108 = 46.30.
    PozycjaDodatkowa& l = z.dodatkowe.linie[static_cast<std::size_t>(linia)];
    const std::optional<double> brutto = CenaZPola(l.txtCenaBrutto);
    // An empty, unreadable, zero or negative price changes nothing, so the other box and the total
    // keep their last values.
    if (!brutto || *brutto <= 0) return;
    l.StawkaVatDodatkowa = static_cast<float>(StawkaPozycji(l.txtVAT));
    l.CenaBruttoDodatkowa = static_cast<float>(*brutto);
    l.CenaNettoDodatkowa = ZaokraglijKwote(*brutto * 100 / (l.StawkaVatDodatkowa + 100));
    l.txtCenaNetto = FormatujLiczbe(l.CenaNettoDodatkowa, u"########0.00");
    SumaDodatkowych(z.dodatkowe, linia);
}

void ZmianaNettoDodatkowej(ZamowienieNaEkranie& z, int linia) {
    PozycjaDodatkowa& l = z.dodatkowe.linie[static_cast<std::size_t>(linia)];
    const std::optional<double> netto = CenaZPola(l.txtCenaNetto);
    if (!netto || *netto <= 0) return;
    l.StawkaVatDodatkowa = static_cast<float>(StawkaPozycji(l.txtVAT));
    l.CenaNettoDodatkowa = static_cast<float>(*netto);
    // The gross follows from the typed net: 46.30 at 23% gives 56.949, rounded to 56.95.
    l.CenaBruttoDodatkowa = ZaokraglijKwote((l.StawkaVatDodatkowa / 100.0 + 1) * *netto);
    l.txtCenaBrutto = FormatujLiczbe(l.CenaBruttoDodatkowa, u"########0.00");
    SumaDodatkowych(z.dodatkowe, linia);
}

// Appends the filled extra lines to the order after a confirmation. True means that the question
// was confirmed, not that a line was added.
bool DopiszDodatkowe(AppState& stan, ZamowienieNaEkranie& z, Dialogs& d) {
    if (d.Komunikat(QStringLiteral("Czy chcesz dodać pozycje dodatkowe do w/w zamówienia ? "), Przyciski::OKAnuluj,
                    Ikona::Brak, QStringLiteral("Dodanie pozycji do zamówienia !")) != Odpowiedz::OK)
        return false;
    // A saved order's date names its file: only a new order takes the working date.
    if (!z.zRejestru) z.txtDataSprzedazy = stan.data.DataListy;
    for (const PozycjaDodatkowa& l : z.dodatkowe.linie) {
        // An unused line has no positive gross price and is passed over silently; a rate outside
        // the table is reported and leaves out only its own line.
        if (LiczbaNaPoczatku(l.txtCenaBrutto, Przecinek::JakKropka) <= 0) continue;
        if (!StawkaWTabeli(stan.parametry.StawkiVat, l.txtVAT)) {
            KomunikatStawkiPozaTabela(d);
            continue;
        }
        // The number follows the count of lines, and the shared counter is set to it, so the next
        // line added from the goods list continues from there.
        const int nr = static_cast<int>(z.pozycje.size()) + 1;
        stan.pozycje.LicznikPozycji = static_cast<float>(nr);
        z.pozycje.push_back(WierszDodatkowy(stan, z, l, nr));
    }
    PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoPoprawce);
    d.Komunikat(QStringLiteral("Pozycje umieszczono w zamówieniu !"), Przyciski::OK, Ikona::Informacja,
                QStringLiteral("Zapisz zamówienie"));
    return true;
}

// ---- the header controls

bool TerminZFormyZamowienia(ZamowienieNaEkranie& z, Dialogs& d) {
    // The due date is worked out from the payment form and the order date; when no term comes
    // back, the present due date stays.
    const std::optional<TerminPlatnosci> t = TerminDlaFormy(z.CmbSposobPlatnosci, z.txtDataSprzedazy, d);
    if (!t) return false;
    z.txtTerminPlatnosci = t->termin;
    return true;
}

bool ZmienWaluteZamowienia(AppState& stan, ZamowienieNaEkranie& z, Dialogs& d) {
    const QString w = z.cmbWalutaKl.trimmed();
    // An empty box and "0" count as PLN. The rate boxes are not hidden here, only the shared
    // currency changes.
    if (w.isEmpty() || w == u"0" || w == u"PLN") {
        stan.klient.Waluta = QStringLiteral("PLN");
        return true;
    }
    if (w != u"EUR") {
        d.Komunikat(QStringLiteral("Zamówienie może być tylko w PLN lub EUR - waluta ") + w +
                        QStringLiteral(" nie jest obsługiwana "),
                    Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Waluta zamówienia"));
        // The box goes back to the currency accepted last, so it never stays on one that the order
        // does not have.
        z.cmbWalutaKl = stan.klient.Waluta;
        return false;
    }
    stan.klient.Waluta = w;
    z.polaWaluty = true;
    return true;
}

// The name is made from the date and the number in the boxes, so a change of either one points to
// another file.
QString PlikZamowieniaNaEkranie(const ZamowienieNaEkranie& z) {
    return PlikDokumentuNaEkranie(u"Zs", z.txtDataSprzedazy, z.txtNumerKolejnyZamowienia);
}

void PrzekazZadatekZamowienia(AppState& stan, const ZamowienieNaEkranie& z) {
    // The order is named to the deposit by its file, so its date and number must be in their boxes
    // before this call.
    PrzekazZadatekOkna(stan, z, PlikZamowieniaNaEkranie(z), QStringLiteral("Zamowienie Nr "));
}

// Clears the shared values that would otherwise reach the next order: the line numbers start from
// 1 again, and a new opening does not take the path of a stored order unless the mode is set anew.
void ZamknijZamowienie(AppState& stan) {
    stan.pozycje.LicznikPozycji = 0;
    stan.tryby.TrybOtwarcia = 0;
}
