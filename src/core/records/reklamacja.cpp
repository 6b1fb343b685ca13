/*
 * Keeps the complaints register and reads the list of service firms. Each change to the register
 * takes a BlokadaZapisu first and reads the file through it, so the numbers and records it works
 * on are those it then writes over or appends to. A file cut inside a complaint stops a change
 * before anything is written, while plain reading keeps the whole complaints and sets a flag.
 */
#include "core/records/reklamacja.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/item_zapis.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"

#include <algorithm>
#include <optional>

Sciezka SciezkaReklamacji(const QString& katalogFirmy) {
    return ZnajdzSciezke(katalogFirmy, u"reklamacje\\reklamacje.dta");
}

Sciezka SciezkaSerwisow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"reklamacje\\servis.txt"); }

OdczytReklamacji CzytajReklamacje(QByteArray dane) {
    OdczytRekordow<Reklamacja> odczyt = CzytajRekordy<Reklamacja>(std::move(dane), RekordUrwany::Odrzuc);
    return {std::move(odczyt.rekordy), odczyt.urwany};
}

// Nine digits at most keep the number within an int.
int NumerReklamacji(const Reklamacja& r) { return LiczbaZCyfr(r.NrReklamacji.wartoscBajty(), 1, 9).value_or(0); }

// Gaps are not filled: numbers 3, 7 and 5 give 8. A complaint without a readable number counts as
// 0 and does not affect the result.
int NastepnyNumerReklamacji(const std::vector<Reklamacja>& reklamacje) {
    int najwyzszy = 0;
    for (const Reklamacja& r : reklamacje) najwyzszy = std::max(najwyzszy, NumerReklamacji(r));
    return najwyzszy + 1;
}

int DopiszReklamacje(const QString& katalogFirmy, Reklamacja r) {
    BlokadaZapisu blokada(ZnajdzSciezkeTworzac(katalogFirmy, u"reklamacje\\reklamacje.dta"));
    OdczytReklamacji odczyt = CzytajReklamacje(blokada.istnieje() ? blokada.czytaj() : QByteArray());
    // Items appended after a cut complaint would be read as its missing ones, so the append is
    // refused. The exception carries the place of the cut complaint: 5 after four whole ones.
    if (odczyt.urwany) throw ZbiorNiepelny{static_cast<int>(odczyt.reklamacje.size()) + 1};
    const int n = NastepnyNumerReklamacji(odczyt.reklamacje);
    r.NrReklamacji = Item::Tekst(QString::number(n));
    QByteArray rekord;
    ZapiszRekord(rekord, r, Ksztalt::PozycjaNaWiersz);
    blokada.dopisz(rekord);
    return n;
}

std::optional<std::vector<Reklamacja>> PrzepiszReklamacje(
    const QString& katalogFirmy, const std::function<bool(Reklamacja&)>& zmiana,
    const std::function<bool(const std::vector<Reklamacja>&)>& warunek) {
    BlokadaZapisu blokada(SciezkaReklamacji(katalogFirmy));
    std::vector<Reklamacja> reklamacje = CzytajCaleRekordy<Reklamacja>(blokada);
    // The condition sees the complaints before zmiana has touched any of them.
    if (warunek && !warunek(reklamacje)) return std::nullopt;
    // Kept complaints are moved down over the dropped ones in file order: with the second of three
    // left out, the third moves to index 1 and the resize leaves two.
    std::size_t zostaje = 0;
    for (Reklamacja& r : reklamacje) {
        if (!zmiana(r)) continue;
        if (r.NazwiskoImie.pusty()) r.NazwiskoImie = Item::Tekst(QStringLiteral("NOWY"));
        // Until something has been dropped, source and target are the same element, and moving it
        // onto itself could lose its content.
        if (&r != &reklamacje[zostaje]) reklamacje[zostaje] = std::move(r);
        ++zostaje;
    }
    reklamacje.resize(zostaje);
    blokada.przepisz(QString::fromUtf16(kPlikTymczasowyReklamacji), ZapiszRekordy(reklamacje, Ksztalt::PozycjaNaWiersz));
    return reklamacje;
}

