/*
 * Exercises corrections to a day's takings made through the daily report window: carrying forward
 * the previous day's cash, choosing a cash document and its next number, adding an entry and
 * deleting a line. Each test builds its own environment with a folder of files, opens or fills a
 * window, calls the operation and then checks the stored files, the window's rows and totals, or
 * the dialogs shown. Where a test opens a day that already has lines, the day file must be written
 * first, because the rows are loaded on opening. Many checks compare whole file text, so a change
 * to a neighbouring line would also fail them.
 */
#include "core/fiscal/korekty_utargu.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/tabela_numeracji.h"
#include "support/utarg_testowy.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaUtargu;

// Builds the complete expected file for a day that holds nothing but the carried cash. The first
// field is the marker "U", the quantity is 1, the amount stands where a goods line has its gross
// price, and the date is the receiving day, not the day the cash came from.
QString Przeniesienie(const QString& kwota, const QString& data) {
    return QStringLiteral("\"U\",\"Kasa dnia poprzedniego\",\"\",\"\",\"1\",\"") + kwota + QStringLiteral("\",\"\",\"") + data +
           QStringLiteral("\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
}

// Clears the dialogs after opening, so that later checks on messages see just what the tested
// operation showed.
OknoRaportuDziennego Otwarte(SrodowiskoUtargu& s) {
    OknoRaportuDziennego okno;
    OtworzRaportDzienny(okno, s.stan, s.dialogi);
    s.dialogi.wyczysc();
    return okno;
}
}  // namespace

// The carried amount is the sum of quantity times gross price over the earlier day. In the first
// two rows that is 1 × 100,00 + 2 × 12,50 - 1 × 30,00 = 95, written without decimals, whichever
// decimal sign the file uses. The last row checks that a large amount keeps its grosze and gains
// no thousands separator or exponent.
TEST(KasaDniaPoprzedniego, PrzenosiGotowkeOstatniegoDnia) {
    const struct {
        const char* opis;
        QString dzien;   // the earlier day's lines
        QString kwota;   // what is carried
    } przypadki[] = {
        {"decimal commas", LiniaTowaru(1, "A", "80,00", "1", "100,00", "50") + LiniaTowaru(2, "B", "10", "2", "12,50", "5") +
                              LiniaTowaru(3, "C", "", "1", "-30,00", ""),
         QStringLiteral("95")},
        {"decimal points", LiniaTowaru(1, "A", "80", "1", "100.00", "50") + LiniaTowaru(2, "B", "10", "2", "12.50", "5") +
                              LiniaTowaru(3, "C", "", "1", "-30", ""),
         QStringLiteral("95")},
        {"above 100 000", LiniaTowaru(1, "A", "1", "1", "123456,78", "1"), QStringLiteral("123456,78")},
    };
    for (const auto& p : przypadki) {
        SrodowiskoUtargu s(QStringLiteral("01-03-2024"));
        // 2024 is a leap year, so 28 and 29 February exist but have no file here; the search has
        // to step over them to reach the 27th.
        s.zapiszDzien(QStringLiteral("27-02-2024"), p.dzien);
        OknoRaportuDziennego okno = Otwarte(s);  // the working day has no file yet
        ASSERT_TRUE(PrzeniesKaseDniaPoprzedniego(okno, s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.czytajDzien(QStringLiteral("01-03-2024")), Przeniesienie(p.kwota, QStringLiteral("01-03-2024"))) << p.opis;
        // Stops the test before the row is indexed below if the window was not refreshed with the
        // new line.
        ASSERT_EQ(okno.wiersze.size(), 1u);
        EXPECT_EQ(okno.wiersze[0].k[K::Brutto], p.kwota) << p.opis;
        EXPECT_EQ(okno.wiersze[0].k[K::NrTowaWbazie], QStringLiteral("U"));
        // The total is kept in grosze, so "95" has to become 9500; the comma is read as a decimal
        // point for the third case.
        EXPECT_EQ(okno.gotowkaGrosze, GroszeKwoty(LiczbaNaPoczatku(Item::Tekst(p.kwota), Przecinek::JakKropka))) << p.opis;
        // Carried cash raises the cash in hand but is not a sale, so the day's turnover stays at
        // zero.
        EXPECT_EQ(okno.utargGrosze, 0);
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());

        // A second press finds the line and does nothing.
        EXPECT_FALSE(PrzeniesKaseDniaPoprzedniego(okno, s.stan, s.dialogi));
        // Both the row count and the file text are checked, since a repeated line in either would
        // count the carried cash twice.
        EXPECT_EQ(okno.wiersze.size(), 1u);
        EXPECT_EQ(s.czytajDzien(QStringLiteral("01-03-2024")), Przeniesienie(p.kwota, QStringLiteral("01-03-2024")));
    }
}

