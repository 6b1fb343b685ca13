/*
 * Reads and writes insurance policies, each a fixed run of kLiczbaPozycji items. CzytajPolisy
 * loads whole policies, while PrzegladajPolisy keeps only a few items of each and the place of its
 * bytes, enough for a list and a search. PolisaZBajtow later turns such a place back into a full
 * policy. Both readers drop a policy cut short at the end, set urwany and keep those before it.
 */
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
    // Only an estimate to spare reallocations: 6000 bytes reserve 6 places, and the vector still
    // grows if there are more.
    wynik.polisy.reserve(static_cast<std::size_t>(dane.size() / 1200) + 1);
    CzytnikPozycji czytnik(std::move(dane));
    std::array<Item*, Polisa::kLiczbaPozycji> pola{};
    while (!czytnik.koniec()) {
        Polisa& p = wynik.polisy.emplace_back();
        // The pointers are set anew for each policy, since each one is read into its own new
        // element.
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

// Only the exact bytes "#TRUE#" count as true; an empty item, another letter case or any other
// text is false.
bool CzyPrawdaPolisy(const Item& pozycja) { return pozycja.wartoscBajty() == QByteArrayView("#TRUE#"); }

PrzegladPolis PrzegladajPolisy(const QByteArray& dane) {
    PrzegladPolis wynik;
    wynik.polisy.reserve(static_cast<std::size_t>(dane.size() / 1000) + 1);
    CzytnikPozycji czytnik(dane);
    using namespace PozycjaPolisy;
    while (!czytnik.koniec()) {
        SkrotPolisy& p = wynik.polisy.emplace_back();
        p.od = czytnik.pozycja();
        int przeczytane = 0;
        // `i` is the item's number, counted from 1 as in PozycjaPolisy, and `przeczytane` the
        // number of items consumed. Skipped items count too, so that a policy is complete only
        // when all its items were passed.
        for (int i = 1; i <= Polisa::kLiczbaPozycji && !czytnik.wyczerpany(); ++i, ++przeczytane) {
            Item* cel = i == NrKolejnyPolisy ? &p.NrKolejnyPolisy
                        : i == NazwiskoU     ? &p.NazwiskoU
                        : i == ImieU         ? &p.ImieU
                        : i == PeselU        ? &p.PeselU
                        : i == NumerPolisy   ? &p.NumerPolisy
                        : i == ZnacznikPolisy ? &p.ZnacznikPolisy
                        : i == PoleZapasowe112 ? &p.PoleZapasowe112
                        : i == PoleZapasowe113 ? &p.PoleZapasowe113
                                               : nullptr;
            if (cel) *cel = czytnik.nastepny();
            else czytnik.pomin();
        }
        if (przeczytane < Polisa::kLiczbaPozycji || czytnik.ostatniaUrwana()) {
            wynik.polisy.pop_back();
            wynik.urwany = true;
            break;
        }
        // The span runs from the first item to where the next policy starts: from 1000 to 2150
        // gives dlugosc 1150.
        p.dlugosc = czytnik.pozycja() - p.od;
    }
    return wynik;
}

QString WpisWyszukiwaniaPolisy(const SkrotPolisy& p) {
    return p.NazwiskoU.tekst() + u' ' + p.ImieU.tekst() + u' ' + p.PeselU.tekst() + u' ' + p.NumerPolisy.tekst();
}

// Searches raw bytes, in the same order as WpisWyszukiwaniaPolisy and without decoding, so
// `szukany` must be in the file's encoding and letter case. The text may span items: "B C" matches
// the surname "AB" followed by the first name "CD". An empty `szukany` matches every policy.
bool PolisaPasuje(const SkrotPolisy& p, QByteArrayView szukany, QByteArray& bufor) {
    bufor.clear();
    bufor.append(p.NazwiskoU.wartoscBajty()).append(' ').append(p.ImieU.wartoscBajty()).append(' ');
    bufor.append(p.PeselU.wartoscBajty()).append(' ').append(p.NumerPolisy.wartoscBajty());
    return QByteArrayView(bufor).indexOf(szukany) >= 0;
}

// `dane` must be the same bytes that PrzegladajPolisy went through, as od and dlugosc are offsets
// into them. If no whole policy can be read there, the result is a default Polisa, not an error.
Polisa PolisaZBajtow(const QByteArray& dane, const SkrotPolisy& p) {
    OdczytPolis odczyt = CzytajPolisy(dane.mid(p.od, p.dlugosc));
    return odczyt.polisy.empty() ? Polisa{} : std::move(odczyt.polisy.front());
}
