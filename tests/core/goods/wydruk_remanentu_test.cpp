#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/goods/wydruk_remanentu.h"
#include "support/dialogi_skryptowe.h"
#include "support/drukarka_testowa.h"

#include <gtest/gtest.h>

namespace {

QByteArray Linie(const QStringList& linie) {
    QString t = linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return DoWindows1250(t);
}

QString LiniaTowaru(int nr, const QString& nazwa, const QString& netto, const QString& vat, const QString& ilosc,
              const QString& brutto, const QString& faktura = QStringLiteral("FV 12/2020")) {
    return QStringLiteral("%1,\"%2\",\"HURTPOL\",\"%3\",\"%4\",\"%5\",\"%6\",\"szt\",\"01-02-2020\",\"OGOLNA       00\","
                          "\"\",\"\",\"\",\"\",\"1\",\"%7\",\"KT%1\",\"\",\"\"")
        .arg(nr).arg(nazwa, netto, vat, ilosc, brutto, faktura);
}

AppState Stan() {
    AppState s;
    s.wlasna.NazwaFirmy = QStringLiteral("PHU Tęcza");
    s.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
    s.wlasna.ImieWlasciciela = QStringLiteral("Anna");
    s.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
    s.data.DataListy = QStringLiteral("31-12-2020");
    s.parametry.WystawiajacyImie = QStringLiteral("Jan");
    s.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalski");
    return s;
}

}  // namespace

TEST(WydrukRemanentu, WzorcowyTekstWgBruttoZakupu) {
    const ListaTowarow l = WczytajListeTowarow(Linie({
        LiniaTowaru(1, QStringLiteral("KAWA MIELONA"), QStringLiteral("10,00"), QStringLiteral("23"), QStringLiteral("2,00"), QStringLiteral("15,99")),
        LiniaTowaru(2, QStringLiteral("HERBATA"), QStringLiteral("10,00"), QStringLiteral("zw"), QStringLiteral("-1,00"), QStringLiteral("12,00"),
              QStringLiteral("FAKTURA ZAKUPU NUMER 2020/12/0001")),
        LiniaTowaru(3, QStringLiteral("CUKIER"), QStringLiteral("3,00"), QStringLiteral("5"), QStringLiteral("0,00"), QStringLiteral("4,00")),
    }));
    AppState s = Stan();
    DialogiSkryptowe d;
    DrukarkaTestowa p;
    ZamowienieRemanentu z;
    z.grupa = QStringLiteral("OGOLNA");
    z.dodatkowa = QStringLiteral("Nr Faktury");
    ASSERT_TRUE(DrukujRemanent(l.wiersze, z, s, d, p));
    EXPECT_EQ(d.zapis()[0].tekst, QStringLiteral("Wybrano druk towarów wg cen brutto zakupu !"));
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral("Drukowanie remanentu!"));
    const QString m(5, u' ');
    const QString linijka = QStringLiteral(
        "!====!===========================================!==========!=======!==========!=========================!");
    const QStringList oczekiwane = {
        QString(),
        QStringLiteral(" PHU Tęcza Nowak Anna      Kraków 31-12-2020"),
        QStringLiteral("                Remanent towarów wg cen brutto zakupu !"),
        m + QStringLiteral("   Grupa OGOLNA                                  Zapisy strona  1"),
        QString(),
        m + linijka,
        m + QStringLiteral("!L.p ! Nazwa towaru                              !Cena      !Ilość  ! Wartość  ! Nr. Faktury z data zakup!"),
        m + linijka,
        m + QStringLiteral("!   1!KAWA MIELONA                               !      12.3!   2,00!      24.6!  FV 12/2020 z 01-02-2020!"),
        m + QStringLiteral("!   2!HERBATA                                    !        10!  -1,00!       -10!2020/12/0001 z 01-02-2020!"),
        m + linijka,
        m + QStringLiteral("!  X !                      Razem                !    Razem wartość=!      14.6!                         !"),
        m + linijka,
        QString(),
        QStringLiteral(" Remanent na dzień 31-12-2020r. zakończono na pozycji  2"),
        QString(),
        QString(),
        m + QStringLiteral(" Sporządził : Jan Kowalski"),
    };
    EXPECT_EQ(p.linie.join(u'\n').toStdString(), oczekiwane.join(u'\n').toStdString());
    EXPECT_TRUE(p.zakonczony);
    EXPECT_EQ(s.druk.MarginesWydruku, m);
    // The title in bold underlined type, the table at size 8.
    EXPECT_EQ(p.czcionki.mid(0, 7), (QStringList{"Courier New 8", "Courier New 12", "Courier New 12 B", "<podkreślenie>",
                                                 "</podkreślenie>", "Courier New 12", "Courier New 12"}));
}

TEST(WydrukRemanentu, StronyPo80I79Wierszach) {
    QStringList towary;
    for (int i = 1; i <= 160; ++i)
        towary << LiniaTowaru(i, QStringLiteral("T%1").arg(i), QStringLiteral("1,00"), QStringLiteral("23"), QStringLiteral("1,00"),
                        QStringLiteral("2,00"));
    const ListaTowarow l = WczytajListeTowarow(Linie(towary));
    AppState s = Stan();
    DialogiSkryptowe d;
    DrukarkaTestowa p;
    ZamowienieRemanentu z;
    z.podstawa = PodstawaCeny::BruttoSprzedazy;
    z.grupa = QStringLiteral("Skasowane 2020");
    ASSERT_TRUE(DrukujRemanent(l.wiersze, z, s, d, p));
    EXPECT_EQ(p.strony, 3);  // 80 + 79 rows, the 160th on the third page
    EXPECT_TRUE(p.linie.contains(QStringLiteral("                Wykaz uszkodzonych środków obrotowych wg cen brutto sprzedaży !")));
    const qsizetype druga = p.linie.indexOf(QStringLiteral("<strona>"));
    const qsizetype trzecia = p.linie.indexOf(QStringLiteral("<strona>"), druga + 1);
    int naPierwszej = 0, naDrugiej = 0;
    for (qsizetype i = 0; i < trzecia; ++i)
        if (p.linie[i].startsWith(QStringLiteral("     !  ")) || p.linie[i].startsWith(QStringLiteral("     ! 1")))
            ++(i < druga ? naPierwszej : naDrugiej);
    EXPECT_EQ(naPierwszej, 80);
    EXPECT_EQ(naDrugiej, 79);
    EXPECT_TRUE(p.linie[druga + 1].endsWith(QStringLiteral("Zapisy strona  2")));
    // Two empty lines only before the breaks after the first page.
    EXPECT_EQ(p.linie[trzecia - 1], QString());
    EXPECT_EQ(p.linie[druga - 1], QStringLiteral("     ") +
                                      QStringLiteral("!====!===========================================!==========!=======!==========!=========================!"));
}

TEST(WydrukRemanentu, AnulowanieNicNieDrukuje) {
    AppState s = Stan();
    DialogiSkryptowe d;
    d.odpowiedz(Odpowiedz::Anuluj);
    DrukarkaTestowa p;
    EXPECT_FALSE(DrukujRemanent({}, {}, s, d, p));
    EXPECT_TRUE(p.linie.isEmpty());
    DialogiSkryptowe d2;
    d2.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujRemanent({}, {}, s, d2, p));
    EXPECT_TRUE(p.linie.isEmpty());
    EXPECT_FALSE(p.zakonczony);
}
