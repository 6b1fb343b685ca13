/*
 * Exercises the debt register of a sales program through its public functions, against real files
 * in a test folder. A test writes a debts file from short descriptions, calls a listing, search,
 * entry, save or move, and then compares the returned rows or panel, the dialogs recorded and the
 * bytes left on disk. The working date is fixed at 15-03-2024, so overdue days, interest and
 * transfer dates come out as constants. Failures are injected through a callback that gets a step
 * number while files are written, which shows that a broken save leaves the old file and a broken
 * move leaves a debt in one file. The larger tests compare the fast paths, which split records on
 * demand or in runs, with records read whole.
 */
#include "core/debts/rejestr_dlugow.h"
#include "core/debts/odsetki.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "support/dlugi_testowe.h"
#include "support/faktury_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace {
const QString kDlugi = QStringLiteral("FIRMA\\dlug\\Dlugi.dta");
const QString kSplaty = QStringLiteral("FIRMA\\dlug\\Splaty.dta");

// A debt as a test describes it, with defaults that make it valid and overdue on the working date.
// Designated initializers must follow the order of the fields, so a new field belongs where
// existing uses still name theirs in sequence; moving one breaks the build of the tests that set
// it together with a neighbour.
struct D {
    QString nazwisko = QStringLiteral("NOWAK");
    QString kwota = QStringLiteral("100");
    QString termin = QStringLiteral("01-03-2024");
    std::vector<QString> splaty = {};
    QString imie = QStringLiteral("JAN");
    QString faktura = QStringLiteral("00044");
    QString skrot = {};
    QString nip = {};
    QString zakup = QStringLiteral("01-02-2024");
    int nr = 0;  // 0: the place in the file
};

// Builds a full record from the description. The address, postal and reserve fields get fixed
// non-empty values, so a test can tell whether an operation kept the fields it had no reason to
// touch.
Dlug Rekord(const D& d, int nr) {
    Dlug r;
    // The number goes in as a number and the other fields as texts. The writer leaves the first
    // item without quotes, and the case further down that quotes item 1 relies on that.
    r.NrKolejny = Item::Liczba(d.nr ? d.nr : nr);
    r.Nazwisko = Item::Tekst(d.nazwisko);
    r.Imie = Item::Tekst(d.imie);
    r.Miejscowosc = Item::Tekst(QStringLiteral("Kraków"));
    r.Ulica = Item::Tekst(QStringLiteral("Długa"));
    r.Telefon = Item::Tekst(QStringLiteral("123456789"));
    r.Poczta = Item::Tekst(QStringLiteral("Kraków 1"));
    r.NrDomu = Item::Tekst(QStringLiteral("5"));
    r.NrFaktury = Item::Tekst(d.faktura);
    r.DataZakupu = Item::Tekst(d.zakup);
    r.KwotaDlugu = Item::Tekst(d.kwota);
    r.Kod = Item::Tekst(QStringLiteral("30-001"));
    // Unused repayment slots are filled with "0", so {"30"} gives 30 followed by zeros. Repayments
    // beyond LiczbaSplatDlugu would be dropped without a message.
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i)
        r.Splaty[i].KwotaSplaty = Item::Tekst(i < d.splaty.size() ? d.splaty[i] : QStringLiteral("0"));
    r.TerminSplaty = Item::Tekst(d.termin);
    r.Uwagi = Item::Tekst(QStringLiteral("Fs240200044.dat"));
    r.Skrot = Item::Tekst(d.skrot);
    r.Nip = Item::Tekst(d.nip);
    r.PoleZapasowe = Item::Tekst(QStringLiteral("zapas"));
    return r;
}

// Numbers the debts 1, 2, 3 by their place, because the vector's size before the push is the index
// of the record being built. A description with its own nr overrides this.
QByteArray Bajty(const std::vector<D>& dlugi) {
    std::vector<Dlug> r;
    for (const D& d : dlugi) r.push_back(Rekord(d, static_cast<int>(r.size()) + 1));
    return ZapiszDlugi(r);
}

// FIRMA with the working date 15-03-2024 and its dlug and utarg folders.
struct Rejestr : SrodowiskoTestowe {
    Rejestr() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapiszLubFolder(kDlugi, QString());
        folder.zapiszLubFolder(QStringLiteral("FIRMA\\utarg\\x"), QString());
    }
    // Replaces the whole file, so a second call in one test stands for a change made by someone
    // else after the first read.
    void dlugi(const std::vector<D>& d, const QString& plik = kDlugi) const { folder.zapiszBajty(plik, Bajty(d)); }
    // Returns just the records that could be read. A file cut short therefore looks like a shorter
    // one here, so tests that care about damage compare bytes or use the full result of
    // CzytajDlugi.
    std::vector<Dlug> czytaj(const QString& plik = kDlugi) const {
        return CzytajDlugi(folder.czytajBajty(plik)).rekordy;
    }
    // Takes cell 0, the debt's number, from the rows in list order, so a comparison checks both
    // which debts are shown and their sequence.
    std::vector<QString> numery(const ListaRejestruDlugow& l) const {
        std::vector<QString> n;
        for (const auto& w : l.wiersze) n.push_back(w.komorka(0));
        return n;
    }
    // Uses the rate that applies when no setting is given, 12.5 percent. Tests of other rates call
    // WybierzDlug directly.
    WynikWyboruDlugu wybierz(int nr, WidokDlugow w = WidokDlugow::Dlugi) {
        return WybierzDlug(stan, dialogi, w, nr, StopaOdsetekZTekstu(std::nullopt));
    }
};

using V = std::vector<QString>;
}  // namespace

// A debt is overdue when something is still owed and its due date lies before the working date.
// Here debt 2 is due on the day itself, debt 3 a day later, debt 4 is paid and debt 5 overpaid by
// 1, so none of them counts. Debt 6 has no due date and does count, which gives 0,01 + 10 = 10,01.
TEST(RejestrDlugow, PrzeterminowaneWedlugDatyListy) {
    Rejestr s;
    s.dlugi({{.kwota = "100", .termin = "14-03-2024", .splaty = {"99,99"}},  // 0,01 left, due the day before
             {.kwota = "10", .termin = "15-03-2024"},
             {.kwota = "10", .termin = "16-03-2024"},
             {.kwota = "10", .termin = "01-01-2024", .splaty = {"10"}},
             {.kwota = "10", .termin = "01-01-2024", .splaty = {"11"}},
             {.kwota = "10", .termin = ""}});
    const ListaRejestruDlugow l = ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Przeterminowane);
    EXPECT_EQ(s.numery(l), (V{"1", "6"}));
    EXPECT_EQ(l.tekstRazem(), u"10,01");
    EXPECT_EQ(l.wiersze[0].komorka(6), u"99,99");
    EXPECT_EQ(l.wiersze[0].komorka(7), u"0,01");
    // The plain view of the same file keeps the six debts, so the overdue rule is a choice of rows
    // and not a limit of the reader.
    EXPECT_EQ(s.numery(ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi)).size(), 6u);
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

// Opening the register creates a missing debts file with no bytes in it, and an empty file then
// lists as zero rows with the total "0". The file of repaid debts is treated differently: listing
// it while it is missing shows a message.
TEST(RejestrDlugow, OtwarcieBezZbioruTworzyPustyZbior) {
    Rejestr s;
    const ListaRejestruDlugow l = OtworzRejestrDlugow(s.stan, s.dialogi);
    EXPECT_TRUE(l.wiersze.empty());
    EXPECT_EQ(l.tekstRazem(), u"0");
    ASSERT_TRUE(s.folder.plik(kDlugi).istniejePlik());
    EXPECT_TRUE(s.folder.czytajBajty(kDlugi).isEmpty());
    EXPECT_TRUE(ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi).wiersze.empty());
    // Must be checked before the repaid view is listed, since that call is the one that records a
    // message.
    EXPECT_TRUE(s.dialogi.zapis().empty());
    ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Splacone);
    EXPECT_EQ(s.dialogi.komunikaty(),
              QStringList{"Zbiór splat nie istnieje - po usunięciu spłaconego utworzy sie samoczynnie"});
}

// The invoice number must match in full, so "44" does not answer to "00044". The client is matched
// by name or by the skrot field, and the number alone is not enough.
TEST(RejestrDlugow, SzukanieNumeruFakturyJestDokladne) {
    Rejestr s;
    s.dlugi({{.faktura = "44"}, {.faktura = "00044"}, {.nazwisko = "Nowak", .faktura = "00044"},
             {.nazwisko = "X", .faktura = "00044", .skrot = "nowak"}, {.termin = "20-03-2024", .faktura = "00044"}});
    // The typed "nowak" finds debts 2 and 5, stored in capitals, but not debt 3, stored as
    // "Nowak". The case of the typed text is adapted, while the stored name is compared as it
    // stands.
    EXPECT_EQ(s.numery(SzukajNrFakturyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, "nowak", "", "00044")), (V{"2", "5"}));
    EXPECT_EQ(s.numery(SzukajNrFakturyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, "", "NOWAK", "00044")), (V{"4"}));
    // Debt 5 matches the name and number too, but it is due on 20-03-2024, so the overdue view
    // drops it.
    EXPECT_EQ(s.numery(SzukajNrFakturyDlugu(s.stan, s.dialogi, WidokDlugow::Przeterminowane, "NOWAK", "", "00044")),
              (V{"2"}));
    // With neither a name nor a skrot the result is empty, even though four debts carry this
    // invoice number.
    EXPECT_TRUE(SzukajNrFakturyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, "", "", "00044").wiersze.empty());
}

