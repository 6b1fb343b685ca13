/*
 * Checks the printed form of an order line by line, together with the messages shown and the
 * number of sheets returned. The fixture fills in a PLN order with one line for each VAT rate,
 * works out its totals and sends the printout to a test printer that records the lines and the
 * sheet each is on; WydrukEur turns the same order into a EUR one. The totals are worked out
 * before printing, so a test that replaces the order's lines has to call przelicz() again before
 * drukuj().
 */
#include "core/common/app_state.h"
#include "core/orders/wydruk_zamowienia.h"
#include "core/orders/zamowienie.h"
#include "support/firma_wydruku.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {
namespace K = KolumnaPozycji;

// Gives a run of blanks as a number, so that a column can be read off the expected text: B(70)
// puts the mark 70 columns after the margin.
QString B(int n) { return QString(n, u' '); }
// The margin the printout uses while the shared setting is empty. Expected lines spell it out
// because not each line has it: those starting with "Kwota" have a single blank instead.
const QString M = "   ";

struct WydrukZamowienia : SrodowiskoTestowe {
    ZamowienieNaEkranie z;
    // Counts the copies besides the original, so "1" makes two sheets.
    QString kopie = "1";
    WydrukZamowienia() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) {
        UstawFirmeWydruku(stan);
        stan.druk.MarginesWydruku = "";  // the printout keeps its own margin
        stan.klient.Waluta = "PLN";
        // Printed as M/17/03/2024: the blank and the leading zeros fall away, and the month and
        // year of the order are joined to the number.
        z.txtNumerKolejnyZamowienia = " 00017";
        z.txtDataSprzedazy = "05-03-2024";
        z.CmbSposobPlatnosci = "Przelew 14 dni";
        z.txtTerminPlatnosci = "19-03-2024";
        z.txtNazwisko = "NOWAK SP. Z O.O.";
        z.txtImie = "HURTOWNIA";
        z.txtNip = "6761234567";
        z.txtKodK = "30-001";
        z.txtPoczta = "Kraków";
        z.txtMiejscowosc = "Kraków";
        z.txtUlica = "Długa";
        z.txtNrDomu = "5";
        z.txtNrLokalu = "2";
        z.txtOdbiorca = "Jan Odbiorca";
        // Seven lines of quantity 1, each with a rate of its own. Net is 20 + 10 + 4 + 3 + 5 + 2 +
        // 1 = 45,00 and gross 24,60 + 10,80 + 4,20 + 3 + 5 + 2 + 1 = 50,60, the totals that the
        // later tests count from.
        z.pozycje = {LiniaWydruku("KAWA", "23", "20", "24,6", "10.83.11.0"), LiniaWydruku("HERBATA", "8", "10", "10,8"),
                     LiniaWydruku("CUKIER", "5", "4", "4,2"),  LiniaWydruku("WODA", "0", "3", "3"),
                     LiniaWydruku("USŁUGA", "zw", "5", "5"),    LiniaWydruku("OPŁATA", "np", "2", "2"),
                     LiniaWydruku("INNE", "-", "1", "1")};
        // Has to follow the assignment of the lines, or the sums in z would not belong to them.
        przelicz();
    }
    void przelicz() { PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoDodaniu); }
    // The copies box is passed as text, just as typed, so a test can also hand in something that
    // is no number.
    int drukuj() { return DrukujZamowienie(stan, z, kopie, uslugi); }
    // Picks the lines of one sheet, counted from 0. linie and miejsca run side by side: entry k of
    // miejsca tells which sheet line k is on. A test that prints twice clears both, or the second
    // print's lines would be sorted by the places of the first.
    QStringList arkusz(int i = 0) const {
        QStringList l;
        for (int k = 0; k < wydruk.linie.size(); ++k)
            if (wydruk.miejsca[k].dokument == i) l << wydruk.linie[k];
        return l;
    }
};

}  // namespace

