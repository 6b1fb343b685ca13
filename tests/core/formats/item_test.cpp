#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/formats/item.h"

#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

struct Rekord3 {
    Item A, B, C;
    TORVAN_POLA(A, B, C)
};

QByteArray Przepisz(const QByteArray& wejscie, Ksztalt ksztalt, int naRekord) {
    CzytnikPozycji czytnik(wejscie);
    QByteArray wyjscie;
    while (!czytnik.koniec()) {
        std::vector<Item> rekord;
        for (int i = 0; i < naRekord; ++i) rekord.push_back(czytnik.nastepny());
        ZapiszPozycje(wyjscie, rekord, ksztalt);
    }
    return wyjscie;
}

}  // namespace

TEST(KodekPozycji, ZloteLiniePrzechodzaBajtWBajt) {
    struct Przypadek {
        const char* linie;
        Ksztalt ksztalt;
        int naRekord;
    };
    const Przypadek przypadki[] = {
        {"1,\"MĄKA ŻYTNIA\",\"NNNN\",\"2,50\",\"23\",\"12,00\"\r\n", Ksztalt::WierszNaRekord, 6},
        {"17,,\"\",-3.25,\"zw\"\r\n2,\"b\",,0,\"\"\r\n", Ksztalt::WierszNaRekord, 5},
        {"\"Firma\"\r\n\r\n12\r\n\"\"\r\n", Ksztalt::PozycjaNaWiersz, 4},
        {"1,\"a''b\",\"koniec\"\r\n", Ksztalt::WierszNaRekord, 3},
    };
    for (const auto& p : przypadki) {
        const QByteArray wejscie = DoWindows1250(QString::fromUtf8(p.linie));
        EXPECT_EQ(Przepisz(wejscie, p.ksztalt, p.naRekord), wejscie) << p.linie;
    }
}

TEST(KodekPozycji, FormyIWartosciPozycji) {
    CzytnikPozycji c(DoWindows1250(u"\"Łódź, ul. Źródlana\", 12.5 ,,\"\"\r\n7"));
    Item a = c.nastepny(), b = c.nastepny(), d = c.nastepny(), e = c.nastepny(), f = c.nastepny();
    EXPECT_TRUE(a.jestTekstem());
    EXPECT_EQ(a.tekst(), QStringLiteral("Łódź, ul. Źródlana"));
    EXPECT_TRUE(b.jestLiczba());
    EXPECT_EQ(b.tekst(), QStringLiteral("12.5"));
    EXPECT_TRUE(d.jestPusty());
    EXPECT_TRUE(e.jestTekstem());
    EXPECT_TRUE(e.pusty());
    EXPECT_EQ(f.tekst(), QStringLiteral("7"));
    EXPECT_TRUE(c.koniec());
}

TEST(KodekPozycji, KoniecLiniiJakPrzecinekWObuKsztaltach) {
    // The same three items as one line and as one item per line read alike.
    for (const char* dane : {"\"x\",2,\"y\"\r\n", "\"x\"\r\n2\r\n\"y\"\r\n", "\"x\"\n2\n\"y\""}) {
        auto rekordy = CzytajRekordy<Rekord3>(dane).rekordy;
        ASSERT_EQ(rekordy.size(), 1u) << dane;
        EXPECT_EQ(rekordy[0].A.tekst(), QStringLiteral("x"));
        EXPECT_EQ(rekordy[0].B.tekst(), QStringLiteral("2"));
        EXPECT_EQ(rekordy[0].C.tekst(), QStringLiteral("y"));
    }
}

TEST(KodekPozycji, BrakujacePozycjeNaKoncuPlikuSaPuste) {
    auto rekordy = CzytajRekordy<Rekord3>("\"x\"\r\n\r\n\r\n").rekordy;
    ASSERT_EQ(rekordy.size(), 1u);
    EXPECT_TRUE(rekordy[0].B.jestPusty());
    EXPECT_TRUE(rekordy[0].C.jestPusty());
    EXPECT_EQ(ZapiszRekordy(rekordy, Ksztalt::PozycjaNaWiersz), QByteArray("\"x\"\r\n\r\n\r\n"));
}

