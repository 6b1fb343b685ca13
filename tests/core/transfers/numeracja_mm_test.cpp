/*
 * Tests the editor of the yearly MM numbering table: making a missing table, showing its twelve
 * months, and saving edited ranges. The editor remembers what it loaded, so a save can tell that
 * the file has changed since and ask before overwriting it.
 */
#include "core/firm/edytor_numeracji.h"
#include "core/transfers/numeracja_mm.h"
#include "support/numeracja_testowa.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const OpisEdytoraNumeracji& Opis() { return OpisNumeracjiMM(); }

// The working date decides the year of the table, so a date in 2024 goes with NumM24.dat.
struct EdytorMM : EdytorNumeracjiTestowy {
    explicit EdytorMM(const QString& data = QStringLiteral("15-03-2024")) : EdytorNumeracjiTestowy(Opis(), data, QStringLiteral("NumM24.dat")) {}
};

QString Tabela(const QString& marzec = QStringLiteral("3,4,9,\"m\"")) { return TabelaNumeracjiTestowa(marzec); }

}  // namespace

TEST(frmNumeracjaMM, BrakujacaTabelaITytul) {
    EdytorMM s;
    const SiatkaNumeracji g = s.otworz();
    ASSERT_TRUE(g.wczytana);
    EXPECT_EQ(s.czytaj(), NowaTabelaNumeracjiTestowa());
    EXPECT_EQ(TytulEdytoraNumeracji(Opis(), g), "Numeracja dokumentów MM w 2024r.");
    EXPECT_EQ(Opis().etykieta, "Numeracja miesięczna = m , ciągła = c");
    EXPECT_EQ(g.wiersze[0].nazwa, "Styczeń");
    EXPECT_EQ(g.wiersze[11].nazwa, "Grudzien");
}

TEST(frmNumeracjaMM, KomorkiIZapis) {
    SprawdzKomorkiEdytoraNumeracji(Opis(), QStringLiteral("15-03-2024"), QStringLiteral("NumM24.dat"));
    // The save writes the year it loaded through NumMT24.dat; an MM saved meanwhile is asked about.
    EdytorMM s;
    s.tabela(Tabela());
    SiatkaNumeracji g = s.otworz();
    // The editor loaded 9 as the end of March and sets 12, while the file moves on to 10. No must
    // keep the 10, Yes writes the 12.
    g.wiersze[2].koniec = "12";
    s.tabela(Tabela("3,4,10,\"m\""));
    // Moving the working date to 2025 must not redirect the save to NumM25.dat.
    s.stan.data.DataListy = "02-01-2025";
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_TRUE(s.czytaj().contains("3,4,10,\"m\""));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(ZapiszEdytorNumeracji(g, Opis(), s.dialogi));
    EXPECT_TRUE(s.czytaj().contains("3,4,12,\"m\"\r\n"));
    EXPECT_FALSE(s.folder.plik("FIRMA\\Parametry\\NumM25.dat").istniejePlik());
    EXPECT_FALSE(s.folder.plik("FIRMA\\Parametry\\NumMT24.dat").istniejePlik());
    // A table not of twelve records is refused and never rewritten.
    EdytorMM t;
    t.tabela("1,0,0,\"m\"\n2,0,0,\"m\"\n");
    SiatkaNumeracji k = t.otworz();
    EXPECT_FALSE(k.wczytana);
    EXPECT_FALSE(ZapiszEdytorNumeracji(k, Opis(), t.dialogi));
    EXPECT_EQ(t.czytaj(), "1,0,0,\"m\"\r\n2,0,0,\"m\"\r\n");
}
