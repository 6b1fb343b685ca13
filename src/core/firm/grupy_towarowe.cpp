/*
 * Keeps a grid of goods groups in memory and the group file of the active firm in step. Opening
 * reads the file into the grid; adding appends one record and then one row; saving and sorting
 * rebuild the file from the rows, while removing rebuilds the rows from the file. File errors
 * travel as Blad to the public function that began the work, which answers with false or, for
 * opening, with the rows read so far; adding and sorting also show a message. Opening and removing
 * leave the name of the last group read in stan.siatka.
 */
#include "core/firm/grupy_towarowe.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/grupa_towarowa.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

Sciezka Plik(const AppState& stan) { return PlikGrupTowarowych(KatalogFirmy(stan)); }

void Przepisz(const Sciezka& plik, const std::vector<GrupaTowarowa>& grupy) {
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("grupyT.dta"), ZapiszGrupyTowarowe(grupy));
}

// " Błąd nr 75 w linii 1  No space left on device", critical: a group that could not be added.
WzorBledu BladDodaniaGrupy() { return {.dopisek = WzorBledu::Dopisek::Opis, .ikona = Ikona::Krytyczna}; }

// The position comes from the caller and not from the record, because after a removal the records
// keep their numbers while the rows count on without gaps.
WierszGrupy Wiersz(int pozycja, const GrupaTowarowa& g) {
    return {QString::number(pozycja), g.NazwaGrupy.tekst(), g.KodGrupy.tekst()};
}

// The ascending order of the sort: two numbers compare as numbers, anything else as text in Polish
// alphabetical order (Ł after L, Ś after S, Ż after Z), with the numbers inside a text as numbers.
bool Przed(const QCollator& polski, const QString& a, const QString& b) {
    const QString ta = a.trimmed(), tb = b.trimmed();
    // Trimming serves the number comparison alone: codes " 9" and "10" compare as 9 < 10, while an
    // empty side sends both to the text comparison.
    if (!ta.isEmpty() && !tb.isEmpty() && JestLiczbaRegionalna(ta) && JestLiczbaRegionalna(tb))
        return LiczbaRegionalna(ta) < LiczbaRegionalna(tb);
    return polski.compare(a, b) < 0;
}

}  // namespace

SiatkaGrup OtworzGrupyTowarowe(AppState& stan) {
    SiatkaGrup siatka;
    try {
        const Sciezka plik = Plik(stan);
        QByteArray bajty;
        try {
            bajty = CzytajPlik(plik);
        } catch (const Blad& b) {
            // Only a missing file may be replaced by the defaults. Any other read error goes on to
            // the outer catch, or a list that exists but cannot be read now would be overwritten.
            if (b.numer() != NumerBledu::BrakPliku) throw;
            // A firm without its list gets the two default groups.
            bajty = DomyslneGrupyTowarowe();
            ZapisPrzezPlikTymczasowy(plik, QStringLiteral("grupyT.dta"), bajty);
        }
        for (const GrupaTowarowa& g : CzytajGrupyTowarowe(bajty).rekordy) {
            siatka.push_back(Wiersz(static_cast<int>(siatka.size()) + 1, g));
            stan.siatka.NazwaGrupyTowarowej = g.NazwaGrupy.tekst();
        }
    } catch (const Blad&) {
    }
    return siatka;
}

bool DodajGrupeTowarowa(AppState& stan, SiatkaGrup& siatka, const QString& nazwa, const QString& kod,
                        Dialogs& dialogs) {
    if (nazwa.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Wpisz nazwę nowej grupy ! bez spacji !!!"), Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Brak nazwy nowej grupy"));
        return false;
    }
    if (nazwa.contains(u' ')) {
        dialogs.Komunikat(QStringLiteral("Nazwa zawiera spacje !!"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Niedopuszczalne !!"));
        return false;
    }
    const int numer = static_cast<int>(siatka.size()) + 1;
    const GrupaTowarowa g = GrupaTowarowa::Nowa(numer, nazwa, kod);
    try {
        // The record is built in memory and appended in one call, and the row is added only after
        // that, so a failed write leaves the grid as it was.
        QByteArray linia;
        ZapiszRekord(linia, g, Ksztalt::WierszNaRekord);
        DopiszDoPliku(Plik(stan), linia);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladDodaniaGrupy());
        return false;
    }
    siatka.push_back(Wiersz(numer, g));
    return true;
}