TEST(KodekPozycji, WpisanyTekstNieRozbijaRekordu) {
    Rekord3 r{Item::Tekst(QStringLiteral("cal 5\" rury")), Item::Tekst(QStringLiteral("dwie\r\nlinie")), Item::Liczba(3)};
    QByteArray zapis;
    ZapiszRekord(zapis, r, Ksztalt::WierszNaRekord);
    EXPECT_EQ(zapis, QByteArray("\"cal 5'' rury\",\"dwie  linie\",3\r\n"));
    auto wczytane = CzytajRekordy<Rekord3>(zapis).rekordy;
    ASSERT_EQ(wczytane.size(), 1u);
    EXPECT_EQ(wczytane[0].B.tekst(), QStringLiteral("dwie  linie"));
    EXPECT_EQ(wczytane[0].C.tekst(), QStringLiteral("3"));
}

// Texts made into items at once are each the item Tekst makes, also when a field held an item before, and a
// record of them is written as the record of those; each item keeps the shared bytes while it lives.
TEST(KodekPozycji, TekstyNarazJakKazdyZOsobna) {
    const QString teksty[] = {QStringLiteral("MĄKA ŻYTNIA"), QString(), QStringLiteral(""), QStringLiteral("cal 5\" rury"),
                              QStringLiteral("dwie\r\nlinie"), QStringLiteral("0"), QStringLiteral("日本"),
                              QStringLiteral("\"\""), QStringLiteral(" A00012/03 ")};
    constexpr int n = static_cast<int>(std::size(teksty));
    std::vector<Item> pola(n, Item::Tekst(QStringLiteral("było")));
    std::vector<Item*> adresy;
    std::vector<const QString*> zrodla;
    for (int k = 0; k < n; ++k) adresy.push_back(&pola[static_cast<std::size_t>(k)]), zrodla.push_back(&teksty[k]);
    Item::Teksty(adresy.data(), zrodla.data(), n);
    std::vector<Item> osobno;
    for (const QString& t : teksty) osobno.push_back(Item::Tekst(t));
    for (int k = 0; k < n; ++k) {
        const Item& a = pola[static_cast<std::size_t>(k)];
        const Item& b = osobno[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.surowe(), b.surowe()) << k;
        EXPECT_EQ(a.tekst(), b.tekst()) << k;
        EXPECT_EQ(a.forma(), Item::Forma::Tekst) << k;
        EXPECT_FALSE(a.zPliku()) << k;
    }
    QByteArray razem, zOsobna;
    ZapiszPozycje(razem, pola, Ksztalt::WierszNaRekord);
    ZapiszPozycje(zOsobna, osobno, Ksztalt::WierszNaRekord);
    EXPECT_EQ(razem, zOsobna);
    // One item kept (copied, then the others let go) still reads its bytes.
    const Item pierwsza = pola[0];
    const Item ostatnia = std::move(pola.back());
    pola.clear();
    EXPECT_EQ(pierwsza.tekst(), QStringLiteral("MĄKA ŻYTNIA"));
    EXPECT_EQ(ostatnia.surowe(), QByteArrayView("\" A00012/03 \""));
}

TEST(KodekPozycji, ZmienionaPozycjaPisanaKanonicznie) {
    auto rekordy = CzytajRekordy<Rekord3>("  \"a\" , 1 ,\"c\"\r\n").rekordy;
    rekordy[0].B = Item::Liczba(12.5);
    EXPECT_EQ(ZapiszRekordy(rekordy, Ksztalt::WierszNaRekord), QByteArray("  \"a\" ,12.5,\"c\"\r\n"));
    EXPECT_EQ(Item::Liczba(0.1 + 0.2).tekst(), QStringLiteral("0.3"));
    EXPECT_EQ(Item::Liczba(-0.0).tekst(), QStringLiteral("0"));
    EXPECT_EQ(Item::LiczbaZTekstu(QStringLiteral("12,50")).tekst(), QStringLiteral("12.50"));
}

