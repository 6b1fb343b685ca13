/*
 * Checks the monthly PIT-4 declaration from opening the window to its file on disk. The window
 * starts with the month before the list date, takes row 1 from the payroll cards, is recalculated
 * and is then saved and loaded. Payroll import fills only that row and leaves the totals alone,
 * whereas saving and loading also recalculate them. Saving, loading and importing return a window
 * and a flag, and after a failure the window keeps its amounts. Files and dialogs go through the
 * shared fixture, so the tests compare exact bytes and messages.
 */
#include "core/taxes/pit4.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "support/place_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The header values are spread over several parts of the state, as the saved file draws on them
// together. The texts contain Polish letters so that the encoding is tested too.
struct SrodowiskoPIT4 : SrodowiskoTestowe {
    explicit SrodowiskoPIT4(const char* data = "15-04-2024") : SrodowiskoTestowe({.dataListy = data}) {
        QDir().mkpath(folder.sciezka() + QStringLiteral("/FIRMA/Pit4"));
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
        stan.wlasna.RodzajPlatnika = QStringLiteral("F");
        stan.wlasna.TelefonFirmy = QStringLiteral("12 345 67 89");
        stan.wlasna.RoboczyUrzadSkarbowy = QStringLiteral("US Kraków");
        stan.roboczy.RoboczaUlica = QStringLiteral("Długa");
        stan.roboczy.RoboczaMiejscowosc = QStringLiteral("Kraków");
        stan.klient.KrajKlienta = QStringLiteral("POLSKA");
        stan.parametry.SciezkaPlac = folder.sciezka() + QStringLiteral("/Lurvek");
    }
    // The default name is made of the firm, the two-digit month and the year, and matches the
    // period set in OknoTestowe.
    QByteArray plik(const char* nazwa = "FIRMA042024.dta") const {
        return folder.czytajBajty(QStringLiteral("FIRMA\\Pit4\\") + QString::fromLatin1(nazwa));
    }
};

// Fills only the first and the last of the eight rows, so the ends of the table are covered. The
// counts give 3 + 1 = 4, the payments 12500.5 + 800 = 13300.5 and the advances 1020.1 + 0.2 =
// 1020.3.
OknoPIT4 OknoTestowe() {
    OknoPIT4 o;
    o.txtMM = QStringLiteral("04");
    o.txtRRRR = QStringLiteral("2024");
    o.txtIlosc[0] = QStringLiteral("3");
    o.txtSumaWyplat[0] = QStringLiteral("12500,50");
    o.txtZaliczka[0] = QStringLiteral("1020,10");
    o.txtIlosc[7] = QStringLiteral("1");
    o.txtSumaWyplat[7] = QStringLiteral("800");
    o.txtZaliczka[7] = QStringLiteral("0,2");
    o.Pole(44) = QStringLiteral("0");
    o.Pole(50) = QStringLiteral("0,1");
    o.Pole(52) = QStringLiteral("20");
    o.txtWyjasnienia = QStringLiteral("Brak \"różnic\"");
    return o;
}

}  // namespace

// January must step back into December of the previous year, and October must give 09 with its
// leading zero.
TEST(OtworzPIT4, OkresToMiesiacPrzedDataListyDwieCyfry) {
    const struct {
        const char* data;
        const char* mm;
        const char* rok;
    } przypadki[] = {{"15-01-2024", "12", "2023"}, {"03-10-2024", "09", "2024"}};
    for (const auto& p : przypadki) {
        SrodowiskoPIT4 s(p.data);
        const OknoPIT4 o = OtworzPIT4(s.stan);
        EXPECT_EQ(o.txtMM, QString::fromLatin1(p.mm));
        EXPECT_EQ(o.txtRRRR, QString::fromLatin1(p.rok));
        EXPECT_EQ(o.Caption, QStringLiteral(" PIT4 Sklep Żółw"));
        EXPECT_EQ(o.lbDoPlac, s.stan.parametry.SciezkaPlac);
    }
    SrodowiskoPIT4 s;
    // Without a payroll folder the label shows a hint in place of the path.
    s.stan.parametry.SciezkaPlac.clear();
    EXPECT_EQ(OtworzPIT4(s.stan).lbDoPlac, QStringLiteral("Wprowadź ścieżkę do Płac w Inastalacyjne > Stawki"));
}

