/*
 * Keeps a delivery note being written on the screen in step with the goods list its lines are
 * taken from. Goods file bytes become list rows with worked-out prices, and a take turns a row
 * into a line while lowering the quantity the row shows. Edits and removals then work on the lines
 * and move that quantity through the goods number stored in each line. The note's totals are
 * summed afresh from its lines after such a change, so they depend on the line cells being written
 * first. The clicked line is remembered in AppState by the edit path and read from there by the
 * removal, so a click has to come before a removal. The remaining functions fill the head at
 * opening and hand the note's data over to other windows.
 */
#include "core/delivery/wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/ceny_towaru.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/klient.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/faktura_uslugowa.h"
#include "core/sales/przekazanie_dokumentu.h"

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// The argument is a float, so doubles such as the totals are narrowed by the callers before they
// are formatted.
QString Wartosc(float x) { return FormatujLiczbe(x, u"#######0.00"); }

// The net sale price and the markup of a goods row, worked out from the stored prices.
void WyliczWiersz(WierszTowaru& w) {
    const Towar& t = w.rekord;
    // The rate is read with another comma mode than the prices below, so the two kinds of text
    // cannot share one reading.
    w.stawka = LiczbaNaPoczatku(t.StawkaVat, Przecinek::KonczyLiczbe);
    w.cenaBruttoSprzedazy = LiczbaNaPoczatku(t.CenaBruttoSprzedazy.wartoscBajty(), Przecinek::JakKropka);
    // The file gives the gross price, and the net is derived from it: 12.30 gross at a rate of 23
    // gives 1230 / 123 = 10.00.
    w.cenaNettoSprzedazy = ZaokraglijKwote(w.cenaBruttoSprzedazy * 100 / (100 + w.stawka));
    w.cenaNettoZakupu = LiczbaNaPoczatku(t.CenaNettoZakupu.wartoscBajty(), Przecinek::JakKropka);
    // The markup is taken on the rounded net price: sold at 10.00 and bought at 8.00 gives 125 -
    // 100 = 25. A purchase price of zero or below gives 0, which also keeps the division from
    // being reached.
    w.marza = w.cenaNettoZakupu > 0 ? ZaokraglijKwote(w.cenaNettoSprzedazy / w.cenaNettoZakupu * 100 - 100) : 0;
    w.zamowiony = t.Uwagi.wartoscBajty().startsWith("Zam");
}

// Gives both filters the same price calculation and settings, so they differ only in the test
// `wybierz`. The bytes are moved on, and the caller's array must not be used afterwards.
ListaTowarow Listuj(QByteArray bajty, RodzajWiersza rodzaj, const std::function<bool(const Towar&)>& wybierz,
                    const PostepWczytania& postep = {}) {
    return ListujTowary(std::move(bajty), rodzaj, wybierz, WyliczWiersz, 4, postep);
}

// The Nr of a goods record and of a line, compared by value ("1" is not "10" nor "01,0").
bool TenSamTowar(const WierszTowaru& w, const QString& nr) {
    // Both texts go through the same number reading, so different spellings of one value match.
    return LiczbaNaPoczatku(w.rekord.Nr.wartoscBajty(), Przecinek::JakKropka) == LiczbaNaPoczatku(nr, Przecinek::JakKropka);
}

// The working stock of every list row of the line's goods moved by `zmiana`.
ZmienioneWiersze ZmienStan(std::vector<WierszTowaru>& lista, const QString& nrTowaru, double zmiana) {
    ZmienioneWiersze zmienione;
    // A line without a goods number stops here, before its empty text could be compared as a
    // number with the rows.
    if (nrTowaru.trimmed().isEmpty()) return zmienione;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        WierszTowaru& w = lista[i];
        // The loop does not stop at the first match: if several rows carry the same number, each
        // of them is moved and reported.
        if (!TenSamTowar(w, nrTowaru)) continue;
        // The starting quantity is read through KomorkaListyWz, which returns an earlier change
        // before the record's own value. Successive moves therefore add up: a row of 10 moved by
        // -3 and then by +1 shows 7 and then 8.
        w.zmien(L::Ilosc, TekstLiczbyPojedynczej(
                              ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyWz(w, L::Ilosc), Przecinek::JakKropka) + zmiana)));
        zmienione.push_back(static_cast<int>(i));
    }
    return zmienione;
}

// The markup of a line from its net unit price and purchase price; empty without a purchase price.
QString Marza(float netto, double zakup) {
    // 15 net against a purchase price of 12 gives 125 - 100 = 25. The result is a cell text, so a
    // missing purchase price can stay blank here, while WyliczWiersz stores the number 0.
    return zakup != 0 ? TekstLiczbyPojedynczej(ZaokraglijKwote(netto / zakup * 100 - 100)) : QString();
}

