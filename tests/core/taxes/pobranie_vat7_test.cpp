#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/biegi_rekordow.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/taxes/pobranie_vat7.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Srodowisko : SrodowiskoTestowe {
    Srodowisko() : SrodowiskoTestowe({.dataListy = "15-04-2024"}) {
        stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.wlasna.UrzadSkarbowyFirmy = QStringLiteral("US Kraków");
        stan.wlasna.NazwaFirmy = QStringLiteral("Sklep");
    }
    void ksiega(const QString& rrmm, const std::vector<WpisKsiegi>& wpisy, int pola = kPolaKsiegiDlugiej) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie%1.dta").arg(rrmm), BajtyKsiegi(wpisy, pola));
    }
    void rok(const QString& rrrr, const QString& proporcja) {
        ZapiszPlikiOtwarcia(folder, {.rok = rrrr, .proporcja = proporcja, .numS = false, .numZ = false, .magazyny = false});
    }
};

DeklaracjaVAT7 Okres(const QString& mm, const QString& rrrr) {
    DeklaracjaVAT7 d;
    d.txtMM = mm;
    d.txtRRRR = rrrr;
    return d;
}

// A month of every kind of entry the collection tells apart.
std::vector<WpisKsiegi> MiesiacWzorcowy() {
    return {
        WpisTestowy(1, {{6, "SprzedFakt"}, {7, "1000"}, {18, "100"}, {19, "200"}, {20, "300"}, {22, "300"}, {23, "100"}}),
        // Revenue from sales and other revenue in one entry: both groups.
        WpisTestowy(2, {{6, "SprzedFakt"}, {7, "40"}, {20, "40"}, {8, "185"}, {24, "5"}, {25, "50"}, {27, "20"},
                        {28, "100"}, {29, "10"}}),
        WpisTestowy(3, {{6, "SprzedFakt"}, {7, "100"}, {21, "100"}}),
        // An intra-EU supply of both groups.
        WpisTestowy(4, {{6, "SprzedFaktWDT"}, {7, "500"}, {18, "500"}, {8, "200"}, {24, "200"}}),
        WpisTestowy(5, {{6, "KorTAXFREE"}, {7, "0"}, {22, "-50"}}),
        // Fields 18 to 29 all zero: no box, whatever else it holds.
        WpisTestowy(6, {{6, "Zakup"}, {9, "500"}, {10, "7"}, {13, "9"}}),
        WpisTestowy(7, {{6, "Zakup"}, {9, "1000"}, {22, "1000"}}),
        // A car at 50 %: half its VAT, the stored net in P_42.
        WpisTestowy(8, {{6, "Koszty"}, {13, "100"}, {28, "100"}, {33, "50"}}),
        WpisTestowy(9, {{6, "SrodekT"}, {11, "2000"}, {28, "2000"}}),
        WpisTestowy(10, {{6, "Koszty"}, {10, "50"}, {25, "50"}}),
        WpisTestowy(11, {{6, "KorZakupVAT"}, {9, "0"}, {22, "-100"}}),
    };
}

}  // namespace

TEST(PobierzDaneZKsiazki, PolaZMiesiacaKsiegi) {
    Srodowisko s;
    s.ksiega("2403", MiesiacWzorcowy());
    const AppState przed = s.stan;
    DeklaracjaVAT7 d = Okres("03", "2024");
    d.pole(39) = QStringLiteral("77");
    d.pole(22) = QStringLiteral("5");
    const WynikVAT7 w = PobierzDaneZKsiazki(d, s.stan, s.dialogi);
    ASSERT_TRUE(w.wykonano);
    EXPECT_TRUE(s.dialogi.zapis().empty()) << s.dialogi.komunikaty().join(u'|').toStdString();
    const std::map<int, QString> oczekiwane = {
        {10, "110"}, {13, "105"}, {15, "250"}, {16, "13"}, {17, "340"}, {18, "27"},  {19, "470"},
        {20, "107"}, {21, "700"}, {40, "2000"}, {41, "460"}, {42, "1050"}, {43, "221"},
        // The boxes the book does not fill keep what they held.
        {39, "77"}, {22, "5"}, {11, ""}};
    for (const auto& [nr, t] : oczekiwane) EXPECT_EQ(w.deklaracja.pole(nr), t) << "P_" << nr;
    EXPECT_EQ(w.deklaracja.txtWskaznikProporcji, QStringLiteral("0"));
    EXPECT_FALSE(w.deklaracja.zmniejszenieWidoczne);
    EXPECT_EQ(s.stan.wlasna.UrzadSkarbowyFirmy, przed.wlasna.UrzadSkarbowyFirmy);
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, przed.wlasna.NazwaFirmy);
}

