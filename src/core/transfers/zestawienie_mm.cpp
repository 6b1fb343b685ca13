/*
 * Lists the MMs of one month with their values and totals, and serves the list's actions: opening
 * a correction, deleting and printing. ListujMM walks the month's number range, finds each
 * number's file through IndeksMM, reads it and prices it with WycenMM. The resulting rows of text
 * cells are what the later actions work on, taking the file name from the NrMM cell and the
 * brakPliku mark. Cells, headings and widths share one column order, that of KolumnaZestawieniaMM,
 * and have to be changed together.
 */
#include "core/transfers/zestawienie_mm.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <QDir>
#include <QFile>

namespace {
namespace K = KolumnaZestawieniaMM;

// Applied both when the index is filled and when it is asked, so the letter case of file names and
// symbols makes no difference.
QChar Duza(QChar c) { return c.toUpper(); }

QString Kwota(const SumaKwot& s) { return TekstLiczby(s.wartosc()); }

}  // namespace

// Reads the folder once, so looking up a month's numbers for several warehouses costs no further
// disk access. Files whose names are not of the MM form are passed over. The key order is also
// relied on by MMOTymNumerze, which picks year, month and number by position; the value is the
// name as it stands in the folder.
IndeksMM::IndeksMM(const QString& folder) {
    for (const QString& p : QDir(folder).entryList(QDir::Files)) {
        const std::optional<NazwaMM> n = CzytajNazweMM(p);
        if (!n) continue;
        pliki_.emplace(std::tuple{Duza(n->inicjal), Duza(n->symbol), Duza(n->symbolDocelowy), n->rok, n->miesiac, n->numer}, p);
    }
}

QString IndeksMM::plik(QChar inicjal, QChar symbol, QChar symbolDocelowy, int rok, int miesiac, int numer) const {
    const auto it = pliki_.find(std::tuple{Duza(inicjal), Duza(symbol), Duza(symbolDocelowy), rok, miesiac, numer});
    return it == pliki_.end() ? QString() : it->second;
}

const QStringList& NaglowkiZestawieniaMM() {
    static const QStringList n = {QStringLiteral("Nr kol"),      QStringLiteral("Nr MM    "),   QStringLiteral("Data MM "),
                                  QStringLiteral("Nr Magazynu"), QStringLiteral("Nazwa Magazynu"), QStringLiteral("Miejsce "),
                                  QStringLiteral("Nazwisko"),    QStringLiteral("Wartość Netto"), QStringLiteral("Wartość VAT"),
                                  QStringLiteral("Wartość Brutto")};
    return n;
}

// A column outside the table has width 0 instead of reading past the array.
int SzerokoscKolumnyZestawieniaMM(int kolumna) {
    static const int s[K::Liczba] = {550, 2500, 1050, 800, 900, 1500, 2200, 1000, 1200, 1200};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

// Rounds net and VAT line by line and adds the gross in whole grosze, so that gross equals net
// plus VAT to the grosz. Price 3,33 by quantity 3 gives 9.99; at 23 the VAT is 2.2977, rounded to
// 2.30, and the gross is 999 + 230 = 1229 grosze, or 12.29. The products are formed in single
// precision, and a change to double could shift a result lying on the rounding border.
WartoscMM WycenMM(const DokumentMM& mm) {
    WartoscMM w;
    for (const PozycjaMM& l : mm.pozycje) {
        const float netto = ZaokraglijKwote(static_cast<float>(LiczbaNaPoczatku(l.CenaNetto.tekst(), Przecinek::JakKropka)) *
                                            static_cast<float>(LiczbaNaPoczatku(l.Ilosc.tekst(), Przecinek::JakKropka)));
        const float vat = ZaokraglijKwote(netto * static_cast<float>(LiczbaNaPoczatku(l.StawkaVat.tekst(), Przecinek::JakKropka)) / 100);
        w.netto.dodaj(netto);
        w.vat.dodaj(vat);
        w.brutto.dodajGrosze(GroszeKwoty(netto) + GroszeKwoty(vat));
    }
    return w;
}

// Number "02", symbol "B", place "Kraków" and person "Nowak" give "02.B Kraków Nowak ". Entries
// keep the order of the records, so an index in the list is also an index in the vector.
QStringList ListaMagazynowZestawieniaMM(const std::vector<Magazyn>& magazyny) {
    QStringList l;
    for (const Magazyn& m : magazyny)
        l << m.NrMagazynu.tekst() + u'.' + m.Symbol.tekst() + u' ' + m.Miejsce.tekst() + u' ' + m.Odpowiedzialny.tekst() + u' ';
    return l;
}

// An unreadable warehouse file gives an empty list without a message, and ListujMM then returns a
// month without rows.
std::vector<Magazyn> MagazynyZestawieniaMM(const AppState& stan) {
    try {
        return CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan)));
    } catch (const Blad&) {
        return {};
    }
}

