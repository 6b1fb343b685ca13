/*
 * Checks how the yearly numbering table of Wz notes is opened as a grid, edited and written back.
 * A test sets a working date, puts a table in the file unless its absence is the point, and opens
 * it as a SiatkaNumeracji. Edits stay in that grid in memory and reach the file only through
 * ZapiszEdytorNumeracji. Questions are answered from a queue in s.dialogi, so the answers must be
 * queued before the call that asks.
 */
#include "core/firm/edytor_numeracji.h"
#include "core/delivery/numeracja_wz.h"
#include "support/numeracja_testowa.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const OpisEdytoraNumeracji& Opis() { return OpisNumeracjiWz(); }

struct EdytorWz : EdytorNumeracjiTestowy {
    explicit EdytorWz(const QString& data = QStringLiteral("10-03-2025")) : EdytorNumeracjiTestowy(Opis(), data, QStringLiteral("NumW25.dat")) {}
};

QString Tabela(const QString& marzec = QStringLiteral("3,4,9,\"m\"")) { return TabelaNumeracjiTestowa(marzec); }

}  // namespace

TEST(frmNumeracjaWz, BrakujacaTabelaITytul) {
    EdytorWz s;
    const SiatkaNumeracji g = s.otworz();
    ASSERT_TRUE(g.wczytana);
    EXPECT_EQ(s.czytaj(), NowaTabelaNumeracjiTestowa());
    EXPECT_EQ(g.kodDoWszystkich, "m");
    EXPECT_EQ(TytulEdytoraNumeracji(Opis(), g), "Numeracja Wz w 2025r.");
    EXPECT_EQ(g.wiersze[9].nazwa, "Październik");
    EXPECT_EQ(g.wiersze[11].nazwa, "Grudzien");
}

TEST(frmNumeracjaWz, KomorkiKodyIWstawDoWszystkich) {
    SprawdzKomorkiEdytoraNumeracji(Opis(), QStringLiteral("10-03-2025"), QStringLiteral("NumW25.dat"));
    EdytorWz s;
    s.tabela(Tabela());
    SiatkaNumeracji g = s.otworz();
    s.dialogi.wpisz("5");
    // The 3 is a row counted from one, as the title "pozycja 3" shows, while g.wiersze is indexed
    // from zero.
    ZmienKomorkeNumeracji(g, Opis(), 3, 2, s.dialogi);
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Zmiana nr pocztątkowego! pozycja 3");
    EXPECT_TRUE(WstawKodDoWszystkich(g, "C", s.dialogi));
    for (const WierszNumeracji& w : g.wiersze) EXPECT_EQ(w.kod, "C");
    EXPECT_FALSE(WstawKodDoWszystkich(g, "mc", s.dialogi));
}

TEST(frmNumeracjaWz, ZapisPytaIPiszeRokOtwarcia) {
    EdytorWz s(QStringLiteral("31-12-2025"));
    s.tabela(Tabela());
    SiatkaNumeracji g = s.otworz();
    g.wiersze[2].koniec = "12";
    // Cancel on the question writes nothing.
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty().value(0), "Czy chcesz dokonać zmian w numeracji Wz ?");
    EXPECT_TRUE(s.czytaj().contains("3,4,9,\"m\""));
    // A note saved meanwhile took March's 10: the save names the month and No keeps it.
    s.tabela(Tabela("3,4,10,\"m\""));
    s.dialogi.wyczysc();
    // Two answers are needed because the file's March no longer matches the one read at opening:
    // OK agrees to save, and the second answer decides about that month.
    s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_TRUE(s.czytaj().contains("3,4,10,\"m\""));
    // Moving the working date into 2026 after opening must not redirect the save: the grid goes
    // back to the 2025 file and no 2026 file appears.
    s.stan.data.DataListy = "02-01-2026";
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_TRUE(s.czytaj().contains("3,4,12,\"m\"\r\n"));
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Zmiany zapisane");
    EXPECT_FALSE(s.folder.plik("FIRMA\\Parametry\\NumW26.dat").istniejePlik());
}

TEST(frmNumeracjaWz, TabelaNieZDwunastuRekordowNieJestPrzepisana) {
    EdytorWz s;
    // Two records instead of twelve: the grid counts as not loaded, and the save must refuse
    // instead of completing the table.
    s.tabela("1,0,0,\"m\"\n2,0,0,\"m\"\n");
    SiatkaNumeracji g = s.otworz();
    EXPECT_FALSE(g.wczytana);
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_EQ(s.czytaj(), "1,0,0,\"m\"\r\n2,0,0,\"m\"\r\n");
}
