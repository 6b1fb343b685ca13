#include "core/formats/polisa.h"

QString WpisWyszukiwaniaPolisy(const Polisa& p) {
    using namespace PozycjaPolisy;
    return p[NazwiskoU].tekst() + u' ' + p[ImieU].tekst() + u' ' + p[PeselU].tekst() + u' ' + p[NumerPolisy].tekst();
}

Sciezka SciezkaPlikuPolis(const QString& katalogFirmy) {
    return ZnajdzSciezke(katalogFirmy, u"Ubezpieczenia\\klientU.dta");
}

OdczytPolis CzytajPolisy(QByteArray dane) {
    OdczytPolis wynik;
    wynik.polisy.reserve(static_cast<std::size_t>(dane.size() / 1200) + 1);
    CzytnikPozycji czytnik(std::move(dane));
    std::array<Item*, Polisa::kLiczbaPozycji> pola{};
    while (!czytnik.koniec()) {
        Polisa& p = wynik.polisy.emplace_back();
        for (int i = 0; i < Polisa::kLiczbaPozycji; ++i) pola[static_cast<std::size_t>(i)] = &p.pozycje[static_cast<std::size_t>(i)];
        const int przeczytane = czytnik.czytajPola(pola.data(), Polisa::kLiczbaPozycji);
        if (przeczytane < Polisa::kLiczbaPozycji || czytnik.ostatniaUrwana()) {
            wynik.polisy.pop_back();
            wynik.urwany = true;
            break;
        }
    }
    return wynik;
}

void ZapiszPolise(QByteArray& wyjscie, const Polisa& p) {
    std::array<const Item*, Polisa::kLiczbaPozycji> pola{};
    for (std::size_t i = 0; i < pola.size(); ++i) pola[i] = &p.pozycje[i];
    ZapiszPozycje(wyjscie, pola.data(), pola.size(), Ksztalt::PozycjaNaWiersz);
}

Item PrawdaPolisy(bool prawda) { return Item::LiczbaZTekstu(prawda ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")); }

bool CzyPrawdaPolisy(const Item& pozycja) { return pozycja.wartoscBajty() == QByteArrayView("#TRUE#"); }
