/*
 * Checks reading, writing, number validation, code packing and appending for kontrahent records
 * stored as text lines, 29 to a record, the first line holding the record's number. The fixtures
 * build a whole file in memory, and the failure cases are made by damaging those bytes. Reading in
 * one go and reading on demand are held to the same stopping point. The append test works on a
 * real file in a test folder, where later steps depend on the records earlier ones wrote.
 */
#include "core/common/bledy.h"
#include "core/formats/kontrahent.h"
#include "support/folder_testowy.h"
#include "support/kontrahenci_testowi.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Kontrahent, DwaRekordyCzytajaSieIZapisujaBajtWBajt) {
    const QByteArray plik = DwajKontrahenci();
    const QStringList linie = LinieKontrahentow(plik);
    // Two records of 29 lines make 58, so the second starts at index 29. The assertion stops the
    // test before a shorter list is indexed.
    ASSERT_EQ(linie.size(), 58);
    EXPECT_EQ(linie[0], QStringLiteral("1"));
    EXPECT_EQ(linie[29], QStringLiteral("2"));
    const OdczytKontrahentow odczyt = CzytajKontrahentow(plik);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 2u);
    const Kontrahent& k = odczyt.rekordy[1];
    EXPECT_EQ(k.Miejscowosc.tekst(), QStringLiteral("ŁÓDŹ"));
    // 18 characters are 12 for the country, 2 for each of the two country codes and 2 at the end,
    // so this record carries no three-letter document type.
    EXPECT_EQ(k.KodyKontrahenta.tekst().size(), 18);
    EXPECT_EQ(k.pole(26).tekst(), QStringLiteral("85010112345"));
    EXPECT_EQ(ZapiszKontrahentow(odczyt.rekordy), plik);
}

TEST(Kontrahent, OdczytStajeNaRekordzieKtoryNieCzytaSieCaly) {
    const QByteArray dwa = DwajKontrahenci();
    // The cut falls at the first match, which has to lie in the second record for one record still
    // to be read.
    QByteArray ucietyDrugi = dwa.left(dwa.indexOf("\"Piotrkowska\""));
    QByteArray zlyNumer = dwa;
    // The line ends on both sides limit the match to an item that is exactly 2, leaving alone any
    // longer item containing that digit.
    zlyNumer.replace("\r\n2\r\n", "\r\n\"dwa\"\r\n");
    // A record one item short puts the next one out of step: its item 1 is a text.
    QByteArray krotszy = dwa + dwa;
    // The file is doubled because a single copy would leave 28 lines or fewer for the second
    // record, which would then fail for being short. With more lines following, the item 1 check
    // is what stops the reading.
    krotszy.replace("\"Sp. z o.o.\"\r\n", "");
    const struct {
        const char* opis;
        QByteArray bajty;
        std::size_t przeczytane;
        // Counted from 1, with 0 for a reading that reached the end; a stop at record 2 therefore
        // goes with one record read.
        int przerwany;
    } przypadki[] = {
        {"whole file", dwa, 2, 0},
        {"empty file", {}, 0, 0},
        {"last record cut short", ucietyDrugi, 1, 2},
        {"item 1 not a number", zlyNumer, 1, 2},
        {"a record an item short", krotszy, 1, 2},
    };
    for (const auto& p : przypadki) {
        const OdczytKontrahentow o = CzytajKontrahentow(p.bajty);
        EXPECT_EQ(o.rekordy.size(), p.przeczytane) << p.opis;
        EXPECT_EQ(o.rekordPrzerwania, p.przerwany) << p.opis;
        // The list, which splits its records when shown, stops at the same record.
        const RekordyNaZadanie<Kontrahent> lista = CzytajKontrahentowNaZadanie(p.bajty);
        EXPECT_EQ(lista.size(), p.przeczytane) << p.opis;
        EXPECT_EQ(lista.rekordPrzerwania, p.przerwany) << p.opis;
    }
}

TEST(Kontrahent, NumerWPozycji1) {
    // One sign before the digits and whitespace around the number are accepted, while a lone sign,
    // an empty item or a space between digits is not.
    const struct {
        const char* bajty;
        bool poprawny;
    } przypadki[] = {
        {"12", true},      {"\" 12 \"", true}, {"-3", true},      {"+4", true},      {"\"\v5\f\"", true},
        {"+", false},      {"\"\"", false},    {"", false},       {"1a", false},     {"1 2", false},
        {"\"x\"", false}, {"\" - \"", false},
    };
    for (const auto& p : przypadki) {
        // The added line end closes the item, so the empty case is read as a blank line and not as
        // an end of input.
        CzytnikPozycji czytnik{QByteArray(p.bajty) + "\r\n"};
        const Item nr = czytnik.nastepny();
        EXPECT_EQ(NumerKontrahentaPoprawny(nr), p.poprawny) << p.bajty;
        EXPECT_EQ(NumerKontrahentaPoprawny(nr.widok()), p.poprawny) << p.bajty;
    }
}

