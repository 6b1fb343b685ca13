/*
 * Covers the register of taken PMs, the receiving side of the transfers. Here ListujPM starts from
 * the files in the PM folder, not from a counter, and keeps those whose name fits the firm, this
 * warehouse as receiver, the month and the taken extension. FiltrujPM narrows a finished listing
 * to one sender, PokazLiniePM opens a row's document, and the remaining calls delete or print. The
 * expected values all follow from the small files written by the fixture.
 */
#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/formats/plik_danych.h"
#include "core/transfers/zestawienie_pm.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
namespace K = KolumnaZestawieniaMM;
namespace P = KolumnaPozycji;

// Builds a document with one goods line of quantity 2, so its net value is twice the price given.
// The stored values are "0" and must be computed by the reader.
QString Pm(const QString& nr, const QString& netto, const QString& vat) {
    return "\"" + nr + "\",\"B\",\"Nowak Jan\",\" 2\",\"Kraków\",\"15-03-2024\",,\r\n"
           "\"SÓL\",\"" + netto + "\",\"2\",\"0\",\"" + vat + "\",\"0\",\"szt\",\"8\",\"\",\"12,3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"5\",\"G\"\r\n";
}

// Firm G, warehouse B; taken PMs 7 (from A), 60 (from C, written ".Pmr"), 120 (from C and from A: A's listed),
// and files that are not this register's.
struct RejestrPM : SrodowiskoTestowe {
    RejestrPM() : SrodowiskoTestowe({.firma = QStringLiteral("GRAND"), .dataListy = QStringLiteral("20-03-2024")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        folder.zapisz("GRAND\\Magazyny\\Magazyny.dat",
                      "\" 1\",\"A\",\"Warszawa\",\"Kowalski Adam\",\"C:\\A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n"
                      "\" 2\",\"B\",\"Kraków\",\"Nowak Jan\",\"C:\\B\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n"
                      "\" 3\",\"C\",\"Kielce\",\"Zając Ewa\",\"C:\\C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n");
        // The name reads as P, the firm's letter G, sender A, receiver B, year 24, month 03 and
        // number 00007. The files below each differ from this pattern in the one part their
        // comment names.
        folder.zapisz("GRAND\\PM\\PGAB240300007.pmr", Pm("00007", "10", "23"));
        folder.zapisz("GRAND\\PM\\PGCB240300060.Pmr", Pm("00060", "4,2", "zw"));
        folder.zapisz("GRAND\\PM\\PGCB240300120.pmr", Pm("00120", "999", "23"));
        // Written after C's file of the same number, yet expected in the listing, so the choice
        // between senders does not follow the order of writing. C's price of 999 would give a
        // wrong pick away in the totals.
        folder.zapisz("GRAND\\PM\\PGAB240300120.pmr", Pm("00120", "100", "8"));
        folder.zapisz("GRAND\\PM\\PGAB240300008.pmm", Pm("00008", "1", "23"));  // waiting
        folder.zapisz("GRAND\\PM\\PGBB240300009.pmr", Pm("00009", "1", "23"));  // from this warehouse
        folder.zapisz("GRAND\\PM\\PGAC240300010.pmr", Pm("00010", "1", "23"));  // for another warehouse
        folder.zapisz("GRAND\\PM\\PGAB240400011.pmr", Pm("00011", "1", "23"));  // April
    }
    // Dereferencing needs a listing to exist, which holds for March 2024. Refused months are
    // therefore tested by calling ListujPM directly.
    ZestawieniePM listuj() { return *ListujPM(stan, "03", "2024", dialogi); }
};
}  // namespace

TEST(ListujPM, PrzyjeteZMiesiacaIPierwszyNadawca) {
    RejestrPM s;
    const ZestawieniePM z = s.listuj();
    ASSERT_EQ(z.wiersze.size(), 3u);
    // Rows go by number, 7, 60, 120, although a sort by file name would put 120 from A before 60
    // from C. The warehouse cells repeat the document's header and so show the receiver B, not the
    // sender.
    const QStringList oczekiwane[] = {
        {" 7", "PGAB240300007.pmr", "15-03-2024", " 2", "B", "Kraków", "Nowak Jan", "20", "4,6", "24,6"},
        {" 60", "PGCB240300060.Pmr", "15-03-2024", " 2", "B", "Kraków", "Nowak Jan", "8,4", "0", "8,4"},
        {" 120", "PGAB240300120.pmr", "15-03-2024", " 2", "B", "Kraków", "Nowak Jan", "200", "16", "216"},
    };
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(z.wiersze[i].komorki, oczekiwane[i]) << i;
    // 20 + 8,4 + 200 = 228,4 net and 4,6 + 0 + 16 = 20,6 tax, together 249.
    EXPECT_EQ(z.lbRazemNetto, "228,4");
    EXPECT_EQ(z.LbRazemVAT, "20,6");
    EXPECT_EQ(z.LbRazemBrutto, "249");
    // "3" finds March as well; a month that is no month is refused.
    EXPECT_EQ(ListujPM(s.stan, "3", "2024", s.dialogi)->wiersze.size(), 3u);
    EXPECT_FALSE(ListujPM(s.stan, "13", "2024", s.dialogi));
}

