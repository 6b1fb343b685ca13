/*
 * Checks the monthly document counters: a number is proposed, taken, given back, or raised to one
 * typed by hand, and the table file is then compared by line or by byte. The cases write a table
 * under FIRMA\Parametry, call the numbering functions with the fixture's state and read the file
 * back. A month's line holds the month, its first number, its last number and, except in the
 * purchase table, a code that tells whether numbering restarts or continues from the month before.
 * Where both forms are checked the proposal comes first, because taking a number moves the
 * counter.
 */
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/firm/numeracja.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A table of twelve months, each "m,0,0," unless given: `miesiace` holds whole lines by month.
QString Tabela(const std::map<int, QString>& miesiace, bool zKodem = true) {
    QString t;
    for (int m = 1; m <= 12; ++m) {
        // The key only picks the position. The text given is used whole, month number included, so
        // a case can put a wrong month on a line.
        const auto it = miesiace.find(m);
        t += it != miesiace.end() ? it->second : QString::number(m) + (zKodem ? ",0,0," : ",0,0");
        t += u'\n';
    }
    return t;
}

// The line of month m as it stands in the file.
QString Linia(const QString& plik, int m) { return plik.split(QStringLiteral("\r\n")).value(m - 1); }

// The working date lies in March 2024. A call without a date therefore uses the tables ending in
// 24 and their third line, which is why most cases describe month 3.
struct Firma : SrodowiskoTestowe {
    Firma() : SrodowiskoTestowe({.dataListy = "10-03-2024"}) {}
    void tabela(const QString& nazwa, const QString& tresc) { folder.zapisz("FIRMA\\Parametry\\" + nazwa, tresc); }
    QString czytaj(const QString& nazwa) const { return folder.czytaj("FIRMA\\Parametry\\" + nazwa); }
};

}  // namespace

// Runs each step twice, as a proposal and then as a taking call. A month whose first and last
// numbers are 0 has not started: its code decides between 1 and the previous month's last number
// plus one. With February at 57, code "c" gives 58 and the line becomes 3,58,58. A started month
// ignores that choice and goes on from its own last number, so 3,4,11 gives 12 even with "c".
TEST(PobierzNastepnyNumer, ProponujeIBierzeWedlugKoduMiesiaca) {
    struct Krok {
        RodzajNumeru rodzaj;
        // Day-month-year; an empty text makes the call use the working date.
        QString data;
    };
    struct Przypadek {
        const char* opis;
        QString plik;
        std::map<int, QString> miesiace;
        std::vector<Krok> kroki;          // each proposed and then taken
        std::vector<int> numery;          // the numbers taken, in order
        int miesiac;
        QString linia;                    // the month's line afterwards
    };
    // Both kinds count in the same NumS table, so a correction that takes 58 leaves 59 for the
    // next invoice.
    const auto S = RodzajNumeru::FakturaSprzedazy, K = RodzajNumeru::KorektaSprzedazy;
    // The code is read without regard to case or to blanks around it, yet its text goes back to
    // the file as it was, as " C " shows. An unknown code depends on the kind of document: the
    // same "x" after February's 57 gives 58 for an invoice and 1 for a delivery note. January has
    // no earlier line in its own table, so it starts at 1 although December's line shows 90.
    const Przypadek przypadki[] = {
        {"January of a continuing table starts at 1", "NumS24.dat", {{1, "1,0,0,\"c\""}, {12, "12,1,90,\"c\""}},
         {{S, "05-01-2024"}}, {1}, 1, "1,1,1,\"c\""},
        {"an empty March code numbers monthly", "NumS24.dat", {{2, "2,1,57,"}, {3, "3,0,0,"}},
         {{S, "05-03-2024"}, {S, "06-03-2024"}}, {1, 2}, 3, "3,1,2,"},
        {"\"c\" after February's 57 gives 58", "NumS24.dat", {{2, "2,1,57,\"m\""}, {3, "3,0,0,\"c\""}},
         {{S, "05-03-2024"}}, {58}, 3, "3,58,58,\"c\""},
        {"a line correction and then an invoice", "NumS24.dat", {{2, "2,1,57,\"m\""}, {3, "3,0,0,\"c\""}},
         {{K, ""}, {S, "11-03-2024"}}, {58, 59}, 3, "3,58,59,\"c\""},
        {"\"C\" continues for the invoices as \"c\"", "NumS24.dat", {{2, "2,1,57,"}, {3, "3,0,0,\" C \""}},
         {{S, "05-03-2024"}}, {58}, 3, "3,58,58,\" C \""},
        {"\"M\" numbers the delivery notes monthly", "NumW24.dat", {{2, "2,1,57,"}, {3, "3,0,0,\"M\""}},
         {{RodzajNumeru::WydanieWZ, "05-03-2024"}}, {1}, 3, "3,1,1,\"M\""},
        {"an unknown code numbers the delivery notes monthly", "NumW24.dat", {{2, "2,1,57,"}, {3, "3,0,0,\"x\""}},
         {{RodzajNumeru::WydanieWZ, "05-03-2024"}}, {1}, 3, "3,1,1,\"x\""},
        {"an unknown code continues the invoices", "NumS24.dat", {{2, "2,1,57,"}, {3, "3,0,0,\"x\""}},
         {{S, "05-03-2024"}}, {58}, 3, "3,58,58,\"x\""},
        {"TAX FREE ignores \"c\"", "NumTAXFREE24.dat", {{2, "2,1,57,"}, {3, "3,0,0,\"c\""}},
         {{RodzajNumeru::TaxFree, ""}}, {1}, 3, "3,1,1,\"c\""},
        {"a started month goes on after its last number", "NumS24.dat", {{3, "3,4,11,\"c\""}},
         {{S, "31-03-2024"}}, {12}, 3, "3,4,12,\"c\""},
        {"the purchase table of three items", "NumZ24.dat", {{3, "3,1,7"}}, {{RodzajNumeru::FakturaZakupu, "05-03-2024"}},
         {8}, 3, "3,1,8"},
    };
    for (const auto& p : przypadki) {
        Firma s;
        // The purchase table has no code item, so its untouched months must also be built with
        // three items to match the expected file.
        s.tabela(p.plik, Tabela(p.miesiace, p.plik != QStringLiteral("NumZ24.dat")));
        std::vector<int> numery;
        for (const Krok& k : p.kroki) {
            // Proposing must not use the number up, otherwise the taking call below would return
            // the next one.
            const int proponowany = PobierzNastepnyNumer(s.stan, k.rodzaj, FormaNumeru::Propozycja, k.data);
            numery.push_back(PobierzNastepnyNumer(s.stan, k.rodzaj, FormaNumeru::Zatwierdzenie, k.data));
            EXPECT_EQ(proponowany, numery.back()) << p.opis;  // the number shown is the number taken
        }
        EXPECT_EQ(numery, p.numery) << p.opis;
        // The month's line changes; every other line keeps its bytes.
        QStringList oczekiwane = Tabela(p.miesiace, p.plik != QStringLiteral("NumZ24.dat")).split(u'\n');
        // The split text has a thirteenth, empty element after the last newline. Joining therefore
        // restores the final line end as well, and the whole file can be compared at once.
        oczekiwane[p.miesiac - 1] = p.linia;
        EXPECT_EQ(s.czytaj(p.plik), oczekiwane.join(QStringLiteral("\r\n"))) << p.opis;
    }
}

