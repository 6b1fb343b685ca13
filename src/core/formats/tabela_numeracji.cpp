/*
 * Turns the bytes of a yearly numbering table into twelve month records and back. Reading takes
 * the items one after another and checks each record as soon as it is complete, so a refusal
 * leaves the caller with an exception and no half-filled table. Items are kept as they were read,
 * and numbers are worked out from them on request. The zKodem flag, set when a table is made or
 * read, also decides how many items a record gets when written. The last two functions read
 * counters more loosely, by position and without refusing odd items.
 */
#include "core/formats/tabela_numeracji.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

#include <cmath>

namespace {

// A whole number 0 to 99 999 written with digits only (blanks around it allowed); an empty item is 0.
std::optional<int> NumerPozycji(const Item& pozycja) {
    const QString t = pozycja.tekst().trimmed();
    if (t.isEmpty()) return 0;
    // Five characters at most keep the result within 99 999 and the int from overflowing; "000123"
    // is refused for its length, though its value is small.
    if (t.size() > 5) return std::nullopt;
    int n = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

[[noreturn]] void BladTabeli(const Sciezka& plik) {
    throw Blad(NumerBledu::NiezgodnoscTypu,
               QStringLiteral("Zbiór numeracji nie ma 12 poprawnych miesięcy: ") + plik.pelna(), plik.pelna());
}

}  // namespace

KodNumeracji KodNumeracjiZTekstu(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    if (t.isEmpty()) return KodNumeracji::knPusty;
    if (t == u"m") return KodNumeracji::knMiesieczna;
    if (t == u"c") return KodNumeracji::knCiagla;
    return KodNumeracji::knInny;
}

// An item that is no number gives 0 here, the same as an empty one.
int MiesiacNumeracji::poczatkowy() const { return NumerPozycji(NumerPoczatkowy).value_or(0); }
int MiesiacNumeracji::koncowy() const { return NumerPozycji(NumerKoncowy).value_or(0); }
void MiesiacNumeracji::ustawPoczatkowy(int numer) { NumerPoczatkowy = Item::Liczba(numer); }
void MiesiacNumeracji::ustawKoncowy(int numer) { NumerKoncowy = Item::Liczba(numer); }

TabelaNumeracji NowaTabelaNumeracji(bool zKodem, int startowy) {
    TabelaNumeracji t;
    t.zKodem = zKodem;
    for (int m = 1; m <= 12; ++m) {
        MiesiacNumeracji& r = t.miesiac(m);
        r.Miesiac = Item::Liczba(m);
        // With startowy 3 only March gets 1; with 0 no month matches and all stay at 0.
        r.ustawPoczatkowy(m == startowy ? 1 : 0);
        r.ustawKoncowy(0);
    }
    return t;
}

TabelaNumeracji CzytajTabeleNumeracji(const QByteArray& bajty, bool zKodem, const Sciezka& plik) {
    TabelaNumeracji t;
    t.zKodem = zKodem;
    CzytnikPozycji czytnik(bajty);
    for (int m = 1; m <= 12; ++m) {
        if (czytnik.koniec()) BladTabeli(plik);
        MiesiacNumeracji& r = t.miesiac(m);
        r.Miesiac = czytnik.nastepny();
        r.NumerPoczatkowy = czytnik.nastepny();
        if (czytnik.wyczerpany()) BladTabeli(plik);
        r.NumerKoncowy = czytnik.nastepny();
        if (zKodem) {
            if (czytnik.wyczerpany()) BladTabeli(plik);
            r.KodNumeracji = czytnik.nastepny();
        }
        // An unreadable month gives an empty optional, which is unequal to m and so refused like a
        // wrong month. The two numbers need only be readable: a last number below the first
        // passes.
        if (NumerPozycji(r.Miesiac) != m || r.Miesiac.pusty() || !NumerPozycji(r.NumerPoczatkowy) ||
            !NumerPozycji(r.NumerKoncowy))
            BladTabeli(plik);
    }
    if (!czytnik.koniec()) BladTabeli(plik);
    return t;
}

QByteArray ZapiszTabeleNumeracji(const TabelaNumeracji& tabela) {
    QByteArray wynik;
    for (const MiesiacNumeracji& r : tabela.miesiace) {
        // The code must stay last, since a count of 3 leaves it out.
        const Item* pola[] = {&r.Miesiac, &r.NumerPoczatkowy, &r.NumerKoncowy, &r.KodNumeracji};
        ZapiszPozycje(wynik, pola, tabela.zKodem ? 4 : 3, Ksztalt::WierszNaRekord);
    }
    return wynik;
}

std::vector<std::vector<Item>> CzytajWierszeLicznika(const Sciezka& plik, int rekordy, int pozycje) {
    CzytnikPozycji c(CzytajPlik(plik));
    std::vector<std::vector<Item>> wynik;
    for (int r = 0; r < rekordy; ++r) {
        auto& rekord = wynik.emplace_back();
        for (int i = 0; i < pozycje; ++i) {
            if (c.wyczerpany()) BladUrwanegoPliku(plik);
            rekord.push_back(c.nastepny());
        }
    }
    return wynik;
}

QString CalkowitaLicznika(const Item& p) {
    // Halves are rounded away from zero, so 2.5 is shown as 3.
    return QString::number(std::llround(LiczbaNaPoczatku(QStringView(p.tekst()).trimmed(), Przecinek::JakKropka)));
}