// The search steps through day names rather than calendar dates, giving every month 31 names, and
// gives up after a limit. An unsuccessful search must end in one message and leave no file for the
// working day.
TEST(KasaDniaPoprzedniego, SzukaPoNazwachDniIKonczySieKomunikatem) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("27-02-2024"), QString());
    // 31, 30, 29 and 28 February are tried first.
    EXPECT_EQ(SzukajDniaPoprzedniego(s.folder.sciezka() + QStringLiteral("/F"), QStringLiteral("01-03-2024")).dzien,
              QStringLiteral("27-02-2024"));

    // For 15-06-2024 the 90 names are 14 in June, 31 in May, 31 in April (the 31st included) and
    // 14 in March, from the 31st down to the 18th.
    const struct {
        const char* dzien;
        const char* komunikat;
    } przypadki[] = {
        // 14 June to 18 March are 90 day names without a file; 17 March is not reached.
        {"15-06-2024", "Nie odnaleziono utargu dnia od trzech miesięcy"},
        {"10-01-2005", " Nie odnaleziono utargu dnia poprzedniego - wpisz recznie "},
    };
    // This file is one name past the limit, so finding it would mean the search went a step too
    // far.
    s.zapiszDzien(QStringLiteral("17-03-2024"), LiniaTowaru(1, "A", "1", "1", "5", "1"));
    for (const auto& p : przypadki) {
        s.dialogi.wyczysc();
        OknoRaportuDziennego okno;
        // The day is set directly instead of opening the report, so the two dates can be tried
        // against one environment.
        okno.dzien = QString::fromLatin1(p.dzien);
        EXPECT_FALSE(PrzeniesKaseDniaPoprzedniego(okno, s.stan, s.dialogi)) << p.dzien;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QString::fromUtf8(p.komunikat)}) << p.dzien;
        EXPECT_FALSE(s.folder.plik(QStringLiteral("F\\utarg\\UD") + okno.dzien + QStringLiteral(".dta")).istniejePlik());
    }
}

// The type follows the sign of the sum of the marked rows. In the first case 5000 - 2000 = 3000
// gives KP, and the unmarked 100000 is left out. A negative sum gives KW, and so does zero, which
// is why no marked rows or no rows at all also end in KW.
TEST(NumerKasowy, RodzajZZaznaczonychWierszy) {
    const struct {
        std::vector<std::pair<std::int64_t, bool>> wiersze;  // value and mark
        RodzajDokumentuKasowego rodzaj;
    } przypadki[] = {
        {{{5000, true}, {-2000, true}, {100000, false}}, RodzajDokumentuKasowego::KP},
        {{{-2000, true}, {5000, false}}, RodzajDokumentuKasowego::KW},
        {{{5000, false}}, RodzajDokumentuKasowego::KW},
        {{}, RodzajDokumentuKasowego::KW},
    };
    for (const auto& p : przypadki) {
        OknoRaportuDziennego okno;
        for (const auto& [wartosc, zaznaczony] : p.wiersze)
            okno.wiersze.push_back(WierszRaportuDziennego{.zaznaczony = zaznaczony, .wartoscGrosze = wartosc});
        EXPECT_EQ(RodzajDokumentuZZaznaczonych(okno), p.rodzaj) << p.wiersze.size();
    }
}