// The rate of a line in per cent: 0 for "np" and "zw", otherwise the comma-read text.
double StawkaLinii(const QString& vat) {
    const QString m = vat.toLower();
    return m == u"np" || m == u"zw" ? 0 : LiczbaNaPoczatku(vat, Przecinek::JakKropka);
}

// The wording of one edit question. The members are views that own no text: they point at literals
// or at the texts of the OdmianaPozycjiWz passed in, so a Poprawka must not outlive those.
struct Poprawka {
    QStringView etykieta;
    QStringView polecenie;
    QStringView tytul;
};
// Decides by its result which columns can be edited: nullopt makes PoprawLinieDokumentu skip the
// question. A column added here also needs a case in PoprawLinie, where the default leaves the
// line unchanged.
std::optional<Poprawka> PoprawkaKolumny(int kolumna, const OdmianaPozycjiWz& o) {
    switch (kolumna) {
    case P::Nazwa:
        return Poprawka{u"Aktualna nazwa towaru = ", u"Wpisz poprawioną nazwę towaru !", o.tytulNazwy};
    case P::CenaNetto: return Poprawka{u"Aktualna cena netto towaru = ", o.polecenieNetto, o.tytulNetto};
    case P::Ilosc: return Poprawka{u"Aktualna ilość towaru = ", o.polecenieIlosci, u"Sprzedaż towaru !"};
    case P::Vat: return Poprawka{u"Aktualna stawka VAT = ", u"Wpisz poprawioną stawke VAT !", u"Zmiana stawki VAT!"};
    case P::WartBrutto:
        return Poprawka{u"Aktualna wartość brutto = ", u"Wpisz poprawioną wartość brutto towaru !", u"Zmiana wartości brutto towaru!"};
    case P::CBrSprzed:
        return Poprawka{u"Aktualna cena brutto towaru = ", u"Wpisz poprawioną cenę brutto towaru !", u"Zmiana ceny brutto towaru!"};
    default: return std::nullopt;
    }
}

// The new value of an edited cell applied to its line; false when the line stays as it was.
bool PoprawLinie(WierszPozycji& p, int kolumna, const QString& odpowiedz, double stawka, std::vector<WierszTowaru>& lista,
                 ZmienioneWiersze& zmienione, const AppState& stan, Dialogs& d, const OdmianaPozycjiWz& o) {
    // Quantity, purchase price and net price are read before a cell is written, so the cases below
    // compute from the line as it was before the edit.
    const double q = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka), zakup = LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka);
    const float n = static_cast<float>(LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka));
    // The answer is read as a number whatever the column; the name case ignores it and uses the
    // typed text.
    const double a = LiczbaNaPoczatku(odpowiedz, Przecinek::JakKropka);
    switch (kolumna) {
    case P::Nazwa: p[P::Nazwa] = odpowiedz; return true;
    case P::Ilosc: {
        // The answer is added to the quantity and does not replace it: a line of 5 answered with
        // "-2" becomes 3. The unit prices stay, and both values are worked out again from them.
        const float nowa = ZaokraglijKwote(q + a);
        p[P::Ilosc] = TekstLiczbyPojedynczej(nowa);
        p[P::WartNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(n * nowa));
        p[P::WartBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(nowa * LiczbaNaPoczatku(p[P::CBrSprzed], Przecinek::JakKropka)));
        // Only the difference goes to the stock, with its sign turned: 2 more on the line lowers
        // the goods row by 2, and an answer of "-2" raises it by 2.
        zmienione = ZmienStan(lista, p[P::NrTowaru], -a);
        return true;
    }
    case P::CenaNetto:
    case P::Vat: {
        // Both edits share one calculation. It starts from the line's old rate and old net price,
        // and the edited column replaces one of the two.
        double r = stawka;
        float netto = n;
        if (kolumna == P::Vat) {
            // Only a rate of the program's table gives a line that a VAT summary and the tax files place.
            const std::optional<QString> tekst = o.stawkaZTabeliBezWielkosciLiter
                                                     ? TekstStawkiZTabeli(stan.parametry.StawkiVat, odpowiedz)
                                                     : (StawkaWTabeli(stan.parametry.StawkiVat, odpowiedz)
                                                            ? std::optional<QString>(odpowiedz)
                                                            : std::nullopt);
            // The refusal comes before the first cell is written, so a rate outside the table
            // leaves the whole line as it was.
            if (!tekst) {
                KomunikatStawkiPozaTabela(d);
                return false;
            }
            p[P::Vat] = *tekst;
            r = StawkaLinii(*tekst);
        } else {
            netto = static_cast<float>(a);
            p[P::CenaNetto] = TekstLiczbyPojedynczej(netto);
        }
        p[P::Marza] = Marza(netto, zakup);
        // The tax on one unit is rounded first and then added: 9.99 at 23 gives 2.2977, so 2.30,
        // and a gross price of 12.29. Three pieces are then worth 36.87, because the value is
        // counted from the rounded unit price.
        const float brutto = netto + ZaokraglijKwote(r * netto / 100);
        p[P::CBrSprzed] = TekstLiczbyPojedynczej(brutto);
        // A new rate does not touch the net price, so the net value is rewritten only when the
        // price was edited.
        if (kolumna == P::CenaNetto) p[P::WartNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * netto));
        p[P::WartBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * brutto));
        return true;
    }
    case P::WartBrutto:
    case P::CBrSprzed: {
        if (kolumna == P::WartBrutto && q == 0) return false;  // no unit price comes of a quantity of 0
        // Both gross edits work backwards to the net price. A value of 36.90 for 3 pieces at 23
        // gives a unit gross of 12.30, a net price of 10.00 and a net value of 30.00.
        const float brutto = kolumna == P::WartBrutto ? ZaokraglijKwote(a / q) : static_cast<float>(a);
        const float netto = ZaokraglijKwote(brutto * 100 / (stawka + 100));
        p[P::CenaNetto] = TekstLiczbyPojedynczej(netto);
        p[P::Marza] = Marza(netto, zakup);
        p[P::WartNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(q * netto));
        p[P::CBrSprzed] = TekstLiczbyPojedynczej(brutto);
        // A typed gross value is kept and not rebuilt from the unit price, since the rounding
        // could change it: 100 for 3 pieces gives a unit gross of 33.33, and 3 times that would be
        // 99.99. When the unit price was edited, the value is the quantity times the answer.
        p[P::WartBrutto] = kolumna != P::WartBrutto    ? TekstLiczbyPojedynczej(ZaokraglijKwote(q * a))
                           : o.wartoscBruttoJakoLiczba ? TekstLiczbyPojedynczej(static_cast<float>(a))
                                                       : odpowiedz;
        return true;
    }
    default: return false;
    }
}

}  // namespace

