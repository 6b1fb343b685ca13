/*
 * Turns the stored receipt queue into grid rows of display texts, edits those texts on a click,
 * and turns rows back into queue records. WczytajKolejkeParagonu reads the file, passes each
 * record through WierszZLinii and then has PrzeliczRazem add up the total. KliknijKomorkeParagonu
 * works on the same OknoParagonu, so the load has to come before the clicks. The column texts are
 * the single copy of the values: the sums and ZapisWierszy parse or copy what the grid shows, and
 * an edit reaches the file when a caller writes the bytes ZapisWierszy returns.
 */
#include "core/fiscal/kolejka_paragonu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace K = KolumnaParagonu;

namespace {

// The columns of fields 1 to 15 of a queue line.
constexpr int kKolumnyPol[] = {K::NrTowaru, K::Nazwa,   K::NettoSpr, K::Vat,        K::Ilosc,
                               K::BruttoSprz, K::NettoZakupu, K::DataZakupu, K::NrFaktZakupu, K::Dostawca,
                               K::GrupaT,   K::Rabat,   K::JednMiar, K::NrKatalog,  K::GrRabatowa};

// A column shown as stored: the item's text, a bare number in the decimal-comma form.
QString JakZapisane(const Item& pole) {
    // The point becomes a comma for a bare number alone; an item stored as text keeps its points.
    // A number 12.5 is shown as 12,5, while a text such as 12.5.A stays as it is.
    QString t = pole.tekst();
    if (pole.jestLiczba()) t.replace(u'.', u',');
    return t;
}

// A worked-out value as a plain number with a decimal comma.

}  // namespace

const std::array<QString, K::Liczba>& TytulyKolumnParagonu() {
    // Built once, at the first call, and shared afterwards. The order has to follow the constants
    // of KolumnaParagonu, because the position in the array is the column number.
    static const std::array<QString, K::Liczba> tytuly = {
        QStringLiteral("Nr.kol"),     QStringLiteral("Nazwa towaru        "), QStringLiteral("Marża"),
        QStringLiteral("NettoSpr"),   QStringLiteral("Vat"),                  QStringLiteral("BruttoSprz"),
        QStringLiteral("Ilość"),      QStringLiteral("WartBruttoSp"),         QStringLiteral("BruttoZakupu"),
        QStringLiteral("DataZakupu"), QStringLiteral("NrFaktZakupu"),         QStringLiteral("Dostawca"),
        QStringLiteral("GrupaT"),     QStringLiteral("PKWiU"),                QStringLiteral("Rabat"),
        QStringLiteral("JednMiar"),   QStringLiteral("GrRabatowa"),           QStringLiteral("NrKatalog"),
        QStringLiteral("NrTowaru"),   QStringLiteral("NettoZakupu")};
    return tytuly;
}

int SzerokoscKolumnyParagonu(int kolumna) {
    static constexpr int szerokosci[K::Liczba] = {500, 4800, 600, 1050, 600, 1100, 900, 1200, 1100, 0,
                                                  0,   0,    0,   0,    0,   0,    1100, 0,  0,    0};
    // The range test keeps a column outside 0 to 19 from reading past the table; it gets 0, the
    // same answer as a column without a width of its own. Column 1 gives 4800, column 20 gives 0.
    return kolumna >= 0 && kolumna < K::Liczba ? szerokosci[kolumna] : 0;
}

std::optional<OdmowaOtwarciaParagonu> OdmowaOknaParagonu(StanDokumentu tryb) {
    switch (tryb) {
    case StanDokumentu::sdFakturaSprzedazy:
        return OdmowaOtwarciaParagonu{QStringLiteral("Uwaga - otwarta faktura do sprzedaży !"),
                                      QStringLiteral("Zapisz otwartą fakturę sprzedaży - sprzedaj na paragon, a nastepnie "
                                                     "możesz kontynuować sprzedaż fakturową!")};
    case StanDokumentu::sdFakturaZakupu:
        return OdmowaOtwarciaParagonu{QStringLiteral("Uwaga - otwarta faktura do zakupu !"),
                                      QStringLiteral("Zapisz otwartą fakturę zakupu - sprzedaj na paragon, a nastepnie "
                                                     "możesz kontynuować przyjecie towaru na fakturę!")};
    case StanDokumentu::sdPrzesuniecieMM:
        return OdmowaOtwarciaParagonu{QStringLiteral("Uwaga - otwarta przesyniecie towaru MM !"),
                                      QStringLiteral("Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie "
                                                     "możesz kontynuować przesuniecie towaru MM!")};
    case StanDokumentu::sdWydanieWZ:
        return OdmowaOtwarciaParagonu{QStringLiteral("Uwaga - otwarte wydanie towaru WZ !"),
                                      QStringLiteral("Zapisz otwartą wydanie towaru WZ - sprzedaj na paragon, a nastepnie "
                                                     "możesz kontynuować wydanie towaru WZ!")};
    case StanDokumentu::sdWyborTowaru:
        return OdmowaOtwarciaParagonu{QStringLiteral("Uwaga - otwarty Wybór Towaru do sprzedazy paragonowej !"),
                                      QStringLiteral("Zamknij otwarty Wybór Towaru do sprzedaży paragonowej - sprzedaj na "
                                                     "paragon, a nastepnie możesz kontynuować operacje bazowe!")};
    // A mode without a case of its own lands here and does not stop the window, so a new stock
    // editor mode needs a case above to be guarded.
    default: return std::nullopt;
    }
}

