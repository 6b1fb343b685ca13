/*
 * Lists a month's delivery notes as table rows with totals, then marks, hands over, deletes and
 * prints from that list. ListujWz takes the range of numbers from the counter table, looks for one
 * file per number and answers with a ZestawienieWz, whose rows or whole content the other
 * functions take as input. The fixture lays out May 2025 with eight numbers, the seventh of them
 * without a file, and the expected sums rest on that set. Dialog answers have to be queued before
 * the call that asks for them.
 */
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/delivery/zestawienie_wz.h"
#include "support/wz_testowe.h"
#include "support/zestawienie_wz_testowe.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>

namespace {
namespace K = KolumnaZestawieniaWz;

struct Zestawienie : SrodowiskoWz {
    Zestawienie() {
        UlozMiesiacWz(folder);
        // These three blanks are the margin that begins the non-empty lines of the expected
        // printout further down.
        stan.druk.MarginesWydruku = "   ";
    }
    // Turns a refusal into a test failure and an empty list, so the caller can go on without
    // opening an empty optional; the test that expects refusals calls ListujWz directly.
    ZestawienieWz listuj(ListowanieWz l, const QString& mm = "05", const QString& firma = {}, const QString& rok = "2025") {
        std::optional<ZestawienieWz> z = ListujWz(stan, mm, rok, firma, l, dialogi);
        EXPECT_TRUE(z.has_value());
        return z.value_or(ZestawienieWz{});
    }
    // Every file of the program folder with its bytes, to show that nothing was touched.
    std::map<QString, QByteArray> pliki() const { return folder.pliki(); }
};

QStringList Kolumna(const ZestawienieWz& z, int k) {
    QStringList c;
    for (const WierszZestawieniaWz& w : z.wiersze) c << w.komorki.value(k);
    return c;
}

// Searches by the shown number, not by index, because a filtered list leaves rows out: note 5 is
// at index 3 in NOWAK's list. The pointer leads into z and lasts only as long as z does; nullptr
// means no such row.
const WierszZestawieniaWz* Wiersz(const ZestawienieWz& z, const QString& nr) {
    for (const WierszZestawieniaWz& w : z.wiersze)
        if (w.komorki.value(K::NrKol) == nr) return &w;
    return nullptr;
}

}  // namespace

TEST(ListujWz, MiesiacWczytania) {
    Zestawienie s;
    const ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
    ASSERT_EQ(z.wiersze.size(), 8u);
    EXPECT_EQ(z.wiersze[0].komorki, (QStringList{"1", "00001/05", "14-05-2025", "NOWAK SP. Z O.O.", "HURTOWNIA", "6761234567",
                                                 "25,00", "5,75", "30,75", "V", QString(12, u' ')}));
    EXPECT_EQ(Kolumna(z, K::RodzajF), (QStringList{"V", "U", "E", "V", "V", "V", "", "U"}));
    EXPECT_EQ(Kolumna(z, K::Nazwisko)[6], "Brak Wz 00007/05");
    EXPECT_TRUE(z.wiersze[6].brakPliku);
    // A missing file still takes a row, with plain "0" sums and no kind, so the numbering goes on
    // without a gap.
    EXPECT_EQ(z.wiersze[6].komorki, (QStringList{"7", "00007/05", "", "Brak Wz 00007/05", "", "", "0", "0", "0", "", ""}));
    EXPECT_EQ(z.wiersze[7].komorki.value(K::NrWz), "00008/05");  // the rows after the missing one follow
    EXPECT_EQ(Kolumna(z, K::DoFaktury)[3], "Przen00041");
    // A note without lines: "0" sums and twelve blanks.
    EXPECT_EQ(z.wiersze[5].komorki.mid(K::Netto), (QStringList{"0", "0", "0", "V", QString(12, u' ')}));
    // Net and VAT add up to gross: 69,00 + 13,35 = 82,35.
    EXPECT_EQ(z.lbRazemNetto, "69,00");
    EXPECT_EQ(z.LbRazemVAT, "13,35");
    EXPECT_EQ(z.LbRazemBrutto, "82,35");
    EXPECT_TRUE(z.nazwyNiebieskie);
}

