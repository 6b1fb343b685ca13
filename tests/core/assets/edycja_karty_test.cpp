/*
 * Checks how one year of an existing asset card is loaded into form fields, recalculated and saved
 * back. The fixture first writes a file of three cards; WczytajKarteSrodka finds the card by
 * number and year and returns the fields, PrzeliczKarte changes a field set in place, and
 * ZapiszZmianyKarty takes both the loaded card and the edited fields. A save reads the file again,
 * so damage that appears after loading still stops it. The tests compare whole files or records
 * byte for byte, because the neighbouring cards must survive an edit.
 */
#include "core/assets/edycja_karty.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "support/karty_srodkow_testowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
const QString kT = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta");

// Card 3 between two others: years of 12, 12 and 9 months, 60 months in all.
QString Karty() {
    // Pairs are a field position and its raw text, quotes included. In the card, 1 is the number,
    // 2 the name, 7 the rate, 16 the method and 19 the months in all; in a year record, 1 is the
    // year and 13 its months.
    return KartaTestowa({{1, "1"}, {2, "\"Pierwsza\""}}) +
           KartaTestowa({{1, "3"}, {19, "\"60\""}},
                        {RokTestowy({{10, "12"}, {13, "\"12\""}}), RokTestowy({{1, "\"2025\""}, {13, "\"12\""}}),
                         RokTestowy({{1, "\"2026\""}, {13, "\"9\""}})}) +
           KartaTestowa({{1, "4"}, {2, "\"Ostatnia\""}});
}

struct EdycjaKarty : ::testing::Test, SrodowiskoTestowe {
    EdycjaKarty() : SrodowiskoTestowe({.dataListy = "15-03-2026"}) { folder.zapiszBajty(kT, BajtyKart(Karty())); }
    WczytanaKarta wczytaj(int numer, int rok) { return WczytajKarteSrodka(KatalogFirmy(stan), numer, rok, dialogi); }
};
}  // namespace

TEST_F(EdycjaKarty, WczytanieRokuPoDwochLatach) {
    const auto k = wczytaj(3, 3);
    ASSERT_TRUE(k.wczytano);
    EXPECT_EQ(k.pola.txtIleMiesiecyUmorzen, QStringLiteral("24"));
    EXPECT_EQ(k.pola.lbIloscMiesiecyDoU, QStringLiteral("27"));
    EXPECT_EQ(k.pola.txtUmorzeniaPoprzednie, QStringLiteral("4000,08"));  // 24 x 166,67
    EXPECT_EQ(k.pola.lbWartoscDoUmorzenia, QStringLiteral("4500,09"));    // 27 x 166,67
    // The loaded year alone: 9 x 166,67.
    EXPECT_EQ(k.pola.txtAmortyzacjaRoku, QStringLiteral("1500,03"));
    EXPECT_EQ(k.pola.txtRokAm, QStringLiteral("2026"));
    EXPECT_EQ(k.pola.LbKtoryRok, QStringLiteral("3"));
    EXPECT_EQ(k.pola.sposob, 1);
}

TEST_F(EdycjaKarty, BrakKartyLubRokuOdmawia) {
    // No card has number 2, although the file has a second card; card 3 has three years, counted
    // from 1, so 4 and 0 are both out of range. A card that failed to load cannot be saved either.
    const std::pair<int, int> przypadki[] = {{2, 1}, {3, 4}, {3, 0}};
    for (const auto& [numer, rok] : przypadki) {
        dialogi.wyczysc();
        const auto k = wczytaj(numer, rok);
        EXPECT_FALSE(k.wczytano) << numer << " " << rok;
        EXPECT_FALSE(dialogi.komunikaty().isEmpty());
        EXPECT_FALSE(ZapiszZmianyKarty(stan, k, k.pola, dialogi));
        EXPECT_EQ(folder.czytajBajty(kT), BajtyKart(Karty()));
    }
}