Sciezka SciezkaKolejkiParagonu(const AppState& stan) {
    return ZnajdzSciezkeTworzac(KatalogFirmy(stan), u"paragon\\Paragon.tym");
}


// Copies the stored fields first, then derives the margin, gross purchase price and line value.
// NrKol stays empty here because the position is known to the load alone, and PKWiU stays empty
// because no field of the record feeds it.
WierszParagonu WierszZLinii(const PozycjaUtargu& l) {
    WierszParagonu w;
    auto& k = w.k;
    k[K::NrTowaru] = l.NrTowaru.tekst();
    k[K::Nazwa] = l.Nazwa.tekst();
    k[K::NettoSpr] = JakZapisane(l.CenaNetto);
    k[K::Vat] = l.StawkaVat.tekst();
    k[K::Ilosc] = JakZapisane(l.Ilosc);
    k[K::NettoZakupu] = JakZapisane(l.CenaNettoZakupu);
    k[K::DataZakupu] = l.DataZakupu.tekst();
    k[K::NrFaktZakupu] = l.NrFakturyZakupu.tekst();
    k[K::Dostawca] = l.Dostawca.tekst();
    k[K::GrupaT] = l.Grupa.tekst();
    k[K::Rabat] = JakZapisane(l.Rabat);
    k[K::JednMiar] = l.JednostkaMiary.tekst();
    // Column 16 carries the original gross price despite its title; the price edits in
    // KliknijKomorkeParagonu write to the same column.
    k[K::GrRabatowa] = JakZapisane(l.CenaBruttoPierwotna);
    k[K::NrKatalog] = l.NrKatalogowy.tekst();

    const double stawka = LiczbaNaPoczatku(QStringView(k[K::Vat]).trimmed(), Przecinek::JakKropka);
    const double nettoZakupu = LiczbaNaPoczatku(l.CenaNettoZakupu, Przecinek::JakKropka);
    // Each line's values come from that line alone.
    if (nettoZakupu > 0) {
        // With a purchase net of 10, a rate of 23 and a selling net of 15, the tax is 2.30, the
        // gross purchase price 12.30 and the margin 15 / 10 * 100 - 100 = 50.
        const float vatZakupu = ZaokraglijKwote(stawka * nettoZakupu / 100);
        k[K::BruttoZakupu] = FormatujLiczbe(nettoZakupu + vatZakupu, u"######0.00");
        k[K::Marza] = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(l.CenaNetto, Przecinek::JakKropka) / nettoZakupu * 100 - 100));
    } else {
        // Without a positive purchase price the division has no meaning, so the margin is 0 and
        // the gross purchase price stays empty.
        k[K::Marza] = QStringLiteral("0");
    }
    // The price is rounded before it is multiplied, so the value agrees with the price shown:
    // 18.45 times 3 gives 55.35. The product then passes through a two-decimal text, which fixes
    // it at whole grosze.
    const float brutto = ZaokraglijKwote(LiczbaNaPoczatku(l.CenaBrutto, Przecinek::JakKropka));
    k[K::BruttoSprz] = TekstLiczbyPojedynczej(brutto);
    const double wartosc =
        LiczbaRegionalna(FormatujLiczbe(LiczbaNaPoczatku(l.Ilosc, Przecinek::JakKropka) * static_cast<double>(brutto), u"######0.00"));
    k[K::WartBruttoSp] = TekstLiczby(wartosc);
    const QString vat = k[K::Vat];
    // The rate is compared as exact text, so the row is marked for "0" or an empty field and not
    // for other spellings.
    w.oznaczony = vat == u"0" || vat.isEmpty();
    return w;
}