TEST(PobierzDaneZKsiazki, PrzypadkiWpisow) {
    struct Przypadek {
        const char* opis;
        std::vector<WpisKsiegi> wpisy;
        std::map<int, QString> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"an empty month", {}, {{10, "0"}, {13, "0"}, {15, "0"}, {16, "0"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"},
                                {21, "0"}, {40, "0"}, {41, "0"}, {42, "0"}, {43, "0"}}},
        {"other revenue at 5 %", {WpisTestowy(1, {{8, "300"}, {25, "300"}})}, {{15, "300"}, {16, "15"}}},
        {"a car cost keeps its stored net",
         {WpisTestowy(1, {{13, "100"}, {28, "100"}, {33, "50"}})}, {{42, "100"}, {43, "11,5"}}},
        {"two car halves meet in a whole grosz",
         {WpisTestowy(1, {{13, "0,2"}, {28, "0,2"}, {33, "50"}}), WpisTestowy(2, {{13, "0,2"}, {28, "0,2"}, {33, "50"}})},
         {{43, "0,05"}}},
        {"a half grosz left goes up", {WpisTestowy(1, {{13, "0,2"}, {28, "0,2"}, {33, "50"}})}, {{43, "0,03"}}},
        {"a fixed asset car keeps its half in P_41",
         {WpisTestowy(1, {{11, "0,2"}, {28, "0,2"}, {33, "50"}})}, {{40, "0,2"}, {41, "0,025"}}},
        {"a fixed asset correction stays with fixed assets",
         {WpisTestowy(1, {{11, "-100"}, {28, "-100"}})}, {{40, "-100"}, {41, "-23"}, {43, "0"}, {42, "0"}}},
        {"22 % with slot A: each at its rate",
         {WpisTestowy(1, {{7, "200"}, {21, "100"}, {22, "100"}})}, {{19, "200"}, {20, "45"}}},
        {"a correction moving a sale between rates",
         {WpisTestowy(1, {{7, "-1"}, {20, "-100"}, {22, "100"}})}, {{17, "-100"}, {18, "-8"}, {19, "100"}, {20, "23"}}},
        {"amounts with a decimal point, as the book reads them",
         {WpisTestowy(1, {{7, "100.5"}, {18, "100.5"}})}, {{13, "100,5"}}},
        {"a purchase correction by rate", {WpisTestowy(1, {{6, "KorPozZakVAT"}, {19, "-40"}, {22, "-60"}})},
         {{42, "-60"}, {43, "-15,8"}}},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        s.ksiega("2403", p.wpisy);
        const WynikVAT7 w = PobierzDaneZKsiazki(Okres("03", "2024"), s.stan, s.dialogi);
        ASSERT_TRUE(w.wykonano) << p.opis;
        for (const auto& [nr, t] : p.oczekiwane) EXPECT_EQ(w.deklaracja.pole(nr), t) << p.opis << " P_" << nr;
    }
}