// A PLN order on a laser printer with one copy: two jobs, the copy the original but for its mark; every
// rate row of the summary, slot D's "0" counting the 0 % line once, "-" in a row of its own and in the net
// total; the deferred payment with its note.
TEST(DrukujZamowienie, ZamowienieWZlotych) {
    WydrukZamowienia s;
    EXPECT_EQ(s.drukuj(), 2);
    EXPECT_EQ(s.wydruk.zadania, 2);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty()) << s.wydruk.zaSzerokie.join(u'\n').toStdString();
    // The whole sheet, blanks included. The VAT rows come as 23, 5, 8, 0, zw, np and "-", which is
    // not the order of the lines above. The last three show x instead of a VAT amount, and their
    // net equals their gross.
    const QStringList wzor = {
        "",
        "",
        "       Zamówienie Nr M/17/03/2024           Kraków 05-03-2024 r.",
        "                                                          miejsce i data wystawienia",
        "    Zamówienie nie jest dokumentem fiskalnym !",
        "                                                                         ORYGINAŁ",
        "    Sprzedawca:",
        "   HANDEL ZIELIŃSKI PIOTR",
        "   31-100 Kraków ul.Rynek nr. 1 ",
        "   NIP: 6790001122",
        "    Telefon: 12 345 67 89 e-mail : biuro@handel.pl",
        "   Konto PLN : 12 1020 0000 0000 0000 0000 0000",
        "",
        "     Zamawiąjący:  ",
        "   NOWAK SP. Z O.O. HURTOWNIA",
        "   30-001, Kraków, Kraków, ul.Długa, nr 5/2",
        "   NIP: 6761234567",
        "   Odbiorca: Jan Odbiorca",
        "",
        "    Data zamówienia :05-03-2024r.  ",
        "",
        "   |---|-----------------------------------|--------------|---|----------|------|----------|----|-----------|",
        "   |lp.| nazwa                             |    PKWiU     |j.M|Cena Netto| Ilość|Wart.Netto|VAT%|Wart.Brutto|",
        "   |---|-----------------------------------|--------------|---|----------|------|----------|----|-----------|",
        "   |  1|KAWA                               |10.83.11.0    |szt|        20|     1|        20| 23%|      24,60|",
        "   |  2|HERBATA                            |              |szt|        10|     1|        10|  8%|      10,80|",
        "   |  3|CUKIER                             |              |szt|         4|     1|         4|  5%|       4,20|",
        "   |  4|WODA                               |              |szt|         3|     1|         3|  0%|       3,00|",
        "   |  5|USŁUGA                             |              |szt|         5|     1|         5| zw%|       5,00|",
        "   |  6|OPŁATA                             |              |szt|         2|     1|         2| np%|       2,00|",
        "   |  7|INNE                               |              |szt|         1|     1|         1|  -%|       1,00|",
        "   |---|-----------------------------------|--------------|---|----------|------|----------|----|-----------|",
        "   | X   Razem                                                                  |     45,00|    |      50,60|",
        "   |---|-----------------------------------|--------------|---|----------|------|----------|----|-----------|",
        "                                                                        | Wart.Netto|Wart.VAT |Wart.Brutto  |",
        "                                                   w tym wg.stawek VAT: |-----------|---------|-------------|",
        "                                                                  23%   |      20,00|     4,60|        24,60|",
        "                                                                   5%   |       4,00|     0,20|         4,20|",
        "                                                                   8%   |      10,00|     0,80|        10,80|",
        "                                                                   0%   |       3,00|     0,00|         3,00|",
        "                                                                   zw   |       5,00|    x    |         5,00|",
        "                                                                   np   |       2,00|    x    |         2,00|",
        "                                                                   -   |       1,00|    x    |         1,00|",
        "                                                                        |===========|=========|=============|",
        "                                                             Razem (PLN)|      45,00|     5,60|        50,60|",
        "                                                                        |===========|=========|=============|",
        "",
        "    Do zapłaty :50,60 PLN",
        "    ============================================",
        "    Słownie :     pięćdziesiąt zł.  sześćdziesiąt gr.                                                       ",
        "",
        "    Zostanie wystawiona faktura VAT w ustalonym poniżej terminie !",
        "    Sposób płatności:  Przelew 14 dni  do 19-03-2024 r.",
        "",
        "    W/w ustalenia znajdą odzwierciedlenie w wystawionej fakturze Vat.",
        "",
        "",
        "",
        "     Jan Odbiorca                                                ZIELIŃSKI PIOTR",
        "   ........................................          ....................................",
        "    podpis uprawnionego do odbioru f-ry VAT          pieczeć i podpis przyjmującego zamówienie",
        "",
        "    Data przyjęcia zamówienia:05-03-2024    Ustalony termin realizacji zamówienia:19-03-2024",
        "",
        "",
        "    Zapraszamy ponownie",
    };
    PorownajWydruk(s.arkusz(0), wzor);
    // The pattern is copied first, so the replacement leaves wzor itself alone.
    PorownajWydruk(s.arkusz(1), QStringList(wzor).replaceInStrings("ORYGINAŁ", "KOPIA"));
    // A second print is the same: the printout changed no shared setting.
    const QStringList pierwszy = s.wydruk.linie;
    s.wydruk.linie.clear();
    s.wydruk.miejsca.clear();
    s.drukuj();
    EXPECT_EQ(s.wydruk.linie, pierwszy);
    EXPECT_EQ(s.stan.druk.MarginesWydruku, "");
    EXPECT_EQ(s.stan.klient.Waluta, "PLN");
}

