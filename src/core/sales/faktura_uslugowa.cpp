/*
 * Prepares a service invoice for an ordering customer and turns typed entry boxes into invoice
 * lines. Opening gathers dates, a proposed number, the VAT method and the matching customer record
 * into one result, and leaves that customer's country and currency in the shared AppState. The VAT
 * and quantity handlers then keep the boxes of a line consistent while it is typed. Adding checks
 * those boxes, computes the row afresh from the net price and refreshes the totals; removal goes
 * through the removal routine of the goods lines.
 */
#include "core/sales/faktura_uslugowa.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/numeracja.h"
#include "core/goods/ceny_towaru.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/dane_ogolne.h"
#include "core/sales/faktura_sprzedazy.h"

namespace {
namespace P = KolumnaPozycji;

QStringList Lista(std::initializer_list<const char*> teksty) {
    QStringList l;
    for (const char* t : teksty) l << QString::fromUtf8(t);
    return l;
}

// Returns nothing, so callers can write "return Komunikat(...), false" and hand back the value
// after the comma.
void Komunikat(Dialogs& d, const QString& tekst, Przyciski p = Przyciski::OKAnuluj, Ikona i = Ikona::Brak,
               const QString& tytul = QStringLiteral("Brak kompletu danych")) {
    d.Komunikat(tekst, p, i, tytul);
}

}  // namespace

const QStringList& SposobyPlatnosciUslug() {
    // Some entries end with a blank ("Karta "), which is part of the value in any comparison.
    static const QStringList l = Lista({"Gotówka", "Przelew", "Faktoring", "Termin", "Karta ", "Przedpłata", "Wpłata częściowa"});
    return l;
}

const QStringList& RodzajeFakturyUslug() {
    static const QStringList l = Lista({"V ", "S ", "U ", "VK", "E ", "R "});
    return l;
}

const QStringList& NaglowkiPozycjiUslug() {
    // A header's place is its column number and must agree with SzerokoscKolumnyPozycjiUslug:
    // index 1 is the name here and 4600 wide there.
    static const QStringList n = Lista({"Nr kol", "Nazwa towaru- usługi", "CenaNetto", "Ilość ", "WartośćNetto", " VAT",
                                        "WartośćBrutto", "J.Miary", "CenaNettoZak.", "Marża", "CenaBrSprzed.", "DataZakupu",
                                        "Gr.Rabat", " P K W iU ", "DataSprzed", "NrFakt.Zakupu", "Nr Katalogowy",
                                        " Dostawca    ", "Nr Towaru", "Gr.Towaru"});
    return n;
}

int SzerokoscKolumnyPozycjiUslug(int kolumna) {
    static const int s[P::Liczba] = {700,  4600, 1000, 800,  1300, 500,  1300, 800,  1200, 800,
                                     1300, 1300, 800,  1300, 1100, 1200, 2500, 1500, 1200, 1200};
    // A column outside the table gets width 0 instead of reading past the array.
    return kolumna >= 0 && kolumna < P::Liczba ? s[kolumna] : 0;
}

