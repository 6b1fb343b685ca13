#include "core/books/wykaz_storno.h"
#include "core/common/kodowanie.h"
#include "support/utarg_testowy.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// One book entry of `pol` items: field 1 bare, every other field quoted, empty unless given.
QString Wpis(int nr, int pol, const std::map<int, QString>& pola) {
    QString linia = QString::number(nr);
    for (int i = 2; i <= pol; ++i) {
        const auto it = pola.find(i);
        linia += QStringLiteral(",\"") + (it == pola.end() ? QString() : it->second) + u'"';
    }
    return linia + u'\n';
}

// The month of the fixture: two deductible bills, a type "FP" without its blanks, a bill of no revenue and
// two invoices of goods of others (one numbered with the letter O).
QString Miesiac(int pol) {
    return Wpis(1, pol, {{2, "03"}, {3, "FV/1/2024"}, {4, "Kowalski Jan"}, {7, "100,00"}, {8, "0"}, {17, "1234567890"},
                         {22, "100,00"}, {30, "U"}}) +
           Wpis(2, pol, {{2, "07"}, {3, "FV/2/2024"}, {4, "HURTOWNIA SPOŻYWCZA POLNA SPÓŁKA Z O.O."}, {7, "40"},
                         {8, "10.00"}, {20, "50"}, {21, "10"}, {30, "FP    "}}) +
           Wpis(3, pol, {{2, "08"}, {3, "FV/3/2024"}, {7, "70"}, {30, "FP"}}) +
           Wpis(4, pol, {{2, "09"}, {3, "FV/4/2024"}, {7, "0"}, {8, "0"}, {30, "U"}}) +
           Wpis(5, pol, {{2, "10"}, {3, "P0/12"}, {4, "Obcy"}, {7, "20"}, {19, "20"}, {30, "V"}}) +
           Wpis(6, pol, {{2, "11"}, {3, "PO/13"}, {7, "30"}, {30, "V"}});
}

struct Ksiega : SrodowiskoUtargu {
    explicit Ksiega(const QString& data = QStringLiteral("15-03-2024")) : SrodowiskoUtargu(data) {
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        stan.wlasna.NazwaFirmy = QStringLiteral("SKLEP");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
        stan.wlasna.NipFirmy = QStringLiteral("5250000000");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Radom");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
    }
    void zapiszMiesiac(const QString& tresc) {
        folder.zapisz(QStringLiteral("F\\ksiega\\ksie") + stan.data.DataListy.right(2) + stan.data.DataListy.mid(3, 2) +
                          QStringLiteral(".dta"),
                      tresc);
    }
};

QStringList Numery(const WykazStorno& w) {
    QStringList n;
    for (const auto& p : w.pozycje) n << p.nrFaktury;
    return n;
}

}  // namespace

TEST(WykazStorno, WybierzaWpisyWObuUkladach) {
    const struct {
        const char* data;
        int pol;
    } przypadki[] = {{"15-02-2020", 36}, {"15-03-2020", 44}};
    for (const auto& p : przypadki) {
        Ksiega s(QString::fromLatin1(p.data));
        s.zapiszMiesiac(Miesiac(p.pol));
        const WczytanieWykazu u = WczytajWykazStorno(s.stan, RodzajWykazuStorno::RachunkiUproszczone, s.dialogi);
        ASSERT_TRUE(u.pozycje) << p.data;
        EXPECT_EQ(Numery(u.wykaz), (QStringList{"FV/1/2024", "FV/2/2024"})) << p.data;
        const WczytanieWykazu f = WczytajWykazStorno(s.stan, RodzajWykazuStorno::FakturyP, s.dialogi);
        EXPECT_EQ(Numery(f.wykaz), QStringList{"P0/12"}) << p.data;
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << p.data;
    }
}

TEST(WykazStorno, WartosciWpisu) {
    Ksiega s;
    s.zapiszMiesiac(Miesiac(44));
    const WykazStorno w = WczytajWykazStorno(s.stan, RodzajWykazuStorno::RachunkiUproszczone, s.dialogi).wykaz;
    ASSERT_EQ(w.pozycje.size(), 2u);
    const PozycjaWykazuStorno& drugi = w.pozycje[1];
    EXPECT_FLOAT_EQ(drugi.netto, 50);            // 40 + 10.00, a point read as well as a comma
    EXPECT_FLOAT_EQ(drugi.vat, 4 + 2.2f);        // 8 % of 50 and the former 22 % of 10
    EXPECT_FLOAT_EQ(drugi.brutto, 56.2f);
    EXPECT_EQ(drugi.dataSprzedazy(), QStringLiteral("07-03-2024"));
    EXPECT_EQ(w.nettoGrosze, 15000);
    EXPECT_EQ(w.vatGrosze, 2920);
    EXPECT_EQ(w.bruttoGrosze, 17920);
    const auto wiersz = WierszWykazuStorno(w.pozycje[0], 1);
    EXPECT_EQ(wiersz, (std::array<QString, 8>{"1", "FV/1/2024", "Kowalski Jan", "03-03-2024", "100,00", "23,00", "123,00",
                                              "1234567890"}));
    EXPECT_EQ(WierszRazemWykazuStorno(w)[6], QStringLiteral("179,20"));
}

