/*
 * Keeps the equipment register as a file of records that is read whole, changed in memory and
 * written back. Adding puts one record at the end; changing and removing go through Przepisz,
 * which reads, lets a lambda edit the entries, numbers them anew and replaces the file. These
 * writers take the file's hold before they read and refuse a file that does not read to its end,
 * while loading for display takes no hold and hands over what could be read. Selecting, totalling
 * and printing work on the entries the caller passes in.
 */
#include "core/assets/wyposazenie.h"

#include "core/assets/amortyzacja.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"

#include <algorithm>
#include <memory>

namespace {

// The entry number of item 1; 0 when it is none.
long long NumerRekordu(const Item& pole) {
    // The conversion cuts a fraction off, so "3,9" counts as 3. Since unreadable text gives 0, the
    // callers that search by number must turn 0 away first.
    const auto n = LiczbaZKropka(pole.tekst(), Przecinek::JakKropka);
    return n ? static_cast<long long>(*n) : 0;
}

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// Copies the seven boxes as typed, without checking or reshaping them. The number and the two
// spare items are left alone, so a changed entry keeps its own.
void PolaDoPozycji(PozycjaWyposazenia& p, const PolaWyposazenia& f) {
    p.NazwaWyposazenia = Item::Tekst(f.txtNazwaW);
    p.DataZakupu = Item::Tekst(f.txtDataW);
    p.NumerDowodu = Item::Tekst(f.txtNumerDW);
    p.WartoscNetto = Item::Tekst(f.txtWartoscW);
    p.Lokalizacja = Item::Tekst(f.txtLokalizacjaW);
    p.Uwagi = Item::Tekst(f.txtUwagiW);
    p.OsobaOdpowiedzialna = Item::Tekst(f.txtOsobaOdpowiedzialna);
}

QString OpisPrzerwania(const Sciezka& plik, int rekord) {
    return QStringLiteral("Zbiór ") + plik.pelna() + QStringLiteral(" jest uszkodzony - odczyt przerwany na wpisie nr ") +
           QString::number(rekord) + QStringLiteral(". Zbiór nie zostanie zapisany, dopóki nie da się go odczytać w całości.");
}

// Rewrites the register under its hold with `zmien` applied to its entries, numbered 1, 2, 3 ... anew.
template <class Zmien>
bool Przepisz(const QString& katalogFirmy, Dialogs& dialogs, Zmien&& zmien) {
    // Names the stage for the error message: 2 for taking the hold and reading, 3 for the change
    // and the numbering, 10 for writing.
    int krok = 2;
    try {
        const Sciezka plik = SciezkaWyposazenia(katalogFirmy);
        // Taken before the reading and kept to the end of the block, so the entries edited here
        // are still the current ones when they are written back.
        BlokadaZapisu blokada(plik);
        OdczytWyposazenia odczyt = CzytajWyposazenie(blokada.czytaj());
        // Writing back a partial reading would lose the entries behind the break, so the change is
        // refused before the lambda runs.
        if (!odczyt.caly()) {
            Krytyczny(dialogs, OpisPrzerwania(plik, odczyt.rekordPrzerwania));
            return false;
        }
        krok = 3;
        // The lambda shows its own message and answers false; the file is then left untouched.
        if (!zmien(odczyt.rekordy)) return false;
        // Closes the gap after a removal: with 2 gone from 1, 2, 3, 4 the remaining 3 and 4 become
        // 2 and 3. Items that already hold the right number are not replaced and keep their form.
        // Numbers read before a rewrite may no longer fit, so a caller should load the list again.
        for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i) {
            auto& nr = odczyt.rekordy[i].NrPozycji;
            if (NumerRekordu(nr) != static_cast<long long>(i + 1)) nr = Item::Liczba(static_cast<int>(i + 1));
        }
        krok = 10;
        blokada.przepisz(NazwaTymczasowaWyposazenia, ZapiszRekordy(odczyt.rekordy, Ksztalt::WierszNaRekord));
        return true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, WzorBledu{.przedrostek = QStringLiteral("Błąd nr "), .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik,
                                              .ikona = Ikona::Krytyczna});
        return false;
    }
}

}  // namespace

// Shows no messages and catches nothing: a reading error goes on to the caller. A missing file is
// flagged apart from an empty one, and a damaged file gives the entries before the break together
// with the record where it stopped.
ListaWyposazenia WczytajWyposazenie(const QString& katalogFirmy) {
    ListaWyposazenia wynik;
    const Sciezka plik = SciezkaWyposazenia(katalogFirmy);
    if (!plik.istniejePlik()) {
        wynik.brakPliku = true;
        return wynik;
    }
    OdczytWyposazenia odczyt = CzytajWyposazenie(CzytajPlik(plik));
    wynik.pozycje = std::move(odczyt.rekordy);
    wynik.rekordPrzerwania = odczyt.rekordPrzerwania;
    return wynik;
}