// The country is padded or cut to 12 characters: POLSKA gains six spaces, RZECZPOSPOLITA POLSKA
// becomes RZECZPOSPOLI. V adds VAT and S adds MPP, giving 21 characters; U and R add nothing,
// giving 18.
TEST(KodyKontrahenta, PakowanieWedlugRodzajuPlatnika) {
    const struct {
        const char* rodzaj;
        QString kraj;
        QString oczekiwane;
    } przypadki[] = {
        {"V", QStringLiteral("POLSKA"), QStringLiteral("POLSKA      PLPLVAT  ")},
        {"S", QStringLiteral("POLSKA"), QStringLiteral("POLSKA      PLPLMPP  ")},
        {"U", QStringLiteral("POLSKA"), QStringLiteral("POLSKA      PLPL  ")},
        {"R", QStringLiteral("RZECZPOSPOLITA POLSKA"), QStringLiteral("RZECZPOSPOLIPLPL  ")},
    };
    for (const auto& p : przypadki) {
        const KodyKontrahenta kody{p.kraj, QStringLiteral("PL"), QStringLiteral("PL"),
                                   KodyKontrahenta::TypDokumentu(QString::fromLatin1(p.rodzaj)), {}};
        EXPECT_EQ(kody.Spakuj(), p.oczekiwane) << p.rodzaj;
    }
    // The country and codes come back by position from either length.
    for (const QString& kody : {QStringLiteral("NIEMCY      DEDEVAT  "), QStringLiteral("NIEMCY      DEDE  ")}) {
        KodyKontrahenta k;
        ASSERT_TRUE(KodyKontrahenta::RozpakujKraj(kody, k));
        // Unpacking keeps the padding, so the country comes back as 12 characters and not as the
        // bare name.
        EXPECT_EQ(k.Kraj, QStringLiteral("NIEMCY      "));
        EXPECT_EQ(k.KodKrajuNip, QStringLiteral("DE"));
        EXPECT_EQ(k.KodKrajuSiedziby, QStringLiteral("DE"));
    }
    KodyKontrahenta k;
    // These 14 characters end after the first code, leaving nothing at the position of the second.
    EXPECT_FALSE(KodyKontrahenta::RozpakujKraj(QStringLiteral("POLSKA      PL"), k));
}

// The records are passed in with number 9, yet come out as 1 and 2: the number is taken from the
// file's contents and written over the caller's.
TEST(DopiszKontrahenta, NumerToLiczbaRekordowPlikuPlusJeden) {
    FolderTestowy f;
    const Sciezka plik = f.plik(QStringLiteral("kontrah\\kontrah.dta"));
    // A missing file is created with the first record.
    EXPECT_EQ(DopiszKontrahenta(plik, RekordKontrahenta(9, {QStringLiteral("Alfa")})), 1);
    EXPECT_EQ(DopiszKontrahenta(plik, RekordKontrahenta(9, {QStringLiteral("Beta")})), 2);
    const QStringList linie = LinieKontrahentow(f.czytajBajty(QStringLiteral("kontrah\\kontrah.dta")));
    ASSERT_EQ(linie.size(), 58);
    EXPECT_EQ(linie[29], QStringLiteral("2"));
    EXPECT_EQ(linie[30], QStringLiteral("\"Beta\""));

    // A file that does not read whole is not appended to.
    const QByteArray uciety = f.czytajBajty(QStringLiteral("kontrah\\kontrah.dta")).chopped(20);
    // Losing its last 20 bytes leaves the second record incomplete, so the refusal must name
    // record 2.
    f.zapiszBajty(QStringLiteral("kontrah\\kontrah.dta"), uciety);
    try {
        DopiszKontrahenta(plik, RekordKontrahenta(1, {QStringLiteral("Gamma")}));
        ADD_FAILURE() << "appended to a cut file";
    } catch (const ZbiorNiepelny& z) {
        EXPECT_EQ(z.rekord, 2);
    }
    // The refusal has to come before any write, leaving the cut file byte for byte as it was.
    EXPECT_EQ(f.czytajBajty(QStringLiteral("kontrah\\kontrah.dta")), uciety);
}
