/*
 * Checks the conversion of supplier and customer lists from comma-separated lines into the
 * program's own files, which hold one item a line. A run asks for two confirmations, reads the
 * source list and replaces the target file with numbered records. The tests compare the result
 * item by item, then go through refusals, bad sources and a failure just before the rename, after
 * which the old target must be unchanged. The same closing message ends each of these runs, so
 * success is read from the returned result.
 */
#include "core/exchange/migracja_zkw.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// Three records of ten items each. The last item is a quoted text, a bare number and nothing at
// all in turn, so the reader has to accept each of these forms.
const QString kDostawcy = QStringLiteral(
    "\"HURTPOL\",\"Sp. z o.o.\",\"Polna\",\"12\",\"00-001\",\"Łódź\",\"42 111\",\"stały\",\"HURT\",\"x\"\n"
    "\"Kowalski\",\"Jan\",\"Leśna\",\"3a\",\"30-002\",\"Kraków\",\"\",\"\",\"KOW\",0\n"
    "\"ZET\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\n");

// The supplier record of the first line, one item a line.
const QString kPierwszyDostawca = QStringLiteral(
    "1\n\"HURTPOL\"\n\"Sp. z o.o.\"\n\"Łódź\"\n\"Polna\"\n\"42 111\"\n\"00-001\"\n\" \"\n\"V\"\n\" \"\n\"12\"\n"
    "\" \"\n\" \"\n\" \"\n\"stały\"\n\"HURT\"\n\n\" \"\n\" \"\n\" \"\n\" \"\n\" \"\n\" \"\n\" \"\n\n\" \"\n\" \"\n"
    "\"\"\n\"PLN\"\n");

// The customer record starts with the same data but runs to 38 lines against the supplier's 29.
// Several fillers differ as well: many that are a quoted space there are an empty quoted text or a
// bare 0 here.
const QString kPierwszyKlient = QStringLiteral(
    "1\n\"HURTPOL\"\n\"Sp. z o.o.\"\n\"Łódź\"\n\"Polna\"\n\"42 111\"\n\"00-001\"\n\" \"\n\"V\"\n\"\"\n\"12\"\n"
    "\"\"\n\"\"\n\"\"\n\"stały\"\n\"HURT\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n0\n\"\"\n\"\"\n\"\"\n"
    "\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n0\n0\n\" \"\n\"PLN\"\n\"\"\n");

// Both targets already hold an old record, so a test can tell a replaced file from one left alone.
struct Migracja : SrodowiskoTestowe {
    Migracja() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapisz(QStringLiteral("FIRMA\\kontrah\\kontrah.dta"), QStringLiteral("1\n\"STARY\"\n"));
        folder.zapisz(QStringLiteral("FIRMA\\klienci\\klient.dta"), QStringLiteral("1\n\"STARY KLIENT\"\n"));
    }
    // Queues the two confirmations that a run asks for. The optional punkt is called during the
    // write, and throwing from it imitates a disk failure.
    WynikMigracji migruj(MigracjaZkw r, const PunktPrzepisania& punkt = {}) {
        dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Tak);
        return MigrujZZkw(stan, r, dialogi, punkt);
    }
};