TEST(ListujWz, JednaWycenaWTrzechListach) {
    Zestawienie s;
    const ZestawienieWz zal = s.listuj(ListowanieWz::Zaladowanie), zm = s.listuj(ListowanieWz::PokazZmiany),
                        wyb = s.listuj(ListowanieWz::TylkoWybrane, "05", "NOWAK SP. Z O.O.");
    // The note whose gross price was edited (10,00 net, 13,00 gross) is valued alike in each, in its own formats.
    EXPECT_EQ(Wiersz(zal, "5")->komorki.mid(K::Netto, 3), (QStringList{"10,00", "3,00", "13,00"}));
    // VAT is gross less net, 13 - 10 = 3. This list drops the trailing zeros, while the selected
    // list drops them only for VAT.
    EXPECT_EQ(Wiersz(zm, "5")->komorki.mid(K::Netto, 3), (QStringList{"10", "3", "13"}));
    EXPECT_EQ(Wiersz(wyb, "5")->komorki.mid(K::Netto, 3), (QStringList{"10,00", "3", "13,00"}));
    // The month's totals agree between the load and the show-changes listings.
    EXPECT_EQ(zm.lbRazemNetto, zal.lbRazemNetto);
    EXPECT_EQ(zm.LbRazemVAT, zal.LbRazemVAT);
    EXPECT_EQ(zm.LbRazemBrutto, zal.LbRazemBrutto);
    EXPECT_EQ(Kolumna(zm, K::Nazwisko)[6], "Brak faktury 00007/05");
    EXPECT_FALSE(zm.nazwyNiebieskie);
    // Only NOWAK's notes and the missing-file row; the totals as plain numbers.
    EXPECT_EQ(Kolumna(wyb, K::NrKol), (QStringList{"1", "3", "4", "5", "7"}));
    // Against the whole month, notes 2, 6 and 8 are left out: net and gross both drop by 14,00 and
    // VAT stays at 13,35, so those notes carry no VAT in total.
    EXPECT_EQ(wyb.lbRazemNetto, "55");
    EXPECT_EQ(wyb.LbRazemVAT, "13,35");
    EXPECT_EQ(wyb.LbRazemBrutto, "68,35");
}

TEST(ListujWz, PolaMiesiacaIRoku) {
    struct Przypadek {
        const char* opis;
        QString mm, rok, firma;
        ListowanieWz l;
        std::optional<QStringList> numery;  // nothing: refused
    };
    // The month may have one or two digits, but the year needs four, and path characters are
    // turned down in both. June is accepted and gives a single row numbered 0, which is not the
    // same as a refusal.
    const Przypadek przypadki[] = {
        {"one digit lists May", "5", "2025", {}, ListowanieWz::Zaladowanie, QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"two digits list May", "05", "2025", {}, ListowanieWz::Zaladowanie, QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"an empty customer box lists the nameless note and the missing row", "05", "2025", {}, ListowanieWz::TylkoWybrane,
         QStringList{"6", "7"}},
        {"a month of no notes lists none", "06", "2025", {}, ListowanieWz::Zaladowanie, QStringList{"0"}},
        {"a year that is a path is refused", "05", "..\\2", {}, ListowanieWz::Zaladowanie, std::nullopt},
        {"a two-digit year is refused", "05", "25", {}, ListowanieWz::Zaladowanie, std::nullopt},
        {"month 13 is refused", "13", "2025", {}, ListowanieWz::PokazZmiany, std::nullopt},
        {"a month with a path is refused", "0/", "2025", {}, ListowanieWz::Zaladowanie, std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        Zestawienie s;
        const auto przed = s.pliki();
        const std::optional<ZestawienieWz> z = ListujWz(s.stan, p.mm, p.rok, p.firma, p.l, s.dialogi);
        // A refusal is an empty optional with exactly one message and no file touched; the
        // continue keeps the checks below from opening it.
        if (!p.numery) {
            EXPECT_FALSE(z) << p.opis;
            EXPECT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
            EXPECT_EQ(s.pliki(), przed) << p.opis;
            continue;
        }
        ASSERT_TRUE(z) << p.opis;
        EXPECT_EQ(Kolumna(*z, K::NrKol), *p.numery) << p.opis;
        if (z->wiersze.size() && p.mm == "5") {
            EXPECT_EQ(z->wiersze[0].komorki.value(K::NrWz), "00001/05") << p.opis;
        }
    }
}

TEST(ListujWz, ZakresPierwszyJedenOstatniZero) {
    Zestawienie s;
    // With first 1 and last 0 the range is empty, so no missing-file row appears either.
    ZapiszNumeracjeWz(s.folder, 5, 1, 0);
    EXPECT_TRUE(s.listuj(ListowanieWz::Zaladowanie).wiersze.empty());
    QFile::remove(s.folder.plik("FIRMA\\Parametry\\NumW25.dat").pelna());
    const ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
    EXPECT_TRUE(z.wiersze.empty());  // no counter table: an empty list
}

TEST(ListujWz, UszkodzonaWzKonczyListe) {
    Zestawienie s;
    // The text ends inside a quoted item. Unlike a missing file, which gets its own row, a damaged
    // one stops the listing: 1 and 2 stay, 3 to 8 do not appear.
    s.folder.zapisz("FIRMA\\WZ\\Wz250500003.dat", "2,\"NOWAK SP. Z O.O.\",\"HURT");
    const ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
    EXPECT_EQ(Kolumna(z, K::NrKol), (QStringList{"1", "2"}));
    EXPECT_FALSE(z.lbRazemNetto.has_value());  // the labels keep what they showed
    EXPECT_TRUE(s.dialogi.pokazano("Wz250500003.dat"));
}

TEST(OznaczDoFakturyWz, ZnakIPrzeniesione) {
    Zestawienie s;
    ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
    OznaczDoFakturyWz(z.wiersze[0], s.dialogi);
    // Marking twice leaves the mark in place, so the call sets it and does not toggle it.
    OznaczDoFakturyWz(z.wiersze[0], s.dialogi);
    EXPECT_EQ(z.wiersze[0].komorki[K::DoFaktury], "Do faktury");
    OznaczDoFakturyWz(z.wiersze[3], s.dialogi);
    EXPECT_EQ(z.wiersze[3].komorki[K::DoFaktury], "Przen00041");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"To zamówienie było już przeniesione do faktury !!"});
    ASSERT_TRUE(PrzekazWierszDoKorektyWz(s.stan, z.miesiac, z.wiersze[1]));
    // Index 1 is note 2, and the listed month supplies the rest of the name: 25, 05, 00002.
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, "Wz250500002.dat");
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, "KOWALSKI");
}

