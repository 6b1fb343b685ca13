/*
 * Builds a month's register of issued MMs, deletes from it and prints it. ListujMM walks the
 * numbers from 1 to the month's counter in the numbering table, pairs each with a file in the MM
 * folder and computes values from the document's lines. Numbers without a file still get a row,
 * marked brakPliku. The resulting rows feed UsunMMZestawienia, PrzekazWierszDoKorektyMM and
 * DrukujZestawienieMM, which work from the file name in the row.
 */
#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/formats/plik_danych.h"
#include "core/transfers/zestawienie_mm.h"
#include "support/mm_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
namespace K = KolumnaZestawieniaMM;

// Eleven warehouses: this one (M), then W, K, A, B, C, D, E, G, H and J.
const char Symbole[] = "MWKABCDEGHJ";

// Builds the header line of an MM file. The warehouse number is padded to two places, so 2 becomes
// " 2", the form the register shows again in its cells.
QByteArray Naglowek(const QString& nr, QChar symbol, int pozycja) {
    return ("\"" + nr + "\",\"" + symbol + "\",\"Osoba " + symbol + "\",\"" + QString::number(pozycja).rightJustified(2, u' ') +
            "\",\"Miasto " + symbol + "\",\"15-03-2024\",,\r\n")
        .toUtf8();
}
// The value fields are left at "0"; the register's amounts therefore have to come from price,
// quantity and rate.
QByteArray Linia(const QString& netto, const QString& ilosc, const QString& vat) {
    return ("\"TOWAR\",\"" + netto + "\",\"" + ilosc + "\",\"0\",\"" + vat +
            "\",\"0\",\"szt\",\"0\",\"\",\"0\",\"\",\"\",\"\",\"15-03-2024\",\"\",\"\",\"\",\"1\",\"OGÓLNA\"\r\n")
        .toUtf8();
}

