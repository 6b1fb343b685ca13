/*
 * Tests the stocktaking run, the display of its files and the searches through the daily sales and
 * purchase lines. Records are composed as text and stored in the program folder of a fixture, then
 * the functions work on its `stan`, `okno` and `dialogi`, and the tests compare file contents,
 * grid rows and messages. WykonajRemanent turns Towary.dta into the Re file of the working date,
 * which PokazRemanent can read back into the same window. Window and messages outlive a single
 * call, so within one fixture the order of calls matters: a later check may depend on rows, kind
 * or total left by an earlier call.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/remanenty.h"
#include "support/krotkie_oczekiwanie.h"
#include "support/proces_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// A goods record of bazy\Towary.dta.
QString Towar(int nr, const QString& nazwa, const QString& dostawca, const QString& cena, const QString& ilosc,
              const QString& data = QStringLiteral("01-02-2024"), const QString& grupa = QStringLiteral("OGOLNA       00")) {
    // A record has nineteen items, the last nine empty here; a test that needs a record cut short
    // writes it by hand. The number goes in first and the six texts in one call, so a text holding
    // a percent sign and a digit is not taken for a marker.
    return QStringLiteral("%1,\"%2\",\"%3\",\"%4\",\"23\",\"%5\",\"1,23\",\"szt\",\"%6\",\"%7\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n")
        .arg(nr)
        .arg(nazwa, dostawca, cena, ilosc, data, grupa);
}

// A line of a takings file or purchase register: name, net price, quantity, gross price, purchase price.
QString LiniaDnia(const QString& nazwa, const QString& netto, const QString& ilosc, const QString& brutto,
                  const QString& zakup, const QString& faktura = QStringLiteral("FV 1")) {
    // Fifteen items. The date inside the line is fixed at 01-02-2024 whatever day file the line is
    // stored in, which lets a test tell the date of the file from the date of the line.
    return QStringLiteral("\"1\",\"%1\",\"%2\",\"23\",\"%3\",\"%4\",\"%5\",\"01-02-2024\",\"%6\",\"HURT\",\"OGOLNA       00\","
                          "\"0\",\"szt\",\"\",\"\"\n")
        .arg(nazwa, netto, ilosc, brutto, zakup, faktura);
}

// The working date is 15-03-2024, so every run through this fixture writes Re15-03-2024.REM; tests
// that plant an earlier file must use that same date.
struct Remanenty : SrodowiskoTestowe {
    Remanenty() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) { folder.plik("FIRMA\\Remanenty\\x"); }
    OknoRemanentow okno;
    QString rem(const QString& dzien) const { return folder.czytaj("FIRMA\\Remanenty\\Re" + dzien + ".REM"); }
    // Column `k` of every row.
    QStringList kolumna(int k) const {
        // value(k) gives an empty text for a row that is too short, so a missing column shows up
        // as a failed comparison and not as an access past the end of the list.
        QStringList l;
        for (const QStringList& w : okno.wiersze) l << w.value(k);
        return l;
    }
};

}  // namespace

// Lines merge only when both the name and the text of the price are equal; quantities are summed
// first and the sum is then held against a tenth. So 2,00 and 3,50 become 5.5, while 5,00 and
// -5,00 cancel out and leave no line. The sum has to be exact: in binary doubles 0,1 + 0,2 - 0,2
// comes to slightly more than 0.1, and the file must read 0.1.
TEST(WykonajRemanent, ScalaTeSameNazwyICenyIPomijaIlosciPonizejDziesiatej) {
    const struct {
        const char* opis;
        QString towary;
        QString plik;  // the stocktaking file written
    } przypadki[] = {
        {"one name at 12,50 from two suppliers: the first one's supplier, date and group",
         Towar(1, "SER", "HURT", "12,50", "2,00", "01-01-2024", "NABIAL       01") + Towar(2, "SER", "MLECZ", "12,50", "3,50", "05-02-2024"),
         "\"HURT\",\"SER\",\"12,50\",5.5,\"01-01-2024\",\"NABIAL       01\"\n"},
        {"12,50 and 12,5 stay two", Towar(1, "SER", "A", "12,50", "1") + Towar(2, "SER", "B", "12,5", "2"),
         "\"A\",\"SER\",\"12,50\",1,\"01-02-2024\",\"OGOLNA       00\"\n\"B\",\"SER\",\"12,5\",2,\"01-02-2024\",\"OGOLNA       00\"\n"},
        {"letter case counts, sorted by name", Towar(1, "Mleko", "A", "2", "1") + Towar(2, "MLEKO", "B", "2", "1"),
         "\"B\",\"MLEKO\",\"2\",1,\"01-02-2024\",\"OGOLNA       00\"\n\"A\",\"Mleko\",\"2\",1,\"01-02-2024\",\"OGOLNA       00\"\n"},
        {"+5 and -5 merge to 0 and go", Towar(1, "CUKIER", "A", "3", "5,00") + Towar(2, "CUKIER", "A", "3", "-5,00"), ""},
        {"-0,05 goes, -0,1 stays", Towar(1, "A1", "A", "3", "-0,05") + Towar(2, "B1", "A", "3", "-0,1"),
         "\"A\",\"B1\",\"3\",-0.1,\"01-02-2024\",\"OGOLNA       00\"\n"},
        {"a tenth summed exactly", Towar(1, "C", "A", "1", "0,1") + Towar(2, "C", "A", "1", "0,2") + Towar(3, "C", "A", "1", "-0,2"),
         "\"A\",\"C\",\"1\",0.1,\"01-02-2024\",\"OGOLNA       00\"\n"},
        {"zero quantities and empty names are left out", Towar(1, "", "A", "1", "4") + Towar(2, "D", "A", "1", "0,00"), ""},
        {"an empty goods file", "", ""},
    };
    // Each case gets its own folder and window, so neither a file nor a message of one case can
    // satisfy the next.
    for (const auto& p : przypadki) {
        Remanenty s;
        s.folder.zapisz("FIRMA\\bazy\\Towary.dta", p.towary);
        EXPECT_TRUE(WykonajRemanent(s.stan, s.okno, s.dialogi)) << p.opis;
        // The expected texts in the table end lines with a bare line feed to stay readable; the
        // run writes carriage return and line feed.
        EXPECT_EQ(s.rem("15-03-2024"), QString(p.plik).replace("\n", "\r\n")) << p.opis;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Remanent wykonany!"}) << p.opis;
        // A run that leaves no line still succeeds and reports completion; the grid is then empty
        // and the total reads "0", not an empty text.
        if (p.plik.isEmpty()) {
            EXPECT_TRUE(s.okno.wiersze.empty()) << p.opis;
            EXPECT_EQ(s.okno.lbwartosc, "0") << p.opis;
        }
    }
}

namespace {
// A fixture that cannot be opened records a failure but does not stop the test; the empty array
// returned then fails the comparison as well.
QByteArray Fixture(const QString& nazwa) {
    QFile f(SciezkaFixture(nazwa));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa.toStdString();
    return f.readAll();
}
// Chosen so that one file covers merging, sorting, a zero and a negative. The two ŻUBRÓWKA records
// give 12,00 + 1,25 = 13,25, MASŁO drops out with 0,00 and BUŁKA stays with -2, so five records
// become three lines.
const QString kTowaryWzoru = Towar(1, "ŻUBRÓWKA 0,5L", "HURTPOL", "21,13", "12,00", "03-01-2024", "ALKOHOLE     03") +
                             Towar(2, "CHLEB", "PIEKARNIA", "2,40", "3,50") + Towar(3, "ŻUBRÓWKA 0,5L", "ALKOHURT", "21,13", "1,25") +
                             Towar(4, "MASŁO", "MLECZ", "5,99", "0,00") + Towar(5, "BUŁKA", "PIEKARNIA", "0,35", "-2");
}  // namespace

// Guards the merge of records that share a name but are not neighbours: the partner of record 1 is
// record 21, with nineteen other prices between them.
TEST(WykonajRemanent, WieleCenJednejNazwy) {
    // Forty records of one name at twenty prices: one line for each price, in the order of its first record.
    Remanenty s;
    QString towary;
    // Prices run 1 to 20 twice, first from supplier A and then from B, so every price collects a
    // quantity of 2.
    for (int i = 0; i < 40; ++i) towary += Towar(i + 1, "SER", i < 20 ? "A" : "B", QString::number(i % 20 + 1), "1");
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", towary);
    ASSERT_TRUE(WykonajRemanent(s.stan, s.okno, s.dialogi));
    QStringList ceny;
    for (int i = 1; i <= 20; ++i) ceny << QString::number(i);
    // Numeric order here is the order of first records. Sorting the price texts would put "10"
    // before "2" and fail.
    EXPECT_EQ(s.kolumna(2), ceny);
    EXPECT_EQ(s.kolumna(3), QStringList(20, "2"));
    // Twice the sum of 1 to 20, that is 2 x 210.
    EXPECT_EQ(s.okno.lbwartosc, "420");
}

// Compares the run with a plain model worked out record by record in the test. The model must keep
// the same rules as the run: stable order by name, merging by price text, supplier of the first
// record, and the tenth applied after summing. A change to any of these rules has to be made in
// both places.
TEST(WykonajRemanent, DuzyPlikJakZPojedynczychRekordow) {
    // Twenty thousand records over several stretches of lines: names repeated far apart in the file, two price texts
    // of one price, quantities that sum under a tenth; the file as the records give it, line by line.
    struct Rekord {
        QString nazwa, dostawca, cena;
        int setne;  // the quantity in hundredths
    };
    std::vector<Rekord> rekordy;
    QString towary;
    // 6900 is divisible by 3, so a number always gets the same prefix and there are exactly 6900
    // names, each returning 6900 records later. The price text follows i % 7 and may differ on the
    // return. "ĄBC 0" comes from records 0, 6900 and 13800: the first is at "2,5" with 0,05 and
    // disappears, the other two are at "2,50" with -2 each and form one line of -4.
    for (int i = 0; i < 20000; ++i) {
        const QString nazwa = (i % 3 ? QStringLiteral("ŻUBR ") : QStringLiteral("ĄBC ")) + QString::number(i % 6900);
        const Rekord r{nazwa, QStringLiteral("D%1").arg(i), i % 7 ? QStringLiteral("2,50") : QStringLiteral("2,5"),
                       i % 11 == 0 ? 5 : (i % 5 - 2) * 100};
        const QString ilosc = r.setne == 5 ? QStringLiteral("0,05") : QString::number(r.setne / 100);
        towary += Towar(i + 1, r.nazwa, r.dostawca, r.cena, ilosc);
        // Zero quantities stay in the goods file but not in the model. Kept here, a zero record
        // could become the first of its line and lend it the wrong supplier.
        if (r.setne != 0) rekordy.push_back(r);
    }
    // The lines: the records in the order of their names (equal names in file order), one for each name and price
    // text at its first record, the quantities summed; at least a tenth either way.
    std::stable_sort(rekordy.begin(), rekordy.end(), [](const Rekord& a, const Rekord& b) { return a.nazwa < b.nazwa; });
    std::vector<Rekord> linie;
    for (std::size_t od = 0; od < rekordy.size();) {
        std::size_t do_ = od;
        const std::size_t pierwsza = linie.size();
        for (; do_ < rekordy.size() && rekordy[do_].nazwa == rekordy[od].nazwa; ++do_) {
            // The search starts at the first line of the current name, because the same price
            // texts occur under other names and must not be merged across them.
            auto l = std::find_if(linie.begin() + static_cast<std::ptrdiff_t>(pierwsza), linie.end(),
                                  [&](const Rekord& x) { return x.cena == rekordy[do_].cena; });
            if (l == linie.end()) linie.push_back(rekordy[do_]);
            else l->setne += rekordy[do_].setne;
        }
        od = do_;
    }
    QString plik;
    int wierszy = 0;
    for (const Rekord& l : linie) {
        // The test is on the absolute value in whole hundredths, so negative stock stays and no
        // rounding enters: 5 is dropped, -195 is kept.
        if (std::abs(l.setne) < 10) continue;
        ++wierszy;
        QString ilosc = QString::number(l.setne / 100);
        // The file has a decimal point and no trailing zeros: 205 hundredths give 2.05. Whole
        // quantities keep the form from the line above, such as -4.
        if (l.setne % 100) ilosc = QString::number(l.setne / 100.0, 'f', 2).remove(QRegularExpression("0+$"));
        plik += "\"" + l.dostawca + "\",\"" + l.nazwa + "\",\"" + l.cena + "\"," + ilosc + ",\"01-02-2024\",\"OGOLNA       00\"\r\n";
    }
    // Row 4096 is looked at below, so the data must yield more rows than that; whoever changes the
    // generator has to keep it so.
    ASSERT_GT(wierszy, 4096);
    Remanenty s;
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", towary);
    ASSERT_TRUE(WykonajRemanent(s.stan, s.okno, s.dialogi));
    EXPECT_EQ(s.rem("15-03-2024"), plik);
    ASSERT_EQ(s.okno.wiersze.size(), static_cast<std::size_t>(wierszy));
    for (const std::size_t i : {std::size_t{0}, std::size_t{4096}, s.okno.wiersze.size() - 1}) {
        const QStringList w = s.okno.wiersze[i];
        EXPECT_EQ(w[0], QString::number(i + 1));
        // The grid shows the quantity with a comma and the file holds it with a point, hence the
        // replacement before the row is looked for in the file.
        EXPECT_TRUE(plik.contains("\"" + w[1] + "\",\"" + w[2] + "\"," + QString(w[3]).replace(u',', u'.') + ",")) << i;
    }
}

// The bad price sits in record 8501 of 9000, after thousands of good lines, so a run that replaced
// the file as it went would be caught by the byte comparison.
TEST(WykonajRemanent, BlednaCenaWDalszymKawalkuNicNieZmienia) {
    // A price that is no number, and one whose value is past any amount, on a line far into the run: named, and
    // the earlier file of the date stays.
    for (const char* cena : {"x", "99999999999999999"}) {
        Remanenty s;
        QString towary;
        // The number in the name is padded to five digits, so order by name equals order in the
        // file and the bad record also comes late among the sorted lines.
        for (int i = 0; i < 9000; ++i)
            towary += Towar(i + 1, QStringLiteral("T%1").arg(i, 5, 10, QChar(u'0')), "A", i == 8500 ? cena : "1", "1");
        s.folder.zapisz("FIRMA\\bazy\\Towary.dta", towary);
        s.folder.zapisz("FIRMA\\Remanenty\\Re15-03-2024.REM", "\"X\",\"STARY\",\"1,00\",\"3,00\",\"01-01-2024\",\"G\"\n");
        const QByteArray przed = s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM");
        EXPECT_FALSE(WykonajRemanent(s.stan, s.okno, s.dialogi)) << cena;
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM"), przed) << cena;
        EXPECT_TRUE(s.dialogi.pokazano("pozostaje bez zmian")) << cena;
        EXPECT_TRUE(s.okno.wiersze.empty()) << cena;
    }
}

// The file is compared byte by byte with a stored one, so encoding and line ends count too. The
// values are 13,25 x 21,13 = 279,9725, shown as 279,97, then 3,5 x 2,40 = 8,40 and -2 x 0,35 =
// -0,70; together 287,67, or 28767 grosze.
TEST(WykonajRemanent, PlikJakWzorISiatkaZWartoscia) {
    Remanenty s;
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", kTowaryWzoru);
    ASSERT_TRUE(WykonajRemanent(s.stan, s.okno, s.dialogi));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM"), Fixture("remanenty/Re15-03-2024.REM"));
    EXPECT_EQ(s.okno.naglowki.size(), 6);
    EXPECT_EQ(s.kolumna(1), (QStringList{"BUŁKA", "CHLEB", "ŻUBRÓWKA 0,5L"}));
    EXPECT_EQ(s.kolumna(3), (QStringList{"-2", "3,5", "13,25"}));
    EXPECT_EQ(s.kolumna(5), (QStringList{"OGOLNA       00", "OGOLNA       00", "ALKOHOLE     03"}));
    EXPECT_EQ(s.okno.wartoscGroszy, 28767);
    EXPECT_EQ(s.okno.lbwartosc, "287,67");
    // The file is shown again as it was written, with the values.
    s.okno.DataRemanentu = "15-03-2024";
    PokazRemanent(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.kolumna(4), (QStringList{"-0,7", "8,4", "279,97"}));
    EXPECT_EQ(s.okno.lbwartosc, "287,67");
}

// Whatever stops the run, the earlier file of the date must stay as it was and the message must
// name the cause. In the last case two things are wrong at once, and the record cut short is the
// one reported although the bad quantity stands before it.
TEST(WykonajRemanent, NieudanyZapisZostawiaPoprzedniPlik) {
    const struct {
        const char* opis;
        QString towary;
        bool przerwij;  // the write is stopped before the rename
        QString fragment;  // of the message that names what failed
    } przypadki[] = {
        {"stopped before the rename", kTowaryWzoru, true, "dysk pełny"},
        {"a quantity that is no number", Towar(1, "CHLEB", "A", "2", "3") + Towar(7, "KAWA", "A", "2", "dwa"), false,
         "Ilość towaru nr 7 \"KAWA\" nie jest liczbą: \"dwa\""},
        {"no goods file", QString(), false, "Towary.dta"},
        {"the last record cut short, a quantity that is no number before it",
         Towar(1, "KAWA", "A", "2", "dwa") + "2,\"CHLEB\",\"A\",\"2\",\"23\",\"3\"", false, "Próba odczytu poza końcem pliku"},
    };
    for (const auto& p : przypadki) {
        Remanenty s;
        // A null text means that no goods file is created; an empty but not null text would create
        // an empty file, which is a valid input and lets the run succeed.
        if (!p.towary.isNull()) s.folder.zapisz("FIRMA\\bazy\\Towary.dta", p.towary);
        s.folder.zapisz("FIRMA\\Remanenty\\Re15-03-2024.REM", "\"X\",\"STARY\",\"1,00\",\"3,00\",\"01-01-2024\",\"G\"\n");
        const QByteArray przed = s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM");
        // The hook receives control before the rename, so throwing here imitates a failure at the
        // last moment, when the new contents exist only under the temporary name.
        const PunktPrzepisania punkt = [&](const Sciezka&) {
            if (p.przerwij) throw Blad(NumerBledu::BladDostepu, "dysk pełny");
        };
        EXPECT_FALSE(WykonajRemanent(s.stan, s.okno, s.dialogi, {}, punkt)) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM"), przed) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("Remanent wykonany!")) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.fragment)) << p.opis << "\n" << s.dialogi.komunikaty().join("\n").toStdString();
        EXPECT_TRUE(s.dialogi.pokazano("pozostaje bez zmian")) << p.opis;
        // The temporary name is the final one with a T before the extension; it must be gone after
        // a failure as well.
        EXPECT_EQ(s.folder.pliki().count("FIRMA/Remanenty/Re15-03-2024T.REM"), 0u) << p.opis;
    }
}

// Nine thousand goods, three stretches of lines, the price of record 8501 `cena`.
QString TowaryZCenaDalej(const QString& cena) {
    QString towary;
    for (int i = 0; i < 9000; ++i)
        towary += Towar(i + 1, QStringLiteral("T%1").arg(i, 5, 10, QChar(u'0')), "A", i == 8500 ? cena : "1", "1");
    return towary;
}

TEST(WykonajRemanent, PlikZajetyLubZapisPrzerwanyNicNieZmienia) {
    // The file is written while its lines are made. Held by another writer it is named busy, unless a line fails
    // first, which is named as before; a write the disk stops in a later stretch, and a line that fails with no
    // earlier file of the date, leave the files as they were and no temporary file.
    const QString stary = "\"X\",\"STARY\",\"1,00\",\"3,00\",\"01-01-2024\",\"G\"\n";
    const struct {
        const char* opis;
        QString cena;     // of record 8501
        bool trzymany;    // the file held by another writer
        rlim_t granica;   // the file-size limit of the run; 0: none
        bool byl;         // an earlier file of the date
        QString fragment, nieFragment;
    } przypadki[] = {
        {"held", "1", true, 0, true, "Plik jest już otwarty", "Remanent wykonany!"},
        {"held, a price that is no number far into the run", "x", true, 0, true, ": \"x\"", "Plik jest już otwarty"},
        {"the disk stops the write in the second stretch", "1", false, 250000, true, "Re15-03-2024T.REM", "Remanent wykonany!"},
        {"no earlier file, a price that is no number", "x", false, 0, false, ": \"x\"", "Remanent wykonany!"},
    };
    for (const auto& p : przypadki) {
        Remanenty s;
        s.folder.zapisz("FIRMA\\bazy\\Towary.dta", TowaryZCenaDalej(p.cena));
        if (p.byl) s.folder.zapisz("FIRMA\\Remanenty\\Re15-03-2024.REM", stary);
        const QByteArray przed = p.byl ? s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM") : QByteArray();
        const Sciezka plik(s.folder.sciezka() + "/FIRMA/Remanenty/Re15-03-2024.REM");
        const KrotkieOczekiwanie krotko;
        // Optional, because only the held cases have a second writer, and because the lock has to
        // end before the files are examined.
        std::optional<BlokadaZapisu> inny;
        if (p.trzymany) inny.emplace(plik);
        if (p.granica) {
            // In a process of its own, whose writes stop at the limit; it tells whether the run failed with the message.
            const int nr = WProcesie([&] {
                // By default this signal ends a process that writes past its file-size limit.
                // Ignored, it lets the write fail with an error, which the run can then report.
                std::signal(SIGXFSZ, SIG_IGN);
                // A written line takes 51 bytes here, so 250000 bytes are used up after about 4900
                // of the 9000 lines. The hard limit is lowered too and an ordinary process cannot
                // raise it again, one more reason to do this outside the test process.
                const rlimit limit{p.granica, p.granica};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
                const bool wykonany = WykonajRemanent(s.stan, s.okno, s.dialogi);
                // Messages collected in the other process do not reach this one, so they are
                // checked there and only the exit number comes back: 0 for the expected failure, 1
                // for any other outcome, 99 when the limit could not be set.
                return !wykonany && s.dialogi.pokazano(p.fragment) && s.dialogi.pokazano("pozostaje bez zmian") ? 0 : 1;
            });
            EXPECT_EQ(nr, 0) << p.opis;
        } else {
            EXPECT_FALSE(WykonajRemanent(s.stan, s.okno, s.dialogi)) << p.opis;
            EXPECT_TRUE(s.dialogi.pokazano(p.fragment)) << p.opis << "\n" << s.dialogi.komunikaty().join("\n").toStdString();
            EXPECT_FALSE(s.dialogi.pokazano(p.nieFragment)) << p.opis;
            EXPECT_TRUE(s.dialogi.pokazano("pozostaje bez zmian")) << p.opis;
        }
        // The other writer lets go before the file is read back for comparison.
        inny.reset();
        // Works both ways: an earlier file is still there, and where there was none the failed run
        // has not left one.
        EXPECT_EQ(plik.istniejePlik(), p.byl) << p.opis;
        if (p.byl) {
            EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Re15-03-2024.REM"), przed) << p.opis;
        }
        EXPECT_EQ(s.folder.pliki().count("FIRMA/Remanenty/Re15-03-2024T.REM"), 0u) << p.opis;
    }
}

// Both written forms of a quantity, "3,00" in quotes and a bare 3, must give the same row:
// quantity 3 and value 3 x 2,50 = 7,5. The second half feeds in dates that do not exist, lack
// leading zeros, contain a path or have no file.
TEST(PokazRemanent, IloscWObuPostaciachIBledneDaty) {
    Remanenty s;
    // The day opening writes the quantity as quoted text with a comma, the run as a bare number.
    s.folder.zapisz("FIRMA\\Remanenty\\Re01-03-2024.REM", "\"A\",\"MĄKA\",\"2,50\",\"3,00\",\"01-01-2024\",\"G\"\n");
    s.folder.zapisz("FIRMA\\Remanenty\\Re02-03-2024.REM", "\"A\",\"MĄKA\",\"2,50\",3,\"01-01-2024\",\"G\"\n");
    for (const char* dzien : {"01-03-2024", "02-03-2024"}) {
        s.okno.DataRemanentu = dzien;
        s.okno.RodzajZawartosci = ZawartoscRemanentow::Remanent;
        PokazRemanent(s.stan, s.okno, s.dialogi);
        ASSERT_EQ(s.okno.wiersze.size(), 1u) << dzien;
        EXPECT_EQ(s.okno.wiersze[0], (QStringList{"1", "MĄKA", "2,50", "3", "7,5", "01-01-2024", "A", "G"})) << dzien;
        EXPECT_EQ(s.okno.lbwartosc, "7,5") << dzien;
    }
    // A purchases list keeps the value column empty, the total is formed all the same.
    s.okno.RodzajZawartosci = ZawartoscRemanentow::Zakupy;
    // DataRemanentu still holds 02-03-2024 from the loop, so the same file is shown again and only
    // the kind differs.
    PokazRemanent(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.wiersze[0][4], "");
    EXPECT_EQ(s.okno.lbwartosc, "7,5");
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());

    const struct {
        const char* tekst;
        const char* komunikat;
    } daty[] = {{"31-02-2024", "Niepoprawna data \"31-02-2024\""},
                {"1-3-2024", "Niepoprawna data \"1-3-2024\""},
                {"..\\..\\x-2024", "Niepoprawna data \"..\\..\\x-2024\""},
                {"03-03-2024", "Brak zbioru remanentu na dzień 03-03-2024"}};
    for (const auto& d : daty) {
        // Clearing first makes the count below cover this date alone. The answer is given before
        // the call, and the error is the second of the two messages.
        s.dialogi.wyczysc();
        s.okno.txtDataOd = d.tekst;
        s.dialogi.odpowiedz(Odpowiedz::OK);
        WybierzRemanent(s.stan, s.okno, s.dialogi);
        // The grid still held a row from the display above, so a refused date also has to empty
        // it.
        EXPECT_TRUE(s.okno.wiersze.empty()) << d.tekst;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 2) << d.tekst;
        EXPECT_TRUE(s.dialogi.komunikaty()[1].startsWith(d.komunikat)) << s.dialogi.komunikaty()[1].toStdString();
    }
}

// The file lists B before A and the grid shows A before B, so the display sorts by name. The
// year's list takes only files of the working year with a real date, which leaves out the one from
// 2023 and 31-02-2024.
TEST(OknoRemanentow, ZaladowanieListaIUsuwanieWierszy) {
    Remanenty s;
    s.folder.zapisz("FIRMA\\Remanenty\\Re15-03-2024.REM", "\"A\",\"B\",\"1\",2,\"\",\"\"\n\"A\",\"A\",\"1\",2,\"\",\"\"\n");
    s.folder.zapisz("FIRMA\\Remanenty\\Re01-02-2024.REM", "");
    s.folder.zapisz("FIRMA\\Remanenty\\Re01-02-2023.REM", "");
    s.folder.zapisz("FIRMA\\Remanenty\\Re31-02-2024.REM", "");
    ZaladujOknoRemanentow(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.txtDataOd, "01-01-2024");
    EXPECT_EQ(s.okno.txtDataKoncowa, "15-03-2024");
    EXPECT_EQ(s.okno.Label5, "Remanent na dzien 15-03-2024");
    EXPECT_EQ(s.okno.RodzajZawartosci, ZawartoscRemanentow::Przeplywy);
    EXPECT_EQ(s.kolumna(1), (QStringList{"A", "B"}));
    EXPECT_EQ(s.kolumna(4), (QStringList{"2", "2"}));
    EXPECT_EQ(ListaRemanentowRoku(s.stan), (QStringList{"Re01-02-2024.REM", "Re15-03-2024.REM"}));
    EXPECT_TRUE(WybierzPlikRemanentu(s.okno, "Re01-02-2024.REM"));
    EXPECT_EQ(s.okno.txtDataOd, "01-02-2024");
    UsunWierszRemanentow(s.okno, 1, s.dialogi);
    // The same row number works twice because the remaining row moves up into first place; the
    // third call finds nothing and says so.
    UsunWierszRemanentow(s.okno, 1, s.dialogi);
    EXPECT_TRUE(s.okno.wiersze.empty());
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    UsunWierszRemanentow(s.okno, 1, s.dialogi);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Nie ma juz co usuwać"});
    EXPECT_EQ(s.okno.lbwartosc, "4");  // the total is not computed again
}

// ---- the searches

namespace {

// Takings files and purchase registers of several days, one line each named after its day.
struct Szukanie : Remanenty {
    // The days come in neighbouring pairs around the limits used below, such as 14 and 15 March or
    // 10 and 11 May, so a period that is one day too wide or too narrow changes the result.
    Szukanie() {
        for (const char* d : {"14-03-2024", "15-03-2024", "31-03-2024", "30-04-2024", "10-05-2024", "11-05-2024",
                              "19-12-2023", "20-12-2023", "05-01-2024", "06-01-2024"}) {
            const QString dz(d);
            folder.zapisz("FIRMA\\utarg\\UD" + dz + ".dta", LiniaDnia("Mleko " + dz, "2", "1", "2,46", "1,5"));
            // Purchase registers carry the date without dashes: 14-03-2024 gives ZK14032024, while
            // the takings file keeps the dashes.
            folder.zapisz("FIRMA\\zk\\ZK" + dz.left(2) + dz.mid(3, 2) + dz.right(4) + ".dta",
                          LiniaDnia("Mleko " + dz, "2", "1", "2,46", "1,5"));
        }
    }
};

}  // namespace

// Both ends of the period belong to it, and days without a file are passed over without a message.
// Each period is run through both searches, which must find the same days.
TEST(SzukajTowaru, DniOkresuPrzezMiesiaceILata) {
    const struct {
        const char* od;
        const char* do_;
        QStringList dni;
    } przypadki[] = {
        {"15-03-2024", "10-05-2024", {"15-03-2024", "31-03-2024", "30-04-2024", "10-05-2024"}},
        {"20-12-2023", "05-01-2024", {"20-12-2023", "05-01-2024"}},
        {"15-03-2024", "15-03-2024", {"15-03-2024"}},
    };
    for (const auto& p : przypadki)
        for (const bool sprzedaz : {true, false}) {
            Szukanie s;
            s.okno.txtDataOd = p.od;
            s.okno.txtDataKoncowa = p.do_;
            s.okno.txtSzukanyTowar = "mleko";
            sprzedaz ? SzukajSprzedazy(s.stan, s.okno, s.dialogi) : SzukajZakupow(s.stan, s.okno, s.dialogi);
            QStringList nazwy;
            for (const QString& d : p.dni) nazwy << "Mleko " + d;
            EXPECT_EQ(s.kolumna(1), nazwy) << p.od << " " << sprzedaz;
            EXPECT_EQ(s.okno.RodzajZawartosci, sprzedaz ? ZawartoscRemanentow::Sprzedaz : ZawartoscRemanentow::Zakupy);
            if (sprzedaz) {
                // The sale date comes from the day of the file, since the line itself says
                // 01-02-2024 throughout.
                EXPECT_EQ(s.kolumna(4), p.dni);
            }
            EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join("\n").toStdString();
        }
    // A start after the end is refused and reads nothing.
    Szukanie s;
    // Compared as text, "01-12-2023" would come before "31-01-2023" and be accepted; the order has
    // to be judged by the calendar.
    s.okno.txtDataOd = "01-12-2023";
    s.okno.txtDataKoncowa = "31-01-2023";
    s.okno.txtSzukanyTowar = "mleko";
    SzukajSprzedazy(s.stan, s.okno, s.dialogi);
    EXPECT_TRUE(s.okno.wiersze.empty());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Data początkowa 01-12-2023 jest późniejsza od daty końcowej 31-01-2023 !"});
}

// The text matches anywhere in the name and regardless of case, so "ml" also finds "Ser mlekowy".
// Sales leave out lines with a purchase price of 0, purchases keep them. The purchases total is
// quantity times purchase price: 2 x 1,50 + 1,25 + 0 + 1 = 5,25.
TEST(SzukajTowaru, DopasowanieCenaZakupuIWartosc) {
    Remanenty s;
    const QString dzien = LiniaDnia("Mleko", "2", "2", "2,46", "1,50", "FV 7") + LiniaDnia("MLEKO", "2", "1", "2,46", "1,25") +
                          LiniaDnia("Ser mlekowy", "2", "3", "2,46", "0,00") + LiniaDnia("Mleko 2%", "2", "1", "2,46", "1") +
                          LiniaDnia("Kasa dnia poprzedniego", "", "1", "0", "0");
    s.folder.zapisz("FIRMA\\utarg\\UD05-03-2024.dta", dzien);
    s.folder.zapisz("FIRMA\\zk\\ZK05032024.dta", dzien);
    s.okno.txtDataOd = "01-03-2024";
    s.okno.txtDataKoncowa = "15-03-2024";
    const struct {
        const char* szukany;
        bool sprzedaz;
        QStringList nazwy;
        QString wartosc;
    } przypadki[] = {
        {"ml", true, {"Mleko", "MLEKO", "Mleko 2%"}, "stara"},  // "Ser mlekowy" has purchase price 0
        {"ml", false, {"Mleko", "MLEKO", "Ser mlekowy", "Mleko 2%"}, "5,25"},
        {"mleko2", false, {}, ""},
        {"2%", false, {"Mleko 2%"}, "1"},
    };
    for (const auto& p : przypadki) {
        // The marker shows who writes the total: a sales search leaves it alone, while a purchases
        // search replaces it, with an empty text when nothing is found.
        s.okno.lbwartosc = "stara";
        s.okno.txtSzukanyTowar = p.szukany;
        p.sprzedaz ? SzukajSprzedazy(s.stan, s.okno, s.dialogi) : SzukajZakupow(s.stan, s.okno, s.dialogi);
        EXPECT_EQ(s.kolumna(1), p.nazwy) << p.szukany;
        EXPECT_EQ(s.okno.lbwartosc, p.wartosc) << p.szukany;
    }
    SzukajZakupow(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.naglowki.mid(4), (QStringList{"DataZakupu", "Nr Faktury zakupu", "Firma Dost."}));
    s.okno.txtSzukanyTowar = "mleko";
    SzukajSprzedazy(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.naglowki.mid(4), (QStringList{"DataSprzedazy", "Nr Faktury sprzedaży", "Firma Dost."}));
    EXPECT_EQ(s.okno.wiersze[0], (QStringList{"1", "Mleko", "2,46", "2", "05-03-2024", "FV 7", "HURT"}));

    // An empty text changes nothing but the purchases search's kind.
    const auto wiersze = s.okno.wiersze;
    s.okno.txtSzukanyTowar.clear();
    SzukajSprzedazy(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.RodzajZawartosci, ZawartoscRemanentow::Sprzedaz);
    SzukajZakupow(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.wiersze, wiersze);
    EXPECT_EQ(s.okno.RodzajZawartosci, ZawartoscRemanentow::Zakupy);
    // Exactly two messages, one for each search with an empty text, also prove that none of the
    // searches before them raised one.
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Nie wpisano nazwy szukanego towaru", "Nie wpisano nazwy szukanego towaru"}));
}

// All 1200 hits come from a single day, and the row numbers must run on to the last one. Start and
// end are the same date, which is a valid period of one day.
TEST(SzukajTowaru, BezLimituTrafien) {
    Remanenty s;
    QString dzien;
    for (int i = 0; i < 1200; ++i) dzien += LiniaDnia(QStringLiteral("CHLEB %1").arg(i), "2", "1", "2,46", "1");
    s.folder.zapisz("FIRMA\\utarg\\UD05-03-2024.dta", dzien);
    s.okno.txtDataOd = s.okno.txtDataKoncowa = "05-03-2024";
    s.okno.txtSzukanyTowar = "chleb";
    SzukajSprzedazy(s.stan, s.okno, s.dialogi);
    ASSERT_EQ(s.okno.wiersze.size(), 1200u);
    EXPECT_EQ(s.okno.wiersze.back()[0], "1200");
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}