// The slot's own spelling is returned and not the user's, so a line stores the same text as the
// table. Empty slots are passed over, which keeps a blank answer from matching an unused one, and
// the first match wins.
std::optional<QString> TekstStawkiZTabeli(std::span<const QString> StawkiVat, const QString& odpowiedz) {
    const QString t = odpowiedz.trimmed();
    for (const QString& s : StawkiVat)
        if (!s.isEmpty() && s.trimmed().compare(t, Qt::CaseInsensitive) == 0) return s;
    return std::nullopt;
}

// ---- the goods list

ZmienioneWiersze ZmienStanListyWz(std::vector<WierszTowaru>& lista, const QString& nrTowaru, double zmiana) {
    return ZmienStan(lista, nrTowaru, zmiana);
}

const QStringList& NaglowkiListyWz() {
    // Built once, on the first call. The order has to follow the column numbers of KolumnaListyWz,
    // because a heading belongs to a column only through its place here.
    static const QStringList n = {
        QStringLiteral("Nr.kol"),    QStringLiteral("Nazwa towaru        "), QStringLiteral("Ilość"),
        QStringLiteral("NettoSpr"),  QStringLiteral("Vat"),                  QStringLiteral("BruttoS"),
        QStringLiteral("Marża"),     QStringLiteral("NettoZak"),             QStringLiteral("JMiar"),
        QStringLiteral("DataZakup"), QStringLiteral("GrTowarow"),            QStringLiteral("KodTow"),
        QStringLiteral("IlSprz"),    QStringLiteral("PKWiU"),                QStringLiteral("ODS"),
        QStringLiteral("NrPozFAK"),  QStringLiteral("NrFaktury"),            QStringLiteral("NrKatalog"),
        QStringLiteral(" Uwagi              "), QStringLiteral("Rez2"),      QStringLiteral("Kontrahent")};
    return n;
}

int SzerokoscKolumnyListyWz(int kolumna) {
    // The widths stand in column order too. Columns 3 and 13 hold 0, the same answer that a column
    // outside the range gets below.
    static const int s[L::Liczba] = {600, 5450, 800, 0,   400,  1000, 700,  1000, 400,  1100, 1100,
                                     600, 500,  0,   500, 500,  1200, 1000, 2500, 500,  1500};
    return kolumna >= 0 && kolumna < L::Liczba ? s[kolumna] : 0;
}