// One criterion decides at a time: skrot if given, else the name, else the NIP. Adding "now" to
// the NIP turns {1, 3} into {2, 3}, so the conditions are not combined; adding "kow" leaves {2},
// the debt whose skrot is "KOWAL".
TEST(RejestrDlugow, FiltrSkrotPrzedNazwaPrzedNipem) {
    Rejestr s;
    s.dlugi({{.nazwisko = "KOWALSKI", .nip = "1234567890"},
             {.nazwisko = "NOWAK", .skrot = "KOWAL"},
             {.nazwisko = "NOWAK", .nip = "1234567890"},
             {.nazwisko = "ZIELIŃSKA", .termin = "20-03-2024", .skrot = "zielka"}});
    // An eleven-digit NIP matches nothing although it begins with a stored one, and three empty
    // criteria give no rows instead of the full list. The last two cases differ only in the view:
    // debt 4 is not yet due.
    const struct {
        QString nip, nazwisko, skrot;
        WidokDlugow widok;
        V numery;
    } przypadki[] = {
        {"1234567890", "", "", WidokDlugow::Dlugi, {"1", "3"}},
        {"1234567890", "now", "", WidokDlugow::Dlugi, {"2", "3"}},
        {"1234567890", "now", "kow", WidokDlugow::Dlugi, {"2"}},
        {"12345678901", "", "", WidokDlugow::Dlugi, {}},
        {"", "", "", WidokDlugow::Dlugi, {}},
        {"", "", "ZIEL", WidokDlugow::Dlugi, {"4"}},
        {"", "", "ZIEL", WidokDlugow::Przeterminowane, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(s.numery(FiltrujDlugi(s.stan, s.dialogi, p.widok, p.nip, p.nazwisko, p.skrot)), p.numery)
            << p.nip.toStdString() << "/" << p.nazwisko.toStdString() << "/" << p.skrot.toStdString();
}

// The total has to equal the sum of the balances as shown in cell 7, to the grosz. The inputs mix
// a comma, a point and different numbers of decimals: 0,10 + 0,20 + 0 + 33,32 = 33,62.
TEST(RejestrDlugow, RazemToSumaKolumnySiodmej) {
    Rejestr s;
    s.dlugi({{.kwota = "0,10", .splaty = {}}, {.kwota = "0.2"}, {.kwota = "150,50", .splaty = {"100", "50,50"}},
             {.kwota = "33,33", .splaty = {"0,01"}}});
    const ListaRejestruDlugow l = ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi);
    std::int64_t suma = 0;
    for (const auto& w : l.wiersze) suma += std::llround(w.komorka(7).replace(u',', u'.').toDouble() * 100);
    EXPECT_EQ(l.razem, suma);
    EXPECT_EQ(l.tekstRazem(), u"33,62");
    EXPECT_EQ(l.wiersze[2].komorka(7), u"0");
}

// A listing stops at the first record it cannot use, keeps the rows before it with their total,
// and reports that record by its position counted from 1. Both kinds of damage are tried: an
// amount that is no number and bytes that end too early.
TEST(RejestrDlugow, RekordUcietyNazwanyPodSumaWierszyPrzed) {
    Rejestr s;
    QByteArray b = Bajty({{.kwota = "10"}, {.kwota = "20"}, {.kwota = "30", .splaty = {"abc"}}, {.kwota = "40"}});
    s.folder.zapiszBajty(kDlugi, b);
    ListaRejestruDlugow l = ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi);
    EXPECT_EQ(s.numery(l), (V{"1", "2"}));
    EXPECT_EQ(l.tekstRazem(), u"30");
    // Debt 4 is sound but comes after the break, so neither its row nor its 40 is included: 10 +
    // 20 = 30.
    EXPECT_EQ(l.rekordPrzerwania, 3);
    EXPECT_TRUE(s.dialogi.pokazano("rekordzie nr 3"));

    s.dialogi.wyczysc();
    // Forty bytes off the end reach into the second record, so just the first one is complete.
    s.folder.zapiszBajty(kDlugi, Bajty({{.kwota = "10"}, {.kwota = "20"}}).chopped(40));
    l = ListujWidokDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi);
    EXPECT_EQ(s.numery(l), (V{"1"}));
    EXPECT_EQ(l.tekstRazem(), u"10");
    EXPECT_TRUE(s.dialogi.pokazano("rekordzie nr 2"));
}

// Days are counted on the calendar, across year ends and leap days, and are negative when the
// second date is earlier. From 05-01-2024 to 10-02-2025 there are 366 days to the same day next
// year and 36 more, 402 together. A date may also be written with the year first.
TEST(DniOdDo, DniKalendarzowe) {
    const struct {
        const char *od, *do_;
        int dni;
    } przypadki[] = {
        {"20-12-2024", "10-01-2025", 21}, {"01-12-2023", "15-01-2024", 45}, {"15-12-2024", "10-01-2025", 26},
        {"05-01-2024", "10-02-2025", 402}, {"10-01-2025", "28-12-2024", -13}, {"31-03-2025", "30-04-2025", 30},
        {"15-12-2023", "10-01-2025", 392}, {"2024-03-15", "16-03-2024", 1},  {"15-03-2024", "15-03-2024", 0},
    };
    for (const auto& p : przypadki) EXPECT_EQ(DniOdDo(p.od, p.do_), p.dni) << p.od << " " << p.do_;
    // The result is an optional: an impossible or empty date gives no value, which is different
    // from 0, the answer for two equal dates.
    EXPECT_FALSE(DniOdDo("31-02-2024", "15-03-2024"));
    EXPECT_FALSE(DniOdDo("", "15-03-2024"));
}

// Interest is balance × rate / 100 × days / 365, in grosze, rounded once at the end. For 36500 gr
// over one day at 12.5 this is exactly 12.5 and gives 13; dividing by 366 for a leap year would
// give 12. For 124549 gr over 392 days it is 16720.28, so 16720.
TEST(GroszeOdsetek, JednoZaokraglenieDoGroszy) {
    const StopaOdsetek domyslna = StopaOdsetekZTekstu(std::nullopt);
    // Stops the test if the default rate changes, because the figures in the table below are
    // worked out for 12.5.
    ASSERT_EQ(domyslna.stopa, 12.5);
    const struct {
        std::int64_t saldo;
        int dni;
        double stopa;
        std::int64_t odsetki;
    } przypadki[] = {
        {36500, 1, 12.5, 13}, {100000, 30, 12.5, 1027}, {200000, 45, 12.5, 3082}, {100000, 30, 11.25, 925},
        {100000, 0, 12.5, 0},  {100000, -13, 12.5, 0},    {-5000, 30, 12.5, 0},     {124549, 392, 12.5, 16720},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(GroszeOdsetek(p.saldo, p.dni, p.stopa), p.odsetki) << p.saldo << " " << p.dni << " " << p.stopa;
}

// A rate is accepted with a comma or a point, and 0 is a valid rate. Text, 150, a negative number
// and an empty setting give no rate, and the message quotes the text it refused. An absent setting
// is another matter: it gives the default of 12.5.
TEST(StopaOdsetek, UstawienieNazwaneGdyNieJestStopa) {
    EXPECT_EQ(StopaOdsetekZTekstu(QStringLiteral("11,25")).stopa, 11.25);
    EXPECT_EQ(StopaOdsetekZTekstu(QStringLiteral("11.25")).stopa, 11.25);
    EXPECT_EQ(StopaOdsetekZTekstu(QStringLiteral("0")).stopa, 0.0);
    for (const char* zla : {"abc", "150", "-1", ""}) {
        const StopaOdsetek s = StopaOdsetekZTekstu(QString::fromUtf8(zla));
        EXPECT_FALSE(s.stopa) << zla;
        // The quotes are part of the expected message, so that an empty setting is still visible
        // in it as "".
        EXPECT_TRUE(s.blad.contains(QStringLiteral("\"%1\"").arg(zla))) << zla;
    }
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath("u.ini"), QSettings::IniFormat);
    EXPECT_EQ(WczytajStopeOdsetek(ustawienia).stopa, 12.5);
    ustawienia.setValue("Dlugi/OdsetkiUstawowe", "11,25");
    EXPECT_EQ(WczytajStopeOdsetek(ustawienia).stopa, 11.25);
}

// The rate as a user types it into the settings file, with no quotes: a comma or a point.
TEST(StopaOdsetek, UstawienieWpisaneWPlikuZPrzecinkiemLubKropka) {
    // QSettings reads an unquoted value with commas from an INI file as a list of strings, so
    // 11,25 arrives in two parts that have to be joined again. The same joining lets the message
    // for 1,2,3 name the whole text. The quoted "9,5" arrives as one string.
    const struct {
        const char* wiersz;
        std::optional<double> stopa;
        const char* nazwane;  // the text the message names, nullptr when there is no message
    } przypadki[] = {
        {"OdsetkiUstawowe=11,25", 11.25, nullptr}, {"OdsetkiUstawowe=11.25", 11.25, nullptr},
        {"OdsetkiUstawowe=\"9,5\"", 9.5, nullptr}, {"OdsetkiUstawowe=7", 7.0, nullptr},
        {"OdsetkiUstawowe=abc,de", std::nullopt, "\"abc,de\""}, {"OdsetkiUstawowe=1,2,3", std::nullopt, "\"1,2,3\""},
        {"OdsetkiUstawowe=", std::nullopt, "\"\""}, {"Inne=1", 12.5, nullptr},
    };
    for (const auto& p : przypadki) {
        // A new folder per case gives a new file path. QSettings shares what it has read between
        // objects on the same path, so reusing one could bring back the previous case's value.
        QTemporaryDir katalog;
        QFile plik(katalog.filePath("Torvan.ini"));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(QByteArray("[Dlugi]\r\n") + p.wiersz + "\r\n");
        // Closing flushes the buffered text to disk; QSettings opens the file by name and would
        // otherwise miss it.
        plik.close();
        QSettings ustawienia(plik.fileName(), QSettings::IniFormat);
        const StopaOdsetek s = WczytajStopeOdsetek(ustawienia);
        EXPECT_EQ(s.stopa, p.stopa) << p.wiersz;
        if (p.nazwane)
            EXPECT_TRUE(s.blad.contains(QString::fromUtf8(p.nazwane))) << p.wiersz << " " << s.blad.toStdString();
        else
            EXPECT_TRUE(s.blad.isEmpty()) << p.wiersz;
    }
}

