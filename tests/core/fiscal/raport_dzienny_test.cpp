/*
 * Checks the daily takings report on day files put into a test environment: rows, sums, labels,
 * messages and the printout. A test that needs a day writes it first, since the report reads its
 * rows from that file when it is opened or loaded. The window keeps the rows and the sums,
 * Etykiety turns the sums into label texts, and the shared `s.stan` carries the selected row, the
 * opening mode and the stored password between calls. The last two tests work each day out a
 * second way, from whole records and from the numbers of the items, and want the load to agree.
 */
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/item.h"
#include "core/records/pozycja_utargu.h"
#include "core/fiscal/raport_dzienny.h"
#include "support/utarg_testowy.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>

namespace {
namespace K = KolumnaUtargu;

// A day of `linii` goods lines of many forms (storno and zero quantities, prices with a point or a comma, loss
// lines, quoted commas and Polish letters in the names, now and then the carry-over line), with the lines
// `wstawione` put in before the line of their number.
QString DzienDlugi(int linii, const std::map<int, QString>& wstawione) {
    QString d;
    for (int i = 0; i < linii; ++i) {
        // Only numbers below `linii` are looked up, so nothing can be put in after the last line.
        // The text is added as it stands and has to bring its own line end; a lone line end makes
        // a blank line.
        if (const auto it = wstawione.find(i); it != wstawione.end()) d += it->second;
        const QString nazwa = i % 500 == 0 ? QString::fromUtf16(kKasaDniaPoprzedniego)
                              : i % 7      ? QStringLiteral("Towar, nr %1").arg(i)
                                           : QStringLiteral("ŻUBRÓWKA \"\"%1\"\"").arg(i);
        const QString netto = i % 11 == 0 ? QString() : QStringLiteral("%1,%2").arg(i % 50).arg(i % 100, 2, 10, QChar(u'0'));
        const QString ilosc = i % 13 == 0 ? QStringLiteral("\"0,5\"") : QString::number(i % 9 - 1);
        const QString brutto = i % 5 == 0 ? QStringLiteral("%1.5").arg(i % 80) : QStringLiteral("%1,99").arg(i % 80);
        const QString zakupu = i % 3 == 0 ? QStringLiteral("%1,00").arg(i % 60) : QStringLiteral("1,10");
        d += LiniaTowaru(i, nazwa, netto, ilosc, brutto, zakupu);
    }
    return d;
}

}  // namespace