struct Rejestr : SrodowiskoMM {
    // The argument becomes the March counter and thereby the number of rows in the unfiltered
    // register; the other months stay at 0.
    Rejestr(int ostatni = 5) {
        QByteArray magazyny;
        for (int i = 0; i < 11; ++i)
            magazyny += ("\"" + QString::number(i + 1).rightJustified(2, u' ') + "\",\"" + QChar(Symbole[i]) + "\",\"Miasto " +
                         QChar(Symbole[i]) + "\",\"Osoba " + QChar(Symbole[i]) + "\",\"C:\\X\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n")
                            .toUtf8();
        folder.zapisz("FIRMA\\Magazyny\\Magazyny.dat", magazyny);
        folder.zapisz("FIRMA\\Parametry\\NumM24.dat",
                      "1,0,0,\"m\"\n2,0,0,\"m\"\n3,1," + QByteArray::number(ostatni) +
                          ",\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    }
    // File name and header contents are passed separately, so the caller must keep number and
    // symbol consistent between them.
    void mm(const QString& plik, QChar symbol, int pozycja, const QString& nr, const QByteArray& linie) {
        folder.zapisz("FIRMA\\MM\\" + plik, Naglowek(nr, symbol, pozycja) + linie);
    }
    std::optional<ZestawienieMM> listuj(const QString& mies = "03", const Magazyn* tylko = nullptr) {
        return ListujMM(stan, mies, "2024", tylko, dialogi);
    }
};

// Five numbers: 1 to W (23 and zw), 2 missing, 3 to K and to J (K listed), 4 to J, 5 to A in lower case.
void Miesiac(Rejestr& s) {
    // 10 x 2 at 23% gives 20 and 4,6 tax; the exempt 4,2 adds net only. The row shows 24,2, 4,6
    // and 28,8.
    s.mm("MMFMW240300001.mmm", u'W', 2, "00001", Linia("10", "2", "23") + Linia("4,2", "1", "zw"));
    s.mm("MMFMK240300003.mmm", u'K', 3, "00003", Linia("1,01", "3", "8"));
    // The price of 999 is a marker: had this file been chosen for number 3 instead of K's, the
    // totals would show it at once.
    s.mm("MMFMJ240300003.mmm", u'J', 11, "00003", Linia("999", "1", "23"));
    s.mm("MMFMJ240300004.mmm", u'J', 11, "00004", Linia("100", "1", "5"));
    s.mm("mmfma240300005.MMM", u'A', 4, "00005", QByteArray());
}
}  // namespace

TEST(ListujMM, WartosciBrakiIPierwszyMagazyn) {
    Rejestr s;
    Miesiac(s);
    for (const QString mies : {"03", "3", " 3"}) {
        const auto z = s.listuj(mies);
        ASSERT_TRUE(z) << mies.toStdString();
        ASSERT_EQ(z->wiersze.size(), 5u) << mies.toStdString();
        // The missing number 2 gets a file name with J, the symbol of the last warehouse in the
        // table, and empty details with zero values. Number 3 shows 1,01 x 3 = 3,03 with 0,2424 of
        // tax rounded to 0,24. Number 5 has a header but no lines, so it is worth zero without
        // counting as missing.
        const QStringList oczekiwane[] = {
            {"1", "MMFMW240300001.mmm", "15-03-2024", " 2", "W", "Miasto W", "Osoba W", "24,2", "4,6", "28,8"},
            {"2", "MMFMJ240300002.mmm", "", "", "", "", "", "0", "0", "0"},
            {"3", "MMFMK240300003.mmm", "15-03-2024", " 3", "K", "Miasto K", "Osoba K", "3,03", "0,24", "3,27"},
            {"4", "MMFMJ240300004.mmm", "15-03-2024", "11", "J", "Miasto J", "Osoba J", "100", "5", "105"},
            {"5", "mmfma240300005.MMM", "15-03-2024", " 4", "A", "Miasto A", "Osoba A", "0", "0", "0"},
        };
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(z->wiersze[i].komorki, oczekiwane[i]) << i;
        EXPECT_TRUE(z->wiersze[1].brakPliku);
        // 24,2 + 3,03 + 100 = 127,23 net and 4,6 + 0,24 + 5 = 9,84 tax, together 137,07.
        EXPECT_EQ(z->lbRazemNetto, "127,23");
        EXPECT_EQ(z->LbRazemVAT, "9,84");
        EXPECT_EQ(z->LbRazemBrutto, "137,07");
    }
    // A month or year that is no such thing lists nothing.
    for (const auto& [m, r] : {std::pair{"13", "2024"}, {"", "2024"}, {"03", "24"}}) {
        EXPECT_FALSE(ListujMM(s.stan, m, r, nullptr, s.dialogi)) << m << " " << r;
    }
}

TEST(ListujMM, FiltrMagazynuIUszkodzonyPlik) {
    Rejestr s;
    Miesiac(s);
    const std::vector<Magazyn> magazyny = MagazynyZestawieniaMM(s.stan);
    ASSERT_EQ(magazyny.size(), 11u);
    EXPECT_EQ(ListaMagazynowZestawieniaMM(magazyny).value(10), "11.J Miasto J Osoba J ");
    const auto z = s.listuj("03", &magazyny[10]);
    ASSERT_TRUE(z);
    // J's number 4, and the missing number; number 3 belongs to K, the first warehouse with it.
    ASSERT_EQ(z->wiersze.size(), 2u);
    // A filtered row keeps its place number from the full register. The missing 2 is listed under
    // this filter too, as no file says which warehouse it was for.
    EXPECT_EQ(z->wiersze[0].komorki.value(K::NrKol), "2");
    EXPECT_EQ(z->wiersze[1].komorki.value(K::NrMM), "MMFMJ240300004.mmm");
    EXPECT_EQ(z->LbRazemBrutto, "105");

    // A document cut inside a line stops the listing with its message; the rows before it stay.
    QByteArray cut = s.folder.czytajBajty("FIRMA\\MM\\MMFMK240300003.mmm");
    // Dropping 20 bytes cuts the goods line of number 3 in its last fields. Rows 1 and 2 are
    // already listed by then.
    s.folder.zapiszBajty("FIRMA\\MM\\MMFMK240300003.mmm", cut.left(cut.size() - 20));
    const auto u = s.listuj();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->wiersze.size(), 2u);
    // The totals stay unset rather than partial, so a listing that broke off can be told from a
    // complete one.
    EXPECT_FALSE(u->lbRazemNetto);
    EXPECT_TRUE(s.dialogi.pokazano("MMFMK240300003.mmm"));
}

