/*
 * Tests changes to the fixed asset cards: adding and removing a year, moving a card to the file of
 * removed assets, working out the month's write-off and entering it in the monthly ledger. The
 * tests that change files write cards into a test folder, put the number of the selected card in
 * stan, call one operation and then compare files and recorded messages. The card is looked up by
 * its number, not its place, so the selection has to be set before the call. Refusals and failures
 * are proved by comparing bytes taken before and after. The ledger tests extend the same fixture
 * with company data and a ledger folder.
 */
#include "core/assets/zmiany_srodkow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/karty_srodkow_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
const QString kT = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta");
const QString kU = QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiU.dta");
// The name carries the two-digit year and the month: 2403 belongs to the fixture's date
// 15-03-2024. A test that changes the date has to look in another file, as the February 2020 one
// does with ksie2002.
const QString kKsiega = QStringLiteral("FIRMA\\ksiega\\ksie2403.dta");

// The outer cards take numbers 1 and 3, which leaves 2 for the card under test. Their texts also
// serve as the expected first and last bytes of the file, so both must build the same card on each
// call.
QString Pierwsza() { return KartaTestowa({{1, "1"}, {2, "\"Pierwsza\""}}); }
QString Ostatnia() { return KartaTestowa({{1, "3"}, {2, "\"Ostatnia\""}}); }

// gtest builds a new fixture object for each test, so folder, stan and dialogi start afresh.
// Within a loop they are shared by the cases, which is why the loops reset the selection, the
// files or the messages they depend on.
struct ZmianySrodkow : ::testing::Test, SrodowiskoTestowe {
    ZmianySrodkow() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {}
    // Puts the given card text between the two fixed neighbours, so that a write which disturbs
    // the cards around the changed one shows up.
    void karty(const QString& srodkowa) { folder.zapiszBajty(kT, BajtyKart(Pierwsza() + srodkowa + Ostatnia())); }
    // Reads the file again instead of trusting anything kept in memory, so the checks see what was
    // really written. A missing card records a failure and gives back an empty one; the callers
    // then stop at their ASSERT on the number of years before indexing into it.
    KartaSrodka wczytana(int numer, const QString& plik = kT) {
        for (const auto& k : CzytajKartySrodkow(folder.czytajBajty(plik)).karty)
            if (NumerKartySrodka(k.naglowek) == numer) return k;
        ADD_FAILURE() << "no card " << numer;
        return {};
    }
    // Compares raw bytes, not parsed fields, so even a change of formatting in cards 1 and 3
    // fails. It says nothing about what stands between them.
    void kartyObokNietkniete() {
        const QByteArray b = folder.czytajBajty(kT);
        EXPECT_TRUE(b.startsWith(BajtyKart(Pierwsza())));
        EXPECT_TRUE(b.endsWith(BajtyKart(Ostatnia())));
    }
};
}  // namespace