// Opening the report and typing its date are two different calls that have to reach the same sums.
// Only the form of the value column differs: 7,00 at opening and 7 after the date change.
TEST(RaportDzienny, TeSameSumyPrzyOtwarciuIPoZmianieDaty) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    ASSERT_EQ(okno.wiersze.size(), 6u);
    // Cash is the sum of all six rows: 100 + 7 + 5 + 15,38 - 50 - 7 = 70,38. Takings leave out the
    // carry-over, the cash taken out and the card storno: 7 + 5 + 15,38 = 27,38. The profit of
    // 1,18 less the cost of 100 gives -98,82.
    const auto sprawdz = [&](const char* kiedy) {
        EXPECT_EQ(okno.gotowkaGrosze, 7038) << kiedy;
        EXPECT_EQ(okno.utargGrosze, 2738) << kiedy;  // the gift at net price "0" counts
        // The bread brings 2 x (3,24 - 2,00) = 2,48 and the coffee 12,50 - 12,80 = -0,30, so the
        // gift has to take off 1,00 to reach 1,18.
        EXPECT_FLOAT_EQ(okno.zysk, 1.18f) << kiedy;
        const EtykietyRaportu e = Etykiety(okno);
        EXPECT_EQ(e.lbRazemKasa, QStringLiteral("70,38")) << kiedy;
        EXPECT_EQ(e.LbZyskD, QStringLiteral("1,18")) << kiedy;
        EXPECT_EQ(e.lbKosztD, QStringLiteral("100")) << kiedy;
        EXPECT_EQ(e.LbZyskN, QStringLiteral("-98,82")) << kiedy;
        // Only the coffee, sold at 12,50 net below its purchase price of 12,80, is a loss row.
        for (std::size_t i = 0; i < okno.wiersze.size(); ++i) EXPECT_EQ(okno.wiersze[i].strata, i == 3) << kiedy << i;
    };
    sprawdz("at opening");
    EXPECT_EQ(okno.wiersze[1].k[K::WartoscBrutto], QStringLiteral("7,00"));
    EXPECT_EQ(Etykiety(okno).LbUtargDzienny, QStringLiteral("27,38"));
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 4);  // the loss row painted last is the current row

    // Typing the day already shown reads it again. If its sums were added to the old ones instead
    // of starting afresh, the cash would be 140,76 here.
    okno.txtDataUtargu = QStringLiteral("05-03-2024");
    ASSERT_TRUE(PokazUtargDnia(okno, s.stan, s.dialogi));
    sprawdz("after the date change");
    EXPECT_EQ(okno.wiersze[1].k[K::WartoscBrutto], QStringLiteral("7"));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(RaportDzienny, KolumnyWiersza) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    // A reference into the window's rows, good only until the next load replaces them.
    const auto& chleb = okno.wiersze[1].k;
    // The texts stand in column order, so a new column needs its text at the same place here, or
    // the ones after it are compared with the wrong cells. The gross price is in its short form
    // 3,5, while the value has the two decimals of the opening.
    const QString oczekiwane[K::Liczba] = {"2", "Chleb", "3,24", "8", "3,5", "2", "7,00", "2,00", "01-03-2024", "FZ 1",
                                           "HURT", "Ogolna       00", "", "0", "szt", "", "K17", "17"};
    for (int k = 0; k < K::Liczba; ++k) EXPECT_EQ(chleb[k], oczekiwane[k]) << k;
    // The carry-over line has a letter where the bread has its number 17.
    EXPECT_EQ(okno.wiersze[0].k[K::NrTowaWbazie], QStringLiteral("U"));
}

// Rows taken out of the report (the marked rows handed to another window, a row moved out) read their own day's
// lines after the report has loaded another day and after it is gone: the day's bytes live as long as a row does.
TEST(RaportDzienny, WierszeWyjetePrzezywajaWczytanieInnegoDnia) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    s.zapiszDzien(QStringLiteral("06-03-2024"), DzienDlugi(40, {}));
    // A separate reading of the same text, independent of the window, to measure the rows against
    // once the window is gone.
    const std::vector<PozycjaUtargu> linie = CzytajPozycjeUtargu(DoWindows1250(DzienWzorcowy()));
    std::vector<WierszRaportuDziennego> kopie;
    std::optional<WierszRaportuDziennego> przeniesiony;
    // Texts taken while the first day is still loaded. Comparing the rows only with each other
    // later would miss a change that hit them all alike.
    std::vector<std::array<QString, K::Liczba>> teksty;
    {
        // The inner block ends the window's life before the checks, so rows that merely pointed
        // into it would show up.
        OknoRaportuDziennego okno;
        ASSERT_EQ(WczytajDzienRaportu(okno, s.stan, QStringLiteral("05-03-2024"), PostacWartosci::Liczba),
                  StanDnia::Wczytano);
        for (const WierszRaportuDziennego& w : okno.wiersze) {
            std::array<QString, K::Liczba> t;
            for (std::size_t k = 0; k < K::Liczba; ++k) t[k] = w.k[k];
            teksty.push_back(t);
        }
        // The copy comes before the move. In the other order, `kopie` would take over a row 1
        // already moved from.
        kopie = okno.wiersze;
        przeniesiony = std::move(okno.wiersze[1]);
        // The second load replaces the window's rows, which is the moment the first day's bytes
        // would go if the window alone kept them.
        ASSERT_EQ(WczytajDzienRaportu(okno, s.stan, QStringLiteral("06-03-2024"), PostacWartosci::Liczba),
                  StanDnia::Wczytano);
        ASSERT_EQ(okno.wiersze.size(), 40u);
    }
    ASSERT_EQ(kopie.size(), linie.size());
    for (std::size_t i = 0; i < kopie.size(); ++i) {
        for (std::size_t k = 0; k < K::Liczba; ++k) EXPECT_EQ(kopie[i].k[k], teksty[i][k]) << "row " << i << " col " << k;
        // Written back as a record, the line held by the row has to equal the one read separately,
        // which checks the items themselves and not just the cell texts.
        EXPECT_EQ(ZapiszRekordy(std::vector{kopie[i].k.linia()}, Ksztalt::WierszNaRekord),
                  ZapiszRekordy(std::vector{linie[i]}, Ksztalt::WierszNaRekord))
            << i;
    }
    // With the window gone and the copies cleared, the moved row is the last one left of the first
    // load, so its texts now rest on it alone.
    kopie.clear();
    for (std::size_t k = 0; k < K::Liczba; ++k) EXPECT_EQ(przeniesiony->k[k], teksty[1][k]) << "moved row, col " << k;
}

