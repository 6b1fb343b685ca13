/*
 * Checks a firm's product groups as they live in two places at once: the grid passed to each call
 * and grupy.dta on disk. A test writes the file through its fixture, opens it into a grid, then
 * adds, edits, deletes or sorts, and compares grid and file separately, because the two can differ
 * in letter case, padding and numbering. Opening comes first, since the later calls work on the
 * rows it returned. Questions and refusals go to a scripted dialog, whose record the tests read
 * afterwards.
 */
#include "core/common/app_state.h"
#include "core/firm/grupy_towarowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

const QString kPlik = QStringLiteral("FIRMA\\Parametry\\grupy.dta");

// The firm FIRMA with its Parametry folder and, when given, its groups file.
struct Firma : SrodowiskoTestowe {
    explicit Firma(const QString& grupy = {}) { folder.zapiszLubFolder(kPlik, grupy); }
    QString plik() const { return folder.czytaj(kPlik); }
};

// Names are padded on the right to 13 characters and codes on the left to 2, the widths the saving
// code uses too, so a row left alone compares equal after a save.
const QString kTrzy = QStringLiteral("\"1\",\"ALKOHOLE     \",\" 7\"\n\"2\",\"CHEMIA       \",\"12\"\n"
                                     "\"3\",\"OWOCE        \",\" 3\"\n");

}  // namespace

TEST(GrupyTowarowe, BrakPlikuDwieGrupyDomyslne) {
    Firma f;
    const SiatkaGrup s = OtworzGrupyTowarowe(f.stan);
    // The default groups are written one item to a line, with a bare number and unpadded texts,
    // unlike the one-line rows of a saved file.
    EXPECT_EQ(f.plik(), QStringLiteral("1\r\n\"Ogólna\"\r\n\"1\"\r\n2\r\n\"Pozostałe\"\r\n\"1\"\r\n"));
    EXPECT_EQ(s, (SiatkaGrup{{"1", "Ogólna", "1"}, {"2", "Pozostałe", "1"}}));
    // The first save brings them into the usual form.
    SiatkaGrup z = s;
    ASSERT_TRUE(ZapiszEdycjeGrup(f.stan, z, 2, QStringLiteral("Pozostałe"), QStringLiteral("1"), f.dialogi));
    // Saving row 2 rewrites row 1 as well: "Ogólna" becomes capitals, Ó included, plus 7 spaces to
    // make 13.
    EXPECT_EQ(f.plik(), QStringLiteral("\"1\",\"OGÓLNA       \",\" 1\"\r\n\"2\",\"POZOSTAŁE    \",\" 1\"\r\n"));
    EXPECT_EQ(z[0].nazwa, QStringLiteral("Ogólna"));  // the grid keeps the texts as typed
}

TEST(GrupyTowarowe, DodanieNazwaIKodWPolach) {
    Firma f(kTrzy);
    SiatkaGrup s = OtworzGrupyTowarowe(f.stan);
    ASSERT_EQ(s.size(), 3u);
    // Padding read from the file stays in the grid, so a name handed back for a deletion must
    // carry its trailing spaces.
    EXPECT_EQ(s[1], (WierszGrupy{"2", "CHEMIA       ", "12"}));
    ASSERT_TRUE(DodajGrupeTowarowa(f.stan, s, QStringLiteral("mleko"), QStringLiteral("5"), f.dialogi));
    // The name has 17 characters and is cut to the first 13, "Przetwory_mle"; the empty code
    // becomes two spaces.
    ASSERT_TRUE(DodajGrupeTowarowa(f.stan, s, QStringLiteral("Przetwory_mleczne"), QString(), f.dialogi));
    // An addition leaves the three old rows as they are and numbers the new ones 4 and 5. Unlike
    // an edit, it keeps the small letters of "mleko".
    EXPECT_EQ(f.plik(), QString(kTrzy).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                            QStringLiteral("\"4\",\"mleko        \",\" 5\"\r\n\"5\",\"Przetwory_mle\",\"  \"\r\n"));
    // Here the grid receives the cut and padded text, whereas after an edit it holds what was
    // typed.
    EXPECT_EQ(s.back(), (WierszGrupy{"5", "Przetwory_mle", "  "}));
    EXPECT_TRUE(f.dialogi.komunikaty().isEmpty());

    struct P { const char* nazwa; const char* komunikat; const char* tytul; };
    const P odmowy[] = {{"", "Wpisz nazwę nowej grupy ! bez spacji !!!", "Brak nazwy nowej grupy"},
                        {"dwa slowa", "Nazwa zawiera spacje !!", "Niedopuszczalne !!"}};
    for (const P& p : odmowy) {
        // The record is emptied for each case, so that entry 0 below belongs to this refusal and
        // not to the one before.
        f.dialogi.wyczysc();
        EXPECT_FALSE(DodajGrupeTowarowa(f.stan, s, QString::fromUtf8(p.nazwa), QStringLiteral("1"), f.dialogi));
        EXPECT_EQ(f.dialogi.komunikaty(), QStringList{QString::fromUtf8(p.komunikat)});
        EXPECT_EQ(f.dialogi.zapis()[0].tytul, QString::fromUtf8(p.tytul));
    }
    EXPECT_EQ(s.size(), 5u);
}