QString KomorkaListyWz(const WierszTowaru& w, int kolumna) {
    // A changed cell hides the record's value, and the record itself is left alone. Takes, edits
    // and questions read the quantity through this function and so see the working stock.
    if (const QString* z = w.zmieniona(kolumna)) return *z;
    const Towar& t = w.rekord;
    switch (kolumna) {
    // The two kinds of row number themselves differently, so this text does not identify the
    // goods; code that needs the goods reads the record's Nr.
    case L::NrKol: return w.rodzaj == RodzajWiersza::Filtr ? t.Nr.tekst() : QString::number(w.pozycja);
    case L::NettoSpr:
        return TekstLiczbyPojedynczej(static_cast<float>(w.cenaNettoSprzedazy));
    case L::Marza:
        return TekstLiczbyPojedynczej(static_cast<float>(w.marza));
    default: return kolumna < L::Liczba ? PoleWKolumnieTowaru(t, kolumna) : QString();
    }
}

ListaTowarow WczytajListeWz(QByteArray bajty, const PostepWczytania& postep) {
    // Every record listed: the rows are made when they are asked for (the prices never fail to work out).
    return ListujTowaryNaZadanie(std::move(bajty), RodzajWiersza::Wczytanie, &WyliczWiersz, 4, postep);
}

ListaTowarow WczytajListeWz(const Sciezka& plik, const PostepWczytania& postep) {
    return ListujTowaryNaZadanie(plik, RodzajWiersza::Wczytanie, &WyliczWiersz, 4, postep);
}

ListaTowarow FiltrujGrupeWz(QByteArray bajty, const QString& tekstGrupy) {
    // The general group needs no comparison, so its test accepts each record.
    if (GrupaOgolna(tekstGrupy)) return Listuj(std::move(bajty), RodzajWiersza::Filtr, [](const Towar&) { return true; });
    const QString szukana = tekstGrupy.toUpper().trimmed();
    // The test refers to the local `szukana` and is valid only while this call runs.
    return Listuj(std::move(bajty), RodzajWiersza::Filtr,
                  [&](const Towar& t) { return t.Grupa.tekst().toUpper().trimmed() == szukana; });
}

ListaTowarow FiltrujKodWz(QByteArray bajty, const QString& tekst) {
    // Unlike the codes, the search text is not trimmed: "AB " with its blank does not find the
    // code "AB".
    const QString szukany = tekst.toUpper();
    return Listuj(std::move(bajty), RodzajWiersza::Filtr,
                  [&](const Towar& t) { return t.KodTowaru.tekst().trimmed().toUpper().contains(szukany); });
}

ListaTowarow FiltrujTowaryWz(const AppState& stan, FiltrListyWz filtr, const QString& tekst, Dialogs& dialogs) {
    ListaTowarow lista;
    try {
        // The rows are built from the file's bytes, and nothing of an earlier list's changed cells
        // is passed in.
        QByteArray bajty = CzytajPlik(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary));
        lista = filtr == FiltrListyWz::Grupa ? FiltrujGrupeWz(std::move(bajty), tekst) : FiltrujKodWz(std::move(bajty), tekst);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 4, BladTowarow());
        return {};
    }
    if (lista.blad) PokazBlad(dialogs, lista.blad->blad, lista.blad->krok, BladTowarow());
    return lista;
}

ListyOtwarciaWz WczytajListyWz(AppState& stan, const PostepWczytania& postep) {
    ListyOtwarciaWz l;
    // The goods and the groups are read in separate try blocks, so a failure of one file does not
    // keep the other from being loaded.
    try {
        l.towary = WczytajListeWz(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary), postep);
    } catch (const Blad&) {
    }
    try {
        const OdczytListyGrup g = ListaGrup(CzytajPlik(ZnajdzSciezke(KatalogFirmy(stan), u"Parametry\\grupy.dta")));
        l.grupy = g.grupy;
        // With no groups there is no last one to read, and the group number and name in `stan`
        // keep their earlier values.
        if (!g.grupy.isEmpty()) {
            stan.siatka.NumerGrupy = g.ostatnia.first;
            stan.siatka.NazwaGrupyTowarowej = g.ostatnia.second;
        }
    } catch (const Blad&) {
    }
    return l;
}

// ---- the lines

// The note's lines have the service invoice's headings written with dots, and narrower unit and purchase price
// columns before a wider margin.
const QStringList& NaglowkiPozycjiWz() {
    // The headings are derived from the service invoice's by column number; a change of a heading
    // there shows up here too, except in the four columns replaced.
    static const QStringList n = TekstyZeZmianami(NaglowkiPozycjiUslug(), {{P::NrKol, QStringLiteral("Nr.kol")},
                                                                         {P::JMiary, QStringLiteral("J.Miar")},
                                                                         {P::NrKatalogowy, QStringLiteral("Nr.Katalogowy")},
                                                                         {P::NrTowaru, QStringLiteral("Nr.Towaru")}});
    return n;
}