// The result is filled in stages, so a later failure still returns what was already set.
OtwarcieFakturyUslugowej OtworzFaktureUslugowa(AppState& stan, const ZamowienieDoFaktury& z, Dialogs& d) {
    OtwarcieFakturyUslugowej o;
    WyliczUlamkiVat(stan);
    o.dataSprzedazy = o.dataWystawienia = o.termin = stan.data.DataListy;
    o.tytul = TytulFaktury(stan);
    try {
        o.numer = QString::number(PobierzNastepnyNumer(stan, RodzajNumeru::FakturaSprzedazy, FormaNumeru::Propozycja,
                                                       o.dataSprzedazy));
    } catch (const Blad& b) {
        // A failed number does not stop the opening: the number stays empty and the customer is
        // still looked up.
        PokazBlad(d, b, 9, {.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna});
    }
    if (!stan.wlasna.SymbolMagazynu.isEmpty()) o.magazyn = stan.wlasna.SymbolMagazynu;
    o.metodaVat = OpisMetodyVat(stan.tryby.VatOdBrutto);

    // The buyer: the first record whose name and name continued, joined, are the order's customer.
    OdczytKlientow klienci;
    try {
        klienci = CzytajKlientow(PlikKlientow(KatalogFirmy(stan)));
    } catch (const Blad&) {
        // An unreadable customer file gives no message; the result simply has no klient and
        // pozycjaKlienta stays 0.
        return o;
    }
    const QString szukany = stan.klient.NazwiskoKlienta + stan.klient.ImieKlienta;
    for (const Klient& k : klienci.rekordy) {
        ++o.pozycjaKlienta;
        // Country and currency are overwritten for each record passed, so without a match they
        // keep those of the last record read.
        stan.klient.KrajKlienta = k.KRAJ.tekst();
        stan.klient.Waluta = k.WalutaKL.tekst();
        if (k.NazwiskoKl.tekst() + k.ImieKl.tekst() != szukany) continue;
        o.klient = k;
        o.nazwaUslugi = QStringLiteral(" Usługa wg. zamówienia nr ") + z.numer;
        o.zaliczka = z.zaliczka;
        // After a match any currency other than EUR, an empty one included, counts as PLN.
        stan.klient.Waluta = stan.klient.Waluta == u"EUR" ? QStringLiteral("EUR") : QStringLiteral("PLN");
        o.waluta = stan.klient.Waluta;
        o.nrSamochodu = k.NrSamochodu.tekst() == u"0" ? QString() : k.NrSamochodu.tekst();
        const QString platnik = k.VatKl.tekst();
        // Other payer letters leave the default type "V ". The VAT option is narrower: V and E set
        // it, U and M clear it, and R leaves it without a value.
        if (platnik == u"V" || platnik == u"E" || platnik == u"U" || platnik == u"M" || platnik == u"R") o.typ = platnik;
        if (platnik == u"V" || platnik == u"E") o.opcjaVat = true;
        if (platnik == u"U" || platnik == u"M") o.opcjaVat = false;
        return o;
    }
    // The counter has run through all records by now; 0 is how the caller sees that none matched.
    o.pozycjaKlienta = 0;
    return o;
}

// The rate is read from the start of the VAT box. With net 100 and rate 23 the gross is 100 + 100
// * 23 / 100 = 123, put in both gross boxes. An empty or non-numeric net price leaves both as they
// were.
void ZmienVatUslugi(PozycjaUslugi& p) {
    const double r = LiczbaNaPoczatku(p.vat, Przecinek::JakKropka);
    // The quantity goes back to 1 before the checks, so it is reset even when no gross price
    // follows; with one piece the gross value equals the gross price.
    p.ilosc = QStringLiteral("1");
    if (p.cenaNetto.isEmpty()) return;
    KropkaNaPrzecinek(p.cenaNetto);
    if (!JestLiczbaRegionalna(p.cenaNetto)) return;
    const double netto = LiczbaRegionalna(p.cenaNetto);
    const double brutto = KwotaZaokraglona(netto + netto * r / 100);
    p.cenaBrutto = FormatujLiczbe(brutto, u"#####0.00");
    p.wartoscBrutto = TekstLiczby(brutto);
}

// Multiplies in single precision: gross price 123 and quantity 2 give 246.
void ZmienIloscUslugi(PozycjaUslugi& p) {
    const float wartosc = static_cast<float>(LiczbaNaPoczatku(p.cenaBrutto, Przecinek::JakKropka)) * static_cast<float>(LiczbaNaPoczatku(p.ilosc, Przecinek::JakKropka));
    p.wartoscBrutto = FormatujLiczbe(wartosc, u"######0.00");
}

