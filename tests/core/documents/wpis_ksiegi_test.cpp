/*
 * Checks the month's ledger file, the monthly counter of returns and the return documents against
 * small files built in a test folder. Ledger text goes through the reader into records and back
 * through the writer, and the result must equal the input byte for byte. Other cases pin how a
 * date picks file names and one of two entry layouts, and how missing or cut files are reported.
 * The last test ties field numbers to the record's own fields.
 */
#include "core/common/bledy.h"
#include "core/documents/dokument_zwrotu.h"
#include "core/documents/wpis_ksiegi.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

namespace {

// One entry of `n` items: the number bare, every other item a quoted text naming its field.
QByteArray Wpis(int nr, int n, int pustePo = 0) {
    // Items numbered above pustePo are bare commas with no quotes: Wpis(1, 3, 2) gives 1,"p2", and
    // the line end. With pustePo 0 no item is left empty.
    QByteArray linia = QByteArray::number(nr);
    for (int i = 2; i <= n; ++i) linia += pustePo && i > pustePo ? QByteArray(",") : ",\"p" + QByteArray::number(i) + '"';
    return linia + "\r\n";
}

}  // namespace

TEST(KsiegaMiesieczna, PlikIUkladMiesiaca) {
    // The day is dropped and the year cut to two digits, so 10-02-2020 gives 2002. The layout
    // changes after the month passed as the third argument below: with 202002, February 2020 still
    // has 36 items and March 2020 has 44.
    const struct {
        const char* data;
        const char* plik;
        const char* kopia;
        const char* tymczasowyZamkniecia;
        int pola;
    } przypadki[] = {
        {"10-02-2020", "ksie2002.dta", "ksie2002.tym", "ksieT2002.dta", 36},
        {"01-03-2020", "ksie2003.dta", "ksie2003.tym", "ksieT2003.dta", 44},
        {"31-12-2019", "ksie1912.dta", "ksie1912.tym", "ksieT1912.dta", 36},
        {"15-03-2024", "ksie2403.dta", "ksie2403.tym", "ksieT2403.dta", 44},
    };
    FolderTestowy f;
    for (const auto& p : przypadki) {
        const auto k = KsiegaMiesiecznaDnia(f.sciezka(), QString::fromLatin1(p.data), QStringLiteral("202002"));
        EXPECT_EQ(k.plik.pelna(), f.sciezka() + QStringLiteral("/ksiega/") + QLatin1String(p.plik)) << p.data;
        EXPECT_EQ(k.kopiaSortowania.nazwa(), QLatin1String(p.kopia)) << p.data;
        EXPECT_EQ(k.tymczasowyZamkniecia, QLatin1String(p.tymczasowyZamkniecia)) << p.data;
        EXPECT_EQ(k.tymczasowy, QStringLiteral("ksieT.dta"));
        EXPECT_EQ(k.liczbaPol, p.pola) << p.data;
    }
    EXPECT_EQ(OkresKsiegi(QStringLiteral("15-03-2024")), QStringLiteral("202403"));
}

TEST(KsiegaMiesieczna, ObaUkladyCzytaneIZapisaneBajtWBajt) {
    for (const int n : {kPolaKsiegiKrotkiej, kPolaKsiegiDlugiej}) {
        // The long layout's reserved fields 41 to 44 are written empty.
        const QByteArray plik = Wpis(1, n, n == kPolaKsiegiDlugiej ? 40 : 0) + Wpis(2, n, n == kPolaKsiegiDlugiej ? 40 : 0);
        const OdczytKsiegi odczyt = CzytajWpisyKsiegi(plik, n);
        ASSERT_FALSE(odczyt.urwany) << n;
        ASSERT_EQ(odczyt.wpisy.size(), 2u) << n;
        const WpisKsiegi& w = odczyt.wpisy[1];
        EXPECT_EQ(w.NrPozycji.tekst(), QStringLiteral("2"));
        EXPECT_EQ(w.NettoVat22.tekst(), QStringLiteral("p21"));
        EXPECT_EQ(w.TypPlatnikaVat.tekst(), QStringLiteral("p30"));
        EXPECT_EQ(w.pole(36).tekst(), QStringLiteral("p36"));
        // The short layout ends at item 36, so field 40 is never filled there and reads as empty
        // text.
        EXPECT_EQ(w.pole(40).tekst(), n == kPolaKsiegiDlugiej ? QStringLiteral("p40") : QString());
        EXPECT_TRUE(w.Rezerwa44.jestPusty());
        // Comparing bytes also proves that bare numbers stay bare, texts keep their quotes and
        // empty items stay bare commas.
        EXPECT_EQ(ZapiszWpisyKsiegi(odczyt.wpisy, n), plik) << n;
    }
}

TEST(KsiegaMiesieczna, CzytnikNiePatrzyNaKonceWierszy) {
    // An entry an item short takes the next line's number as its last item, and the next entry starts one
    // item late: the reader counts items, not lines.
    QByteArray plik = Wpis(1, 35) + Wpis(2, 36);
    const OdczytKsiegi odczyt = CzytajWpisyKsiegi(plik, 36);
    // The cut entry is still handed back along with the flag, so a caller has to look at urwany
    // and not just at the number of entries.
    ASSERT_GE(odczyt.wpisy.size(), 2u);
    EXPECT_EQ(odczyt.wpisy[0].KwalifikacjaKosztu.tekst(), QStringLiteral("2"));
    EXPECT_EQ(odczyt.wpisy[1].NrPozycji.tekst(), QStringLiteral("p2"));
    EXPECT_TRUE(odczyt.urwany);  // the file then ends inside the second entry
    EXPECT_TRUE(CzytajWpisyKsiegi(QByteArray(), 44).wpisy.empty());
}