int SzerokoscKolumnyPozycjiWz(int kolumna) {
    switch (kolumna) {
    case P::JMiary: return 500;
    case P::CNettoZak: return 800;
    case P::Marza: return 1200;
    default: return SzerokoscKolumnyPozycjiUslug(kolumna);
    }
}

QString WzNaEkranie::lbNetto() const {
    if (!sumyPokazane) return {};
    if (pokaz == PokazSumWz::PoPobraniu) return Wartosc(static_cast<float>(netto));
    if (pokaz == PokazSumWz::PoPoprawce) return FormatujLiczbeGrupowana(netto, u"#######,0.00");
    return TekstLiczbyPojedynczej(static_cast<float>(netto));
}

QString WzNaEkranie::LbWartoscBrSprz() const {
    if (!sumyPokazane) return {};
    if (pokaz == PokazSumWz::PoPobraniu) return Wartosc(static_cast<float>(brutto));
    if (pokaz == PokazSumWz::PoPoprawce) return FormatujLiczbeGrupowana(brutto, u"#######,0.00");
    return TekstLiczbyPojedynczej(static_cast<float>(brutto));
}

QString WzNaEkranie::lbVAT() const {
    if (!sumyPokazane) return {};
    // Subtracting two doubles can leave a binary remainder, so the difference is rounded before it
    // is shown. Totals of 100.00 gross and 81.30 net give 18.70.
    const float vat = ZaokraglijKwote(brutto - netto);
    return pokaz == PokazSumWz::PoPobraniu ? Wartosc(vat) : TekstLiczbyPojedynczej(vat);
}

void PrzeliczSumyWz(WzNaEkranie& wz, PokazSumWz pokaz) {
    // The sums are taken over the whole list of lines each time and not adjusted by a difference,
    // so the lines must already be in their final state when this is called.
    const auto [netto, brutto] = SumujPozycje(wz.pozycje);
    wz.netto = netto.wartosc();
    wz.brutto = brutto.wartosc();
    wz.pokaz = pokaz;
    // Nothing here sets this back to false: once the last line has been removed, the labels show
    // the sums of no lines and do not go blank.
    wz.sumyPokazane = true;
}

std::optional<double> IloscDoPobrania(AppState& stan, const std::vector<WierszTowaru>& lista, int wiersz, int kolumna, bool enter,
                                      Dialogs& d, QStringView polecenie, QStringView tytul,
                                      QString (*komorka)(const WierszTowaru&, int)) {
    // The position is recorded before the checks, so a click that takes nothing still changes it.
    // The row is stored counting from 1 while `wiersz` counts from 0, and the column stored is the
    // clicked one even when Enter switches to the quantity below.
    stan.siatka.WierszSiatki = wiersz + 1;
    stan.siatka.KolumnaSiatki = kolumna;
    if (enter) kolumna = L::Ilosc;
    if (kolumna != L::Ilosc || wiersz < 0 || wiersz >= static_cast<int>(lista.size())) return std::nullopt;
    const WierszTowaru& w = lista[static_cast<std::size_t>(wiersz)];
    const QString nr = QString::number(wiersz + 1);
    const std::optional<QString> odp = d.Zapytaj(polecenie.toString() + u'\n' + nr + u'.' + komorka(w, L::Nazwa) +
                                                     QStringLiteral("\nAktualna ilość towaru = ") + komorka(w, L::Ilosc),
                                                 tytul.toString() + QStringLiteral(" pozycja ") + nr);
    // The comparison is on the exact text "0"; other answers that are not empty go on to be read
    // as numbers.
    if (!odp || odp->isEmpty() || *odp == u"0") return std::nullopt;
    return LiczbaNaPoczatku(*odp, Przecinek::JakKropka);
}

// Fills only the descriptive cells. The line's number, quantity, prices, values and sale date are
// left for the caller to set.
void KomorkiTowaruWLinii(WierszPozycji& p, const WierszTowaru& w, QString (*komorka)(const WierszTowaru&, int)) {
    p[P::Nazwa] = komorka(w, L::Nazwa);
    p[P::Vat] = komorka(w, L::Vat);
    p[P::JMiary] = komorka(w, L::JMiar);
    p[P::DataZakupu] = komorka(w, L::DataZakup);
    p[P::KodTowaru] = komorka(w, L::KodTow);
    p[P::PKWiU] = komorka(w, L::PKWiU);
    p[P::NrFaktZakupu] = komorka(w, L::NrFaktury);
    p[P::NrKatalogowy] = komorka(w, L::NrKatalog);
    p[P::Dostawca] = komorka(w, L::Kontrahent);
    // Read from the record and not through `komorka`: a row shown as position 7 may hold goods
    // number 12, and later stock moves look for 12.
    p[P::NrTowaru] = w.rekord.Nr.tekst();
    p[P::GrTowaru] = komorka(w, L::GrTowarow);
}

