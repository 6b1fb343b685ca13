#include "core/records/karta_srodka.h"

#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

#include "support/folder_testowy.h"
#include "support/karty_srodkow_testowe.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {
QByteArray Zloty() {
    QFile f(SciezkaFixture(QStringLiteral("srodki/SrodkiT.dta")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
}  // namespace

TEST(KartaSrodka, ZbiorWzorcowyCzytaSieIZapisujeBajtWBajt) {
    const QByteArray dane = Zloty();
    const OdczytKartSrodkow odczyt = CzytajKartySrodkow(dane);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.karty.size(), 3u);
    EXPECT_EQ(odczyt.karty[0].lata.size(), 3u);
    EXPECT_EQ(odczyt.karty[0].naglowek.NazwaSrodka.tekst(), QStringLiteral("Samochód dostawczy"));
    EXPECT_TRUE(odczyt.karty[0].lata[0].LiczbaMiesiecyRoku.jestTekstem());
    EXPECT_TRUE(odczyt.karty[0].lata[1].LiczbaMiesiecyRoku.jestLiczba());
    EXPECT_TRUE(odczyt.karty[1].naglowek.SposobAmortyzacji.jestPusty());
    EXPECT_EQ(NumerKartySrodka(odczyt.karty[2].naglowek), 3);
    EXPECT_EQ(ZapiszKartySrodkow(odczyt.karty), dane);
}

TEST(KartaSrodka, OdczytPrzerwanyNazywaKarte) {
    const QString dwie = KartaTestowa() + KartaTestowa({{1, "2"}}, {RokTestowy(), RokTestowy()});
    struct Przypadek {
        const char* opis;
        QByteArray dane;
        PrzerwanieKart przyczyna;
    } przypadki[] = {
        {"cut inside the second year record of card 2", BajtyKart(dwie).chopped(40), PrzerwanieKart::Urwana},
        {"cut inside the header of card 2", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}})).left(BajtyKart(KartaTestowa()).size() + 50),
         PrzerwanieKart::Urwana},
        {"item 11 no whole number", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}, {11, "\"x\""}})),
         PrzerwanieKart::LiczbaRokow},
        {"item 11 a fraction", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}, {11, "1.5"}})), PrzerwanieKart::LiczbaRokow},
    };
    for (const auto& p : przypadki) {
        const OdczytKartSrodkow o = CzytajKartySrodkow(p.dane);
        EXPECT_EQ(o.kartaPrzerwania, 2) << p.opis;
        EXPECT_EQ(o.przyczyna, p.przyczyna) << p.opis;
        ASSERT_EQ(o.karty.size(), 1u) << p.opis;
        EXPECT_EQ(NumerKartySrodka(o.karty[0].naglowek), 1) << p.opis;
        // stepping over the year records of cards not chosen sees the cut as well
        const OdczytKartSrodkow zadna = CzytajKartySrodkow(p.dane, [](const NaglowekKartySrodka&) { return false; }, false);
        EXPECT_EQ(zadna.kartaPrzerwania, 2) << p.opis;
        EXPECT_TRUE(zadna.karty.empty()) << p.opis;
    }
}

TEST(KartaSrodka, KartaZTrzemaLatamiKonczySieNaTrzecimWierszu) {
    const QString t = KartaTestowa({}, {RokTestowy(), RokTestowy({{1, "\"2025\""}}), RokTestowy({{1, "\"2026\""}})}) +
                      KartaTestowa({{1, "7"}, {2, "\"Druga\""}});
    const OdczytKartSrodkow o = CzytajKartySrodkow(BajtyKart(t));
    ASSERT_TRUE(o.caly());
    ASSERT_EQ(o.karty.size(), 2u);
    EXPECT_EQ(o.karty[0].lata[2].Rok.tekst(), QStringLiteral("2026"));
    EXPECT_EQ(o.karty[1].naglowek.NazwaSrodka.tekst(), QStringLiteral("Druga"));
    const OdczytKartSrodkow siodma =
        CzytajKartySrodkow(BajtyKart(t), [](const NaglowekKartySrodka& h) { return NumerKartySrodka(h) == 7; }, true);
    ASSERT_EQ(siodma.karty.size(), 1u);
    EXPECT_EQ(siodma.karty[0].naglowek.NazwaSrodka.tekst(), QStringLiteral("Druga"));
}

