/*
 * Checks the depreciation arithmetic for a new asset and the path from typed form fields to a card
 * in the asset file. The plain rules run on tables of inputs; the other tests share a fixture with
 * a test folder, the program state and the dialogs. WyliczNowySrodek fills the calculated labels
 * in the field set, KartaNowegoSrodka builds a card from them, and DopiszSrodek numbers and stores
 * one. The failure cases look at the file afterwards, because a refused save must leave it as it
 * was.
 */
#include "core/assets/amortyzacja.h"
#include "core/assets/nowy_srodek.h"
#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "support/karty_srodkow_testowe.h"
#include "support/srodowisko_testowe.h"

#include "support/proces_testowy.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

// Results are compared as text with at most two decimals: 5000,50 at 30% gives 1500,15 a year, and
// a twelfth of that, 125,0125, shows as 125,01. At 14% the write-off takes 100 / 14 = 7,14 years.
TEST(RegulyAmortyzacji, WyliczenieZWartosciIStawki) {
    struct Przypadek {
        double v, r;
        const char *roczna, *miesieczna, *miesiace, *lata;
    } przypadki[] = {
        {10000, 20, "2000", "166,67", "60", "5"},
        {10000, 14, "1400", "116,67", "85,71", "7,14"},
        {5000.50, 30, "1500,15", "125,01", "40", "3,33"},
        {12000, 0, "0", "0", "", ""},
    };
    for (const auto& p : przypadki) {
        const auto w = WyliczAmortyzacje(p.v, p.r);
        EXPECT_EQ(TekstKwotySrodka(w.roczna), QString::fromUtf8(p.roczna)) << p.v << " " << p.r;
        EXPECT_EQ(TekstKwotySrodka(w.miesieczna), QString::fromUtf8(p.miesieczna)) << p.v << " " << p.r;
        // At rate 0 the write-off never ends, so miesiace and lata are unset and must be tested
        // before they are dereferenced.
        EXPECT_EQ(w.miesiace ? TekstKwotySrodka(*w.miesiace) : QString(), QString::fromUtf8(p.miesiace)) << p.v;
        EXPECT_EQ(w.lata ? TekstKwotySrodka(*w.lata) : QString(), QString::fromUtf8(p.lata)) << p.v;
    }
}

// The month of first use does not count: March gives 12 - 3 = 9 and December 0. Text without a
// readable date gives a full 12, not an error.
TEST(RegulyAmortyzacji, MiesiacePierwszegoRoku) {
    const std::pair<const char*, int> przypadki[] = {
        {"15-03-2024", 9}, {"01-12-2024", 0}, {"01-01-2024", 11}, {"ab-cd-efgh", 12}, {"", 12}};
    for (const auto& [data, miesiace] : przypadki) EXPECT_EQ(MiesiacePierwszegoRoku(QString::fromUtf8(data)), miesiace) << data;
}

namespace {
const QString kT = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta");
const QString kU = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiU.dta");

struct NowySrodek : ::testing::Test, SrodowiskoTestowe {
    NowySrodek() : SrodowiskoTestowe({.dataListy = "15-03-2023"}) {}
    PolaNowegoSrodka pola() {
        PolaNowegoSrodka p;
        p.txtNazwaST = QStringLiteral("Tokarka \"duża\"");
        p.txtPoczatkowa = QStringLiteral("10000");
        p.txtStawkaAmortyzacji = QStringLiteral("20");
        p.txtDataRozpoczecia = QStringLiteral("15-03-2024");
        return p;
    }
};
}  // namespace

// Numbers run across both files: kT ends at 5 but kU holds 7, so the next is 8. The save also
// makes the new card the selected one in the state and puts it last in kT.
TEST_F(NowySrodek, NumerNajwyzszyZObuZbiorowPlusJeden) {
    folder.zapiszBajty(kT, BajtyKart(KartaTestowa({{1, "1"}}) + KartaTestowa({{1, "2"}}) + KartaTestowa({{1, "5"}})));
    folder.zapiszBajty(kU, BajtyKart(KartaTestowa({{1, "7"}})));
    EXPECT_EQ(NumerNowejKarty(KatalogFirmy(stan)), 8);
    auto p = pola();
    const auto zapis = DopiszSrodek(stan, p, dialogi);
    ASSERT_TRUE(zapis);
    EXPECT_EQ(zapis->numer, 8);
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 8);
    const auto o = CzytajKartySrodkow(folder.czytajBajty(kT));
    ASSERT_TRUE(o.caly());
    ASSERT_EQ(o.karty.size(), 4u);
    EXPECT_EQ(NumerKartySrodka(o.karty[3].naglowek), 8);
}