TEST(ListujPM, FiltrNadawcyLinieIUsuniecie) {
    RejestrPM s;
    const ZestawieniePM z = s.listuj();
    const std::vector<Magazyn> magazyny = MagazynyZestawieniaMM(s.stan);
    // The symbol cell is B in all rows, so the sender can be told only from the file name, where
    // it is the letter after the firm's.
    const ZestawieniePM a = FiltrujPM(z, magazyny[0]);
    ASSERT_EQ(a.wiersze.size(), 2u);
    // The filter numbers its rows afresh from 1, unlike the filtered MM register, and sums anew:
    // 24,6 + 216 = 240,6.
    EXPECT_EQ(a.wiersze[0].komorki.value(K::NrKol), " 1");
    EXPECT_EQ(a.wiersze[1].komorki.value(K::NrKol), " 2");
    EXPECT_EQ(a.wiersze[1].komorki.value(K::NrMM), "PGAB240300120.pmr");
    EXPECT_EQ(a.LbRazemBrutto, "240,6");

    const auto l = PokazLiniePM(s.stan, z.wiersze[0], s.dialogi);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->tytul, "GRAND Przyjęcie Magazynowe z magazynu  2.B Nowak Jan Kraków");
    ASSERT_EQ(l->pozycje.size(), 1u);
    EXPECT_EQ(l->pozycje[0][P::NrKol], "1");
    EXPECT_EQ(l->pozycje[0][P::WartNetto], "20");
    EXPECT_EQ(l->pozycje[0][P::WartBrutto], "24,6");
    // The margin is worked out on opening: the line has a price of 10 and an 8 in its eighth
    // field, and (10 - 8) / 8 is 25%.
    EXPECT_EQ(l->pozycje[0][P::Marza], " 25");
    EXPECT_EQ(l->LbWartoscBrSprz, "24,6");

    const auto przed = s.folder.pliki();
    // The queued cancel serves the first call only; the repeated call goes through on the default
    // answer.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(UsunPMZestawienia(s.stan, z.wiersze[1], s.dialogi));
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(UsunPMZestawienia(s.stan, z.wiersze[1], s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Czy chcesz usunąć dokument PM nr PGCB240300060.Pmr"));
    EXPECT_FALSE(QFile::exists(s.folder.plik("GRAND\\PM\\PGCB240300060.Pmr").pelna()));
    EXPECT_EQ(s.listuj().wiersze.size(), 2u);
    // A name that is not a taken PM's deletes nothing.
    const auto teraz = s.folder.pliki();
    // As with the MM register, a name leading out of the folder yields true and a message, and no
    // file is touched.
    EXPECT_TRUE(UsunPMZestawienia(s.stan, WierszZestawieniaMM{{" 9", "..\\bazy\\Towary.dta"}, false}, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Nie znaleziono już tego dokumentu PM !"));
    EXPECT_EQ(s.folder.pliki(), teraz);
}

TEST(DrukujZestawieniePM, WydrukRejestru) {
    RejestrPM s;
    const ZestawieniePM z = s.listuj();
    EXPECT_EQ(DrukujZestawieniePM(s.stan, z, s.uslugi), 1);
    const QString m = s.stan.druk.MarginesWydruku;
    const QString rowna = m + "|====|==========|==========|=========================|==========|========|===========|";
    const QString kreska = m + "|----|----------|----------|-------------------------|----------|--------|-----------|";
    // Ten characters of the name fit the number column, which cuts off the document's own number:
    // 7 and 120 from A both print as PGAB240300. The running number in the first column is what
    // tells them apart.
    const QStringList oczekiwane = {
        "", "", m + "    Zestawienie PM za miesiąc 03-2024     GRAND", m + "    -----------------------------------------------   ", "",
        rowna, m + "|L.P.|NR PM     |Data PM   |Nazwa Magazynu           |wart.netto|wart.VAT|wart.brutto|", rowna,
        m + "| " + FormatLiczby3(1) + "|PGAB240300|15-03-2024|B                        |        20|     4,6|       24,6|", kreska,
        m + "| " + FormatLiczby3(2) + "|PGCB240300|15-03-2024|B                        |       8,4|       0|        8,4|", kreska,
        m + "| " + FormatLiczby3(3) + "|PGAB240300|15-03-2024|B                        |       200|      16|        216|", kreska,
        rowna, m + "|  Razem        |          |                         |     228,4|    20,6|        249|", rowna, "", "",
        m + "............................", m + " sporzadził w 20-03-2024"};
    EXPECT_EQ(s.wydruk.linie.join(u'\n').toStdString(), oczekiwane.join(u'\n').toStdString());
}
