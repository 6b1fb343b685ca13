#include "core/records/zdarzenie_terminarza.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

#include <optional>

Sciezka SciezkaTerminarza(const QString& katalogFirmy) {
    return ZnajdzSciezke(katalogFirmy, u"Terminarz\\Terminarz.dat");
}

OdczytTerminarza CzytajTerminarz(QByteArray dane) {
    OdczytRekordow<ZdarzenieTerminarza> odczyt =
        CzytajRekordy<ZdarzenieTerminarza>(std::move(dane), RekordUrwany::Odrzuc);
    return {std::move(odczyt.rekordy), odczyt.urwany};
}

int NumerZdarzenia(const ZdarzenieTerminarza& z) { return Calkowita(z.Nr.tekst(), Zaokraglenie::OdZera); }

namespace {

// Rewrites the schedule under its hold: `zmiana` may change a record and answers false to leave it out; `nowy`,
// when given, goes at the end numbered as the count of records + 1. The whole file is written anew rather than
// appended to, since a record's last item may be an empty line, which an append would take for the file's end.
// Gives the number of the record added (0 none).
template <class Zmiana>
int PrzepiszTerminarz(const Sciezka& plik, Zmiana zmiana, std::optional<ZdarzenieTerminarza> nowy = std::nullopt) {
    BlokadaZapisu blokada(plik);
    std::vector<ZdarzenieTerminarza> zdarzenia;
    if (!nowy || blokada.istnieje()) zdarzenia = CzytajCaleRekordy<ZdarzenieTerminarza>(blokada);
    std::vector<ZdarzenieTerminarza> nowe;
    nowe.reserve(zdarzenia.size() + 1);
    for (ZdarzenieTerminarza& z : zdarzenia)
        if (zmiana(z)) nowe.push_back(std::move(z));
    int numer = 0;
    if (nowy) {
        numer = static_cast<int>(nowe.size()) + 1;
        nowy->Nr = Item::Liczba(numer);
        nowe.push_back(std::move(*nowy));
    }
    blokada.przepisz(QString::fromUtf16(kPlikTymczasowyTerminarza), ZapiszRekordy(nowe, Ksztalt::PozycjaNaWiersz));
    return numer;
}

}  // namespace

int DopiszZdarzenie(const QString& katalogFirmy, ZdarzenieTerminarza z) {
    return PrzepiszTerminarz(ZnajdzSciezkeTworzac(katalogFirmy, u"Terminarz\\Terminarz.dat"),
                             [](ZdarzenieTerminarza&) { return true; }, std::move(z));
}

void ZamienZdarzenie(const QString& katalogFirmy, int nr, const ZdarzenieTerminarza& z) {
    PrzepiszTerminarz(SciezkaTerminarza(katalogFirmy), [&](ZdarzenieTerminarza& r) {
        if (NumerZdarzenia(r) != nr) return true;
        const Item numer = r.Nr;
        r = z;
        r.Nr = numer;
        r.Rezerwa = Item::Liczba(0);
        return true;
    });
}

void UsunZdarzenie(const QString& katalogFirmy, int nr) {
    int licznik = 0;
    PrzepiszTerminarz(SciezkaTerminarza(katalogFirmy), [&](ZdarzenieTerminarza& r) {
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