// The copies box and the printer kind: the sheets and their marks; a box that is no number is reported
// and nothing is printed.
TEST(DrukujZamowienie, Kopie) {
    // Box 0 gives the original alone, and 1 and 2 add that many copies. With printer kind "I" one
    // sheet with a joint mark comes out although the box says 3. An empty mark list stands for a
    // refused box.
    const std::vector<std::tuple<QString, QString, QStringList>> przypadki = {
        {"0", "L", {B(70) + "ORYGINAŁ"}},
        {"1", "L", {B(70) + "ORYGINAŁ", B(70) + "KOPIA"}},
        {"2", "A", {B(70) + "ORYGINAŁ", B(70) + "KOPIA", B(70) + "KOPIA"}},
        {"3", "I", {B(66) + "Oryginał/Kopia"}},
        {"", "L", {}},
        {"dwie", "L", {}},
    };
    for (const auto& [kopie, drukarka, znaki] : przypadki) {
        SCOPED_TRACE(kopie.toStdString() + " " + drukarka.toStdString());
        WydrukZamowienia s;
        s.kopie = kopie;
        s.stan.druk.RodzajDrukarki = drukarka;
        EXPECT_EQ(s.drukuj(), znaki.size());
        QStringList wydrukowane;
        // The mark is on the sixth line of a sheet; mid(3) cuts off the margin, so the blanks in
        // the table are counted from there.
        for (int i = 0; i < znaki.size(); ++i) wydrukowane << s.arkusz(i).at(5).mid(3);
        EXPECT_EQ(wydrukowane, znaki);
        if (znaki.isEmpty()) {
            EXPECT_TRUE(s.wydruk.linie.isEmpty());
            // With just the error shown, the reminder to get the printer ready must not have
            // appeared.
            EXPECT_EQ(s.dialogi.komunikaty().size(), 1);
            EXPECT_TRUE(s.dialogi.pokazano(" Błąd 13 w linii 6")) << s.dialogi.komunikaty().join(u'|').toStdString();
        }
    }
}

// The base constructor has already filled in the PLN order and its totals, so the settings here
// come on top and the amounts stay 45,00 net and 50,60 gross, now in EUR. The deposit of 150,00 is
// larger than the whole order. vatPln chooses between the "Vat PLN" and "Waluta" forms of the
// amount due.
struct WydrukEur : WydrukZamowienia {
    WydrukEur(bool vatPln) {
        stan.klient.Waluta = "EUR";
        stan.wlasna.KontoFirmy2 = "PL12 1020 0000 0000 0000 0000 0001";
        z.txtKursNBP = "4,3210";
        z.txtDataKURSU = "04-03-2024";
        z.Option3 = vatPln;
        z.CmbSposobPlatnosci = "Gotówka";
        z.txtZaliczkaKL = "150,00";
    }
};

