/*
 * Checks two printouts of the debts file: a table of whichever debt rows it is given, and the
 * statement of one customer with each repayment and the balance after it. The Wydruki fixture
 * writes four records built by Zapis into a test folder and sets the date of the list; the tests
 * then compare the captured printer lines with the full expected text. The table prints rows the
 * caller has already listed, while the statement finds its records itself by surname and first
 * name.
 */
#include "core/debts/wydruki_dlugow.h"

#include "core/common/app_state.h"
#include "core/records/dlug.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// Takes the repayments as pairs of date and amount, in the order of the record's slots. The
// purchase and due dates are fixed, which is why every expected invoice number ends in /02, the
// month of purchase.
Dlug Zapis(int nr, const QString& nazwisko, const QString& imie, const QString& faktura, const QString& kwota,
           const std::vector<std::pair<QString, QString>>& splaty, const QString& uwagi = QStringLiteral("Fs240200044.dat")) {
    Dlug d;
    d.NrKolejny = Item::Liczba(nr);
    d.Nazwisko = Item::Tekst(nazwisko);
    d.Imie = Item::Tekst(imie);
    d.NrFaktury = Item::Tekst(faktura);
    d.DataZakupu = Item::Tekst(QStringLiteral("15-02-2024"));
    d.KwotaDlugu = Item::Tekst(kwota);
    // Every slot is filled, the unused ones with an empty date and the amount 0. A pair of empty
    // texts in the middle, as in record 1, leaves a gap between two repayments.
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        d.Splaty[i].DataSplaty = Item::Tekst(i < splaty.size() ? splaty[i].first : QString());
        d.Splaty[i].KwotaSplaty = Item::Tekst(i < splaty.size() ? splaty[i].second : QStringLiteral("0"));
    }
    d.TerminSplaty = Item::Tekst(QStringLiteral("01-03-2024"));
    d.Uwagi = Item::Tekst(uwagi);
    return d;
}

// Records 1 and 2 share a surname but not a first name, record 3 has a name too long for its
// column, and record 4 is repaid in full. Record 1 owes 150,50 - 50 - 20,25 = 80,25.
struct Wydruki : SrodowiskoTestowe {
    Wydruki() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"),
                           ZapiszDlugi({Zapis(1, "NOWAK", "JAN", "00044", "150,50", {{"01-03-2024", "50"}, {"", ""}, {"05-03-2024", "20,25"}}),
                                        Zapis(2, "NOWAK", "ANNA", "00045", "99", {}),
                                        Zapis(3, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE", "KOWALSKI I SYNOWIE", "00046",
                                              "1234,5", {}, "kawa"),
                                        Zapis(4, "NOWAK", "JAN", "00047", "10", {{"02-03-2024", "10"}}, "herbata")}));
    }
};
}  // namespace

TEST(DrukujTabeleDlugow, WierszeWidokuZSumami) {
    Wydruki s;
    // Three empty filter texts choose no rows at all, not all of them, so the rows to print have
    // to come from the plain listing.
    const ListaRejestruDlugow l = FiltrujDlugi(s.stan, s.dialogi, WidokDlugow::Dlugi, "", "", "");
    ASSERT_TRUE(l.wiersze.empty());
    std::vector<WierszRejestruDlugow> wiersze = ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi).wiersze;
    // Without the second record the printed numbers must still run 1, 2, 3, so they are counted
    // during printing and not taken from the records.
    wiersze.erase(wiersze.begin() + 1);  // the rows of a filtered view: 1, 3, 4
    ASSERT_TRUE(DrukujTabeleDlugow(s.stan, s.uslugi, wiersze));
    EXPECT_EQ(s.stan.druk.MarginesWydruku, u"  ");
    EXPECT_EQ(s.wydruk.czcionki, (QStringList{"Courier New 8", "Courier New 10"}));
    EXPECT_EQ(s.wydruk.zadania, 1);
    // The totals cover only the rows passed in: 150,50 + 1234,50 + 10,00 = 1395,00 owed, 70,25 +
    // 10,00 = 80,25 repaid and 1314,75 left. The long name is cut at 40 characters, in the middle
    // of a word.
    EXPECT_EQ(s.wydruk.linie.join(u'\n'), QStringLiteral(R"(

      Zadłużenie na dzień 15-03-2024
  |===|========================================|==========|=========|==========|=========|========|=========|
  |NR |Nazwa Firmy                             |DataSprzed|NrFaktury|TerminSpła|KwotaDług| Wpłata |DoZapłaty|
  |===|========================================|==========|=========|==========|=========|========|=========|
  |  1|NOWAK JAN                               |15-02-2024|00044/02 |01-03-2024|   150,50|   70,25|    80,25|
  |---|----------------------------------------|----------|---------|----------|---------|--------|---------|
  |  2|PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE KOWAL|15-02-2024|00046/02 |01-03-2024|  1234,50|    0,00|  1234,50|
  |---|----------------------------------------|----------|---------|----------|---------|--------|---------|
  |  3|NOWAK JAN                               |15-02-2024|00047/02 |01-03-2024|    10,00|   10,00|     0,00|
  |---|----------------------------------------|----------|---------|----------|---------|--------|---------|
  |===|========================================|==========|=========|==========|=========|========|=========|
  | x |Spłata Razem                                                     |    1395,00|      80,25|    1314,75|
  |===|========================================|==========|=========|==========|=========|========|=========|
  |Pozostaje do spłaty kwota 1314,75 zł.




   .....................................
   Pieczatka sklepu i podpis  )"));
}