TEST(UsunMMZestawienia, PytaUsuwaTylkoPlikWiersza) {
    Rejestr s;
    Miesiac(s);
    const auto z = s.listuj();
    ASSERT_TRUE(z);
    const auto przed = s.folder.pliki();
    // One refusal is queued, and it is used up by the first call; the second call runs on the
    // dialogs' default answer, which lets the deletion go ahead.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(UsunMMZestawienia(s.stan, z->wiersze[0], s.dialogi));
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(UsunMMZestawienia(s.stan, z->wiersze[0], s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Czy chcesz usunąć dokument MM nr MMFMW240300001.mmm"));
    EXPECT_TRUE(s.dialogi.pokazano(" Usunięto !!"));
    EXPECT_FALSE(QFile::exists(s.folder.plik("FIRMA\\MM\\MMFMW240300001.mmm").pelna()));
    EXPECT_EQ(s.folder.pliki().size(), przed.size() - 1);
    // The table keeps its numbers: the number lists again, without a file.
    EXPECT_TRUE(s.listuj()->wiersze[0].brakPliku);
    // A row without a file, or a name that is not an MM's, deletes nothing.
    WierszZestawieniaMM obcy{{"9", "..\\bazy\\Towary.dta"}, false};
    const auto teraz = s.folder.pliki();
    s.dialogi.wyczysc();
    // The result is true although nothing was deleted: false is the answer for a cancelled
    // question, while a document not found is reported by message.
    EXPECT_TRUE(UsunMMZestawienia(s.stan, obcy, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Nie znaleziono już tego dokumentu MM !"));
    EXPECT_EQ(s.folder.pliki(), teraz);
    EXPECT_FALSE(PrzekazWierszDoKorektyMM(s.stan, obcy));
    EXPECT_TRUE(PrzekazWierszDoKorektyMM(s.stan, z->wiersze[2]));
    EXPECT_EQ(s.stan.dokument.NumerWybranegoDokumentu, "MMFMK240300003.mmm");
}

TEST(DrukujZestawienieMM, CzterdziesciWierszyISumaVat) {
    Rejestr s(40);
    // 23% of 53676,83 is 12345,6709, rounded to 12345,67. Those eight characters fill the printed
    // VAT column exactly, so the test also covers its full width.
    s.mm("MMFMW240300001.mmm", u'W', 2, "00001", Linia("53676,83", "1", "23"));
    const auto z = s.listuj();
    ASSERT_TRUE(z);
    ASSERT_EQ(z->wiersze.size(), 40u);
    EXPECT_EQ(z->LbRazemVAT, "12345,67");
    EXPECT_EQ(DrukujZestawienieMM(s.stan, *z, s.uslugi), 1);
    const QString m = s.stan.druk.MarginesWydruku;
    const QString rowna = m + "|====|==========|==========|=========================|==========|========|===========|";
    const QString kreska = m + "|----|----------|----------|-------------------------|----------|--------|-----------|";
    // The number column holds ten characters, so MMFMW240300001.mmm prints as MMFMW24030. The
    // warehouse column carries just the symbol, and amounts drop trailing zeros: 66022,5.
    QStringList oczekiwane = {"",
                              "",
                              m + "    Zestawienie MM za miesiąc 03-2024     FIRMA",
                              m + "    -----------------------------------------------   ",
                              "",
                              rowna,
                              m + "|L.P.|NR MM     |Data MM   |Nazwa Magazynu           |wart.netto|wart.VAT|wart.brutto|",
                              rowna,
                              m + "| " + FormatLiczby3(1) + "|MMFMW24030|15-03-2024|W                        |  53676,83|12345,67|    66022,5|",
                              kreska};
    // The other 39 numbers have no file and print with blank date and warehouse and zero values,
    // each followed by a rule like a normal row.
    for (int i = 2; i <= 40; ++i)
        oczekiwane << m + "| " + FormatLiczby3(i) + "|MMFMJ24030|          |                         |         0|       0|          0|"
                   << kreska;
    oczekiwane << rowna << m + "|  Razem        |          |                         |  53676,83|12345,67|    66022,5|" << rowna << "" << ""
               << m + "............................" << m + " sporzadził w 05-03-2024";
    // Joining the lines into one string makes a mismatch show up as a readable text difference,
    // and it covers the number and order of lines as well.
    EXPECT_EQ(s.wydruk.linie.join(u'\n').toStdString(), oczekiwane.join(u'\n').toStdString());
    EXPECT_EQ(s.wydruk.zadania, 1);
}