PozycjaUtargu LiniaZWiersza(const WierszParagonu& w) {
    PozycjaUtargu l;
    int i = 0;
    // The comma fold runs left to right, so i walks kKolumnyPol in step with the fields of pola().
    // Both must have 15 entries in the same order; adding a field to the record without a column
    // here would read past the table.
    std::apply([&](auto&... pole) { ((pole = Item::Tekst(w.k[kKolumnyPol[i++]])), ...); }, l.pola());
    return l;
}

// Records follow the order of the pointers, which may cover just some of the grid's rows. Every
// pointer must be non-null and its row must stay alive during the call; an empty list gives empty
// bytes.
QByteArray ZapisWierszy(const std::vector<const WierszParagonu*>& wiersze) {
    QByteArray wynik;
    for (const WierszParagonu* w : wiersze) ZapiszRekord(wynik, LiniaZWiersza(*w), Ksztalt::WierszNaRekord);
    return wynik;
}

void PrzeliczRazem(OknoParagonu& okno) {
    SumaKwot suma;
    // The sum is taken from the value texts, not from price times quantity, so an edit has to
    // refresh column 7 before this runs.
    for (const WierszParagonu& w : okno.wiersze) suma.dodaj(LiczbaNaPoczatku(QStringView(w.k[K::WartBruttoSp]).trimmed(), Przecinek::JakKropka));
    okno.lbRazemBrutto = TekstLiczbyPojedynczej(ZaokraglijKwote(suma.wartosc()));
}

StanWczytania WczytajKolejkeParagonu(OknoParagonu& okno, const AppState& stan, Dialogs& dialogs) {
    // The reset comes before the read, so a queue that cannot be read leaves an empty grid and not
    // the previous rows.
    okno.wiersze.clear();
    okno.LbIloscPozycjiDoKasy = 0;
    okno.KliknietyWiersz = 0;
    QByteArray dane;
    try {
        dane = CzytajPlik(SciezkaKolejkiParagonu(stan));
    } catch (const Blad&) {
        // Any Blad thrown while finding or reading the file ends here with the same message, not
        // just a missing file.
        dialogs.Komunikat(QStringLiteral("Brak wykonanego paragonu sprzedazy"), Przyciski::OK, Ikona::Informacja);
        return StanWczytania::BrakPliku;
    }
    OdczytRekordow<PozycjaUtargu> odczyt = CzytajRekordy<PozycjaUtargu>(std::move(dane), RekordUrwany::Odrzuc);
    okno.wiersze.reserve(odczyt.rekordy.size());
    for (const PozycjaUtargu& l : odczyt.rekordy) {
        okno.wiersze.push_back(WierszZLinii(l));
        // Numbered after the row is added, so the size is already the 1-based grid row.
        okno.wiersze.back().k[K::NrKol] = QString::number(okno.wiersze.size());
    }
    if (odczyt.urwany) return StanWczytania::Przerwano;
    PrzeliczRazem(okno);
    return StanWczytania::Wczytano;
}

namespace {

// A cancelled box, an empty text and exactly "0" all count as no answer. This goes for the name as
// well, so an item cannot be renamed to "0".
bool PustaOdpowiedz(const std::optional<QString>& o) { return !o || o->isEmpty() || *o == u"0"; }

}  // namespace

