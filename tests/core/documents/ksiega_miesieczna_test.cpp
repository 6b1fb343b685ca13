/*
 * Picks the month file for a day, reads its entries, writes them back and appends to it, checking
 * bytes as well as fields. The day decides both the file name and the number of items in an entry,
 * and that number has to be passed to the reader and the writer, since the wrong one breaks at the
 * first entry. Appending relies on the same reading: a file that ends inside an entry stops it
 * with an exception, and the stored bytes stay as they were.
 */
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/folder_testowy.h"
#include "support/ksiega_testowa.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
QByteArray Fixture(const char* nazwa) {
    QFile f(SciezkaFixture(QStringLiteral("ksiega/") + QString::fromLatin1(nazwa)));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

TEST(KsiegaMiesieczna, PlikiOkresuCzytaneIZapisywaneBajtWBajt) {
    // The month given as the last argument, 202002, still has 36 items in an entry; the next one,
    // March 2020, has 44.
    const struct {
        const char* data;
        const char* plik;
        int pola;
    } przypadki[] = {{"10-02-2020", "ksie2002.dta", 36}, {"01-03-2020", "ksie2003.dta", 44}};
    for (const auto& p : przypadki) {
        const auto k = KsiegaMiesiecznaDnia(QStringLiteral("/f"), QString::fromLatin1(p.data), QStringLiteral("202002"));
        EXPECT_EQ(k.plik.nazwa(), QString::fromLatin1(p.plik));
        EXPECT_EQ(k.liczbaPol, p.pola);
        const QByteArray bajty = Fixture(p.plik);
        const auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, p.pola);
        ASSERT_TRUE(odczyt.caly()) << p.plik;
        ASSERT_EQ(odczyt.rekordy.size(), 2u);
        EXPECT_EQ(odczyt.rekordy[0].NazwaPodmiotu.tekst(), QStringLiteral("Hurtownia ''Pod Lipą''"));
        EXPECT_EQ(odczyt.rekordy[1].PozostaleNettoVatA.tekst(), QStringLiteral("100,00"));
        EXPECT_EQ(odczyt.rekordy[0].ZnacznikiJPK.tekst().size(), 161);
        // The street is compared just for the 44-item file, while the other fields are checked in
        // both layouts.
        if (p.pola == 44) {
            EXPECT_EQ(odczyt.rekordy[1].Ulica.tekst(), QStringLiteral("Marszałkowska"));
        }
        EXPECT_EQ(ZapiszWpisyKsiegi(odczyt.rekordy, p.pola), bajty) << p.plik;
    }
}

TEST(KsiegaMiesieczna, PlikNiepelnyJestZgloszonyZPozycja) {
    const QByteArray krotki = Fixture("ksie2002.dta"), dlugi = Fixture("ksie2003.dta");
    // The count holds the whole entries read before the stop; the last number is the one-based
    // entry where reading broke off, or 0 for a whole file. No bytes at all count as a whole file
    // without entries.
    const struct {
        const char* opis;
        QByteArray bajty;
        int pola;
        std::size_t przeczytane;
        int przerwany;
    } przypadki[] = {
        {"whole", dlugi, 44, 2, 0},
        {"empty", {}, 44, 0, 0},
        {"cut inside the second entry", dlugi.left(dlugi.size() - 40), 44, 1, 2},
        {"cut inside the last item", dlugi.left(dlugi.size() - 2), 44, 1, 2},
        {"36 items read as 44", krotki, 44, 0, 1},
        {"44 items read as 36", dlugi, 36, 0, 1},
    };
    for (const auto& p : przypadki) {
        const auto o = CzytajKsiegeMiesiecznaCala(p.bajty, p.pola);
        EXPECT_EQ(o.rekordy.size(), p.przeczytane) << p.opis;
        EXPECT_EQ(o.rekordPrzerwania, p.przerwany) << p.opis;
    }
}

TEST(KsiegaMiesieczna, DopisanieDoPlikuNiepelnegoNicNieZapisuje) {
    FolderTestowy folder;
    const auto k = KsiegaMiesiecznaDnia(folder.sciezka(), QStringLiteral("15-03-2021"), QStringLiteral("202002"));
    QDir().mkpath(k.plik.folder());
    const WpisKsiegi w = WpisTestowy(1, {{2, "05"}, {3, "FV/1"}});
    DopiszWpisKsiegi(k, w);  // a missing file is made
    DopiszWpisKsiegi(k, w);
    const QByteArray dwa = folder.czytajBajty(QStringLiteral("ksiega\\ksie2103.dta"));
    EXPECT_EQ(CzytajKsiegeMiesiecznaCala(dwa, 44).rekordy.size(), 2u);
    // Ten bytes off the end fall inside the second entry, so the exception has to name entry 2.
    const QByteArray uciety = dwa.left(dwa.size() - 10);
    folder.zapiszBajty(QStringLiteral("ksiega\\ksie2103.dta"), uciety);
    try {
        DopiszWpisKsiegi(k, w);
        FAIL() << "appended to a cut month";
    } catch (const ZbiorNiepelny& z) {
        EXPECT_EQ(z.rekord, 2);
    }
    EXPECT_EQ(folder.czytajBajty(QStringLiteral("ksiega\\ksie2103.dta")), uciety);

    // The check under the hold sees the entries as they stand and refuses by throwing: nothing is appended.
    folder.zapiszBajty(QStringLiteral("ksiega\\ksie2103.dta"), dwa);
    // The count shows that the check ran and was given the two stored entries, without the one
    // about to be appended.
    std::size_t widziane = 0;
    EXPECT_THROW(DopiszWpisKsiegi(k, w,
                                  [&](const std::vector<WpisKsiegi>& wpisy) {
                                      widziane = wpisy.size();
                                      throw std::runtime_error("juz jest");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(widziane, 2u);
    EXPECT_EQ(folder.czytajBajty(QStringLiteral("ksiega\\ksie2103.dta")), dwa);
}