bool ZmienReklamacje(const QString& katalogFirmy, QByteArrayView klucz, const std::function<void(Reklamacja&)>& zmiana) {
    constexpr int kPol = LiczbaPol<Reklamacja>();
    BlokadaZapisu blokada(SciezkaReklamacji(katalogFirmy));
    // The pass reads each complaint's number, name and last item: a complaint of a name and of the writer's lines
    // goes out as the bytes read; the changed one, and any other, is read whole from where it starts.
    PrzegladRekordow<Reklamacja> przeglad(blokada.czytaj(), {1, 2, kPol});
    // The byte views taken below point into this reader's data, so przeglad has to outlive their
    // use.
    const CzytnikPozycji& czytnik = *przeglad.czytnik();
    TrescWKawalkach tresc;
    PisarzRekordow pisarz(tresc);
    bool zmieniona = false;
    while (przeglad.nastepny()) {
        // a complaint whose last item is cut short does not read whole, as the reading of every complaint tells
        if (przeglad.ostatniaUrwana()) BladUrwanegoPliku(blokada.plik());
        const Reklamacja& r = przeglad.rekord();
        // The stored bytes are compared, not the value, so "07" does not match a key of "7". Once
        // one complaint has been changed, later ones with the same number are left as they are.
        const bool ta = !zmieniona && r.NrReklamacji.wartoscBajty() == klucz;
        // A complaint with an empty name cannot be copied as bytes, since it still has to receive
        // "NOWY".
        if (!ta && !r.NazwiskoImie.pusty()) {
            const QByteArrayView bajty = RekordWFormiePisarza(czytnik.bajty().data() + przeglad.start(),
                                                              r.PoleZapasowe24.surowe(), kPol, Ksztalt::PozycjaNaWiersz);
            if (!bajty.isEmpty()) {
                pisarz.bajty(bajty);
                continue;
            }
        }
        Reklamacja cala = RekordOd<Reklamacja>(czytnik, przeglad.start());
        if (ta) {
            zmiana(cala);
            zmieniona = true;
        }
        if (cala.NazwiskoImie.pusty()) cala.NazwiskoImie = Item::Tekst(QStringLiteral("NOWY"));
        ZapiszRekord(pisarz, cala, Ksztalt::PozycjaNaWiersz);
    }
    // The loop also ends when the pass breaks off inside a complaint; without this check the
    // rewrite would lose that remainder.
    if (przeglad.rekordPrzerwania()) BladUrwanegoPliku(blokada.plik());
    // Leaving here drops the prepared content, so a key that is not found leaves the file
    // untouched.
    if (!zmieniona) return false;
    pisarz.zakoncz();
    blokada.przepisz(QString::fromUtf16(kPlikTymczasowyReklamacji), tresc);
    return true;
}

OdczytSerwisow CzytajSerwisy(QByteArray dane) {
    OdczytSerwisow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    while (!czytnik.koniec()) {
        SerwisNaprawczy& s = wynik.serwisy.emplace_back();
        // The number is checked after the record has been read into s. A line that fails either
        // test is taken off the list again, and reading stops there.
        if (!RekordCaly<SerwisNaprawczy>(CzytajRekord(czytnik, s), czytnik) || NumerSerwisu(s) <= 0) {
            wynik.serwisy.pop_back();
            wynik.przerwany = true;
            break;
        }
    }
    return wynik;
}

int NumerSerwisu(const SerwisNaprawczy& s) {
    // Blanks around the number are dropped first, so " 7" gives 7.
    return LiczbaZCyfr(QString::fromLatin1(s.NrSerwisu.wartoscBajty()).trimmed(), 1, 9).value_or(0);
}

QString WpisSerwisu(const SerwisNaprawczy& s) {
    const int n = NumerSerwisu(s);
    // The leading blank lines up one-digit and two-digit numbers: " 7.| " and "12.| ".
    return (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n) + QStringLiteral(".| ") +
           s.NazwaSerwisu.tekst();
}