// Asking for a number creates the KP and KW counter files together when neither exists. The
// proposed number is the last used one plus 1, and proposing it does not store it as used.
TEST(NumerKasowy, BrakujaceLicznikiPowstajaParami) {
    SrodowiskoUtargu s;
    OknoRaportuDziennego okno;
    okno.wiersze.push_back(WierszRaportuDziennego{.zaznaczony = true, .wartoscGrosze = 5000});
    ASSERT_EQ(ZaproponujNumerKasowy(s.stan, okno), RodzajDokumentuKasowego::KP);
    EXPECT_EQ(s.stan.kasa.NumerKP, 1);
    // The new tables start the current month, March, at 1 and leave February at 0. The last number
    // stays 0 even though 1 has just been proposed.
    for (const char* plik : {"F\\Parametry\\LicznikKP24.dat", "F\\Parametry\\LicznikKW24.dat"}) {
        const TabelaNumeracji t = CzytajTabeleNumeracji(s.folder.czytajBajty(QString::fromLatin1(plik)), true, Sciezka());
        EXPECT_EQ(t.miesiac(3).poczatkowy(), 1) << plik;
        EXPECT_EQ(t.miesiac(2).poczatkowy(), 0) << plik;
        EXPECT_EQ(t.miesiac(3).koncowy(), 0) << plik;
    }

    // An existing KW counter is read and left as it was; a missing KP counter beside it is made when a KP is
    // asked for.
    SrodowiskoUtargu k;
    QString kw;
    // Twelve lines of month, first number and last number. March reads "3,1,7,", so the next KW is
    // 7 + 1 = 8; the other months are zero.
    for (int m = 1; m <= 12; ++m) kw += QStringLiteral("%1,%2,%3,\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 7 : 0);
    k.folder.zapisz(QStringLiteral("F\\Parametry\\LicznikKW24.dat"), kw);
    // Kept as raw bytes to show at the end that neither the KW nor the later KP request rewrites
    // the existing counter.
    const QByteArray przed = k.folder.czytajBajty(QStringLiteral("F\\Parametry\\LicznikKW24.dat"));
    okno.wiersze[0].wartoscGrosze = -2000;
    // A value that no counter here would produce, so an unwanted write to the KP number during the
    // KW request would be noticed.
    k.stan.kasa.NumerKP = 4;
    ASSERT_EQ(ZaproponujNumerKasowy(k.stan, okno), RodzajDokumentuKasowego::KW);
    EXPECT_EQ(k.stan.kasa.NumerKPKW, 8);
    EXPECT_EQ(k.stan.kasa.NumerKP, 4);  // the other number keeps its value
    okno.wiersze[0].wartoscGrosze = 2000;
    ASSERT_EQ(ZaproponujNumerKasowy(k.stan, okno), RodzajDokumentuKasowego::KP);
    // The earlier 4 is replaced, because the number comes from the freshly made KP counter, whose
    // last number is 0.
    EXPECT_EQ(k.stan.kasa.NumerKP, 1);
    EXPECT_TRUE(k.folder.plik(QStringLiteral("F\\Parametry\\LicznikKP24.dat")).istniejePlik());
    EXPECT_EQ(k.folder.czytajBajty(QStringLiteral("F\\Parametry\\LicznikKW24.dat")), przed);
}

// An entry is appended as a "W" line. The description keeps its trailing space and the amount
// keeps its digits, with the decimal point turned into a comma and no zero added: "-150.5" becomes
// "-150,5".
TEST(WpisDoUtargu, KwotaIOpisZapisaneJakWpisano) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno = Otwarte(s);
    ASSERT_TRUE(WpiszPozycjeUtargu(okno, s.stan, QStringLiteral("Odbior gotówki "), QStringLiteral("-150.5"), s.dialogi));
    EXPECT_TRUE(s.czytajDzien(QStringLiteral("05-03-2024"))
                    .endsWith(QStringLiteral("\"W\",\"Odbior gotówki \",\"\",\"0\",\"1\",\"-150,5\",\"0\",\"05-03-2024\",\"\","
                                             "\"\",\"\",\"0\",\"\",\"\",\"0\"\r\n")));
    // The sample day holds 7038 grosze of cash, so 7038 - 15050 = -8012, shown in the label as
    // "-80,12". Cash may therefore go below zero.
    EXPECT_EQ(okno.gotowkaGrosze, 7038 - 15050);
    EXPECT_EQ(Etykiety(okno).lbRazemKasa, QStringLiteral("-80,12"));
    EXPECT_EQ(okno.utargGrosze, 2738);
    ASSERT_EQ(okno.wiersze.size(), 7u);
    EXPECT_EQ(okno.wiersze[6].k[K::NrKol], QStringLiteral("7"));
    EXPECT_EQ(okno.wiersze[6].k[K::Brutto], QStringLiteral("-150,5"));
    EXPECT_EQ(okno.wiersze[6].k[K::NrTowaWbazie], QStringLiteral("W"));

    // A double quote delimits fields in the file, so one inside the description is replaced by two
    // apostrophes. The row in the window shows the same replaced text as the file.
    ASSERT_TRUE(WpiszPozycjeUtargu(okno, s.stan, QStringLiteral("Zwrot \"pralki\""), QStringLiteral("20"), s.dialogi));
    EXPECT_EQ(okno.wiersze.back().k[K::Nazwa], QStringLiteral("Zwrot ''pralki''"));
    EXPECT_TRUE(s.czytajDzien(QStringLiteral("05-03-2024")).contains(QStringLiteral("\"Zwrot ''pralki''\"")));
}