// Selecting a debt fills the panel and works out three labels: days from sale to due date, days
// past the due date, and interest on the balance.
TEST(WybierzDlug, PanelZDniamiIOdsetkami) {
    Rejestr s;
    s.dlugi({{.kwota = "1000", .termin = "14-02-2024", .zakup = "01-02-2024"},
             {.kwota = "100", .termin = "20-03-2024", .splaty = {"12,555"}},
             {.kwota = "50", .termin = "2024-03-01", .zakup = "2024-02-01"}});
    WynikWyboruDlugu w = s.wybierz(1);
    ASSERT_TRUE(w.wczytano && w.daty);
    // From 01-02 to 14-02 is 13 days; from 14-02 to 15-03 is 30, as February 2024 has 29 days.
    // Interest on 1000 zł for 30 days at 12.5 is 10,27, and at 11,25 it is 9,25.
    EXPECT_EQ(w.LbDniPrzelewu, u"13");
    EXPECT_EQ(w.LbPrzeterminowane, u"30");
    EXPECT_EQ(w.LbOdsetkiUstawowe, u"10,27");
    EXPECT_EQ(w.panel.txtSaldo, u"1000");
    EXPECT_EQ(w.wybrany.numer, 1);
    w = WybierzDlug(s.stan, s.dialogi, WidokDlugow::Dlugi, 1, StopaOdsetekZTekstu(QStringLiteral("11,25")));
    EXPECT_EQ(w.LbOdsetkiUstawowe, u"9,25");
    // An unusable rate blanks the interest and nothing else: the days are still shown, and the
    // check at the end of the test proves that no dialog appears.
    w = WybierzDlug(s.stan, s.dialogi, WidokDlugow::Dlugi, 1, StopaOdsetekZTekstu(QStringLiteral("abc")));
    EXPECT_EQ(w.LbPrzeterminowane, u"30");
    EXPECT_TRUE(w.LbOdsetkiUstawowe.isEmpty());

    w = s.wybierz(2);
    // A debt due in five days shows -5 and no interest. The repayment 12,555 is rounded to 12,56
    // before the balance is taken, so 100 - 12,56 = 87,44.
    EXPECT_EQ(w.LbPrzeterminowane, u"-5");
    EXPECT_EQ(w.LbOdsetkiUstawowe, u"0");
    EXPECT_EQ(w.panel.txtKwotaSplaty[0], u"12,56");
    EXPECT_EQ(w.panel.txtKwotaSplaty[1], u"0");
    EXPECT_EQ(w.panel.txtSaldo, u"87,44");
    w = s.wybierz(3);
    EXPECT_EQ(w.LbPrzeterminowane, u"14");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

// The due date lies in the next calendar year, so days must come from full dates: 10-01-2025 is
// 301 days after the working date. Comparing day and month alone would make the debt look overdue.
TEST(WybierzDlug, TerminWPrzyszlymRokuBezOdsetek) {
    Rejestr s;
    s.dlugi({{.kwota = "1000", .termin = "10-01-2025", .zakup = "01-12-2024"}, {.termin = "1-3-2024"}});
    WynikWyboruDlugu w = s.wybierz(1);
    EXPECT_EQ(w.LbPrzeterminowane, u"-301");
    EXPECT_EQ(w.LbOdsetkiUstawowe, u"0");
    // The due date "1-3-2024" has no leading zeros and is not taken as a date. The debt is still
    // loaded, but the daty flag stays false and a message is shown, so callers must test the two
    // flags separately.
    w = s.wybierz(2);
    EXPECT_TRUE(w.wczytano);
    EXPECT_FALSE(w.daty);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Brak ustalonej daty! "});
}

namespace {
// A valid panel for a manual entry, with input that needs converting: double quotes in the name, a
// decimal point, and a repayment with three decimals. The sale date is left unset on purpose of
// the test that expects the working date in its place.
PanelDlugu PanelWpisu() {
    PanelDlugu p;
    p.txtNazwisko = "NOWY \"KLIENT\"";
    p.txtImie = "ADAM";
    p.txtTelefon = "123456789";
    p.txtKwotaDlugu = "150.50";
    p.txtTerminSplaty = "30-03-2024";
    p.txtKwotaSplaty[0] = "12.50";
    p.txtKwotaSplaty[1] = "12,555";
    return p;
}
}  // namespace

// A new debt is appended at the end with the highest number in the file plus one: after 1, 7 and 3
// it gets 8. The number comes from the file and not from the rows currently shown.
TEST(WpiszDlugRecznie, NumerNajwyzszyPlusJedenIKwoty) {
    Rejestr s;
    s.dlugi({{.nr = 1}, {.termin = "20-03-2024", .nr = 7}, {.nr = 3}});
    // The overdue view after a search shows two rows: a count would give 3, which is taken.
    ASSERT_EQ(SzukajNrFakturyDlugu(s.stan, s.dialogi, WidokDlugow::Przeterminowane, "NOWAK", "", "00044").wiersze.size(), 2u);
    const WynikWpisuDlugu w = WpiszDlugRecznie(s.stan, s.dialogi, WidokDlugow::Przeterminowane, PanelWpisu());
    ASSERT_TRUE(w.dopisano);
    const std::vector<Dlug> r = s.czytaj();
    ASSERT_EQ(r.size(), 4u);
    const Dlug& n = r[3];
    EXPECT_EQ(n.NrKolejny.tekst(), u"8");
    // A double quote would end a text item in the file, so it is stored as two apostrophes.
    EXPECT_EQ(n.Nazwisko.tekst(), u"NOWY ''KLIENT''");
    // The debt amount is kept as typed, with its point, whereas repayments are rounded to grosze
    // and written with a comma: 12.50 becomes 12,5 and 12,555 becomes 12,56. Saving changes to an
    // existing debt does convert this amount.
    EXPECT_EQ(n.KwotaDlugu.tekst(), u"150.50");
    EXPECT_EQ(n.Splaty[0].KwotaSplaty.tekst(), u"12,5");
    EXPECT_EQ(n.Splaty[1].KwotaSplaty.tekst(), u"12,56");
    EXPECT_EQ(n.Splaty[2].KwotaSplaty.tekst(), u"0");
    EXPECT_EQ(n.DataZakupu.tekst(), u"15-03-2024");
    EXPECT_TRUE(n.Poczta.pusty() && n.DataPrzeniesienia.pusty() && n.PoleZapasowe.pusty());
    // 150,50 - 12,50 - 12,56 = 125,44, so the balance in the returned row uses the rounded
    // repayments.
    EXPECT_EQ(w.wiersz.komorka(7), u"125,44");
}

// An entry refused by a check must leave the file byte for byte as it was. Every case starts from
// the valid panel and spoils one thing, so the message can be tied to that one cause.
TEST(WpiszDlugRecznie, OdmowyNieZapisujaNiczego) {
    const struct {
        const char* opis;
        std::function<void(PanelDlugu&)> zmien;
        QString komunikat;
    } przypadki[] = {
        {"no due date", [](PanelDlugu& p) { p.txtTerminSplaty.clear(); }, "Brak ustalonego terminu spłaty zadłużenia !"},
        {"no name", [](PanelDlugu& p) { p.txtNazwisko.clear(), p.txtImie.clear(); }, "Brak danych o kliencie lub kwoty zadłużenia"},
        {"amount no number", [](PanelDlugu& p) { p.txtKwotaDlugu = "sto"; }, "Kwota zadłużenia \"sto\" nie jest liczbą !"},
        {"repayment no number", [](PanelDlugu& p) { p.txtKwotaSplaty[3] = "1,2,3"; }, "Kwota spłaty nr 4 \"1,2,3\" nie jest liczbą !"},
    };
    for (const auto& p : przypadki) {
        Rejestr s;
        s.dlugi({{}});
        const QByteArray przed = s.folder.czytajBajty(kDlugi);
        PanelDlugu panel = PanelWpisu();
        p.zmien(panel);
        EXPECT_FALSE(WpiszDlugRecznie(s.stan, s.dialogi, WidokDlugow::Dlugi, panel).dopisano) << p.opis;
        // Compares the last message, so a dialog shown earlier would not fail this test; the
        // result flag and the bytes are checked separately.
        EXPECT_EQ(s.dialogi.komunikaty().last(), p.komunikat) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty(kDlugi), przed) << p.opis;
    }
}