TEST(UsunWzZestawienia, PytanieIPlik) {
    struct Przypadek {
        const char* opis;
        int wiersz;
        Odpowiedz odpowiedz;
        bool odswiez;
        QString komunikat;
        bool plikZostaje;
    };
    const Przypadek przypadki[] = {
        {"Cancel leaves the file", 1, Odpowiedz::Anuluj, false, {}, true},
        {"OK deletes the file", 1, Odpowiedz::OK, true, " Usunięto !!", false},
        {"a missing-file row", 6, Odpowiedz::OK, true, " Nie znaleziono już tej faktury !", false},
    };
    for (const Przypadek& p : przypadki) {
        Zestawienie s;
        const ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
        const QString plik = "FIRMA\\WZ\\Wz25050000" + z.wiersze[p.wiersz].komorki[K::NrKol] + ".dat";
        s.dialogi.odpowiedz(p.odpowiedz);
        // The result says whether the list must be read again; a row whose file is already gone
        // asks for that too.
        EXPECT_EQ(UsunWzZestawienia(s.stan, z.miesiac, z.wiersze[p.wiersz], s.dialogi), p.odswiez) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().value(0), "Czy chcesz usunąć fakture nr " + z.wiersze[p.wiersz].komorki[K::NrWz]) << p.opis;
        // value(1) gives an empty string when there was no second message, which is what the
        // Cancel case expects.
        EXPECT_EQ(s.dialogi.komunikaty().value(1), p.komunikat) << p.opis;
        EXPECT_EQ(s.folder.plik(plik).istniejePlik(), p.plikZostaje) << p.opis;
        EXPECT_TRUE(s.folder.plik("FIRMA\\WZ\\Wz250500008.dat").istniejePlik()) << p.opis;
        EXPECT_TRUE(s.folder.plik("FIRMA\\Parametry\\NumW25.dat").istniejePlik()) << p.opis;
    }
}

TEST(DrukujZestawienieWz, WydrukCalychSum) {
    Zestawienie s;
    // The range is cut to one note so that the printed table and its totals rest on this note
    // alone.
    ZapiszNumeracjeWz(s.folder, 5, 1, 1);
    ZapiszWzZestawienia(s.folder, "Wz250500001.dat",
                        NaglowekWzZestawienia("NOWAK SP. Z O.O.", "HURTOWNIA", "6761234567", "1", "00001"),
                        {LiniaWzZestawienia("MASZYNA", "53676,83", "1", "23", "66022,50")});
    const ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
    // 66022,50 - 53676,83 = 12345,67. The label groups thousands with a no-break space, but the
    // printout must drop it: the VAT column is eight characters wide and 12345,67 fills it.
    ASSERT_EQ(z.LbRazemVAT, QString("12") + QChar(0x00A0) + "345,67");
    EXPECT_EQ(DrukujZestawienieWz(s.stan, z, s.uslugi), 1);
    const QString rowna = "   |====|==========|==========|=========================|==========|========|===========|";
    const QStringList oczekiwane = {
        "",
        "",
        "       Zestawienie Wz za miesiąc 03-2025     FIRMA",
        "       -----------------------------------------------   ",
        "",
        rowna,
        "   |L.P.|NR Wz     |DataFaktur|Nazwa Klienta            |wart.netto|wart.VAT|wart.brutto|",
        rowna,
        "   |   1|00001/05  |14-05-2025|NOWAK SP. Z O.O.         |  53676,83|12345,67|   66022,50|",
        "   |----|----------|----------|-------------------------|----------|--------|-----------|",
        rowna,
        "   |  Razem        |          |                         |  53676,83|12345,67|   66022,50|",
        rowna,
        "",
        "   ............................",
        "    sporzadził w 14-03-2025"};
    EXPECT_EQ(s.wydruk.linie, oczekiwane);
    EXPECT_EQ(s.wydruk.czcionki.value(0), "Courier New 10");
    EXPECT_EQ(s.wydruk.zadania, 1);
}

TEST(DrukujZestawienieWz, DrukarkaOdmawia) {
    Zestawienie s;
    const ZestawienieWz z = s.listuj(ListowanieWz::Zaladowanie);
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(DrukujZestawienieWz(s.stan, z, s.uslugi), 0);
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
    // Now the printer itself refuses: the result is again 0, but this time a message containing
    // 482 is shown.
    s.wydruk.odmowa = true;
    EXPECT_EQ(DrukujZestawienieWz(s.stan, z, s.uslugi), 0);
    EXPECT_TRUE(s.dialogi.pokazano("482"));
}