// Checks how the figures of an added year follow from the last year on the card and the method in
// header field 16: previous write-offs, base, yearly and monthly amount, in that order in p4, p5,
// p7 and p8.
TEST_F(ZmianySrodkow, NowyRokWedlugMetody) {
    struct Przypadek {
        const char* opis;
        ZmianyPozycji naglowek, rok;
        const char *p4, *p5, *p7, *p8;
    };
    // With 10000 as initial value and 2000 written off, the declining method takes 10000 - 2000 =
    // 8000 as base, a fifth of it, 1600, for the year and 1600 / 12 = 133.33 a month. The other
    // methods keep 10000 and get 2000 and 166.67. In the last case 7000 + 2000 = 9000 is already
    // written off, so the year is capped at the remaining 1000, or 83.33 a month.
    const Przypadek przypadki[] = {
        {"no method keeps the initial value", {{16, "\"\""}}, {}, "2000", "10000", "2000", "166.67"},
        {"declining", {{16, "\"2\""}}, {}, "2000", "8000", "1600", "133.33"},
        {"straight-line keeps the base", {{16, "\"1\""}}, {}, "2000", "10000", "2000", "166.67"},
        {"write-off read in full", {}, {{7, "\"1666,67\""}}, "1666.67", "10000", "2000", "166.67"},
        {"the last 1000 left", {}, {{4, "\"7000\""}}, "9000", "10000", "1000", "83.33"},
    };
    for (const auto& p : przypadki) {
        ZmianyPozycji h = p.naglowek;
        // The number is added to a copy here because the table rows hold only the fields that
        // matter to their case. The selection below must name the same number.
        h[1] = "2";
        karty(KartaTestowa(h, {RokTestowy(p.rok)}));
        // Set again on each pass, together with a rewritten file, so that a case does not depend
        // on what the previous one left.
        stan.srodki.NumerWybranejKarty = 2;
        const auto nowy = DopiszRokKarty(stan, QStringLiteral("2025"), dialogi);
        ASSERT_TRUE(nowy) << p.opis;
        EXPECT_TRUE(dialogi.komunikaty().isEmpty()) << p.opis;
        const KartaSrodka k = wczytana(2);
        ASSERT_EQ(k.lata.size(), 2u) << p.opis;
        // The header keeps its own count of years, which has to grow together with the list; the
        // raw text also proves that it is written without quotes.
        EXPECT_EQ(k.naglowek.LiczbaRokow.surowe(), "2") << p.opis;
        const RokAmortyzacji& r = k.lata[1];
        EXPECT_EQ(r.Rok.surowe(), "\"2025\"") << p.opis;
        EXPECT_EQ(r.UmorzeniaPoprzednie.tekst(), p.p4) << p.opis;
        EXPECT_EQ(r.PodstawaAmortyzacji.tekst(), p.p5) << p.opis;
        EXPECT_EQ(r.AmortyzacjaRoku.surowe(), p.p7) << p.opis;
        EXPECT_EQ(r.AmortyzacjaMiesieczna.surowe(), p.p8) << p.opis;
        EXPECT_EQ(r.UwagiRoczne.tekst(), "rok 2") << p.opis;
        EXPECT_EQ(r.IloscMiesiecyWRoku.tekst(), "9") << p.opis;
        // The earlier year must stay first: the new one is appended, not put in its place.
        EXPECT_EQ(k.lata[0].Rok.tekst(), "2024") << p.opis;
        kartyObokNietkniete();
    }
}

TEST_F(ZmianySrodkow, RokOdrzuconyNicNieZmienia) {
    karty(KartaTestowa({{1, "2"}}));
    const QByteArray przed = folder.czytajBajty(kT);
    stan.srodki.NumerWybranejKarty = 2;
    // The card already has 2024, so that year would be a duplicate and 2023 would go backwards. A
    // year of two digits, letters, an empty answer and a cancelled prompt (nullopt) are refused
    // too. All six are turned down without a message.
    const std::optional<QString> odpowiedzi[] = {QStringLiteral("25"), QStringLiteral("abcd"), QString(), std::nullopt,
                                                 QStringLiteral("2024"), QStringLiteral("2023")};
    for (const auto& o : odpowiedzi) {
        EXPECT_FALSE(DopiszRokKarty(stan, o, dialogi)) << o.value_or("Cancel").toStdString();
        EXPECT_TRUE(dialogi.komunikaty().isEmpty());
        EXPECT_EQ(folder.czytajBajty(kT), przed);
    }
    // No card has number 7. Unlike a bad year, a selection that cannot be found is reported, and
    // the file still keeps its bytes.
    stan.srodki.NumerWybranejKarty = 7;
    EXPECT_FALSE(DopiszRokKarty(stan, QStringLiteral("2025"), dialogi));
    EXPECT_FALSE(dialogi.komunikaty().isEmpty());
    EXPECT_EQ(folder.czytajBajty(kT), przed);
}

TEST_F(ZmianySrodkow, NieudanyZapisRokuZostawiaPlik) {
    karty(KartaTestowa({{1, "2"}}));
    const QByteArray przed = folder.czytajBajty(kT);
    stan.srodki.NumerWybranejKarty = 2;
    // The callback stands in for a disk failure during the write. The exception must not leave
    // DopiszRokKarty: it ends as a false result with a message, and the old file stays whole.
    EXPECT_FALSE(DopiszRokKarty(stan, QStringLiteral("2025"), dialogi,
                                [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, QStringLiteral("dysk")); }));
    EXPECT_FALSE(dialogi.komunikaty().isEmpty());
    EXPECT_EQ(folder.czytajBajty(kT), przed);
}