namespace {
// The cards as a reading of one record after another takes them: what the readings that go by windows must give.
OdczytKartSrodkow KartyRekordPoRekordzie(const QByteArray& dane) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji c(dane);
    int numer = 0;
    const auto przerwij = [&](PrzerwanieKart p) {
        wynik.kartaPrzerwania = numer;
        wynik.przyczyna = p;
    };
    while (!c.koniec()) {
        ++numer;
        KartaSrodka k;
        if (!RekordCaly<NaglowekKartySrodka>(CzytajRekord(c, k.naglowek), c)) {
            przerwij(PrzerwanieKart::Urwana);
            break;
        }
        const auto lata = LiczbaZPozycji(k.naglowek.LiczbaRokow, Pusty::JakNiepoprawny, std::nothrow);
        if (!lata || *lata < 0 || *lata > 1000000 || std::floor(*lata) != *lata) {
            przerwij(PrzerwanieKart::LiczbaRokow);
            break;
        }
        bool cala = true;
        for (int i = 0; i < static_cast<int>(*lata) && cala; ++i)
            cala = RekordCaly<RokAmortyzacji>(CzytajRekord(c, k.lata.emplace_back()), c);
        if (!cala) {
            przerwij(PrzerwanieKart::Urwana);
            break;
        }
        wynik.karty.push_back(std::move(k));
    }
    return wynik;
}

// The short form of a card as text; the months as the pass added them or as they are read from the bytes after it.
QByteArray TekstSkrotu(const SkrotKartySrodka& s) {
    QByteArray b;
    ZapiszRekord(b, s.naglowek, Ksztalt::WierszNaRekord);
    b += s.pierwszy.WartoscPoczatkowa.surowe();
    ZapiszRekord(b, s.ostatni, Ksztalt::WierszNaRekord);
    const double miesiace = s.miesiaceWBajtach ? MiesiaceLatKarty(s.pierwszy.WartoscPoczatkowa, s.lat) : s.miesiaceRazem;
    b += QByteArray::number(s.lat) + ' ' + QByteArray::number(miesiace);
    return b;
}

// The short form of a whole card as a pass taking `pola` makes it: the items it does not take empty.
QByteArray TekstSkrotu(const KartaSrodka& karta, const PolaSkrotuKart& pola) {
    SkrotKartySrodka s = SkrotKarty(karta);
    const auto oproznij = [](auto pola, const std::vector<int>& wziete, std::initializer_list<int> zawsze) {
        if (wziete.empty()) return;
        int k = 0;
        std::apply([&](auto&... pole) {
            ((++k, (std::find(wziete.begin(), wziete.end(), k) == wziete.end() && std::find(zawsze.begin(), zawsze.end(), k) == zawsze.end()
                        ? void(pole = Item())
                        : void())),
             ...);
        }, pola);
    };
    oproznij(s.naglowek.pola(), pola.naglowka, {11});
    if (pola.zMiesiacami) oproznij(s.ostatni.pola(), pola.ostatniego, {2, 13});
    else oproznij(s.ostatni.pola(), pola.ostatniego, {2});
    return TekstSkrotu(s);
}

// The ways a pass takes the cards: every item with the months, without them, the register's items, a few with the months.
std::vector<PolaSkrotuKart> WyboryPol() {
    return {{}, {{}, {}, false}, {{1, 2, 3, 6, 7, 8, 9, 13, 16, 17, 20}, {2, 4, 7, 8, 10, 12, 14}, false}, {{1, 23}, {14}, true}};
}

// The map of a file that stands as the writer writes it holds each card's own bytes; gives whether it stands so.
bool SprawdzMape(const QByteArray& dane, const OdczytKartSrodkow& oczekiwany, const char* opis) {
    const MapaKartSrodkow mapa = MapaKart(dane);
    if (!mapa.wFormiePisarza) return false;
    EXPECT_TRUE(oczekiwany.caly()) << opis;
    EXPECT_EQ(dane.first(mapa.koniec()), ZapiszKartySrodkow(oczekiwany.karty)) << opis;
    EXPECT_EQ(mapa.karty.size(), oczekiwany.karty.size()) << opis;
    for (std::size_t i = 0; i < std::min(mapa.karty.size(), oczekiwany.karty.size()); ++i) {
        QByteArray b;
        ZapiszKarteSrodka(b, oczekiwany.karty[i]);
        const auto& m = mapa.karty[i];
        EXPECT_EQ(dane.sliced(m.start, m.koniec - m.start), b) << opis << " card " << i;
        EXPECT_EQ(m.numer, NumerKartySrodka(oczekiwany.karty[i].naglowek)) << opis << " card " << i;
    }
    return true;
}

