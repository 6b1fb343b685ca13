/*
 * Prints the stocktaking grid of a filled window and compares the recorded lines with lines built
 * here. A test adds rows to the window, lets the two dialogs answer by default or queues answers,
 * and calls DrukujSiatkeRemanentow. Naglowek and Zamkniecie give the expected page head and
 * closing in a narrow and a wide form, and the tests join them with titles and rows. Window,
 * dialogs and recorded output live in one fixture, so a case that needs fresh output makes its own
 * WydrukSiatki.
 */
#include "core/common/app_state.h"
#include "core/goods/remanenty.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

namespace Z = ZawartoscRemanentow;

// The bars set column widths of 5, 42, 9, 8 and 10 characters, which kPodwojna, kGlowa and the
// rows typed out in the tests have to keep.
const QString kLinijka = QStringLiteral("!-----!------------------------------------------!---------!--------!----------");
const QString kPodwojna = QStringLiteral("!=====!==========================================!=========!========!==========");
const QString kGlowa = QStringLiteral("! L.p ! Nazwa towaru                             !Cena     ! Ilość  ! Wartość  ");

// The stocktaking window of PHU Tęcza of Kraków on 31-03-2024, printed by Jan Kowalski.
struct WydrukSiatki : SrodowiskoTestowe {
    WydrukSiatki() : SrodowiskoTestowe({.dataListy = QStringLiteral("31-03-2024")}) {
        stan.wlasna.NazwaFirmy = QStringLiteral("PHU Tęcza");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        stan.parametry.WystawiajacyImie = QStringLiteral("Jan");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Kowalski");
        okno.txtDataOd = QStringLiteral("01-03-2024");
        okno.txtDataKoncowa = QStringLiteral("31-03-2024");
        okno.txtSzukanyTowar = QStringLiteral("mleko");
        okno.oczysc(7);
    }
    OknoRemanentow okno;
    QStringList drukuj() {
        // EXPECT and not ASSERT, because a gtest ASSERT can't return from a function that gives
        // back a value.
        EXPECT_EQ(DrukujSiatkeRemanentow(stan, okno, uslugi), 1);
        return wydruk.linie;
    }
};

// The page header of page `n`, of a kind with or without the Data and invoice columns.
QStringList Naglowek(int n, bool kolumny, bool bezFaktury = false) {
    // The wide grid adds a date column of 10 and an invoice column of 20 characters.
    const QString koniec = kolumny ? QStringLiteral("!----------!--------------------!") : QStringLiteral("!");
    // Six lines in all; the row indexes used in the tests count on that.
    return {QString(),
            QString(56, u' ') + QStringLiteral("Zapisy strona  ") + QString::number(n) + u' ',
            QString(),
            kLinijka + koniec,
            kGlowa + (kolumny ? QStringLiteral("! Data     !") +
                                    (bezFaktury ? QStringLiteral("   Uwagi            ") : QStringLiteral("Nr Faktury          "))
                              : QString()) +
                u'!',
            kLinijka + koniec};
}

QStringList Zamkniecie(const QString& suma, bool kolumny) {
    const QString podwojna = kPodwojna + (kolumny ? QStringLiteral("!==========!====================!") : QStringLiteral("!"));
    // The label spans the price and quantity columns with the bar between them, 9 + 1 + 8 = 18
    // characters. rightJustified only pads, so a total of more than 10 characters would widen the
    // line.
    return {podwojna,
            QStringLiteral("!  X  !                     X                    ! Razem wartość    !") + suma.rightJustified(10) +
                (kolumny ? QStringLiteral("!    X     !                    !") : QStringLiteral("!")),
            podwojna, QString(), QStringLiteral(" Sporządził : Jan Kowalski")};
}

}  // namespace

TEST(DrukujSiatkeRemanentow, TytulyIKolumnyRodzajow) {
    const QString firma = QStringLiteral(" PHU Tęcza       Kraków 31-03-2024");
    // Remanent names the start date in its title, the two lists name the searched goods and both
    // dates, and just these two print the date and invoice columns. With Option2 on, the last
    // column is headed Uwagi and stays blank, though the row holds FV 12/2024.
    const struct {
        int rodzaj;
        bool bezFaktury;
        QStringList tytul;
        QString wiersz;
    } przypadki[] = {
        {Z::Przeplywy, false, {" Remanent towarów na dzień 31-03-2024"},
         "!    1!MLEKO 2%                                  !     2,50!       4!        10!"},
        {Z::Remanent, false,
         {"             Remanent towarów w cenach zakupu netto na dzień 01-03-2024",
          "             -----------------------------------------------------------"},
         "!    1!MLEKO 2%                                  !     2,50!       4!        10!"},
        {Z::Zakupy, false,
         {"             Wykaz zakupionych towarów mleko", "             od 01-03-2024  do 31-03-2024"},
         "!    1!MLEKO 2%                                  !     2,50!       4!        10!05-03-2024!          FV 12/2024!"},
        {Z::Sprzedaz, true,
         {"             Wykaz sprzedanych towarów mleko", "             od 01-03-2024  do 31-03-2024"},
         "!    1!MLEKO 2%                                  !     2,50!       4!        10!05-03-2024!                    !"},
    };
    for (const auto& p : przypadki) {
        WydrukSiatki s;
        s.okno.RodzajZawartosci = p.rodzaj;
        s.okno.Option2 = p.bezFaktury;
        s.okno.dodajWiersz({"MLEKO 2%", "2,50", "4", "05-03-2024", "FV 12/2024", "HURT"});
        const bool kolumny = p.rodzaj == Z::Zakupy || p.rodzaj == Z::Sprzedaz;
        QStringList wzor = QStringList{QString(), firma} + p.tytul + Naglowek(1, kolumny, p.bezFaktury);
        wzor << p.wiersz;
        wzor += Zamkniecie("10", kolumny);
        PorownajWydruk(s.drukuj(), wzor);
        EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Druk zawartości siatki ", "Upewnij się czy drukarka jest gotowa!"}));
        EXPECT_EQ(s.wydruk.czcionki.first(), "Courier New 12");
    }
}