TEST(RaportDzienny, KosztDziennyIZyskNetto) {
    // The figures fit a level rounded to a whole number and then divided by 26 with the remainder
    // dropped: 2651.5 becomes 2652 and gives 102. Dividing first and rounding afterwards would
    // turn 2625 into 101 instead of 100.
    const struct {
        float poziom;
        int koszt;
    } przypadki[] = {{2600, 100}, {2625, 100}, {0, 0}, {2651.5f, 102}, {2586.5f, 99}};
    for (const auto& p : przypadki) EXPECT_EQ(KosztDzienny(p.poziom), p.koszt) << p.poziom;
    OknoRaportuDziennego okno;
    // The window is filled by hand, without a file, so the label depends on these three fields
    // alone: 150,25 - 100 = 50,25.
    okno.sumy = true;
    okno.zysk = 150.25f;
    okno.poziomKosztow = 2625;
    EXPECT_EQ(Etykiety(okno).LbZyskN, QStringLiteral("50,25"));
}

TEST(RaportDzienny, WzorStanuKasy) {
    // Amounts are whole grosze, and a space parts the thousands. The case -5 is there because its
    // whole part is 0, which has no sign of its own, and the minus must still be shown.
    const struct {
        std::int64_t grosze;
        const char* tekst;
    } przypadki[] = {{9500, "95,00"}, {12345678, "123 456,78"}, {-123450, "-1 234,50"}, {0, "0,00"}, {-5, "-0,05"}};
    for (const auto& p : przypadki) EXPECT_EQ(FormatStanuKasy(p.grosze), QString::fromUtf8(p.tekst)) << p.grosze;
}

TEST(RaportDzienny, TrybOtwarcia5PokazujeDzienPoprzedniIJestZerowany) {
    // The working day is 1 March of a leap year, so the day before has to come out as 29 February,
    // not 28.
    SrodowiskoUtargu s(QStringLiteral("01-03-2024"));
    s.zapiszDzien(QStringLiteral("29-02-2024"), DzienWzorcowy());
    s.stan.tryby.TrybOtwarcia = 5;
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    EXPECT_EQ(okno.txtDataUtargu, QStringLiteral("29-02-2024"));
    EXPECT_EQ(okno.dzien, QStringLiteral("29-02-2024"));
    EXPECT_EQ(okno.wiersze.size(), 6u);
    // The opening uses the mode up. Left at 5, it would send the next window to the day before as
    // well.
    EXPECT_EQ(s.stan.tryby.TrybOtwarcia, 0);

    OknoRaportuDziennego drugie;
    OtworzRaportDzienny(drugie, s.stan, s.dialogi);
    // The second window takes the working day, which has no file. The day is set all the same, the
    // grid is empty, and the cash label is blank because this window has never had any sums.
    EXPECT_EQ(drugie.dzien, QStringLiteral("01-03-2024"));
    EXPECT_TRUE(drugie.wiersze.empty());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak utargu z dnia 01-03-2024")});
    EXPECT_TRUE(Etykiety(drugie).lbRazemKasa.isEmpty());
}