TEST(WykazStorno, BezUrzadzeniaFiskalnegoOdmawiaTylkoRachunkowUproszczonych) {
    const struct {
        const char* port;
        bool jest;
    } przypadki[] = {{"", false}, {"0", false}, {"4", true}, {"1", true}, {"13", true}};
    for (const auto& p : przypadki) {
        Ksiega s;
        s.zapiszMiesiac(Miesiac(44));
        s.stan.wlasna.PortKasyFiskalnej = QString::fromLatin1(p.port);
        EXPECT_EQ(JestUrzadzenieFiskalne(s.stan), p.jest) << p.port;
        const WczytanieWykazu u = WczytajWykazStorno(s.stan, RodzajWykazuStorno::RachunkiUproszczone, s.dialogi);
        EXPECT_EQ(u.naglowki, p.jest) << p.port;
        EXPECT_EQ(DrukujWykazStorno(s.stan, s.uslugi, RodzajWykazuStorno::RachunkiUproszczone), p.jest) << p.port;
        EXPECT_TRUE(WczytajWykazStorno(s.stan, RodzajWykazuStorno::FakturyP, s.dialogi).pozycje) << p.port;
        if (!p.jest) {
            EXPECT_EQ(s.dialogi.komunikaty(),
                      (QStringList{"Drukarka fiskalna nie istnieje więc nie ma rejestru rachunków uproszczonych",
                                   "Drukarka fiskalna nie istnieje wiec nie ma rejestru Rachunków uproszczonych"}))
                << p.port;
        }
    }
}

TEST(WykazStorno, ZnoszaceSieWpisy) {
    Ksiega s;
    s.zapiszMiesiac(Wpis(1, 44, {{3, "A/1"}, {7, "100"}, {22, "100"}, {30, "U"}}) +
                    Wpis(2, 44, {{3, "A/2"}, {7, "-100"}, {22, "-100"}, {30, "U"}}));
    const WczytanieWykazu u = WczytajWykazStorno(s.stan, RodzajWykazuStorno::RachunkiUproszczone, s.dialogi);
    EXPECT_TRUE(u.naglowki);
    EXPECT_FALSE(u.pozycje);
    EXPECT_EQ(s.dialogi.komunikaty(),
              QStringList{" W tym miesiącu nie odnotowano rachunków uproszczonych do odliczenia!!"});
    ASSERT_TRUE(DrukujWykazStorno(s.stan, s.uslugi, RodzajWykazuStorno::RachunkiUproszczone));
    EXPECT_EQ(s.wydruk.linie.filter(QStringLiteral("A/")).size(), 2);
    EXPECT_TRUE(s.wydruk.linie.filter(QStringLiteral("Razem")).first().contains(QStringLiteral("     0,00!")));
}

TEST(WykazStorno, BrakPlikuMiesiacaToBladKroku12) {
    Ksiega s;
    EXPECT_FALSE(WczytajWykazStorno(s.stan, RodzajWykazuStorno::FakturyP, s.dialogi).pozycje);
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith(QStringLiteral("Błąd nr. 53 w lini 12 ")));
}

