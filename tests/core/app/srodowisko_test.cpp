#include "core/app/srodowisko.h"

#include "core/app/program_testowy.h"
#include "core/common/app_state.h"
#include "core/ports/czas_systemowy.h"
#include "support/dialogi_skryptowe.h"

#include <gtest/gtest.h>

namespace {
class CzasTestowy : public UstawianieCzasu {
public:
    QString UstawCzasSystemowy(const QDateTime& nowy) override {
        ustawione.push_back(nowy);
        return odmowa;
    }
    std::vector<QDateTime> ustawione;
    QString odmowa;
};
}  // namespace

TEST(RodzajDrukarki, PierwszaLiteraOdpowiedziWPozycji4) {
    struct Przypadek {
        std::optional<QString> odpowiedz;
        const char* rodzaj;
    };
    const Przypadek przypadki[] = {
        {QString("atramentowa"), "A"}, {QString("x"), "X"}, {QString("Laserowa"), "L"}, {std::nullopt, "I"},
        {QString(""), "I"},
    };
    for (const auto& p : przypadki) {
        FolderTestowy f;
        f.zapisz("instalka.dat", "\"$argon2id$v=19$m=65536,t=2,p=1$abc$def\",\"" + f.sciezka() +
                                     "\",\"DEMO\",\"I\",\"z\",5,3,\"05-03-2024\"\n");
        AppState stan;
        stan.firma.SciezkaProgramu = f.sciezka();
        DialogiSkryptowe d;
        p.odpowiedz ? (void)d.wpisz(*p.odpowiedz) : (void)d.anuluj();
        ZmienRodzajDrukarki(stan, d);
        ASSERT_EQ(d.zapis().size(), 1u);
        EXPECT_EQ(d.zapis()[0].tytul, "Zmiana przyłączonej drukarki");
        EXPECT_EQ(d.zapis()[0].tekst, "Podaj rodzaj przyłączonej drukarki        A=atramentowa,I=igłowa,L=laserowa" +
                                          QString(38, u' ') + " Aktualnie przyłączona = Igłowa");
        EXPECT_EQ(stan.druk.RodzajDrukarki, p.rodzaj);
        EXPECT_EQ(f.czytaj("instalka.dat"), "\"$argon2id$v=19$m=65536,t=2,p=1$abc$def\",\"" + f.sciezka() +
                                                "\",\"DEMO\",\"" + p.rodzaj + "\",\"z\",5,3,\"05-03-2024\"\r\n");
    }
    EXPECT_EQ(NazwaRodzajuDrukarki("A"), "Atramentowa");
    EXPECT_EQ(NazwaRodzajuDrukarki("L"), "Laserowa");
    EXPECT_EQ(NazwaRodzajuDrukarki("Q"), "Q");
}

TEST(RodzajDrukarki, BrakRekorduNicNiePyta) {
    FolderTestowy f;
    AppState stan;
    stan.firma.SciezkaProgramu = f.sciezka();
    DialogiSkryptowe d;
    EXPECT_FALSE(ZmienRodzajDrukarki(stan, d));
    EXPECT_EQ(d.komunikaty(), QStringList{" Źle wybrana sciezka do danych !"});
    EXPECT_FALSE(f.plik("instalka.dat").istniejePlik());
}

TEST(CzasSystemowy, DataICzasPrzezUsluge) {
    ZegarStaly zegar(QDate(2024, 3, 15), QTime(10, 30, 15));
    {
        DialogiSkryptowe d;
        CzasTestowy czas;
        d.wpisz("2024-04-01");
        EXPECT_TRUE(ZmienDateSystemowa(d, czas, zegar));
        ASSERT_EQ(czas.ustawione.size(), 1u);
        EXPECT_EQ(czas.ustawione[0], QDateTime(QDate(2024, 4, 1), QTime(10, 30, 15)));
        EXPECT_EQ(d.zapis()[0].tytul, "Zmiana daty systemowej !");
        EXPECT_EQ(d.zapis()[0].tekst, "Podaj zmienioną date w formacie rrrr-mm-dd");
    }
    {
        DialogiSkryptowe d;
        CzasTestowy czas;
        d.wpisz("8:05");
        EXPECT_TRUE(ZmienCzasSystemowy(d, czas, zegar));
        ASSERT_EQ(czas.ustawione.size(), 1u);
        EXPECT_EQ(czas.ustawione[0], QDateTime(QDate(2024, 3, 15), QTime(8, 5)));
    }
    // Cancelled, empty or not a date or time: the clock is left alone.
    for (const std::optional<QString>& o : {std::optional<QString>(), std::optional<QString>(""),
                                            std::optional<QString>("2024-02-30"), std::optional<QString>("25:00")}) {
        DialogiSkryptowe d;
        CzasTestowy czas;
        o ? (void)d.wpisz(*o) : (void)d.anuluj();
        const bool data = o && o->contains('-');
        EXPECT_FALSE(data ? ZmienDateSystemowa(d, czas, zegar) : ZmienCzasSystemowy(d, czas, zegar));
        EXPECT_TRUE(czas.ustawione.empty());
    }
    // A change the system refuses is reported.
    DialogiSkryptowe d;
    CzasTestowy czas;
    czas.odmowa = "Access denied";
    d.wpisz("12:00");
    EXPECT_FALSE(ZmienCzasSystemowy(d, czas, zegar));
    EXPECT_TRUE(d.pokazano("Access denied"));
}