// A proposal makes a missing table and a taking call does not. The year in the file's name comes
// from the date passed in, not from the working date, so 2025 leads to NumS25.dat.
TEST(PobierzNastepnyNumer, BrakujacaTabelaPowstajeDwanascieZerowychMiesiecy) {
    Firma s;
    EXPECT_EQ(PobierzNastepnyNumer(s.stan, RodzajNumeru::FakturaSprzedazy, FormaNumeru::Propozycja, "05-07-2025"), 1);
    QString oczekiwana;
    for (int m = 1; m <= 12; ++m) oczekiwana += QString::number(m) + ",0,0,\r\n";
    // The July line is still 7,0,0, after the proposal: making the table does not mark the month
    // as started.
    EXPECT_EQ(s.czytaj("NumS25.dat"), oczekiwana);
    // The purchase window's table is made in the same form, with three items.
    EXPECT_EQ(PobierzNastepnyNumer(s.stan, RodzajNumeru::FakturaZakupu, FormaNumeru::Propozycja, "05-07-2025"), 1);
    EXPECT_TRUE(s.czytaj("NumZ25.dat").startsWith("1,0,0\r\n2,0,0\r\n"));
    // A save does not make the sales table: the file is not found.
    try {
        // Another year is used because the proposals above have already made the tables for 2025.
        PobierzNastepnyNumer(s.stan, RodzajNumeru::FakturaSprzedazy, FormaNumeru::Zatwierdzenie, "05-07-2026");
        ADD_FAILURE();
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::BrakPliku);
    }
    EXPECT_TRUE(s.czytaj("NumS26.dat").isEmpty());
}