TEST(WykazStorno, WydrukiObuWykazow) {
    Ksiega s;
    s.zapiszMiesiac(Miesiac(44));
    s.stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
    s.stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalska");
    s.stan.druk.MarginesWydruku = QStringLiteral("  ");
    ASSERT_TRUE(DrukujWykazStorno(s.stan, s.uslugi, RodzajWykazuStorno::RachunkiUproszczone));
    const QStringList wzor = {
        "",
        " SKLEP Nowak Jan Nip 5250000000",
        "               Radom 03-2024r.",
        "",
        "",
        "",
        "  Zestawienie sprzedaży fakturowej zaewidencjonowanej drugi raz w urządzeniu ",
        "   fiskalnym za miesiac Marzec 2024r. do odliczenia  w tym miesiącu ",
        "",
        "!==========!============================!==========!=========!=========!==========!",
        "!Nr.Fakury ! Nazwa klienta              !DataSprzed!War.Netto!   VAT   !War.Brutto!",
        "!==========!============================!==========!=========!=========!==========!",
        "! FV/1/2024!Kowalski Jan                !03-03-2024!   100,00!    23,00!    123,00!",
        "!----------!----------------------------!----------!---------!---------!----------!",
        "! FV/2/2024!HURTOWNIA SPOŻYWCZA POLNA SP!07-03-2024!    50,00!     6,20!     56,20!",
        "!----------!----------------------------!----------!---------!---------!----------!",
        "!==========!============================!==========!=========!=========!==========!",
        "!          ! Razem                      !          !   150,00!    29,20!    179,20!",
        "!==========!============================!==========!=========!=========!==========!",
        "",
        "",
        "   Anna Kowalska",
        "    sporzadzil ",
    };
    PorownajWydruk(s.wydruk.linie, wzor);
    EXPECT_EQ(s.wydruk.czcionki, (QStringList{"Courier New 12 B", "Courier New 12", "<podkreślenie>", "</podkreślenie>",
                                              "Courier New 10"}));
    EXPECT_TRUE(s.stan.druk.MarginesWydruku.isEmpty());
    for (const QString& l : wzor.mid(9, 10)) EXPECT_EQ(l.size(), 83) << qPrintable(l);

    s.wydruk.linie.clear();
    s.stan.parametry.WystawiajacyImie.clear();
    s.stan.parametry.WystawiajacyNazwisko.clear();
    ASSERT_TRUE(DrukujWykazStorno(s.stan, s.uslugi, RodzajWykazuStorno::FakturyP));
    // The twin's statement: its own titles, the one invoice of goods of others, no issuer.
    QStringList wzorP = wzor;
    wzorP[6] = "  Zestawienie sprzedaży fakturowej towarów obcych przyjetych na WZ";
    wzorP[7] = "  za miesiac Marzec 2024r. do odliczenia  w tym miesiącu ";
    wzorP.remove(12, 4);
    wzorP.insert(12, "!     P0/12!Obcy                        !10-03-2024!    20,00!     1,00!     21,00!");
    wzorP.insert(13, "!----------!----------------------------!----------!---------!---------!----------!");
    wzorP[15] = "!          ! Razem                      !          !    20,00!     1,00!     21,00!";
    wzorP[19] = "   ...............................";
    PorownajWydruk(s.wydruk.linie, wzorP);

    s.wydruk.linie.clear();
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujWykazStorno(s.stan, s.uslugi, RodzajWykazuStorno::FakturyP));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
}

namespace {

// A block of entries of many forms: both types of bill, invoices of goods of others, entries of no revenue,
// negative revenues, amounts with a point or a comma, net amounts at every rate, blanks around the amounts,
// quoted commas and Polish letters in the names. `nr` numbers the first entry; item 1 is all that differs
// between two blocks.
QString BlokWpisow(int nr, int wpisow) {
    const char* const typy[] = {"U", "FP    ", "V", "FP", "U"};
    QString blok;
    for (int i = 0; i < wpisow; ++i) {
        const QString kwota = i % 4 == 0 ? QStringLiteral("%1.5").arg(i % 70) : QStringLiteral("%1,%2").arg(i % 90).arg(i % 100);
        blok += Wpis(nr + i, 44,
                     {{2, QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QChar(u'0'))},
                      {3, i % 9 == 0 ? QStringLiteral("P0/%1").arg(i) : QStringLiteral("FV/%1/2024").arg(i)},
                      {4, i % 3 ? QStringLiteral("ODBIORCA, NR %1").arg(i) : QStringLiteral("ŁÓDŹ SPÓŁKA %1").arg(i)},
                      {7, i % 10 == 0 ? QStringLiteral("0") : i % 17 == 0 ? QStringLiteral("-") + kwota : kwota},
                      {8, i % 6 == 0 ? QStringLiteral(" 10.00 ") : QStringLiteral("0")},
                      {17, QStringLiteral("725%1").arg(i)},
                      {19 + i % 4, kwota},
                      {25 + i % 4, i % 5 ? QStringLiteral("0") : QStringLiteral("3,33")},
                      {30, QString::fromLatin1(typy[i % 5])}});
    }
    return blok;
}

struct Odczyt {
    WczytanieWykazu wykaz;
    QStringList komunikaty;
};
// The listing of `miesiac` written as the month file of `s` (one folder for all, so that a message naming the
// file reads the same), with the messages it gave.
Odczyt Wczytaj(Ksiega& s, const QString& miesiac, RodzajWykazuStorno rodzaj) {
    s.zapiszMiesiac(miesiac);
    const qsizetype przed = s.dialogi.komunikaty().size();
    Odczyt o{WczytajWykazStorno(s.stan, rodzaj, s.dialogi), {}};
    o.komunikaty = s.dialogi.komunikaty().mid(przed);
    return o;
}

}  // namespace