bool KliknijKomorkeParagonu(OknoParagonu& okno, int r, int c, Dialogs& dialogs) {
    // Recorded before the checks, so a click on the heading row or below the last line is
    // remembered too, though it edits nothing.
    okno.KliknietyWiersz = r;
    if (r <= 0 || r > static_cast<int>(okno.wiersze.size())) return false;
    if (c == K::Marza || c == K::Vat) return false;
    // Grid row 1 is element 0; the range test above makes this index valid.
    WierszParagonu& w = okno.wiersze[static_cast<std::size_t>(r - 1)];
    auto& k = w.k;
    const QString nr = QString::number(r);
    switch (c) {
    case K::NrKol:
        w.wybrany = !w.wybrany;
        // The counter moves together with the flag and must equal the number of rows with wybrany
        // set, since przyciskiWybranych looks at the counter alone.
        okno.LbIloscPozycjiDoKasy += w.wybrany ? 1 : -1;
        break;
    case K::Nazwa: {
        const auto o = dialogs.Zapytaj(QStringLiteral("Poz.") + nr + QStringLiteral(".Aktualna nazwa towaru = ") +
                                           k[K::Nazwa] + u'\n' + QStringLiteral("Wpisz nową nazwę towaru maximum 40  zn!"),
                                       QStringLiteral(" Zmiana nazwy towaru na paragon poz.") + nr, k[K::Nazwa]);
        if (PustaOdpowiedz(o)) return false;
        k[K::Nazwa] = *o;
        break;
    }
    case K::NettoSpr: {
        const auto o = dialogs.Zapytaj(QStringLiteral("Wpisz zmienioną cenę netto sprzedaży!") + u'\n' + nr + u'.' +
                                           k[K::Nazwa] + u'\n' + QStringLiteral("Cena zmieniana = ") + k[K::NettoSpr],
                                       QStringLiteral("Zmiana ceny netto sprzedaży !") + QStringLiteral(" pozycja ") + nr);
        // A refused price leaves the row as it was but still goes on to the total and returns
        // true, unlike a refused name.
        if (PustaOdpowiedz(o)) break;
        k[K::NettoSpr] = *o;
        // The gross price is copied before it is overwritten below, so column 16 holds the price
        // from just before this change, whatever stood there earlier.
        k[K::GrRabatowa] = k[K::BruttoSprz];
        const double stawka = LiczbaNaPoczatku(QStringView(k[K::Vat]).trimmed(), Przecinek::JakKropka);
        // A net price of 10 at a rate of 23 gives 1.23 * 10 = 12.30 gross, and with a quantity of
        // 2 a value of 24.60.
        const float brutto = ZaokraglijKwote((1 + stawka / 100) * LiczbaNaPoczatku(QStringView(*o).trimmed(), Przecinek::JakKropka));
        k[K::BruttoSprz] = TekstLiczbyPojedynczej(brutto);
        k[K::WartBruttoSp] = TekstLiczbyPojedynczej(ZaokraglijKwote(static_cast<double>(brutto) * LiczbaNaPoczatku(QStringView(k[K::Ilosc]).trimmed(), Przecinek::JakKropka)));
        break;
    }
    case K::Ilosc:
        dialogs.Komunikat(QStringLiteral(" Jeżeli chcesz zmienić ilość towaru w paragonie - wróć całą pozycje do "
                                         "magazynu i sprzedaj prawidlową ilość !"),
                          Przyciski::OK, Ikona::Informacja, QStringLiteral("Zmiana ilości "));
        return false;
    case K::BruttoSprz: {
        const auto o = dialogs.Zapytaj(QStringLiteral("Wpisz zmienioną cenę brutto sprzedaży !") + u'\n' + nr + u'.' +
                                           k[K::Nazwa] + u'\n' + QStringLiteral("Cena zmieniana = ") + k[K::BruttoSprz],
                                       QStringLiteral("Zmiana ceny brutto sprzedazy!") + QStringLiteral(" pozycja ") + nr);
        if (PustaOdpowiedz(o)) break;
        // The first price of the line stays in column 16 through every later gross-price change.
        if (k[K::GrRabatowa].isEmpty()) k[K::GrRabatowa] = k[K::BruttoSprz];
        k[K::BruttoSprz] = *o;
        const double stawka = LiczbaNaPoczatku(QStringView(k[K::Vat]).trimmed(), Przecinek::JakKropka);
        const double brutto = LiczbaNaPoczatku(QStringView(*o).trimmed(), Przecinek::JakKropka);
        // Takes the tax back out of the gross price: 24.60 * 100 / 123 = 20 net. Against a
        // purchase net of 10 the margin below becomes 100. The net column itself keeps the rounded
        // result, while the gross column keeps the answer as typed.
        const float netto = ZaokraglijKwote(brutto * 100 / (stawka + 100));
        k[K::NettoSpr] = TekstLiczbyPojedynczej(netto);
        k[K::WartBruttoSp] = TekstLiczbyPojedynczej(ZaokraglijKwote(brutto * LiczbaNaPoczatku(QStringView(k[K::Ilosc]).trimmed(), Przecinek::JakKropka)));
        const double nettoZakupu = LiczbaNaPoczatku(QStringView(k[K::NettoZakupu]).trimmed(), Przecinek::JakKropka);
        k[K::Marza] = nettoZakupu > 0 ? TekstLiczbyPojedynczej(ZaokraglijKwote(static_cast<double>(netto) / nettoZakupu * 100 - 100))
                                      : QStringLiteral("0");
        break;
    }
    // Clicks on the remaining columns change nothing, yet they also recompute the total and return
    // true.
    default: break;
    }
    PrzeliczRazem(okno);
    return true;
}