// "Vat PLN": the net in EUR, the VAT in PLN at the rate, each spelled in its own units, the deposit not
// subtracted; both accounts.
TEST(DrukujZamowienie, EuroZVatWZlotych) {
    WydrukEur s(true);
    EXPECT_EQ(s.drukuj(), 2);
    EXPECT_TRUE(s.z.polaWaluty);
    const QStringList l = s.arkusz(0);
    // Each total is converted by itself at 4,321: 45,00 gives 194,445, printed as 194,45; 5,60
    // gives 24,1976, so 24,20; 50,60 gives 218,6426, so 218,64. The PLN gross is therefore not the
    // sum of the two rounded figures, which would be 218,65.
    for (const QString& w : QStringList{
             M + "Konto PLN : 12 1020 0000 0000 0000 0000 0000",
             M + "Konto EUR : PL12 1020 0000 0000 0000 0000 0001",
             M + " Data zamówienia :05-03-2024r." + M + "  Waluta sprzedaży :EUR",
             M + B(58) + "Razem (EUR)|      45,00|     5,60|        50,60|",
             M + "Przelicznik walut średni kurs NBP z 04-03-2024 r.=  4.321 Razem (PLN)|     194,45|    24,20|       218,64|",
             M + " Zadatek zapłacony w kwocie: 150,00 EUR w dniu 05-03-2024",
             M + " Do zapłaty :45,00 EUR",
             " Kwota netto płatna w terminie na rachunek EUR: 45,00 EUR",
             M + " Do zapłaty :24,20 PLN",
             " Kwota VAT płatna w terminie na rachunek PLN: 24,20 PLN",
             M + " Sposób płatności:   Płatne gotówką.",
         })
        EXPECT_TRUE(l.contains(w)) << w.toStdString();
    // The net is spelled out first and the VAT second. The ASSERT keeps the two index reads below
    // within the list.
    const QStringList slownie = l.filter(" Słownie : ");
    ASSERT_EQ(slownie.size(), 2);
    EXPECT_TRUE(slownie[0].contains(" EUR")) << slownie[0].toStdString();
    EXPECT_TRUE(slownie[1].contains("zł.")) << slownie[1].toStdString();
    // The payment is cash, so the note about a later invoice is left out, unlike with the transfer
    // in the first test.
    EXPECT_TRUE(l.filter("Zostanie wystawiona").isEmpty());
    // A second print comes out the same: Waluta stays the customer's.
    EXPECT_EQ(s.stan.klient.Waluta, "EUR");
    const QStringList pierwszy = s.wydruk.linie;
    s.wydruk.linie.clear();
    s.wydruk.miejsca.clear();
    s.drukuj();
    EXPECT_EQ(s.wydruk.linie, pierwszy);
}

// "Waluta": the gross less the deposit in EUR, spelled in euro; only the EUR account.
TEST(DrukujZamowienie, EuroWWalucie) {
    WydrukEur s(false);
    EXPECT_EQ(s.drukuj(), 2);
    const QStringList l = s.arkusz(0);
    // Nothing is payable in PLN in this form, and the PLN account is left off the sheet.
    EXPECT_FALSE(l.contains(M + "Konto PLN : 12 1020 0000 0000 0000 0000 0000"));
    // 50,60 - 150,00 = -99,40: a deposit above the total gives a negative amount and is not cut to
    // 0. Comparing the whole filtered list also proves that there is just one such line.
    EXPECT_EQ(l.filter(" Do zapłaty :"), QStringList{M + " Do zapłaty :-99,40 EUR"});
    const QStringList slownie = l.filter(" Słownie : ");
    ASSERT_EQ(slownie.size(), 1);
    EXPECT_TRUE(slownie[0].contains(" EUR")) << slownie[0].toStdString();
}