// A month long enough to be read in runs on several threads, against the same entries read in a month short
// enough to be read one after another: every listed entry in file order with its values, the totals and the
// messages; also with an entry spread over lines at a cut, an amount past what the totals hold, entries whose
// revenues cancel out over the whole month, and a month cut inside its last entry.
TEST(WykazStorno, DlugiMiesiacJakKrotki) {
    constexpr int kWpisowBloku = 400, kBlokow = 32;
    Ksiega s;
    const QString blok = BlokWpisow(1, kWpisowBloku);
    QString dlugi;
    for (int b = 0; b < kBlokow; ++b) dlugi += BlokWpisow(1 + b * kWpisowBloku, kWpisowBloku);
    ASSERT_GT(DoWindows1250(dlugi).size(), 2 << 20);  // runs of the month on several threads
    // The entries of the middle of the month with their last item on a line of its own.
    const QString rozdzielony = RekordyRozdzielone(dlugi, 0.3, 0.55);
    for (const RodzajWykazuStorno rodzaj : {RodzajWykazuStorno::RachunkiUproszczone, RodzajWykazuStorno::FakturyP}) {
        const Odczyt krotki = Wczytaj(s, blok, rodzaj);
        ASSERT_TRUE(krotki.wykaz.pozycje);
        const WykazStorno& k = krotki.wykaz.wykaz;
        for (const QString& miesiac : {dlugi, rozdzielony}) {
            const Odczyt o = Wczytaj(s, miesiac, rodzaj);
            ASSERT_TRUE(o.wykaz.pozycje);
            EXPECT_EQ(o.komunikaty, krotki.komunikaty);
            const WykazStorno& w = o.wykaz.wykaz;
            ASSERT_EQ(w.pozycje.size(), k.pozycje.size() * kBlokow);
            for (std::size_t i = 0; i < w.pozycje.size(); ++i) {
                const PozycjaWykazuStorno &a = w.pozycje[i], &b = k.pozycje[i % k.pozycje.size()];
                EXPECT_EQ(WierszWykazuStorno(a, 1), WierszWykazuStorno(b, 1)) << i;
                EXPECT_EQ(a.przychod, b.przychod) << i;
            }
            EXPECT_EQ(w.nettoGrosze, k.nettoGrosze * kBlokow);
            EXPECT_EQ(w.vatGrosze, k.vatGrosze * kBlokow);
            EXPECT_EQ(w.bruttoGrosze, k.bruttoGrosze * kBlokow);
        }
    }

    // An amount past what the totals hold, in the middle of the month: the same message as in a short month.
    const QString wielka = Wpis(9, 44, {{3, "X/1"}, {7, "9999999999999"}, {8, "9999999999999"}, {30, "U"}});
    const Odczyt zWielkaKrotki = Wczytaj(s, blok + wielka, RodzajWykazuStorno::RachunkiUproszczone);
    ASSERT_EQ(zWielkaKrotki.komunikaty.size(), 1);
    EXPECT_TRUE(zWielkaKrotki.komunikaty[0].contains(QStringLiteral(" w lini 22"))) << qPrintable(zWielkaKrotki.komunikaty[0]);
    const qsizetype srodek = dlugi.indexOf(u'\n', dlugi.size() / 2) + 1;
    EXPECT_EQ(Wczytaj(s, QString(dlugi).insert(srodek, wielka), RodzajWykazuStorno::RachunkiUproszczone).komunikaty,
              zWielkaKrotki.komunikaty);

    // Revenues that cancel out over the month: nothing to deduct.
    const QString plus = Wpis(1, 44, {{3, "A/1"}, {7, "100"}, {22, "100"}, {30, "U"}});
    const QString minus = Wpis(2, 44, {{3, "A/2"}, {7, "-100"}, {22, "-100"}, {30, "U"}});
    QString znoszace = plus;
    for (int i = 0; i < 12000; ++i) znoszace += Wpis(3 + i, 44, {{3, "B"}, {7, "5"}, {30, "V"}});
    znoszace += minus;
    const Odczyt zero = Wczytaj(s, znoszace, RodzajWykazuStorno::RachunkiUproszczone);
    EXPECT_FALSE(zero.wykaz.pozycje);
    EXPECT_EQ(zero.komunikaty, QStringList{" W tym miesiącu nie odnotowano rachunków uproszczonych do odliczenia!!"});

    // Cut inside the last entry: the same failure as a short month cut so.
    const Odczyt ucietyKrotki = Wczytaj(s, blok.chopped(20), RodzajWykazuStorno::RachunkiUproszczone);
    ASSERT_EQ(ucietyKrotki.komunikaty.size(), 1);
    EXPECT_EQ(Wczytaj(s, dlugi.chopped(20), RodzajWykazuStorno::RachunkiUproszczone).komunikaty, ucietyKrotki.komunikaty);
}
