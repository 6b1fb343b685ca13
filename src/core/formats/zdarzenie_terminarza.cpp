/*
 * Reads and edits the Terminarz.dat event list in a company folder, and reads and writes the text
 * template of a notice. Events are addressed by the number held in their Nr field. Replacing and
 * deleting share one helper that loads the whole file, passes each record to a callback and writes
 * back the kept ones, while appending goes through DopiszNumerowany.
 */
#include "core/formats/zdarzenie_terminarza.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

Sciezka SciezkaTerminarza(const QString& katalogFirmy) {
    return ZnajdzSciezke(katalogFirmy, u"Terminarz\\Terminarz.dat");
}

OdczytTerminarza CzytajTerminarz(QByteArray dane) {
    // A record cut off at the end is dropped rather than returned, and the urwany flag travels to
    // the caller beside the records.
    OdczytRekordow<ZdarzenieTerminarza> odczyt =
        CzytajRekordy<ZdarzenieTerminarza>(std::move(dane), RekordUrwany::Odrzuc);
    return {std::move(odczyt.rekordy), odczyt.urwany};
}

int NumerZdarzenia(const ZdarzenieTerminarza& z) { return CalkowitaZKropki(z.Nr.tekst()); }

int DopiszZdarzenie(const QString& katalogFirmy, ZdarzenieTerminarza z) {
    const Sciezka plik = ZnajdzSciezkeTworzac(katalogFirmy, u"Terminarz\\Terminarz.dat");
    return DopiszNumerowany(
        plik, std::move(z), [](QByteArray d) { return CzytajZbior<ZdarzenieTerminarza>(std::move(d), 400); },
        [](ZdarzenieTerminarza& r, int n) { r.Nr = Item::Liczba(n); }, Ksztalt::PozycjaNaWiersz);
}

namespace {

// The callback may edit the record in place; returning false leaves it out of the new file. The
// file is rewritten even when nothing changed.
template <class Zmiana>
void PrzepiszTerminarz(const QString& katalogFirmy, Zmiana zmiana) {
    // Taken before the read and held through the rewrite, so both steps work under one lock
    // object.
    BlokadaZapisu blokada(SciezkaTerminarza(katalogFirmy));
    std::vector<ZdarzenieTerminarza> zdarzenia = CzytajCaleRekordy<ZdarzenieTerminarza>(blokada);
    std::vector<ZdarzenieTerminarza> nowe;
    nowe.reserve(zdarzenia.size());
    for (ZdarzenieTerminarza& z : zdarzenia)
        if (zmiana(z)) nowe.push_back(std::move(z));
    blokada.przepisz(QString::fromUtf16(kPlikTymczasowyTerminarza), ZapiszRekordy(nowe, Ksztalt::PozycjaNaWiersz));
}

}  // namespace

void ZamienZdarzenie(const QString& katalogFirmy, int nr, const ZdarzenieTerminarza& z) {
    PrzepiszTerminarz(katalogFirmy, [&](ZdarzenieTerminarza& r) {
        if (NumerZdarzenia(r) != nr) return true;
        // Saved before the assignment overwrites it: the record keeps its stored number, and the
        // Nr carried by z is ignored.
        const Item numer = r.Nr;
        r = z;
        r.Nr = numer;
        r.Rezerwa = Item::Liczba(0);
        return true;
    });
}

void UsunZdarzenie(const QString& katalogFirmy, int nr) {
    int licznik = 0;
    // Survivors are renumbered from 1 in file order: deleting 2 from 1, 2, 3, 4 turns 3 into 2 and
    // 4 into 3. Numbers held elsewhere may therefore point to another event afterwards.
    PrzepiszTerminarz(katalogFirmy, [&](ZdarzenieTerminarza& r) {
        if (NumerZdarzenia(r) == nr) return false;
        ++licznik;
        // A number that stays keeps its bytes, so that the records before the deleted one go in as one copy.
        if (NumerZdarzenia(r) != licznik || !r.Nr.jestLiczba()) r.Nr = Item::Liczba(licznik);
        return true;
    });
}

Sciezka SciezkaWzoruZawiadomienia(const QString& katalogFirmy) {
    return ZnajdzSciezke(katalogFirmy, u"Terminarz\\Zawiadomienie.txt");
}

WzorZawiadomienia NowyWzorZawiadomienia() {
    // Only the even slots get wording here; the odd ones between them keep their default value.
    WzorZawiadomienia w;
    w.teksty[0] = QStringLiteral("Uprzejmie zawiadamiamy iż termin Umowy Nr");
    w.teksty[2] = QStringLiteral("z dnia");
    w.teksty[4] = QStringLiteral("kończy się w dniu");
    w.teksty[6] = QStringLiteral("to jest za ");
    w.teksty[8] = QStringLiteral("zapraszamy do naszego punktu dystrybucji HANDEL  lub telefonicznie na nr tel.");
    w.teksty[10] = QStringLiteral("Adres Punktu dystrybucji ");
    return w;
}

WzorZawiadomienia CzytajWzorZawiadomienia(const QByteArray& dane) {
    std::array<Item, WzorZawiadomienia::kLiczbaPozycji> pozycje;
    // Too few items for the fixed count is treated as a premature end of file.
    if (!CzytajPozycjeStale(dane, pozycje.data(), pozycje.size())) BladKoncaPliku();
    WzorZawiadomienia w;
    for (std::size_t i = 0; i < pozycje.size(); ++i) w.teksty[i] = pozycje[i].tekst();
    return w;
}

QByteArray ZapiszWzorZawiadomienia(const WzorZawiadomienia& w) {
    std::vector<Item> pozycje;
    for (const QString& t : w.teksty) pozycje.push_back(Item::Tekst(t));
    QByteArray wynik;
    ZapiszPozycje(wynik, pozycje, Ksztalt::PozycjaNaWiersz);
    return wynik;
}