TEST_F(ZmianySrodkow, UsuniecieRoku) {
    // Three years make the middle one removable, so the test can tell apart removing row 2 from
    // cutting off either end.
    const QString trzyLata = KartaTestowa({{1, "2"}}, {RokTestowy(), RokTestowy({{1, "\"2025\""}}), RokTestowy({{1, "\"2026\""}})});
    karty(trzyLata);
    stan.srodki.NumerWybranejKarty = 2;
    const QByteArray przed = folder.czytajBajty(kT);
    // the grid of another card, a row that is no record
    for (const auto& [kartaLat, wiersz] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{2, 4}}) {
        // Messages from the previous case would otherwise satisfy the check that this one reported
        // something. Rows count from 1, so with three years both 0 and 4 are outside; the first
        // pair fails because the years shown belong to card 1 while card 2 is selected.
        dialogi.wyczysc();
        EXPECT_FALSE(UsunRokKarty(stan, kartaLat, wiersz, dialogi));
        EXPECT_FALSE(dialogi.komunikaty().isEmpty());
        EXPECT_EQ(folder.czytajBajty(kT), przed);
    }
    dialogi.wyczysc();
    // Row 2 is the year 2025, so 2024 and 2026 remain in their order and the header count drops
    // from 3 to 2.
    ASSERT_TRUE(UsunRokKarty(stan, 2, 2, dialogi));
    EXPECT_TRUE(dialogi.komunikaty().isEmpty());
    const KartaSrodka k = wczytana(2);
    ASSERT_EQ(k.lata.size(), 2u);
    EXPECT_EQ(k.naglowek.LiczbaRokow.surowe(), "2");
    EXPECT_EQ(k.lata[0].Rok.tekst(), "2024");
    EXPECT_EQ(k.lata[1].Rok.tekst(), "2026");
    kartyObokNietkniete();
}

// Removal goes by the selected number, 3, whatever row that card takes in a view. The card leaves
// the main file, is appended behind the card already in the file of removed assets, and the
// selection is cleared to 0.
TEST_F(ZmianySrodkow, UsuniecieSrodkaPrzenosiWybranaKarte) {
    // card 1 has ended its depreciation, so in the depreciated view card 3 stands in the second row
    folder.zapiszBajty(kT, BajtyKart(KartaTestowa({{1, "1"}, {20, "\"31-12-2024\""}}) + KartaTestowa({{1, "2"}}) +
                                     KartaTestowa({{1, "3"}, {2, "\"Wybrany\""}})));
    folder.zapiszBajty(kU, BajtyKart(KartaTestowa({{1, "9"}})));
    stan.srodki.NumerWybranejKarty = 3;
    ASSERT_TRUE(UsunSrodek(stan, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("Usunięto środek ")));
    EXPECT_EQ(folder.czytajBajty(kT), BajtyKart(KartaTestowa({{1, "1"}, {20, "\"31-12-2024\""}}) + KartaTestowa({{1, "2"}})));
    EXPECT_EQ(folder.czytajBajty(kU), BajtyKart(KartaTestowa({{1, "9"}}) + KartaTestowa({{1, "3"}, {2, "\"Wybrany\""}})));
    EXPECT_EQ(stan.srodki.NumerWybranejKarty, 0);
}

// Removal touches two files, so a failure at one of its steps must leave neither of them changed.
// Each case provokes a failure in a different way and compares the whole folder.
TEST_F(ZmianySrodkow, UsuniecieSrodkaNieudaneLubBezWyboru) {
    karty(KartaTestowa({{1, "2"}}));
    const auto przed = folder.pliki();
    const QString t = folder.plik(kT).pelna();
    // Cutting 5 characters drops T.dta, so SrodkiT.dta gives SrodkiU.dta and SrodkiTym.dta. Below,
    // cutting 4 drops only .dta, which gives SrodkiUT.dta for the copy.
    const QString u = t.chopped(5) + "U.dta";
    const QString tym = t.chopped(5) + "Tym.dta";
    struct Przypadek {
        const char* opis;
        // ustaw creates the obstacle and sprzatnij takes it away. A folder standing under the name
        // of a file to be written makes that write fail without any hook, so those cases leave
        // punkt empty.
        std::function<void()> ustaw, sprzatnij;
        ZapisWieluPlikow::PunktKroku punkt;
    };
    const Przypadek przypadki[] = {
        {"stopped before any step", [] {}, [] {},
         [](int krok) {
             if (krok == 0) throw Blad(NumerBledu::BladDostepu, QStringLiteral("dysk"));
         }},
        {"the temporary name taken by a folder", [&] { QDir().mkpath(tym); }, [&] { QDir(tym).removeRecursively(); }, {}},
        {"the removed file's copy taken by a folder", [&] { QDir().mkpath(u.chopped(4) + "T.dta"); },
         [&] { QDir(u.chopped(4) + "T.dta").removeRecursively(); }, {}},
    };
    for (const auto& p : przypadki) {
        dialogi.wyczysc();
        stan.srodki.NumerWybranejKarty = 2;
        p.ustaw();
        // Taken after the obstacle is set up, because the call is compared with the folder as it
        // stood just before it. The comparison with przed follows only after the cleaning, which
        // also clears the way for the next case.
        const auto stan0 = folder.pliki();
        EXPECT_FALSE(UsunSrodek(stan, dialogi, p.punkt)) << p.opis;
        EXPECT_FALSE(dialogi.pokazano(QStringLiteral("Usunięto środek"))) << p.opis;
        EXPECT_FALSE(dialogi.komunikaty().isEmpty()) << p.opis;
        EXPECT_EQ(folder.pliki(), stan0) << p.opis;
        p.sprzatnij();
        EXPECT_EQ(folder.pliki(), przed) << p.opis;
    }
    dialogi.wyczysc();
    // Zero means that no card is selected, the same value a successful removal leaves behind, so a
    // second removal straight after the first takes nothing.
    stan.srodki.NumerWybranejKarty = 0;
    EXPECT_FALSE(UsunSrodek(stan, dialogi));
    EXPECT_FALSE(dialogi.pokazano(QStringLiteral("Usunięto środek")));
    EXPECT_EQ(folder.pliki(), przed);
}