TEST(KsiegaMiesieczna, BrakIUcieciePlikuToBledy) {
    FolderTestowy f;
    const auto k = KsiegaMiesiecznaDnia(f.sciezka(), QStringLiteral("15-03-2024"), QStringLiteral("202002"));
    // The cases share one folder, so the missing file has to come first: the later ones leave
    // ksie2403.dta behind. The cut by 4 removes the line end, the closing quote and one digit, so
    // item 44 has begun but its quote is still open.
    const struct {
        const char* opis;
        QByteArray tresc;  // null: no file
        int numer;
    } przypadki[] = {
        {"missing", QByteArray(), NumerBledu::BrakPliku},
        {"cut inside an entry", Wpis(1, 44).left(100), NumerBledu::KoniecPliku},
        {"cut inside the last item", Wpis(1, 44).chopped(4), NumerBledu::KoniecPliku},
    };
    for (const auto& p : przypadki) {
        if (!p.tresc.isNull()) f.zapiszBajty(QStringLiteral("ksiega\\ksie2403.dta"), p.tresc);
        try {
            CzytajKsiegeMiesieczna(k);
            // Without this a read that throws nothing would pass the case unnoticed.
            ADD_FAILURE() << p.opis;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), p.numer) << p.opis;
        }
    }
    f.zapiszBajty(QStringLiteral("ksiega\\ksie2403.dta"), Wpis(1, 44) + Wpis(2, 44));
    EXPECT_EQ(CzytajKsiegeMiesieczna(k).size(), 2u);
}

TEST(LicznikZwrotow, OstatniaLiniaToLiczbaDokumentow) {
    // Only the last line counts, with or without its line end, so 0000 followed by 0017 gives 17
    // and not 1. An empty file gives 0 and a last line that is no number gives -1.
    const struct {
        QByteArray tresc;
        int numer;
    } przypadki[] = {
        {"", 0},
        {"\"0000\"\r\n", 0},
        {"\"0000\"\r\n\"0001\"\r\n\"0002\"\r\n", 2},
        {"\"0000\"\r\n\"0017\"", 17},
        {"\"0000\"\r\n\"abcd\"\r\n", -1},
    };
    for (const auto& p : przypadki) EXPECT_EQ(OstatniNumerZwrotu(p.tresc), p.numer) << p.tresc.constData();
    EXPECT_EQ(LiniaLicznikaZwrotow(1), QByteArray("\"0001\"\r\n"));
    EXPECT_EQ(NumerZwrotuTekst(9999), QStringLiteral("9999"));

    FolderTestowy f;
    // The counter file does not exist yet, and that counts as no returns, not as an error.
    EXPECT_EQ(LiczbaZwrotowMiesiaca(f.sciezka(), QStringLiteral("202403")), 0);
    f.zapisz(QStringLiteral("Zwroty\\NumerZw202403.dta"), QStringLiteral("\"0000\"\n\"0001\"\n"));
    EXPECT_EQ(LiczbaZwrotowMiesiaca(f.sciezka(), QStringLiteral("202403")), 1);
    EXPECT_EQ(SciezkaDokumentuZwrotu(f.sciezka(), QStringLiteral("202403"), 1).pelna(),
              f.sciezka() + QStringLiteral("/Zwroty/Zw2024030001.dta"));
}

TEST(DokumentZwrotu, LinieCzytaneIZapisaneBajtWBajt) {
    FolderTestowy f;
    // The line holds 15 items, with a bare -2 among quoted ones, commas inside quotes and Polish
    // letters, so the byte comparison below covers quoting and encoding too.
    const QString tresc = QStringLiteral(
        "\"123\",\"MĄKA\",\"8,13\",\"5\",-2,\"12,30\",\"6,10\",\"01-02-2024\",\"FZ 1\",\"HURTPOL\",\"SPOŻYWCZE     01\","
        "\"15\",\"kg\",\"\",\"\"\n");
    const Sciezka plik = f.zapisz(QStringLiteral("Zwroty\\Zw2024030001.dta"), tresc);
    const auto linie = CzytajDokumentZwrotu(plik);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0].NrParagonu.tekst(), QStringLiteral("123"));
    EXPECT_EQ(linie[0].DzienZwrotu.tekst(), QStringLiteral("15"));
    EXPECT_EQ(ZapiszDokumentZwrotu(linie), f.czytajBajty(QStringLiteral("Zwroty\\Zw2024030001.dta")));
    // Two items where a line needs 15: the reader throws instead of returning a half-filled line.
    f.zapiszBajty(QStringLiteral("Zwroty\\Zw2024030002.dta"), "\"1\",\"A\"\r\n");
    EXPECT_THROW(CzytajDokumentZwrotu(f.plik(QStringLiteral("Zwroty\\Zw2024030002.dta"))), Blad);
}

// Every field number reaches the field the record names in that place, for a changeable and a read-only entry.
TEST(WpisKsiegi, PolePoNumerzeJestPolemRekordu) {
    WpisKsiegi w;
    const WpisKsiegi& stala = w;
    for (int n = 1; n <= kPolaKsiegiDlugiej; ++n) {
        // Addresses are compared because the fields of a fresh record are all empty, and equal
        // values would not show a swapped number.
        EXPECT_EQ(&w.pole(n), &PoleRekordu(w, n)) << n;
        EXPECT_EQ(&stala.pole(n), &PoleRekordu(w, n)) << n;
    }
    // Field numbers run from 1 to kPolaKsiegiDlugiej, and both neighbours of that range throw.
    EXPECT_THROW(w.pole(0), std::out_of_range);
    EXPECT_THROW(stala.pole(kPolaKsiegiDlugiej + 1), std::out_of_range);
}
