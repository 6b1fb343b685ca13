/*
 * Checks that a path names an existing file, that a printer question returns the user's choice,
 * and which error numbers lead to a message, with scripted dialogs that give the answers and
 * record what was shown.
 */
#include "core/common/pliki.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

TEST(PlikIstnieje, TakTylkoDlaPliku) {
    FolderTestowy f;
    // Written with a backslash but looked up with a slash, so the folder helper has to make `dane`
    // a real directory; the directory itself must then give "nie".
    f.zapisz(QStringLiteral("dane\\Dane.dta"), QStringLiteral("1"));
    EXPECT_EQ(PlikIstnieje(f.sciezka() + QStringLiteral("/dane/Dane.dta")), QStringLiteral("tak"));
    EXPECT_EQ(PlikIstnieje(f.sciezka() + QStringLiteral("/dane")), QStringLiteral("nie"));
    EXPECT_EQ(PlikIstnieje(f.sciezka() + QStringLiteral("/brak.dta")), QStringLiteral("nie"));
}

TEST(SprawdzDrukarke, NieZatrzymujeWydruk) {
    DialogiSkryptowe d;
    d.odpowiedz(Odpowiedz::Nie).odpowiedz(Odpowiedz::Tak);
    EXPECT_FALSE(SprawdzDrukarke(d));
    EXPECT_TRUE(SprawdzDrukarke(d));
    EXPECT_EQ(d.zapis()[0].tekst, QStringLiteral("Upewnij się czy drukarka jest gotowa!"));
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral("Sprawdź Drukarkę"));
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Pytanie);
}

TEST(PokazBladPliku, TylkoDwaBledyMajaKomunikat) {
    DialogiSkryptowe d;
    PokazBladPliku(d, 0);
    PokazBladPliku(d, 62);
    // Numbers 0 and 62 stay silent, so the first record read below belongs to 53.
    EXPECT_TRUE(d.komunikaty().isEmpty());
    PokazBladPliku(d, 53);
    PokazBladPliku(d, 5);
    EXPECT_EQ(d.komunikaty(), (QStringList{QStringLiteral("Brak zbioru !"), QStringLiteral("Juz nie ma co usuwać !")}));
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Krytyczna);
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral("Błąd"));
}
