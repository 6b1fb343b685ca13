#include "core/common/bledy.h"
#include "core/records/kontrahent.h"
#include "support/folder_testowy.h"
#include "support/kontrahenci_testowi.h"

#include <QFile>
#include <string>
#include <gtest/gtest.h>

TEST(Kontrahent, DwaRekordyCzytajaSieIZapisujaBajtWBajt) {
    const QByteArray plik = DwajKontrahenci();
    const QStringList linie = LinieKontrahentow(plik);
    ASSERT_EQ(linie.size(), 58);
    EXPECT_EQ(linie[0], QStringLiteral("1"));
    EXPECT_EQ(linie[29], QStringLiteral("2"));
    const OdczytKontrahentow odczyt = CzytajKontrahentow(plik);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 2u);
    const Kontrahent& k = odczyt.rekordy[1];
    EXPECT_EQ(k.Miejscowosc.tekst(), QStringLiteral("ŁÓDŹ"));
    EXPECT_EQ(k.KodyKontrahenta.tekst().size(), 18);
    EXPECT_EQ(k.pole(26).tekst(), QStringLiteral("85010112345"));
    EXPECT_EQ(ZapiszKontrahentow(odczyt.rekordy), plik);
}

TEST(Kontrahent, OdczytStajeNaRekordzieKtoryNieCzytaSieCaly) {
    const QByteArray dwa = DwajKontrahenci();
    QByteArray ucietyDrugi = dwa.left(dwa.indexOf("\"Piotrkowska\""));
    QByteArray zlyNumer = dwa;
    zlyNumer.replace("\r\n2\r\n", "\r\n\"dwa\"\r\n");
    // A record one item short puts the next one out of step: its item 1 is a text.
    QByteArray krotszy = dwa + dwa;
    krotszy.replace("\"Sp. z o.o.\"\r\n", "");
    const struct {
        const char* opis;
        QByteArray bajty;
        std::size_t przeczytane;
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

// The list takes item 1 of a record written as the writer puts it without making the item: with every other
// form of item 1 (and its separator), in the first record, amid thousands and in the last, from the bytes and from
// a file read in pieces, it keeps the same records and stops at the same record as the reading of whole records.
// (The file is large enough to be read and indexed a piece at a time on the threads.)
TEST(Kontrahent, ListaStajeJakOdczytPrzyKazdejFormieNumeru) {
    std::vector<KontrahentTestowy> wiele;
    for (int i = 0; i < 6000; ++i) wiele.push_back({QStringLiteral("Dostawca %1").arg(i)});
    const QByteArray duzo = BajtyKontrahentow(wiele);
    ASSERT_GT(duzo.size(), 4 * CzytaniePoKawalku::KawalekCzytania);
    const QByteArray formy[] = {"7\r\n",  "7\n",      "7\r",     "7,",        "77\r\n",     "0007\r\n",   "  7\r\n",
                                "7  \r\n", "\"7\"\r\n", "-7\r\n",  "+7\r\n",    "7a\r\n",     "x\r\n",      "\r\n",
                                "7\x1a\r\n", "\"7\r\n",  "7\"8\"\r\n", "7 8\r\n",  "\t7\r\n",    "7\t\r\n"};
    const int rekordy[] = {1, 2500, 6000};
    FolderTestowy folder;
    for (const QByteArray& forma : formy) {
        for (const int r : rekordy) {
            // Record r's first line ("r" and its line end) in the form.
            QByteArray b = duzo;
            const QByteArray nr = QByteArray::number(r) + "\r\n";
            const qsizetype p = r == 1 ? 0 : b.indexOf("\r\n" + nr) + 2;
            b.replace(p, nr.size(), forma);
            const std::string opis = forma.toHex().toStdString() + " in record " + std::to_string(r);
            const OdczytKontrahentow odczyt = CzytajKontrahentow(b);
            const Sciezka plik = folder.zapiszBajty(QStringLiteral("kontrah.dta"), b);
            for (const RekordyNaZadanie<Kontrahent>& lista : {CzytajKontrahentowNaZadanie(b), CzytajKontrahentowNaZadanie(plik)}) {
                ASSERT_EQ(lista.size(), odczyt.rekordy.size()) << opis;
                EXPECT_EQ(lista.rekordPrzerwania, odczyt.rekordPrzerwania) << opis;
                for (std::size_t k = 0; k < lista.size(); ++k)
                    ASSERT_EQ(lista.pozycja(k, 1).surowe(), odczyt.rekordy[k].Nr.surowe()) << opis << " record " << k + 1;
            }
        }
    }
}

TEST(Kontrahent, NumerWPozycji1) {
    const struct {
        const char* bajty;
        bool poprawny;
    } przypadki[] = {
        {"12", true},      {"\" 12 \"", true}, {"-3", true},      {"+4", true},      {"\"\v5\f\"", true},
        {"+", false},      {"\"\"", false},    {"", false},       {"1a", false},     {"1 2", false},
        {"\"x\"", false}, {"\" - \"", false},
    };
    for (const auto& p : przypadki) {
        CzytnikPozycji czytnik{QByteArray(p.bajty) + "\r\n"};
        const Item nr = czytnik.nastepny();
        EXPECT_EQ(NumerKontrahentaPoprawny(nr), p.poprawny) << p.bajty;
        EXPECT_EQ(NumerKontrahentaPoprawny(nr.widok()), p.poprawny) << p.bajty;
    }
}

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
        EXPECT_EQ(k.Kraj, QStringLiteral("NIEMCY      "));
        EXPECT_EQ(k.KodKrajuNip, QStringLiteral("DE"));
        EXPECT_EQ(k.KodKrajuSiedziby, QStringLiteral("DE"));
    }
    KodyKontrahenta k;
    EXPECT_FALSE(KodyKontrahenta::RozpakujKraj(QStringLiteral("POLSKA      PL"), k));
}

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
    f.zapiszBajty(QStringLiteral("kontrah\\kontrah.dta"), uciety);
    try {
        DopiszKontrahenta(plik, RekordKontrahenta(1, {QStringLiteral("Gamma")}));
        ADD_FAILURE() << "appended to a cut file";
    } catch (const ZbiorNiepelny& z) {
        EXPECT_EQ(z.rekord, 2);
    }
    EXPECT_EQ(f.czytajBajty(QStringLiteral("kontrah\\kontrah.dta")), uciety);
}