// Rate 0 is valid only with method 4. Card 1 has another method, so it is refused with a message,
// while card 2 opens silently.
TEST_F(EdycjaKarty, StawkaZeroBezMetodyCzteryMowiIJestPusto) {
    folder.zapiszBajty(kT, BajtyKart(KartaTestowa({{7, "\"0\""}}) + KartaTestowa({{1, "2"}, {7, "\"0\""}, {16, "\"4\""}})));
    EXPECT_FALSE(wczytaj(1, 1).wczytano);
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("Brak wpisanej stawki amortyzacji !!")));
    dialogi.wyczysc();
    EXPECT_TRUE(wczytaj(2, 1).wczytano);
    EXPECT_TRUE(dialogi.komunikaty().isEmpty());
}

TEST_F(EdycjaKarty, PrzeliczenieKarty) {
    auto k = wczytaj(3, 3);
    ASSERT_TRUE(k.wczytano);
    {
        auto p = k.pola;
        p.sposob = 1;
        // A reason for disposal stops depreciation: the base, the monthly and yearly amounts and
        // the total to write off all drop to 0.
        p.cmbPrzyczynaLikwidacji = QStringLiteral("sprzedano");
        PrzeliczKarte(p);
        EXPECT_EQ(p.txtPodstawaAmortyzacji, QStringLiteral("0"));
        EXPECT_EQ(p.txtMiesiecznaAktualna, QStringLiteral("0"));
        EXPECT_EQ(p.txtAmortyzacjaRoku, QStringLiteral("0"));
        EXPECT_EQ(p.lbWartoscDoUmorzenia, QStringLiteral("0"));
    }
    {
        auto p = k.pola;
        p.sposob = 1;
        // The improvement raises the base to 10000 + 500, but the year stays at 9 x 166,67 =
        // 1500,03. A monthly amount worked out anew from 10500 at 20% would be 175 and give 1575.
        p.txtWartoscUlepszenia = QStringLiteral("500");
        PrzeliczKarte(p);
        EXPECT_EQ(p.txtPodstawaAmortyzacji, QStringLiteral("10500"));
        EXPECT_EQ(p.txtAmortyzacjaRoku, QStringLiteral("1500,03"));
        EXPECT_EQ(p.lbWartoscDoUmorzenia, QStringLiteral("4500,09"));
    }
    {
        auto p = k.pola;
        p.sposob = 2;
        p.txtPodstawaAmortyzacji = QStringLiteral("6400");
        PrzeliczKarte(p);
        EXPECT_EQ(p.txtPodstawaAmortyzacji, QStringLiteral("6400")) << "the declining base kept";
        EXPECT_EQ(p.txtAmortyzacjaRoku, QStringLiteral("1500,03"));
    }
    {
        auto p = k.pola;
        // Method 3 treats the whole value of 10000 as already written off, so nothing is left per
        // month and the ordinal of the year is blank.
        p.sposob = 3;
        PrzeliczKarte(p);
        EXPECT_EQ(p.txtUmorzeniaPoprzednie, QStringLiteral("10000"));
        EXPECT_EQ(p.txtMiesiecznaAktualna, QStringLiteral("0"));
        EXPECT_TRUE(p.LbKtoryRok.isEmpty());
    }
}

