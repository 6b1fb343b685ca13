/*
 * Checks the stocktaking printout that DrukujRemanent makes from goods rows: its full text, its
 * page breaks and what happens when the user backs out. The rows are built as text, encoded by
 * Linie and parsed by WczytajListeTowarow, so no goods file is written. The company and the person
 * drawing it up come from the state set in RemanentTeczy, and the price basis, group and extra
 * column from the order passed in. The tests that print queue no answers and so rely on the
 * default replies of the scripted dialogs.
 */
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/goods/wydruk_remanentu.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// The parser takes raw bytes, so the text is encoded in Windows-1250 here. Every line gets its CR
// LF, the last one included, which is why LiniaTowaru adds none.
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

// The stocktaking of 31-12-2020 of PHU Tęcza, Anna Nowak of Kraków, drawn up by Jan Kowalski.
struct RemanentTeczy : SrodowiskoTestowe {
    RemanentTeczy() : SrodowiskoTestowe({.dataListy = QStringLiteral("31-12-2020")}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("PHU Tęcza");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Anna");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        stan.parametry.WystawiajacyImie = QStringLiteral("Jan");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalski");
    }
};

}  // namespace

TEST(WydrukRemanentu, WzorcowyTekstWgBruttoZakupu) {
    // The three records cover a normal rate, the non-numeric rate zw with a negative quantity, and
    // a zero quantity.
    const ListaTowarow l = WczytajListeTowarow(Linie({
        LiniaTowaru(1, QStringLiteral("KAWA MIELONA"), QStringLiteral("10,00"), QStringLiteral("23"), QStringLiteral("2,00"), QStringLiteral("15,99")),
        LiniaTowaru(2, QStringLiteral("HERBATA"), QStringLiteral("10,00"), QStringLiteral("zw"), QStringLiteral("-1,00"), QStringLiteral("12,00"),
              QStringLiteral("FAKTURA ZAKUPU NUMER 2020/12/0001")),
        LiniaTowaru(3, QStringLiteral("CUKIER"), QStringLiteral("3,00"), QStringLiteral("5"), QStringLiteral("0,00"), QStringLiteral("4,00")),
    }));
    RemanentTeczy s;
    // The price basis is left at its default, which gives gross purchase prices, as the title
    // below shows.
    ZamowienieRemanentu z;
    z.grupa = QStringLiteral("OGOLNA");
    z.dodatkowa = QStringLiteral("Nr Faktury");
    ASSERT_TRUE(DrukujRemanent(l.wiersze, z, s.stan, s.dialogi, s.wydruk));
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Wybrano druk towarów wg cen brutto zakupu !"));
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral("Drukowanie remanentu!"));
    const QString m(5, u' ');
    const QString linijka = QStringLiteral(
        "!====!===========================================!==========!=======!==========!=========================!");
    // The price is the net purchase price with VAT: 10,00 at 23% is 12.3, times 2 is 24.6. The
    // rate zw adds nothing, so -1 piece gives -10 and the total is 14.6. CUKIER with no stock gets
    // no row. The last column is 25 characters wide and keeps the end of its text, so the long
    // invoice number loses its beginning and the date stays whole.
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
    EXPECT_EQ(s.wydruk.linie.join(u'\n').toStdString(), oczekiwane.join(u'\n').toStdString());
    EXPECT_TRUE(s.wydruk.zakonczony);
    // The margin used for the table, five spaces, is left in the program state after printing.
    EXPECT_EQ(s.stan.druk.MarginesWydruku, m);
    // The title in bold underlined type, the table at size 8.
    EXPECT_EQ(s.wydruk.czcionki.mid(0, 7),
              (QStringList{"Courier New 8", "Courier New 12", "Courier New 12 B", "<podkreślenie>", "</podkreślenie>",
                           "Courier New 12", "Courier New 12"}));
}

TEST(WydrukRemanentu, StronyPo80I79Wierszach) {
    QStringList towary;
    for (int i = 1; i <= 160; ++i)
        towary << LiniaTowaru(i, QStringLiteral("T%1").arg(i), QStringLiteral("1,00"), QStringLiteral("23"), QStringLiteral("1,00"),
                        QStringLiteral("2,00"));
    const ListaTowarow l = WczytajListeTowarow(Linie(towary));
    RemanentTeczy s;
    ZamowienieRemanentu z;
    z.podstawa = PodstawaCeny::BruttoSprzedazy;
    // With this group the title speaks of damaged goods, where the group OGOLNA gave the ordinary
    // stocktaking title.
    z.grupa = QStringLiteral("Skasowane 2020");
    ASSERT_TRUE(DrukujRemanent(l.wiersze, z, s.stan, s.dialogi, s.wydruk));
    EXPECT_EQ(s.wydruk.strony, 3);  // 80 + 79 rows, the 160th on the third page
    EXPECT_TRUE(s.wydruk.linie.contains(
        QStringLiteral("                Wykaz uszkodzonych środków obrotowych wg cen brutto sprzedaży !")));
    // The test printer records a page break as the line <strona>, so the first marker opens page 2
    // and the second opens page 3.
    const qsizetype druga = s.wydruk.linie.indexOf(QStringLiteral("<strona>"));
    const qsizetype trzecia = s.wydruk.linie.indexOf(QStringLiteral("<strona>"), druga + 1);
    int naPierwszej = 0, naDrugiej = 0;
    // Numbers are right-aligned in four places: rows 1 to 99 begin with two spaces after the bar,
    // and rows 100 to 159 with a space and a 1. The total row, marked X, would match too, but it
    // stands on page 3, past the end of this loop.
    for (qsizetype i = 0; i < trzecia; ++i)
        if (s.wydruk.linie[i].startsWith(QStringLiteral("     !  ")) ||
            s.wydruk.linie[i].startsWith(QStringLiteral("     ! 1")))
            ++(i < druga ? naPierwszej : naDrugiej);
    EXPECT_EQ(naPierwszej, 80);
    EXPECT_EQ(naDrugiej, 79);
    EXPECT_TRUE(s.wydruk.linie[druga + 1].endsWith(QStringLiteral("Zapisy strona  2")));
    // Two empty lines only before the breaks after the first page.
    EXPECT_EQ(s.wydruk.linie[trzecia - 1], QString());
    EXPECT_EQ(s.wydruk.linie[druga - 1], QStringLiteral("     ") +
                                             QStringLiteral("!====!===========================================!==========!=======!==========!=========================!"));
}

// The user can back out at two points, by cancelling the first dialog or by confirming it and
// answering Nie to the next. Either way the call returns false and nothing is printed.
TEST(WydrukRemanentu, AnulowanieNicNieDrukuje) {
    RemanentTeczy s;
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(DrukujRemanent({}, {}, s.stan, s.dialogi, s.wydruk));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
    // The second way out gets a dialog script of its own but the same printer, which the first
    // attempt must have left empty.
    DialogiSkryptowe d2;
    d2.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujRemanent({}, {}, s.stan, d2, s.wydruk));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
    EXPECT_FALSE(s.wydruk.zakonczony);
}
