/*
 * Checks moving goods to another group by a text found in their names. The fixture writes three
 * goods and a group list and opens them in the grid siatka; PrzeniesDoGrupy then changes grid and
 * file together. The tests read the file back through pole and compare it with the grid. Refused
 * moves must leave the whole test folder as it was.
 */
#include "core/exchange/przenoszenie_grup.h"

#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/siatka_bazowa.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/srodowisko_testowe.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

namespace K = KolumnaBazowa;

// Builds one goods record as a line of the file. Counted from 1, field 4 is the net purchase
// price, 5 the rate, 7 the gross price and 10 the group; pole uses the same numbers. The three
// texts go into one arg call, so the per cent sign in "MLEKO 2%" cannot be taken for a place
// marker.
QString Linia(int nr, const QString& nazwa, const QString& netto = QStringLiteral("80,00"),
              const QString& grupa = QStringLiteral("OGOLNA       00")) {
    return QStringLiteral("%1,\"%2\",\"HURTPOL\",\"%3\",\"23\",\"2,00\",\"123,00\",\"szt\",\"01-02-2020\",\"%4\","
                          "\"\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT\",\"\",\"\"\n")
        .arg(nr)
        .arg(nazwa, netto, grupa);
}

const QString kTowary = QStringLiteral("FIRMA\\bazy\\Towary.dta");
const QString kPozostale = QStringLiteral("FIRMA\\bazy\\Pozostale.dta");
// The name padded with spaces to 13 characters, followed by the two-digit number. This is the form
// in which the group is stored in a goods record.
const QString kNabial = QStringLiteral("NABIAŁ       07");

struct Przenoszenie : SrodowiskoTestowe {
    Przenoszenie() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapisz(kTowary, Linia(1, QStringLiteral("MLEKO 2%")) + Linia(2, QStringLiteral("JOGURT")) +
                                   Linia(3, QStringLiteral("Mleko UHT"), QStringLiteral("0")));
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\grupy.dta"),
                      QStringLiteral("1,\"OGOLNA       \",\"00\"\n2,\"NABIAŁ       \",\"07\"\n3,\"INNE\",\"09\"\n"));
        OtworzOperacjeBazowe(stan, siatka, dialogi);
        // Drops whatever the opening of the grid reported, so that the tests see the messages of
        // the move itself.
        dialogi.wyczysc();
    }
    QStringList pole(const QString& plik, int n) const {
        QStringList w;
        for (Towar& t : CzytajTowary(folder.plik(plik))) w << PoleRekordu(t, n).tekst();
        return w;
    }
    SiatkaBazowa siatka;
};

TEST(PrzenoszenieMiedzyGrupami, PozycjeListyGrup) {
    Przenoszenie s;
    // The number is joined to the two padded names only. INNE has 4 characters and is listed
    // without its 09.
    EXPECT_EQ(PozycjeGrupDoPrzeniesienia(s.stan), (QStringList{"OGOLNA       00", kNabial, "INNE"}));
}

TEST(PrzenoszenieMiedzyGrupami, NazwyZCiagiemDostajaGrupe) {
    for (const QString& grupa : {kNabial, QStringLiteral("INNE")}) {
        Przenoszenie s;
        // The text is in small letters, while the names hold MLEKO and Mleko: the search ignores
        // case. JOGURT does not match and keeps its group.
        EXPECT_TRUE(PrzeniesDoGrupy(s.stan, s.siatka, grupa, QStringLiteral("mleko"), s.dialogi));
        EXPECT_EQ(s.pole(kTowary, 10), (QStringList{grupa, "OGOLNA       00", grupa}));
        // A net purchase price of 0 is filled from 123,00 at 23 per cent, in the file and in the grid.
        EXPECT_EQ(s.pole(kTowary, 4), (QStringList{"80,00", "80,00", "100,00"}));
        EXPECT_EQ(s.siatka.wiersz(3).komorka(K::NettoZak), QStringLiteral("100,00"));
        EXPECT_EQ(s.siatka.wiersz(1).komorka(K::GrTowarow), grupa);
        EXPECT_EQ(s.pole(kTowary, 7), (QStringList{"123,00", "123,00", "123,00"}));
        EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 5);
        // wyroznione is a bit mask with one bit for each column.
        EXPECT_TRUE(s.siatka.wyroznione & (1u << K::BruttoS));
        EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Zmiany zapisane !"));
    }
}