// A currency order without a usable rate or rate date is refused before anything is printed, and its
// boxes stay as typed.
TEST(DrukujZamowienie, KursOdrzucony) {
    const QString brak = "Próba drukowania zamówienia dewizowego bez podania kursu NBP i Daty kursu ";
    // 4,12 is refused for its rate, while 4,3210 gets as far as the date check. 4-3-2024 lacks the
    // leading zeros, and 31-02-2024 has the right form but is no day of the calendar. An empty
    // date counts as missing and not as badly written.
    const std::vector<std::tuple<QString, QString, bool, QString>> przypadki = {
        {"4,12", "04-03-2024", false, brak},
        {"", "04-03-2024", true, brak},
        {"4,3210", "", true, brak},
        {"4,3210", "4-3-2024", false, "Źle wpisana data waluty !"},
        {"4,3210", "31-02-2024", true, "Źle wpisana data waluty !"},
        {"x,3210", "04-03-2024", true, brak},
    };
    for (const auto& [kurs, data, vatPln, komunikat] : przypadki) {
        SCOPED_TRACE(kurs.toStdString() + " " + data.toStdString());
        WydrukEur s(vatPln);
        s.z.txtKursNBP = kurs;
        s.z.txtDataKURSU = data;
        EXPECT_EQ(s.drukuj(), 0);
        EXPECT_TRUE(s.wydruk.linie.isEmpty());
        // The refusal is the only message, so the reminder about the printer is not reached.
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{komunikat});
        EXPECT_EQ(s.z.txtKursNBP, kurs);
        EXPECT_EQ(s.z.txtDataKURSU, data);
        // polaWaluty is set although the print is refused, just as after a EUR order that was
        // printed.
        EXPECT_TRUE(s.z.polaWaluty);
    }
}

