// The pass that reads only the first items of each record against CzytajRekordy on the same bytes: every
// fixture file, the fuzz corpus and records cut in every place, with each way of scanning. The records handed
// on, their first fields, where each starts and whether the bytes ended inside the last one must agree.
#include "core/common/kodowanie.h"
#include "core/records/pozycja_utargu.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/records/towar.h"
#include "support/pliki_testowe.h"

#include <gtest/gtest.h>

namespace {

template <class Rekord>
std::vector<Item> Pola(const Rekord& r) {
    std::vector<Item> wynik;
    std::apply([&](const auto&... pole) { (wynik.push_back(pole), ...); }, r.pola());
    return wynik;
}

template <class Rekord>
void Porownaj(const QByteArray& bajty, const std::string& nazwa) {
    for (const RekordUrwany co : {RekordUrwany::Zostaw, RekordUrwany::Odrzuc}) {
        const OdczytRekordow<Rekord> wzor = CzytajRekordy<Rekord>(bajty, co);
        for (const int pol : {0, 7, LiczbaPol<Rekord>()}) {
            const std::string opis = nazwa + " pol " + std::to_string(pol) + (co == RekordUrwany::Odrzuc ? " odrzuc" : "");
            CzytnikPozycji czytnik(bajty);
            std::size_t i = 0;
            const bool urwany = PrzejdzRekordyCzesciowo<Rekord>(czytnik, pol, co, [&](const Rekord& r, qsizetype start) {
                ASSERT_LT(i, wzor.rekordy.size()) << opis;
                const std::vector<Item> mam = Pola(r), oczekuje = Pola(wzor.rekordy[i]);
                for (std::size_t k = 0; k < mam.size(); ++k) {
                    const Item& o = static_cast<int>(k) < pol ? oczekuje[k] : Item();
                    EXPECT_EQ(mam[k].surowe(), o.surowe()) << opis << " rekord " << i << " pole " << k;
                    EXPECT_EQ(mam[k].forma(), o.forma()) << opis << " rekord " << i << " pole " << k;
                }
                // The record read again from its start is the record read in turn.
                Rekord odNowa;
                CzytnikPozycji odStartu = czytnik.odPozycji(start);
                CzytajRekord(odStartu, odNowa);
                EXPECT_EQ(Pola(odNowa).front().surowe(), oczekuje.front().surowe()) << opis << " rekord " << i;
                EXPECT_EQ(Pola(odNowa).back().surowe(), oczekuje.back().surowe()) << opis << " rekord " << i;
                ++i;
            });
            EXPECT_EQ(i, wzor.rekordy.size()) << opis;
            EXPECT_EQ(urwany, wzor.urwany) << opis;
        }
    }
}

void PorownajWszystkimiSposobami(const QByteArray& bajty, const std::string& nazwa) {
    struct Przywroc {
        Skanowanie s;
        ~Przywroc() { UstawSkanowanie(s); }
    };
    for (const Skanowanie s : {Skanowanie::Avx512, Skanowanie::Avx2, Skanowanie::Sse2, Skanowanie::PoBajcie}) {
        const Przywroc przywroc{UstawSkanowanie(s)};
        const std::string opis = nazwa + " skanowanie " + std::to_string(static_cast<int>(s));
        Porownaj<PozycjaUtargu>(bajty, opis);
        Porownaj<Towar>(bajty, opis);
    }
}

}  // namespace

TEST(PrzejscieCzesciowe, PlikiTestoweIKorpus) {
    KazdyPlikTestowy([](const QByteArray& bajty, const std::string& nazwa) { PorownajWszystkimiSposobami(bajty, nazwa); });
}

// Takings lines with quoted commas, Polish letters, a quote inside an item and long texts, with every kind of
// line end, and every cut of the bytes: inside a line, inside its last item, before and after its line end.
TEST(PrzejscieCzesciowe, LinieIIchUciecia) {
    const QString linia = QStringLiteral(
        "\"12\",\"MĄKA, ŻYTNIA \"\"Lux\"\"\",\"2,50\",\"23\",3,\"3,08\",\"2,10\",\"01-03-2024\",\"FZ 1/2024\","
        "\"HURT\",\"SPOŻYWCZE     01\",0,\"szt\",\"%1\",\"\"");
    for (const char* koniec : {"\r\n", "\n", "\r"}) {
        QByteArray plik;
        for (int i = 0; i < 3; ++i) plik += DoWindows1250(linia.arg(QString(i * 30, u'x'))) + koniec;
        // The first line stays whole; the cuts go through the lines after it.
        for (qsizetype n = plik.indexOf(koniec) + 1; n <= plik.size(); ++n)
            PorownajWszystkimiSposobami(plik.left(n), "koniec " + std::to_string(koniec[0]) + " bajtow " + std::to_string(n));
    }
}
