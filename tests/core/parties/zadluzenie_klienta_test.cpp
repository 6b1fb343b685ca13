#include "core/parties/zadluzenie_klienta.h"

#include "core/common/app_state.h"
#include "support/klienci_testowi.h"

#include <gtest/gtest.h>

namespace {
// The working date is 15-03-2024.
Klient Nowak(const QString& skrot = QStringLiteral("NOWAK")) {
    return RekordKlienta(1, {.nazwisko = QStringLiteral("Nowak"), .imie = QStringLiteral(" Jan "), .nip = QStringLiteral("1234563218"), .skrot = skrot});
}
}  // namespace

TEST(SprawdzZadluzenieKlienta, ListujePrzeterminowaneZSaldem) {
    FirmaKlientow s;
    s.zapiszDlugi({
        {.nazwisko = "NOWAK", .kwota = "100,00", .termin = "01-03-2024", .splaty = {"30,00", "20,50"}},
        {.nazwisko = "Nowak", .kwota = "10", .termin = "15-03-2024"},             // due on the working date
        {.nazwisko = "NOWAK", .kwota = "10", .termin = "14-03-2024"},             // one day earlier
        {.nazwisko = "NOWAK", .kwota = "10", .termin = ""},                       // no due date
        {.nazwisko = "NOWAK", .kwota = "10", .termin = "31-02-2024"},             // no real date
        {.nazwisko = "NOWAK", .kwota = "10", .termin = "01-01-2024", .splaty = {"10"}},  // paid
        {.nazwisko = "NOWAKOWSKA", .imie = "Ewa", .kwota = "5,5", .termin = "01-01-2024"},
        {.nazwisko = "KOWALSKI", .kwota = "99", .termin = "01-01-2024"},
        {.nazwisko = "X", .skrot = "NOWAK", .kwota = "1", .termin = "01-01-2024", .splaty = {"2"}},  // overpaid
    });
    const Klient k = Nowak();
    const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
    ASSERT_TRUE(w.zaktualizuj());
    std::vector<QString> numery;
    for (const WierszZadluzenia& r : w.wiersze) numery.push_back(r.nr);
    EXPECT_EQ(numery, (std::vector<QString>{"1", "3", "4", "5", "7"}));
    EXPECT_EQ(w.wiersze[0].kwota, u"100,00");
    EXPECT_EQ(w.wiersze[0].splata, u"50,5");
    EXPECT_EQ(w.wiersze[0].doSplaty, u"49,5");
    EXPECT_EQ(w.razem, u"85");
    EXPECT_TRUE(w.pokazPanel);
    EXPECT_TRUE(w.pokazDrukuj);
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 9);
    EXPECT_EQ(s.stan.klient.KluczKlienta, u"XNOWAK");
    EXPECT_EQ(s.stan.klient.ImieKlienta, u" Jan ");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

TEST(SprawdzZadluzenieKlienta, JedenDlugDajeSwojaSume) {
    FirmaKlientow s;
    s.zapiszDlugi({{.nazwisko = "NOWAK", .kwota = "100,00", .termin = "01-03-2024", .splaty = {"30,00", "20,50"}}});
    const Klient k = Nowak();
    EXPECT_EQ(SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k).razem, u"49,5");
}

TEST(SprawdzZadluzenieKlienta, KryteriaSkrotuINazwy) {
    const struct {
        const char* opis;
        QString nazwisko, skrot;
        std::size_t dlugow;
        QString skrotKlienta;
    } przypadki[] = {
        {"short name empty: the padded name", "Abc", "", 1, "Abc     "},
        {"a name and short name of blanks match nothing", "", "", 0, "        "},
        {"lower case finds upper case", "nowak", "", 2, "nowak   "},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        s.zapiszDlugi({{.nazwisko = "ABC", .kwota = "5", .termin = "01-01-2024"},
                       {.nazwisko = "NOWAK", .kwota = "5", .termin = "01-01-2024"},
                       {.nazwisko = "Z", .skrot = "NOWAKI", .kwota = "5", .termin = "01-01-2024"}});
        const Klient k = RekordKlienta(1, {.nazwisko = p.nazwisko, .skrot = p.skrot});
        const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
        EXPECT_EQ(w.wiersze.size(), p.dlugow) << p.opis;
        EXPECT_EQ(s.stan.klient.SkrotKlienta, p.skrotKlienta) << p.opis;
    }
}