TEST(RaportDzienny, ZlaDataNieZmieniaSiatki) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    // Each date spoils a single part, so the message tells which check refused it and no case
    // depends on the order of the checks. The years 2004 and 2051 are refused, while 2024 passes.
    const struct {
        const char* data;
        const char* komunikat;
    } przypadki[] = {
        {"15-03-2004", "źle wpisana data - rok"},
        {"15-03-2051", "źle wpisana data - rok"},
        {"32-03-2024", "źle wpisana data - dzień"},
        {"15-13-2024", "źle wpisana data - miesiac"},
        {"00-03-2024", "źle wpisana data - dzień"},
    };
    for (const auto& p : przypadki) {
        // Cleared for each case, because the comparison below wants exactly one message.
        s.dialogi.wyczysc();
        okno.txtDataUtargu = QString::fromUtf8(p.data);
        EXPECT_FALSE(PokazUtargDnia(okno, s.stan, s.dialogi)) << p.data;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QString::fromUtf8(p.komunikat)}) << p.data;
        // A refused date must not touch the grid. One window serves all the cases, so this also
        // shows that several refusals in a row leave the last good day in place.
        EXPECT_EQ(okno.wiersze.size(), 6u) << p.data;
        EXPECT_EQ(okno.dzien, QStringLiteral("05-03-2024"));
    }
    // A day without a file empties the grid and keeps the sums shown.
    s.dialogi.wyczysc();
    okno.txtDataUtargu = QStringLiteral("15-03-2024");
    // The date itself is valid, so the call returns true although no day is found. The 70,38 below
    // is still the cash of 05-03-2024.
    EXPECT_TRUE(PokazUtargDnia(okno, s.stan, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak utargu za dzień 15-03-2024")});
    EXPECT_TRUE(okno.wiersze.empty());
    EXPECT_EQ(Etykiety(okno).lbRazemKasa, QStringLiteral("70,38"));
}

// A day whose file is missing, or has a folder in its place, is a day without takings: the grid emptied, the
// sums shown kept, the one message.
TEST(RaportDzienny, DzienBezPlikuTakzeGdyWMiejscuPlikuFolder) {
    // Both passes expect the same outcome. A folder with the file's name exists as a path but
    // holds no lines to read, so a check for the bare path would not be enough.
    for (const bool folder : {false, true}) {
        SrodowiskoUtargu s;
        s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
        if (folder) {
            ASSERT_TRUE(QDir().mkpath(s.folder.plik(QStringLiteral("F\\utarg\\UD15-03-2024.dta")).pelna()));
        }
        OknoRaportuDziennego okno;
        // A good day is opened first, so that there are rows to empty and sums to keep.
        OtworzRaportDzienny(okno, s.stan, s.dialogi);
        // The load is given no dialogs and reports only through its result. The message comes from
        // PokazUtargDnia, called below for the same date.
        EXPECT_EQ(WczytajDzienRaportu(okno, s.stan, QStringLiteral("15-03-2024"), PostacWartosci::Liczba),
                  StanDnia::BrakPliku)
            << folder;
        okno.txtDataUtargu = QStringLiteral("15-03-2024");
        s.dialogi.wyczysc();
        EXPECT_TRUE(PokazUtargDnia(okno, s.stan, s.dialogi)) << folder;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak utargu za dzień 15-03-2024")}) << folder;
        EXPECT_TRUE(okno.wiersze.empty()) << folder;
        EXPECT_EQ(okno.dzien, QStringLiteral("15-03-2024")) << folder;
        EXPECT_EQ(Etykiety(okno).lbRazemKasa, QStringLiteral("70,38")) << folder;
    }
}

TEST(RaportDzienny, ZaznaczenieTylkoWKolumnieNazwy) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    // Grid rows count from 1 under the header, so row 2 is `wiersze[1]`. A second click in the
    // name column takes the mark off again.
    KliknijRaport(okno, s.stan, 2, K::Nazwa);
    EXPECT_TRUE(okno.wiersze[1].zaznaczony);
    KliknijRaport(okno, s.stan, 2, K::Nazwa);
    EXPECT_FALSE(okno.wiersze[1].zaznaczony);
    // A click in another column marks nothing but still moves the current row, both in the window
    // and in the shared state.
    KliknijRaport(okno, s.stan, 3, K::NettoSpr);
    EXPECT_FALSE(okno.wiersze[2].zaznaczony);
    EXPECT_EQ(okno.biezacyWiersz, 3);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 3);
    KliknijRaport(okno, s.stan, 0, K::Nazwa);  // the header row
    EXPECT_EQ(okno.biezacyWiersz, 0);
}