ZmienioneWiersze PobierzTowarDoWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz,
                                  int kolumna, bool enter, Dialogs& d, const OdmianaPozycjiWz& odmiana) {
    const std::optional<double> ilosc = IloscDoPobrania(stan, lista, wiersz, kolumna, enter, d, u"Wpisz ilość sprzedawanego towaru !",
                                                        u"Sprzedaż towaru !", &KomorkaListyWz);
    if (!ilosc) return {};
    WierszTowaru& w = lista[static_cast<std::size_t>(wiersz)];
    const double q = *ilosc;
    // Raised only after a quantity was accepted, so a cancelled question uses up no line number.
    stan.pozycje.LicznikPozycji += 1;
    // Only the clicked row is lowered, by its index. The quantity is not compared with the stock,
    // so taking 5 from a row of 3 shows -2.
    w.zmien(L::Ilosc,
            TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyWz(w, L::Ilosc), Przecinek::JakKropka) - q)));

    const double rabat = LiczbaNaPoczatku(wz.txtRabaTS, Przecinek::JakKropka) / 100;
    // The discount box holds per cent and lowers the net price: 10.00 with 10 gives 9.00, from
    // which a rate of 23 makes a gross price of 11.07.
    const float netto = ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyWz(w, L::NettoSpr), Przecinek::JakKropka) * (1 - rabat));
    const double stawka = StawkaPozycji(KomorkaListyWz(w, L::Vat)) / 100;
    // Without a discount the list's gross price is used as it stands, because going through the
    // rounded net could shift it: 1.04 at 23 has a net of 0.85, and 0.85 * 1.23 would come back as
    // 1.05.
    const float brutto = rabat > 0 ? ZaokraglijKwote(netto * (1 + stawka))
                                   : ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyWz(w, L::BruttoS), Przecinek::JakKropka));
    const double zakup = LiczbaNaPoczatku(KomorkaListyWz(w, L::NettoZak), Przecinek::JakKropka);

    const auto wartosc = [&](float x) { return odmiana.wartosciZwykle ? TekstLiczbyPojedynczej(x) : Wartosc(x); };
    WierszPozycji p;
    KomorkiTowaruWLinii(p, w, &KomorkaListyWz);
    p[P::NrKol] = odmiana.numerLinii > 0 ? QString::number(odmiana.numerLinii)
                                         : TekstLiczbyPojedynczej(stan.pozycje.LicznikPozycji);
    p[P::CenaNetto] = TekstLiczbyPojedynczej(netto);
    p[P::Ilosc] = TekstLiczbyPojedynczej(static_cast<float>(q));
    p[P::WartNetto] = wartosc(ZaokraglijKwote(q * netto));
    p[P::WartBrutto] = wartosc(ZaokraglijKwote(q * brutto));
    p[P::CNettoZak] = TekstLiczbyPojedynczej(static_cast<float>(zakup));
    p[P::Marza] = Marza(netto, zakup);
    p[P::CBrSprzed] = TekstLiczbyPojedynczej(brutto);
    p[P::DataSprzed] = wz.txtDataSprzedazy;
    // The line has to be in the list before PrzeliczSumyWz runs below, or the totals would lack
    // it. `p` is moved from here and must not be read again.
    wz.pozycje.push_back(std::move(p));
    stan.siatka.ZnacznikKlawisza = 0;
    PrzeliczSumyWz(wz, PokazSumWz::PoPobraniu);
    return {wiersz};
}

ZmienioneWiersze PoprawPozycjeWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz,
                                 int kolumna, Dialogs& d) {
    return PoprawPozycjeWz(stan, wz, lista, wiersz, kolumna, d, OdmianaPozycjiWz{}).wiersze;
}

PoprawkaPozycjiWz PoprawPozycjeWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, int wiersz,
                                  int kolumna, Dialogs& d, const OdmianaPozycjiWz& odmiana) {
    PoprawkaPozycjiWz wynik = PoprawLinieDokumentu(stan, wz.pozycje, lista, wiersz, kolumna, d, odmiana);
    // This follows `przeliczono` and not `poprawiono`: a click on a column that cannot be edited,
    // or a refused rate, also renews the totals and switches the labels to the style used after an
    // edit.
    if (wynik.przeliczono) PrzeliczSumyWz(wz, PokazSumWz::PoPoprawce);
    return wynik;
}