// Keeps the file's order and takes an entry once even if both its place and its person match. The
// comparison is exact, case included. The word for everything is tested first, so a place of that
// very name cannot be picked alone.
std::vector<PozycjaWyposazenia> WybraneWyposazenie(const std::vector<PozycjaWyposazenia>& pozycje, const QString& wybor) {
    if (wybor == WszystkieWyposazenie) return pozycje;
    std::vector<PozycjaWyposazenia> wynik;
    for (const auto& p : pozycje)
        if (p.Lokalizacja.tekst() == wybor || p.OsobaOdpowiedzialna.tekst() == wybor) wynik.push_back(p);
    return wynik;
}

std::int64_t SumaWyposazenia(const std::vector<PozycjaWyposazenia>& pozycje) {
    SumaKwot suma;
    for (const auto& p : pozycje) {
        // Blanks are removed from a copy, as one used to part thousands would end the number
        // early: "1 250,50" becomes "1250,50" and adds 125050 grosze.
        QString t = p.WartoscNetto.tekst();
        t.remove(u' ');
        suma.dodaj(LiczbaNaPoczatku(QStringView(t), Przecinek::JakKropka));
    }
    return suma.grosze();
}

// Tests for empty text alone, so a single blank passes. Place, remarks and person may stay empty.
std::optional<QString> BrakPolaWyposazenia(const PolaWyposazenia& f) {
    if (f.txtNazwaW.isEmpty()) return QStringLiteral("Brak Nazwy wyposażenia");
    if (f.txtDataW.isEmpty()) return QStringLiteral("Brak Daty zakupu wyposażenia");
    if (f.txtNumerDW.isEmpty()) return QStringLiteral("Brak Numeru dowodu zakupu wyposażenia");
    if (f.txtWartoscW.isEmpty()) return QStringLiteral("Brak wartości wyposażenia");
    return std::nullopt;
}

// Reads the whole register although it appends a single record: the last entry gives the next
// number, and a damaged end must be noticed before anything is put behind it.
std::optional<int> DodajWyposazenie(const QString& katalogFirmy, const PolaWyposazenia& pola, Dialogs& dialogs) {
    if (const auto brak = BrakPolaWyposazenia(pola)) {
        Krytyczny(dialogs, *brak);
        return std::nullopt;
    }
    int krok = 2;
    try {
        const Sciezka plik = SciezkaWyposazenia(katalogFirmy);
        BlokadaZapisu blokada(plik);
        const bool nowyPlik = !blokada.istnieje();
        // A register that does not exist yet is read as empty bytes, which lets the first entry
        // take the same path as later ones.
        const OdczytWyposazenia odczyt = CzytajWyposazenie(nowyPlik ? QByteArray() : blokada.czytaj());
        if (!odczyt.caly()) {
            Krytyczny(dialogs, OpisPrzerwania(plik, odczyt.rekordPrzerwania));
            return std::nullopt;
        }
        krok = 21;
        // Goes by the last entry, not by the count or the highest number: after a last entry 7 the
        // new one gets 8, in an empty register 1.
        const int numer = odczyt.rekordy.empty() ? 1 : static_cast<int>(NumerRekordu(odczyt.rekordy.back().NrPozycji)) + 1;
        PozycjaWyposazenia p;
        p.NrPozycji = Item::Liczba(numer);
        PolaDoPozycji(p, pola);
        // Entries added to an existing file get 0 and an empty text in the spare items; the first
        // entry of a new file keeps the defaults of the record.
        if (!nowyPlik) {
            p.Zapas9 = Item::Liczba(0);
            p.Zapas10 = Item::Tekst({});
        }
        krok = 22;
        // The one record is built in memory and appended; the existing entries are not written
        // again or renumbered here.
        QByteArray rekord;
        ZapiszRekord(rekord, p, Ksztalt::WierszNaRekord);
        blokada.dopisz(rekord);
        return numer;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik});
        return std::nullopt;
    }
}

// Asks for less than an add does: a name and a positive number. The number test keeps 0 from
// matching entries whose own number cannot be read.
bool ZmienWyposazenie(const QString& katalogFirmy, int numer, const PolaWyposazenia& pola, Dialogs& dialogs) {
    if (pola.txtNazwaW.isEmpty() || numer <= 0) {
        Krytyczny(dialogs, QStringLiteral("Nie wpisane wyposażenie !"), QStringLiteral(" Wybierz wyposazenie do edycji"));
        return false;
    }
    return Przepisz(katalogFirmy, dialogs, [&](std::vector<PozycjaWyposazenia>& pozycje) {
        // The first entry with this number is changed. Its number is not set here, but Przepisz
        // may still correct it if it does not fit its place.
        for (auto& p : pozycje)
            if (NumerRekordu(p.NrPozycji) == numer) {
                PolaDoPozycji(p, pola);
                return true;
            }
        Krytyczny(dialogs, QStringLiteral("Brak wpisu nr ") + QString::number(numer) + QStringLiteral(" w wyposażeniu - nic nie zmieniono."));
        return false;
    });
}