// The two cash tables are made together: proposing for one kind also makes the other table if it
// is absent. A twin that exists already must keep its bytes, and its numbers do not affect the new
// table, so the proposal is 1 although the twin stands at 4.
TEST(PobierzNastepnyNumer, KasaPowstajeZBliznakiem) {
    struct Przypadek {
        RodzajNumeru rodzaj;
        const char* istniejacy;  // the twin, already there, or none
    };
    const Przypadek przypadki[] = {{RodzajNumeru::KasaPrzyjmie, nullptr},
                                   {RodzajNumeru::KasaWyda, nullptr},
                                   {RodzajNumeru::KasaPrzyjmie, "LicznikKW24.dat"},
                                   {RodzajNumeru::KasaWyda, "LicznikKP24.dat"}};
    for (const auto& p : przypadki) {
        Firma s;
        QString stara = Tabela({{3, "3,1,4,"}});
        if (p.istniejacy) s.tabela(p.istniejacy, stara);
        // The working date picks the year and the month.
        EXPECT_EQ(PobierzNastepnyNumer(s.stan, p.rodzaj, FormaNumeru::Propozycja), 1);
        for (const char* nazwa : {"LicznikKP24.dat", "LicznikKW24.dat"}) {
            // Both sides are turned into QString because comparing two const char* values would
            // compare addresses, not texts.
            if (p.istniejacy && QString::fromLatin1(nazwa) == QString::fromLatin1(p.istniejacy)) {
                // The table was built with bare newlines, while the file holds CRLF line ends, so
                // the expected bytes are converted first.
                EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Parametry\\") + nazwa),
                          stara.replace(u'\n', QStringLiteral("\r\n")).toLatin1());
                continue;
            }
            const QString t = s.czytaj(nazwa);
            EXPECT_EQ(Linia(t, 2), "2,0,0,") << nazwa;
            // Unlike a new invoice table, a new cash table has the working month marked as
            // started: first number 1, last number 0. The next number is then 0 + 1 = 1.
            EXPECT_EQ(Linia(t, 3), "3,1,0,") << nazwa;
            EXPECT_EQ(Linia(t, 4), "4,0,0,") << nazwa;
        }
        // The voucher's save takes the number it was shown, in its own date's month.
        EXPECT_EQ(PobierzNastepnyNumer(s.stan, p.rodzaj, FormaNumeru::Zatwierdzenie, "11-03-2024"), 1);
    }
}

// A table must have exactly twelve records, months 1 to 12 in order, numeric counters and, for
// sales, four items. Anything else raises an error that names the file, for a proposal as well as
// for a taking call. An empty file is refused too; it is not treated like a missing table, which a
// proposal would make.
TEST(PobierzNastepnyNumer, TabelaBezDwunastuMiesiecyJestOdrzucona) {
    struct Przypadek {
        const char* opis;
        QString tresc;
    };
    QString jedenascie;
    for (int m = 1; m <= 11; ++m) jedenascie += QString::number(m) + ",1,5,\n";
    const Przypadek przypadki[] = {
        {"eleven records", jedenascie},
        {"thirteen records", Tabela({}) + "13,0,0,\n"},
        {"months out of order", Tabela({{2, "3,0,0,"}, {3, "2,0,0,"}})},
        {"a number that is not one", Tabela({{3, "3,1,x5,"}})},
        {"records of three items", Tabela({}, false)},
        {"an empty file", ""},
    };
    for (const auto& p : przypadki) {
        Firma s;
        s.tabela("NumS24.dat", p.tresc);
        // The bytes are kept before the first call, so that a partial rewrite or a silent repair
        // of the damaged table would show.
        const QByteArray przed = s.folder.czytajBajty("FIRMA\\Parametry\\NumS24.dat");
        for (FormaNumeru forma : {FormaNumeru::Propozycja, FormaNumeru::Zatwierdzenie}) {
            try {
                PobierzNastepnyNumer(s.stan, RodzajNumeru::FakturaSprzedazy, forma, "05-03-2024");
                ADD_FAILURE() << p.opis;
            } catch (const Blad& b) {
                EXPECT_TRUE(b.opis().contains("NumS24.dat")) << p.opis;
                EXPECT_TRUE(b.plik().endsWith("NumS24.dat")) << p.opis;
            }
        }
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Parametry\\NumS24.dat"), przed) << p.opis;
        // A refused table must not leave this second file beside it either.
        EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/Parametry/NumST24.dat")) << p.opis;
    }
}