TEST_F(ZmianySrodkow, AmortyzacjaMiesiaca) {
    const AmortyzacjaMiesiaca am = ObliczAmortyzacjeMiesiaca(CzytajKartySrodkow(BajtyKart(KartyAmortyzacjiMiesiaca())), "15-03-2024");
    std::vector<std::pair<int, std::int64_t>> pozycje;
    for (const auto& p : am.pozycje) pozycje.emplace_back(p.ktoraKarta, p.groszeMiesiaca);
    // The first number is the place of the card counted from 0, the second the amount in grosze. A
    // card with 0 to write off this month is still listed, and cards left out have no entry:
    // 116667 + 50000 + 0 = 166667, printed as 1666,67.
    EXPECT_EQ(pozycje, (std::vector<std::pair<int, std::int64_t>>{{0, 116667}, {4, 50000}, {6, 0}}));
    EXPECT_EQ(am.suma, 166667);
    EXPECT_EQ(am.sumaTekst(), "1666,67");
    EXPECT_TRUE(am.komunikaty.isEmpty());

    // A date that cannot be read excludes the card from the write-off but is not passed over in
    // silence: the message quotes the date as it stands.
    const AmortyzacjaMiesiaca zla =
        ObliczAmortyzacjeMiesiaca(CzytajKartySrodkow(BajtyKart(KartaTestowa({{9, "\"15-1x-2023\""}}))), "15-03-2024");
    EXPECT_TRUE(zla.pozycje.empty());
    ASSERT_EQ(zla.komunikaty.size(), 1);
    EXPECT_TRUE(zla.komunikaty[0].contains("15-1x-2023"));
}