bool UsunWyposazenie(const QString& katalogFirmy, int numer, Dialogs& dialogs) {
    if (numer <= 0) {
        Krytyczny(dialogs, QStringLiteral("Nie wybrano wyposażenia - nic nie usunięto."));
        return false;
    }
    return Przepisz(katalogFirmy, dialogs, [&](std::vector<PozycjaWyposazenia>& pozycje) {
        // Removes the first match and leaves the numbering of the rest to Przepisz. The positive
        // number demanded above matters here as well, for an unreadable entry number counts as 0.
        const auto it = std::find_if(pozycje.begin(), pozycje.end(),
                                     [numer](const PozycjaWyposazenia& p) { return NumerRekordu(p.NrPozycji) == numer; });
        if (it == pozycje.end()) {
            Krytyczny(dialogs, QStringLiteral("Brak wpisu nr ") + QString::number(numer) + QStringLiteral(" w wyposażeniu - nic nie usunięto."));
            return false;
        }
        pozycje.erase(it);
        return true;
    });
}

// Prints the entries in the order given and leaves the register file alone, so a selection prints
// as a list of its own with its own total.
bool DrukujWykazWyposazenia(const std::vector<PozycjaWyposazenia>& pozycje, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    std::unique_ptr<Printer> d;
    if (uslugi.nowyWydruk) d = uslugi.nowyWydruk();
    if (!d) {
        uslugi.dialogs.Komunikat(QStringLiteral("Brak drukarki - nic nie wydrukowano."), Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    const QString rowne = QStringLiteral("|===|============================|==========|==============|=========|===========|===========|====================|");
    try {
        d->Linia(QString());
        d->Czcionka(QStringLiteral("Courier New"), 8, false, false);
        stan.druk.MarginesWydruku = QStringLiteral("  ");
        const QString m = stan.druk.MarginesWydruku;
        d->Linia(QString());
        d->Linia(m + QStringLiteral("    Wyposażenie firmy ") + stan.wlasna.NazwaFirmy);
        d->Linia(m + rowne);
        d->Linia(m + QStringLiteral("|NR |Nazwa wyposażenia           |DataZakupu|NumerDowoduZak|WartNetto|Lokalizacja|Uwagi      |OsobaOdpowiedzalna  |"));
        d->Linia(m + rowne);
        int n = 0;
        for (const auto& p : pozycje) {
            // Rows are counted from 1 as printed and do not show the stored numbers: entries 4 and
            // 9 of a selection appear as 1 and 2. The widths must match `rowne` and the thin line
            // below.
            d->Linia(m + u'|' + FormatLiczby3(++n) + u'|' + DoLewej(p.NazwaWyposazenia.tekst(), 28) + u'|' +
                     DoPrawej(p.DataZakupu.tekst(), 10) + u'|' + DoLewej(p.NumerDowodu.tekst(), 14) + u'|' +
                     DoPrawejCaly(p.WartoscNetto.tekst(), 9) + u'|' + DoPrawej(p.Lokalizacja.tekst(), 11) + u'|' +
                     DoPrawej(p.Uwagi.tekst(), 11) + u'|' + DoPrawej(p.OsobaOdpowiedzialna.tekst(), 20) + u'|');
            d->Linia(m + QStringLiteral("|---|----------------------------|----------|--------------|---------|-----------|-----------|--------------------|"));
        }
        d->Linia(m + rowne);
        // The total is worked out again from the values of the same entries, in grosze, and turned
        // into an amount at the end.
        d->Linia(m + QStringLiteral("| x |               x            |    x     |     x        |") +
                 FormatKwoty9(static_cast<double>(SumaWyposazenia(pozycje)) / 100.0) +
                 QStringLiteral("|     x     |   x       |                    |"));
        d->Linia(m + rowne);
        for (int i = 0; i < 4; ++i) d->Linia(QString());
        d->Linia(m + u' ' + stan.wlasna.NazwiskoWlasciciela + u' ' + stan.wlasna.ImieWlasciciela + QStringLiteral("  ") +
                 stan.data.DataListy + QStringLiteral("r."));
        d->Linia(m + QStringLiteral(" Pieczatka firmy i podpis                                                   ........................"));
        d->Koniec();
        return true;
    } catch (const Blad& b) {
        d->Anuluj();
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.przedrostek = QStringLiteral(" Nie wydrukowano ! Błąd nr "),
                                                  .dopisek = WzorBledu::Dopisek::OpisNumeru, .ikona = Ikona::Krytyczna});
        return false;
    }
}