// The highest number is 99999, the largest that fits the five digits of the printed form. From
// 99998 one more number can be taken; the next would be 100000 and raises an overflow error.
TEST(PobierzNastepnyNumer, PiecCyfrNumeru) {
    Firma s;
    s.tabela("NumS24.dat", Tabela({{3, "3,1,99998,"}}));
    EXPECT_EQ(PobierzNastepnyNumer(s.stan, RodzajNumeru::FakturaSprzedazy, FormaNumeru::Zatwierdzenie, "05-03-2024"),
              99999);
    EXPECT_EQ(NumerDokumentuTekst(99999), "99999");
    EXPECT_EQ(NumerDokumentuTekst(5), "00005");
    // Read after 99999 was taken, so this is the full counter that both refused calls must leave
    // alone.
    const QByteArray przed = s.folder.czytajBajty("FIRMA\\Parametry\\NumS24.dat");
    for (FormaNumeru forma : {FormaNumeru::Propozycja, FormaNumeru::Zatwierdzenie}) {
        try {
            PobierzNastepnyNumer(s.stan, RodzajNumeru::FakturaSprzedazy, forma, "05-03-2024");
            ADD_FAILURE();
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::Przepelnienie);
            EXPECT_EQ(b.opis(), "Numer 100000 przekracza najwyższy numer 99999 licznika NumS24.dat");
        }
    }
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Parametry\\NumS24.dat"), przed);
}

// A number can be given back only while it is the month's last one. Giving back 12 lowers the
// counter to 11, so 12 is issued again; giving back 7 would leave a gap in the middle, so the call
// returns false and the line stays.
TEST(CofnijNumer, TylkoOstatniNumerMiesiaca) {
    struct Przypadek {
        const char* opis;
        const char* plik;
        RodzajNumeru rodzaj;
        QString linia;
        int numer;
        bool cofniety;
        QString potem;
    };
    // In the sales table a first number of 0 beside a last number of 12 is set to 1 when the
    // number is given back: 3,0,12, becomes 3,1,11,. The purchase table keeps its 0 and only the
    // last number changes.
    const Przypadek przypadki[] = {
        {"the month's last invoice", "NumS24.dat", RodzajNumeru::FakturaSprzedazy, "3,1,12,\"m\"", 12, true, "3,1,11,\"m\""},
        {"an invoice from the middle", "NumS24.dat", RodzajNumeru::FakturaSprzedazy, "3,1,12,\"m\"", 7, false,
         "3,1,12,\"m\""},
        {"a month without a start is marked started", "NumS24.dat", RodzajNumeru::FakturaSprzedazy, "3,0,12,", 12,
         true, "3,1,11,"},
        {"the purchase table only lowers", "NumZ24.dat", RodzajNumeru::FakturaZakupu, "3,0,12", 12, true, "3,0,11"},
    };
    for (const auto& p : przypadki) {
        Firma s;
        const bool zKodem = QString::fromLatin1(p.plik) != QStringLiteral("NumZ24.dat");
        s.tabela(p.plik, Tabela({{3, p.linia}}, zKodem));
        // The table is chosen by the two-digit year and the month is passed separately; no date is
        // involved here.
        EXPECT_EQ(CofnijNumer(s.stan, p.rodzaj, "24", 3, p.numer), p.cofniety) << p.opis;
        EXPECT_EQ(Linia(s.czytaj(p.plik), 3), p.potem) << p.opis;
    }
    Firma s;  // no table: nothing given back, nothing made
    EXPECT_FALSE(CofnijNumer(s.stan, RodzajNumeru::FakturaSprzedazy, "24", 3, 1));
    EXPECT_TRUE(s.czytaj("NumS24.dat").isEmpty());
}

// After a number is typed by hand, the month's range from first to last must include it. The last
// number only rises: 15 moves 11 up to 15, while 4 changes nothing because it already lies between
// 1 and 11.
TEST(PodniesNumerKoncowy, ZakresMiesiacaObejmujeWpisanyNumer) {
    struct Przypadek {
        const char* opis;
        QString linia;
        int numer;
        QString potem;
    };
    // In the last case March would continue after February's 57, so 15 lies below its natural
    // start of 58. The first number becomes 15 and the last becomes 57, which keeps 58 as the next
    // number to issue. With an empty code February is ignored and the range is simply 1 to 15.
    const Przypadek przypadki[] = {
        {"15 typed with the counter at 11", "3,1,11,\"m\"", 15, "3,1,15,\"m\""},
        {"a lower number leaves the counter", "3,1,11,\"m\"", 4, "3,1,11,\"m\""},
        {"the month's first invoice", "3,0,0,", 15, "3,1,15,"},
        {"below a continuing month's start", "3,0,0,\"c\"", 15, "3,15,57,\"c\""},
    };
    for (const auto& p : przypadki) {
        Firma s;
        // February's 57 is present in all the cases, but only the one with code "c" uses it.
        s.tabela("NumS24.dat", Tabela({{2, "2,1,57,"}, {3, p.linia}}));
        PodniesNumerKoncowy(s.stan, RodzajNumeru::FakturaSprzedazy, p.numer, "20-03-2024");
        EXPECT_EQ(Linia(s.czytaj("NumS24.dat"), 3), p.potem) << p.opis;
    }
}
