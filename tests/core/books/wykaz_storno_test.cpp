#include "core/books/wykaz_storno.h"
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
        if (!p.jest)
            EXPECT_EQ(s.dialogi.komunikaty(),
                      (QStringList{"Drukarka fiskalna nie istnieje więc nie ma rejestru rachunków uproszczonych",
                                   "Drukarka fiskalna nie istnieje wiec nie ma rejestru Rachunków uproszczonych"}))
                << p.port;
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