// Gives nothing only when the month fields are not accepted. After a later error the message is
// shown and the rows gathered so far are returned, with the totals left unset. A null `tylko`
// lists the MMs to every target.
std::optional<ZestawienieMM> ListujMM(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                      const Magazyn* tylko, Dialogs& d) {
    const std::optional<MiesiacZestawieniaWz> m = MiesiacZPolWz(txtMM, txtRok, d);
    if (!m) return std::nullopt;
    ZestawienieMM z;
    z.miesiac = *m;
    const QString katalog = KatalogFirmy(stan);
    const QChar inicjal = stan.firma.SkrotFirmy.isEmpty() ? QChar() : stan.firma.SkrotFirmy[0];
    const QChar symbol = stan.wlasna.SymbolMagazynu.isEmpty() ? QChar() : stan.wlasna.SymbolMagazynu[0];
    const int rok = LiczbaCalkowita(m->yy).value_or(0);
    try {
        const std::optional<std::pair<int, int>> zakres = ZakresMiesiacaZestawienia(katalog, u"NumM", *m);
        const std::vector<Magazyn> magazyny = MagazynyZestawieniaMM(stan);
        // With no number range for the month, or no warehouse to build names from, there is
        // nothing to look for, and the totals stay unset as well.
        if (!zakres || magazyny.empty()) return z;
        const Sciezka folder = ZnajdzSciezke(katalog, u"MM");
        const IndeksMM indeks(folder.pelna());
        SumaKwot netto, vat, brutto;
        for (int n = zakres->first; n <= zakres->second; ++n) {
            QString plik;
            // The target is not known from the number alone, so the warehouses' symbols are tried
            // in file order and the first with a file wins. A symbol that is not one character
            // cannot be part of an MM name.
            for (const Magazyn& mg : magazyny) {
                const QString s = mg.Symbol.tekst();
                if (s.size() != 1) continue;
                plik = indeks.plik(inicjal, symbol, s[0], rok, m->miesiac, n);
                if (!plik.isEmpty()) break;
            }
            // A number in the range without a file still gets a row, so gaps in the numbering
            // show. This comes before the warehouse filter, as the target of a missing MM cannot
            // be told; such rows appear under any filter and add nothing to the totals.
            if (plik.isEmpty()) {
                // The name the last warehouse's MM of the number would have.
                const std::optional<NazwaMM> nazwa =
                    NazwaDokumentuMM(stan.firma.SkrotFirmy, stan.wlasna.SymbolMagazynu, magazyny.back().Symbol.tekst(),
                                     QStringLiteral("01-") + m->mm + u'-' + m->rok, n);
                z.wiersze.push_back({{QString::number(n), nazwa ? nazwa->plik() : QString(), {}, {}, {}, {}, {},
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                                     true});
                continue;
            }
            const Sciezka sciezka(folder.pelna() + u'/' + plik);
            const OdczytMM odczyt = CzytajDokumentMM(sciezka);
            // A file that breaks off raises an error and ends the listing, so no value worked out
            // from only part of its lines gets into the totals.
            if (odczyt.urwany) BladUrwanegoPliku(sciezka);
            const NaglowekMM& h = odczyt.mm.naglowek;
            // Number and symbol must both match, as the MM itself recorded them. The test stands
            // before the adding, so the totals cover the chosen warehouse alone.
            if (tylko && (h.NrMagazynuDocelowego.tekst().trimmed() != tylko->NrMagazynu.tekst().trimmed() ||
                          h.SymbolMagazynuDocelowego.tekst().trimmed() != tylko->Symbol.tekst().trimmed()))
                continue;
            const WartoscMM w = WycenMM(odczyt.mm);
            netto.dodajGrosze(w.netto.grosze());
            vat.dodajGrosze(w.vat.grosze());
            brutto.dodajGrosze(w.brutto.grosze());
            z.wiersze.push_back({{QString::number(n), plik, h.DataMM.tekst(), h.NrMagazynuDocelowego.tekst(),
                                  h.SymbolMagazynuDocelowego.tekst(), h.MiejsceMagazynuDocelowego.tekst(),
                                  h.OdpowiedzialnyMagazynuDocelowego.tekst(), Kwota(w.netto), Kwota(w.vat), Kwota(w.brutto)},
                                 false});
        }
        // Set only after the last number, so a listing cut short by an error shows no partial sum
        // as the month's total.
        z.lbRazemNetto = Kwota(netto);
        z.LbRazemVAT = Kwota(vat);
        z.LbRazemBrutto = Kwota(brutto);
    } catch (const Blad& b) {
        WzorBledu wzor;
        wzor.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
        wzor.ikona = Ikona::Krytyczna;
        PokazBlad(d, b, 0, wzor);
    }
    return z;
}

// Leaves the application state untouched when the row has no file or its cell is not an MM name;
// otherwise the file name is what the correction is to open.
bool PrzekazWierszDoKorektyMM(AppState& stan, const WierszZestawieniaMM& w) {
    if (w.brakPliku || !CzytajNazweMM(w.komorki.value(K::NrMM))) return false;
    stan.dokument.NumerWybranegoDokumentu = w.komorki.value(K::NrMM);
    return true;
}

// False means only that the user did not confirm; true follows both a deletion and a document not
// found. Just the MM file is removed: neither the goods file nor the number table is touched here,
// so the stock stays lowered and the number remains in its range.
bool UsunMMZestawienia(const AppState& stan, const WierszZestawieniaMM& w, Dialogs& d) {
    const QString nazwa = w.komorki.value(K::NrMM);
    if (d.Komunikat(QStringLiteral("Czy chcesz usunąć dokument MM nr ") + nazwa, Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Usuwanie faktury sprzedaży !")) != Odpowiedz::OK)
        return false;
    // Only a listed document's own file, its name of the MM form and inside the MM folder.
    const bool mm = !w.brakPliku && CzytajNazweMM(nazwa).has_value();
    // The path is looked up only for an accepted name. The condition below tests `mm` first, so
    // the empty path is not used for anything.
    const Sciezka s = mm ? ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("MM\\") + nazwa) : Sciezka();
    if (!mm || !s.istniejePlik() || !UsunPlik(s.pelna())) {
        d.Komunikat(QStringLiteral(" Nie znaleziono już tego dokumentu MM !"), Przyciski::OK, Ikona::Brak, {});
        return true;
    }
    d.Komunikat(QStringLiteral(" Usunięto !!"), Przyciski::OK, Ikona::Brak, {});
    return true;
}

// Takes six of the ten cells; the warehouse's number, place and person are not printed. Rows of
// missing files go along too, with their zero values and no date. A cell absent from a short row
// comes out as an empty text.
std::vector<WierszWydrukuZestawienia> WierszeWydrukuMM(const std::vector<WierszZestawieniaMM>& wiersze) {
    std::vector<WierszWydrukuZestawienia> w;
    w.reserve(wiersze.size());
    for (const WierszZestawieniaMM& r : wiersze) {
        const QStringList& k = r.komorki;
        w.push_back({k.value(K::NrMM), k.value(K::DataMM), k.value(K::NazwaMagazynu), k.value(K::Netto), k.value(K::Vat),
                     k.value(K::Brutto)});
    }
    return w;
}

// Prints the totals as the texts ListujMM left and does not add the rows again, so rows and totals
// must come from the same listing.
int DrukujZestawienieMM(const AppState& stan, const ZestawienieMM& z, Uslugi& uslugi) {
    return DrukujZestawienieMiesiaca(stan, uslugi, u"MM", u"|L.P.|NR MM     |Data MM   |Nazwa Magazynu           |", WierszeWydrukuMM(z.wiersze),
                                     z.lbRazemNetto, z.LbRazemVAT, z.LbRazemBrutto, 2);
}
