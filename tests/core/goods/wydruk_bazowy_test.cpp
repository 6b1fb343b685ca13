/*
 * Checks the stock printout, the write-off protocol and the day's stocktaking file, all made from
 * a loaded goods grid. WydrukBazowych writes the goods records to a test folder, opens the grid on
 * them and clears the dialog record. A test then queues its dialog answers in the order the
 * questions come, runs one operation and looks at the printed lines, the messages or the written
 * file. The operations take their figures from the grid, so a test can change a cell without
 * touching the goods file.
 */
#include "core/common/app_state.h"
#include "core/records/remanent.h"
#include "core/goods/siatka_bazowa.h"
#include "core/goods/wydruk_bazowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// The first arg() fills both %1 places with the number. The second fills %2 to %6 in the order of
// its arguments, so the supplier goes to %6, which stands third in the record.
QString Linia(int nr, const QString& nazwa, const QString& netto, const QString& ilosc, const QString& brutto,
              const QString& dostawca = QStringLiteral("HURTPOL")) {
    return QStringLiteral("%1,\"%2\",\"%6\",\"%3\",\"23\",\"%4\",\"%5\",\"szt\",\"01-02-2020\",\"OGOLNA       00\","
                          "\"\",\"\",\"PKW\",\"\",\"1\",\"FV 12/2020\",\"KT-%1\",\"\",\"\"\n")
        .arg(nr)
        .arg(nazwa, netto, ilosc, brutto, dostawca);
}

// The stock of PHU Tęcza, Anna Nowak of Kraków, drawn up by Jan Kowalski on 31-12-2020.
struct WydrukBazowych : SrodowiskoTestowe {
    explicit WydrukBazowych(const QString& towary) : SrodowiskoTestowe({.dataListy = QStringLiteral("31-12-2020")}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("PHU Tęcza");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
        stan.wlasna.ImieWlasciciela = QStringLiteral("Anna");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        stan.parametry.WystawiajacyImie = QStringLiteral("Jan");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalski");
        // The records must be on disk before the grid is opened, as the tests print straight after
        // construction with no further loading.
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), towary);
        folder.zapisz(QStringLiteral("FIRMA\\Remanenty\\.keep"), QString());
        OtworzOperacjeBazowe(stan, siatka, dialogi);
        // Messages from opening the grid are dropped here, so index 0 of the dialog record is the
        // first dialog of the operation under test.
        dialogi.wyczysc();
    }
    SiatkaBazowa siatka;
};

// Each record brings a case of its own: KAWA MIELONA is ordinary, HERBATA has no stock, and CUKIER
// has a net price of 0, a fractional quantity and a supplier name too long for its column.
QString TrzyTowary() {
    return Linia(1, QStringLiteral("KAWA MIELONA"), QStringLiteral("12,50"), QStringLiteral("2"), QStringLiteral("20,00")) +
           Linia(2, QStringLiteral("HERBATA"), QStringLiteral("3,00"), QStringLiteral("0"), QStringLiteral("5,00")) +
           Linia(3, QStringLiteral("CUKIER"), QStringLiteral("0"), QStringLiteral("1,5"), QStringLiteral("0,5"),
                 QStringLiteral("CUKROWNIA POLSKA"));
}

}  // namespace

TEST(WydrukBazowy, StanMagazynuWgCenNettoZakupu) {
    WydrukBazowych s(TrzyTowary());
    // The third answer, Nie, prints from the beginning. Answering Tak there leads to the question
    // for a starting row, as the test of the last page does.
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    ASSERT_TRUE(DrukujStanMagazynu(s.stan, s.siatka, {}, s.dialogi, s.wydruk));
    const QString m(6, u' ');
    // HERBATA is left out for its zero stock, and rows are numbered as printed, so CUKIER is 2
    // though its record is 3. The total is 12,50 x 2 + 0 x 1,5 = 25. Prices and values come out
    // with a point and no trailing zeros, while the quantity keeps the comma of the grid text.
    PorownajWydruk(s.wydruk.linie, {
        QString(),
        QStringLiteral("                                         Kraków 31-12-2020"),
        m + QStringLiteral("PHU Tęcza Nowak Anna"),
        QStringLiteral("                Remanent towarów wg cen netto zakupu ! w FIRMA"),
        QString(),
        QStringLiteral("   Grupa                                          Zapisy strona  1 "),
        QString(),
        m + QStringLiteral("!------!-------------------------------------------!------------!------------!-------------!"),
        m + QStringLiteral("! L.p  ! Nazwa towaru                              !Cena        !Ilość       ! Wartość     !"),
        m + QStringLiteral("!------!-------------------------------------------!------------!------------!-------------!"),
        m + QStringLiteral("!     1!KAWA MIELONA                               !        12.5!           2!           25!"),
        m + QStringLiteral("!     2!CUKIER                                     !           0!         1,5!            0!"),
        m + QStringLiteral("!======!===========================================!============!============!=============!"),
        m + QStringLiteral("!  X   !                      X                    !     X      !     X      !Razem wartość!"),
        m + QStringLiteral("!======!===========================================!============!============!=============!"),
        m + QStringLiteral("!  X   !                      X                    !     X      !     X      !           25!"),
        m + QStringLiteral("!======!===========================================!============!============!=============!"),
        QString(),
        m + QStringLiteral(" Remanent w FIRMA na dzień w 31-12-2020r. zakończono na pozycji      2"),
        QString(),
        QString(),
        m + QStringLiteral(" Sporządził : Jan Kowalski"),
    });
    EXPECT_EQ(s.wydruk.zadania, 1);
    EXPECT_EQ(s.dialogi.zapis()[1].tekst, QStringLiteral("Wybrano druk towarów wg cen netto zakupu !"));
}