PoprawkaPozycjiWz PoprawLinieDokumentu(AppState& stan, std::vector<WierszPozycji>& pozycje, std::vector<WierszTowaru>& lista,
                                       int wiersz, int kolumna, Dialogs& d, const OdmianaPozycjiWz& odmiana) {
    PoprawkaPozycjiWz wynik;
    // Lines are counted from 1 here, so row 0 and rows past the end are turned away before `wiersz
    // - 1` is used as an index.
    if (pozycje.empty() || wiersz < 1 || wiersz > static_cast<int>(pozycje.size())) return wynik;
    // This is the selection that UsunLinieDokumentu later removes. It is stored before the
    // question, so a cancelled edit still selects the line.
    stan.pozycje.WierszPozycji = wiersz;
    stan.pozycje.KolumnaPozycji = kolumna;
    WierszPozycji& p = pozycje[static_cast<std::size_t>(wiersz - 1)];
    // The rate is read before the edit, since the price and gross cases need the one the line
    // already has.
    const double stawka = StawkaLinii(p[P::Vat]);
    if (const std::optional<Poprawka> k = PoprawkaKolumny(kolumna, odmiana)) {
        const QString nr = QString::number(wiersz);
        const std::optional<QString> odp =
            d.Zapytaj(QStringLiteral("Poz.") + nr + u'.' + p[P::Nazwa] + u'\n' + k->etykieta.toString() + p[kolumna] +
                          u'\n' + k->polecenie.toString(),
                      k->tytul.toString() + QStringLiteral(" pozycja ") + nr);
        // "0" ends the other edits but is let through for VAT, where zero can be a rate. Leaving
        // here keeps `przeliczono` false, so the caller does not touch the totals.
        if (!odp || odp->isEmpty() || (*odp == u"0" && kolumna != P::Vat)) return wynik;
        wynik.odpowiedz = LiczbaNaPoczatku(*odp, Przecinek::JakKropka);
        wynik.poprawiono = PoprawLinie(p, kolumna, *odp, stawka, lista, wynik.wiersze, stan, d, odmiana);
    }
    // Reached as well when the column has no question or the answer was refused; only an empty,
    // cancelled or "0" answer and an invalid row leave it false.
    wynik.przeliczono = true;
    return wynik;
}

ZmienioneWiersze UsunPozycjeWz(AppState& stan, WzNaEkranie& wz, std::vector<WierszTowaru>& lista, Dialogs& d) {
    const std::size_t linie = wz.pozycje.size();
    ZmienioneWiersze zmienione = UsunLinieDokumentu(stan, wz.pozycje, lista, d);
    // The removal is recognised by the number of lines. The returned rows would not tell, because
    // a line whose goods are not in the list is removed without moving a row.
    if (wz.pozycje.size() != linie) PrzeliczSumyWz(wz, PokazSumWz::PoUsunieciu);
    return zmienione;
}

ZmienioneWiersze UsunLinieDokumentu(AppState& stan, std::vector<WierszPozycji>& pozycje, std::vector<WierszTowaru>& lista,
                                    Dialogs& d) {
    if (pozycje.empty()) {
        d.Komunikat(QStringLiteral("Nie ma juz co usuwać"), Przyciski::OK, Ikona::Brak, {});
        return {};
    }
    const int wiersz = stan.pozycje.WierszPozycji;
    if (wiersz < 1 || wiersz > static_cast<int>(pozycje.size())) return {};
    // A copy, because a reference into the vector would no longer refer to this line after the
    // erase, and its number and quantity are still needed at the end.
    const WierszPozycji p = pozycje[static_cast<std::size_t>(wiersz - 1)];
    // The lines after it move up by one place but keep the numbers written in their cells, and
    // LicznikPozycji is not lowered.
    pozycje.erase(pozycje.begin() + (wiersz - 1));
    // The row clicked is gone: a second removal without a new click removes nothing.
    stan.pozycje.WierszPozycji = 0;
    // The whole quantity goes back with a plus sign: removing a line of 3 raises the goods rows
    // from 7 to 10.
    return ZmienStan(lista, p[P::NrTowaru], LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka));
}

// ---- the head

const QStringList& TypyWz() {
    // One-letter codes are padded with a blank to two characters, so they have to be trimmed
    // before being compared with a single letter, as OpisTypuWz does.
    static const QStringList l = {QStringLiteral("V "), QStringLiteral("S "), QStringLiteral("U "),
                                  QStringLiteral("VK"), QStringLiteral("E "), QStringLiteral("R ")};
    return l;
}

QString PodpowiedzTypuWz() {
    return QStringLiteral("V-Zwykła VAT, S=MPP,R=Rolnicza, U=BezVAT,VK =korVAT,E=Export ");
}

QString OpisTypuWz(const QString& typ) {
    return typ.trimmed() == u"S" ? QStringLiteral("Mechanizm płatności podzielonej") : QString();
}