TEST(GrupyTowarowe, ZapisWielkimiLiteramiINumeracja) {
    // Both rows carry number 7, which shows that a save takes the numbers from the rows' places, 1
    // and 2.
    Firma f(QStringLiteral("\"7\",\"ALKOHOLE     \",\" 7\"\n\"7\",\"mleko        \",\" 5\"\n"));
    SiatkaGrup s = OtworzGrupyTowarowe(f.stan);
    ASSERT_TRUE(ZapiszEdycjeGrup(f.stan, s, 1, QStringLiteral("napoje"), QStringLiteral("123"), f.dialogi));
    // A code too long for its field keeps its last two characters, so "123" is written as "23",
    // while the grid still holds "123".
    EXPECT_EQ(f.plik(), QStringLiteral("\"1\",\"NAPOJE       \",\"23\"\r\n\"2\",\"MLEKO        \",\" 5\"\r\n"));
    EXPECT_EQ(s[0], (WierszGrupy{"1", "napoje", "123"}));
    EXPECT_EQ(f.dialogi.zapis()[0].tekst, QStringLiteral("Zapisac zmiany z pola edycjii = Tak ,N = Nie "));

    // No, or an empty name box: neither the grid nor the file changes.
    const QString przed = f.plik();
    const SiatkaGrup siatkaPrzed = s;
    f.dialogi.odpowiedz(Odpowiedz::Nie);
    // The answer No is used here. The next call is refused for its empty name, with a message of
    // its own.
    EXPECT_FALSE(ZapiszEdycjeGrup(f.stan, s, 1, QStringLiteral("x"), QString(), f.dialogi));
    EXPECT_FALSE(ZapiszEdycjeGrup(f.stan, s, 1, QString(), QString(), f.dialogi));
    EXPECT_EQ(f.dialogi.komunikaty().back(), QStringLiteral("Zapis bez edycji lub nowego wpisu jest bez sensu !!!"));
    EXPECT_EQ(s, siatkaPrzed);
    EXPECT_EQ(f.plik(), przed);
}

TEST(GrupyTowarowe, UsuwanieZostawiaNumery) {
    Firma f(kTrzy);
    SiatkaGrup s = OtworzGrupyTowarowe(f.stan);
    // The row number picks the grid row and the name picks the groups in the file, so the two
    // arguments have to describe the same group.
    ASSERT_TRUE(UsunGrupeTowarowa(f.stan, s, 2, QStringLiteral("CHEMIA       "), f.dialogi));
    EXPECT_EQ(f.plik(), QStringLiteral("\"1\",\"ALKOHOLE     \",\" 7\"\r\n\"3\",\"OWOCE        \",\" 3\"\r\n"));
    // The grid is renumbered 1, 2 while the file keeps 1, 3. The new row count, 2, also goes into
    // the shared state.
    EXPECT_EQ(s, (SiatkaGrup{{"1", "ALKOHOLE     ", " 7"}, {"2", "OWOCE        ", " 3"}}));
    EXPECT_EQ(f.stan.siatka.NumerGrupy, QStringLiteral("2"));
    // An addition then writes number 3 a second time.
    ASSERT_TRUE(DodajGrupeTowarowa(f.stan, s, QStringLiteral("SOKI"), QStringLiteral("4"), f.dialogi));
    // The new number is the row count plus one, 2 + 1 = 3, which OWOCE already has in the file.
    EXPECT_TRUE(f.plik().endsWith(QStringLiteral("\"3\",\"SOKI         \",\" 4\"\r\n")));

    // A name box that names no group: the grid loses the row, the file keeps every group.
    const QString przed = f.plik();
    // False does not mean that the grid is unchanged: it drops from 3 rows to 2. Opening the file
    // again brings back the 3 groups.
    EXPECT_FALSE(UsunGrupeTowarowa(f.stan, s, 1, QStringLiteral("NIEMA"), f.dialogi));
    EXPECT_EQ(s.size(), 2u);
    EXPECT_EQ(f.plik(), przed);
    EXPECT_EQ(OtworzGrupyTowarowe(f.stan).size(), 3u);
}