// The checks run in a fixed order: name and amount, sale date, due date, phone. The first three
// cases break two things at once and expect one message, which pins down which check comes first.
// The second half makes a successful save and looks at what changed and what did not.
TEST(ZapiszZmianyDlugu, KolejnoscSprawdzenIUdanyZapis) {
    const struct {
        const char* opis;
        std::function<void(PanelDlugu&)> zmien;
        QString komunikat;  // empty: nothing shown
    } przypadki[] = {
        {"no name and no due date", [](PanelDlugu& p) { p.txtNazwisko.clear(), p.txtTerminSplaty.clear(); },
         "Brak wpisu kwoty zadluzenia  lub nazwy klienta "},
        {"no sale date", [](PanelDlugu& p) { p.txtDataZakupu.clear(), p.txtTerminSplaty.clear(); }, "Wpisz Date zakupu!"},
        {"no due date", [](PanelDlugu& p) { p.txtTerminSplaty.clear(), p.txtTelefon.clear(); },
         "Brak ustalonego terminu spłaty zadłużenia !"},
        {"phone of 8", [](PanelDlugu& p) { p.txtTelefon = "12345678"; }, "To nie jest prawidłowy nr telefonu "},
    };
    for (const auto& p : przypadki) {
        Rejestr s;
        s.dlugi({{}});
        const QByteArray przed = s.folder.czytajBajty(kDlugi);
        WynikWyboruDlugu w = s.wybierz(1);
        p.zmien(w.panel);
        EXPECT_FALSE(ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel).zapisano) << p.opis;
        // The full list is compared, so the save must stop at the first failed check and show
        // nothing after it.
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{p.komunikat}) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty(kDlugi), przed) << p.opis;
    }
    Rejestr s;
    s.dlugi({{.nazwisko = "A"}, {.nazwisko = "B", .termin = "20-03-2024"}, {.nazwisko = "C"}});
    const QByteArray przed = s.folder.czytajBajty(kDlugi);
    WynikWyboruDlugu w = s.wybierz(2);
    w.panel.txtTelefon = "123456789";
    w.panel.txtKwotaDlugu = "150.50";
    w.panel.txtKwotaSplaty[0] = "12.50";
    // An emptied repayment is allowed and is saved as "0". The repayments add up to 162,50 against
    // a debt of 150,50, so an overpaid debt can be saved as well.
    w.panel.txtKwotaSplaty[1] = "";
    w.panel.txtKwotaSplaty[2] = "150,00";
    w.panel.txtUwagi = "a\"b";
    // With no debt selected the save returns without writing. It also shows nothing, because the
    // dialogs are expected to be empty at the end of the test.
    EXPECT_FALSE(ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, {}, w.panel).zapisano);
    const WynikZmianyDlugow z = ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel);
    ASSERT_TRUE(z.zapisano);
    EXPECT_EQ(z.panel.txtKwotaDlugu, u"150,50");
    EXPECT_EQ(z.lista.wiersze.size(), 3u);
    const QByteArray po = s.folder.czytajBajty(kDlugi);
    const QList<QByteArray> liniePrzed = przed.split('\n'), liniePo = po.split('\n');
    ASSERT_EQ(liniePo.size(), liniePrzed.size());
    EXPECT_EQ(liniePo[0], liniePrzed[0]);
    EXPECT_EQ(liniePo[2], liniePrzed[2]);
    const Dlug d = s.czytaj()[1];
    EXPECT_EQ(d.NrKolejny.tekst(), u"2");
    EXPECT_EQ(d.KwotaDlugu.tekst(), u"150,50");
    EXPECT_EQ(d.Splaty[0].KwotaSplaty.tekst(), u"12,5");
    EXPECT_EQ(d.Splaty[1].KwotaSplaty.tekst(), u"0");
    EXPECT_EQ(d.Splaty[2].KwotaSplaty.tekst(), u"150");
    EXPECT_EQ(d.Uwagi.tekst(), u"a''b");
    // These two values were not edited and must survive the save, so the panel is laid over the
    // existing record instead of a new record being built from it.
    EXPECT_EQ(d.Poczta.tekst(), u"Kraków 1");
    EXPECT_EQ(d.PoleZapasowe.tekst(), u"zapas");
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

// A selection is more than a position: it holds the number, name, first name and invoice. After
// the file is replaced, number 2 is C and B has number 1, so no record fits the old selection and
// both operations refuse. Going by the number alone would overwrite C.
TEST(ZapiszZmianyDlugu, DlugZmienionyGdzieIndziejNieZnaleziony) {
    Rejestr s;
    s.dlugi({{.nazwisko = "A"}, {.nazwisko = "B"}});
    const WynikWyboruDlugu w = s.wybierz(2);
    s.dlugi({{.nazwisko = "B"}, {.nazwisko = "C"}});  // another workstation moved A: B is now 1, C is 2
    const QByteArray przed = s.folder.czytajBajty(kDlugi);
    // Both functions share one signature, which lets the loop call them through a pointer. Default
    // arguments do not apply to such a call, so the empty step callback is passed explicitly.
    for (auto operacja : {&ZapiszZmianyDlugu, &PrzeniesDlugDoSplaconych}) {
        s.dialogi.wyczysc();
        const WynikZmianyDlugow z = operacja(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel, {});
        EXPECT_FALSE(z.zapisano);
        // The panel comes back as it was, so what the user typed is not lost when the debt cannot
        // be found.
        EXPECT_EQ(z.panel.txtNazwisko, u"B");
        EXPECT_TRUE(s.dialogi.pokazano("Nie znaleziono wybranego długu"));
        EXPECT_EQ(s.folder.czytajBajty(kDlugi), przed);
        EXPECT_FALSE(s.folder.plik(kSplaty).istniejePlik());
    }
}

// An error at either step of the write must leave the old file whole and hand back the edited
// panel for another try. If the save did not reach one of the two step numbers, that round would
// succeed and fail the test.
TEST(ZapiszZmianyDlugu, BladZapisuZostawiaPanelIZbior) {
    for (int krok : {0, 1}) {
        Rejestr s;
        s.dlugi({{.nazwisko = "A"}});
        const QByteArray przed = s.folder.czytajBajty(kDlugi);
        WynikWyboruDlugu w = s.wybierz(1);
        w.panel.txtKwotaSplaty[0] = "10";
        const WynikZmianyDlugow z =
            ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel, [krok](int k) {
                // The exception takes the place of a disk error; its number has to show up in the
                // message to the user.
                if (k == krok) throw Blad(61, "Dysk pełny");
            });
        EXPECT_FALSE(z.zapisano);
        EXPECT_EQ(z.panel.txtKwotaSplaty[0], u"10");
        EXPECT_EQ(s.folder.czytajBajty(kDlugi), przed) << krok;
        EXPECT_TRUE(s.dialogi.pokazano("Błąd 61 w lini ")) << s.dialogi.komunikaty().join('|').toStdString();
    }
}

// A debts file of some megabyte, whose records the save reads a run of its bytes at a time: the file written holds
// every record as read but the chosen one, changed by the panel, each in the writer's form, whatever form a record
// stood in and wherever the chosen one stands; a file cut short is named and left as it was.
TEST(ZapiszZmianyDlugu, DuzyZbiorJakRekordPoRekordzie) {
    // The number and the name both follow from i, so any record can be recognised after a save.
    // The amounts vary from 10,25 to 909,25, which also varies the record lengths and shifts where
    // the runs of bytes end.
    const auto dlug = [](int i) {
        return Rekord({.nazwisko = QStringLiteral("K%1").arg(i), .kwota = QStringLiteral("%1,25").arg(i % 900 + 10)}, i);
    };
    const struct {
        const char* opis;
        std::function<void(QByteArray&)> zmien;
    } inne[] = {
        {"item 1 after a blank", [](QByteArray& r) { r.prepend(' '); }},
        {"item 1 a quoted text", [](QByteArray& r) { r.insert(r.indexOf(','), '"').prepend('"'); }},
    };
    for (const auto& inny : inne)
        for (const ZbiorWBiegach& p : ZbioryWBiegach(4000, dlug, inny.opis, inny.zmien))
            for (const int numer : {1, 1333, 1334, 2000, 2001, 3999}) {
                SCOPED_TRACE(testing::Message() << p.opis << ", debt " << numer);
                Rejestr s;
                s.folder.zapiszBajty(kDlugi, p.bajty);
                WynikWyboruDlugu w = s.wybierz(numer);
                // A damaged file may give no usable selection, so the selection and the fields
                // that are checked are filled in by hand. The refusal then comes from the state of
                // the file and not from an earlier check.
                if (!p.caly) {
                    w.wybrany = {numer, QStringLiteral("K%1").arg(numer), QStringLiteral("JAN"), QStringLiteral("00044")};
                    w.panel.txtNazwisko = w.wybrany.nazwisko;
                    w.panel.txtDataZakupu = w.panel.txtTerminSplaty = QStringLiteral("01-03-2024");
                    w.panel.txtKwotaDlugu = QStringLiteral("10");
                }
                ASSERT_TRUE(w.wybrany.wybrany());
                w.panel.txtTelefon = QStringLiteral("600100200");
                w.panel.txtKwotaSplaty[1] = QStringLiteral("5");
                // Selecting may already have reported the damage. Clearing the dialogs makes sure
                // the message tested below comes from the save.
                s.dialogi.wyczysc();
                const WynikZmianyDlugow z = ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel);
                ASSERT_EQ(z.zapisano, p.caly);
                if (!p.caly) {
                    EXPECT_EQ(s.folder.czytajBajty(kDlugi), p.bajty);
                    EXPECT_TRUE(s.dialogi.pokazano("uszkodzony"));
                    continue;
                }
                const QByteArray po = s.folder.czytajBajty(kDlugi);
                std::vector<Dlug> oczekiwane = CzytajDlugi(p.bajty).rekordy;
                const std::vector<Dlug> zapisane = CzytajDlugi(po).rekordy;
                ASSERT_EQ(zapisane.size(), oczekiwane.size());
                const std::size_t k = static_cast<std::size_t>(numer) - 1;
                EXPECT_EQ(zapisane[k].Telefon.tekst(), u"600100200");
                EXPECT_EQ(zapisane[k].Splaty[1].KwotaSplaty.tekst(), u"5");
                // Name and amount are compared with the original before the saved record is taken
                // over as the expected one; after that, a mistake in this record could no longer
                // be seen.
                EXPECT_EQ(zapisane[k].Nazwisko.tekst(), oczekiwane[k].Nazwisko.tekst());
                EXPECT_EQ(zapisane[k].KwotaDlugu.tekst(), oczekiwane[k].KwotaDlugu.tekst());
                // With the changed record copied in, the whole file can be compared with what the
                // writer makes of the records, which covers every other debt at once.
                oczekiwane[k] = zapisane[k];
                EXPECT_EQ(po, ZapiszDlugi(oczekiwane));
                EXPECT_EQ(RoznicaOdSwiezejListy(s.stan, s.dialogi, z.lista, PlikDlugow::Dlugi, {0, 1, 7}), "");
            }
}