TEST(RaportDzienny, PozycjeAdministratoraZHaslemZakodowanym) {
    SrodowiskoUtargu s;
    // The state holds the password encoded, while the typed text is plain. It is encoded without
    // regard to case, so SZEF and szef both match.
    s.stan.dostep.HasloAdministratora = ZakodujHaslo(QStringLiteral("Szef"), Qt::CaseInsensitive);
    OknoRaportuDziennego okno;
    // One window goes through the cases in order. `usunWidoczny` follows the latest entry and
    // falls back to false at the last refusal, while `pozycjeAdministratora` stays set.
    const struct {
        const char* haslo;
        bool otwiera;
    } przypadki[] = {{"zle", false}, {"SZEF", true}, {"szef", true}, {"", false}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(PokazPozycjeAdministratora(okno, s.stan, QString::fromUtf8(p.haslo)), p.otwiera) << p.haslo;
        EXPECT_EQ(okno.usunWidoczny, p.otwiera) << p.haslo;
    }
    EXPECT_TRUE(okno.pozycjeAdministratora);  // once shown, the profit items stay

    s.stan.dostep.HasloAdministratora.clear();
    // A fresh window, since the first one already shows the profit items.
    OknoRaportuDziennego bezHasla;
    EXPECT_FALSE(PokazPozycjeAdministratora(bezHasla, s.stan, QStringLiteral("cokolwiek")));
    EXPECT_TRUE(PokazPozycjeAdministratora(bezHasla, s.stan, QString()));
}

TEST(RaportDzienny, WydrukDnia) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    s.stan.druk.MarginesWydruku = QStringLiteral("  ");
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    okno.txtDataUtargu = QStringLiteral("06-03-2024");  // typed but not shown: the printout keeps the day shown
    ASSERT_TRUE(DrukujUtargDzienny(s.stan, s.uslugi, okno));
    // Prices are printed as the report holds them, 3,5 or 100, while values have two decimals and
    // add up to the cash, carry-over and withdrawal included. The name in row 6 fills its column
    // to the last place, so a narrower column would show at once.
    const QStringList wzor = {
        "",
        "",
        "      Utarg dzienny sprzedaży - raport kasowy F",
        "   z dnia 05-03-2024",
        "  |===|=======================================|===========|=========|==============|",
        "  |NR.| Nazwa towaru                          |Cena brutto|Ilość szt|Wartość razem |DataZakupu|",
        "  |===|=======================================|===========|=========|==============|",
        "  |  1|Kasa dnia poprzedniego                 |        100|        1|        100,00|05-03-2024|",
        "  |  2|Chleb                                  |        3,5|        2|          7,00|01-03-2024|",
        "  |  3|Gratis                                 |          5|        1|          5,00|01-03-2024|",
        "  |  4|Kawa                                   |      15,38|        1|         15,38|01-03-2024|",
        "  |  5|Odbior gotówki                         |        -50|        1|        -50,00|05-03-2024|",
        "  |  6|Storno utargu płatne Kartą za poz. od 2|         -7|        1|         -7,00|05-03-2024|",
        "  |===|=======================================|===========|=========|==============|",
        "  |        R a z e m                                                |         70,38|",
        "  |===|=======================================|===========|=========|==============|",
        "  ",
        "  ",
        "  ",
        "  ",
        "   .....................................",
        "   Pieczatka sklepu i podpis sprzedawcy ",
    };
    PorownajWydruk(s.wydruk.linie, wzor);
    EXPECT_EQ(s.wydruk.czcionki, QStringList{QStringLiteral("Courier New 10")});
    EXPECT_TRUE(s.wydruk.zakonczony);

    // The first printout's lines have to go, or the check for an empty sheet would fail. The
    // answer No ends the call with false before any line is printed.
    s.wydruk.linie.clear();
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(DrukujUtargDzienny(s.stan, s.uslugi, okno));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
}