QString TytulWz(const AppState& stan) {
    const PrzekazanieKlienta& k = stan.klient;
    return stan.firma.SkrotFirmy + QStringLiteral("Wydanie zewnętrzne dla ") + k.NazwiskoKlienta + u' ' + k.ImieKlienta +
           QStringLiteral(" NIP-") + k.NipKlienta;
}

WzNaEkranie OtworzWz(AppState& stan) {
    stan.tryby.OtwartyDokument = StanDokumentu::sdWydanieWZ;
    WzNaEkranie wz;
    // The sale date is set first because the due date copies it and the numbering below receives
    // it.
    wz.txtDataSprzedazy = stan.data.DataListy;
    wz.txtTerminPlatnosci = wz.txtDataSprzedazy;
    try {
        const int numer = PobierzNastepnyNumer(stan, RodzajNumeru::WydanieWZ, FormaNumeru::Propozycja, wz.txtDataSprzedazy);
        wz.txtNumerKolejnyFakturySprzedazy = u' ' + QString::number(numer);
    } catch (const Blad&) {
        // A table that cannot be read proposes nothing; the user types the number.
    }
    // Copied after the attempt, so it equals the number box in either case and is empty when no
    // number could be proposed.
    wz.numerProponowany = wz.txtNumerKolejnyFakturySprzedazy;
    wz.LbMagazyn = stan.wlasna.SymbolMagazynu;
    // The search uses the customer already held in `stan.klient`, which must be set before the
    // note is opened.
    ZnajdzKlientaWz(stan, wz);
    return wz;
}

void ZnajdzKlientaWz(AppState& stan, WzNaEkranie& wz) {
    // The country and currency are reset before the file is read. Both early returns below then
    // leave these defaults and not the values of a previous customer.
    stan.klient.KrajKlienta.clear();
    stan.klient.Waluta = QStringLiteral("PLN");
    OdczytKlientow odczyt;
    try {
        odczyt = CzytajKlientow(PlikKlientow(KatalogFirmy(stan)));
    } catch (const Blad&) {
        return;
    }
    const std::optional<KlientDokumentu> znaleziony = ZnajdzKlientaDokumentu(stan, odczyt);
    if (!znaleziony) return;
    const Klient& k = znaleziony->rekord;
    stan.klient.KrajKlienta = k.KRAJ.tekst();
    stan.klient.Waluta = k.WalutaKL.tekst();
    PokazKlientaWPolach(wz, k);
    wz.Option2 = true;
    wz.nrRekorduKlienta = znaleziony->pozycja;
}

bool TerminZFormyWz(WzNaEkranie& wz, Dialogs& d) {
    const std::optional<TerminPlatnosci> t = TerminDlaFormy(wz.CmbSposobPlatnosci, wz.txtDataSprzedazy, d);
    // TerminDlaFormy is given the dialogs to report with; here a missing result only means leaving
    // both boxes untouched.
    if (!t) return false;
    wz.txtTerminPlatnosci = t->termin;
    wz.lbIloscDni = t->dni.trimmed();
    return true;
}

void TerminZKalendarzaWz(WzNaEkranie& wz, const QString& termin, Dialogs& d) {
    QString t = termin;
    // The due date box is set before the days are counted, so it keeps the picked date even when
    // the count fails and the message appears.
    wz.txtTerminPlatnosci = OdwrocDate(t);
    if (const std::optional<int> dni = DniDoTerminu(wz.txtDataSprzedazy, wz.txtTerminPlatnosci))
        wz.lbIloscDni = QString::number(*dni);
    else
        KomunikatBrakuDaty(d);
}

QString PlikDokumentuWz(const WzNaEkranie& wz) {
    // The name is worked out from the boxes on each call, so a changed sale date or number leads
    // to another file.
    return PlikDokumentuNaEkranie(u"Wz", wz.txtDataSprzedazy, wz.txtNumerKolejnyFakturySprzedazy);
}

void PrzekazZadatekWz(AppState& stan, const WzNaEkranie& wz) {
    PrzekazZadatekOkna(stan, wz, PlikDokumentuWz(wz), QStringLiteral("WZ lub Proforma Nr "));
}

void PrzekazDoKorektyWz(AppState& stan, const WzNaEkranie& wz) {
    // The customer is taken from the boxes, so what the user typed over the found record replaces
    // the name and NIP in `stan`. The country and currency stay as they were.
    stan.dokument.PlikDokumentu = PlikDokumentuWz(wz);
    stan.klient.NazwiskoKlienta = wz.txtNazwisko;
    stan.klient.ImieKlienta = wz.txtImie;
    stan.klient.NipKlienta = wz.txtNip;
}
