/*
 * Checks reading, appending to and editing a firm's postal code register, a text file of twelve
 * items per entry. The tests start from a register with numbers out of order, make one call, and
 * compare the whole file, the scripted dialog's messages and the returned value. An append leaves
 * the old entries alone, while an edit rewrites and renumbers the register, so the same fixture
 * gives different numbers in the two cases.
 */
#include "core/common/app_state.h"
#include "core/firm/kody_pocztowe_rejestr.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kPlik = QStringLiteral("FIRMA\\Parametry\\KodyPocztowe.dta");

// The firm FIRMA with its Parametry folder and, when given, its postal code register.
struct Firma : SrodowiskoTestowe {
    explicit Firma(const QString& kody = {}) { folder.zapiszLubFolder(kPlik, kody); }
    QString plik() const { return folder.czytaj(kPlik); }
};

// The numbers 5 and 3 match neither place nor order, so a renumbering shows at once. The second
// entry has an empty quoted street and four items with nothing at all, and both forms must survive
// a save.
const QString kDwa = QStringLiteral(
    "\"5\",\"00-950\",\"Warszawa\",\"Warszawa\",\"Warszawa\",\"mazowieckie\",\"Warszawa\",\"Prosta\",\"a\",\"b\",\"c\",\"d\"\n"
    "\"3\",\"30-001\",\"Kraków\",\"Kraków\",\"Kraków\",\"małopolskie\",\"Kraków\",\"\",,,,\n");

// Holds just six of the twelve items. The number is worked out by the code, and the street and the
// four items after it do not come from here.
PolaKoduPocztowego Pola() {
    return {QStringLiteral("31-002"), QStringLiteral("Kraków 1"), QStringLiteral("Kraków"), QStringLiteral("Kraków"),
            QStringLiteral("małopolskie"), QStringLiteral("krakowski")};
}

}  // namespace

TEST(KodyPocztoweRejestr, WczytanieZPostepem) {
    Firma f(kDwa);
    std::vector<int> postep;
    const auto wpisy = WczytajKodyPocztowe(f.stan, [&](int n) { postep.push_back(n); });
    ASSERT_EQ(wpisy.size(), 2u);
    EXPECT_EQ(wpisy[0].Ulica.tekst(), QStringLiteral("Prosta"));
    // The callback receives the running count after each entry, here 1 and then 2, not a
    // percentage.
    EXPECT_EQ(postep, (std::vector<int>{1, 2}));
    // Reading also leaves the values of the last entry in the shared working state.
    EXPECT_EQ(f.stan.roboczy.RoboczaPoczta, QStringLiteral("Kraków"));
    EXPECT_EQ(f.stan.roboczy.RoboczeWojewodztwo, QStringLiteral("małopolskie"));
    Firma brak;
    // A missing register reads as an empty list, and the progress callback may be left out.
    EXPECT_TRUE(WczytajKodyPocztowe(brak.stan).empty());
}

