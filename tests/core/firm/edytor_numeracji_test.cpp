/*
 * Checks the editor of invoice numbering: opening a year's table, changing its cells and saving
 * it. The Edytor fixture stores the table in a test folder, and answers are queued in dialogi
 * before the call that asks for them. OtworzEdytorNumeracji reads the file into a grid,
 * ZmienKomorkeNumeracji and WstawKodDoWszystkich change that grid in memory, and
 * ZapiszEdytorNumeracji writes it back. The grid also remembers its year and the table as read,
 * which the save relies on.
 */
#include "core/common/bledy.h"
#include "core/firm/edytor_numeracji.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

const OpisEdytoraNumeracji& Opis() { return OpisNumeracjiRachunkow(); }

// Builds all twelve lines. A month absent from the map gets 0,0 and code m; a given line replaces
// the whole row, so it has to begin with its own month number, as "3,1,9,"m"" does for key 3.
QString Tabela(const std::map<int, QString>& miesiace) {
    QString t;
    for (int m = 1; m <= 12; ++m) {
        const auto it = miesiace.find(m);
        t += (it != miesiace.end() ? it->second : QString::number(m) + QStringLiteral(",0,0,\"m\"")) + u'\n';
    }
    return t;
}

struct Edytor : SrodowiskoTestowe {
    explicit Edytor(const QString& data = QStringLiteral("10-03-2024")) : SrodowiskoTestowe({.dataListy = data}) {}
    void tabela(const QString& tresc, const QString& nazwa = QStringLiteral("NumS24.dat")) {
        folder.zapisz("FIRMA\\Parametry\\" + nazwa, tresc);
    }
    QString czytaj(const QString& nazwa = QStringLiteral("NumS24.dat")) const {
        return folder.czytaj("FIRMA\\Parametry\\" + nazwa);
    }
    SiatkaNumeracji otworz() { return OtworzEdytorNumeracji(stan, Opis(), dialogi); }
};

}  // namespace