TEST(WydrukBazowy, StanMagazynuWgCenBruttoZDostawca) {
    WydrukBazowych s(TrzyTowary());
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    // The same goods at gross selling prices, with the supplier as an extra column on the right.
    ASSERT_TRUE(DrukujStanMagazynu(s.stan, s.siatka, {.cenyBrutto = true, .dodatkowa = QStringLiteral("Dostawca")},
                                   s.dialogi, s.wydruk));
    const QString m(6, u' ');
    const QStringList l = s.wydruk.linie;
    EXPECT_EQ(l[3], QStringLiteral("                Remanent towarów wg cen brutto sprzedaży ! w FIRMA"));
    EXPECT_EQ(l[7], m + QStringLiteral("!------!-------------------------------------------!------------!------------!-------------!-----------!"));
    EXPECT_EQ(l[8], m + QStringLiteral("! L.p  ! Nazwa towaru                              !Cena        !Ilość       ! Wartość     !Dostawca   !"));
    EXPECT_EQ(l[10], m + QStringLiteral("!     1!KAWA MIELONA                               !          20!           2!           40!   HURTPOL !"));
    // 0,5 x 1,5 is 0,75, printed as .75 without the leading zero. The supplier column holds ten
    // characters and keeps the end of a longer name, so CUKROWNIA POLSKA shows as NIA POLSKA.
    EXPECT_EQ(l[11].toStdString(), (m + QStringLiteral("!     2!CUKIER                                     !          .5!         1,5!          .75!NIA POLSKA !")).toStdString());
    // The rulers around the total keep the basic width; the supplier column ends with the last
    // goods row.
    EXPECT_EQ(l[12], m + QStringLiteral("!======!===========================================!============!============!=============!"));
}

TEST(WydrukBazowy, StronyIOstatniaStrona) {
    QString towary;
    // Each of the 200 goods is one piece at a net price of 1,00, so the value of the whole view is
    // 200.
    for (int i = 1; i <= 200; ++i) towary += Linia(i, QStringLiteral("T%1").arg(i), QStringLiteral("1,00"), QStringLiteral("1"), QStringLiteral("2,00"));
    WydrukBazowych s(towary);
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    ASSERT_TRUE(DrukujStanMagazynu(s.stan, s.siatka, {}, s.dialogi, s.wydruk));
    // The first page takes 80 rows and the second 79, which puts row 81 at the top of page 2 and
    // row 160 on page 3.
    EXPECT_EQ(s.wydruk.stronaLinii(QStringLiteral("!    80!T80 ")), 1);
    EXPECT_EQ(s.wydruk.stronaLinii(QStringLiteral("!    81!T81 ")), 2);
    EXPECT_EQ(s.wydruk.stronaLinii(QStringLiteral("!   159!T159 ")), 2);
    EXPECT_EQ(s.wydruk.stronaLinii(QStringLiteral("!   160!T160 ")), 3);

    // The last page from row 161 numbers it 162 and closes with the value of the whole view.
    DrukarkaTestowa ostatnia;
    // The text is set by hand so that the last dialog can be seen to show it as it stands in the
    // grid.
    s.siatka.tekstStron = QStringLiteral("2,53");
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Tak).wpisz(QStringLiteral("161"));
    ASSERT_TRUE(DrukujStanMagazynu(s.stan, s.siatka, {}, s.dialogi, ostatnia));
    EXPECT_TRUE(ostatnia.linie[1].endsWith(QStringLiteral("Zapisy strona  3 ")));
    EXPECT_TRUE(ostatnia.linie[6].startsWith(QStringLiteral("      !   162!T161 ")));
    // Rows 161 to 200 alone would come to 40. The printed 200 shows that the rows passed over
    // still count in the total.
    EXPECT_TRUE(ostatnia.linie.contains(QStringLiteral("      !  X   !                      X                    !     X      !     X      !          200!")));
    EXPECT_TRUE(s.dialogi.zapis().back().tekst.endsWith(QStringLiteral("\r Ilość stron =2,53")));

    // Each count gets a folder and grid of its own, so no rows are carried over from the 200 goods
    // above.
    const auto liczbaStron = [](int rekordy) {
        QString t;
        for (int i = 1; i <= rekordy; ++i) t += Linia(i, QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        WydrukBazowych w(t);
        return IleStronRemanentu(w.stan, w.siatka, w.dialogi);
    };
    // These results fit 79 rows to a page, rounded up: 158 / 79 is exactly 2, 159 / 79 is just
    // over 2 and gives 3, and no rows give 0. The printout differs in that its first page takes
    // 80.
    EXPECT_EQ(liczbaStron(158), 2);
    EXPECT_EQ(liczbaStron(159), 3);
    EXPECT_EQ(liczbaStron(0), 0);
}