TEST(PrzeliczPIT4, WynikiWObuFormach) {
    struct Przypadek {
        const char* opis;
        OknoPIT4 okno;
        PokazPIT4 kto;
        QStringList oczekiwane;  // T1, T2, T3, 51, 53
    };
    OknoPIT4 puste;
    OknoPIT4 nadwyzka;
    // Box 52 at 250.5 exceeds box 51 at 100. Box 53 must then show 0 and not -150.5.
    nadwyzka.txtZaliczka[2] = QStringLiteral("100");
    nadwyzka.Pole(52) = QStringLiteral("250,5");
    OknoPIT4 przecinek;
    // The same text is read differently by column: as a count 2,5 becomes 2, as an amount it stays
    // 2.5. The count abc adds nothing.
    przecinek.txtIlosc[1] = QStringLiteral("2,5");
    przecinek.txtSumaWyplat[1] = QStringLiteral("2,5");
    przecinek.txtZaliczka[3] = QStringLiteral("0,1");
    przecinek.txtZaliczka[4] = QStringLiteral("0,2");
    przecinek.txtIlosc[5] = QStringLiteral("abc");
    // The third argument of PokazPrzeliczeniePIT4 picks the number format. Loading uses a decimal
    // comma, printing a leading space and a point. Wylicz uses the printing form for the totals
    // and box 51 but the comma form for box 53. For the test boxes, 51 is 1020.3 + 0.1 = 1020.4
    // and 53 is 1020.4 - 20 = 1000.4.
    const Przypadek przypadki[] = {
        {"all empty", puste, PokazPIT4::Wylicz, {" 0", " 0", " 0", " 0", "0"}},
        {"box 52 above 51", nadwyzka, PokazPIT4::Wylicz, {" 0", " 0", " 100", " 100", "0"}},
        {"2,5 a count 2, an amount 2.5", przecinek, PokazPIT4::Wylicz, {" 2", " 2.5", " 0.3", " 0.3", "0,3"}},
        {"the test boxes on load", OknoTestowe(), PokazPIT4::Wczytanie, {"4", "13300,5", "1020,3", "1020,4", "1000,4"}},
        {"the test boxes on print", OknoTestowe(), PokazPIT4::Wydruk, {" 4", " 13300.5", " 1020.3", " 1020.4", " 1000.4"}},
    };
    for (const Przypadek& p : przypadki) {
        // The results are written into the window, so each case works on a copy of its constant
        // table entry.
        OknoPIT4 o = p.okno;
        PokazPrzeliczeniePIT4(o, PrzeliczPIT4(o), p.kto);
        EXPECT_EQ((QStringList{o.TxtRazemIloscPod, o.txtRazemSumaWyplat, o.txtRazemZaliczka, o.Pole(51), o.Pole(53)}),
                  p.oczekiwane)
            << p.opis;
    }
}

// The integer part is padded to four digits but never cut, decimals are rounded to two places, and
// text that is not a number becomes zero.
TEST(OtworzPIT4, SumaWyplatPoUtracieFokusu) {
    EXPECT_EQ(FormatSumyWyplat(QStringLiteral("12,5")), QStringLiteral("0012,50"));
    EXPECT_EQ(FormatSumyWyplat(QStringLiteral("abc")), QStringLiteral("0000,00"));
    EXPECT_EQ(FormatSumyWyplat(QStringLiteral("12345,678")), QStringLiteral("12345,68"));
}