// A debt counts as repaid when its balance is strictly between -1,00 and 1,00 zł. A has 0,99, C
// has -0,99, and E and F have 0, so they move; B with exactly 1,00 and D with -1,00 stay.
TEST(PrzeniesSplaconeDlugi, PonizejZlotegoWObieStrony) {
    Rejestr s;
    s.dlugi({{.nazwisko = "A", .kwota = "10", .splaty = {"9,01"}}, {.nazwisko = "B", .kwota = "10", .splaty = {"9"}},
             {.nazwisko = "C", .kwota = "10", .splaty = {"10,99"}}, {.nazwisko = "D", .kwota = "10", .splaty = {"11"}},
             {.nazwisko = "E", .kwota = "13,00", .splaty = {"12,50", "0,50"}}, {.nazwisko = "F", .kwota = ""}});
    // The existing repaid debts carry the numbers 1, 2 and 7, which tells numbering by count from
    // numbering by the highest number.
    s.dlugi({{.nr = 1}, {.nr = 2}, {.nr = 7}}, kSplaty);
    const WynikZmianyDlugow z = PrzeniesSplaconeDlugi(s.stan, s.dialogi);
    ASSERT_TRUE(z.zapisano);
    const std::vector<Dlug> dlugi = s.czytaj(), splaty = s.czytaj(kSplaty);
    ASSERT_EQ(dlugi.size(), 2u);
    // The debts that stay are renumbered from 1 in their old order.
    EXPECT_EQ(dlugi[0].Nazwisko.tekst() + dlugi[0].NrKolejny.tekst() + dlugi[1].Nazwisko.tekst() + dlugi[1].NrKolejny.tekst(),
              u"B1D2");
    ASSERT_EQ(splaty.size(), 7u);
    QString przeniesione;
    for (std::size_t i = 3; i < 7; ++i) przeniesione += splaty[i].Nazwisko.tekst() + splaty[i].NrKolejny.tekst() + u' ';
    // The moved debts go to the end and continue from the count of three records: 4, 5, 6, 7.
    EXPECT_EQ(przeniesione, u"A4 C5 E6 F7 ");
    EXPECT_EQ(splaty[3].DataPrzeniesienia.tekst(), u"15-03-2024");
    // This bulk move stamps the transfer date but keeps the due date. Moving a single debt by hand
    // replaces the due date with the working date.
    EXPECT_EQ(splaty[3].TerminSplaty.tekst(), u"01-03-2024");
    EXPECT_EQ(z.lista.wiersze.size(), 2u);
}

// A debts file of some megabyte, which the move reads a run of its bytes at a time: the debts that stay are
// written renumbered as the records read give them, the grid lists them as a fresh listing of the new file does,
// whatever form a debt stands in and wherever; a file cut short is named and left as it was.
TEST(PrzeniesSplaconeDlugi, DuzyZbiorJakRekordPoRekordzie) {
    const auto dlug = [](int i) {
        // every fourth repaid, a negative balance among those that stay
        const QString kwota = QStringLiteral("%1,25").arg(i % 900 + 10);
        // Three kinds of debt: divisible by 4, repaid in full; otherwise divisible by 5, overpaid
        // by 9,75, which is past the limit of 1 zł and so stays; the rest owe at least 9,25.
        return Rekord({.nazwisko = QStringLiteral("K%1").arg(i), .kwota = kwota,
                       .splaty = {i % 4 == 0 ? kwota : i % 5 == 0 ? QStringLiteral("%1").arg(i % 900 + 20) : QStringLiteral("1")}},
                      i);
    };
    for (const ZbiorWBiegach& p : ZbioryWBiegach(4000, dlug, "item 1 after a blank", [](QByteArray& r) { r.prepend(' '); })) {
        Rejestr s;
        s.folder.zapiszBajty(kDlugi, p.bajty);
        const WynikZmianyDlugow z = PrzeniesSplaconeDlugi(s.stan, s.dialogi);
        ASSERT_EQ(z.zapisano, p.caly) << p.opis;
        if (!p.caly) {
            EXPECT_EQ(s.folder.czytajBajty(kDlugi), p.bajty) << p.opis;
            EXPECT_TRUE(s.dialogi.pokazano("uszkodzony")) << p.opis;
            continue;
        }
        std::vector<Dlug> zostaja, przeniesione;
        // The expected result is built the slow way, by splitting whole records on the same limit
        // in grosze. The balance is taken before the record is moved from.
        for (Dlug& d : CzytajDlugi(p.bajty).rekordy) {
            const std::int64_t saldo = GroszeSalda(d);
            (saldo > -100 && saldo < 100 ? przeniesione : zostaja).push_back(std::move(d));
        }
        Przenumeruj(zostaja);
        EXPECT_EQ(s.folder.czytajBajty(kDlugi), ZapiszDlugi(zostaja)) << p.opis;
        const std::vector<Dlug> splaty = s.czytaj(kSplaty);
        ASSERT_EQ(splaty.size(), przeniesione.size()) << p.opis;
        EXPECT_EQ(splaty.back().Nazwisko.tekst(), przeniesione.back().Nazwisko.tekst()) << p.opis;
        EXPECT_EQ(RoznicaOdSwiezejListy(s.stan, s.dialogi, z.lista, PlikDlugow::Dlugi, {0, 1, 7}), "") << p.opis;
        // The shared record counter must follow the file just written, that is, the number of
        // debts that stayed.
        EXPECT_EQ(s.stan.klient.LicznikRekordow, static_cast<int>(zostaja.size())) << p.opis;
    }
}

// The move changes two files, so an error may strike between them. Whichever step fails, after the
// unfinished write has been settled the debt must be in exactly one file, neither lost nor
// doubled.
TEST(PrzeniesSplaconeDlugi, BladMiedzyPlikamiZostawiaDlugWJednym) {
    for (int krok : {0, 1, 2}) {
        Rejestr s;
        s.dlugi({{.nazwisko = "A", .kwota = "10", .splaty = {"10"}}, {.nazwisko = "B"}});
        EXPECT_FALSE(PrzeniesSplaconeDlugi(s.stan, s.dialogi, [krok](int k) {
                         if (k == krok) throw Blad(61, "Dysk pełny");
                     }).zapisano);
        // Settles a write of several files that was interrupted, either forward or back. The files
        // are compared after this call because before it they may disagree.
        DokonczZapisyWieluPlikow(KatalogFirmy(s.stan));
        const std::vector<Dlug> dlugi = s.czytaj();
        const bool wDlugach = !dlugi.empty() && dlugi[0].Nazwisko.tekst() == u"A";
        const bool wSplatach = s.folder.plik(kSplaty).istniejePlik() && s.czytaj(kSplaty).size() == 1;
        // Two booleans that differ mean one is true, which is the "exactly one file" condition.
        // The step number in the output tells which round failed.
        EXPECT_NE(wDlugach, wSplatach) << krok;
    }
}