// The checks run in order and the first that fails ends the call with nothing added. On success p
// changes too: its name is in upper case and its gross price reformatted.
bool DodajPozycjeUslugi(const AppState& stan, PozycjeNaEkranie& f, PozycjaUslugi& p, const QString& numer,
                        const QString& skrot, Dialogs& d) {
    if (numer.isEmpty()) {
        d.Komunikat(QStringLiteral("Zapomniałes wpisać nr Faktury - to ważne!! "), Przyciski::OK, Ikona::Wykrzyknik, {});
        return false;
    }
    if (p.nazwa.isEmpty()) return Komunikat(d, QStringLiteral("Uzupełnij Nazwę wpisywanego towaru")), false;
    if (p.ilosc.isEmpty() || !JestLiczbaRegionalna(p.ilosc))
        return Komunikat(d, QStringLiteral("Uzupełnij Ilość wpisywanego towaru")), false;
    if (p.cenaNetto == u"0" || !JestLiczbaRegionalna(p.cenaNetto))
        return Komunikat(d, QStringLiteral("Wylicz lub uzupełnij cene netto sprzedaży wpisywanego towaru")), false;
    if (p.cenaBrutto == u"0" || !JestLiczbaRegionalna(p.cenaBrutto))
        return Komunikat(d, QStringLiteral("Popraw Cene brutto sprzedazy towaru")), false;
    if (p.vat.isEmpty()) return Komunikat(d, QStringLiteral("Uzupełnij Vat wpisywanego towaru(może być 0,zw,np,5,8,23)")), false;
    // Being numeric is not enough: the rate must be listed in StawkiVat, which is also how a
    // non-numeric entry can pass.
    if (!StawkaWTabeli(stan.parametry.StawkiVat, p.vat)) {
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI"));
        return false;
    }
    // Counts the stages so that the error message can say where the work stopped.
    int krok = 1;
    try {
        const double r = LiczbaNaPoczatku(p.vat, Przecinek::JakKropka);
        ZamienCudzyslowy(p.nazwa = p.nazwa.toUpper());
        krok = 2;
        // Quantity and values to two decimals, as their patterns write them.
        const double ilosc = LiczbaRegionalna(FormatujLiczbe(p.ilosc, u"#####0.00"));
        // The decimal sign is changed in a copy, so the row below receives the net price as typed.
        QString cena = p.cenaNetto;
        // Each amount is rounded before the next one uses it, so net and VAT add up to the gross.
        // Net 100, quantity 2 and rate 23 give 200, 46 and 246; the typed gross price plays no
        // part here.
        const double netto = ZaokraglijFormatem(LiczbaRegionalna(KropkaNaPrzecinek(cena)) * ilosc);
        const double vat = ZaokraglijFormatem(r / 100 * netto);
        const double brutto = ZaokraglijFormatem(netto + vat);
        krok = 3;
        p.cenaBrutto = FormatujLiczbe(LiczbaRegionalna(p.cenaBrutto), u"######0.00");
        WierszPozycji w;
        w[P::NrKol] = QString::number(f.pozycje.size() + 1);
        w[P::Nazwa] = p.nazwa;
        w[P::CenaNetto] = p.cenaNetto;
        w[P::Ilosc] = p.ilosc;
        w[P::WartNetto] = TekstLiczby(netto);
        w[P::Vat] = p.vat;
        w[P::WartBrutto] = TekstLiczby(brutto);
        w[P::JMiary] = p.jednostka;
        // A service has no purchase price of its own here, so 80 percent of the net price is
        // entered: 100 gives 80.
        w[P::CNettoZak] = TekstLiczby(LiczbaNaPoczatku(p.cenaNetto, Przecinek::JakKropka) * 0.8);
        w[P::Marza] = QStringLiteral("0");
        w[P::CBrSprzed] = p.cenaBrutto;
        w[P::DataZakupu] = f.txtDataSprzedazy;
        w[P::PKWiU] = p.pkwiu;
        w[P::DataSprzed] = f.txtDataSprzedazy;
        w[P::NrFaktZakupu] = numer;
        w[P::Dostawca] = skrot;
        w[P::GrTowaru] = QStringLiteral("Usługi");
        // The row is appended as the last step, so an error above leaves the grid unchanged.
        f.pozycje.push_back(std::move(w));
    } catch (const Blad& b) {
        PokazBlad(d, b, krok,
                  {.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                   .dopisek = WzorBledu::Dopisek::OpisNumeru});
        return false;
    }
    OdswiezSumy(stan, f);
    return true;
}

bool UsunPozycjeUslugi(PozycjeNaEkranie& f, int wiersz, Dialogs& d) {
    if (f.pozycje.empty()) {
        d.Komunikat(QStringLiteral("Nie ma juz co usuwać"), Przyciski::OK, Ikona::Brak, {});
        return false;
    }
    // UsunPozycje gives a value only when it removed the line, and that becomes the result.
    return UsunPozycje(f, wiersz, d).has_value();
}