// Refused input gives exactly one message and changes neither the files nor the six loaded rows.
// An exponent such as "1e5" is refused although a general number parser would take it, and so are
// a second comma, a doubled sign and an empty description or amount.
TEST(WpisDoUtargu, KwotaNieLiczbaIPustePolaOdrzucone) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno = Otwarte(s);
    const auto przed = s.folder.pliki();
    const struct {
        const char* opis;
        const char* kwota;
    } przypadki[] = {{"Handel ", "abc"}, {"Handel ", "12,5,0"}, {"Handel ", "1e5"}, {"Handel ", "--5"}, {"", "5"}, {"Handel ", ""}};
    for (const auto& p : przypadki) {
        s.dialogi.wyczysc();
        EXPECT_FALSE(WpiszPozycjeUtargu(okno, s.stan, QString::fromUtf8(p.opis), QString::fromUtf8(p.kwota), s.dialogi))
            << p.kwota;
        EXPECT_EQ(s.dialogi.komunikaty().size(), 1) << p.kwota;
    }
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_EQ(okno.wiersze.size(), 6u);
    // Surrounding spaces are dropped and a point becomes a comma, while "12,50" keeps its final
    // zero because the text is not reformatted as a number.
    EXPECT_EQ(KwotaWpisu(QStringLiteral(" -0.5 ")), QStringLiteral("-0,5"));
    EXPECT_EQ(KwotaWpisu(QStringLiteral("12,50")), QStringLiteral("12,50"));
}

// The entry belongs to the working day even while the window shows another day. The viewed file,
// rows and cash total must stay as they are, and a message names the day that received the entry,
// since the user can't see it appear.
TEST(WpisDoUtargu, WpisPrzyInnymDniuIdzieDoDniaPracy) {
    SrodowiskoUtargu s;
    s.zapiszDzien(QStringLiteral("04-03-2024"), DzienWzorcowy());
    s.zapiszDzien(QStringLiteral("05-03-2024"), DzienWzorcowy());
    OknoRaportuDziennego okno = Otwarte(s);
    // Changing the date text alone is not enough; the call below loads that day into the window.
    okno.txtDataUtargu = QStringLiteral("04-03-2024");
    ASSERT_TRUE(PokazUtargDnia(okno, s.stan, s.dialogi));
    const QString wczoraj = s.czytajDzien(QStringLiteral("04-03-2024"));
    ASSERT_TRUE(WpiszPozycjeUtargu(okno, s.stan, QStringLiteral("Handel "), QStringLiteral("10"), s.dialogi));
    EXPECT_EQ(s.czytajDzien(QStringLiteral("04-03-2024")), wczoraj);
    EXPECT_TRUE(s.czytajDzien(QStringLiteral("05-03-2024")).contains(QStringLiteral("\"W\",\"Handel \"")));
    EXPECT_EQ(okno.wiersze.size(), 6u);
    EXPECT_EQ(okno.gotowkaGrosze, 7038);
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(QStringLiteral("05-03-2024")));
}