TEST(WydrukBazowy, ProtokolIBledy) {
    WydrukBazowych s(TrzyTowary());
    // The protocol needs a single answer, where the stock printout takes three.
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    ASSERT_TRUE(DrukujProtokol(s.stan, s.siatka, {}, s.dialogi, s.wydruk));
    const QStringList& l = s.wydruk.linie;
    EXPECT_EQ(l[3], QStringLiteral("                Protokół skasowanych towarów które ze względu na termin "));
    EXPECT_EQ(l[4], QStringLiteral("               straciły wartość handlową."));
    EXPECT_EQ(l[5], QStringLiteral("               wg cen netto zakupu !"));
    // CUKIER, with a net price of 0, is in the stock printout but not in the protocol, and the
    // closing line counts one position.
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("CUKIER")));
    EXPECT_TRUE(l.contains(QStringLiteral("       Spis dla  FIRMA na dzień w 31-12-2020r. zakończono na pozycji      1")));
    EXPECT_EQ(l.last(), QStringLiteral(" Uwagi dodatkowe ...................................................................."));

    // A cell that is no number is named and nothing is printed; a printer that refuses is named.
    s.siatka.wiersz(2).ustaw(KolumnaBazowa::Ilosc, QStringLiteral("dwa"));
    // A new printer is used because the first already holds the protocol; its empty list then
    // shows that no part of the printout went out before the bad cell was found.
    DrukarkaTestowa d;
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujStanMagazynu(s.stan, s.siatka, {}, s.dialogi, d));
    EXPECT_TRUE(d.linie.isEmpty());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("tekst \"dwa\"")));
    // With a number back in the cell, the next failure can come from the printer alone.
    s.siatka.wiersz(2).ustaw(KolumnaBazowa::Ilosc, QStringLiteral("0"));
    d.odmowa = true;
    // Earlier messages are cleared so that the one looked for below must come from this run.
    s.dialogi.wyczysc();
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujStanMagazynu(s.stan, s.siatka, {}, s.dialogi, d));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("482")));
}

TEST(WydrukBazowy, RemanentDnia) {
    WydrukBazowych s(TrzyTowary());
    const QString plik = QStringLiteral("FIRMA\\Remanenty\\Re31-12-2020.REM");
    // An earlier file of the same day is put in place first. The comparison of the full contents
    // below shows that it is replaced and not added to.
    s.folder.zapisz(plik, QStringLiteral("\"STARY\",\"X\",\"1\",\"1\",\"\",\"\"\n"));
    s.dialogi.odpowiedz(Odpowiedz::OK);
    ASSERT_TRUE(WykonajRemanentDnia(s.stan, s.siatka, s.dialogi));
    // HERBATA is left out for its zero stock, while CUKIER stays in spite of its zero price. The
    // fields are supplier, name, net price, quantity, date and group, in the text form they have
    // in the grid, and lines end in CR LF.
    EXPECT_EQ(s.folder.czytaj(plik).toStdString(),
              std::string("\"HURTPOL\",\"KAWA MIELONA\",\"12,50\",\"2\",\"01-02-2020\",\"OGOLNA       00\"\r\n"
                             "\"CUKROWNIA POLSKA\",\"CUKIER\",\"0\",\"1,5\",\"01-02-2020\",\"OGOLNA       00\"\r\n"));
    // A write that fails leaves the earlier file; a grid not read whole writes nothing.
    const QString przed = s.folder.czytaj(plik);
    // The date is part of the file name, so these slashes point the path through a folder that
    // does not exist and the file cannot be opened for writing.
    s.stan.data.DataListy = QStringLiteral("31-12-2020/../x");
    s.dialogi.odpowiedz(Odpowiedz::OK);
    EXPECT_FALSE(WykonajRemanentDnia(s.stan, s.siatka, s.dialogi));
    EXPECT_EQ(s.folder.czytaj(plik), przed);
    // The proper date is put back before the second refusal, so a file written by mistake would
    // land on this same path and the comparison would show it.
    s.stan.data.DataListy = QStringLiteral("31-12-2020");
    s.siatka.wczytaj(WidokBazowy::Towary, {}, s.siatka.plik(), std::nullopt, WariantWczytania::Widok, s.dialogi);
    s.dialogi.odpowiedz(Odpowiedz::OK);
    EXPECT_FALSE(WykonajRemanentDnia(s.stan, s.siatka, s.dialogi));
    EXPECT_EQ(s.folder.czytaj(plik), przed);
}