TEST_F(EdycjaKarty, ZapisZmieniaTylkoTeKarteIRok) {
    auto k = wczytaj(3, 3);
    ASSERT_TRUE(k.wczytano);
    auto p = k.pola;
    p.txtNazwa = QStringLiteral("Nowa \"nazwa\"");
    const auto wiersz = ZapiszZmianyKarty(stan, k, p, dialogi);
    ASSERT_TRUE(wiersz) << dialogi.komunikaty().join(u'|').toStdString();
    const QByteArray poZapisie = folder.czytajBajty(kT);
    const auto o = CzytajKartySrodkow(poZapisie);
    ASSERT_TRUE(o.caly());
    ASSERT_EQ(o.karty.size(), 3u);
    const auto przed = CzytajKartySrodkow(BajtyKart(Karty()));
    // other cards and the other years byte for byte
    QByteArray a, b;
    // Cards are written out again so that they can be compared as bytes, which also catches a
    // change in quoting that tekst() would not show.
    ZapiszKarteSrodka(a, o.karty[0]);
    ZapiszKarteSrodka(b, przed.karty[0]);
    EXPECT_EQ(a, b);
    a.clear(), b.clear();
    ZapiszKarteSrodka(a, o.karty[2]);
    ZapiszKarteSrodka(b, przed.karty[2]);
    EXPECT_EQ(a, b);
    for (int i = 0; i < 2; ++i) {
        QByteArray x, y;
        ZapiszRekord(x, o.karty[1].lata[static_cast<std::size_t>(i)], Ksztalt::WierszNaRekord);
        ZapiszRekord(y, przed.karty[1].lata[static_cast<std::size_t>(i)], Ksztalt::WierszNaRekord);
        EXPECT_EQ(x, y) << i;
    }
    const auto& h = o.karty[1].naglowek;
    EXPECT_EQ(h.NazwaSrodka.tekst(), QStringLiteral("Nowa ''nazwa''"));
    EXPECT_EQ(h.NumerKarty.surowe().toByteArray(), QByteArray("3"));
    EXPECT_EQ(h.LiczbaRokow.surowe().toByteArray(), QByteArray("3"));
    const auto& y = o.karty[1].lata[2];
    EXPECT_EQ(y.StawkaRoku.surowe().toByteArray(), QByteArray("20"));
    // The months were stored as "9" in quotes; the saved year holds them bare, so an edited year
    // can change form even where its value does not.
    EXPECT_EQ(y.LiczbaMiesiecyRoku.surowe().toByteArray(), QByteArray("9"));
    EXPECT_EQ(y.AmortyzacjaRoku.tekst(), QStringLiteral("1500,03"));
    EXPECT_EQ(y.KwotaRoku.tekst(), QStringLiteral("1500,03"));
    EXPECT_EQ((*wiersz)[9], QStringLiteral("5500,11"));  // 4000,08 + 1500,03
    // What remains of the initial value: 10000 - 5500,11.
    EXPECT_EQ((*wiersz)[10], QStringLiteral("4499,89"));

    // saving again leaves the same file
    ASSERT_TRUE(ZapiszZmianyKarty(stan, k, p, dialogi));
    EXPECT_EQ(folder.czytajBajty(kT), poZapisie);
}

TEST_F(EdycjaKarty, ZbiorUcietyNieJestZapisywany) {
    auto k = wczytaj(3, 3);
    ASSERT_TRUE(k.wczytano);
    // The cut hits the last card, which the message calls nr 3 by its place in the file, though
    // its own number is 4. The edited card is whole, yet the save is refused, as rewriting would
    // lose the broken tail.
    const QByteArray uciety = BajtyKart(Karty()).chopped(20);
    folder.zapiszBajty(kT, uciety);
    EXPECT_FALSE(ZapiszZmianyKarty(stan, k, k.pola, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("odczyt przerwany na karcie nr 3")));
    EXPECT_EQ(folder.czytajBajty(kT), uciety);
    EXPECT_FALSE(wczytaj(1, 1).wczytano) << "a file that does not read whole opens no card";
}

TEST_F(EdycjaKarty, NieLiczbaOdmowiona) {
    auto k = wczytaj(3, 3);
    auto p = k.pola;
    p.txtStawkaAmortyzacji = QStringLiteral("abc");
    EXPECT_FALSE(ZapiszZmianyKarty(stan, k, p, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("Stawka")));
    EXPECT_EQ(folder.czytajBajty(kT), BajtyKart(Karty()));
}

