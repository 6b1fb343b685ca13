#include "core/records/polisa.h"

#include <array>
#include <utility>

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

namespace {
// The items of a policy its search entry and the window's lists take, in file order.
constexpr std::array<std::pair<int, Item SkrotPolisy::*>, 8> kPozycjeSkrotu{{
    {PozycjaPolisy::NrKolejnyPolisy, &SkrotPolisy::NrKolejnyPolisy},
    {PozycjaPolisy::NazwiskoU, &SkrotPolisy::NazwiskoU},
    {PozycjaPolisy::ImieU, &SkrotPolisy::ImieU},
    {PozycjaPolisy::PeselU, &SkrotPolisy::PeselU},
    {PozycjaPolisy::NumerPolisy, &SkrotPolisy::NumerPolisy},
    {PozycjaPolisy::ZnacznikPolisy, &SkrotPolisy::ZnacznikPolisy},
    {PozycjaPolisy::PoleZapasowe112, &SkrotPolisy::PoleZapasowe112},
    {PozycjaPolisy::PoleZapasowe113, &SkrotPolisy::PoleZapasowe113},
}};
}  // namespace

PrzegladPolis PrzegladajPolisy(const QByteArray& dane) {
    PrzegladPolis wynik;
    wynik.polisy.reserve(static_cast<std::size_t>(dane.size() / 1000) + 1);
    CzytnikPozycji czytnik(dane);
    while (!czytnik.koniec()) {
        SkrotPolisy& p = wynik.polisy.emplace_back();
        p.od = czytnik.pozycja();
        // The items a search needs are read; the runs between them are stepped over a window at a time.
        int przeczytane = 0;
        const auto przejdz = [&](int doPozycji) {
            const int luka = doPozycji - przeczytane;
            if (luka > 0) przeczytane += czytnik.pominPola(luka);
            return przeczytane == doPozycji;
        };
        for (const auto& [pozycja, pole] : kPozycjeSkrotu) {
            if (!przejdz(pozycja - 1) || czytnik.wyczerpany()) break;
            p.*pole = czytnik.nastepny();
            ++przeczytane;
        }
        if (przeczytane == kPozycjeSkrotu.back().first) przejdz(Polisa::kLiczbaPozycji);
        if (przeczytane < Polisa::kLiczbaPozycji || czytnik.ostatniaUrwana()) {
            wynik.polisy.pop_back();
            wynik.urwany = true;
            break;
        }
        p.dlugosc = czytnik.pozycja() - p.od;
    }
    return wynik;
}

QString WpisWyszukiwaniaPolisy(const SkrotPolisy& p) {
    return p.NazwiskoU.tekst() + u' ' + p.ImieU.tekst() + u' ' + p.PeselU.tekst() + u' ' + p.NumerPolisy.tekst();
}

bool PolisaPasuje(const SkrotPolisy& p, QByteArrayView szukany, QByteArray& bufor) {
    bufor.clear();
    bufor.append(p.NazwiskoU.wartoscBajty()).append(' ').append(p.ImieU.wartoscBajty()).append(' ');
    bufor.append(p.PeselU.wartoscBajty()).append(' ').append(p.NumerPolisy.wartoscBajty());
    return QByteArrayView(bufor).indexOf(szukany) >= 0;
}

Polisa PolisaZBajtow(const QByteArray& dane, const SkrotPolisy& p) {
    OdczytPolis odczyt = CzytajPolisy(dane.mid(p.od, p.dlugosc));
    return odczyt.polisy.empty() ? Polisa{} : std::move(odczyt.polisy.front());
}