TEST(PobierzDaneZKsiazki, ProporcjaZRokuOkresu) {
    struct Przypadek {
        const char* opis;
        QString proporcja;
        QString zmniejszenie;
        bool widoczne;
    };
    const Przypadek przypadki[] = {{"0,8 on 500", "0,8", "100", true}, {"no proportion", "", "500", false}};
    for (const auto& p : przypadki) {
        Srodowisko s;
        // The declaration of December, made in January: the proportion of the declared year.
        s.stan.data.DataListy = QStringLiteral("15-01-2025");
        s.ksiega("2412", {WpisTestowy(1, {{13, "10000"}, {25, "10000"}, {36, "1"}})});
        s.rok("2024", p.proporcja);
        const WynikVAT7 w = PobierzDaneZKsiazki(Okres("12", "2024"), s.stan, s.dialogi);
        ASSERT_TRUE(w.wykonano) << p.opis;
        EXPECT_EQ(w.deklaracja.txtWskaznikProporcji, p.proporcja) << p.opis;
        EXPECT_EQ(w.deklaracja.lbKwotaZmniejszenia, p.zmniejszenie) << p.opis;
        EXPECT_EQ(w.deklaracja.zmniejszenieWidoczne, p.widoczne) << p.opis;
        EXPECT_EQ(w.deklaracja.pole(43), QStringLiteral("500")) << p.opis;
        EXPECT_EQ(s.stan.wlasna.UrzadSkarbowyFirmy, QStringLiteral("US Kraków")) << p.opis;
    }
}

TEST(PobierzDaneZKsiazki, UkladWedlugOkresu) {
    Srodowisko s;
    const auto wpisy = std::vector{WpisTestowy(1, {{7, "100"}, {22, "100"}})};
    s.ksiega("2002", wpisy, kPolaKsiegiKrotkiej);
    s.ksiega("2003", wpisy, kPolaKsiegiDlugiej);
    for (const QString& mm : {QStringLiteral("02"), QStringLiteral("03")}) {
        const WynikVAT7 w = PobierzDaneZKsiazki(Okres(mm, "2020"), s.stan, s.dialogi);
        EXPECT_TRUE(w.wykonano) << mm.toStdString();
        EXPECT_EQ(w.deklaracja.pole(19), QStringLiteral("100")) << mm.toStdString();
    }
    // A month file in the wrong layout is not read as if it were whole.
    s.ksiega("2004", wpisy, kPolaKsiegiKrotkiej);
    const WynikVAT7 w = PobierzDaneZKsiazki(Okres("04", "2020"), s.stan, s.dialogi);
    EXPECT_FALSE(w.wykonano);
    EXPECT_EQ(w.deklaracja.pole(19), QString());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("ksie2004.dta nie czyta się w całości")));
}

TEST(PobierzDaneZKsiazki, OdmowyZostawiajaPola) {
    struct Przypadek {
        const char* opis;
        QString mm, rrrr;
        bool ksiega, roczna;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"no month file", "05", "2024", false, true, " Książka na ten miesiąc jeszcze nie zamknieta !"},
        {"no year file for shared costs", "03", "2024", true, false, " Książka na ten miesiąc jeszcze nie zamknieta !"},
        {"month 13", "13", "2024", true, true, "Błędny okres rozliczeniowy"},
        {"a path for a month", "..\\x", "2024", true, true, "Błędny okres rozliczeniowy"},
    };
    for (const auto& p : przypadki) {
        Srodowisko s;
        if (p.ksiega) s.ksiega("2403", {WpisTestowy(1, {{7, "100"}, {22, "100"}}), WpisTestowy(2, {{13, "10"}, {28, "10"}, {36, "1"}})});
        if (p.roczna) s.rok("2024", "0,5");
        DeklaracjaVAT7 d = Okres(p.mm, p.rrrr);
        d.pole(19) = QStringLiteral("5");
        d.txtWskaznikProporcji = QStringLiteral("0,7");
        const WynikVAT7 w = PobierzDaneZKsiazki(d, s.stan, s.dialogi);
        EXPECT_FALSE(w.wykonano) << p.opis;
        EXPECT_EQ(w.deklaracja.pole(19), QStringLiteral("5")) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(p.komunikat)) << p.opis;
    }
}