TEST_F(EdycjaKarty, AwariaZapisuZostawiaZbiorCaly) {
    auto k = wczytaj(3, 3);
    ASSERT_TRUE(k.wczytano);
    auto p = k.pola;
    p.txtNazwa = QStringLiteral("Zmieniona");
    // The last argument is a hook called with a path during the save; throwing from it imitates a
    // disk failure. The error must end as a message and an empty result, not escape to the caller.
    EXPECT_FALSE(ZapiszZmianyKarty(stan, k, p, dialogi, [](const Sciezka&) {
        throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
    }));
    EXPECT_TRUE(dialogi.komunikaty().value(0).startsWith(QStringLiteral("Błąd nr 71 w lini 5")))
        << dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(folder.czytajBajty(kT), BajtyKart(Karty()));
}

TEST_F(EdycjaKarty, ZbiorUcietyWDrugiejKarcieNieJestZapisywany) {
    auto k = wczytaj(1, 1);
    ASSERT_TRUE(k.wczytano);
    // Keeps the first card and roughly 300 bytes more, so the break comes right after the card
    // being edited.
    const QByteArray uciety = BajtyKart(Karty()).left(BajtyKart(KartaTestowa()).size() + 300);
    folder.zapiszBajty(kT, uciety);
    EXPECT_FALSE(ZapiszZmianyKarty(stan, k, k.pola, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("odczyt przerwany na karcie nr 2")));
    EXPECT_EQ(folder.czytajBajty(kT), uciety);
}

TEST_F(EdycjaKarty, BezOdpisuMiesiecznegoZapisOddajeZapisaneMiesiace) {
    // A leased asset (method 4, rate 0) has no monthly write-off to show; its stored 60 months stay in the file.
    const QString karta = KartaTestowa({{1, "2"}, {7, "\"0\""}, {16, "\"4\""}, {19, "\"60\""}});
    folder.zapiszBajty(kT, BajtyKart(karta));
    const auto k = wczytaj(2, 1);
    ASSERT_TRUE(k.wczytano);
    // The card is found by its number, 2, though it is the only one in the file. With no monthly
    // amount to derive the months from, the field shows the stored value, and saving it unchanged
    // must not blank it.
    EXPECT_EQ(k.pola.txtIleMiesiecy, QStringLiteral("60"));
    ASSERT_TRUE(ZapiszZmianyKarty(stan, k, k.pola, dialogi));
    EXPECT_TRUE(folder.czytajBajty(kT).contains("\"60\"")) << folder.czytajBajty(kT).toStdString();
}

// Whatever form the file stands in, the save writes what reading every card and writing them all back writes:
// a file as the writer writes it has the other cards copied from the bytes read, any other is written card by card.
TEST_F(EdycjaKarty, ZapisJakZapisWszystkichKart) {
    for (const FormaPlikuKart& p : FormyPlikuKart(BajtyKart(Karty()), 3, QStringLiteral("Druga trzecia"))) {
        folder.zapiszBajty(kT, p.dane);
        auto k = wczytaj(3, 2);
        ASSERT_TRUE(k.wczytano) << p.opis;
        auto pola = k.pola;
        pola.txtNazwa = QStringLiteral("Zmieniona");
        pola.txtUwagiRoczne = QStringLiteral("rok drugi");
        // The expected bytes come from reading the same form of the file in full and changing the
        // card in memory, so a shortcut in the save that copies bytes wrongly shows up as a
        // difference. Year 2 has a year on either side, which tests both edges of the replaced
        // record.
        const auto oczekiwana = ZmienKarte(CzytajKartySrodkow(p.dane), 3, 2, pola);
        ASSERT_TRUE(oczekiwana) << p.opis;
        const auto wiersz = ZapiszZmianyKarty(stan, k, pola, dialogi);
        ASSERT_TRUE(wiersz) << p.opis << dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(folder.czytajBajty(kT), oczekiwana->tresc) << p.opis;
        EXPECT_EQ(*wiersz, oczekiwana->wiersz) << p.opis;
    }
}