TEST(GrupyTowarowe, UsuwanieOstatniejIPowtorzonych) {
    Firma jedna(QStringLiteral("\"1\",\"ALKOHOLE     \",\" 7\"\n"));
    SiatkaGrup s = OtworzGrupyTowarowe(jedna.stan);
    const QString przed = jedna.plik();
    EXPECT_FALSE(UsunGrupeTowarowa(jedna.stan, s, 1, QStringLiteral("ALKOHOLE     "), jedna.dialogi));
    EXPECT_EQ(jedna.dialogi.komunikaty(), QStringList{QStringLiteral("Nie możesz usunąć ostatniej grupy!")});
    EXPECT_EQ(jedna.dialogi.zapis()[0].tytul, QStringLiteral("Bład!"));
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(jedna.plik(), przed);
    SiatkaGrup pusta;
    // An empty grid gets a different message from a grid with one last row.
    EXPECT_FALSE(UsunGrupeTowarowa(jedna.stan, pusta, 0, QString(), jedna.dialogi));
    EXPECT_EQ(jedna.dialogi.komunikaty().back(), QStringLiteral("Nie ma już co usuwać"));

    // Two groups of one name both leave the file.
    Firma dwie(QStringLiteral("\"1\",\"SOKI         \",\" 1\"\n\"2\",\"OWOCE        \",\" 2\"\n"
                              "\"3\",\"SOKI         \",\" 3\"\n"));
    SiatkaGrup d = OtworzGrupyTowarowe(dwie.stan);
    ASSERT_TRUE(UsunGrupeTowarowa(dwie.stan, d, 1, QStringLiteral("SOKI         "), dwie.dialogi));
    EXPECT_EQ(dwie.plik(), QStringLiteral("\"2\",\"OWOCE        \",\" 2\"\r\n"));
    // The grid loses both SOKI rows too, although just row 1 was chosen, and the row left is
    // numbered 1 while the file keeps its 2.
    EXPECT_EQ(d, (SiatkaGrup{{"1", "OWOCE        ", " 2"}}));
}

TEST(GrupyTowarowe, SortowanieWgNazwyIKodu) {
    Firma f(QStringLiteral("\"1\",\"woda         \",\"10\"\n\"2\",\"CHEMIA       \",\" 9\"\n"
                           "\"3\",\"BEZKODU      \",\" \"\n"));
    SiatkaGrup s = OtworzGrupyTowarowe(f.stan);
    ASSERT_TRUE(SortujIZapiszGrupy(f.stan, s, f.dialogi));  // Yes: by name
    // BEZKODU has a blank code and is left out of the file, so the numbers 1 and 2 count the
    // written rows.
    EXPECT_EQ(f.plik(), QStringLiteral("\"1\",\"CHEMIA       \",\" 9\"\r\n\"2\",\"WODA         \",\"10\"\r\n"));
    // The grid keeps the row without a code, in its sorted place, and the rows carry their old
    // numbers 3, 2, 1 along.
    EXPECT_EQ(s, (SiatkaGrup{{"3", "BEZKODU      ", " "}, {"2", "CHEMIA       ", " 9"}, {"1", "WODA         ", "10"}}));
    f.dialogi.odpowiedz(Odpowiedz::Nie);  // by code: numbers compare as numbers, 9 before 10
    // With a code, the row left out before is now written, as number 3 after codes 9 and 10.
    s[0].kod = QStringLiteral("11");
    ASSERT_TRUE(SortujIZapiszGrupy(f.stan, s, f.dialogi));
    EXPECT_EQ(f.plik(), QStringLiteral("\"1\",\"CHEMIA       \",\" 9\"\r\n\"2\",\"WODA         \",\"10\"\r\n"
                                       "\"3\",\"BEZKODU      \",\"11\"\r\n"));
}

TEST(GrupyTowarowe, SortowanieWgNazwyPoPolsku) {
    // By the name as written (capitals), Ł after L, Ś after S, Ż after Z, numbers in a name as numbers.
    Firma f(QStringLiteral("\"1\",\"Ogólna\",\" 1\"\n\"2\",\"Inne\",\" 2\"\n\"3\",\"mleko\",\" 3\"\n"
                           "\"4\",\"napojegazowan\",\" 4\"\n\"5\",\"łożyska\",\" 5\"\n\"6\",\"żywność\",\" 6\"\n"
                           "\"7\",\"zabawki\",\" 7\"\n\"8\",\"SÓL\",\" 8\"\n\"9\",\"ŚRUBY\",\" 9\"\n"
                           "\"10\",\"LEKI10\",\"10\"\n\"11\",\"LEKI9\",\"11\"\n"));
    SiatkaGrup s = OtworzGrupyTowarowe(f.stan);
    ASSERT_TRUE(SortujIZapiszGrupy(f.stan, s, f.dialogi));  // Yes: by name
    QStringList nazwy;
    // Takes the second comma-separated field of each line and strips quotes and padding, so the
    // order can be compared apart from the widths.
    for (const QString& linia : f.plik().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        nazwy << linia.section(u',', 1, 1).remove(u'"').trimmed();
    // Compared character by character, LEKI10 would precede LEKI9, and by code point Ł, Ś and Ż
    // would follow Z.
    EXPECT_EQ(nazwy, (QStringList{"INNE", "LEKI9", "LEKI10", "ŁOŻYSKA", "MLEKO", "NAPOJEGAZOWAN", "OGÓLNA", "SÓL",
                                  "ŚRUBY", "ZABAWKI", "ŻYWNOŚĆ"}));
    // "Inne" was number 2 and is now 1, but its code " 2" moves with it.
    EXPECT_TRUE(f.plik().startsWith(QStringLiteral("\"1\",\"INNE         \",\" 2\"\r\n\"2\",\"LEKI9")));
}