bool UsunGrupeTowarowa(AppState& stan, SiatkaGrup& siatka, int wiersz, const QString& nazwa, Dialogs& dialogs) {
    if (siatka.empty()) {
        dialogs.Komunikat(QStringLiteral("Nie ma już co usuwać"), Przyciski::OK, Ikona::Brak, QString());
        return false;
    }
    if (wiersz < 1 || wiersz > static_cast<int>(siatka.size())) return false;  // the heading stays
    if (siatka.size() == 1) {
        dialogs.Komunikat(QStringLiteral("Nie możesz usunąć ostatniej grupy!"), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral("Bład!"));
        return false;
    }
    // The row must go before the count below, which measures the file against the shortened grid.
    // With 5 rows and 5 records the grid drops to 4; a name that matches one record leaves 4 and
    // the file is written, a name that matches none leaves 5 and it is not.
    siatka.erase(siatka.begin() + (wiersz - 1));
    try {
        const Sciezka plik = Plik(stan);
        // Held from the reading to the rewrite: a group another workstation added meanwhile stays.
        BlokadaZapisu blokada(plik);
        auto [grupy, urwany] = CzytajGrupyTowarowe(blokada.czytaj());
        if (urwany) return false;
        std::erase_if(grupy, [&](const GrupaTowarowa& g) { return g.NazwaGrupy.tekst() == nazwa; });
        // Holds the count of records left, and is set even when the next test stops the rewrite.
        stan.siatka.NumerGrupy = QString::number(grupy.size());
        // A name that names no group leaves more groups than rows: the file keeps them all.
        if (grupy.size() > siatka.size()) return false;
        blokada.przepisz(QStringLiteral("grupyT.dta"), ZapiszGrupyTowarowe(grupy));
        siatka.clear();
        for (const GrupaTowarowa& g : grupy) {
            siatka.push_back(Wiersz(static_cast<int>(siatka.size()) + 1, g));
            stan.siatka.NazwaGrupyTowarowej = g.NazwaGrupy.tekst();
        }
    } catch (const Blad&) {
        return false;
    }
    return true;
}

bool ZapiszEdycjeGrup(AppState& stan, SiatkaGrup& siatka, int wiersz, const QString& nazwa, const QString& kod,
                      Dialogs& dialogs) {
    stan.siatka.WierszSiatki = wiersz;
    if (dialogs.Komunikat(QStringLiteral("Zapisac zmiany z pola edycjii = Tak ,N = Nie "), Przyciski::TakNie,
                          Ikona::Pytanie, QStringLiteral("Zapisanie zmian")) != Odpowiedz::Tak)
        return false;
    if (nazwa.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Zapis bez edycji lub nowego wpisu jest bez sensu !!!"), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("zastanów się co robisz ?"));
        return false;
    }
    if (wiersz >= 1 && wiersz <= static_cast<int>(siatka.size())) {
        siatka[wiersz - 1].nazwa = nazwa;
        siatka[wiersz - 1].kod = kod;
    }
    // The file is made from the grid alone and is not read first. Capitals go into the records
    // only; the rows keep the letter case as typed.
    std::vector<GrupaTowarowa> grupy;
    for (const WierszGrupy& w : siatka)
        grupy.push_back(GrupaTowarowa::Nowa(static_cast<int>(grupy.size()) + 1, w.nazwa.toUpper(), w.kod));
    try {
        Przepisz(Plik(stan), grupy);
    } catch (const Blad&) {
        return false;
    }
    return true;
}

bool SortujIZapiszGrupy(AppState& stan, SiatkaGrup& siatka, Dialogs& dialogs) {
    const bool wgNazwy = dialogs.Komunikat(QStringLiteral("Sortowanie wg : Nazwy = Tak ,N = Nie "), Przyciski::TakNie,
                                           Ikona::Pytanie, QStringLiteral("Sortowanie")) == Odpowiedz::Tak;
    QCollator polski(QLocale(QLocale::Polish, QLocale::Poland));
    polski.setNumericMode(true);
    // A name sorts as it is written: in capitals, in its 13 characters.
    const auto zapisana = [](const WierszGrupy& w) { return GrupaTowarowa::NazwaWPolu(w.nazwa.toUpper()); };
    // Stability lets two sorts combine: sorted by name and then by code, groups with equal codes
    // stay in name order.
    std::stable_sort(siatka.begin(), siatka.end(), [&](const WierszGrupy& a, const WierszGrupy& b) {
        return wgNazwy ? Przed(polski, zapisana(a), zapisana(b)) : Przed(polski, a.kod, b.kod);
    });
    std::vector<GrupaTowarowa> grupy;
    for (WierszGrupy& w : siatka) {
        // The skipped row stays in the grid. Numbers come from the records collected so far, so
        // with the second of three rows skipped the other two are written as 1 and 2.
        if (w.kod == u" ") continue;
        grupy.push_back(GrupaTowarowa::Nowa(static_cast<int>(grupy.size()) + 1, w.nazwa.toUpper(), w.kod));
        w.nazwa = grupy.back().NazwaGrupy.tekst();
        w.kod = grupy.back().KodGrupy.tekst();
    }
    try {
        Przepisz(Plik(stan), grupy);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladSortowaniaGrup());
        return false;
    }
    return true;
}

WzorBledu BladSortowaniaGrup() { return {.ikona = Ikona::Krytyczna, .tytul = QStringLiteral("Sortowanie")}; }