// Files of every shape the readers meet, each with the cards before and after the odd place.
struct PlikKart {
    const char* opis;
    QByteArray dane;
};
std::vector<PlikKart> PlikiKart() {
    const QString trzy = KartaTestowa({{1, "3"}}, {RokTestowy(), RokTestowy({{1, "\"2025\""}}), RokTestowy({{1, "\"2026\""}})});
    const QByteArray wzor = BajtyKart(KartaTestowa() + trzy + KartaTestowa({{1, "4"}}));
    const auto zamien = [&](QByteArray b, const char* co, const char* na) { return b.replace(co, na); };
    QByteArray naglowekWDwochLiniach = wzor;
    naglowekWDwochLiniach.replace(naglowekWDwochLiniach.indexOf("\r\n3,") + 3, 1, "\r\n");
    std::vector<QString> lata(130, RokTestowy());
    return {
        {"the sample file", Zloty()},
        {"lines as the writer writes them", wzor},
        {"LF line ends", zamien(wzor, "\r\n", "\n")},
        {"CR line ends", zamien(wzor, "\r\n", "\r")},
        {"a header over two lines", naglowekWDwochLiniach},
        {"blanks around items and a comma in a text", zamien(wzor, ",\"FV 1\",", ", \"FV, 1\" ,")},
        {"empty lines and an end mark after the last card", wzor + "\r\n\r\n\x1a"},
        {"an empty line between cards", zamien(wzor, "\r\n3,", "\r\n\r\n3,")},
        {"a year whose last text is left open", zamien(wzor, "\"2000\"\r\n4,", "\"2000\r\n4,")},
        {"a text left open inside a year", zamien(wzor, "\"rok 1\",\"9\",\"2000\"\r\n\"2025\"", "\"rok 1,\"9\",\"2000\"\r\n\"2025\"")},
        {"a card of 130 years and one of none", BajtyKart(KartaTestowa({}, lata) + KartaTestowa({{1, "2"}}, {}) + trzy)},
        {"cut inside a header", wzor.left(wzor.indexOf("\r\n3,") + 40)},
        {"cut inside the last item", wzor.chopped(3)},
        {"cut right after the last item", wzor.chopped(2)},
        {"item 11 no number", zamien(wzor, "\r\n3,\"Maszyna\",\"10-01-2024\",\"FV 1\",\"491\",\"10000\",\"20\",\"166,67\",\"15-03-2024\",\"\",3",
                                     "\r\n3,\"Maszyna\",\"10-01-2024\",\"FV 1\",\"491\",\"10000\",\"20\",\"166,67\",\"15-03-2024\",\"\",\"x\"")},
        {"an empty file", {}},
        {"a year whose first item is a bare number", zamien(wzor, "\r\n\"2025\"", "\r\n2025")},
        {"a year record over two lines", zamien(wzor, ",\"rok 1\",\"9\",\"2000\"\r\n4,", ",\"rok 1\",\r\n\"9\",\"2000\"\r\n4,")},
    };
}
}  // namespace

namespace {
// The short forms of the cards the parts read (`cale`: every part read whole), as those of the whole read.
void SprawdzCzesci(bool cale, const std::vector<std::vector<QByteArray>>& czesci, const OdczytKartSrodkow& oczekiwany,
                   const PolaSkrotuKart& pola, const std::string& opis) {
    if (!cale) {
        // only where a reading of the whole could go otherwise than the parts
        EXPECT_TRUE(!oczekiwany.caly() || czesci.size() > 1) << opis;
        return;
    }
    ASSERT_TRUE(oczekiwany.caly()) << opis;
    std::vector<QByteArray> skroty;
    for (const auto& c : czesci) skroty.insert(skroty.end(), c.begin(), c.end());
    ASSERT_EQ(skroty.size(), oczekiwany.karty.size()) << opis;
    for (std::size_t i = 0; i < skroty.size(); ++i)
        EXPECT_EQ(skroty[i], TekstSkrotu(oczekiwany.karty[i], pola)) << opis << " card " << i;
}
}  // namespace