// Moving one debt by hand closes it: the ninth repayment is set to what the other eight leave
// open. With 100 owed, 30 from the file and 20 typed in the panel, that is 50. An amount already
// in the ninth field is replaced by this rest, so "10" gives 50 too and not 40.
TEST(PrzeniesDlugDoSplaconych, ResztaJakoDziewiataSplata) {
    const struct {
        QString dziewiata;
        QString oczekiwana;
    } przypadki[] = {{"", "50"}, {"10", "50"}};
    for (const auto& p : przypadki) {
        Rejestr s;
        s.dlugi({{.nazwisko = "A"}, {.nazwisko = "B", .kwota = "100", .splaty = {"30"}}, {.nazwisko = "C"}});
        s.dlugi({{.nr = 1}, {.nr = 2}, {.nr = 7}}, kSplaty);
        WynikWyboruDlugu w = s.wybierz(2);
        // Typed after the selection and not saved, yet it must be part of the move, so the
        // operation works from the panel and not just from the file.
        w.panel.txtKwotaSplaty[1] = "20";
        w.panel.txtKwotaSplaty[8] = p.dziewiata;
        const WynikZmianyDlugow z = PrzeniesDlugDoSplaconych(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel);
        ASSERT_TRUE(z.zapisano) << s.dialogi.komunikaty().join('|').toStdString();
        const std::vector<Dlug> dlugi = s.czytaj(), splaty = s.czytaj(kSplaty);
        ASSERT_EQ(dlugi.size(), 2u);
        EXPECT_EQ(dlugi[1].Nazwisko.tekst() + dlugi[1].NrKolejny.tekst(), u"C2");
        ASSERT_EQ(splaty.size(), 4u);
        const Dlug& d = splaty[3];
        EXPECT_EQ(d.NrKolejny.tekst(), u"4");
        EXPECT_EQ(d.Splaty[0].KwotaSplaty.tekst(), u"30");
        EXPECT_EQ(d.Splaty[1].KwotaSplaty.tekst(), u"20");
        EXPECT_EQ(d.Splaty[7].KwotaSplaty.tekst(), u"0");
        EXPECT_EQ(d.Splaty[8].KwotaSplaty.tekst(), p.oczekiwana);
        // Both the due date and the transfer date become the working date here.
        EXPECT_EQ(d.TerminSplaty.tekst(), u"15-03-2024");
        EXPECT_EQ(d.DataPrzeniesienia.tekst(), u"15-03-2024");
        EXPECT_EQ(d.Poczta.tekst(), u"Kraków 1");
        // On success the panel comes back cleared, and the returned list shows the two debts left.
        EXPECT_TRUE(z.panel.txtNazwisko.isEmpty());
        EXPECT_EQ(z.lista.wiersze.size(), 2u);
    }
}

// The panel must still belong to the selected debt. Here the selection points at debt 2 but the
// panel has been cleared, so moving would pair one debt's identity with another's fields; the
// operation refuses, as it does with no selection.
TEST(PrzeniesDlugDoSplaconych, PanelInnyNizWybranyNicNieRusza) {
    Rejestr s;
    s.dlugi({{.nazwisko = "A"}, {.nazwisko = "B"}});
    const QByteArray przed = s.folder.czytajBajty(kDlugi);
    WynikWyboruDlugu w = s.wybierz(2);
    w.panel = WyczyszczonyPanel(w.panel, "15-03-2024");
    EXPECT_FALSE(PrzeniesDlugDoSplaconych(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel).zapisano);
    EXPECT_EQ(s.folder.czytajBajty(kDlugi), przed);
    EXPECT_FALSE(PrzeniesDlugDoSplaconych(s.stan, s.dialogi, WidokDlugow::Dlugi, {}, w.panel).zapisano);
}

TEST(PrzeniesDlugDoSplaconych, BladMiedzyPlikamiZostawiaDlugWJednym) {
    for (int krok : {0, 1, 2}) {
        Rejestr s;
        s.dlugi({{.nazwisko = "A"}, {.nazwisko = "B"}});
        WynikWyboruDlugu w = s.wybierz(1);
        // An amount that cannot be read is refused before any file is touched: both debts are
        // still there when the interrupted moves are tried.
        w.panel.txtKwotaSplaty[0] = "bad";
        EXPECT_FALSE(PrzeniesDlugDoSplaconych(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel).zapisano);
        EXPECT_EQ(s.czytaj().size(), 2u);
        w.panel.txtKwotaSplaty[0] = "100";
        EXPECT_FALSE(PrzeniesDlugDoSplaconych(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel, [krok](int k) {
                         if (k == krok) throw Blad(61, "Dysk pełny");
                     }).zapisano);
        DokonczZapisyWieluPlikow(KatalogFirmy(s.stan));
        const std::vector<Dlug> dlugi = s.czytaj();
        const bool wDlugach = dlugi.size() == 2;
        const bool wSplatach = s.folder.plik(kSplaty).istniejePlik() && s.czytaj(kSplaty).size() == 1;
        EXPECT_NE(wDlugach, wSplatach) << krok;
        // Counts the records in both files together, so a lost or a doubled debt fails here
        // whichever file it is in.
        EXPECT_EQ(dlugi.size() + (wSplatach ? 1u : 0u), 2u) << krok;
    }
}

// In the view of repaid debts the same call has no further file to move to and deletes the
// selected record. The remaining one is renumbered from 2 to 1.
TEST(PrzeniesDlugDoSplaconych, WidokSplaconychUsuwa) {
    Rejestr s;
    s.dlugi({{.nazwisko = "A"}, {.nazwisko = "B"}}, kSplaty);
    const WynikWyboruDlugu w = s.wybierz(1, WidokDlugow::Splacone);
    ASSERT_TRUE(PrzeniesDlugDoSplaconych(s.stan, s.dialogi, WidokDlugow::Splacone, w.wybrany, w.panel).zapisano);
    const std::vector<Dlug> r = s.czytaj(kSplaty);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Nazwisko.tekst() + r[0].NrKolejny.tekst(), u"B1");
}

namespace {
// The takings of a day are kept in a file named after its date, here the working date.
const QString kUtarg = QStringLiteral("FIRMA\\utarg\\UD15-03-2024.dta");
// Two dated repayments with a gap between them. The 5 carries the previous day's date, so a
// payment found by the working date must come from index 2, not from the first filled field.
PanelDlugu PanelWplaty(const QString& kwota) {
    PanelDlugu p;
    p.txtNazwisko = "NOWAK";
    p.txtImie = "JAN";
    p.txtDataSplaty[0] = "14-03-2024";
    p.txtKwotaSplaty[0] = "5";
    p.txtDataSplaty[2] = "15-03-2024";
    p.txtKwotaSplaty[2] = kwota;
    return p;
}
}  // namespace

// A payment adds one line at the end of the day's file and leaves the existing line alone. The
// amount " 20.50 " is trimmed and written with a comma as 20,50, and a question comes before the
// write and a confirmation after it.
TEST(WplacDoUtargu, LiniaUtargu) {
    Rejestr s;
    const QByteArray dzien = "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"10\",\"0\",\"15-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n";
    s.folder.zapiszBajty(kUtarg, dzien);
    ASSERT_TRUE(WplacDoUtargu(s.stan, s.dialogi, PanelWplaty(" 20.50 "), kWplataZDlugow));
    EXPECT_EQ(s.folder.czytajBajty(kUtarg),
              dzien + QByteArray("\"d\",\"Z d\xb3ug\xf3w NOWAK JAN \",\"\",\"0\",\"1\",\"20,50\",\"0\",\"15-03-2024\",\"\",\"\","
                                 "\"\",,\"\",\"\",\"0\"\r\n"));
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Czy wpisujesz kwotę 20,50zł do utargu? ", "Wpisane !"}));
}

// Zero, nothing and text are all treated as no payment. The refusal comes before the question and
// before the day's file is created.
TEST(WplacDoUtargu, BrakWplatyOdmowiony) {
    for (const char* kwota : {"0,00", "0", "", "abc"}) {
        Rejestr s;
        EXPECT_FALSE(WplacDoUtargu(s.stan, s.dialogi, PanelWplaty(kwota), kWplataZDlugow)) << kwota;
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Nie wskazano wpłaty!"}) << kwota;
        EXPECT_FALSE(s.folder.plik(kUtarg).istniejePlik());
    }
}

// When the day has no file yet, the first payment starts it with a carry-over line and then adds
// its own. The previous day sold 2 items at 12,30, so 24,60 is carried.
TEST(WplacDoUtargu, NowyDzienZaczynaPrzeniesieniem) {
    Rejestr s;
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\utarg\\UD14-03-2024.dta"),
                         "\"1\",\"KAWA\",\"10\",\"23\",\"2\",\"12,30\",\"8\",\"01-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
    ASSERT_TRUE(WplacDoUtargu(s.stan, s.dialogi, PanelWplaty("20"), kWplataZRatSklepowych));
    const QList<QByteArray> linie = s.folder.czytajBajty(kUtarg).split('\n');
    // Two lines and the empty piece after the last line end.
    ASSERT_EQ(linie.size(), 3);
    EXPECT_TRUE(linie[0].startsWith("\"U\"")) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains("\"24,6\"") || linie[0].contains("\"24,60\"")) << linie[0].toStdString();
    EXPECT_TRUE(linie[1].startsWith("\"d\",\"Z rat sklepowych NOWAK")) << linie[1].toStdString();
}

// If the write fails at either step, the confirmation must not appear and the day's file keeps its
// old bytes, so the user is not told of a payment that was not recorded.
TEST(WplacDoUtargu, BladDopisaniaBezWpisane) {
    for (int krok : {0, 1}) {
        Rejestr s;
        const QByteArray dzien = "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"10\",\"0\",\"15-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n";
        s.folder.zapiszBajty(kUtarg, dzien);
        EXPECT_FALSE(WplacDoUtargu(s.stan, s.dialogi, PanelWplaty("20"), kWplataZDlugow, [krok](int k) {
            if (k == krok) throw Blad(61, "Dysk pełny");
        }));
        EXPECT_FALSE(s.dialogi.pokazano("Wpisane !"));
        EXPECT_EQ(s.folder.czytajBajty(kUtarg), dzien) << krok;
    }
}