// The write-off read off the bytes, the file shared among the threads in parts, against the one worked out from
// every card read whole: the same cards in the same order, the same sum and messages.
TEST_F(ZmianySrodkow, AmortyzacjaZBajtowJakZCalychKart) {
    QString wiele;
    for (int i = 0; i < 150; ++i) wiele += KartyAmortyzacjiMiesiaca();
    // The faulty card comes after 150 copies of seven cards, at place 1050 counted from 0, so its
    // message must come through from deep inside a file read in parts.
    wiele += KartaTestowa({{1, "8"}, {9, "\"15-1x-2023\""}});
    const QByteArray duzy = BajtyKart(wiele + KartyAmortyzacjiMiesiaca());
    // Guards the test itself: if the file fitted in one part, the comparison below would pass
    // without trying the sharing among threads.
    ASSERT_GT(CzesciKartSrodkow(duzy).size(), 1u);
    for (const QByteArray& dane : {duzy, duzy.chopped(25), BajtyKart(KartyAmortyzacjiMiesiaca())})
        for (const bool zPliku : {false, true}) {  // (of the file, each part read on its thread)
            const OdczytKartSrodkow karty = CzytajKartySrodkow(dane);
            const AmortyzacjaMiesiaca oczekiwana = ObliczAmortyzacjeMiesiaca(karty, "15-03-2024");
            OdczytKartSrodkow odczyt;
            const Sciezka plik = folder.zapiszBajty(kT, dane);
            const AmortyzacjaMiesiaca am = zPliku ? AmortyzacjaMiesiacaZPliku(plik, "15-03-2024", odczyt)
                                                  : AmortyzacjaMiesiacaZBajtow(dane, "15-03-2024", odczyt);
            // Cutting off the last 25 bytes breaks the final card. The card where reading stopped
            // and the reason must agree with those of the plain reader, even though the parts are
            // read separately.
            EXPECT_EQ(odczyt.kartaPrzerwania, karty.kartaPrzerwania);
            EXPECT_EQ(odczyt.przyczyna, karty.przyczyna);
            ASSERT_EQ(am.pozycje.size(), oczekiwana.pozycje.size());
            for (std::size_t i = 0; i < am.pozycje.size(); ++i) {
                EXPECT_EQ(am.pozycje[i].ktoraKarta, oczekiwana.pozycje[i].ktoraKarta) << i;
                EXPECT_EQ(am.pozycje[i].groszeMiesiaca, oczekiwana.pozycje[i].groszeMiesiaca) << i;
            }
            EXPECT_EQ(am.suma, oczekiwana.suma);
            EXPECT_EQ(am.komunikaty, oczekiwana.komunikaty);
        }
    // The figures of the cards not yet written off in full, pinned: cards 1, 5 and 7 of every copy of the seven
    // (the card of the wrong date before the last copy skipped with its message).
    std::vector<std::pair<int, std::int64_t>> oczekiwane;
    for (int kopia = 0; kopia <= 150; ++kopia) {
        // The faulty card shifts the last copy by one, so it starts at 150 * 7 + 1 = 1051 instead
        // of 1050. With copies 0 to 150 there are 151 of them, hence 151 times 166667 in the sum.
        const int pierwsza = kopia * 7 + (kopia == 150 ? 1 : 0);
        oczekiwane.insert(oczekiwane.end(), {{pierwsza, 116667}, {pierwsza + 4, 50000}, {pierwsza + 6, 0}});
    }
    OdczytKartSrodkow odczyt;
    const AmortyzacjaMiesiaca am = AmortyzacjaMiesiacaZBajtow(duzy, "15-03-2024", odczyt);
    EXPECT_TRUE(odczyt.caly());
    std::vector<std::pair<int, std::int64_t>> pozycje;
    for (const auto& p : am.pozycje) pozycje.emplace_back(p.ktoraKarta, p.groszeMiesiaca);
    EXPECT_EQ(pozycje, oczekiwane);
    EXPECT_EQ(am.suma, 151 * 166667);
    ASSERT_EQ(am.komunikaty.size(), 1);
    EXPECT_TRUE(am.komunikaty[0].startsWith("Karta nr 8 (")) << am.komunikaty[0].toStdString();
}

namespace {
struct Ksiegowanie : ZmianySrodkow {
    Ksiegowanie() {
        folder.zapiszBajty(kT, BajtyKart(KartyAmortyzacjiMiesiaca()));
        // The ledger layout depends on this month. 2020-02 itself is still read back with 36
        // below, while 2024-03 is read with 44.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.wlasna.NazwaFirmy = QStringLiteral("Firma");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.KodPocztowyFirmy = QStringLiteral("00-950");
        stan.wlasna.PocztaFirmy = QStringLiteral("00-950 Warszawa");
        stan.wlasna.NipFirmy = QStringLiteral("5260001111");
        // The folder has to exist beforehand: entering the write-off creates the ledger file but
        // not its folder, as the last part of the short layout test shows.
        QDir().mkpath(folder.sciezka() + "/FIRMA/ksiega");
    }
};
}  // namespace