TEST(KartaSrodka, OdczytOknamiJakRekordPoRekordzie) {
    for (const PlikKart& p : PlikiKart()) {
        const OdczytKartSrodkow oczekiwany = KartyRekordPoRekordzie(p.dane);
        const OdczytKartSrodkow o = CzytajKartySrodkow(p.dane);
        EXPECT_EQ(o.kartaPrzerwania, oczekiwany.kartaPrzerwania) << p.opis;
        EXPECT_EQ(o.przyczyna, oczekiwany.przyczyna) << p.opis;
        ASSERT_EQ(o.karty.size(), oczekiwany.karty.size()) << p.opis;
        EXPECT_EQ(ZapiszKartySrodkow(o.karty), ZapiszKartySrodkow(oczekiwany.karty)) << p.opis;
        // the short form of each card, as the register takes it (and the write-off, without the months)
        for (const bool zMiesiacami : {true, false}) {
            std::vector<QByteArray> skroty;
            PrzejrzyjKartySrodkow(
                p.dane, [&](const SkrotKartySrodka& s) { skroty.push_back(TekstSkrotu(s)); }, zMiesiacami);
            ASSERT_EQ(skroty.size(), oczekiwany.karty.size()) << p.opis;
            for (std::size_t i = 0; i < skroty.size(); ++i)
                EXPECT_EQ(skroty[i], TekstSkrotu(oczekiwany.karty[i], PolaSkrotuKart{{}, {}, zMiesiacami})) << p.opis << " card " << i;
        }
        SprawdzMape(p.dane, oczekiwany, p.opis);
    }
    EXPECT_TRUE(MapaKart(BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}}))).wFormiePisarza);
    QByteArray lf = BajtyKart(KartaTestowa());
    EXPECT_FALSE(MapaKart(lf.replace("\r\n", "\n")).wFormiePisarza);
}

TEST(KartaSrodka, CzesciNaWatkachJakOdczytCalosci) {
    // Parts of one byte make a part of every line that looks like a header; larger ones take a few cards each.
    for (const PlikKart& p : PlikiKart())
        for (const qsizetype bajtow : {qsizetype{1}, qsizetype{300}, qsizetype{96 * 1024}})
            for (const bool kopie : {false, true})
                for (const PolaSkrotuKart& pola : WyboryPol()) {
                    const OdczytKartSrodkow oczekiwany = KartyRekordPoRekordzie(p.dane);
                    const std::vector<qsizetype> starty = CzesciKartSrodkow(p.dane, bajtow);
                    ASSERT_FALSE(starty.empty()) << p.opis;
                    EXPECT_EQ(starty.front(), 0) << p.opis;
                    std::vector<std::vector<QByteArray>> czesci(starty.size());
                    const bool cale = PrzejrzyjCzesciKartSrodkow(
                        p.dane, starty, kopie, [&](std::size_t c, const SkrotKartySrodka& s) { czesci[c].push_back(TekstSkrotu(s)); },
                        pola);
                    const std::string opis = std::string(p.opis) + " parts of " + std::to_string(bajtow) + (kopie ? " copied" : "") +
                                             " taking " + std::to_string(pola.naglowka.size()) + " items" +
                                             (pola.zMiesiacami ? "" : " without months");
                    SprawdzCzesci(cale, czesci, oczekiwany, pola, opis);
                }
    // a file as the writer writes it is read in parts, a card or a few each
    const QByteArray wzor = BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}}, {}) + KartaTestowa({{1, "3"}}, {RokTestowy(), RokTestowy()}));
    for (const qsizetype bajtow : {qsizetype{1}, qsizetype{300}}) {
        const std::vector<qsizetype> starty = CzesciKartSrodkow(wzor, bajtow);
        EXPECT_GT(starty.size(), 1u);
        EXPECT_TRUE(PrzejrzyjCzesciKartSrodkow(wzor, starty, true, [](std::size_t, const SkrotKartySrodka&) {}));
    }
}