TEST(PrzenoszenieMiedzyGrupami, PosortowanaSiatkaNumerowanaOdJednego) {
    Przenoszenie s;
    // Stands for a grid sorted by the user. The file is written in grid order and numbered again
    // from 1, so Mleko UHT, once number 3, becomes 1.
    std::reverse(s.siatka.wiersze().begin(), s.siatka.wiersze().end());
    EXPECT_TRUE(PrzeniesDoGrupy(s.stan, s.siatka, kNabial, QStringLiteral("JOG"), s.dialogi));
    EXPECT_EQ(s.pole(kTowary, 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(s.pole(kTowary, 2), (QStringList{"Mleko UHT", "JOGURT", "MLEKO 2%"}));
    EXPECT_EQ(s.pole(kTowary, 10), (QStringList{"OGOLNA       00", kNabial, "OGOLNA       00"}));
}

TEST(PrzenoszenieMiedzyGrupami, PozostalePrzezTymczP) {
    Przenoszenie s;
    // Written before the switch of view, which reads this file into the grid.
    s.folder.zapisz(kPozostale, Linia(1, QStringLiteral("MLEKO")) + Linia(2, QStringLiteral("SER")));
    ASSERT_TRUE(PrzelaczWidok(s.stan, s.siatka, WidokBazowy::Pozostale, s.dialogi));
    QString tymczasowy;
    // The callback receives the path of the temporary file during the rewriting; keeping its name
    // shows which one this view uses.
    EXPECT_TRUE(PrzeniesDoGrupy(s.stan, s.siatka, kNabial, QStringLiteral("mle"), s.dialogi,
                                [&](const Sciezka& t) { tymczasowy = t.nazwa(); }));
    EXPECT_EQ(tymczasowy, QStringLiteral("TymczP.dta"));
    EXPECT_EQ(s.pole(kPozostale, 10), (QStringList{kNabial, "OGOLNA       00"}));
    EXPECT_EQ(s.pole(kPozostale, 5), (QStringList{"23", "23"}));
    EXPECT_EQ(s.siatka.wiersz(1).komorka(K::GrTowarow), kNabial);
}

TEST(PrzenoszenieMiedzyGrupami, OdmowyNieZmieniajaPliku) {
    // przygotuj brings about the reason for the refusal, and may leave a lock in the optional so
    // that it lasts through the call. komunikat tells whether the user gets a message: an empty
    // text and the general group are refused silently.
    struct {
        const char* opis;
        std::function<void(Przenoszenie&, std::optional<BlokadaZapisu>&)> przygotuj;
        QString grupa = kNabial, ciag = QStringLiteral("mleko");
        bool komunikat = true;
    } przypadki[] = {
        {"empty text", [](Przenoszenie&, auto&) {}, kNabial, QString(), false},
        {"the general group", [](Przenoszenie&, auto&) {}, QStringLiteral("OGOLNA       00"), QStringLiteral("mleko"),
         false},
        {"the price-reduced view",
         [](Przenoszenie& s, auto&) {
             s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Przec14240560.dta"), Linia(1, QStringLiteral("MLEKO")));
             // Queued ahead of the switch, which asks for the number of the price-reduced file.
             s.dialogi.wpisz(QStringLiteral("14240560"));
             ASSERT_TRUE(PrzelaczWidok(s.stan, s.siatka, WidokBazowy::Przecenione, s.dialogi));
         }},
        {"a file changed since its reading",
         [](Przenoszenie& s, auto&) { s.folder.zapisz(kTowary, Linia(1, QStringLiteral("MLEKO NOWE"))); }},
        {"a busy file", [](Przenoszenie& s, auto& b) { b.emplace(s.folder.plik(kTowary)); }},
    };
    for (auto& p : przypadki) {
        Przenoszenie s;
        KrotkieOczekiwanie krotko;
        std::optional<BlokadaZapisu> inna;
        p.przygotuj(s, inna);
        // Taken after the preparation, because some rows write files of their own.
        const auto przed = s.folder.pliki();
        s.dialogi.wyczysc();
        EXPECT_FALSE(PrzeniesDoGrupy(s.stan, s.siatka, p.grupa, p.ciag, s.dialogi)) << p.opis;
        // The lock is released before the files are read for the comparison.
        inna.reset();
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().isEmpty(), !p.komunikat) << p.opis;
    }
}

}  // namespace
