/*
 * Reads files of cards, each a header record followed by as many year records as that header
 * announces, and writes cards back in the same shape. Nothing marks the end of a card, so after a
 * bad count or a short record the start of the next one is unknown: reading stops there, keeps the
 * selected cards before it and notes the failing card's number and the cause. OpisPrzerwaniaKart
 * turns these two into the message for the user.
 */
#include "core/formats/karta_srodka.h"

#include "core/common/liczby.h"
#include "core/formats/odczyt_pola.h"

#include <cmath>

namespace {

// Header item 11 as the number of year records that follow; nothing when it is no whole number a file of
// records could hold.
std::optional<int> LiczbaRokowKarty(const NaglowekKartySrodka& n) {
    const auto liczba = LiczbaZPozycjiBezBledu(n.LiczbaRokow);
    // The checks stand before the cast because converting a double outside the range of int is
    // undefined. A count of 0 passes and gives a card without years; 2.5 fails the floor test.
    if (!liczba || !std::isfinite(*liczba) || *liczba < 0 || *liczba > 1000000 || std::floor(*liczba) != *liczba)
        return std::nullopt;
    return static_cast<int>(*liczba);
}

}  // namespace

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane) { return CzytajKartySrodkow(std::move(dane), {}, false); }

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane, const std::function<bool(const NaglowekKartySrodka&)>& wybrana,
                                     bool tylkoPierwsza) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        KartaSrodka karta;
        auto przerwij = [&](PrzerwanieKart przyczyna) {
            wynik.kartaPrzerwania = numer;
            wynik.przyczyna = przyczyna;
        };
        if (!RekordCaly<NaglowekKartySrodka>(CzytajRekord(czytnik, karta.naglowek), czytnik)) {
            przerwij(PrzerwanieKart::Urwana);
            break;
        }
        const auto lata = LiczbaRokowKarty(karta.naglowek);
        if (!lata) {
            przerwij(PrzerwanieKart::LiczbaRokow);
            break;
        }
        bool cala = true;
        const bool brana = !wybrana || wybrana(karta.naglowek);
        if (brana) {
            // The count comes from the file and may be as high as 1000000, so the room taken ahead
            // is capped; a longer card lets the vector grow.
            karta.lata.reserve(static_cast<std::size_t>(std::min(*lata, 1000)));
            for (int i = 0; i < *lata && cala; ++i)
                cala = RekordCaly<RokAmortyzacji>(CzytajRekord(czytnik, karta.lata.emplace_back()), czytnik);
        } else {
            // A card that is not selected must still be stepped over item by item, or the next
            // header would be read from its years.
            const long long pozycji = static_cast<long long>(*lata) * LiczbaPozycjiRokuAmortyzacji;
            long long przeczytane = 0;
            for (; przeczytane < pozycji && !czytnik.wyczerpany(); ++przeczytane) czytnik.pomin();
            // With no years the last item read belongs to the header, which was already checked,
            // so it is not asked about again.
            cala = przeczytane == pozycji && !(pozycji > 0 && czytnik.ostatniaUrwana());
        }
        if (!cala) {
            przerwij(PrzerwanieKart::Urwana);
            break;
        }
        if (!brana) continue;
        wynik.karty.push_back(std::move(karta));
        // The rest of the file stays unread, so damage after this card is not reported.
        if (tylkoPierwsza) break;
    }
    return wynik;
}

int NumerKartySrodka(const NaglowekKartySrodka& naglowek) {
    const auto liczba = LiczbaZPozycjiBezBledu(naglowek.NumerKarty);
    return liczba ? CalkowitaLubZero(std::round(*liczba)) : 0;
}

// The header's count is written as it stands, not taken from karta.lata: the caller keeps the two
// equal, or the next reading would split the file in the wrong places.
void ZapiszKarteSrodka(QByteArray& wyjscie, const KartaSrodka& karta) {
    ZapiszRekord(wyjscie, karta.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& rok : karta.lata) ZapiszRekord(wyjscie, rok, Ksztalt::WierszNaRekord);
}

QByteArray ZapiszKartySrodkow(const std::vector<KartaSrodka>& karty) {
    QByteArray wynik;
    for (const auto& k : karty) ZapiszKarteSrodka(wynik, k);
    return wynik;
}

Sciezka SciezkaPlikuSrodkow(const QString& katalogFirmy, PlikSrodkow plik) {
    return ZnajdzSciezkeTworzac(katalogFirmy, plik == PlikSrodkow::SrodkiT ? QStringLiteral("SrodkiTrwale\\SrodkiT.dta")
                                                                           : QStringLiteral("SrodkiTrwale\\SrodkiU.dta"));
}

QString OpisPrzerwaniaKart(const Sciezka& plik, const OdczytKartSrodkow& odczyt) {
    const QString dlaczego = odczyt.przyczyna == PrzerwanieKart::LiczbaRokow
                                 ? QStringLiteral("liczba lat karty nie jest liczbą całkowitą")
                                 : QStringLiteral("zbiór kończy się wewnątrz karty");
    return QStringLiteral("Zbiór ") + plik.pelna() + QStringLiteral(" jest uszkodzony - odczyt przerwany na karcie nr ") +
           QString::number(odczyt.kartaPrzerwania) + QStringLiteral(" (") + dlaczego +
           QStringLiteral("). Zbiór nie zostanie zapisany, dopóki nie da się go odczytać w całości.");
}
