/*
 * Reads, searches and writes the policy file, a plain run of records of 118 items. CzytajPolisy
 * keeps whole policies, while PrzegladajPolisy keeps a few items and the place of each policy's
 * bytes, from which PolisaZBajtow reads the whole policy later. SzukajPolisy looks for the first
 * match in separate runs of the file and joins their results. The places are offsets into the
 * bytes that were scanned, so they hold only for those same bytes.
 */
#include "core/records/polisa.h"

#include "core/formats/indeks_w_kawalkach.h"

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
    // An estimate from the file's size that only saves reallocations; the vector still grows when
    // there are more policies.
    wynik.polisy.reserve(static_cast<std::size_t>(dane.size() / 1200) + 1);
    CzytnikPozycji czytnik(std::move(dane));
    std::array<Item*, Polisa::kLiczbaPozycji> pola{};
    while (!czytnik.koniec()) {
        Polisa& p = wynik.polisy.emplace_back();
        // The pointers are set anew for each policy, because every one is a new element and growth
        // of the vector may move the earlier ones.
        for (int i = 0; i < Polisa::kLiczbaPozycji; ++i) pola[static_cast<std::size_t>(i)] = &p.pozycje[static_cast<std::size_t>(i)];
        const int przeczytane = czytnik.czytajPola(pola.data(), Polisa::kLiczbaPozycji);
        // Without a record header a policy is whole only when all its items were read and the last
        // one was not cut; otherwise the element added above is taken out.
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

// Compares the stored bytes exactly, so "#true#" or an empty item counts as false.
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
        // Steps forward until `doPozycji` items of this policy are behind the reader; false when
        // the bytes end first.
        const auto przejdz = [&](int doPozycji) {
            const int luka = doPozycji - przeczytane;
            if (luka > 0) przeczytane += czytnik.pominPola(luka);
            return przeczytane == doPozycji;
        };
        for (const auto& [pozycja, pole] : kPozycjeSkrotu) {
            // Stops in front of the wanted item. After item 4, for instance, NumerPolisy (42)
            // needs 41 - 4 = 37 items skipped before it is read. This works only while
            // kPozycjeSkrotu is in ascending order, as the reader does not go back.
            if (!przejdz(pozycja - 1) || czytnik.wyczerpany()) break;
            p.*pole = czytnik.nastepny();
            ++przeczytane;
        }
        // Passes the items after the last wanted one, 113 to 118, so that the next policy starts
        // at its first item. When the loop broke off early the count stays short and the policy is
        // dropped below.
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

// Builds the entry in the caller's `bufor`, so its room can serve one policy after another. The
// order and the blanks must stay those of WpisWyszukiwaniaPolisy, or a search would match other
// texts than the list shows.
bool PolisaPasuje(const SkrotPolisy& p, QByteArrayView szukany, QByteArray& bufor) {
    bufor.clear();
    bufor.append(p.NazwiskoU.wartoscBajty()).append(' ').append(p.ImieU.wartoscBajty()).append(' ');
    bufor.append(p.PeselU.wartoscBajty()).append(' ').append(p.NumerPolisy.wartoscBajty());
    return QByteArrayView(bufor).indexOf(szukany) >= 0;
}

Polisa PolisaZBajtow(const QByteArray& dane, const SkrotPolisy& p) {
    OdczytPolis odczyt = CzytajPolisy(dane.mid(p.od, p.dlugosc));
    // Gives a policy of empty items when the place holds no whole policy.
    return odczyt.polisy.empty() ? Polisa{} : std::move(odczyt.polisy.front());
}

SzukaniePolisy SzukajPolisy(const QByteArray& dane, QByteArrayView szukany) {
    using namespace PozycjaPolisy;
    // The items of the search entry, as PolisaPasuje joins them.
    static constexpr int kPozycje[] = {NazwiskoU, ImieU, PeselU, NumerPolisy};
    struct Bieg {
        int polis = 0;
        qsizetype ostatnia = -1, znaleziona = -1;
        int numerZnalezionej = -1;  // among the run's policies, from 0
        QByteArray wpis;            // keeps its room from policy to policy
    };
    SzukaniePolisy wynik;
    // An empty text is sent to the joined entry, where it is found at position 0, so the first
    // policy matches.
    const bool bezOdstepu = !szukany.isEmpty() && !szukany.contains(' ');
    const CzytnikPozycji czytnik(dane);
    constexpr qsizetype Kawalek = qsizetype{1} << 20;
    wynik.urwany = PrzejdzWybranePolaPoIndeksie<Bieg>(
        dane, kPozycje, Polisa::kLiczbaPozycji, RekordUrwany::Odrzuc, Kawalek, BajtyBiegow::Widok,
        [&](Bieg& b, qsizetype start, const WidokPozycji* p) {
            // Only the first match of a run is kept; later policies are still counted, since the
            // numbering of the following runs depends on it.
            if (b.znaleziona < 0) {
                bool pasuje = false;
                if (bezOdstepu) {
                    // (a text without a blank stands in the entry only inside one of its items)
                    for (int k = 0; k < 4 && !pasuje; ++k) pasuje = p[k].wartoscBajty().indexOf(szukany) >= 0;
                } else {
                    b.wpis.clear();
                    b.wpis.append(p[0].wartoscBajty()).append(' ').append(p[1].wartoscBajty()).append(' ');
                    b.wpis.append(p[2].wartoscBajty()).append(' ').append(p[3].wartoscBajty());
                    pasuje = QByteArrayView(b.wpis).indexOf(szukany) >= 0;
                }
                if (pasuje) {
                    b.znaleziona = start;
                    b.numerZnalezionej = b.polis;
                }
            }
            b.ostatnia = start;
            ++b.polis;
        },
        [&](const Bieg& b) {
            // A run knows only its own numbering, so the policies of the runs before it are added:
            // 300 earlier ones and number 12 in the run give 312. The runs have to arrive in file
            // order, and `polis` must grow only after this sum.
            if (wynik.znaleziona < 0 && b.znaleziona >= 0) {
                wynik.znaleziona = wynik.polis + b.numerZnalezionej;
                wynik.polisa.od = b.znaleziona;
            }
            // A run without policies must not wipe out the last start found before it.
            if (b.ostatnia >= 0) wynik.ostatnia = b.ostatnia;
            wynik.polis += b.polis;
        });
    // The match is withdrawn, but the count and the start of the last policy stay filled in.
    if (wynik.urwany) {
        wynik.znaleziona = -1;
        return wynik;
    }
    if (wynik.znaleziona >= 0) {
        // The pass noted only where the match starts; its length comes from stepping over its 118
        // items once more.
        CzytnikPozycji c = czytnik.odPozycji(wynik.polisa.od);
        c.pominPola(Polisa::kLiczbaPozycji);
        wynik.polisa.dlugosc = c.pozycja() - wynik.polisa.od;
    }
    return wynik;
}