TEST(SprawdzZadluzenieKlienta, BrakWyboruIBrakPliku) {
    FirmaKlientow s;
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Przed");
    EXPECT_FALSE(SprawdzZadluzenieKlienta(s.stan, s.dialogi, nullptr).wybrano);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Nie wybrałeś klienta do faktury")});
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, u"Przed");

    s.dialogi.wyczysc();
    const Klient k = Nowak();
    const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
    EXPECT_TRUE(w.brakPliku);
    EXPECT_FALSE(w.zaktualizuj());
    EXPECT_EQ(s.dialogi.komunikaty(),
              QStringList{QStringLiteral("Zbiór długów nie istnieje - po dodaniu utworzy sie samoczynnie")});
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\dlug\\Dlugi.dta")).istniejePlik());
}

TEST(SprawdzZadluzenieKlienta, ZbiorUcietyPokazujeDlugiSprzedNim) {
    const struct {
        const char* opis;
        std::function<QByteArray(QByteArray)> zepsuj;
        int rekord;
    } przypadki[] = {
        {"cut short", [](QByteArray b) { return b.left(b.lastIndexOf(',')); }, 3},
        {"a repayment that is not a number", [](QByteArray b) { return b.replace("\"zzz\"", "\"abc\""); }, 2},
    };
    for (const auto& p : przypadki) {
        FirmaKlientow s;
        QByteArray b = BajtyDlugow({{.nazwisko = "NOWAK", .kwota = "7", .termin = "01-01-2024"},
                                    {.nazwisko = "NOWAK", .kwota = "8", .termin = "01-01-2024", .splaty = {"zzz"}},
                                    {.nazwisko = "NOWAK", .kwota = "9", .termin = "01-01-2024"}});
        if (p.rekord == 3) b.replace("\"zzz\"", "\"1\"");
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), p.zepsuj(b));
        const Klient k = Nowak();
        const WynikZadluzenia w = SprawdzZadluzenieKlienta(s.stan, s.dialogi, &k);
        EXPECT_EQ(w.rekordPrzerwania, p.rekord) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("odczyt przerwany na rekordzie nr %1").arg(p.rekord))) << p.opis;
        EXPECT_TRUE(w.pokazPanel) << p.opis;
        EXPECT_EQ(w.razem, p.rekord == 3 ? QStringLiteral("14") : QStringLiteral("7")) << p.opis;
    }
}

TEST(SprzedazKlientowi, PytaTylkoGdyJestDlug) {
    const struct {
        const char* opis;
        bool dlugi, plik;
        std::optional<Odpowiedz> odpowiedz;
        bool faktura;
        int pytan;
    } przypadki[] = {
        {"no overdue debt: no question", false, true, {}, true, 0},
        {"a debt, Yes", true, true, Odpowiedz::Tak, true, 1},
        {"a debt, No: nothing opens", true, true, Odpowiedz::Nie, false, 1},
        {"no debts file: the message, and the sale goes on", false, false, {}, true, 1},
    };
    for (int tryb : {1, 5}) {
        for (const auto& p : przypadki) {
            FirmaKlientow s;
            if (p.plik)
                s.zapiszDlugi({{.nazwisko = "NOWAK", .kwota = "5", .termin = p.dlugi ? "01-01-2024" : "01-01-2025"}});
            if (p.odpowiedz) s.dialogi.odpowiedz(*p.odpowiedz);
            const Klient k = Nowak();
            const WynikSprzedazy w = SprzedazKlientowi(s.stan, s.dialogi, &k, tryb);
            EXPECT_EQ(w.otworzFakture, p.faktura) << p.opis;
            EXPECT_EQ(static_cast<int>(s.dialogi.zapis().size()), p.pytan) << p.opis;
            EXPECT_EQ(s.stan.tryby.TrybWyboru, p.faktura ? tryb : 0) << p.opis;
            if (p.dlugi) EXPECT_EQ(s.dialogi.zapis()[0].tytul, u"Informacja o zadłużeniu klienta Nowak") << p.opis;
        }
    }
    FirmaKlientow s;
    EXPECT_FALSE(SprzedazKlientowi(s.stan, s.dialogi, nullptr, 1).otworzFakture);
}