TEST(DrukujSiatkeRemanentow, SamNaglowekWierszePominieteIPrzyciete) {
    WydrukSiatki s;
    s.okno.RodzajZawartosci = Z::Przeplywy;
    // An empty grid still prints its head and a closing with the total 0.
    QStringList wzor = {QString(), QStringLiteral(" PHU Tęcza       Kraków 31-03-2024"), QStringLiteral(" Remanent towarów na dzień 31-03-2024")};
    wzor += Naglowek(1, false);
    PorownajWydruk(s.drukuj(), wzor + Zamkniecie("0", false));

    WydrukSiatki t;
    t.okno.RodzajZawartosci = Z::Przeplywy;
    // Rows whose price is empty, zero or negative are left out and take no number, so the fourth
    // row added is printed as 1. A negative quantity doesn't drop a row.
    t.okno.dodajWiersz({"BEZ CENY", "", "1"});
    t.okno.dodajWiersz({"ZERO", "0", "1"});
    t.okno.dodajWiersz({"UJEMNA", "-1,00", "1"});
    // The name keeps its first 42 characters but the price its last 9, while the value comes from
    // the full price: 12345678,25 * 0,001 = 12345.68.
    t.okno.dodajWiersz({QString(50, u'N'), "12345678,25", "0,001"});
    t.okno.dodajWiersz({"POL", "0,5", "1", "", "", ""});
    t.okno.dodajWiersz({"MANKO", "2", "-0,5"});
    const QStringList l = t.drukuj();
    // Before index 9 stand an empty line, the firm, one title line and the six head lines.
    const QStringList wiersze = l.mid(9, 3);
    EXPECT_EQ(wiersze, (QStringList{"!    1!" + QString(42, u'N') + "!345678,25!   0,001!  12345.68!",
                                    "!    2!POL                                       !      0,5!       1!        .5!",
                                    "!    3!MANKO                                     !        2!    -0,5!        -1!"}));
    // 12345.68 + 0.5 - 1 = 12345.18.
    EXPECT_EQ(l[13], "!  X  !                     X                    ! Razem wartość    !  12345.18!");
}

TEST(DrukujSiatkeRemanentow, StronyPo57I56Wierszy) {
    WydrukSiatki s;
    s.okno.RodzajZawartosci = Z::Przeplywy;
    // 113 = 57 + 56 fills two pages exactly, so page 3 gets a head and the closing without a
    // single row.
    for (int i = 1; i <= 113; ++i) s.okno.dodajWiersz({QStringLiteral("T%1").arg(i), "1", "1"});
    s.drukuj();
    EXPECT_EQ(s.wydruk.stronyDokumentu(), 3);
    const QStringList p1 = s.wydruk.linieStrony(1), p2 = s.wydruk.linieStrony(2), p3 = s.wydruk.linieStrony(3);
    EXPECT_TRUE(p1[9].startsWith("!    1!T1 "));
    EXPECT_TRUE(p1[65].startsWith("!   57!T57 "));
    EXPECT_EQ(p1[66], kLinijka + "!");
    // 3 lines of title, 6 of head, 57 rows and the closing rule.
    EXPECT_EQ(p1.size(), 67);
    EXPECT_EQ(p2.mid(0, 6), Naglowek(2, false));
    EXPECT_TRUE(p2[6].startsWith("!   58!T58 "));
    EXPECT_TRUE(p2[61].startsWith("!  113!T113 "));
    // From the second break on, two empty lines close a page before the next one begins.
    EXPECT_EQ(p2.mid(62), (QStringList{kLinijka + "!", QString(), QString()}));
    EXPECT_EQ(p3, Naglowek(3, false) + Zamkniecie("113", false));
}

TEST(DrukujSiatkeRemanentow, AnulowanieNicNieDrukuje) {
    // Round 0 cancels the first dialog; round 1 accepts it and says no to the second.
    for (const int odmowa : {0, 1}) {
        WydrukSiatki s;
        if (odmowa == 0) s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        else s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Nie);
        EXPECT_EQ(DrukujSiatkeRemanentow(s.stan, s.okno, s.uslugi), 0);
        EXPECT_TRUE(s.wydruk.linie.isEmpty());
    }
}