// The new table is made without a message, and its rows end with an empty code. The code field
// shows m all the same, so an empty code in December falls back to m.
TEST(frmNumeracjaRachunkow, BrakujacaTabelaPowstajeZDwunastomaZerami) {
    Edytor s(QStringLiteral("02-01-2025"));
    const SiatkaNumeracji g = s.otworz();
    ASSERT_TRUE(g.wczytana);
    QString oczekiwana;
    for (int m = 1; m <= 12; ++m) oczekiwana += QString::number(m) + QStringLiteral(",0,0,\r\n");
    EXPECT_EQ(s.czytaj(QStringLiteral("NumS25.dat")), oczekiwana);
    EXPECT_EQ(g.kodDoWszystkich, QStringLiteral("m"));
    EXPECT_EQ(TytulEdytoraNumeracji(Opis(), g), QStringLiteral("Numeracja faktur sprzedaży w 2025r."));
    EXPECT_EQ(g.wiersze[2].nazwa, QStringLiteral("Marzec"));
    EXPECT_EQ(g.wiersze[11].nazwa, QStringLiteral("Grudzien"));
    EXPECT_EQ(g.wiersze[2].poczatek, QStringLiteral("0"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

// December alone has c here and the other months m, so the field must take its value from the last
// row.
TEST(frmNumeracjaRachunkow, KodGrudniaWPoluKodu) {
    Edytor s;
    s.tabela(Tabela({{12, "12,0,0,\"c\""}}));
    EXPECT_EQ(s.otworz().kodDoWszystkich, QStringLiteral("c"));
}

// The table has two rows of the twelve. The grid is marked as not read and the save must refuse
// it, or an incomplete grid would replace the file.
TEST(frmNumeracjaRachunkow, NieczytelnaTabelaNieDajeZapisu) {
    Edytor s;
    s.tabela(QStringLiteral("1,0,0,\"m\"\n2,0,0,\"m\"\n"));
    SiatkaNumeracji g = s.otworz();
    EXPECT_FALSE(g.wczytana);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd nr 13")));
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_EQ(s.czytaj(), QStringLiteral("1,0,0,\"m\"\r\n2,0,0,\"m\"\r\n"));
}

// Column 2 is the first number, 3 the last and 4 the code. An answer may be ignored in silence or
// refused with a message; both leave the cell alone. The check for zero looks at the text, so "0"
// is ignored while "00" and " 0" are stored. Cancel changes nothing on a number, yet it empties a
// code.
TEST(frmNumeracjaRachunkow, KomorkaPrzyjmujeTylkoNumerLubKod) {
    struct Przypadek {
        const char* opis;
        int kolumna;
        std::optional<QString> odpowiedz;  // nullopt: Cancel
        QString komorka;                   // the cell afterwards (the March cell held 4, 9 or "m")
        bool odmowa;                       // a message refuses the answer
    };
    const Przypadek przypadki[] = {
        {"a new first number", 2, "7", "7", false},
        {"\"0\" is ignored", 2, "0", "4", false},
        {"\"00\" is taken", 2, "00", "00", false},
        {"\" 0\" is taken", 2, " 0", " 0", false},
        {"an empty answer is ignored", 3, "", "9", false},
        {"Cancel on a number is ignored", 3, std::nullopt, "9", false},
        {"the highest number", 3, "99999", "99999", false},
        {"a decimal comma", 3, "12,5", "9", true},
        {"letters", 2, "abc", "4", true},
        {"digits and letters", 2, "12abc", "4", true},
        {"past five digits", 3, "100000", "9", true},
        {"a negative number", 3, "-3", "9", true},
        {"\"C\" is stored lower-cased", 4, "C", "c", false},
        {"\"M\"", 4, "M", "m", false},
        {"Cancel empties the code", 4, std::nullopt, "", false},
        {"an empty code", 4, "", "", false},
        {"another code", 4, "x", "m", true},
    };
    for (const auto& p : przypadki) {
        Edytor s;
        s.tabela(Tabela({{3, "3,4,9,\"m\""}}));
        SiatkaNumeracji g = s.otworz();
        if (p.odpowiedz) s.dialogi.wpisz(*p.odpowiedz);
        else s.dialogi.anuluj();
        // The month is counted from 1 and the rows from 0, so month 3 is wiersze[2].
        ZmienKomorkeNumeracji(g, Opis(), 3, p.kolumna, s.dialogi);
        const WierszNumeracji& w = g.wiersze[2];
        EXPECT_EQ(p.kolumna == 2 ? w.poczatek : p.kolumna == 3 ? w.koniec : w.kod, p.komorka) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.odmowa ? 1 : 0) << p.opis;
    }
}

TEST(frmNumeracjaRachunkow, PytaniaKomorek) {
    Edytor s;
    s.tabela(Tabela({{3, "3,1,9,\"m\""}}));
    SiatkaNumeracji g = s.otworz();
    s.dialogi.wpisz(QStringLiteral("5")).wpisz(QStringLiteral("6")).wpisz(QStringLiteral("c"));
    // Columns 0 and 1 ask nothing, so the five calls use up just three answers. The prompts quote
    // the value before the change.
    for (int k = 0; k <= 4; ++k) ZmienKomorkeNumeracji(g, Opis(), 3, k, s.dialogi);
    const auto& z = s.dialogi.zapis();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].tekst, QStringLiteral("Wpisz nowy nr początkowy !\n3.Marzec\nNumer zmieniany = 1"));
    EXPECT_EQ(z[0].tytul, QStringLiteral("Zmiana nr początkowego! pozycja 3"));
    EXPECT_EQ(z[1].tekst, QStringLiteral("Wpisz nowy nr końcowy !\n3.Marzec\nNumer zmieniany = 9"));
    EXPECT_EQ(z[1].tytul, QStringLiteral("Zmiana nr końcowego! pozycja 3"));
    EXPECT_EQ(z[2].tekst, QStringLiteral("Wpisz kod numeracji m lub c !\n3.Marzec\nwartość zmieniana = m"));
    EXPECT_EQ(z[2].tytul, QStringLiteral("Zmiana kodu numeracji ! pozycja 3"));
}

// C stays a capital here, whereas ZmienKomorkeNumeracji lower-cases it. The refused mc leaves all
// the cells at m.
TEST(frmNumeracjaRachunkow, WstawDoWszystkichBezZmianyLiter) {
    struct Przypadek {
        QString kod;
        QString wKomorkach;
        bool odmowa;
    };
    const Przypadek przypadki[] = {{"C", "C", false}, {"m", "m", false}, {"", "", false}, {"mc", "m", true}};
    for (const auto& p : przypadki) {
        Edytor s;
        s.tabela(Tabela({}));
        SiatkaNumeracji g = s.otworz();
        WstawKodDoWszystkich(g, p.kod, s.dialogi);
        for (const WierszNumeracji& w : g.wiersze) EXPECT_EQ(w.kod, p.wKomorkach) << p.kod.toStdString();
        EXPECT_EQ(s.dialogi.komunikaty().size(), p.odmowa ? 1 : 0) << p.kod.toStdString();
    }
}