TEST(KartaSrodka, CzesciCzytaneZPlikuJakOdczytCalosci) {
    // Each part reads its own bytes of the file: every byte is in the buffer after (with copies, when the parts do not
    // read whole), and the cards are those of the whole read wherever the parts read whole.
    const FolderTestowy folder;
    for (const PlikKart& p : PlikiKart()) {
        const Sciezka plik = folder.zapiszBajty(QStringLiteral("SrodkiT.dta"), p.dane);
        const OdczytKartSrodkow oczekiwany = KartyRekordPoRekordzie(p.dane);
        for (const qsizetype bajtow : {qsizetype{1}, qsizetype{300}, qsizetype{96 * 1024}})
            for (const bool kopie : {false, true})
                for (const PolaSkrotuKart& pola : WyboryPol()) {
                    const std::string opis = std::string(p.opis) + " parts of " + std::to_string(bajtow) + (kopie ? " copied" : "") +
                                             " taking " + std::to_string(pola.naglowka.size()) + " items" +
                                             (pola.zMiesiacami ? "" : " without months");
                    CzytaniePoKawalku czytanie(plik);
                    const QByteArray bufor = czytanie.bufor();
                    const std::size_t ile = LiczbaCzesciCzytanychKart(czytanie.dlugosc(), bajtow);
                    std::vector<std::vector<QByteArray>> czesci(ile);
                    const bool cale = PrzejrzyjCzesciKartSrodkow(
                        czytanie, bufor, ile, kopie, [&](std::size_t c, const SkrotKartySrodka& s) { czesci[c].push_back(TekstSkrotu(s)); },
                        pola);
                    // (parts read into copies of their own leave the buffer to a reading of the whole file again)
                    if (!kopie || !cale) {
                        EXPECT_EQ(bufor, p.dane) << opis;
                    }
                    SprawdzCzesci(cale, czesci, oczekiwany, pola, opis);
                }
        // the search of a card read from the file as of the bytes
        for (const int numer : {1, 3, 4, 99}) {
            CzytaniePoKawalku czytanie(plik);
            const OdczytKartSrodkow o = CzytajKarteSrodkaONumerze(czytanie, czytanie.bufor(), numer);
            const OdczytKartSrodkow z = CzytajKarteSrodkaONumerze(p.dane, numer);
            EXPECT_EQ(ZapiszKartySrodkow(o.karty), ZapiszKartySrodkow(z.karty)) << p.opis << " card " << numer;
            EXPECT_EQ(o.kartaPrzerwania, z.kartaPrzerwania) << p.opis << " card " << numer;
            EXPECT_EQ(o.przyczyna, z.przyczyna) << p.opis << " card " << numer;
        }
    }
}

TEST(KartaSrodka, KartaONumerzeWCzesciachJakWCalosci) {
    // enough cards for several parts of the search, the card sought in the first, a middle and the last
    QString tekst;
    const std::vector<QString> lata(10, RokTestowy());
    for (int i = 1; i <= 300; ++i) tekst += KartaTestowa({{1, QString::number(i)}}, lata);
    const QByteArray cale = BajtyKart(tekst);
    ASSERT_GT(CzesciKartSrodkow(cale).size(), 1u);
    ASSERT_GT(LiczbaCzesciCzytanychKart(cale.size()), 1u);
    const struct {
        const char* opis;
        QByteArray dane;
        bool wFormiePisarza;
    } pliki[] = {
        {"whole", cale, true},
        {"cut inside the last card", cale.chopped(30), false},
        {"an empty line before a middle card", QByteArray(cale).insert(cale.indexOf("\r\n150,") + 2, "\r\n"), false},
        {"years whose first item is a bare number", QByteArray(cale).replace("\r\n\"2024\"", "\r\n2024"), true},
    };
    const FolderTestowy folder;
    for (const auto& p : pliki) {
        const OdczytKartSrodkow wszystkie = KartyRekordPoRekordzie(p.dane);
        // the map made in parts, or of the whole where a part starts inside a card
        EXPECT_EQ(SprawdzMape(p.dane, wszystkie, p.opis), p.wFormiePisarza) << p.opis;
        const Sciezka plik = folder.zapiszBajty(QStringLiteral("SrodkiT.dta"), p.dane);
        for (const int numer : {1, 150, 300, 301})
            for (const bool zPliku : {false, true}) {
                // (of the file, each part reads its own bytes)
                std::optional<CzytaniePoKawalku> czytanie;
                if (zPliku) czytanie.emplace(plik);
                const OdczytKartSrodkow o =
                    zPliku ? CzytajKarteSrodkaONumerze(*czytanie, czytanie->bufor(), numer) : CzytajKarteSrodkaONumerze(p.dane, numer);
                const auto it = std::find_if(wszystkie.karty.begin(), wszystkie.karty.end(),
                                             [&](const KartaSrodka& k) { return NumerKartySrodka(k.naglowek) == numer; });
                if (it != wszystkie.karty.end()) {
                    ASSERT_EQ(o.karty.size(), 1u) << p.opis << " card " << numer;
                    EXPECT_EQ(ZapiszKartySrodkow(o.karty), ZapiszKartySrodkow({*it})) << p.opis << " card " << numer;
                } else {
                    EXPECT_TRUE(o.karty.empty()) << p.opis << " card " << numer;
                    EXPECT_EQ(o.kartaPrzerwania, wszystkie.kartaPrzerwania) << p.opis << " card " << numer;
                    EXPECT_EQ(o.przyczyna, wszystkie.przyczyna) << p.opis << " card " << numer;
                }
            }
    }
}