// An entry's share of the boxes with plain amounts taken as whole grosze off their digits is the share of its amounts
// taken as the numbers the readers give: on entries of odd amounts (negative, three decimals, a decimal point, the
// largest amounts and past them, blanks, exponents).
TEST(PobierzDaneZKsiazki, UdzialZGroszyJakZLiczb) {
    const char* kwoty[] = {"0",         "0,00",          "12,50",          "-12,50",           "0,1",
                           "7.5",       "1234567,89",    "-5,01",          "5",                "0,005",
                           "1,234",     " 12,50",        "12,50 ",         "1e3",              "-0",
                           "99,99",     "9999999999999,99", "99999999999999,99", "-9999999999999,99", "abc",
                           "",          "0,01",          "333,33"};
    const char* rodzaje[] = {"SprzedFakt", "SprzedFaktWDT", "KorTAXFREE", "KorZakupVAT", "KorPozZakVAT", "Zakupy"};
    const int polaKwot[] = {7, 8, 9, 10, 11, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    std::uint32_t los = 777;
    const auto nastepny = [&](std::uint32_t n) {
        los = los * 1103515245u + 12345u;
        return (los >> 8) % n;
    };
    const UlamkiVAT7 ulamki;
    for (int i = 0; i < 4000; ++i) {
        WpisKsiegi w = WpisTestowy(i + 1, {});
        w.pole(6) = Item::Tekst(QString::fromLatin1(rodzaje[nastepny(std::size(rodzaje))]));
        std::array<double, 45> liczby{};
        for (const int n : polaKwot) {
            w.pole(n) = Item::Tekst(QString::fromLatin1(nastepny(3) == 0 ? kwoty[nastepny(std::size(kwoty))] : "0"));
            liczby[static_cast<std::size_t>(n)] = LiczbaNaPoczatku(w.pole(n).wartoscBajty(), Przecinek::JakKropka);
        }
        if (nastepny(4) == 0) w.pole(33) = Item::Tekst(QStringLiteral("50"));
        if (nastepny(4) == 0) w.pole(36) = Item::Tekst(QStringLiteral("1"));
        std::optional<UdzialWpisuVAT7> zGroszy, zLiczb;
        try {
            zGroszy = PodzielWpisVAT7(w, ulamki);
        } catch (const Blad&) {
        }
        try {
            zLiczb = PodzielKwotyVAT7(w, liczby, ulamki);
        } catch (const Blad&) {
        }
        ASSERT_EQ(zGroszy.has_value(), zLiczb.has_value()) << i;
        if (!zGroszy) continue;
        const auto pola = [](const UdzialWpisuVAT7& u) {
            return std::vector<std::int64_t>{u.pominiety, u.P10, u.P13, u.P15, u.P17, u.P19, u.P21, u.P20, u.P16,
                                             u.P18, u.P40, u.P42, u.P41Polgrosze, u.P43Polgrosze, u.wspolnyPolgrosze};
        };
        EXPECT_EQ(pola(*zGroszy), pola(*zLiczb)) << i;
    }
}

// A long month is added up in runs of entries on a few threads: its boxes are those of its entries' sums, and the
// entry where reading stops or the first bad amount is the one a pass from the start meets first, in whichever
// run it lies.
TEST(PobierzDaneZKsiazki, DlugiMiesiacWBiegach) {
    const std::vector<WpisKsiegi> wzor = MiesiacWzorcowy();
    constexpr int kKopii = 460;  // 5 060 entries: runs of 2 048 and a shorter last one
    std::vector<WpisKsiegi> wpisy;
    for (int k = 0; k < kKopii; ++k)
        for (WpisKsiegi w : wzor) {
            w.NrPozycji = Item::Liczba(static_cast<long long>(wpisy.size()) + 1);
            wpisy.push_back(w);
        }
    const int n = static_cast<int>(wpisy.size());
    const auto zLinii = [](const QList<QByteArray>& l) { return l.join('\n'); };
    {
        Srodowisko krotki, dlugi;
        krotki.ksiega("2403", wzor);
        dlugi.ksiega("2403", wpisy);
        const WynikVAT7 a = PobierzDaneZKsiazki(Okres("03", "2024"), krotki.stan, krotki.dialogi);
        const WynikVAT7 b = PobierzDaneZKsiazki(Okres("03", "2024"), dlugi.stan, dlugi.dialogi);
        ASSERT_TRUE(a.wykonano && b.wykonano);
        // The boxes of whole grosze: the short month's sums taken 460 times.
        for (const int pole : {10, 13, 15, 17, 19, 21, 40, 42}) {
            const std::int64_t g = std::llround(LiczbaNaPoczatku(a.deklaracja.pole(pole), Przecinek::JakKropka) * 100);
            EXPECT_EQ(b.deklaracja.pole(pole), TekstLiczby(static_cast<double>(g * kKopii) / 100.0)) << pole;
        }
    }
    struct Przypadek {
        const char* opis;
        int nieUkladu;  // an entry whose number is quoted: reading stops there (0: none)
        int zlaKwota;   // an entry with an amount past what the files hold (0: none)
        const char* komunikat;
        int pozycja;    // the entry the stop message names
    };
    const Przypadek przypadki[] = {
        {"stop in the first entry", 1, 0, "nie czyta się w całości od pozycji", 1},
        {"stop at the end of the first run", 2048, 0, "nie czyta się w całości od pozycji", 2048},
        {"stop at the start of the second run", 2049, 0, "nie czyta się w całości od pozycji", 2049},
        {"stop in the last entry", n, 0, "nie czyta się w całości od pozycji", n},
        {"a bad amount in the last run", 0, 4500, "Błąd nr. ", 0},
        {"a bad amount before a stop in a later run", 4097, 3000, "Błąd nr. ", 0},
        {"a stop before a bad amount in a later run", 1000, 3000, "nie czyta się w całości od pozycji", 1000},
        {"a stop and a bad amount in one run", 3000, 3001, "nie czyta się w całości od pozycji", 3000},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<WpisKsiegi> zmienione = wpisy;
        if (p.zlaKwota) {
            WpisKsiegi& w = zmienione[static_cast<std::size_t>(p.zlaKwota - 1)];
            w.pole(7) = Item::Tekst(QStringLiteral("10"));
            w.pole(22) = Item::Tekst(QStringLiteral("99999999999999,99"));
        }
        QList<QByteArray> l = BajtyKsiegi(zmienione, kPolaKsiegiDlugiej).split('\n');
        if (p.nieUkladu) {
            QByteArray& linia = l[p.nieUkladu - 1];
            const qsizetype przecinek = linia.indexOf(',');
            linia = '"' + linia.left(przecinek) + '"' + linia.mid(przecinek);
        }
        Srodowisko s;
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2403.dta"), zLinii(l));
        const WynikVAT7 w = PobierzDaneZKsiazki(Okres("03", "2024"), s.stan, s.dialogi);
        EXPECT_FALSE(w.wykonano) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        const QString k = s.dialogi.komunikaty()[0];
        EXPECT_TRUE(k.contains(QString::fromUtf8(p.komunikat))) << p.opis << " " << k.toStdString();
        if (p.pozycja) {
            EXPECT_TRUE(k.contains(QStringLiteral("od pozycji %1 ").arg(p.pozycja))) << p.opis << " " << k.toStdString();
        }
    }
}

namespace {
// The boxes the collection fills, and the one message it gave (empty when none), for a month of the given bytes.
struct PobranieBajtow {
    bool wykonano = false;
    std::vector<QString> pola;
    QString komunikat;
};
PobranieBajtow PobierzZBajtow(const QByteArray& bajty) {
    Srodowisko s;
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2403.dta"), bajty);
    const WynikVAT7 w = PobierzDaneZKsiazki(Okres("03", "2024"), s.stan, s.dialogi);
    PobranieBajtow p{w.wykonano, {}, s.dialogi.komunikaty().join(u'|')};
    for (const int n : {10, 13, 15, 16, 17, 18, 19, 20, 21, 40, 41, 42, 43}) p.pola.push_back(w.deklaracja.pole(n));
    return p;
}
}  // namespace

// The runs of a long month are cut after a line end, wherever that falls: an entry spread over two lines whose
// first line ends at a cut, lines ended by CR alone (which give no cut), and stops and bad amounts at the entries
// on both sides of a cut read as one pass from the start reads them.
TEST(PobierzDaneZKsiazki, DlugiMiesiacPrzyCieciach) {
    const std::vector<WpisKsiegi> wzor = MiesiacWzorcowy();
    std::vector<WpisKsiegi> wpisy;
    const qsizetype kopii = 5 * kBajtowBieguKsiegi / BajtyKsiegi(wzor, kPolaKsiegiDlugiej).size() + 1;
    for (qsizetype k = 0; k < kopii; ++k)
        for (WpisKsiegi w : wzor) {
            w.NrPozycji = Item::Liczba(static_cast<long long>(wpisy.size()) + 1);
            wpisy.push_back(w);
        }
    const QByteArray calosc = BajtyKsiegi(wpisy, kPolaKsiegiDlugiej);
    const std::vector<qsizetype> starty = StartyBiegow(calosc, 0, kBajtowBieguKsiegi);
    ASSERT_GE(starty.size(), 4u);
    // The entry (from 1) that starts at `p`: one entry a line.
    const auto wpisZ = [&](qsizetype p) { return static_cast<int>(calosc.left(p).count('\n')) + 1; };
    const PobranieBajtow caly = PobierzZBajtow(calosc);
    ASSERT_TRUE(caly.wykonano) << caly.komunikat.toStdString();

    // Every line end CR alone, or only up to the second cut.
    {
        QByteArray cr = calosc;
        cr.replace("\r\n", "\r");
        EXPECT_EQ(PobierzZBajtow(cr).pola, caly.pola);
        QByteArray polowa = calosc.left(starty[2]);
        polowa.replace("\r\n", "\r");
        EXPECT_EQ(PobierzZBajtow(polowa + calosc.mid(starty[2])).pola, caly.pola);
    }
    // An entry over two lines: a comma before the place where the cut is looked for turned into a line end, so that
    // the run starts inside the entry; the entry reads whole and the boxes stay.
    const qsizetype biegow = calosc.size() / kBajtowBieguKsiegi;
    int dwuliniowych = 0;
    for (qsizetype r = 1; r < biegow; ++r) {
        const qsizetype szukany = calosc.size() * r / biegow;  // where the cut after the next LF is looked for
        const qsizetype przecinek = calosc.indexOf(',', szukany);
        if (przecinek < 0 || przecinek > calosc.indexOf('\n', szukany)) continue;
        ++dwuliniowych;
        QByteArray dwieLinie = calosc;
        dwieLinie[przecinek] = '\n';
        ASSERT_NE(StartyBiegow(dwieLinie, 0, kBajtowBieguKsiegi), starty) << r;
        const PobranieBajtow p = PobierzZBajtow(dwieLinie);
        EXPECT_TRUE(p.wykonano) << r << p.komunikat.toStdString();
        EXPECT_EQ(p.pola, caly.pola) << r;
    }
    EXPECT_GT(dwuliniowych, 0);
    // A stop (a quoted number) or a bad amount at the last entry before a cut or the first after it.
    for (std::size_t r = 1; r < starty.size(); ++r)
        for (const int wpis : {wpisZ(starty[r]) - 1, wpisZ(starty[r])}) {
            QList<QByteArray> linie = calosc.split('\n');
            QByteArray& linia = linie[wpis - 1];
            const qsizetype przecinek = linia.indexOf(',');
            linia = '"' + linia.left(przecinek) + '"' + linia.mid(przecinek);
            const PobranieBajtow stop = PobierzZBajtow(linie.join('\n'));
            EXPECT_FALSE(stop.wykonano) << wpis;
            EXPECT_TRUE(stop.komunikat.contains(QStringLiteral("od pozycji %1 ").arg(wpis))) << stop.komunikat.toStdString();

            std::vector<WpisKsiegi> zle = wpisy;
            zle[static_cast<std::size_t>(wpis - 1)].pole(7) = Item::Tekst(QStringLiteral("10"));
            zle[static_cast<std::size_t>(wpis - 1)].pole(22) = Item::Tekst(QStringLiteral("99999999999999,99"));
            const PobranieBajtow blad = PobierzZBajtow(BajtyKsiegi(zle, kPolaKsiegiDlugiej));
            EXPECT_FALSE(blad.wykonano) << wpis;
            EXPECT_TRUE(blad.komunikat.contains(QStringLiteral("Błąd nr. "))) << blad.komunikat.toStdString();
        }
}