TEST_F(Ksiegowanie, WpisAmortyzacji) {
    ASSERT_TRUE(WpiszAmortyzacjeDoKsiegi(stan, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral(" Wpisano do ksiegi amortyzację za miesiac 03-2024 w kwocie = 1666,67")));
    const auto odczyt = CzytajKsiegeMiesiecznaCala(folder.czytajBajty(kKsiega), 44);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 1u);
    const WpisKsiegi& w = odczyt.rekordy[0];
    EXPECT_EQ(w.NrPozycji.surowe(), "30");
    // The entry is booked on the last day of the month, 31 March, while the date of issue stays
    // the 15th.
    EXPECT_EQ(w.Dzien.surowe(), "\"31\"");
    EXPECT_EQ(w.NrDokumentu.tekst(), "Amortyzacja 03-2024");
    EXPECT_EQ(w.NazwaPodmiotu.tekst(), "Firma Nowak");
    EXPECT_EQ(w.RodzajTransakcji.tekst(), "PozostWydatki");
    EXPECT_EQ(w.PozostaleWydatki.tekst(), "1666,67");
    EXPECT_EQ(w.DataWystawienia.tekst(), "15-03-2024");
    EXPECT_EQ(w.PozostaleNettoVatA.tekst(), "0");
    EXPECT_EQ(w.Miejscowosc.tekst(), "Warszawa");
    const QString z = w.ZnacznikiJPK.tekst();
    // The markers are one string of fixed widths: 25 characters from 110, 16 from 135 and the 10
    // of the date from 151 make 161. Padding is trimmed before comparing, so the total length is
    // what proves the positions.
    ASSERT_EQ(z.size(), 161);
    EXPECT_EQ(z.mid(10, 4), "PLPL");
    EXPECT_EQ(z.mid(110, 25).trimmed(), "Amortyzacja");
    EXPECT_EQ(z.mid(135, 16).trimmed(), "Gotowka");
    EXPECT_EQ(z.mid(151), "15-03-2024");

    // a second press
    dialogi.wyczysc();
    // The document number, Amortyzacja 03-2024, is named when the same month is entered again. The
    // call is refused and the ledger must keep its single entry byte for byte.
    const QByteArray raz = folder.czytajBajty(kKsiega);
    EXPECT_FALSE(WpiszAmortyzacjeDoKsiegi(stan, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("Amortyzacja 03-2024")));
    EXPECT_FALSE(dialogi.pokazano(QStringLiteral("Wpisano")));
    EXPECT_EQ(folder.czytajBajty(kKsiega), raz);
}

TEST_F(Ksiegowanie, UkladKrotkiIBrakFolderu) {
    stan.data.DataListy = QStringLiteral("10-02-2020");
    ASSERT_TRUE(WpiszAmortyzacjeDoKsiegi(stan, dialogi));
    const auto odczyt = CzytajKsiegeMiesiecznaCala(folder.czytajBajty("FIRMA\\ksiega\\ksie2002.dta"), 36);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 1u);
    // 2020 is a leap year, so the last day of February is 29.
    EXPECT_EQ(odczyt.rekordy[0].Dzien.tekst(), "29");

    QDir(folder.sciezka() + "/FIRMA/ksiega").removeRecursively();
    dialogi.wyczysc();
    stan.data.DataListy = QStringLiteral("15-03-2024");
    EXPECT_FALSE(WpiszAmortyzacjeDoKsiegi(stan, dialogi));
    EXPECT_TRUE(dialogi.pokazano(QStringLiteral("Błąd 76 w lini 22")));
    EXPECT_FALSE(dialogi.pokazano(QStringLiteral("Wpisano")));
    EXPECT_FALSE(QDir(folder.sciezka() + "/FIRMA/ksiega").exists());
}

// Whatever form the file stands in, the removal writes what reading every card and writing the others back writes,
// and the file of removed assets gets the card as the writer writes it.
TEST_F(ZmianySrodkow, UsuniecieSrodkaJakZapisPozostalychKart) {
    // Number 2 stands in the middle with two years, so the cards before and after it both have to
    // be carried over.
    const QByteArray wzor = BajtyKart(Pierwsza() + KartaTestowa({{1, "2"}, {2, "\"Wybrany\""}}, {RokTestowy(), RokTestowy()}) + Ostatnia());
    for (const FormaPlikuKart& p : FormyPlikuKart(wzor, 2, QStringLiteral("Druga dwojka"))) {
        folder.zapiszBajty(kT, p.dane);
        // The file of removed assets is appended to, so what the previous form left would spoil
        // the comparison. On the first pass there is nothing to delete and the result is ignored.
        QFile::remove(folder.plik(kU).pelna());
        OdczytKartSrodkow karty = CzytajKartySrodkow(p.dane);
        ASSERT_TRUE(karty.caly()) << p.opis;
        QByteArray przeniesiona;
        // The card is written out before erase, which destroys it in the list. Place 1 counted
        // from 0 is the second card, the one the removal must choose.
        ZapiszKarteSrodka(przeniesiona, karty.karty.at(1));
        karty.karty.erase(karty.karty.begin() + 1);
        stan.srodki.NumerWybranejKarty = 2;
        ASSERT_TRUE(UsunSrodek(stan, dialogi)) << p.opis;
        EXPECT_EQ(folder.czytajBajty(kT), ZapiszKartySrodkow(karty.karty)) << p.opis;
        EXPECT_EQ(folder.czytajBajty(kU), przeniesiona) << p.opis;
    }
}