// The deposit is printed and subtracted; the payment texts; the street wording.
TEST(DrukujZamowienie, ZadatekPlatnoscUlica) {
    struct Przypadek {
        QString zadatek, platnosc, ulica;
        // sa holds whole lines that must be on the sheet; nieMa holds fragments that must not
        // occur in any line.
        QStringList sa, nieMa;
    };
    // The amount due is 50,60 less the deposit: 50,10 after 0,50 and -99,40 after 150. An empty
    // box and "0" both print no deposit line. "Plac Nowy pl" and "Kos" go without the "ul." that
    // the first test shows before "Długa".
    const std::vector<Przypadek> przypadki = {
        {"0,50", "Gotówka", "Długa",
         {M + " Zadatek zapłacony w kwocie: 0,50 PLN w dniu 05-03-2024", M + " Do zapłaty :50,10 PLN",
          M + " Sposób płatności:   Płatne gotówką."},
         {M + " Zostanie wystawiona faktura VAT w ustalonym poniżej terminie !"}},
        {"", "Karta", "Plac Nowy pl",
         {M + " Do zapłaty :50,60 PLN", M + " Sposób płatności:   Zapłacono kartą płatniczą.",
          M + "30-001, Kraków, Kraków, Plac Nowy pl, nr 5/2"},
         {"Zadatek", "Zostanie wystawiona"}},
        {"0", " KARTA VISA", "Kos", {M + "30-001, Kraków, Kraków, Kos, nr 5/2"}, {"Zadatek"}},
        {"150", "Przelew 14 dni", "Długa",
         {M + " Do zapłaty :-99,40 PLN", M + " Sposób płatności:  Przelew 14 dni  do 19-03-2024 r.",
          M + " Zostanie wystawiona faktura VAT w ustalonym poniżej terminie !"},
         {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.platnosc.toStdString());
        WydrukZamowienia s;
        s.kopie = "0";
        s.z.txtZaliczkaKL = p.zadatek;
        s.z.CmbSposobPlatnosci = p.platnosc;
        s.z.txtUlica = p.ulica;
        EXPECT_EQ(s.drukuj(), 1);
        const QStringList l = s.arkusz(0);
        for (const QString& w : p.sa) EXPECT_TRUE(l.contains(w)) << w.toStdString();
        for (const QString& w : p.nieMa) EXPECT_TRUE(l.filter(w).isEmpty()) << w.toStdString();
    }
}

// Names of 36, 71 and 106 characters continue over one, two and three lines; an advertising line of 120
// characters breaks after 110; no line passes the printable width.
TEST(DrukujZamowienie, DlugieTeksty) {
    WydrukZamowienia s;
    s.kopie = "0";
    // The name column holds 35 characters. A name of 36 leaves 1 for a second row, 71 is 2 × 35 +
    // 1, and the last one, with XYZ 109 long, is 3 × 35 + 4, so its final row reads CXYZ.
    s.z.pozycje = {LiniaWydruku(QString(36, u'A'), "23", "10", "12,3"), LiniaWydruku(QString(71, u'B'), "23", "10", "12,3"),
                   LiniaWydruku(QString(106, u'C') + "XYZ", "23", "10", "12,3")};
    // Until this call the sums still belong to the seven default lines. The new ones are 3 × 10 =
    // 30,00 net and 3 × 12,30 = 36,90 gross.
    s.przelicz();
    s.stan.parametry.TekstReklamowy = QString(110, u'R') + QString(10, u'S');
    EXPECT_EQ(s.drukuj(), 1);
    const QStringList l = s.arkusz(0);
    // In a continuation row the other columns are empty but keep their borders, so the table stays
    // aligned.
    const QString reszta = "|              |   |          |      |          |    |           |";
    EXPECT_TRUE(l.contains(M + "|   |A" + B(34) + reszta));
    // A blank number column marks a continuation row. The first row of a name has its number
    // there, so this filter does not count it.
    EXPECT_EQ(l.filter(M + "|   |" + QString(35, u'B')).size(), 1);
    EXPECT_TRUE(l.contains(M + "|   |B" + B(34) + reszta));
    EXPECT_EQ(l.filter(M + "|   |" + QString(35, u'C')).size(), 2);
    EXPECT_TRUE(l.contains(M + "|   |CXYZ" + B(31) + reszta));
    // One, two and three continuation rows for the three names.
    EXPECT_EQ(l.filter(M + "|   |").size(), 6);
    EXPECT_TRUE(l.contains(M + B(63) + "23%   |      30,00|     6,90|        36,90|"));
    // The broken line ends in a hyphen after its 110 characters; the remaining 10 follow on a line
    // without one.
    EXPECT_TRUE(l.contains(M + " " + QString(110, u'R') + "-"));
    EXPECT_TRUE(l.contains(M + " " + QString(10, u'S')));
    EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty()) << s.wydruk.zaSzerokie.join(u'\n').toStdString();
}

// A printer not to be had, or one that refuses the job: the printout's messages, and no further sheet.
TEST(DrukujZamowienie, BladDrukarki) {
    WydrukZamowienia s;
    // A null printer stands for one that cannot be had. The reminder has been shown by then, and
    // the message about the printer and the error follow it.
    s.uslugi.nowyWydruk = [] { return std::unique_ptr<Printer>(); };
    EXPECT_EQ(s.drukuj(), 0);
    EXPECT_EQ(s.dialogi.komunikaty(),
              (QStringList{"Upewnij się czy drukarka jest gotowa!", " Drukarka jest niedostępna !", " Błąd 68 w linii 10"}));
    WydrukZamowienia t;
    // Makes the test printer refuse the job. The box asks for an original and a copy, but only one
    // job is counted, so the copy is not tried once the original has failed.
    t.wydruk.odmowa = true;
    EXPECT_EQ(t.drukuj(), 0);
    EXPECT_EQ(t.wydruk.zadania, 1);
    // Unlike a missing printer, a refused job brings the error alone, without the message that the
    // printer is unavailable.
    EXPECT_EQ(t.dialogi.komunikaty(), (QStringList{"Upewnij się czy drukarka jest gotowa!", " Błąd 482 w linii 1000"}));
}
