/*
 * Prints the write-off document, the register and the card of one asset, and compares the lines
 * with stored texts. The fixture writes the card file and fills in the company, the issuer and a
 * margin of two spaces. A print call takes its data from that state, asks through dialogi and
 * leaves its lines in wydruk. Each printout sets its own margin, so the margin also tells whether
 * a print went ahead or was given up.
 */
#include "core/assets/wydruki_srodkow.h"

#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "support/karty_srodkow_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString kT = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta");

// A file that does not open reads as an empty text. Tekst ends in a line break even for no lines,
// so a missing sample fails the comparison and cannot match an empty printout.
QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}
QString Tekst(const QStringList& linie) { return linie.join(u'\n') + u'\n'; }

struct WydrukiSrodkow : ::testing::Test, SrodowiskoTestowe {
    WydrukiSrodkow() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {
        folder.zapiszBajty(kT, BajtyKart(KartyAmortyzacjiMiesiaca()));
        stan.wlasna.NazwaFirmy = QStringLiteral("Firma");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        stan.wlasna.NipFirmy = QStringLiteral("5260001111");
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowal");
        stan.parametry.StawkaPodatku3 = QStringLiteral("19");
        // Two spaces differ from what the three printouts leave behind (three, one and none), so a
        // margin still at two means that nothing was printed.
        stan.druk.MarginesWydruku = QStringLiteral("  ");
    }
};
}  // namespace

TEST_F(WydrukiSrodkow, DokumentOdpisu) {
    ASSERT_TRUE(DrukujDokumentOdpisu(stan, uslugi)) << dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(Tekst(wydruk.linie), Oczekiwany("dokument_odpisu.txt"));
    EXPECT_EQ(wydruk.czcionki.first(), QStringLiteral("<poziomo>"));
    EXPECT_EQ(stan.druk.MarginesWydruku, QStringLiteral("   "));
    EXPECT_TRUE(wydruk.zakonczony);
}

TEST_F(WydrukiSrodkow, RejestrWidoku) {
    // The printout takes the rows handed to it and does not load the file again. That is why
    // clearing a cell in memory is enough to change what is printed.
    WynikWczytaniaSrodkow r = WczytajSrodki(KatalogFirmy(stan), stan.data.DataListy, WidokSrodkow::Amortyzowane);
    r.wiersze.front()[3].clear();  // no start date: the rate prints 0
    ASSERT_TRUE(DrukujRejestrSrodkow(r, stan, uslugi));
    EXPECT_EQ(Tekst(wydruk.linie), Oczekiwany("rejestr_srodkow.txt"));
    EXPECT_EQ(stan.druk.MarginesWydruku, QStringLiteral(" "));
}

TEST_F(WydrukiSrodkow, KartaWlasnaNumerIPojazd) {
    // card 12 is the first row of the register; its own number and name print
    folder.zapiszBajty(kT, BajtyKart(KartaTestowa({{1, "12"}, {2, "\"Ciężarówka\""}, {14, "\"WVW123\""}, {15, "\"WA 12345\""},
                                                   {18, "\"2020\""}, {16, "\"3\""}}) +
                                     KartaTestowa({{1, "1"}, {2, "\"Biurko\""}, {14, "\"X1\""}, {18, "\"2019\""}})));
    // Picks the card by its own number, not its row: 12 stands first in the file and 1 second.
    // Reading the number as a row would print the wrong card below.
    stan.srodki.NumerWybranejKarty = 12;
    ASSERT_TRUE(DrukujKarteSrodka(stan, uslugi));
    EXPECT_EQ(Tekst(wydruk.linie), Oczekiwany("karta_srodka_pojazd.txt"));
    EXPECT_EQ(stan.druk.MarginesWydruku, QString());

    // Emptied so that the two searches below see the second card's lines alone, as the first card
    // was printed to the same place.
    wydruk.linie.clear();
    stan.srodki.NumerWybranejKarty = 1;
    ASSERT_TRUE(DrukujKarteSrodka(stan, uslugi));
    EXPECT_FALSE(Tekst(wydruk.linie).contains("Nadwozia"));
    EXPECT_FALSE(Tekst(wydruk.linie).contains("Kwota umorzenia"));
}

TEST_F(WydrukiSrodkow, AnulowanieIBrakKarty) {
    const auto anuluj = [this] { dialogi.odpowiedz(Odpowiedz::Anuluj); };
    stan.srodki.NumerWybranejKarty = 1;
    // The answer is lined up before each print call, since the dialog is asked during the call.
    anuluj();
    EXPECT_FALSE(DrukujDokumentOdpisu(stan, uslugi));
    anuluj();
    EXPECT_FALSE(DrukujRejestrSrodkow({}, stan, uslugi));
    anuluj();
    EXPECT_FALSE(DrukujKarteSrodka(stan, uslugi));
    EXPECT_EQ(drukarka, nullptr);
    EXPECT_EQ(stan.druk.MarginesWydruku, QStringLiteral("  "));

    // Clears the cancelled answers and earlier messages, so the refusal that follows comes from
    // card number 99 not being found.
    dialogi.wyczysc();
    stan.srodki.NumerWybranejKarty = 99;
    EXPECT_FALSE(DrukujKarteSrodka(stan, uslugi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("nic nie wydrukowano")));
    EXPECT_EQ(drukarka, nullptr);
}