// Methods 3 and 4 override the typed rate of 20 with 100 and 0. Raw bytes are compared because
// quoting matters: the header holds the rate in quotes, the year record holds it bare, and method
// 0 leaves position 16 blank.
TEST_F(NowySrodek, KartaZapisanaWedlugOpcji) {
    struct Przypadek {
        int sposob;
        const char* pozycja16;  // as written
        const char* stawka7;
        const char* stawka6;
    } przypadki[] = {
        {0, "", "\"20\"", "20"},
        {1, "\"1\"", "\"20\"", "20"},
        {3, "\"3\"", "\"100\"", "100"},
        {4, "\"4\"", "\"0\"", "0"},
    };
    for (const auto& p : przypadki) {
        auto pol = pola();
        pol.sposob = p.sposob;
        // Has to run before the card is built, since the card takes its amounts from the labels
        // this call writes into pol.
        ASSERT_TRUE(WyliczNowySrodek(pol, dialogi));
        const KartaSrodka k = KartaNowegoSrodka(pol, 4, stan.data.DataListy);
        EXPECT_EQ(k.naglowek.SposobAmortyzacji.surowe().toByteArray(), QByteArray(p.pozycja16)) << p.sposob;
        EXPECT_EQ(k.naglowek.StawkaAmortyzacji.surowe().toByteArray(), QByteArray(p.stawka7)) << p.sposob;
        EXPECT_EQ(k.lata[0].StawkaRoku.surowe().toByteArray(), QByteArray(p.stawka6)) << p.sposob;
        // the labels keep the write-offs worked out at the typed rate
        EXPECT_EQ(k.naglowek.AmortyzacjaMiesieczna.tekst(), QStringLiteral("166,67")) << p.sposob;
        EXPECT_EQ(k.lata[0].KwotaRoku.tekst(), QStringLiteral("2000")) << p.sposob;
        EXPECT_EQ(k.lata[0].Rok.tekst(), QStringLiteral("2023")) << "the working year, not the year of use";
        EXPECT_EQ(k.lata[0].LiczbaMiesiecyRoku.surowe().toByteArray(), QByteArray("\"9\""));
        EXPECT_EQ(k.naglowek.NazwaSrodka.tekst(), QStringLiteral("Tokarka ''duża''"));
    }
    EXPECT_FALSE(dialogi.pokazano(QStringLiteral("Bład")));
}

TEST_F(NowySrodek, NieLiczbaOdmowionaINicNieZapisano) {
    struct Przypadek {
        const char* opis;
        const char* wartosc;
        const char* stawka;
        const char* pole;
    } przypadki[] = {{"value 12a", "12a", "20", "Wartość początkowa"},
                     {"rate abc", "10000", "abc", "Stawka"},
                     {"grouped value", "10 000", "20", "Wartość początkowa"}};
    for (const auto& p : przypadki) {
        dialogi.wyczysc();
        auto pol = pola();
        pol.txtPoczatkowa = QString::fromUtf8(p.wartosc);
        pol.txtStawkaAmortyzacji = QString::fromUtf8(p.stawka);
        // A refused calculation leaves the labels empty, and the save checks the numbers again by
        // itself. Even the space in "10 000" is refused.
        EXPECT_FALSE(WyliczNowySrodek(pol, dialogi)) << p.opis;
        EXPECT_TRUE(pol.LbRoczna.isEmpty()) << p.opis;
        EXPECT_FALSE(DopiszSrodek(stan, pol, dialogi)) << p.opis;
        EXPECT_TRUE(dialogi.pokazano(QString::fromUtf8(p.pole))) << p.opis;
        EXPECT_FALSE(folder.plik(kT).istniejePlik()) << p.opis;
    }
}

TEST_F(NowySrodek, ZbiorUcietyOdmawiaNowejKarty) {
    // The cut falls inside card 2. A card appended there would follow an unfinished record, so the
    // save stops and the bytes stay.
    const QByteArray uciety = BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}})).chopped(30);
    folder.zapiszBajty(kT, uciety);
    EXPECT_FALSE(DopiszSrodek(stan, pola(), dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("odczyt przerwany na karcie nr 2")));
    EXPECT_EQ(folder.czytajBajty(kT), uciety);
}

TEST_F(NowySrodek, AnulowanieNicNieZapisuje) {
    dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(DopiszSrodek(stan, pola(), dialogi));
    EXPECT_FALSE(folder.plik(kT).istniejePlik());
}

TEST_F(NowySrodek, BrakFolderuZostajeUtworzony) {
    // With no earlier cards the numbering starts at 1, and a save without WyliczNowySrodek is
    // accepted.
    auto p = pola();
    ASSERT_TRUE(DopiszSrodek(stan, p, dialogi));
    const auto o = CzytajKartySrodkow(folder.czytajBajty(kT));
    ASSERT_EQ(o.karty.size(), 1u);
    EXPECT_EQ(NumerKartySrodka(o.karty[0].naglowek), 1);
    EXPECT_TRUE(o.karty[0].naglowek.AmortyzacjaMiesieczna.pusty()) << "saved without the calculation";
}


TEST_F(NowySrodek, NieudaneDopisanieZostawiaZbiorCaly) {
    // The disk refuses the card's bytes half-way: the file keeps the cards it held, nothing of the new one.
    const QByteArray karty = BajtyKart(KartaTestowa());
    folder.zapiszBajty(kT, karty);
    const int zapisano = WProcesie([&] {
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; once ignored,
        // the write fails with an error that the save can handle. The limit leaves room for 40
        // bytes of the new card, and 99 keeps a failed setup apart from a refused save.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(karty.size() + 40), static_cast<rlim_t>(karty.size() + 40)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
        return DopiszSrodek(stan, pola(), dialogi) ? 1 : 0;
    });
    EXPECT_EQ(zapisano, 0);
    EXPECT_EQ(folder.czytajBajty(kT), karty);
}
