/*
 * Loads, edits and prints the purchase lines kept for one working day. Loading turns the day's
 * records into rows of texts with the gross price and value worked out, and both reports print the
 * rows handed to them without opening the register again. Deletion goes back to the register and
 * finds its record by row number, so it relies on loading to number the records in file order
 * without skipping one. A day typed by the user is checked purely as text.
 */
#include "core/purchases/raport_dzienny_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "core/purchases/pozycje_zakupu.h"

namespace {
namespace K = KolumnaRaportu;

// Cuts first and pads afterwards, so the cell is exactly n characters wide; a name of 40
// characters printed at 35 loses its last five.
QString Lewo(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
// Keeps the last n characters of the padded text: "12,50" at width 9 gets four spaces in front,
// and a text that is too long loses its beginning, so the column borders stay in line.
QString Prawo(const QString& t, int n) { return (QString(n, u' ') + t).right(n); }

// Loading and deletion both find the day's register here and so work on the same file; both test
// that the date is valid before they call it.
Sciezka Rejestr(const AppState& stan, const QDate& dzien) {
    return ZnajdzSciezke(KatalogFirmy(stan), SciezkaRejestruZakupow(dzien));
}


// The first lines of both reports.
void Poczatek(Printer& p) {
    p.Linia(QString());
    p.Czcionka(QStringLiteral("Courier New"), 10, false, false);
    p.Linia(QString());
}

}  // namespace

DzienZakupow WczytajDzienZakupow(const AppState& stan, const QDate& dzien) {
    DzienZakupow w;
    w.dzien = dzien;
    // An invalid day gets an empty path and ends like a missing file, with brakPliku set and no
    // rows; the empty path is tested first, so the disk is not asked about it.
    const Sciezka plik = dzien.isValid() ? Rejestr(stan, dzien) : Sciezka();
    if (plik.pusta() || !plik.istniejePlik()) {
        w.brakPliku = true;
        return w;
    }
    const std::vector<PozycjaZakupuDziennego> linie = CzytajRekordy<PozycjaZakupuDziennego>(CzytajPlik(plik)).rekordy;
    SumaKwot razem;
    int n = 0;
    // A line of a minus correction holds bare numbers with a decimal point, the others quoted texts; an empty
    // quantity or price is no number.
    for (const PozycjaZakupuDziennego& l : linie) {
        // With std::nothrow a text that is no number comes back as an empty optional, which lets
        // the load name the record instead of leaving with an exception.
        const std::optional<double> ilosc = LiczbaZPozycji(l.Ilosc, Pusty::JakNiepoprawny, std::nothrow);
        const std::optional<double> netto = LiczbaZPozycji(l.CenaNettoZakupu, Pusty::JakNiepoprawny, std::nothrow);
        if (!ilosc || !netto) {
            // The rows before the bad record stay in the result, but razem stays empty, so a
            // partial list carries no total.
            w.bladTowaru = l.NrTowaru.tekst();
            return w;
        }
        // A net price of 10.00 at rate 23 gives 12.30; a rate without a leading number, such as
        // "zw", counts as 0 and leaves the gross equal to the net.
        const float g = ZaokraglijKwote(*netto * (1 + LiczbaNaPoczatku(l.StawkaVat, Przecinek::JakKropka) / 100));
        // The value is built on the rounded unit price: 3 pieces at net 1.11 and 23% cost 1.37
        // each and 4.11 together, while the unrounded price would give 4.10.
        const float v = ZaokraglijKwote(*ilosc * g);
        // The texts are matched to KolumnaRaportu by position alone. Leaving one out would still
        // compile and shift the later columns, so the two empty texts must stay to hold the places
        // of PKWiU and Rabat.
        w.wiersze.push_back({QString::number(++n), l.Nazwa, l.CenaNettoZakupu, l.StawkaVat, TekstLiczbyPojedynczej(g), l.Ilosc,
                             TekstLiczbyPojedynczej(v), l.CenaBrutto, l.DataZakupu, l.NrFakturyZakupu, l.Dostawca, l.Grupa,
                             QString(), QString(), l.JednostkaMiary, l.CenaBruttoPierwotna, l.NrKatalogowy, l.NrTowaru});
        // Adds the rounded value, so the total agrees with the values shown in the rows.
        razem.dodaj(v);
    }
    w.razem = FormatujLiczbeGrupowana(razem.wartosc(), u"#####,0.00");
    return w;
}

// A text that is not 10 characters long is replaced by dataListy, which then goes through the same
// checks; "5-3-2024" has 8 characters and takes that way.
std::optional<QString> SprawdzDzienZakupow(const QString& tekst, const QString& dataListy, Dialogs& d) {
    QString t = tekst.trimmed();
    const auto zla = [&](const QString& komunikat) {
        d.Komunikat(komunikat, Przyciski::OK, Ikona::Brak);
        return std::nullopt;
    };
    if (t.size() != 10) {
        d.Komunikat(QStringLiteral("źle wpisana data "), Przyciski::OK, Ikona::Brak);
        t = dataListy;
    }
    // The parts are cut at fixed places: characters 1-2 are the day, 4-5 the month and the last
    // four the year. With leading zeros, digits compare as texts in the same order as their
    // numbers, so no conversion is needed.
    const QString dzien = t.left(2), miesiac = t.mid(3, 2), rok = t.right(4);
    if (dzien < u"01" || dzien > u"31") return zla(QStringLiteral("źle wpisana data - dzień"));
    if (rok < u"2005" || rok > u"2050") return zla(QStringLiteral("źle wpisana data - rok"));
    if (miesiac < u"01" || miesiac > u"12") return zla(QStringLiteral("źle wpisana data - miesiac"));
    return t;
}

// `wiersz` is the number the load gave the row, counted from 1 over the records; a row below 1 or
// an invalid day is refused without a message.
bool UsunPozycjeZakupu(const AppState& stan, const QDate& dzien, int wiersz, const QString& nazwa, Dialogs& d) {
    if (wiersz < 1 || !dzien.isValid()) return false;
    const Sciezka plik = Rejestr(stan, dzien);
    const QString data = dzien.toString(QStringLiteral("dd-MM-yyyy"));
    if (!plik.istniejePlik()) {
        d.Komunikat(QStringLiteral("Brak zakupów z dnia ") + data, Przyciski::OK, Ikona::Brak, QStringLiteral("Raport Dzienny"));
        return false;
    }
    // The question is asked before the lock is taken, so the register is not held while the user
    // thinks.
    if (d.Komunikat(QStringLiteral("Czy usunąć pozycję nr ") + QString::number(wiersz) + u' ' + nazwa.trimmed() +
                        QStringLiteral(" z zakupów dnia ") + data + QStringLiteral(" ?"),
                    Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Usuwanie pozycji")) != Odpowiedz::Tak)
        return false;
    try {
        BlokadaZapisu blokada(plik);
        // The records are read afresh under the lock that also rewrites them, so the deletion
        // works on the register as it is now and not on the rows on screen.
        std::vector<PozycjaZakupuDziennego> linie = CzytajCaleRekordy<PozycjaZakupuDziennego>(blokada);
        // The register may have become shorter since it was shown; a row past its end leaves it
        // untouched.
        if (wiersz > static_cast<int>(linie.size())) return false;
        // Row 1 is element 0.
        linie.erase(linie.begin() + (wiersz - 1));
        // For 5 March 2024 the intermediate file is named ZKT05032024.dta.
        blokada.przepisz(QStringLiteral("ZKT") + dzien.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".dta"),
                         ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
    } catch (const Blad& b) {
        PokazBlad(d, b, 5, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik});
        return false;
    }
    return true;
}

// `razem` is printed as given and not summed from `wiersze`, so the caller must pass the total
// that belongs to these rows.
bool DrukujZakupDzienny(const AppState& stan, const std::vector<WierszRaportu>& wiersze, const QString& razem,
                        const QString& dzien, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
    Printer& p = *wydruk;
    const QString& m = stan.druk.MarginesWydruku;
    // The widths 3, 35, 9, 3, 9, 7, 10 and 9 are repeated in the title line and in the Lewo and
    // Prawo calls below; a change to one column has to be made in each of them.
    const QString regula = QStringLiteral("|===|===================================|=========|===|=========|=======|==========|=========|");
    Poczatek(p);
    p.Linia(m + QStringLiteral("    Zakup dzienny zakupu - raport przyjęcia ") + stan.firma.SkrotFirmy + m + QStringLiteral(" z dnia ") + dzien);
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("|NR.| Nazwa towaru                      |CenaNettZ|VAT|CenaBrutZ|IlośćSz|WartośćBrZ|CenaSprzB|"));
    p.Linia(m + regula);
    int n = 0;
    // Rows are numbered anew from 1 in print order; their own Lp column is not used.
    for (const WierszRaportu& w : wiersze)
        p.Linia(m + u'|' + FormatLiczby3(++n) + u'|' + Lewo(w[K::Nazwa], 35) + u'|' + Prawo(w[K::NettoZak], 9) + u'|' +
                Prawo(w[K::Vat], 3) + u'|' + Prawo(w[K::Brutto], 9) + u'|' + Prawo(w[K::Ilosc], 7) + u'|' +
                Prawo(w[K::WartoscBrutto], 10) + u'|' + Prawo(w[K::CenaBruttoSprzed], 9) + u'|');
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("|        R a z e m                                                  |") + Prawo(razem, 9) +
            QStringLiteral("|         |"));
    p.Linia(m + regula);
    for (int i = 0; i < 4; ++i) p.Linia(QString());
    p.Linia(m + QStringLiteral(" ....................................."));
    p.Linia(m + QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy "));
    p.Koniec();
    return true;
}

// Unlike the report at purchase prices, this one works out its values and total itself, from the
// quantity and sale gross price texts of the rows.
bool DrukujRaportPrzyjeciaBS(const AppState& stan, const std::vector<WierszRaportu>& wiersze, const QString& dzien,
                             Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
    Printer& p = *wydruk;
    const QString& m = stan.druk.MarginesWydruku;
    const QString regula = QStringLiteral("|===|===================================|==========|===|=========|===========|");
    Poczatek(p);
    p.Linia(m + QStringLiteral("   Zakup dzienny zakupu - raport przyjęcia brutto sprzedaży") + m + QStringLiteral(" z dnia ") + dzien);
    p.Linia(m + regula);
    p.Linia(m + QStringLiteral("|NR.| Nazwa towaru                      |CenaBrSprz|VAT|IlośćSzt.|WartBrSrzed|"));
    p.Linia(m + regula);
    SumaKwot suma;
    int n = 0;
    for (const WierszRaportu& w : wiersze) {
        // A quantity or price that cannot be read counts as 0, so the row is still printed, with a
        // value of zero; 3 pieces at 4.99 give 14.97.
        const float v = ZaokraglijKwote(LiczbaRegionalna(w[K::Ilosc], Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0) * LiczbaRegionalna(w[K::CenaBruttoSprzed], Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0));
        suma.dodaj(v);
        p.Linia(m + u'|' + FormatLiczby3(++n) + u'|' + Lewo(w[K::Nazwa], 35) + u'|' + Prawo(w[K::CenaBruttoSprzed], 10) +
                u'|' + Prawo(w[K::Vat], 3) + u'|' + Prawo(w[K::Ilosc], 9) + u'|' + FormatKwoty11(v) + u'|');
    }
    p.Linia(m + regula);
    // The first cell spans number and name (3 + 1 + 35 = 39 characters), the second spans price,
    // rate and quantity (10 + 1 + 3 + 1 + 9 = 24), which puts the total under the value column.
    p.Linia(m + QStringLiteral("|        R a z e m                      |                        |") + FormatKwoty11(suma.wartosc()) + u'|');
    p.Linia(m + regula);
    for (int i = 0; i < 4; ++i) p.Linia(QString());
    p.Linia(m + QStringLiteral(" odebrałem towar   ....................................."));
    p.Linia(m + QStringLiteral("                           podpis sprzedawcy "));
    p.Koniec();
    return true;
}