// The rows read off the day's bytes as the load makes them, against rows of the same lines read whole first:
// every cell, the marks, the sums and what the load reports, on the fixture day, days cut inside a line and
// inside its last item, and lines with quoted commas, Polish letters and a quote inside an item.
TEST(RaportDzienny, WierszeZBajtowDniaJakZLiniiCalych) {
    const QString dzien = DzienWzorcowy();
    // A doubled quote stands for one quote inside a quoted item, and the comma in the name must
    // not end the item.
    const QString nietypowe = LiniaTowaru(31, QStringLiteral("MĄKA, ŻYTNIA \"\"Lux\"\""), QStringLiteral("2,50"),
                                          QStringLiteral("3"), QStringLiteral("3,08"), QStringLiteral("2,60")) +
                              LiniaTowaru(32, QStringLiteral("Śledź"), QStringLiteral(""), QStringLiteral("1.5"),
                                          QStringLiteral("4.20"), QStringLiteral(""));
    // The amount past the largest is 1000 x 99999999999999, about 10^17 zloty or 10^19 grosze,
    // more than a 64-bit integer holds. The long day has two such lines, put in at 2500 and 2600.
    // The earlier one has to decide and leave the 2500 rows before it, even if another thread
    // meets the later one first.
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {
        {"fixture day", DoWindows1250(dzien)},
        {"CR LF line ends", DoWindows1250(QString(dzien).replace(u'\n', QStringLiteral("\r\n")))},
        {"cut inside a line", DoWindows1250(dzien.left(dzien.size() - 30))},
        {"cut inside the last item", DoWindows1250(dzien.left(dzien.size() - 1))},
        {"unusual lines", DoWindows1250(dzien + nietypowe)},
        // A line whose value lies past what the files hold stops the load: the rows and sums before it stay.
        {"an amount past the largest",
         DoWindows1250(dzien + LiniaTowaru(33, QStringLiteral("Sztaba"), QStringLiteral("1,00"), QStringLiteral("1000"),
                                           QStringLiteral("99999999999999"), QStringLiteral("1,00")) +
                       nietypowe)},
        // Days long enough to be read in runs on several threads, with the odd lines inside the runs and at
        // their cuts.
        {"a long day", DoWindows1250(DzienDlugi(3000, {}))},
        {"a long day, CR LF line ends", DoWindows1250(DzienDlugi(3000, {}).replace(u'\n', QStringLiteral("\r\n")))},
        {"a long day, CR line ends", DoWindows1250(DzienDlugi(3000, {}).replace(u'\n', u'\r'))},
        {"a long day cut inside its last line", DoWindows1250(DzienDlugi(3000, {}).chopped(40))},
        {"a long day with lines spread over two lines", DoWindows1250(RekordyRozdzielone(DzienDlugi(3000, {}), 0.4, 0.6))},
        {"a long day with a blank line", DoWindows1250(DzienDlugi(3000, {{1500, "\n"}}))},
        {"a long day with an amount past the largest",
         DoWindows1250(DzienDlugi(3000, {{2500, LiniaTowaru(33, QStringLiteral("Sztaba"), QStringLiteral("1,00"),
                                                               QStringLiteral("1000"), QStringLiteral("99999999999999"),
                                                               QStringLiteral("1,00"))},
                                          {2600, LiniaTowaru(34, QStringLiteral("Sztaba"), QStringLiteral("1,00"),
                                                               QStringLiteral("1000"), QStringLiteral("99999999999999"),
                                                               QStringLiteral("1,00"))}}))},
        {"a long day with a bad number", DoWindows1250(DzienDlugi(3000, {{900, LiniaTowaru(35, QStringLiteral("Zły"),
                                                                                      QStringLiteral("1,0x"), QStringLiteral("a"),
                                                                                      QStringLiteral("--2"), QStringLiteral("1..5"))}}))},
    };
    for (const auto& p : przypadki) {
        for (const PostacWartosci postac : {PostacWartosci::DwaMiejsca, PostacWartosci::Liczba}) {
            SrodowiskoUtargu s;
            // Written as raw bytes, because the line ends and the cuts are what is being tested.
            s.folder.zapiszBajty(QStringLiteral("F\\utarg\\UD05-03-2024.dta"), p.bajty);
            OknoRaportuDziennego okno;
            const StanDnia stan = WczytajDzienRaportu(okno, s.stan, QStringLiteral("05-03-2024"), postac);

            // The measure is read record by record from the same bytes. A record cut off at the
            // end is dropped and flagged, so the expected state is Przerwano although the rows
            // before it stay.
            const OdczytRekordow<PozycjaUtargu> linie = CzytajRekordy<PozycjaUtargu>(p.bajty, RekordUrwany::Odrzuc);
            OknoRaportuDziennego wzor;
            bool przerwany = linie.urwany;
            for (const PozycjaUtargu& l : linie.rekordy) {
                // A row goes in only after its value and its sums have gone through, so a line
                // that throws leaves no row. The break keeps out the good lines behind it too.
                try {
                    WierszRaportuDziennego w = WierszUtarguRaportu(l, static_cast<int>(wzor.wiersze.size()) + 1, postac);
                    DodajDoSum(wzor, l, w.wartoscGrosze);
                    wzor.wiersze.push_back(w);
                } catch (const Blad&) {
                    przerwany = true;
                    break;
                }
                // A later loss row overwrites an earlier one, so the last of them ends up current,
                // counted from 1.
                if (wzor.wiersze.back().strata) wzor.biezacyWiersz = static_cast<int>(wzor.wiersze.size());
            }
            EXPECT_EQ(stan, przerwany ? StanDnia::Przerwano : StanDnia::Wczytano) << p.opis;
            // This has to stop the test, because the loop below uses the same index in both lists.
            ASSERT_EQ(okno.wiersze.size(), wzor.wiersze.size()) << p.opis;
            for (std::size_t i = 0; i < wzor.wiersze.size(); ++i) {
                const WierszRaportuDziennego &w = okno.wiersze[i], &o = wzor.wiersze[i];
                for (std::size_t k = 0; k < K::Liczba; ++k) EXPECT_EQ(w.k[k], o.k[k]) << p.opis << " row " << i << " col " << k;
                EXPECT_EQ(w.strata, o.strata) << p.opis << i;
                EXPECT_EQ(w.wartoscGrosze, o.wartoscGrosze) << p.opis << i;
                EXPECT_EQ(ZapiszRekordy(std::vector{w.k.linia()}, Ksztalt::WierszNaRekord),
                          ZapiszRekordy(std::vector{linie.rekordy[i]}, Ksztalt::WierszNaRekord))
                    << p.opis << i;
            }
            EXPECT_EQ(okno.gotowkaGrosze, wzor.gotowkaGrosze) << p.opis;
            EXPECT_EQ(okno.utargGrosze, wzor.utargGrosze) << p.opis;
            // Compared exactly, not nearly. Single-precision addition depends on its order, so
            // subtotals made per run and joined at the end could differ in the last digits.
            EXPECT_EQ(okno.zysk, wzor.zysk) << p.opis;
            EXPECT_EQ(okno.biezacyWiersz, wzor.biezacyWiersz) << p.opis;
        }
    }
}