TEST(frmNumeracjaRachunkow, ZapisNumerujeMiesiaceOdNowa) {
    Edytor s;
    // A month item out of place is written back as its row.
    s.tabela(Tabela({{3, "3,1,9,\"m\""}}));
    SiatkaNumeracji g = s.otworz();
    // The cells are set directly, past the checks of ZmienKomorkeNumeracji, so the save has to
    // cope with them. It takes the month from the row's position, turning 7 into 1, and writes
    // plain integers, 00 as 0 and " 12" as 12. Codes go out unchanged.
    g.wiersze[0].miesiac = QStringLiteral("7");
    g.wiersze[2].poczatek = QStringLiteral("00");
    g.wiersze[2].koniec = QStringLiteral(" 12");
    g.wiersze[4].kod = QStringLiteral("C");
    g.wiersze[5].kod.clear();
    ASSERT_TRUE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    const QStringList linie = s.czytaj().split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie[0], QStringLiteral("1,0,0,\"m\""));
    EXPECT_EQ(linie[2], QStringLiteral("3,0,12,\"m\""));
    EXPECT_EQ(linie[4], QStringLiteral("5,0,0,\"C\""));
    EXPECT_EQ(linie[5], QStringLiteral("6,0,0,\"\""));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumST24.dat")).istniejePlik());
}

// The save compares the file with the table read at opening. March went from 9 to 11 and May from
// 0 to 1, so the question names both. Yes puts the grid's 9 over the 11; No leaves the file and
// returns false.
TEST(frmNumeracjaRachunkow, ZmianaNaDyskuOdOtwarciaPyta) {
    struct Przypadek {
        const char* opis;
        Odpowiedz odpowiedz;
        bool zapisano;
    };
    const Przypadek przypadki[] = {{"Yes overwrites", Odpowiedz::Tak, true}, {"No keeps the file", Odpowiedz::Nie, false}};
    for (const auto& p : przypadki) {
        Edytor s;
        s.tabela(Tabela({{3, "3,1,9,\"m\""}}));
        SiatkaNumeracji g = s.otworz();
        // Two March invoices and one in May taken by other windows meanwhile.
        const QString inna = Tabela({{3, "3,1,11,\"m\""}, {5, "5,1,1,\"m\""}});
        s.tabela(inna);
        s.dialogi.odpowiedz(p.odpowiedz);
        EXPECT_EQ(ZapiszEdytorNumeracji(g, Opis(), s.dialogi), p.zapisano) << p.opis;
        ASSERT_EQ(s.dialogi.zapis().size(), 1u) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis()[0].tekst.contains(QStringLiteral("Marzec, Maj"))) << p.opis;
        EXPECT_EQ(s.dialogi.zapis()[0].przyciski, Przyciski::TakNie) << p.opis;
        EXPECT_EQ(s.czytaj().split(QStringLiteral("\r\n"))[2], p.zapisano ? "3,1,9,\"m\"" : "3,1,11,\"m\"") << p.opis;
        // After an overwrite the next save has nothing new to ask about.
        if (p.zapisano) {
            s.dialogi.wyczysc();
            // The first save has to note in g what it wrote. Otherwise the file would still differ
            // from the table read at opening, and the question would come again.
            EXPECT_TRUE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
            EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
        }
    }
}

TEST(frmNumeracjaRachunkow, ZapisPiszeRokOtwarcia) {
    Edytor s(QStringLiteral("31-12-2024"));
    SiatkaNumeracji g = s.otworz();
    // The working date moves into the next year while the editor is open. The grid keeps the year
    // of its opening, so NumS24.dat is written and no NumS25.dat appears.
    s.stan.data.DataListy = QStringLiteral("02-01-2025");
    g.wiersze[11].koniec = QStringLiteral("40");
    ASSERT_TRUE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_TRUE(s.czytaj().contains(QStringLiteral("12,0,40,")));
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumS25.dat")).istniejePlik());
}

TEST(frmNumeracjaRachunkow, PrzerwanyZapisZostawiaStaraTabele) {
    Edytor s;
    const QString stara = Tabela({{3, "3,1,9,\"m\""}});
    s.tabela(stara);
    SiatkaNumeracji g = s.otworz();
    g.wiersze[2].koniec = QStringLiteral("50");
    // The callback's exception breaks off the save. ZapiszEdytorNumeracji must catch it, return
    // false and report error 71, with the old table still in place.
    const bool zapisano = ZapiszEdytorNumeracji(g, Opis(), s.dialogi, [](const Sciezka&) {
        throw Blad(NumerBledu::DyskNieGotowy, QStringLiteral("przerwano"));
    });
    EXPECT_FALSE(zapisano);
    // The table is stored with plain line feeds but read back with CRLF, so the expected text is
    // converted first.
    EXPECT_EQ(s.czytaj(), QString(stara).replace(u'\n', QStringLiteral("\r\n")));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd nr 71")));
}