// The invoice file is found from the panel's date and number: 15-03-2024 and 00044 give Fs, 24,
// 03, 00044. The kind of document inside then decides which window opens, the editor or the item
// correction.
TEST(OtworzFaktureDlugu, NazwaZDatyINumeruPanelu) {
    Rejestr s;
    NaglowekTestowy h;
    h.numer = "00044";
    h.data = "15-03-2024";
    h.nrKlienta = "9";
    ZapiszFaktureTestowa(s.folder, h, {PozycjaTestowa{}});
    EXPECT_EQ(OtworzFaktureDlugu(s.stan, s.dialogi, "NOWAK", "15-03-2024", "00044"), OknoFakturyDlugu::Edytor);
    EXPECT_EQ(s.stan.dokument.PlikDokumentu, u"Fs240300044.dat");
    // Opening also selects the client whose number stands in the invoice header.
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 9);

    NaglowekTestowy k = NaglowekKorektyPozycji("00045", 1);
    k.data = "15-03-2024";
    ZapiszFaktureTestowa(s.folder, k, {PozycjaTestowa{}, PozycjaTestowa{}});
    EXPECT_EQ(OtworzFaktureDlugu(s.stan, s.dialogi, "NOWAK", "15-03-2024", "00045"), OknoFakturyDlugu::KorektaPozycji);
    EXPECT_TRUE(s.dialogi.zapis().empty());

    // Cleared so that the three refusals below can be seen to leave it empty; otherwise the name
    // from the previous opening would remain.
    s.stan.dokument.PlikDokumentu.clear();
    EXPECT_EQ(OtworzFaktureDlugu(s.stan, s.dialogi, "NOWAK", "15.03.2024", "00044"), OknoFakturyDlugu::Zadne);
    EXPECT_EQ(OtworzFaktureDlugu(s.stan, s.dialogi, "00000", "15-03-2024", "00044"), OknoFakturyDlugu::Zadne);
    EXPECT_EQ(OtworzFaktureDlugu(s.stan, s.dialogi, "NOWAK", "15-03-2024", "00046"), OknoFakturyDlugu::Zadne);
    EXPECT_TRUE(s.stan.dokument.PlikDokumentu.isEmpty());
    // Three refusals but two messages, so one of them is silent. The last message belongs to the
    // invoice whose file does not exist.
    EXPECT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_EQ(s.dialogi.komunikaty().last(), u" Brak takiej faktury");
}

// The listing and the two rewrites read the file in one pass and split again only the records they keep; on files
// of every shape the readers take they give what the records read whole give: the rows and their sums, and the
// rewritten bytes of the one writer.
TEST(RejestrDlugow, PrzegladJakCaleRekordy) {
    const QByteArray kanon = Bajty({{.nazwisko = "Łódź", .kwota = "100,5", .termin = "14-03-2024", .splaty = {"9,99", "0,01"}},
                                    {.nazwisko = "ŻABA", .kwota = "10", .termin = ""},
                                    {.nazwisko = "C", .kwota = "10", .termin = "16-03-2024", .splaty = {"9,50"}},
                                    {.nazwisko = "D", .kwota = "12.5", .termin = "1-1-2024"}});
    QByteArray lf = kanon, zly = kanon;
    lf.replace("\r\n", "\n");
    // The delivery note's shape: 33 items on the line, the last five on a line each.
    const QByteArray wz = OstatniePrzecinkiJakoKonceLinii(kanon, 1);
    // Spoils the repayment of the third debt while the record keeps its length and shape. The
    // items can still be split, and the error shows up when the amount is read.
    zly.replace("\"9,50\"", "\"9x50\"");
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {{"one line each", kanon}, {"LF line ends", lf}, {"delivery note shape", wz},
                     {"cut in the last record", kanon.left(kanon.size() - 20)}, {"a repayment no number", zly},
                     // The last item ends the bytes without its line end, inside its text, or after a final comma.
                     {"no last line end", kanon.chopped(2)}, {"cut in the last item", kanon.chopped(4)},
                     {"ends after a comma", kanon.chopped(9)}};
    for (const auto& p : przypadki) {
        Rejestr s;
        s.folder.zapiszBajty(kDlugi, p.bajty);
        const OdczytDlugow odczyt = CzytajDlugi(p.bajty);
        const ListaRejestruDlugow l = ListujPlikDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi);
        std::size_t i = 0;
        for (; i < odczyt.rekordy.size(); ++i) {
            const Dlug& d = odczyt.rekordy[i];
            std::int64_t saldo = 0;
            // An amount that is no number makes the balance throw. The listing must stop at that
            // same record, so i ends as the number of rows expected.
            try {
                saldo = GroszeSalda(d);
            } catch (const Blad&) {
                EXPECT_EQ(l.rekordPrzerwania, static_cast<int>(i) + 1) << p.opis;
                break;
            }
            ASSERT_LT(i, l.wiersze.size()) << p.opis;
            const WierszRejestruDlugow& w = l.wiersze[i];
            EXPECT_EQ(ZapiszDlugi({w.dlug}), ZapiszDlugi({d})) << p.opis << " " << i;
            EXPECT_EQ(w.saldo, saldo) << p.opis;
            EXPECT_EQ(w.splata, GroszeSplat(d)) << p.opis;
            EXPECT_EQ(w.przeterminowany, DlugPrzeterminowany(saldo, d.TerminSplaty, QStringLiteral("20240315"))) << p.opis;
        }
        EXPECT_EQ(l.wiersze.size(), i) << p.opis;
        // Without a bad amount, the listing must report the same break as the reader, or 0 when
        // the file is whole.
        if (i == odczyt.rekordy.size()) {
            EXPECT_EQ(l.rekordPrzerwania, odczyt.rekordPrzerwania) << p.opis;
        }
        if (!odczyt.caly() || i < odczyt.rekordy.size()) {
            // Neither rewrite writes a file that does not read whole.
            WynikWyboruDlugu w = s.wybierz(1);
            w.panel.txtTelefon = QStringLiteral("600100200");
            EXPECT_FALSE(ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel).zapisano) << p.opis;
            EXPECT_FALSE(PrzeniesSplaconeDlugi(s.stan, s.dialogi).zapisano) << p.opis;
            EXPECT_EQ(s.folder.czytajBajty(kDlugi), p.bajty) << p.opis;
            continue;
        }
        // The third record changed: every other one as the writer writes it read whole.
        WynikWyboruDlugu w = s.wybierz(3);
        w.panel.txtTelefon = QStringLiteral("600100200");
        ASSERT_TRUE(ZapiszZmianyDlugu(s.stan, s.dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel).zapisano) << p.opis;
        const QByteArray zapisany = s.folder.czytajBajty(kDlugi);
        std::vector<Dlug> oczekiwane = odczyt.rekordy;
        // The saved record is taken over as expected, and the phone is checked separately, so the
        // byte comparison below is about the other records.
        oczekiwane[2] = CzytajDlugi(zapisany).rekordy.at(2);
        EXPECT_EQ(oczekiwane[2].Telefon.tekst(), u"600100200") << p.opis;
        EXPECT_EQ(zapisany, ZapiszDlugi(oczekiwane)) << p.opis;
        // The repaid one out, the others renumbered; the refill is what a listing of the file written gives.
        const WynikZmianyDlugow przeniesienie = PrzeniesSplaconeDlugi(s.stan, s.dialogi);
        ASSERT_TRUE(przeniesienie.zapisano) << p.opis;
        // Read before the next listing, which sets the same counter again; taken later, the
        // comparison would prove nothing.
        const int licznik = s.stan.klient.LicznikRekordow;
        const ListaRejestruDlugow poZapisie = ListujPlikDlugow(s.stan, s.dialogi, WidokDlugow::Dlugi);
        EXPECT_EQ(licznik, s.stan.klient.LicznikRekordow) << p.opis;
        EXPECT_EQ(przeniesienie.lista.razem, poZapisie.razem) << p.opis;
        EXPECT_EQ(przeniesienie.lista.rekordPrzerwania, 0) << p.opis;
        ASSERT_EQ(przeniesienie.lista.wiersze.size(), poZapisie.wiersze.size()) << p.opis;
        for (std::size_t k = 0; k < poZapisie.wiersze.size(); ++k) {
            const WierszRejestruDlugow &a = przeniesienie.lista.wiersze[k], &b = poZapisie.wiersze[k];
            EXPECT_EQ(ZapiszDlugi({a.dlug}), ZapiszDlugi({b.dlug})) << p.opis << " " << k;
            EXPECT_EQ(std::tuple(a.splata, a.saldo, a.przeterminowany), std::tuple(b.splata, b.saldo, b.przeterminowany))
                << p.opis << " " << k;
        }
        // Debt 3 owes 10 - 9,50 = 0,50 and is therefore the one that moves out.
        std::vector<Dlug> zostaja;
        for (const Dlug& d : oczekiwane)
            if (std::abs(GroszeSalda(d)) >= 100) zostaja.push_back(d);
        Przenumeruj(zostaja);
        EXPECT_EQ(s.folder.czytajBajty(kDlugi), ZapiszDlugi(zostaja)) << p.opis;
        EXPECT_EQ(s.czytaj(kSplaty).size(), oczekiwane.size() - zostaja.size()) << p.opis;
    }
}