// The numbers of a day's load against the rule worked out on the numbers of the items, as the readers give them:
// the value of a line the rounding of quantity x gross price, the takings, the cash, the profit summed in single
// precision and the loss rows, on generated days of whole and fractional quantities, prices with none to three
// decimals and either decimal sign, storno lines, blanks around the items, lines without a net price and amounts
// near what a day holds.
TEST(RaportDzienny, LiczbyDniaJakRegulaNaLiczbachPozycji) {
    // A fixed seed, so that a day that fails comes back on the next run.
    std::mt19937 los(1812);
    const auto wybierz = [&](std::initializer_list<const char*> z) {
        return QString::fromLatin1(z.begin()[los() % z.size()]);
    };
    // At most `calych` digits before the sign and exactly `miejsc` after it: a 5 drawn for three
    // places is padded to 005. With no places the sign is left out too.
    const auto kwota = [&](int calych, int miejsc, QChar znak) {
        QString t = QString::number(los() % static_cast<unsigned>(std::pow(10, calych)));
        if (miejsc > 0) t += znak + QString::number(los() % static_cast<unsigned>(std::pow(10, miejsc))).rightJustified(miejsc, u'0');
        return t;
    };
    for (int dzien = 0; dzien < 20; ++dzien) {
        QString linie;
        for (int i = 0; i < 300; ++i) {
            const QChar znak = los() % 3 ? u',' : u'.';
            // Three in four quantities are whole, from -2 to 17. The cast comes before the
            // subtraction because the generator gives unsigned numbers, and 0 - 2 would wrap to a
            // huge one.
            const QString ilosc = los() % 4 ? QString::number(static_cast<int>(los() % 20) - 2)
                                            : wybierz({"\"0,5\"", "1.25", "\"3\"", " 2 ", "\"-1\"", "\"2,333\"", "1e1", "-0"});
            const QString brutto = los() % 10 ? kwota(1 + static_cast<int>(los() % 4), static_cast<int>(los() % 4), znak)
                                              : wybierz({"-7", "99999999,99", "0,005", "12 ", "abc", "", "-0,01"});
            const QString netto = los() % 5 ? kwota(1 + static_cast<int>(los() % 3), 2, znak)
                                            : wybierz({"", "0", "-1,5", "12,5x", " 3"});
            const QString zakupu = los() % 5 ? kwota(1 + static_cast<int>(los() % 3), 2, znak) : wybierz({"", "0", "7.25"});
            linie += LiniaTowaru(i, los() % 50 ? QStringLiteral("Towar") : QString::fromUtf16(kKasaDniaPoprzedniego), netto,
                                 ilosc, brutto, zakupu);
        }
        SrodowiskoUtargu s;
        s.zapiszDzien(QStringLiteral("05-03-2024"), linie);
        OknoRaportuDziennego okno;
        ASSERT_EQ(WczytajDzienRaportu(okno, s.stan, QStringLiteral("05-03-2024"), PostacWartosci::Liczba), StanDnia::Wczytano);

        const std::vector<PozycjaUtargu> pozycje = CzytajPozycjeUtargu(DoWindows1250(linie));
        ASSERT_EQ(okno.wiersze.size(), pozycje.size()) << dzien;
        std::int64_t gotowka = 0, utarg = 0;
        float zysk = 0;
        int strata = 0;
        const auto liczba = [](const Item& p) { return LiczbaNaPoczatku(p.wartoscBajty(), Przecinek::JakKropka); };
        for (std::size_t i = 0; i < pozycje.size(); ++i) {
            const PozycjaUtargu& l = pozycje[i];
            const double ilosc = liczba(l.Ilosc);
            // The product is rounded once, as a whole. Rounding the price first would lose the
            // third decimal: 3 x 0,005 is 0,015, not 3 x 0,01.
            const std::int64_t wartosc = GroszeKwoty(ilosc * liczba(l.CenaBrutto));
            EXPECT_EQ(okno.wiersze[i].wartoscGrosze, wartosc) << dzien << " row " << i;
            gotowka += wartosc;
            bool strataLinii = false;
            // Without a net price a line counts in the cash only: no takings, no profit and no
            // loss mark.
            if (!l.CenaNetto.pusty()) {
                utarg += wartosc;
                const double netto = liczba(l.CenaNetto), zakupu = liczba(l.CenaNettoZakupu);
                // A net price of zero is no loss row, though it still lowers the profit by the
                // purchase cost.
                strataLinii = netto > 0 && netto < zakupu;
                // The carry-over line can add to the takings but not to the profit. The sum is
                // worked out in double and cut back to single precision at every line, since
                // rounding only at the end could miss the exact match wanted below.
                if (l.Nazwa.tekst() != QString::fromUtf16(kKasaDniaPoprzedniego))
                    zysk = static_cast<float>(static_cast<double>(zysk) + (ilosc * netto - ilosc * zakupu));
            }
            EXPECT_EQ(okno.wiersze[i].strata, strataLinii) << dzien << " row " << i;
            if (strataLinii) strata = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(okno.gotowkaGrosze, gotowka) << dzien;
        EXPECT_EQ(okno.utargGrosze, utarg) << dzien;
        EXPECT_EQ(okno.zysk, zysk) << dzien;
        EXPECT_EQ(okno.biezacyWiersz, strata) << dzien;
    }
}