TEST(KodyPocztoweRejestr, DopisanieNumerujePoWpisach) {
    Firma f(kDwa);
    ASSERT_TRUE(DopiszKodPocztowy(f.stan, Pola(), f.dialogi));
    // The new number is the entry count plus one, 2 + 1 = 3, although an entry numbered 3 exists.
    // Old entries keep their numbers.
    EXPECT_EQ(f.plik(), QString(kDwa).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                            QStringLiteral("\"3\",\"31-002\",\"Kraków 1\",\"Kraków\",\"Kraków\",\"małopolskie\","
                                           "\"krakowski\",\"\",,,,\r\n"));
    EXPECT_EQ(f.dialogi.komunikaty(), QStringList{QStringLiteral("Dopisano dane do kodów pocztowych ")});
    EXPECT_EQ(f.dialogi.zapis()[0].ikona, Ikona::Informacja);

    Firma nowa;  // a missing register is made
    ASSERT_TRUE(DopiszKodPocztowy(nowa.stan, Pola(), nowa.dialogi));
    EXPECT_TRUE(nowa.plik().startsWith(QStringLiteral("\"1\",\"31-002\"")));

    SrodowiskoTestowe bezFolderu;  // no Parametry folder: nothing written, and the user is told
    EXPECT_FALSE(DopiszKodPocztowy(bezFolderu.stan, Pola(), bezFolderu.dialogi));
    ASSERT_EQ(bezFolderu.dialogi.komunikaty().size(), 1);
    EXPECT_EQ(bezFolderu.dialogi.komunikaty()[0], QStringLiteral(" Błąd nr 76 w linii 1  Nie znaleziono ścieżki"));
    EXPECT_EQ(bezFolderu.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
}

TEST(KodyPocztoweRejestr, ZapisEdycjiRenumerujeIZachowujeUlice) {
    Firma f(kDwa);
    PolaKoduPocztowego p = Pola();
    p.txtKodPocztowy = QStringLiteral("00-951");
    // The entry is found by its old code, post office and town. The last two are given here in
    // other letter case than "Warszawa" and still match.
    const auto zmienione = ZapiszKodPocztowy(f.stan, QStringLiteral("00-950"), QStringLiteral("WARSZAWA"),
                                             QStringLiteral("warszawa"), p, f.dialogi);
    ASSERT_TRUE(zmienione);
    // The result lists the places of the replaced entries, counted from 1.
    EXPECT_EQ(*zmienione, std::vector<int>{1});
    // Number 5 becomes 1 and 3 becomes 2. The replaced entry keeps "Prosta" and the four items
    // after it, since the edited fields do not carry them.
    EXPECT_EQ(f.plik(),
              QStringLiteral("\"1\",\"00-951\",\"Kraków 1\",\"Kraków\",\"Kraków\",\"małopolskie\",\"krakowski\","
                             "\"Prosta\",\"a\",\"b\",\"c\",\"d\"\r\n"
                             "\"2\",\"30-001\",\"Kraków\",\"Kraków\",\"Kraków\",\"małopolskie\",\"Kraków\",\"\",,,,\r\n"));
    EXPECT_EQ(f.dialogi.komunikaty(),
              QStringList{QStringLiteral("Wymnieniono dane w wybranym rekordzie kodów pocztowych ")});

    // The heading row chosen: nothing replaced, the file still renumbered and the message shown.
    Firma n(kDwa);
    const auto zadne = ZapiszKodPocztowy(n.stan, QStringLiteral("KodPoczt"), QStringLiteral("Poczta     "),
                                         QStringLiteral("Miejscowosc"), p, n.dialogi);
    // A result holding an empty list means saved with no match; no result at all, as further down,
    // means the save failed.
    ASSERT_TRUE(zadne);
    EXPECT_TRUE(zadne->empty());
    EXPECT_TRUE(n.plik().startsWith(QStringLiteral("\"1\",\"00-950\"")));
    EXPECT_EQ(n.dialogi.komunikaty().size(), 1);

    // A register ending inside an entry is left as it was, and named to the user; so is it by the append.
    Firma k(QStringLiteral("\"1\",\"00-950\",\"Warszawa\"\n"));
    EXPECT_FALSE(
        ZapiszKodPocztowy(k.stan, QStringLiteral("00-950"), QStringLiteral("Warszawa"), QString(), p, k.dialogi));
    EXPECT_FALSE(DopiszKodPocztowy(k.stan, p, k.dialogi));
    EXPECT_EQ(k.plik(), QStringLiteral("\"1\",\"00-950\",\"Warszawa\"\r\n"));
    const QString urwany = QStringLiteral(" Błąd nr 62 w linii 1  Próba odczytu poza końcem pliku ") + k.folder.sciezka() +
                           QStringLiteral("/FIRMA/Parametry/KodyPocztowe.dta");
    // The edit and the append each report the same error once, with the full path of the file.
    EXPECT_EQ(k.dialogi.komunikaty(), QStringList({urwany, urwany}));
}