// A listing of the sums alone reads a large file a run of records at a time on a few threads; it gives what one
// pass over every record gives (the listing that also hands items to its choice): the rows, their sums, the total,
// the record named, the records counted and the last record, on files of many runs whose records are cut across
// the pieces of their bytes in every shape.
TEST(RejestrDlugow, BiegiJakJedenPrzeglad) {
    QByteArray wiersze;
    for (int i = 0; i < 40; ++i) {
        // Every fifth amount is 0 against repayments of 10, so overpaid debts occur among the
        // others.
        const QString kwota = i % 5 ? QStringLiteral("1%1,5").arg(i) : QStringLiteral("0");
        wiersze += Bajty({{.nazwisko = "Łódź", .kwota = kwota, .termin = i % 3 ? "14-03-2024" : "16-03-2024", .splaty = {"9,99", "0,01"}},
                          {.nazwisko = "ŻABA", .kwota = "10", .termin = ""},
                          {.nazwisko = "D", .kwota = "12.5", .termin = "1-1-2024", .splaty = {i % 7 ? "1" : ""}}});
    }
    // Every third record with its last commas made line ends.
    const QByteArray wz = OstatniePrzecinkiJakoKonceLinii(wiersze, 3);
    QByteArray duzy;
    // The size passes one mebibyte by a margin, so that the listing is split into several runs.
    for (int i = 0; duzy.size() < (qsizetype{1} << 20) + 100000; ++i) {
        duzy += i % 2 ? wiersze : wz;
        // A record has 38 items. One empty item pushes the records that follow off their lines by
        // one, and the 37 added two rounds later complete a full record, so the alignment returns.
        if (i % 5 == 2) duzy += "\r\n";                              // an empty item: the records after it one item on
        if (i % 5 == 4) duzy += QByteArray("\r\n").repeated(37);     // and back
    }
    QByteArray zly = duzy;
    // Both texts are six bytes long, quotes included, so nothing else in the file shifts. Taking
    // the last match puts the error in the final run, after other runs may already have finished.
    zly.replace(zly.lastIndexOf("\"9,99\""), 6, "\"9x99\"");
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {{"many runs", duzy},
                     {"a repayment no number in the last run", zly},
                     {"cut in the last record", duzy.chopped(20)},
                     {"ends in records of empty items", duzy + QByteArray("\r\n").repeated(38 * 3) + "\x1a"},
                     {"a run of records of empty items inside", wiersze + QByteArray("\r\n").repeated(38 * 1100) + duzy},
                     {"one run", wiersze}};
    // Puts everything a listing yields into one list of texts, including the counter and the
    // messages, so that a single comparison shows the first difference.
    const auto opis = [](const ListaRejestruDlugow& l, const Rejestr& s) {
        QStringList t;
        for (const WierszRejestruDlugow& w : l.wiersze)
            t << QString::fromLatin1(ZapiszDlugi({w.dlug})) + QStringLiteral("|%1|%2|%3").arg(w.splata).arg(w.saldo).arg(w.przeterminowany);
        t << l.tekstRazem() << QString::number(l.rekordPrzerwania) << QString::number(s.stan.klient.LicznikRekordow)
          << s.dialogi.komunikaty();
        return t;
    };
    for (const auto& p : przypadki) {
        for (const WidokDlugow widok : {WidokDlugow::Dlugi, WidokDlugow::Przeterminowane}) {
            // A separate environment for the reference, because a listing changes the counter and
            // records dialogs.
            Rejestr wzor;
            wzor.folder.zapiszBajty(kDlugi, p.bajty);
            std::optional<Dlug> ostatni;
            // Passing a choice function makes this the one-pass listing. The overdue view is
            // imitated by the choice, which keeps just the rows flagged as overdue.
            const ListaRejestruDlugow oczekiwana = ListujPlikDlugow(
                wzor.stan, wzor.dialogi, WidokDlugow::Dlugi,
                [&](const Dlug&, std::int64_t, bool przeterminowany) { return widok == WidokDlugow::Dlugi || przeterminowany; },
                {1}, ostatni);
            Rejestr s;
            s.folder.zapiszBajty(kDlugi, p.bajty);
            const ListaRejestruDlugow l = ListujWidokDlugow(s.stan, s.dialogi, widok);
            EXPECT_EQ(opis(l, s), opis(oczekiwana, wzor)) << p.opis << " " << static_cast<int>(widok);
        }
    }
}

// Rows kept as blocks of sums, as a pass in runs gives them, read as the same rows added one by one: in every
// split of the records into blocks (empty blocks among them), with rows kept as given after them, and in a copy
// made after some rows were asked for and added to afterwards.
TEST(RejestrDlugow, WierszeZBlokowJakDodawanePoKolei) {
    std::vector<D> dlugi;
    for (int i = 0; i < 7; ++i)
        dlugi.push_back({.nazwisko = QStringLiteral("K%1").arg(i), .kwota = QStringLiteral("%1,5").arg(i * 10),
                         .termin = i % 2 ? "14-03-2024" : "16-03-2024", .splaty = {i % 3 ? "1" : ""}});
    // The rows keep positions into these bytes and split a record when it is asked for, so the
    // reader is shared with the row lists and not copied into them.
    const auto czytnik = std::make_shared<CzytnikPozycji>(Bajty(dlugi));
    std::vector<SumyDlugu> sumy;
    CzytnikPozycji c = czytnik->odPozycji(0);
    PrzejdzSumyDlugow(c, PozycjeSumDlugu({}), PlikDlugow::Dlugi, QStringLiteral("20240315"),
                      [&](const SumyDlugu& s, const WidokPozycji*) { sumy.push_back(s); });
    ASSERT_EQ(sumy.size(), dlugi.size());
    // A row given whole, with no place in the bytes. Its name, number and balance differ from the
    // others, so a mix-up of the two kinds would show.
    WierszRejestruDlugow dany;
    dany.dlug = Rekord({.nazwisko = QStringLiteral("DANY")}, 99);
    dany.saldo = 12345;
    const auto opis = [](const WierszeRejestruDlugow& w) {
        QStringList t;
        for (const WierszRejestruDlugow& r : w)
            t << QString::fromLatin1(ZapiszDlugi({r.dlug})) + QStringLiteral("|%1|%2|%3").arg(r.splata).arg(r.saldo).arg(r.przeterminowany);
        return t;
    };
    WierszeRejestruDlugow poKolei;
    poKolei.zBajtow(czytnik);
    for (const SumyDlugu& s : sumy) poKolei.dodaj(s.start, s.splata, s.saldo, s.przeterminowany);
    poKolei.push_back(dany);
    // The sizes of the blocks, in turn.
    const std::vector<std::vector<std::size_t>> podzialy = {{7}, {0, 7}, {1, 6}, {3, 0, 4}, {1, 1, 1, 1, 1, 1, 1}, {6, 1, 0}};
    for (const std::vector<std::size_t>& podzial : podzialy) {
        const std::string nazwa = "blocks of " + std::to_string(podzial.size()) + " from " + std::to_string(podzial[0]);
        WierszeRejestruDlugow w;
        w.zBajtow(czytnik);
        std::size_t od = 0;
        for (const std::size_t ile : podzial) {
            w.dodaj(std::vector<SumyDlugu>(sumy.begin() + static_cast<std::ptrdiff_t>(od), sumy.begin() + static_cast<std::ptrdiff_t>(od + ile)));
            od += ile;
        }
        w.push_back(dany);
        ASSERT_EQ(w.size(), poKolei.size()) << nazwa;
        EXPECT_EQ(opis(w), opis(poKolei)) << nazwa;
        // A copy after rows on both sides of a block's edge were asked for, one more row given to each.
        WierszeRejestruDlugow z;
        z.zBajtow(czytnik);
        od = 0;
        for (const std::size_t ile : podzial) {
            z.dodaj(std::vector<SumyDlugu>(sumy.begin() + static_cast<std::ptrdiff_t>(od), sumy.begin() + static_cast<std::ptrdiff_t>(od + ile)));
            od += ile;
        }
        z.push_back(dany);
        // Asking for rows before the copy matters: whatever the list keeps after such a request
        // must be carried over correctly.
        EXPECT_EQ(z[1].saldo, poKolei[1].saldo) << nazwa;
        EXPECT_EQ(z[3].dlug.Nazwisko.tekst(), poKolei[3].dlug.Nazwisko.tekst()) << nazwa;
        WierszeRejestruDlugow kopia = z;
        // Both lists grow after the copy and are then compared with the reference, so they must
        // not share storage in which one's new row would appear in the other.
        kopia.push_back(dany);
        z.push_back(dany);
        WierszeRejestruDlugow wzor = poKolei;
        wzor.push_back(dany);
        EXPECT_EQ(opis(kopia), opis(wzor)) << nazwa;
        EXPECT_EQ(opis(z), opis(wzor)) << nazwa;
    }
}

// A file with a repayment that is no number and, further on, a record cut short: the moves of the repaid debts name
// the cut record, as the save of a debt does, and write nothing.
TEST(PrzeniesSplaconeDlugi, UcietyRekordNazwanyPrzedZlaSplata) {
    // Debt 2 has the bad repayment and the last debt is cut. The message must name record 4, so
    // the file is checked for being whole before any balance is worked out.
    QByteArray bajty = Bajty({{.nazwisko = "A", .kwota = "10", .splaty = {"10"}}, {.nazwisko = "B", .kwota = "10", .splaty = {"9x50"}},
                              {.nazwisko = "C", .kwota = "10"}, {.nazwisko = "D", .kwota = "12"}});
    bajty.chop(20);
    Rejestr s;
    s.folder.zapiszBajty(kDlugi, bajty);
    EXPECT_FALSE(PrzeniesSplaconeDlugi(s.stan, s.dialogi).zapisano);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Zbiór długów jest uszkodzony na rekordzie nr 4 - nic nie zapisano."});
    EXPECT_EQ(s.folder.czytajBajty(kDlugi), bajty);
    EXPECT_FALSE(s.folder.plik(kSplaty).istniejePlik());
}