// Records 1 and 4 belong to the customer asked for, and the namesake with another first name must
// not appear or add to the sums. The debts are numbered anew as 1 and 2. The gap in record 1 is
// skipped, so its repayments are 1/1 and 1/2, and the last column runs down from 150,50 to 100,50
// and 80,25. Over both debts 160,50 - 80,25 leaves 80,25.
TEST(DrukujRozliczenieDlugowKlienta, ImiennikPominiety) {
    Wydruki s;
    ASSERT_TRUE(DrukujRozliczenieDlugowKlienta(s.stan, s.uslugi, WidokDlugow::Dlugi, "NOWAK", "JAN", "15-03-2024"));
    EXPECT_EQ(s.wydruk.linie.join(u'\n'), QStringLiteral(R"(

      Zadłużenie na dzień 15-03-2024 dla NOWAK JAN
  |=======|==========|==========|==============================|==========|==========|
  |NR / Sp|Data Sprz.| Nazwa towaru lub nr faktury             | Wpłata   |KwotaDługu|
  |=======|==========|==========|==============================|==========|==========|
  |  1    |15-02-2024|Fs240200044.dat                                     |    150,50|
  |  1/  1|01-03-2024|                                         |     50,00|    100,50|
  |  1/  2|05-03-2024|                                         |     20,25|     80,25|
  |-------|----------------------------------------------------|----------|----------|
  |  1    |Spłata Razem                                        |     70,25|     80,25|
  |=======|==========|==========|==============================|==========|==========|
  |  2    |15-02-2024|herbata                                             |     10,00|
  |  2/  1|02-03-2024|                                         |     10,00|      0,00|
  |-------|----------------------------------------------------|----------|----------|
  |  2    |Spłata Razem                                        |     10,00|      0,00|
  |=======|==========|==========|==============================|==========|==========|
  |=======|==========|==========|==============================|==========|==========|
  |  x    |Dług Ogołem                                                    |    160,50|
  |  x    |Spłata Ogołem                                                  |     80,25|
  |  x    |Do spłaty Ogółem                                               |     80,25|
  |=======|==========|==========|==============================|==========|==========|
  |Pozostaje do spłaty kwota  80,25  zł.




   .....................................
   Pieczatka sklepu i podpis sprzedawcy )"));
}

// A customer with no debts still gets a printout, saying that the account is settled. The empty
// date passed in is replaced by the date of the list.
TEST(DrukujRozliczenieDlugowKlienta, BezDlugowRozliczono) {
    Wydruki s;
    ASSERT_TRUE(DrukujRozliczenieDlugowKlienta(s.stan, s.uslugi, WidokDlugow::Dlugi, "NOWAK", "EWA", ""));
    EXPECT_TRUE(s.wydruk.linie.contains(QStringLiteral("  |Dług na dzień 15-03-2024 rozliczono !")));
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    // The first printout is still in the captured lines, so they have to be cleared before
    // checking that an empty table, answered with No, prints nothing.
    s.wydruk.linie.clear();
    EXPECT_FALSE(DrukujTabeleDlugow(s.stan, s.uslugi, {}));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
}