// A single-precision number is stored in the digits its single-precision text shows, with a decimal point: not
// in the digits of the double it widens to, nor with the decimal comma of the boxes.
TEST(KodekPozycji, LiczbaPojedynczaWCyfrachPojedynczych) {
    const struct {
        float wartosc;
        const char* bajty;
    } przypadki[] = {
        {0.1f, "0.1"},      {2.35f, "2.35"},           {-1.23f, "-1.23"},    {24.25f, "24.25"},
        {11.07f, "11.07"},  {1234567.875f, "1234568"}, {9999999.0f, "9999999"}, {12345678.0f, "1.234568E+07"},
        {1.5e-5f, "1.5E-05"}, {0.0f, "0"},             {-0.0f, "0"},          {100.0f, "100"},
    };
    for (const auto& p : przypadki) {
        const Item i = Item::LiczbaPojedyncza(p.wartosc);
        EXPECT_EQ(i.forma(), Item::Forma::Liczba) << p.bajty;
        EXPECT_EQ(i.surowe().toByteArray(), QByteArray(p.bajty)) << p.bajty;
    }
}

TEST(Kodowanie, PolskieLiteryPrzezWindows1250) {
    const QString t = QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ €„”");
    const QByteArray b = DoWindows1250(t);
    EXPECT_EQ(b.size(), t.size());
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xB9);  // ą
    EXPECT_EQ(static_cast<unsigned char>(b[3]), 0xB3);  // ł
    EXPECT_EQ(ZWindows1250(b), t);
    EXPECT_EQ(DoWindows1250(u"漢"), QByteArray("?"));
}

TEST(KodekPozycji, RekordUcietyPrzezKoniecPliku) {
    struct Przypadek {
        const char* dane;
        bool urwany;
        std::size_t rekordy;
    };
    const Przypadek przypadki[] = {
        {"1,2,3\r\n4,5,\r\n", false, 2},       // an empty last item after a comma is there
        {"1,2,3\r\n4,5,", true, 2},            // without the final line end the last item may be cut short
        {"1,2,3\r\n4,5,6", true, 2},           // a number at the very end may be missing its last digits
        {"1,2,3\r\n4,5,\"ab", true, 2},        // a text cut inside its quotes
        {"1,2,\"3\r\n", true, 1},              // a text without its closing quote, a line end after it
        {"1,2,\"3\"\r\n\x1a", false, 1},       // an end-of-file mark after the last line end
        {"\"a\"\r\n\"b\"\r\n\r\n", false, 1},  // one item per line, the last one empty
        {"1,2,3\r\n4,5\r\n", true, 2},         // the file ends inside the second record
        {"1,2,3\r\n\r\n\r\n", false, 1},       // blank lines after the last record are no record
    };
    for (const auto& p : przypadki) {
        const OdczytRekordow<Rekord3> odczyt = CzytajRekordy<Rekord3>(p.dane);
        EXPECT_EQ(odczyt.rekordy.size(), p.rekordy) << p.dane;
        EXPECT_EQ(odczyt.urwany, p.urwany) << p.dane;
        EXPECT_EQ(CzytajRekordy<Rekord3>(p.dane, RekordUrwany::Odrzuc).rekordy.size(), p.rekordy - (p.urwany ? 1 : 0))
            << p.dane;
        if (p.urwany) {
            try {
                CzytajRekordyPelne<Rekord3>(p.dane);
                ADD_FAILURE() << p.dane;
            } catch (const Blad& b) {
                EXPECT_EQ(b.numer(), NumerBledu::KoniecPliku);
            }
        } else {
            EXPECT_EQ(CzytajRekordyPelne<Rekord3>(p.dane).size(), p.rekordy) << p.dane;
        }
    }
}

TEST(KodekPozycji, UszkodzonyPlikNieRezerwujePamieciPonadRekordy) {
    // Megabytes of line ends around one record: room only for what the bytes can hold.
    const QByteArray dane = QByteArray("1,2,3\r\n") + QByteArray(4 << 20, '\n');
    const OdczytRekordow<Rekord3> odczyt = CzytajRekordy<Rekord3>(dane);
    EXPECT_EQ(odczyt.rekordy.size(), 1u);
    EXPECT_LE(odczyt.rekordy.capacity(), static_cast<std::size_t>(dane.size()) / 3 + 1);
}