// Deletion asks first, then removes one line and leaves the text of the others as it was, without
// rounding prices or renumbering.
TEST(UsuniecieZUtargu, PytaIUsuwaLinieZostawiajacPozostaleBajtWBajt) {
    SrodowiskoUtargu s;
    const QString piec = LiniaTowaru(1, "A", "10", "1", "12,50", "5") + LiniaTowaru(2, "B", "2", "2", "3,455", "1") +
                         LiniaTowaru(3, "C", "1", "1", "1", "1") + LiniaTowaru(4, "D", "1", "1", "2", "1") +
                         LiniaTowaru(5, "E", "1", "1", "3", "1");
    s.zapiszDzien(QStringLiteral("05-03-2024"), piec);
    // The text ends in a line break, so the split leaves an empty last element, and joining the
    // list again restores the final break.
    QStringList linie = s.czytajDzien(QStringLiteral("05-03-2024")).split(QStringLiteral("\r\n"));
    OknoRaportuDziennego okno = Otwarte(s);

    KliknijRaport(okno, s.stan, 3, K::Dostawca);
    // The refusal is queued before the call that asks the question; the later deletions queue no
    // answer and go ahead.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(UsunPozycjeUtargu(okno, s.stan, s.dialogi));
    EXPECT_EQ(s.czytajDzien(QStringLiteral("05-03-2024")), linie.join(QStringLiteral("\r\n")));

    s.dialogi.wyczysc();
    ASSERT_TRUE(UsunPozycjeUtargu(okno, s.stan, s.dialogi));
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].przyciski, Przyciski::TakNie);
    EXPECT_TRUE(s.dialogi.zapis()[0].tekst.contains(QStringLiteral("nr 3 \"C\"")));
    linie.removeAt(2);
    EXPECT_EQ(s.czytajDzien(QStringLiteral("05-03-2024")), linie.join(QStringLiteral("\r\n")));  // 12,50 and 3,455 kept
    QStringList numery;
    for (const auto& w : okno.wiersze) numery << w.k[K::NrKol];
    // The remaining lines keep their numbers, so after this a row's position and its line number
    // differ.
    EXPECT_EQ(numery, (QStringList{"1", "2", "4", "5"}));
    // The second line counts as 2 × 3,455 = 6,91, which is why its unit price must not be rounded
    // to grosze in the file.
    EXPECT_EQ(okno.gotowkaGrosze, 1250 + 691 + 200 + 300);
    EXPECT_FALSE(s.folder.plik(QStringLiteral("F\\utarg\\UDT05-03-2024.dta")).istniejePlik());

    // The third row now shows the line numbered 4.
    KliknijRaport(okno, s.stan, 3, K::Dostawca);
    ASSERT_TRUE(UsunPozycjeUtargu(okno, s.stan, s.dialogi));
    // Index 2 of the shortened list is the line numbered 4. Deleting by row position against the
    // original numbers would pick the wrong one.
    linie.removeAt(2);
    EXPECT_EQ(s.czytajDzien(QStringLiteral("05-03-2024")), linie.join(QStringLiteral("\r\n")));
}

// The window is loaded from a good file which then disappears or is damaged on disk. Deletion must
// refuse and not write back the rows it still has in memory.
TEST(UsuniecieZUtargu, BrakLubUszkodzonyPlikNiczegoNieZmienia) {
    const struct {
        const char* opis;
        QString tresc;  // null: the file goes missing after the load
    } przypadki[] = {
        {"missing", QString()},
        {"cut inside a line", LiniaTowaru(1, "A", "1", "1", "1", "1") + QStringLiteral("\"2\",\"B\"")},
    };
    for (const auto& p : przypadki) {
        SrodowiskoUtargu s;
        s.zapiszDzien(QStringLiteral("05-03-2024"), LiniaTowaru(1, "A", "1", "1", "1", "1"));
        OknoRaportuDziennego okno = Otwarte(s);
        if (p.tresc.isNull())
            QFile::remove(s.folder.plik(QStringLiteral("F\\utarg\\UD05-03-2024.dta")).pelna());
        else
            s.zapiszDzien(QStringLiteral("05-03-2024"), p.tresc);
        // Taken after the damage, so the comparison shows that the refused deletion neither
        // recreated the missing file nor altered the damaged one.
        const auto przed = s.folder.pliki();
        KliknijRaport(okno, s.stan, 1, K::Dostawca);
        EXPECT_FALSE(UsunPozycjeUtargu(okno, s.stan, s.dialogi)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
    }
}