TEST(ZapiszPIT4, ZapisRownyWzorowiIWracaPoWczytaniu) {
    SrodowiskoPIT4 s;
    const WynikPIT4 w = ZapiszPIT4(OknoTestowe(), s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano) << s.dialogi.komunikaty().join(u'\n').toStdString();
    EXPECT_EQ(w.okno.Label30, QStringLiteral("Zapisane ! "));
    EXPECT_EQ(w.okno.Pole(53), QStringLiteral(" 1000.4"));
    // The exact file in Windows-1250, with Polish letters as hex escapes. Such an escape takes in
    // all hex digits after it, so a letter from a to f must not follow one directly. After the
    // header come eight rows of three bare numbers, where empty cells are written as 0, then boxes
    // 44 to 53 as quoted text in the form the window shows.
    const QByteArray wzor =
        "0\r\n\"04\"\r\n\"2024\"\r\n\"\"\r\n\"US Krak\xf3w\"\r\n\r\n\"F\"\r\n\r\n\"POLSKA\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
        "\"D\xb3uga\"\r\n\"\"\r\n\r\n\"Krak\xf3w\"\r\n\r\n\"\"\r\n"
        "3\r\n12500.5\r\n1020.1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "1\r\n800\r\n0.2\r\n"
        "\"0\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"0,1\"\r\n\" 1020.4\"\r\n\"20\"\r\n\" 1000.4\"\r\n"
        "\"Brak ''r\xf3\xbfnic''\"\r\n\"\"\r\n\"\"\r\n\"12 345 67 89\"\r\n\r\n";
    EXPECT_EQ(s.plik(), wzor);

    OknoPIT4 puste;
    // The one-digit month must still find the file named with 04.
    puste.txtMM = QStringLiteral("4");
    puste.txtRRRR = QStringLiteral("2024");
    const WynikPIT4 l = WczytajPIT4(puste, s.stan, s.dialogi);
    ASSERT_TRUE(l.wykonano);
    EXPECT_EQ(l.okno.txtSumaWyplat[0], QStringLiteral("12500,5"));
    // A cell that was empty at the save comes back as 0, since the file has no empty amounts in
    // the rows.
    EXPECT_EQ(l.okno.txtIlosc[3], QStringLiteral("0"));
    EXPECT_EQ(l.okno.Pole(50), QStringLiteral("0,1"));
    // The file holds box 53 as 1000.4 with a leading space, but after loading it appears in the
    // comma form.
    EXPECT_EQ(l.okno.Pole(53), QStringLiteral("1000,4"));
    EXPECT_EQ(l.okno.txtRazemSumaWyplat, QStringLiteral("13300,5"));
    // Double quotes delimit text in the file, so they were stored as pairs of apostrophes and are
    // not turned back.
    EXPECT_EQ(l.okno.txtWyjasnienia, QStringLiteral("Brak ''różnic''"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(ZapiszPIT4, WczytanaZapisujeNaglowekJakPrzeczytanyBezZmianyStanu) {
    SrodowiskoPIT4 s;
    ASSERT_TRUE(ZapiszPIT4(OknoTestowe(), s.stan, s.dialogi).wykonano);
    QByteArray b = s.plik();
    // Changes the number before the month, the tax office and the payer kind so that they differ
    // from the state. Only then can the test tell a header kept from the file from one taken from
    // the state.
    b.replace("\"US Krak\xf3w\"", "\"US Wieliczka\"").replace("0\r\n\"04\"", "7\r\n\"04\"").replace("\"F\"", "\"P\"");
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit4\\FIRMA042024.dta"), b);
    // A copy taken before the load, to show that loading does not write the file's header into the
    // application state.
    const AppState przed = s.stan;
    const WynikPIT4 l = WczytajPIT4(OknoTestowe(), s.stan, s.dialogi);
    ASSERT_TRUE(l.wykonano);
    EXPECT_EQ(s.stan.wlasna.RodzajPlatnika, przed.wlasna.RodzajPlatnika);
    EXPECT_EQ(s.stan.wlasna.TelefonFirmy, przed.wlasna.TelefonFirmy);
    EXPECT_EQ(s.stan.roboczy.RoboczaUlica, przed.roboczy.RoboczaUlica);
    EXPECT_EQ(s.stan.wlasna.RoboczyUrzadSkarbowy, przed.wlasna.RoboczyUrzadSkarbowy);
    s.stan.wlasna.TelefonFirmy = QStringLiteral("inny");
    ASSERT_TRUE(ZapiszPIT4(l.okno, s.stan, s.dialogi).wykonano);
    const QList<QByteArray> linie = s.plik().split('\n');
    EXPECT_EQ(linie[0], "7\r");
    EXPECT_EQ(linie[4], "\"US Wieliczka\"\r");
    EXPECT_EQ(linie[6], "\"P\"\r");
    EXPECT_EQ(linie[55], "\"12 345 67 89\"\r");
}

// The month is padded both in the returned window and in the file name, so no second file
// FIRMA52024.dta appears for the same month.
TEST(ZapiszPIT4, MiesiacJednocyfrowyZapisanyJako05) {
    SrodowiskoPIT4 s;
    OknoPIT4 o = OknoTestowe();
    o.txtMM = QStringLiteral("5");
    const WynikPIT4 w = ZapiszPIT4(o, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    EXPECT_EQ(w.okno.txtMM, QStringLiteral("05"));
    EXPECT_TRUE(s.plik("FIRMA052024.dta").startsWith("0\r\n\"05\"\r\n\"2024\"\r\n"));
    EXPECT_TRUE(s.plik("FIRMA52024.dta").isEmpty());
}

TEST(ZapiszPIT4, BladNazywaPlikIZostawiaOkno) {
    const struct {
        const char* opis;
        bool bezFolderu;
        bool przerwij;
        // The three cases fail at different points: no folder to write to, an error thrown by the
        // hook at step 0, and a period refused because there is no month 13.
        const char* mm;
    } przypadki[] = {{"no Pit4 folder", true, false, "04"},
                     {"the rename fails", false, true, "04"},
                     {"month 13", false, false, "13"}};
    for (const auto& p : przypadki) {
        SrodowiskoPIT4 s;
        const QByteArray stary = "stary plik\r\n";
        if (p.bezFolderu) QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/Pit4")).removeRecursively();
        else s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit4\\FIRMA042024.dta"), stary);
        OknoPIT4 o = OknoTestowe();
        o.txtMM = QString::fromLatin1(p.mm);
        const auto punkt = [&](int krok) {
            if (p.przerwij && krok == 0) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
        };
        const WynikPIT4 w = ZapiszPIT4(o, s.stan, s.dialogi, punkt);
        EXPECT_FALSE(w.wykonano) << p.opis;
        EXPECT_TRUE(w.okno.Label30.isEmpty()) << p.opis;
        EXPECT_EQ(w.okno.txtSumaWyplat[0], o.txtSumaWyplat[0]) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        // Without the folder there is no old file to compare. In the other two cases the previous
        // file must be unchanged byte for byte.
        if (!p.bezFolderu) {
            EXPECT_EQ(s.plik(), stary) << p.opis;
        }
        // For month 13 only the number of messages is checked, not that the message names a file.
        if (std::string(p.mm) == "04") {
            EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("FIRMA042024.dta"))) << p.opis;
        }
    }
}

// A missing file returns a false flag without a message, while a damaged one is named in a
// message. In both cases the window keeps its amounts, and the damaged file is not rewritten.
TEST(WczytajPIT4, BrakPlikuNicNieMowiUszkodzonyNazwany) {
    SrodowiskoPIT4 s;
    const OknoPIT4 o = OknoTestowe();
    WynikPIT4 w = WczytajPIT4(o, s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_EQ(w.okno.txtSumaWyplat[0], o.txtSumaWyplat[0]);
    // The first file ends after two items. The second has more line ends than a saved file but
    // starts with x where a number belongs.
    for (const QByteArray& zly : {QByteArray("0\r\n\"04\"\r\n"), QByteArray("x\r\n") + QByteArray(56 * 2, '\n')}) {
        s.dialogi.wyczysc();
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\Pit4\\FIRMA042024.dta"), zly);
        w = WczytajPIT4(o, s.stan, s.dialogi);
        EXPECT_FALSE(w.wykonano);
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("FIRMA042024.dta")));
        EXPECT_EQ(w.okno.txtZaliczka[0], o.txtZaliczka[0]);
        EXPECT_EQ(s.plik(), zly);
    }
}

namespace {
// Must equal the last part of SciezkaPlac in the fixture, or the cards would be written where the
// import does not look.
const QString kPlace = QStringLiteral("Lurvek");
}

TEST(PobierzZKartotekPIT4, TabelaFolderowPlac) {
    struct Przypadek {
        const char* opis;
        // Runs on a fresh fixture before the import and may write cards or change the payroll
        // path.
        std::function<void(SrodowiskoPIT4&)> przygotuj;
        bool wykonano;
        // Compared only when the import succeeds. After a failure, row 1 must still hold what the
        // window had before.
        QStringList wiersz1;  // count, sum paid, advance
        const char* komunikat = nullptr;
    };
    const auto lista = [](SrodowiskoPIT4& s, QStringList kody) {
        ZapiszListePlac(s.folder, kPlace, QStringLiteral("FIRMA"), kody);
    };
    const auto karta = [](SrodowiskoPIT4& s, const char* kod, std::vector<WpisKartyTestowy> w) {
        ZapiszKartePlac(s.folder, kPlace, QStringLiteral("FIRMA"), QString::fromLatin1(kod), QStringLiteral("2404"), w);
    };
    const char* zlaSciezka = "Źle wybrana sciezka do płac w Instalcyjne>Stawki  (np.C:\\Lurvek) ";
    const Przypadek przypadki[] = {
        {"owner and 150 = 2 left out, a missing card skipped, two records count 2",
         [&](SrodowiskoPIT4& s) {
             lista(s, {"A1", "B2", "BRAK"});
             // Three entries count: 1000.05 + 0.1 + 99.95 = 1100.1 paid and 100.1 + 0.2 + 10 =
             // 110.3 in advances. The entry with 150 = 2 and the one with code 051x are left out,
             // while code 05 is counted. BRAK has no card and is skipped.
             WpisKartyTestowy wolny = WpisPracownika("50", "500");
             wolny.liczby[150] = QStringLiteral("2");
             WpisKartyTestowy wlasciciel = WpisPracownika("70", "700", "051x");
             wlasciciel.liczby[150] = QStringLiteral("1");
             karta(s, "A1", {WpisPracownika("100.1", "1000.05"), wlasciciel, WpisPracownika("0.2", "0.1")});
             karta(s, "B2", {wolny, WpisPracownika("10", "99.95", "05")});
         },
         true, {"3", "1100,1", "110,3"}},
        {"a code longer than 8 names its card by 8 characters",
         [&](SrodowiskoPIT4& s) {
             // ABCDEFGHIJ leads to the card ABCDEFGH, and the spaces around XY are removed before
             // its card is looked up.
             lista(s, {"ABCDEFGHIJ", " XY "});
             karta(s, "ABCDEFGH", {WpisPracownika("1", "2")});
             karta(s, "XY", {WpisPracownika("3", "4")});
         },
         true, {"2", "6", "4"}},
        {"a card found without regard to case",
         [&](SrodowiskoPIT4& s) {
             lista(s, {"abc", "E1"});
             karta(s, "ABC", {WpisPracownika("1", "2")});
             karta(s, "E1", {WpisPracownika("3", "4")});
         },
         true, {"2", "6", "4"}},
        {"an empty list", [&](SrodowiskoPIT4& s) { lista(s, {}); }, true, {"0", "", "0"}},
        {"a list without cards", [&](SrodowiskoPIT4& s) { lista(s, {"A1", "B2"}); }, true, {"0", "", "0"}},
        {"an empty payroll folder", [&](SrodowiskoPIT4& s) { s.stan.parametry.SciezkaPlac.clear(); }, false, {},
         zlaSciezka},
        {"a wrong folder", [&](SrodowiskoPIT4& s) { s.stan.parametry.SciezkaPlac += QStringLiteral("X"); }, false, {},
         zlaSciezka},
        {"no instal.dat", [&](SrodowiskoPIT4& s) { QDir().mkpath(s.stan.parametry.SciezkaPlac + QStringLiteral("/FIRMA")); },
         false, {}, "Błąd nr 53 w lini 1 "},
        {"a code ..\\x refused",
         [&](SrodowiskoPIT4& s) {
             // A1 has a good card, yet the refused second code stops the whole import, so row 1
             // gets no partial sum.
             lista(s, {"A1", "..\\x"});
             karta(s, "A1", {WpisPracownika("1", "2")});
         },
         false, {}, "..\\x"},
        {"a card ending inside a record",
         [&](SrodowiskoPIT4& s) {
             lista(s, {"A1"});
             QByteArray b = BajtyKarty({WpisPracownika("1", "2"), WpisPracownika("1", "2")});
             // Cuts into the second record. The first is complete, but its amounts must not be
             // used either.
             b.chop(40);
             s.folder.zapiszBajty(QStringLiteral("Lurvek\\FIRMA\\karta\\A12404.dta"), b);
         },
         false, {}, "A12404.dta"},
        {"item 150 not a whole number",
         [&](SrodowiskoPIT4& s) {
             lista(s, {"A1"});
             WpisKartyTestowy w = WpisPracownika("1", "2");
             w.liczby[150] = QStringLiteral("1.5");
             karta(s, "A1", {w});
         },
         false, {}, "Błąd nr 13 w lini 5 "},
    };
    for (const Przypadek& p : przypadki) {
        SrodowiskoPIT4 s;
        p.przygotuj(s);
        OknoPIT4 o = OknoTestowe();
        // No case yields a count of 9, so a 9 afterwards proves that a failed import left the cell
        // alone.
        o.txtIlosc[0] = QStringLiteral("9");
        const WynikPIT4 w = PobierzZKartotekPIT4(o, s.stan, s.dialogi);
        EXPECT_EQ(w.wykonano, p.wykonano) << p.opis;
        const QStringList wiersz1 = {w.okno.txtIlosc[0], w.okno.txtSumaWyplat[0], w.okno.txtZaliczka[0]};
        // A successful import without any records sets the count and the advance to 0 but leaves
        // the sum paid empty.
        if (p.wykonano) EXPECT_EQ(wiersz1, p.wiersz1) << p.opis;
        else EXPECT_EQ(wiersz1, (QStringList{"9", o.txtSumaWyplat[0], o.txtZaliczka[0]})) << p.opis;
        if (p.komunikat) EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis << " "
                                                                                          << s.dialogi.komunikaty().join(u'|').toStdString();
        else EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << p.opis;
        // Rows 2 to 8, part C and the totals as they were.
        for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(w.okno.txtSumaWyplat[i], o.txtSumaWyplat[i]) << p.opis;
        // The import does not recalculate; boxes and totals wait for a separate PrzeliczPIT4.
        EXPECT_EQ(w.okno.pole, o.pole) << p.opis;
        EXPECT_EQ(w.okno.txtRazemZaliczka, o.txtRazemZaliczka) << p.opis;
    }
}

// The import must take as many employees as the list has. A hundred times 0.1 has to read exactly
// 10, although plain binary addition ends just below it, and 100 x 1000.01 gives 100001.
TEST(PobierzZKartotekPIT4, StuPracownikowBezLimitu) {
    SrodowiskoPIT4 s;
    QStringList kody;
    for (int i = 1; i <= 100; ++i) kody << QStringLiteral("P%1").arg(i);
    ZapiszListePlac(s.folder, kPlace, QStringLiteral("FIRMA"), kody);
    for (const QString& kod : kody)
        ZapiszKartePlac(s.folder, kPlace, QStringLiteral("FIRMA"), kod, QStringLiteral("2404"),
                        {WpisPracownika("0.1", "1000.01")});
    const WynikPIT4 w = PobierzZKartotekPIT4(OknoTestowe(), s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    EXPECT_EQ(w.okno.txtIlosc[0], QStringLiteral("100"));
    EXPECT_EQ(w.okno.txtSumaWyplat[0], QStringLiteral("100001"));
    EXPECT_EQ(w.okno.txtZaliczka[0], QStringLiteral("10"));
}