// The expected records are written with bare line feeds, while the files produced end their lines
// with CR and LF. The text is taken by value because replace changes it in place.
QString Crlf(QString t) { return t.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

TEST(MigracjaZkw, TrzechDostawcowDajeTrzyRekordyPo29Linii) {
    Migracja s;
    s.folder.zapisz(QStringLiteral("FIRMA\\dostawcy.dta"), kDostawcy);
    EXPECT_TRUE(s.migruj(MigracjaZkw::Kontrahenci).zapisano);
    const QString plik = s.folder.czytaj(QStringLiteral("FIRMA\\kontrah\\kontrah.dta"));
    QStringList linie = plik.split(QStringLiteral("\r\n"));
    // The text ends with a line end, so the split leaves one empty piece last. Taking it off here
    // both proves that ending and leaves 3 * 29 = 87 real lines to count.
    ASSERT_EQ(linie.takeLast(), QString());
    ASSERT_EQ(linie.size(), 3 * 29);
    EXPECT_TRUE(plik.startsWith(Crlf(kPierwszyDostawca)));
    // Records are numbered from 1 and start every 29 lines, so the second begins at index 29 and
    // the third at 58.
    EXPECT_EQ(linie[29], QStringLiteral("2"));
    EXPECT_EQ(linie[58], QStringLiteral("3"));
    // Index 10 within a record is the house number, the fourth item of the source line: the items
    // are put in a new order, not just copied across.
    EXPECT_EQ(linie[29 + 10], QStringLiteral("\"3a\""));
    // The new list replaces the old file; nothing is appended to it.
    EXPECT_FALSE(plik.contains(QStringLiteral("STARY")));
    EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Rekord przetworzony!"));
}

TEST(MigracjaZkw, KlientPozycjaPoPozycji) {
    Migracja s;
    // The customer list is read under exactly this spelling, kilient.dta; the next test shows that
    // a list named klient.dta is not picked up.
    s.folder.zapisz(QStringLiteral("FIRMA\\kilient.dta"), kDostawcy);
    EXPECT_EQ(s.migruj(MigracjaZkw::Klienci).rekordy, 3);
    const QString plik = s.folder.czytaj(QStringLiteral("FIRMA\\klienci\\klient.dta"));
    EXPECT_TRUE(plik.startsWith(Crlf(kPierwszyKlient))) << plik.left(400).toStdString();
    // 3 * 38 = 114 lines and the empty piece after the last line end make 115.
    EXPECT_EQ(plik.split(QStringLiteral("\r\n")).size(), 3 * 38 + 1);
}

TEST(MigracjaZkw, ZlyPlikZkwZostawiaCelBezZmian) {
    struct {
        const char* opis;
        const char* plik;  // nullptr: no file
        bool przerwanie = false;
    } przypadki[] = {
        {"missing", nullptr},
        {"a customer list named klient.dta", "klient.dta"},
        {"cut inside a record", "cut"},
        {"empty", ""},
        {"a failure before the rename", "ok", true},
    };
    for (const auto& p : przypadki) {
        Migracja s;
        // The plik value is mostly a mark that selects which source to lay out, not its content.
        // The cut file has three items where a record needs ten.
        if (p.plik && QByteArray(p.plik) == "cut")
            s.folder.zapisz(QStringLiteral("FIRMA\\kilient.dta"), QStringLiteral("\"A\",\"B\",\"C\""));
        else if (p.plik && QByteArray(p.plik) == "ok")
            s.folder.zapisz(QStringLiteral("FIRMA\\kilient.dta"), kDostawcy);
        else if (p.plik && QByteArray(p.plik) == "klient.dta")
            s.folder.zapisz(QStringLiteral("FIRMA\\klient.dta"), kDostawcy);
        else if (p.plik)
            s.folder.zapisz(QStringLiteral("FIRMA\\kilient.dta"), QString());
        const auto przed = s.folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"));
        // The hook is passed in each case but throws only in the one with a good source, where
        // reading succeeds and the write is already under way. The old target has to survive that
        // too.
        const WynikMigracji w = s.migruj(MigracjaZkw::Klienci, [&](const Sciezka&) {
            if (p.przerwanie) throw Blad(NumerBledu::BladDostepu, QStringLiteral("dysk"));
        });
        EXPECT_FALSE(w.zapisano) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\klienci\\klient.dta")), przed) << p.opis;
        ASSERT_GE(s.dialogi.komunikaty().size(), 2) << p.opis;
        // The closing message appears after a failure as well, so it says nothing about whether
        // the file was written.
        EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Rekord przetworzony!")) << p.opis;
        if (!p.przerwanie) {
            EXPECT_TRUE(s.dialogi.komunikaty()[2].contains(QStringLiteral("kilient.dta"))) << p.opis;
        }
    }
}

TEST(MigracjaZkw, NieNicNieZmienia) {
    for (int ktore : {0, 1}) {
        Migracja s;
        s.folder.zapisz(QStringLiteral("FIRMA\\dostawcy.dta"), kDostawcy);
        const auto przed = s.folder.pliki();
        // Case 0 refuses at the first question; case 1 agrees there and refuses at the second.
        if (ktore == 1) s.dialogi.odpowiedz(Odpowiedz::Tak);
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_FALSE(MigrujZZkw(s.stan, MigracjaZkw::Kontrahenci, s.dialogi).zapisano);
        EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_EQ(s.dialogi.komunikaty().last(), QStringLiteral("Rekord przetworzony!"));
    }
}

}  // namespace
